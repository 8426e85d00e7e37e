#include "zendry/control/PopupListBox.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "toolkit/controls/HandOff.h"
#include "toolkit/controls/Strings.h"
#include "zendry/control/TZendry.h"

TPopupListBox::TPopupListBox(QWidget* Owner) : TListBox(Owner) {}

void TPopupListBox::CreateParams(TCreateParams& Params) {
  TListBox::CreateParams(Params);
  Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP;
}

void TPopupListBox::FitListWidth() {
  int32_t Min = 0, Max = 0;
  ScrollRange(Min, Max);
  const int32_t ScrollBar = (Min != 0 || Max != 0) ? ScrollBarWidth() : 0;
  TCanvas& C = Canvas();
  int32_t Widest = 0;
  const int32_t N = Count();
  for (int32_t I = 0; I < N; ++I) Widest = std::max(Widest, C.TextWidth(ItemText(I)) + 10);
  SetWidth(Widest + ScrollBar);
}

void TPopupListBox::KeepOnScreen(int32_t AboveBottom) {
  const QPoint TopLeft(Left(), Top());
  const QScreen* Screen = QGuiApplication::screenAt(TopLeft);
  if (!Screen) Screen = screen();
  if (!Screen) return;
  const QRect Area = Screen->availableGeometry();
  int32_t X = TopLeft.x(), Y = TopLeft.y();
  // QRect's right and bottom are the last pixels inside.
  if (X + Width() > Area.right() + 1) X = Area.right() + 1 - Width();
  if (Y + Height() > Area.bottom() + 1) Y = std::min(AboveBottom, Area.bottom() + 1) - Height();
  X = std::max(X, Area.left());
  Y = std::max(Y, Area.top());
  if (X != TopLeft.x() || Y != TopLeft.y()) move(X, Y);
}

void TPopupListBox::CloseToOwner() {
  // Hidden first: a popup holds the keyboard, and the control can take the
  // focus back, and its handlers open windows of their own, only once it
  // has let go.
  SetVisible(false);
  if (FParamOwner)
    FParamOwner->SetFocus();
  else if (FFocusBack)
    FFocusBack->setFocus(Qt::OtherFocusReason);
}

void TPopupListBox::Open(QWidget* Owner, int32_t X, int32_t Y, int32_t AboveBottom, const TStrings& Values,
                         const std::string& Current, bool EndAtX) {
  FFocusBack = Owner;
  // Made a popup window first, so that its position is that of the list
  // itself and not of a window frame around it.
  SetParent(Owner);
  SetTop(Y);
  SetLeft(X);
  SetVisible(true);
  Items().BeginUpdate();
  Items().Clear();
  const int32_t N = Values.Count();
  for (int32_t I = 0; I < N; ++I) Items().Add(Values[I]);
  Items().EndUpdate();
  SetCtl3D(false);
  FitListWidth();
  if (EndAtX) SetLeft(X - Width());
  KeepOnScreen(AboveBottom);
  SetItemIndex(Items().IndexOf(Current));
  SetFocus();
}

void TPopupListBox::ShowValues(QWidget* Owner, int32_t X, int32_t Y, int32_t AboveBottom, const TStrings& Values,
                               const std::string& Current, TChoice Choice) {
  FParamOwner = nullptr;
  FParamHref.clear();
  FParamItem.Release();
  FChoice = std::move(Choice);
  Open(Owner, X, Y, AboveBottom, Values, Current);
}

void TPopupListBox::Choose(const std::string& Value, bool Committed) {
  if (FParamOwner) {
    if (Committed)
      FParamOwner->CommitParamValue(ParamIndex(), FParamHref, Value);
    else
      FParamOwner->SelectParamValue(ParamIndex(), FParamHref, Value);
  } else if (FChoice) {
    // A copy: the callback may open the list again, which replaces FChoice.
    const TChoice Choice = FChoice;
    Choice(Value, Committed);
  }
}

// Giving the focus back runs the owner's focus handlers, and the choice its
// parameter handlers: either may delete the owner, and with it this list.
// The pressed item is read once the focus is back, since a handler may have
// moved it.
void TPopupListBox::KeyDown(uint16_t& Key, TShiftState Shift) {
  const THandOff Self(this);
  TListBox::KeyDown(Key, Shift);
  if (!Self.Alive()) return;
  if (Key == VK_RETURN) {
    const int32_t Selected = ItemIndex();
    const std::string Value = Selected >= 0 ? std::string(ItemText(Selected)) : std::string();
    CloseToOwner();
    if (Self.Alive() && Selected >= 0) Choose(Value, true);
  } else if (Key == VK_ESCAPE)
    CloseToOwner();
}

// A left press is the host's alone: it selects the entry under the pointer,
// which follows the pointer while the button is held. The host reports only
// the release of a press in the list, not that of the press that opened it.
void TPopupListBox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  const THandOff Self(this);
  TListBox::MouseUp(Button, Shift, X, Y);
  if (!Self.Alive() || Button != mbLeft) return;
  const int32_t Selected = ItemIndex();
  const std::string Value = Selected >= 0 ? std::string(ItemText(Selected)) : std::string();
  CloseToOwner();
  if (Self.Alive() && Selected >= 0) Choose(Value, false);
}

void TPopupListBox::ActivationChanged(bool Active) {
  TListBox::ActivationChanged(Active);
  if (!Active && Visible()) SetVisible(false);
}
