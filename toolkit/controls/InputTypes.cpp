/*
 * Maps Qt key codes, modifiers and mouse buttons to the virtual keys and shift sets that input
 * handlers receive, without keeping any state.
 */
#include "toolkit/controls/InputTypes.h"

uint16_t VirtualKeyOf(int QtKey) {
  // These ranges are contiguous in both numberings, so an offset is enough: Key_C gives 65 + 2 =
  // 67, Key_F5 gives 112 + 4 = 116.
  if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) return uint16_t('A' + (QtKey - Qt::Key_A));
  if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) return uint16_t('0' + (QtKey - Qt::Key_0));
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return uint16_t(VK_F1 + (QtKey - Qt::Key_F1));
  switch (QtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as Key_Backtab; both give VK_TAB, and only the shift state tells them
    // apart.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

// ssDouble is never set here, as neither argument tells of a double click.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
  TShiftState Shift;
  if (Modifiers & Qt::ShiftModifier) Shift.Include(ssShift);
  if (Modifiers & Qt::AltModifier) Shift.Include(ssAlt);
  if (Modifiers & Qt::ControlModifier) Shift.Include(ssCtrl);
  if (Buttons & Qt::LeftButton) Shift.Include(ssLeft);
  if (Buttons & Qt::RightButton) Shift.Include(ssRight);
  if (Buttons & Qt::MiddleButton) Shift.Include(ssMiddle);
  return Shift;
}
