// Text on TQtCanvas: metrics at 96 dpi, the run cache, placement, clipping,
// background, tabs and "&", rotation.
#include <climits>

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"

namespace {

QFontMetrics MetricsAt(int PixelSize) {
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPixelSize(PixelSize);
  return QFontMetrics(Font);
}

TEST(QtCanvasText, PointsBecomePixelsAt96Dpi) {
  TImageCanvas C;
  for (const auto& [Points, Pixels] : {std::pair{8, 11}, {12, 16}, {24, 32}}) {
    C.Canvas->SetFont(Sans(Points));
    const QFontMetrics Expected = MetricsAt(Pixels);
    EXPECT_EQ(C.Canvas->TextHeight("x"), Expected.height()) << Points << " pt";
    EXPECT_EQ(C.Canvas->TextWidth("Hello"), Expected.horizontalAdvance(QStringLiteral("Hello"))) << Points << " pt";
    EXPECT_EQ(C.Canvas->MeasureRun("Hello"),
              (TSize{Expected.horizontalAdvance(QStringLiteral("Hello")), Expected.height() + std::max(0, Expected.leading())}));
  }
}

// The cache is shared by canvases and keyed by face: switching fonts back and
// forth, or measuring on another canvas, must never give another face's width.
TEST(Font, PixelSizeRoundsAt96DpiAndStaysInRange) {
  const struct {
    int32_t Points, Pixels;
  } Cases[] = {{8, 11}, {9, 12}, {10, 13}, {1, 1}, {0, 0}, {-5, 0}, {INT32_MAX, TFont::MaxPixelSize}};
  for (const auto& Case : Cases) {
    TFont Font;
    Font.Size = Case.Points;
    EXPECT_EQ(Font.PixelSize(), Case.Pixels) << Case.Points;
  }
}

TEST(QtCanvasText, MeasuresFollowTheFaceNotTheCache) {
  const TFont Faces[] = {Sans(8), Sans(16), Sans(8, {fsBold}), Sans(8, {fsItalic})};
  int32_t First[4];
  {
    TImageCanvas C;
    for (int I = 0; I < 4; ++I) {
      C.Canvas->SetFont(Faces[I]);
      First[I] = C.Canvas->TextWidth("Wide words");
    }
    EXPECT_LT(First[0], First[1]);
    EXPECT_LT(First[0], First[2]);
  }
  TImageCanvas Other;
  for (int I : {3, 1, 0, 2, 0}) {
    Other.Canvas->SetFont(Faces[I]);
    EXPECT_EQ(Other.Canvas->TextWidth("Wide words"), First[I]) << I;
  }
  // Colour and rotation do not change the metrics.
  TFont Red = Faces[1];
  Red.Color = clRed;
  Red.Rotation = 90;
  Other.Canvas->SetFont(Red);
  EXPECT_EQ(Other.Canvas->TextWidth("Wide words"), First[1]);
  EXPECT_EQ(Other.Canvas->Font(), Red);
}

TEST(QtCanvasText, DegenerateSizesAndBytes) {
  TImageCanvas C;
  C.Canvas->SetFont(Sans(0));
  EXPECT_EQ(C.Canvas->TextWidth("abc"), 0);
  EXPECT_EQ(C.Canvas->MeasureRun("abc"), (TSize{0, 0}));
  C.Canvas->SetBrushColor(clRed);
  C.Canvas->DrawRun("abc", Rect(0, 0, 80, 40), tpBottomLeft);
  EXPECT_TRUE(InkBounds(C.Image).isEmpty());
  // Absurd sizes are clamped: Qt is never asked for glyphs a million pixels high.
  for (int32_t Size : {1000000, INT32_MAX}) {
    C.Canvas->SetFont(Sans(Size));
    EXPECT_GT(C.Canvas->TextHeight("x"), 500) << Size;
    EXPECT_LT(C.Canvas->TextHeight("x"), 2000) << Size;
  }
  // Invalid UTF-8 and NUL bytes measure and draw as characters.
  C.Canvas->SetFont(Sans(8));
  EXPECT_GT(C.Canvas->TextWidth("\xff\xfe\xc3"), 0);
  C.Canvas->SetBrushStyle(bsClear);
  C.Canvas->DrawRun(std::string_view("a\0\xff", 3), Rect(0, 0, 80, 40), tpTopLeft);
  EXPECT_FALSE(InkBounds(C.Done()).isEmpty());
}

TEST(QtCanvasText, TabsStopEveryEightAverageCharacters) {
  TImageCanvas C;
  const int32_t Stop = 8 * MetricsAt(11).averageCharWidth();
  const int32_t B = C.Canvas->TextWidth("b");
  EXPECT_EQ(C.Canvas->TextWidth("\t"), Stop);
  EXPECT_EQ(C.Canvas->TextWidth("a\t"), Stop);
  EXPECT_EQ(C.Canvas->TextWidth("\t\t"), 2 * Stop);
  EXPECT_EQ(C.Canvas->TextWidth("\tb"), Stop + B);
  EXPECT_EQ(C.Canvas->MeasureRun("\tb").cx, Stop + B);
  // The drawn text starts at the stop too.
  C.Canvas->DrawRun("\tb", Rect(0, 0, 80, 40), tpTopLeft);
  EXPECT_GE(InkBounds(C.Done()).left(), Stop);
}

// With a solid brush the text cell is filled: its exact rectangle shows where
// the run was placed.
TEST(QtCanvasText, CellPlacement) {
  const QFontMetrics M = MetricsAt(11);
  const int Advance = M.horizontalAdvance(QStringLiteral("Hg"));
  const int Leading = std::max(0, M.leading());
  struct TCase {
    TTextPlacement Placement;
    QRect Cell;
  } Cases[] = {
      {tpBottomLeft, QRect(5, 30 - M.height() - Leading, Advance, M.height() + Leading)},
      {tpTopLeft, QRect(5, 4, Advance, M.height())},
  };
  for (const TCase& Case : Cases) {
    TImageCanvas C;
    C.Canvas->SetBrushColor(clYellow);
    C.Canvas->DrawRun("Hg", Rect(5, 4, 70, 30), Case.Placement);
    const QImage& Image = C.Done();
    EXPECT_EQ(InkBounds(Image), Case.Cell) << int(Case.Placement);
    EXPECT_GT(CountPixels(Image, qRgb(255, 255, 0)), 0);
  }
}

TEST(QtCanvasText, BackgroundOnlyWithASolidBrushInAColour) {
  struct TCase {
    TBrushStyle Style;
    TColor Brush;
    bool Filled;
  } Cases[] = {{bsSolid, clRed, true}, {bsClear, clRed, false}, {bsSolid, clNone, false}};
  for (const TCase& Case : Cases) {
    TImageCanvas C;
    C.Canvas->SetBrushStyle(Case.Style);
    C.Canvas->SetBrushColor(Case.Brush);
    C.Canvas->DrawRun("Text", Rect(2, 2, 70, 30), tpBottomLeft);
    const QImage& Image = C.Done();
    EXPECT_EQ(CountPixels(Image, qRgb(255, 0, 0)) > 0, Case.Filled) << int(Case.Style) << " " << Case.Brush;
    // The glyphs are drawn either way.
    EXPECT_LT(CountPixels(Image, White) + CountPixels(Image, qRgb(255, 0, 0)), Image.width() * Image.height());
  }
  // A font colour of clNone draws no glyphs, only the background.
  TImageCanvas C;
  TFont Invisible = C.Canvas->Font();
  Invisible.Color = clNone;
  C.Canvas->SetFont(Invisible);
  C.Canvas->SetBrushColor(clRed);
  C.Canvas->DrawRun("Text", Rect(2, 2, 70, 30), tpBottomLeft);
  const QImage& Image = C.Done();
  EXPECT_EQ(CountPixels(Image, White) + CountPixels(Image, qRgb(255, 0, 0)), Image.width() * Image.height());
  EXPECT_GT(CountPixels(Image, qRgb(255, 0, 0)), 0);
}

TEST(QtCanvasText, ClippedToTheRunRectangleAndTheClip) {
  TImageCanvas C;
  C.Canvas->SetBrushColor(clRed);
  // Narrower and lower than the cell: cut on the right and at the top.
  C.Canvas->DrawRun("WWWWWW", Rect(10, 10, 25, 16), tpBottomLeft);
  EXPECT_EQ(InkBounds(C.Image), QRect(10, 10, 15, 6));
  // The canvas clip in force cuts further.
  C.Image.fill(White);
  C.Canvas->SetClipRect(Rect(0, 0, 18, 40));
  C.Canvas->DrawRun("WWWWWW", Rect(10, 10, 25, 30), tpBottomLeft);
  EXPECT_EQ(InkBounds(C.Done()).right(), 17);
}

// "&" is a character like any other: the text with it is wider and looks
// different from the text without, and "&&" is two of them.
TEST(QtCanvasText, AmpersandIsDrawnLiterally) {
  const auto Ink = [](std::string_view Text) {
    TImageCanvas C(120, 30);
    C.Canvas->DrawRun(Text, Rect(0, 0, 120, 30), tpTopLeft);
    return InkBounds(C.Done());
  };
  TImageCanvas M;
  const int32_t Amp = M.Canvas->TextWidth("&");
  EXPECT_GT(Amp, 0);
  EXPECT_EQ(M.Canvas->TextWidth("a&&b"), M.Canvas->TextWidth("a&b") + Amp);
  EXPECT_GE(Ink("a&b").width(), Ink("ab").width() + Amp - 1);
  EXPECT_GE(Ink("a&&b").width(), Ink("a&b").width() + Amp - 1);
}

// A run's filled cell, turned about the left end of its baseline and moved
// right to start at the run's start: each angle gives an exact box.
TEST(QtCanvasText, RotationTurnsAboutTheBaselineAndStartsAtTheRun) {
  const QFontMetrics M = MetricsAt(16);
  TImageCanvas Probe;
  Probe.Canvas->SetFont(Sans(12));
  const TSize Cell = Probe.Canvas->MeasureRun("WWWW");
  const int Left = 20, Bottom = 70;
  const int Baseline = Bottom - M.descent();  // the leading lies above the glyphs
  struct TCase {
    int32_t Angle;
    QRect Box;
  } Cases[] = {
      {90, QRect(Left, Baseline - Cell.cx, Cell.cy, Cell.cx)},   // reads upward from the baseline
      {450, QRect(Left, Baseline - Cell.cx, Cell.cy, Cell.cx)},  // whole turns do not count
      {270, QRect(Left, Baseline, Cell.cy, Cell.cx)},            // reads downward from it
      {-90, QRect(Left, Baseline, Cell.cy, Cell.cx)},
      {180, QRect(Left, Baseline - M.descent(), Cell.cx, Cell.cy)},
      {360, QRect(Left, Bottom - Cell.cy, Cell.cx, Cell.cy)},  // as if not rotated
  };
  for (const TCase& Case : Cases) {
    TImageCanvas C(140, 140);
    TFont Font = Sans(12);
    Font.Rotation = Case.Angle;
    C.Canvas->SetFont(Font);
    C.Canvas->SetBrushColor(clRed);
    // The run rectangle is one line high: a turned run is not cut to it vertically.
    C.Canvas->DrawRun("WWWW", Rect(Left, Bottom - Cell.cy, 140, Bottom), tpBottomLeft);
    EXPECT_EQ(InkBounds(C.Done()), Case.Box) << Case.Angle;
  }
}

TEST(QtCanvasText, RotatedRunsAreClippedToTheColumnsAndTheCanvasClip) {
  TFont Font = Sans(12);
  Font.Rotation = 90;
  TImageCanvas C(80, 120);
  C.Canvas->SetFont(Font);
  C.Canvas->SetBrushColor(clRed);
  const TSize Cell = C.Canvas->MeasureRun("WWWW");
  // Narrower than the turned column: cut at the rectangle's right edge.
  C.Canvas->DrawRun("WWWW", Rect(10, 90, 15, 100), tpBottomLeft);
  QRect Ink = InkBounds(C.Image);
  EXPECT_EQ(Ink.left(), 10);
  EXPECT_EQ(Ink.right(), 14);
  EXPECT_LT(Ink.top(), 90 - Cell.cx / 2);  // rises well above the rectangle
  // The canvas clip cuts it above and below.
  C.Image.fill(White);
  C.Canvas->SetClipRect(Rect(0, 60, 80, 95));
  C.Canvas->DrawRun("WWWW", Rect(10, 90, 70, 100), tpBottomLeft);
  Ink = InkBounds(C.Done());
  EXPECT_EQ(Ink.top(), 60);
  EXPECT_EQ(Ink.bottom(), 94);
  EXPECT_EQ(Ink.left(), 10);
}

}  // namespace
