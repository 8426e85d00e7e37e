#pragma once
// Properties that tie the results of one text's DrawMarkup calls together, on
// the fixed-metric recording canvas: measuring and painting agree, painting
// draws only what PlainText holds, and the hit test finds the anchors where
// painting drew them.

#include <cstdint>

#include "fuzz/FixedCanvasDraw.h"

// Call gives the text, rectangle, options and canvas font; AnchorChoice picks
// which of the text's anchors are checked.
void CheckDrawConsistency(const TFuzzDraw& Call, uint8_t AnchorChoice);
