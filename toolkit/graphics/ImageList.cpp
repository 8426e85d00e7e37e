#include "toolkit/graphics/ImageList.h"

#include <algorithm>

int32_t TImageList::Add(const TBitmap& Image) {
  TBitmap Fitted(FWidth, FHeight);
  const int32_t W = std::min(FWidth, Image.Width());
  const int32_t H = std::min(FHeight, Image.Height());
  for (int32_t Y = 0; Y < H; ++Y)
    for (int32_t X = 0; X < W; ++X) Fitted.SetPixel(X, Y, Image.Pixel(X, Y));
  FImages.push_back(std::move(Fitted));
  return Count() - 1;
}

void TImageList::AddStrip(const TBitmap& Strip) {
  if (FWidth <= 0) return;
  for (int32_t Left = 0; Left + FWidth <= Strip.Width(); Left += FWidth) {
    TBitmap Image(FWidth, FHeight);
    const int32_t H = std::min(FHeight, Strip.Height());
    for (int32_t Y = 0; Y < H; ++Y)
      for (int32_t X = 0; X < FWidth; ++X) Image.SetPixel(X, Y, Strip.Pixel(Left + X, Y));
    FImages.push_back(std::move(Image));
  }
}

// Lays a premultiplied pixel over an opaque background pixel.
static uint32_t Over(uint32_t Pixel, uint32_t Background) {
  const uint32_t Alpha = Pixel >> 24;
  uint32_t Result = 0xFF000000u;
  for (int Shift = 0; Shift < 24; Shift += 8) {
    const uint32_t Src = (Pixel >> Shift) & 0xFF;
    const uint32_t Dst = (Background >> Shift) & 0xFF;
    Result |= std::min<uint32_t>(255, Src + (Dst * (255 - Alpha) + 127) / 255) << Shift;
  }
  return Result;
}

TBitmap TImageList::CopyImage(int32_t Index, uint32_t Background) const {
  const TBitmap& Source = Image(Index);
  TBitmap Copy(FWidth, FHeight);
  for (int32_t Y = 0; Y < FHeight; ++Y)
    for (int32_t X = 0; X < FWidth; ++X) Copy.SetPixel(X, Y, Over(Source.Pixel(X, Y), Background));
  return Copy;
}
