#pragma once
// DrawMarkup calls of the markup fuzz target on the fixed-metric recording
// canvas: one canvas for the whole run, made ready afresh for every call, and
// the checks that hold for every call whatever its results.

#include <optional>
#include <string_view>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/DrawMarkup.h"

// What a hit test leaves in HitHref and HitRect when it finds no anchor: the
// values the caller passed in.
inline constexpr std::string_view UnchangedHref = "\x01unchanged";
inline constexpr TRect UnchangedRect{-7, -7, -7, -7};

// One call: the text, the block rectangle, the options, and the canvas state
// on entry.
struct TFuzzDraw {
  std::string_view Text;
  TRect Rect;
  TMarkupOptions Options;
  TFont Font;
  int32_t ExternalLeading = 0;
  std::optional<TRect> Clip;
};

struct TDrawOutcome {
  TMarkupResults Results;
  bool Failed = false;  // an unreadable image left the call (EInvalidGraphic)
};

// The canvas, with the calls the last DrawMarkup recorded. A few files and
// resources exist for image tags to name, two of which cannot be read.
TFixedMetricCanvas& FuzzCanvas();
// The canvas with no recorded calls, the pen at the origin, and the font,
// external leading, clip and a solid clWindow brush of Call.
TFixedMetricCanvas& PrepareCanvas(const TFuzzDraw& Call);

// Runs DrawMarkup through the options form and checks what every call must
// keep: the result is Results.Hit, the canvas font, brush and clip are put
// back (also when the invalid-bitmap error, the only one allowed, leaves), and
// HitRect is written only together with HitAnchor.
TDrawOutcome RunDraw(const TFuzzDraw& Call, TMarkupAction Action);

// The advance and cell height of Text in Font, as the canvas measures them.
TSize MeasureInFont(const TFont& Font, std::string_view Text, int32_t ExternalLeading);
