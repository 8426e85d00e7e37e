// THrefFilter may only turn away texts that cannot hold the parameter: for
// every text in which FindParamValue finds the href, MayHold is true. Texts
// of every length around the filter's 16-byte steps, anchors at every
// place, hrefs in mixed case.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "zendry/control/HrefFilter.h"
#include "zendry/markup/ParamText.h"

namespace {

struct TFilterCase {
  const char* Text;
  const char* Href;
  bool MayHold;
};

TEST(HrefFilter, TurnsAwayOnlyWhatCannotHoldTheHref) {
  const TFilterCase Cases[] = {
      {"Case : <U><A href=\"case\">Desktop</A></U>", "case", true},
      {"Case : <U><A HREF=\"CaSe\">Desktop</A></U>", "cAsE", true},
      {"<a href=\"\">empty</a>", "", true},
      // Another href, a longer one, one that only begins the same.
      {"Case : <U><A href=\"case\">Desktop</A></U>", "cpu", false},
      {"<A href=\"case12\">Desktop</A>", "case1", false},
      {"<A href=\"case1\">Desktop</A>", "case12", false},
      // Letters compare without case, nothing else does: '@' is not '`'.
      {"<A href=\"@x\">v</A>", "`x", false},
      {"<A href=\"[x\">v</A>", "{x", false},
      {"", "case", false},
      {"href=\"", "", false},
  };
  for (const TFilterCase& C : Cases)
    EXPECT_EQ(THrefFilter(C.Href).MayHold(C.Text), C.MayHold) << C.Text << " / " << C.Href;
}

TEST(HrefFilter, NeverTurnsAwayATextThatHoldsTheHref) {
  std::mt19937 Random(15);
  const std::string Bytes = "aAbBhHrReEfF=\"<>/ :1x\xC3\xA9";
  const std::string Hrefs[] = {"", "b", "ab", "hrefab", "AbBa1", "x\"y", "aaaaaaaaaaaaaaaaaaa"};
  int Held = 0;
  for (int Round = 0; Round < 20000; ++Round) {
    const std::string& Href = Hrefs[Random() % std::size(Hrefs)];
    std::string Text;
    const size_t Length = Random() % 70;
    while (Text.size() < Length) {
      if (Random() % 6 == 0) {
        // An anchor with the href in another case, or a near miss.
        std::string Name = Href;
        for (char& Ch : Name)
          if (Random() % 2) Ch = char(std::toupper(static_cast<unsigned char>(Ch)));
        if (Random() % 4 == 0) Name += 'a';
        Text += (Random() % 2 ? "<A href=\"" : "<a HREF=\"") + Name + "\">v</A>";
      } else {
        Text += Bytes[Random() % Bytes.size()];
      }
    }
    const bool Found = FindParamValue(Text, Href).Found;
    Held += Found;
    if (Found) {
      ASSERT_TRUE(THrefFilter(Href).MayHold(Text)) << Text << " / " << Href;
    }
  }
  EXPECT_GT(Held, 1000);  // the cases reached the texts that hold the href
}

}  // namespace
