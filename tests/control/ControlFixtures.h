#pragma once
// Probes for the check list control, on top of the host's probes.

#include <string>

#include "tests/toolkit/controls/HostFixtures.h"
#include "zendry/control/TZendry.h"

// A control that counts what it is asked to paint, and opens the record
// operations to the tests.
class TZendryProbe : public TZendry {
 public:
  explicit TZendryProbe(QWidget* Owner = nullptr) : TZendry(Owner) {}

  int Draws = 0;   // owner-draw requests
  int Erases = 0;  // background-erase steps
  std::vector<int32_t> DrawnItems;
  void ResetCounts() {
    Draws = 0;
    Erases = 0;
    DrawnItems.clear();
  }

  using TZendry::HasWrapper;
  using TZendry::LookupWrapper;
  using TZendry::WrapperFor;

  // The painting steps, called straight (not counted).
  void Draw(const TDrawItemStruct& Request) { TZendry::HandleDrawItem(Request); }
  void CheckBox(const TRect& Cell, TItemState State, bool Enabled) { PaintCheckBox(Cell, State, Enabled); }
  bool Erase(QPainter& DC, const TRect& Rect) { return TZendry::EraseBackground(DC, Rect); }
  void DisableItem(int32_t Index) { SetItemEnabled(Index, false); }

 protected:
  void HandleDrawItem(const TDrawItemStruct& Request) override {
    ++Draws;
    DrawnItems.push_back(Request.ItemID);
    TZendry::HandleDrawItem(Request);
  }
  bool EraseBackground(QPainter& DC, const TRect& Rect) override {
    ++Erases;
    return TZendry::EraseBackground(DC, Rect);
  }
};
