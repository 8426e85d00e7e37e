// The cost of an inline image: one demo item painted and hit-tested without
// an image, with an image of the image list, and with a PNG file image, which
// is loaded at every use.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

#include "bench/BenchRegistry.h"
#include "bench/HitPoints.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

const std::string Rest = "OS installed : <U><A href=\"os\">Yes</A></U>";

// The check mark as a PNG in a folder of its own that lives as long as the run.
const std::string& CheckFilePath() {
  static QTemporaryDir Folder;
  static const std::string Path = [] {
    const QString File = QDir(Folder.path()).filePath(QStringLiteral("check.png"));
    return DemoCheckImage().save(File, "PNG") ? File.toStdString() : std::string();
  }();
  return Path;
}

enum TImageKind { ikNone, ikList, ikFile };

std::string ItemMarkup(TImageKind Kind) {
  switch (Kind) {
    case ikList: return "<IMG src=\"idx:1\">" + Rest;
    case ikFile: return "<IMG src=\"file://" + CheckFilePath() + "\">" + Rest;
    default: return Rest;
  }
}

// The item's width, so that a run in which the image takes no room shows it.
int32_t ItemWidthOf(const std::string& Markup) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  TMarkupResults Results;
  DrawMarkup(S.Canvas, Markup, ItemRect(), maMeasure, DemoOptions(), Results);
  return Results.MaxWidth;
}

bool CheckImageTakesRoom(benchmark::State& State, TImageKind Kind) {
  if (Kind == ikFile && CheckFilePath().empty()) {
    State.SkipWithError("cannot write the image file");
    return false;
  }
  if (Kind != ikNone && ItemWidthOf(ItemMarkup(Kind)) != ItemWidthOf(Rest) + 16) {
    State.SkipWithError("the image takes no room: inline images are not drawn");
    return false;
  }
  return true;
}

void PaintItem(benchmark::State& State, TImageKind Kind) {
  if (!CheckImageTakesRoom(State, Kind)) return;
  const std::string Markup = ItemMarkup(Kind);
  TItemSurface& S = Surface();
  S.ResetCanvas();
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    TMarkupResults Results;
    DrawMarkup(S.Canvas, Markup, ItemRect(), maPaint, Options, Results);
    benchmark::DoNotOptimize(Results.TotalHeight);
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

void HitItem(benchmark::State& State, TImageKind Kind) {
  if (!CheckImageTakesRoom(State, Kind)) return;
  const std::string Markup = ItemMarkup(Kind);
  const auto Point = DrawMarkupHitPoint(Markup, DemoOptions(), "os");
  if (!Point) return State.SkipWithError("DrawMarkup finds no anchor \"os\"");
  TItemSurface& S = Surface();
  S.ResetCanvas();
  TMarkupOptions Options = DemoOptions();
  Options.X = Point->X;
  Options.Y = Point->Y;
  for (auto _ : State) {
    TMarkupResults Results;
    benchmark::DoNotOptimize(DrawMarkup(S.Canvas, Markup, ItemRect(), maHitTest, Options, Results));
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

}  // namespace

void RegisterImageBenchmarks() {
  benchmark::RegisterBenchmark(bnImagePaintNone, PaintItem, ikNone);
  benchmark::RegisterBenchmark(bnImagePaintList, PaintItem, ikList);
  benchmark::RegisterBenchmark(bnImagePaintFile, PaintItem, ikFile);
  benchmark::RegisterBenchmark(bnImageHitNone, HitItem, ikNone);
  benchmark::RegisterBenchmark(bnImageHitList, HitItem, ikList);
  benchmark::RegisterBenchmark(bnImageHitFile, HitItem, ikFile);
}
