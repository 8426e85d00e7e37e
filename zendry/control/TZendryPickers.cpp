// TZendry: the popup menu and the drop-down list of values, and the
// write-back of a chosen value.
#include <algorithm>

#include "toolkit/controls/MenuItem.h"
#include "toolkit/controls/PopupMenu.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/control/TZendry.h"

namespace {

std::string WithoutAmpersands(std::string Caption) {
  Caption.erase(std::remove(Caption.begin(), Caption.end(), '&'), Caption.end());
  return Caption;
}

}  // namespace

// Both pickers open at the anchor's bottom-left: R.Left is the anchor's
// offset from the start of its line, which starts after the item's check area.

void TZendry::ShowParamMenu(int32_t idx, const std::string& href, const TRect& R, const TStrings& values) {
  const TPoint P = ClientToScreen(TPoint{R.Left + CheckAreaWidth(idx), R.Bottom});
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
  FHoverHref = href;
  FParamMenuHref = href;
  FParamMenuIdx = idx;
  FParamMenu->Popup(P.X, P.Y);
}

void TZendry::ParamMenuClick(QObject* Sender) {
  const auto* Entry = qobject_cast<const TMenuItem*>(Sender);
  if (!Entry) return;
  // "&" marks the entry's mnemonic; all of them go, a doubled one too.
  CommitParamValue(FParamMenuIdx, FParamMenuHref, WithoutAmpersands(Entry->Caption()));
}

void TZendry::ShowParamList(int32_t idx, const std::string& href, const TRect& R, const TStrings& values,
                            const std::string& current) {
  TPopupListBox& List = *FParamListBox;
  List.FParamOwner = this;
  List.FParamHref = href;
  List.FParamIndex = idx;
  List.FChoice = nullptr;
  const TPoint P = ClientToScreen(TPoint{R.Left + CheckAreaWidth(idx), R.Bottom});
  // Near the bottom of the screen the list goes above the anchor.
  List.Open(this, P.X, P.Y, ClientToScreen(TPoint{0, R.Top}).Y, values, current);
}

void TZendry::CommitParamValue(int32_t idx, const std::string& href, const std::string& value) {
  const std::string old = GetParam(href);
  DoParamSelect(idx, href, value);
  SetParam(href, value);
  if (value != old) DoParamChanged(idx, href, old, value);
}

void TZendry::SelectParamValue(int32_t idx, const std::string& href, const std::string& value) {
  DoParamSelect(idx, href, value);
  SetParam(href, value);
}
