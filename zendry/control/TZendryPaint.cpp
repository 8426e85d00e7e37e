// TZendry: item painting. The owner-draw request, the item with its check
// box and markup, and the erase step with paint suppression are filled in
// by the painting work; until then an item shows its text plainly.
#include "zendry/control/TZendry.h"

void TZendry::HandleDrawItem(const TDrawItemStruct& Request) { TCustomListBox::HandleDrawItem(Request); }

void TZendry::PaintItem(int32_t, const TRect&, uint32_t) {}

void TZendry::PaintCheckBox(const TRect&, TItemState, bool) {}

bool TZendry::EraseBackground(QPainter& DC, const TRect& Rect) { return TCustomListBox::EraseBackground(DC, Rect); }
