// A BODY background of one pixel over a 4000 x 4000 block: 16 million tiles,
// painted by DrawMarkup in one TileBitmap call, on an image of that size. The
// peer is the least any paint of that area costs: QPainter::fillRect of it in
// one colour.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

constexpr int BlockSide = 4000;

// A one-pixel PNG in a folder of its own that lives as long as the run.
const std::string& DotFilePath() {
  static QTemporaryDir Folder;
  static const std::string Path = [] {
    QImage Dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    Dot.fill(qRgb(200, 220, 240));
    const QString File = QDir(Folder.path()).filePath(QStringLiteral("dot.png"));
    return Dot.save(File, "PNG") ? File.toStdString() : std::string();
  }();
  return Path;
}

QImage& Block() {
  static QImage Image(BlockSide, BlockSide, QImage::Format_ARGB32_Premultiplied);
  return Image;
}

void TiledBackground(benchmark::State& State) {
  if (DotFilePath().empty()) return State.SkipWithError("cannot write the tile file");
  const std::string Text = "<BODY background=\"file://" + DotFilePath() + "\">x";
  QPainter Painter(&Block());
  TQtCanvas Canvas(Painter);
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    Canvas.SetFont(DemoFont());
    TMarkupResults Results;
    DrawMarkup(Canvas, Text, TRect{0, 0, BlockSide, BlockSide}, maPaint, Options, Results);
    benchmark::DoNotOptimize(Results.TotalHeight);
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

void FilledOnce(benchmark::State& State) {
  QPainter Painter(&Block());
  for (auto _ : State) Painter.fillRect(QRect(0, 0, BlockSide, BlockSide), QColor(200, 220, 240));
  State.SetItemsProcessed(int64_t(State.iterations()));
}

}  // namespace

void RegisterTileBenchmarks() {
  // Qt fills large areas on several threads: wall-clock time is what counts.
  benchmark::RegisterBenchmark("tiles/DrawMarkup_BODY_1x1_over_4000x4000", TiledBackground)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("tiles/QPainter_fillRect_4000x4000", FilledOnce)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}
