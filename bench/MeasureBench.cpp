// Measuring long markup on the fixed-metric canvas: 10 KB, 100 KB and 1 MB of
// the demo's items, broken lines and wrapping paragraphs. Bytes per second
// stay level when every pass is linear in the text.
#include <benchmark/benchmark.h>
#include <string>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

// The demo's items one to a line, with every fourth line a paragraph long
// enough to wrap in the item's width, until Size bytes.
std::string GeneratedMarkup(size_t Size) {
  const std::string Paragraph =
      "<FONT color=\"clNavy\">Some <B>bold</B> and <I>italic</I> words &amp; a "
      "<A href=\"more\">parameter</A> that run on past the right edge and wrap</FONT>";
  std::string Text;
  Text.reserve(Size + 256);
  for (size_t I = 0; Text.size() < Size; ++I) {
    Text += (I % 4 == 3) ? Paragraph : DemoItems()[I % DemoItems().size()].Markup;
    Text += "<BR>";
  }
  Text.resize(Size);
  return Text;
}

void MeasureMarkup(benchmark::State& State) {
  const std::string Text = GeneratedMarkup(size_t(State.range(0)));
  TFixedMetricCanvas Canvas;
  Canvas.SetFont(DemoFont());
  const TMarkupOptions Options = DemoOptions();
  int32_t Anchors = 0;
  for (auto _ : State) {
    TMarkupResults Results;
    DrawMarkup(Canvas, Text, ItemRect(), maMeasure, Options, Results);
    Anchors = Results.AnchorCount;
    benchmark::DoNotOptimize(Results.TotalHeight);
    Canvas.Calls.clear();
  }
  State.counters["anchors"] = Anchors;
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
}

}  // namespace

void RegisterMeasureBenchmarks() {
  benchmark::RegisterBenchmark(bnMeasure, MeasureMarkup)
      ->Arg(10 << 10)
      ->Arg(100 << 10)
      ->Arg(1 << 20)
      ->Unit(benchmark::kMillisecond);
}
