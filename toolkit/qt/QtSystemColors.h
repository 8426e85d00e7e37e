#pragma once
// Turning a TColor into the QColor it stands for when drawn.

#include <QColor>

#include "toolkit/graphics/Color.h"

class QPalette;

// An RGB colour (00BBGGRR) gives itself; a system colour (800000nn) gives the
// application palette's colour for that element where Qt has a matching role,
// else the fixed classic scheme's (see the table in QtSystemColors.cpp); clNone
// gives an invalid QColor, meaning "draw nothing". Any other value is read as
// RGB from its low 24 bits. Resolved at each call, so a palette change shows at
// the next paint. Without a QGuiApplication the classic scheme answers alone.
QColor ResolveColor(TColor Color);
// The same, with the roles read from Palette (a widget's, which follows the
// application's unless the widget or a parent was given one of its own).
QColor ResolveColor(TColor Color, const QPalette& Palette);
