#include <gtest/gtest.h>

#include <string>

#include "zendry/markup/ParamText.h"

namespace {

const std::string CaseItem = "Case : <U><A href=\"case\">Desktop</A></U>";

}  // namespace

TEST(ParamText, FindsTheValueOfTheFirstAnchorWithTheHref) {
  struct Case { std::string Text, Href; bool Found; std::string Value; int32_t HrefPos; } Cases[] = {
      {CaseItem, "case", true, "Desktop", 14},
      {CaseItem, "CASE", true, "Desktop", 14},
      {CaseItem, "cas", false, "", 0},
      {CaseItem, "cases", false, "", 0},
      {CaseItem, "", false, "", 0},
      {"<A HREF=\"x\">v</A>", "x", true, "v", 4},
      {"<A href = \"x\">v</A>", "x", false, "", 0},  // blanks: no anchor here
      {"<A href='x'>v</A>", "x", false, "", 0},
      {"<A href=\"\">v</A>", "", true, "v", 4},
      {"<A href=\"X\">v</A>", "x", true, "v", 4},
      {"<A href=\"\xC3\x89\">v</A>", "\xC3\xA9", false, "", 0},  // only ASCII letters fold
      {"<A href=\"x\">1</A> <A href=\"x\">2</A>", "x", true, "1", 4},
      {"<A href=\"cpu\">1</A><A href=\"cpuspeed\">2</A>", "cpuspeed", true, "2", 23},
      {"<A href=\"cpuspeed\">2</A><A href=\"cpu\">1</A>", "cpu", true, "1", 28},
      {"<A href=\"name\"></A>", "name", true, "", 4},
      {"<A href=\"x\"><B>v</B></A>", "x", true, "", 4},
      {"<A href=\"x\">v<B>w</B></A>", "x", true, "v", 4},
      {"<A href=\"x\">R&amp;D</A>", "x", true, "R&amp;D", 4},  // raw, not decoded
      {"<A href=\"x\"> v </A>", "x", true, " v ", 4},          // not trimmed
      {"text href=\"x\" >v<", "x", true, "v", 6},               // anywhere, even in plain text
      {"<A href=\"x\">v</a>", "x", true, "v", 4},
      // A text that ends inside the anchor holds no such anchor.
      {"<A href=\"x", "x", false, "", 0},
      {"<A href=\"x\"", "x", false, "", 0},
      {"<A href=\"x\">v", "x", false, "", 0},
      {"", "x", false, "", 0},
      // After a mismatching href the search goes on just after its opening
      // quote: an href=" inside the href, or one whose quote closes it, counts.
      {"<A href=\"href\">v</A>", "href", true, "v", 4},
      {"<A href=\"a\"href=\"b\">v</A>", "b", true, "v", 12},
      {"href=\"ahref=\"b\">v<", "b", true, "v", 8},
  };
  for (const Case& C : Cases) {
    const TParamMatch Match = FindParamValue(C.Text, C.Href);
    EXPECT_EQ(Match.Found, C.Found) << C.Text << " / " << C.Href;
    EXPECT_EQ(Match.Value, C.Value) << C.Text << " / " << C.Href;
    EXPECT_EQ(Match.HrefPos, C.HrefPos) << C.Text << " / " << C.Href;
  }
}

TEST(ParamText, ValuePosIsWhereTheValueBegins) {
  EXPECT_EQ(FindParamValue(CaseItem, "case").ValuePos, int32_t(CaseItem.find("Desktop") + 1));
  EXPECT_EQ(FindParamValue("<A href=\"name\"></A>", "name").ValuePos, 16);
  EXPECT_EQ(FindParamValue(CaseItem, "cpu").ValuePos, 0);
}

TEST(ParamText, ReplaceFirstReplacesOneExactOccurrence) {
  struct Case { std::string Text, Old, New, Result; } Cases[] = {
      {"abcb", "b", "x", "axcb"},
      {"abcb", "B", "x", "abcb"},
      {"", "b", "x", ""},
      {"abc", "", "x", "abc"},
      {"abc", "abc", "", ""},
      {"abc", "c", "cc", "abcc"},
      {"aaa", "aa", "b", "ba"},
  };
  for (const Case& C : Cases) EXPECT_EQ(ReplaceFirst(C.Text, C.Old, C.New), C.Result) << C.Text;
}

TEST(ParamText, ReplaceParamValueRewritesOnlyThatAnchorsValue) {
  struct Case { std::string Text, Href, New; bool Replaced; std::string Result; } Cases[] = {
      {CaseItem, "CASE", "Midi tower", true, "Case : <U><A href=\"case\">Midi tower</A></U>"},
      {CaseItem, "cas", "Midi tower", false, CaseItem},
      // The first of two equal hrefs; the other keeps the same value.
      {"<A href=\"x\">v</A><A href=\"x\">v</A>", "x", "N", true, "<A href=\"x\">N</A><A href=\"x\">v</A>"},
      // An equal value before the anchor stays, being in the untouched head.
      {"<A href=\"y\">v</A><A href=\"x\">v</A>", "x", "N", true, "<A href=\"y\">v</A><A href=\"x\">N</A>"},
      {"<A href=\"cpuspeed\">1</A><A href=\"cpu\">1</A>", "cpu", "2", true,
       "<A href=\"cpuspeed\">1</A><A href=\"cpu\">2</A>"},
      {"<A href=\"cpu\">1</A><A href=\"cpuspeed\">1</A>", "cpuspeed", "2", true,
       "<A href=\"cpu\">1</A><A href=\"cpuspeed\">2</A>"},
      {"<A href=\"name\"></A>", "name", "Bob", true, "<A href=\"name\">Bob</A>"},
      {"<A href=\"name\">Bob</A>", "name", "", true, "<A href=\"name\"></A>"},
      {"<A href=\"x\">v</A>", "x", "v", true, "<A href=\"x\">v</A>"},
      // Inserted verbatim: no escaping.
      {"<A href=\"x\">v</A>", "x", "a<b &amp; \"q\"", true, "<A href=\"x\">a<b &amp; \"q\"</A>"},
      {"<A href=\"x\">R&amp;D</A>", "x", "QA", true, "<A href=\"x\">QA</A>"},
      // A closing tag in lower case is the anchor's closing tag too.
      {"<A href=\"x\">v</a>", "x", "N", true, "<A href=\"x\">N</a>"},
      // A value wrapped in a tag reads as empty: the new one goes before "</A".
      {"<A href=\"x\"><B>v</B></A>", "x", "NEW", true, "<A href=\"x\"><B>v</B>NEW</A>"},
      // The value shown cannot be rewritten in place: nothing changes.
      {"<A href=\"x\">v<B>w</B></A>", "x", "NEW", false, "<A href=\"x\">v<B>w</B></A>"},
      // ... nor the same value in a later anchor.
      {"<A href=\"x\">v<B>w</B></A> <A href=\"y\">v</A>", "x", "NEW", false,
       "<A href=\"x\">v<B>w</B></A> <A href=\"y\">v</A>"},
      {"<A href=\"x\">v<B>w</B></a> <A href=\"y\">v</A>", "x", "NEW", false,
       "<A href=\"x\">v<B>w</B></a> <A href=\"y\">v</A>"},
      // No closing tag at all.
      {"<A href=\"x\">v<B>", "x", "NEW", false, "<A href=\"x\">v<B>"},
      {"<A href=\"x\">v", "x", "NEW", false, "<A href=\"x\">v"},
  };
  for (const Case& C : Cases) {
    std::string Text = C.Text;
    EXPECT_EQ(ReplaceParamValue(Text, C.Href, C.New), C.Replaced) << C.Text;
    EXPECT_EQ(Text, C.Result) << C.Text;
  }
}

TEST(ParamText, AReplacedValueIsFoundAgainUpToItsFirstLessThan) {
  std::string Text = CaseItem;
  ASSERT_TRUE(ReplaceParamValue(Text, "case", "Maxi tower"));
  EXPECT_EQ(FindParamValue(Text, "case").Value, "Maxi tower");
  ASSERT_TRUE(ReplaceParamValue(Text, "case", "a<b"));
  EXPECT_EQ(FindParamValue(Text, "case").Value, "a");
  // The next replacement looks for the value as found ("a"): "b" is no longer
  // directly before the closing tag, so nothing changes.
  EXPECT_FALSE(ReplaceParamValue(Text, "case", "c"));
  EXPECT_EQ(Text, "Case : <U><A href=\"case\">a<b</A></U>");

  Text = "<A href=\"x\"><B>v</B></A>";
  ASSERT_TRUE(ReplaceParamValue(Text, "x", "NEW"));
  EXPECT_EQ(FindParamValue(Text, "x").Value, "");
}

// ParamHrefs lists exactly the hrefs FindParamValue finds, each once.
TEST(ParamText, ParamHrefsAreTheHrefsFindParamValueFinds) {
  struct TCase {
    const char* Text;
    std::vector<std::string> Hrefs;
  } const Cases[] = {
      {"plain", {}},
      {"<A href=\"cpu\">P</A> <A href=\"cpuspeed\">750</A>", {"cpu", "cpuspeed"}},
      {"<A href=\"x\">1</A><A HREF=\"X\">2</A>", {"x"}},
      {"<A href=\"\">e</A><A href=\"n\">v</A>", {"n"}},
      // The name's quote ends in a later anchor's href; the search goes on
      // from the name, as FindParamValue's does.
      {"<A href=\"href=\"x\">v</A>", {"href=", "x"}},
      {"<A href=\"a\">1</A> <A href=\"b\"", {"a"}},    // no ">"
      {"<A href=\"a\">1</A> <A href=\"b\">2", {"a"}},  // no "<"
      {"<A href=\"a", {}},                             // no closing quote
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    EXPECT_EQ(ParamHrefs(Case.Text), Case.Hrefs);
    for (const std::string& Href : Case.Hrefs) EXPECT_TRUE(FindParamValue(Case.Text, Href).Found) << Href;
  }
}
