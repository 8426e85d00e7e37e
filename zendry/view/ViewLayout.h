#pragma once
// Where the delegate lays an index's markup out: shared by painting and the
// hit tests, so that a point finds what is drawn there.

#include <algorithm>
#include <limits>

#include <QRect>

#include "toolkit/graphics/Types.h"
#include "toolkit/qt/QtCoordinates.h"  // ToQRect
#include "zendry/markup/MarkupTypes.h"

inline TRect ToTRect(const QRect& R) { return TRect{R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }

// A rectangle no line reaches the end of: the whole text in its natural width.
inline TRect UnboundedRect() {
  constexpr int32_t Far = std::numeric_limits<int32_t>::max() / 4;
  return TRect{0, 0, Far, Far};
}

// The options of a layout that measures: colours play no part in it.
inline TMarkupOptions MeasureOptions(const TImageList* Images, int32_t ShadowOffset) {
  TMarkupOptions Options;
  Options.Images = Images;
  Options.KeepColors = true;
  Options.ShadowOffset = ShadowOffset;
  return Options;
}

// The rectangle the markup is drawn into inside the item's text rectangle
// Text: a text that keeps its lines (it fits, or is cut with "…") is
// centred vertically, as a view centres its own items' text; one that wraps
// starts at the top.
inline TRect MarkupRect(const QRect& Text, int32_t MaxWidth, int32_t TotalHeight, bool Elide) {
  TRect R = ToTRect(Text);
  if ((Elide || MaxWidth <= Text.width()) && TotalHeight < Text.height()) R.Top += (Text.height() - TotalHeight) / 2;
  return R;
}
