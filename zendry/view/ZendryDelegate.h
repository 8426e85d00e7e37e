#pragma once
// TZendryDelegate: markup items with parameters in any Qt item view. An
// item delegate that paints an index's markup (Qt::DisplayRole, or the role
// named by MarkupRole) with the markup engine, in the view's font and
// palette, beside the style's check box, icon, selection and focus look; and
// that makes the index's anchors parameters the user points at, presses and
// changes from the control's popup menu and drop-down list, as a TZendry
// does with its items.
//
// Made with the view it serves: it watches the view's viewport (mouse
// tracking on) for moves and leave, and the view for the keys a view does
// not hand a delegate. Install it as the view's delegate (setItemDelegate,
// or for a column or row) yourself. It serves that one view: installed in
// another view too, it draws the markup there, but its parameters (hover,
// presses, keys) work in the view it was made with only.
//
// Parameters:
//  - hover: the anchor under the pointer is drawn highlighted (Hover,
//    HoverColor, HoverFontColor) and the viewport shows the hand cursor;
//  - a left press on an anchor of an enabled item selects it and makes it
//    current as the view does for any press on it, then emits paramClicked,
//    then runs OnParamClick (a changed value is written back), OnParamPopup
//    (the popup menu of values) and OnParamList (the drop-down list);
//  - a chosen value is written into the model with setData on the markup
//    role, the value as text (its "&", "<", ">" as entities), then
//    paramChanged is emitted. Nothing is written when the value is the one
//    there, the index is gone, or setData refuses; paramChanged then is not
//    emitted either.
//  - Alt+Right and Alt+Left move a parameter focus through the anchors of
//    the current index (a view takes Left and Right for itself: a tree opens
//    and closes, a table moves between columns, and handles Alt+Left and
//    Alt+Right just like them, so Alt adds nothing there; Ctrl and Shift with
//    the arrows already move the current index or extend the selection).
//    Enter presses the focused anchor; Escape leaves the parameter focus.
//    Moving to another index ends it.
//  - hints: over an anchor, with ParamHint, its href or what OnParamHint
//    answers; over an item the delegate had to cut, its whole plain text.
//
// Typing a letter finds the row whose shown text (not its markup) starts
// with it, as the view's keyboardSearch does by the display text, unless
// the key opens an editor.
//
// A text too wide for its cell ends in "…" (Elide, unless the view's
// textElideMode is Qt::ElideNone), its whole plain text the cell's tooltip;
// a parameter partly cut is pressed where it shows.
//
// On a selected row the text that has no colour of its own takes the
// palette's highlighted-text colour; every parameter is drawn in that colour
// too and underlined, so that it stays told apart from the text around it
// on any highlight colour.
//
// Layouts (the measured size and plain text of each index's markup) are
// kept for the indexes painted or measured, and dropped when the model's
// data, layout, rows or the view's font, palette, direction or column widths
// change. Nothing is drawn into a pixmap.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QHash>
#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include "toolkit/graphics/Types.h"
#include "zendry/markup/MarkupLayout.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/control/TZendry.h"

class QAbstractItemView;
class QAbstractItemModel;
class QHelpEvent;
class TPopupListBox;
class TPopupMenu;
class TStrings;

// The hooks' shapes: those of the control's events, with the model index in
// place of the item number.
using TViewParamClickEvent =
    std::function<void(QObject* Sender, const QModelIndex& index, const std::string& href, std::string& value)>;
using TViewParamPopupEvent = std::function<void(QObject* Sender, const QModelIndex& index, const std::string& href,
                                                TStrings& values, bool& DoPopup)>;

class TZendryDelegate : public QStyledItemDelegate {
  Q_OBJECT
  Q_PROPERTY(int MarkupRole READ MarkupRole WRITE SetMarkupRole)
  Q_PROPERTY(bool Hover READ Hover WRITE SetHover)
  Q_PROPERTY(uint HoverColor READ HoverColor WRITE SetHoverColor)
  Q_PROPERTY(uint HoverFontColor READ HoverFontColor WRITE SetHoverFontColor)
  Q_PROPERTY(uint ParamColor READ ParamColor WRITE SetParamColor)
  Q_PROPERTY(bool ParamHint READ ParamHint WRITE SetParamHint)
  Q_PROPERTY(uint ShadowColor READ ShadowColor WRITE SetShadowColor)
  Q_PROPERTY(int ShadowOffset READ ShadowOffset WRITE SetShadowOffset)
  Q_PROPERTY(bool Elide READ Elide WRITE SetElide)

 public:
  // Serves View: parented to it, watching it and its viewport.
  explicit TZendryDelegate(QAbstractItemView* View);
  ~TZendryDelegate() override;

  // --- Properties (initial values those of a new TZendry) ---------------------------
  int MarkupRole() const { return FMarkupRole; }
  void SetMarkupRole(int Role);
  bool Hover() const { return FHover; }
  void SetHover(bool Hover);
  TColor HoverColor() const { return FHoverColor; }
  void SetHoverColor(TColor Color);
  TColor HoverFontColor() const { return FHoverFontColor; }
  void SetHoverFontColor(TColor Color);
  TColor ParamColor() const { return FParamColor; }
  void SetParamColor(TColor Color);
  bool ParamHint() const { return FParamHint; }
  void SetParamHint(bool ParamHint) { FParamHint = ParamHint; }
  TColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor Color);
  int32_t ShadowOffset() const { return FShadowOffset; }
  void SetShadowOffset(int32_t Offset);
  // True: a text too wide for its cell ends in "…" on its line (in the
  // font and colours it is cut in), and shows whole as the tooltip; false:
  // it wraps, and what does not fit the cell is not drawn.
  bool Elide() const { return FElide; }
  void SetElide(bool Elide);
  // The image list of "idx:" images; not owned.
  const TImageList* Images() const { return FImages; }
  void SetImages(const TImageList* Images);

  // --- QStyledItemDelegate --------------------------------------------------------------
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  bool helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                 const QModelIndex& Index) override;

  // --- State, read-only -------------------------------------------------------------------
  QAbstractItemView* View() const { return FView; }
  // The index whose anchor the pointer is over (invalid for none), and that
  // anchor's number (from 1) and href.
  QModelIndex HoverIndex() const { return FHoverIndex; }
  int32_t HoverAnchor() const { return FHoverAnchor; }
  const std::string& HoverHref() const { return FHoverHref; }
  // The parameter focus: an anchor (from 0) of the view's current index, -1 for none.
  int32_t ParamFocus() const;
  void SetParamFocus(int32_t Anchor);
  // The index's markup without its tags, as drawn (entities decoded).
  std::string PlainText(const QModelIndex& Index) const;
  // How many layouts are kept (for tests of when they are dropped), and how
  // many times the delegate has laid an index out in its cell.
  int32_t KeptLayouts() const { return int32_t(FLayouts.size()); }
  int64_t LayoutsMade() const { return FLayoutsMade; }
  // Where the anchor under the viewport point lies: its href (empty for
  // none), its number (from 1) and its rectangle in the viewport.
  std::string ParamAt(const QPoint& Point, QModelIndex* Index = nullptr, int32_t* Anchor = nullptr,
                      QRect* Rect = nullptr) const;
  TPopupMenu* ParamMenu() const { return FParamMenu.get(); }
  TPopupListBox* ParamListBox() const { return FParamListBox; }

  // --- Hooks -------------------------------------------------------------------------------------
  // As the control's OnParamClick, OnParamPopup, OnParamList and OnParamHint.
  TViewParamClickEvent OnParamClick;
  TViewParamPopupEvent OnParamPopup;
  TViewParamPopupEvent OnParamList;
  TParamHintEvent OnParamHint;

 Q_SIGNALS:
  void paramClicked(const QModelIndex& index, const QString& href);
  void paramChanged(const QModelIndex& index, const QString& href, const QString& oldvalue,
                    const QString& newvalue);

 protected:
  bool editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  struct TLayout {
    QString Source;  // the markup as the model gave it
    std::string Text;  // the same as UTF-8
    QFont Font;
    TFont Drawn;  // Font as the canvases take it
    int32_t MaxWidth = 0;  // the widest line, the whole text laid out unwrapped
    int32_t TotalHeight = 0;
    std::string Plain;
    // Where it was placed last: the cell, and the rectangle the style gives
    // its text in it (a pointer move over the same cell asks the style
    // nothing); the markup laid out for it, in a block whose corner (0, 0)
    // stands at Origin of the viewport, so that a cell that only moves (the
    // view scrolls) keeps it.
    bool Placed = false;
    QRect Cell, TextRect;
    QPoint Origin;
    TMarkupLayout Laid;
    // Cut with "…" (Elide, and too wide for TextRect), from Shown on in the
    // block: laid out with no right edge, painted cut at the text's right.
    // MayElide: what Elide and the view's elide mode allowed when placed.
    bool MayElide = false;
    bool Elided = false;
    int32_t Shown = 0;
  };

  // The layout of Index's markup in Font; made or taken from those kept.
  // Source is the markup when the caller has read it already.
  TLayout& LayoutOf(const QModelIndex& Index, const QFont& Font, const QString* Source = nullptr) const;
  // The same, placed in Option's cell; Option is initialised for Index,
  // without its text.
  const TLayout& PlacedLayout(const QStyleOptionViewItem& Option, const QModelIndex& Index,
                              const QString* Source = nullptr) const;
  // The layout as Index shows in the view now.
  const TLayout& LayoutInView(const QModelIndex& Index) const;
  // The anchors of L that show: those of its lines, and when it is cut with
  // "…", those that begin before the cut.
  int32_t ShownAnchors(const TLayout& L) const;
  // The anchor at the viewport point in L: as HitTestMarkup, in viewport coordinates.
  bool HitTest(const TLayout& L, QPoint Point, TMarkupResults& Results) const;
  QString MarkupOf(const QModelIndex& Index) const;
  // Display, the text initStyleOption gave, when it is MarkupOf's; else null.
  const QString* ShownMarkup(const QString& Display) const;
  // The style option the view paints Index with (initialised for it, its text left out).
  QStyleOptionViewItem OptionFor(const QModelIndex& Index) const;
  void DropLayouts() const;
  // The text colour a style sheet gives a cell painted with O, if any; kept
  // for the cells alike, forgotten when the view's style changes.
  std::optional<QColor> SheetTextColour(const QStyleOptionViewItem& O) const;
  // Whether a text too wide is cut in a view eliding as Mode says: a view
  // that elides no text (Qt::ElideNone) has none cut by the delegate either.
  bool MayElideIn(Qt::TextElideMode Mode) const { return FElide && Mode != Qt::ElideNone; }
  void WatchModel(const QAbstractItemModel* Model) const;
  void Repaint(const QModelIndex& Index, const QRect& Rect = QRect()) const;

  // The pointer moved to Point of the viewport (kept as where it is).
  void PointerMoved(const QPoint& Point);
  void PointerLeft();
  // The hover where the pointer is now (the platform's cursor): a move there
  // when it is over the viewport, else a leave. An open menu or drop-down
  // list takes the pointer's moves, so this follows their closing.
  void FollowPointer();
  // The items moved under a pointer that did not (a scroll, a column resized).
  void PointerStill();
  bool KeyPressed(QKeyEvent* Event);
  // A typed key finding a row by the text it shows, as the view's
  // keyboardSearch does by its display text; false for a key that types nothing.
  bool SearchKey(const QKeyEvent& Key);
  QString SearchText(const QModelIndex& Index) const;
  // The click, menu and list steps of a press on the anchor Href of Index,
  // whose rectangle in the viewport is Rect.
  void PressParam(const QModelIndex& Index, const std::string& Href, const QRect& Rect);
  // The view's pressed signal: runs the parameter press editorEvent let through.
  void PressedInView(const QModelIndex& Index);
  void ShowParamMenu(const QPersistentModelIndex& Index, const std::string& Href, const QRect& Rect,
                     const TStrings& Values);
  void ShowParamList(const QPersistentModelIndex& Index, const std::string& Href, const QRect& Rect,
                     const TStrings& Values, const std::string& Current);
  // The corner, in the viewport, a picker for the anchor at Rect opens from.
  QPoint PickerCorner(const QRect& Rect) const;
  // Writes Value into Href of Index and emits paramChanged; false, with
  // nothing written or emitted, when it cannot or need not.
  bool WriteBack(const QPersistentModelIndex& Index, const std::string& Href, const std::string& Value);

  // Is the view there and still a view? The delegate is the view's child:
  // while the view is destroyed it stops being a QAbstractItemView before
  // the delegate goes, and what it sends then (a focus change) is left alone.
  bool ViewAlive() const;

  QPointer<QAbstractItemView> FView;
  QPointer<QObject> FViewObject;  // the same view, read without a cast
  int FMarkupRole = Qt::DisplayRole;
  bool FHover = TZendryDefaults::Hover;
  TColor FHoverColor = TZendryDefaults::HoverColor;
  TColor FHoverFontColor = TZendryDefaults::HoverFontColor;
  TColor FParamColor = TZendryDefaults::ParamColor;
  bool FParamHint = TZendryDefaults::ParamHint;
  TColor FShadowColor = TZendryDefaults::ShadowColor;
  int32_t FShadowOffset = TZendryDefaults::ShadowOffset;
  const TImageList* FImages = nullptr;
  bool FElide = true;

  struct TSheetKey {
    uint State, Features;
    int Position, Check;
    QRgb Text, HighlightedText, InactiveText, InactiveHighlightedText;
    const QWidget* Widget;
    bool operator==(const TSheetKey&) const = default;
  };
  mutable std::vector<std::pair<TSheetKey, std::optional<QColor>>> FSheetColours;

  mutable QHash<QModelIndex, TLayout> FLayouts;
  mutable int64_t FLayoutsMade = 0;
  mutable QPointer<const QAbstractItemModel> FModel;
  mutable QMetaObject::Connection FModelConnections[8];

  // Where the pointer last moved in the viewport, while it is there.
  QPoint FPointer;
  bool FPointerIn = false;

  QPersistentModelIndex FHoverIndex;
  int32_t FHoverAnchor = -1;
  std::string FHoverHref;
  QRect FHoverRect;
  bool FCursorSaved = false;
  bool FHadCursor = false;
  QCursor FSavedCursor;

  // A press on a parameter the view is handling (selection first).
  QPersistentModelIndex FPressIndex;
  std::string FPressHref;
  QRect FPressRect;
  // The item whose parameter the last press was: its release is the parameter's.
  QPersistentModelIndex FParamPressed;

  QPersistentModelIndex FFocusIndex;
  int32_t FFocusAnchor = -1;

  QString FSearchInput;
  QElapsedTimer FSearchClock;

  std::unique_ptr<TPopupMenu> FParamMenu;
  QPersistentModelIndex FMenuIndex;
  std::string FMenuHref;
  QPointer<TPopupListBox> FParamListBox;
  QPointer<QObject> FParamListObject;  // the same list, read without a cast
};
