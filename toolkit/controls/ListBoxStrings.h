#pragma once
// TListBoxStrings: the Items of a TCustomListBox. Texts live in the list
// box's item store; objects, single deletes and clears go through the list
// box's hooks (ReadItemData, WriteItemData, RemoveItem, ClearAllItems).

#include "toolkit/controls/Strings.h"

class TCustomListBox;

class TListBoxStrings : public TStrings {
 public:
  explicit TListBoxStrings(TCustomListBox& ListBox) : FListBox(ListBox) {}

  int32_t Count() const override;
  int32_t Add(std::string_view S) override;
  void Insert(int32_t Index, std::string_view S) override;
  void Delete(int32_t Index) override;
  void Clear() override;

 protected:
  std::string Get(int32_t Index) const override;
  // The four steps: the object read through ReadItemData, the item deleted
  // through RemoveItem, the new text inserted at Index, the object written
  // back through WriteItemData. The current item stays current.
  void Put(int32_t Index, std::string_view S) override;
  TItemData GetObject(int32_t Index) const override;
  void PutObject(int32_t Index, TItemData Object) override;
  void SetUpdateState(bool Updating) override;

 private:
  TCustomListBox& FListBox;
};
