#pragma once
// Reference versions of the markup's text operations, written as plainly as
// their rules read: naive searches over whole strings, no windows, no
// cursors, nothing remembered between calls. They are slow and obviously
// right; the fuzz target compares the engine's fast versions with them on
// every input. None of them calls the engine.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Reference {

constexpr size_t NoPos = std::string_view::npos;

// Lower-case ASCII letters made upper case, every other byte kept.
char Upper(char C);
// Whole strings equal, ASCII letters compared without regard to case.
bool SameText(std::string_view A, std::string_view B);
// The first index from From at which SubStr occurs, case folded as Upper; NoPos
// when there is none or SubStr is empty.
size_t FindText(std::string_view Text, std::string_view SubStr, size_t From = 0);

// 1-based position of the first occurrence, 0 for none or an empty SubStr.
int32_t PosText(std::string_view SubStr, std::string_view Text);
// The four entities, any letter case, each replaced once, left to right.
std::string DecodeEntities(std::string_view Run);
// The first "<#" at or after From unwrapped: its "<" removed, then the first
// ">" after its "#". Unchanged when there is none.
std::string UnwrapHashTag(std::string_view Text, size_t From = 0);
// The layout's word at the front of Text: up to the first "<" when it comes
// before the first blank, else up to and including the first blank, else all.
std::string_view Word(std::string_view Text);
// Blanks, a sign, "$" for hexadecimal, digits; the signed value when read to
// the end, the digits' value without sign when stopped early; clamped to the
// 32-bit signed range. Whole is true when read to the end with a digit.
int32_t MarkupInteger(std::string_view Text, bool& Whole);

struct TParamMatch {
  bool Found = false;
  std::string Value;
  int32_t HrefPos = 0;
  int32_t ValuePos = 0;
};
// The six steps on a copy that is cut from the front as it is examined.
TParamMatch FindParamValue(std::string_view Text, std::string_view Href);
// The value of the first anchor named Href, replaced where that anchor's own
// first closing tag ("</A" or "</a" after the value) directly follows ">"
// and the old value; true only when it was replaced.
bool ReplaceParamValue(std::string& Text, std::string_view Href, std::string_view NewValue);

}  // namespace Reference
