// TileBitmap on TQtCanvas: one fill that gives the pixels of drawing every
// tile that meets the rectangle, clipped to it, wherever the grid's origin
// lies, under the canvas clip and on a scaled painter.
#include <functional>
#include <optional>

#include <QPainter>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"

namespace {

// A tile with opaque, translucent and clear pixels (premultiplied).
TBitmap Tile(int32_t Width, int32_t Height) {
  TBitmap Bitmap(Width, Height);
  for (int32_t Y = 0; Y < Height; ++Y)
    for (int32_t X = 0; X < Width; ++X) {
      const uint32_t Alpha = (X + Y) % 3 == 0 ? 0xFF : (X + Y) % 3 == 1 ? 0x80 : 0x00;
      const uint32_t Red = Alpha * uint32_t(X + 1) / uint32_t(Width);
      const uint32_t Blue = Alpha * uint32_t(Y + 1) / uint32_t(Height);
      Bitmap.SetPixel(X, Y, (Alpha << 24) | (Red << 16) | (Alpha / 2 << 8) | Blue);
    }
  return Bitmap;
}

struct TTileCase {
  const char* Name;
  TRect Area;
  TPoint Origin;
  TBitmap Bitmap;
  std::optional<TRect> Clip;
  double Scale;
};

// Paints on a canvas over a fresh image, as a paint event would.
QImage PaintOn(const TTileCase& Case, const std::function<void(TQtCanvas&)>& Paint) {
  QImage Image = TImageCanvas::Filled(70, 50, qRgb(30, 200, 90));
  QPainter Painter(&Image);
  Painter.scale(Case.Scale, Case.Scale);
  {
    TQtCanvas Canvas(Painter);
    if (Case.Clip) Canvas.SetClipRect(Case.Clip);
    Paint(Canvas);
  }
  Painter.end();
  return Image;
}

// What the tiling stands for: each tile that meets the area drawn with Draw,
// clipped to the area (within the clip in force). Only the tiles over the
// image are drawn, as they are all that can show.
QImage DrawnTileByTile(const TTileCase& Case) {
  return PaintOn(Case, [&](TQtCanvas& Canvas) {
    TRect Area = Case.Area;
    const TRect Image = Rect(0, 0, 70, 50);
    Area = Rect(std::max(Area.Left, Image.Left), std::max(Area.Top, Image.Top), std::min(Area.Right, Image.Right),
                std::min(Area.Bottom, Image.Bottom));
    if (Case.Clip)
      Area = Rect(std::max(Area.Left, Case.Clip->Left), std::max(Area.Top, Case.Clip->Top),
                  std::min(Area.Right, Case.Clip->Right), std::min(Area.Bottom, Case.Clip->Bottom));
    if (Area.IsEmpty()) return;
    Canvas.SetClipRect(Area);
    const int64_t W = Case.Bitmap.Width(), H = Case.Bitmap.Height();
    const auto Before = [](int64_t Origin, int64_t Edge, int64_t Size) {
      return Edge - (((Edge - Origin) % Size) + Size) % Size;
    };
    for (int64_t Y = Before(Case.Origin.Y, Area.Top, H); Y < Area.Bottom; Y += H)
      for (int64_t X = Before(Case.Origin.X, Area.Left, W); X < Area.Right; X += W)
        Canvas.Draw(int32_t(X), int32_t(Y), Case.Bitmap);
  });
}

TEST(QtCanvasTiles, OneFillGivesThePixelsOfEveryTile) {
  const TTileCase Cases[] = {
      {"the grid from the area's corner", Rect(3, 4, 57, 33), {3, 4}, Tile(7, 5), std::nullopt, 1},
      {"the origin far above and left", Rect(3, 4, 57, 33), {-1000001, -7}, Tile(7, 5), std::nullopt, 1},
      {"the origin below and right", Rect(3, 4, 57, 33), {66, 45}, Tile(7, 5), std::nullopt, 1},
      {"under the canvas clip", Rect(3, 4, 57, 33), {3, 4}, Tile(7, 5), Rect(10, 0, 40, 20), 1},
      {"a clip beside the area", Rect(3, 4, 57, 33), {3, 4}, Tile(7, 5), Rect(60, 0, 70, 50), 1},
      {"one pixel", Rect(0, 0, 70, 50), {0, 0}, Tile(1, 1), std::nullopt, 1},
      {"a tile larger than the area", Rect(10, 10, 20, 15), {-3, 2}, Tile(40, 30), std::nullopt, 1},
      {"an area beyond 32 bits' reach of the image", Rect(-1000000000, -1000000000, 1000000000, 1000000000),
       {-999999999, 77}, Tile(6, 4), std::nullopt, 1},
      {"a scaled painter", Rect(3, 4, 30, 21), {1, 2}, Tile(5, 3), std::nullopt, 2},
  };
  for (const TTileCase& Case : Cases) {
    const QImage Wanted = DrawnTileByTile(Case);
    const QImage Tiled = PaintOn(Case, [&](TQtCanvas& Canvas) { Canvas.TileBitmap(Case.Area, Case.Origin, Case.Bitmap); });
    EXPECT_EQ(Differences(Tiled, Wanted), QRect()) << Case.Name;
  }
  // Nothing to tile draws nothing.
  const TTileCase Empty{"empty", Rect(3, 4, 57, 33), {0, 0}, TBitmap(), std::nullopt, 1};
  const QImage Untouched = PaintOn(Empty, [](TQtCanvas&) {});
  EXPECT_EQ(PaintOn(Empty, [&](TQtCanvas& Canvas) { Canvas.TileBitmap(Empty.Area, {0, 0}, TBitmap()); }), Untouched);
  EXPECT_EQ(PaintOn(Empty, [&](TQtCanvas& Canvas) { Canvas.TileBitmap(Rect(5, 5, 5, 40), {0, 0}, Tile(3, 3)); }),
            Untouched);
}

}  // namespace
