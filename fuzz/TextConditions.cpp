#include "fuzz/TextConditions.h"

#include <string>

#include "fuzz/ReferenceText.h"

bool Holds(std::string_view Text, std::string_view Part) { return Reference::FindText(Text, Part) != Reference::NoPos; }

bool MayHold(std::string_view Text, std::string_view Part) {
  std::string Joined(Text);
  std::erase(Joined, '>');
  return Holds(Joined, Part);
}

namespace {

// A tag's attribute text starts at a fixed character (the fifth for FONT,
// the third for IND and IMG) and is as long as the tag before its ">", so it
// reads 3 bytes past a FONT's ">" and 1 past an IND's or IMG's. No size name
// fits there; a quote can, and so can IND's "x" (IND takes its first quoted
// text when x is absent).
bool SizeReadPastTag(std::string_view Text) {
  for (size_t Open = Text.find('<'); Open != std::string_view::npos; Open = Text.find('<', Open + 1)) {
    const char Kind = Open + 1 < Text.size() ? Reference::Upper(Text[Open + 1]) : 0;
    if (Kind != 'F' && Kind != 'I') continue;
    const size_t Close = Text.find('>', Open);
    if (Close == std::string_view::npos) break;
    const std::string_view Past = Text.substr(Close + 1, Kind == 'F' ? 3 : 1);
    if (Past.find('"') != std::string_view::npos) return true;
    if (Kind == 'I' && Holds(Past, "x")) return true;
  }
  return false;
}

// A tag without ">" takes the rest of the text, and the second pass never
// sees it; every tag has its ">" when the last "<" has one after it.
bool EndsInsideTag(std::string_view Text) {
  const size_t Last = Text.rfind('<');
  return Last != std::string_view::npos && Text.find('>', Last) == std::string_view::npos;
}

}  // namespace

bool PassesReadAlike(std::string_view Text) {
  return !Holds(Text, "<#") && !SizeReadPastTag(Text) && !EndsInsideTag(Text);
}

bool AnchorsMisplaced(std::string_view Text) {
  return MayHold(Text, "<r") || MayHold(Text, "</r") || (MayHold(Text, "<ind") && MayHold(Text, "align"));
}

bool OneFontSize(std::string_view Text) {
  for (std::string_view Part : {"<#", "size", "<su", "<img", "<ind"})
    if (Holds(Text, Part)) return false;
  return true;
}
