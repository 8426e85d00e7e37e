// Items of mixed direction: DrawMarkup paints and hit-tests them in visual
// order on our Qt canvas (levels from ICU, runs cut and placed by the
// engine), beside QPainter::drawText of the same plain texts, which runs
// Qt's own bidirectional layout, the peer a Qt developer would write. And
// the demo's items, which never ask for levels, for the cost of the scan.
#include <QFontMetrics>
#include <benchmark/benchmark.h>
#include <array>
#include <string>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

struct TMixedItem {
  const char* Markup;
  const char* Plain;
};

const std::array<TMixedItem, 5> MixedItems = {{
    {"שלום <B>עולם</B> טוב", "שלום עולם טוב"},
    {"Hebrew: <B>שלום עולם</B> and more", "Hebrew: שלום עולם and more"},
    {"مرحبا بالعالم <A href=\"x\">قيمة</A>", "مرحبا بالعالم قيمة"},
    {"מחיר <A href=\"p\">250</A> שקל ב-Store", "מחיר 250 שקל ב-Store"},
    {"Arabic: مرحبا <U><A href=\"x\">بالعالم</A></U> 2024", "Arabic: مرحبا بالعالم 2024"},
}};

void PaintMixedDrawMarkup(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    for (const TMixedItem& Item : MixedItems) {
      TMarkupResults Results;
      DrawMarkup(S.Canvas, Item.Markup, ItemRect(), maPaint, Options, Results);
      benchmark::DoNotOptimize(Results.TotalHeight);
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(MixedItems.size()));
}

void PaintMixedDrawText(benchmark::State& State) {
  QPainter& P = Surface().Painter;
  const QFont Font = DemoQFont();
  const QRect Rect(0, 0, ItemWidth, ItemHeight);
  std::array<QString, MixedItems.size()> Texts;
  for (size_t I = 0; I < MixedItems.size(); ++I) Texts[I] = QString::fromUtf8(MixedItems[I].Plain);
  for (auto _ : State) {
    for (const QString& Text : Texts) {
      P.setFont(Font);
      P.setPen(Qt::black);
      P.drawText(Rect, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, Text);
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(MixedItems.size()));
}

void HitMixedDrawMarkup(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  TMarkupOptions Options = DemoOptions();
  Options.Y = ItemHeight / 2;
  int32_t X = 0;
  for (auto _ : State) {
    for (const TMixedItem& Item : MixedItems) {
      Options.X = X;
      X = (X + 37) % ItemWidth;
      TMarkupResults Results;
      DrawMarkup(S.Canvas, Item.Markup, ItemRect(), maHitTest, Options, Results);
      benchmark::DoNotOptimize(Results.HitAnchor);
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(MixedItems.size()));
}

}  // namespace

void RegisterBidiBenchmarks() {
  benchmark::RegisterBenchmark(bnBidiPaintDrawMarkup, PaintMixedDrawMarkup);
  benchmark::RegisterBenchmark(bnBidiPaintDrawText, PaintMixedDrawText);
  benchmark::RegisterBenchmark(bnBidiHitDrawMarkup, HitMixedDrawMarkup);
}
