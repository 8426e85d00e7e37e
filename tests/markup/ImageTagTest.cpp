/*
 * Applies single IMG tags to a hand-made line through ApplyImageTag and checks how the tag changes
 * the line's width, pen, height, text offset, overflow flag and hit state, and which canvas calls
 * it makes. The tag is tried in measuring, painting and hit-testing modes, which must agree on the
 * room an image takes. Each call adds to the same line state, so loops over cases put back the
 * fields they check before the next call. Later tests cover scaling, line breaks and alignment,
 * and call DrawSystemIcon directly for shell icons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/MarkupImage.h"

// The IMG tag step on hand-made records. The line starts at x 10, top 20, and
// the drawing area is 200 pixels wide; the canvas font is 13 pixels high.
namespace {

class ImageTag : public ::testing::Test {
 protected:
  ImageTag() : List(16, 16) {
    for (int I = 0; I < 3; ++I) List.Add(TBitmap(16, 16, 0xFF000000u | uint32_t(I)));
    Options.Images = &List;
    Canvas.Resources["logo"] = TBitmap(8, 4, 0xFF00FF00u);
    Canvas.Files["pic.bmp"] = TBitmap(20, 10, 0xFF0000FFu);
    Canvas.Unreadable = {"broken.bmp", "broken"};
    Canvas.IconIndexes["c:\\"] = 5;
    // The line is 200 wide, from 10 to 210. PenX stays equal to the left edge plus Line.Width, and
    // tests that set one set the other to match.
    Line.LineRect = Rect(10, 20, 210, 40);
    Line.TextBottom = 40;
    Line.PenX = 10;
    // The run cell spans y 20 to 33, the font's 13 pixels. Hit tests are judged against this cell,
    // not against the image's height.
    Line.RunTop = 20;
    Line.RunBottom = 33;
    Line.Height = 13;
  }

  // State, Line and Results carry over from one call to the next, so a second Apply continues on
  // the same line.
  void Apply(const std::string& Tag, TLineMode Mode = lmPaint) {
    ApplyImageTag(Context, Tag, Mode, Options, State, Line, Results);
  }

  TImageList List;
  TFixedMetricCanvas Canvas;
  TMarkupOptions Options;
  TMarkupState State;
  TLineState Line;
  TMarkupResults Results;
  // Declared after Canvas and State because members are initialised in declaration order and this
  // one is built from both. Moving it above them would use objects not yet constructed.
  TMarkupContext Context{Canvas, State.Font};
};

// A free function rather than a fixture member, so the shell icon test, which has no fixture, can
// use it too.
std::vector<TRecordedCall> Drawn(const TFixedMetricCanvas& Canvas) {
  std::vector<TRecordedCall> Result;
  for (const TRecordedCall& Call : Canvas.Calls)
    if (Call.Kind == ckDraw || Call.Kind == ckStretchDraw || Call.Kind == ckCopyPixels || Call.Kind == ckDrawImage)
      Result.push_back(Call);
  return Result;
}

// When Draws is false, Kind, Where, Index and BitmapSize are not looked at. The box is checked in
// every mode.
struct SourceCase {
  const char* Tag;
  int32_t BoxWidth, BoxHeight;  // the room taken
  bool Draws;                   // in paint mode: one call of Kind into Where
  TCallKind Kind;
  TRect Where;
  int32_t Index;  // ckDrawImage: image index
  TSize BitmapSize;
};

// The src name and its prefix match in any case, while width and height count only in lower case.
// An index may have a leading blank and a $, so "idx: $2" gives 2. Out-of-range indexes differ by
// source: idx:3 takes no room, but ssys:99 still takes the icon's 16 by 16.
const SourceCase SourceCases[] = {
    {"<IMG src=\"idx:1\">", 16, 16, true, ckDrawImage, {10, 20, 26, 36}, 1, {16, 16}},
    {"<img SRC=\"IDX:2\">", 16, 16, true, ckDrawImage, {10, 20, 26, 36}, 2, {16, 16}},
    {"<IMG src=\"idx:3\">", 0, 0, false, ckDraw, {}, -1, {}},  // list of 3: out of range
    {"<IMG src=\"idx:5\">", 0, 0, false, ckDraw, {}, -1, {}},
    {"<IMG src=\"idx:-1\">", 0, 0, false, ckDraw, {}, -1, {}},
    {"<IMG src=\"idx: $2\">", 16, 16, true, ckDrawImage, {10, 20, 26, 36}, 2, {16, 16}},
    {"<IMG src=\"ssys:3\">", 16, 16, true, ckDrawImage, {10, 20, 26, 36}, 3, {16, 16}},
    {"<IMG src=\"lsys:c:\\\">", 32, 32, true, ckDrawImage, {10, 20, 42, 52}, 5, {32, 32}},
    {"<IMG src=\"ssys:.txt\">", 16, 16, true, ckDrawImage, {10, 20, 26, 36}, 0, {16, 16}},  // by name: icon 0 here
    // An index the icon list does not hold draws nothing; the icon size still counts.
    {"<IMG src=\"ssys:99\">", 16, 16, false, ckDraw, {}, -1, {}},
    {"<IMG src=\"res://logo\">", 8, 4, true, ckDraw, {10, 20, 18, 24}, -1, {8, 4}},
    {"<IMG src=\"res://nothing\">", 0, 0, false, ckDraw, {}, -1, {}},
    {"<IMG src=\"file://pic.bmp\">", 20, 10, true, ckDraw, {10, 20, 30, 30}, -1, {20, 10}},
    {"<IMG src=\"file://pic.bmp\" width=\"32\" height=\"20\">", 32, 20, true, ckStretchDraw, {10, 20, 42, 40}, -1,
     {20, 10}},
    // Both sides must be given, in lower case and quoted, or the bitmap keeps its size.
    {"<IMG src=\"file://pic.bmp\" width=\"32\">", 20, 10, true, ckDraw, {10, 20, 30, 30}, -1, {20, 10}},
    {"<IMG src=\"file://pic.bmp\" WIDTH=\"32\" HEIGHT=\"20\">", 20, 10, true, ckDraw, {10, 20, 30, 30}, -1, {20, 10}},
    {"<IMG src=\"file://pic.bmp\" width=32 height=20>", 20, 10, true, ckDraw, {10, 20, 30, 30}, -1, {20, 10}},
    {"<IMG src=\"file://pic.bmp\" width=\"0\" height=\"20\">", 20, 10, true, ckDraw, {10, 20, 30, 30}, -1, {20, 10}},
    {"<IMG src=\"file://elsewhere.bmp\">", 0, 0, false, ckDraw, {}, -1, {}},
    {"<IMG src=\"pic.bmp\">", 0, 0, false, ckDraw, {}, -1, {}},  // no known prefix
    {"<IMG>", 0, 0, false, ckDraw, {}, -1, {}},
    {"<IMG src=\"idx:1\"", 0, 0, false, ckDraw, {}, -1, {}},  // no ">": no attribute text
};

}  // namespace

TEST_F(ImageTag, EachSourceTakesItsBoxInEveryModeAndDrawsOnlyWhenPainting) {
  for (const SourceCase& C : SourceCases) {
    for (TLineMode Mode : {lmMeasure, lmPaint, lmHitTest}) {
      Canvas.Calls.clear();
      // The tag adds its width to Width and PenX, so without this reset each case would start
      // where the last one ended.
      Line.Width = 0;
      Line.PenX = 10;
      Line.Height = 13;
      Line.Overflow = false;
      Apply(C.Tag, Mode);
      SCOPED_TRACE(std::string(C.Tag) + " mode " + std::to_string(int(Mode)));
      EXPECT_FALSE(Line.Overflow);
      EXPECT_EQ(Line.Width, C.BoxWidth);
      EXPECT_EQ(Line.PenX, 10 + C.BoxWidth);
      // The height only grows: the 10 pixel bitmap leaves it at 13, the 32 pixel icon raises it to
      // 32.
      EXPECT_EQ(Line.Height, std::max(13, C.BoxHeight));
      const std::vector<TRecordedCall> Calls = Drawn(Canvas);
      // Measuring and hit-testing take the same room but must not touch the canvas with an image.
      if (Mode != lmPaint || !C.Draws) {
        EXPECT_TRUE(Calls.empty());
        continue;
      }
      ASSERT_EQ(Calls.size(), 1u);
      EXPECT_EQ(Calls[0].Kind, C.Kind);
      EXPECT_EQ(Calls[0].Rect, C.Where);
      EXPECT_EQ(Calls[0].BitmapSize, C.BitmapSize);
      if (C.Kind == ckDrawImage) {
        EXPECT_EQ(Calls[0].Index, C.Index);
      }
    }
  }
}

TEST_F(ImageTag, ListImageWithoutAListDrawsNothingAndTakesNoRoom) {
  // Index 0 would be valid in the fixture's list, so only the null pointer can cause the empty
  // result.
  Options.Images = nullptr;
  Apply("<IMG src=\"idx:0\">");
  EXPECT_TRUE(Drawn(Canvas).empty());
  EXPECT_EQ(Line.Width, 0);
  EXPECT_EQ(Line.Height, 13);
}

TEST_F(ImageTag, ImagesAreDrawnAtThePenOnTheLinesTop) {
  // With 30 pixels already used, the image goes to the pen at x 40 and the line's top at y 20, and
  // both Width and PenX advance by 16.
  Line.Width = 30;
  Line.PenX = 40;
  Apply("<IMG src=\"idx:0\">");
  ASSERT_EQ(Drawn(Canvas).size(), 1u);
  EXPECT_EQ(Drawn(Canvas)[0].Rect, Rect(40, 20, 56, 36));
  EXPECT_EQ(Line.Width, 46);
  EXPECT_EQ(Line.PenX, 56);
}

TEST_F(ImageTag, UnreadableFileOrResourceThrowsInEveryMode) {
  // A bitmap's size is known only once it is loaded, so the error comes up while measuring too,
  // not just when painting.
  for (const char* Tag : {"<IMG src=\"file://broken.bmp\">", "<IMG src=\"res://broken\">"})
    for (TLineMode Mode : {lmMeasure, lmPaint, lmHitTest}) {
      EXPECT_THROW(Apply(Tag, Mode), EInvalidGraphic) << Tag;
    }
  // The loop above already requires this tag to throw when painting, so this block is only about
  // the message.
  try {
    Apply("<IMG src=\"file://broken.bmp\">");
  } catch (const EInvalidGraphic& Error) {
    EXPECT_STREQ(Error.what(), "Bitmap image is not valid");
  }
}

// --- Scaling ---------------------------------------------------------------------

namespace {

// BitmapSize stays the source's own size, since the copy does the scaling. With width 32, height
// 20 and scale 0.5 the box is 16 by 10, yet the bitmap handed over is still 20 by 10.
struct ScaleCase {
  const char* Tag;
  double Scale;
  int32_t BoxWidth, BoxHeight;  // room taken, scaled
  TSize BitmapSize;             // the bitmap handed to the pixel copy
};

}  // namespace

TEST_F(ImageTag, ScaledImagesAreCopiedIntoTheRoundedBox) {
  // Halves round to the even neighbour: 2.5 gives 2, but 3.5 gives 4 and 9.5 gives 10. Those
  // scales are exact binary fractions, so the products are true halves and not values slightly
  // off.
  const ScaleCase Cases[] = {
      {"<IMG src=\"idx:1\">", 0.5, 8, 8, {16, 16}},
      {"<IMG src=\"idx:1\">", 1.5, 24, 24, {16, 16}},
      {"<IMG src=\"idx:1\">", 5.0 / 32, 2, 2, {16, 16}},  // 2.5 rounds to 2
      {"<IMG src=\"idx:1\">", 7.0 / 32, 4, 4, {16, 16}},  // 3.5 rounds to 4
      {"<IMG src=\"idx:1\">", 0.59375, 10, 10, {16, 16}},  // 9.5 rounds to 10
      {"<IMG src=\"ssys:2\">", 2.0, 32, 32, {16, 16}},      // the icon is copied at its own size
      {"<IMG src=\"lsys:1\">", 0.25, 8, 8, {32, 32}},
      {"<IMG src=\"res://logo\">", 1.5, 12, 6, {8, 4}},
      {"<IMG src=\"file://pic.bmp\">", 0.5, 10, 5, {20, 10}},
      {"<IMG src=\"file://pic.bmp\" width=\"32\" height=\"20\">", 0.5, 16, 10, {20, 10}},
  };
  Options.ScaleImages = true;
  for (const ScaleCase& C : Cases) {
    Canvas.Calls.clear();
    Line.Width = 0;
    Line.PenX = 10;
    // Starting from 0 instead of 13 lets a box lower than the text show in Line.Height, such as
    // the 8 pixel one.
    Line.Height = 0;
    Options.ImageScale = C.Scale;
    Apply(C.Tag);
    SCOPED_TRACE(std::string(C.Tag) + " x " + std::to_string(C.Scale));
    EXPECT_EQ(Line.Width, C.BoxWidth);
    EXPECT_EQ(Line.Height, C.BoxHeight);
    const std::vector<TRecordedCall> Calls = Drawn(Canvas);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Kind, ckCopyPixels);
    EXPECT_EQ(Calls[0].Rect, Rect(10, 20, 10 + C.BoxWidth, 20 + C.BoxHeight));
    EXPECT_EQ(Calls[0].BitmapSize, C.BitmapSize);
  }
}

TEST_F(ImageTag, HostileScalesAndSizesStayInBounds) {
  // A scaled side is held between 0 and 32767. NaN, negative scales and the tiniest positive one
  // give 0; infinity and huge products give 32767. The bound has to apply before the conversion to
  // an integer, because converting NaN or an out-of-range double is undefined in C++.
  struct Case {
    const char* Tag;
    double Scale;
    int32_t BoxWidth;
  } Cases[] = {
      {"<IMG src=\"idx:1\">", std::numeric_limits<double>::quiet_NaN(), 0},
      {"<IMG src=\"idx:1\">", -2.0, 0},
      {"<IMG src=\"idx:1\">", std::numeric_limits<double>::infinity(), 32767},
      {"<IMG src=\"idx:1\">", -std::numeric_limits<double>::infinity(), 0},
      {"<IMG src=\"idx:1\">", 1e300, 32767},
      {"<IMG src=\"idx:0\">", std::numeric_limits<double>::denorm_min(), 0},
      {"<IMG src=\"file://pic.bmp\" width=\"99999999\" height=\"99999999\">", 1.0, 32767},
      {"<IMG src=\"file://pic.bmp\" width=\"99999999\" height=\"99999999\">", 1e300, 32767},
  };
  Options.ScaleImages = true;
  for (const Case& C : Cases) {
    Canvas.Calls.clear();
    Line.Width = 0;
    Line.PenX = 10;
    Line.Height = 0;
    Options.ImageScale = C.Scale;
    Apply(C.Tag);
    SCOPED_TRACE(std::string(C.Tag) + " x " + std::to_string(C.Scale));
    EXPECT_EQ(Line.Width, C.BoxWidth);
    // Cases with a box of width 0 may record no call, and then the loop has nothing to check.
    for (const TRecordedCall& Call : Drawn(Canvas)) {
      EXPECT_FALSE(Call.Rect.IsEmpty());  // an empty box copies nothing
      EXPECT_LE(Call.Rect.Width(), 32767);
    }
  }
}

TEST_F(ImageTag, PositionsNearTheLimitSaturateInsteadOfWrapping) {
  // The tag asks for a height of 5 against the file's 1, so this goes through the width and height
  // attributes as well.
  Canvas.Files["wide.bmp"] = TBitmap(30000, 1);
  Line.LineRect = Rect(0, 20, std::numeric_limits<int32_t>::max(), 40);
  // Only 10 below the largest int32_t, so adding 30000 must stop at the limit. Plain signed
  // addition would overflow, which is undefined.
  Line.Width = std::numeric_limits<int32_t>::max() - 10;
  Line.PenX = std::numeric_limits<int32_t>::max() - 10;
  Apply("<IMG src=\"file://wide.bmp\" width=\"30000\" height=\"5\">", lmPaint);
  EXPECT_EQ(Line.Width, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Line.PenX, std::numeric_limits<int32_t>::max());
  ASSERT_EQ(Drawn(Canvas).size(), 1u);
  // A right edge that wrapped round would be negative and lie left of the left edge.
  EXPECT_GE(Drawn(Canvas)[0].Rect.Right, Drawn(Canvas)[0].Rect.Left);
}

namespace {

// Keeps the last bitmap handed to the pixel copy.
class PixelCopyCanvas : public TFixedMetricCanvas {
 public:
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) override {
    // The base class still records the call; the override only adds access to the pixels.
    TFixedMetricCanvas::CopyPixels(Rect, Bitmap);
    Copied = Bitmap;
  }
  TBitmap Copied;
};

}  // namespace

TEST(ScaledImageBackground, TransparentPartsCopyAsOpaqueWhite) {
  // Half of each image is transparent: a plain pixel copy must not turn it black.
  TBitmap Half(16, 16);
  // Columns 0 to 7 become opaque red; 8 to 15 stay as the constructor left them.
  for (int32_t Y = 0; Y < 16; ++Y)
    for (int32_t X = 0; X < 8; ++X) Half.SetPixel(X, Y, 0xFFFF0000u);
  TImageList List(16, 16);
  List.Add(Half);
  PixelCopyCanvas Canvas;
  // The canvas's own small icons are replaced, so that ssys:0 yields the same half-filled picture
  // as idx:0.
  Canvas.SmallIcons.Clear();
  Canvas.SmallIcons.Add(Half);
  TMarkupOptions Options;
  Options.Images = &List;
  Options.ScaleImages = true;
  // The scaled path is what leads to CopyPixels. The box would be 32 wide, but the bitmap handed
  // over is still 16.
  Options.ImageScale = 2;
  for (const char* Tag : {"<IMG src=\"idx:0\">", "<IMG src=\"ssys:0\">"}) {
    TMarkupState State;
    TLineState Line;
    Line.LineRect = Rect(0, 0, 100, 40);
    TMarkupResults Results;
    TMarkupContext Context(Canvas, State.Font);
    // Emptied so that the second tag cannot pass on the bitmap left by the first.
    Canvas.Copied = TBitmap();
    ApplyImageTag(Context, Tag, lmPaint, Options, State, Line, Results);
    ASSERT_EQ(Canvas.Copied.Width(), 16) << Tag;
    // Column 2 lies in the red half and must come through unchanged; column 12 lies in the
    // untouched half and must arrive white.
    EXPECT_EQ(Canvas.Copied.Pixel(2, 2), 0xFFFF0000u) << Tag;
    EXPECT_EQ(Canvas.Copied.Pixel(12, 2), 0xFFFFFFFFu) << Tag;
  }
}

// --- Overflow ------------------------------------------------------------------------

TEST_F(ImageTag, AnImageThatDoesNotFitBeginsTheNextLineWhenMeasuring) {
  // The line holds Right - 10 pixels. At 200, a width of 184 plus 16 just fits and 185 does not. A
  // break also needs a line wider than the image: with Right 26 the line is 16 wide and the image
  // stays, with Right 27 it is 17 wide, and 5 + 16 = 21 overflows. A tag with nothing to place
  // never breaks, even at width 250.
  struct Case {
    int32_t Right;     // LineRect.Right (Left is 10)
    int32_t Width;     // the line's width before the tag
    TLineMode Mode;
    const char* Tag;
    bool Overflow;
  } Cases[] = {
      {210, 190, lmMeasure, "<IMG src=\"idx:1\">", true},
      {210, 184, lmMeasure, "<IMG src=\"idx:1\">", false},   // ends exactly on the edge
      {210, 185, lmMeasure, "<IMG src=\"idx:1\">", true},
      {210, 190, lmPaint, "<IMG src=\"idx:1\">", false},     // the second pass never breaks
      {210, 190, lmHitTest, "<IMG src=\"idx:1\">", false},
      {22, 5, lmMeasure, "<IMG src=\"idx:1\">", false},      // narrower than the image: stays
      {26, 5, lmMeasure, "<IMG src=\"idx:1\">", false},      // exactly the image's width: stays
      {27, 5, lmMeasure, "<IMG src=\"idx:1\">", true},
      {210, 250, lmMeasure, "<IMG src=\"idx:9\">", false},   // nothing to place: goes on
      {210, 250, lmMeasure, "<IMG src=\"file://none\">", false},
  };
  for (const Case& C : Cases) {
    Line.LineRect.Right = C.Right;
    Line.Width = C.Width;
    Line.PenX = 10 + C.Width;
    Line.Height = 13;
    Line.Overflow = false;
    Line.ImageOffset = 0;
    // Inserts the attribute just before the closing ">", which must therefore be the last
    // character of each tag. If an overflowing image were aligned anyway, ImageOffset would become
    // 16 - 13 = 3 instead of staying 0.
    Apply(std::string(C.Tag).insert(std::string(C.Tag).size() - 1, " align=\"top\""), C.Mode);
    SCOPED_TRACE(::testing::Message() << C.Right << " " << C.Width << " " << int(C.Mode) << " " << C.Tag);
    EXPECT_EQ(Line.Overflow, C.Overflow);
    if (C.Overflow) {
      // Nothing of the image counts on this line, its alignment neither.
      EXPECT_EQ(Line.Width, C.Width);
      EXPECT_EQ(Line.PenX, 10 + C.Width);
      EXPECT_EQ(Line.Height, 13);
      EXPECT_EQ(Line.ImageOffset, 0);
    } else {
      // Not a fixed sum, because the tags with nothing to place leave the width as it was.
      EXPECT_GE(Line.Width, C.Width);
    }
  }
}

// --- Hit-testing ------------------------------------------------------------------------

TEST_F(ImageTag, AnImageInsideAnAnchorIsHitStrictlyInsideItsStretchAndTheRunCell) {
  // A hit needs hit-test mode, an open anchor and a point strictly inside both ranges. X 15 is
  // offset 5 and lies inside 4 .. 20; X 14 is offset 4 and does not. Vertically only 20 .. 33
  // counts, although the image reaches down to 36.
  struct Case {
    int32_t X, Y;
    bool InAnchor;
    TLineMode Mode;
    bool ScaleHalf;
    bool Hit;
  } Cases[] = {
      // Line.Width is 4, so the image covers offsets 4 .. 20 from the line's start (x 14 .. 30).
      {15, 25, true, lmHitTest, false, true},
      {29, 25, true, lmHitTest, false, true},
      {14, 25, true, lmHitTest, false, false},  // on the left end
      {30, 25, true, lmHitTest, false, false},  // on the right end
      {20, 20, true, lmHitTest, false, false},  // on the run cell's top
      {20, 33, true, lmHitTest, false, false},  // on its bottom
      {20, 21, true, lmHitTest, false, true},
      {20, 25, false, lmHitTest, false, false},  // not in an anchor
      {20, 25, true, lmPaint, false, false},
      {20, 25, true, lmMeasure, false, false},
      // Scaled to 8 pixels, the image covers offsets 4 .. 12 only.
      {21, 25, true, lmHitTest, true, true},
      {22, 25, true, lmHitTest, true, false},
  };
  for (const Case& C : Cases) {
    Line.Width = 4;
    Line.PenX = 14;
    Line.LineHit = false;
    // A marker that shows a miss leaves the earlier link alone.
    Results.HitHref = "before";
    Results.HitPending = false;
    State.InAnchor = C.InAnchor;
    State.Href = "os";
    Options.X = C.X;
    Options.Y = C.Y;
    Options.ScaleImages = C.ScaleHalf;
    // Set for every case, but it counts only together with ScaleImages: X 29 hits in an unscaled
    // case, which a halved image would not reach.
    Options.ImageScale = 0.5;
    Apply("<IMG src=\"idx:1\">", C.Mode);
    SCOPED_TRACE(::testing::Message() << C.X << "," << C.Y << " anchor " << C.InAnchor << " mode " << int(C.Mode));
    EXPECT_EQ(Line.LineHit, C.Hit);
    EXPECT_EQ(Results.HitPending, C.Hit);
    EXPECT_EQ(Results.HitHref, C.Hit ? "os" : "before");
  }
}

// --- Alignment ----------------------------------------------------------------------------

TEST_F(ImageTag, AlignLiftsTheLinesTextAgainstItsHeight) {
  // The offset uses the line's height after the tag, the larger of HeightBefore and the image. The
  // 4 pixel logo on an empty line gives 4 - 13 = -9, so the offset can be negative, and integer
  // division turns half of that into -4. Unlike width and height, align is matched in any case.
  struct Case {
    const char* Tag;
    int32_t HeightBefore;
    int32_t ImageOffset;
  } Cases[] = {
      {"<IMG src=\"idx:0\" align=\"top\">", 13, 3},        // 16 - 13
      {"<IMG src=\"idx:0\" ALIGN=\"TOP\">", 13, 3},
      {"<IMG src=\"idx:0\" align=\"middle\">", 13, 1},     // 3 / 2
      {"<IMG src=\"idx:0\" align=\"middle\">", 20, 3},     // (20 - 13) / 2: the line was taller
      {"<IMG src=\"res://logo\" align=\"top\">", 0, -9},   // 4 - 13
      {"<IMG src=\"res://logo\" align=\"middle\">", 0, -4},  // -9 / 2 toward zero
      {"<IMG src=\"idx:0\" align=top>", 13, 7},            // unquoted: unchanged
      {"<IMG src=\"idx:0\" align=\"bottom\">", 13, 7},
      {"<IMG src=\"idx:0\">", 13, 7},
      {"<IMG src=\"idx:0\" align=\" top\">", 13, 7},       // the quote must stand just before
  };
  for (const Case& C : Cases) {
    Line.Width = 0;
    Line.PenX = 10;
    Line.Height = C.HeightBefore;
    // No case expects 7 from a working alignment, so finding 7 afterwards means the tag left the
    // offset alone.
    Line.ImageOffset = 7;
    Apply(C.Tag);
    EXPECT_EQ(Line.ImageOffset, C.ImageOffset) << C.Tag << " from height " << C.HeightBefore;
  }
}

// --- Shell icons -----------------------------------------------------------------------------

TEST(SystemIcon, NumberOrPathPicksTheIconAndTheListGivesTheSize) {
  // A source that is wholly a number is used as the index; anything else is looked up as a name,
  // and a name the canvas does not know gives 0 here. The lists hold index 7 but not 8.
  struct Case {
    const char* Source;
    bool Large;
    int32_t Index;  // -1: nothing drawn
  } Cases[] = {
      {"3", false, 3},    {"7", true, 7},     {"", false, 0},    {"8", false, -1}, {"-1", true, -1},
      {"c:\\", true, 5}, {"3x", false, 0},  // not wholly a number: a name, icon 0 here
      {"docs", false, 6}, {"bad", false, -1},  // a name whose index the list does not hold
  };
  for (const Case& C : Cases) {
    for (bool Scale : {false, true}) {
      // A new canvas for each round starts with an empty call list and its full set of icons.
      TFixedMetricCanvas Canvas;
      Canvas.IconIndexes["c:\\"] = 5;
      Canvas.IconIndexes["docs"] = 6;
      Canvas.IconIndexes["bad"] = 40;
      SCOPED_TRACE(::testing::Message() << '"' << C.Source << "\" scaled " << Scale);
      const int32_t Side = C.Large ? 32 : 16;
      const TFont Font = Canvas.Font();
      TMarkupCanvas Markup(Canvas, Font);
      // The size returned is the icon's own even when scaling is on, and also when the index draws
      // nothing. Only the rectangle drawn into grows: at 1.5, 16 becomes 24 and 32 becomes 48.
      EXPECT_EQ(DrawSystemIcon(Markup, 4, 6, C.Source, C.Large, true, Scale, 1.5), (TSize{Side, Side}));
      const std::vector<TRecordedCall> Calls = Drawn(Canvas);
      if (C.Index < 0) {
        EXPECT_TRUE(Calls.empty());
        // Sources that draw nothing also skip the measuring check below.
        continue;
      }
      ASSERT_EQ(Calls.size(), 1u);
      EXPECT_EQ(Calls[0].BitmapSize, (TSize{Side, Side}));
      if (Scale) {
        EXPECT_EQ(Calls[0].Kind, ckCopyPixels);
        EXPECT_EQ(Calls[0].Rect, Rect(4, 6, 4 + Side * 3 / 2, 6 + Side * 3 / 2));
      } else {
        EXPECT_EQ(Calls[0].Kind, ckDrawImage);
        EXPECT_EQ(Calls[0].Index, C.Index);
        EXPECT_EQ(Calls[0].Rect, Rect(4, 6, 4 + Side, 6 + Side));
      }

      Canvas.Calls.clear();
      // The same call with drawing switched off must return the same size, so that measured room
      // and painted room agree.
      EXPECT_EQ(DrawSystemIcon(Markup, 4, 6, C.Source, C.Large, false, Scale, 1.5), (TSize{Side, Side}));
      EXPECT_TRUE(Canvas.Calls.empty()) << "measuring draws nothing";
    }
  }
}
