// What a repaint touches: only the items that meet the update region are
// owner-drawn, and paint suppression holds item painting off until the next
// background erase, which it skips.
#include <memory>
#include <string>
#include <vector>

#include <QTest>
#include <gtest/gtest.h>

#include "tests/control/ControlFixtures.h"
#include "tests/support/WidgetPixels.h"
#include "zendry/control/CheckMetrics.h"

namespace {

constexpr int Row = 16;

std::unique_ptr<TZendryProbe> ShowList(int Items) {
  auto Zendry = std::make_unique<TZendryProbe>();
  for (int I = 0; I < Items; ++I) Zendry->Items().Add("item " + std::to_string(I));
  ShowSettled(*Zendry, 200, 120);
  return Zendry;
}

}  // namespace

// A hover change repaints the anchor's rectangle alone, so only its item is
// drawn again; an update region of separate rectangles draws their items
// only, not those between.
TEST(PaintUpdate, OnlyItemsMeetingTheUpdateRegionAreDrawn) {
  struct TCase {
    const char* Name;
    std::vector<TRect> Invalid;
    std::vector<int32_t> Drawn;
  };
  const TCase Cases[] = {
      {"an anchor in item 1", {TRect{40, Row + 2, 90, Row + 14}}, {1}},
      {"across items 1 and 2", {TRect{40, Row + 8, 90, 2 * Row + 8}}, {1, 2}},
      {"items 0 and 3 apart", {TRect{40, 2, 60, 10}, TRect{40, 3 * Row + 2, 60, 3 * Row + 10}}, {0, 3}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Zendry = ShowList(4);
    Zendry->ResetCounts();
    for (const TRect& R : Case.Invalid) Zendry->InvalidateRect(R, false);
    Zendry->Update();
    EXPECT_EQ(Zendry->DrawnItems, Case.Drawn);
  }
}

// While painting is suppressed an owner-draw request paints nothing; the next
// erase is skipped (answered as not done) and ends the suppression.
TEST(PaintUpdate, SkipNextPaintHoldsOffOnePaintUntilTheErase) {
  TZendryProbe Zendry;
  Zendry.Items().Add("Wg Wg");
  constexpr QRgb Marker = 0xFFFF00FFu;
  QImage Image(120, Row, QImage::Format_RGB32);
  Image.fill(Marker);
  QPainter Painter(&Image);
  TDrawItemStruct Request;
  Request.ItemID = 0;
  Request.ItemRect = TRect{0, 0, 120, Row};
  Request.DC = &Painter;

  Zendry.SkipNextPaint();
  Zendry.SkipNextPaint();
  EXPECT_EQ(Zendry.SkipPaintCount(), 2);
  Zendry.Draw(Request);
  EXPECT_FALSE(Zendry.Erase(Painter, Request.ItemRect));
  EXPECT_EQ(Zendry.SkipPaintCount(), 0);
  Painter.end();
  EXPECT_TRUE(AllIn(Image, Image.rect(), Marker));

  Painter.begin(&Image);
  EXPECT_TRUE(Zendry.Erase(Painter, TRect{0, 0, 120, Row}));
  Zendry.Draw(Request);
  Painter.end();
  EXPECT_GT(CountIn(Image, QRect(CheckCellWidth(), 0, 120, Row), Rgb(clWindow)), 0);
  EXPECT_GT(CountIn(Image, QRect(0, 0, CheckCellWidth(), Row), Rgb(clBtnShadow)), 0);
}

// On the screen: an item's text replaced under suppression shows at the next
// repaint over the old background, which is not erased; the repaint after
// that erases as usual.
TEST(PaintUpdate, ReplacedItemPaintsOverTheOldBackground) {
  auto Zendry = ShowList(2);
  Zendry->SetColor(clYellow);
  const QImage Before = Shown(*Zendry->viewport());
  ASSERT_EQ(Before.pixel(0, Row / 2), Rgb(clYellow));

  Zendry->SetColor(clAqua);
  Zendry->SkipNextPaint();
  Zendry->Items().SetStrings(0, "WWWWWWWWWW");
  const QImage After = Shown(*Zendry->viewport());
  EXPECT_EQ(Zendry->SkipPaintCount(), 0);
  EXPECT_EQ(After.pixel(0, Row / 2), Rgb(clYellow));
  const QRect Text(CheckCellWidth(), 0, 200, Row);
  EXPECT_GT(InkIn(After, Text, Rgb(clWindow)).width(), InkIn(Before, Text, Rgb(clWindow)).width());

  Zendry->Invalidate();
  EXPECT_EQ(Shown(*Zendry->viewport()).pixel(0, Row / 2), Rgb(clAqua));
}
