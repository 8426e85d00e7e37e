// DrawMarkup over whole texts on the fixed-metric canvas: lines, alignment,
// the stop at the bottom, measuring, hit-testing, colours and the canvas
// given back as it was.
#include <gtest/gtest.h>

#include "tests/markup/DrawHarness.h"

using Placements = std::vector<std::string>;

namespace {

constexpr const char* DemoItem = "Case : <U><A href=\"case\">Desktop</A></U>";
const TRect Untouched = Rect(-7, -7, -7, -7);

}  // namespace

TEST(DrawMarkup, DemoItemIsOneLineFromOnePixelIn) {
  TDrawHarness H;
  EXPECT_FALSE(H.Paint(DemoItem));
  EXPECT_EQ(H.Placed(), (Placements{"Case @1,13", ": @31,13", "Desktop@43,13"}));
  EXPECT_EQ(H.Results.TotalHeight, 13);
  EXPECT_EQ(H.Results.MaxWidth, 84);
  EXPECT_EQ(H.Results.AnchorCount, 1);
  EXPECT_EQ(H.Results.PlainText, "Case : Desktop");
  EXPECT_EQ(H.Results.HitAnchor, -1);
}

TEST(DrawMarkup, EmptyTextProcessesNoLine) {
  TDrawHarness H;
  H.Results.HitRect = Untouched;
  EXPECT_FALSE(H.HitTest("", 5, 5));
  EXPECT_EQ(H.Results.TotalHeight, 13);  // the height of "gh"
  EXPECT_EQ(H.Results.MaxWidth, 0);
  EXPECT_EQ(H.Results.AnchorCount, 0);
  EXPECT_EQ(H.Results.HitAnchor, -1);
  EXPECT_EQ(H.Results.HitRect, Untouched);
  EXPECT_TRUE(H.Canvas.Calls.empty());
}

TEST(DrawMarkup, HitTestFindsTheAnchorWithItsOffsetRectangle) {
  struct Case {
    int32_t X, Y;
    bool Hit;
    const char* Href;
    int32_t Anchor;
    TRect HitRect;
  } Cases[] = {
      // "Desktop" spans 42 .. 84 of the line, which starts at x = 1.
      {50, 5, true, "case", 1, Rect(42, 0, 85, 13)},
      {43, 5, true, "case", 1, Rect(42, 0, 85, 13)},  // the run's left end counts
      {85, 5, true, "case", 1, Rect(42, 0, 85, 13)},  // and so does its right end
      {42, 5, false, "before", -1, Untouched},        // over "Case : "
      {86, 5, false, "before", -1, Untouched},
      {10, 5, false, "before", -1, Untouched},
      // On the run cell's edges the line is hit but no href is reported,
      // and the band (0 .. 13, both open) refuses the point too.
      {50, 0, false, "before", -1, Untouched},
      {50, 13, false, "before", -1, Untouched},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Results.HitHref = "before";
    H.Results.HitRect = Untouched;
    EXPECT_EQ(H.HitTest(DemoItem, C.X, C.Y), C.Hit) << C.X << "," << C.Y;
    EXPECT_EQ(H.Results.HitHref, C.Href) << C.X << "," << C.Y;
    EXPECT_EQ(H.Results.HitAnchor, C.Anchor) << C.X << "," << C.Y;
    EXPECT_EQ(H.Results.HitRect, C.HitRect) << C.X << "," << C.Y;
    EXPECT_TRUE(H.Canvas.Calls.empty());  // hit-testing draws nothing
  }
}

TEST(DrawMarkup, TheResultNeedsThePointInTheLinesBottomBand) {
  // A 29 px line: 'X' in 20 pt, then an 8 pt anchor whose cell is 0 .. 13
  // from the line's top, while the band is the last 13 px, 16 .. 29.
  const char* Text = "<FONT size=\"20\">X</FONT><A href=\"a\">b</A>";
  struct Case {
    int32_t Y;
    bool Hit;
    const char* Href;
    int32_t Anchor;
  } Cases[] = {
      {5, false, "", 1},   // in the cell: href and rectangle, but not in the band
      {20, true, "", -1},  // in the band, over the anchor's stretch, outside its cell
      {16, false, "", -1},
      {28, true, "", -1},
      {29, false, "", -1},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    EXPECT_EQ(H.HitTest(Text, 18, C.Y, Rect(0, 0, 329, 40)), C.Hit) << C.Y;
    EXPECT_EQ(H.Results.HitHref, C.Y == 5 ? "a" : C.Href) << C.Y;
    EXPECT_EQ(H.Results.HitAnchor, C.Anchor) << C.Y;
  }
  TDrawHarness H;
  H.HitTest(Text, 18, 5, Rect(0, 0, 329, 40));
  EXPECT_EQ(H.Results.HitRect, Rect(14, 0, 21, 29));
}

TEST(DrawMarkup, AnAnchorAcrossLinesReportsItsPartOnTheLastLine) {
  // 'ab ' and 'cd ' fill the first line (36 of 39 px); 'ef' goes to the
  // second, where another anchor opens before the second pass walks it.
  const char* Text = "ab <A href=\"h\">cd ef</A> <A href=\"k\">g</A>";
  const TRect Block = Rect(0, 0, 40, 100);
  for (const TPoint P : {TPoint{25, 6}, TPoint{5, 20}}) {
    TDrawHarness H;
    EXPECT_TRUE(H.HitTest(Text, P.X, P.Y, Block)) << P.X;
    EXPECT_EQ(H.Results.HitHref, "h");
    EXPECT_EQ(H.Results.HitAnchor, 1);
    // An absolute left edge: the start of the last line.
    EXPECT_EQ(H.Results.HitRect, Rect(1, 13, 13, 26)) << P.X;
  }
  // An anchor that ends beyond the last line processed: href and result, no number.
  TDrawHarness H;
  H.Results.HitRect = Untouched;
  EXPECT_TRUE(H.HitTest(Text, 25, 6, Rect(0, 0, 40, 16)));
  EXPECT_EQ(H.Results.HitHref, "h");
  EXPECT_EQ(H.Results.HitAnchor, -1);
  EXPECT_EQ(H.Results.HitRect, Untouched);
}

TEST(DrawMarkup, LinesStopWhenTheNextWouldCrossTheBottom) {
  struct Case {
    int32_t Bottom;
    const char* PlainText;
    int32_t TotalHeight;
  } Cases[] = {
      {16, "a\r", 13},  {25, "a\r", 13},       {26, "a\rb\r", 26},
      {38, "a\rb\r", 26}, {39, "a\rb\rc", 39},
      // The first line is always processed.
      {0, "a\r", 13},   {-50, "a\r", 13},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint("a<BR>b<BR>c", Rect(0, 0, 329, C.Bottom));
    EXPECT_EQ(H.Results.PlainText, C.PlainText) << C.Bottom;
    EXPECT_EQ(H.Results.TotalHeight, C.TotalHeight) << C.Bottom;
    EXPECT_EQ(H.Canvas.Runs().size(), (C.TotalHeight / 13u)) << C.Bottom;
  }
}

TEST(DrawMarkup, MeasureOnlyLaysOutTheWholeTextAndDrawsNothing) {
  TDrawHarness H;
  H.Measure("a<BR>bb<BR><A href=\"x\">ccc</A>", Rect(0, 0, 329, 16));
  EXPECT_EQ(H.Results.PlainText, "a\rbb\rccc");
  EXPECT_EQ(H.Results.TotalHeight, 39);
  EXPECT_EQ(H.Results.MaxWidth, 18);
  EXPECT_EQ(H.Results.AnchorCount, 1);
  EXPECT_TRUE(H.Canvas.Calls.empty());
}

TEST(DrawMarkup, ALineOfOnlyAnUnterminatedTagStillCounts) {
  // The tag swallows the rest and leaves nothing to show, but its line is
  // processed like any other: it is as high as the text and is walked twice.
  struct Case {
    const char* Text;
    int32_t TotalHeight;
  } Cases[] = {
      {"<B", 13},
      {"x<BR><FONT size=\"20\"", 26},
      {"x<BR><Z", 26},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Measure(C.Text, Rect(0, 0, 329, 100));
    EXPECT_EQ(H.Results.TotalHeight, C.TotalHeight) << C.Text;
    H.Paint(C.Text, Rect(0, 0, 329, 100));
    EXPECT_EQ(H.Results.TotalHeight, C.TotalHeight) << C.Text;
  }
}

TEST(DrawMarkup, AlignmentPlacesTheLineInTheRectangle) {
  struct Case {
    const char* Text;
    int32_t Right;
    int32_t Left;  // where 'abcde' (30 px) is drawn; lines run from 1 to Right
  } Cases[] = {
      {"abcde", 101, 1},
      {"<P align=\"right\">abcde", 101, 71},
      {"<P align=\"center\">abcde", 101, 36},
      {"<P align=\"center\">abcde", 40, 5},    // half of 9 is 4
      {"<P align=\"center\">abcde", 20, -4},   // half of -11 is -5, toward zero
      {"<P align=\"right\">abcde", 20, -10},   // wider than the rectangle
      // The trailing blank is not part of the line.
      {"<P align=\"right\">abcde ", 101, 71},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text, Rect(0, 0, C.Right, 100));
    ASSERT_FALSE(H.Canvas.Runs().empty()) << C.Text;
    EXPECT_EQ(H.Canvas.Runs()[0].Rect.Left, C.Left) << C.Text << " in " << C.Right;
  }
  // Alignment stays for the following lines.
  TDrawHarness H;
  H.Paint("ab<P align=\"right\">cd<BR>efg", Rect(0, 0, 101, 100));
  EXPECT_EQ(H.Placed(), (Placements{"ab@77,13", "cd@89,13", "efg@83,26"}));
}

TEST(DrawMarkup, BothPassesStartFromTheSameStyleState) {
  TDrawHarness H;
  // Text before a shadow span on the same line is drawn without shadow.
  H.Paint("ab <SHAD>cd");
  EXPECT_EQ(H.Placed(), (Placements{"ab @1,13", "cd@20,14", "cd@19,13"}));
  // Styles carry across lines; sub- and superscript do not.
  H.Paint("<B>x<BR>y", Rect(0, 0, 329, 100));
  EXPECT_TRUE(H.RunOf("x")->Font.Style.Contains(fsBold));
  EXPECT_TRUE(H.RunOf("y")->Font.Style.Contains(fsBold));
  // Anchors count once per line, not once per pass.
  H.Paint("<A href=\"a\">1</A><BR><A href=\"b\">2</A>", Rect(0, 0, 329, 100));
  EXPECT_EQ(H.Results.AnchorCount, 2);
}

TEST(DrawMarkup, AnchorColoursFollowHoverAndKeepColors) {
  const char* Text = "x <A href=\"a\">1</A> <A href=\"b\">2</A> y";
  struct TLook {
    TColor Color;
    bool Underline;
    TColor Brush;
  };
  struct Case {
    const char* Name;
    bool Hover;
    int32_t HoverAnchor;
    TColor HoverFontColor;
    TColor HoverColor;
    bool KeepColors;
    TLook One, Two;
  } Cases[] = {
      // Without hover every anchor is highlighted, and ParamColor overrides the hover text colour.
      {"all", false, -1, clRed, clYellow, false, {clGreen, true, clYellow}, {clGreen, true, clYellow}},
      {"second", true, 2, clRed, clYellow, false, {clGreen, false, clNone}, {clRed, true, clYellow}},
      {"second, no hover text colour", true, 2, clNone, clYellow, false, {clGreen, false, clNone},
       {clGreen, true, clYellow}},
      {"none", true, -1, clRed, clYellow, false, {clGreen, false, clNone}, {clGreen, false, clNone}},
      {"keep", false, -1, clNone, clNone, true, {clBlack, true, clNone}, {clBlack, true, clNone}},
      // KeepColors keeps the hover colours.
      {"keep, first", true, 1, clRed, clYellow, true, {clRed, true, clYellow}, {clBlack, false, clNone}},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Options.ParamColor = clGreen;
    H.Options.Hover = C.Hover;
    H.Options.HoverAnchor = C.HoverAnchor;
    H.Options.HoverFontColor = C.HoverFontColor;
    H.Options.HoverColor = C.HoverColor;
    H.Options.KeepColors = C.KeepColors;
    H.Paint(Text);
    const TLook Want[] = {C.One, C.Two};
    const char* Runs[] = {"1", "2"};
    for (int K = 0; K < 2; ++K) {
      const TRecordedCall* Run = H.RunOf(Runs[K]);
      ASSERT_NE(Run, nullptr);
      EXPECT_EQ(Run->Font.Color, Want[K].Color) << C.Name << " " << Runs[K];
      EXPECT_EQ(Run->Font.Style.Contains(fsUnderline), Want[K].Underline) << C.Name << " " << Runs[K];
      EXPECT_EQ(Run->BrushColor, Want[K].Brush) << C.Name << " " << Runs[K];
    }
    // After the anchors: the item's own look.
    EXPECT_EQ(H.RunOf("y")->Font.Color, clBlack) << C.Name;
    EXPECT_FALSE(H.RunOf("y")->Font.Style.Contains(fsUnderline)) << C.Name;
    EXPECT_EQ(H.RunOf("y")->BrushColor, clNone) << C.Name;
  }
  // KeepColors also leaves FONT colours alone.
  TDrawHarness H;
  H.Options.KeepColors = true;
  H.Paint("<FONT color=\"clRed\" bgcolor=\"clYellow\">x");
  EXPECT_EQ(H.RunOf("x")->Font.Color, clBlack);
  EXPECT_EQ(H.RunOf("x")->BrushColor, clNone);
}

TEST(DrawMarkup, TheFocusedAnchorIsFramedOnEveryLineItCovers) {
  TDrawHarness H;
  H.Options.FocusAnchor = 0;
  H.Paint("ab <A href=\"f\">cd</A>");
  EXPECT_EQ(H.Results.FocusHref, "f");
  auto Frames = H.CallsOf(ckFocusRect);
  ASSERT_EQ(Frames.size(), 1u);
  EXPECT_EQ(Frames[0].Rect, Rect(18, 0, 32, 13));  // one pixel wider on each side

  H.Paint("ab <A href=\"f\">cd ef</A> g", Rect(0, 0, 40, 100));
  Frames = H.CallsOf(ckFocusRect);
  ASSERT_EQ(Frames.size(), 2u);
  EXPECT_EQ(Frames[0].Rect, Rect(18, 0, 38, 13));
  // The continued part starts one pixel in, and both passes over its line widen
  // it by one pixel on the left: it begins at the block's edge.
  EXPECT_EQ(Frames[1].Rect, Rect(0, 13, 14, 26));

  // Not painted, not reported: a second anchor that is not there, or one below the bottom.
  H.Options.FocusAnchor = 1;
  H.Paint("ab <A href=\"f\">cd</A>");
  EXPECT_EQ(H.Results.FocusHref, "");
  EXPECT_TRUE(H.CallsOf(ckFocusRect).empty());
  H.Options.FocusAnchor = 0;
  H.Paint("ab<BR><A href=\"f\">cd</A>", Rect(0, 0, 329, 16));
  EXPECT_EQ(H.Results.FocusHref, "");
  H.HitTest("<A href=\"f\">cd</A>", 1, 1);
  EXPECT_EQ(H.Results.FocusHref, "");
}

namespace {

// A canvas whose drawing fails on the run "boom", as an unreadable image does.
class TFailingCanvas : public TFixedMetricCanvas {
 public:
  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) override {
    if (Text == "boom") throw EInvalidGraphic();
    TFixedMetricCanvas::DrawRun(Text, Rect, Placement);
  }
};

template <class TCanvasKind>
void PrepareCanvas(TCanvasKind& Canvas) {
  Canvas.SetFont(TFont{"Entry", 10, {fsItalic}, clMaroon});
  Canvas.SetBrushColor(clAqua);
  Canvas.SetBrushStyle(bsClear);
  Canvas.SetPenColor(clFuchsia);
}

template <class TCanvasKind>
void ExpectCanvasAsOnEntry(const TCanvasKind& Canvas, const char* When) {
  EXPECT_EQ(Canvas.Font(), (TFont{"Entry", 10, {fsItalic}, clMaroon})) << When;
  EXPECT_EQ(Canvas.BrushColor(), clAqua) << When;
  EXPECT_EQ(Canvas.BrushStyle(), bsSolid) << When;
  EXPECT_EQ(Canvas.PenColor(), clFuchsia) << When;
}

}  // namespace

TEST(DrawMarkup, TheCanvasFontBrushAndPenComeBackOnReturnAndOnError) {
  // The fills of BODY and P leave the pen in their colour.
  const char* Restyle =
      "<FONT face=\"Z\" size=\"20\" color=\"clBlue\"><B><R a=\"30\">a<BODY bgcolor=\"clRed\"><P bgcolor=\"clLime\">";
  for (TMarkupAction Action : {maPaint, maHitTest, maMeasure}) {
    TFixedMetricCanvas Canvas;
    PrepareCanvas(Canvas);
    TMarkupResults Results;
    DrawMarkup(Canvas, std::string(Restyle) + "b", Rect(0, 0, 100, 100), Action, TMarkupOptions{}, Results);
    ExpectCanvasAsOnEntry(Canvas, "on return");
  }

  TFailingCanvas Failing;
  PrepareCanvas(Failing);
  TMarkupResults Results;
  EXPECT_THROW(DrawMarkup(Failing, std::string(Restyle) + " boom", Rect(0, 0, 100, 100), maPaint, TMarkupOptions{},
                          Results),
               EInvalidGraphic);
  ExpectCanvasAsOnEntry(Failing, "after a drawing error");

  // An image file that exists but cannot be read leaves the call in every mode.
  for (TMarkupAction Action : {maPaint, maHitTest, maMeasure}) {
    TFixedMetricCanvas Canvas;
    Canvas.Unreadable.insert("bad.bmp");
    PrepareCanvas(Canvas);
    EXPECT_THROW(DrawMarkup(Canvas, std::string(Restyle) + "<IMG src=\"file://bad.bmp\">", Rect(0, 0, 100, 100),
                            Action, TMarkupOptions{}, Results),
                 EInvalidGraphic);
    ExpectCanvasAsOnEntry(Canvas, "after an unreadable image");
  }
}

TEST(DrawMarkup, PositionalFormPassesEveryArgumentToItsPlace) {
  // Each colour, flag and number differs, so a swapped argument shows.
  TFixedMetricCanvas Canvas;
  std::string HitHref = "kept", PlainText = "old", FocusHref = "old";
  int32_t MaxWidth = -1, TotalHeight = -1, AnchorCount = -1, HitAnchor = -9;
  TRect HitRect = Untouched;
  const bool Hit = DrawMarkup(Canvas, "<SHAD><A href=\"a\">x</A></SHAD><BLINK>y", Rect(0, 0, 329, 16), nullptr,
                              /*X*/ 3, /*Y*/ 6, /*FocusAnchor*/ 0, /*HoverAnchor*/ 1, /*ShadowOffset*/ 2,
                              /*HitTestOnly*/ false, /*MeasureOnly*/ false, /*ScaleImages*/ false,
                              /*KeepColors*/ false, /*Selected*/ true, /*Hover*/ false, /*ImageScale*/ 1.0,
                              /*ParamColor*/ clGreen, /*HoverColor*/ clYellow, /*HoverFontColor*/ clRed,
                              /*ShadowColor*/ clGray, HitHref, PlainText, FocusHref, MaxWidth, TotalHeight,
                              AnchorCount, HitAnchor, HitRect);
  EXPECT_FALSE(Hit);
  const auto Runs = Canvas.Runs();
  ASSERT_EQ(Runs.size(), 3u);
  EXPECT_EQ(Runs[0].Font.Color, clGray);
  EXPECT_EQ(Runs[0].Rect.Left, 3);
  EXPECT_EQ(Runs[1].Font.Color, clGreen);
  EXPECT_EQ(Runs[1].BrushColor, clYellow);
  EXPECT_EQ(Runs[2].Font.Color, clBlack);  // BLINK keeps its colour when selected
  EXPECT_EQ(FocusHref, "a");
  EXPECT_EQ(PlainText, "xy");
  EXPECT_EQ(MaxWidth, 12);
  EXPECT_EQ(TotalHeight, 13);
  EXPECT_EQ(AnchorCount, 1);
  EXPECT_EQ(HitAnchor, -1);
  EXPECT_EQ(HitHref, "kept");
  EXPECT_EQ(HitRect, Untouched);

  Canvas.Calls.clear();
  EXPECT_TRUE(DrawMarkup(Canvas, DemoItem, Rect(0, 0, 329, 16), nullptr, 50, 5, -1, -1, 1, /*HitTestOnly*/ true,
                         false, false, false, false, false, 1.0, clGreen, clNone, clNone, clGray, HitHref, PlainText,
                         FocusHref, MaxWidth, TotalHeight, AnchorCount, HitAnchor, HitRect));
  EXPECT_EQ(HitHref, "case");
  EXPECT_EQ(HitAnchor, 1);
  EXPECT_EQ(HitRect, Rect(42, 0, 85, 13));
  EXPECT_TRUE(Canvas.Calls.empty());

  EXPECT_FALSE(DrawMarkup(Canvas, "a<BR>b", Rect(0, 0, 329, 16), nullptr, 0, 0, -1, -1, 1, false,
                          /*MeasureOnly*/ true, false, false, false, false, 1.0, clGreen, clNone, clNone, clGray,
                          HitHref, PlainText, FocusHref, MaxWidth, TotalHeight, AnchorCount, HitAnchor, HitRect));
  EXPECT_EQ(TotalHeight, 26);
  EXPECT_TRUE(Canvas.Calls.empty());
}
