#include "toolkit/qt/QtTextRuns.h"

#include <cmath>

#include <QRawFont>
#include <QTextLayout>

namespace {

// Bytes that a text layout may read as structure (line and paragraph breaks,
// other controls), where drawText at a point draws one plain line.
bool HasLayoutControls(std::string_view Text) {
  for (size_t I = 0; I < Text.size(); ++I) {
    const unsigned char Byte = static_cast<unsigned char>(Text[I]);
    if (Byte < 0x20 || Byte == 0x7F) return true;
    // U+2028 and U+2029, the line and paragraph separators.
    if (Byte == 0xE2 && I + 2 < Text.size() && Text[I + 1] == '\x80' && (Text[I + 2] == '\xA8' || Text[I + 2] == '\xA9'))
      return true;
  }
  return false;
}

}  // namespace

TShapedRun ShapeRun(const QFont& Font, const QFontMetrics& Metrics, int32_t TabWidth, std::string_view Text) {
  TShapedRun Result;
  bool Drawable = true;
  QRectF Ink;
  WalkTabs(Metrics, TabWidth, Text, [&](int32_t Offset, std::string_view Part) {
    if (!Drawable) return;
    if (HasLayoutControls(Part)) {
      Drawable = false;
      return;
    }
    const QString String = QStringOfUtf8(Part);
    Result.RightToLeft = Result.RightToLeft || String.isRightToLeft();
    QTextLayout Layout(String, Font);
    QTextOption Option;
    Option.setWrapMode(QTextOption::NoWrap);
    Option.setTextDirection(Qt::LeftToRight);
    Layout.setTextOption(Option);
    Layout.beginLayout();
    QTextLine Line = Layout.createLine();
    Layout.endLayout();  // lays the line out over the whole text
    if (!Line.isValid() || Layout.lineCount() != 1 || Line.textStart() != 0 || Line.textLength() != String.size()) {
      Drawable = false;
      return;
    }
    const QList<QGlyphRun> Runs = Layout.glyphRuns();
    // Glyph positions come relative to the layout's top: moved to the baseline.
    const QPointF Shift(Offset, -Line.ascent());
    for (QGlyphRun Run : Runs) {
      QList<QPointF> Positions = Run.positions();
      const QList<quint32> Indexes = Run.glyphIndexes();
      const QRawFont Raw = Run.rawFont();
      for (qsizetype I = 0; I < Positions.size(); ++I) {
        Positions[I] += Shift;
        if (I < Indexes.size()) Ink |= Raw.boundingRect(Indexes[I]).translated(Positions[I]);
      }
      Run.setPositions(Positions);
      Run.setBoundingRect(QRectF());
      Result.Glyphs.push_back(Run);
    }
  });
  if (!Drawable) return TShapedRun{};
  Result.Drawable = true;
  Result.Ink = Ink.isEmpty() ? QRect() : Ink.toAlignedRect().adjusted(-1, -1, 1, 1);
  return Result;
}
