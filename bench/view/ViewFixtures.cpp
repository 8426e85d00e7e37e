/*
 * Builds the two views under measurement and implements the document delegate that serves as the
 * peer. Views() makes the models, trees and delegates on first use and keeps them in one static
 * pair until DestroyViews(). Painting and hit testing both go through DocumentFor, so they agree
 * on the text rectangle and share the documents kept per index, while sizeHint fills the same
 * cache with documents that have no width yet. Mouse moves reach the delegate through an event
 * filter on the viewport.
 */
#include "bench/view/ViewFixtures.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "bench/DemoItems.h"
#include "bench/list/ListItems.h"

namespace {

const QStyle* StyleOf(const QStyleOptionViewItem& Option) {
  return Option.widget ? Option.widget->style() : QApplication::style();
}

std::unique_ptr<TBenchTree> NewTree(QAbstractItemModel* Model) {
  auto View = std::make_unique<TBenchTree>();
  View->setRootIsDecorated(false);
  View->setHeaderHidden(true);
  // Lets the tree take one row's height for all of them, so laying out 100,000 rows does not ask
  // sizeHint for each.
  View->setUniformRowHeights(true);
  View->setFont(DemoQFont());
  View->setModel(Model);
  View->resize(ViewWidth, ViewHeight);
  return View;
}

std::vector<QString> Texts(const std::vector<std::string>& From) {
  std::vector<QString> Out;
  Out.reserve(From.size());
  for (const std::string& S : From) Out.push_back(QString::fromStdString(S));
  return Out;
}

std::unique_ptr<TViewPair> Pair;

// The item's HTML in a document of the view's font, with the demo's images.
QTextDocument* NewDocument(const QString& Html, const QFont& Font) {
  static const QImage Check = DemoCheckImage();
  static const QImage Cross = DemoCrossImage();
  auto* Document = new QTextDocument;
  Document->setDefaultFont(Font);
  // Qt's default margin would shift the text inside its rectangle and enlarge the size that
  // sizeHint reads.
  Document->setDocumentMargin(0);
  if (Html.contains(QLatin1String("idx:1")))
    Document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:1")), QVariant(Check));
  if (Html.contains(QLatin1String("idx:2")))
    Document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:2")), QVariant(Cross));
  Document->setHtml(Html);
  return Document;
}

}  // namespace

THtmlDocumentDelegate::THtmlDocumentDelegate(TBenchTree* View) : QStyledItemDelegate(View), FView(View) {
  View->setMouseTracking(true);
  View->viewport()->installEventFilter(this);
}

QTextDocument& THtmlDocumentDelegate::DocumentFor(const QStyleOptionViewItem& Option, const QModelIndex& Index,
                                                  QRect& TextRect) const {
  QStyleOptionViewItem Opt = Option;
  initStyleOption(&Opt, Index);
  const QString Html = Opt.text;
  Opt.text.clear();
  TextRect = StyleOf(Opt)->subElementRect(QStyle::SE_ItemViewItemText, &Opt, Opt.widget);
  const QPersistentModelIndex Key(Index);
  QTextDocument* Document = FDocuments.object(Key);
  // A document left by sizeHint has a text width of -1, so it fails this test and is replaced, as
  // is one kept from before a width change. Nothing but the width is compared, which relies on the
  // model's texts staying fixed.
  if (Document && Document->textWidth() == TextRect.width()) return *Document;
  Document = NewDocument(Html, Opt.font);
  Document->setTextWidth(TextRect.width());
  // The cache takes ownership and deletes the document it held under this key. A later insert may
  // evict this one in turn, so the returned reference is for immediate use.
  FDocuments.insert(Key, Document);
  return *Document;
}

void THtmlDocumentDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                  const QModelIndex& Index) const {
  QRect TextRect;
  QTextDocument& Document = DocumentFor(Option, Index, TextRect);
  QStyleOptionViewItem Opt = Option;
  initStyleOption(&Opt, Index);
  Opt.text.clear();
  StyleOf(Opt)->drawControl(QStyle::CE_ItemViewItem, &Opt, Painter, Opt.widget);
  Painter->save();
  Painter->translate(TextRect.topLeft());
  // The painter's origin is now the text's corner, so the clip starts at (0, 0); it keeps a
  // document larger than its cell out of the neighbouring rows.
  Painter->setClipRect(TextRect.translated(-TextRect.topLeft()));
  QAbstractTextDocumentLayout::PaintContext Context;
  Context.palette = Opt.palette;
  Document.documentLayout()->draw(Painter, Context);
  Painter->restore();
}

QSize THtmlDocumentDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem Opt = Option;
  initStyleOption(&Opt, Index);
  const QString Html = Opt.text;
  Opt.text.clear();
  QSize Size = StyleOf(Opt)->sizeFromContents(QStyle::CT_ItemViewItem, &Opt, QSize(), Opt.widget);
  // The natural size of the text: a document without a width, kept.
  const QPersistentModelIndex Key(Index);
  QTextDocument* Document = FDocuments.object(Key);
  if (!Document) {
    Document = NewDocument(Html, Opt.font);
    FDocuments.insert(Key, Document);
  }
  const QSizeF Text = Document->size();
  // The style measured the item with its text cleared, so the text is added here: 6x17 from the
  // style and a document of 120.3x18 give 127x18.
  Size.rwidth() += qCeil(Document->idealWidth());
  Size.setHeight(std::max(Size.height(), qCeil(Text.height())));
  return Size;
}

QString THtmlDocumentDelegate::AnchorAt(QPoint Pos) const {
  const QModelIndex Index = FView->indexAt(Pos);
  if (!Index.isValid()) return QString();
  QStyleOptionViewItem Opt;
  // Starting from the view's own option, with the row's rectangle, gives DocumentFor the width
  // that paint used, so the hit test finds the painted document.
  FView->InitOption(&Opt);
  Opt.rect = FView->visualRect(Index);
  QRect TextRect;
  QTextDocument& Document = DocumentFor(Opt, Index, TextRect);
  return Document.documentLayout()->anchorAt(Pos - TextRect.topLeft());
}

bool THtmlDocumentDelegate::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FView->viewport() && Event->type() == QEvent::MouseMove) {
    const QPoint Pos = static_cast<QMouseEvent*>(Event)->position().toPoint();
    const QString Href = AnchorAt(Pos);
    const QModelIndex Index = Href.isEmpty() ? QModelIndex() : FView->indexAt(Pos);
    // The index is compared too, since two rows may carry the same href. Off an anchor it is
    // invalid, so moving onto plain text in the same row also ends the hover.
    if (Href != FHoverHref || Index != FHoverIndex) {
      if (FHoverIndex.isValid()) FView->viewport()->update(FView->visualRect(FHoverIndex));
      FHoverIndex = Index;
      FHoverHref = Href;
      if (Index.isValid()) FView->viewport()->update(FView->visualRect(Index));
      if (Href.isEmpty())
        FView->viewport()->unsetCursor();
      else
        FView->viewport()->setCursor(Qt::PointingHandCursor);
    }
  }
  // The event is only observed; the view still handles it.
  return false;
}

TViewPair& Views() {
  if (Pair) return *Pair;
  Pair = std::make_unique<TViewPair>();
  const TListItems Items = MakeListItems(ViewRows);
  Pair->Markup = std::make_unique<TTextModel>(Texts(Items.Markup));
  Pair->Html = std::make_unique<TTextModel>(Texts(Items.Html));
  Pair->Ours = NewTree(Pair->Markup.get());
  Pair->OurDelegate = new TZendryDelegate(Pair->Ours.get());
  Pair->OurDelegate->SetImages(&DemoImages());
  Pair->Ours->setItemDelegate(Pair->OurDelegate);
  Pair->Peer = NewTree(Pair->Html.get());
  Pair->PeerDelegate = new THtmlDocumentDelegate(Pair->Peer.get());
  Pair->Peer->setItemDelegate(Pair->PeerDelegate);
  for (QTreeView* View : {Pair->Ours.get(), Pair->Peer.get()}) {
    View->setAttribute(Qt::WA_DontShowOnScreen);
    View->show();
  }
  SettleViews();
  return *Pair;
}

// To be called while the QApplication still exists, because the pair holds widgets and would
// otherwise live until static destruction.
void DestroyViews() { Pair.reset(); }

void SettleViews() {
  // Handling one round of events can post more, such as an update after a layout, hence several
  // rounds.
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
}
