/*
 * Stores images normalised to one size, with optional larger versions (details) kept by the same
 * index in FDetails. Add and AddStrip fill the images first; SetDetail and SetDetailStrip then
 * attach details to indexes that exist already. CopyImage flattens a stored image onto a solid
 * colour.
 */
#include "toolkit/graphics/ImageList.h"

#include <algorithm>

// Image cropped or padded (transparent) to Width x Height, from its top-left corner.
static TBitmap Fitted(const TBitmap& Image, int32_t Width, int32_t Height) {
  TBitmap Out(Width, Height);
  const int32_t W = std::min(Width, Image.Width());
  const int32_t H = std::min(Height, Image.Height());
  for (int32_t Y = 0; Y < H; ++Y)
    for (int32_t X = 0; X < W; ++X) Out.SetPixel(X, Y, Image.Pixel(X, Y));
  return Out;
}

int32_t TImageList::Add(const TBitmap& Image) {
  FImages.push_back(Fitted(Image, FWidth, FHeight));
  return Count() - 1;
}

void TImageList::SetDetail(int32_t Index, const TBitmap& Detail, int32_t Scale) {
  if (Index < 0 || Index >= Count() || Scale < 2) return;
  // Widened before multiplying, as the product may not fit 32 bits. A 16 x 16 list at Scale 4
  // takes a 64 x 64 detail.
  const int64_t W = int64_t(FWidth) * Scale, H = int64_t(FHeight) * Scale;
  if (W * H > (int64_t(1) << 24)) return;  // a detail of 16 million pixels or more is refused
  // Grows only as far as needed; skipped indexes get entries that Detail reports as absent by
  // their Scale of 0.
  if (FDetails.size() <= size_t(Index)) FDetails.resize(size_t(Index) + 1);
  FDetails[size_t(Index)] = TDetail{Fitted(Detail, int32_t(W), int32_t(H)), Scale};
}

void TImageList::SetDetailStrip(const TBitmap& Strip, int32_t Scale) {
  if (FWidth <= 0 || Scale < 2) return;
  const int64_t W = int64_t(FWidth) * Scale, H = int64_t(FHeight) * Scale;
  int32_t Index = 0;
  for (int64_t Left = 0; Left + W <= Strip.Width() && Index < Count(); Left += W, ++Index) {
    TBitmap Detail{int32_t(W), int32_t(H)};
    const int32_t Rows = int32_t(std::min<int64_t>(H, Strip.Height()));
    for (int32_t Y = 0; Y < Rows; ++Y)
      for (int32_t X = 0; X < int32_t(W); ++X) Detail.SetPixel(X, Y, Strip.Pixel(int32_t(Left) + X, Y));
    SetDetail(Index, Detail, Scale);
  }
}

const TBitmap* TImageList::Detail(int32_t Index, int32_t& Scale) const {
  // On nullptr, Scale is left as the caller had it.
  if (Index < 0 || size_t(Index) >= FDetails.size() || FDetails[size_t(Index)].Scale == 0) return nullptr;
  Scale = FDetails[size_t(Index)].Scale;
  return &FDetails[size_t(Index)].Image;
}

void TImageList::AddStrip(const TBitmap& Strip) {
  // A width of 0 would never advance Left.
  if (FWidth <= 0) return;
  // Leftover columns are dropped: a strip 50 wide cut at 16 gives images at 0, 16 and 32.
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
    // Src is already multiplied by alpha, so only Dst is scaled; 127 rounds to nearest. 0x80800000
    // over white gives 0xFFFF7F7F. The cap stops a carry into the next channel.
    Result |= std::min<uint32_t>(255, Src + (Dst * (255 - Alpha) + 127) / 255) << Shift;
  }
  return Result;
}

TBitmap TImageList::CopyImage(int32_t Index, uint32_t Background) const {
  // Index is not checked here and must be in range.
  const TBitmap& Source = Image(Index);
  TBitmap Copy(FWidth, FHeight);
  for (int32_t Y = 0; Y < FHeight; ++Y)
    for (int32_t X = 0; X < FWidth; ++X) Copy.SetPixel(X, Y, Over(Source.Pixel(X, Y), Background));
  return Copy;
}
