#include "zendry/view/ZendryAccessibleModel.h"

#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/view/ViewLayout.h"

TZendryAccessibleModel::TZendryAccessibleModel(QObject* Parent) : QIdentityProxyModel(Parent) {}

QVariant TZendryAccessibleModel::data(const QModelIndex& Index, int Role) const {
  if (Role != Qt::AccessibleTextRole) return QIdentityProxyModel::data(Index, Role);
  const QVariant Own = QIdentityProxyModel::data(Index, Role);
  if (Own.isValid() && !Own.toString().isEmpty()) return Own;
  const QVariant Markup = QIdentityProxyModel::data(Index, FMarkupRole);
  if (!Markup.isValid()) return Own;
  return MarkupPlainText(Markup.toString());
}

QString MarkupPlainText(const QString& Markup) {
  // Which words the text holds does not depend on the fonts: any measuring
  // canvas lays it out the same way.
  TQtMeasureCanvas Canvas(nullptr);
  const std::string Text = Markup.toStdString();
  TMarkupResults Results;
  DrawMarkup(Canvas, Text, UnboundedRect(), maMeasure, MeasureOptions(nullptr, 0), Results);
  // Line breaks of the markup come as "\r".
  QString Plain = QString::fromStdString(Results.PlainText);
  Plain.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return Plain.trimmed();
}
