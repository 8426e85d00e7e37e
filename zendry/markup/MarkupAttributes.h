#pragma once
// Reading a tag's attributes. A tag is the rest of a line that begins with
// "<"; its attribute text starts at a fixed character of the tag and is as
// long as the tag's text before its ">".

#include <cstdint>
#include <string_view>

// The attribute text of Tag starting at its FirstChar-th character (1-based).
std::string_view AttributeText(std::string_view Tag, int32_t FirstChar);
// True when Name occurs in the attribute text (ASCII letters in any case).
bool HasAttribute(std::string_view Attributes, std::string_view Name);
// The quoted value that follows the first occurrence of Name, or the first
// quoted text when Name does not occur; empty when no pair of quotes follows.
std::string_view AttributeValue(std::string_view Attributes, std::string_view Name);
