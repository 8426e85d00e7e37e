/*
 * Maps the hash of each href found in an item's text to the positions of the items holding it, in
 * an open-addressed table probed linearly. An insertion or deletion parses the text into distinct
 * hashes, then adds or removes the item's position under each. Renumbering is separate and partly
 * put off: a deletion leaves its place open, and the next change or lookup either fills it or
 * moves later positions down. Positions in slots and lists must therefore be shifted together, and
 * before a new item's own position is added.
 */
#include "zendry/control/HrefIndex.h"

#include <algorithm>

#include "zendry/markup/ParamText.h"

namespace {

// FNV-1a over the href with ASCII letters in lower case, then mixed so that
// the low bits, which pick the slot, depend on every byte.
uint32_t DefaultHash(std::string_view Href) {
  uint32_t H = 2166136261u;
  for (const char C : Href) {
    const unsigned char B = static_cast<unsigned char>(C);
    H = (H ^ ((B >= 'A' && B <= 'Z') ? B + 32u : B)) * 16777619u;
  }
  H ^= H >> 16;
  H *= 0x85ebca6bu;
  H ^= H >> 13;
  H *= 0xc2b2ae35u;
  H ^= H >> 16;
  return H;
}

constexpr size_t FirstSlots = 16;

}  // namespace

THrefIndex::THrefIndex(THash Hash) : FHash(Hash ? Hash : &DefaultHash) {}

uint32_t THrefIndex::HashOf(std::string_view Href) const { return FHash(Href); }

// Ends at the first free slot, which must exist: AddHolder grows the table before it is more than
// seven tenths full.
int32_t THrefIndex::FindSlot(uint32_t Hash) const {
  if (FSlots.empty()) return -1;
  const size_t Mask = FSlots.size() - 1;
  for (size_t I = Hash & Mask;; I = (I + 1) & Mask) {
    const TSlot& S = FSlots[I];
    if (S.Holder == Empty) return -1;
    if (S.Hash == Hash) return int32_t(I);
  }
}

void THrefIndex::HashesOf(std::string_view Text, std::vector<uint32_t>& Hashes) const {
  Hashes.clear();
  ForEachParamHref(Text, [&](std::string_view Href) {
    const uint32_t H = HashOf(Href);
    if (std::find(Hashes.begin(), Hashes.end(), H) == Hashes.end()) Hashes.push_back(H);
  });
}

void THrefIndex::AddHolders(int32_t Index, std::string_view Text) {
  HashesOf(Text, FScratch);
  for (const uint32_t H : FScratch) AddHolder(H, Index);
}

// Text must give the same hrefs as when the item was added; a hash it no longer yields would keep
// this position.
void THrefIndex::RemoveHolders(int32_t Index, std::string_view Text) {
  HashesOf(Text, FScratch);
  for (const uint32_t H : FScratch) RemoveHolder(H, Index);
}

void THrefIndex::AddHolder(uint32_t Hash, int32_t Index) {
  // With 16 slots, 11 hashes fit (110 <= 112) and a twelfth (120 > 112) doubles the table. An
  // empty table also grows here, so the mask below is valid.
  if ((FUsed + 1) * 10 > FSlots.size() * 7) Grow();
  const size_t Mask = FSlots.size() - 1;
  size_t I = Hash & Mask;
  while (FSlots[I].Holder != Empty && FSlots[I].Hash != Hash) I = (I + 1) & Mask;
  TSlot& S = FSlots[I];
  if (S.Holder == Empty) {
    S.Hash = Hash;
    S.Holder = Index;
    ++FUsed;
    return;
  }
  if (S.Holder >= 0) {
    if (S.Holder == Index) return;
    size_t L;
    if (!FFreeLists.empty()) {
      L = FFreeLists.back();
      FFreeLists.pop_back();
    } else {
      L = FLists.size();
      FLists.emplace_back();
    }
    FLists[L] = {std::min(S.Holder, Index), std::max(S.Holder, Index)};
    // List 0 is stored as -1 and list 1 as -2, which ListOf turns back.
    S.Holder = int32_t(-1 - int64_t(L));
    return;
  }
  std::vector<int32_t>& List = FLists[ListOf(S.Holder)];
  if (List.back() < Index) {
    List.push_back(Index);
    return;
  }
  // The last entry is at least Index here, so the search cannot return end.
  const auto At = std::lower_bound(List.begin(), List.end(), Index);
  if (*At != Index) List.insert(At, Index);
}

void THrefIndex::RemoveHolder(uint32_t Hash, int32_t Index) {
  const int32_t Slot = FindSlot(Hash);
  if (Slot < 0) return;
  TSlot& S = FSlots[size_t(Slot)];
  if (S.Holder >= 0) {
    if (S.Holder == Index) EraseSlot(size_t(Slot));
    return;
  }
  const size_t L = ListOf(S.Holder);
  std::vector<int32_t>& List = FLists[L];
  const auto At = std::lower_bound(List.begin(), List.end(), Index);
  if (At == List.end() || *At != Index) return;
  List.erase(At);
  // A list in use has at least two positions; the last one left returns to the slot, and the
  // emptied list's number is reused.
  if (List.size() == 1) {
    S.Holder = List.front();
    std::vector<int32_t>().swap(List);
    FFreeLists.push_back(L);
  }
}

void THrefIndex::EraseSlot(size_t Slot) {
  // Linear probing without tombstones: the slots after it that would no
  // longer be reached from their own place move back into the gap.
  const size_t Mask = FSlots.size() - 1;
  size_t Gap = Slot;
  // With 16 slots and the gap at 14, an entry in slot 0 whose home is 14 moves into the gap, and
  // slot 0 becomes the new gap.
  for (size_t J = (Gap + 1) & Mask; FSlots[J].Holder != Empty; J = (J + 1) & Mask) {
    const size_t Home = FSlots[J].Hash & Mask;
    // J stays when its home lies cyclically in (Gap, J].
    const bool Stays = Gap < J ? (Home > Gap && Home <= J) : (Home > Gap || Home <= J);
    if (Stays) continue;
    FSlots[Gap] = FSlots[J];
    Gap = J;
  }
  FSlots[Gap] = TSlot{};
  --FUsed;
}

void THrefIndex::Grow() {
  std::vector<TSlot> Old;
  Old.swap(FSlots);
  FSlots.assign(Old.empty() ? FirstSlots : Old.size() * 2, TSlot{});
  const size_t Mask = FSlots.size() - 1;
  // Hashes in the table are distinct, so each entry just needs a free slot; list numbers travel
  // with it.
  for (const TSlot& S : Old) {
    if (S.Holder == Empty) continue;
    size_t I = S.Hash & Mask;
    while (FSlots[I].Holder != Empty) I = (I + 1) & Mask;
    FSlots[I] = S;
  }
}

// From must not be negative: list references and Empty lie below zero and so stay unchanged.
void THrefIndex::Shift(int32_t From, int32_t Delta) {
  for (TSlot& S : FSlots)
    if (S.Holder >= From) S.Holder += Delta;
  for (std::vector<int32_t>& List : FLists)
    for (auto At = std::lower_bound(List.begin(), List.end(), From); At != List.end(); ++At) *At += Delta;
}

void THrefIndex::CloseHole() {
  if (FHole < 0) return;
  const int32_t Hole = FHole;
  FHole = -1;
  Shift(Hole + 1, -1);
}

void THrefIndex::Inserted(int32_t Index, std::string_view Text, int32_t Count) {
  if (FHole >= 0 && FHole == Index) {
    // The deleted item's place is taken again: nothing moves.
    FHole = -1;
  } else {
    CloseHole();
    if (Index < Count - 1) Shift(Index, 1);
  }
  AddHolders(Index, Text);
}

void THrefIndex::Deleting(int32_t Index, std::string_view Text) {
  // Index counts without the earlier hole, so that must close before positions are compared with
  // it.
  CloseHole();
  RemoveHolders(Index, Text);
  FHole = Index;
}

void THrefIndex::Renumber(const std::vector<uint8_t>& Marked) {
  std::vector<int32_t> Gone;
  for (size_t I = 0; I < Marked.size(); ++I)
    if (Marked[I]) Gone.push_back(int32_t(I));
  if (Gone.empty()) return;
  // With items 1 and 3 marked, position 4 becomes 2 and position 2 becomes 1. Marked holders must
  // already be removed, or 1 would become 0 and collide with its neighbour.
  const auto NewPlace = [&](int32_t P) {
    return P - int32_t(std::upper_bound(Gone.begin(), Gone.end(), P) - Gone.begin());
  };
  for (TSlot& S : FSlots)
    if (S.Holder >= 0) S.Holder = NewPlace(S.Holder);
  for (std::vector<int32_t>& List : FLists)
    for (int32_t& P : List) P = NewPlace(P);
}

void THrefIndex::Clear() {
  // Swapping with an empty vector releases the memory, which clear() would keep.
  std::vector<TSlot>().swap(FSlots);
  std::vector<std::vector<int32_t>>().swap(FLists);
  std::vector<size_t>().swap(FFreeLists);
  FUsed = 0;
  FHole = -1;
}

size_t THrefIndex::HeldBytes() const {
  size_t Bytes = FSlots.capacity() * sizeof(TSlot) + FLists.capacity() * sizeof(std::vector<int32_t>) +
                 FFreeLists.capacity() * sizeof(size_t);
  for (const std::vector<int32_t>& List : FLists) Bytes += List.capacity() * sizeof(int32_t);
  return Bytes;
}
