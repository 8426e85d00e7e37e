// A run far too long for any item: a 10 MB word and 4 MB of "x\t", measured,
// hit-tested and painted by DrawMarkup on the item surface, as a list would
// on every repaint and pointer move. The Qt canvas measures such a run from
// its characters' own advances and draws only what shows. The peer is what
// Qt asks to measure a run by shaping it whole (QFontMetrics::horizontalAdvance),
// on a 1 MB word: bytes per second set the two side by side.
#include <QFontMetrics>
#include <benchmark/benchmark.h>
#include <string>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

enum TLongText { ltWord, ltTabbed };

const std::string& LongText(TLongText Kind) {
  static const std::string Word(10 << 20, 'x');
  static const std::string Tabbed = [] {
    std::string Text;
    Text.reserve(4 << 20);
    while (Text.size() < (4u << 20)) Text += "x\t";
    return Text;
  }();
  return Kind == ltWord ? Word : Tabbed;
}

void LongRun(benchmark::State& State, TLongText Kind, TMarkupAction Action) {
  const std::string& Text = LongText(Kind);
  TItemSurface& S = Surface();
  TMarkupOptions Options = DemoOptions();
  Options.X = 100;
  Options.Y = 8;
  int32_t Width = 0;
  for (auto _ : State) {
    S.ResetCanvas();
    TMarkupResults Results;
    DrawMarkup(S.Canvas, Text, ItemRect(), Action, Options, Results);
    Width = Results.MaxWidth;
    benchmark::DoNotOptimize(Results.TotalHeight);
  }
  State.counters["MaxWidth"] = Width;
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
}

// Qt shaping a 1 MB word whole to measure it.
void ShapedWhole(benchmark::State& State) {
  const QString Word(1 << 20, QChar(u'x'));
  const QFontMetrics Metrics(DemoQFont());
  for (auto _ : State) benchmark::DoNotOptimize(Metrics.horizontalAdvance(Word));
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Word.size()));
}

}  // namespace

void RegisterLongRunBenchmarks() {
  const struct {
    const char* Name;
    TLongText Kind;
    TMarkupAction Action;
  } Runs[] = {
      {"longrun/measure/word_10MB", ltWord, maMeasure},   {"longrun/hittest/word_10MB", ltWord, maHitTest},
      {"longrun/paint/word_10MB", ltWord, maPaint},       {"longrun/measure/tabbed_4MB", ltTabbed, maMeasure},
      {"longrun/hittest/tabbed_4MB", ltTabbed, maHitTest}, {"longrun/paint/tabbed_4MB", ltTabbed, maPaint},
  };
  for (const auto& Run : Runs)
    benchmark::RegisterBenchmark(Run.Name, LongRun, Run.Kind, Run.Action)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("longrun/QFontMetrics_horizontalAdvance/word_1MB", ShapedWhole)
      ->Unit(benchmark::kMillisecond);
}
