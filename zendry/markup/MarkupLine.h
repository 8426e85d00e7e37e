#pragma once
// DrawMarkupLine: one line of markup, taken word by word and tag by tag from
// the front of the rest of the text, measured (lmMeasure), painted (lmPaint)
// or hit-tested (lmHitTest) in the same walk.

#include "zendry/markup/MarkupContext.h"
#include "zendry/markup/MarkupTypes.h"
#include "zendry/markup/RemainingText.h"

// LineRect: Left where the line starts, Top its top, Right the right edge of
// the area, Bottom the bottom of the area (measuring) or of the line. What the
// line takes is removed from Text; when measuring, Context.TakenEnd marks
// where it ends in Text, and what lies before it since the line began is what
// the second pass walks. Line's SubExtent, SupExtent and ImageOffset are
// carried in and out; Width, Height and LineHit are results.
void DrawMarkupLine(TMarkupContext& Context, TRemainingText& Text, const TRect& LineRect, TLineMode Mode,
                    const TMarkupOptions& Options, TMarkupState& State, TLineState& Line,
                    TMarkupResults& Results);

// --- Lines of mixed direction (MarkupBidi.h), for the runs, images and anchors --

// Hit-tests the pieces of item Item of the line where they are placed: a
// run's ends count as on it; an image is hit only strictly inside it, and only
// a hit inside it vertically sets LineHit.
void HitPlacedItem(TMarkupContext& Context, int32_t Item, bool Image, const TMarkupOptions& Options,
                   const TMarkupState& State, TLineState& Line, TMarkupResults& Results);
// Frames every stretch of Anchor's pieces on the line, one pixel wider each
// side, from Focus's top to its bottom; Focus becomes the last frame.
void FrameAnchorSpans(TMarkupCanvas& Canvas, const TLineBidi& Bidi, int32_t Anchor, int32_t LineLeft, TRect& Focus);
// The hit anchor's rectangles where the hit lay on a piece of this line:
// PendingRect (its left edge an offset: from the line's left edge to the
// stretch's left on a left-to-right line, from the stretch's right edge to the
// line's right end on a right-to-left one), HitBox and HitBounds.
void PlacedHitRects(const TLineBidi& Bidi, int32_t LineLeft, int32_t Anchor, TMarkupResults& Results);
