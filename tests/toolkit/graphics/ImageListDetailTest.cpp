// The detailed copies of an image list's images, which a HiDPI screen shows
// instead of the images: given one by one or cut from a strip, fitted to the
// scale's size, never to images the list does not hold.
#include <gtest/gtest.h>

#include "toolkit/graphics/ImageList.h"

namespace {

// A strip of Count copies Side pixels square, copy I filled with pixel value I + 1.
TBitmap Strip(int32_t Count, int32_t Side) {
  TBitmap Result(Count * Side, Side);
  for (int32_t Y = 0; Y < Side; ++Y)
    for (int32_t X = 0; X < Count * Side; ++X) Result.SetPixel(X, Y, uint32_t(X / Side + 1));
  return Result;
}

}  // namespace

TEST(ImageListDetail, AStripGivesTheImagesTheirCopiesInOrder) {
  TImageList Images(4, 4);
  for (int I = 0; I < 3; ++I) Images.Add(TBitmap(4, 4, 0xFF000000u));
  // Two copies of 8 x 8 for three images: the third has none.
  Images.SetDetailStrip(Strip(2, 8), 2);
  int32_t Scale = 0;
  for (int32_t I = 0; I < 2; ++I) {
    const TBitmap* Detail = Images.Detail(I, Scale);
    ASSERT_NE(Detail, nullptr) << I;
    EXPECT_EQ(Scale, 2);
    EXPECT_EQ(Detail->Width(), 8);
    EXPECT_EQ(Detail->Pixel(7, 7), uint32_t(I + 1));
  }
  EXPECT_EQ(Images.Detail(2, Scale), nullptr);
  // A strip with more copies than images gives only the images it has.
  Images.SetDetailStrip(Strip(5, 8), 2);
  EXPECT_NE(Images.Detail(2, Scale), nullptr);
  EXPECT_EQ(Images.Detail(3, Scale), nullptr);
  Images.Clear();
  Images.Add(TBitmap(4, 4));
  EXPECT_EQ(Images.Detail(0, Scale), nullptr) << "cleared with the images";
}

TEST(ImageListDetail, ACopyIsFittedToItsScaleAndRefusedWhereNoImageIs) {
  TImageList Images(4, 4);
  Images.Add(TBitmap(4, 4));
  int32_t Scale = 0;
  // Larger than 3 x 4: cropped; the missing rows transparent.
  Images.SetDetail(0, TBitmap(20, 6, 0xFF0000FFu), 3);
  const TBitmap* Detail = Images.Detail(0, Scale);
  ASSERT_NE(Detail, nullptr);
  EXPECT_EQ(Scale, 3);
  EXPECT_EQ(Detail->Width(), 12);
  EXPECT_EQ(Detail->Height(), 12);
  EXPECT_EQ(Detail->Pixel(11, 5), 0xFF0000FFu);
  EXPECT_EQ(Detail->Pixel(11, 6), 0u);
  for (int32_t Index : {-1, 1}) {
    Images.SetDetail(Index, TBitmap(8, 8), 2);
    EXPECT_EQ(Images.Detail(Index, Scale), nullptr) << Index;
  }
  Images.SetDetail(0, TBitmap(4, 4), 1);  // not more detailed than the image
  EXPECT_EQ(Images.Detail(0, Scale), Detail) << "the copy given before stays";
}
