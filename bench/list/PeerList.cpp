/*
 * Shows HTML items in two Qt lists, a QListWidget and a QListView over a vector model, through one
 * delegate. Painting and anchor lookup both ask DocumentOf for the row's laid-out QTextDocument,
 * so a click point and a drawn glyph come from the same layout. With caching on, documents are
 * kept by row number and text width. That holds only while rows keep their numbers and contents,
 * so both lists connect their model's change signals to Forget.
 */
#include "bench/list/PeerList.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include "bench/DemoItems.h"

namespace {

// An option without a widget falls back to the application's style.
QStyle* StyleOf(const QStyleOptionViewItem& Option) {
  return Option.widget ? Option.widget->style() : QApplication::style();
}

}  // namespace

// Takes the HTML out of Option and leaves its text empty, so that drawing the option through the
// style later gives the background and check box without the raw markup.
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
  // The images are registered before setHtml, so they are there when the document resolves its
  // image references and sizes the lines.
  if (Html.contains(QLatin1String("idx:1")))
    Document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:1")), QVariant(Check));
  if (Html.contains(QLatin1String("idx:2")))
    Document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:2")), QVariant(Cross));
  Document.setHtml(Html);
  Document.setTextWidth(TextRect.width());
  return TextRect;
}

THtmlItemDelegate::THtmlItemDelegate(QObject* Parent, bool Cached) : QStyledItemDelegate(Parent), FCached(Cached) {}

// Returns a reference either to the caller's Fresh or to a document the cache owns. Use it before
// the next DocumentOf or Forget call, which may delete a cached one.
const THtmlItemDelegate::TDocument& THtmlItemDelegate::DocumentOf(QStyleOptionViewItem& Option,
                                                                  const QModelIndex& Index, TDocument& Fresh) const {
  if (!FCached) {
    Fresh.TextRect = SetUpDocument(Fresh.Document, Option, Index);
    return Fresh;
  }
  initStyleOption(&Option, Index);
  Option.text.clear();
  const QRect TextRect = StyleOf(Option)->subElementRect(QStyle::SE_ItemViewItemText, &Option, Option.widget);
  // Row in the upper bits, width in the lower 16: row 3 at width 300 gives 196608 ^ 300 = 196908.
  // Widths below 65536 leave the row's bits untouched.
  const quint64 Key = (quint64(uint32_t(Index.row())) << 16) ^ quint64(uint32_t(TextRect.width()));
  if (TDocument* Kept = FDocuments.object(Key)) {
    // The key holds no height, so the size is compared too. Only the position is refreshed on a
    // hit, because scrolling moves a row without changing its layout.
    if (Kept->TextRect.size() == TextRect.size()) {
      Kept->TextRect = TextRect;
      return *Kept;
    }
  }
  auto* Made = new TDocument;
  // SetUpDocument works on a copy, since it fills the text in again; the caller's Option keeps the
  // state prepared above.
  QStyleOptionViewItem Again = Option;
  Made->TextRect = SetUpDocument(Made->Document, Again, Index);
  // The cache takes ownership, and replaces a document of another height under the same key.
  FDocuments.insert(Key, Made);
  return *Made;
}

void THtmlItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem Opt = Option;
  TDocument Fresh;
  const TDocument& Doc = DocumentOf(Opt, Index, Fresh);
  const QRect TextRect = Doc.TextRect;
  // Background, selection and check box as the style draws them; then the text.
  StyleOf(Opt)->drawControl(QStyle::CE_ItemViewItem, &Opt, Painter, Opt.widget);
  Painter->save();
  Painter->translate(TextRect.topLeft());
  // The clip is set after the translation, so it is in document coordinates: a text area at (20,
  // 32) of 300 by 16 becomes (0, 0) of 300 by 16.
  Painter->setClipRect(TextRect.translated(-TextRect.topLeft()));
  QAbstractTextDocumentLayout::PaintContext Context;
  Context.palette = Opt.palette;
  Doc.Document.documentLayout()->draw(Painter, Context);
  Painter->restore();
}

// A fixed height, so measuring a row needs no document layout.
QSize THtmlItemDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const {
  return QSize(Option.rect.width(), ItemHeight);
}

// Option.rect must already be the row's rectangle in the viewport. With the text area at (20, 32),
// a Pos of (50, 40) is looked up at (30, 8) in the document.
QString THtmlItemDelegate::AnchorAt(const QStyleOptionViewItem& Option, const QModelIndex& Index, QPoint Pos) const {
  QStyleOptionViewItem Opt = Option;
  TDocument Fresh;
  const TDocument& Doc = DocumentOf(Opt, Index, Fresh);
  return Doc.Document.documentLayout()->anchorAt(Pos - Doc.TextRect.topLeft());
}

TPeerList::TPeerList(bool Cached) {
  FDelegate = new THtmlItemDelegate(this, Cached);
  setItemDelegate(FDelegate);
  connect(model(), &QAbstractItemModel::dataChanged, this, [this] { FDelegate->Forget(); });
  // Inserting or removing a row renumbers those after it, so documents kept by row number would
  // show the wrong text.
  connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { FDelegate->Forget(); });
  connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { FDelegate->Forget(); });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { FDelegate->Forget(); });
  setUniformItemSizes(true);
  setFont(DemoQFont());
  setMouseTracking(true);
  resize(329, 153);
}

// A row shows a check box once it has a check state, so headers are left without one.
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
  // The new items start after those already present: with 5 in the list, the first new one is
  // item(5).
  const int First = count();
  QStringList Texts;
  Texts.reserve(Items.Count());
  for (const std::string& Html : Items.Html) Texts.append(QString::fromStdString(Html));
  addItems(Texts);
  for (int32_t I = 0; I < Items.Count(); ++I) MakeCheckable(item(First + I), Items.Header[size_t(I)]);
  setUpdatesEnabled(true);
}

// The list is flat: a valid parent is a row, and rows have no children.
int TPeerModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(FHtml.size()); }

QVariant TPeerModel::data(const QModelIndex& Index, int Role) const {
  const size_t Row = size_t(Index.row());
  // A row of -1 turns into a huge size_t, which the range check also rejects.
  if (!Index.isValid() || Row >= FHtml.size()) return {};
  if (Role == Qt::DisplayRole) return FHtml[Row];
  if (Role == Qt::CheckStateRole && !FHeader[Row]) return FCheck[Row] ? Qt::Checked : Qt::Unchecked;
  return {};
}

// Accepts check states of non-header rows only. Anything but Qt::Checked is stored as 0, and
// dataChanged makes the view repaint and drop its kept documents.
bool TPeerModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (!Index.isValid() || Role != Qt::CheckStateRole || FHeader[size_t(Index.row())]) return false;
  FCheck[size_t(Index.row())] = Value.toInt() == Qt::Checked;
  emit dataChanged(Index, Index, {Role});
  return true;
}

Qt::ItemFlags TPeerModel::flags(const QModelIndex& Index) const {
  Qt::ItemFlags Flags = QAbstractListModel::flags(Index);
  if (Index.isValid() && !FHeader[size_t(Index.row())]) Flags |= Qt::ItemIsUserCheckable;
  return Flags;
}

// The three vectors are indexed by the same row and must keep equal lengths, so they are replaced
// together inside one model reset.
void TPeerModel::SetItems(const TListItems& Items) {
  beginResetModel();
  FHtml.clear();
  FHtml.reserve(size_t(Items.Count()));
  for (const std::string& Html : Items.Html) FHtml.push_back(QString::fromStdString(Html));
  FCheck.assign(size_t(Items.Count()), 0);
  FHeader = Items.Header;
  endResetModel();
}

TPeerListView::TPeerListView() {
  FDelegate = new THtmlItemDelegate(this, true);
  setItemDelegate(FDelegate);
  setModel(&FModel);
  // These two signals are enough here, as TPeerModel changes only through setData and a full
  // reset.
  connect(&FModel, &QAbstractItemModel::dataChanged, this, [this] { FDelegate->Forget(); });
  connect(&FModel, &QAbstractItemModel::modelReset, this, [this] { FDelegate->Forget(); });
  setUniformItemSizes(true);
  setFont(DemoQFont());
  setMouseTracking(true);
  resize(329, 153);
}

void TPeerListView::SetItems(const TListItems& Items) { FModel.SetItems(Items); }
