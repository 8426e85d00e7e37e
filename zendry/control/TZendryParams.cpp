// TZendry: parameters by href. A parameter's value lives only in the item
// texts: the parameter named href is the first anchor with that href (ASCII
// letters compared without regard to case) in the first item, from index 0,
// whose text holds one. That item is found by the href index, which every
// change of the items keeps in step.
#include <string_view>

#include "zendry/control/TZendry.h"
#include "zendry/control/ZendryAccessible.h"
#include "zendry/markup/ParamText.h"

namespace {

// A written value is text, never markup: its "<" and ">" are written as
// entities, so that it cannot open or close a tag of the item. The engine
// draws them as the characters typed.
std::string ValueAsMarkup(std::string_view Value) {
  std::string Out;
  Out.reserve(Value.size());
  for (char C : Value) {
    if (C == '<')
      Out += "&lt;";
    else if (C == '>')
      Out += "&gt;";
    else
      Out += C;
  }
  return Out;
}

}  // namespace

// --- The href index -------------------------------------------------------------------------

void TZendry::StringInserted(int32_t Index) { FHrefIndex.Inserted(Index, ItemText(Index), Count()); }

void TZendry::StringDeleting(int32_t Index) { FHrefIndex.Deleting(Index, ItemText(Index)); }

void TZendry::MarkedStringsDeleting(const std::vector<uint8_t>& Marked) {
  FHrefIndex.DeletingMarked(Marked, [this](int32_t I) { return ItemText(I); });
}

void TZendry::ContentCleared() { FHrefIndex.Clear(); }

int32_t TZendry::FindParamItem(std::string_view Href, TParamMatch& Match) {
  return FHrefIndex.FindFirst(Href, [&](int32_t I) {
    Match = FindParamValue(ItemText(I), Href);
    return Match.Found;
  });
}

// --- Parameters ---------------------------------------------------------------------------------

std::string TZendry::GetParam(const std::string& href) {
  TParamMatch Match;
  FindParamItem(href, Match);
  return Match.Value;  // empty when not found
}

void TZendry::SetParam(const std::string& href, const std::string& value) {
  TParamMatch Match;
  const int32_t I = FindParamItem(href, Match);
  if (I < 0) return;
  // The replaced item gets a new record: what it showed besides its text is
  // carried over, the grayed state and the disabled flag included.
  const TItemState State = ItemState(I);
  const bool Enabled = ItemEnabled(I);
  const bool Header = ItemHeader(I);
  const int32_t Level = ItemLevel(I);
  std::string Text(ItemText(I));
  ReplaceParamValue(Text, href, ValueAsMarkup(value));
  FHoverAnchor = -1;
  // Taking the item out and putting it back may scroll the list (to the
  // current item, or up when the last row goes); the view stays where it was.
  const int32_t Top = TopIndex();
  SkipNextPaint();
  Items().SetStrings(I, Text);
  // The new record takes the old one's state: for assistive technology the
  // item's check box has not changed, only its text.
  FReplacingItem = true;
  SetItemState(I, State);
  SetItemHeader(I, Header);
  SetItemLevel(I, Level);
  FReplacingItem = false;
  if (!Enabled) WrapperFor(I)->IsDisabled = true;
  SetTopIndex(Top);
  NotifyAccessibleText(*this, I, href);
}
