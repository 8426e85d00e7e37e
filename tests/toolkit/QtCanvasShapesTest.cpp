// Shapes and clipping on TQtCanvas: exact pixels.
#include <gtest/gtest.h>

#include "tests/toolkit/ImageCanvas.h"

namespace {

// Draws rectangles, lines and focus rectangles, with and without a clip, and compares the result
// with exact colours, bounds and pixel counts. A TImageCanvas supplies the surface in all but the
// last test: its Image can be read between drawing steps, Done gives the finished image, and Begin
// lets drawing go on after that. The last test puts a TQtCanvas on a QPainter of its own to see
// what the painter keeps. Rect takes left, top, right and bottom but QRect takes left, top, width
// and height, so the same area has different numbers in each.
constexpr QRgb Red = 0xFFFF0000u, Blue = 0xFF0000FFu;

// Rect(2, 3, 12, 9) covers columns 2 to 11 and rows 3 to 8, which is QRect(2, 3, 10, 6). Without a
// pen the brush reaches the edge; without a brush only the outline is inked.
TEST(QtCanvasShapes, RectangleCoversLeftTopUpToButNotRightBottom) {
  struct TCase {
    const char* Name;
    TBrushStyle Style;
    TColor Brush, Pen;
    QRgb Edge, Inside;
  } Cases[] = {
      {"filled and outlined", bsSolid, clRed, clBlue, Blue, Red},
      {"outline only", bsClear, clRed, clBlue, Blue, White},
      {"brush in clNone", bsSolid, clNone, clBlue, Blue, White},
      {"pen in clNone", bsSolid, clRed, clNone, Red, Red},
      {"pen as the brush", bsSolid, clRed, clRed, Red, Red},
      {"pen as the brush, brush clear", bsClear, clRed, clRed, Red, White},
  };
  for (const TCase& Case : Cases) {
    TImageCanvas C(20, 20);
    C.Canvas->SetBrushStyle(Case.Style);
    C.Canvas->SetBrushColor(Case.Brush);
    C.Canvas->SetPenColor(Case.Pen);
    C.Canvas->Rectangle(Rect(2, 3, 12, 9));
    const QImage& I = C.Done();
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(InkBounds(I), Case.Inside == White && Case.Edge == White ? QRect() : QRect(2, 3, 10, 6));
    // The four corners, then one pixel within each side. The first pair is spelled out because it
    // gives the braced list its element type.
    for (const auto& [X, Y] : {std::pair{2, 3}, {11, 3}, {2, 8}, {11, 8}, {6, 3}, {2, 5}, {11, 5}, {6, 8}})
      EXPECT_EQ(I.pixel(X, Y), Case.Edge) << X << "," << Y;
    EXPECT_EQ(I.pixel(6, 5), Case.Inside);
    EXPECT_EQ(I.pixel(12, 9), White);
  }
}

TEST(QtCanvasShapes, ThinAndEmptyRectangles) {
  TImageCanvas C(20, 20);
  C.Canvas->SetPenColor(clBlue);
  C.Canvas->Rectangle(Rect(5, 5, 5, 9));  // no width
  C.Canvas->Rectangle(Rect(9, 5, 4, 9));  // reversed
  EXPECT_TRUE(InkBounds(C.Image).isEmpty());
  // The two calls before must leave no ink, or these bounds would be wrong. Column 3, rows 2 to 6,
  // makes five pixels, with no room for an inside.
  C.Canvas->Rectangle(Rect(3, 2, 4, 7));  // one pixel wide: a column of pen
  EXPECT_EQ(InkBounds(C.Image), QRect(3, 2, 1, 5));
  EXPECT_EQ(CountPixels(C.Done(), Blue), 5);
}

TEST(QtCanvasShapes, LinesLeaveTheirEndPointOut) {
  struct TCase {
    TPoint From, To;
    QRect Drawn;
  } Cases[] = {
      {{2, 4}, {9, 4}, QRect(2, 4, 7, 1)},   // rightwards: 2..8
      {{9, 4}, {2, 4}, QRect(3, 4, 7, 1)},   // leftwards: 9..3
      {{5, 1}, {5, 7}, QRect(5, 1, 1, 6)},   // down
      {{5, 7}, {5, 1}, QRect(5, 2, 1, 6)},   // up
      {{1, 1}, {6, 6}, QRect(1, 1, 5, 5)},   // diagonal: (1,1)..(5,5)
      {{3, 3}, {3, 3}, QRect()},             // a point: nothing
  };
  for (const TCase& Case : Cases) {
    TImageCanvas C(12, 10);
    C.Canvas->SetPenColor(clRed);
    C.Canvas->MoveTo(Case.From.X, Case.From.Y);
    C.Canvas->LineTo(Case.To.X, Case.To.Y);
    const QImage& I = C.Done();
    EXPECT_EQ(InkBounds(I), Case.Drawn) << Case.From.X << "," << Case.From.Y << " -> " << Case.To.X << "," << Case.To.Y;
    // One pixel for each step along the longer axis: the diagonal has 5 in its 5 by 5 box. An
    // empty QRect has width and height 0, so the point expects none.
    EXPECT_EQ(CountPixels(I, Red), std::max(Case.Drawn.width(), Case.Drawn.height()));
  }
  // The pen position moves to the end: a second LineTo continues from there.
  TImageCanvas C(12, 10);
  C.Canvas->SetPenColor(clRed);
  C.Canvas->MoveTo(1, 1);
  C.Canvas->LineTo(5, 1);
  C.Canvas->LineTo(5, 4);
  // Four pixels from (1,1) to (4,1), then three from (5,1) to (5,3). The first line leaves the
  // corner (5,1) out and the second draws it.
  EXPECT_EQ(CountPixels(C.Done(), Red), 7);
}

// A patterned image, so that an inversion shows wherever it happens.
QImage Pattern(int W, int H) {
  // qRgb gives full alpha, so the premultiplied format holds these colours unchanged.
  QImage I(W, H, QImage::Format_ARGB32_Premultiplied);
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X) I.setPixel(X, Y, qRgb(X * 9 % 256, Y * 13 % 256, (X * Y) % 256));
  return I;
}

TEST(QtCanvasShapes, FocusRectIsDottedAndDrawingItTwiceRemovesIt) {
  const QImage Original = Pattern(24, 16);
  TImageCanvas C(Original);
  C.Canvas->DrawFocusRect(Rect(2, 3, 20, 12));
  C.Done();
  int Changed = 0;
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 24; ++X) {
      const bool OnBorder = X >= 2 && X < 20 && Y >= 3 && Y < 12 && (X == 2 || X == 19 || Y == 3 || Y == 11);
      // Dots follow the image's coordinates, not the rectangle's corner: (2,3) has an odd sum and
      // stays as it was.
      const bool Dot = OnBorder && (X + Y) % 2 == 0;
      // The mask flips red, green and blue but not alpha, so the same inversion a second time
      // restores the pixel.
      if (Dot) EXPECT_EQ(C.Image.pixel(X, Y), Original.pixel(X, Y) ^ 0x00FFFFFFu) << X << "," << Y;
      else EXPECT_EQ(C.Image.pixel(X, Y), Original.pixel(X, Y)) << X << "," << Y;
      Changed += Dot;
    }
  // The 18 by 9 border has 50 pixels, and every other one is a dot: 25.
  EXPECT_GT(Changed, 20);

  C.Begin();
  C.Canvas->DrawFocusRect(Rect(2, 3, 20, 12));
  EXPECT_EQ(C.Done(), Original);
}

TEST(QtCanvasShapes, ClipIsReadBackAndRestoredExactly) {
  TImageCanvas C(20, 20);
  EXPECT_EQ(C.Canvas->ClipRect(), std::nullopt);
  C.Canvas->SetClipRect(Rect(4, 5, 10, 12));
  EXPECT_EQ(C.Canvas->ClipRect(), Rect(4, 5, 10, 12));
  C.Canvas->SetBrushColor(clRed);
  C.Canvas->SetPenColor(clRed);
  C.Canvas->Rectangle(Rect(0, 0, 20, 20));
  EXPECT_EQ(InkBounds(C.Image), QRect(4, 5, 6, 7));
  // An empty clip hides everything.
  C.Canvas->SetClipRect(Rect(8, 8, 8, 8));
  // A new colour tells this drawing from the red that is still in the image.
  C.Canvas->SetBrushColor(clBlue);
  C.Canvas->SetPenColor(clBlue);
  C.Canvas->Rectangle(Rect(0, 0, 20, 20));
  EXPECT_EQ(CountPixels(C.Image, Blue), 0);
  // Setting what was read (nothing) clips nothing again.
  C.Canvas->SetClipRect(std::nullopt);
  EXPECT_EQ(C.Canvas->ClipRect(), std::nullopt);
  C.Canvas->Rectangle(Rect(0, 0, 20, 20));
  EXPECT_EQ(CountPixels(C.Done(), Blue), 400);
}

// The painter's own clip is the canvas's "no clip": a clip set on the canvas
// stays inside it, and clearing it gives the painter's clip back, as does
// destroying the canvas, which leaves the painter as it found it.
TEST(QtCanvasShapes, PainterClipAndStateSurviveTheCanvas) {
  QImage Image(20, 20, QImage::Format_ARGB32_Premultiplied);
  Image.fill(White);
  QPainter Painter(&Image);
  Painter.setClipRect(QRect(2, 2, 10, 10));
  Painter.setPen(QColor(Qt::green));
  {
    TQtCanvas Canvas(Painter);
    EXPECT_EQ(Canvas.ClipRect(), std::nullopt);
    Canvas.SetBrushColor(clRed);
    Canvas.SetPenColor(clRed);
    Canvas.SetClipRect(Rect(6, 6, 18, 18));
    Canvas.Rectangle(Rect(0, 0, 20, 20));
    // The canvas clip spans 6 to 17 and the painter's 2 to 11, so only 6 to 11 is left on each
    // axis.
    EXPECT_EQ(InkBounds(Image), QRect(6, 6, 6, 6));
    Canvas.SetClipRect(std::nullopt);
    Canvas.SetBrushColor(clBlue);
    Canvas.SetPenColor(clBlue);
    Canvas.Rectangle(Rect(0, 0, 20, 20));
    EXPECT_EQ(InkBounds(Image), QRect(2, 2, 10, 10));
    // This clip is still set when the canvas is destroyed, so the destructor has something to
    // undo.
    Canvas.SetClipRect(Rect(0, 0, 4, 4));
  }
  EXPECT_EQ(Painter.clipBoundingRect(), QRectF(2, 2, 10, 10));
  EXPECT_EQ(Painter.pen().color(), QColor(Qt::green));
  EXPECT_EQ(Painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

}  // namespace
