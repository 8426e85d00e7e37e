#pragma once
// The parameters (anchors) of one item as the item shows them, read off its
// layout (made exactly as the item is painted: the control's kept layout of
// the item, or LayoutMarkup through a canvas). What the
// keyboard's parameter focus and the accessible links of the control read:
// each anchor's href, the text it shows, the engine's focus rectangle around
// it, and what a press in that rectangle would hit.
//
// Only the anchors of the lines that show in the item's rectangle count, as
// painting draws only those lines. Plain C++ over TCanvas: no Qt.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/graphics/Canvas.h"
#include "zendry/markup/MarkupLayout.h"
#include "zendry/markup/MarkupTypes.h"

struct TItemParam {
  std::string Href;  // as the markup gives it
  // The text it shows: its runs as drawn (entities decoded), without the
  // blank that may end the last one. Text inside it that a FONT tag colours
  // counts too; images give none.
  std::string Text;
  // The engine's focus rectangle around it (its parts on several lines
  // united): one pixel wider than the anchor on either side, absolute.
  TRect Frame;
  // A press in the middle of Frame's last part finds this anchor, with
  // HitRect as the control keeps it for a press (ParamRect: on a
  // left-to-right list the left edge is the anchor's offset in its line, the
  // rest absolute). False for an anchor that shows nothing to press.
  bool Hit = false;
  TRect HitRect;
  // Where the pickers open for that press (PickerRect).
  TRect PickerRect;
};

// The number of anchors in the lines of Text that show in Rect, laid out
// afresh; or in the lines of Layout. A layout whose walk raised (Error)
// raises it again here.
int32_t CountItemParams(const TMarkupLayout& Layout);
int32_t CountItemParams(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                        TTextDirection Layout = tdLeftToRight);

// Anchor Anchor (counted from 0 in text order) among those; false, with
// Param untouched, when there is no such anchor. Read off Layout, the
// rectangle and direction are those it was laid out in (and it raises its
// Error again unless Anchor is negative).
bool LayoutItemParam(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                     int32_t Anchor, TItemParam& Param, TTextDirection Layout = tdLeftToRight);
bool LayoutItemParam(const TMarkupLayout& Layout, int32_t Anchor, TItemParam& Param);
// The rectangle the control keeps for a hit anchor: on a left-to-right list
// HitRect (its left edge the offset of the anchor, or of its piece under the
// point, from the line's start), on a right-to-left list the absolute
// rectangle of that piece (HitBox). Results hold the caller's rectangle in
// HitRect and HitBox when the engine wrote none.
TRect ParamRect(const TMarkupResults& Hit, TTextDirection Layout);
// The rectangle the pickers open under: ParamRect, except for a piece of a
// line of mixed direction on a left-to-right list, whose HitRect may count
// from the line's right end: there the piece's absolute rectangle with its
// left edge as an offset from the line's first pixel (one right of the left
// edge of TextRect, the rectangle the item was laid out in), as a
// left-to-right line's HitRect has it. The pickers then open where the piece
// is drawn, whatever the line's direction and alignment.
TRect PickerRect(const TMarkupResults& Hit, TTextDirection Layout, const TRect& TextRect);
