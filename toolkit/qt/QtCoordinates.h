#pragma once
// Device coordinates as the Qt canvases hand them to Qt.

#include <algorithm>
#include <cstdint>

#include <QRect>

#include "toolkit/graphics/Types.h"

// Qt's rasteriser works in fixed point; coordinates beyond this lie off any
// device anyway, and clamping them keeps widths from overflowing.
inline constexpr int32_t MaxCoordinate = 1 << 24;

inline int32_t ClampCoordinate(int64_t Value) {
  return int32_t(std::clamp<int64_t>(Value, -MaxCoordinate, MaxCoordinate));
}

inline QRect ToQRect(const TRect& Rect) {
  const int32_t Left = ClampCoordinate(Rect.Left), Top = ClampCoordinate(Rect.Top);
  const int32_t Right = ClampCoordinate(Rect.Right), Bottom = ClampCoordinate(Rect.Bottom);
  return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}
