#pragma once
// Runs of text on Qt: their advance with tabs expanded, and their glyphs
// shaped once, ready to be drawn again at any baseline.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string_view>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QRect>
#include <QString>

inline QString QStringOfUtf8(std::string_view Text) { return QString::fromUtf8(Text.data(), qsizetype(Text.size())); }

// Advance of text without tabs.
inline int32_t PlainAdvance(const QFontMetrics& Metrics, std::string_view Text) {
  return Text.empty() ? 0 : Metrics.horizontalAdvance(QStringOfUtf8(Text));
}

// Calls Segment(Offset, Text) for each stretch between tabs, a tab moving to
// the next stop strictly right of the position; returns the total advance.
template <typename TSegment>
int32_t WalkTabs(const QFontMetrics& Metrics, int32_t TabWidth, std::string_view Text, TSegment&& Segment) {
  int64_t X = 0;
  for (;;) {
    const size_t Tab = Text.find('\t');
    const std::string_view Part = Text.substr(0, Tab);
    if (!Part.empty()) {
      Segment(int32_t(std::min<int64_t>(X, INT32_MAX)), Part);
      X += PlainAdvance(Metrics, Part);
    }
    if (Tab == std::string_view::npos) break;
    X = (X / TabWidth + 1) * TabWidth;
    Text.remove_prefix(Tab + 1);
  }
  return int32_t(std::min<int64_t>(X, INT32_MAX));
}

// A run's glyphs, placed relative to the left end of its baseline, as
// QPainter::drawText would place them (tabs expanded as WalkTabs does).
struct TShapedRun {
  // False when the text holds what a one-line layout might treat otherwise
  // than drawText (line breaks, control characters): such a run is drawn
  // with drawText each time.
  bool Drawable = false;
  // Whether a stretch between tabs reads right to left by its first strong
  // character, which drawText follows on a painter of automatic direction.
  bool RightToLeft = false;
  QList<QGlyphRun> Glyphs;
  // The run's advance, exactly as WalkTabs measures it with the font's
  // metrics, so the one shaping serves the measure too.
  int32_t Advance = 0;
  // Every pixel the glyphs can touch, relative to the baseline's left end,
  // with a pixel to spare on each side.
  QRect Ink;
};

// Shapes Text in Font once and measures it. Metrics gives Font's metrics and
// TabWidth is Font's; the metrics are asked only for the stretches whose
// shaped advance could differ from QFontMetrics::horizontalAdvance (those
// holding right-to-left characters, bidi controls, soft hyphens or layout
// controls), so a run of other text is shaped once for both. The font draws
// no underline or strike-out: the canvas draws those over the run's whole cell.
TShapedRun ShapeRun(const QFont& Font, const std::function<const QFontMetrics&()>& Metrics, int32_t TabWidth,
                    std::string_view Text);
