#pragma once
// A list of equally sized images with masks (the alpha of their pixels),
// addressed by 0-based index. Controls that show its images register for its
// removal notification (FreeNotification.h) and forget it when it goes.
//
// An image may also have a detailed copy with Scale times its pixels each
// way (Scale 2: a 32 x 32 copy of a 16 x 16 image), drawn instead of the
// image itself on a surface with more device pixels than pixels (a HiDPI
// screen), so that it shows sharp rather than blown up. Layout never sees
// it: the image's size is the list's.

#include <cstdint>
#include <vector>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/FreeNotification.h"

class TImageList : public TFreeNotifier {
 public:
  TImageList(int32_t Width, int32_t Height) : FWidth(Width), FHeight(Height) {}

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t Count() const { return int32_t(FImages.size()); }

  // Adds an image; one of another size is cropped or padded (transparent) to the
  // list's size. Returns its index.
  int32_t Add(const TBitmap& Image);
  // Cuts a horizontal strip into images of the list's width, left to right.
  void AddStrip(const TBitmap& Strip);
  void Clear() {
    FImages.clear();
    FDetails.clear();
  }

  // Gives image Index a detailed copy, Scale (2 or more) times the list's
  // size each way; one of another size is cropped or padded (transparent) to
  // it. An index outside the list, or a Scale below 2, does nothing.
  void SetDetail(int32_t Index, const TBitmap& Detail, int32_t Scale);
  // Cuts a horizontal strip of detailed copies, Scale times the list's width
  // each, and gives them to images 0, 1, ... in order, as far as both go.
  void SetDetailStrip(const TBitmap& Strip, int32_t Scale);
  // The detailed copy of image Index with its scale, or null when it has none.
  const TBitmap* Detail(int32_t Index, int32_t& Scale) const;

  // The image with its mask; Index must be in 0 .. Count() - 1.
  const TBitmap& Image(int32_t Index) const { return FImages[size_t(Index)]; }
  // A copy of image Index in a bitmap of the list's image size, its transparent
  // parts laid over Background (an RGB pixel value, 0xFFRRGGBB).
  TBitmap CopyImage(int32_t Index, uint32_t Background = 0xFFFFFFFFu) const;

 private:
  int32_t FWidth;
  int32_t FHeight;
  std::vector<TBitmap> FImages;
  struct TDetail {
    TBitmap Image;
    int32_t Scale = 0;  // 0: none
  };
  std::vector<TDetail> FDetails;  // by image index, as far as any was given
};
