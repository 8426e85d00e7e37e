#include "bench/list/ListItems.h"

#include <string_view>

#include <QString>

#include "bench/DemoItems.h"

namespace {

// The demo's header texts and its item at level 1 (its FormCreate).
constexpr bool DemoHeader[9] = {true, false, false, false, true, false, false, true, false};
constexpr uint8_t DemoLevel[9] = {0, 0, 0, 0, 0, 1, 0, 0, 0};

void ReplaceAll(std::string& Text, std::string_view From, std::string_view To) {
  for (size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
    Text.replace(At, From.size(), To);
}

// Letters outside tags in capitals: the same text to a comparison that
// ignores case, and the same markup (tag names, hrefs and image sources are
// left as they are).
std::string WordsInCapitals(std::string Text) {
  bool InTag = false;
  for (char& C : Text) {
    if (C == '<') InTag = true;
    else if (C == '>') InTag = false;
    else if (!InTag && C >= 'a' && C <= 'z') C = char(C - 'a' + 'A');
  }
  return Text;
}

// Demo text Kind for item Index: its href numbered, or a number where it has none.
void NumberedText(int Kind, int32_t Index, std::string& Markup, std::string& Html) {
  const TDemoItem& Item = DemoItems()[size_t(Kind)];
  const std::string N = std::to_string(Index);
  Markup = Item.Markup;
  Html = Item.Html.toStdString();
  if (!Item.Href.empty()) {
    const std::string From = "href=\"" + Item.Href + "\"", To = "href=\"" + Item.Href + N + "\"";
    ReplaceAll(Markup, From, To);
    ReplaceAll(Html, From, To);
  } else {
    // The texts without an anchor: the number in a tag that both engines
    // swallow, so that every place of the list shows the same words.
    Markup += "<!-- " + N + " -->";
    Html += "<!-- " + N + " -->";
  }
}

}  // namespace

TListItem ListItemAt(int32_t Index, int32_t Count) {
  TListItem Item;
  if (Index > 0 && Index % 10 == 0) {
    // A duplicate of the item three before, which is never one itself.
    const TListItem Earlier = ListItemAt(Index - 3, Count);
    Item.Markup = WordsInCapitals(Earlier.Markup);
    Item.Html = WordsInCapitals(Earlier.Html);
    Item.Header = Earlier.Header;
    Item.Level = Earlier.Level;
    return Item;
  }
  // The last item is the demo's last text, kind 8.
  const int Kind = int(((int64_t(Index) - (Count - 1) + 8) % 9 + 9) % 9);
  NumberedText(Kind, Index, Item.Markup, Item.Html);
  Item.Header = DemoHeader[Kind];
  Item.Level = DemoLevel[Kind];
  const std::string& Href = DemoItems()[size_t(Kind)].Href;
  if (!Href.empty()) Item.Href = Href + std::to_string(Index);
  return Item;
}

TListItems MakeListItems(int32_t Count) {
  TListItems Items;
  Items.Markup.resize(size_t(Count));
  Items.Html.resize(size_t(Count));
  Items.Header.resize(size_t(Count));
  Items.Level.resize(size_t(Count));
  for (int32_t I = 0; I < Count; ++I) {
    TListItem Item = ListItemAt(I, Count);
    const size_t At = size_t(I);
    if (Items.FirstHref.empty() && !Item.Href.empty()) Items.FirstHref = Item.Href;
    Items.TextBytes += Item.Markup.size();
    Items.HtmlBytes += Item.Html.size();
    Items.HtmlUtf16Bytes += size_t(QString::fromStdString(Item.Html).size()) * sizeof(char16_t);
    Items.Markup[At] = std::move(Item.Markup);
    Items.Html[At] = std::move(Item.Html);
    Items.Header[At] = Item.Header;
    Items.Level[At] = Item.Level;
  }
  if (Count > 0) Items.LastHref = LastHrefOf(Count);
  return Items;
}

std::string LastHrefOf(int32_t Count) { return DemoItems()[8].Href + std::to_string(Count - 1); }

const TListItems& Million() {
  static const TListItems Items = MakeListItems(MillionItems);
  return Items;
}

const TListItems& Hundred() {
  static const TListItems Items = MakeListItems(HundredItems);
  return Items;
}
