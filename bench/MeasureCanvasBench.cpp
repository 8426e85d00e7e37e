// Hit tests from pointer events, where there is no painter: DrawMarkup on a
// TQtMeasureCanvas over the item surface, made afresh for every event or kept,
// beside the same hit tests on the painting canvas (hittest/DrawMarkup).
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BenchRegistry.h"
#include "bench/HitPoints.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

struct TAnchorPoint {
  const TDemoItem* Item;
  TPoint Point;
};

const std::vector<TAnchorPoint>& AnchorPoints() {
  static const std::vector<TAnchorPoint> Points = [] {
    std::vector<TAnchorPoint> Result;
    for (const TDemoItem& Item : DemoItems())
      if (!Item.Href.empty())
        if (const auto Point = DrawMarkupHitPoint(Item.Markup, DemoOptions(), Item.Href))
          Result.push_back({&Item, *Point});
    return Result;
  }();
  return Points;
}

// The canvas in the state a list item is hit-tested from.
void StartItem(TCanvas& Canvas) {
  Canvas.SetFont(DemoFont());
  Canvas.SetBrushStyle(bsSolid);
  Canvas.SetBrushColor(clWindow);
}

void HitThroughMeasureCanvas(benchmark::State& State, bool PerEvent) {
  const auto& Points = AnchorPoints();
  if (Points.size() != 6) return State.SkipWithError("DrawMarkup finds not every demo anchor");
  const QPaintDevice* Device = &Surface().Image;
  TQtMeasureCanvas Kept(Device);
  TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    for (const TAnchorPoint& A : Points) {
      Options.X = A.Point.X;
      Options.Y = A.Point.Y;
      TMarkupResults Results;
      if (PerEvent) {
        TQtMeasureCanvas Canvas(Device);
        StartItem(Canvas);
        benchmark::DoNotOptimize(DrawMarkup(Canvas, A.Item->Markup, ItemRect(), maHitTest, Options, Results));
      } else {
        StartItem(Kept);
        benchmark::DoNotOptimize(DrawMarkup(Kept, A.Item->Markup, ItemRect(), maHitTest, Options, Results));
      }
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Points.size()));
}

}  // namespace

void RegisterMeasureCanvasBenchmarks() {
  benchmark::RegisterBenchmark("hittest/DrawMarkup_measure_canvas_per_event", HitThroughMeasureCanvas, true);
  benchmark::RegisterBenchmark("hittest/DrawMarkup_measure_canvas_kept", HitThroughMeasureCanvas, false);
}
