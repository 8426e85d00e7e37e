// What a kept layout costs: each demo item laid out once (LayoutMarkup), then
// only painted (PaintMarkup) or hit-tested (HitTestMarkup) again and again,
// as a list that keeps its items' layouts does on every repaint and pointer
// move. And texts of distinct words, so that no run of a repetition was
// measured or shaped before (the canvas's text cache is cold for every one):
// DrawMarkup beside QPainter::drawText of the same plain text, and the hit
// test beside a fresh QTextDocument's anchorAt.
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextDocument>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "bench/BenchRegistry.h"
#include "bench/DemoItems.h"
#include "bench/HitPoints.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupLayout.h"

namespace {

std::vector<TMarkupLayout> DemoLayouts(TCanvas& Canvas) {
  std::vector<TMarkupLayout> Layouts;
  for (const TDemoItem& Item : DemoItems())
    Layouts.push_back(LayoutMarkup(Canvas, Item.Markup, ItemRect(), DemoOptions(), DemoOptions()));
  return Layouts;
}

void PaintKeptLayout(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  const std::vector<TMarkupLayout> Layouts = DemoLayouts(S.Canvas);
  const TMarkupPaintOptions Paint = DemoOptions();
  for (auto _ : State)
    for (const TMarkupLayout& Layout : Layouts) PaintMarkup(S.Canvas, Layout, Paint);
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Layouts.size()));
}

void LayoutDemoItems(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State)
    for (const TDemoItem& Item : DemoItems())
      benchmark::DoNotOptimize(LayoutMarkup(S.Canvas, Item.Markup, ItemRect(), Options, Options).TotalHeight);
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(DemoItems().size()));
}

void PaintGlyphRuns(benchmark::State& State) {
  QPainter& P = Surface().Painter;
  const QFont Font = DemoQFont();
  const QFontMetrics Metrics(Font);
  const QPointF Baseline(0, ItemHeight - Metrics.height() + Metrics.ascent());
  std::vector<QList<QGlyphRun>> Lines;
  for (const TDemoItem& Item : DemoItems()) {
    QTextLayout Layout(Item.Plain, Font);
    Layout.beginLayout();
    const QTextLine Line = Layout.createLine();
    Layout.endLayout();
    QList<QGlyphRun> Runs = Layout.glyphRuns();
    // Positions from the layout's top, moved to the baseline.
    for (QGlyphRun& Run : Runs) {
      QList<QPointF> Positions = Run.positions();
      for (QPointF& At : Positions) At.ry() -= Line.ascent();
      Run.setPositions(Positions);
    }
    Lines.push_back(Runs);
  }
  const QPen Pen(Qt::black);
  for (auto _ : State)
    for (const QList<QGlyphRun>& Runs : Lines) {
      P.setPen(Pen);
      for (const QGlyphRun& Run : Runs) P.drawGlyphRun(Baseline, Run);
    }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Lines.size()));
}

void HitKeptLayout(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  struct TKept {
    TMarkupLayout Layout;
    TPoint At;
  };
  std::vector<TKept> Kept;
  for (const TDemoItem& Item : DemoItems()) {
    if (Item.Href.empty()) continue;
    const auto At = DrawMarkupHitPoint(Item.Markup, DemoOptions(), Item.Href);
    if (!At) return State.SkipWithError("DrawMarkup finds no anchor on a demo item");
    Kept.push_back({LayoutMarkup(S.Canvas, Item.Markup, ItemRect(), DemoOptions(), DemoOptions()), *At});
  }
  for (auto _ : State)
    for (const TKept& K : Kept) {
      TMarkupResults Results;
      benchmark::DoNotOptimize(HitTestMarkup(K.Layout, K.At.X, K.At.Y, Results));
    }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Kept.size()));
}

// Words never seen before: a running number spelt in six letters, per process.
std::string NewWord() {
  static uint64_t Next = 0;
  uint64_t N = ++Next;
  std::string Word;
  for (int I = 0; I < 6; ++I, N /= 26) Word.push_back(char('a' + N % 26));
  return Word;
}

// An item of four distinct words, one of them an anchor's value, shaped like
// the demo's "Case : <U><A ...>Desktop</A></U>"; and its plain text.
struct TDistinctItem {
  std::string Markup;
  QString Plain;
  QString Html;
};

std::vector<TDistinctItem> DistinctItems(int64_t Count) {
  std::vector<TDistinctItem> Items;
  Items.reserve(size_t(Count));
  for (int64_t I = 0; I < Count; ++I) {
    const std::string A = NewWord(), B = NewWord(), C = NewWord(), D = NewWord();
    TDistinctItem Item;
    Item.Markup = A + " " + B + " : <U><A href=\"p\">" + C + " " + D + "</A></U>";
    const std::string Plain = A + " " + B + " : " + C + " " + D;
    Item.Plain = QString::fromStdString(Plain);
    Item.Html = QString::fromStdString(A + " " + B + " : <u><a href=\"p\">" + C + " " + D + "</a></u>");
    Items.push_back(std::move(Item));
  }
  return Items;
}

void PaintDistinctDrawMarkup(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  const TMarkupOptions Options = DemoOptions();
  const std::vector<TDistinctItem> Items = DistinctItems(State.max_iterations);
  size_t I = 0;
  for (auto _ : State) {
    TMarkupResults Results;
    DrawMarkup(S.Canvas, Items[I++].Markup, ItemRect(), maPaint, Options, Results);
    benchmark::DoNotOptimize(Results.TotalHeight);
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

void PaintDistinctDrawText(benchmark::State& State) {
  QPainter& P = Surface().Painter;
  const QFont Font = DemoQFont();
  const QRect Rect(0, 0, ItemWidth, ItemHeight);
  const std::vector<TDistinctItem> Items = DistinctItems(State.max_iterations);
  size_t I = 0;
  for (auto _ : State) {
    P.setFont(Font);
    P.setPen(Qt::black);
    P.drawText(Rect, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, Items[I++].Plain);
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

void HitDistinctDrawMarkup(benchmark::State& State) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  TMarkupOptions Options = DemoOptions();
  const std::vector<TDistinctItem> Items = DistinctItems(State.max_iterations);
  // Over the anchor's first word: it starts after 16 characters of about 6 pixels.
  Options.X = 120;
  Options.Y = HitScanY;
  size_t I = 0;
  for (auto _ : State) {
    TMarkupResults Results;
    benchmark::DoNotOptimize(DrawMarkup(S.Canvas, Items[I++].Markup, ItemRect(), maHitTest, Options, Results));
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

void HitDistinctFreshDocument(benchmark::State& State) {
  const std::vector<TDistinctItem> Items = DistinctItems(State.max_iterations);
  const QFont Font = DemoQFont();
  size_t I = 0;
  for (auto _ : State) {
    QTextDocument Document;
    Document.setDefaultFont(Font);
    Document.setDocumentMargin(0);
    Document.setHtml(Items[I++].Html);
    benchmark::DoNotOptimize(Document.documentLayout()->anchorAt(QPointF(120, HitScanY)));
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

}  // namespace

void RegisterKeptLayoutBenchmarks() {
  benchmark::RegisterBenchmark(bnPaintKeptLayout, PaintKeptLayout);
  benchmark::RegisterBenchmark(bnHitKeptLayout, HitKeptLayout);
  benchmark::RegisterBenchmark(bnLayoutDemo, LayoutDemoItems);
  benchmark::RegisterBenchmark(bnPaintGlyphRuns, PaintGlyphRuns);
  // A fixed number of iterations: each is a new text, made before the timing.
  benchmark::RegisterBenchmark(bnPaintDistinctDrawMarkup, PaintDistinctDrawMarkup)->Iterations(20000);
  benchmark::RegisterBenchmark(bnPaintDistinctDrawText, PaintDistinctDrawText)->Iterations(20000);
  benchmark::RegisterBenchmark(bnHitDistinctDrawMarkup, HitDistinctDrawMarkup)->Iterations(20000);
  benchmark::RegisterBenchmark(bnHitDistinctFreshDocument, HitDistinctFreshDocument)->Iterations(5000);
}
