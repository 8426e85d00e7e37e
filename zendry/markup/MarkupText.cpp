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
