#pragma once
// The Unicode bidirectional algorithm for the Qt canvases, answered by ICU
// (the library Qt itself resolves text directions with).

#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/graphics/Canvas.h"

// The direction of the first strong character of Text (UTF-8); nullopt when
// it has none.
std::optional<TTextDirection> IcuStrongDirection(std::string_view Text);
// The embedding levels of one line Text (UTF-8) in a paragraph of direction
// Direction, one per byte; the bytes of a character share its level, and an
// invalid byte counts as one U+FFFD.
void IcuBidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels);
