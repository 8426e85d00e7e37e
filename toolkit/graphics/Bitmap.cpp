/*
 * Builds a filled pixel block, taking a negative width or height as 0.
 */
#include "toolkit/graphics/Bitmap.h"

#include <algorithm>

TBitmap::TBitmap(int32_t Width, int32_t Height, uint32_t Fill)
    : FWidth(std::max(Width, 0)), FHeight(std::max(Height, 0)),
      FPixels(size_t(FWidth) * size_t(FHeight), Fill) {}
