// The host's item geometry, scrolling and keyboard.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "HostFixtures.h"

namespace {

// A list box of Count items "0", "1", ... with a 100-pixel-high client area
// (no border): six whole rows of 16 pixels and a part of a seventh.
void Fill(TCustomListBox& Box, int Count) {
  for (int I = 0; I < Count; ++I) Box.Items().Add(std::to_string(I));
}

struct TPointCase {
  int Items;
  int Top;
  TPoint Pos;
  int AtExisting;  // ItemAtPos(Pos, true)
  int AtAny;       // ItemAtPos(Pos, false)
  int Nearest;
  bool Outside;
};

class ItemAtPoint : public ::testing::TestWithParam<TPointCase> {};

TEST_P(ItemAtPoint, IsArithmeticOnTheRows) {
  const TPointCase& Case = GetParam();
  TRecordingListBox Box;
  ShowSettled(Box, 120, 100);
  Fill(Box, Case.Items);
  Box.SetTopIndex(Case.Top);
  ASSERT_EQ(Box.ClientHeight(), 100);
  EXPECT_EQ(Box.ItemAtPos(Case.Pos, true), Case.AtExisting);
  EXPECT_EQ(Box.ItemAtPos(Case.Pos, false), Case.AtAny);
  const TItemFromPoint Near = Box.ItemFromPoint(Case.Pos.X, Case.Pos.Y);
  EXPECT_EQ(Near.Index, Case.Nearest);
  EXPECT_EQ(Near.Outside, Case.Outside);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemAtPoint,
    ::testing::Values(TPointCase{10, 0, {5, 0}, 0, 0, 0, false},      // first pixel of the first row
                      TPointCase{10, 0, {5, 15}, 0, 0, 0, false},     // last pixel of the first row
                      TPointCase{10, 0, {5, 16}, 1, 1, 1, false},     // first pixel of the second row
                      TPointCase{10, 0, {5, 99}, 6, 6, 6, false},     // the partly shown seventh row
                      TPointCase{10, 3, {5, 0}, 3, 3, 3, false},      // scrolled by three rows
                      TPointCase{3, 0, {5, 60}, -1, 3, 2, true},      // below the last item
                      TPointCase{3, 0, {5, 500}, -1, -1, 2, true},    // below the client area
                      TPointCase{10, 0, {5, 500}, -1, -1, 6, true},   // nearest is the last row shown
                      TPointCase{10, 0, {-1, 20}, -1, -1, 1, true},   // left of the client area
                      TPointCase{10, 0, {5, -30}, -1, -1, 0, true},   // above it
                      TPointCase{0, 0, {5, 5}, -1, 0, 0, false}));  // an empty list: 0, not below the count

TEST(ItemRect, FollowsItemHeightAndTopIndex) {
  TRecordingListBox Box;
  ShowSettled(Box, 120, 100);
  Fill(Box, 20);
  const int W = Box.ClientWidth();
  EXPECT_EQ(Box.ItemRect(0), Rect(0, 0, W, 16));
  EXPECT_EQ(Box.ItemRect(5), Rect(0, 80, W, 96));
  Box.SetTopIndex(4);
  EXPECT_EQ(Box.ItemRect(5), Rect(0, 16, W, 32));
  EXPECT_EQ(Box.ItemRect(2), Rect(0, -32, W, -16));
  // A million rows of a tall item do not wrap around.
  TRecordingListBox Tall;
  Tall.SetItemHeight(5000);
  EXPECT_EQ(Tall.ItemRect(1000000).Top, INT32_MAX);
}

TEST(Scrolling, TopIndexStaysWithinTheLastPage) {
  TRecordingListBox Box;
  ShowSettled(Box, 120, 100);
  Fill(Box, 20);
  int32_t Min = -1, Max = -1;
  Box.ScrollRange(Min, Max);
  EXPECT_EQ(Min, 0);
  EXPECT_EQ(Max, 14);  // 20 items, 6 whole rows
  Box.SetTopIndex(100);
  EXPECT_EQ(Box.TopIndex(), 14);
  Box.SetTopIndex(-3);
  EXPECT_EQ(Box.TopIndex(), 0);
  // The scroll bar drives it too.
  Box.verticalScrollBar()->setValue(7);
  EXPECT_EQ(Box.TopIndex(), 7);
  EXPECT_EQ(Box.ItemAtPos(TPoint{5, 5}, true), 7);
  // Making an item current scrolls it into view, as little as needed.
  Box.SetItemIndex(19);
  EXPECT_EQ(Box.TopIndex(), 14);
  Box.SetItemIndex(2);
  EXPECT_EQ(Box.TopIndex(), 2);
  // Deleting items from the end pulls the top back.
  Box.SetTopIndex(14);
  for (int I = 0; I < 10; ++I) Box.Items().Delete(Box.Count() - 1);
  EXPECT_EQ(Box.TopIndex(), 4);
}

TEST(Scrolling, AListThatFitsHasNoRange) {
  TRecordingListBox Box;
  ShowSettled(Box, 120, 100);
  Fill(Box, 6);
  int32_t Min = -1, Max = -1;
  Box.ScrollRange(Min, Max);
  EXPECT_EQ(Min, 0);
  EXPECT_EQ(Max, 0);
  Box.Items().Add("one too many");
  Box.ScrollRange(Min, Max);
  EXPECT_EQ(Max, 1);
}

struct TKeyCase {
  int From;
  Qt::Key Key;
  int To;
  int Top;
};

class ListKeys : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(ListKeys, MoveTheCurrentItem) {
  const TKeyCase& Case = GetParam();
  TRecordingListBox Box;
  ShowSettled(Box, 120, 100);
  Fill(Box, 20);
  Box.SetItemIndex(Case.From);
  Box.SetTopIndex(std::max(0, Case.From));
  int Clicks = 0;
  Box.OnClick = [&](QObject* Sender) {
    EXPECT_EQ(Sender, &Box);
    ++Clicks;
  };
  QTest::keyClick(&Box, Case.Key);
  EXPECT_EQ(Box.ItemIndex(), Case.To);
  EXPECT_EQ(Box.TopIndex(), Case.Top);
  EXPECT_EQ(Clicks, Case.To == Case.From ? 0 : 1);
}

// 20 items, 6 whole rows: a page is 5 items.
INSTANTIATE_TEST_SUITE_P(Cases, ListKeys,
                         ::testing::Values(TKeyCase{-1, Qt::Key_Down, 0, 0}, TKeyCase{0, Qt::Key_Down, 1, 0},
                                           TKeyCase{3, Qt::Key_Right, 4, 3}, TKeyCase{19, Qt::Key_Down, 19, 14},
                                           TKeyCase{5, Qt::Key_Up, 4, 4}, TKeyCase{0, Qt::Key_Up, 0, 0},
                                           TKeyCase{5, Qt::Key_Left, 4, 4}, TKeyCase{0, Qt::Key_End, 19, 14},
                                           TKeyCase{12, Qt::Key_Home, 0, 0}, TKeyCase{0, Qt::Key_PageDown, 5, 0},
                                           TKeyCase{17, Qt::Key_PageDown, 19, 14},
                                           TKeyCase{10, Qt::Key_PageUp, 5, 5}, TKeyCase{2, Qt::Key_PageUp, 0, 0},
                                           TKeyCase{-1, Qt::Key_PageDown, 5, 0}));

TEST(ListKeys, AKeyDownHandlerThatClearsTheKeyStopsTheList) {
  TRecordingListBox Box;
  ShowSettled(Box);
  Fill(Box, 5);
  Box.SetItemIndex(0);
  Box.OnKeyDown = [](QObject*, uint16_t& Key, TShiftState) {
    if (Key == VK_DOWN) Key = 0;
  };
  QTest::keyClick(&Box, Qt::Key_Down);
  EXPECT_EQ(Box.ItemIndex(), 0);
  QTest::keyClick(&Box, Qt::Key_End);
  EXPECT_EQ(Box.ItemIndex(), 4);
}

TEST(ListKeys, ATypedCharacterFollowsItsKeyDown) {
  TRecordingListBox Box;
  ShowSettled(Box);
  Box.LogPaint = false;
  Box.Log.clear();
  Box.OnKeyPress = [](QObject*, char16_t& Key) {
    if (Key == u'a') Key = u'b';
  };
  QTest::keyClick(&Box, Qt::Key_A);
  QTest::keyClick(&Box, Qt::Key_Space);
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"keydown 65", "keypress 98", "keydown 32", "keypress 32"}));
}

TEST(ListKeys, EnterAndEscapeGoOnToTheDialogUnlessTheListTakesThem) {
  QWidget Dialog;
  TRecordingListBox Box(&Dialog);
  ShowSettled(Dialog);
  Box.SetFocus();
  for (const Qt::Key Key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Down}) {
    QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, Key == Qt::Key_Return ? "\r" : "");
    QApplication::sendEvent(&Box, &Press);
    EXPECT_EQ(Press.isAccepted(), Key == Qt::Key_Down) << Key;
  }
  Box.OnKeyDown = [](QObject*, uint16_t& Key, TShiftState) { Key = 0; };
  QKeyEvent Taken(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&Box, &Taken);
  EXPECT_TRUE(Taken.isAccepted());
}

}  // namespace
