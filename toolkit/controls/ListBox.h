#pragma once
// TListBox: the list box of the standard style, which draws each text plainly
// in the list's font, its items as high as a line of that font.

#include "toolkit/controls/CustomListBox.h"

class TListBox : public TCustomListBox {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* Owner = nullptr) : TCustomListBox(Owner) {}
};
