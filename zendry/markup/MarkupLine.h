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
