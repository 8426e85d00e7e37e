#pragma once
// A list of equally sized images with masks (the alpha of their pixels),
// addressed by 0-based index. Controls that show its images register for its
// removal notification (FreeNotification.h) and forget it when it goes.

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
  void Clear() { FImages.clear(); }

  // The image with its mask; Index must be in 0 .. Count() - 1.
  const TBitmap& Image(int32_t Index) const { return FImages[size_t(Index)]; }
  // A copy of image Index in a bitmap of the list's image size, its transparent
  // parts laid over Background (an RGB pixel value, 0xFFRRGGBB).
  TBitmap CopyImage(int32_t Index, uint32_t Background = 0xFFFFFFFFu) const;

 private:
  int32_t FWidth;
  int32_t FHeight;
  std::vector<TBitmap> FImages;
};
