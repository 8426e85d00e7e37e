#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "zendry/markup/MarkupText.h"

TEST(MarkupText, PosTextFindsTheFirstOccurrenceIgnoringAsciiCase) {
  struct Case { std::string SubStr, Text; int32_t Pos; } Cases[] = {
      {"BGCOLOR", "<FONT BgColor=#FF0000>", 7},
      {"bgcolor", "<FONT BGCOLOR=#FF0000>", 7},
      {"", "abc", 0},
      {"abc", "", 0},
      {"abcd", "abc", 0},
      {"abc", "abc", 1},
      {"c", "abc", 3},
      {"ab", "xaAbab", 3},                   // a failed candidate, then a match
      {"aab", "aaaab", 3},                   // overlapping candidates
      {"x", "abc", 0},
      {"1<", "a1<", 2},                      // a non-letter first byte
      {"\xC3\xA9", "\xC3\x89\xC3\xA9", 3},   // bytes above 127 match only themselves
      {"\xE9", "\xC9", 0},
      {"[", "{", 0},                         // only a to z change case
  };
  for (const Case& C : Cases) EXPECT_EQ(PosText(C.SubStr, C.Text), C.Pos) << C.SubStr << " in " << C.Text;
}

// The candidate search works in growing windows: a match far beyond the first
// window, or only one letter case present, must still be found exactly.
TEST(MarkupText, PosTextFindsMatchesFarIntoALongText) {
  for (const size_t Gap : {size_t(0), size_t(63), size_t(64), size_t(65), size_t(1000), size_t(5000)}) {
    const std::string Lower = std::string(Gap, 'h') + "href=\"";
    EXPECT_EQ(PosText("HREF=\"", Lower), int32_t(Gap + 1)) << Gap;
    const std::string Mixed = std::string(Gap, 'x') + "h" + std::string(Gap, 'H') + "Href";
    EXPECT_EQ(PosText("href", Mixed), int32_t(2 * Gap + 2)) << Gap;
  }
  EXPECT_EQ(PosText("href", std::string(5000, 'h') + "hre"), 0);
}

TEST(MarkupText, StartsTextComparesOnlyAtTheStart) {
  EXPECT_TRUE(StartsText("<BR>", "<br>x"));
  EXPECT_FALSE(StartsText("<BR>", "x<BR>"));
  EXPECT_FALSE(StartsText("<BR>", "<BR"));
  EXPECT_FALSE(StartsText("", "abc"));
}

TEST(MarkupText, DecodeEntitiesReplacesTheFourEntitiesOnce) {
  struct Case { std::string Run, Decoded; } Cases[] = {
      {"&lt;B&gt;", "<B>"},
      {"&lt;&lt;", "<<"},
      {"&gt;x&lt;", ">x<"},
      {"&amp;&quot;", "&\""},
      {"&LT;&Gt;&AMP;&QuOt;", "<>&\""},
      {"&amp;lt;", "&lt;"},       // a produced "&" starts no entity
      {"&amp;amp;", "&amp;"},
      {"AT&T", "AT&T"},
      {"AT&T&lt;", "AT&T<"},
      {"&&lt;", "&<"},
      {"&nbsp;&#60;", "&nbsp;&#60;"},
      {"&lt", "&lt"},             // cut short at the run's end
      {"&quot", "&quot"},
      {"&", "&"},
      {"", ""},
      {"x&lt;", "x<"},
      {"&lt;x", "<x"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(DecodeEntities(C.Run), C.Decoded) << C.Run;
    // The appending form adds the same to what Out holds, or reports that the
    // run decodes to itself and adds nothing.
    std::string Out = "pre:";
    if (DecodeEntitiesInto(C.Run, Out))
      EXPECT_EQ(Out, "pre:" + C.Decoded) << C.Run;
    else
      EXPECT_TRUE(Out == "pre:" && C.Run == C.Decoded) << C.Run;
  }
}

TEST(MarkupText, DecodeEntitiesKeepsALongRunWhole) {
  const std::string Tail(300, 'x');
  EXPECT_EQ(DecodeEntities("a&lt;" + Tail + "&gt;"), "a<" + Tail + ">");
  std::string Out;
  EXPECT_FALSE(DecodeEntitiesInto(Tail + "&" + Tail, Out));
  EXPECT_TRUE(Out.empty());
}

TEST(MarkupText, MarkupIntegerReadsSignBaseAndLeadingDigits) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  struct Case { std::string Text; int32_t Value; bool Whole; } Cases[] = {
      {"", 0, false},
      {"7", 7, true},
      {"07", 7, true},
      {"12", 12, true},
      {"  12", 12, true},
      {"-2", -2, true},
      {"+3", 3, true},
      {"$1F", 31, true},
      {"$1f", 31, true},
      {"-$10", -16, true},
      {"3 ", 3, false},        // stopped early: the digits so far
      {"12px", 12, false},
      {"-5px", 5, false},      // stopped early: no sign
      {"abc", 0, false},
      {"-", 0, false},
      {"$", 0, false},
      {"$G", 0, false},
      {"1F", 1, false},        // hexadecimal only after "$"
      {"\t5", 0, false},       // only code 32 is a blank
      {"- 5", 0, false},
      {"--5", 0, false},
      // Beyond 32 bits: clamped, never wrapped.
      {"2147483647", Max, true},
      {"2147483648", Max, true},
      {"-2147483648", Min, true},
      {"-2147483649", Min, true},
      {"99999999999999999999999", Max, true},
      {"-99999999999999999999999", Min, true},
      {"-99999999999999999999999px", Max, false},
      {"$7FFFFFFF", Max, true},
      {"$FFFFFFFF", Max, true},
      {"-$80000000", Min, true},
      {"000000000000000000000042", 42, true},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(MarkupInteger(C.Text), C.Value) << "'" << C.Text << "'";
    int32_t Value = -99;
    EXPECT_EQ(TryMarkupInteger(C.Text, Value), C.Whole) << "'" << C.Text << "'";
    EXPECT_EQ(Value, C.Value) << "'" << C.Text << "'";
  }
}

TEST(MarkupText, UnwrapHashTagUnwrapsOnlyTheFirstGroup) {
  struct Case { std::string Text, Unwrapped; } Cases[] = {
      {"a<#12>b", "a#12b"},
      {"<#1 <B>x", "#1 <Bx"},   // the first ">" after the "#" is the B tag's
      {"abc", "abc"},
      {"a<b>", "a<b>"},
      {"<#1><#2>", "#1<#2>"},
      {"<#", "#"},
      {"<#>", "#"},
      {"><#", ">#"},            // a ">" before the group stays
      {"< #1>", "< #1>"},
      {"<<#1>>", "<#1>"},
      {"", ""},
  };
  for (const Case& C : Cases) EXPECT_EQ(UnwrapHashTag(C.Text), C.Unwrapped) << C.Text;
}

TEST(MarkupText, UnwrapHashTagInPlaceStartsAtTheCursor) {
  std::string Text = "<#1> b <#2> c";
  EXPECT_TRUE(UnwrapHashTagInPlace(Text, 1));
  EXPECT_EQ(Text, "<#1> b #2 c");
  EXPECT_FALSE(UnwrapHashTagInPlace(Text, 2));
  EXPECT_FALSE(UnwrapHashTagInPlace(Text, 100));
  EXPECT_EQ(Text, "<#1> b #2 c");
  EXPECT_TRUE(UnwrapHashTagInPlace(Text, 0));
  EXPECT_EQ(Text, "#1 b #2 c");
}
