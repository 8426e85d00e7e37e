#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/markup/DrawHarness.h"
#include "tests/support/DemoOrder.h"
#include "zendry/markup/MarkupLayout.h"

// Lines of mixed direction on the fixed-metric canvas: every byte but a UTF-8
// continuation byte is 6 px wide, so a Hebrew letter is 6 px; lines start one
// pixel right of the block's left edge and the block is 329 px wide. The
// canvas answers the embedding levels each test gives it, one digit per
// character of a line's text, as the bidirectional algorithm resolves them
// (a gap an indent or a bullet leaves is a tab; an image is U+FFFC).
namespace {

// Hebrew letters, two bytes each.
const std::string A = "\xD7\x90", B = "\xD7\x91", G = "\xD7\x92", D = "\xD7\x93", H = "\xD7\x94", V = "\xD7\x95",
                  Z = "\xD7\x96", Ch = "\xD7\x97";
const std::string Rlm = "\xE2\x80\x8F";

class MixedDirection : public ::testing::Test {
 protected:
  MixedDirection() {
    H_.Canvas.LevelsAnswer = [this](std::string_view Text, TTextDirection Direction) {
      std::vector<uint8_t> Levels;
      const auto Found = PerChar.find(std::string(Text));
      const char Default = Direction == tdRightToLeft ? '1' : '0';
      size_t Char = 0;
      for (size_t I = 0; I < Text.size(); ++I) {
        if ((uint8_t(Text[I]) & 0xC0) == 0x80) {
          Levels.push_back(Levels.back());
          continue;
        }
        const char Digit = Found != PerChar.end() && Char < Found->second.size() ? Found->second[Char] : Default;
        Levels.push_back(uint8_t(Digit - '0'));
        ++Char;
      }
      return Levels;
    };
    H_.Canvas.StrongAnswer = [this](std::string_view Text) -> std::optional<TTextDirection> {
      StrongTexts.emplace_back(Text);
      return Strong;
    };
  }

  // "text@left" of every run drawn, in drawing order.
  std::vector<std::string> Lefts() const {
    std::vector<std::string> Out;
    for (const TRecordedCall& Call : H_.Canvas.Calls)
      if (Call.Kind == ckRun) Out.push_back(Call.Text + "@" + std::to_string(Call.Rect.Left));
    return Out;
  }

  TDrawHarness H_;
  std::map<std::string, std::string> PerChar;  // line text -> levels, one digit per character
  std::optional<TTextDirection> Strong;
  std::vector<std::string> StrongTexts;
};

TEST_F(MixedDirection, RightToLeftWordsInALeftToRightLineKeepTheirOrderAndBlanks) {
  // "ab " stays; the Hebrew stretch is reversed as a whole; the blank after it,
  // between right-to-left and left-to-right text, stays left to right.
  PerChar["ab " + A + B + " " + G + D + " cd"] = "00011111000";
  H_.Paint("ab " + A + B + " " + G + D + " cd");
  EXPECT_EQ(Lefts(), (std::vector<std::string>{"ab @1", A + B + " @31", G + D + "@19", " @49", "cd@55"}));
  // What was written stays in its order.
  EXPECT_EQ(H_.Results.PlainText, "ab " + A + B + " " + G + D + " cd");
  EXPECT_EQ(H_.Canvas.LevelsCalls, 1);
}

TEST_F(MixedDirection, RightToLeftParagraphsPlaceTheirPiecesFromTheRight) {
  struct TCase {
    const char* Name;
    std::string Text;
    std::string LineText;
    std::string Levels;
    std::vector<std::string> Expected;
  };
  const std::vector<TCase> Cases = {
      // A bold word inside the phrase stays where the phrase puts it. The
      // line is 48 px wide and ends at the block's right edge.
      {"bold word", A + B + " <B>" + G + D + "</B> " + H + V, A + B + " " + G + D + " " + H + V, "11111111",
       {A + B + " @311", G + D + "@299", " @293", H + V + "@281"}},
      // Digits are a left-to-right stretch inside; the blank after them is
      // the paragraph's, so the run "12 " is drawn in two pieces.
      {"number", A + B + " 12 " + G + D, A + B + " 12 " + G + D, "11122111",
       {A + B + " @311", "12@299", " @293", G + D + "@281"}},
      // A left-to-right word with its trailing "!": the "!" at the line's end
      // is the paragraph's, so it stands at the far left, drawn after a
      // right-to-left mark (no width on a real canvas) that makes the canvas
      // draw it right to left, as a bracket must be to show mirrored.
      {"latin and punctuation", A + B + " cd!", A + B + " cd!", "111221",
       {A + B + " @311", "cd@299", Rlm + "!@293"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    PerChar.clear();
    PerChar[Case.LineText] = Case.Levels;
    Strong = tdRightToLeft;
    H_.Paint(Case.Text);
    EXPECT_EQ(Lefts(), Case.Expected);
  }
}

TEST_F(MixedDirection, ParagraphDirectionAndAlignment) {
  struct TCase {
    const char* Name;
    std::string Text;
    TMarkupDirection Direction;
    TTextDirection Layout;
    std::optional<TTextDirection> Strong;
    int32_t FirstLeft;  // of the run drawn first
    int32_t Align = -1;  // the options' alignment of lines without their own
  };
  const std::string Hebrew = A + B + G;  // 18 px
  const std::vector<TCase> Cases = {
      {"latin, left-to-right list", "abc", mdAuto, tdLeftToRight, std::nullopt, 1},
      // In a right-to-left list a left-to-right item keeps its order and stands at the right.
      {"latin, right-to-left list", "abc", mdAuto, tdRightToLeft, tdLeftToRight, 311},
      // No strong character: the list's direction.
      {"digits, right-to-left list", "123", mdAuto, tdRightToLeft, std::nullopt, 311},
      {"hebrew, left-to-right list", Hebrew, mdAuto, tdLeftToRight, tdRightToLeft, 311},
      {"hebrew forced left to right", Hebrew, mdLeftToRight, tdLeftToRight, tdRightToLeft, 1},
      {"latin forced right to left", "abc", mdRightToLeft, tdLeftToRight, tdLeftToRight, 311},
      // P align says where, in either direction.
      {"left in a right-to-left paragraph", "<P align=\"left\">" + Hebrew, mdAuto, tdLeftToRight, tdRightToLeft, 1},
      {"right in a left-to-right paragraph", "<P align=\"right\">abc", mdAuto, tdLeftToRight, std::nullopt, 311},
      {"center in a right-to-left paragraph", "<P align=\"center\">" + Hebrew, mdAuto, tdRightToLeft,
       tdRightToLeft, 1 + (328 - 18) / 2},
      // The options' alignment places lines without one of their own, in either direction;
      // a P tag's still wins.
      {"options right, left-to-right", "abc", mdAuto, tdLeftToRight, std::nullopt, 311, taRightJustify},
      {"options left, right-to-left list", Hebrew, mdAuto, tdRightToLeft, tdRightToLeft, 1, taLeftJustify},
      {"options center", "abc", mdAuto, tdLeftToRight, std::nullopt, 1 + (328 - 18) / 2, taCenter},
      {"P align over the options", "<P align=\"left\">abc", mdAuto, tdLeftToRight, std::nullopt, 1, taRightJustify},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    H_.Options.Direction = Case.Direction;
    H_.Options.LayoutDirection = Case.Layout;
    H_.Options.Align = Case.Align;
    Strong = Case.Strong;
    H_.Paint(Case.Text);
    const std::vector<TRecordedCall> Runs = H_.Canvas.Runs();
    ASSERT_FALSE(Runs.empty());
    EXPECT_EQ(Runs[0].Rect.Left, Case.FirstLeft);
  }
}

TEST_F(MixedDirection, TheFirstStrongCharacterIsLookedForInTheTextWithoutItsTags) {
  H_.Paint("<B><FONT color=\"clRed\">12 " + A + "</FONT></B>");
  EXPECT_EQ(StrongTexts, std::vector<std::string>{"12 " + A});
}

TEST_F(MixedDirection, LeftToRightTextsNeverAskForTheAlgorithm) {
  for (const char* Item : DemoOrderItems) {
    H_.Paint(Item);
    H_.HitTest(Item, 60, 8);
  }
  H_.Paint("<P align=\"right\">caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80");
  EXPECT_EQ(H_.Canvas.StrongCalls, 0);
  EXPECT_EQ(H_.Canvas.LevelsCalls, 0);

  // One right-to-left character (or a mark) asks once per line.
  struct TCase {
    const char* Name;
    std::string Text;
  };
  for (const TCase& Case : std::vector<TCase>{{"hebrew", "ab " + A},
                                               {"arabic", "ab \xD8\xB3"},
                                               {"arabic digit", "ab \xD9\xA3"},
                                               {"right-to-left mark", "ab \xE2\x80\x8F"},
                                               {"isolate", "ab \xE2\x81\xA7x\xE2\x81\xA9"},
                                               {"presentation form", "ab \xEF\xBB\xB7"}}) {
    SCOPED_TRACE(Case.Name);
    H_.Canvas.LevelsCalls = 0;
    H_.Paint(Case.Text + "<BR>second line");
    EXPECT_EQ(H_.Canvas.LevelsCalls, 1);  // the second line holds none
  }
}

// "<A>ab אב</A> גד" in a left-to-right paragraph: the anchor's Hebrew word
// joins the Hebrew stretch after it, so the anchor is drawn in two pieces
// with the word "גד" between them: "ab " at 1..19, "גד" at 19..31, " " at
// 31..37, "אב" at 37..49.
class SplitAnchor : public MixedDirection {
 protected:
  SplitAnchor() { PerChar["ab " + A + B + " " + G + D] = "00011111"; }
  const std::string Text = "<A href=\"h\">ab " + A + B + "</A> " + G + D;
};

TEST_F(SplitAnchor, DrawnInPiecesAndHitOnEach) {
  H_.Paint(Text);
  EXPECT_EQ(Lefts(), (std::vector<std::string>{"ab @1", A + B + "@37", " @31", G + D + "@19"}));

  struct TCase {
    int32_t X;
    int32_t Anchor;
    int32_t RectLeft, BoxLeft, Right;
  };
  for (const TCase& Case : std::vector<TCase>{{10, 1, 0, 1, 19}, {43, 1, 36, 37, 49}, {25, -1, 0, 0, 0}}) {
    SCOPED_TRACE(Case.X);
    H_.Results = TMarkupResults{};
    const bool Hit = H_.HitTest(Text, Case.X, 8);
    EXPECT_EQ(Hit, Case.Anchor > 0);
    EXPECT_EQ(H_.Results.HitAnchor, Case.Anchor);
    if (Case.Anchor < 0) continue;
    EXPECT_EQ(H_.Results.HitHref, "h");
    // Left to right, HitRect's left edge is the piece's offset from the line's start.
    EXPECT_EQ(H_.Results.HitRect, (TRect{Case.RectLeft, 0, Case.Right, 13}));
    EXPECT_EQ(H_.Results.HitBox, (TRect{Case.BoxLeft, 0, Case.Right, 13}));
    EXPECT_EQ(H_.Results.HitBounds, (TRect{1, 0, 49, 13}));
    EXPECT_TRUE(H_.Results.HitPlaced);
    // A kept layout hit-tests the same.
    TMarkupLayoutOptions Layout;
    Layout.Direction = H_.Options.Direction;
    Layout.LayoutDirection = H_.Options.LayoutDirection;
    TMarkupResults Kept;
    EXPECT_TRUE(HitTestMarkup(LayoutMarkup(H_.Canvas, Text, Rect(0, 0, 329, 16), Layout), Case.X, 8, Kept));
    EXPECT_EQ(Kept.HitRect, H_.Results.HitRect);
    EXPECT_EQ(Kept.HitBox, H_.Results.HitBox);
    EXPECT_TRUE(Kept.HitPlaced);
  }
  // An anchor on a line that is not placed is hit as before.
  H_.Results = TMarkupResults{};
  EXPECT_TRUE(H_.HitTest("<A href=\"h\">ab</A>", 5, 8));
  EXPECT_FALSE(H_.Results.HitPlaced);
}

TEST_F(SplitAnchor, TheFocusFramesEveryPiece) {
  H_.Options.FocusAnchor = 0;
  H_.Paint(Text);
  const std::vector<TRecordedCall> Frames = H_.CallsOf(ckFocusRect);
  ASSERT_EQ(Frames.size(), 2u);
  EXPECT_EQ(Frames[0].Rect, (TRect{0, 0, 20, 13}));
  EXPECT_EQ(Frames[1].Rect, (TRect{36, 0, 50, 13}));
  EXPECT_EQ(H_.Results.FocusHref, "h");
}

TEST_F(MixedDirection, InARightToLeftLineHitRectCountsFromTheRightStart) {
  // "גד <A>הו</A> זח", all right to left: the line is 48 px wide at 281..329,
  // the anchor at 299..311, 18 px from the line's right end.
  Strong = tdRightToLeft;
  const std::string Text = G + D + " <A href=\"h\">" + H + V + "</A> " + Z + Ch;
  EXPECT_TRUE(H_.HitTest(Text, 305, 8));
  EXPECT_EQ(H_.Results.HitAnchor, 1);
  EXPECT_EQ(H_.Results.HitRect, (TRect{18, 0, 311, 13}));
  EXPECT_EQ(H_.Results.HitBox, (TRect{299, 0, 311, 13}));
  EXPECT_FALSE(H_.HitTest(Text, 290, 8));
}

TEST_F(MixedDirection, BulletsAndIndentsStandAtTheStartEdge) {
  Strong = tdRightToLeft;
  // The bullet's gap is the paragraph's: right of the text, in the last step before it.
  H_.Paint("<UL><LI>" + A + B + "</UL>");
  EXPECT_EQ(Lefts(), (std::vector<std::string>{"\xE2\x80\xA2@317", A + B + "@305"}));
  // An indent counts from the right.
  H_.Paint("<IND x=\"30\">" + A + B);
  EXPECT_EQ(Lefts(), (std::vector<std::string>{A + B + "@287"}));
}

TEST_F(MixedDirection, ImagesAndShadowsStayWithTheirText) {
  TImageList List(16, 16);
  List.Add(TBitmap(16, 16, 0xFF000000u));
  H_.Options.Images = &List;
  Strong = tdRightToLeft;
  // 12 + 6 + 16 + 6 + 12 = 52 px: the line stands at 277..329, the image is
  // the third piece from the right.
  H_.Paint("<SHAD>" + A + B + "</SHAD> <IMG src=\"idx:0\"> " + G + D);
  const std::vector<TRecordedCall> Images = H_.CallsOf(ckDrawImage);
  ASSERT_EQ(Images.size(), 1u);
  EXPECT_EQ(Images[0].Rect.Left, 277 + 12 + 6);
  // The shadow is drawn one pixel right of its run, both at the run's piece.
  EXPECT_EQ(Lefts(), (std::vector<std::string>{A + B + "@318", A + B + "@317", " @311", " @289", G + D + "@277"}));
}

TEST_F(MixedDirection, AnImageAndARunAfterAnUnwrappedGroupTakeTheirOwnPlaces) {
  // The measuring pass reads A, then "<#>" unwrapped to "#", as two words;
  // the pass at the line's place reads the line as it was left, A + "#", as
  // one. The image and the run after it still stand where the measuring
  // pass put them: the run is hit where it is drawn.
  TImageList List(16, 16);
  List.Add(TBitmap(16, 16, 0xFF000000u));
  H_.Options.Images = &List;
  const std::string Text = A + "<#><A href=\"h\"><IMG src=\"idx:0\">s</A>";
  H_.Paint(Text);
  const std::vector<TRecordedCall> Images = H_.CallsOf(ckDrawImage);
  ASSERT_EQ(Images.size(), 1u);
  TRecordedCall S;
  for (const TRecordedCall& Run : H_.Canvas.Runs())
    if (Run.Text == "s") S = Run;
  ASSERT_EQ(S.Text, "s");
  EXPECT_EQ(S.Rect.Left, Images[0].Rect.Left + 16);
  ASSERT_TRUE(H_.HitTest(Text, S.Rect.Left + 3, 8));
  EXPECT_EQ(H_.Results.HitHref, "h");
  ASSERT_TRUE(H_.HitTest(Text, Images[0].Rect.Left + 8, 8));
  EXPECT_EQ(H_.Results.HitHref, "h");
}

TEST_F(MixedDirection, AWordTheMeasuringPassReadAsTwoIsDrawnWhole) {
  // The measuring pass reads A and "#b" ("<#>" unwrapped) as two words; the
  // pass at the line's place reads A + "#b" as one. Every byte of it is
  // drawn, each part where the measuring pass placed it, and hit there.
  struct TCase {
    const char* Name;
    std::string Text;
    std::map<std::string, std::string> Levels;
    std::vector<std::string> Expected;
  };
  const std::vector<TCase> Cases = {
      {"left to right", A + "<#>b c", {}, {A + "@1", "#b @7", "c@25"}},
      // "#b" ends the Hebrew stretch: A stands right of it.
      {"reordered", A + "<#>b", {{A + "#b", "111"}}, {A + "@13", Rlm + "#b@1"}},
      // The tag's step unwraps the first group, the word's the second: the
      // measuring pass reads A + "#b" and "#c", the second pass one word.
      {"in an anchor", "<A href=\"h\">" + A + "<#>b<#>c</A>", {}, {A + "#b@1", "#c@19"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    PerChar = Case.Levels;
    H_.Paint(Case.Text);
    EXPECT_EQ(Lefts(), Case.Expected);
  }
  // The second part of the anchor is hit where it is drawn.
  PerChar.clear();
  const std::string Anchor = "<A href=\"h\">" + A + "<#>b<#>c</A>";
  ASSERT_TRUE(H_.HitTest(Anchor, 25, 8));
  EXPECT_EQ(H_.Results.HitHref, "h");
  EXPECT_FALSE(H_.HitTest(Anchor, 40, 8));
}

TEST_F(MixedDirection, ArabicLettersSplitByATagKeepJoining) {
  // "مرحبا" with its last three letters bold: the pieces are drawn with a
  // zero-width joiner where the word goes on, so the canvas joins them.
  const std::string Mr = "\xD9\x85\xD8\xB1", Hba = "\xD8\xAD\xD8\xA8\xD8\xA7";
  const std::string Zwj = "\xE2\x80\x8D";
  Strong = tdRightToLeft;
  H_.Paint(Mr + "<B>" + Hba + "</B> " + Mr);
  const std::vector<TRecordedCall> Runs = H_.Canvas.Runs();
  ASSERT_EQ(Runs.size(), 4u);
  EXPECT_EQ(Runs[0].Text, Mr + Zwj);
  EXPECT_EQ(Runs[1].Text, Zwj + Hba);
  EXPECT_TRUE(Runs[1].Font.Style.Contains(fsBold));
  EXPECT_EQ(Runs[3].Text, Mr);  // a word after a blank joins nothing
  // Joined pieces are placed as wide as the canvas measures them with their
  // joiners (joined letters are narrower; this canvas gives the joiner 6 px).
  EXPECT_EQ(Runs[1].Rect.Left + 6 + 18, Runs[0].Rect.Left);
}

}  // namespace
