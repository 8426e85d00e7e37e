// MarkDuplicateTexts against the plain definition: a text is a duplicate
// when the locale's collation ignoring case (in the C locale, Unicode's case
// folding) finds it equal to an earlier text. Random texts from pieces that
// collations treat specially: case, accents written precomposed and
// decomposed, ligatures, the Kelvin sign, Turkish i's, Danish "aa",
// Hungarian double consonants, ignorable control characters.
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>

#include <random>
#include <string>
#include <vector>

#include "zendry/control/DuplicateTexts.h"

namespace {

std::vector<uint8_t> Reference(const QLocale& Locale, const std::vector<std::string>& Texts) {
  QCollator Collator{Locale};
  Collator.setCaseSensitivity(Qt::CaseInsensitive);
  const auto Equal = [&](const std::string& A, const std::string& B) {
    const QString X = QString::fromStdString(A), Y = QString::fromStdString(B);
    if (Locale.language() == QLocale::C) return X.toCaseFolded() == Y.toCaseFolded();
    return Collator.compare(X, Y) == 0;
  };
  std::vector<uint8_t> Duplicate(Texts.size(), 0);
  for (size_t I = 0; I < Texts.size(); ++I)
    for (size_t J = 0; J < I && !Duplicate[I]; ++J) Duplicate[I] = Equal(Texts[I], Texts[J]);
  return Duplicate;
}

class DuplicateTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(DuplicateTexts, FindsWhatTheLocaleCallsEqual) {
  const QLocale Locale(QString::fromLatin1(GetParam()));
  const char* Pieces[] = {"a",  "A",  "b", "ss", "SS", "\xC3\x9F" /* ß */, "\xC3\xA4" /* ä */,
                          "a\xCC\x88" /* a + combining diaeresis */, "\xC3\x84" /* Ä */, "ae",
                          "\xEF\xAC\x81" /* ﬁ */, "fi", "\xE2\x84\xAA" /* Kelvin sign */, "k", "K",
                          "i", "I", "\xC4\xB0" /* İ */, "\xC4\xB1" /* ı */, "aa", "\xC3\xA5" /* å */,
                          "ccs", "cscs", "ch", "-", " ", "\x01", "\t", "1", "01"};
  std::mt19937 Random(3);
  std::vector<std::string> Texts;
  for (int I = 0; I < 400; ++I) {
    std::string Text;
    const int Parts = 1 + int(Random() % 3);
    for (int P = 0; P < Parts; ++P) Text += Pieces[Random() % std::size(Pieces)];
    Texts.push_back(Text);
  }
  const std::vector<uint8_t> Expected = Reference(Locale, Texts);
  std::vector<uint8_t> Marked(Texts.size(), 0);
  const bool Any = MarkDuplicateTexts(Locale, int32_t(Texts.size()),
                                      [&](int32_t I) { return std::string_view(Texts[size_t(I)]); }, Marked);
  int Duplicates = 0;
  for (size_t I = 0; I < Texts.size(); ++I) {
    EXPECT_EQ(Marked[I], Expected[I]) << "text " << I << ": " << Texts[I];
    Duplicates += Expected[I];
  }
  EXPECT_EQ(Any, Duplicates > 0);
  EXPECT_GT(Duplicates, 50);  // the pieces made equal texts to find
}

INSTANTIATE_TEST_SUITE_P(Locales, DuplicateTexts,
                         ::testing::Values("C", "en_US", "de_DE", "tr_TR", "da_DK", "hu_HU", "fr_CA", "th_TH"));

TEST(DuplicateTextsEdges, NothingToCompare) {
  std::vector<uint8_t> Marked(1, 0);
  EXPECT_FALSE(MarkDuplicateTexts(QLocale(QStringLiteral("en_US")), 1, [](int32_t) { return std::string_view("a"); },
                                  Marked));
  EXPECT_EQ(Marked[0], 0);
}

}  // namespace
