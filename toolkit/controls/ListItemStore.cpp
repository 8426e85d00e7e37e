/*
 * Keeps item texts in shared blocks and one entry per item that points into them. Insert copies
 * the text through Keep, while deletions only count its bytes as dead until Forget finds enough of
 * them to run Compact. At most one hole exists at a time, and every change but an insert at its
 * index removes it first.
 */
#include "toolkit/controls/ListItemStore.h"

#include <cstring>

// An empty text needs no bytes and gets a null pointer. With BlockSize 65536, a text of 20000
// bytes that does not fit gets its own block, while one of 100 bytes starts a new shared block.
const char* TListItemStore::Keep(std::string_view Text) {
  if (Text.empty()) return nullptr;
  if (Text.size() > FFreeLength) {
    // A long text gets a block of its own, so the current block's rest stays usable.
    const size_t Size = Text.size() > BlockSize / 4 ? Text.size() : BlockSize;
    FBlocks.push_back(std::make_unique<char[]>(Size));
    FBlockBytes += Size;
    if (Size != Text.size()) {
      FFree = FBlocks.back().get();
      FFreeLength = Size;
    } else {
      std::memcpy(FBlocks.back().get(), Text.data(), Text.size());
      FLiveBytes += Text.size();
      return FBlocks.back().get();
    }
  }
  char* Place = FFree;
  std::memcpy(Place, Text.data(), Text.size());
  FFree += Text.size();
  FFreeLength -= Text.size();
  FLiveBytes += Text.size();
  return Place;
}

void TListItemStore::CloseHole() {
  if (FHole == NoHole) return;
  FEntries.erase(FEntries.begin() + std::ptrdiff_t(FHole));
  FHole = NoHole;
}

void TListItemStore::Insert(int32_t Index, std::string_view Text) {
  const TEntry Entry{Keep(Text), uint32_t(Text.size()), 0};
  // Append can fill the hole too: with three entries and the last one deleted, Count() is 2 and so
  // is FHole.
  if (FHole == size_t(Index)) {
    // The item deleted last is replaced: its entry takes the new text.
    FEntries[FHole] = Entry;
    FHole = NoHole;
    return;
  }
  CloseHole();
  FEntries.insert(FEntries.begin() + Index, Entry);
}

void TListItemStore::Append(std::string_view Text) { Insert(Count(), Text); }

void TListItemStore::Delete(int32_t Index) {
  CloseHole();
  TEntry& E = FEntries[size_t(Index)];
  const uint32_t Length = E.Length;
  // Emptied before Forget, since Compact would otherwise copy the deleted text and count it as
  // live.
  E = TEntry{nullptr, 0, 0};
  FHole = size_t(Index);
  Forget(Length);
}

void TListItemStore::DeleteMarked(const std::vector<uint8_t>& Marked) {
  CloseHole();
  size_t Kept = 0;
  uint64_t Gone = 0;
  for (size_t I = 0; I < FEntries.size(); ++I) {
    if (Marked[I]) {
      Gone += FEntries[I].Length;
      continue;
    }
    FEntries[Kept++] = FEntries[I];
  }
  FEntries.resize(Kept);
  FLiveBytes -= Gone;
  FDeadBytes += Gone;
  // The totals are already adjusted, so 0 only triggers the check for compaction.
  Forget(0);
}

void TListItemStore::Clear() {
  FHole = NoHole;
  FEntries.clear();
  FEntries.shrink_to_fit();
  FBlocks.clear();
  FBlockBytes = 0;
  FFree = nullptr;
  FFreeLength = 0;
  FLiveBytes = 0;
  FDeadBytes = 0;
}

void TListItemStore::Forget(uint32_t Length) {
  FLiveBytes -= Length;
  FDeadBytes += Length;
  // With 100000 live bytes, 70000 dead ones stay; 100001 start a compaction.
  if (FDeadBytes > BlockSize && FDeadBytes > FLiveBytes) Compact();
}

void TListItemStore::Compact() {
  std::vector<std::unique_ptr<char[]>> Old;
  // Old keeps the previous blocks alive until the end, because Keep still reads the texts from
  // them. The counters restart at zero as Keep counts each text again.
  Old.swap(FBlocks);
  FBlockBytes = 0;
  FFree = nullptr;
  FFreeLength = 0;
  FLiveBytes = 0;
  FDeadBytes = 0;
  for (TEntry& E : FEntries) E.Bytes = Keep(std::string_view(E.Bytes, E.Length));
}

size_t TListItemStore::HeldBytes() const { return FEntries.capacity() * sizeof(TEntry) + FBlockBytes; }
