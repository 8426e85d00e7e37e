#pragma once
// Markup that ends in "..." (U+2026) where it is too wide for its rectangle,
// instead of wrapping. The text is laid out as DrawMarkup lays it out with
// no right edge; each line is drawn up to the right edge of Rect, and the
// run that would cross it is cut at a character so that "…", drawn in that
// run's own font and colours (its shadow too), still fits. Whatever follows
// on that line is not drawn. A line that fits is drawn whole.
//
// A hit test finds an anchor where it shows: in the part of a cut anchor
// left of the "…", never in the "…" itself nor beyond it. Plain C++ over
// TCanvas: no Qt.

#include <string_view>

#include "toolkit/graphics/Canvas.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupLayout.h"

// "…" in UTF-8.
inline constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

// As DrawMarkup with Action maPaint or maHitTest. With maMeasure the text is
// measured unwrapped: Results.MaxWidth above Rect's width says that a paint
// cuts it.
bool DrawMarkupElided(TCanvas& Canvas, std::string_view Text, const TRect& Rect, TMarkupAction Action,
                      const TMarkupOptions& Options, TMarkupResults& Results);

// The same as a step after a layout: Layout laid out with no right edge
// (a block far wider than the text) is painted cut at Right.
void PaintMarkupElided(TCanvas& Canvas, const TMarkupLayout& Layout, int32_t Right,
                       const TMarkupPaintOptions& Options = {});
// Where that paint puts the "…" of the first line it cuts (Right when none
// is cut): a hit test of the layout at or right of it hits nothing.
int32_t ElidedRight(TCanvas& Canvas, const TMarkupLayout& Layout, int32_t Right);
// A block as wide as a layout to be elided is laid out in: Rect with no right edge.
TRect UnwrappedBlock(const TRect& Rect);
