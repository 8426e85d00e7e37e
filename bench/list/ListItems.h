#pragma once
// The items of the list benchmarks: the nine demo texts in turn, each
// anchor's href numbered with the item's index so that every href is
// unique, the texts without an anchor numbered too (in a comment tag, which
// draws nothing, so that the list shows the same words at every place), and
// every tenth item a
// duplicate of an earlier one (its words in capitals, so that only a
// comparison that ignores case finds it). The cycle is aligned so that the
// last item is always the demo's last text ("Customer name : ?"), whose href
// no other item holds.
//
// Each text comes as our markup and as the nearest HTML for the peer's
// QTextDocument; the demo's header and level flags come with them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t MillionItems = 1000000;
inline constexpr int32_t HundredItems = 100;
inline constexpr int32_t FourMillionItems = 4000000;

struct TListItems {
  std::vector<std::string> Markup;
  std::vector<std::string> Html;  // UTF-8, as the markup
  std::vector<uint8_t> Header;  // the demo's header items: no check box
  std::vector<uint8_t> Level;   // the demo's indent levels
  size_t TextBytes = 0;         // the markup's bytes, all items together
  size_t HtmlBytes = 0;         // the HTML's
  size_t HtmlUtf16Bytes = 0;    // the HTML's as QStrings hold it, in UTF-16
  std::string LastHref;         // held by the last item only
  std::string FirstHref;        // the href of the first item that has one
  int32_t Count() const { return int32_t(Markup.size()); }
};

// Item Index of a list of Count, made on its own (the lists of several
// million are added from it without keeping every text twice).
struct TListItem {
  std::string Markup, Html;
  uint8_t Header = 0, Level = 0;
  std::string Href;  // its anchor's href, empty for none
};
TListItem ListItemAt(int32_t Index, int32_t Count);
// The href that only the last item of a list of Count holds.
std::string LastHrefOf(int32_t Count);

TListItems MakeListItems(int32_t Count);
// Made once, when first asked for.
const TListItems& Million();
const TListItems& Hundred();
