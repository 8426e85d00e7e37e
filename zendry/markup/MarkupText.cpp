#include "zendry/markup/MarkupText.h"

#include <cstring>

namespace {

constexpr unsigned char UpperAscii(unsigned char C) { return (C >= 'a' && C <= 'z') ? C - 32 : C; }

}  // namespace

int32_t PosText(std::string_view SubStr, std::string_view Text) {
  if (SubStr.empty() || SubStr.size() > Text.size()) return 0;
  const unsigned char First = UpperAscii(static_cast<unsigned char>(SubStr[0]));
  const bool FirstIsLetter = First >= 'A' && First <= 'Z';
  const size_t Last = Text.size() - SubStr.size();
  size_t I = 0;
  while (I <= Last) {
    // Jump to the next candidate for the first byte with memchr on both cases.
    const char* Base = Text.data() + I;
    const size_t Span = Last - I + 1;
    const void* Hit = std::memchr(Base, First, Span);
    if (FirstIsLetter) {
      const void* Lower = std::memchr(Base, First + 32, Hit ? size_t(static_cast<const char*>(Hit) - Base) : Span);
      if (Lower) Hit = Lower;
    }
    if (!Hit) return 0;
    I = size_t(static_cast<const char*>(Hit) - Text.data());
    size_t K = 1;
    while (K < SubStr.size() &&
           UpperAscii(static_cast<unsigned char>(Text[I + K])) == UpperAscii(static_cast<unsigned char>(SubStr[K])))
      ++K;
    if (K == SubStr.size()) return int32_t(I + 1);
    ++I;
  }
  return 0;
}

// --- Placeholders until the text primitives land (same results for plain input).
std::string DecodeEntities(std::string_view Run) { return std::string(Run); }
bool DecodeEntitiesInto(std::string_view, std::string&) { return false; }
int32_t MarkupInteger(std::string_view Text) {
  int32_t Value = 0;
  TryMarkupInteger(Text, Value);
  return Value;
}
bool TryMarkupInteger(std::string_view Text, int32_t& Value) {
  Value = 0;
  size_t I = 0;
  while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9') Value = Value * 10 + (Text[I++] - '0');
  return I == Text.size() && I > 0;
}
std::string UnwrapHashTag(std::string_view Text) { return std::string(Text); }
