#pragma once
// A QFont as the TFont the canvases draw it in: family, size and the four
// styles. TFont sizes are points at 96 pixels per inch, so a font given in
// pixels keeps its pixel size.

#include <QFont>

#include "toolkit/graphics/Font.h"

// Base's colour and rotation are kept; everything QFont holds is taken.
TFont FontFromQFont(const QFont& From, TFont Base = TFont{});
