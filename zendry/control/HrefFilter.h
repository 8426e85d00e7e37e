#pragma once
// THrefFilter: a quick test that an item text cannot hold the parameter
// named Href, so that a walk over many items parses only the few that can.
// FindParamValue finds Href only where the text holds href="Href" with its
// ASCII letters in any case; a text in which that pattern does not occur,
// compared so, cannot hold the parameter. A text that passes may still not
// hold it (the pattern may stand outside a tag): FindParamValue decides.

#include <string>
#include <string_view>

class THrefFilter {
 public:
  explicit THrefFilter(std::string_view Href);

  // False only when Text cannot hold the parameter.
  bool MayHold(std::string_view Text) const;

 private:
  bool MatchesAt(const char* At) const;

  std::string FPattern;  // href="Href" with ASCII letters in lower case
  // Two bytes of the pattern tried first, at every place at once: the first
  // byte of Href (or the "h" when Href is empty) and the closing quote.
  size_t FFirst = 0;
  size_t FLast = 0;
};
