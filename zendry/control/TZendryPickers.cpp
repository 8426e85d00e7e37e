// TZendry: the popup menu and the drop-down list of values, and the
// write-back of a chosen value.
#include <algorithm>

#include <QMenu>

#include "toolkit/controls/HandOff.h"
#include "toolkit/controls/MenuItem.h"
#include "toolkit/controls/PopupMenu.h"
#include "zendry/control/ParamMenu.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/control/TZendry.h"
#include "zendry/markup/MarkupText.h"
#include "zendry/markup/ParamText.h"
#include "zendry/markup/ValueText.h"

namespace {

std::string WithoutAmpersands(std::string Caption) {
  Caption.erase(std::remove(Caption.begin(), Caption.end(), '&'), Caption.end());
  return Caption;
}

}  // namespace

void CheckShownValue(TPopupMenu& Menu, const std::string& Shown) {
  for (int32_t I = 0; I < Menu.Count(); ++I)
    if (SameAsciiText(Menu.Items(I)->ShownCaption(), Shown)) {
      Menu.Items(I)->SetChecked(true);
      return;
    }
}

// Both pickers open under the anchor. On a left-to-right list at its
// bottom-left: R.Left is the anchor's offset from the start of its line, which
// starts after the item's check area. On a right-to-left list R is absolute
// and the picker's right edge is the anchor's, as Qt's own views open theirs.

void TZendry::ShowParamMenu(int32_t idx, const std::string& href, const TRect& R, const TStrings& values) {
  // Deleting an entry takes it out of the menu (and drops a choice of it
  // that has not been delivered yet).
  while (FParamMenu->Count() > 0) delete FParamMenu->Items(0);
  const int32_t N = values.Count();
  for (int32_t I = 0; I < N; ++I) {
    auto* Entry = new TMenuItem(this);
    Entry->SetCaption(values[I]);
    Entry->OnClick = [this](QObject* Sender) { ParamMenuClick(Sender); };
    FParamMenu->Add(Entry);
  }
  if (idx >= 0 && idx < Count()) CheckShownValue(*FParamMenu, ShownValue(FindParamValue(ItemText(idx), href).Value));
  FHoverHref = href;
  FParamMenuHref = href;
  FParamMenuItem.Track(*this, idx);
  TPoint P;
  if (ItemDirection() == tdRightToLeft) {
    QMenu& Menu = *FParamMenu->Menu();
    Menu.setLayoutDirection(layoutDirection());
    P = ClientToScreen(TPoint{R.Right, R.Bottom});
    P.X -= Menu.sizeHint().width();
  } else {
    P = ClientToScreen(TPoint{R.Left + CheckAreaWidth(idx), R.Bottom});
  }
  // The menu's loop may delete the control: nothing of it is touched after.
  FParamMenu->Popup(P.X, P.Y);
}

void TZendry::ParamMenuClick(QObject* Sender) {
  const auto* Entry = qobject_cast<const TMenuItem*>(Sender);
  if (!Entry) return;
  // "&" marks the entry's mnemonic; all of them go, a doubled one too.
  CommitParamValue(FParamMenuItem.Index(), FParamMenuHref, WithoutAmpersands(Entry->Caption()));
}

void TZendry::ShowParamList(int32_t idx, const std::string& href, const TRect& R, const TStrings& values,
                            const std::string& current) {
  TPopupListBox& List = *FParamListBox;
  List.FParamOwner = this;
  List.FParamHref = href;
  List.FParamItem.Track(*this, idx);
  List.FChoice = nullptr;
  const bool RightToLeft = ItemDirection() == tdRightToLeft;
  const TPoint P =
      ClientToScreen(RightToLeft ? TPoint{R.Right, R.Bottom} : TPoint{R.Left + CheckAreaWidth(idx), R.Bottom});
  // Near the bottom of the screen the list goes above the anchor.
  List.Open(this, P.X, P.Y, ClientToScreen(TPoint{0, R.Top}).Y, values, current, /*EndAtX*/ RightToLeft);
}

bool TZendry::PressesParam(QPoint Global, int32_t idx, const std::string& href) {
  if (idx < 0) return false;
  const TPoint P = ScreenToClient(TPoint{Global.x(), Global.y()});
  if (P.X < 0 || P.Y < 0 || P.X >= ClientWidth() || P.Y >= ClientHeight()) return false;
  const TParamHit Hit = ParamAt(P.X, P.Y);
  return Hit.Item == idx && !Hit.Href.empty() && SameAsciiText(Hit.Href, href);
}

// Both write-backs follow the pressed item through what OnParamSelect does,
// and write only while it is there and still holds href. href and value are
// copied first: the caller's may belong to the menu or the list, which go
// when a handler deletes the control.
void TZendry::CommitParamValue(int32_t idx, const std::string& href, const std::string& value) {
  const THandOff Self(this);
  TItemTracker Pressed(*this, idx);
  const std::string Href = href, Value = value;
  if (!HoldsParam(Pressed, Href)) return;
  const std::string Old = GetParam(Href);
  if (!DoParamSelect(Pressed.Index(), Href, Value) || !HoldsParam(Pressed, Href)) return;
  if (WriteParam(Href, Value) && Value != Old) DoParamChanged(Pressed.Index(), Href, Old, Value);
}

void TZendry::SelectParamValue(int32_t idx, const std::string& href, const std::string& value) {
  TItemTracker Pressed(*this, idx);
  const std::string Href = href, Value = value;
  if (!HoldsParam(Pressed, Href)) return;
  if (!DoParamSelect(Pressed.Index(), Href, Value) || !HoldsParam(Pressed, Href)) return;
  WriteParam(Href, Value);
}
