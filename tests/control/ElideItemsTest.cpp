// Elide: an item too wide for the list ends in "…" instead of wrapping, and
// the anchor it cuts is hit where it shows.
#include "InteractionFixture.h"

namespace {

class ElideItemsTest : public InteractionTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Zendry->SetElide(GetParam());
    SetItems({"Case : <A href=\"case\">Desktop tower with a name far too long for the list to show</A>"});
    Settle();
  }
  // The columns of row 0 over which the pointer finds the anchor.
  std::vector<int> HoveredColumns() {
    std::vector<int> Columns;
    for (int X = 0; X < Viewport()->width(); ++X) {
      MoveTo(RowPoint(0, X));
      if (Zendry->HoverHref() == "case") Columns.push_back(X);
    }
    return Columns;
  }
};

TEST_P(ElideItemsTest, TheCutAnchorIsHitWhereItShowsAndWrappedItIsNotShownAtAll) {
  const std::vector<int> Columns = HoveredColumns();
  ASSERT_FALSE(Columns.empty());
  EXPECT_GT(Columns.front(), 20);  // after "Case : "
  const int Width = Viewport()->width();
  if (GetParam()) {
    // It stops before the "…" at the right edge, and reaches nearly to it.
    EXPECT_LT(Columns.back(), Width - 6);
    EXPECT_GT(Columns.back(), Width - 30);
  } else {
    // Wrapped, its words that do not fit the line are on the next, which
    // the item has no room for: they are neither shown nor hit.
    EXPECT_LT(Columns.back(), Width - 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Elide, ElideItemsTest, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Elided" : "Wrapped"; });

}  // namespace
