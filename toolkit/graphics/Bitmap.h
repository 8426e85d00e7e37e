#pragma once
// A bitmap: a block of 32-bit pixels, premultiplied ARGB in native byte order
// (0xAARRGGBB as a uint32_t), the layout that the drawing surface reads without
// converting. Transparent pixels act as the mask of an image-list image.

#include <cstdint>
#include <stdexcept>
#include <vector>

// The toolkit's invalid-bitmap error: a file or resource that exists but
// cannot be read as a bitmap.
class EInvalidGraphic : public std::runtime_error {
 public:
  EInvalidGraphic() : std::runtime_error("Bitmap image is not valid") {}
};

class TBitmap {
 public:
  TBitmap() = default;
  // A bitmap of the given size filled with one pixel value (transparent by default).
  TBitmap(int32_t Width, int32_t Height, uint32_t Fill = 0);

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

  uint32_t Pixel(int32_t X, int32_t Y) const { return FPixels[size_t(Y) * size_t(FWidth) + size_t(X)]; }
  void SetPixel(int32_t X, int32_t Y, uint32_t Value) { FPixels[size_t(Y) * size_t(FWidth) + size_t(X)] = Value; }
  const uint32_t* Bits() const { return FPixels.data(); }
  uint32_t* Bits() { return FPixels.data(); }

 private:
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  std::vector<uint32_t> FPixels;
};
