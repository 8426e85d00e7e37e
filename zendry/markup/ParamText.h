#pragma once
// Finding and replacing an anchor's value (a parameter) by its href in one
// item text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TParamMatch {
  bool Found = false;
  std::string Value;     // the value as written (raw markup); empty when not found
  int32_t HrefPos = 0;   // 1-based position at which the matching href=" begins
  int32_t ValuePos = 0;  // 1-based position at which the value begins (just after its ">")
};

// One href=" of a text as the parameter operations see it (letters in any
// case, anywhere in the text): where it begins, and its name up to the next
// double quote. The search goes on after a name from NameStart.
struct TParamHref {
  size_t Start = 0;
  size_t NameStart = 0;
  size_t NameEnd = 0;  // the name's closing quote
};
// The first href=" at or after From; false when there is none, or when the
// first one has no closing quote (no later one has one either).
bool NextParamHref(std::string_view Text, size_t From, TParamHref& Href);

TParamMatch FindParamValue(std::string_view Text, std::string_view Href);
// Text with the first occurrence of OldPart (compared exactly) replaced by NewPart.
std::string ReplaceFirst(std::string_view Text, std::string_view OldPart, std::string_view NewPart);
// Rewrites the value of the first anchor named Href (closing tag "</A" or
// "</a"); true when it did, false with Text unchanged when it did not.
bool ReplaceParamValue(std::string& Text, std::string_view Href, std::string_view NewValue);
// Calls Name for every href that FindParamValue finds in Text, in text
// order, repeats and the empty href included, each as written; nothing is
// copied or allocated.
template <typename TName>
void ForEachParamHref(std::string_view Text, TName Name);
// The hrefs that FindParamValue finds in Text, each once (the first
// spelling met, ASCII letters compared without regard to case), in the
// order of their first anchors. An empty href names no parameter and is
// left out.
std::vector<std::string> ParamHrefs(std::string_view Text);

template <typename TName>
void ForEachParamHref(std::string_view Text, TName Name) {
  // FindParamValue looks at every href=" in turn (ASCII letters in any
  // case), the href running to the next quote; it finds one when a ">"
  // follows that quote and a "<" follows the ">". Every quote is tried as
  // the end of an href=": the search resumes after each opening quote, and
  // no href=" can begin before that quote and end after it.
  const size_t Size = Text.size();
  const size_t LastLess = Text.rfind('<');
  for (size_t Quote = Text.find('"', 5); Quote != std::string_view::npos; Quote = Text.find('"', Quote + 1)) {
    const char* P = Text.data() + Quote - 5;
    if ((P[0] | 0x20) != 'h' || (P[1] | 0x20) != 'r' || (P[2] | 0x20) != 'e' || (P[3] | 0x20) != 'f' || P[4] != '=')
      continue;
    const size_t NameEnd = Text.find('"', Quote + 1);
    if (NameEnd == std::string_view::npos) return;
    const size_t TagEnd = NameEnd + 1 < Size ? Text.find('>', NameEnd + 1) : std::string_view::npos;
    // No ">" or no "<" after this one: none after any later one either.
    if (TagEnd == std::string_view::npos || LastLess == std::string_view::npos || LastLess <= TagEnd) return;
    Name(Text.substr(Quote + 1, NameEnd - Quote - 1));
  }
}
