// Page Down from the top of a million items to the bottom: each key press
// moves the current item a page on, the list scrolls, and the event loop
// repaints what changed. One iteration is one page; at the bottom the list
// goes back to the top (not timed). The figure for the whole way down is a
// page's time times the pages it takes.
#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <functional>

#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"

namespace {

void PageDown(QWidget& List) {
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(&List, &Press);
  QKeyEvent Release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(&List, &Release);
}

void Pages(benchmark::State& State, QWidget& List, const std::function<int32_t()>& Current, int32_t Count,
           const std::function<void()>& Home) {
  Home();
  Settle();
  PageDown(List);
  Settle();
  const int32_t Step = Current();
  if (Step <= 0) return State.SkipWithError("Page Down did not move");
  for (auto _ : State) {
    if (Current() == Count - 1) {
      State.PauseTiming();
      Home();
      Settle();
      State.ResumeTiming();
    }
    PageDown(List);
    Settle();
  }
  State.counters[cnPages] = double((Count - 1 + Step - 1) / Step);
}

}  // namespace

void RegisterPageDownBenchmarks() {
  benchmark::RegisterBenchmark(BenchName(bnPageDown, Ours).c_str(), [](benchmark::State& S) {
    TZendry& List = MillionZendry();
    Pages(S, List, [&] { return List.ItemIndex(); }, List.Count(), [&] {
      List.SetItemIndex(-1);
      List.SetTopIndex(0);
    });
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(BenchName(bnPageDown, Peer).c_str(), [](benchmark::State& S) {
    TPeerList& List = MillionPeer();
    Pages(S, List, [&] { return int32_t(List.currentRow()); }, List.count(), [&] {
      List.setCurrentRow(0);
      List.scrollToTop();
    });
  })->Unit(benchmark::kMicrosecond);
}
