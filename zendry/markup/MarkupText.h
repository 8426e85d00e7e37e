#pragma once
// Small text operations of the markup: positions are 1-based and 0 means
// "not found". Every input gives a result; nothing fails.

#include <cstdint>
#include <string>
#include <string_view>

// Position of the first SubStr in Text, ASCII letters compared without regard
// to case; 0 when there is none or SubStr is empty.
int32_t PosText(std::string_view SubStr, std::string_view Text);

// The run with "&lt;", "&gt;", "&amp;" and "&quot;" (any letter case) replaced.
std::string DecodeEntities(std::string_view Run);
// The same, appended to Out; returns false and appends nothing when Run holds
// no "&" (the caller then uses Run as it is).
bool DecodeEntitiesInto(std::string_view Run, std::string& Out);

// The integer value of an attribute text (leading blanks, sign, "$" for hex).
int32_t MarkupInteger(std::string_view Text);
// True, with Value set, when Text is wholly an integer as MarkupInteger reads it.
bool TryMarkupInteger(std::string_view Text, int32_t& Value);

// Text with its first "<#" group unwrapped: the "<" removed, and the first ">"
// after the "#" removed too.
std::string UnwrapHashTag(std::string_view Text);
