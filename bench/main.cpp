// markup_bench: DrawMarkup beside its Qt peers in one run, then a summary of
// the ratios against the targets. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "bench/PeerReporter.h"

namespace {

std::vector<TPeerComparison> Comparisons() {
  return {
      {"paint: DrawMarkup / QPainter::drawText of the plain text", bnPaintDrawMarkup, bnPaintDrawText, 1.0, true},
      {"paint: DrawMarkup / drawStaticText, the pre-shaped floor", bnPaintDrawMarkup, bnPaintStaticText, 2.0, true,
       true},
      {"paint: fresh QTextDocument / DrawMarkup", bnPaintFreshDocument, bnPaintDrawMarkup, 10.0, false},
      {"paint: cached QTextDocument / DrawMarkup", bnPaintCachedDocument, bnPaintDrawMarkup, 0, true},
      {"hit test: fresh QTextDocument / DrawMarkup", bnHitFreshDocument, bnHitDrawMarkup, 20.0, false},
      {"hit test: DrawMarkup / cached QTextDocument", bnHitDrawMarkup, bnHitCachedDocument, 2.0, true},
      {"image: paint with a file image / without image", bnImagePaintFile, bnImagePaintNone, 0, true},
      {"image: paint with a list image / without image", bnImagePaintList, bnImagePaintNone, 0, true},
      {"image: hit test with a file image / without image", bnImageHitFile, bnImageHitNone, 0, true},
      {"image: hit test with a list image / without image", bnImageHitList, bnImageHitNone, 0, true},
  };
}

// Each benchmark runs this many times unless the command line says otherwise,
// and the summary takes the median: one run slowed by other work on the
// machine then moves no verdict.
constexpr const char* DefaultRepetitions = "--benchmark_repetitions=5";

bool Given(const std::vector<char*>& Args, const char* Flag) {
  for (const char* Arg : Args)
    if (std::strncmp(Arg, Flag, std::strlen(Flag)) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int QtArgc = 1;
  QApplication App(QtArgc, argv);

  // Repetitions by default, the table showing their mean, median and spread
  // rather than every single run.
  std::vector<char*> Args(argv, argv + argc);
  std::string Repetitions = DefaultRepetitions, AggregatesOnly = "--benchmark_display_aggregates_only=true";
  if (!Given(Args, "--benchmark_repetitions")) {
    Args.push_back(Repetitions.data());
    if (!Given(Args, "--benchmark_display_aggregates_only") && !Given(Args, "--benchmark_report_aggregates_only"))
      Args.push_back(AggregatesOnly.data());
  }
  int ArgCount = int(Args.size());
  Args.push_back(nullptr);
  benchmark::Initialize(&ArgCount, Args.data());
  if (benchmark::ReportUnrecognizedArguments(ArgCount, Args.data())) return 1;

  CreateSurface();
  RegisterPaintBenchmarks();
  RegisterHitTestBenchmarks();
  RegisterMeasureBenchmarks();
  RegisterImageBenchmarks();
  RegisterEngineBenchmarks();
  TPeerReporter Reporter(Comparisons(), bnMeasure);
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  DestroySurface();
  return 0;
}
