#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/FixedMetricCanvas.h"

// Markup can place an image at the very end of the 32-bit range (a huge
// indent): the recorded rectangle stops there instead of overflowing.
TEST(FixedMetricCanvas, ImagesAtTheEndOfTheRangeRecordSaturatedRectangles) {
  TFixedMetricCanvas Canvas;
  TImageList Images(16, 16);
  Images.Add(TBitmap(16, 16));
  Canvas.DrawImage(Images, 0, INT32_MAX, INT32_MAX - 3);
  Canvas.Draw(INT32_MAX - 1, 0, TBitmap(8, 8));
  ASSERT_EQ(Canvas.Calls.size(), 2u);
  EXPECT_EQ(Canvas.Calls[0].Rect, (TRect{INT32_MAX, INT32_MAX - 3, INT32_MAX, INT32_MAX}));
  EXPECT_EQ(Canvas.Calls[1].Rect, (TRect{INT32_MAX - 1, 0, INT32_MAX, 8}));
}
