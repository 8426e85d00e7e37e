// A line's results count only what the line shows: a word that goes on to
// the next line leaves no trace on the line it leaves, and only a blank that
// was advanced and is still last is taken off the line's width. The second
// column gives what a literal reading of the line loop would report.
#include <gtest/gtest.h>

#include "tests/markup/DrawHarness.h"

namespace {

struct TFigures {
  const char* PlainText;
  int32_t MaxWidth;
  int32_t TotalHeight;
};

void ExpectFigures(TDrawHarness& H, const char* Text, const TFigures& Want) {
  H.Measure(Text, Rect(0, 0, 61, 100));
  EXPECT_EQ(H.Results.PlainText, Want.PlainText) << Text;
  EXPECT_EQ(H.Results.MaxWidth, Want.MaxWidth) << Text;
  EXPECT_EQ(H.Results.TotalHeight, Want.TotalHeight) << Text;
}

}  // namespace

TEST(LineResults, CountOnlyWhatTheLineShows) {
  // Lines of 60 px: 'small ' (36 px) fits, 'BIG' in 20 pt (42 px, 29 high)
  // and 'BIGGER' in 8 pt (36 px) then go to the next line.
  struct Case {
    const char* Text;
    TFigures Mended;
    TFigures Literal;
  } Cases[] = {
      // The word that moves on is not on the first line: not in its height,
      // nor its lowered or raised extents, nor twice in the plain text.
      {"small <FONT size=\"20\">BIG</FONT>", {"small BIG", 42, 13 + 29}, {"small BIGBIG", 42, 29 + 29}},
      {"small <SUB>BIGGER</SUB>", {"small BIGGER", 36, 13 + 13}, {"small BIGGERBIGGER", 36, 16 + 13}},
      {"small <SUP>BIGGER</SUP>", {"small BIGGER", 36, 13 + 13}, {"small BIGGERBIGGER", 36, 16 + 13}},
      // A hidden run advances nothing: its blank takes nothing off, and it
      // leaves the blank before it trailing.
      {"abc<Z> </Z>", {"abc ", 18, 13}, {"abc ", 12, 13}},
      {"ab <Z>x</Z>", {"ab x", 12, 13}, {"ab x", 18, 13}},
      {"ab <Z> </Z>", {"ab  ", 12, 13}, {"ab  ", 12, 13}},
      // A tag that moves the line on after the blank makes it no longer trailing.
      {"ab <IND x=\"40\"><BR>cd", {"ab \rcd", 40, 26}, {"ab \rcd", 34, 26}},
      {"ab <UL><LI>", {"ab ", 30, 13}, {"ab ", 24, 13}},
      {"ab <IMG src=\"idx:0\">", {"ab ", 34, 16}, {"ab ", 28, 16}},
      // Tags that move nothing leave the blank trailing.
      {"ab <B>", {"ab ", 12, 13}, {"ab ", 12, 13}},
      {"ab <IMG src=\"idx:7\">", {"ab ", 12, 13}, {"ab ", 12, 13}},
      {"ab <IND x=\"5\">", {"ab ", 12, 13}, {"ab ", 12, 13}},
  };
  TImageList Images(16, 16);
  Images.Add(TBitmap(16, 16, 0xFF0000FFu));
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Options.Images = &Images;
    ExpectFigures(H, C.Text, C.Mended);
  }
}

TEST(LineResults, FiguresAreTheSameWhenPaintingAndMeasuring) {
  // Painting stops at the bottom, so give it room for both lines.
  const char* Texts[] = {"small <FONT size=\"20\">BIG</FONT>", "small <SUB>BIGGER</SUB>", "abc<Z> </Z>"};
  for (const char* Text : Texts) {
    TDrawHarness Measured, Painted;
    Measured.Measure(Text, Rect(0, 0, 61, 100));
    Painted.Paint(Text, Rect(0, 0, 61, 100));
    EXPECT_EQ(Painted.Results.PlainText, Measured.Results.PlainText) << Text;
    EXPECT_EQ(Painted.Results.MaxWidth, Measured.Results.MaxWidth) << Text;
    EXPECT_EQ(Painted.Results.TotalHeight, Measured.Results.TotalHeight) << Text;
  }
  // The first line is as high as its own text: 'BIG' sits on the second line's bottom.
  TDrawHarness H;
  H.Paint("small <FONT size=\"20\">BIG</FONT>", Rect(0, 0, 61, 100));
  EXPECT_EQ(H.Placed(), (std::vector<std::string>{"small @1,13", "BIG@1,42"}));  // literal: 29 and 58
}

TEST(LineResults, ARightAlignedLineEndingInAHiddenBlankEndsAtTheEdge) {
  struct Case {
    const char* Text;
    int32_t Left;         // of 'abc', lines from 1 to 101
    int32_t LiteralLeft;  // literal reading: 6 px too far right, cut at the edge
  } Cases[] = {
      {"<P align=\"right\">abc<Z> </Z>", 83, 89},
      {"<P align=\"right\">abc<Z> x</Z>", 83, 89},
      // A visible trailing blank still hangs past the edge.
      {"<P align=\"right\">abc ", 83, 83},
      {"<P align=\"center\">abc<Z> </Z>", 42, 45},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text, Rect(0, 0, 101, 100));
    const auto Runs = H.Canvas.Runs();
    ASSERT_FALSE(Runs.empty()) << C.Text;
    EXPECT_EQ(Runs[0].Text.substr(0, 3), "abc") << C.Text;
    EXPECT_EQ(Runs[0].Rect.Left, C.Left) << C.Text;
  }
}

TEST(LineResults, BlanksAndLinesMeasureInTheFontInForce) {
  // 8 pt: 6 px a byte, lines 13 high; 20 pt: 14 px a byte, lines 29 high.
  struct Case {
    const char* Text;
    int32_t MaxWidth;
    int32_t TotalHeight;
  } Cases[] = {
      // The trailing blank taken off is the last word's own: 14 px, then 6 px.
      {"a <FONT size=\"20\">b </FONT>", 12 + 14, 29},
      {"<FONT size=\"20\">a </FONT>b ", 28 + 6, 29},
      // A line begins as high as the font it starts in, whatever font came before.
      {"<FONT size=\"20\">a</FONT><BR>b", 14, 29 + 13},
      {"a<FONT size=\"20\"><BR>b</FONT>", 14, 13 + 29},
      {"a<FONT size=\"20\"></FONT><BR>b", 6, 13 + 13},
  };
  for (const Case& C : Cases) {
    for (TMarkupAction Action : {maMeasure, maPaint}) {
      TDrawHarness H;
      H.Run(C.Text, Rect(0, 0, 329, 100), Action);
      EXPECT_EQ(H.Results.MaxWidth, C.MaxWidth) << C.Text << " action " << int(Action);
      EXPECT_EQ(H.Results.TotalHeight, C.TotalHeight) << C.Text << " action " << int(Action);
    }
  }
}
