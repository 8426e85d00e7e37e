#pragma once
// The platform's check-box glyph (DrawFrameControl with DFC_BUTTON), drawn by
// the application's style: QStyle's check-box indicator.

#include <cstdint>

#include "toolkit/graphics/Types.h"

class QPainter;
class QWidget;

constexpr uint32_t DFC_BUTTON = 4;
constexpr uint32_t DFCS_BUTTONCHECK = 0x0000;
constexpr uint32_t DFCS_BUTTON3STATE = 0x0008;
constexpr uint32_t DFCS_INACTIVE = 0x0100;
constexpr uint32_t DFCS_CHECKED = 0x0400;

// Draws a check box into Glyph (client coordinates of DC): unchecked, checked
// (DFCS_CHECKED), or partly checked (DFCS_BUTTON3STATE with DFCS_CHECKED);
// greyed with DFCS_INACTIVE. Widget gives the style its palette; the painter's
// clip is honoured. Other frame-control types draw nothing.
void DrawFrameControl(QPainter& DC, const TRect& Glyph, uint32_t Type, uint32_t State, const QWidget* Widget);
