// TListItemStore against a plain vector of (text, data) pairs: every
// sequence of inserts, appends, deletes (replacements above all: a delete
// followed by an insert at the same index), marked deletes, slot writes and
// clears leaves the same items, in the same order, with the same slots.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/controls/ListItemStore.h"

namespace {

using TModel = std::vector<std::pair<std::string, intptr_t>>;

void ExpectSame(const TListItemStore& Store, const TModel& Model, int Step) {
  ASSERT_EQ(Store.Count(), int32_t(Model.size())) << "step " << Step;
  for (size_t I = 0; I < Model.size(); ++I) {
    ASSERT_EQ(Store.Text(int32_t(I)), Model[I].first) << "step " << Step << ", item " << I;
    ASSERT_EQ(Store.Data(int32_t(I)), Model[I].second) << "step " << Step << ", item " << I;
  }
}

TEST(ListItemStore, BehavesAsAVectorOfItems) {
  std::mt19937 Random(7);
  TListItemStore Store;
  TModel Model;
  int Serial = 0;
  // Long texts now and then, so that deleted bytes pile up and the store
  // copies its live texts into fresh blocks.
  const auto NewText = [&] {
    ++Serial;
    return Random() % 50 == 0 ? std::string(30000, char('a' + Serial % 26)) : "item " + std::to_string(Serial);
  };
  for (int Step = 0; Step < 6000; ++Step) {
    const int32_t N = Store.Count();
    const unsigned Op = Random() % 100;
    if (Op < 30 || N == 0) {
      const int32_t At = int32_t(Random() % unsigned(N + 1));
      const std::string Text = NewText();
      Store.Insert(At, Text);
      Model.insert(Model.begin() + At, {Text, 0});
    } else if (Op < 45) {
      const std::string Text = NewText();
      Store.Append(Text);
      Model.push_back({Text, 0});
    } else if (Op < 75) {
      // A replacement: the slot is written back as a list box does.
      const int32_t At = int32_t(Random() % unsigned(N));
      const intptr_t Data = Store.Data(At);
      Store.Delete(At);
      Model.erase(Model.begin() + At);
      ExpectSame(Store, Model, Step);
      const std::string Text = NewText();
      Store.Insert(At, Text);
      Store.SetData(At, Data);
      Model.insert(Model.begin() + At, {Text, Data});
    } else if (Op < 87) {
      const int32_t At = int32_t(Random() % unsigned(N));
      Store.Delete(At);
      Model.erase(Model.begin() + At);
    } else if (Op < 95) {
      const int32_t At = int32_t(Random() % unsigned(N));
      const intptr_t Data = intptr_t(Random());
      Store.SetData(At, Data);
      Model[size_t(At)].second = Data;
    } else if (Op < 99) {
      std::vector<uint8_t> Marked(static_cast<size_t>(N), 0);
      TModel Kept;
      for (size_t I = 0; I < size_t(N); ++I) {
        Marked[I] = Random() % 3 == 0;
        if (!Marked[I]) Kept.push_back(Model[I]);
      }
      Store.DeleteMarked(Marked);
      Model = Kept;
    } else {
      Store.Clear();
      Model.clear();
    }
    ExpectSame(Store, Model, Step);
  }
}

TEST(ListItemStore, AReplacementKeepsTheOtherItemsWhereTheyAre) {
  TListItemStore Store;
  for (const char* Text : {"a", "b", "c"}) Store.Append(Text);
  Store.SetData(2, 42);
  const std::string_view Before = Store.Text(2);
  Store.Delete(1);
  EXPECT_EQ(Store.Count(), 2);
  EXPECT_EQ(Store.Text(1), "c");
  EXPECT_EQ(Store.Data(1), 42);
  Store.Insert(1, "B");
  EXPECT_EQ(Store.Count(), 3);
  EXPECT_EQ(Store.Text(1), "B");
  EXPECT_EQ(Store.Data(1), 0);
  // The text of a neighbour is where it was: views of it stay valid.
  EXPECT_EQ(Store.Text(2).data(), Before.data());
  EXPECT_EQ(Store.Data(2), 42);
}

}  // namespace
