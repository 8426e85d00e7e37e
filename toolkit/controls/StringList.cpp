/*
 * Keeps each string and its object as one pair in a vector, so inserting or deleting moves both
 * together. Indexes are checked before the vector is touched.
 */
#include "toolkit/controls/StringList.h"

#include "toolkit/controls/ListError.h"

TStringList::TStringList(std::initializer_list<std::string_view> Items) {
  for (std::string_view Item : Items) Add(Item);
}

void TStringList::Check(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Index);
}

void TStringList::Insert(int32_t Index, std::string_view S) {
  // Index may equal Count() here, which appends; Check would refuse it.
  if (Index < 0 || Index > Count()) throw EListError(Index);
  FItems.insert(FItems.begin() + Index, {std::string(S), 0});
}

void TStringList::Delete(int32_t Index) {
  Check(Index);
  FItems.erase(FItems.begin() + Index);
}

std::string TStringList::Get(int32_t Index) const {
  Check(Index);
  return FItems[size_t(Index)].first;
}

TItemData TStringList::GetObject(int32_t Index) const {
  Check(Index);
  return FItems[size_t(Index)].second;
}

void TStringList::PutObject(int32_t Index, TItemData Object) {
  Check(Index);
  FItems[size_t(Index)].second = Object;
}

void TStringList::Put(int32_t Index, std::string_view S) {
  Check(Index);
  // Overwrites only the string, so the object stays without the base class's delete and insert.
  FItems[size_t(Index)].first = std::string(S);
}
