// Duplicates := False on a million items, of which every tenth equals an
// earlier one but for the case of its letters, and back to True; in the
// en_US locale (collation) and in the C locale (Unicode case folding), on a
// list of the benchmarks' own, as both steps change it.
#include <QLocale>
#include <benchmark/benchmark.h>

#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"

namespace {

// Switches Duplicates to Timed, untimed back and forth first when needed;
// the other way is not timed.
void Switch(benchmark::State& State, const char* Locale, bool Timed) {
  QLocale::setDefault(QLocale(QString::fromLatin1(Locale)));
  TZendry& List = DuplicatesZendry();
  List.SetDuplicates(true);
  const int32_t Count = List.Count();
  for (auto _ : State) {
    State.PauseTiming();
    List.SetDuplicates(!Timed);
    Settle();
    State.ResumeTiming();
    List.SetDuplicates(Timed);
    Settle();
  }
  if (List.SetDuplicates(true), List.Count() != Count) State.SkipWithError("the items did not all come back");
  State.counters["removed"] = double(List.DuplicateStore().size());
  QLocale::setDefault(QLocale::system());
}

}  // namespace

void RegisterDuplicatesBenchmarks() {
  benchmark::RegisterBenchmark(BenchName(bnDuplicatesOff, Ours).c_str(), [](benchmark::State& S) {
    Switch(S, "en_US", false);
  })->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark(BenchName(bnDuplicatesOn, Ours).c_str(), [](benchmark::State& S) {
    Switch(S, "en_US", true);
  })->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark(BenchName(bnDuplicatesOffC, Ours).c_str(), [](benchmark::State& S) {
    Switch(S, "C", false);
  })->Unit(benchmark::kMillisecond)->Iterations(1);
}

