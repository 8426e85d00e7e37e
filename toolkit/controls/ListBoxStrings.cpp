#include "toolkit/controls/ListBoxStrings.h"

#include "toolkit/controls/CustomListBox.h"

int32_t TListBoxStrings::Count() const { return FListBox.Count(); }

int32_t TListBoxStrings::Add(std::string_view S) { return FListBox.AddString(S); }

void TListBoxStrings::Insert(int32_t Index, std::string_view S) { FListBox.InsertString(Index, S); }

void TListBoxStrings::Delete(int32_t Index) {
  FListBox.CheckIndex(Index);
  FListBox.RemoveItem(Index);
}

void TListBoxStrings::Clear() { FListBox.ClearAllItems(); }

std::string TListBoxStrings::Get(int32_t Index) const {
  FListBox.CheckIndex(Index);
  return std::string(FListBox.ItemText(Index));
}

void TListBoxStrings::Put(int32_t Index, std::string_view S) {
  FListBox.CheckIndex(Index);
  // S may view this very item's text, which the delete below frees.
  const std::string Text(S);
  const int32_t Current = FListBox.ItemIndex();
  const TItemData Data = FListBox.ReadItemData(Index);
  // The current item leaves and comes back: no change to tell.
  const TCustomListBox::TIndexReportHold Hold(FListBox);
  // The same item with a new text: whoever follows it keeps it.
  FListBox.TrackHold(Index);
  FListBox.RemoveItem(Index);
  FListBox.InsertString(Index, Text);
  FListBox.TrackPutBack(Index);
  FListBox.WriteItemData(Index, Data);
  FListBox.SetItemIndex(Current);
}

TItemData TListBoxStrings::GetObject(int32_t Index) const {
  if (Index >= 0 || !FListBox.NegativeIndexReadsAsNoItem()) FListBox.CheckIndex(Index);
  return FListBox.ReadItemData(Index);
}

void TListBoxStrings::PutObject(int32_t Index, TItemData Object) {
  FListBox.CheckIndex(Index);
  FListBox.WriteItemData(Index, Object);
}

void TListBoxStrings::SetUpdateState(bool Updating) { FListBox.SetRedraw(!Updating); }
