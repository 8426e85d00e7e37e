#pragma once
// Colour values of markup attributes: colour names ("clRed") and
// hexadecimal "#RRGGBB" values.

#include <string_view>

#include "toolkit/graphics/Color.h"

// The colour that an attribute value names, or Fallback when it names none.
TColor ParseMarkupColor(std::string_view Value, TColor Fallback);

// The colour name ("clRed") nearest to Value, in any letter case and with or
// without its "cl" ("red", "ClRed", "clRedd", "grey"); empty when no name is
// near. Used to tell what a mistyped colour value may have meant.
std::string_view NearestColorName(std::string_view Value);
