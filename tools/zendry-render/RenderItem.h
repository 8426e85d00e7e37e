#pragma once
// Runs what the options ask for: paints the item into an image file in the
// format of Options.OutputFormat, prints its measure results, prints the
// hit-test results at a point.

#include <ostream>

#include "tools/zendry-render/RenderOptions.h"

// Needs a QApplication. With Check, first prints each problem of the markup
// (MarkupProblems) and each image file or resource it names that is missing
// or unreadable, one line each on Out, and the status is 1 when there was
// any. Returns the exit status: 0 done, 1 when the text
// file, the image strip, an image that the markup names, or the output file
// cannot be read or written (the reason goes to Err, naming the image and
// why). Images of the markup that name no file are drawn as nothing and
// each reported once on Err; they do not change the status.
int RenderItem(const TRenderOptions& Options, std::ostream& Out, std::ostream& Err);
