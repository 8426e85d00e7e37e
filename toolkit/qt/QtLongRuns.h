#pragma once
// Runs too long to be shaped whole (a word of megabytes, a long tabbed run).
// Shaping such a run costs Qt about 150 ns and several hundred bytes per
// character, and its advance wraps past 2^25 pixels (Qt's 26.6 fixed point).
// So a long run is measured from the advance of each of its characters alone,
// learnt once per face and character, a piece of the text at a time: time
// stays one pass over the bytes, memory stays one piece, and the advance is
// summed in 64 bits. Tabs stop as WalkTabs stops them: each stretch between
// tabs is rounded to whole pixels, then the next stop strictly right of it.
//
// Kerning and ligatures across characters do not apply to a long run: its
// width is the sum of its characters' advances. Its drawing uses the same
// positions (TQtCanvas draws only the characters that can show, each stretch
// of them from its own position).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include <QChar>
#include <QFontMetricsF>
#include <QString>

// Runs of more bytes than this are long.
inline constexpr size_t LongRunText = 4096;

// The advances of single characters in one face, in 1/64 pixels.
class TGlyphAdvances {
 public:
  TGlyphAdvances() { Reset(0); }
  uint32_t Face() const { return FFace; }
  // Forgets every advance; the table now serves Face.
  void Reset(uint32_t Face);

  // The advance of the character of Count (1 or 2) UTF-16 units at Units;
  // Metrics() gives the face's QFontMetricsF when the advance is not known.
  template <typename TMetricsF>
  int32_t Advance(const QChar* Units, int Count, TMetricsF&& Metrics) {
    const char16_t First = Units[0].unicode();
    if (First < FAscii.size() && Count == 1) {
      int32_t& Known = FAscii[First];
      if (Known < 0) Known = Measure(Metrics(), Units, Count);
      return Known;
    }
    const char32_t Code = Count == 2 ? QChar::surrogateToUcs4(Units[0], Units[1]) : char32_t(First);
    if (const auto Found = FOther.find(Code); Found != FOther.end()) return Found->second;
    if (FOther.size() >= MaxOther) FOther.clear();  // bounded: a text of many scripts starts over
    return FOther.emplace(Code, Measure(Metrics(), Units, Count)).first->second;
  }

  // At most this many characters beyond ASCII are held.
  static constexpr size_t MaxOther = size_t(1) << 14;

 private:
  static int32_t Measure(const QFontMetricsF& Metrics, const QChar* Units, int Count);

  uint32_t FFace = 0;
  std::array<int32_t, 128> FAscii;  // -1: not known yet
  std::unordered_map<char32_t, int32_t> FOther;
};

// The whole-pixel advance of a stretch of Sum64 / 64 pixels, halves rounded up
// as Qt rounds a text's advance.
inline int64_t RoundedPixels(int64_t Sum64) { return (Sum64 + 32) >> 6; }

// The byte length of the next piece of a long text: at most PieceBytes, cut
// before a byte that starts a character, so no character (and no invalid
// sequence) is split between two pieces.
size_t NextPieceLength(std::string_view Text);
inline constexpr size_t PieceBytes = 4096;

// Walks Text a piece at a time with each character's own advance. Glyph is
// called for every character but a tab as Glyph(Units, Count, Left64,
// Advance64): its UTF-16 units, its left edge from the run's start and its
// advance, both in 1/64 pixels; for a tab as Glyph(nullptr, 0, Stop64, 0)
// with the stop it moves to. Returns the run's advance in whole pixels.
template <typename TMetricsF, typename TGlyph>
int64_t WalkLongRun(TGlyphAdvances& Advances, TMetricsF&& Metrics, int32_t TabWidth, std::string_view Text,
                    TGlyph&& Glyph) {
  int64_t Stretch = 0;  // where the stretch between tabs starts, whole pixels
  int64_t Into = 0;     // how far into the stretch, 1/64 pixels
  QString Piece;
  while (!Text.empty()) {
    const size_t Length = NextPieceLength(Text);
    Piece = QString::fromUtf8(Text.data(), qsizetype(Length));
    Text.remove_prefix(Length);
    const QChar* Units = Piece.constData();
    const qsizetype Count = Piece.size();
    for (qsizetype I = 0; I < Count;) {
      if (Units[I] == u'\t') {
        Stretch += RoundedPixels(Into);
        Into = 0;
        Stretch = (Stretch / TabWidth + 1) * TabWidth;
        Glyph(nullptr, 0, Stretch * 64, 0);
        ++I;
        continue;
      }
      const int Size = Units[I].isHighSurrogate() && I + 1 < Count && Units[I + 1].isLowSurrogate() ? 2 : 1;
      const int32_t Advance = Advances.Advance(Units + I, Size, Metrics);
      Glyph(Units + I, Size, Stretch * 64 + Into, Advance);
      Into += Advance;
      I += Size;
    }
  }
  return Stretch + RoundedPixels(Into);
}
