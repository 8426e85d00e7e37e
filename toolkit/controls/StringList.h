#pragma once
// TStringList: a TStrings that keeps its strings and objects itself, in the
// order they were added. It does not own its objects.

#include <utility>
#include <vector>

#include "toolkit/controls/Strings.h"

class TStringList : public TStrings {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string_view> Items);

  int32_t Count() const override { return int32_t(FItems.size()); }
  void Insert(int32_t Index, std::string_view S) override;
  void Delete(int32_t Index) override;
  void Clear() override { FItems.clear(); }

 protected:
  std::string Get(int32_t Index) const override;
  TItemData GetObject(int32_t Index) const override;
  void PutObject(int32_t Index, TItemData Object) override;
  void Put(int32_t Index, std::string_view S) override;

 private:
  void Check(int32_t Index) const;
  std::vector<std::pair<std::string, TItemData>> FItems;
};
