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

// What an item shows besides its text and keeps besides the application's
// value: one struct, shared by the record, the state that crosses a
// re-creation of the window and the record of a removed duplicate, so that
// each of them carries all of it.
struct TItemFlags {
  TItemState CheckState = isUnchecked;
  bool IsDisabled = false;  // the item is not enabled
  bool IsHeader = false;    // no check box and no check area
  int32_t Level = 0;        // indent level of the check box; 0 is the outermost
  bool operator==(const TItemFlags&) const = default;
};

// One item's record. An item without one reads as an item with a new one.
class TZendryDataWrapper : public TItemFlags {
 public:
  TItemData UserData = 0;  // the application's own value, the item's object in Items
};

// An item removed by Duplicates = False: its object and all its flags, so
// that putting it back loses nothing.
class TSaveObject : public TItemFlags {
 public:
  TSaveObject(int32_t ItemLevel, TItemData ItemObject) : SavedObject(ItemObject) { Level = ItemLevel; }
  TSaveObject(const TItemFlags& Flags, TItemData ItemObject) : TItemFlags(Flags), SavedObject(ItemObject) {}

  TItemData SavedObject;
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
