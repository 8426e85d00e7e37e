#pragma once
// The peer: Qt's usual check list with rich-text items. A QListWidget whose
// items are checkable QListWidgetItems holding the HTML of each text, drawn
// and hit-tested by a QStyledItemDelegate that lays each item out in a
// QTextDocument whenever it paints or is asked for the anchor under a point.
// The list itself tracks the pointer: a move hit-tests the item under it and
// asks for a repaint of the items whose hover changed.

#include <QAbstractListModel>
#include <QCache>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <vector>

#include "bench/list/ListItems.h"

// Cached: the delegate a competent Qt developer writes for a long list of
// rich text. It keeps the laid-out document of each row it met in a QCache
// (by row and text width, 512 rows), so a paint or a hit test of a row seen
// before lays nothing out; the cache empties when the model changes.
class THtmlItemDelegate : public QStyledItemDelegate {
 public:
  explicit THtmlItemDelegate(QObject* Parent, bool Cached = false);
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  // The href of the anchor under Pos (viewport coordinates), empty for none.
  QString AnchorAt(const QStyleOptionViewItem& Option, const QModelIndex& Index, QPoint Pos) const;
  // Forgets the kept documents (the model changed).
  void Forget() const { FDocuments.clear(); }

 private:
  struct TDocument {
    QTextDocument Document;
    QRect TextRect;
  };
  // The item's text area, and its text in a document laid out to that width.
  QRect SetUpDocument(QTextDocument& Document, QStyleOptionViewItem& Option, const QModelIndex& Index) const;
  // The document of the row, laid out now or kept; Option is set up for the row.
  const TDocument& DocumentOf(QStyleOptionViewItem& Option, const QModelIndex& Index, TDocument& Fresh) const;
  bool FCached;
  mutable QCache<quint64, TDocument> FDocuments{512};
};

// The pointer tracking of every peer view: a move hit-tests the item under
// it through the delegate and asks for a repaint of the items whose hover
// changed; the cursor shows a hand over an anchor.
template <typename TView>
class THoverView : public TView {
 public:
  const QString& HoverHref() const { return FHoverHref; }

 protected:
  THtmlItemDelegate* FDelegate = nullptr;
  void mouseMoveEvent(QMouseEvent* Event) override {
    TView::mouseMoveEvent(Event);
    const QPoint Pos = Event->position().toPoint();
    const QModelIndex Index = this->indexAt(Pos);
    QString Href;
    if (Index.isValid()) {
      QStyleOptionViewItem Option;
      this->initViewItemOption(&Option);
      Option.rect = this->visualRect(Index);
      Href = FDelegate->AnchorAt(Option, Index, Pos);
    }
    if (Href == FHoverHref && Index == FHoverIndex) return;
    // The item left and the item entered are drawn again with their new hover.
    if (FHoverIndex.isValid()) this->viewport()->update(this->visualRect(FHoverIndex));
    if (!Href.isEmpty()) this->viewport()->update(this->visualRect(Index));
    if (Href.isEmpty() != FHoverHref.isEmpty())
      this->viewport()->setCursor(Href.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    FHoverIndex = Href.isEmpty() ? QModelIndex() : Index;
    FHoverHref = Href;
  }

 private:
  QPersistentModelIndex FHoverIndex;
  QString FHoverHref;
};

class TPeerList : public THoverView<QListWidget> {
 public:
  // The demo list's size and font, items of the demo's height, all of one
  // size; Cached gives it the delegate that keeps its documents.
  explicit TPeerList(bool Cached = false);

  // One QListWidgetItem after the other, each made checkable (header items
  // are not) and then added.
  void AddOneByOne(const TListItems& Items);
  // QListWidget's bulk path, addItems of a QStringList, with repaints off;
  // then each item is made checkable. Texts are converted from UTF-8 on the
  // way in, as data held in std::string reaches a QListWidget.
  void AddBulk(const TListItems& Items);

 private:
  static void MakeCheckable(QListWidgetItem* Item, bool Header);
};

// The items in plain vectors: the HTML, the check state and the header flag
// of each row; checkable rows are those that are not headers.
class TPeerModel : public QAbstractListModel {
 public:
  void SetItems(const TListItems& Items);
  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;

 private:
  std::vector<QString> FHtml;
  std::vector<uint8_t> FCheck, FHeader;
};

// A QListView over that model with the caching delegate, uniform row sizes
// and the same pointer tracking.
class TPeerListView : public THoverView<QListView> {
 public:
  TPeerListView();
  void SetItems(const TListItems& Items);
  TPeerModel& Model() { return FModel; }

 private:
  TPeerModel FModel;
};
