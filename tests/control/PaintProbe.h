#pragma once
// A TZendry whose painting steps a test can call and watch: the owner-draw
// request, the check box and the erase step, the requests the list made, and
// a disabled item (which only a re-creation's saved state can make otherwise).

#include <vector>

#include <QPainter>

#include "zendry/control/TZendry.h"

class TPaintProbe : public TZendry {
 public:
  using TZendry::TZendry;

  void Draw(const TDrawItemStruct& Request) { TZendry::HandleDrawItem(Request); }
  void CheckBox(const TRect& Cell, TItemState State, bool Enabled) { PaintCheckBox(Cell, State, Enabled); }
  bool Erase(QPainter& DC, const TRect& Rect) { return EraseBackground(DC, Rect); }
  void DisableItem(int32_t Index) { WrapperFor(Index)->IsDisabled = true; }

  // The items owner-drawn, in order; a test clears it.
  std::vector<int32_t> Requests;

 protected:
  void HandleDrawItem(const TDrawItemStruct& Request) override {
    Requests.push_back(Request.ItemID);
    TZendry::HandleDrawItem(Request);
  }
};
