// A pointer move from an anchor in one item onto an anchor in another, in
// the middle of a million items: the hit test of the item under the pointer
// and the request to repaint the anchors whose hover changed (the repaint
// itself happens later, in the event loop). The moves are real mouse-move
// events sent to the viewport; the peer's delegate answers with its
// document layout's anchorAt for the same point.
//
// With an OnParamEnter handler (the demo has one), entering an anchor also
// reads the parameter's value by href, GetParam, through the href index:
// in the middle of a million and of four million items. The competent peers
// keep each row's laid-out document, so their hit test lays nothing out.
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"

namespace {

void MoveTo(QWidget* Viewport, QPoint Pos) {
  QMouseEvent Move(QEvent::MouseMove, QPointF(Pos), QPointF(Viewport->mapToGlobal(Pos)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport, &Move);
}

// Points over anchors in two different rows, found by moving along each row
// until the list reports an anchor under the pointer.
bool FindTwoAnchors(QWidget* Viewport, const std::function<std::string()>& Hovered, QPoint& A, QPoint& B) {
  std::optional<QPoint> Found;
  for (int Row = 0; Row * 16 + 16 <= Viewport->height(); ++Row) {
    for (int X = 0; X < Viewport->width(); X += 2) {
      const QPoint P(X, Row * 16 + 8);
      MoveTo(Viewport, P);
      if (Hovered().empty()) continue;
      if (!Found) {
        Found = P;
      } else {
        A = *Found;
        B = P;
        return true;
      }
      break;  // the next row
    }
  }
  return false;
}

void Moves(benchmark::State& State, QAbstractScrollArea& List, const std::function<std::string()>& Hovered) {
  QPoint A, B;
  if (!FindTwoAnchors(List.viewport(), Hovered, A, B)) return State.SkipWithError("no two anchors in view");
  Settle();
  bool OnA = false;
  for (auto _ : State) {
    OnA = !OnA;
    MoveTo(List.viewport(), OnA ? A : B);
  }
  Settle();
}

// In the middle of the list, with a handler that takes the entered value.
void MovesWithEnter(benchmark::State& State, TZendry& List) {
  List.SetTopIndex(List.Count() / 2);
  Settle();
  std::string Entered;
  List.OnParamEnter = [&](QObject*, int32_t, const std::string&, const std::string& Value) { Entered = Value; };
  Moves(State, List, [&] { return List.HoverHref(); });
  List.OnParamEnter = nullptr;
  if (Entered.empty()) State.SkipWithError("OnParamEnter reported no value");
}

template <typename TView>
void PeerMoves(benchmark::State& State, THoverView<TView>& List) {
  List.scrollTo(List.model()->index(List.model()->rowCount() / 2, 0), QAbstractItemView::PositionAtTop);
  Settle();
  Moves(State, List, [&] { return List.HoverHref().toStdString(); });
}

}  // namespace

void RegisterPointerBenchmarks() {
  benchmark::RegisterBenchmark(BenchName(bnPointerMove, Ours).c_str(), [](benchmark::State& S) {
    TZendry& List = MillionZendry();
    List.SetTopIndex(List.Count() / 2);
    Settle();
    Moves(S, List, [&] { return List.HoverHref(); });
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(BenchName(bnPointerMoveEnter, Ours).c_str(), [](benchmark::State& S) {
    MovesWithEnter(S, MillionZendry());
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(BenchName(bnPointerMoveEnter, Ours4M).c_str(), [](benchmark::State& S) {
    MovesWithEnter(S, FourMillionZendry());
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(BenchName(bnPointerMove, Peer).c_str(), [](benchmark::State& S) {
    PeerMoves(S, MillionPeer());
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(BenchName(bnPointerMove, PeerCached).c_str(), [](benchmark::State& S) {
    PeerMoves(S, MillionCachedPeer());
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(BenchName(bnPointerMove, PeerView).c_str(), [](benchmark::State& S) {
    PeerMoves(S, MillionPeerView());
  })->Unit(benchmark::kMicrosecond);
}
