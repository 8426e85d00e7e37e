// The host's items: the four hooks, replacing a text, sorting, the list-index
// error, re-creation of the window and the store's size.
#include <gtest/gtest.h>

#include <functional>

#include "HostFixtures.h"
#include "toolkit/controls/ItemTracker.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/ListError.h"
#include "toolkit/controls/StringList.h"

namespace {

// Edits list boxes through Items() and checks the texts, objects and current item that result, and
// on the recording box also the exact order of the hooks that ran. The box logs from the start, so
// tests clear Log after their setup and compare it before calling anything else that would log;
// reading texts, as here, adds no entry. Further tests follow single items through edits with
// TItemTracker, rebuild the window by changing properties, and check sorting, item height, memory
// use and the separate TStringList.
std::vector<std::string> Texts(const TCustomListBox& Box) {
  std::vector<std::string> Result;
  for (int I = 0; I < Box.Count(); ++I) Result.push_back(Box.Items().Strings(I));
  return Result;
}

// Starts each test with "zero" (object 10), "one" (object 11) and "two" (no object given). Log is
// cleared last, so the writes made while filling the box do not show up in a test's expected
// steps.
class ListBoxItems : public ::testing::Test {
 protected:
  void SetUp() override {
    Box.LogPaint = false;
    Box.Items().AddObject("zero", 10);
    Box.Items().AddObject("one", 11);
    Box.Items().Add("two");
    Box.Log.clear();
  }
  TRecordingListBox Box;
};

// Each entry comes from one call, in order. Inserting a text has no hook, so InsertObject shows
// only the write of its object. After that insert "zero" is at index 1, and it is the item
// Delete(1) removes.
TEST_F(ListBoxItems, ObjectsDeletesAndClearsGoThroughTheHooks) {
  EXPECT_EQ(Box.Items().Objects(1), 11);
  Box.Items().SetObjects(2, 12);
  Box.Items().InsertObject(0, "first", 9);
  Box.Items().Delete(1);
  Box.Items().Clear();
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"read 1", "write 2=12", "write 0=9", "remove 1", "clear"}));
  EXPECT_EQ(Box.Count(), 0);
}

TEST_F(ListBoxItems, ReplacingATextIsFourStepsAndKeepsTheCurrentItem) {
  Box.SetItemIndex(1);
  Box.Items().SetStrings(1, "uno");
  // The steps are reading the object, deleting the item, inserting the new text and writing the
  // object back. The insert is not logged, hence three entries. Without the first read the delete
  // would lose object 11.
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"read 1", "remove 1", "write 1=11"}));
  EXPECT_EQ(Texts(Box), (std::vector<std::string>{"zero", "uno", "two"}));
  EXPECT_EQ(Box.Items().Objects(1), 11);
  // Deleting the current item on its own leaves none current, so the replacement has to make index
  // 1 current again.
  EXPECT_EQ(Box.ItemIndex(), 1);
  // A text replaced by a view of itself survives its own delete.
  Box.Items().SetStrings(0, Box.ItemText(0));
  EXPECT_EQ(Box.Items().Strings(0), "zero");
}

// The current item "two" goes from 2 to 1 when "zero" is deleted and back to 2 when "again" is put
// in front. Once it is deleted itself the index is -1; no neighbour takes its place.
TEST_F(ListBoxItems, DeletingMovesTheCurrentItemWithItsItem) {
  Box.SetItemIndex(2);
  Box.Items().Delete(0);
  EXPECT_EQ(Box.ItemIndex(), 1);
  Box.Items().Insert(0, "again");
  EXPECT_EQ(Box.ItemIndex(), 2);
  Box.Items().Delete(2);
  EXPECT_EQ(Box.ItemIndex(), -1);
}

TEST_F(ListBoxItems, AnInsertAtTheCurrentIndexMovesTheCurrentItemOnWithItsItem) {
  Box.SetItemIndex(1);
  Box.Items().Insert(1, "new");
  EXPECT_EQ(Box.ItemIndex(), 2);
  EXPECT_EQ(Box.Items().Strings(Box.ItemIndex()), "one");
}

// An item followed by identity (a press's item while handlers edit the list).
struct TTrackCase {
  // Also the test's name in gtest, so it must be unique and free of spaces. The test body compares
  // it with "ItsTextReplaced", so renaming that case means changing both places.
  const char* Name;
  int32_t Tracked;  // of "zero", "one", "two"
  std::function<void(TRecordingListBox&)> Change;
  int32_t Expected;  // its index afterwards, -1 when it is gone
};

class ListBoxTracker : public ::testing::TestWithParam<TTrackCase> {};

TEST_P(ListBoxTracker, FollowsTheItemThroughTheChange) {
  TRecordingListBox Box;
  Box.LogPaint = false;
  for (const char* Text : {"zero", "one", "two"}) Box.Items().Add(Text);
  // Taken before the change, so that afterwards the text shows whether the tracker still points to
  // the same item and not just to a plausible index.
  const std::string Text = Box.Items().Strings(GetParam().Tracked);
  TItemTracker Tracker(Box, GetParam().Tracked);
  GetParam().Change(Box);
  ASSERT_EQ(Tracker.Index(), GetParam().Expected);
  // Replaced, the item keeps its place but not its text.
  if (Tracker.Index() >= 0 && std::string(GetParam().Name) != "ItsTextReplaced") {
    EXPECT_EQ(Box.Items().Strings(Tracker.Index()), Text);
  }
}

// An insert at the tracked index pushes the item on, from 1 to 2, while an insert at 2 leaves it
// at 1. Replacing a text keeps the item tracked although the box deletes and inserts to do it.
// Setting the item height re-creates the window, which must not lose the item either.
INSTANTIATE_TEST_SUITE_P(
    Changes, ListBoxTracker,
    ::testing::Values(
        TTrackCase{"AnInsertBefore", 1, [](auto& B) { B.Items().Insert(0, "x"); }, 2},
        TTrackCase{"AnInsertAtItsIndex", 1, [](auto& B) { B.Items().Insert(1, "x"); }, 2},
        TTrackCase{"AnInsertAfter", 1, [](auto& B) { B.Items().Insert(2, "x"); }, 1},
        TTrackCase{"AnAppend", 2, [](auto& B) { B.Items().Add("x"); }, 2},
        TTrackCase{"ADeleteBefore", 2, [](auto& B) { B.Items().Delete(0); }, 1},
        TTrackCase{"ItsOwnDelete", 1, [](auto& B) { B.Items().Delete(1); }, -1},
        TTrackCase{"ADeleteAfter", 0, [](auto& B) { B.Items().Delete(2); }, 0},
        TTrackCase{"ItsTextReplaced", 1, [](auto& B) { B.Items().SetStrings(1, "uno"); }, 1},
        TTrackCase{"AnotherTextReplaced", 1, [](auto& B) { B.Items().SetStrings(0, "nil"); }, 1},
        TTrackCase{"DeletedAndInsertedAgain", 1,
                   [](auto& B) {
                     // The new item has the same text and index as the old one but is a different
                     // item, so the tracker reports -1.
                     B.Items().Delete(1);
                     B.Items().Insert(1, "one");
                   },
                   -1},
        TTrackCase{"AClear", 1, [](auto& B) { B.Items().Clear(); }, -1},
        TTrackCase{"ARecreation", 2, [](auto& B) { B.SetItemHeight(20); }, 2},
        TTrackCase{"SortedOn", 0,
                   [](auto& B) {
                     // The list is now zero, a, two. Sorting moves the tracked "zero" from 0 to 2.
                     B.Items().SetStrings(1, "a");  // a, one... sorted: a, two, zero
                     B.SetSorted(true);
                   },
                   2},
        TTrackCase{"SortedOnAndAnAddBefore", 1,
                   [](auto& B) {
                     // Sorting moves the tracked "one" from 1 to 0, and "alpha", added before it,
                     // moves it back to 1.
                     B.SetSorted(true);  // one, two, zero
                     B.Items().Add("alpha");
                   },
                   1}),
    [](const ::testing::TestParamInfo<TTrackCase>& Info) { return std::string(Info.param.Name); });

// The box is destroyed at the end of the inner scope while the tracker lives on. Index() must then
// give -1 and not reach into the destroyed box.
TEST(ListBoxTracker, OutlivesItsListAndReadsNone) {
  TItemTracker Tracker;
  {
    TRecordingListBox Box;
    Box.Items().Add("only");
    Tracker.Track(Box, 0);
    EXPECT_EQ(Tracker.Index(), 0);
  }
  EXPECT_EQ(Tracker.Index(), -1);
}

// The message must carry the index that was passed. With three items, 3 is the first bad index for
// reading, writing and deleting; Insert is tried at 4, because 3 is the place after the last item.
TEST_F(ListBoxItems, AnIndexOutsideTheListRaisesAndChangesNothing) {
  ExpectListErrors({
      {"List index out of bounds (3)", [&] { (void)Box.Items().Strings(3); }},
      {"List index out of bounds (3)", [&] { (void)Box.Items().Objects(3); }},
      {"List index out of bounds (-1)", [&] { (void)Box.Items().Objects(-1); }},
      {"List index out of bounds (3)", [&] { Box.Items().SetObjects(3, 1); }},
      {"List index out of bounds (-1)", [&] { Box.Items().SetObjects(-1, 1); }},
      {"List index out of bounds (5)", [&] { Box.Items().SetStrings(5, "x"); }},
      {"List index out of bounds (3)", [&] { Box.Items().Delete(3); }},
      {"List index out of bounds (4)", [&] { Box.Items().Insert(4, "x"); }},
      {"List index out of bounds (-2)", [&] { Box.Items().Insert(-2, "x"); }},
  });
  EXPECT_EQ(Texts(Box), (std::vector<std::string>{"zero", "one", "two"}));
  // Even the failed Delete(3) and SetObjects calls logged nothing: the index is checked before a
  // hook runs.
  EXPECT_TRUE(Box.Log.empty());
  // The raw calls do not raise for a bad index; they report it by returning -1 or false.
  EXPECT_EQ(Box.RawItemData(3), -1);
  EXPECT_EQ(Box.RawItemData(-1), -1);
  EXPECT_FALSE(Box.SetRawItemData(3, 1));
}

TEST(ListBoxSorted, AddsAtTheSortedPlaceIgnoringCase) {
  TRecordingListBox Box;
  Box.SetSorted(true);
  for (const char* Text : {"pear", "Apple", "banana", "apple", "Cherry"}) Box.Items().Add(Text);
  // "Apple" and "apple" compare equal and stay in the order they were added. Comparing by case
  // would have put "Cherry" before "banana".
  EXPECT_EQ(Texts(Box), (std::vector<std::string>{"Apple", "apple", "banana", "Cherry", "pear"}));
  // Insert puts a text where it is told, sorted or not.
  Box.Items().Insert(0, "zebra");
  EXPECT_EQ(Box.Items().Strings(0), "zebra");
}

TEST(ListBoxSorted, SwitchingItOnSortsTheItemsWithTheirObjects) {
  TRecordingListBox Box;
  Box.Items().AddObject("c", 3);
  Box.Items().AddObject("a", 1);
  Box.Items().AddObject("b", 2);
  Box.SetSorted(true);
  EXPECT_EQ(Texts(Box), (std::vector<std::string>{"a", "b", "c"}));
  // The objects were added in the order 3, 1, 2. Reading 1 at the front and 3 at the end shows
  // that they moved with their texts.
  EXPECT_EQ(Box.Items().Objects(0), 1);
  EXPECT_EQ(Box.Items().Objects(2), 3);
  EXPECT_TRUE(Box.WindowParams().Style & LBS_SORT);
}

struct TRecreateCase {
  const char* Property;
  std::function<void(TCustomListBox&)> Change;
  std::function<bool(const TCreateParams&)> Shows;  // the new style is in force
};

class ListBoxRecreate : public ::testing::TestWithParam<TRecreateCase> {};

TEST_P(ListBoxRecreate, RebuildsTheWindowKeepingTextsObjectsAndTheCurrentItem) {
  TRecordingListBox Box;
  Box.LogPaint = false;
  // The texts are already in alphabetical order, so the case that turns sorting on can expect the
  // same texts, objects and current index as the others.
  Box.Items().AddObject("alpha", 10);
  Box.Items().AddObject("beta", 11);
  Box.SetItemIndex(1);
  Box.Log.clear();
  GetParam().Change(Box);
  // The objects are read while the old window still holds both items, as "wm_destroy 2" shows.
  // They are written back between "create" and "created", so the list is full again by the time
  // CreateWnd returns.
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"destroy", "read 0", "read 1", "wm_destroy 2", "create", "write 0=10",
                                               "write 1=11", "created 2"}))
      << GetParam().Property;
  EXPECT_EQ(Texts(Box), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_EQ(Box.Items().Objects(1), 11);
  EXPECT_EQ(Box.ItemIndex(), 1);
  EXPECT_TRUE(GetParam().Shows(Box.WindowParams())) << GetParam().Property;
  // The same value again re-creates nothing.
  Box.Log.clear();
  // A setter must compare with the current value first; otherwise each repeated assignment would
  // rebuild the window.
  GetParam().Change(Box);
  EXPECT_TRUE(Box.Log.empty()) << GetParam().Property;
}

// Each value must differ from what the box starts with, or nothing would be re-created. The item
// height has no style bit to look at, so its check is just true. Integral height works in reverse:
// turning it on clears LBS_NOINTEGRALHEIGHT.
INSTANTIATE_TEST_SUITE_P(
    Properties, ListBoxRecreate,
    ::testing::Values(
        TRecreateCase{"ItemHeight", [](TCustomListBox& B) { B.SetItemHeight(20); },
                      [](const TCreateParams&) { return true; }},
        TRecreateCase{"Sorted", [](TCustomListBox& B) { B.SetSorted(true); },
                      [](const TCreateParams& P) { return (P.Style & LBS_SORT) != 0; }},
        TRecreateCase{"BorderStyle", [](TCustomListBox& B) { B.SetBorderStyle(bsSingle); },
                      [](const TCreateParams& P) { return (P.ExStyle & WS_EX_CLIENTEDGE) != 0; }},
        TRecreateCase{"Ctl3D", [](TCustomListBox& B) { B.SetCtl3D(false); },
                      [](const TCreateParams& P) { return (P.Style & WS_BORDER) == 0; }},
        TRecreateCase{"IntegralHeight", [](TCustomListBox& B) { B.SetIntegralHeight(true); },
                      [](const TCreateParams& P) { return (P.Style & LBS_NOINTEGRALHEIGHT) == 0; }},
        TRecreateCase{"TabWidth", [](TCustomListBox& B) { B.SetTabWidth(8); },
                      [](const TCreateParams& P) { return (P.Style & LBS_USETABSTOPS) != 0; }}));

TEST(ListBoxItemHeight, IsSixteenAndIgnoresValuesBelowOne) {
  TRecordingListBox Box;
  Box.SetStyle(lbOwnerDrawFixed);
  Box.Items().Add("x");
  EXPECT_EQ(Box.ItemHeight(), 16);
  Box.Log.clear();
  Box.SetItemHeight(0);
  Box.SetItemHeight(-5);
  EXPECT_EQ(Box.ItemHeight(), 16);
  EXPECT_TRUE(Box.Log.empty());
  Box.SetItemHeight(24);
  EXPECT_EQ(Box.ItemHeight(), 24);
  // Only item 0 exists. The rectangle is plain arithmetic on the row number, so index 1 gives the
  // bottom of the first row.
  EXPECT_EQ(Box.ItemRect(1).Top, 24);
  TFont Big;
  Big.Size = 30;
  Box.SetFont(Big);
  // The owner-drawn fixed style keeps the height it was given, however large the font.
  EXPECT_EQ(Box.ItemHeight(), 24);
}

TEST(ListBoxItemHeight, TheStandardStyleTakesItFromTheFont) {
  TListBox Box;
  Box.Items().Add("x");
  const int32_t Small = Box.ItemHeight();
  // TextHeight measures with the canvas's own font, so that must be the box's font before the two
  // heights can be compared.
  Box.Canvas().SetFont(Box.Font());
  EXPECT_EQ(Small, Box.Canvas().TextHeight("Wg"));
  TFont Big = Box.Font();
  Big.Size = 30;
  Box.SetFont(Big);
  EXPECT_GT(Box.ItemHeight(), Small);
  EXPECT_EQ(Box.ItemRect(1).Top, Box.ItemHeight());
}

TEST(ListBoxStore, AMillionItemsCostTheirTextAndLittleMore) {
  TCustomListBox Box;
  constexpr int N = 1000000;
  size_t TextBytes = 0;
  Box.Items().BeginUpdate();
  for (int I = 0; I < N; ++I) {
    const std::string Text = "Item " + std::to_string(I);
    TextBytes += Text.size();
    Box.Items().Add(Text);
  }
  Box.Items().EndUpdate();
  ASSERT_EQ(Box.Count(), N);
  // The texts add up to 10,888,890 bytes, and each item may cost 64 bytes more, so the limit is
  // 74,888,890.
  EXPECT_LE(Box.StoreBytes(), TextBytes + size_t(N) * 64);
  EXPECT_EQ(Box.Items().Strings(N - 1), "Item 999999");
  Box.SetTopIndex(N);
  // N is past the last item, so the top index is held back to the last page. Comparing with
  // TopIndex() keeps the check independent of how many rows fit.
  EXPECT_EQ(Box.ItemAtPos(TPoint{1, 1}, true), Box.TopIndex());
}

TEST(StringList, KeepsStringsAndObjectsInOrder) {
  TStringList List{"b", "a"};
  List.InsertObject(1, "c", 7);
  EXPECT_EQ(List.Count(), 3);
  EXPECT_EQ(List.Strings(1), "c");
  EXPECT_EQ(List.Objects(1), 7);
  // The order is now b, c, a. The search ignores case, so "A" finds the "a" at index 2.
  EXPECT_EQ(List.IndexOf("A"), 2);
  EXPECT_EQ(List.IndexOf("d"), -1);
  List.SetStrings(1, "C");
  EXPECT_EQ(List.Objects(1), 7);
  EXPECT_THROW(List.Delete(3), EListError);
  TRecordingListBox Box;
  // Takes over the objects as well as the texts: 7 is still with "C" in the box.
  Box.SetItems(List);
  EXPECT_EQ(Texts(Box), (std::vector<std::string>{"b", "C", "a"}));
  EXPECT_EQ(Box.Items().Objects(1), 7);
  EXPECT_EQ(Box.ItemList(), (QStringList{"b", "C", "a"}));
}

}  // namespace
