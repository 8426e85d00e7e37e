// The store of kept layouts on its own: it never holds more than its room,
// lets go of the layouts farthest from the rows that show, keeps one layout
// per item, and follows its items through insertions and deletions.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "zendry/control/KeptLayouts.h"

namespace {

TMarkupLayout LayoutOf(const std::string& Text) {
  TMarkupLayout Layout;
  Layout.Text = Text;
  return Layout;
}

TLayoutBasis Basis() {
  TLayoutBasis B;
  B.Rect = TRect{0, 0, 100, 16};
  return B;
}

std::vector<int32_t> KeptIndexes(TKeptLayouts& Kept, int32_t Upto) {
  std::vector<int32_t> Indexes;
  for (int32_t I = 0; I < Upto; ++I)
    if (Kept.Find(I, "item " + std::to_string(I), Basis())) Indexes.push_back(I);
  return Indexes;
}

TEST(KeptLayoutStore, HoldsNoMoreThanItsRoomAndDropsTheFarthest) {
  struct TCase {
    const char* What;
    std::vector<int32_t> Keeps;  // kept in this order, rows 10 .. 12 showing, room for 4
    std::vector<int32_t> Left;
  } Cases[] = {
      {"under the room", {10, 11, 12}, {10, 11, 12}},
      {"the farthest above goes", {2, 10, 11, 12, 13}, {10, 11, 12, 13}},
      {"the farthest below goes", {10, 11, 12, 40, 9}, {9, 10, 11, 12}},
      {"kept again, not twice", {10, 10, 11, 11, 12}, {10, 11, 12}},
      {"a long run past the room", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {9, 10, 11, 12}},
  };
  for (const TCase& C : Cases) {
    TKeptLayouts Kept;
    for (const int32_t I : C.Keeps) Kept.Keep(I, LayoutOf("item " + std::to_string(I)), Basis(), 10, 12, 4);
    EXPECT_LE(Kept.Size(), 4u) << C.What;
    EXPECT_EQ(KeptIndexes(Kept, 50), C.Left) << C.What;
  }
}

TEST(KeptLayoutStore, LessRoomLetsTheFarthestGo) {
  TKeptLayouts Kept;
  for (int32_t I = 0; I < 8; ++I) Kept.Keep(I, LayoutOf("item " + std::to_string(I)), Basis(), 0, 7, 8);
  Kept.Keep(3, LayoutOf("item 3"), Basis(), 2, 3, 3);  // the same item again, the list now shows fewer rows
  Kept.Keep(8, LayoutOf("item 8"), Basis(), 2, 3, 3);
  EXPECT_LE(Kept.Size(), 3u);
  const std::vector<int32_t> Left = KeptIndexes(Kept, 10);
  EXPECT_TRUE(std::find(Left.begin(), Left.end(), 8) != Left.end());
  EXPECT_TRUE(std::find(Left.begin(), Left.end(), 3) != Left.end());
}

TEST(KeptLayoutStore, ARaisingLayoutIsNotKeptAndDropsTheOldOne) {
  TKeptLayouts Kept;
  Kept.Keep(5, LayoutOf("item 5"), Basis(), 0, 9, 4);
  TMarkupLayout Raising = LayoutOf("item 5");
  Raising.Error = std::make_exception_ptr(std::runtime_error("unreadable"));
  const TMarkupLayout& Given = Kept.Keep(5, std::move(Raising), Basis(), 0, 9, 4);
  EXPECT_TRUE(Given.Error);
  EXPECT_EQ(Kept.Find(5, "item 5", Basis()), nullptr);
  EXPECT_EQ(Kept.Size(), 0u);
}

TEST(KeptLayoutStore, FollowsItsItems) {
  TKeptLayouts Kept;
  for (int32_t I = 0; I < 4; ++I) Kept.Keep(I, LayoutOf("item " + std::to_string(I)), Basis(), 0, 3, 8);
  Kept.Inserted(1);  // items 1 .. 3 are now 2 .. 4
  EXPECT_NE(Kept.Find(2, "item 1", Basis()), nullptr);
  EXPECT_EQ(Kept.Find(1, "item 1", Basis()), nullptr);
  Kept.Deleting(0);  // and now 1 .. 3
  EXPECT_NE(Kept.Find(1, "item 1", Basis()), nullptr);
  EXPECT_NE(Kept.Find(3, "item 3", Basis()), nullptr);
  EXPECT_EQ(Kept.Size(), 3u);
}

}  // namespace
