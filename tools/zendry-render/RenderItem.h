#pragma once
// Runs what the options ask for: paints the item into a PNG file, prints its
// measure results, prints the hit-test results at a point.

#include <ostream>

#include "tools/zendry-render/RenderOptions.h"

// Needs a QApplication. Returns the exit status: 0 done, 1 when the text
// file, the image strip, an image that the markup names, or the output file
// cannot be read or written (the reason goes to Err).
int RenderItem(const TRenderOptions& Options, std::ostream& Out, std::ostream& Err);
