// Page Down from the top of a million items to the bottom: each key press
// moves the current item a page on, the list scrolls, and the event loop
// repaints what changed. One iteration is one page; at the bottom the list
// goes back to the top (not timed). The figure for the whole way down is a
// page's time times the pages it takes. And a scroll by one row.
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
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

// One row down per iteration, the whole viewport repainted (the rows that
// stay in view move); at the end of the list it starts again from the top
// (not timed).
void Rows(benchmark::State& State, const std::function<int32_t()>& Top, const std::function<void(int32_t)>& SetTop,
          int32_t Last) {
  SetTop(0);
  Settle();
  for (auto _ : State) {
    if (Top() >= Last) {
      State.PauseTiming();
      SetTop(0);
      Settle();
      State.ResumeTiming();
    }
    SetTop(Top() + 1);
    Settle();
  }
}

}  // namespace

void RegisterPageDownBenchmarks() {
  benchmark::RegisterBenchmark(BenchName(bnScrollRow, Ours).c_str(), [](benchmark::State& S) {
    TZendry& List = MillionZendry();
    List.SetItemIndex(-1);
    Rows(S, [&] { return List.TopIndex(); }, [&](int32_t Top) { List.SetTopIndex(Top); }, List.Count() - 20);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(BenchName(bnScrollRow, Peer).c_str(), [](benchmark::State& S) {
    TPeerList& List = MillionPeer();
    QScrollBar& Bar = *List.verticalScrollBar();
    Rows(S, [&] { return int32_t(Bar.value()); }, [&](int32_t Top) { Bar.setValue(Top); }, List.count() - 20);
  })->Unit(benchmark::kMicrosecond);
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
