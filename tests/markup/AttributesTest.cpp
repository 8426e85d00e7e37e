#include <gtest/gtest.h>

#include "zendry/markup/MarkupAttributes.h"

TEST(Attributes, TextRunsAsLongAsTheTagBeforeItsClose) {
  // From the 3rd character (the blank), as long as the tag before its ">" (14).
  EXPECT_EQ(AttributeText("<A href=\"case\">Desktop", 3), " href=\"case\">D");
  EXPECT_EQ(AttributeText("<A href=\"case\"", 3), "");
}

TEST(Attributes, ValueIsTheQuotedTextAfterTheName) {
  struct Case { const char* Attributes; const char* Name; const char* Value; } Cases[] = {
      {"href=\"case\">D", "href", "case"},
      {"HREF=\"x\"", "href", "x"},
      {"src=\"a\" width=\"32\"", "width", "32"},
      {"width=32>", "width", ""},
      {"x=\"1\"", "href", "1"},  // absent name: the first quoted text
      {"bgcolor=\"clRed\" color=\"clBlue\"", " color", "clBlue"},
  };
  for (const Case& C : Cases) EXPECT_EQ(AttributeValue(C.Attributes, C.Name), C.Value) << C.Attributes;
}
