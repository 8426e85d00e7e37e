#include "zendry/markup/MarkupColor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>

#include "zendry/markup/MarkupText.h"

namespace {

struct TColorName {
  std::string_view Name;
  TColor Value;
};

// The names a colour attribute may give, in the order they are tested; they
// compare with ASCII letters in any case, and are written as people write them.
// System colours stay symbolic (800000nn): the canvas resolves them when it draws.
constexpr std::array<TColorName, 40> ColorNames{{
    {"clRed", clRed},
    {"clBlack", clBlack},
    {"clBlue", clBlue},
    {"clGreen", clGreen},
    {"clAqua", clAqua},
    {"clYellow", clYellow},
    {"clFuchsia", clFuchsia},
    {"clWhite", clWhite},
    {"clLime", clLime},
    {"clSilver", clSilver},
    {"clGray", clGray},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clMaroon", clMaroon},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
}};

// A name lookup: the whole value against the table, ASCII letters in any
// case; 0 (black) when no name matches.
TColor NamedColor(std::string_view Value) {
  for (const TColorName& Entry : ColorNames)
    if (SameAsciiText(Entry.Name, Value)) return Entry.Value;
  return clBlack;
}

// 0 to 15 for a hexadecimal digit of either case, -1 for any other byte.
constexpr int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  C = UpperAscii(C);
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

// The edit distance of A and B (insertions, deletions, substitutions), ASCII
// letters compared without regard to case; both are short.
size_t EditDistance(std::string_view A, std::string_view B) {
  std::array<size_t, 64> Row{};
  if (B.size() >= Row.size()) return SIZE_MAX;
  for (size_t J = 0; J <= B.size(); ++J) Row[J] = J;
  for (size_t I = 1; I <= A.size(); ++I) {
    size_t Diagonal = Row[0];
    Row[0] = I;
    for (size_t J = 1; J <= B.size(); ++J) {
      const size_t Above = Row[J];
      const size_t Cost = UpperAscii(A[I - 1]) == UpperAscii(B[J - 1]) ? 0 : 1;
      Row[J] = std::min({Row[J] + 1, Row[J - 1] + 1, Diagonal + Cost});
      Diagonal = Above;
    }
  }
  return Row[B.size()];
}

}  // namespace

std::string_view NearestColorName(std::string_view Value) {
  // Long values name no colour; the names are at most 21 characters.
  if (Value.empty() || Value.size() > 40) return {};
  std::string Name(Value);
  if (!SameAsciiTextAt(Name, 0, "cl")) Name.insert(0, "cl");
  std::string_view Best;
  size_t BestDistance = SIZE_MAX;
  for (const TColorName& Entry : ColorNames) {
    const size_t Distance = EditDistance(Name, Entry.Name);
    if (Distance < BestDistance) {
      BestDistance = Distance;
      Best = Entry.Name;
    }
  }
  // Close enough to be the name meant: a slip or two, not another word.
  if (BestDistance > std::max<size_t>(2, Best.size() / 4)) return {};
  return Best;
}

// A value holding "cl" names a colour; one holding "#" is read as hexadecimal
// and that reading wins. The hexadecimal reading skips the value's first byte
// and reads the next six as red, green and blue pairs (first pair = low byte).
//
// Values that are not six hexadecimal digits after that first byte cannot be
// read as a colour, and give the caller's Fallback (also when the value held a
// colour name too), never a guess:
//   - too short, such as "#fff" or "#12345": Fallback; nothing past the end of
//     the value is read;
//   - any byte among the six that is not 0-9, A-F or a-f, such as "#GG0000",
//     "#12 456" or "#-10000": Fallback.
// Bytes after the six are ignored ("#FF000012" is red).
TColor ParseMarkupColor(std::string_view Value, TColor Fallback) {
  TColor Result = Fallback;
  if (Value.find("cl") != std::string_view::npos) Result = NamedColor(Value);
  if (Value.find('#') == std::string_view::npos) return Result;

  if (Value.size() < 7) return Fallback;
  TColor Hex = 0;
  for (size_t Pair = 0; Pair < 3; ++Pair) {
    const int High = HexDigit(Value[1 + 2 * Pair]);
    const int Low = HexDigit(Value[2 + 2 * Pair]);
    if (High < 0 || Low < 0) return Fallback;
    Hex |= TColor(High * 16 + Low) << (8 * Pair);
  }
  return Hex;
}
