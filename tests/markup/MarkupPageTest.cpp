// The examples of the markup's page (docs/markup.md), read from the page
// itself and put through the markup check: each example of a kind of problem
// gives that kind, each kind the check has a row of its own, and every other
// piece of markup the page shows gives no problem unless the page calls it a
// mistake. A new or changed example on the page is checked as it stands, so
// the page and the check cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "zendry/markup/MarkupProblems.h"

namespace {

// Examples that are not a whole text (an attribute, a tag with "..." for its
// values, the start of a tag name) are tried in the text given here.
const std::map<std::string, std::string> TriedAs = {
    {"<FONT face=\"...\" size=\"...\" color=\"...\" bgcolor=\"...\">",
     "<FONT face=\"DejaVu Serif\" size=\"12\" color=\"clRed\" bgcolor=\"clYellow\">a</FONT>b"},
    {"<P align=\"left|right|center\" bgcolor=\"...\">",
     "<P align=\"left\" bgcolor=\"clInfoBk\">l</P><P align=\"right\">r<P align=\"center\">c"},
    {"<P align>", "<P align=\"center\">c"},
    {"<BODY bgcolor=\"...\" background=\"file://...\">", "<BODY bgcolor=\"clWindow\" background=\"file://tile.png\">x"},
    {"<IMG src=\"...\" width=\"...\" height=\"...\" align=\"top|middle\">",
     "<IMG src=\"idx:0\" width=\"32\" height=\"20\" align=\"top\"><IMG src=\"ssys:3\" align=\"middle\">"},
    {"<A href = \"x\">", "<A href = \"x\">v</A>"},  // alone it reads as an anchor never closed
    {"</P", "a</P>b"},
    {"<H", "a<HR>b"},
    {"width=\"32\"", "<IMG src=\"idx:0\" width=\"32\">"},
    {"width=32", "<IMG src=\"idx:0\" width=32>"},
    {"align=\"top\"", "<IMG src=\"idx:0\" align=\"top\">x"},
    {"align=\"middle\"", "<IMG src=\"idx:0\" align=\"middle\">x"},
    {"align=top", "<IMG src=\"idx:0\" align=top>x"},
    {"size=3", "<FONT size=3>x</FONT>"},
    {"color=\"red\"", "<FONT color=\"red\">x"},
    {"color=\"ClRed\"", "<FONT color=\"ClRed\">x"},
    {"color=\"clNone\"", "<FONT color=\"clNone\">x"},
    {"bgcolor=\"#fff\"", "<P bgcolor=\"#fff\">x"},
};

// Markup the page shows outside the table of problems as a mistake on
// purpose, with the kind the check gives it.
const std::map<std::string, TMarkupProblemKind> Mistakes = {
    {"<BR/>", mpUnknownTag},
    {"<BR >", mpUnknownTag},
    {"width=32", mpUnquotedValue},
    {"align=top", mpUnquotedValue},
};

std::string ReadPage() {
  std::ifstream In(ZENDRY_MARKUP_PAGE);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> Result;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) Result.push_back(Line);
  return Result;
}

// The `code` spans of a piece of the page; "\|" (a "|" inside a table cell) read as "|".
std::vector<std::string> CodeSpans(const std::string& Text) {
  std::vector<std::string> Spans;
  for (size_t Open = Text.find('`'); Open != std::string::npos; Open = Text.find('`', Open)) {
    const size_t Close = Text.find('`', Open + 1);
    if (Close == std::string::npos) break;
    std::string Span = Text.substr(Open + 1, Close - Open - 1);
    for (size_t At = Span.find("\\|"); At != std::string::npos; At = Span.find("\\|", At)) Span.erase(At, 1);
    Spans.push_back(Span);
    Open = Close + 1;
  }
  return Spans;
}

// The cells of a table row, split at the "|" that are not "\|".
std::vector<std::string> Cells(const std::string& Row) {
  std::vector<std::string> Result;
  std::string Cell;
  for (size_t I = 1; I < Row.size(); ++I) {
    if (Row[I] == '|' && Row[I - 1] != '\\') {
      Result.push_back(Cell);
      Cell.clear();
    } else {
      Cell += Row[I];
    }
  }
  return Result;
}

// A span that is markup: it holds a tag or an entity, or is an attribute
// (`width="32"`, `align=top`). Names of options, kinds and functions are not.
bool IsMarkup(const std::string& Span) {
  if (Span.find('<') != std::string::npos || Span.find('&') != std::string::npos) return true;
  size_t Letters = 0;
  while (Letters < Span.size() && Span[Letters] >= 'a' && Span[Letters] <= 'z') ++Letters;
  return Letters > 0 && Letters < Span.size() && Span[Letters] == '=';
}

std::string Tried(const std::string& Example) {
  const auto Found = TriedAs.find(Example);
  return Found == TriedAs.end() ? Example : Found->second;
}

std::string Describe(const std::vector<TMarkupProblem>& Problems) {
  std::string Out;
  for (const TMarkupProblem& P : Problems)
    Out += std::to_string(P.Offset) + ": " + std::string(MarkupProblemName(P.Kind)) + ": " + P.Message + "\n";
  return Out.empty() ? "(none)" : Out;
}

struct TPage {
  // The table of problems: each kind's name with the examples of its row.
  std::map<std::string, std::vector<std::string>> Kinds;
  // Every other piece of markup the page shows.
  std::set<std::string> Shown;
};

TPage ReadExamples() {
  TPage Page;
  bool InProblems = false;
  for (const std::string& Line : Lines(ReadPage())) {
    if (Line.rfind("| kind | example |", 0) == 0) {
      InProblems = true;
      continue;
    }
    if (InProblems && Line.rfind("|", 0) != 0) InProblems = false;
    if (InProblems) {
      const std::vector<std::string> Row = Cells(Line);
      const std::vector<std::string> Kind = Row.empty() ? std::vector<std::string>() : CodeSpans(Row[0]);
      if (Row.size() < 2 || Kind.size() != 1) continue;  // the "|---|" line
      Page.Kinds[Kind[0]] = CodeSpans(Row[1]);
      continue;
    }
    for (const std::string& Span : CodeSpans(Line))
      if (IsMarkup(Span)) Page.Shown.insert(Span);
  }
  return Page;
}

TEST(MarkupPage, EveryKindHasARowAndItsExamplesGiveIt) {
  const TPage Page = ReadExamples();
  ASSERT_FALSE(Page.Kinds.empty()) << "no table of problems in " << ZENDRY_MARKUP_PAGE;
  std::map<std::string, TMarkupProblemKind> Known;
  for (int K = 0; MarkupProblemName(TMarkupProblemKind(K)) != "problem"; ++K)
    Known[std::string(MarkupProblemName(TMarkupProblemKind(K)))] = TMarkupProblemKind(K);
  for (const auto& [Name, Kind] : Known) EXPECT_TRUE(Page.Kinds.count(Name)) << "the page has no row for " << Name;

  for (const auto& [Name, Examples] : Page.Kinds) {
    const auto Kind = Known.find(Name);
    if (Kind == Known.end()) {
      ADD_FAILURE() << "the page's kind " << Name << " is none the check gives";
      continue;
    }
    EXPECT_FALSE(Examples.empty()) << Name;
    for (const std::string& Example : Examples) {
      const std::string Text = Tried(Example);
      const std::vector<TMarkupProblem> Problems = MarkupProblems(Text);
      bool Found = false;
      for (const TMarkupProblem& P : Problems) Found = Found || P.Kind == Kind->second;
      EXPECT_TRUE(Found) << "the page's example `" << Example << "` of " << Name << ", tried as " << Text
                         << ", gives\n"
                         << Describe(Problems);
    }
  }
}

TEST(MarkupPage, MarkupAsDocumentedGivesNoProblem) {
  const TPage Page = ReadExamples();
  ASSERT_GT(Page.Shown.size(), 20u) << "the page's markup was not found in " << ZENDRY_MARKUP_PAGE;
  for (const std::string& Example : Page.Shown) {
    const std::string Text = Tried(Example);
    const std::vector<TMarkupProblem> Problems = MarkupProblems(Text);
    const auto Mistake = Mistakes.find(Example);
    if (Mistake == Mistakes.end()) {
      EXPECT_EQ(Describe(Problems), "(none)") << "the page's `" << Example << "`, tried as " << Text;
      continue;
    }
    ASSERT_FALSE(Problems.empty()) << "the page's mistake `" << Example << "`, tried as " << Text;
    EXPECT_EQ(MarkupProblemName(Problems.front().Kind), MarkupProblemName(Mistake->second)) << Example;
  }
}

// The tables above name only what the page still shows, so an example taken
// off the page takes its case with it.
TEST(MarkupPage, TheTablesHereNameOnlyWhatThePageShows) {
  const TPage Page = ReadExamples();
  std::set<std::string> OnThePage = Page.Shown;
  for (const auto& [Name, Examples] : Page.Kinds) OnThePage.insert(Examples.begin(), Examples.end());
  for (const auto& [Example, Text] : TriedAs) EXPECT_TRUE(OnThePage.count(Example)) << Example;
  for (const auto& [Example, Kind] : Mistakes) EXPECT_TRUE(Page.Shown.count(Example)) << Example;
}

}  // namespace
