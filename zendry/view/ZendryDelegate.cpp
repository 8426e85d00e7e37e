// TZendryDelegate: painting, sizes and the kept layouts.
#include "zendry/view/ZendryDelegate.h"

#include <algorithm>
#include <limits>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTreeView>

#include "toolkit/qt/QtCanvas.h"
#include "toolkit/qt/QtFonts.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/control/PopupListBox.h"
#include "toolkit/controls/PopupMenu.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/view/ViewLayout.h"

namespace {

// Layouts kept at most; the visible indexes of any view are far fewer, so
// only a model walked through sizeHint (a view measuring unseen rows) fills
// the table, which then starts over.
constexpr int KeptLayoutLimit = 4096;

// The style's margin between an item's text rectangle and its text.
int TextMargin(const QStyleOptionViewItem& Option) {
  const QWidget* Widget = Option.widget;
  const QStyle* Style = Widget ? Widget->style() : QApplication::style();
  return Style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Widget) + 1;
}

const QStyle* StyleOf(const QStyleOptionViewItem& Option) {
  return Option.widget ? Option.widget->style() : QApplication::style();
}

}  // namespace

TZendryDelegate::TZendryDelegate(QAbstractItemView* View) : QStyledItemDelegate(View), FView(View) {
  if (!View) return;
  View->setMouseTracking(true);
  View->viewport()->setMouseTracking(true);
  View->installEventFilter(this);
  View->viewport()->installEventFilter(this);
  QHeaderView* Header = nullptr;
  if (auto* Tree = qobject_cast<QTreeView*>(View))
    Header = Tree->header();
  else if (auto* Table = qobject_cast<QTableView*>(View))
    Header = Table->horizontalHeader();
  if (Header) connect(Header, &QHeaderView::sectionResized, this, [this] { DropLayouts(); });
}

TZendryDelegate::~TZendryDelegate() {
  // The list is the view's once it has been shown; while it is alive, it
  // must not call back into a delegate that is gone.
  if (FParamListBox) delete FParamListBox.data();
}

// --- Properties -----------------------------------------------------------------------------

namespace {

template <typename T>
bool Change(T& Field, T Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}

}  // namespace

void TZendryDelegate::SetMarkupRole(int Role) {
  if (Change(FMarkupRole, Role)) DropLayouts(), Repaint(QModelIndex());
}
void TZendryDelegate::SetHover(bool Hover) {
  if (Change(FHover, Hover)) Repaint(QModelIndex());
}
void TZendryDelegate::SetHoverColor(TColor Color) {
  if (Change(FHoverColor, Color)) Repaint(QModelIndex());
}
void TZendryDelegate::SetHoverFontColor(TColor Color) {
  if (Change(FHoverFontColor, Color)) Repaint(QModelIndex());
}
void TZendryDelegate::SetParamColor(TColor Color) {
  if (Change(FParamColor, Color)) Repaint(QModelIndex());
}
void TZendryDelegate::SetShadowColor(TColor Color) {
  if (Change(FShadowColor, Color)) Repaint(QModelIndex());
}
void TZendryDelegate::SetShadowOffset(int32_t Offset) {
  if (Change(FShadowOffset, Offset)) DropLayouts(), Repaint(QModelIndex());
}
void TZendryDelegate::SetImages(const TImageList* Images) {
  if (Change(FImages, Images)) DropLayouts(), Repaint(QModelIndex());
}

void TZendryDelegate::Repaint(const QModelIndex& Index, const QRect& Rect) const {
  if (!FView) return;
  if (!Index.isValid()) {
    FView->viewport()->update();
    return;
  }
  const QRect Item = FView->visualRect(Index);
  FView->viewport()->update(Rect.isValid() ? Rect.intersected(Item) : Item);
}

// --- Layouts ------------------------------------------------------------------------------------

QString TZendryDelegate::MarkupOf(const QModelIndex& Index) const {
  return Index.data(FMarkupRole).toString();
}

void TZendryDelegate::WatchModel(const QAbstractItemModel* Model) const {
  if (Model == FModel) return;
  for (QMetaObject::Connection& C : FModelConnections) QObject::disconnect(C);
  FLayouts.clear();
  FModel = Model;
  if (!Model) return;
  auto* Self = const_cast<TZendryDelegate*>(this);
  auto Drop = [Self] { Self->DropLayouts(); };
  int N = 0;
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::dataChanged, Self, Drop);
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::layoutChanged, Self, Drop);
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::modelReset, Self, Drop);
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::rowsInserted, Self, Drop);
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::rowsRemoved, Self, Drop);
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::rowsMoved, Self, Drop);
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::columnsInserted, Self, Drop);
  FModelConnections[N++] = connect(Model, &QAbstractItemModel::columnsRemoved, Self, Drop);
}

void TZendryDelegate::DropLayouts() const { FLayouts.clear(); }

const TZendryDelegate::TLayout& TZendryDelegate::LayoutOf(const QModelIndex& Index, const QFont& Font) const {
  WatchModel(Index.model());
  const QString Source = MarkupOf(Index);
  auto Found = FLayouts.find(Index);
  if (Found != FLayouts.end() && Found->Source == Source && Found->Font == Font) return *Found;
  if (Found == FLayouts.end() && FLayouts.size() >= KeptLayoutLimit) FLayouts.clear();
  TLayout L;
  L.Source = Source;
  L.Text = Source.toStdString();
  L.Font = Font;
  const QPaintDevice* Device = FView ? FView->viewport() : nullptr;
  TQtMeasureCanvas Canvas(Device);
  Canvas.SetFont(FontFromQFont(Font));
  TMarkupOptions Options = MeasureOptions(FImages, FShadowOffset);
  TMarkupResults Results;
  DrawMarkup(Canvas, L.Text, UnboundedRect(), maMeasure, Options, Results);
  L.MaxWidth = Results.MaxWidth;
  L.TotalHeight = Results.TotalHeight;
  L.Plain = std::move(Results.PlainText);
  return *FLayouts.insert(Index, std::move(L));
}

std::string TZendryDelegate::PlainText(const QModelIndex& Index) const {
  if (!Index.isValid()) return std::string();
  return LayoutOf(Index, FView ? FView->font() : QApplication::font()).Plain;
}

// --- Geometry -------------------------------------------------------------------------------------

QStyleOptionViewItem TZendryDelegate::OptionFor(const QModelIndex& Index) const {
  // What QAbstractItemView::initViewItemOption gives, which a delegate
  // cannot call: the parts that place an item's text.
  QStyleOptionViewItem O;
  if (!FView) return O;
  O.initFrom(FView);
  O.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  O.font = FView->font();
  const QSize Icon = FView->iconSize();
  const int Small = FView->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, FView);
  O.decorationSize = Icon.isValid() ? Icon : QSize(Small, Small);
  O.decorationPosition = QStyleOptionViewItem::Left;
  O.decorationAlignment = Qt::AlignCenter;
  O.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  O.textElideMode = FView->textElideMode();
  O.showDecorationSelected = FView->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, FView);
  O.widget = FView;
  O.rect = FView->visualRect(Index);
  return O;
}

QRect TZendryDelegate::TextRect(const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem O = Option;
  initStyleOption(&O, Index);
  O.text.clear();
  const QRect R = StyleOf(O)->subElementRect(QStyle::SE_ItemViewItemText, &O, O.widget);
  const int M = TextMargin(O);
  return R.adjusted(M, 0, -M, 0);
}

// --- Painting --------------------------------------------------------------------------------------

void TZendryDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem O = Option;
  initStyleOption(&O, Index);
  const QRect Text = TextRect(Option, Index);
  // The style draws what a plain item has (background, selection, check box,
  // icon, focus frame) but no text: the markup is drawn over it.
  O.text.clear();
  const QStyle* Style = StyleOf(O);
  Style->drawControl(QStyle::CE_ItemViewItem, &O, Painter, O.widget);

  const TLayout& L = LayoutOf(Index, O.font);
  const bool Selected = O.state & QStyle::State_Selected;
  const bool Enabled = O.state & QStyle::State_Enabled;
  TMarkupOptions Options;
  Options.Images = FImages;
  Options.Selected = Selected;
  Options.ShadowColor = FShadowColor;
  Options.ShadowOffset = FShadowOffset;
  Options.HoverAnchor = Index == FHoverIndex ? FHoverAnchor : -1;
  if (Index == FFocusIndex && FView && FView->hasFocus()) Options.FocusAnchor = ParamFocus();
  if (!Enabled) {
    Options.ParamColor = clGrayText;
    Options.Hover = FHover;
  } else if (Selected) {
    // On the highlight every parameter is underlined in the highlighted
    // text's colour: no parameter colour reads well on every highlight.
    Options.ParamColor = clHighlightText;
    Options.Hover = false;
    Options.HoverColor = Options.HoverFontColor = clNone;
  } else {
    Options.ParamColor = FParamColor;
    Options.Hover = FHover;
    Options.HoverColor = FHoverColor;
    Options.HoverFontColor = FHoverFontColor;
  }

  Painter->save();
  TQtCanvas Canvas(*Painter);
  Canvas.SetPalette(O.palette);
  TFont Font = FontFromQFont(O.font);
  Font.Color = !Enabled ? clGrayText : Selected ? clHighlightText : clWindowText;
  Canvas.SetFont(Font);
  Canvas.SetBrushStyle(bsClear);
  Canvas.SetBrushColor(clNone);
  const TRect R = MarkupRect(Text, L.MaxWidth, L.TotalHeight);
  Canvas.SetClipRect(ToTRect(Text));
  TMarkupResults Results;
  try {
    DrawMarkup(Canvas, L.Text, R, maPaint, Options, Results);
  } catch (...) {
    // A bitmap file that cannot be read: the item keeps what was drawn and
    // the other items paint.
  }
  Painter->restore();
}

QSize TZendryDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem O = Option;
  initStyleOption(&O, Index);
  O.text.clear();
  const QStyle* Style = StyleOf(O);
  QSize Size = Style->sizeFromContents(QStyle::CT_ItemViewItem, &O, QSize(), O.widget);
  const TLayout& L = LayoutOf(Index, O.font);
  const int M = TextMargin(O);
  Size.rwidth() += L.MaxWidth + 2 * M;
  const int VMargin = Style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, O.widget);
  Size.setHeight(std::max(Size.height(), L.TotalHeight + 2 * VMargin));
  return Size;
}
