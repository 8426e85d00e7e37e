#pragma once
// TItemTracker: one item of a list box followed by identity while the items
// change. Its index moves with every insert and delete before the item, stays
// across a replacement of the item's text (Items' Put: the same item with a
// new text) and a re-creation of the window (where a sorted list may give it
// another place), and becomes -1 when the item itself is deleted, the list is
// cleared, or the list is destroyed. A tracker may outlive its list; it then
// reads -1 and touches nothing.
//
// Following an item costs the list nothing per item: each insert or delete
// adjusts the few trackers that exist.

#include <cstdint>

class TCustomListBox;

class TItemTracker {
 public:
  TItemTracker() = default;
  TItemTracker(TCustomListBox& List, int32_t Index) { Track(List, Index); }
  ~TItemTracker() { Release(); }
  TItemTracker(const TItemTracker&) = delete;
  TItemTracker& operator=(const TItemTracker&) = delete;

  // Follows item Index of List from now on; an index outside the list
  // follows none (-1).
  void Track(TCustomListBox& List, int32_t Index);
  // Follows nothing any more.
  void Release();

  // The item's index now; -1 once it is gone.
  int32_t Index() const { return FIndex; }

 private:
  friend class TCustomListBox;
  TCustomListBox* FList = nullptr;
  int32_t FIndex = -1;
  // Its index in the window being re-created, until the item is back.
  int32_t FSaved = -1;
};
