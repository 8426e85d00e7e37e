#include <gtest/gtest.h>

#include <random>
#include <string>

#include "zendry/markup/MarkupText.h"
#include "zendry/markup/RemainingText.h"

namespace {

// The word rule on a plain string.
std::string PlainWord(const std::string& Text) {
  const size_t Stop = Text.find_first_of("< ");
  if (Stop == std::string::npos) return Text;
  return Text.substr(0, Text[Stop] == ' ' ? Stop + 1 : Stop);
}

// Walks Text as a line does (a word, an unwrap, a tag) on the cursor and, side
// by side, on a plain string with the plain UnwrapHashTag, and fails at the
// first difference.
// What was taken since the start, as Between gives it back, is checked at
// every step too: it is what a line's second pass walks.
void WalkBothWays(const std::string& Text) {
  TRemainingText Cursor(Text);
  std::string Plain = Text;
  std::string Taken, Scratch;
  for (int Step = 0; !Plain.empty(); ++Step) {
    ASSERT_LT(Step, 1000) << Text;
    const std::string Word = PlainWord(Plain);
    ASSERT_EQ(Cursor.Word(), Word) << Text << " at step " << Step;
    Plain.erase(0, Word.size());
    Cursor.Remove(Word.size());
    Taken += Word;
    ASSERT_EQ(Cursor.Between(0, Cursor.Offset(), Scratch), Taken) << Text << " at step " << Step;

    Plain = UnwrapHashTag(Plain);
    Cursor.UnwrapHashTag();
    ASSERT_EQ(Cursor.Rest(), Plain) << Text << " at step " << Step;
    ASSERT_EQ(Cursor.Size(), Plain.size());

    if (!Plain.empty() && Plain[0] == '<') {
      ASSERT_EQ(Cursor.First(), '<');
      const size_t Close = Plain.find('>');
      ASSERT_EQ(Cursor.Find('>'), Close) << Text;
      const size_t Tag = Close == std::string::npos ? Plain.size() : Close + 1;
      ASSERT_EQ(Cursor.Front(Tag), Plain.substr(0, Tag));
      // A window past the tag, as the tag step reads its attributes.
      ASSERT_EQ(Cursor.Front(2 * Tag + 3), Plain.substr(0, 2 * Tag + 3));
      Taken += Plain.substr(0, Tag);
      Plain.erase(0, Tag);
      Cursor.Remove(Tag);
      ASSERT_EQ(Cursor.Between(0, Cursor.Offset(), Scratch), Taken) << Text << " at step " << Step;
    }
  }
  EXPECT_TRUE(Cursor.Empty()) << Text;
}

}  // namespace

TEST(RemainingText, WordsFollowTheFirstTagOrBlank) {
  struct Case { const char* Text; const char* Word; } Cases[] = {
      {"one two", "one "}, {"ab<B>c", "ab"}, {"<B>c", ""}, {"ab c<B>", "ab "},
      {"  b", " "},        {"abc", "abc"},   {"", ""},      {"a\tb c", "a\tb "},
  };
  for (const Case& C : Cases) {
    TRemainingText Text(C.Text);
    EXPECT_EQ(Text.Word(), C.Word) << C.Text;
  }
}

TEST(RemainingText, UnwrappingMatchesThePlainStringOnTrickyInputs) {
  const char* Cases[] = {
      "<<#",           "<#<#>>",       "a<#1 <B>x",   "<<<#>>>",       "#<#>",          "<#",
      "<#>",           "<##>>",        "a <#b <#c> d> e", "<<#<#x>y>z", "x<><#>",        "<#12> <#34>",
      "<B <#x>y>z",    "<<#a> b <#c>", "a b c <#1> d", "<#<<#>>>",     "< <#> > <# >", "<#a<#b<#c>>>d",
      "ab<<<<<#>>>>>cd", "<#>>>", "><#<#",
  };
  for (const char* Text : Cases) WalkBothWays(Text);
}

TEST(RemainingText, UnwrappingMatchesThePlainStringOnGeneratedInputs) {
  // Short texts over the bytes that matter cover the orders a table misses.
  std::mt19937 Random(20240531);
  const char Alphabet[] = {'<', '#', '>', ' ', 'a'};
  for (int I = 0; I < 3000; ++I) {
    std::string Text;
    const int Length = int(Random() % 14);
    for (int K = 0; K < Length; ++K) Text.push_back(Alphabet[Random() % 5]);
    WalkBothWays(Text);
    if (HasFailure()) return;
  }
}
