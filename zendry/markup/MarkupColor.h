#pragma once
// Colour values of markup attributes: colour names ("clRed") and
// hexadecimal "#RRGGBB" values.

#include <string_view>

#include "toolkit/graphics/Color.h"

// The colour that an attribute value names, or Fallback when it names none.
TColor ParseMarkupColor(std::string_view Value, TColor Fallback);
