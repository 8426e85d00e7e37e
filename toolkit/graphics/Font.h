#pragma once
// A font description: what the canvas draws text with. A value type; the
// drawing surface turns it into a real font when it draws.

#include <algorithm>
#include <cstdint>
#include <string>

#include "toolkit/graphics/Color.h"

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of TFontStyle values.
class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> Styles) {
    for (TFontStyle Style : Styles) Include(Style);
  }
  constexpr bool Contains(TFontStyle Style) const { return (Bits & Bit(Style)) != 0; }
  constexpr void Include(TFontStyle Style) { Bits = uint8_t(Bits | Bit(Style)); }
  constexpr void Exclude(TFontStyle Style) { Bits = uint8_t(Bits & ~Bit(Style)); }
  constexpr void Set(TFontStyle Style, bool On) { On ? Include(Style) : Exclude(Style); }
  constexpr uint8_t Mask() const { return Bits; }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  static constexpr uint8_t Bit(TFontStyle Style) { return uint8_t(1u << Style); }
  uint8_t Bits = 0;
};

struct TFont {
  std::string Name = "DejaVu Sans";
  int32_t Size = 8;  // points; converted to pixels at 96 per inch
  TFontStyles Style;
  TColor Color = clWindowText;
  int32_t Rotation = 0;  // degrees, counter-clockwise

  // Pixel height of the font's em at 96 pixels per inch, rounded (8 pt is 11 px).
  // Sizes below 1 point give 0: such a font draws and measures nothing visible.
  // Capped at MaxPixelSize, far beyond any screen, so that a huge size from
  // markup neither wraps to a negative height nor overflows sums made with it.
  static constexpr int32_t MaxPixelSize = 1 << 20;
  int32_t PixelSize() const {
    return Size > 0 ? int32_t(std::min<int64_t>((int64_t(Size) * 96 + 36) / 72, MaxPixelSize)) : 0;
  }

  friend bool operator==(const TFont&, const TFont&) = default;
};
