// TZendryDelegate: painting, sizes and the kept layouts.
#include "zendry/view/ZendryDelegate.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

#include "toolkit/qt/QtCanvas.h"
#include "toolkit/qt/QtFonts.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/control/PopupListBox.h"
#include "toolkit/controls/PopupMenu.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/ElideMarkup.h"
#include "zendry/markup/MarkupMath.h"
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

// A style sheet reaches the view: its own, a window's or parent's above it,
// or the application's. Qt then gives the view the style sheet style.
bool StyleSheetStyled(const QStyleOptionViewItem& O) {
  if (!O.widget) return !qApp->styleSheet().isEmpty();
  return O.widget->style()->inherits("QStyleSheetStyle");
}

// True when the style would draw nothing for a cell without its text: not
// selected, hovered or focused, no check box, icon or background of its
// own, and no style sheet (Sheet: StyleSheetStyled, which may give any cell
// a look). Most cells of a large view are such; the style is not asked to
// draw them.
bool NothingForTheStyle(const QStyleOptionViewItem& O, bool Sheet) {
  constexpr QStyle::State Marked = QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus;
  constexpr QStyleOptionViewItem::ViewItemFeatures Drawn =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  if ((O.state & Marked) || (O.features & Drawn) || O.backgroundBrush.style() != Qt::NoBrush) return false;
  return O.widget && !Sheet;
}

// A paint engine that draws nothing and keeps the pen text was drawn in.
class TTextPenEngine final : public QPaintEngine {
 public:
  TTextPenEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem&) override {
    if (!Seen) Pen = state->pen();
    Seen = true;
  }
  Type type() const override { return QPaintEngine::User; }
  QPen Pen;
  bool Seen = false;
};

class TTextPenDevice final : public QPaintDevice {
 public:
  explicit TTextPenDevice(const QWidget* Widget) : FWidget(Widget) {}
  QPaintEngine* paintEngine() const override { return &FEngine; }
  TTextPenEngine& Engine() const { return FEngine; }

 protected:
  int metric(PaintDeviceMetric Metric) const override {
    switch (Metric) {
      case PdmWidth:
      case PdmHeight:
        return 4096;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      case PdmDpiX:
      case PdmPhysicalDpiX:
        return FWidget ? FWidget->logicalDpiX() : 96;
      case PdmDpiY:
      case PdmPhysicalDpiY:
        return FWidget ? FWidget->logicalDpiY() : 96;
      default:
        return QPaintDevice::metric(Metric);
    }
  }

 private:
  const QWidget* FWidget;
  mutable TTextPenEngine FEngine;
};

// The colour a style sheet gives a cell's text (its "color" for the item and
// its states, as for :selected): the style draws the cell with a text into
// an engine that only keeps the pen. None found, the palette's colour stays.
std::optional<QColor> StyleSheetTextColour(const QStyleOptionViewItem& Option) {
  QStyleOptionViewItem O = Option;
  O.text = QStringLiteral("x");
  O.features &= ~(QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration);
  O.icon = QIcon();
  TTextPenDevice Device(O.widget);
  {
    QPainter Painter(&Device);
    if (!Painter.isActive()) return std::nullopt;
    StyleOf(O)->drawControl(QStyle::CE_ItemViewItem, &O, &Painter, O.widget);
  }
  if (!Device.Engine().Seen || Device.Engine().Pen.style() == Qt::NoPen) return std::nullopt;
  return Device.Engine().Pen.color();
}

// The canvas takes the system colours from a palette's Active group (and
// clGrayText from its Disabled one). An enabled cell of a window that is not
// active is drawn, as the style draws its text and selection, in the
// Inactive group: that group stands in for the Active one.
QPalette ActivePalette(const QStyleOptionViewItem& O) {
  if (!(O.state & QStyle::State_Enabled) || (O.state & QStyle::State_Active)) return O.palette;
  QPalette P = O.palette;
  for (int Role = 0; Role < QPalette::NColorRoles; ++Role) {
    const auto R = QPalette::ColorRole(Role);
    if (R != QPalette::NoRole) P.setBrush(QPalette::Active, R, O.palette.brush(QPalette::Inactive, R));
  }
  return P;
}

// An icon above or below the text (a list in icon mode).
bool IconAboveOrBelow(const QStyleOptionViewItem& O) {
  return O.decorationPosition == QStyleOptionViewItem::Top || O.decorationPosition == QStyleOptionViewItem::Bottom;
}

// The rectangle of the cell the markup takes. Beside an icon it is the
// style's text rectangle; with the icon above or below, the style sizes that
// rectangle to the option's text, which the markup is not: it is the cell's
// whole width, beside the icon's rows.
QRect TextRectOf(const QStyleOptionViewItem& O) {
  const QStyle* Style = StyleOf(O);
  if (!IconAboveOrBelow(O)) return Style->subElementRect(QStyle::SE_ItemViewItemText, &O, O.widget);
  QRect R = O.rect;
  if (O.features & QStyleOptionViewItem::HasDecoration) {
    const QRect Icon = Style->subElementRect(QStyle::SE_ItemViewItemDecoration, &O, O.widget);
    if (O.decorationPosition == QStyleOptionViewItem::Top)
      R.setTop(Icon.bottom() + 1);
    else
      R.setBottom(Icon.top() - 1);
  }
  return R;
}

}  // namespace

TZendryDelegate::TZendryDelegate(QAbstractItemView* View)
    : QStyledItemDelegate(View), FView(View), FViewObject(View) {
  if (!View) return;
  View->setMouseTracking(true);
  View->viewport()->setMouseTracking(true);
  View->installEventFilter(this);
  View->viewport()->installEventFilter(this);
  connect(View, &QAbstractItemView::pressed, this, &TZendryDelegate::PressedInView);
  QHeaderView* Header = nullptr;
  if (auto* Tree = qobject_cast<QTreeView*>(View))
    Header = Tree->header();
  else if (auto* Table = qobject_cast<QTableView*>(View))
    Header = Table->horizontalHeader();
  if (Header) connect(Header, &QHeaderView::sectionResized, this, [this] { DropLayouts(), PointerStill(); });
  // Scrolled (the wheel, the keys) under a pointer that stays: what is under
  // it now is hovered, as the view's own hover follows a scroll.
  connect(View->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PointerStill(); });
  connect(View->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PointerStill(); });
}

TZendryDelegate::~TZendryDelegate() {
  // The list is the view's once it has been shown; while it is alive, it
  // must not call back into a delegate that is gone. Its going (its focus
  // given up) is not watched: the view may be half destroyed by now.
  if (QObject* List = FParamListObject.data()) {
    List->removeEventFilter(this);
    delete List;
  }
}

bool TZendryDelegate::ViewAlive() const {
  return qobject_cast<const QAbstractItemView*>(FViewObject.data()) != nullptr;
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
void TZendryDelegate::SetElide(bool Elide) {
  if (Change(FElide, Elide)) DropLayouts(), Repaint(QModelIndex());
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
  const QVariant Value = Index.data(FMarkupRole);
  // A string is the markup as the model holds it. A value of another type
  // (a number, a date) in the display role reads as the view shows it: the
  // delegate's displayText in the view's locale, which initStyleOption hands
  // the style, with the line breaks it makes line separators left as they are.
  if (FMarkupRole != Qt::DisplayRole || !Value.isValid() || Value.userType() == QMetaType::QString)
    return Value.toString();
  QLocale Locale = FView ? FView->locale() : QLocale();
  Locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return displayText(Value, Locale).replace(QChar::LineSeparator, u'\n');
}

const QString* TZendryDelegate::ShownMarkup(const QString& Display) const {
  // initStyleOption's text is the display role's markup as MarkupOf reads
  // it, unless a line break in it was made a line separator.
  return FMarkupRole == Qt::DisplayRole && !Display.contains(QChar::LineSeparator) ? &Display : nullptr;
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

TZendryDelegate::TLayout& TZendryDelegate::LayoutOf(const QModelIndex& Index, const QFont& Font,
                                                    const QString* Given) const {
  WatchModel(Index.model());
  const QString Source = Given ? *Given : MarkupOf(Index);
  auto Found = FLayouts.find(Index);
  if (Found != FLayouts.end() && Found->Source == Source && Found->Font == Font) return *Found;
  if (Found == FLayouts.end() && FLayouts.size() >= KeptLayoutLimit) FLayouts.clear();
  TLayout L;
  L.Source = Source;
  L.Text = Source.toStdString();
  L.Font = Font;
  L.Drawn = FontFromQFont(Font);
  const QPaintDevice* Device = FView ? FView->viewport() : nullptr;
  TQtMeasureCanvas Canvas(Device);
  Canvas.SetFont(L.Drawn);
  TMarkupLayoutOptions Options;
  Options.Images = FImages;
  // Its size only: the whole text, unwrapped.
  TMarkupLayout Whole = LayoutMarkup(Canvas, L.Text, UnboundedRect(), Options, {}, leWholeText);
  L.MaxWidth = Whole.MaxWidth;
  L.TotalHeight = Whole.TotalHeight;
  L.Plain = std::move(Whole.PlainText);
  return *FLayouts.insert(Index, std::move(L));
}

std::string TZendryDelegate::PlainText(const QModelIndex& Index) const {
  if (!Index.isValid()) return std::string();
  return LayoutOf(Index, FView ? FView->font() : QApplication::font()).Plain;
}

// --- Geometry -------------------------------------------------------------------------------------

namespace {

// The view's own initViewItemOption is protected; a pointer to it taken
// through a class derived from the view's base calls it on any view, each
// kind's override included (a list in icon mode puts the icon on top).
struct TViewOptions : QAbstractItemView {
  static void Init(const QAbstractItemView& View, QStyleOptionViewItem* Option) {
    (View.*&TViewOptions::initViewItemOption)(Option);
  }
};

}  // namespace

QStyleOptionViewItem TZendryDelegate::OptionFor(const QModelIndex& Index) const {
  // The option the view paints Index with, as far as it places the text.
  QStyleOptionViewItem O;
  if (!FView) return O;
  TViewOptions::Init(*FView, &O);
  O.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  O.rect = FView->visualRect(Index);
  initStyleOption(&O, Index);
  O.text.clear();
  return O;
}

const TZendryDelegate::TLayout& TZendryDelegate::PlacedLayout(const QStyleOptionViewItem& Option,
                                                               const QModelIndex& Index, const QString* Source) const {
  TLayout& L = LayoutOf(Index, Option.font, Source);
  const bool MayElide = MayElideIn(Option.textElideMode);
  if (L.Placed && L.MayElide == MayElide && L.Cell == Option.rect) return L;
  if (L.Placed && L.MayElide == MayElide && L.Cell.size() == Option.rect.size()) {
    // The same cell moved: the same layout, somewhere else.
    const QPoint By = Option.rect.topLeft() - L.Cell.topLeft();
    L.Cell = Option.rect;
    L.TextRect.translate(By);
    L.Origin += By;
    return L;
  }
  const int M = TextMargin(Option);
  L.TextRect = TextRectOf(Option).adjusted(M, 0, -M, 0);
  L.Cell = Option.rect;
  L.MayElide = MayElide;
  L.Elided = MayElide && L.MaxWidth > L.TextRect.width() && Option.direction == Qt::LeftToRight;
  // A cell the model aligns (Qt::TextAlignmentRole) places its lines so;
  // one it leaves alone stands at each line's start edge.
  const bool Aligned = Index.data(Qt::TextAlignmentRole).isValid();
  const Qt::Alignment Visual = QStyle::visualAlignment(Option.direction, Option.displayAlignment);
  const TRect Block = MarkupRect(L.TextRect, L.MaxWidth, L.TotalHeight, L.Elided,
                                 Aligned ? Visual & Qt::AlignVertical_Mask : Qt::AlignVCenter);
  L.Origin = QPoint(Block.Left, Block.Top);
  const TRect Local{0, 0, Block.Right - Block.Left, Block.Bottom - Block.Top};
  TQtMeasureCanvas Canvas(FView ? FView->viewport() : nullptr);
  Canvas.SetFont(L.Drawn);
  TMarkupLayoutOptions Options;
  Options.Images = FImages;
  Options.LayoutDirection = Option.direction == Qt::RightToLeft ? tdRightToLeft : tdLeftToRight;
  // A cut text fills its cell: it starts at the left, whatever the alignment.
  if (Aligned && !L.Elided) Options.Align = MarkupAlign(Visual & Qt::AlignHorizontal_Mask);
  L.Laid = LayoutMarkup(Canvas, L.Text, L.Elided ? UnwrappedBlock(Local) : Local, Options);
  L.Shown = Local.Right;
  if (L.Elided) {
    try {
      L.Shown = ElidedRight(Canvas, L.Laid, Local.Right);
    } catch (...) {
      // An image that cannot be read: the cut is where the text ends.
    }
  }
  L.Placed = true;
  ++FLayoutsMade;
  return L;
}

const TZendryDelegate::TLayout& TZendryDelegate::LayoutInView(const QModelIndex& Index) const {
  const auto Found = FLayouts.constFind(Index);
  if (Found != FLayouts.cend() && Found->Placed && Found->Cell == FView->visualRect(Index) &&
      Found->MayElide == MayElideIn(FView->textElideMode()) && Found->Source == MarkupOf(Index))
    return *Found;
  return PlacedLayout(OptionFor(Index), Index);
}

bool TZendryDelegate::HitTest(const TLayout& L, QPoint Point, TMarkupResults& Results) const {
  const int32_t X = Point.x() - L.Origin.x(), Y = Point.y() - L.Origin.y();
  if (L.Elided && X >= L.Shown) return false;
  // An anchor whose closing tag lies beyond the lines that show is hit
  // without a rectangle: the text rectangle then covers it.
  Results.HitRect = ToTRect(L.TextRect.translated(-L.Origin));
  if (!HitTestMarkup(L.Laid, X, Y, Results)) return false;
  TRect& H = Results.HitRect;
  // HitRect's left edge counts from the start of the anchor's line, which
  // stands elsewhere than the block's left on a centred or right-aligned
  // line, and from a right-to-left line's right end on a piece of a line
  // of mixed direction: the part's own left edge is taken, with the one
  // pixel before it that a left-aligned line's offset gives, and on a placed
  // piece its own right edge.
  // (An anchor hit without a rectangle keeps the text rectangle.)
  if (Results.HitAnchor >= 0) {
    H.Left = SubClamped(Results.HitBox.Left, 1);
    if (Results.HitPlaced) H.Right = Results.HitBox.Right;
  }
  if (L.Elided) H.Right = std::min(H.Right, L.Shown);
  // Back in the viewport.
  H = TRect{H.Left + L.Origin.x(), H.Top + L.Origin.y(), H.Right + L.Origin.x(), H.Bottom + L.Origin.y()};
  return true;
}

// --- Painting --------------------------------------------------------------------------------------

void TZendryDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem O = Option;
  initStyleOption(&O, Index);
  // The style draws what a plain item has (background, selection, check box,
  // icon, focus frame) but no text: the markup is drawn over it.
  const QString Display = std::move(O.text);
  O.text.clear();
  const bool Sheet = StyleSheetStyled(O);
  if (!NothingForTheStyle(O, Sheet)) StyleOf(O)->drawControl(QStyle::CE_ItemViewItem, &O, Painter, O.widget);

  const TLayout& L = PlacedLayout(O, Index, ShownMarkup(Display));
  const QRect Text = L.TextRect;
  const bool Selected = O.state & QStyle::State_Selected;
  const bool Enabled = O.state & QStyle::State_Enabled;
  TMarkupPaintOptions Options;
  Options.Selected = Selected;
  Options.ShadowColor = FShadowColor;
  Options.ShadowOffset = FShadowOffset;
  // The hover and the parameter focus are those of the view served; in
  // another view the markup is drawn without them.
  const bool Served = FView && O.widget == FView;
  Options.HoverAnchor = Served && Index == FHoverIndex ? FHoverAnchor : -1;
  if (Served && Index == FFocusIndex && FView->hasFocus()) Options.FocusAnchor = ParamFocus();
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

  // The layout's block has its corner at L.Origin.
  Painter->translate(L.Origin);
  {
    TQtCanvas Canvas(*Painter);
    QPalette Palette = ActivePalette(O);
    if (Sheet) {
      // A style sheet's text colour for the cell, which the style would
      // have drawn its text in, is the markup's text and selected parameters' colour.
      if (const std::optional<QColor> Colour = SheetTextColour(O))
        Palette.setColor(Enabled ? QPalette::Active : QPalette::Disabled,
                         Selected && Enabled ? QPalette::HighlightedText : QPalette::Text, *Colour);
    }
    Canvas.SetPalette(Palette);
    TFont Font = L.Drawn;
    Font.Color = !Enabled ? clGrayText : Selected ? clHighlightText : clWindowText;
    Canvas.SetFont(Font);
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetBrushColor(clNone);
    // A text that fits its rectangle stays in it; a wider or taller one is
    // kept out of the cells beside it.
    if (L.MaxWidth + std::abs(FShadowOffset) > Text.width() || L.TotalHeight > Text.height())
      Canvas.SetClipRect(ToTRect(Text.translated(-L.Origin)));
    try {
      if (L.Elided)
        PaintMarkupElided(Canvas, L.Laid, Text.x() + Text.width() - L.Origin.x(), Options);
      else
        PaintMarkup(Canvas, L.Laid, Options);
    } catch (...) {
      // A bitmap file that cannot be read: the item keeps what was drawn and
      // the other items paint.
    }
  }
  Painter->translate(-L.Origin);
}

std::optional<QColor> TZendryDelegate::SheetTextColour(const QStyleOptionViewItem& O) const {
  // What a style sheet's item rule may select on: the cell's states, its
  // place in the row, its check state, and the colours it starts from (a
  // model's Qt::ForegroundRole is the palette's text); the colour found for
  // one such cell is the colour of every other. Forgotten when the view's
  // style changes (a style sheet set or changed, here or above).
  const TSheetKey Key{uint(O.state), uint(O.features & QStyleOptionViewItem::Alternate), int(O.viewItemPosition),
                      int(O.checkState), O.palette.color(QPalette::Active, QPalette::Text).rgba(),
                      O.palette.color(QPalette::Active, QPalette::HighlightedText).rgba(),
                      O.palette.color(QPalette::Inactive, QPalette::Text).rgba(),
                      O.palette.color(QPalette::Inactive, QPalette::HighlightedText).rgba(), O.widget};
  for (const auto& Known : FSheetColours)
    if (Known.first == Key) return Known.second;
  if (FSheetColours.size() >= 64) FSheetColours.clear();
  const std::optional<QColor> Colour = StyleSheetTextColour(O);
  FSheetColours.emplace_back(Key, Colour);
  return Colour;
}

QSize TZendryDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
  QStyleOptionViewItem O = Option;
  initStyleOption(&O, Index);
  const QString Display = std::move(O.text);
  O.text.clear();
  const QStyle* Style = StyleOf(O);
  QSize Size = Style->sizeFromContents(QStyle::CT_ItemViewItem, &O, QSize(), O.widget);
  const TLayout& L = LayoutOf(Index, O.font, ShownMarkup(Display));
  const int M = TextMargin(O);
  const int VMargin = Style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, O.widget);
  if (IconAboveOrBelow(O)) {
    // The text under (or over) the icon: as wide as the wider of the two.
    Size.setWidth(std::max(Size.width(), L.MaxWidth + 2 * M));
    Size.rheight() += L.TotalHeight + 2 * VMargin;
    return Size;
  }
  Size.rwidth() += L.MaxWidth + 2 * M;
  Size.setHeight(std::max(Size.height(), L.TotalHeight + 2 * VMargin));
  return Size;
}
