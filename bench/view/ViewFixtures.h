#pragma once
// The views of view_bench: a QTreeView of 100,000 rows (the list benchmarks'
// items: the demo texts in turn, anchors numbered) drawn by TZendryDelegate,
// and the same view over the same rows' HTML drawn by the peer a competent
// Qt developer writes: a QStyledItemDelegate that lays each index out in a
// QTextDocument once, keeps it (per index, at most as many as the delegate
// keeps layouts) and paints and hit-tests that document; the view's viewport
// tracks the pointer and repaints the row whose hovered anchor changed.

#include <QAbstractListModel>
#include <QCache>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTreeView>
#include <memory>
#include <vector>

#include "zendry/view/ZendryDelegate.h"

inline constexpr int ViewRows = 100000;
inline constexpr int ViewWidth = 400;
inline constexpr int ViewHeight = 400;

// One column of texts, read-only.
class TTextModel : public QAbstractListModel {
 public:
  explicit TTextModel(std::vector<QString> Texts) : FTexts(std::move(Texts)) {}
  int rowCount(const QModelIndex& Parent = QModelIndex()) const override {
    return Parent.isValid() ? 0 : int(FTexts.size());
  }
  QVariant data(const QModelIndex& Index, int Role) const override {
    if (Role != Qt::DisplayRole || !Index.isValid()) return QVariant();
    return FTexts[size_t(Index.row())];
  }

 private:
  std::vector<QString> FTexts;
};

// The view, with the style option it paints its items with at hand for the
// peer's hit test.
class TBenchTree : public QTreeView {
 public:
  void InitOption(QStyleOptionViewItem* Option) const { initViewItemOption(Option); }
};

class THtmlDocumentDelegate : public QStyledItemDelegate {
 public:
  explicit THtmlDocumentDelegate(TBenchTree* View);
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  // The href under the viewport point, empty for none.
  QString AnchorAt(QPoint Pos) const;
  const QString& HoverHref() const { return FHoverHref; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // The index's document, laid out to its text rectangle's width, kept.
  QTextDocument& DocumentFor(const QStyleOptionViewItem& Option, const QModelIndex& Index, QRect& TextRect) const;
  TBenchTree* FView;
  mutable QCache<QPersistentModelIndex, QTextDocument> FDocuments{4096};
  QPersistentModelIndex FHoverIndex;
  QString FHoverHref;
};

struct TViewPair {
  std::unique_ptr<TTextModel> Markup, Html;
  std::unique_ptr<TBenchTree> Ours, Peer;
  TZendryDelegate* OurDelegate = nullptr;
  THtmlDocumentDelegate* PeerDelegate = nullptr;
};

// Made once, shown on the offscreen platform.
TViewPair& Views();
void DestroyViews();
void SettleViews();
