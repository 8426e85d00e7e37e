// Painting the nine demo items: DrawMarkup on our Qt canvas against
// QTextDocument (fresh per item, as item delegates do, and cached), against
// a plain QPainter::drawText of each item's text in the same rectangle, and
// against the floor of any text paint: the same plain text shaped once into
// a QStaticText and only drawn.
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QStaticText>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "bench/ItemDocument.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

const QRectF ItemClip(0, 0, ItemWidth, ItemHeight);

void PaintDrawMarkup(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    for (const TDemoItem& Item : DemoItems()) {
      TMarkupResults Results;
      DrawMarkup(S.Canvas, Item.Markup, ItemRect(), maPaint, Options, Results);
      benchmark::DoNotOptimize(Results.TotalHeight);
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(DemoItems().size()));
}

void PaintFreshDocument(benchmark::State& State) {
  QPainter& P = Surface().Painter;
  for (auto _ : State) {
    for (const TDemoItem& Item : DemoItems()) {
      QTextDocument Document;
      SetUpItemDocument(Document, Item);
      Document.drawContents(&P, ItemClip);
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(DemoItems().size()));
}

void PaintCachedDocument(benchmark::State& State) {
  QPainter& P = Surface().Painter;
  std::vector<std::unique_ptr<QTextDocument>> Documents;
  for (const TDemoItem& Item : DemoItems()) Documents.push_back(NewItemDocument(Item));
  for (auto _ : State) {
    for (const auto& Document : Documents) Document->drawContents(&P, ItemClip);
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(DemoItems().size()));
}

void PaintPlainText(benchmark::State& State) {
  QPainter& P = Surface().Painter;
  const QFont Font = DemoQFont();
  const QRect Rect(0, 0, ItemWidth, ItemHeight);
  for (auto _ : State) {
    for (const TDemoItem& Item : DemoItems()) {
      P.setFont(Font);
      P.setPen(Qt::black);
      P.drawText(Rect, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, Item.Plain);
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(DemoItems().size()));
}

// Each item's plain text shaped once, before timing, in the item font; drawn
// where drawText puts it (left, on the item's bottom), so only the glyph
// drawing is left to time.
void PaintStaticText(benchmark::State& State) {
  QPainter& P = Surface().Painter;
  const QFont Font = DemoQFont();
  const int Top = ItemHeight - QFontMetrics(Font).height();
  std::vector<QStaticText> Texts;
  for (const TDemoItem& Item : DemoItems()) {
    QStaticText Text(Item.Plain);
    Text.setTextFormat(Qt::PlainText);
    Text.prepare(QTransform(), Font);
    Texts.push_back(std::move(Text));
  }
  for (auto _ : State) {
    for (const QStaticText& Text : Texts) {
      P.setFont(Font);
      P.setPen(Qt::black);
      P.drawStaticText(QPointF(0, Top), Text);
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(DemoItems().size()));
}

}  // namespace

void RegisterPaintBenchmarks() {
  benchmark::RegisterBenchmark(bnPaintDrawMarkup, PaintDrawMarkup);
  benchmark::RegisterBenchmark(bnPaintFreshDocument, PaintFreshDocument);
  benchmark::RegisterBenchmark(bnPaintCachedDocument, PaintCachedDocument);
  benchmark::RegisterBenchmark(bnPaintDrawText, PaintPlainText);
  benchmark::RegisterBenchmark(bnPaintStaticText, PaintStaticText);
}
