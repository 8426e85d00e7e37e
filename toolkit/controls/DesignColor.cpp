/*
 * Converts a TColor to the QColor and the name that a form designer edits, and applies a write to
 * either. The write functions take the current value and return the next one, so no state is kept
 * here. FromDesignQColor calls DesignQColor to tell a real edit from the same colour written back.
 */
#include "toolkit/controls/DesignColor.h"

#include <QPalette>

#include "toolkit/qt/QtSystemColors.h"

namespace {

constexpr int LastNamedSystemColor = TNamedColor::clInfoBk;

}  // namespace

QColor DesignQColor(TColor Color, const QPalette& Palette) {
  const QColor Resolved = Color == clNone ? QColor() : ResolveColor(Color, Palette);
  return Resolved.isValid() ? Resolved : QColor(Qt::transparent);
}

TColor FromDesignQColor(TColor Current, const QColor& Value, const QPalette& Palette) {
  // Compared as RGBA, so a colour given in another model (HSV, say) that is
  // the same colour is still the same.
  if (Value.isValid() && Value.rgba() == DesignQColor(Current, Palette).rgba()) return Current;
  // Tested after the comparison, so a system colour that resolves to nothing, and so reads
  // transparent, survives being written back.
  if (!Value.isValid() || Value.alpha() == 0) return clNone;
  const QColor Rgb = Value.toRgb();
  return RGBColor(uint8_t(Rgb.red()), uint8_t(Rgb.green()), uint8_t(Rgb.blue()));
}

TNamedColor::TName DesignColorName(TColor Color) {
  if (Color == clNone) return TNamedColor::clNone;
  // An index above 0x18 has no name and reads clCustom.
  if (IsSystemColor(Color) && SystemColorIndex(Color) <= LastNamedSystemColor)
    return TNamedColor::TName(SystemColorIndex(Color));
  return TNamedColor::clCustom;
}

TColor FromDesignColorName(TColor Current, TNamedColor::TName Name) {
  if (Name == TNamedColor::clNone) return clNone;
  if (Name >= 0 && Name <= LastNamedSystemColor) return SystemColorFlag | TColor(Name);
  return Current;
}
