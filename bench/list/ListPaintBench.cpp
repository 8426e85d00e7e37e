// A full viewport painted again (the viewport's repaint, as an expose or an
// invalidation of the whole list asks for it), with the top, the middle and
// the last items of a million in view, and with a list of 100 items. A list
// that paints only what is in view takes the same time at every place and
// for every count.
#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"

namespace {

enum TPlace { plTop, plMiddle, plEnd };

// The middle's first row in view: a multiple of 90, so that the texts (in
// turns of 9) and the duplicates (every tenth) stand in the rows as at the top.
int32_t MiddleTop(int32_t Count) { return Count / 2 / 90 * 90; }

// No current item, no hovered anchor: each list as it first shows.
void Reset(QAbstractScrollArea& List) {
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(List.viewport(), &Leave);
}

void PaintOurs(benchmark::State& State, TZendry& List, TPlace Place) {
  Reset(List);
  List.SetItemIndex(-1);
  List.SetTopIndex(Place == plTop ? 0 : Place == plMiddle ? MiddleTop(List.Count()) : List.Count());
  Settle();
  for (auto _ : State) List.viewport()->repaint();
}

void PaintPeer(benchmark::State& State, TPeerList& List, TPlace Place) {
  Reset(List);
  List.setCurrentRow(-1);
  List.clearSelection();
  if (Place == plTop)
    List.scrollToTop();
  else if (Place == plMiddle)
    List.scrollToItem(List.item(MiddleTop(List.count())), QAbstractItemView::PositionAtTop);
  else
    List.scrollToBottom();
  Settle();
  for (auto _ : State) List.viewport()->repaint();
}

void Register(const char* What, const char* List, void (*Run)(benchmark::State&)) {
  benchmark::RegisterBenchmark(BenchName(What, List).c_str(), Run)->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterPaintBenchmarks() {
  Register(bnPaintTop, Ours, [](benchmark::State& S) { PaintOurs(S, MillionZendry(), plTop); });
  Register(bnPaintMiddle, Ours, [](benchmark::State& S) { PaintOurs(S, MillionZendry(), plMiddle); });
  Register(bnPaintEnd, Ours, [](benchmark::State& S) { PaintOurs(S, MillionZendry(), plEnd); });
  Register(bnPaintHundred, Ours, [](benchmark::State& S) { PaintOurs(S, HundredZendry(), plTop); });
  Register(bnPaintTop, Peer, [](benchmark::State& S) { PaintPeer(S, MillionPeer(), plTop); });
  Register(bnPaintMiddle, Peer, [](benchmark::State& S) { PaintPeer(S, MillionPeer(), plMiddle); });
  Register(bnPaintEnd, Peer, [](benchmark::State& S) { PaintPeer(S, MillionPeer(), plEnd); });
  Register(bnPaintHundred, Peer, [](benchmark::State& S) { PaintPeer(S, HundredPeer(), plTop); });
}
