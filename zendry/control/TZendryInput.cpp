// TZendry: the hit test and the pointer, key and hint handlers. The host
// turns Qt's events into these steps (mouse press and double click, mouse
// move, QEvent::Leave, key press, QEvent::ToolTip) and runs each inside its
// event boundary: an exception from an application's handler ends the
// input's handling there and is reported; nothing here catches it. A handler
// may also delete the control, or edit the list: every step asks afterwards
// (HandOff.h) and goes no further when the control is gone.
//
// Hover has two states. Off an anchor: FHoverHref is empty and the control
// shows its own cursor. On an anchor: FHoverHref is its href, the hand cursor
// is up and FSavedCursor holds the cursor to go back to. FHoverItem,
// FHoverAnchor and FHoverRect say which anchor painting shows as hovered and
// which rectangle to repaint when that changes; only that rectangle is
// repainted, and only when the hover changes. ParamAt says what lies under
// the pointer; HoverMove and HoverLeave (HoverStep.h) what that changes, and
// ApplyHover does it.
#include <utility>

#include <QApplication>

#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/controls/HandOff.h"
#include "toolkit/controls/Hint.h"
#include "toolkit/controls/StringList.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/control/ItemParams.h"
#include "zendry/control/TZendry.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/ElideMarkup.h"
#include "zendry/markup/MarkupLayout.h"
#include "zendry/markup/ParamText.h"

namespace {

// Hints over a parameter stand this far right of and above the pointer.
constexpr int32_t ParamHintOffsetX = 10;
constexpr int32_t ParamHintOffsetY = -10;

// The value of Href in item Index's text; empty when the item holds no such
// anchor, or when a handler has removed the item meanwhile.
std::string ParamValueIn(const TCustomListBox& List, int32_t Index, std::string_view Href) {
  if (Index < 0 || Index >= List.Count()) return std::string();
  return FindParamValue(List.ItemText(Index), Href).Value;
}

}  // namespace

// --- The hit test -----------------------------------------------------------------------

TParamHit TZendry::ParamAt(int32_t X, int32_t Y) {
  TParamHit Out;
  const int32_t Index = ItemFromPoint(X, Y).Index;
  if (Index < 0 || Index >= Count()) return Out;
  const TRect R = TextRect(Index);
  // The engine writes HitRect only together with HitAnchor. An anchor whose
  // closing tag lies beyond the lines that fit is hit without either: its
  // rectangle is then the item's text rectangle, which covers it.
  TMarkupResults Results;
  Results.HitRect = R;
  Results.HitBox = R;
  bool Hit = false;
  if (FElide) {
    // Cut with "…" (Elide), an anchor is hit where it shows, not under the
    // "…" or beyond it.
    TMarkupOptions Options;
    Options.Images = FImages;
    Options.LayoutDirection = ItemDirection();
    Options.X = X;
    Options.Y = Y;
    Hit = DrawMarkupElided(Canvas(), ItemText(Index), R, maHitTest, Options, Results);
  } else {
    Hit = HitTestMarkup(ItemLayout(Index, Canvas(), R), X, Y, Results);
  }
  Out.Item = Index;
  Out.Anchor = Results.HitAnchor;
  Out.Rect = ParamRect(Results, ItemDirection());
  Out.Picker = PickerRect(Results, ItemDirection(), R);
  Out.Bounds = Results.HitBounds;
  if (Hit) Out.Href = std::move(Results.HitHref);
  return Out;
}

int32_t TZendry::ParamAtPos(int32_t X, int32_t Y, TRect& Rect, std::string& Href) {
  TParamHit Hit = ParamAt(X, Y);
  MarkHitAnchor(Hit);
  if (Hit.Item >= 0) Rect = Hit.Rect;
  Href = std::move(Hit.Href);
  return Hit.Item;
}

// --- The hover ------------------------------------------------------------------------------

THoverState TZendry::HoverState() const {
  THoverState State;
  State.Item = FHoverItem;
  State.Anchor = FHoverAnchor;
  State.Rect = FHoverRect;
  State.Bounds = FHoverBounds;
  State.Href = FHoverHref;
  State.HandUp = Cursor() == crHandPoint;
  State.Paint = FHover;
  return State;
}

bool TZendry::ApplyHover(const THoverStep& Step) {
  for (int I = 0; I < Step.RepaintsBefore; ++I) InvalidateRect(Step.Repaints[I], true);
  FHoverItem = Step.Next.Item;
  FHoverAnchor = Step.Next.Anchor;
  // The href left is copied: the handler may change the hover.
  const bool Exits = !Step.Left.empty();
  if (Exits && !DoParamExit(Step.EventItem, std::string(Step.Left))) return false;
  if (Step.Entered && !DoParamEnter(Step.EventItem, *Step.Entered)) return false;
  if (Exits || Step.Entered) return AfterHoverEvent(Step);
  if (Step.CancelHint) CancelHint();
  if (Step.Cursor == THoverCursor::Hand) {
    PutUpHand();
  } else if (Step.Cursor == THoverCursor::Back && Cursor() == crHandPoint) {
    SetCursor(FSavedCursor);
  }
  for (int I = Step.RepaintsBefore; I < Step.RepaintCount; ++I) InvalidateRect(Step.Repaints[I], true);
  FHoverRect = Step.Next.Rect;
  FHoverBounds = Step.Next.Bounds;
  FHoverHref.assign(Step.Next.Href);
  return true;
}

bool TZendry::AfterHoverEvent(const THoverStep& Step) {
  // The handler may have changed the cursor, Hover or the hover rectangle:
  // what follows the event reads them as it left them.
  if (Step.CancelHint) CancelHint();
  if (!Step.Entered) {
    if (!Step.Leave) {
      // Off an anchor: the saved cursor comes back, and the anchor left is
      // repainted in its plain look.
      SetCursor(FSavedCursor);
      if (FHover) InvalidateRect(HoverRepaintRect(FHoverRect, FHoverBounds), true);
    } else if (Cursor() == crHandPoint) {
      SetCursor(FSavedCursor);
    }
    FHoverHref.clear();
    return true;
  }
  if (PutUpHand() || Step.HitRect != FHoverRect) {
    if (FHover) InvalidateRect(HoverRepaintRect(Step.HitRect, Step.HitBounds), true);
    FHoverRect = Step.HitRect;
    FHoverBounds = Step.HitBounds;
  }
  FHoverHref = *Step.Entered;
  return true;
}

bool TZendry::PutUpHand() {
  if (Cursor() == crHandPoint) return false;
  FSavedCursor = Cursor();
  SetCursor(crHandPoint);
  return true;
}

// --- Press ----------------------------------------------------------------------------------

void TZendry::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  SetFocusVisible(false);  // pointer use: the keyboard's mark goes
  const THandOff Self(this);
  TCustomListBox::MouseDown(Button, Shift, X, Y);
  if (!Self.Alive()) return;

  // The check box: strictly inside the check cell, left of the text. The
  // second press of a double click is a press like any other.
  if (Button == mbLeft) {
    const int32_t I = ItemAtPos(TPoint{X, Y}, true);
    if (I >= 0 && ItemEnabled(I) && !ItemHeader(I)) {
      // Measured from the item's right edge when the check area stands there.
      const TRect Item = ItemRect(I);
      const int64_t D = ItemDirection() == tdRightToLeft ? int64_t(Item.Right) - 1 - X : int64_t(X) - Item.Left;
      if (int64_t(ItemLevel(I)) * CheckCellWidth() < D && D < CheckAreaWidth(I)) ToggleItemState(I);
      if (!Self.Alive()) return;
    }
  }

  // The pointer takes over from the keyboard's parameter focus.
  SetParamFocus(-1);
  if (Button == mbLeft) ReportCurrentItem();

  const TParamHit Hit = ParamAt(X, Y);
  MarkHitAnchor(Hit);
  if (Hit.Href.empty()) return;
  PressParam(Hit.Item, Hit.Href, Hit.Picker, /*FromPointer*/ true);
}

bool TZendry::HoldsParam(const TItemTracker& Pressed, std::string_view Href) {
  const int32_t Index = Pressed.Index();
  return Index >= 0 && Index < Count() && FindParamValue(ItemText(Index), Href).Found;
}

void TZendry::PressParam(int32_t Idx, const std::string& Href, const TRect& R, bool FromPointer) {
  // After each handler (and the menu's loop) the press goes on only while
  // the control exists and the pressed item, followed by identity through
  // whatever the handlers did to the list, still holds the parameter.
  const THandOff Self(this);
  TItemTracker Pressed(*this, Idx);
  auto GoesOn = [&] { return Self.Alive() && HoldsParam(Pressed, Href); };
  // The anchor's rectangle, moved with its item when that has moved.
  const int32_t PressedTop = ItemRect(Idx).Top;
  auto Placed = [&] {
    const int32_t Shift = ItemRect(Pressed.Index()).Top - PressedTop;
    return TRect{R.Left, R.Top + Shift, R.Right, R.Bottom + Shift};
  };

  {  // OnParamClick may change the value; paramClicked tells what it left
    const std::string Old = ParamValueIn(*this, Idx, Href);
    std::string Value = Old;
    if (!DoParamClick(Idx, Href, Value) || !GoesOn()) return;
    if (Value != Old) {
      if (WriteParam(Href, Value) && !DoParamChanged(Pressed.Index(), Href, Old, Value)) return;
      if (!GoesOn()) return;
      if (FromPointer) {
        // The new value may be wider or narrower: the anchor under the
        // pointer is found again, so that the hover follows its new extent.
        const TPoint P = ScreenToClient(CursorPos());
        const TParamHit Now = ParamAt(P.X, P.Y);
        MarkHitAnchor(Now);
        if (!Now.Href.empty()) {
          FHoverRect = Now.Rect;
          FHoverBounds = Now.Bounds;
        }
      }
    }
  }

  if (OnParamPopup) {
    TStringList Values;
    bool DoPopup = false;
    if (!Self.Call(OnParamPopup, this, Pressed.Index(), Href, Values, DoPopup) || !GoesOn()) return;
    if (DoPopup) {
      // The menu works on the pressed href; the hover is the pointer's, so a
      // menu opened from the keyboard leaves it as it found it.
      const std::string Hovered = FHoverHref;
      ShowParamMenu(Pressed.Index(), Href, Placed(), Values);
      if (!Self.Alive()) return;
      if (!FromPointer) FHoverHref = Hovered;
      // The menu had the pointer's moves: the hover follows the pointer,
      // before the chosen entry's click (queued) writes the choice.
      FollowPointer();
      if (!GoesOn()) return;
    }
  }

  if (OnParamList) {
    const std::string Current = ParamValueIn(*this, Pressed.Index(), Href);
    TStringList Values;
    bool DoPopup = false;
    if (!Self.Call(OnParamList, this, Pressed.Index(), Href, Values, DoPopup) || !GoesOn()) return;
    if (DoPopup) ShowParamList(Pressed.Index(), Href, Placed(), Values, Current);
  }
}

// --- Move --------------------------------------------------------------------------------------

void TZendry::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  const THandOff Self(this);
  TCustomListBox::MouseMove(Shift, X, Y);
  if (!Self.Alive()) return;
  const TParamHit Hit = ParamAt(X, Y);
  (void)ApplyHover(HoverMove(HoverState(), Hit));
}

// --- Leave ---------------------------------------------------------------------------------------

void TZendry::MouseLeave() {
  const THandOff Self(this);
  TCustomListBox::MouseLeave();
  if (!Self.Alive()) return;
  (void)ApplyHover(HoverLeave(HoverState()));
}

// --- After a popup -------------------------------------------------------------------------------

void TZendry::FollowPointerLater() {
  // Queued: the list's hiding, its write-back and the focus's return come
  // first, and a handler of the events raised here may delete the control.
  QMetaObject::invokeMethod(this, [this] { RunGuarded([this] { FollowPointer(); }); }, Qt::QueuedConnection);
}

void TZendry::FollowPointer() {
  const TPoint Global = CursorPos();
  if (QApplication::widgetAt(QPoint(Global.X, Global.Y)) == viewport()) {
    const TPoint P = ScreenToClient(Global);
    (void)ApplyHover(HoverMove(HoverState(), ParamAt(P.X, P.Y)));
  } else {
    (void)ApplyHover(HoverLeave(HoverState()));
  }
}

// --- Key ------------------------------------------------------------------------------------------

void TZendry::KeyPress(char16_t& Key) {
  const THandOff Self(this);
  TCustomListBox::KeyPress(Key);
  if (Self.Alive() && Key == u' ') ToggleItemState(ItemIndex());
}

// --- Hint query -----------------------------------------------------------------------------------

bool TZendry::HintShow(THintInfo& Info) {
  TCustomListBox::HintShow(Info);
  bool Show = true;
  if (!FParamHint) return Show;
  const TParamHit Hit = ParamAt(Info.CursorPos.X, Info.CursorPos.Y);
  MarkHitAnchor(Hit);
  const std::string& Href = Hit.Href;
  if (Href.empty()) return Show;
  const TPoint P = ClientToScreen(Info.CursorPos);
  Info.HintPos = TPoint{P.X + ParamHintOffsetX, P.Y + ParamHintOffsetY};
  std::string HintValue = Href;
  // Info is the host's, on its stack: it may be written even when the
  // handler deleted the control, and the host asks before showing it.
  (void)THandOff(this).Call(OnParamHint, this, Href, HintValue, Show);
  Info.HintStr = HintValue;
  return Show;
}
