#include <gtest/gtest.h>

#include <string>

#include "zendry/markup/MarkupColor.h"

namespace {

constexpr TColor Fallback = 0x00123456;

struct TColorCase {
  std::string Value;
  TColor Expected;
};

void ExpectColors(const std::initializer_list<TColorCase>& Cases) {
  for (const TColorCase& C : Cases)
    EXPECT_EQ(ParseMarkupColor(C.Value, Fallback), C.Expected) << "value '" << C.Value << "'";
}

}  // namespace

TEST(MarkupColor, NamesNeedALowerCaseClAndMatchAsAWholeInAnyCase) {
  ExpectColors({
      {"clRed", clRed},
      {"clred", clRed},
      {"clBtnFace", clBtnFace},
      {"cl3DDkShadow", cl3DDkShadow},
      {"clInactiveCaptionText", clInactiveCaptionText},  // the longest name
      {"clInfoBk", clInfoBk},
      // No "cl" as written: the caller's colour stays.
      {"ClRed", Fallback},
      {"CLRED", Fallback},
      {"RED", Fallback},
      {"", Fallback},
      // "cl" but no name of the table: black.
      {"clNone", clBlack},
      {"clScrollBar", clBlack},
      {" clred", clBlack},
      {"clredx", clBlack},
      {"clInactiveCaptionTextX", clBlack},  // longer than any name
  });
}

TEST(MarkupColor, HexPairsGiveRedGreenBlueFromTheLowByte) {
  ExpectColors({
      {"#FF0000", 0x000000FF},
      {"#00ff00", 0x0000FF00},
      {"#0000FF", 0x00FF0000},
      {"#ff8000", 0x000080FF},
      {"#FF8000", 0x000080FF},
      {"#aBcDeF", 0x00EFCDAB},
      {"#000000", clBlack},
      {"#FF000012", 0x000000FF},  // bytes after the six are not read
      {"x123456", Fallback},      // no "#": not hexadecimal
      {"?123456#", 0x00563412},   // the first byte is dropped whatever it is
  });
}

TEST(MarkupColor, HexWinsOverAName) {
  ExpectColors({
      {"clred#00FF00", Fallback},  // "c" is dropped, "lred#0" is no hex: fallback
      {"#00FF00clred", 0x0000FF00},
      {"#0000FF cl", 0x00FF0000},
  });
}

// A value that is not six hexadecimal digits after its first byte is no colour:
// the caller's colour stays, and nothing beyond the value is read (a view of a
// longer buffer shows it: the bytes after the view are valid digits).
TEST(MarkupColor, ShortOrNonHexValuesGiveTheFallback) {
  ExpectColors({
      {"#", Fallback},
      {"#fff", Fallback},
      {"#12345", Fallback},
      {"#GG0000", Fallback},
      {"#12 456", Fallback},
      {"#-10000", Fallback},
      {"#::0000", Fallback},
      {"#1234\xC3\xA9", Fallback},
      {std::string("#12\0" "456", 7), Fallback},
  });
  const std::string Buffer = "#fff000";
  EXPECT_EQ(ParseMarkupColor(std::string_view(Buffer).substr(0, 4), Fallback), Fallback);
  EXPECT_EQ(ParseMarkupColor(std::string_view(Buffer), Fallback), 0x0000F0FF);
}
