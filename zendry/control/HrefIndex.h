#pragma once
// THrefIndex: for each href, the items whose text holds it as FindParamValue
// sees it (the href compared without regard to the case of ASCII letters),
// so that the first holder is found without walking the items. It is told of
// every insertion and deletion and keeps item positions in step with them.
//
// The table holds no href text: a slot is a 32-bit hash of the href in lower
// case and its holders, one position inline or, when there are more, a
// sorted list. Hrefs whose hashes are equal share a slot, so a slot's
// holders are candidates, lowest first, that the caller confirms against the
// item's text (FindFirst's Try); the lowest confirmed one is the answer.
//
// A deletion followed by an insertion at the same position (how an item's
// text is replaced) moves no position: the deleted item's place is kept as a
// hole until the next change or question, as the item store does.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class THrefIndex {
 public:
  using THash = uint32_t (*)(std::string_view Href);
  // Hash gives an href's hash from its text as written; the default is the
  // index's own. Tests give one that makes hrefs share slots.
  explicit THrefIndex(THash Hash = nullptr);

  // Item Index (counting after the change) now holds Text; Count items in all.
  void Inserted(int32_t Index, std::string_view Text, int32_t Count);
  // Item Index, whose text is Text, is about to go.
  void Deleting(int32_t Index, std::string_view Text);
  // The items with a set flag are about to go in one pass; Text(I) is item
  // I's text.
  template <typename TText>
  void DeletingMarked(const std::vector<uint8_t>& Marked, TText Text) {
    CloseHole();
    for (size_t I = 0; I < Marked.size(); ++I)
      if (Marked[I]) RemoveHolders(int32_t(I), Text(int32_t(I)));
    Renumber(Marked);
  }
  void Clear();

  // The lowest position for which Try(position) is true among the holders
  // of hrefs that hash as Href does, tried in ascending order; -1 when none.
  template <typename TTry>
  int32_t FindFirst(std::string_view Href, TTry Try) {
    CloseHole();
    const int32_t Slot = FindSlot(HashOf(Href));
    if (Slot < 0) return -1;
    const int32_t Holder = FSlots[size_t(Slot)].Holder;
    if (Holder >= 0) return Try(Holder) ? Holder : -1;
    for (const int32_t Position : FLists[ListOf(Holder)])
      if (Try(Position)) return Position;
    return -1;
  }

  // Bytes held beyond the object itself.
  size_t HeldBytes() const;

 private:
  static constexpr int32_t Empty = INT32_MIN;
  struct TSlot {
    uint32_t Hash = 0;
    // >= 0: the one holder; Empty: a free slot; otherwise list -1 - Holder.
    int32_t Holder = Empty;
  };
  static size_t ListOf(int32_t Holder) { return size_t(-1 - int64_t(Holder)); }

  uint32_t HashOf(std::string_view Href) const;
  int32_t FindSlot(uint32_t Hash) const;
  // The distinct hashes of the hrefs that Text holds.
  void HashesOf(std::string_view Text, std::vector<uint32_t>& Hashes) const;
  void AddHolders(int32_t Index, std::string_view Text);
  void RemoveHolders(int32_t Index, std::string_view Text);
  void AddHolder(uint32_t Hash, int32_t Index);
  void RemoveHolder(uint32_t Hash, int32_t Index);
  void EraseSlot(size_t Slot);
  void Grow();
  // Every position at or after From moves by Delta.
  void Shift(int32_t From, int32_t Delta);
  // The deleted item's place goes: the positions after it move down.
  void CloseHole();
  // The marked items are gone: every position moves down by the marked
  // items before it.
  void Renumber(const std::vector<uint8_t>& Marked);

  THash FHash;
  std::vector<TSlot> FSlots;  // a power of two, or empty
  size_t FUsed = 0;
  std::vector<std::vector<int32_t>> FLists;
  std::vector<size_t> FFreeLists;
  int32_t FHole = -1;  // the place of an item deleted and not yet replaced
  mutable std::vector<uint32_t> FScratch;
};
