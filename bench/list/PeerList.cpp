#include "bench/list/PeerList.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include "bench/DemoItems.h"

namespace {

QStyle* StyleOf(const QStyleOptionViewItem& Option) {
  return Option.widget ? Option.widget->style() : QApplication::style();
}

}  // namespace

QRect THtmlItemDelegate::SetUpDocument(QTextDocument& Document, QStyleOptionViewItem& Option,
                                       const QModelIndex& Index) const {
  static const QImage Check = DemoCheckImage();
  static const QImage Cross = DemoCrossImage();
  initStyleOption(&Option, Index);
  const QString Html = Option.text;
  Option.text.clear();
  const QRect TextRect = StyleOf(Option)->subElementRect(QStyle::SE_ItemViewItemText, &Option, Option.widget);
  Document.setDefaultFont(Option.font);
  Document.setDocumentMargin(0);
  if (Html.contains(QLatin1String("idx:1")))
    Document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:1")), QVariant(Check));
  if (Html.contains(QLatin1String("idx:2")))
    Document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:2")), QVariant(Cross));
  Document.setHtml(Html);
  Document.setTextWidth(TextRect.width());
  return TextRect;
}

void THtmlItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem Opt = Option;
  QTextDocument Document;
  const QRect TextRect = SetUpDocument(Document, Opt, Index);
  // Background, selection and check box as the style draws them; then the text.
  StyleOf(Opt)->drawControl(QStyle::CE_ItemViewItem, &Opt, Painter, Opt.widget);
  Painter->save();
  Painter->translate(TextRect.topLeft());
  Painter->setClipRect(TextRect.translated(-TextRect.topLeft()));
  QAbstractTextDocumentLayout::PaintContext Context;
  Context.palette = Opt.palette;
  Document.documentLayout()->draw(Painter, Context);
  Painter->restore();
}

QSize THtmlItemDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const {
  return QSize(Option.rect.width(), ItemHeight);
}

QString THtmlItemDelegate::AnchorAt(const QStyleOptionViewItem& Option, const QModelIndex& Index, QPoint Pos) const {
  QStyleOptionViewItem Opt = Option;
  QTextDocument Document;
  const QRect TextRect = SetUpDocument(Document, Opt, Index);
  return Document.documentLayout()->anchorAt(Pos - TextRect.topLeft());
}

TPeerList::TPeerList() : FDelegate(new THtmlItemDelegate(this)) {
  setItemDelegate(FDelegate);
  setUniformItemSizes(true);
  setFont(DemoQFont());
  setMouseTracking(true);
  resize(329, 153);
}

void TPeerList::MakeCheckable(QListWidgetItem* Item, bool Header) {
  if (Header) return;
  Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
  Item->setCheckState(Qt::Unchecked);
}

void TPeerList::AddOneByOne(const TListItems& Items) {
  // Each item is made checkable before it joins the list: changing an item
  // in the list makes a shown view lay out all its items again at once, which
  // for a million items added so takes minutes.
  for (int32_t I = 0; I < Items.Count(); ++I) {
    auto* Item = new QListWidgetItem(QString::fromStdString(Items.Html[size_t(I)]));
    MakeCheckable(Item, Items.Header[size_t(I)]);
    addItem(Item);
  }
}

void TPeerList::AddBulk(const TListItems& Items) {
  setUpdatesEnabled(false);
  const int First = count();
  QStringList Texts;
  Texts.reserve(Items.Count());
  for (const std::string& Html : Items.Html) Texts.append(QString::fromStdString(Html));
  addItems(Texts);
  for (int32_t I = 0; I < Items.Count(); ++I) MakeCheckable(item(First + I), Items.Header[size_t(I)]);
  setUpdatesEnabled(true);
}

void TPeerList::mouseMoveEvent(QMouseEvent* Event) {
  QListWidget::mouseMoveEvent(Event);
  const QPoint Pos = Event->position().toPoint();
  const QModelIndex Index = indexAt(Pos);
  QString Href;
  if (Index.isValid()) {
    QStyleOptionViewItem Option;
    initViewItemOption(&Option);
    Option.rect = visualRect(Index);
    Href = FDelegate->AnchorAt(Option, Index, Pos);
  }
  if (Href == FHoverHref && Index == FHoverIndex) return;
  // The item left and the item entered are drawn again with their new hover.
  if (FHoverIndex.isValid()) viewport()->update(visualRect(FHoverIndex));
  if (!Href.isEmpty()) viewport()->update(visualRect(Index));
  if (Href.isEmpty() != FHoverHref.isEmpty())
    viewport()->setCursor(Href.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  FHoverIndex = Href.isEmpty() ? QModelIndex() : Index;
  FHoverHref = Href;
}
