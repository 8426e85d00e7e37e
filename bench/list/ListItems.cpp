#include "bench/list/ListItems.h"

#include <string_view>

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

TListItems MakeListItems(int32_t Count) {
  TListItems Items;
  Items.Markup.resize(size_t(Count));
  Items.Html.resize(size_t(Count));
  Items.Header.resize(size_t(Count));
  Items.Level.resize(size_t(Count));
  for (int32_t I = 0; I < Count; ++I) {
    // The last item is the demo's last text, kind 8.
    const int Kind = int(((int64_t(I) - (Count - 1) + 8) % 9 + 9) % 9);
    const size_t At = size_t(I);
    if (I > 0 && I % 10 == 0) {
      // A duplicate of the item three before, which is never one itself.
      Items.Markup[At] = WordsInCapitals(Items.Markup[At - 3]);
      Items.Html[At] = WordsInCapitals(Items.Html[At - 3]);
      Items.Header[At] = Items.Header[At - 3];
      Items.Level[At] = Items.Level[At - 3];
    } else {
      NumberedText(Kind, I, Items.Markup[At], Items.Html[At]);
      Items.Header[At] = DemoHeader[Kind];
      Items.Level[At] = DemoLevel[Kind];
      const std::string& Href = DemoItems()[size_t(Kind)].Href;
      if (Items.FirstHref.empty() && !Href.empty()) Items.FirstHref = Href + std::to_string(I);
    }
    Items.TextBytes += Items.Markup[At].size();
    Items.HtmlBytes += Items.Html[At].size();
  }
  if (Count > 0) Items.LastHref = DemoItems()[8].Href + std::to_string(Count - 1);
  return Items;
}

const TListItems& Million() {
  static const TListItems Items = MakeListItems(MillionItems);
  return Items;
}

const TListItems& Hundred() {
  static const TListItems Items = MakeListItems(HundredItems);
  return Items;
}
