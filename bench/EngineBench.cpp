// The engine's own share of a paint and a hit test: DrawMarkup over the nine
// demo items on a canvas that measures with fixed metrics and draws nothing,
// so the figures hold only the engine's work (tags, words, the style state,
// the two passes) and none of a painter's or a font's.
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "bench/HitPoints.h"
#include "toolkit/graphics/NullCanvas.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

// The metrics of the fixed-metric test canvas (every byte half the pixel
// size wide, lines two pixels over the pixel size), without recording.
class TMetricOnlyCanvas : public TNullCanvas {
 public:
  TMetricOnlyCanvas() { Reset(); }
  void SetFont(const TFont& Font) override {
    ++FontSelections;
    if (!(Font == TNullCanvas::Font())) TNullCanvas::SetFont(Font);
  }

  int32_t TextWidth(std::string_view Text) override {
    int32_t Width = 0;
    const int32_t Char = (Font().PixelSize() + 1) / 2;
    for (char C : Text)
      if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) Width += Char;
    return Width;
  }
  int32_t TextHeight(std::string_view) override { return Font().PixelSize() + 2; }
  TSize MeasureRun(std::string_view Text) override { return TSize{TextWidth(Text), TextHeight(Text)}; }
  void DrawRun(std::string_view Text, const TRect&, TTextPlacement) override { benchmark::DoNotOptimize(Text); }

  void Reset() {
    TNullCanvas::SetFont(DemoFont());
    SetBrushColor(clWindow);
    SetBrushStyle(bsSolid);
    SetPenColor(clWindowText);
  }
  int64_t FontSelections = 0;
};

void EnginePaint(benchmark::State& State) {
  TMetricOnlyCanvas Canvas;
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    for (const TDemoItem& Item : DemoItems()) {
      Canvas.Reset();
      TMarkupResults Results;
      DrawMarkup(Canvas, Item.Markup, ItemRect(), maPaint, Options, Results);
      benchmark::DoNotOptimize(Results.TotalHeight);
    }
  }
  State.counters["font_selections_per_item"] =
      double(Canvas.FontSelections) / double(State.iterations() * DemoItems().size());
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(DemoItems().size()));
}

struct TEngineHit {
  const TDemoItem* Item;
  TPoint At;
};

// A point on each item's anchor in this canvas's layout: the middle of the
// anchor's extent along the scan row.
std::vector<TEngineHit> EngineHits(TMetricOnlyCanvas& Canvas) {
  std::vector<TEngineHit> Hits;
  for (const TDemoItem& Item : DemoItems()) {
    if (Item.Href.empty()) continue;
    int First = -1, Last = -1;
    for (int X = 0; X < ItemWidth; ++X) {
      TMarkupOptions At = DemoOptions();
      At.X = X;
      At.Y = HitScanY;
      Canvas.Reset();
      TMarkupResults Results;
      if (DrawMarkup(Canvas, Item.Markup, ItemRect(), maHitTest, At, Results) && Results.HitHref == Item.Href) {
        if (First < 0) First = X;
        Last = X;
      }
    }
    if (First >= 0) Hits.push_back({&Item, TPoint{(First + Last) / 2, HitScanY}});
  }
  return Hits;
}

void EngineHitTest(benchmark::State& State) {
  TMetricOnlyCanvas Canvas;
  const std::vector<TEngineHit> Hits = EngineHits(Canvas);
  if (Hits.empty()) return State.SkipWithError("DrawMarkup finds no anchor on the metric-only canvas");
  Canvas.FontSelections = 0;
  TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    for (const TEngineHit& Hit : Hits) {
      Options.X = Hit.At.X;
      Options.Y = Hit.At.Y;
      Canvas.Reset();
      TMarkupResults Results;
      benchmark::DoNotOptimize(DrawMarkup(Canvas, Hit.Item->Markup, ItemRect(), maHitTest, Options, Results));
    }
  }
  State.counters["font_selections_per_item"] =
      double(Canvas.FontSelections) / double(State.iterations() * Hits.size());
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Hits.size()));
}

}  // namespace

void RegisterEngineBenchmarks() {
  benchmark::RegisterBenchmark(bnEnginePaint, EnginePaint);
  benchmark::RegisterBenchmark(bnEngineHitTest, EngineHitTest);
}
