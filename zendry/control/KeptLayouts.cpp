#include "zendry/control/KeptLayouts.h"

#include <algorithm>
#include <functional>

bool TLayoutBasis::SameBesideTop(const TLayoutBasis& O) const {
  return Rect.Left == O.Rect.Left && Rect.Right == O.Rect.Right &&
         int64_t(Rect.Bottom) - Rect.Top == int64_t(O.Rect.Bottom) - O.Rect.Top && Options.Images == O.Options.Images &&
         Options.ScaleImages == O.Options.ScaleImages && Options.ImageScale == O.Options.ImageScale &&
         Options.Direction == O.Options.Direction && Options.LayoutDirection == O.Options.LayoutDirection &&
         Options.Align == O.Options.Align && Font.Size == O.Font.Size && Font.Style == O.Font.Style &&
         Font.Rotation == O.Font.Rotation && Font.Name == O.Font.Name &&
         ImageWidth == O.ImageWidth && ImageHeight == O.ImageHeight && ImageCount == O.ImageCount &&
         Ratio == O.Ratio && SourcesRead == O.SourcesRead;
}

const TMarkupLayout* TKeptLayouts::Find(int32_t Index, std::string_view Text, const TLayoutBasis& Basis) {
  for (TEntry& E : FEntries) {
    if (E.Index != Index) continue;
    if (!E.Basis.SameBesideTop(Basis) || E.Layout.Text != Text) return nullptr;
    // Scrolled: the same layout, moved to the rectangle's new top.
    if (!MoveMarkupLayout(E.Layout, int64_t(Basis.Rect.Top) - E.Basis.Rect.Top)) return nullptr;
    E.Basis.Rect = Basis.Rect;
    return &E.Layout;
  }
  return nullptr;
}

const TMarkupLayout& TKeptLayouts::Keep(int32_t Index, TMarkupLayout&& Layout, const TLayoutBasis& Basis,
                                        int32_t First, int32_t Last, size_t Capacity) {
  const auto Held = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& E) { return E.Index == Index; });
  if (Layout.Error) {
    // An item whose layout raised is laid out again at the next question.
    if (Held != FEntries.end()) FEntries.erase(Held);
    return Unkept(std::move(Layout));
  }
  // The entry the layout goes in: the item's own, else a new one while
  // there is room, else the one farthest from the rows that show, which
  // goes. One entry goes at most per layout kept, so no more than Capacity
  // are ever kept; none is moved but the one written.
  const auto Farthest = [&] {
    const auto Distance = [&](const TEntry& E) {
      return E.Index < First ? int64_t(First) - E.Index : E.Index > Last ? int64_t(E.Index) - Last : 0;
    };
    return std::max_element(FEntries.begin(), FEntries.end(),
                            [&](const TEntry& A, const TEntry& B) { return Distance(A) < Distance(B); });
  };
  auto Slot = Held;
  if (Slot == FEntries.end()) {
    // Fewer rows show than before: the layouts beyond the new room go.
    while (FEntries.size() > Capacity && FEntries.size() > 1) FEntries.erase(Farthest());
    if (FEntries.size() >= Capacity && !FEntries.empty()) Slot = Farthest();
  }
  if (Slot == FEntries.end()) {
    FEntries.push_back(TEntry{Index, Basis, std::move(Layout), {}});
    return FEntries.back().Layout;
  }
  Slot->Index = Index;
  Slot->Basis = Basis;
  Slot->Record.Clear();
  // The layout let go of becomes the spare the next one is laid out into.
  std::swap(Slot->Layout, Layout);
  FSpare = std::move(Layout);
  return Slot->Layout;
}

TPaintRecord* TKeptLayouts::RecordOf(const TMarkupLayout& Kept) {
  for (TEntry& E : FEntries)
    if (&E.Layout == &Kept) return &E.Record;
  return nullptr;
}

bool TKeptLayouts::FirstSight(int32_t Index, std::string_view Text, const TLayoutBasis& Basis) {
  const size_t Hash = std::hash<std::string_view>{}(Text);
  for (const TSighting& S : FSightings)
    if (S.Index == Index && S.TextHash == Hash && S.Basis.SameBesideTop(Basis)) return false;
  TSighting Met{Index, Hash, Basis};
  if (FSightings.size() < MaxSightings) {
    FSightings.push_back(std::move(Met));
  } else {
    FSightings[FNextSighting] = std::move(Met);
    FNextSighting = (FNextSighting + 1) % MaxSightings;
  }
  return true;
}

void TKeptLayouts::Inserted(int32_t Index) {
  FSightings.clear();
  for (TEntry& E : FEntries)
    if (E.Index >= Index) ++E.Index;
}

void TKeptLayouts::Deleting(int32_t Index) {
  FSightings.clear();
  std::erase_if(FEntries, [&](const TEntry& E) { return E.Index == Index; });
  for (TEntry& E : FEntries)
    if (E.Index > Index) --E.Index;
}
