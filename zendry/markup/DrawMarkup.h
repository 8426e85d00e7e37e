#pragma once
// DrawMarkup: draws one markup text into a rectangle of a canvas, measures it,
// or finds the anchor under a point.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/graphics/Canvas.h"
#include "zendry/markup/MarkupTypes.h"

// The full call: arguments in their documented order. Returns true when, in
// some line's hit-test pass, the point lay over a run or image of an anchor
// inside that line's bottom text band. HitHref and HitRect keep the caller's
// values unless an anchor is found.
bool DrawMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                int32_t X, int32_t Y, int32_t FocusAnchor, int32_t HoverAnchor, int32_t ShadowOffset,
                bool HitTestOnly, bool MeasureOnly, bool ScaleImages, bool KeepColors, bool Selected,
                bool Hover, double ImageScale, TColor ParamColor, TColor HoverColor,
                TColor HoverFontColor, TColor ShadowColor, std::string& HitHref, std::string& PlainText,
                std::string& FocusHref, int32_t& MaxWidth, int32_t& TotalHeight, int32_t& AnchorCount,
                int32_t& HitAnchor, TRect& HitRect);

// What a call does, for callers who do not want positional arguments.
enum TMarkupAction : uint8_t {
  maPaint,    // lay out and draw
  maHitTest,  // lay out and find the anchor at Options.X, Options.Y
  maMeasure,  // lay out the whole text, ignoring the rectangle's bottom
};

// The same call on the same implementation: options in, results out. Results
// start as the caller passes them (HitHref and HitRect are kept when nothing
// is hit); the return value equals Results.Hit.
bool DrawMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect, TMarkupAction Action,
                const TMarkupOptions& Options, TMarkupResults& Results);
