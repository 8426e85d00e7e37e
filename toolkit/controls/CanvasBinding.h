#pragma once
// A list box's canvas bound to an owner-draw request's painter for as long as
// the binding lives: released however the request ends.

#include "toolkit/controls/CustomListBox.h"

class TCanvasBinding {
 public:
  TCanvasBinding(TCustomListBox& ListBox, QPainter& DC) : FListBox(ListBox) { FListBox.BindCanvas(DC); }
  ~TCanvasBinding() { FListBox.ReleaseCanvas(); }
  TCanvasBinding(const TCanvasBinding&) = delete;
  TCanvasBinding& operator=(const TCanvasBinding&) = delete;

 private:
  TCustomListBox& FListBox;
};
