// The Qt canvases' bidirectional answers, from ICU: a text's first strong
// direction (rule P2: isolates are passed over) and the embedding levels of
// one line, one per UTF-8 byte, with rule L1 applied.
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "toolkit/qt/QtBidi.h"
#include "toolkit/qt/QtMeasureCanvas.h"

namespace {

const std::string Alef = "\xD7\x90", Bet = "\xD7\x91";  // Hebrew, class R
const std::string Seen = "\xD8\xB3";                     // Arabic, class AL
const std::string ArabicThree = "\xD9\xA3";              // class AN
const std::string Rli = "\xE2\x81\xA7", Lri = "\xE2\x81\xA6", Pdi = "\xE2\x81\xA9";
const std::string Rlm = "\xE2\x80\x8F";

TEST(QtBidi, TheFirstStrongCharacterGivesTheDirection) {
  struct TCase {
    const char* Name;
    std::string Text;
    std::optional<TTextDirection> Expected;
  };
  const std::vector<TCase> Cases = {
      {"latin", "abc " + Alef, tdLeftToRight},
      {"hebrew", Alef + " abc", tdRightToLeft},
      {"arabic", Seen, tdRightToLeft},
      {"digits and blanks first", "12, " + Alef, tdRightToLeft},
      {"arabic digits are not strong", ArabicThree + " abc", tdLeftToRight},
      {"none", "12 - 3", std::nullopt},
      {"empty", "", std::nullopt},
      {"a mark", Rlm + "abc", tdRightToLeft},
      {"an invalid byte before", "\xFF" + Alef, tdRightToLeft},
      // What an isolate holds does not count; its closing ends it.
      {"latin in an isolate", Rli + "abc" + Pdi + " " + Alef, tdRightToLeft},
      {"hebrew in an isolate", Lri + Alef + Pdi + "abc", tdLeftToRight},
      {"nested isolates", Rli + Lri + "a" + Pdi + "b" + Pdi + Alef, tdRightToLeft},
      {"an isolate never closed", Rli + "abc", std::nullopt},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(IcuStrongDirection(Case.Text), Case.Expected);
  }
}

// One digit per byte.
std::string Levels(const std::string& Text, TTextDirection Direction) {
  std::vector<uint8_t> Out;
  IcuBidiLevels(Text, Direction, Out);
  std::string Digits;
  for (const uint8_t Level : Out) Digits += char('0' + Level);
  return Digits;
}

TEST(QtBidi, LevelsPerByte) {
  struct TCase {
    const char* Name;
    std::string Text;
    TTextDirection Direction;
    std::string Expected;
  };
  const std::vector<TCase> Cases = {
      {"latin", "ab", tdLeftToRight, "00"},
      // The blank between two Hebrew words is theirs; the one before latin the paragraph's.
      {"hebrew words in a latin line", "a " + Alef + " " + Bet + " b", tdLeftToRight, "001111100"},
      // Digits in a right-to-left paragraph: level 2; the trailing blank goes to the paragraph (L1).
      {"digits in hebrew", Alef + " 12 ", tdRightToLeft, "111221"},
      {"latin in hebrew", Alef + " ab", tdRightToLeft, "11122"},
      {"arabic digits after arabic", Seen + ArabicThree, tdLeftToRight, "1122"},
      // A four-byte character (its two UTF-16 units) and an invalid byte keep one level per byte.
      {"four bytes", Alef + "\xF0\x9F\x98\x80" + Bet, tdRightToLeft, "11111111"},
      {"an invalid byte", "a\xFF" + Alef, tdLeftToRight, "0011"},
      {"empty", "", tdRightToLeft, ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Levels(Case.Text, Case.Direction), Case.Expected);
  }
}

TEST(QtBidi, TheMeasuringCanvasAnswersWithIcu) {
  QImage Image(8, 8, QImage::Format_ARGB32_Premultiplied);
  TQtMeasureCanvas Canvas(&Image);
  TCanvas& Base = Canvas;
  EXPECT_EQ(Base.StrongDirection("12 " + Alef), tdRightToLeft);
  std::vector<uint8_t> Out;
  Base.BidiLevels("a " + Alef, tdLeftToRight, Out);
  EXPECT_EQ(Out, (std::vector<uint8_t>{0, 0, 1, 1}));
}

}  // namespace
