// The href index must name the same item as a plain walk over the items
// (the first whose text FindParamValue finds the href in) after any sequence
// of edits: insertions anywhere, deletions, replacements, deletions of marked
// items, clearing; on its own and inside the control, where sorting,
// Duplicates, SetParam and re-creation of the window change the items too.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/control/ControlFixtures.h"
#include "zendry/control/HrefIndex.h"
#include "zendry/markup/ParamText.h"

namespace {

// Hrefs that differ only in case, one that prefixes another, an empty one,
// and one that no text holds.
const std::vector<std::string> Hrefs = {"a", "A", "ab", "b", "cpu", "CPU", "", "x", "nowhere"};

// Anchors and look-alikes: well formed, in capitals, without a value's "<",
// nested in another href, empty, unterminated.
std::string RandomPiece(std::mt19937& Random, int Serial) {
  const std::string V = "v" + std::to_string(Serial);
  switch (Random() % 9) {
    case 0: return "<A href=\"a\">" + V + "</A> ";
    case 1: return "<a HREF=\"AB\">" + V + "</a> ";
    case 2: return "<A href=\"b\">" + V + "</A>";
    case 3: return "<A href=\"Cpu\"><B>" + V + "</B></A>";
    case 4: return "<A href=\"\">" + V + "</A>";
    case 5: return "text href=\"href=\"x\">" + V + "<";
    case 6: return "plain " + V;
    case 7: return "<A href=\"b\"";  // no ">": nothing after it holds anything
    default: return "<IMG src=\"idx:1\">";
  }
}

std::string RandomText(std::mt19937& Random, int& Serial) {
  std::string Text;
  const int Pieces = int(Random() % 4);
  for (int I = 0; I < Pieces; ++I) Text += RandomPiece(Random, ++Serial);
  return Text;
}

int32_t WalkFirst(const std::vector<std::string>& Texts, const std::string& Href) {
  for (size_t I = 0; I < Texts.size(); ++I)
    if (FindParamValue(Texts[I], Href).Found) return int32_t(I);
  return -1;
}

// Every href in one slot, or by its length: holders of different hrefs mix.
uint32_t OneSlot(std::string_view) { return 7; }
uint32_t ByLength(std::string_view Href) { return uint32_t(Href.size() % 3); }

void CheckAgainstWalk(THrefIndex& Index, const std::vector<std::string>& Texts, const std::string& Step) {
  for (const std::string& Href : Hrefs) {
    const int32_t Found =
        Index.FindFirst(Href, [&](int32_t I) { return FindParamValue(Texts[size_t(I)], Href).Found; });
    ASSERT_EQ(Found, WalkFirst(Texts, Href)) << "href \"" << Href << "\" after " << Step;
  }
}

struct THashCase {
  const char* Name;
  THrefIndex::THash Hash;
};

class HrefIndexEdits : public ::testing::TestWithParam<THashCase> {};

TEST_P(HrefIndexEdits, FindsWhatAWalkFindsAfterRandomEdits) {
  std::mt19937 Random(12345);
  THrefIndex Index(GetParam().Hash);
  std::vector<std::string> Texts;
  int Serial = 0;
  for (int Step = 0; Step < 3000; ++Step) {
    const int32_t N = int32_t(Texts.size());
    const unsigned Op = Random() % 20;
    std::string What;
    if (Op < 8 || N == 0) {
      // Insert: at the end, at the front or anywhere.
      const int32_t At = Op % 3 == 0 ? N : Op % 3 == 1 ? 0 : int32_t(Random() % uint32_t(N + 1));
      Texts.insert(Texts.begin() + At, RandomText(Random, Serial));
      Index.Inserted(At, Texts[size_t(At)], int32_t(Texts.size()));
      What = "insert at " + std::to_string(At);
    } else if (Op < 12) {
      const int32_t At = int32_t(Random() % uint32_t(N));
      Index.Deleting(At, Texts[size_t(At)]);
      Texts.erase(Texts.begin() + At);
      What = "delete at " + std::to_string(At);
    } else if (Op < 18) {
      // Replace: delete and insert at the same place, as the list box does.
      const int32_t At = Op == 12 ? N - 1 : int32_t(Random() % uint32_t(N));
      Index.Deleting(At, Texts[size_t(At)]);
      Texts[size_t(At)] = RandomText(Random, Serial);
      Index.Inserted(At, Texts[size_t(At)], N);
      What = "replace at " + std::to_string(At);
    } else if (Op == 18) {
      std::vector<uint8_t> Marked(size_t(N), 0);
      for (auto& M : Marked) M = Random() % 4 == 0;
      Index.DeletingMarked(Marked, [&](int32_t I) { return std::string_view(Texts[size_t(I)]); });
      std::vector<std::string> Kept;
      for (int32_t I = 0; I < N; ++I)
        if (!Marked[size_t(I)]) Kept.push_back(Texts[size_t(I)]);
      Texts.swap(Kept);
      What = "deleting marked";
    } else {
      if (Random() % 8 != 0) continue;
      Index.Clear();
      Texts.clear();
      What = "clear";
    }
    CheckAgainstWalk(Index, Texts, What + " (step " + std::to_string(Step) + ")");
  }
}

INSTANTIATE_TEST_SUITE_P(Hashes, HrefIndexEdits,
                         ::testing::Values(THashCase{"Own", nullptr}, THashCase{"OneSlot", &OneSlot},
                                           THashCase{"ByLength", &ByLength}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- Inside the control -------------------------------------------------------------------------

// What GetParam must give: the value in the first item, by a plain walk.
std::string WalkValue(TZendry& List, const std::string& Href) {
  for (int32_t I = 0; I < List.Count(); ++I) {
    const TParamMatch Match = FindParamValue(List.ItemText(I), Href);
    if (Match.Found) return Match.Value;
  }
  return "";
}

std::vector<std::string> ItemTexts(TZendry& List) {
  std::vector<std::string> Texts;
  for (int32_t I = 0; I < List.Count(); ++I) Texts.emplace_back(List.ItemText(I));
  return Texts;
}

TEST(HrefIndexInTheControl, GetParamAndSetParamFollowEveryChangeOfTheItems) {
  std::mt19937 Random(777);
  TZendry List;
  List.resize(200, 100);
  int Serial = 0;
  for (int Step = 0; Step < 600; ++Step) {
    const int32_t N = List.Count();
    const unsigned Op = Random() % 24;
    std::string What;
    if (Op < 7 || N == 0) {
      const int32_t At = Op % 3 == 0 ? N : Op % 3 == 1 ? 0 : int32_t(Random() % uint32_t(N + 1));
      if (At == N && Op % 2 == 0)
        List.Items().Add(RandomText(Random, Serial));
      else
        List.Items().Insert(At, RandomText(Random, Serial));
      What = "insert";
    } else if (Op < 10) {
      List.Items().Delete(int32_t(Random() % uint32_t(N)));
      What = "delete";
    } else if (Op < 13) {
      List.Items().SetStrings(int32_t(Random() % uint32_t(N)), RandomText(Random, Serial));
      What = "replace";
    } else if (Op < 17) {
      // SetParam writes the first holder, and only it.
      const std::string& Href = Hrefs[Random() % Hrefs.size()];
      std::vector<std::string> Expected = ItemTexts(List);
      const int32_t First = WalkFirst(Expected, Href);
      const std::string Value = "s" + std::to_string(++Serial);
      if (First >= 0) ReplaceParamValue(Expected[size_t(First)], Href, Value);
      List.SetParam(Href, Value);
      ASSERT_EQ(ItemTexts(List), Expected) << "SetParam " << Href << " at step " << Step;
      What = "SetParam";
    } else if (Op == 17) {
      List.SetSorted(!List.Sorted());
      What = "Sorted";
    } else if (Op == 18) {
      List.SetItemHeight(List.ItemHeight() == 16 ? 18 : 16);
      What = "re-creation";
    } else if (Op < 21) {
      // Texts equal but for case, so that Duplicates has something to take.
      std::string Text = List.Items().Strings(int32_t(Random() % uint32_t(N)));
      for (char& C : Text)
        if (C >= 'a' && C <= 'z' && Random() % 2) C = char(C - 32);
      List.Items().Add(Text);
      List.SetDuplicates(!List.Duplicates());
      What = "Duplicates";
    } else if (Op == 21) {
      if (Random() % 6 != 0) continue;
      List.Items().Clear();
      What = "clear";
    } else {
      // An item moved: taken out and put in elsewhere.
      const int32_t From = int32_t(Random() % uint32_t(N));
      const std::string Text = List.Items().Strings(From);
      List.Items().Delete(From);
      List.Items().Insert(int32_t(Random() % uint32_t(N)), Text);
      What = "move";
    }
    for (const std::string& Href : Hrefs)
      ASSERT_EQ(List.GetParam(Href), WalkValue(List, Href)) << "href \"" << Href << "\" after " << What << " at step "
                                                             << Step;
  }
}

}  // namespace
