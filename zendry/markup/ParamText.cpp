#include "zendry/markup/ParamText.h"

#include <algorithm>

#include "zendry/markup/MarkupText.h"

namespace {

constexpr size_t NoPos = std::string_view::npos;
constexpr std::string_view HrefOpen = "href=\"";

// The first closing anchor tag ("</A" or "</a") at or after From, or NoPos.
size_t FindAnchorClose(std::string_view Text, size_t From) {
  for (size_t At = Text.find("</", From); At != NoPos; At = Text.find("</", At + 1))
    if (At + 2 < Text.size() && UpperAscii(Text[At + 2]) == 'A') return At;
  return NoPos;
}

}  // namespace

bool NextParamHref(std::string_view Text, size_t From, TParamHref& Href) {
  const int32_t At = PosText(HrefOpen, Text.substr(std::min(From, Text.size())));
  if (At == 0) return false;
  Href.Start = From + size_t(At) - 1;
  Href.NameStart = Href.Start + HrefOpen.size();
  Href.NameEnd = Text.find('"', Href.NameStart);
  return Href.NameEnd != NoPos;
}

// A cursor walks the text once. An anchor whose href differs is passed by
// searching on from just after its opening quote. Once an anchor with the
// right href lacks its ">" or the "<" after that, no later one can have them,
// so the search ends there.
TParamMatch FindParamValue(std::string_view Text, std::string_view Href) {
  size_t Cursor = 0;
  for (;;) {
    TParamHref At;
    if (!NextParamHref(Text, Cursor, At)) return {};
    const size_t HrefStart = At.Start;
    const size_t NameStart = At.NameStart;
    const size_t NameEnd = At.NameEnd;
    if (!SameAsciiText(Text.substr(NameStart, NameEnd - NameStart), Href)) {
      Cursor = NameStart;
      continue;
    }
    const size_t TagEnd = Text.find('>', NameEnd + 1);
    if (TagEnd == NoPos) return {};
    const size_t ValueEnd = Text.find('<', TagEnd + 1);
    if (ValueEnd == NoPos) return {};
    TParamMatch Match;
    Match.Found = true;
    Match.Value.assign(Text.substr(TagEnd + 1, ValueEnd - TagEnd - 1));
    Match.HrefPos = int32_t(HrefStart + 1);
    Match.ValuePos = int32_t(TagEnd + 2);
    return Match;
  }
}

std::string ReplaceFirst(std::string_view Text, std::string_view OldPart, std::string_view NewPart) {
  const size_t At = OldPart.empty() ? NoPos : Text.find(OldPart);
  if (At == NoPos) return std::string(Text);
  std::string Out;
  Out.reserve(Text.size() - OldPart.size() + NewPart.size());
  Out.append(Text.substr(0, At)).append(NewPart).append(Text.substr(At + OldPart.size()));
  return Out;
}

// The value is rewritten where the anchor's own closing tag, the first "</A"
// or "</a" after the value, directly follows a ">" and the old value. That
// is the value itself for '<A href="x">v</A>', and the place before "</A" for
// '<A href="x"><B>v</B></A>' (whose value reads as empty). Any other anchor
// ('<A href="x">v<B>w</B></A>') is left unchanged and false is returned: the
// value it shows cannot be rewritten in place, and an occurrence of ">v</A"
// further on belongs to some other anchor, whose value must not change.
bool ReplaceParamValue(std::string& Text, std::string_view Href, std::string_view NewValue) {
  const TParamMatch Match = FindParamValue(Text, Href);
  if (!Match.Found) return false;
  const size_t ValueStart = size_t(Match.ValuePos) - 1;
  const size_t Close = FindAnchorClose(Text, ValueStart);
  const size_t OldSize = Match.Value.size();
  // Close is at or after the value's end, and the value holds no "<"; so the
  // ">" looked for is at the earliest the one that ends the opening tag.
  if (Close == NoPos || Close < OldSize + 1) return false;
  const size_t Replaced = Close - OldSize;
  if (Text[Replaced - 1] != '>' || Text.compare(Replaced, OldSize, Match.Value) != 0) return false;
  Text.replace(Replaced, OldSize, NewValue);
  return true;
}

// The walk of FindParamValue over every anchor at once. The first anchor of
// each href is the one FindParamValue would take; when it lacks its ">" or
// the "<" after that, no later anchor has them either, so the walk ends.
std::vector<std::string> ParamHrefs(std::string_view Text) {
  std::vector<std::string> Hrefs;
  ForEachParamHref(Text, [&](std::string_view Name) {
    if (Name.empty()) return;
    for (const std::string& Href : Hrefs)
      if (SameAsciiText(Href, Name)) return;
    Hrefs.emplace_back(Name);
  });
  return Hrefs;
}
