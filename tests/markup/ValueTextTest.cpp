// Values between the item markup and what a person reads and types, in the
// two escaping forms: typed text, and markup given to SetParam.
#include <gtest/gtest.h>

#include "zendry/markup/ValueText.h"

TEST(ValueText, TypedTextIsWrittenSoItDrawsAsTypedAndShowsAsTyped) {
  struct TCase {
    const char* Typed;   // what an edit box shows
    const char* Markup;  // what the item holds
  } const Cases[] = {
      {"Desktop", "Desktop"},
      {"", ""},
      {"a<b", "a&lt;b"},
      {"<none>", "&lt;none&gt;"},
      {"R&D", "R&amp;D"},
      {"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
      // A value that would name another anchor stays text.
      {"href=\"cpu\"", "href=&quot;cpu&quot;"},
      // An entity typed as text stays text.
      {"&lt;", "&amp;lt;"},
      {"\xC3\xA9t\xC3\xA9 & co", "\xC3\xA9t\xC3\xA9 &amp; co"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    EXPECT_EQ(MarkupValue(Case.Typed), Case.Markup);
    EXPECT_EQ(ShownValue(Case.Markup), Case.Typed);
    // The markup form adds nothing to what the typed form wrote.
    EXPECT_EQ(ParamValueMarkup(Case.Markup), Case.Markup);
  }
}

TEST(ValueText, MarkupGivenAsAValueKeepsItsEntitiesAndLosesItsSyntax) {
  struct TCase {
    const char* Given;
    const char* Written;
  } const Cases[] = {
      {"R&amp;D", "R&amp;D"},
      {"a<b & c", "a&lt;b & c"},
      {"x>y", "x&gt;y"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"<A href=\"b\">evil</A>", "&lt;A href=&quot;b&quot;&gt;evil&lt;/A&gt;"},
      {"&", "&"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Given);
    EXPECT_EQ(ParamValueMarkup(Case.Given), Case.Written);
  }
}

TEST(ValueText, ShowsMarkupWrittenOtherwiseAsDrawn) {
  EXPECT_EQ(ShownValue("R&D"), "R&D");  // a "&" that starts no entity
  EXPECT_EQ(ShownValue("a>b"), "a>b");
  EXPECT_EQ(ShownValue("&QUOT;x&quot;"), "\"x\"");
  EXPECT_EQ(ShownValue("&amp;lt;"), "&lt;");  // decoded once, not twice
}
