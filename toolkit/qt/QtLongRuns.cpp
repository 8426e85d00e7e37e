#include "toolkit/qt/QtLongRuns.h"

#include <cmath>

void TGlyphAdvances::Reset(uint32_t Face) {
  FFace = Face;
  FAscii.fill(-1);
  FOther.clear();
}

int32_t TGlyphAdvances::Measure(const QFontMetricsF& Metrics, const QChar* Units, int Count) {
  const qreal Advance = Count == 1 ? Metrics.horizontalAdvance(Units[0]) : Metrics.horizontalAdvance(QString(Units, Count));
  // Qt's advances are in 1/64 pixels already; this only makes them integers.
  return Advance > 0 ? int32_t(std::lround(Advance * 64)) : 0;
}

size_t NextPieceLength(std::string_view Text) {
  if (Text.size() <= PieceBytes) return Text.size();
  size_t Cut = PieceBytes;
  // A UTF-8 character is at most four bytes: a start lies within the last three.
  for (size_t Back = 0; Back < 3 && (static_cast<unsigned char>(Text[Cut]) & 0xC0) == 0x80; ++Back) --Cut;
  return Cut;
}
