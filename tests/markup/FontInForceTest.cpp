// The font in force at every measure and draw is the font the markup asks for
// there. The engine gives the canvas a new font only when it next measures or
// draws, so a measure or draw that skipped that step, or a font change that
// was not announced, would happen in the font of some earlier markup; these
// cases put every font-changing tag right before the word, bullet, image,
// fill or rule that must see it, and right after it the plain word that must
// not, in all three modes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/markup/DrawHarness.h"

namespace {

// The fixed-metric canvas's own font: "Fixed" 8 pt black.
TFont Plain() {
  TFont Font;
  Font.Name = "Fixed";
  Font.Size = 8;
  Font.Color = clBlack;
  return Font;
}
TFont Styled(TFontStyles Styles, TColor Color = clBlack) {
  TFont Font = Plain();
  Font.Style = Styles;
  Font.Color = Color;
  return Font;
}
TFont Face(const char* Name, int32_t Size, TColor Color = clBlack) {
  TFont Font = Plain();
  Font.Name = Name;
  Font.Size = Size;
  Font.Color = Color;
  return Font;
}
TFont Turned(TFontStyles Styles, int32_t Angle) {
  TFont Font = Styled(Styles);
  Font.Rotation = Angle;
  return Font;
}

std::string Describe(const TFont& Font) {
  char Text[160];
  std::snprintf(Text, sizeof Text, "%s %d pt style %u colour %08X rotation %d", Font.Name.c_str(), Font.Size,
                unsigned(Font.Style.Mask()), unsigned(Font.Color), Font.Rotation);
  return Text;
}

const char* Describe(TCallKind Kind) {
  switch (Kind) {
    case ckRun: return "DrawRun";
    case ckRectangle: return "Rectangle";
    case ckLine: return "LineTo";
    case ckFocusRect: return "DrawFocusRect";
    case ckDraw: return "Draw";
    case ckStretchDraw: return "StretchDraw";
    case ckCopyPixels: return "CopyPixels";
    case ckDrawImage: return "DrawImage";
    case ckTileBitmap: return "TileBitmap";
    case ckSetClip: return "SetClipRect";
    case ckTextWidth: return "TextWidth";
    case ckTextHeight: return "TextHeight";
    case ckMeasureRun: return "MeasureRun";
  }
  return "?";
}

constexpr TColor ShadowColor = clGray;
const std::string Bullet = "\xE2\x80\xA2";

struct TWordFont {
  std::string Text;  // a word as measured and drawn, or a bullet
  TFont Font;
};

struct TFontCase {
  const char* Markup;
  std::vector<TWordFont> Words;  // every word and bullet the call measures or draws, with its font
  // Words whose font differs in the passes that do not paint (a one-line
  // case: the painting pass begins with its first run drawn).
  std::vector<TWordFont> Unpainted = {};
  TFont Other = Plain();         // the font of the case's fills, rules, frames, images and clips
  const char* Shadowed = "";  // a word painted twice: first as its shadow
  int32_t Width = 300;        // of the block
  bool Hover = false;
  int32_t HoverAnchor = -1;
  int32_t FocusAnchor = -1;
};

const TFont* WordFont(const TFontCase& Case, const std::string& Text, bool Painting) {
  if (!Painting)
    for (const TWordFont& Word : Case.Unpainted)
      if (Word.Text == Text) return &Word.Font;
  for (const TWordFont& Word : Case.Words)
    if (Word.Text == Text) return &Word.Font;
  return nullptr;
}

bool IsWordCall(const TRecordedCall& Call) { return Call.Kind == ckRun || Call.Kind == ckMeasureRun; }

// The font each recorded call should have been made in. A word or a bullet
// is measured and drawn in its own font (a shadow in the shadow colour); the
// line height "gh" is asked for the word that follows it, and the blank's
// width for the word it ends; every other drawing is in the case's Other font.
void ExpectFontsInForce(const TFontCase& Case, TMarkupAction Action) {
  TDrawHarness H;
  TImageList Images(16, 16);
  Images.Add(TBitmap(16, 16, 0xFF0000FFu));
  H.Options.Images = &Images;
  H.Options.ParamColor = clGreen;
  H.Options.HoverColor = clYellow;
  H.Options.HoverFontColor = clRed;
  H.Options.ShadowColor = ShadowColor;
  H.Options.Hover = Case.Hover;
  H.Options.HoverAnchor = Case.HoverAnchor;
  H.Options.FocusAnchor = Case.FocusAnchor;
  H.Options.X = 20;  // over the anchors' first letters
  H.Options.Y = 8;
  H.Canvas.Files["bg.bmp"] = TBitmap(40, 40, 0xFF00FF00u);
  H.Canvas.RecordMeasures = true;
  H.Run(Case.Markup, Rect(0, 0, Case.Width, 100), Action);

  const std::vector<TRecordedCall>& Calls = H.Canvas.Calls;
  ASSERT_FALSE(Calls.empty());
  size_t PaintingFrom = Calls.size();
  for (size_t I = 0; I < Calls.size() && Action == maPaint; ++I)
    if (Calls[I].Kind == ckRun) {
      PaintingFrom = I;
      break;
    }
  int32_t ShadowDraws = 0;
  for (size_t I = 0; I < Calls.size(); ++I) {
    const TRecordedCall& Call = Calls[I];
    SCOPED_TRACE(::testing::Message() << "call " << I << ": " << Describe(Call.Kind) << " \"" << Call.Text << '"');
    TFont Expected = Case.Other;
    if (IsWordCall(Call)) {
      const TFont* Font = WordFont(Case, Call.Text, I >= PaintingFrom);
      ASSERT_NE(Font, nullptr) << "a text the case does not list";
      Expected = *Font;
      if (Call.Kind == ckRun && Call.Text == Case.Shadowed && ShadowDraws++ % 2 == 0) Expected.Color = ShadowColor;
    } else if (Call.Kind == ckTextHeight || Call.Kind == ckTextWidth) {
      // The word it is asked for: the next one for a height, the last one for a blank.
      size_t Word = Calls.size();
      if (Call.Kind == ckTextHeight)
        for (size_t K = I + 1; K < Calls.size() && Word == Calls.size(); ++K)
          if (IsWordCall(Calls[K])) Word = K;
      for (size_t K = I; K-- > 0 && Word == Calls.size();)
        if (IsWordCall(Calls[K])) Word = K;
      ASSERT_LT(Word, Calls.size()) << "a metric asked for no word";
      const TFont* Font = WordFont(Case, Calls[Word].Text, Word >= PaintingFrom);
      ASSERT_NE(Font, nullptr);
      Expected = *Font;
    }
    EXPECT_EQ(Describe(Call.Font), Describe(Expected));
  }
}

}  // namespace

TEST(FontInForce, EveryMeasureAndDrawHappensInTheFontTheMarkupAsksFor) {
  const TFont P = Plain();
  const TFont Bold = Styled({fsBold});
  const TFontCase Cases[] = {
      {.Markup = "x <B>b</B> y", .Words = {{"x ", P}, {"b", Bold}, {" ", P}, {"y", P}}},
      {.Markup = "x <I>i</I> y", .Words = {{"x ", P}, {"i", Styled({fsItalic})}, {" ", P}, {"y", P}}},
      {.Markup = "x <U>u</U> y", .Words = {{"x ", P}, {"u", Styled({fsUnderline})}, {" ", P}, {"y", P}}},
      {.Markup = "x <S>s</S> y", .Words = {{"x ", P}, {"s", Styled({fsStrikeOut})}, {" ", P}, {"y", P}}},
      {.Markup = "x <FONT face=\"Serif\">f</FONT> y", .Words = {{"x ", P}, {"f", Face("Serif", 8)}, {" ", P}, {"y", P}}},
      {.Markup = "x <FONT size=\"20\">f</FONT> y", .Words = {{"x ", P}, {"f", Face("Fixed", 20)}, {" ", P}, {"y", P}}},
      // The closing FONT gives the colour back when painting only.
      {.Markup = "x <FONT color=\"clRed\">f</FONT> y",
       .Words = {{"x ", P}, {"f", Face("Fixed", 8, clRed)}, {" ", P}, {"y", P}},
       .Unpainted = {{" ", Face("Fixed", 8, clRed)}, {"y", Face("Fixed", 8, clRed)}}},
      {.Markup = "x <SHAD>s</SHAD> y", .Words = {{"x ", P}, {"s", P}, {" ", P}, {"y", P}}, .Shadowed = "s"},
      {.Markup = "x <SHAD><B>s</B></SHAD> y", .Words = {{"x ", P}, {"s", Bold}, {" ", P}, {"y", P}}, .Shadowed = "s"},
      {.Markup = "x <SUB>s</SUB><SUP>p</SUP> y", .Words = {{"x ", P}, {"s", P}, {"p", P}, {" ", P}, {"y", P}}},
      {.Markup = "x <R a=\"90\">r</R> y", .Words = {{"x ", P}, {"r", Turned({}, 90)}, {" ", P}, {"y", P}}},
      // The closing R brings back the font the rotation began in, bold here.
      {.Markup = "x <B><R a=\"45\"><I>r</R>y</B> z",
       .Words = {{"x ", P}, {"r", Turned({fsBold, fsItalic}, 45)}, {"y", Bold}, {" ", P}, {"z", P}}},
      // Anchors: every one highlighted; the focus frame is drawn after the anchor's end.
      {.Markup = "x <A href=\"a\">a</A> y",
       .Words = {{"x ", P}, {"a", Styled({fsUnderline}, clGreen)}, {" ", P}, {"y", P}},
       .FocusAnchor = 0},
      // Only the hovered second anchor is highlighted and keeps its hover colour.
      {.Markup = "x <A href=\"a\">a</A> y <A href=\"b\">b</A> z",
       .Words = {{"x ", P}, {"a", Styled({}, clGreen)}, {" ", P}, {"y ", P}, {"b", Styled({fsUnderline}, clRed)},
                 {"z", P}},
       .Hover = true,
       .HoverAnchor = 2},
      // The anchor's end removes the underline inside U too.
      {.Markup = "w <U>x <A href=\"a\">a</A> y</U> z",
       .Words = {{"w ", P}, {"x ", Styled({fsUnderline})}, {"a", Styled({fsUnderline}, clGreen)}, {" ", P}, {"y", P},
                 {"z", P}}},
      // A bold span over two lines: the second line's passes start bold.
      {.Markup = "x <B>b c</B> y",
       .Words = {{"x ", P}, {"b ", Bold}, {"c", Bold}, {" ", P}, {"y", P}},
       .Width = 30},
      // The line's second pass starts in the line's first font, not in its last.
      {.Markup = "x <B>b", .Words = {{"x ", P}, {"b", Bold}}},
      // Bullets, images, fills, rules and tiles see the font of the markup around them.
      {.Markup = "x <B><UL><LI>b</UL></B> y", .Words = {{"x ", P}, {Bullet, Bold}, {"b", Bold}, {" ", P}, {"y", P}}},
      {.Markup = "x <B><IMG src=\"idx:0\"></B> y", .Words = {{"x ", P}, {" ", P}, {"y", P}}, .Other = Bold},
      {.Markup = "x <I>i<HR>", .Words = {{"x ", P}, {"i", Styled({fsItalic})}}, .Other = Styled({fsItalic})},
      {.Markup = "x <B><P bgcolor=\"clYellow\">p</B> y", .Words = {{"x ", P}, {"p", Bold}, {" ", P}, {"y", P}},
       .Other = Bold},
      {.Markup = "x <B><BODY background=\"file://bg.bmp\" bgcolor=\"clAqua\">b</B> y",
       .Words = {{"x ", P}, {"b", Bold}, {" ", P}, {"y", P}},
       .Other = Bold},
  };
  for (const TFontCase& Case : Cases)
    for (TMarkupAction Action : {maPaint, maHitTest, maMeasure}) {
      SCOPED_TRACE(::testing::Message() << Case.Markup << " action " << int(Action));
      ExpectFontsInForce(Case, Action);
    }
}
