// The tags and the style state they switch, seen through the run 'x' that
// follows them on the fixed-metric canvas (font "Fixed" 8 pt black, brush white).
#include <gtest/gtest.h>

#include "tests/markup/DrawHarness.h"

namespace {

constexpr uint8_t B = 1 << fsBold, I = 1 << fsItalic, U = 1 << fsUnderline, S = 1 << fsStrikeOut;

const TRecordedCall& RunX(const TDrawHarness& H, const char* Text) {
  static const TRecordedCall Missing = [] {
    TRecordedCall Call{};
    Call.Kind = ckRun;
    Call.Text = "(no run x)";
    return Call;
  }();
  const TRecordedCall* Run = H.RunOf("x");
  EXPECT_NE(Run, nullptr) << Text;
  return Run ? *Run : Missing;
}

}  // namespace

TEST(MarkupTag, StyleTagsSwitchFlagsNotAStack) {
  struct Case { const char* Text; uint8_t Style; } Cases[] = {
      {"<B>x", B},           {"<B>a</B>x", 0},       {"<b>x", B},
      {"<B></BODY>x", 0},    {"<B></BR>x", 0},       {"<BX>x", 0},
      {"<I>x", I},           {"<I></IMG>x", 0},      {"<IX>x", 0},
      {"<S>x", S},           {"<S></S>x", 0},        {"<S></SX>x", 0},
      {"<S></SUB>x", S},     {"<S></SHAD>x", S},     {"<U>x", U},
      {"<UL>x", 0},          {"<U></UL>x", 0},       {"<UL><U></UL>x", U},
      {"<UX>x", U},          {"<B><I><U><S>x", B | I | U | S},
      {"<U><A href=\"h\">a</A>x", 0},  // the anchor's end removes the underline
      {"<X>x", 0},           {"</X>x", 0},           {"<>x", 0},
      {"<1>x", 0},           {"</>x", 0},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text);
    EXPECT_EQ(RunX(H, C.Text).Font.Style.Mask(), C.Style) << C.Text;
    EXPECT_EQ(H.Canvas.DrawnText().back(), 'x') << C.Text;
  }
}

TEST(MarkupTag, FontTagSetsFaceSizeColourAndBackground) {
  struct Case {
    const char* Text;
    const char* Name;
    int32_t Size;
    TColor Color;
    TColor Brush;
  } Cases[] = {
      {"<FONT face=\"Arial\" size=\"14\">x", "Arial", 14, clBlack, clNone},
      {"<FONT color=\"clRed\">x", "Fixed", 8, clRed, clNone},
      {"<FONT color=\"#FF0000\">x", "Fixed", 8, clRed, clNone},
      {"<FONT COLOR=\"clRed\">x", "Fixed", 8, clRed, clNone},
      {"<FONT color=\"CLRED\">x", "Fixed", 8, clBlack, clNone},
      // color is the attribute of that exact name, also after bgcolor.
      {"<FONT bgcolor=\"clYellow\" color=\"clRed\">x", "Fixed", 8, clRed, clYellow},
      {"<FONT bgcolor=\"clYellow\">x", "Fixed", 8, clBlack, clYellow},
      // Names must follow the full tag name; values must be quoted.
      {"<F face=\"Arial\">x", "Fixed", 8, clBlack, clNone},
      {"<FONT size=12>x", "Fixed", 0, clBlack, clNone},
      // The closing tag restores name and size, and colour and background when painting.
      {"<FONT face=\"Arial\" size=\"14\" color=\"clRed\" bgcolor=\"clYellow\">a</FONT>x", "Fixed", 8, clBlack,
       clNone},
      // Without a ">" the FONT tag does nothing (and swallows the rest).
      {"x<FONT size=\"14\"", "Fixed", 8, clBlack, clNone},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text);
    const TRecordedCall& Run = RunX(H, C.Text);
    EXPECT_EQ(Run.Font.Name, C.Name) << C.Text;
    EXPECT_EQ(Run.Font.Size, C.Size) << C.Text;
    EXPECT_EQ(Run.Font.Color, C.Color) << C.Text;
    EXPECT_EQ(Run.BrushColor, C.Brush) << C.Text;
  }
}

TEST(MarkupTag, ClosingFontKeepsStylesAndBlinkUsesTheEntryBackground) {
  TDrawHarness H;
  H.Paint("<B><FONT face=\"Arial\" size=\"14\">a</FONT>b<BLINK>c</BLINK>d");
  EXPECT_EQ(H.RunOf("b")->Font, (TFont{"Fixed", 8, {fsBold}, clBlack}));
  EXPECT_EQ(H.RunOf("c")->Font.Color, clWhite);  // the canvas brush on entry
  EXPECT_EQ(H.RunOf("d")->Font.Color, clBlack);
  H.Options.Selected = true;
  H.Paint("<BLINK>c");
  EXPECT_EQ(H.RunOf("c")->Font.Color, clBlack);
}

TEST(MarkupTag, AnUnterminatedTagSwallowsTheRest) {
  TDrawHarness H;
  H.Paint("a < b");
  EXPECT_EQ(H.Canvas.DrawnText(), "a ");
  EXPECT_EQ(H.Results.PlainText, "a ");
  H.Paint("<");
  EXPECT_EQ(H.Canvas.DrawnText(), "");
}

TEST(MarkupTag, RotationRemembersTheFontBeforeIt) {
  TDrawHarness H;
  H.Paint("<R a=\"90\">a<R a=\"45\"><B>b</R>c</R>d");
  EXPECT_EQ(H.RunOf("a")->Font.Rotation, 90);
  EXPECT_EQ(H.RunOf("b")->Font.Rotation, 45);
  EXPECT_TRUE(H.RunOf("b")->Font.Style.Contains(fsBold));
  // One closing tag ends every rotation and brings back the font before the first.
  EXPECT_EQ(H.RunOf("c")->Font, H.Canvas.Font());
  EXPECT_EQ(H.RunOf("d")->Font, H.Canvas.Font());
}

TEST(MarkupTag, IndentMovesRightOnlyAndNeedsAWholeNumber) {
  struct Case { const char* Text; int32_t Left; } Cases[] = {
      {"<IND x=\"40\">x", 40},          // from the block's left edge
      {"abcdefgh<IND x=\"40\">x", 49},  // already past 40: no move
      {"<IND x=\" 40\">x", 40},
      {"<IND x=\"40px\">x", 1},
      {"<IND x=40>x", 1},
      {"<IND x=\"-5\">x", 1},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text);
    EXPECT_EQ(RunX(H, C.Text).Rect.Left, C.Left) << C.Text;
  }
}

TEST(MarkupTag, ListItemsIndentByLevelAndDrawTheirBullet) {
  struct Case {
    const char* Text;
    std::vector<std::string> Placed;  // bullets are placed at their top-left
    int32_t MaxWidth;
  } Cases[] = {
      {"<UL><LI>one<LI>two</UL>", {"\xE2\x80\xA2@1,13", "one@13,13", "\xE2\x80\xA2@1,26", "two@13,26"}, 30},
      {"<UL><UL><LI>x", {"o@13,13", "x@25,13"}, 30},
      {"<UL><UL><UL><LI>x", {"\xE2\x80\xA2@25,13", "x@37,13"}, 42},
      // Outside a list the hollow bullet stands left of the text, which does not move.
      {"<LI>x", {"o@-11,13", "x@1,13"}, 6},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text, Rect(0, 0, 329, 100));
    EXPECT_EQ(H.Placed(), C.Placed) << C.Text;
    EXPECT_EQ(H.Results.MaxWidth, C.MaxWidth) << C.Text;
  }
  TDrawHarness H;
  H.Paint("<UL><LI>one", Rect(0, 0, 329, 100));
  const auto Runs = H.Canvas.Runs();
  ASSERT_EQ(Runs.size(), 2u);
  // In the text's own font: no symbol face is asked for.
  EXPECT_EQ(Runs[0].Font, Runs[1].Font);
  EXPECT_EQ(Runs[0].Placement, tpTopLeft);
  EXPECT_EQ(Runs[0].Rect, Rect(1, 0, 329, 13));
  EXPECT_EQ(Runs[1].Font.Name, "Fixed");
}

TEST(MarkupTag, RulesAndParagraphsEndTheLine) {
  TDrawHarness H;
  H.Canvas.SetPenColor(clBlue);
  H.Paint("a<H>b", Rect(0, 0, 100, 100));
  const auto Lines = H.CallsOf(ckLine);
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0].Rect, Rect(1, 14, 100, 14));  // from (1, 14) to (100, 14)
  EXPECT_EQ(Lines[0].PenColor, clBlack);
  EXPECT_EQ(H.Canvas.PenColor(), clBlue);
  EXPECT_EQ(H.Placed(), (std::vector<std::string>{"a@1,13", "b@1,26"}));

  H.Paint("a</P>b<BR>c", Rect(0, 0, 100, 100));
  EXPECT_EQ(H.Placed(), (std::vector<std::string>{"a@1,13", "b@1,26", "c@1,39"}));
  EXPECT_EQ(H.Results.PlainText, "ab\rc");
}

TEST(MarkupTag, ParagraphAndBodyBackgroundsFillTheBlock) {
  TDrawHarness H;
  H.Paint("<P bgcolor=\"clYellow\">a<BR>b</P>c", Rect(0, 0, 100, 100));
  const auto Fills = H.CallsOf(ckRectangle);
  ASSERT_EQ(Fills.size(), 2u);
  // The band of the tag's line down to its text bottom, then one text line on the next.
  EXPECT_EQ(Fills[0].Rect, Rect(0, 0, 100, 13));
  EXPECT_EQ(Fills[0].BrushColor, clYellow);
  EXPECT_EQ(Fills[0].PenColor, clYellow);
  EXPECT_EQ(Fills[1].Rect, Rect(0, 13, 100, 26));
  EXPECT_EQ(H.RunOf("b")->BrushColor, clYellow);
  EXPECT_EQ(H.RunOf("c")->BrushColor, clNone);

  H.Paint("a<BODY bgcolor=\"clRed\">b</FONT>c", Rect(0, 0, 100, 100));
  const auto Body = H.CallsOf(ckRectangle);
  ASSERT_EQ(Body.size(), 1u);
  EXPECT_EQ(Body[0].Rect, Rect(0, 0, 100, 100));
  EXPECT_EQ(Body[0].BrushColor, clRed);
  EXPECT_EQ(H.RunOf("b")->BrushColor, clRed);
  EXPECT_EQ(H.RunOf("c")->BrushColor, clRed);  // the closing FONT restores the body colour

  // A background file is tiled over the block, under the colour fill.
  H.Canvas.Files["bg.bmp"] = TBitmap(60, 60, 0xFF00FF00u);
  H.Paint("<BODY background=\"file://bg.bmp\" bgcolor=\"clRed\">a", Rect(0, 0, 100, 100));
  std::vector<TCallKind> Kinds;
  for (const TRecordedCall& Call : H.Canvas.Calls) Kinds.push_back(Call.Kind);
  EXPECT_EQ(Kinds, (std::vector<TCallKind>{ckTileBitmap, ckRectangle, ckRun}));
  EXPECT_EQ(TFixedMetricCanvas::TileCorners(H.Canvas.Calls[0]).size(), 4u);

  // Backgrounds are painting effects only: measuring draws and fills nothing.
  H.Measure("<P bgcolor=\"clYellow\"><BODY background=\"file://bg.bmp\" bgcolor=\"clRed\">a");
  EXPECT_TRUE(H.Canvas.Calls.empty());
}

TEST(MarkupTag, ParagraphAlignmentTheLastMatchingWordWins) {
  struct Case { const char* Text; int32_t Align; } Cases[] = {
      {"<P align=\"right\">", taRightJustify},      {"<P align=\"left right\">", taLeftJustify},
      {"<P align=\"center right\">", taCenter},     {"<P align=\"RIGHT\">", taRightJustify},
      {"<P align=\"middle\">", taLeftJustify},      {"<P align=right>", taLeftJustify},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(std::string(C.Text) + "abcde", Rect(0, 0, 101, 100));
    const int32_t Left[] = {1, 71, 36};  // left, right, centre for a 30 px line in 1 .. 101
    EXPECT_EQ(H.RunOf("abcde")->Rect.Left, Left[C.Align]) << C.Text;
  }
}
