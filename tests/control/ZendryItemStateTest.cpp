// The per-item state of TZendry: reads, writes and their repaints, toggling,
// records and the list-index error.
#include <gtest/gtest.h>

#include <functional>

#include "ControlFixtures.h"
#include "toolkit/controls/ListError.h"
#include "zendry/control/CheckMetrics.h"

namespace {

// Gives each test three plain items in a control that is shown and has finished its first
// painting. The parameterized suites below derive from it, so their cases start from the same
// state: indexes 0 to 2 valid, no record made yet, counters at zero.
class ZendryItems : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* Text : {"zero", "one", "two"}) Zendry.Items().Add(Text);
    ShowSettled(Zendry, 200, 100);
    // Showing the control paints it, so the counters are cleared last; otherwise those first draws
    // would be charged to the test's own write.
    Zendry.ResetCounts();
  }
  TZendryProbe Zendry;
};

// Index 1 is a real item nobody has written to, and -1 stands for no item. The readers give both
// the same defaults, while an index past the end raises, and so does writing to -1.
TEST_F(ZendryItems, AnItemWithoutARecordReadsAsANewOne) {
  for (int32_t I : {1, -1}) {
    EXPECT_EQ(Zendry.ItemState(I), isUnchecked);
    EXPECT_FALSE(Zendry.ItemChecked(I));
    EXPECT_TRUE(Zendry.ItemEnabled(I));
    EXPECT_EQ(Zendry.ItemLevel(I), 0);
    EXPECT_FALSE(Zendry.ItemHeader(I));
    // The check area is one cell wide at level 0 and grows by a cell per level, so level 2 gives
    // three cells.
    EXPECT_EQ(Zendry.CheckAreaWidth(I), CheckCellWidth());
  }
  EXPECT_EQ(Zendry.Items().Objects(1), 0);
  EXPECT_EQ(Zendry.Items().Objects(-1), 0);
  // Reading made no record.
  EXPECT_EQ(Zendry.RawItemData(1), 0);
  // Records are made on the first real write, so reading must leave the slot at 0.
  EXPECT_FALSE(Zendry.HasWrapper(1));
}

// When a write's repaint has to show: not at all, before the write returns, or only once the event
// loop runs.
enum TRepaint { rpNone, rpNow, rpLater };

// One write and what it must lead to. Before may be null and only prepares the item; Write is the
// call being measured, and After tells whether the resulting state is right. The cases work on
// item 1, because the test expects exactly that index among the drawn items.
struct TWriteCase {
  const char* Name;
  std::function<void(TZendryProbe&)> Before;
  std::function<void(TZendryProbe&)> Write;
  std::function<bool(TZendryProbe&)> After;
  TRepaint Repaint;
};

class ZendryWrites : public ZendryItems, public ::testing::WithParamInterface<TWriteCase> {};

TEST_P(ZendryWrites, ChangeAndRepaintOnlyWhenTheValueDiffers) {
  const TWriteCase& Case = GetParam();
  if (Case.Before) Case.Before(Zendry);
  // Paints queued by Before are carried out here and then dropped from the counters. Without this
  // they would surface in the later event processing and look like the work of Write.
  QApplication::processEvents();
  Zendry.ResetCounts();
  Case.Write(Zendry);
  EXPECT_TRUE(Case.After(Zendry));
  // This copy is taken before any events run, so it holds only what was painted inside the write.
  // Comparing it with the list after event processing tells an immediate repaint from a deferred
  // one.
  const std::vector<int32_t> Now = Zendry.DrawnItems;
  QApplication::processEvents();
  switch (Case.Repaint) {
    // Checked after the events have run, so it rules out a deferred repaint as well as an
    // immediate one.
    case rpNone: EXPECT_EQ(Zendry.Draws, 0); break;
    case rpNow: EXPECT_EQ(Now, std::vector<int32_t>{1}); break;  // the check area, before the write returned
    case rpLater:
      EXPECT_TRUE(Now.empty());
      EXPECT_EQ(Zendry.DrawnItems, std::vector<int32_t>{1});
      break;
  }
}

// Each writer compares with what its own reader returns. A grayed item reads as not checked, so
// writing false is no change and leaves it grayed, while writing true differs and checks it. Equal
// writes to an untouched item must not even create a record, which is what the HasWrapper
// conditions verify. State changes repaint at once; level, header and enabled changes wait for the
// event loop.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZendryWrites,
    ::testing::Values(
        TWriteCase{"StateChanged", nullptr, [](TZendryProbe& Z) { Z.SetItemState(1, isChecked); },
                   [](TZendryProbe& Z) { return Z.ItemState(1) == isChecked && Z.ItemChecked(1); }, rpNow},
        TWriteCase{"StateEqual", nullptr, [](TZendryProbe& Z) { Z.SetItemState(1, isUnchecked); },
                   [](TZendryProbe& Z) { return !Z.HasWrapper(1); }, rpNone},
        TWriteCase{"CheckedChanged", nullptr, [](TZendryProbe& Z) { Z.SetItemChecked(1, true); },
                   [](TZendryProbe& Z) { return Z.ItemState(1) == isChecked; }, rpNow},
        TWriteCase{"CheckedEqual", [](TZendryProbe& Z) { Z.SetItemChecked(1, true); },
                   [](TZendryProbe& Z) { Z.SetItemChecked(1, true); },
                   [](TZendryProbe& Z) { return Z.ItemChecked(1); }, rpNone},
        TWriteCase{"UncheckingAGrayedItemLeavesItGrayed", [](TZendryProbe& Z) { Z.SetItemState(1, isGrayed); },
                   [](TZendryProbe& Z) { Z.SetItemChecked(1, false); },
                   [](TZendryProbe& Z) { return Z.ItemState(1) == isGrayed; }, rpNone},
        TWriteCase{"CheckingAGrayedItemChecksIt", [](TZendryProbe& Z) { Z.SetItemState(1, isGrayed); },
                   [](TZendryProbe& Z) { Z.SetItemChecked(1, true); },
                   [](TZendryProbe& Z) { return Z.ItemState(1) == isChecked; }, rpNow},
        TWriteCase{"UncheckingACheckedHeaderChangesNothing",
                   [](TZendryProbe& Z) {
                     // The stored state is isChecked, but a header reads as unchecked through
                     // ItemChecked. Writing false therefore equals the value read, and the stored
                     // state must survive.
                     Z.SetItemState(1, isChecked);
                     Z.SetItemHeader(1, true);
                   },
                   [](TZendryProbe& Z) { Z.SetItemChecked(1, false); },
                   [](TZendryProbe& Z) { return Z.ItemState(1) == isChecked && !Z.ItemChecked(1); }, rpNone},
        TWriteCase{"AHeadersStateIsStoredButHasNoCheckAreaToRepaint",
                   [](TZendryProbe& Z) { Z.SetItemHeader(1, true); },
                   [](TZendryProbe& Z) { Z.SetItemState(1, isGrayed); },
                   [](TZendryProbe& Z) { return Z.ItemState(1) == isGrayed && Z.CheckAreaWidth(1) == 0; }, rpNone},
        TWriteCase{"LevelChanged", nullptr, [](TZendryProbe& Z) { Z.SetItemLevel(1, 2); },
                   [](TZendryProbe& Z) { return Z.ItemLevel(1) == 2 && Z.CheckAreaWidth(1) == 3 * CheckCellWidth(); },
                   rpLater},
        TWriteCase{"LevelEqual", nullptr, [](TZendryProbe& Z) { Z.SetItemLevel(1, 0); },
                   [](TZendryProbe& Z) { return !Z.HasWrapper(1); }, rpNone},
        TWriteCase{"HeaderChanged", nullptr, [](TZendryProbe& Z) { Z.SetItemHeader(1, true); },
                   [](TZendryProbe& Z) { return Z.ItemHeader(1) && Z.CheckAreaWidth(1) == 0; }, rpLater},
        TWriteCase{"EnabledChanged", nullptr, [](TZendryProbe& Z) { Z.SetItemEnabled(1, false); },
                   [](TZendryProbe& Z) { return !Z.ItemEnabled(1); }, rpLater},
        TWriteCase{"EnabledAgain", [](TZendryProbe& Z) { Z.SetItemEnabled(1, false); },
                   [](TZendryProbe& Z) { Z.SetItemEnabled(1, true); },
                   [](TZendryProbe& Z) { return Z.ItemEnabled(1); }, rpLater},
        TWriteCase{"EnabledEqual", nullptr, [](TZendryProbe& Z) { Z.SetItemEnabled(1, true); },
                   [](TZendryProbe& Z) { return !Z.HasWrapper(1); }, rpNone},
        TWriteCase{"HeaderEqual", nullptr, [](TZendryProbe& Z) { Z.SetItemHeader(1, false); },
                   [](TZendryProbe& Z) { return !Z.HasWrapper(1); }, rpNone}),
    [](const ::testing::TestParamInfo<TWriteCase>& Info) { return std::string(Info.param.Name); });

// A starting state and the states expected after each successive toggle, so the length of Then is
// also the number of toggles.
struct TToggleCase {
  bool AllowGrayed;
  TItemState Start;
  std::vector<TItemState> Then;
};

class ZendryToggle : public ZendryItems, public ::testing::WithParamInterface<TToggleCase> {};

// With AllowGrayed the cycle is unchecked, grayed, checked and back to unchecked. Without it the
// toggle alternates between unchecked and checked; an item that is already grayed goes to checked
// and does not return to grayed.
TEST_P(ZendryToggle, CyclesTheStateAndRaisesOnCheckClickEachTime) {
  const TToggleCase& Case = GetParam();
  Zendry.SetAllowGrayed(Case.AllowGrayed);
  Zendry.SetItemState(2, Case.Start);
  int Clicks = 0;
  // The handler is attached after the start state is written, so it counts toggles only. It refers
  // to the local Clicks while the control outlives the test body, so no toggle may happen once the
  // body has ended.
  Zendry.OnCheckClick = [&](QObject* Sender) {
    EXPECT_EQ(Sender, &Zendry);
    ++Clicks;
  };
  for (size_t Step = 0; Step < Case.Then.size(); ++Step) {
    Zendry.ToggleItemState(2);
    EXPECT_EQ(Zendry.ItemState(2), Case.Then[Step]) << "toggle " << Step + 1;
    // Comparing the count at every step catches a toggle that raises the event twice or not at
    // all, which a total at the end could hide.
    EXPECT_EQ(Clicks, int(Step) + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZendryToggle,
                         ::testing::Values(TToggleCase{false, isUnchecked, {isChecked, isUnchecked, isChecked}},
                                           TToggleCase{true, isUnchecked, {isGrayed, isChecked, isUnchecked}},
                                           TToggleCase{false, isGrayed, {isChecked, isUnchecked, isChecked}},
                                           TToggleCase{true, isGrayed, {isChecked, isUnchecked, isGrayed}}));

// The toggle works on the stored state, which ItemState returns as it is. ItemChecked also takes
// the header flag into account, so it stays false although the state is now isChecked.
TEST_F(ZendryItems, AHeaderTogglesLikeAnyItemButNeverReadsChecked) {
  Zendry.SetItemHeader(0, true);
  int Clicks = 0;
  Zendry.OnCheckClick = [&](QObject*) { ++Clicks; };
  Zendry.ToggleItemState(0);
  EXPECT_EQ(Zendry.ItemState(0), isChecked);
  EXPECT_FALSE(Zendry.ItemChecked(0));
  EXPECT_EQ(Clicks, 1);
}

TEST_F(ZendryItems, ADisabledItemOrAnIndexOutsideTheListDoesNotToggle) {
  // Item 1 has no record yet, so WrapperFor has to supply one. Setting the flag there directly
  // bypasses SetItemEnabled and its repaint.
  Zendry.WrapperFor(1)->IsDisabled = true;
  EXPECT_FALSE(Zendry.ItemEnabled(1));
  int Clicks = 0;
  Zendry.OnCheckClick = [&](QObject*) { ++Clicks; };
  // Index 1 is disabled, -1 is no item, 3 is the first index past the end and 1000 lies far
  // outside. Unlike the state readers, toggling ignores an index past the end instead of raising;
  // an exception here would fail the test.
  for (int32_t Index : {1, -1, 3, 1000}) Zendry.ToggleItemState(Index);
  EXPECT_EQ(Zendry.ItemState(1), isUnchecked);
  EXPECT_EQ(Clicks, 0);
}

TEST_F(ZendryItems, ASlotValueThatIsNotARecordCountsAsNone) {
  // Readable memory with believable contents: if the control followed the pointer without knowing
  // it as one of its own records, values such as isChecked or 77 could turn up in the reads.
  struct TLookalike {
    intptr_t UserData = 77;
    uint8_t CheckState = isChecked;
  } Lookalike;
  // A small number, a valid address of something else, and -1. None was made by the control, so
  // none may be treated as a record.
  const TItemData Foreign[] = {0x1234, reinterpret_cast<TItemData>(&Lookalike), -1};
  for (int32_t I = 0; I < 3; ++I) ASSERT_TRUE(Zendry.SetRawItemData(I, Foreign[I]));
  for (int32_t I = 0; I < 3; ++I) {
    EXPECT_EQ(Zendry.ItemState(I), isUnchecked);
    EXPECT_TRUE(Zendry.ItemEnabled(I));
    // The object reads as 0, not as the raw slot value, because objects are kept in records and
    // these slots have none.
    EXPECT_EQ(Zendry.Items().Objects(I), 0);
  }
  // The first write puts a record in the slot's place.
  Zendry.SetItemChecked(1, true);
  EXPECT_TRUE(Zendry.ItemChecked(1));
  EXPECT_NE(Zendry.RawItemData(1), Foreign[1]);
  // The write went into a new record; the structure the slot used to point to was not written
  // through.
  EXPECT_EQ(Lookalike.UserData, 77);
}

// The insertion turns the list into new, zero, one, two, so the object 100 moves to index 1 and
// level 3 to index 3. Deleting index 1 removes zero with its object, and two returns to index 2
// with its level.
TEST_F(ZendryItems, RecordsFollowTheirItemsAndGoWithThem) {
  Zendry.Items().SetObjects(0, 100);
  Zendry.SetItemLevel(2, 3);
  EXPECT_EQ(Zendry.Items().Objects(0), 100);
  Zendry.Items().Insert(0, "new");
  EXPECT_EQ(Zendry.Items().Objects(1), 100);
  EXPECT_EQ(Zendry.ItemLevel(3), 3);
  Zendry.Items().Delete(1);
  EXPECT_EQ(Zendry.ItemLevel(2), 3);
  EXPECT_EQ(Zendry.Items().Objects(1), 0);
  Zendry.Items().Clear();
  Zendry.Items().Add("after");
  // The new item sits at an index that was in use before Clear and must not inherit the old
  // record.
  EXPECT_FALSE(Zendry.HasWrapper(0));
}

TEST_F(ZendryItems, ReplacingATextKeepsTheObjectAndStartsANewRecord) {
  Zendry.Items().SetObjects(1, 55);
  Zendry.SetItemChecked(1, true);
  Zendry.SetItemLevel(1, 2);
  // Item 1 is made current so that the test can see whether the replacement loses the current
  // index.
  Zendry.SetItemIndex(1);
  Zendry.Items().SetStrings(1, "uno");
  EXPECT_EQ(Zendry.Items().Strings(1), "uno");
  EXPECT_EQ(Zendry.Items().Objects(1), 55);
  EXPECT_FALSE(Zendry.ItemChecked(1));
  EXPECT_EQ(Zendry.ItemLevel(1), 0);
  EXPECT_EQ(Zendry.ItemIndex(), 1);
}

TEST_F(ZendryItems, AnIndexOutsideTheListRaisesAndChangesNothing) {
  // Only item 0 gets a record. The checks at the end can then tell an untouched item from one that
  // a failed write had altered or given a record.
  Zendry.SetItemState(0, isGrayed);
  // With three items, 3 is the smallest index past the end. The message carries the index exactly
  // as passed, so each entry also shows that it was not shifted or clamped on the way.
  ExpectListErrors({
      {"List index out of bounds (3)", [&] { (void)Zendry.ItemState(3); }},
      {"List index out of bounds (3)", [&] { (void)Zendry.ItemChecked(3); }},
      {"List index out of bounds (4)", [&] { (void)Zendry.ItemEnabled(4); }},
      {"List index out of bounds (3)", [&] { (void)Zendry.ItemLevel(3); }},
      {"List index out of bounds (3)", [&] { (void)Zendry.ItemHeader(3); }},
      {"List index out of bounds (3)", [&] { Zendry.SetItemState(3, isChecked); }},
      {"List index out of bounds (3)", [&] { Zendry.SetItemChecked(3, true); }},
      {"List index out of bounds (3)", [&] { Zendry.SetItemLevel(3, 1); }},
      {"List index out of bounds (3)", [&] { Zendry.SetItemHeader(3, true); }},
      {"List index out of bounds (-1)", [&] { Zendry.SetItemState(-1, isChecked); }},
      {"List index out of bounds (-1)", [&] { Zendry.SetItemChecked(-1, true); }},
      {"List index out of bounds (-2)", [&] { Zendry.SetItemLevel(-2, 1); }},
      {"List index out of bounds (-1)", [&] { Zendry.SetItemHeader(-1, true); }},
      {"List index out of bounds (3)", [&] { Zendry.SetItemEnabled(3, false); }},
      {"List index out of bounds (-1)", [&] { Zendry.SetItemEnabled(-1, false); }},
      {"List index out of bounds (3)", [&] { (void)Zendry.Items().Objects(3); }},
      {"List index out of bounds (-1)", [&] { Zendry.Items().SetObjects(-1, 5); }},
      {"List index out of bounds (3)", [&] { Zendry.Items().Delete(3); }},
  });
  // The count proves that the failed Delete removed nothing; it is an ASSERT because the reads
  // below need all three items.
  ASSERT_EQ(Zendry.Count(), 3);
  EXPECT_EQ(Zendry.ItemState(0), isGrayed);
  EXPECT_FALSE(Zendry.HasWrapper(1));
  EXPECT_FALSE(Zendry.HasWrapper(2));
}

}  // namespace
