#include "toolkit/qt/QtBitmapCache.h"

namespace {

// What an entry costs beside its pixels and its name: the entry, its list and
// index nodes, the bitmap and the block that shares it.
constexpr size_t EntryOverhead = sizeof(std::string) + sizeof(TBitmapStamp) + 8 * sizeof(void*) + 64 +
                                 sizeof(TBitmap);

size_t BytesOf(std::string_view Name, const TSharedBitmap& Bitmap) {
  size_t Bytes = EntryOverhead + Name.size();
  if (Bitmap) Bytes += size_t(Bitmap->Width()) * size_t(Bitmap->Height()) * sizeof(uint32_t);
  return Bytes;
}

}  // namespace

TBitmapCache& TBitmapCache::Instance() {
  // Never destroyed: a canvas may load a bitmap while static objects go.
  static TBitmapCache* const Cache = new TBitmapCache();
  return *Cache;
}

std::optional<TBitmapCache::TKnown> TBitmapCache::Find(TBitmapSource Source, std::string_view Name, int64_t Now) {
  const std::lock_guard<std::mutex> Hold(FLock);
  // The engine asks for an image once per pass: the last one used is most
  // often the one asked for, and is found without hashing its name.
  TOrder::iterator Entry = FOrder.begin();
  if (Entry == FOrder.end() || Entry->Source != Source || Entry->Name != Name) {
    const auto Found = FIndex.find(TKey{Source, Name});
    if (Found == FIndex.end()) return std::nullopt;
    Entry = Found->second;
    FOrder.splice(FOrder.begin(), FOrder, Entry);
  }
  return TKnown{Entry->Stamp, Entry->Bitmap, Entry->Settled, Fresh(*Entry, Now)};
}

void TBitmapCache::Confirm(TBitmapSource Source, std::string_view Name, int64_t Now) {
  const std::lock_guard<std::mutex> Hold(FLock);
  const auto Found = FIndex.find(TKey{Source, Name});
  if (Found == FIndex.end()) return;
  Found->second->LookedAtIn = FRound;
  Found->second->LookedAt = Now;
}

void TBitmapCache::Store(TBitmapSource Source, std::string_view Name, const TBitmapStamp& Stamp,
                         TSharedBitmap Bitmap, bool Settled, int64_t Now) {
  const size_t Bytes = BytesOf(Name, Bitmap);
  const std::lock_guard<std::mutex> Hold(FLock);
  if (const auto Found = FIndex.find(TKey{Source, Name}); Found != FIndex.end()) Drop(Found->second);
  if (Bytes > MaxBytes) return;
  FOrder.push_front(TEntry{Source, std::string(Name), Stamp, std::move(Bitmap), Settled, FRound, Now, Bytes});
  FIndex.emplace(TKey{Source, FOrder.front().Name}, FOrder.begin());
  FBytes += Bytes;
  while (FOrder.size() > MaxEntries || FBytes > MaxBytes) Drop(std::prev(FOrder.end()));
}

void TBitmapCache::Forget(TBitmapSource Source, std::string_view Name) {
  const std::lock_guard<std::mutex> Hold(FLock);
  if (const auto Found = FIndex.find(TKey{Source, Name}); Found != FIndex.end()) Drop(Found->second);
}

void TBitmapCache::Recheck() {
  const std::lock_guard<std::mutex> Hold(FLock);
  ++FRound;
}

void TBitmapCache::Clear() {
  const std::lock_guard<std::mutex> Hold(FLock);
  FIndex.clear();
  FOrder.clear();
  FBytes = 0;
}

void TBitmapCache::CountRead() {
  const std::lock_guard<std::mutex> Hold(FLock);
  ++FReads;
}

TBitmapCacheUse TBitmapCache::Use() const {
  const std::lock_guard<std::mutex> Hold(FLock);
  return TBitmapCacheUse{FOrder.size(), FBytes, FReads.load(std::memory_order_relaxed)};
}

void TBitmapCache::Drop(TOrder::iterator Entry) {
  FBytes -= Entry->Bytes;
  FIndex.erase(TKey{Entry->Source, Entry->Name});
  FOrder.erase(Entry);
}
