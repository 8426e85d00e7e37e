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

// Unless the command line says otherwise, each benchmark runs 9 times for a
// tenth of a second, its repetitions shuffled among those of the others, and
// the summary takes the medians. Other work on the machine comes and goes
// during a run; shuffled, each benchmark's repetitions meet the same mix of
// it, and the median leaves out the runs it slowed most, so a loaded machine
// moves the ratios far less than it moves one run of each benchmark.
struct TDefaultFlag {
  const char* Name;     // as given on the command line, before any "="
  const char* Setting;  // the whole flag with its value
};
constexpr TDefaultFlag DefaultFlags[] = {
    {"--benchmark_repetitions", "--benchmark_repetitions=9"},
    {"--benchmark_min_time", "--benchmark_min_time=0.1"},
    {"--benchmark_enable_random_interleaving", "--benchmark_enable_random_interleaving=true"},
};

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

  // The table shows the mean, median and spread of the repetitions rather
  // than every single run, unless asked for every run.
  std::vector<char*> Args(argv, argv + argc);
  std::vector<std::string> Added;
  for (const TDefaultFlag& Flag : DefaultFlags)
    if (!Given(Args, Flag.Name)) Added.emplace_back(Flag.Setting);
  if (!Given(Args, "--benchmark_display_aggregates_only") && !Given(Args, "--benchmark_report_aggregates_only"))
    Added.emplace_back("--benchmark_display_aggregates_only=true");
  for (std::string& Flag : Added) Args.push_back(Flag.data());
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
  RegisterMeasureCanvasBenchmarks();
  RegisterLongRunBenchmarks();
  RegisterFaceTableBenchmarks();
  RegisterTileBenchmarks();
  TPeerReporter Reporter(Comparisons(), bnMeasure);
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  DestroySurface();
  return 0;
}
