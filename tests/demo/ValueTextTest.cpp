// The demo's values between the item markup and what a person reads and types.
#include <gtest/gtest.h>

#include "demo/ValueText.h"

TEST(ValueText, ShowsTheMarkupAsDrawnAndWritesTypedTextSoItDrawsAsTyped) {
  struct TCase {
    const char* Typed;   // what the boxes show
    const char* Markup;  // what the item holds
  } const Cases[] = {
      {"Desktop", "Desktop"},
      {"", ""},
      {"a<b", "a&lt;b"},
      {"<none>", "&lt;none&gt;"},
      {"R&D", "R&amp;D"},
      // An entity typed as text stays text.
      {"&lt;", "&amp;lt;"},
      {"\xC3\xA9t\xC3\xA9 & co", "\xC3\xA9t\xC3\xA9 &amp; co"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    EXPECT_EQ(MarkupValue(Case.Typed), Case.Markup);
    EXPECT_EQ(ShownValue(Case.Markup), Case.Typed);
  }
}

TEST(ValueText, ShowsMarkupWrittenOtherwiseAsDrawn) {
  EXPECT_EQ(ShownValue("R&D"), "R&D");  // a "&" that starts no entity
  EXPECT_EQ(ShownValue("a>b"), "a>b");
  EXPECT_EQ(ShownValue("&QUOT;x&quot;"), "\"x\"");
}
