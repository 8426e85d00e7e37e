// DrawMarkup on TQtCanvas over an image, in DejaVu Sans: what only pixels
// show. Bullets, rules, shadows, rotated text and the highlighted anchor are
// checked by the colours found in regions of the image, never by exact glyph
// bitmaps, so hinting and antialiasing may vary.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtSystemColors.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Red = 0xFFFF0000u;

// One DrawMarkup paint of Text into Block over a white image, with the
// canvas font DejaVu Sans 8 pt (11 px) in black and a white brush.
struct TPainted {
  QImage Image;
  TMarkupResults Results;
  TFont FontAfter;
  TColor BrushAfter = clNone;
  TBrushStyle BrushStyleAfter = bsClear;
};

TFont ItemFont(int32_t Size = 8) {
  TFont Font;
  Font.Name = "DejaVu Sans";
  Font.Size = Size;
  Font.Color = clBlack;
  return Font;
}

TPainted Paint(const std::string& Text, const TRect& Block, const TMarkupOptions& Options = {},
               const TFont& Font = ItemFont(), int Width = 120, int Height = 60) {
  TImageCanvas C(Width, Height);
  C.Canvas->SetFont(Font);
  C.Canvas->SetBrushColor(clWhite);
  TPainted Result;
  DrawMarkup(*C.Canvas, Text, Block, maPaint, Options, Result.Results);
  Result.FontAfter = C.Canvas->Font();
  Result.BrushAfter = C.Canvas->BrushColor();
  Result.BrushStyleAfter = C.Canvas->BrushStyle();
  Result.Image = C.Done();
  return Result;
}

// Width and height of texts in a font, as the canvas measures them.
struct TMetrics {
  explicit TMetrics(const TFont& Font = ItemFont()) { C.Canvas->SetFont(Font); }
  int32_t Width(std::string_view Text) { return C.Canvas->TextWidth(Text); }
  int32_t Height() { return C.Canvas->TextHeight("gh"); }
  TImageCanvas C;
};

// The bounding box of the pixels in Region that are not white.
QRect InkIn(const QImage& Image, const QRect& Region) {
  QRect Bounds;
  const QRect Area = Region & Image.rect();
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    for (int X = Area.left(); X <= Area.right(); ++X)
      if (Image.pixel(X, Y) != White) Bounds |= QRect(X, Y, 1, 1);
  return Bounds;
}

int Gray(QRgb Pixel) { return (qRed(Pixel) + qGreen(Pixel) + qBlue(Pixel)) / 3; }

// A pixel drawn in Ink over Back: some mix of the two, up to rounding.
bool Mixes(QRgb Pixel, QColor Back, QColor Ink, double& Share) {
  const int Channels[3][3] = {{qRed(Pixel), Back.red(), Ink.red()},
                              {qGreen(Pixel), Back.green(), Ink.green()},
                              {qBlue(Pixel), Back.blue(), Ink.blue()}};
  // The share of Ink, from the channel where the two differ most.
  int Widest = 0;
  for (int I = 1; I < 3; ++I)
    if (std::abs(Channels[I][2] - Channels[I][1]) > std::abs(Channels[Widest][2] - Channels[Widest][1])) Widest = I;
  const int Span = Channels[Widest][2] - Channels[Widest][1];
  Share = Span == 0 ? 0 : double(Channels[Widest][0] - Channels[Widest][1]) / Span;
  if (Share < -0.02 || Share > 1.02) return false;
  for (const auto& C : Channels)
    if (std::abs(C[0] - (C[1] + Share * (C[2] - C[1]))) > 8) return false;
  return true;
}

// Every pixel of Region mixes Back and Ink (else Stray names the first that
// does not); returns how many are mostly Ink.
int CountInked(const QImage& Image, const QRect& Region, QColor Back, QColor Ink, std::string& Stray) {
  int Inked = 0;
  for (int Y = Region.top(); Y <= Region.bottom(); ++Y)
    for (int X = Region.left(); X <= Region.right(); ++X) {
      const QRgb Pixel = Image.pixel(X, Y);
      double Share = 0;
      if (!Mixes(Pixel, Back, Ink, Share) && Stray.empty())
        Stray = QStringLiteral("pixel %1,%2 is #%3").arg(X).arg(Y).arg(Pixel & 0xFFFFFF, 6, 16, QChar('0')).toStdString();
      Inked += Share > 0.6;
    }
  return Inked;
}

// A row of Region in which every pixel is Ink: an underline or a rule.
bool HasSolidRow(const QImage& Image, const QRect& Region, QRgb Ink) {
  for (int Y = Region.top(); Y <= Region.bottom(); ++Y) {
    bool Solid = true;
    for (int X = Region.left(); X <= Region.right() && Solid; ++X) Solid = Image.pixel(X, Y) == Ink;
    if (Solid) return true;
  }
  return false;
}

// The bullet stands in the last 12 pixels of its level's indent, the text
// after it; a filled bullet is dark in its middle, a hollow one light there.
TEST(DrawMarkupPixels, ListBulletsFilledThenHollowBeforeTheirText) {
  struct TCase {
    const char* Text;
    int BulletLeft;  // the bullet's 12 columns; the text begins after them
    bool Filled;
  } Cases[] = {
      {"<UL><LI>one</UL>", 1, true},
      {"<UL><UL><LI>one</UL></UL>", 13, false},
      {"<UL><UL><UL><LI>one</UL></UL></UL>", 25, true},
  };
  const int32_t LineHeight = TMetrics().Height();
  for (const TCase& Case : Cases) {
    const QImage Image = Paint(Case.Text, Rect(0, 0, 120, 16)).Image;
    EXPECT_TRUE(InkIn(Image, QRect(0, 0, Case.BulletLeft, 16)).isEmpty()) << Case.Text;
    const QRect Bullet = InkIn(Image, QRect(Case.BulletLeft, 0, 12, 16));
    ASSERT_FALSE(Bullet.isEmpty()) << Case.Text;
    // A bullet, not a glyph box or a replacement mark: small, clear of the
    // text, and inside the line.
    EXPECT_GE(Bullet.width(), 2) << Case.Text;
    EXPECT_LE(Bullet.width(), 8) << Case.Text;
    EXPECT_LE(Bullet.height(), 8) << Case.Text;
    EXPECT_LT(Bullet.right(), Case.BulletLeft + 11) << Case.Text;
    EXPECT_LE(Bullet.bottom(), LineHeight) << Case.Text;
    const int Middle = Gray(Image.pixel(Bullet.center()));
    if (Case.Filled)
      EXPECT_LT(Middle, 100) << Case.Text;
    else
      EXPECT_GT(Middle, 200) << Case.Text;
    const QRect Text = InkIn(Image, QRect(Case.BulletLeft + 12, 0, 120, 16));
    EXPECT_GE(Text.left(), Case.BulletLeft + 12) << Case.Text;
    EXPECT_LE(Text.left(), Case.BulletLeft + 14) << Case.Text;  // the glyph's own side bearing
  }
}

// A one-pixel black rule across the line just below the line's text.
TEST(DrawMarkupPixels, RuleIsOneBlackPixelBelowTheLine) {
  TMarkupOptions Options;
  const TPainted P = Paint("above<H>below", Rect(0, 10, 100, 60), Options);
  const int Y = 10 + TMetrics().Height() + 1;  // the first line's text bottom, plus one
  EXPECT_TRUE(HasSolidRow(P.Image, QRect(1, Y, 99, 1), Black));  // from the line's start to the right edge
  EXPECT_EQ(P.Image.pixel(0, Y), White);
  // One pixel high: the rows around it are clear beyond the words.
  const int Beyond = 80;
  EXPECT_EQ(P.Image.pixel(Beyond, Y - 1), White);
  EXPECT_EQ(P.Image.pixel(Beyond, Y + 1), White);
  EXPECT_EQ(P.Image.pixel(100, Y), White);
}

// The shadow lies one pixel right and down of the glyphs in the shadow colour;
// the glyphs cover it in their own colour; text after the span has none.
TEST(DrawMarkupPixels, ShadowBelowAndRightOfTheGlyphs) {
  TMarkupOptions Options;
  Options.ShadowOffset = 1;
  Options.ShadowColor = clRed;
  const TFont Font = ItemFont(12);
  const QImage Plain = Paint("Hx", Rect(0, 0, 120, 30), Options, Font).Image;
  const QImage Shadowed = Paint("<SHAD>Hx</SHAD> Hx", Rect(0, 0, 120, 30), Options, Font).Image;
  const int32_t Span = TMetrics(Font).Width("Hx ");

  // Where a glyph is solid, the pixel one right and down is shadow: plain red
  // where no glyph covers it, else red under the glyph's edge, as dark as
  // the glyph makes the white there.
  int Solid = 0, ShadowSeen = 0;
  for (int Y = 0; Y + 1 < Plain.height(); ++Y)
    for (int X = 0; X + 1 < Span; ++X) {
      if (Plain.pixel(X, Y) != Black) continue;
      ++Solid;
      EXPECT_EQ(Shadowed.pixel(X, Y), Black) << X << "," << Y;  // the glyph on top
      const QRgb Under = Plain.pixel(X + 1, Y + 1);
      if (Under == Black) continue;
      ++ShadowSeen;
      const QRgb Pixel = Shadowed.pixel(X + 1, Y + 1);
      EXPECT_LE(qGreen(Pixel) + qBlue(Pixel), 16) << X + 1 << "," << Y + 1;
      EXPECT_NEAR(qRed(Pixel), Gray(Under), 24) << X + 1 << "," << Y + 1;
    }
  EXPECT_GT(Solid, 10);
  EXPECT_GT(ShadowSeen, 5);
  // The shadowed word's ink is the glyphs' grown by one pixel right and down.
  const QRect Glyphs = InkIn(Plain, QRect(0, 0, Span, 30));
  EXPECT_EQ(InkIn(Shadowed, QRect(0, 0, Span, 30)), Glyphs.adjusted(0, 0, 1, 1));
  // No red after the closing tag.
  const QRect After(Span + 1, 0, 120 - Span - 1, 30);
  EXPECT_FALSE(InkIn(Shadowed, After).isEmpty());
  for (int Y = After.top(); Y <= After.bottom(); ++Y)
    for (int X = After.left(); X <= After.right(); ++X)
      ASSERT_EQ(qRed(Shadowed.pixel(X, Y)), qGreen(Shadowed.pixel(X, Y))) << X << "," << Y;
}

// Turned upward, the word stands on its line's baseline and rises above the
// line, which is only as tall as unrotated text; what follows the span is
// upright again, one unrotated advance further on.
TEST(DrawMarkupPixels, RotatedTextRisesFromTheBaseline) {
  TMetrics M;
  const int Top = 40;
  const QImage Image = Paint("<R a=\"90\">Up</R>x", Rect(0, Top, 120, 60), {}, ItemFont(), 120, 60).Image;
  const int32_t Advance = M.Width("Up");
  const QRect Turned = InkIn(Image, QRect(0, 0, 1 + Advance, 60));
  ASSERT_FALSE(Turned.isEmpty());
  EXPECT_GE(Turned.left(), 1);
  EXPECT_GT(Turned.height(), Turned.width());  // a column, not a row
  EXPECT_LT(Turned.top(), Top - 2);            // above the line, not clipped to it
  EXPECT_LE(Turned.bottom(), Top + M.Height());
  const QRect Upright = InkIn(Image, QRect(1 + Advance, 0, 120, 60));
  ASSERT_FALSE(Upright.isEmpty());
  EXPECT_GE(Upright.top(), Top);
  EXPECT_LE(Upright.bottom(), Top + M.Height());
  EXPECT_LT(Upright.left(), 1 + Advance + 3);
}

// Underlined and struck-out words: each run's line spans its whole cell, the
// blank after a word included, so the runs of a line make one unbroken rule
// from the first word's start to the last word's end, and no further. An
// anchor's underline, in its own colour or highlighted, joins the same way.
TEST(DrawMarkupPixels, UnderlinesAndStrikeOutsAreOneUnbrokenRule) {
  TMetrics M;
  const QColor InfoBk = ResolveColor(clInfoBk);
  struct TCase {
    const char* Text;
    const char* Before;  // the text before the ruled words
    const char* Words;   // the ruled words, each a run of its own
    QRgb Ink;
    int32_t HoverAnchor;
  } Cases[] = {
      {"<U>one two three four five</U>", "", "one two three four five", Black, -1},
      {"<S>one two three four five</S>", "", "one two three four five", Black, -1},
      {"<U><S>Wide word, fine tuning</S></U>", "", "Wide word, fine tuning", Black, -1},
      {"x <U><A href=\"cpu\">Pentium 750 two</A></U>", "x ", "Pentium 750 two", qRgb(0, 128, 0), -1},
      {"x <U><A href=\"cpu\">Pentium 750 two</A></U>", "x ", "Pentium 750 two", Red, 1},
  };
  const auto RunWidths = [&](const std::string& Words) {
    int32_t Width = 0;
    for (size_t Start = 0; Start < Words.size();) {
      const size_t Blank = Words.find(' ', Start);
      const size_t End = Blank == std::string::npos ? Words.size() : Blank + 1;
      Width += M.Width(Words.substr(Start, End - Start));
      Start = End;
    }
    return Width;
  };
  for (const TCase& Case : Cases) {
    TMarkupOptions Options;
    Options.ParamColor = clGreen;
    Options.Hover = Case.HoverAnchor > 0;  // otherwise every anchor is highlighted
    Options.HoverAnchor = Case.HoverAnchor;
    Options.HoverColor = clInfoBk;
    Options.HoverFontColor = clRed;
    const QImage Image = Paint(Case.Text, Rect(0, 0, 200, 16), Options, ItemFont(), 200, 16).Image;
    const int32_t First = 1 + RunWidths(Case.Before);
    const int32_t Last = First + RunWidths(Case.Words) - 1;
    int Rules = 0;
    for (int Y = 0; Y < Image.height(); ++Y) {
      bool Solid = true;
      for (int X = First; X <= Last && Solid; ++X) Solid = Image.pixel(X, Y) == Case.Ink;
      if (!Solid) continue;
      ++Rules;
      EXPECT_NE(Image.pixel(Last + 1, Y), Case.Ink) << Case.Text << ": the rule goes past the text, row " << Y;
      EXPECT_NE(Image.pixel(First - 1, Y), Case.Ink) << Case.Text << ": the rule starts before the text, row " << Y;
    }
    const std::string Text = Case.Text;
    const bool Both = Text.find("<S>") != std::string::npos && Text.find("<U>") != std::string::npos;
    EXPECT_EQ(Rules, Both ? 2 : 1) << Case.Text << ": rows ruled from " << First << " to " << Last;
    if (Case.Before[0] != '\0') {
      EXPECT_EQ(Image.pixel(First, 0), InfoBk.rgb()) << Case.Text;
    }
  }
}

// The demo's case item with the hover settings of the demo: which anchor is
// highlighted decides its text colour and background (the U tag underlines
// it in every case); the rest
// stays in the canvas font colour; the canvas comes back as it was.
TEST(DrawMarkupPixels, DemoItemAnchorColours) {
  const std::string Text = "Case : <U><A href=\"case\">Desktop</A></U>";
  const QColor InfoBk = ResolveColor(clInfoBk);
  ASSERT_NE(InfoBk.rgb(), White);
  struct TCase {
    const char* Name;
    bool Hover;
    int32_t HoverAnchor;
    QColor Ink;
    QColor Back;
  } Cases[] = {
      {"hovered", true, 1, QColor(Qt::red), InfoBk},
      {"another hovered", true, 2, QColor(0, 128, 0), QColor(Qt::white)},
      {"every anchor", false, -1, QColor(0, 128, 0), InfoBk},
  };
  TMetrics M;
  const int32_t Start = 1 + M.Width("Case ") + M.Width(": ");
  const QRect Anchor(Start, 0, M.Width("Desktop"), M.Height());
  for (const TCase& Case : Cases) {
    TMarkupOptions Options;
    Options.ParamColor = clGreen;
    Options.Hover = Case.Hover;
    Options.HoverAnchor = Case.HoverAnchor;
    Options.HoverColor = clInfoBk;
    Options.HoverFontColor = clRed;
    const TPainted P = Paint(Text, Rect(0, 0, 200, 16), Options, ItemFont(), 200, 16);
    const QImage& Image = P.Image;

    std::string Stray;
    EXPECT_GT(CountInked(Image, Anchor, Case.Back, Case.Ink, Stray), 5) << Case.Name;
    EXPECT_EQ(Stray, "") << Case.Name;
    EXPECT_EQ(Image.pixel(Anchor.topLeft()), Case.Back.rgb()) << Case.Name;
    EXPECT_TRUE(HasSolidRow(Image, Anchor, Case.Ink.rgb())) << Case.Name;  // underlined
    // The background covers the anchor's text alone.
    EXPECT_EQ(Image.pixel(Anchor.right() + 2, 0), White) << Case.Name;
    EXPECT_TRUE(InkIn(Image, QRect(Anchor.right() + 1, 0, 200, 16)).isEmpty()) << Case.Name;

    Stray.clear();
    EXPECT_GT(CountInked(Image, QRect(0, 0, Start, 16), Qt::white, Qt::black, Stray), 5) << Case.Name;
    EXPECT_EQ(Stray, "") << Case.Name;

    EXPECT_EQ(P.FontAfter, ItemFont()) << Case.Name;
    EXPECT_EQ(P.BrushAfter, clWhite) << Case.Name;
    EXPECT_EQ(P.BrushStyleAfter, bsSolid) << Case.Name;
  }
}

}  // namespace
