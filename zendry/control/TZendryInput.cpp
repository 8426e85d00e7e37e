// TZendry: the hit test and the pointer, key and hint handlers. Filled in by
// the interaction work; until then each handler is the host's alone.
#include "zendry/control/TZendry.h"

int32_t TZendry::ParamAtPos(int32_t, int32_t, TRect&, std::string& Href) {
  Href.clear();
  return -1;
}

void TZendry::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomListBox::MouseDown(Button, Shift, X, Y);
}

void TZendry::MouseMove(TShiftState Shift, int32_t X, int32_t Y) { TCustomListBox::MouseMove(Shift, X, Y); }

void TZendry::MouseLeave() { TCustomListBox::MouseLeave(); }

void TZendry::KeyPress(char16_t& Key) { TCustomListBox::KeyPress(Key); }

bool TZendry::HintShow(THintInfo& Info) { return TCustomListBox::HintShow(Info); }
