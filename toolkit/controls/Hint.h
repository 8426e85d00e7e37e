#pragma once
// The hint service: the toolkit asks a control before it shows a hint (the
// control's HintShow, fed from Qt's QEvent::ToolTip) and shows it with
// QToolTip. Qt asks again after its hint delay once the pointer rests anew.

#include <cstdint>
#include <string>

#include "toolkit/graphics/Types.h"

class QWidget;

// The question put to a control, and its answer (changed in place).
struct THintInfo {
  TPoint CursorPos;     // the pointer, in the control's client coordinates
  TPoint HintPos;       // where the hint's top-left corner goes, in screen coordinates
  std::string HintStr;  // the text to show; nothing shows for an empty text
};

// Where the toolkit puts a hint unless the control says otherwise: just
// below and right of the pointer at ScreenPos, as Qt places its tool tips.
TPoint DefaultHintPos(TPoint ScreenPos);
// Shows Text with its top-left corner at HintPos (screen), for Widget.
void ShowHintText(const std::string& Text, TPoint HintPos, QWidget* Widget);
// Hides the hint shown now, if any.
void CancelHint();
