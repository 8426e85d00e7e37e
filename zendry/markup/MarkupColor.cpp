#include "zendry/markup/MarkupColor.h"

#include <array>
#include <cstddef>

#include "zendry/markup/MarkupText.h"

namespace {

struct TColorName {
  std::string_view Name;
  TColor Value;
};

// The names a colour attribute may give, lower case, in the order they are tested.
// System colours stay symbolic (800000nn): the canvas resolves them when it draws.
constexpr std::array<TColorName, 40> ColorNames{{
    {"clred", clRed},
    {"clblack", clBlack},
    {"clblue", clBlue},
    {"clgreen", clGreen},
    {"claqua", clAqua},
    {"clyellow", clYellow},
    {"clfuchsia", clFuchsia},
    {"clwhite", clWhite},
    {"cllime", clLime},
    {"clsilver", clSilver},
    {"clgray", clGray},
    {"clolive", clOlive},
    {"clnavy", clNavy},
    {"clpurple", clPurple},
    {"clteal", clTeal},
    {"clmaroon", clMaroon},
    {"clbackground", clBackground},
    {"clactivecaption", clActiveCaption},
    {"clinactivecaption", clInactiveCaption},
    {"clmenu", clMenu},
    {"clwindow", clWindow},
    {"clwindowframe", clWindowFrame},
    {"clmenutext", clMenuText},
    {"clwindowtext", clWindowText},
    {"clcaptiontext", clCaptionText},
    {"clactiveborder", clActiveBorder},
    {"clinactiveborder", clInactiveBorder},
    {"clappworkspace", clAppWorkSpace},
    {"clhighlight", clHighlight},
    {"clhighlighttext", clHighlightText},
    {"clbtnface", clBtnFace},
    {"clbtnshadow", clBtnShadow},
    {"clgraytext", clGrayText},
    {"clbtntext", clBtnText},
    {"clinactivecaptiontext", clInactiveCaptionText},
    {"clbtnhighlight", clBtnHighlight},
    {"cl3ddkshadow", cl3DDkShadow},
    {"cl3dlight", cl3DLight},
    {"clinfotext", clInfoText},
    {"clinfobk", clInfoBk},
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

}  // namespace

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
