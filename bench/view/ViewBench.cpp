// The view benchmarks: a QTreeView of 100,000 rows through TZendryDelegate
// beside the same view through the HTML document delegate.
//  - paint: the viewport painted again with the middle rows in view, their
//    layouts kept (warm), and a page of rows neither side has shown before
//    scrolled in and painted (cold); the warm paint again under a style
//    sheet's item rule (the style asked for every cell, and for its text colour);
//  - pointer move: real mouse moves from an anchor of one row onto an
//    anchor of another, each a hit test and the repaint of the rows whose
//    hover changed;
//  - sizeHint: the size of every one of the 100,000 rows, by a delegate that
//    has seen none of them (a view measuring its rows without uniform heights).
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <functional>

#include "bench/view/ViewBench.h"
#include "bench/view/ViewFixtures.h"

namespace {

void Leave(QTreeView& View) {
  QEvent Left(QEvent::Leave);
  QApplication::sendEvent(View.viewport(), &Left);
}

void PaintWarm(benchmark::State& State, QTreeView& View) {
  Leave(View);
  View.verticalScrollBar()->setValue(ViewRows / 2);
  SettleViews();
  View.viewport()->repaint();
  for (auto _ : State) View.viewport()->repaint();
}

void PaintStyled(benchmark::State& State, QTreeView& View) {
  View.setStyleSheet("QTreeView::item { color: rgb(20, 20, 20); }");
  SettleViews();
  PaintWarm(State, View);
  View.setStyleSheet(QString());
  SettleViews();
}

void PaintCold(benchmark::State& State, QTreeView& View, int& NextRow) {
  Leave(View);
  const int Page = View.viewport()->height() / std::max(1, View.sizeHintForRow(0)) + 1;
  for (auto _ : State) {
    NextRow = (NextRow + Page) % (ViewRows - Page);
    View.verticalScrollBar()->setValue(NextRow);
    View.viewport()->repaint();
  }
}

void MoveTo(QWidget* Viewport, QPoint Pos) {
  QMouseEvent Move(QEvent::MouseMove, QPointF(Pos), QPointF(Viewport->mapToGlobal(Pos)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport, &Move);
}

// Points over anchors of two rows, found by moving along the rows.
bool FindTwoAnchors(QTreeView& View, const std::function<bool()>& Hovered, QPoint& A, QPoint& B) {
  bool HaveA = false;
  const int Row = View.sizeHintForRow(0);
  for (int Y = Row / 2; Y < View.viewport()->height(); Y += Row) {
    for (int X = 0; X < View.viewport()->width(); X += 2) {
      MoveTo(View.viewport(), QPoint(X, Y));
      if (!Hovered()) continue;
      if (!HaveA) {
        A = QPoint(X, Y);
        HaveA = true;
      } else {
        B = QPoint(X, Y);
        return true;
      }
      break;
    }
  }
  return false;
}

void PointerMove(benchmark::State& State, QTreeView& View, const std::function<bool()>& Hovered) {
  View.verticalScrollBar()->setValue(ViewRows / 2);
  SettleViews();
  QPoint A, B;
  if (!FindTwoAnchors(View, Hovered, A, B)) return State.SkipWithError("no two anchors in view");
  SettleViews();
  bool OnA = false;
  for (auto _ : State) {
    OnA = !OnA;
    MoveTo(View.viewport(), OnA ? A : B);
  }
  SettleViews();
}

template <typename TDelegate>
void SizeHints(benchmark::State& State, QTreeView& View, const std::function<TDelegate*()>& Make) {
  QAbstractItemModel* Model = View.model();
  QStyleOptionViewItem Option;
  Option.initFrom(View.viewport());
  Option.font = View.font();
  Option.widget = &View;
  for (auto _ : State) {
    State.PauseTiming();
    TDelegate* Delegate = Make();
    State.ResumeTiming();
    int64_t Sum = 0;
    for (int Row = 0; Row < ViewRows; ++Row) Sum += Delegate->sizeHint(Option, Model->index(Row, 0)).width();
    benchmark::DoNotOptimize(Sum);
    State.PauseTiming();
    delete Delegate;
    State.ResumeTiming();
  }
  State.counters[cnRows] = ViewRows;
}

int OurNextRow = 0, PeerNextRow = 0;

}  // namespace

void RegisterViewBenchmarks() {
  benchmark::RegisterBenchmark(ViewBenchName(bnPaintWarm, Ours).c_str(),
                               [](benchmark::State& S) { PaintWarm(S, *Views().Ours); });
  benchmark::RegisterBenchmark(ViewBenchName(bnPaintWarm, Peer).c_str(),
                               [](benchmark::State& S) { PaintWarm(S, *Views().Peer); });
  benchmark::RegisterBenchmark(ViewBenchName(bnPaintStyled, Ours).c_str(),
                               [](benchmark::State& S) { PaintStyled(S, *Views().Ours); });
  benchmark::RegisterBenchmark(ViewBenchName(bnPaintStyled, Peer).c_str(),
                               [](benchmark::State& S) { PaintStyled(S, *Views().Peer); });
  benchmark::RegisterBenchmark(ViewBenchName(bnPaintCold, Ours).c_str(),
                               [](benchmark::State& S) { PaintCold(S, *Views().Ours, OurNextRow); });
  benchmark::RegisterBenchmark(ViewBenchName(bnPaintCold, Peer).c_str(),
                               [](benchmark::State& S) { PaintCold(S, *Views().Peer, PeerNextRow); });
  benchmark::RegisterBenchmark(ViewBenchName(bnPointerMove, Ours).c_str(), [](benchmark::State& S) {
    PointerMove(S, *Views().Ours, [] { return !Views().OurDelegate->HoverHref().empty(); });
  });
  benchmark::RegisterBenchmark(ViewBenchName(bnPointerMove, Peer).c_str(), [](benchmark::State& S) {
    PointerMove(S, *Views().Peer, [] { return !Views().PeerDelegate->HoverHref().isEmpty(); });
  });
  benchmark::RegisterBenchmark(ViewBenchName(bnSizeHints, Ours).c_str(), [](benchmark::State& S) {
    SizeHints<TZendryDelegate>(S, *Views().Ours, [] { return new TZendryDelegate(Views().Ours.get()); });
  })->Iterations(1);
  benchmark::RegisterBenchmark(ViewBenchName(bnSizeHints, Peer).c_str(), [](benchmark::State& S) {
    SizeHints<THtmlDocumentDelegate>(S, *Views().Peer,
                                     [] { return new THtmlDocumentDelegate(Views().Peer.get()); });
  })->Iterations(1);
}
