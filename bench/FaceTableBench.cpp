// Text in many faces: about 256 KB of "<FONT face=... size=...><B>w </B></FONT>"
// going through N faces in turn (or in a random order), measured by DrawMarkup
// on the Qt canvas. Each face the canvas's face table no longer holds must be
// measured by Qt again, which costs far more once Qt's own font cache no
// longer holds it either; the table drops its least recently used face, so
// the time stays flat while the faces fit (TTextCache::MaxFaces), and while
// their runs fit the run table (two runs a face here: "w " and the blank the
// engine measures). The peer is Qt's own cost of the same face changes
// without our tables: a QFont and its QFontMetrics for each, as a canvas that
// kept nothing would make them.
#include <QFontMetrics>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "toolkit/qt/QtTextCache.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

constexpr size_t TextSize = 256 << 10;  // some 50 bytes a face change

// Face K of a text of many faces: a size of 1 to 700 points (distinct pixel
// sizes below the canvas's 1000-pixel cap), one of three families, bold or not.
struct TFaceChoice {
  int Points;
  const char* Family;
  bool Bold;
};
TFaceChoice FaceNumber(int K) {
  static const char* const Families[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
  return {1 + K % 700, Families[(K / 700) % 3], ((K / 2100) & 1) != 0};
}

// The faces of the text in order: 0, 1, ..., N - 1, 0, ... or drawn at random.
std::vector<int> FaceOrder(int Faces, bool Random) {
  std::vector<int> Order;
  std::mt19937 Draw(7);
  for (int I = 0; I < int(TextSize / 50); ++I) Order.push_back(Random ? int(Draw() % unsigned(Faces)) : I % Faces);
  return Order;
}

std::string ManyFaces(const std::vector<int>& Order) {
  std::string Text;
  for (int K : Order) {
    const TFaceChoice Face = FaceNumber(K);
    Text += std::string("<FONT face=\"") + Face.Family + "\" size=\"" + std::to_string(Face.Points) + "\">";
    Text += Face.Bold ? "<B>w </B></FONT>" : "w </FONT>";
  }
  return Text;
}

void MeasureManyFaces(benchmark::State& State, bool Random) {
  const int Faces = int(State.range(0));
  const std::string Text = ManyFaces(FaceOrder(Faces, Random));
  TItemSurface& S = Surface();
  const auto Measure = [&] {
    S.ResetCanvas();
    TMarkupResults Results;
    DrawMarkup(S.Canvas, Text, ItemRect(), maMeasure, DemoOptions(), Results);
    benchmark::DoNotOptimize(Results.TotalHeight);
  };
  // Untimed, a first pass finds the tables as this text leaves them, whatever
  // ran before: the figure is what measuring the text again costs.
  Measure();
  for (auto _ : State) Measure();
  State.counters["faces held"] = double(TTextCache::Current().FaceCount());
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
}

// A thousand face changes of the text's order: Qt's cost per change, which
// is all that is compared.
void QtFontPerChange(benchmark::State& State, bool Random) {
  std::vector<int> Order = FaceOrder(int(State.range(0)), Random);
  Order.resize(1000);
  const auto Change = [&] {
    for (int K : Order) {
      const TFaceChoice Face = FaceNumber(K);
      QFont Font(QString::fromLatin1(Face.Family));
      Font.setPixelSize((Face.Points * 96 + 36) / 72);
      Font.setBold(Face.Bold);
      const QFontMetrics Metrics(Font);
      benchmark::DoNotOptimize(Metrics.height() + Metrics.horizontalAdvance(QStringLiteral("w ")));
    }
  };
  Change();  // untimed: Qt's font cache as these changes leave it
  for (auto _ : State) Change();
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Order.size()));  // face changes
}

}  // namespace

void RegisterFaceTableBenchmarks() {
  const std::vector<int64_t> Cycles = {100, 200, 256, 260, 1000, 2000, 3000};
  for (int64_t Faces : Cycles) {
    benchmark::RegisterBenchmark("faces/measure/cycle", MeasureManyFaces, false)->Arg(Faces)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("faces/QFont_per_change/cycle", QtFontPerChange, false)
        ->Arg(Faces)
        ->Unit(benchmark::kMillisecond);
  }
  for (int64_t Faces : {260, 2000}) {
    benchmark::RegisterBenchmark("faces/measure/random", MeasureManyFaces, true)->Arg(Faces)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("faces/QFont_per_change/random", QtFontPerChange, true)
        ->Arg(Faces)
        ->Unit(benchmark::kMillisecond);
  }
}
