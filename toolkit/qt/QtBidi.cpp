#include "toolkit/qt/QtBidi.h"

#include <memory>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

// Text as UTF-16, with the index of the first UTF-16 unit of the character
// each UTF-8 byte belongs to. Invalid, overlong or truncated sequences give
// one U+FFFD per byte, so every byte has a character.
struct TUtf16Text {
  std::vector<UChar> Units;
  std::vector<int32_t> UnitOfByte;
};

void ToUtf16(std::string_view Text, TUtf16Text& Out) {
  Out.Units.clear();
  Out.Units.reserve(Text.size());
  Out.UnitOfByte.resize(Text.size());
  const auto* Bytes = reinterpret_cast<const unsigned char*>(Text.data());
  size_t I = 0;
  while (I < Text.size()) {
    const unsigned char B = Bytes[I];
    uint32_t Code = 0xFFFD;
    size_t Length = 1;
    size_t Need = 0;
    uint32_t Min = 0;
    if (B < 0x80) {
      Code = B;
    } else if (B >= 0xC2 && B < 0xE0) {
      Need = 1, Code = B & 0x1F, Min = 0x80;
    } else if (B >= 0xE0 && B < 0xF0) {
      Need = 2, Code = B & 0x0F, Min = 0x800;
    } else if (B >= 0xF0 && B < 0xF5) {
      Need = 3, Code = B & 0x07, Min = 0x10000;
    }
    if (Need > 0) {
      bool Valid = true;
      for (size_t K = 1; Valid && K <= Need; ++K) {
        if (I + K >= Text.size() || (Bytes[I + K] & 0xC0) != 0x80) Valid = false;
        else Code = (Code << 6) | (Bytes[I + K] & 0x3F);
      }
      if (Valid && Code >= Min && Code <= 0x10FFFF && !(Code >= 0xD800 && Code < 0xE000))
        Length = Need + 1;
      else
        Code = 0xFFFD;
    }
    const int32_t Unit = int32_t(Out.Units.size());
    for (size_t K = 0; K < Length; ++K) Out.UnitOfByte[I + K] = Unit;
    if (Code >= 0x10000) {
      Out.Units.push_back(UChar(0xD800 + ((Code - 0x10000) >> 10)));
      Out.Units.push_back(UChar(0xDC00 + ((Code - 0x10000) & 0x3FF)));
    } else {
      Out.Units.push_back(UChar(Code));
    }
    I += Length;
  }
}

struct TBidiCloser {
  void operator()(UBiDi* Bidi) const { ubidi_close(Bidi); }
};

}  // namespace

std::optional<TTextDirection> IcuStrongDirection(std::string_view Text) {
  thread_local TUtf16Text Utf16;
  ToUtf16(Text, Utf16);
  // Rule P2: the first character of class L, R or AL, passing over what an
  // isolate holds up to its matching PDI (to the end when it has none).
  // ICU's ubidi_getBaseDirection does not pass over isolates.
  const UChar* Units = Utf16.Units.data();
  const int32_t Size = int32_t(Utf16.Units.size());
  int32_t Isolates = 0;
  for (int32_t I = 0; I < Size;) {
    UChar32 Code = 0;
    U16_NEXT(Units, I, Size, Code);
    switch (u_charDirection(Code)) {
      case U_LEFT_TO_RIGHT_ISOLATE:
      case U_RIGHT_TO_LEFT_ISOLATE:
      case U_FIRST_STRONG_ISOLATE:
        ++Isolates;
        break;
      case U_POP_DIRECTIONAL_ISOLATE:
        if (Isolates > 0) --Isolates;
        break;
      case U_LEFT_TO_RIGHT:
        if (Isolates == 0) return tdLeftToRight;
        break;
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC:
        if (Isolates == 0) return tdRightToLeft;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

void IcuBidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) {
  const UBiDiLevel Paragraph = Direction == tdRightToLeft ? 1 : 0;
  Levels.assign(Text.size(), Paragraph);
  if (Text.empty()) return;
  thread_local TUtf16Text Utf16;
  ToUtf16(Text, Utf16);
  thread_local std::unique_ptr<UBiDi, TBidiCloser> Bidi(ubidi_open());
  if (!Bidi) return;
  UErrorCode Status = U_ZERO_ERROR;
  ubidi_setPara(Bidi.get(), Utf16.Units.data(), int32_t(Utf16.Units.size()), Paragraph, nullptr, &Status);
  if (U_FAILURE(Status)) return;
  const UBiDiLevel* Resolved = ubidi_getLevels(Bidi.get(), &Status);
  if (U_FAILURE(Status) || Resolved == nullptr) return;
  for (size_t I = 0; I < Text.size(); ++I) Levels[I] = Resolved[Utf16.UnitOfByte[I]];
}
