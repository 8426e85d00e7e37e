// TZendry's Duplicates: items equal ignoring case by the user's locale are
// taken out into the store and put back whole.
#include <gtest/gtest.h>

#include <QLocale>

#include "ControlFixtures.h"

namespace {

std::vector<std::string> Texts(TZendry& Zendry) {
  std::vector<std::string> Result;
  for (int32_t I = 0; I < Zendry.Count(); ++I) Result.push_back(Zendry.Items().Strings(I));
  return Result;
}

std::vector<std::string> StoreTexts(const TZendry& Zendry) {
  std::vector<std::string> Result;
  for (const TDuplicateEntry& Entry : Zendry.DuplicateStore()) Result.push_back(Entry.Text);
  return Result;
}

class ZendryDuplicates : public ::testing::Test {
 protected:
  void SetUp() override {
    // a, B, A, b, c with objects 1..5 and levels 0..4; A checked, b a header.
    const char* Items[] = {"a", "B", "A", "b", "c"};
    for (int32_t I = 0; I < 5; ++I) {
      Zendry.Items().AddObject(Items[I], I + 1);
      Zendry.SetItemLevel(I, I);
    }
    Zendry.SetItemChecked(2, true);
    Zendry.SetItemHeader(3, true);
    Zendry.WrapperFor(3)->IsDisabled = true;
  }
  TZendryProbe Zendry;
};

TEST_F(ZendryDuplicates, OffTakesOutLaterOccurrencesInListOrder) {
  Zendry.SetDuplicates(false);
  EXPECT_FALSE(Zendry.Duplicates());
  EXPECT_EQ(Texts(Zendry), (std::vector<std::string>{"a", "B", "c"}));
  EXPECT_EQ(StoreTexts(Zendry), (std::vector<std::string>{"A", "b"}));
  const TSaveObject& A = Zendry.DuplicateStore()[0].Saved;
  EXPECT_EQ(A.Level, 2);
  EXPECT_EQ(A.SavedObject, 3);
  // The kept items keep what they had.
  EXPECT_EQ(Zendry.ItemLevel(2), 4);
  EXPECT_EQ(Zendry.Items().Objects(2), 5);
}

TEST_F(ZendryDuplicates, OnPutsThemBackAtTheEndWithAllTheyHad) {
  Zendry.SetDuplicates(false);
  Zendry.SetDuplicates(true);
  EXPECT_EQ(Texts(Zendry), (std::vector<std::string>{"a", "B", "c", "A", "b"}));
  EXPECT_EQ(Zendry.ItemLevel(3), 2);
  EXPECT_EQ(Zendry.Items().Objects(3), 3);
  EXPECT_TRUE(Zendry.ItemChecked(3));
  EXPECT_EQ(Zendry.ItemLevel(4), 3);
  EXPECT_EQ(Zendry.Items().Objects(4), 4);
  EXPECT_TRUE(Zendry.ItemHeader(4));
  EXPECT_FALSE(Zendry.ItemEnabled(4));
  EXPECT_FALSE(Zendry.ItemChecked(0));
  // The store keeps its entries until the next switch-off empties it.
  EXPECT_EQ(StoreTexts(Zendry), (std::vector<std::string>{"A", "b"}));
  Zendry.SetDuplicates(false);
  EXPECT_EQ(StoreTexts(Zendry), (std::vector<std::string>{"A", "b"}));
  EXPECT_EQ(Texts(Zendry), (std::vector<std::string>{"a", "B", "c"}));
}

TEST_F(ZendryDuplicates, TheSameValueTwiceChangesNothing) {
  Zendry.SetDuplicates(false);
  Zendry.Items().Add("C");  // nothing prevents a duplicate while it is off
  Zendry.SetDuplicates(false);
  EXPECT_EQ(Texts(Zendry), (std::vector<std::string>{"a", "B", "c", "C"}));
  EXPECT_EQ(StoreTexts(Zendry), (std::vector<std::string>{"A", "b"}));
  Zendry.SetDuplicates(true);
  Zendry.SetDuplicates(true);
  EXPECT_EQ(Zendry.Count(), 6);
}

TEST_F(ZendryDuplicates, TheCurrentItemFollowsOrGoes) {
  Zendry.SetItemIndex(4);
  Zendry.SetDuplicates(false);
  EXPECT_EQ(Zendry.ItemIndex(), 2);
  Zendry.SetDuplicates(true);
  Zendry.SetItemIndex(3);
  Zendry.SetDuplicates(false);
  EXPECT_EQ(Zendry.ItemIndex(), -1);
}

TEST_F(ZendryDuplicates, ASortedListTakesThemBackAtTheirPlaces) {
  Zendry.SetSorted(true);
  EXPECT_EQ(Texts(Zendry), (std::vector<std::string>{"a", "A", "B", "b", "c"}));
  Zendry.SetDuplicates(false);
  EXPECT_EQ(Texts(Zendry), (std::vector<std::string>{"a", "B", "c"}));
  Zendry.SetDuplicates(true);
  EXPECT_EQ(Texts(Zendry), (std::vector<std::string>{"a", "A", "B", "b", "c"}));
  EXPECT_TRUE(Zendry.ItemChecked(1));
  EXPECT_TRUE(Zendry.ItemHeader(3));
}

struct TLocaleCase {
  const char* Locale;
  std::vector<std::string> Items;
  std::vector<std::string> Kept;
};

class ZendryDuplicatesLocale : public ::testing::TestWithParam<TLocaleCase> {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(ZendryDuplicatesLocale, TheUsersLocaleDecidesWhatIsEqual) {
  const TLocaleCase& Case = GetParam();
  QLocale::setDefault(QLocale(QString::fromLatin1(Case.Locale)));
  TZendry Zendry;
  for (const std::string& Item : Case.Items) Zendry.Items().Add(Item);
  Zendry.SetDuplicates(false);
  EXPECT_EQ(Texts(Zendry), Case.Kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZendryDuplicatesLocale,
    ::testing::Values(
        // Case is ignored beyond ASCII; accents are not.
        TLocaleCase{"en_US", {"Ärger", "ärger", "Arger", "é", "É", "e"}, {"Ärger", "Arger", "é", "e"}},
        TLocaleCase{"en_US", {"i", "I", "İ", "ı"}, {"i", "İ", "ı"}},
        // In Turkish, i and I are two letters; İ is i's capital and I is ı's.
        TLocaleCase{"tr_TR", {"i", "I", "İ", "ı"}, {"i", "I"}},
        // The C locale folds case letter by letter, by Unicode's simple folding.
        TLocaleCase{"C", {"Ärger", "ärger", "Straße", "STRASSE", "é", "É"}, {"Ärger", "Straße", "STRASSE", "é"}}));

TEST(ZendryDuplicatesScale, ManyItemsWithFewDistinctTexts) {
  TZendry Zendry;
  Zendry.Items().BeginUpdate();
  for (int I = 0; I < 20000; ++I) Zendry.Items().AddObject(I % 2 ? "Item " + std::to_string(I % 100) : "ITEM " + std::to_string(I % 100), I);
  Zendry.Items().EndUpdate();
  Zendry.SetDuplicates(false);
  ASSERT_EQ(Zendry.Count(), 100);
  for (int32_t I = 0; I < 100; ++I) EXPECT_EQ(Zendry.Items().Objects(I), I);  // the first of each
  EXPECT_EQ(Zendry.DuplicateStore().size(), 19900u);
  EXPECT_EQ(Zendry.DuplicateStore()[0].Saved.SavedObject, 100);
}

}  // namespace
