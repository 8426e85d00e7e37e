#pragma once
// TListItemStore: the items of a list box as the list-box window keeps them:
// each a text and one raw pointer-sized data slot, nothing else. Built for a
// million items: the texts live in large shared blocks, and an item costs one
// 24-byte entry beside its text bytes; no object, variant or allocation per
// item. Inserting or deleting in the middle moves the entries after it,
// except when an item is replaced: a delete only marks its entry as a hole,
// and an insert at the same index fills the hole again, so that replacing
// an item's text (delete, then insert at the same place) moves nothing. Any
// other change closes the hole first (moving the entries after it then).
//
// Indexes are not checked here; the list box checks them.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TListItemStore {
 public:
  int32_t Count() const { return int32_t(FEntries.size()) - (FHole != NoHole); }

  // The item's text; valid until the store next changes.
  std::string_view Text(int32_t Index) const {
    const TEntry& E = Entry(Index);
    return {E.Bytes, E.Length};
  }
  intptr_t Data(int32_t Index) const { return Entry(Index).Data; }
  void SetData(int32_t Index, intptr_t Value) { FEntries[Place(Index)].Data = Value; }

  // Index in 0 .. Count(); the new item's slot holds 0.
  void Insert(int32_t Index, std::string_view Text);
  void Append(std::string_view Text);
  void Delete(int32_t Index);
  // Deletes every item whose flag is set (Marked has Count() flags), keeping
  // the others in order; one pass.
  void DeleteMarked(const std::vector<uint8_t>& Marked);
  void Clear();
  void Reserve(int32_t Items) { FEntries.reserve(size_t(Items)); }

  // Bytes held: entries, text blocks. For the size benchmark.
  size_t HeldBytes() const;

 private:
  struct TEntry {
    const char* Bytes;
    uint32_t Length;
    intptr_t Data;
  };
  static constexpr size_t NoHole = SIZE_MAX;
  // The entry of item Index: past the hole, the entry after it.
  size_t Place(int32_t Index) const { return size_t(Index) + (size_t(Index) >= FHole); }
  const TEntry& Entry(int32_t Index) const { return FEntries[Place(Index)]; }
  // Removes the hole's entry for good.
  void CloseHole();
  // Copies Text into the current block (a new one when it does not fit).
  const char* Keep(std::string_view Text);
  // A text that is gone leaves its bytes behind; when they outweigh the live
  // ones, the live texts are copied into fresh blocks.
  void Forget(uint32_t Length);
  void Compact();

  static constexpr size_t BlockSize = 64 * 1024;
  std::vector<TEntry> FEntries;
  size_t FHole = NoHole;  // the entry of a deleted item not yet removed
  std::vector<std::unique_ptr<char[]>> FBlocks;
  size_t FBlockBytes = 0;  // bytes of all blocks
  char* FFree = nullptr;   // the current block's unused part
  size_t FFreeLength = 0;
  size_t FLiveBytes = 0;  // bytes of the texts in the store
  size_t FDeadBytes = 0;  // bytes of texts deleted or replaced
};
