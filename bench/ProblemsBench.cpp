// The markup check on long texts: MarkupProblems over the nine demo items
// repeated to 64 KB and to 1 MB (clean: each anchor its own href), and over the same with a mistake of
// each common kind in every item (every item reports), beside the engine's
// own reading of the same text (DrawMarkup measuring it at unbounded width on
// the item surface) and the check a Qt developer would write first: one
// QRegularExpression pass over the tags. Equal bytes per second at both sizes
// show the check linear in the text.
#include <QRegularExpression>
#include <QString>
#include <benchmark/benchmark.h>
#include <climits>
#include <string>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "tests/support/DemoOrder.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupProblems.h"

namespace {

std::string RepeatedItems(size_t Size, bool Mistaken) {
  static const char* const Mistakes[] = {"3 < 4 > 2 ", "<FONT color=\"red\">", "<IMG src=\"dot.png\">", "&nbsp;",
                                         "<BLINKK>", "<A href='x'>v</A>"};
  std::string Text;
  Text.reserve(Size + 256);
  for (size_t I = 0; Text.size() < Size; ++I) {
    // Each anchor its own href: a second anchor of one href is a problem.
    std::string Item = DemoOrderItems[I % DemoOrderItems.size()];
    if (const size_t Href = Item.find("href=\""); Href != std::string::npos)
      Item.insert(Item.find('"', Href + 6), std::to_string(I));
    Text += Item;
    if (Mistaken) Text += Mistakes[I % std::size(Mistakes)];
    Text += "<BR>";
  }
  return Text;
}

const std::string& Text(size_t Size, bool Mistaken) {
  static const std::string Clean64 = RepeatedItems(64 << 10, false), Clean1M = RepeatedItems(1 << 20, false);
  static const std::string Bad64 = RepeatedItems(64 << 10, true), Bad1M = RepeatedItems(1 << 20, true);
  if (Size == (1u << 20)) return Mistaken ? Bad1M : Clean1M;
  return Mistaken ? Bad64 : Clean64;
}

void Check(benchmark::State& State, size_t Size, bool Mistaken) {
  const std::string& T = Text(Size, Mistaken);
  size_t Found = 0;
  for (auto _ : State) {
    const std::vector<TMarkupProblem> Problems = MarkupProblems(T);
    Found = Problems.size();
    benchmark::DoNotOptimize(Problems.data());
  }
  State.counters["problems"] = double(Found);
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(T.size()));
}

void EngineReading(benchmark::State& State, size_t Size, bool Mistaken) {
  const std::string& T = Text(Size, Mistaken);
  TItemSurface& S = Surface();
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    S.ResetCanvas();
    TMarkupResults Results;
    DrawMarkup(S.Canvas, T, TRect{0, 0, INT32_MAX, 16}, maMeasure, Options, Results);
    benchmark::DoNotOptimize(Results.TotalHeight);
  }
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(T.size()));
}

// Every tag found by a regular expression and its name compared with a list.
void RegexTags(benchmark::State& State, size_t Size, bool Mistaken) {
  const std::string& T = Text(Size, Mistaken);
  static const QRegularExpression Tag(QStringLiteral("<(/?)([A-Za-z]+)[^>]*>"));
  static const QStringList Known = QStringLiteral("A B BR BLINK BODY FONT H HR I IND IMG LI P R S SUB SUP SHAD UL U Z")
                                       .split(QLatin1Char(' '));
  for (auto _ : State) {
    const QString Q = QString::fromUtf8(T.data(), qsizetype(T.size()));
    size_t Unknown = 0;
    for (auto It = Tag.globalMatch(Q); It.hasNext();)
      if (!Known.contains(It.next().captured(2), Qt::CaseInsensitive)) ++Unknown;
    benchmark::DoNotOptimize(Unknown);
  }
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(T.size()));
}

}  // namespace

void RegisterProblemsBenchmarks() {
  for (const size_t Size : {size_t(64) << 10, size_t(1) << 20})
    for (const bool Mistaken : {false, true}) {
      const std::string Suffix = std::string(Mistaken ? "mistaken_" : "clean_") + (Size == (1u << 20) ? "1MB" : "64KB");
      benchmark::RegisterBenchmark(("problems/MarkupProblems/" + Suffix).c_str(), Check, Size, Mistaken)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("problems/DrawMarkup_measure/" + Suffix).c_str(), EngineReading, Size, Mistaken)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("problems/QRegularExpression_tags/" + Suffix).c_str(), RegexTags, Size, Mistaken)
          ->Unit(benchmark::kMillisecond);
    }
}
