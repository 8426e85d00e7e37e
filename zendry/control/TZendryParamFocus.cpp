// TZendry: the parameters of an item as it shows them, and the keyboard's
// reach of them. Left and Right move a parameter focus through the anchors
// of the current item, which painting frames with the engine's focus
// rectangle (DrawMarkup's FocusAnchor) while the control has the keyboard
// focus; Enter then acts as a left press on that anchor, its pickers placed
// under it; the space key still toggles the check box, Up, Down and the page
// keys still move the current item, and Tab leaves the control.
//
// The focus steps from none (-1) to the first anchor and on to the last,
// where it stays; Left steps back down to none, so that Enter goes on to the
// dialog again (its default button) once no parameter has the focus.
#include <algorithm>

#include <QFocusEvent>

#include "toolkit/controls/HandOff.h"
#include "zendry/control/TZendry.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/control/ZendryAccessible.h"
#include "zendry/markup/DrawMarkup.h"

// --- The parameters of an item ----------------------------------------------------------------
// Read off the item's kept layout (TZendryLayouts.cpp), in the text rectangle
// the hit test lays it out in: the count, each parameter and the focus frame
// of an item that shows lay it out once between them.

TRect TZendry::TextRect(int32_t Index) {
  TRect R = ItemRect(Index);
  if (ItemDirection() == tdRightToLeft)
    R.Right -= CheckAreaWidth(Index);
  else
    R.Left += CheckAreaWidth(Index);
  return R;
}

TTextDirection TZendry::ItemDirection() const {
  return layoutDirection() == Qt::RightToLeft ? tdRightToLeft : tdLeftToRight;
}

TRect TZendry::CheckCell(const TRect& R) const {
  if (ItemDirection() == tdRightToLeft) return TRect{R.Right, R.Top, R.Right + CheckCellWidth(), R.Bottom};
  return TRect{R.Left - CheckCellWidth(), R.Top, R.Left, R.Bottom};
}

std::string TZendry::ItemPlainText(int32_t Index) {
  if (Index < 0 || Index >= Count()) return std::string();
  TMarkupOptions Options;
  Options.Images = FImages;
  TMarkupResults Results;
  DrawMarkup(Canvas(), ItemText(Index), TextRect(Index), maMeasure, Options, Results);
  return Results.PlainText;
}

int32_t TZendry::ItemParamCount(int32_t Index) {
  if (Index < 0 || Index >= Count()) return 0;
  return CountItemParams(ItemLayout(Index, Canvas(), TextRect(Index)));
}

bool TZendry::ItemParam(int32_t Index, int32_t Anchor, TItemParam& Param) {
  if (Index < 0 || Index >= Count() || Anchor < 0) return false;
  return LayoutItemParam(ItemLayout(Index, Canvas(), TextRect(Index)), Anchor, Param);
}

bool TZendry::PressItemParam(int32_t Index, int32_t Anchor) {
  TItemParam Param;
  if (!ItemParam(Index, Anchor, Param) || !Param.Hit || Param.Href.empty()) return false;
  PressParam(Index, Param.Href, Param.PickerRect, /*FromPointer*/ false);
  return true;
}

// --- The parameter focus ------------------------------------------------------------------------

int32_t TZendry::ParamFocus() const {
  const int32_t Current = ItemIndex();
  return Current >= 0 && Current == FParamFocusItem ? FParamFocus : -1;
}

void TZendry::RepaintParamFocus() {
  TItemParam Param;
  if (ParamFocus() >= 0 && ItemParam(ItemIndex(), ParamFocus(), Param)) InvalidateRect(Param.Frame, true);
}

void TZendry::SetParamFocus(int32_t Anchor) {
  const int32_t Current = ItemIndex();
  int32_t Next = -1;
  if (Current >= 0 && Anchor >= 0) {
    const int32_t N = ItemParamCount(Current);
    if (N > 0) Next = std::min(Anchor, N - 1);
  }
  const int32_t Old = ParamFocus();
  if (Next == Old) return;
  RepaintParamFocus();
  FParamFocus = Next;
  FParamFocusItem = Next >= 0 ? Current : -1;
  RepaintParamFocus();
  NotifyAccessibleFocus(*this, Current, Next);
  if (FShowSelection && (Old < 0) != (Next < 0)) {
    // The item's own focus rectangle goes or comes back: it frames the
    // item's text area, for the last item down to the client area's bottom.
    TRect R = ItemRect(Current);
    if (Current == Count() - 1) R.Bottom = std::max(R.Bottom, ClientRect().Bottom);
    InvalidateRect(R, true);
  }
}

// --- Keys ----------------------------------------------------------------------------------------

void TZendry::NavigateKey(uint16_t Key) {
  switch (Key) {
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
      SetFocusVisible(true);
      break;
    default:
      break;
  }
  if (Key == VK_RIGHT) {
    SetParamFocus(ParamFocus() + 1);
    return;
  }
  if (Key == VK_LEFT) {
    if (ParamFocus() >= 0) SetParamFocus(ParamFocus() - 1);
    return;
  }
  switch (Key) {
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
      SetParamFocus(-1);
      break;
    default:
      break;
  }
  const THandOff Self(this);
  TCustomListBox::NavigateKey(Key);  // OnClick may delete the control
  if (Self.Alive()) ReportCurrentItem();
}

void TZendry::focusInEvent(QFocusEvent* Event) {
  const Qt::FocusReason Reason = Event->reason();
  if (Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason) FFocusVisible = true;
  else if (Reason == Qt::MouseFocusReason) FFocusVisible = false;
  TCustomListBox::focusInEvent(Event);  // repaints the current item
}

void TZendry::SetFocusVisible(bool Visible) {
  if (Visible == FFocusVisible) return;
  FFocusVisible = Visible;
  if (ItemIndex() >= 0) RepaintItem(ItemIndex());
}

void TZendry::ReportCurrentItem() {
  if (ItemIndex() == FReportedCurrent) return;
  FReportedCurrent = ItemIndex();
  NotifyAccessibleFocus(*this, FReportedCurrent, -1);
}

void TZendry::KeyDown(uint16_t& Key, TShiftState Shift) {
  const THandOff Self(this);
  TCustomListBox::KeyDown(Key, Shift);
  if (!Self.Alive() || Key != VK_RETURN || ParamFocus() < 0) return;
  // Taken by the list: the dialog's default button does not see it.
  Key = 0;
  PressItemParam(ItemIndex(), ParamFocus());
}
