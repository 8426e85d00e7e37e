#pragma once
// TZendryAccessibleModel: a view reads an item's accessible name from its
// model (Qt::AccessibleTextRole) and, without one, reads the display text,
// which for markup items is the markup itself, tags and all. Put between
// the model and the view, this proxy answers Qt::AccessibleTextRole with the
// markup's plain text (its tags dropped, its entities decoded) wherever the
// source model gives no accessible text of its own; every other role, and
// everything else, is the source's.

#include <QIdentityProxyModel>

class TZendryAccessibleModel : public QIdentityProxyModel {
  Q_OBJECT

 public:
  explicit TZendryAccessibleModel(QObject* Parent = nullptr);

  // The role whose markup gives the plain text (Qt::DisplayRole unless set).
  int MarkupRole() const { return FMarkupRole; }
  void SetMarkupRole(int Role) { FMarkupRole = Role; }

  QVariant data(const QModelIndex& Index, int Role) const override;

 private:
  int FMarkupRole = Qt::DisplayRole;
};

// A markup text without its tags, entities decoded, as the engine lays it out.
QString MarkupPlainText(const QString& Markup);
