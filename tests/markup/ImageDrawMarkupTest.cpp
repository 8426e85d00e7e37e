/*
 * Runs whole markup strings with IMG tags or a BODY background through DrawMarkup on a recording
 * canvas, then compares the recorded calls and the returned results with worked-out pixel
 * positions. Paint empties the call list and the results before drawing, so what a test reads
 * afterwards comes from that one call. Tests of hit-testing and measuring call DrawMarkup
 * themselves, because Paint fixes the action to maPaint. Options stay set between calls within a
 * test, while the framework builds a fresh fixture for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/DrawMarkup.h"

// Inline images through the whole DrawMarkup call. The canvas font is 13
// pixels high and 6 wide per character; lines start one pixel right of the
// block's left edge.
namespace {

class ImagesInMarkup : public ::testing::Test {
 protected:
  ImagesInMarkup() : List(16, 16) {
    // The index sits in the lowest colour byte, so the three bitmaps differ. Valid list indexes
    // are 0 to 2.
    for (int I = 0; I < 3; ++I) List.Add(TBitmap(16, 16, 0xFF000000u | uint32_t(I)));
    Options.Images = &List;
    Canvas.Files["c:\\pic.bmp"] = TBitmap(20, 10, 0xFF0000FFu);
    Canvas.Files["tile.bmp"] = TBitmap(16, 8, 0xFF00FF00u);
    // These names make a load throw. A name that is simply absent, such as nothing.bmp, draws
    // nothing and raises no error.
    Canvas.Unreadable = {"broken.bmp", "broken"};
    Canvas.IconIndexes["c:\\"] = 5;
  }

  bool Paint(const std::string& Text, TRect Block = Rect(0, 0, 200, 100)) {
    Canvas.Calls.clear();
    Results = TMarkupResults{};
    return DrawMarkup(Canvas, Text, Block, maPaint, Options, Results);
  }

  // Picks out the four kinds of call that can place an inline image, in drawing order. Background
  // tiles are a different kind, so the BODY test walks Canvas.Calls itself.
  std::vector<TRecordedCall> Images() const {
    std::vector<TRecordedCall> Result;
    for (const TRecordedCall& Call : Canvas.Calls)
      if (Call.Kind == ckDraw || Call.Kind == ckStretchDraw || Call.Kind == ckCopyPixels || Call.Kind == ckDrawImage)
        Result.push_back(Call);
    return Result;
  }

  TImageList List;
  TFixedMetricCanvas Canvas;
  TMarkupOptions Options;
  TMarkupResults Results;
};

}  // namespace

TEST_F(ImagesInMarkup, ListImageStandsAtTheLinesTopLeftAndTheTextAfterItOnTheBottom) {
  Paint("<IMG src=\"idx:1\">OS installed", Rect(0, 0, 200, 16));
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_EQ(Images()[0].Kind, ckDrawImage);
  EXPECT_EQ(Images()[0].Index, 1);
  EXPECT_EQ(Images()[0].Rect, Rect(1, 0, 17, 16));
  const std::vector<TRecordedCall> Runs = Canvas.Runs();
  ASSERT_FALSE(Runs.empty());
  EXPECT_EQ(Canvas.DrawnText(), "OS installed");
  // The image starts at x 1 and is 16 wide, so the text begins at 17. Its bottom is 16 rather than
  // 13 because the image made the line taller and the text stands on the line's bottom.
  EXPECT_EQ(Runs[0].Rect.Left, 17);
  EXPECT_EQ(Runs[0].Rect.Bottom, 16);
  EXPECT_EQ(Runs[0].Placement, tpBottomLeft);
  EXPECT_EQ(Results.TotalHeight, 16);
}

TEST_F(ImagesInMarkup, SourcesDrawTheirImageAndTheLineMakesRoomForIt) {
  // TextLeft is 1 plus the room taken, and TotalHeight is the larger of the text's 13 and the
  // image's height: the 10 pixel bitmap leaves 13, the 32 pixel icon gives 32. A width without a
  // height does not stretch the bitmap.
  struct Case {
    const char* Text;
    TCallKind Kind;  // the one image call expected; ckRun for none
    TRect Where;
    int32_t Index;
    int32_t TextLeft;  // where "OS" starts
    int32_t TotalHeight;
  } Cases[] = {
      {"<IMG src=\"idx:5\">OS", ckRun, {}, -1, 1, 13},  // a list of 3: nothing drawn, no room
      {"<IMG src=\"ssys:3\">OS", ckDrawImage, {1, 0, 17, 16}, 3, 17, 16},
      {"<IMG src=\"lsys:c:\\\">OS", ckDrawImage, {1, 0, 33, 32}, 5, 33, 32},
      {"<IMG src=\"file://c:\\pic.bmp\" width=\"32\" height=\"20\">OS", ckStretchDraw, {1, 0, 33, 20}, -1, 33, 20},
      {"<IMG src=\"file://c:\\pic.bmp\" width=\"32\">OS", ckDraw, {1, 0, 21, 10}, -1, 21, 13},
      {"<IMG src=\"file://c:\\nothing.bmp\">OS", ckRun, {}, -1, 1, 13},
      {"<IMG src=\"res://nothing\">OS", ckRun, {}, -1, 1, 13},
  };
  for (const Case& C : Cases) {
    Paint(C.Text);
    SCOPED_TRACE(C.Text);
    const std::vector<TRecordedCall> Drawn = Images();
    if (C.Kind == ckRun) {
      EXPECT_TRUE(Drawn.empty());
    } else {
      ASSERT_EQ(Drawn.size(), 1u);
      EXPECT_EQ(Drawn[0].Kind, C.Kind);
      EXPECT_EQ(Drawn[0].Rect, C.Where);
      // Bitmap draws carry no list index to compare; the table holds -1 for them.
      if (C.Kind == ckDrawImage) {
        EXPECT_EQ(Drawn[0].Index, C.Index);
      }
    }
    ASSERT_EQ(Canvas.Runs().size(), 1u);
    EXPECT_EQ(Canvas.Runs()[0].Rect.Left, C.TextLeft);
    EXPECT_EQ(Results.TotalHeight, C.TotalHeight);
  }
}

TEST_F(ImagesInMarkup, AnImageThatDoesNotFitBeginsTheNextLineUnlessNoLineCouldHoldIt) {
  // The line is Right - 1 wide. When the image moves down, it starts below the 13 pixel line of
  // 'abc', so the total is 13 + 16 = 29. In the last case it keeps its place after the text and
  // sticks out of the block, ending at 35 where the block ends at 15.
  struct Case {
    int32_t Right;
    TRect Where;
    int32_t TotalHeight;
  } Cases[] = {
      {31, {1, 13, 17, 29}, 29},  // 'abc' (18) leaves 12 of 30: the image goes below
      {35, {19, 0, 35, 16}, 16},  // leaves exactly 16: it fits
      {15, {19, 0, 35, 16}, 16},  // a line of 14 could never hold it: it stays
  };
  for (const Case& C : Cases) {
    Paint("abc<IMG src=\"idx:1\">", Rect(0, 0, C.Right, 100));
    SCOPED_TRACE(C.Right);
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0].Rect, C.Where);
    EXPECT_EQ(Results.TotalHeight, C.TotalHeight);
    EXPECT_EQ(Canvas.DrawnText(), "abc");
  }
}

TEST_F(ImagesInMarkup, AlignRaisesEveryRunOfTheLine) {
  // Top lifts the text by 16 - 13 = 3, middle by 3 / 2 = 1. The run before the tag moves as well,
  // so the lift must be known before the line's first run is painted.
  struct Case {
    const char* Text;
    int32_t Bottom;  // of every run; the line is 16 high
  } Cases[] = {
      {"ab<IMG src=\"idx:0\" align=\"top\">cd", 13},  // 16 - 13: text before the image too
      {"ab<IMG src=\"idx:0\" align=\"middle\">cd", 15},
      {"ab<IMG src=\"idx:0\" align=top>cd", 16},  // unquoted: no effect
      {"ab<IMG src=\"idx:0\">cd", 16},
  };
  for (const Case& C : Cases) {
    Paint(C.Text);
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Results.TotalHeight, 16);
    // Without this check the loop below would pass on a line that drew no text.
    ASSERT_FALSE(Canvas.Runs().empty());
    for (const TRecordedCall& Run : Canvas.Runs()) EXPECT_EQ(Run.Rect.Bottom, C.Bottom) << Run.Text;
  }
}

TEST_F(ImagesInMarkup, ScaledImagesTakeAndFillTheScaledBox) {
  Options.ScaleImages = true;
  Options.ImageScale = 0.5;
  Paint("<IMG src=\"idx:1\">abc");
  ASSERT_EQ(Images().size(), 1u);
  // With ScaleImages set, a list image arrives as a pixel copy instead of an indexed draw. Half of
  // 16 is 8, so the text starts at 1 + 8 = 9 and the line keeps the text's height of 13.
  EXPECT_EQ(Images()[0].Kind, ckCopyPixels);
  EXPECT_EQ(Images()[0].Rect, Rect(1, 0, 9, 8));
  ASSERT_EQ(Canvas.Runs().size(), 1u);
  EXPECT_EQ(Canvas.Runs()[0].Rect.Left, 9);
  EXPECT_EQ(Results.TotalHeight, 13);
}

TEST_F(ImagesInMarkup, AnImageInsideAnAnchorIsHitInTheLinesTextBand) {
  // The text is 13 high on the bottom of a 16 pixel line, so its band starts at y 3 and a point at
  // y 2 misses.
  struct Case {
    int32_t X, Y;
    bool Hit;
  } Cases[] = {
      {8, 10, true},
      {8, 2, false},    // over the image, above the text band
      {16, 10, true},   // the image ends at offset 16 from the line's start (x 17)
      {17, 10, false},
      {40, 10, false},  // over the text after the anchor
  };
  for (const Case& C : Cases) {
    Options.X = C.X;
    Options.Y = C.Y;
    Results = TMarkupResults{};
    Results.HitHref = "none";
    const bool Hit =
        DrawMarkup(Canvas, "<A href=\"os\"><IMG src=\"idx:1\"></A> installed", Rect(0, 0, 200, 16), maHitTest,
                   Options, Results);
    SCOPED_TRACE(::testing::Message() << C.X << "," << C.Y);
    EXPECT_EQ(Hit, C.Hit);
    if (C.Hit) {
      EXPECT_EQ(Results.HitHref, "os");
      EXPECT_EQ(Results.HitAnchor, 1);
      // The reported rectangle starts at the block's left edge, not at the line's x 1, and spans
      // the full line height rather than the text band.
      EXPECT_EQ(Results.HitRect, Rect(0, 0, 17, 16));
    }
  }
  // Calls are not cleared inside the loop, so this covers all the hit tests above.
  EXPECT_TRUE(Images().empty()) << "hit-testing draws nothing";
}

TEST_F(ImagesInMarkup, UnreadableImageLeavesWithTheCanvasFontAndBrushRestored) {
  // Size and colour differ from those the markup sets, so a font left behind by the failed call
  // would show up.
  TFont Entry;
  Entry.Name = "Entry";
  Entry.Size = 10;
  Entry.Color = clGreen;
  // Each text fails at a different point: after nested font changes, on a second line with
  // underline and italics active, and while loading the background.
  const char* Texts[] = {
      "<B><FONT color=\"clRed\" size=\"14\">x<IMG src=\"file://broken.bmp\">y",
      "<U>x<BR><I>y<IMG src=\"res://broken\">",
      "<BODY background=\"file://broken.bmp\">x",
  };
  for (const char* Text : Texts)
    for (TMarkupAction Action : {maPaint, maHitTest, maMeasure}) {
      // Measuring and hit-testing do not load the background, so nothing would be thrown and the
      // missing error would count as a failure.
      if (Action != maPaint && std::string(Text).find("BODY") != std::string::npos) continue;  // painted only
      Canvas.SetFont(Entry);
      Canvas.SetBrushColor(clYellow);
      Canvas.SetBrushStyle(bsClear);
      Results = TMarkupResults{};
      SCOPED_TRACE(::testing::Message() << Text << " action " << int(Action));
      try {
        DrawMarkup(Canvas, Text, Rect(0, 0, 200, 100), Action, Options, Results);
        ADD_FAILURE() << "no error";
      } catch (const EInvalidGraphic& Error) {
        EXPECT_STREQ(Error.what(), "Bitmap image is not valid");
      }
      EXPECT_EQ(Canvas.Font(), Entry);
      EXPECT_EQ(Canvas.BrushColor(), clYellow);
      // The style is not compared with its entry value: bsClear goes in and bsSolid is expected
      // afterwards.
      EXPECT_EQ(Canvas.BrushStyle(), bsSolid);
    }
}

TEST_F(ImagesInMarkup, BitmapsAreLoadedAgainAtEveryUse) {
  Paint("<IMG src=\"file://c:\\pic.bmp\">");
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_EQ(Images()[0].BitmapSize, (TSize{20, 10}));
  // Replacing the file under the same name must show at the next call. A bitmap cached by name
  // would still give 20 by 10.
  Canvas.Files["c:\\pic.bmp"] = TBitmap(24, 24);
  Paint("<IMG src=\"file://c:\\pic.bmp\">");
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_EQ(Images()[0].BitmapSize, (TSize{24, 24}));
  EXPECT_EQ(Results.TotalHeight, 24);
}

TEST_F(ImagesInMarkup, BodyBackgroundTilesTheBlockUnderItsColourAndKeepsTheCallersClip) {
  const TRect CallerClip = Rect(0, 0, 300, 300);
  Canvas.SetClipRect(CallerClip);
  Paint("<BODY background=\"file://tile.bmp\" bgcolor=\"clRed\">x", Rect(0, 0, 40, 16));

  std::vector<TPoint> Tiles;
  // If no red rectangle is recorded, Fill stays 0 and the order check below fails, since 0 is not
  // greater than any index.
  size_t LastTile = 0, Fill = 0;
  for (size_t I = 0; I < Canvas.Calls.size(); ++I) {
    const TRecordedCall& Call = Canvas.Calls[I];
    if (Call.Kind == ckTileBitmap) {
      // One recorded call can stand for several tiles, so it is expanded into corners.
      for (const TPoint& Corner : TFixedMetricCanvas::TileCorners(Call)) Tiles.push_back(Corner);
      LastTile = I;
    }
    if (Call.Kind == ckRectangle && Call.BrushColor == clRed) Fill = I;
  }
  // Tiles of 16 by 8 over a 40 by 16 block need three columns and two rows. The last column
  // reaches x 48, past the block.
  const std::vector<TPoint> Expected = {{0, 0}, {16, 0}, {32, 0}, {0, 8}, {16, 8}, {32, 8}};
  EXPECT_EQ(Tiles, Expected);
  EXPECT_GT(Fill, LastTile) << "the colour fill covers the tiles";
  EXPECT_EQ(Canvas.ClipRect(), CallerClip);

  Canvas.Calls.clear();
  Options.X = Options.Y = 5;
  DrawMarkup(Canvas, "<BODY background=\"file://tile.bmp\">x", Rect(0, 0, 40, 16), maHitTest, Options, Results);
  for (const TRecordedCall& Call : Canvas.Calls) EXPECT_NE(Call.Kind, ckTileBitmap) << "only painting tiles";
}
