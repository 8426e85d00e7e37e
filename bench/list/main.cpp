// list_bench: TZendry with a million items beside Qt's usual check list with
// rich-text items (a QListWidget with an HTML item delegate) and the peers a
// competent Qt developer writes (that delegate keeping each row's laid-out
// document, and a QListView over a vector-backed model) in one run, then
// the summary of every figure and ratio against its target. Runs on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BenchFlags.h"
#include "bench/DemoItems.h"
#include "bench/PeerReporter.h"
#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"

namespace {

// These helpers build names with the same BenchName call the benchmarks are registered with, so a
// table row and its benchmark agree as long as both use the same constant and variant.
std::string O(const char* What) { return BenchName(What, Ours); }
std::string P(const char* What) { return BenchName(What, Peer); }
// The QListWidget whose delegate keeps its documents; the pointer benchmark of this variant runs
// on MillionCachedPeer().
std::string PC(const char* What) { return BenchName(What, PeerCached); }
// The QListView over TPeerModel; its pointer benchmark runs on MillionPeerView().
std::string PV(const char* What) { return BenchName(What, PeerView); }
// The list of four million items, used for the figures that should not grow with the item count.
std::string O4(const char* What) { return BenchName(What, Ours4M); }

// Each row names two benchmarks in the order its label divides them, so swapping the names would
// invert the ratio. A peer / ours ratio grows as ours gets faster, while ours / the floor grows as
// ours gets slower. The flag tells these apart: the three peer / ours rows with a nonzero target
// pass false, and all other rows pass true.
std::vector<TPeerComparison> Comparisons() {
  // For the first row, 52 us at the top of a million against 50 us for 100 items gives 1.04,
  // within 1.10.
  return {
      {"paint, a million, top / 100 items", O(bnPaintTop), O(bnPaintHundred), 1.10, true},
      {"paint, a million, middle / 100 items", O(bnPaintMiddle), O(bnPaintHundred), 1.10, true},
      {"paint, a million, end / 100 items", O(bnPaintEnd), O(bnPaintHundred), 1.10, true},
      {"peer paint, a million, middle / 100 items", P(bnPaintMiddle), P(bnPaintHundred), 0, true},
      {"paint, a million, middle: peer / ours", P(bnPaintMiddle), O(bnPaintMiddle), 0, true},
      {"pointer move over an anchor: peer / ours", P(bnPointerMove), O(bnPointerMove), 10.0, false},
      {"paint, middle: cached QListWidget peer / ours", PC(bnPaintMiddle), O(bnPaintMiddle), 2.0, false},
      {"paint, middle: QListView peer / ours", PV(bnPaintMiddle), O(bnPaintMiddle), 2.0, false},
      {"paint, middle: ours / the floor", O(bnPaintMiddle), BenchName(bnPaintMiddle, Floor), 2.0, true},
      {"first paint after a jump / in-place repaint", O(bnPaintJump), O(bnPaintMiddle), 1.3, true},
      {"pointer move over an anchor: cached QListWidget peer / ours", PC(bnPointerMove), O(bnPointerMove), 0, true},
      {"pointer move over an anchor: QListView peer / ours", PV(bnPointerMove), O(bnPointerMove), 0, true},
      {"add one by one: peer / ours", P(bnAddOneByOne), O(bnAddOneByOne), 0, true},
      {"add in bulk: peer / ours", P(bnAddBulk), O(bnAddBulk), 0, true},
      {"Page Down, a page: peer / ours", P(bnPageDown), O(bnPageDown), 0, true},
      {"scroll by a row: peer / ours", P(bnScrollRow), O(bnScrollRow), 0, true},
      {"scroll by a row / in-place repaint", O(bnScrollRow), O(bnPaintMiddle), 0, true},
  };
}

// Each row turns one benchmark's result into a printed figure. An empty third field takes the
// time, otherwise the named counter is read, as for the heap rows. The factor converts seconds to
// the unit shown: 1e6 for us, 1e3 for ms, 1 for s. The whole way down also multiplies by the
// cnPages counter: 50 us a page times 50000 pages is 2.5 s.
std::vector<TFigure> Figures() {
  // Seconds for adding the whole list become microseconds per item: with a million items the
  // factor is 1, so 0.8 s in all is 0.8 us each.
  const double PerItemUs = 1e6 / MillionItems;
  return {
      {"add one by one, per item", O(bnAddOneByOne), "", PerItemUs, "", "us", 1.0},
      {"add in bulk, per item", O(bnAddBulk), "", PerItemUs, "", "us", 1.0},
      {"peer: add one by one, per item", P(bnAddOneByOne), "", PerItemUs, "", "us", 0},
      {"peer: add in bulk, per item", P(bnAddBulk), "", PerItemUs, "", "us", 0},
      {"heap per item beyond its text", O(bnMemory), cnBytesPerItem, 1, "", "bytes", 41},
      {"heap per item beyond its text, with the demo's flags", O(bnMemoryFlags), cnBytesPerItem, 1, "", "bytes", 0},
      {"peer: heap per item beyond its text (UTF-16)", P(bnMemory), cnBytesPerItem, 1, "", "bytes", 0},
      {"QListView peer: heap per item beyond its text (UTF-16)", PV(bnMemory), cnBytesPerItem, 1, "", "bytes", 0},
      {"paint a full viewport, a million, top", O(bnPaintTop), "", 1e6, "", "us", 0},
      {"paint a full viewport, a million, middle", O(bnPaintMiddle), "", 1e6, "", "us", 0},
      {"paint a full viewport, a million, end", O(bnPaintEnd), "", 1e6, "", "us", 0},
      {"paint a full viewport, 100 items", O(bnPaintHundred), "", 1e6, "", "us", 0},
      {"peer: paint a full viewport, a million, middle", P(bnPaintMiddle), "", 1e6, "", "us", 0},
      {"cached QListWidget peer: paint a full viewport, middle", PC(bnPaintMiddle), "", 1e6, "", "us", 0},
      {"QListView peer: paint a full viewport, middle", PV(bnPaintMiddle), "", 1e6, "", "us", 0},
      {"the floor: paint a full viewport (fill, drawStaticText, pixmap)", BenchName(bnPaintMiddle, Floor), "", 1e6,
       "", "us", 0},
      {"first paint after a jump to rows never shown", O(bnPaintJump), "", 1e6, "", "us", 0},
      {"pointer move over an anchor", O(bnPointerMove), "", 1e6, "", "us", 2},
      {"pointer move over an anchor, with OnParamEnter, middle", O(bnPointerMoveEnter), "", 1e6, "", "us", 5},
      {"pointer move with OnParamEnter, middle of 4M", O4(bnPointerMoveEnter), "", 1e6, "", "us", 5},
      {"peer: pointer move over an anchor", P(bnPointerMove), "", 1e6, "", "us", 0},
      {"cached QListWidget peer: pointer move over an anchor", PC(bnPointerMove), "", 1e6, "", "us", 0},
      {"QListView peer: pointer move over an anchor", PV(bnPointerMove), "", 1e6, "", "us", 0},
      {"GetParam of the last of a million", O(bnGetParamLast), "", 1e6, "", "us", 20},
      {"SetParam of the last of a million", O(bnSetParamLast), "", 1e6, "", "us", 20},
      {"GetParam of the last of 4M, right after an insertion at 0", O4(bnGetParamAfterInsert), "", 1e6, "", "us",
       20},
      {"SetParam of the last of 4M, right after an insertion at 0", O4(bnSetParamAfterInsert), "", 1e6, "", "us",
       20},
      {"SetParam of the first of a million", O(bnSetParamFirst), "", 1e3, "", "ms", 0},
      {"Duplicates := False on a million, en_US", O(bnDuplicatesOff), "", 1e3, "", "ms", 1000},
      {"Duplicates := True again, en_US", O(bnDuplicatesOn), "", 1e3, "", "ms", 0},
      {"Duplicates := False on a million, C locale", O(bnDuplicatesOffC), "", 1e3, "", "ms", 0},
      {"Page Down, scroll and repaint, a page", O(bnPageDown), "", 1e6, "", "us", 0},
      {"Page Down from top to bottom of a million", O(bnPageDown), "", 1, cnPages, "s", 0},
      {"peer: Page Down, a page", P(bnPageDown), "", 1e6, "", "us", 0},
      {"peer: Page Down from top to bottom of a million", P(bnPageDown), "", 1, cnPages, "s", 0},
      {"scroll by a row and repaint", O(bnScrollRow), "", 1e6, "", "us", 0},
      {"peer: scroll by a row and repaint", P(bnScrollRow), "", 1e6, "", "us", 0},
  };
}

}  // namespace

// Qt comes up first, then the flags are read, the benchmarks registered and run, and the widgets
// taken down while the application object still exists.
int main(int argc, char** argv) {
  // This must precede the QApplication, which picks its platform plugin when constructed. A
  // variable set to an empty string counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is told of the program name only, so it leaves the benchmark flags in argv alone.
  // QApplication keeps a reference to this count, so the variable has to outlive App.
  int QtArgc = 1;
  QApplication App(QtArgc, argv);

  // Rejected flags end the run before any surface or list is made.
  if (!InitializeBenchmarks(argc, argv)) return 1;

  CreateSurface();
  // Registering only records the benchmarks; their bodies run in RunSpecifiedBenchmarks, by
  // default in this order. Several of them share one list, so a benchmark has to set the scroll
  // position and current item it relies on, and take out what it inserted.
  RegisterAddBenchmarks();
  RegisterPaintBenchmarks();
  RegisterPointerBenchmarks();
  RegisterParamBenchmarks();
  RegisterDuplicatesBenchmarks();
  RegisterPageDownBenchmarks();
  // Both tables are built before the run, from names alone; the measurements reach the reporter as
  // benchmarks finish.
  TPeerReporter Reporter(Comparisons(), "", Figures());
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  // Widgets must not outlive the QApplication, so the lists are destroyed here, before App goes at
  // the end of main. The surface, created before the run, goes last.
  DestroyLists();
  DestroySurface();
  return 0;
}
