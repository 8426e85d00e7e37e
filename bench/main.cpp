// markup_bench: DrawMarkup beside its Qt peers in one run, then a summary of
// the ratios against the targets. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BenchFlags.h"
#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "bench/PeerReporter.h"

namespace {

std::vector<TPeerComparison> Comparisons() {
  return {
      {"paint: DrawMarkup / QPainter::drawText of the plain text", bnPaintDrawMarkup, bnPaintDrawText, 1.0, true},
      {"paint: DrawMarkup / drawStaticText, the pre-shaped floor", bnPaintDrawMarkup, bnPaintStaticText, 1.6, true},
      {"paint: a kept layout / drawStaticText", bnPaintKeptLayout, bnPaintStaticText, 1.0, true},
      // Glyph runs shaped once draw at the cost of the floor: it is the glyphs' own.
      {"paint: pre-shaped glyph runs of the plain text / drawStaticText", bnPaintGlyphRuns, bnPaintStaticText, 0,
       true},
      {"layout: LayoutMarkup / a kept layout's paint", bnLayoutDemo, bnPaintKeptLayout, 0, true},
      {"paint, distinct words: DrawMarkup / drawText", bnPaintDistinctDrawMarkup, bnPaintDistinctDrawText, 2.0,
       true},
      // The fresh document's figure stays for comparison; the floor above is the measure that matters.
      {"paint: fresh QTextDocument / DrawMarkup", bnPaintFreshDocument, bnPaintDrawMarkup, 0, false},
      {"paint: cached QTextDocument / DrawMarkup", bnPaintCachedDocument, bnPaintDrawMarkup, 0, true},
      {"hit test: fresh QTextDocument / DrawMarkup", bnHitFreshDocument, bnHitDrawMarkup, 20.0, false},
      {"hit test: DrawMarkup / cached QTextDocument", bnHitDrawMarkup, bnHitCachedDocument, 2.0, true},
      {"hit test, kept layout / cached QTextDocument", bnHitKeptLayout, bnHitCachedDocument, 0.2, true},
      {"hit test, distinct words: DrawMarkup / fresh QTextDocument", bnHitDistinctDrawMarkup,
       bnHitDistinctFreshDocument, 0, true},
      {"image: paint with a file image / without image", bnImagePaintFile, bnImagePaintNone, 0, true},
      {"image: paint with a list image / without image", bnImagePaintList, bnImagePaintNone, 0, true},
      {"image: hit test with a file image / without image", bnImageHitFile, bnImageHitNone, 1.5, true},
      {"image: hit test with a list image / without image", bnImageHitList, bnImageHitNone, 0, true},
      {"mixed direction: DrawMarkup / QPainter::drawText of the plain text", bnBidiPaintDrawMarkup,
       bnBidiPaintDrawText, 0, true},
      // Sixteen times the text in sixteen times the time when the check is linear.
      {"markup check, clean: 1 MB / 64 KB (16 when linear)", bnProblemsClean1M, bnProblemsClean64K, 24, true},
      {"markup check, a mistake in every item: 1 MB / 64 KB", bnProblemsMistaken1M, bnProblemsMistaken64K, 24,
       true},
      {"markup check / the engine's reading, clean 1 MB", bnProblemsClean1M, bnProblemsEngineClean1M, 0,
       true},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int QtArgc = 1;
  QApplication App(QtArgc, argv);

  if (!InitializeBenchmarks(argc, argv)) return 1;

  CreateSurface();
  RegisterPaintBenchmarks();
  RegisterHitTestBenchmarks();
  RegisterMeasureBenchmarks();
  RegisterImageBenchmarks();
  RegisterEngineBenchmarks();
  RegisterMeasureCanvasBenchmarks();
  RegisterKeptLayoutBenchmarks();
  RegisterLongRunBenchmarks();
  RegisterFaceTableBenchmarks();
  RegisterTileBenchmarks();
  RegisterProblemsBenchmarks();
  RegisterBidiBenchmarks();
  TPeerReporter Reporter(Comparisons(), bnMeasure);
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  DestroySurface();
  return 0;
}
