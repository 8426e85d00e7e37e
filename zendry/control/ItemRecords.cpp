/*
 * Hands out item records from fixed-size blocks and tells from a bare integer whether it is the
 * address of a live one. New reuses a released record or takes the next slot of the newest block;
 * Release puts it on the free list, or drops the blocks once none is live. These and Find go
 * through BlockOf, which searches the blocks in address order.
 */
#include "zendry/control/ItemRecords.h"

#include <algorithm>

TZendryDataWrapper* TZendryRecordPool::New() {
  TZendryDataWrapper* Record = nullptr;
  if (!FFree.empty()) {
    Record = FFree.back();
    FFree.pop_back();
  } else {
    if (FBlocks.empty() || FBlocks.back().Used == BlockRecords) {
      TBlock Block;
      Block.Records = std::make_unique<TZendryDataWrapper[]>(BlockRecords);
      Block.Live = std::make_unique<uint8_t[]>(BlockRecords);
      FBlocks.push_back(std::move(Block));
      // Indices are sorted, not TBlock pointers, since push_back may move the TBlock objects; the
      // record arrays they own stay put.
      const size_t Index = FBlocks.size() - 1;
      const auto Base = reinterpret_cast<uintptr_t>(FBlocks[Index].Records.get());
      const auto Place = std::lower_bound(FByAddress.begin(), FByAddress.end(), Base, [&](size_t B, uintptr_t A) {
        return reinterpret_cast<uintptr_t>(FBlocks[B].Records.get()) < A;
      });
      FByAddress.insert(Place, Index);
    }
    TBlock& Block = FBlocks.back();
    Record = &Block.Records[Block.Used++];
  }
  *Record = TZendryDataWrapper{};
  size_t Slot = 0;
  // BlockOf refuses slots at or beyond Used, so Used must already count this record.
  const TBlock* Block = BlockOf(reinterpret_cast<uintptr_t>(Record), Slot);
  Block->Live[Slot] = 1;
  ++FLive;
  return Record;
}

void TZendryRecordPool::Release(TZendryDataWrapper* Record) {
  size_t Slot = 0;
  const TBlock* Block = Record ? BlockOf(reinterpret_cast<uintptr_t>(Record), Slot) : nullptr;
  // Null, foreign addresses and records already released end here, so no record enters FFree
  // twice.
  if (!Block || !Block->Live[Slot]) return;
  Block->Live[Slot] = 0;
  --FLive;
  if (FLive == 0)
    FreeAll();
  else
    FFree.push_back(Record);
}

void TZendryRecordPool::FreeAll() {
  FBlocks.clear();
  FByAddress.clear();
  FFree.clear();
  FFree.shrink_to_fit();
}

const TZendryRecordPool::TBlock* TZendryRecordPool::BlockOf(uintptr_t Address, size_t& Slot) const {
  // The last block that starts at or before Address.
  auto After = std::upper_bound(FByAddress.begin(), FByAddress.end(), Address, [&](uintptr_t A, size_t B) {
    return A < reinterpret_cast<uintptr_t>(FBlocks[B].Records.get());
  });
  if (After == FByAddress.begin()) return nullptr;
  const TBlock& Block = FBlocks[*(After - 1)];
  const uintptr_t Offset = Address - reinterpret_cast<uintptr_t>(Block.Records.get());
  // If records took 24 bytes, offset 48 would be slot 2, while 50 would lie inside a record and be
  // refused.
  if (Offset % sizeof(TZendryDataWrapper) != 0) return nullptr;
  Slot = Offset / sizeof(TZendryDataWrapper);
  if (Slot >= Block.Used) return nullptr;
  return &Block;
}

TZendryDataWrapper* TZendryRecordPool::Find(intptr_t Value) const {
  if (Value == 0 || FLive == 0) return nullptr;
  size_t Slot = 0;
  const TBlock* Block = BlockOf(uintptr_t(Value), Slot);
  if (!Block || !Block->Live[Slot]) return nullptr;
  return &Block->Records[Slot];
}
