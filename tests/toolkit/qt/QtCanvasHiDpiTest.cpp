// The Qt canvas on a HiDPI surface: a QImage with a device pixel ratio of 2,
// as a widget on such a screen paints. Everything keeps its size in pixels
// and is drawn with the device's pixels: text as Qt draws HiDPI text, edges
// and dots as whole pixels (2 x 2 device pixels), image-list images from
// their detailed copy pixel for pixel, and bitmaps from all their pixels.
#include <QPainter>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"

namespace {

constexpr int Ratio = 2;

// A white image of Width x Height pixels with Ratio device pixels per pixel.
QImage HiDpiImage(int Width, int Height) {
  QImage Image = TImageCanvas::Filled(Width * Ratio, Height * Ratio, White);
  Image.setDevicePixelRatio(Ratio);
  return Image;
}

// Every device pixel of the 2 x 2 block of pixel (X, Y) is Color.
bool WholePixel(const QImage& Image, int X, int Y, QRgb Color) {
  for (int Dy = 0; Dy < Ratio; ++Dy)
    for (int Dx = 0; Dx < Ratio; ++Dx)
      if (Image.pixel(X * Ratio + Dx, Y * Ratio + Dy) != Color) return false;
  return true;
}

// A bitmap whose every pixel differs from its neighbours.
TBitmap Pattern(int Width, int Height) {
  TBitmap Bitmap(Width, Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X)
      Bitmap.SetPixel(X, Y, 0xFF000000u | uint32_t(X * 7 % 256) << 16 | uint32_t(Y * 11 % 256) << 8 | uint32_t((X + Y) % 2 * 255));
  return Bitmap;
}

}  // namespace

TEST(QtCanvasHiDpi, TextIsQtsOwnHiDpiTextAndMeasuresAsAtOnePixelPerPixel) {
  TImageCanvas Plain;
  Plain.Canvas->SetFont(Sans(8));
  const int32_t Width = Plain.Canvas->TextWidth("Case : Desktop");

  TImageCanvas Dense(HiDpiImage(120, 20));
  Dense.Canvas->SetFont(Sans(8));
  EXPECT_EQ(Dense.Canvas->TextWidth("Case : Desktop"), Width) << "the layout in pixels does not change";
  Dense.Canvas->SetBrushStyle(bsClear);
  Dense.Canvas->DrawRun("Case : Desktop", TRect{4, 2, 116, 18}, tpTopLeft);
  const QImage& Drawn = Dense.Done();

  QImage Expected = HiDpiImage(120, 20);
  QPainter Qt(&Expected);
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPixelSize(11);
  Qt.setFont(Font);
  Qt.setPen(Qt::black);
  Qt.drawText(QPoint(4, 2 + QFontMetrics(Font).ascent()), QStringLiteral("Case : Desktop"));
  Qt.end();
  EXPECT_EQ(Differences(Drawn, Expected), QRect());
  // And it is the device's resolution: not the text at one pixel per pixel blown up.
  bool Finer = false;
  for (int Y = 0; Y < 20 && !Finer; ++Y)
    for (int X = 0; X < 120 && !Finer; ++X) Finer = !WholePixel(Drawn, X, Y, Drawn.pixel(X * Ratio, Y * Ratio));
  EXPECT_TRUE(Finer);
}

TEST(QtCanvasHiDpi, EdgesLinesAndFocusDotsAreWholePixels) {
  TImageCanvas Dense(HiDpiImage(40, 30));
  TCanvas& C = *Dense.Canvas;
  C.SetBrushStyle(bsClear);
  C.SetPenColor(clRed);
  C.Rectangle(TRect{2, 2, 12, 10});
  C.SetPenColor(clBlue);
  C.MoveTo(2, 14);
  C.LineTo(30, 14);
  C.MoveTo(20, 16);
  C.LineTo(30, 26);  // a slanting line: one pixel wide too
  C.DrawFocusRect(TRect{14, 2, 24, 8});
  const QImage& Image = Dense.Done();
  for (int X = 2; X < 12; ++X) {
    EXPECT_TRUE(WholePixel(Image, X, 2, qRgb(255, 0, 0))) << X;
    EXPECT_TRUE(WholePixel(Image, X, 9, qRgb(255, 0, 0))) << X;
  }
  EXPECT_TRUE(WholePixel(Image, 2, 5, qRgb(255, 0, 0)));
  EXPECT_TRUE(WholePixel(Image, 3, 5, White)) << "the inside left alone";
  for (int X = 2; X < 30; ++X) EXPECT_TRUE(WholePixel(Image, X, 14, qRgb(0, 0, 255))) << X;
  // The slanting line is two device pixels thick along its length.
  int Thick = 0;
  for (int Y = 16 * Ratio; Y < 26 * Ratio; ++Y) {
    int Blue = 0;
    for (int X = 0; X < Image.width(); ++X) Blue += Image.pixel(X, Y) == qRgb(0, 0, 255);
    Thick += Blue >= Ratio;
  }
  EXPECT_GE(Thick, (26 - 16) * Ratio - 2);
  // The focus rectangle inverts every other pixel of its border, each whole.
  for (int X = 14; X < 24; ++X)
    EXPECT_TRUE(WholePixel(Image, X, 2, ((X + 2) & 1) == 0 ? qRgb(0, 0, 0) : White)) << X;
  for (int Y = 3; Y < 7; ++Y)
    EXPECT_TRUE(WholePixel(Image, 14, Y, ((14 + Y) & 1) == 0 ? qRgb(0, 0, 0) : White)) << Y;
}

TEST(QtCanvasHiDpi, DrawingTheFocusRectangleTwiceTakesItAway) {
  TImageCanvas Dense(HiDpiImage(30, 20));
  Dense.Canvas->DrawFocusRect(TRect{3, 3, 27, 17});
  Dense.Canvas->DrawFocusRect(TRect{3, 3, 27, 17});
  EXPECT_EQ(InkBounds(Dense.Done()), QRect());
}

TEST(QtCanvasHiDpi, AnImageListImageIsDrawnFromItsDetailedCopy) {
  TImageList Images(8, 8);
  TBitmap Plain(8, 8, 0xFF808080u);
  Images.Add(Plain);
  Images.Add(Plain);
  const TBitmap Detail = Pattern(16, 16);
  Images.SetDetail(0, Detail, 2);

  TImageCanvas Dense(HiDpiImage(30, 10));
  Dense.Canvas->DrawImage(Images, 0, 2, 1);
  Dense.Canvas->DrawImage(Images, 1, 12, 1);
  const QImage& Image = Dense.Done();
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 16; ++X)
      ASSERT_EQ(Image.pixel(2 * Ratio + X, 1 * Ratio + Y), Detail.Pixel(X, Y)) << X << "," << Y;
  // Without a detailed copy: the image itself, each pixel a whole block, no blur.
  for (int Y = 1; Y < 9; ++Y)
    for (int X = 12; X < 20; ++X) ASSERT_TRUE(WholePixel(Image, X, Y, 0xFF808080u)) << X << "," << Y;
  EXPECT_TRUE(WholePixel(Image, 10, 4, White)) << "nothing beside the images";

  // At one device pixel per pixel the image itself, not its copy.
  TImageCanvas Flat(40, 20);
  Flat.Canvas->DrawImage(Images, 0, 2, 1);
  EXPECT_EQ(Flat.Done().pixel(5, 4), 0xFF808080u);
}

TEST(QtCanvasHiDpi, AStretchedBitmapShowsAllItsPixels) {
  // 16 x 16 pixels into an 8 x 8 box: on this surface, one for one.
  const TBitmap Source = Pattern(16, 16);
  TImageCanvas Dense(HiDpiImage(20, 20));
  Dense.Canvas->StretchDraw(TRect{4, 4, 12, 12}, Source);
  Dense.Canvas->CopyPixels(TRect{12, 4, 20, 12}, Source);
  const QImage& Image = Dense.Done();
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 16; ++X) {
      ASSERT_EQ(Image.pixel(4 * Ratio + X, 4 * Ratio + Y), Source.Pixel(X, Y)) << X << "," << Y;
      ASSERT_EQ(Image.pixel(12 * Ratio + X, 4 * Ratio + Y), Source.Pixel(X, Y)) << X << "," << Y;
    }
}
