// Parameters by href in a million items: reading and writing the one that
// only the last item holds (the walk over every item before it), and writing
// the first item's (the replacement of an item at the front of the store).
#include <benchmark/benchmark.h>

#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"

namespace {

void GetLast(benchmark::State& State) {
  TZendry& List = MillionZendry();
  const std::string& Href = Million().LastHref;
  if (List.GetParam(Href).empty()) return State.SkipWithError("the last item holds no such href");
  for (auto _ : State) benchmark::DoNotOptimize(List.GetParam(Href));
}

// Values that differ, so that every write changes the text.
void SetParamOf(benchmark::State& State, const std::string& Href) {
  TZendry& List = MillionZendry();
  if (List.GetParam(Href).empty()) return State.SkipWithError("no item holds the href");
  bool Flip = false;
  for (auto _ : State) {
    Flip = !Flip;
    List.SetParam(Href, Flip ? "Smith" : "Jones");
  }
  Settle();
}

// The last of four million, each time right after an item without that
// href went in at index 0 (taken out again before the next; neither timed):
// every position of the index has just moved.
void AfterInsertAtFront(benchmark::State& State, bool Set) {
  TZendry& List = FourMillionZendry();
  const std::string Href = LastHrefOf(FourMillionItems);
  if (List.GetParam(Href).empty()) return State.SkipWithError("the last item holds no such href");
  bool Inserted = false, Flip = false;
  for (auto _ : State) {
    State.PauseTiming();
    if (Inserted) List.Items().Delete(0);
    List.Items().Insert(0, "Inserted : <B>no parameter</B>");
    Settle();  // the insertion's repaint
    Inserted = true;
    Flip = !Flip;
    State.ResumeTiming();
    if (Set)
      List.SetParam(Href, Flip ? "Smith" : "Jones");
    else
      benchmark::DoNotOptimize(List.GetParam(Href));
  }
  if (Inserted) List.Items().Delete(0);
  Settle();
}

}  // namespace

void RegisterParamBenchmarks() {
  benchmark::RegisterBenchmark(BenchName(bnGetParamAfterInsert, Ours4M).c_str(), [](benchmark::State& S) {
    AfterInsertAtFront(S, false);
  })->Unit(benchmark::kMicrosecond)->Iterations(30);
  benchmark::RegisterBenchmark(BenchName(bnSetParamAfterInsert, Ours4M).c_str(), [](benchmark::State& S) {
    AfterInsertAtFront(S, true);
  })->Unit(benchmark::kMicrosecond)->Iterations(30);
  benchmark::RegisterBenchmark(BenchName(bnGetParamLast, Ours).c_str(), GetLast)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(BenchName(bnSetParamLast, Ours).c_str(), [](benchmark::State& S) {
    SetParamOf(S, Million().LastHref);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(BenchName(bnSetParamFirst, Ours).c_str(), [](benchmark::State& S) {
    SetParamOf(S, Million().FirstHref);
  })->Unit(benchmark::kMicrosecond);
}
