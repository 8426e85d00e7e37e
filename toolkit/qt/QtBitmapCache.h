#pragma once
// The process-wide table of decoded file and resource bitmaps behind
// QtBitmapLoader.h: a source read once is served again from here while it
// stays as it was read.
//
// Each entry holds what the source was when it was read (its stamp), what
// reading it gave (a bitmap, or nothing for data that is not a valid image,
// which raises again at each use) and when it was last looked at on disk. The
// loader decides what a stamp is and when a source must be looked at again;
// the table keeps the entries, the bound and the order of use.
//
// The table holds at most MaxEntries entries and MaxBytes bytes, counting each
// bitmap's pixels, its source's name and the entry's own bookkeeping; the
// least recently used entries go first. All members may be called from any
// thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "toolkit/graphics/Bitmap.h"

enum class TBitmapSource : uint8_t { File, Resource };

// What a source was when it was read. For a file: its device, node, size and
// modification and status-change times in nanoseconds; for a resource: where
// its data lies and its size. Two stamps differ when anything in them does.
struct TBitmapStamp {
  uint64_t Device = 0;
  uint64_t Node = 0;
  int64_t Size = 0;
  int64_t Modified = 0;
  int64_t Changed = 0;
  bool operator==(const TBitmapStamp&) const = default;
};

// A decoded bitmap, shared by the table and its users; nullptr stands for a
// source that was read and is not a valid image.
using TSharedBitmap = std::shared_ptr<const TBitmap>;

struct TBitmapCacheUse {
  size_t Entries = 0;
  size_t Bytes = 0;
  uint64_t Reads = 0;  // sources read (and decoded, or found invalid) since the start
};

class TBitmapCache {
 public:
  static constexpr size_t MaxEntries = 256;
  static constexpr size_t MaxBytes = size_t(32) << 20;

  // What the table knows of a source.
  struct TKnown {
    TBitmapStamp Stamp;
    TSharedBitmap Bitmap;
    bool Settled = false;  // what was read can be trusted while the stamp stays (see Store)
    bool Fresh = false;    // looked at since the last Recheck, and not RecheckAfter ago
  };

  static TBitmapCache& Instance();

  // The entry of a source, marking it used. Looking an entry up does not look
  // at it: see Confirm.
  std::optional<TKnown> Find(TBitmapSource Source, std::string_view Name, int64_t Now);
  // The source was looked at and still has the entry's stamp.
  void Confirm(TBitmapSource Source, std::string_view Name, int64_t Now);
  // Keeps what reading a source gave, replacing what the table held for it.
  // Settled says whether the read can be trusted while the stamp stays the
  // same; an unsettled entry is still served until the source is looked at
  // again, and then read again.
  void Store(TBitmapSource Source, std::string_view Name, const TBitmapStamp& Stamp, TSharedBitmap Bitmap,
             bool Settled, int64_t Now);
  void Forget(TBitmapSource Source, std::string_view Name);
  // Every source is to be looked at again before its entry is served.
  void Recheck();
  void Clear();
  void CountRead();
  TBitmapCacheUse Use() const;
  // How many sources were read so far (Use().Reads), without taking the lock:
  // asked for every layout a list keeps, to see that no image was read since.
  uint64_t Reads() const { return FReads.load(std::memory_order_relaxed); }

  // An entry looked at this long ago is looked at again (nanoseconds of the
  // monotonic clock the loader reads), even on a canvas that lives long.
  static constexpr int64_t RecheckAfter = 1'000'000;

 private:
  TBitmapCache() = default;

  struct TKey {
    TBitmapSource Source;
    std::string_view Name;  // the entry's own copy
    bool operator==(const TKey&) const = default;
  };
  struct TKeyHash {
    size_t operator()(const TKey& Key) const {
      return std::hash<std::string_view>()(Key.Name) ^ size_t(Key.Source);
    }
  };
  struct TEntry {
    TBitmapSource Source;
    std::string Name;
    TBitmapStamp Stamp;
    TSharedBitmap Bitmap;
    bool Settled = false;
    uint64_t LookedAtIn = 0;  // the recheck round it was last looked at in
    int64_t LookedAt = 0;     // and when
    size_t Bytes = 0;
  };
  using TOrder = std::list<TEntry>;

  bool Fresh(const TEntry& Entry, int64_t Now) const {
    return Entry.LookedAtIn == FRound && Now - Entry.LookedAt < RecheckAfter;
  }
  void Drop(TOrder::iterator Entry);

  mutable std::mutex FLock;
  TOrder FOrder;  // most recently used first
  std::unordered_map<TKey, TOrder::iterator, TKeyHash> FIndex;
  size_t FBytes = 0;
  uint64_t FRound = 1;
  // Written under FLock; read without it by Reads().
  std::atomic<uint64_t> FReads{0};
};
