// view_bench: a QTreeView of 100,000 rows through TZendryDelegate beside the
// same view through an HTML delegate that keeps laid-out QTextDocuments, in
// one run, then the summary of every figure and ratio against its target.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BenchFlags.h"
#include "bench/DemoItems.h"
#include "bench/PeerReporter.h"
#include "bench/view/ViewBench.h"
#include "bench/view/ViewFixtures.h"

namespace {

// Names go through the same ViewBenchName as the registration, so that both sides spell a
// benchmark alike.
std::string O(const char* What) { return ViewBenchName(What, Ours); }
std::string P(const char* What) { return ViewBenchName(What, Peer); }

// The peer is the numerator in each row: 2.0 means that it takes twice our time.
std::vector<TPeerComparison> Comparisons() {
  return {
      {"viewport paint, kept layouts: peer / ours", P(bnPaintWarm), O(bnPaintWarm), 2.0, false},
      {"viewport paint under a style sheet: peer / ours", P(bnPaintStyled), O(bnPaintStyled), 0, false},
      {"viewport paint, rows not seen before: peer / ours", P(bnPaintCold), O(bnPaintCold), 2.0, false},
      {"pointer move over an anchor: peer / ours", P(bnPointerMove), O(bnPointerMove), 1.0, false},
      {"sizeHint of 100,000 unseen rows: peer / ours", P(bnSizeHints), O(bnSizeHints), 5.0, false},
  };
}

// The factor 1e6 turns seconds into microseconds. One sizeHint iteration covers all the rows, so
// its factor is also divided by ViewRows: 0.5 s becomes 5 us a row.
std::vector<TFigure> Figures() {
  return {
      {"viewport paint, kept layouts", O(bnPaintWarm), "", 1e6, "", "us", 0},
      {"peer: viewport paint, kept documents", P(bnPaintWarm), "", 1e6, "", "us", 0},
      {"viewport paint under a style sheet, kept layouts", O(bnPaintStyled), "", 1e6, "", "us", 0},
      {"peer: viewport paint under a style sheet", P(bnPaintStyled), "", 1e6, "", "us", 0},
      {"viewport paint, rows not seen before", O(bnPaintCold), "", 1e6, "", "us", 0},
      {"peer: viewport paint, rows not seen before", P(bnPaintCold), "", 1e6, "", "us", 0},
      {"pointer move over an anchor", O(bnPointerMove), "", 1e6, "", "us", 0},
      {"peer: pointer move over an anchor", P(bnPointerMove), "", 1e6, "", "us", 0},
      {"sizeHint of an unseen row", O(bnSizeHints), "", 1e6 / ViewRows, "", "us", 0},
      {"peer: sizeHint of an unseen row", P(bnSizeHints), "", 1e6 / ViewRows, "", "us", 0},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the variable when the application object is constructed, so it has to be set before
  // that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is shown the program name alone, leaving the benchmark flags to InitializeBenchmarks.
  // QApplication keeps a reference to this count, so it must outlive App.
  int QtArgc = 1;
  QApplication App(QtArgc, argv);
  if (!InitializeBenchmarks(argc, argv)) return 1;
  CreateSurface();
  // Registration stores only names and callbacks; the views are built when the first callback that
  // runs calls Views().
  RegisterViewBenchmarks();
  TPeerReporter Reporter(Comparisons(), "", Figures());
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  // The widgets must go before App does at the end of main.
  DestroyViews();
  DestroySurface();
  return 0;
}
