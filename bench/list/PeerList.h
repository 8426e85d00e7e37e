#pragma once
// The peer: Qt's usual check list with rich-text items. A QListWidget whose
// items are checkable QListWidgetItems holding the HTML of each text, drawn
// and hit-tested by a QStyledItemDelegate that lays each item out in a
// QTextDocument whenever it paints or is asked for the anchor under a point.
// The list itself tracks the pointer: a move hit-tests the item under it and
// asks for a repaint of the items whose hover changed.

#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTextDocument>

#include "bench/list/ListItems.h"

class THtmlItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  // The href of the anchor under Pos (viewport coordinates), empty for none.
  QString AnchorAt(const QStyleOptionViewItem& Option, const QModelIndex& Index, QPoint Pos) const;

 private:
  // The item's text area, and its text in a document laid out to that width.
  QRect SetUpDocument(QTextDocument& Document, QStyleOptionViewItem& Option, const QModelIndex& Index) const;
};

class TPeerList : public QListWidget {
 public:
  // The demo list's size and font, items of the demo's height, all of one size.
  TPeerList();

  // One QListWidgetItem after the other, each made checkable (header items
  // are not) and then added.
  void AddOneByOne(const TListItems& Items);
  // QListWidget's bulk path, addItems of a QStringList, with repaints off;
  // then each item is made checkable. Texts are converted from UTF-8 on the
  // way in, as data held in std::string reaches a QListWidget.
  void AddBulk(const TListItems& Items);
  // The item with an anchor under the pointer and the anchor's href.
  const QString& HoverHref() const { return FHoverHref; }

 protected:
  void mouseMoveEvent(QMouseEvent* Event) override;

 private:
  static void MakeCheckable(QListWidgetItem* Item, bool Header);
  THtmlItemDelegate* FDelegate;
  QPersistentModelIndex FHoverIndex;
  QString FHoverHref;
};
