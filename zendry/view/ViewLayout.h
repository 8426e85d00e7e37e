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
// Text: a text that keeps its lines (it fits, or is cut with "…") stands
// where Vertical says (Qt::AlignTop, Qt::AlignBottom, else centred, as a
// view centres its own items' text); one that wraps starts at the top.
inline TRect MarkupRect(const QRect& Text, int32_t MaxWidth, int32_t TotalHeight, bool Elide,
                        Qt::Alignment Vertical = Qt::AlignVCenter) {
  TRect R = ToTRect(Text);
  if (!(Elide || MaxWidth <= Text.width()) || TotalHeight >= Text.height() || (Vertical & Qt::AlignTop)) return R;
  const int32_t Spare = Text.height() - TotalHeight;
  R.Top += (Vertical & Qt::AlignBottom) ? Spare : Spare / 2;
  return R;
}

// The alignment of lines without one of their own for a cell aligned as
// Visual says (already mirrored for the view's direction): -1, the line's
// start edge, for a cell that states none or a justified one.
inline int32_t MarkupAlign(Qt::Alignment Visual) {
  if (Visual & Qt::AlignRight) return taRightJustify;
  if (Visual & Qt::AlignHCenter) return taCenter;
  if (Visual & Qt::AlignLeft) return taLeftJustify;
  return -1;
}
