#include "zendry/markup/MarkupAttributes.h"

#include "zendry/markup/MarkupText.h"

std::string_view AttributeText(std::string_view Tag, int32_t FirstChar) {
  const size_t Close = Tag.find('>');
  if (Close == std::string_view::npos || Close == 0 || FirstChar < 1) return {};
  const size_t Start = size_t(FirstChar) - 1;
  if (Start >= Tag.size()) return {};
  // As long as the tag's text before its ">": it runs a few characters past it.
  return Tag.substr(Start, Close);
}

bool HasAttribute(std::string_view Attributes, std::string_view Name) {
  return PosText(Name, Attributes) > 0;
}

std::string_view AttributeValue(std::string_view Attributes, std::string_view Name) {
  // An absent name searches from the start: the first quoted text is the value.
  const int32_t At = PosText(Name, Attributes);
  const size_t From = At > 0 ? size_t(At) - 1 + Name.size() : 0;
  const size_t Open = Attributes.find('"', From);
  if (Open == std::string_view::npos) return {};
  const size_t Close = Attributes.find('"', Open + 1);
  if (Close == std::string_view::npos) return {};
  return Attributes.substr(Open + 1, Close - Open - 1);
}
