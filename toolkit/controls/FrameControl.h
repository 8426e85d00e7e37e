#pragma once
// The platform's check-box glyph (DrawFrameControl with DFC_BUTTON): the
// current QStyle's check-box indicator, drawn into a rectangle. The flags keep
// the desktop's values.

#include <cstdint>

#include "toolkit/graphics/Types.h"

class QPainter;
class QWidget;

constexpr uint32_t DFCS_BUTTONCHECK = 0x0000u;   // a two-state check box
constexpr uint32_t DFCS_BUTTON3STATE = 0x0008u;  // a three-state check box
constexpr uint32_t DFCS_INACTIVE = 0x0100u;      // drawn inactive (disabled)
constexpr uint32_t DFCS_CHECKED = 0x0400u;       // drawn checked

// Draws the check-box indicator of Widget's style into Glyph (painter
// coordinates) with Widget's palette: checked (State_On), the checked
// three-state box (State_NoChange) or unchecked (State_Off); enabled unless
// DFCS_INACTIVE, which also draws it in the palette's disabled colours. The
// painter's state is as it was afterwards.
void DrawCheckFrameControl(QPainter& Painter, const QWidget& Widget, const TRect& Glyph, uint32_t Flags);
