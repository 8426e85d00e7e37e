// The parameters of an item as it shows them, on the fixed-metric canvas:
// every byte 6 px wide, a line 13 px high, the text starting 1 px inside the
// rectangle.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/control/ItemParams.h"

namespace {

std::string Text(const TRect& R) {
  return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom);
}

struct TParamCase {
  const char* Name;
  const char* Markup;
  TRect Rect;
  int32_t Anchor;
  int32_t Count;  // anchors in the lines that show
  bool Found;
  const char* Href;
  const char* Shown;
  const char* Frame;    // nullptr: not checked
  bool Hit;
  const char* HitRect;  // nullptr: not checked
};

const TParamCase Cases[] = {
    // "Case : " is 42 px: the anchor runs from 43 to 85, its frame one more on either side.
    {"one anchor", "Case : <A href=\"case\">Desktop</A>", {0, 0, 300, 16}, 0, 1, true, "case", "Desktop",
     "42,0,86,13", true, "42,0,85,13"},
    {"entities decoded, the last blank dropped", "<A href=\"a\">x &lt; y</A> <A href=\"b\">two </A>",
     {0, 0, 300, 16}, 0, 2, true, "a", "x < y", "0,0,32,13", true, nullptr},
    {"the second of two", "<A href=\"a\">x &lt; y</A> <A href=\"b\">two </A>", {0, 0, 300, 16}, 1, 2, true, "b",
     "two", "36,0,62,13", true, "36,0,61,13"},
    {"text a FONT tag colours counts", "<A href=\"a\"><FONT color=\"clRed\">red</FONT> tail</A>", {0, 0, 300, 16},
     0, 1, true, "a", "red tail", nullptr, true, nullptr},
    {"a rectangle away from the origin", "Case : <A href=\"case\">Desktop</A>", {20, 32, 320, 48}, 0, 1, true,
     "case", "Desktop", "62,32,106,45", true, "42,32,105,45"},
    // The first line holds "one and some "; the next does not show.
    {"an anchor on a line that does not show", "<A href=\"a\">one</A> and some words <A href=\"b\">two</A>",
     {0, 0, 80, 16}, 1, 1, false, "", "", nullptr, false, nullptr},
    // Its closing tag lies beyond the line that shows: a press hits it with
    // the item's text rectangle.
    {"an anchor running past the lines that show", "<A href=\"a\">one two three</A>", {0, 0, 60, 16}, 0, 1, true,
     "a", "one two", "0,0,50,13", true, "0,0,60,16"},
    {"an empty anchor shows nothing to press", "x <A href=\"e\"></A> y", {0, 0, 300, 16}, 0, 1, true, "", "",
     nullptr, false, nullptr},
    {"no such anchor", "Case : <A href=\"case\">Desktop</A>", {0, 0, 300, 16}, 1, 1, false, "", "", nullptr, false,
     nullptr},
    {"no anchor at all", "plain text", {0, 0, 300, 16}, 0, 0, false, "", "", nullptr, false, nullptr},
};

class ItemParamsTest : public ::testing::TestWithParam<TParamCase> {};

}  // namespace

TEST_P(ItemParamsTest, LaysTheAnchorOutAsTheItemShowsIt) {
  const TParamCase& C = GetParam();
  TFixedMetricCanvas Canvas;
  EXPECT_EQ(CountItemParams(Canvas, C.Markup, C.Rect, nullptr), C.Count);
  TItemParam Param;
  Param.Href = "untouched";
  ASSERT_EQ(LayoutItemParam(Canvas, C.Markup, C.Rect, nullptr, C.Anchor, Param), C.Found);
  if (!C.Found) {
    EXPECT_EQ(Param.Href, "untouched");
    return;
  }
  EXPECT_EQ(Param.Href, C.Href);
  EXPECT_EQ(Param.Text, C.Shown);
  if (C.Frame) {
    EXPECT_EQ(Text(Param.Frame), C.Frame);
  }
  EXPECT_EQ(Param.Hit, C.Hit);
  if (C.HitRect) {
    EXPECT_EQ(Text(Param.HitRect), C.HitRect);
  }
  // Nothing was drawn, and the canvas font is as it was.
  EXPECT_TRUE(Canvas.Calls.empty());
  EXPECT_EQ(Canvas.Font().Color, clBlack);
}

INSTANTIATE_TEST_SUITE_P(Anchors, ItemParamsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TParamCase>& Info) {
                           std::string Name;
                           for (const char* P = Info.param.Name; *P; ++P)
                             Name += std::isalnum(static_cast<unsigned char>(*P)) ? *P : '_';
                           return Name;
                         });

// An anchor holding only an image gives its href through the press it can take.
TEST(ItemParamsImageTest, AnAnchorOfAnImageAloneIsFoundByItsPress) {
  TFixedMetricCanvas Canvas;
  TImageList Images(16, 16);
  Images.Add(TBitmap(16, 16, 0xFF00FF00u));
  TItemParam Param;
  ASSERT_TRUE(LayoutItemParam(Canvas, "<A href=\"pic\"><IMG src=\"idx:0\"></A> text", TRect{0, 0, 300, 16}, &Images, 0,
                              Param));
  EXPECT_EQ(Param.Href, "pic");
  EXPECT_EQ(Param.Text, "");
  EXPECT_TRUE(Param.Hit);
  // The same anchor among the others: a trace colour that the canvas font
  // already has would take every run of the item.
  Canvas.SetFont([&] {
    TFont Font = Canvas.Font();
    Font.Color = 0x00010203;
    return Font;
  }());
  ASSERT_TRUE(LayoutItemParam(Canvas, "before <A href=\"a\">x</A> after", TRect{0, 0, 300, 16}, nullptr, 0, Param));
  EXPECT_EQ(Param.Text, "x");
}
