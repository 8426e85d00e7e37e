// Shapes and clipping on TQtCanvas: exact pixels.
#include <gtest/gtest.h>

#include <functional>

#include <QPixmap>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtCoordinates.h"

namespace {

constexpr QRgb Red = 0xFFFF0000u, Blue = 0xFF0000FFu;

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
    EXPECT_EQ(CountPixels(I, Red), std::max(Case.Drawn.width(), Case.Drawn.height()));
  }
  // The pen position moves to the end: a second LineTo continues from there.
  TImageCanvas C(12, 10);
  C.Canvas->SetPenColor(clRed);
  C.Canvas->MoveTo(1, 1);
  C.Canvas->LineTo(5, 1);
  C.Canvas->LineTo(5, 4);
  EXPECT_EQ(CountPixels(C.Done(), Red), 7);
}

// A patterned image, so that an inversion shows wherever it happens.
QImage Pattern(int W, int H) {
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
      const bool Dot = OnBorder && (X + Y) % 2 == 0;
      if (Dot) EXPECT_EQ(C.Image.pixel(X, Y), Original.pixel(X, Y) ^ 0x00FFFFFFu) << X << "," << Y;
      else EXPECT_EQ(C.Image.pixel(X, Y), Original.pixel(X, Y)) << X << "," << Y;
      Changed += Dot;
    }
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
    EXPECT_EQ(InkBounds(Image), QRect(6, 6, 6, 6));
    Canvas.SetClipRect(std::nullopt);
    Canvas.SetBrushColor(clBlue);
    Canvas.SetPenColor(clBlue);
    Canvas.Rectangle(Rect(0, 0, 20, 20));
    EXPECT_EQ(InkBounds(Image), QRect(2, 2, 10, 10));
    Canvas.SetClipRect(Rect(0, 0, 4, 4));
  }
  EXPECT_EQ(Painter.clipBoundingRect(), QRectF(2, 2, 10, 10));
  EXPECT_EQ(Painter.pen().color(), QColor(Qt::green));
  EXPECT_EQ(Painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

// A host drawing straight onto the painter between canvas calls leaves its
// own state there; a clip set on the canvas gives the painter back the state
// of construction whatever the host changed (set back in place or by a
// restore), and draws in it.
TEST(QtCanvasShapes, AClipSetGivesBackThePainterStateAHostChanged) {
  struct TCase {
    const char* Name;
    void (*Change)(QPainter&);
  } Cases[] = {
      {"nothing", [](QPainter&) {}},
      {"pen, brush and font", [](QPainter& P) {
         P.setPen(QPen(Qt::green, 3));
         P.setBrush(Qt::yellow);
         P.setFont(QFont(QStringLiteral("Serif"), 31));
       }},
      {"clip", [](QPainter& P) { P.setClipRect(QRect(0, 0, 2, 2)); }},
      {"opacity", [](QPainter& P) { P.setOpacity(0.5); }},
      {"transform", [](QPainter& P) { P.translate(3, 1); }},
      {"composition", [](QPainter& P) { P.setCompositionMode(QPainter::CompositionMode_Xor); }},
      {"hints", [](QPainter& P) { P.setRenderHint(QPainter::Antialiasing, true); }},
      {"background", [](QPainter& P) {
         P.setBackgroundMode(Qt::OpaqueMode);
         P.setBackground(Qt::cyan);
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QImage Image(20, 20, QImage::Format_ARGB32_Premultiplied);
    Image.fill(White);
    QPainter Painter(&Image);
    const QPen Pen = Painter.pen();
    const QBrush Brush = Painter.brush();
    const QFont Font = Painter.font();
    {
      TQtCanvas Canvas(Painter);
      Canvas.SetBrushColor(clRed);
      Canvas.SetPenColor(clRed);
      for (const TRect& Clip : {Rect(1, 1, 5, 5), Rect(4, 6, 12, 9)}) {
        Case.Change(Painter);
        Canvas.SetClipRect(Clip);
        EXPECT_EQ(Painter.pen(), Pen);
        EXPECT_EQ(Painter.brush(), Brush);
        EXPECT_EQ(Painter.font(), Font);
        EXPECT_EQ(Painter.opacity(), 1.0);
        EXPECT_TRUE(Painter.worldTransform().isIdentity());
        EXPECT_EQ(Painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        EXPECT_FALSE(Painter.testRenderHint(QPainter::Antialiasing));
        EXPECT_EQ(Painter.backgroundMode(), Qt::TransparentMode);
        EXPECT_EQ(Painter.clipBoundingRect(), QRectF(ToQRect(Clip)));
        Image.fill(White);
        Canvas.Rectangle(Rect(0, 0, 20, 20));
        EXPECT_EQ(InkBounds(Image), ToQRect(Clip));
        EXPECT_EQ(CountPixels(Image, Red), ToQRect(Clip).width() * ToQRect(Clip).height());
      }
      Case.Change(Painter);
      Canvas.SetClipRect(std::nullopt);
      EXPECT_FALSE(Painter.hasClipping());
      Image.fill(White);
      Canvas.Rectangle(Rect(0, 0, 20, 20));
      EXPECT_EQ(CountPixels(Image, Red), 400);
    }
  }
}

// A drawing clip is the canvas clip whether the painter has it yet or not:
// each call after it draws the pixels it draws after SetClipRect, inside the
// clip and reaching out of it, and the painter handed out is clipped.
TEST(QtCanvasShapes, ADrawingClipCutsAsTheClipSet) {
  TBitmap Square(6, 6);
  for (int32_t Y = 0; Y < 6; ++Y)
    for (int32_t X = 0; X < 6; ++X) Square.SetPixel(X, Y, 0xFF0000FFu);
  QPixmap Pixmap(6, 6);
  Pixmap.fill(Qt::green);
  struct TCase {
    const char* Name;
    std::function<void(TQtCanvas&)> Calls;
  } Cases[] = {
      {"a fill inside", [](TQtCanvas& C) { C.Rectangle(Rect(6, 6, 12, 12)); }},
      {"a fill across", [](TQtCanvas& C) { C.Rectangle(Rect(0, 0, 30, 30)); }},
      {"a run inside", [](TQtCanvas& C) { C.DrawRun("ab", Rect(5, 4, 40, 20), tpBottomLeft); }},
      {"a run across", [](TQtCanvas& C) { C.DrawRun("Wide words", Rect(1, 1, 60, 30), tpBottomLeft); }},
      {"a run in its rectangle, across",
       [](TQtCanvas& C) { C.DrawRun(" Wide", Rect(2, 12, 60, 40), tpTopLeft); }},
      {"a bitmap inside", [&](TQtCanvas& C) { C.Draw(6, 6, Square); }},
      {"a bitmap across", [&](TQtCanvas& C) { C.Draw(1, 1, Square); }},
      {"a pixmap inside", [&](TQtCanvas& C) { C.DrawPixmap(QPoint(7, 7), Pixmap); }},
      {"a pixmap across", [&](TQtCanvas& C) { C.DrawPixmap(QPoint(20, 15), Pixmap); }},
      {"the painter", [](TQtCanvas& C) { C.Painter().fillRect(QRect(0, 0, 30, 30), Qt::cyan); }},
      {"inside, then across", [&](TQtCanvas& C) {
         C.Rectangle(Rect(6, 6, 12, 12));
         C.DrawRun("ab", Rect(5, 4, 40, 20), tpBottomLeft);
         C.Draw(2, 18, Square);
         C.Rectangle(Rect(0, 0, 8, 8));
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QImage Images[2];
    for (const bool Drawing : {false, true}) {
      TImageCanvas C(30, 30);
      C.Canvas->SetBrushColor(clRed);
      C.Canvas->SetPenColor(clRed);
      // A clip the painter holds first, as the item before leaves it.
      C.Canvas->SetClipRect(Rect(0, 20, 30, 30));
      C.Canvas->Rectangle(Rect(0, 25, 30, 30));
      if (Drawing)
        C.Canvas->SetDrawingClip(Rect(4, 4, 24, 22));
      else
        C.Canvas->SetClipRect(Rect(4, 4, 24, 22));
      C.Canvas->SetBrushColor(clYellow);
      Case.Calls(*C.Canvas);
      Images[Drawing] = C.Done();
    }
    EXPECT_EQ(Differences(Images[0], Images[1]), QRect());
  }
}

}  // namespace
