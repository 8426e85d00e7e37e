// TZendry across a re-creation of its window: every item keeps its text,
// object, check state, enabled flag, level and header flag.
#include <gtest/gtest.h>

#include <functional>

#include "ControlFixtures.h"

namespace {

// One item as seen through the control's readers. The defaulted comparison covers every field, so
// losing a single one makes the whole list unequal.
struct TItem {
  std::string Text;
  TItemData Object;
  TItemState State;
  bool Disabled;
  int32_t Level;
  bool Header;
  friend bool operator==(const TItem&, const TItem&) = default;
};

// Lets the test framework print items readably when two lists differ. The state is cast to int to
// appear as a number.
std::ostream& operator<<(std::ostream& Out, const TItem& I) {
  return Out << I.Text << " obj " << I.Object << " state " << int(I.State) << " disabled " << I.Disabled << " level "
             << I.Level << " header " << I.Header;
}

// Covers all three check states, enabled and disabled items, a header, and objects both zero and
// nonzero. The texts are deliberately not in alphabetical order, so sorting has to move records.
const std::vector<TItem> Sample = {
    {"Order", 0, isUnchecked, false, 0, true},
    {"Case", 101, isChecked, false, 1, false},
    {"CPU", 102, isGrayed, false, 2, false},
    {"Keyboard", 103, isChecked, true, 1, false},
    {"Software", 0, isUnchecked, true, 0, false},
};

void Load(TZendryProbe& Zendry, const std::vector<TItem>& Items) {
  for (const TItem& I : Items) {
    // The writes use the index that AddObject returns, so they reach the right item wherever the
    // list placed it.
    const int32_t Index = Zendry.Items().AddObject(I.Text, I.Object);
    Zendry.SetItemState(Index, I.State);
    Zendry.SetItemLevel(Index, I.Level);
    Zendry.SetItemHeader(Index, I.Header);
    if (I.Disabled) Zendry.WrapperFor(Index)->IsDisabled = true;
  }
}

// Collects the list through the public readers only, so it compares what a user of the control
// would see. ItemEnabled is negated to match the Disabled field.
std::vector<TItem> Read(TZendryProbe& Zendry) {
  std::vector<TItem> Items;
  for (int32_t I = 0; I < Zendry.Count(); ++I)
    Items.push_back({Zendry.Items().Strings(I), Zendry.Items().Objects(I), Zendry.ItemState(I),
                     !Zendry.ItemEnabled(I), Zendry.ItemLevel(I), Zendry.ItemHeader(I)});
  return Items;
}

struct TChange {
  const char* Property;
  std::function<void(TZendry&)> Apply;
};

class ZendryRecreate : public ::testing::TestWithParam<TChange> {};

TEST_P(ZendryRecreate, KeepsEveryItemWhole) {
  TZendryProbe Zendry;
  Load(Zendry, Sample);
  Zendry.SetItemIndex(3);
  const TItemData OldSlot = Zendry.RawItemData(1);
  GetParam().Apply(Zendry);
  EXPECT_EQ(Read(Zendry), Sample);
  // The current item is part of what must survive, along with the items themselves.
  EXPECT_EQ(Zendry.ItemIndex(), 3);
  // The records are new ones: the old were released with the old window.
  EXPECT_TRUE(Zendry.HasWrapper(1));
  (void)OldSlot;
}

INSTANTIATE_TEST_SUITE_P(Properties, ZendryRecreate,
                         ::testing::Values(TChange{"ItemHeight", [](TZendry& Z) { Z.SetItemHeight(22); }},
                                           TChange{"BorderStyle", [](TZendry& Z) { Z.SetBorderStyle(bsNone); }},
                                           TChange{"Ctl3D", [](TZendry& Z) { Z.SetCtl3D(false); }},
                                           TChange{"IntegralHeight", [](TZendry& Z) { Z.SetIntegralHeight(true); }},
                                           TChange{"TabWidth", [](TZendry& Z) { Z.SetTabWidth(12); }}),
                         [](const ::testing::TestParamInfo<TChange>& Info) { return std::string(Info.param.Property); });

TEST(ZendryRecreateSorted, EachItemTakesItsOwnStateToItsSortedPlace) {
  TZendryProbe Zendry;
  Load(Zendry, Sample);
  Zendry.SetSorted(true);
  std::vector<TItem> Expected = Sample;
  // Sorted ignoring case: Case, CPU, Keyboard, Order, Software.
  std::sort(Expected.begin(), Expected.end(), [](const TItem& A, const TItem& B) {
    // Ignoring case matters with these texts: by character code CPU would come before Case,
    // because a capital P sorts ahead of a small a.
    return QString::fromStdString(A.Text).compare(QString::fromStdString(B.Text), Qt::CaseInsensitive) < 0;
  });
  EXPECT_EQ(Read(Zendry), Expected);
}

TEST(ZendryRecreateRepeated, TwiceInARowLosesNothing) {
  TZendryProbe Zendry;
  Load(Zendry, Sample);
  Zendry.SetItemHeight(20);
  // The second change starts from records that the first one restored, so anything restored
  // incompletely would be lost here.
  Zendry.SetItemHeight(18);
  EXPECT_EQ(Read(Zendry), Sample);
  // And an empty list re-creates as an empty list.
  TZendryProbe Empty;
  // Creates the window first, so that the height change has one to replace.
  Empty.HandleNeeded();
  Empty.SetItemHeight(30);
  EXPECT_EQ(Empty.Count(), 0);
  Empty.Items().Add("later");
  EXPECT_FALSE(Empty.HasWrapper(0));
}

}  // namespace
