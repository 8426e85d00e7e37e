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

// Whether the one-line layout's advance of String may differ from
// QFontMetrics::horizontalAdvance: the metrics lay a text out in the direction
// of its first strong character where the run's layout reads left to right
// (which moves kerning and mirrored punctuation), and a layout that ends in a
// soft hyphen shows it. Right-to-left letters, Arabic digits and marks, bidi
// controls and soft hyphens are measured with the metrics.
bool AdvanceMayDiffer(const QString& String) {
  for (const QChar Unit : String) {
    const char16_t U = Unit.unicode();
    if (U == 0xAD || (U >= 0x0590 && U <= 0x08FF) || (U >= 0xFB1D && U <= 0xFDFF) || (U >= 0xFE70 && U <= 0xFEFF) ||
        U == 0x200E || U == 0x200F || (U >= 0x202A && U <= 0x202E) || (U >= 0x2066 && U <= 0x2069) ||
        (U >= 0xD802 && U <= 0xD803) || (U >= 0xD83A && U <= 0xD83B))
      return true;
  }
  return false;
}

}  // namespace

TShapedRun ShapeRun(const QFont& Font, const std::function<const QFontMetrics&()>& Metrics, int32_t TabWidth,
                    std::string_view Text) {
  TShapedRun Result;
  bool Drawable = true;
  QRectF Ink;
  // Shapes one stretch between tabs at Offset; returns its advance.
  const auto Stretch = [&](int32_t Offset, std::string_view Part) -> int32_t {
    const QString String = QStringOfUtf8(Part);
    if (!Drawable || HasLayoutControls(Part)) {
      Drawable = false;
      return Metrics().horizontalAdvance(String);
    }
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
      return Metrics().horizontalAdvance(String);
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
    // The metrics round the same sum of advances the line holds.
    return AdvanceMayDiffer(String) ? Metrics().horizontalAdvance(String) : qRound(Line.horizontalAdvance());
  };
  // Tabs stop as WalkTabs stops them.
  int64_t X = 0;
  for (;;) {
    const size_t Tab = Text.find('\t');
    const std::string_view Part = Text.substr(0, Tab);
    if (!Part.empty()) X += Stretch(int32_t(std::min<int64_t>(X, INT32_MAX)), Part);
    if (Tab == std::string_view::npos) break;
    X = (X / TabWidth + 1) * TabWidth;
    Text.remove_prefix(Tab + 1);
  }
  const int32_t Advance = int32_t(std::min<int64_t>(X, INT32_MAX));
  if (!Drawable) {
    TShapedRun Measured;
    Measured.Advance = Advance;
    return Measured;
  }
  Result.Drawable = true;
  Result.Advance = Advance;
  Result.Ink = Ink.isEmpty() ? QRect() : Ink.toAlignedRect().adjusted(-1, -1, 1, 1);
  return Result;
}
