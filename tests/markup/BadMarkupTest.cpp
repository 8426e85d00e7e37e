// No markup makes DrawMarkup fail, hang or leave the canvas changed: every
// input below runs in all three modes and in sound, empty and inverted
// rectangles (the sanitizer build checks bounds and overflow).
#include <gtest/gtest.h>

#include <string>

#include "tests/markup/DrawHarness.h"

namespace {

// Reserves the full length first, so thousands of appends don't regrow the buffer; zero Times
// gives an empty string.
std::string Repeat(std::string_view Part, size_t Times) {
  std::string Result;
  Result.reserve(Part.size() * Times);
  for (size_t I = 0; I < Times; ++I) Result.append(Part);
  return Result;
}

}  // namespace

// A crash or hang shows as the test process failing, not through an expectation. What Run returns
// is ignored: only the canvas state and the plain text's length are checked.
TEST(BadMarkup, NothingCrashesHangsOrLeavesTheCanvasChanged) {
  // The text with embedded zero bytes passes its length, 7, because construction from a plain
  // literal would end at the first zero.
  const std::string Texts[] = {
      "<", "<<", "</", "a <", "<B", "<A href=\"", "<A href=\"x\">open", "</A></A></Z></R></UL></P>",
      "<FONT size=\"99999999\">abc def", "<FONT size=\"-2147483648\">x", "<FONT size=\"2147483647\">a b c",
      "<FONT size=\"0\">abc<BR>def", "<IND x=\"2147483647\">x", "<IND x=\"-2147483648\">x",
      "<IND x=\"$7FFFFFFF\">x", "<R a=\"-2147483648\">x", "<FONT size=12 color=red face=>x",
      "<P align=\"right\" bgcolor=\"#\">x", "<BODY bgcolor=\"#f\" background=\"file://\">x",
      "<IMG src=\"idx:-1\" width=\"2147483647\" height=\"2147483647\">x", "<IMG src=\"file://none\">",
      "\xff\xfe<B>\xc3(\xa0\xa1</B>\xe2\x82", std::string("a\0b<B>\0", 7), "&", "&lt", "&amp;lt;&",
      Repeat("<#", 5000), Repeat("<#", 3000) + Repeat(">", 3000), Repeat("<<#", 2000),
      Repeat("a ", 3000) + Repeat("<#", 3000) + ">", Repeat("<UL>", 5000) + "<LI>x" + Repeat("</UL>", 5000),
      Repeat("<LI>", 3000), Repeat("<SUB><SUP>x", 2000), Repeat("<Z>", 2000) + "x",
      Repeat("<A href=\"h\">x", 2000) + Repeat("</A>", 2000), Repeat(" ", 5000), Repeat("<BR>", 3000),
      Repeat("<R a=\"90\">x", 1000), Repeat("<H>", 2000),
  };
  // The last two blocks lie at the ends of the 32-bit range, where adding a width or line height
  // to an edge can overflow.
  const TRect Blocks[] = {Rect(0, 0, 329, 16), Rect(0, 0, 0, 0), Rect(10, 10, -10, -10),
                          Rect(INT32_MAX - 5, INT32_MAX - 5, INT32_MAX, INT32_MAX),
                          Rect(INT32_MIN, INT32_MIN, INT32_MIN + 3, INT32_MIN + 3)};
  TImageList Images(16, 16);
  Images.Add(TBitmap(16, 16, 0xFF00FF00u));
  for (const std::string& Text : Texts) {
    for (const TRect& Block : Blocks) {
      for (TMarkupAction Action : {maPaint, maHitTest, maMeasure}) {
        // A new harness for each run keeps the canvas, options and results of one input from
        // reaching the next.
        TDrawHarness H;
        H.Options.Images = &Images;
        // Three pixels in stays in range even for the extreme blocks: INT32_MAX - 5 + 3 is
        // INT32_MAX - 2.
        H.Options.X = Block.Left + 3;
        H.Options.Y = Block.Top + 3;
        H.Options.FocusAnchor = 0;
        H.Options.ShadowOffset = INT32_MAX;
        // A copy taken before the call, to compare with the font left afterwards.
        const TFont Entry = H.Canvas.Font();
        H.Run(Text, Block, Action);
        EXPECT_EQ(H.Canvas.Font(), Entry);
        EXPECT_EQ(H.Canvas.BrushColor(), clWhite);
        EXPECT_LE(H.Results.PlainText.size(), Text.size() + 3000);  // one carriage return per <BR> at most
      }
    }
  }
}

TEST(BadMarkup, AMegabyteOfMarkupIsLaidOutWhole) {
  // Mixed markup: words, styles, anchors, entities, "<#" groups and blanks.
  const std::string Unit = "word <B>bold</B> <A href=\"p\">anchor</A> &lt;x&gt; <#12> <FONT size=\"9\">f</FONT> ";
  // Unit is 80 bytes, so 1048576 / 80 gives 13107 whole units and no cut tag at the end.
  const std::string Text = Repeat(Unit, (1u << 20) / Unit.size());
  TDrawHarness H;
  // Measuring goes on past the block's 16 px bottom, where painting would stop after one line.
  H.Measure(Text, Rect(0, 0, 329, 16));
  const std::string UnitPlain = "word bold anchor <x> #12 f ";
  // Each unit yields 27 plain bytes, 353889 in all, so line wrapping may neither add nor drop a
  // character.
  EXPECT_EQ(H.Results.PlainText.size(), UnitPlain.size() * (Text.size() / Unit.size()));
  EXPECT_EQ(H.Results.PlainText.substr(0, UnitPlain.size()), UnitPlain);
  EXPECT_EQ(H.Results.AnchorCount, int32_t(Text.size() / Unit.size()));
}
