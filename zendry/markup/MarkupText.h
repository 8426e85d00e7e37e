#pragma once
// Small text operations of the markup: positions are 1-based and 0 means
// "not found". Every input gives a result; nothing fails.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Position of the first SubStr in Text, ASCII letters compared without regard
// to case; 0 when there is none or SubStr is empty.
int32_t PosText(std::string_view SubStr, std::string_view Text);
// The byte with a lower-case ASCII letter made upper case; every other byte,
// those above 127 included, as it is. Markup names compare through this.
constexpr char UpperAscii(char C) { return (C >= 'a' && C <= 'z') ? char(C - 32) : C; }

// True when Text, from At, holds Pattern, ASCII letters compared without
// regard to case.
constexpr bool SameAsciiTextAt(std::string_view Text, size_t At, std::string_view Pattern) {
  if (At > Text.size() || Text.size() - At < Pattern.size()) return false;
  for (size_t K = 0; K < Pattern.size(); ++K)
    if (UpperAscii(Text[At + K]) != UpperAscii(Pattern[K])) return false;
  return true;
}

// Whole strings equal, ASCII letters compared without regard to case.
constexpr bool SameAsciiText(std::string_view A, std::string_view B) {
  return A.size() == B.size() && SameAsciiTextAt(A, 0, B);
}

// True when Text begins with Prefix, compared as PosText compares; false for
// an empty Prefix. The same as PosText(Prefix, Text) == 1, without searching on.
constexpr bool StartsText(std::string_view Prefix, std::string_view Text) {
  return !Prefix.empty() && SameAsciiTextAt(Text, 0, Prefix);
}

// The run with "&lt;", "&gt;", "&amp;" and "&quot;" (any letter case) replaced.
std::string DecodeEntities(std::string_view Run);
// The same, appended to Out; returns false and appends nothing when Run holds
// no entity, as when it holds no "&" (the caller then uses Run as it is).
bool DecodeEntitiesInto(std::string_view Run, std::string& Out);

// The integer value of an attribute text (leading blanks, sign, "$" for hex);
// values beyond 32 bits are clamped to the 32-bit signed range.
int32_t MarkupInteger(std::string_view Text);
// True when Text is wholly an integer as MarkupInteger reads it (digits up to
// its end); Value is set to MarkupInteger(Text) either way.
bool TryMarkupInteger(std::string_view Text, int32_t& Value);

// Text with its first "<#" group unwrapped: the "<" removed, and the first ">"
// after the "#" removed too.
std::string UnwrapHashTag(std::string_view Text);
// The same in place, for the first "<#" at or after From; false, and Text
// unchanged, when there is none.
bool UnwrapHashTagInPlace(std::string& Text, size_t From);
