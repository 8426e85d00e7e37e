// A full viewport painted again (the viewport's repaint, as an expose or an
// invalidation of the whole list asks for it), with the top, the middle and
// the last items of a million in view, and with a list of 100 items. A list
// that paints only what is in view takes the same time at every place and
// for every count. Beside them: the competent peers, the first paint after a
// jump to rows never shown, and the floor of what a viewport paint can cost.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionButton>
#include <benchmark/benchmark.h>

#include "bench/DemoItems.h"
#include "bench/list/ListBenchNames.h"
#include "bench/list/ListFixtures.h"
#include "zendry/control/CheckMetrics.h"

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

void PaintPeer(benchmark::State& State, QListView& List, TPlace Place) {
  Reset(List);
  List.setCurrentIndex(QModelIndex());
  List.clearSelection();
  if (Place == plTop)
    List.scrollToTop();
  else if (Place == plMiddle)
    List.scrollTo(List.model()->index(MiddleTop(List.model()->rowCount()), 0), QAbstractItemView::PositionAtTop);
  else
    List.scrollToBottom();
  Settle();
  for (auto _ : State) List.viewport()->repaint();
}

// Rows never shown before: each iteration jumps 900 rows on, far past every
// row an earlier paint showed, and paints them once. The steps are a
// multiple of 90, so the rows show the same words as the in-place repaint
// of the middle; the places run on from one repetition to the next. What is
// timed is the viewport's paint, as for the in-place repaint: the scroll bar
// that the jump moves is painted outside the timing (a viewport repaint
// would paint it too, since the window paints every widget marked dirty).
void PaintAfterJump(benchmark::State& State) {
  TZendry& List = MillionZendry();
  Reset(List);
  List.SetItemIndex(-1);
  QScrollBar& Bar = *List.verticalScrollBar();
  static int32_t Place = 0;
  for (auto _ : State) {
    State.PauseTiming();
    Place += 900;
    if (Place > List.Count() - 1000) Place = 900;
    Bar.setUpdatesEnabled(false);
    List.SetTopIndex(Place);
    State.ResumeTiming();
    List.viewport()->repaint();
    State.PauseTiming();
    Bar.setUpdatesEnabled(true);
    Bar.repaint();
    State.ResumeTiming();
  }
  Settle();
}

// The floor: a widget of the viewport's size that paints the same rows with
// the least a list can do: per row a fill, the check box as a pixmap drawn
// once, and the row's plain text as a QStaticText laid out once.
class TFloorWidget : public QWidget {
 public:
  TFloorWidget() {
    const QSize Size = MillionZendry().viewport()->size();
    resize(Size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(DemoQFont());
    FCheck = QPixmap(CheckWidth(), CheckHeight());
    FCheck.fill(Qt::transparent);
    QPainter Painter(&FCheck);
    QStyleOptionButton Option;
    Option.initFrom(this);
    Option.rect = FCheck.rect();
    Option.state = QStyle::State_Enabled | QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Option, &Painter, this);
    const int32_t Top = MiddleTop(MillionItems);
    for (int32_t Row = 0; Row * ItemHeight < Size.height(); ++Row) {
      const TListItem Item = ListItemAt(Top + Row, MillionItems);
      const int Kind = int(((int64_t(Top + Row) - (MillionItems - 1) + 8) % 9 + 9) % 9);
      FRows.push_back({QStaticText(DemoItems()[size_t(Kind)].Plain), Item.Header != 0, Item.Level});
      FRows.back().Text.prepare(QTransform(), font());
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    const int Cell = CheckCellWidth();
    for (size_t Row = 0; Row < FRows.size(); ++Row) {
      const int Y = int(Row) * ItemHeight;
      Painter.fillRect(QRect(0, Y, width(), ItemHeight), Qt::white);
      const int Text = FRows[Row].Header ? 0 : (FRows[Row].Level + 1) * Cell;
      if (!FRows[Row].Header)
        Painter.drawPixmap(Text - Cell + (Cell - FCheck.width()) / 2, Y + (ItemHeight - FCheck.height()) / 2, FCheck);
      Painter.drawStaticText(Text, Y + 1, FRows[Row].Text);
    }
  }

 private:
  struct TRow {
    QStaticText Text;
    bool Header;
    int Level;
  };
  QPixmap FCheck;
  std::vector<TRow> FRows;
};

void PaintFloor(benchmark::State& State) {
  TFloorWidget Floor;
  ShowList(Floor);
  for (auto _ : State) Floor.repaint();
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
  Register(bnPaintMiddle, PeerCached, [](benchmark::State& S) { PaintPeer(S, MillionCachedPeer(), plMiddle); });
  Register(bnPaintMiddle, PeerView, [](benchmark::State& S) { PaintPeer(S, MillionPeerView(), plMiddle); });
  benchmark::RegisterBenchmark(BenchName(bnPaintJump, Ours).c_str(), PaintAfterJump)
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(120);
  Register(bnPaintMiddle, Floor, PaintFloor);
}
