// Line layout on the fixed-metric canvas: words, wrapping, runs, shadows,
// raised and lowered runs, hidden text.
#include <gtest/gtest.h>

#include "tests/markup/DrawHarness.h"

using Placements = std::vector<std::string>;

TEST(MarkupLine, WordsBreakAtBlanksAndTheTooWideWordStays) {
  struct Case {
    const char* Text;
    int32_t Right;  // the block is 0 .. Right wide; lines start at 1
    Placements Runs;
    int32_t MaxWidth;
  } Cases[] = {
      // 'one two ' is 48 px: it fits 49 px, but not 48 (the fit test is strict).
      {"one two three", 50, {"one @1,13", "two @25,13", "three@1,26"}, 42},
      {"one two three", 49, {"one @1,13", "two @1,26", "three@1,39"}, 30},
      // A word wider than any line stays where it is, even after other words.
      {"abcdefghij k", 31, {"abcdefghij @1,13", "k@1,26"}, 60},
      {"a abcdefghij b", 31, {"a @1,13", "abcdefghij @13,13", "b@1,26"}, 72},
      // Every blank is a word of its own; tabs do not split.
      {"a  b", 100, {"a @1,13", " @13,13", "b@19,13"}, 24},
      {"a\tb c", 200, {"a\tb @1,13", "c@61,13"}, 66},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text, Rect(0, 0, C.Right, 100));
    EXPECT_EQ(H.Placed(), C.Runs) << C.Text << " in " << C.Right;
    EXPECT_EQ(H.Results.MaxWidth, C.MaxWidth) << C.Text << " in " << C.Right;
  }
}

TEST(MarkupLine, RunsAreClippedToTheLineAndAdvanceByTheirDecodedText) {
  TDrawHarness H;
  H.Paint("abcdefghij k", Rect(0, 0, 31, 100));
  ASSERT_NE(H.RunOf("abcdefghij "), nullptr);
  EXPECT_EQ(H.RunOf("abcdefghij ")->Rect, Rect(1, 0, 31, 13));
  EXPECT_EQ(H.RunOf("abcdefghij ")->Placement, tpBottomLeft);
}

TEST(MarkupLine, TheSecondPassTakesEveryWordOfItsLine) {
  // Right-aligned, the painting pass gets a rectangle exactly as wide as the
  // line: 'cd' would not pass the fit test there, and must be drawn anyway.
  TDrawHarness H;
  H.Paint("<P align=\"right\">ab cd", Rect(0, 0, 32, 100));
  EXPECT_EQ(H.Placed(), (Placements{"ab @2,13", "cd@20,13"}));
}

TEST(MarkupLine, ShadowsAreDrawnFirstAndOnlyForShadowedRuns) {
  TDrawHarness H;
  H.Options.ShadowColor = clGray;
  H.Options.ShadowOffset = 2;
  H.Paint("ab <SHAD>cd</SHAD> e");
  const auto Runs = H.Canvas.Runs();
  ASSERT_EQ(Runs.size(), 5u);
  EXPECT_EQ(Runs[0].Text, "ab ");
  EXPECT_EQ(Runs[1].Text, "cd");
  EXPECT_EQ(Runs[1].Font.Color, clGray);
  EXPECT_EQ(Runs[1].Rect, Rect(21, 2, 331, 15));
  EXPECT_EQ(Runs[2].Text, "cd");
  EXPECT_EQ(Runs[2].Font.Color, clBlack);
  EXPECT_EQ(Runs[2].Rect, Rect(19, 0, 329, 13));
  EXPECT_EQ(Runs[3].Text, " ");
  EXPECT_EQ(Runs[4].Text, "e");
}

TEST(MarkupLine, RaisedAndLoweredRunsWidenTheLineByAQuarterOfTheirHeight) {
  // 13 px text: a quarter is 3 px.
  struct Case {
    const char* Text;
    int32_t TotalHeight;
    Placements Runs;
  } Cases[] = {
      {"<SUB>2</SUB>", 16, {"2@1,16"}},
      {"a<SUB>2</SUB>b", 16, {"a@1,13", "2@7,16", "b@13,13"}},
      {"a<SUP>2</SUP>b", 16, {"a@1,16", "2@7,13", "b@13,16"}},
      {"a<SUP>2</SUP><SUB>3</SUB>", 19, {"a@1,16", "2@7,13", "3@13,19"}},
      // One closing tag ends both.
      {"<SUP>2</SUB>b", 16, {"2@1,13", "b@7,16"}},
      // Cleared at every line: 'b' is not lowered.
      {"<SUB>a<BR>b", 29, {"a@1,16", "b@1,29"}},
      // Bigger text sets the extent: 20 pt is 29 px high, a quarter 7 px.
      {"a<SUP><FONT size=\"20\">b</FONT></SUP>", 36, {"a@1,36", "b@7,29"}},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text, Rect(0, 0, 329, 100));
    EXPECT_EQ(H.Results.TotalHeight, C.TotalHeight) << C.Text;
    EXPECT_EQ(H.Placed(), C.Runs) << C.Text;
  }
}

TEST(MarkupLine, HiddenRunsTakeNoWidthButCountInHeightAndPlainText) {
  struct Case {
    const char* Text;
    int32_t Right;
    Placements Runs;
    const char* PlainText;
    int32_t MaxWidth;
    int32_t TotalHeight;
  } Cases[] = {
      {"<Z>abc</Z>def", 329, {"def@1,13"}, "abcdef", 18, 13},
      {"<Z><FONT size=\"20\">abc</FONT></Z>def", 329, {"def@1,29"}, "abcdef", 18, 29},
      // Hidden words are taken however full the line is.
      {"abcd<Z> efghijklmnop</Z>x", 31, {"abcd@1,13", "x@1,26"}, "abcd efghijklmnopx", 24, 26},
  };
  for (const Case& C : Cases) {
    TDrawHarness H;
    H.Paint(C.Text, Rect(0, 0, C.Right, 100));
    EXPECT_EQ(H.Placed(), C.Runs) << C.Text;
    EXPECT_EQ(H.Results.PlainText, C.PlainText) << C.Text;
    EXPECT_EQ(H.Results.MaxWidth, C.MaxWidth) << C.Text;
    EXPECT_EQ(H.Results.TotalHeight, C.TotalHeight) << C.Text;
  }
}

TEST(MarkupLine, EntitiesAreDrawnDecodedAndStepThroughTheTextAsWritten) {
  TDrawHarness H;
  H.Paint("x&lt;y z");
  EXPECT_EQ(H.Placed(), (Placements{"x<y @1,13", "z@25,13"}));
  EXPECT_EQ(H.Results.PlainText, "x<y z");
}
