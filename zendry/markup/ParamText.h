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
// The hrefs that FindParamValue finds in Text, each once (the first
// spelling met, ASCII letters compared without regard to case), in the
// order of their first anchors. An empty href names no parameter and is
// left out.
std::vector<std::string> ParamHrefs(std::string_view Text);
