#include "zendry/control/PopupListBox.h"

#include "zendry/control/TZendry.h"

TPopupListBox::TPopupListBox(QWidget* Owner) : TListBox(Owner) {}

void TPopupListBox::CreateParams(TCreateParams& Params) {
  TListBox::CreateParams(Params);
  Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP;
}

// The list's own behaviour (Enter, Escape, the button release, losing the
// activation, fitting its width) is filled in with the value pickers; until
// then it behaves as a plain list box.

void TPopupListBox::FitListWidth() {}

void TPopupListBox::KeyDown(uint16_t& Key, TShiftState Shift) { TListBox::KeyDown(Key, Shift); }

void TPopupListBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TListBox::MouseDown(Button, Shift, X, Y);
}

void TPopupListBox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TListBox::MouseUp(Button, Shift, X, Y);
}

void TPopupListBox::ActivationChanged(bool Active) { TListBox::ActivationChanged(Active); }
