// Adding a million items to a shown list, one by one and through the bulk
// path of each list, until the list shows them; and the heap that the items
// take beyond their text bytes, from glibc's heap in use before and after.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"

namespace {

size_t HeapInUse() {
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;
}

template <typename TList>
std::unique_ptr<TList> NewShownList() {
  std::unique_ptr<TList> List;
  if constexpr (std::is_same_v<TList, TZendry>)
    List = NewDemoZendry();
  else
    List = std::make_unique<TList>();
  ShowList(*List);
  return List;
}

// Each iteration adds to a new, shown list; making and destroying it is not timed.
template <typename TList, typename TAdd>
void Adding(benchmark::State& State, TAdd Add) {
  const TListItems& Items = Million();
  for (auto _ : State) {
    State.PauseTiming();
    auto List = NewShownList<TList>();
    State.ResumeTiming();
    Add(*List, Items);
    Settle();
    State.PauseTiming();
    List.reset();
    State.ResumeTiming();
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * Items.Count());
}

template <typename TList, typename TAdd>
void Memory(benchmark::State& State, TAdd Add, bool Html) {
  const TListItems& Items = Million();
  // What the texts themselves take: our UTF-8 bytes, the peers' QStrings in UTF-16.
  const size_t Text = Html ? Items.HtmlUtf16Bytes : Items.TextBytes;
  double PerItem = 0;
  for (auto _ : State) {
    State.PauseTiming();
    auto List = NewShownList<TList>();
    malloc_trim(0);
    const size_t Before = HeapInUse();
    State.ResumeTiming();
    Add(*List, Items);
    Settle();
    State.PauseTiming();
    const size_t After = HeapInUse();
    PerItem = (double(After) - double(Before) - double(Text)) / Items.Count();
    List.reset();
    State.ResumeTiming();
  }
  State.counters[cnBytesPerItem] = PerItem;
}

void Register(const char* What, const char* List, void (*Run)(benchmark::State&)) {
  benchmark::RegisterBenchmark(BenchName(What, List).c_str(), Run)->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

void RegisterAddBenchmarks() {
  Register(bnAddOneByOne, Ours, [](benchmark::State& S) {
    Adding<TZendry>(S, [](TZendry& L, const TListItems& I) { AddOneByOne(L, I, false); });
  });
  Register(bnAddBulk, Ours, [](benchmark::State& S) {
    Adding<TZendry>(S, [](TZendry& L, const TListItems& I) { AddBulk(L, I, false); });
  });
  Register(bnAddOneByOne, Peer, [](benchmark::State& S) {
    Adding<TPeerList>(S, [](TPeerList& L, const TListItems& I) { L.AddOneByOne(I); });
  });
  Register(bnAddBulk, Peer, [](benchmark::State& S) {
    Adding<TPeerList>(S, [](TPeerList& L, const TListItems& I) { L.AddBulk(I); });
  });
  Register(bnMemory, Ours, [](benchmark::State& S) {
    Memory<TZendry>(S, [](TZendry& L, const TListItems& I) { AddBulk(L, I, false); }, false);
  });
  Register(bnMemoryFlags, Ours, [](benchmark::State& S) {
    Memory<TZendry>(S, [](TZendry& L, const TListItems& I) { AddBulk(L, I, true); }, false);
  });
  Register(bnMemory, Peer, [](benchmark::State& S) {
    Memory<TPeerList>(S, [](TPeerList& L, const TListItems& I) { L.AddBulk(I); }, true);
  });
  Register(bnMemory, PeerView, [](benchmark::State& S) {
    Memory<TPeerListView>(S, [](TPeerListView& L, const TListItems& I) { L.SetItems(I); }, true);
  });
}
