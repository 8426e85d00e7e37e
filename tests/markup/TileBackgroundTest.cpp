#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/MarkupImage.h"

namespace {

// TileBackground as the engine calls it, through its view of the canvas.
void Tile(TFixedMetricCanvas& Canvas, const TRect& Block, const std::string& Path) {
  const TFont Font = Canvas.Font();
  TMarkupCanvas Markup(Canvas, Font);
  TileBackground(Markup, Block, Path);
}

// The one tiling call TileBackground makes (it fails the test when there is
// another number of calls of any kind).
TRecordedCall OnlyTiling(const TFixedMetricCanvas& Canvas) {
  EXPECT_EQ(Canvas.Calls.size(), 1u);
  if (Canvas.Calls.empty() || Canvas.Calls[0].Kind != ckTileBitmap) {
    ADD_FAILURE() << "no tiling call";
    return TRecordedCall{};
  }
  return Canvas.Calls[0];
}

}  // namespace

TEST(TileBackground, TilesFromTheBlocksCornerInOneCall) {
  TFixedMetricCanvas Canvas;
  Canvas.Files["tile.bmp"] = TBitmap(16, 8, 0xFF112233u);
  Tile(Canvas, Rect(5, 5, 45, 25), "tile.bmp");

  const TRecordedCall Tiling = OnlyTiling(Canvas);
  EXPECT_EQ(Tiling.Rect, Rect(5, 5, 45, 25));
  EXPECT_EQ(Tiling.Origin, (TPoint{5, 5}));
  EXPECT_EQ(Tiling.BitmapSize, (TSize{16, 8}));
  const std::vector<TPoint> Expected = {{5, 5},  {21, 5},  {37, 5},  {5, 13}, {21, 13},
                                        {37, 13}, {5, 21}, {21, 21}, {37, 21}};
  EXPECT_EQ(TFixedMetricCanvas::TileCorners(Tiling), Expected);
  EXPECT_EQ(Canvas.ClipRect(), std::nullopt);
}

TEST(TileBackground, KeepsTheCallersClipAndNeverTilesOutsideIt) {
  TFixedMetricCanvas Canvas;
  Canvas.Files["tile.bmp"] = TBitmap(16, 8);
  const TRect CallerClip = Rect(0, 0, 30, 100);
  Canvas.SetClipRect(CallerClip);
  Canvas.Calls.clear();

  Tile(Canvas, Rect(5, 5, 45, 25), "tile.bmp");

  EXPECT_EQ(Canvas.ClipRect(), CallerClip);
  const TRecordedCall Tiling = OnlyTiling(Canvas);
  EXPECT_EQ(Tiling.Rect, Rect(5, 5, 30, 25));
  const std::vector<TPoint> Expected = {{5, 5}, {21, 5}, {5, 13}, {21, 13}, {5, 21}, {21, 21}};
  EXPECT_EQ(TFixedMetricCanvas::TileCorners(Tiling), Expected);
}

TEST(TileBackground, OnlyTilesThatCanBeSeenAreCovered) {
  // A block far larger than what the caller shows: the tiles keep their grid
  // from the block's corner, and only the visible part is covered.
  TFixedMetricCanvas Canvas;
  Canvas.Files["dot.bmp"] = TBitmap(10, 10);
  Canvas.SetClipRect(Rect(95, 0, 115, 5));
  Canvas.Calls.clear();
  Tile(Canvas, Rect(0, -1000000000, 1000000000, 1000000000), "dot.bmp");
  const TRecordedCall Tiling = OnlyTiling(Canvas);
  EXPECT_EQ(Tiling.Rect, Rect(95, 0, 115, 5));
  EXPECT_EQ(Tiling.Origin, (TPoint{0, -1000000000}));
  const std::vector<TPoint> Expected = {{90, 0}, {100, 0}, {110, 0}};
  EXPECT_EQ(TFixedMetricCanvas::TileCorners(Tiling), Expected);
}

TEST(TileBackground, NothingToTileLeavesTheCanvasAlone) {
  struct Case {
    const char* Path;
    TRect Block;
    std::optional<TRect> CallerClip;
  } Cases[] = {
      {"missing.bmp", Rect(0, 0, 40, 20), std::nullopt},
      {"empty.bmp", Rect(0, 0, 40, 20), std::nullopt},  // a bitmap of no size
      {"tile.bmp", Rect(0, 0, 0, 20), std::nullopt},    // an empty block
      {"tile.bmp", Rect(0, 0, 40, 20), Rect(50, 50, 60, 60)},  // the block is not visible
  };
  for (const Case& C : Cases) {
    TFixedMetricCanvas Canvas;
    Canvas.Files["tile.bmp"] = TBitmap(4, 4);
    Canvas.Files["empty.bmp"] = TBitmap();
    if (C.CallerClip) Canvas.SetClipRect(C.CallerClip);
    Canvas.Calls.clear();
    Tile(Canvas, C.Block, C.Path);
    EXPECT_TRUE(Canvas.Calls.empty()) << C.Path;
    EXPECT_EQ(Canvas.ClipRect(), C.CallerClip) << C.Path;
  }
}

TEST(TileBackground, UnreadableFileThrowsWithTheClipUntouched) {
  TFixedMetricCanvas Canvas;
  Canvas.Unreadable.insert("broken.bmp");
  Canvas.SetClipRect(Rect(1, 2, 3, 4));
  EXPECT_THROW(Tile(Canvas, Rect(0, 0, 40, 20), "broken.bmp"), EInvalidGraphic);
  EXPECT_EQ(Canvas.ClipRect(), Rect(1, 2, 3, 4));
}
