#include "demo/DialogFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont DialogFont(const QFont& Stored) {
  // The classic dialog face and its successor first, then the sans face that
  // every machine set up for this project has, so the demo looks the same on
  // each of them; the desktop's own face as the last resort.
  const QStringList Faces = {Stored.family(), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")};
  QString Face = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  for (const QString& Candidate : Faces) {
    if (QFontDatabase::hasFamily(Candidate)) {
      Face = Candidate;
      break;
    }
  }
  QFont Font(Stored);
  Font.setFamilies({Face});
  // Points at 96 per inch, rounded: 8 pt is 11 px.
  const qreal Points = Stored.pointSizeF() > 0 ? Stored.pointSizeF() : 8.0;
  Font.setPixelSize(qRound(Points * 96.0 / 72.0));
  return Font;
}
