#pragma once
// The per-item state of a TZendry: the record kept in an item's raw data
// slot, the saved state that crosses a re-creation of the window, the record
// of an item removed as a duplicate, and the pool the records live in.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/Strings.h"

enum TItemState : uint8_t { isUnchecked = 0, isChecked = 1, isGrayed = 2 };

// One item's record. An item without one reads as an item with a new one.
class TZendryDataWrapper {
 public:
  TItemData UserData = 0;  // the application's own value, the item's object in Items
  TItemState CheckState = isUnchecked;
  bool IsDisabled = false;
  int32_t Level = 0;  // indent level of the check box; 0 is the outermost
  bool IsHeader = false;  // no check box and no check area
};

// Bits 16..23: the check state; bits 0..7: the disabled flag; the rest 0.
constexpr uint32_t PackSavedState(TItemState State, bool Disabled) {
  return ((uint32_t(State) & 0xFFu) << 16) | (uint32_t(Disabled) & 0xFFu);
}
constexpr TItemState SavedCheckState(uint32_t Saved) { return TItemState((Saved >> 16) & 0xFFu); }
constexpr bool SavedDisabled(uint32_t Saved) { return (Saved & 0xFFu) != 0; }

// What crosses a re-creation of the window for one item: the packed state,
// and the level and header flag too, so that no item loses them.
struct TSavedItemState {
  uint32_t Packed = 0;
  int32_t Level = 0;
  bool IsHeader = false;
};

// An item removed by Duplicates = False: its level and object, and its check
// state, enabled and header flags, so that putting it back loses nothing.
class TSaveObject {
 public:
  TSaveObject(int32_t ItemLevel, TItemData ItemObject) : Level(ItemLevel), SavedObject(ItemObject) {}

  int32_t Level;
  TItemData SavedObject;
  TItemState CheckState = isUnchecked;
  bool IsDisabled = false;
  bool IsHeader = false;
};

// The store of removed duplicates: each text with its TSaveObject, in the
// order of removal.
struct TDuplicateEntry {
  std::string Text;
  TSaveObject Saved;
};
using TDuplicateStore = std::vector<TDuplicateEntry>;

// The records of one control. They are allocated in blocks (no allocation
// per record), and Find tells one of them from any other slot value by its
// address alone, never reading memory that is not a live record.
class TZendryRecordPool {
 public:
  TZendryRecordPool() = default;
  TZendryRecordPool(const TZendryRecordPool&) = delete;
  TZendryRecordPool& operator=(const TZendryRecordPool&) = delete;

  // A record with the values of a new record.
  TZendryDataWrapper* New();
  void Release(TZendryDataWrapper* Record);
  // The live record at address Value, or null.
  TZendryDataWrapper* Find(intptr_t Value) const;
  size_t LiveCount() const { return FLive; }

 private:
  static constexpr size_t BlockRecords = 1024;
  struct TBlock {
    std::unique_ptr<TZendryDataWrapper[]> Records;
    std::unique_ptr<uint8_t[]> Live;
    size_t Used = 0;  // records handed out from this block so far
  };
  // Blocks by address, for Find.
  std::vector<TBlock> FBlocks;
  std::vector<size_t> FByAddress;
  std::vector<TZendryDataWrapper*> FFree;
  size_t FLive = 0;

  const TBlock* BlockOf(uintptr_t Address, size_t& Slot) const;
  void FreeAll();
};
