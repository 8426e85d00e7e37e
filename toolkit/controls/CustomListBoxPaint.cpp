// TCustomListBox: invalidation, the erase step, the owner-draw requests and
// the canvas bound to them.
#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "toolkit/controls/CanvasBinding.h"
#include "toolkit/controls/CustomListBox.h"
#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/controls/ListItemStore.h"
#include "toolkit/qt/QtCanvas.h"
#include "toolkit/qt/QtSystemColors.h"

namespace {

QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height())); }

TRect ToTRect(const QRect& R) { return TRect{R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }

}  // namespace

void TCustomListBox::InvalidateRect(const TRect& Rect, bool Erase) {
  if (FRepaintHold > 0) return;
  const QRect Area = ToQRect(Rect).intersected(viewport()->rect());
  if (Area.isEmpty()) return;
  if (Erase) FErasePending = true;
  if (!FRedraw) return;  // the whole list is repainted when redraw comes back
  AddPending(Area);
  viewport()->update(Area);
}

void TCustomListBox::AddPending(const QRect& Area) {
  // A request costs a rectangle in a short list (a hover repaint asks for
  // two); they are joined into the region only when a paint needs it or the
  // list grows long.
  for (const QRect& R : FPendingRects)
    if (R.contains(Area)) return;
  FPendingRects.push_back(Area);
  if (FPendingRects.size() >= PendingRectLimit) FoldPending();
}

void TCustomListBox::FoldPending() {
  if (FPendingRects.empty()) return;
  for (const QRect& R : FPendingRects) FPendingUpdate += R;
  FPendingRects.clear();
}

void TCustomListBox::HoldRepaints() { ++FRepaintHold; }

void TCustomListBox::ReleaseRepaints() {
  if (FRepaintHold > 0) --FRepaintHold;
}

void TCustomListBox::Invalidate() { InvalidateRect(ClientRect(), true); }

void TCustomListBox::InvalidateItem(int32_t Index, bool Erase) {
  if (Index < 0 || Index >= Count()) return;
  TRect R = ItemRect(Index);
  // An owner-drawn last item may paint down to the client area's bottom, so
  // a change of its selection or focus repaints down there too.
  if (FStyle != lbStandard && Index == Count() - 1) R.Bottom = std::max(R.Bottom, ClientHeight());
  InvalidateRect(R, Erase);
}

void TCustomListBox::InvalidateFrom(int32_t Index) {
  // An insert or delete moves every row from Index down.
  TRect R = ItemRect(Index);
  if (R.Top >= ClientHeight() || !FRedraw) return;
  R.Bottom = ClientHeight();
  InvalidateRect(R, true);
}

void TCustomListBox::Update() {
  if (FRepaintHold > 0) return;
  FoldPending();
  if (FPendingUpdate.isEmpty() || !viewport()->isVisible()) return;
  const QRegion Region = FPendingUpdate;
  viewport()->repaint(Region);
}

void TCustomListBox::UpdateRect(const TRect& Rect) {
  if (FRepaintHold > 0 || !viewport()->isVisible()) return;
  const QRect Area = ToQRect(Rect).intersected(viewport()->rect());
  if (!Area.isEmpty()) viewport()->repaint(Area);
}

void TCustomListBox::SetRedraw(bool Redraw) {
  if (Redraw == FRedraw) return;
  FRedraw = Redraw;
  if (Redraw) Invalidate();
}

TCanvas& TCustomListBox::MeasureCanvas() {
  if (!FMeasureCanvas) FMeasureCanvas = std::make_unique<TQtMeasureCanvas>(viewport());
  return *FMeasureCanvas;
}

TCanvas& TCustomListBox::Canvas() {
  if (FBoundCanvas) return *FBoundCanvas;
  TCanvas& C = MeasureCanvas();
  C.SetFont(FFont);
  return C;
}

void TCustomListBox::BindCanvas(QPainter& DC) {
  // A paint binds the canvas once for all its requests, and each request
  // binds it again: a binding to the painter already bound only sets the
  // control's font and colour again, so the canvas, its font and its brush
  // are made once per paint, not once per item.
  const bool Reuse = FBoundCanvas && &FBoundCanvas->Painter() == &DC;
  FBindings.push_back(!Reuse);
  if (!Reuse) {
    FOuterCanvases.push_back(std::move(FBoundCanvas));
    FBoundCanvas = std::make_unique<TQtCanvas>(DC);
    FBoundCanvas->SetPalette(viewport()->palette());
  }
  FBoundCanvas->SetFont(FFont);
  FBoundCanvas->SetBrushStyle(bsSolid);
  FBoundCanvas->SetBrushColor(FColor);
}

void TCustomListBox::ReleaseCanvas() {
  if (FBindings.empty()) {
    FBoundCanvas.reset();
    return;
  }
  const bool Made = FBindings.back();
  FBindings.pop_back();
  if (!Made) return;
  FBoundCanvas = std::move(FOuterCanvases.back());
  FOuterCanvases.pop_back();
}

QPainter* TCustomListBox::CanvasPainter() const { return FBoundCanvas ? &FBoundCanvas->Painter() : nullptr; }

bool TCustomListBox::EraseBackground(QPainter& DC, const TRect& Rect) {
  const QColor Fill = ResolveColor(FColor, viewport()->palette());
  if (Fill.isValid()) DC.fillRect(ToQRect(Rect), Fill);
  return true;
}

void TCustomListBox::HandleDrawItem(const TDrawItemStruct& Request) {
  if (!Request.DC) return;
  TCanvasBinding Binding(*this, *Request.DC);
  TCanvas& C = Canvas();
  if (Request.ItemID >= 0 && (Request.ItemState & odSelected)) {
    C.SetBrushColor(clHighlight);
    TFont Font = C.Font();
    Font.Color = clHighlightText;
    C.SetFont(Font);
  }
  if (Request.ItemID >= 0)
    DrawItem(Request.ItemID, Request.ItemRect, Request.ItemState);
  else {
    C.SetPenColor(C.BrushColor());
    C.Rectangle(Request.ItemRect);
  }
  if (Request.ItemState & odFocused) C.DrawFocusRect(Request.ItemRect);
}

void TCustomListBox::DrawItem(int32_t Index, const TRect& Rect, uint32_t State) {
  if (OnDrawItem && (FWndParams.Style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE))) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  TCanvas& C = Canvas();
  C.SetPenColor(C.BrushColor());
  C.Rectangle(Rect);
  if (Index < 0 || Index >= Count()) return;
  const TRect TextRect{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom};
  const TBrushStyle Brush = C.BrushStyle();
  C.SetBrushStyle(bsClear);
  C.DrawRun(DrawnItemText(Index), TextRect, tpTopLeft);
  C.SetBrushStyle(Brush);
}

void TCustomListBox::paintEvent(QPaintEvent* Event) {
  const QRegion& Region = Event->region();
  FoldPending();
  // What the list did not invalidate itself (an exposed area, a grab) has
  // no pixels worth keeping: it is erased, as a desktop window erases an
  // exposed area.
  const bool Erase = FErasePending || !(Region - FPendingUpdate).isEmpty();
  FPendingUpdate -= Region;
  // An erase asked for stays asked for while some of what was invalidated
  // has not been painted yet (a paint of one row at once, the rest later).
  if (FPendingUpdate.isEmpty()) FErasePending = false;
  QPainter Painter(viewport());
  const TRect Area = ToTRect(Event->rect());
  RunGuarded([&] {
    const TCanvasBinding Binding(*this, Painter);
    if (Erase) EraseBackground(Painter, Area);
    TDrawItemStruct Request;
    Request.DC = &Painter;
    const int32_t N = Count();
    if (N == 0) {
      // An empty list shows where the focus is: a request for no item.
      if (!Focused()) return;
      Request.ItemID = -1;
      Request.ItemAction = odaFocus;
      Request.ItemState = odFocused;
      Request.ItemRect = ItemRect(FTopIndex);
      HandleDrawItem(Request);
      return;
    }
    const int32_t Row = RowHeight();
    int32_t First = FTopIndex + std::max(0, Area.Top) / Row;
    const int32_t Last = std::min(N - 1, FTopIndex + std::max(0, Area.Bottom - 1) / Row);
    // An owner-drawn last item may paint down to the client area's bottom
    // (then Last is N - 1 already).
    const bool LastReaches = FStyle != lbStandard && Area.Bottom > ItemRect(N - 1).Bottom;
    if (LastReaches) First = std::min(First, N - 1);
    const bool HasFocus = Focused();
    for (int32_t I = First; I <= Last; ++I) {
      Request.ItemRect = ItemRect(I);
      QRect Reach = ToQRect(Request.ItemRect);
      if (LastReaches && I == N - 1) Reach.setBottom(std::max(Reach.bottom(), ClientHeight() - 1));
      if (!Region.intersects(Reach)) continue;
      Request.ItemID = I;
      Request.ItemAction = odaDrawEntire;
      Request.ItemState = 0;
      if (I == FItemIndex) {
        Request.ItemState |= odSelected;
        if (HasFocus) Request.ItemState |= odFocused;
      }
      HandleDrawItem(Request);
    }
  });
}
