#pragma once
// The check-box metrics shared by every TZendry: the size of the style's
// check-box indicator, measured once, before the first control paints (the
// first TZendry's constructor asks for it).

#include <cstdint>

int32_t CheckWidth();
int32_t CheckHeight();
// The cell in which one check box is centred.
inline int32_t CheckCellWidth() { return CheckWidth() + 2; }
