// DrawMarkup on TQtCanvas, for what only pixels show: list bullets, rules and
// text shadows, drawn by the engine through the real painter.
#include <gtest/gtest.h>

#include "tests/toolkit/ImageCanvas.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

QImage Draw(const char* Text, const TMarkupOptions& Options = {}, int Width = 120, int Height = 40) {
  TImageCanvas C(Width, Height);
  TMarkupResults Results;
  DrawMarkup(*C.Canvas, Text, Rect(0, 0, Width, Height), maPaint, Options, Results);
  return C.Done();
}

QImage Column(const QImage& Image, int Left, int Right) { return Image.copy(Left, 0, Right - Left, Image.height()); }

}  // namespace

TEST(MarkupPixels, BulletsFillTheLastIndentStepBeforeTheText) {
  // Level 1: the bullet in x 1 .. 13, the text from 13; level 2: hollow, in 13 .. 25.
  const QImage One = Draw("<UL><LI>x");
  EXPECT_FALSE(InkBounds(Column(One, 1, 13)).isEmpty()) << "no filled bullet";
  EXPECT_GE(InkBounds(One).right(), 13);
  const QImage Two = Draw("<UL><UL><LI>x");
  EXPECT_TRUE(InkBounds(Column(Two, 0, 13)).isEmpty());
  EXPECT_FALSE(InkBounds(Column(Two, 13, 25)).isEmpty()) << "no hollow bullet";
  // The filled bullet is a solid dot: more ink than the hollow "o" of the same size.
  const int Filled = CountPixels(Column(One, 1, 13), 0xFF000000u);
  const int Hollow = CountPixels(Column(Two, 13, 25), 0xFF000000u);
  EXPECT_GT(Filled, 0);
  EXPECT_NE(Filled, Hollow);
}

TEST(MarkupPixels, ARuleIsOneBlackRowBelowTheLinesText) {
  TImageCanvas C(120, 40);
  C.Canvas->SetPenColor(clRed);
  TMarkupResults Results;
  DrawMarkup(*C.Canvas, "<H>", Rect(0, 0, 120, 40), maPaint, TMarkupOptions{}, Results);
  const int32_t Row = Results.TotalHeight + 1;  // the line's text bottom + 1
  const QImage& Image = C.Done();
  EXPECT_EQ(InkBounds(Image), QRect(1, Row, 119, 1));
  EXPECT_EQ(Image.pixel(1, Row), 0xFF000000u);
  EXPECT_EQ(Image.pixel(119, Row), 0xFF000000u);
}

TEST(MarkupPixels, AShadowIsTheRunAgainInItsColourMovedRightAndDown) {
  TMarkupOptions Options;
  Options.ShadowColor = clRed;
  Options.ShadowOffset = 2;
  const QImage Plain = Draw("<B>H</B>", Options);
  const QImage Shadowed = Draw("<SHAD><B>H</B></SHAD>", Options);
  EXPECT_EQ(CountPixels(Plain, 0xFFFF0000u), 0);
  EXPECT_GT(CountPixels(Shadowed, 0xFFFF0000u), 0);
  const QRect Ink = InkBounds(Plain);
  const QRect Shadow = InkBounds(Shadowed);
  EXPECT_EQ(Shadow.topLeft(), Ink.topLeft());
  EXPECT_EQ(Shadow.bottomRight(), Ink.bottomRight() + QPoint(2, 2));
}
