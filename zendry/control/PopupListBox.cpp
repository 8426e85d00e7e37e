#include "zendry/control/PopupListBox.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // U+2026

// The width of the screen area the list stands on; 0 when there is no screen.
int32_t ScreenWidthAt(const QWidget& Widget, QPoint TopLeft) {
  const QScreen* Screen = QGuiApplication::screenAt(TopLeft);
  if (!Screen) Screen = Widget.screen();
  return Screen ? Screen->availableGeometry().width() : 0;
}

// The longest start of Text (whole UTF-8 characters) that, followed by
// "…", is at most Width wide on C; just "…" when none is.
std::string CutShort(TCanvas& C, std::string_view Text, int32_t Width) {
  std::vector<size_t> Ends;  // where each character ends
  for (size_t I = 1; I <= Text.size(); ++I)
    if (I == Text.size() || (uint8_t(Text[I]) & 0xC0) != 0x80) Ends.push_back(I);
  auto Fits = [&](size_t Length) {
    return C.TextWidth(std::string(Text.substr(0, Length)) + std::string(Ellipsis)) <= Width;
  };
  size_t Low = 0, High = Ends.size();  // Low characters fit; High + 1 do not
  while (Low < High) {
    const size_t Mid = (Low + High + 1) / 2;
    if (Fits(Ends[Mid - 1]))
      Low = Mid;
    else
      High = Mid - 1;
  }
  return std::string(Text.substr(0, Low == 0 ? 0 : Ends[Low - 1])) + std::string(Ellipsis);
}

}  // namespace

void TPopupListBox::FitListWidth() {
  int32_t Min = 0, Max = 0;
  ScrollRange(Min, Max);
  const int32_t ScrollBar = (Min != 0 || Max != 0) ? ScrollBarWidth() : 0;
  TCanvas& C = Canvas();
  int32_t Widest = 0;
  const int32_t N = Count();
  for (int32_t I = 0; I < N; ++I) Widest = std::max(Widest, C.TextWidth(ItemText(I)) + 10);
  int32_t Width = Widest + ScrollBar;
  // A list wider than the screen could not show its entries' ends, nor its
  // scroll bar: at most the screen's width, entries cut short.
  if (const int32_t Screen = ScreenWidthAt(*this, QPoint(Left(), Top())); Screen > 0) Width = std::min(Width, Screen);
  SetWidth(Width);
}

std::string TPopupListBox::DrawnItemText(int32_t Index) {
  const std::string_view Text = ItemText(Index);
  // DrawItem starts the text 2 pixels in; as many are left at its end.
  const int32_t Room = ClientWidth() - 4;
  TCanvas& C = Canvas();
  if (C.TextWidth(Text) <= Room) return std::string(Text);
  return CutShort(C, Text, Room);
}

bool TPopupListBox::HintShow(THintInfo& Info) {
  const int32_t Index = ItemAtPos(Info.CursorPos, true);
  if (Index < 0 || DrawnItemText(Index) == ItemText(Index)) return false;
  Info.HintStr = std::string(ItemText(Index));
  return true;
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
  const THandOff Self(this);
  FClosing = true;
  SetVisible(false);
  FClosing = false;
  if (FParamOwner)
    FParamOwner->SetFocus();
  else if (FFocusBack)
    FFocusBack->setFocus(Qt::OtherFocusReason);
  // The list had the pointer's moves: the control's hover follows the
  // pointer before the choice is written, so what the choice's handlers
  // say is the last word.
  if (Self.Alive() && FParamOwner) FParamOwner->FollowPointer();
}

void TPopupListBox::Open(QWidget* Owner, int32_t X, int32_t Y, int32_t AboveBottom, const TStrings& Values,
                         const std::string& Current, bool EndAtX) {
  FFocusBack = Owner;
  FOpening = true;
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
  // Entries cut short show whole as a hint.
  SetShowHint(true);
  FitListWidth();
  if (EndAtX) SetLeft(X - Width());
  KeepOnScreen(AboveBottom);
  SetItemIndex(Items().IndexOf(Current));
  FOpening = false;
  SetFocus();
}

void TPopupListBox::ShowValues(QWidget* Owner, int32_t X, int32_t Y, int32_t AboveBottom, const TStrings& Values,
                               const std::string& Current, TChoice Choice, bool EndAtX, TOpenerTest IsOpener) {
  FParamOwner = nullptr;
  FParamHref.clear();
  FParamItem.Release();
  FChoice = std::move(Choice);
  FIsOpener = std::move(IsOpener);
  Open(Owner, X, Y, AboveBottom, Values, Current, EndAtX);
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

bool TPopupListBox::PassesPressOn(QPoint Global) {
  if (FParamOwner) return !FParamOwner->PressesParam(Global, ParamIndex(), FParamHref);
  return !(FIsOpener && FIsOpener(Global));
}

void TPopupListBox::ActivationChanged(bool Active) {
  TListBox::ActivationChanged(Active);
  if (!Active && Visible()) SetVisible(false);
  // Hidden otherwise than by its own keys or release (a press outside,
  // another window active): the control's hover follows the pointer anew,
  // as the list had its moves. Not while it opens: the steps of showing may
  // build its window anew.
  if (!Active && FParamOwner && !FOpening && !FClosing) FParamOwner->FollowPointerLater();
}
