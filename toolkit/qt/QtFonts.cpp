/*
 * Overwrites Base's family, size and whole style set: a QFont of 16 pixels gives (16 * 72 + 48) /
 * 96 = 12, one set in points its rounded size.
 */
#include "toolkit/qt/QtFonts.h"

TFont FontFromQFont(const QFont& From, TFont Base) {
  Base.Name = From.family().toStdString();
  // Our points are pixels at 96 per inch.
  Base.Size = From.pixelSize() > 0 ? (From.pixelSize() * 72 + 48) / 96 : qRound(From.pointSizeF());
  Base.Style = TFontStyles{};
  Base.Style.Set(fsBold, From.bold());
  Base.Style.Set(fsItalic, From.italic());
  Base.Style.Set(fsUnderline, From.underline());
  Base.Style.Set(fsStrikeOut, From.strikeOut());
  return Base;
}
