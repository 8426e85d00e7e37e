// TZendryDelegate: the pointer, keys and hints over a view's items, the
// pickers and the write-back into the model.
//
// A view hands its delegate presses, releases, double clicks and the keys it
// does not use itself (editorEvent), but neither pointer moves nor Enter nor
// Escape: those come from filtering the view's and its viewport's events.
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QTreeView>

#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/controls/HandOff.h"
#include "toolkit/controls/MenuItem.h"
#include "toolkit/controls/PopupMenu.h"
#include "toolkit/controls/StringList.h"
#include "toolkit/qt/QtFonts.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/control/ParamMenu.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/ElideMarkup.h"
#include "zendry/markup/MarkupText.h"
#include "zendry/markup/ParamText.h"
#include "zendry/markup/ValueText.h"
#include "zendry/view/ViewLayout.h"
#include "zendry/view/ZendryAccessibleModel.h"  // MarkupPlainText
#include "zendry/view/ZendryDelegate.h"

namespace {

QString ToQString(const std::string& S) { return QString::fromStdString(S); }

// The value of Href in Markup as it is drawn: its entities decoded. The
// hooks and signals see values as the person reads them.
std::string ShownParam(const QString& Markup, std::string_view Href) {
  return ShownValue(FindParamValue(Markup.toStdString(), Href).Value);
}

}  // namespace

// --- The hit test ------------------------------------------------------------------------------

std::string TZendryDelegate::ParamAt(const QPoint& Point, QModelIndex* IndexOut, int32_t* AnchorOut,
                                     QRect* RectOut) const {
  if (IndexOut) *IndexOut = QModelIndex();
  if (AnchorOut) *AnchorOut = -1;
  if (!FView) return std::string();
  const QModelIndex Index = FView->indexAt(Point);
  if (!Index.isValid() || FView->itemDelegateForIndex(Index) != this) return std::string();
  const TLayout& L = LayoutInView(Index);
  if (!L.TextRect.contains(Point)) return std::string();
  TMarkupResults Results;
  if (!HitTest(L, Point, Results)) return std::string();
  if (IndexOut) *IndexOut = Index;
  if (AnchorOut) *AnchorOut = Results.HitAnchor;
  if (RectOut) *RectOut = ToQRect(Results.HitRect);
  return Results.HitHref;
}

int32_t TZendryDelegate::ShownAnchors(const TLayout& L) const {
  int32_t N = 0;
  for (const TMarkupAnchor& Anchor : L.Laid.Anchors) {
    if (L.Elided && !Anchor.Frames.empty() && Anchor.Frames.front().Left >= L.Shown) break;
    ++N;
  }
  return N;
}

// --- Pointer ------------------------------------------------------------------------------------

void TZendryDelegate::PointerMoved(const QPoint& Point) {
  FPointer = Point;
  FPointerIn = true;
  QModelIndex Index;
  int32_t Anchor = -1;
  QRect Rect;
  std::string Href = ParamAt(Point, &Index, &Anchor, &Rect);
  // A disabled item's parameters take no hover and no hand cursor.
  if (Index.isValid() && !(Index.flags() & Qt::ItemIsEnabled)) Href.clear();
  if (Href.empty()) Anchor = -1, Index = QModelIndex();
  if (Index != QModelIndex(FHoverIndex) || Anchor != FHoverAnchor) {
    if (FHover && FHoverIndex.isValid()) Repaint(FHoverIndex);
    FHoverIndex = Index;
    FHoverAnchor = Anchor;
    FHoverRect = Rect;
    FHoverHref = Href;
    if (FHover && Index.isValid()) Repaint(Index);
  }
  QWidget* Viewport = FView->viewport();
  if (!Href.empty() && !FCursorSaved) {
    FHadCursor = Viewport->testAttribute(Qt::WA_SetCursor);
    FSavedCursor = Viewport->cursor();
    FCursorSaved = true;
    Viewport->setCursor(Qt::PointingHandCursor);
  } else if (Href.empty() && FCursorSaved) {
    FCursorSaved = false;
    if (FHadCursor)
      Viewport->setCursor(FSavedCursor);
    else
      Viewport->unsetCursor();
  }
}

void TZendryDelegate::PointerStill() {
  // The items moved under the pointer: once the view has placed them, the
  // hover is looked at again where the pointer last moved to.
  if (!FPointerIn) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (FPointerIn && FView) RunGuarded([this] { PointerMoved(FPointer); });
      },
      Qt::QueuedConnection);
}

void TZendryDelegate::PointerLeft() {
  FPointerIn = false;
  if (FHover && FHoverIndex.isValid()) Repaint(FHoverIndex);
  FHoverIndex = QPersistentModelIndex();
  FHoverAnchor = -1;
  FHoverHref.clear();
  if (FCursorSaved && FView) {
    FCursorSaved = false;
    if (FHadCursor)
      FView->viewport()->setCursor(FSavedCursor);
    else
      FView->viewport()->unsetCursor();
  }
}

void TZendryDelegate::FollowPointer() {
  if (!FView) return;
  QWidget* Viewport = FView->viewport();
  const QPoint Global = QCursor::pos();
  if (QApplication::widgetAt(Global) == Viewport) {
    PointerMoved(Viewport->mapFromGlobal(Global));
  } else {
    PointerLeft();
  }
}

bool TZendryDelegate::editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                                  const QModelIndex& Index) {
  const QEvent::Type Type = Event->type();
  if ((Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonDblClick) && FView) {
    auto* Mouse = static_cast<QMouseEvent*>(Event);
    QRect Rect;
    QModelIndex Hit;
    const std::string Href =
        Mouse->button() == Qt::LeftButton ? ParamAt(Mouse->position().toPoint(), &Hit, nullptr, &Rect) : std::string();
    // A parameter of this view's enabled item; a disabled item's
    // parameters are drawn but not pressed, as a disabled item is not.
    const bool Live = !Href.empty() && Hit == Index && Option.widget == FView && (Index.flags() & Qt::ItemIsEnabled);
    if (Live && Type == QEvent::MouseButtonPress) {
      // The view selects the item and makes it current after asking its
      // delegate, as a press anywhere on the item does (Shift and Ctrl
      // extend or toggle the selection alike); the parameter's press
      // follows once the view says the item was pressed (PressedInView).
      FPressIndex = Index;
      FPressHref = Href;
      FPressRect = Rect;
      return false;
    }
    if (Live) {
      // The second press of a double click: the item is current and
      // selected already; no editor opens.
      FFocusAnchor = -1;
      FParamPressed = Index;
      PressParam(Index, Href, Rect);
      return true;  // the press is the parameter's, also when the hooks removed the row
    }
  }
  if (Type == QEvent::MouseButtonRelease && FParamPressed.isValid() && QModelIndex(FParamPressed) == Index) {
    // The release of a parameter's press: it is the parameter's too, so a
    // click on a selected item's parameter opens no editor (SelectedClicked)
    // and does not activate the item.
    FParamPressed = QPersistentModelIndex();
    return true;
  }
  if (Type == QEvent::KeyPress && FView && Option.widget == FView && Index == FView->currentIndex()) {
    // The view hands the current item a typed key (AnyKeyPressed) before it
    // searches the rows for it by their display text, the markup, tags and
    // all; where that key opens no editor, the delegate searches by the
    // text the rows show.
    auto* Key = static_cast<QKeyEvent*>(Event);
    const Qt::ItemFlags Flags = Model->flags(Model->buddy(Index));
    const bool Edits = (FView->editTriggers() & QAbstractItemView::AnyKeyPressed) && (Flags & Qt::ItemIsEditable) &&
                       (Flags & Qt::ItemIsEnabled);
    if (!Edits && SearchKey(*Key)) return true;
  }
  return QStyledItemDelegate::editorEvent(Event, Model, Option, Index);
}

// --- Typing to find a row -----------------------------------------------------------------

namespace {

// The row after Index as the view shows its rows (a tree's open children
// in their places), the first one after the last.
QModelIndex NextRow(const QAbstractItemView& View, const QModelIndex& Index) {
  const QAbstractItemModel* Model = Index.model();
  QModelIndex Next;
  if (const auto* Tree = qobject_cast<const QTreeView*>(&View))
    Next = Tree->indexBelow(Index);
  else if (Index.row() + 1 < Model->rowCount(Index.parent()))
    Next = Index.siblingAtRow(Index.row() + 1);
  if (Next.isValid()) return Next;
  return Model->index(0, Index.column(), qobject_cast<const QTreeView*>(&View) ? View.rootIndex() : Index.parent());
}

}  // namespace

QString TZendryDelegate::SearchText(const QModelIndex& Index) const {
  if (FView->itemDelegateForIndex(Index) != this) return Index.data(Qt::DisplayRole).toString();
  const QString Markup = MarkupOf(Index);
  const auto Kept = FLayouts.constFind(Index);
  if (Kept != FLayouts.cend() && Kept->Source == Markup) {
    QString Plain = ToQString(Kept->Plain);
    Plain.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return Plain.trimmed();
  }
  return MarkupPlainText(Markup);
}

bool TZendryDelegate::SearchKey(const QKeyEvent& Key) {
  // As the view's keyboardSearch: keys typed within the keyboard input
  // interval add up; a new search, or the same letter again, starts at the
  // row after the current one; the first enabled row whose text starts with
  // what was typed (in any case) becomes current, the search wrapping round.
  const QString Typed = Key.text();
  if (Typed.isEmpty() || !Typed.front().isPrint() || Key.key() == Qt::Key_Space || Key.key() == Qt::Key_Select ||
      (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  QModelIndex Start = FView->currentIndex();
  const QAbstractItemModel* Model = FView->model();
  if (!Model) return false;
  if (!Start.isValid()) Start = Model->index(0, 0, FView->rootIndex());
  if (!Start.isValid()) return false;
  bool SkipRow = false;
  if (!FSearchClock.isValid() || FSearchClock.restart() > QApplication::keyboardInputInterval()) {
    FSearchClock.start();
    FSearchInput = Typed;
    SkipRow = FView->currentIndex().isValid();
  } else {
    FSearchInput += Typed;
  }
  const bool SameKey = FSearchInput.size() > 1 && FSearchInput.count(FSearchInput.back()) == FSearchInput.size();
  if (SameKey) SkipRow = true;
  const QString Search = SameKey ? QString(FSearchInput.front()) : FSearchInput;
  if (SkipRow) Start = NextRow(*FView, Start);
  QModelIndex Row = Start;
  do {
    if ((Row.flags() & Qt::ItemIsEnabled) && SearchText(Row).startsWith(Search, Qt::CaseInsensitive)) {
      FView->setCurrentIndex(Row);
      break;
    }
    Row = NextRow(*FView, Row);
  } while (Row.isValid() && Row != Start);
  return true;
}

void TZendryDelegate::PressedInView(const QModelIndex& Index) {
  // The view emits pressed at the end of its handling of a press on an
  // enabled item; the press the delegate let through is the parameter's.
  const QPersistentModelIndex Pressed = FPressIndex;
  FPressIndex = QPersistentModelIndex();
  if (!Pressed.isValid() || QModelIndex(Pressed) != Index) return;
  FFocusAnchor = -1;
  FParamPressed = Pressed;
  PressParam(Pressed, FPressHref, FPressRect);
}

void TZendryDelegate::PressParam(const QModelIndex& Pressed, const std::string& Href, const QRect& Rect) {
  // Held across the application's hooks and the pickers' loops, which may
  // remove the row, or the view with this delegate: every step looks whether
  // both are still there. The hooks are called through copies, so that one
  // deleting the delegate runs to its end.
  const QPersistentModelIndex Index(Pressed);
  const THandOff Self(this);
  auto Gone = [&] { return !Self.Alive() || !FView || !Index.isValid(); };
  Q_EMIT paramClicked(Index, ToQString(Href));
  if (Gone()) return;
  if (OnParamClick) {
    const std::string Old = ShownParam(MarkupOf(Index), Href);
    std::string Value = Old;
    (void)Self.Call(OnParamClick, this, Index, Href, Value);
    if (Gone()) return;
    if (Value != Old) WriteBack(Index, Href, Value);
    if (Gone()) return;
  }
  if (OnParamPopup) {
    TStringList Values;
    bool DoPopup = false;
    (void)Self.Call(OnParamPopup, this, Index, Href, Values, DoPopup);
    if (Gone()) return;
    if (DoPopup) ShowParamMenu(Index, Href, Rect, Values);
    if (Gone()) return;
  }
  if (OnParamList) {
    const std::string Current = ShownParam(MarkupOf(Index), Href);
    TStringList Values;
    bool DoPopup = false;
    (void)Self.Call(OnParamList, this, Index, Href, Values, DoPopup);
    if (Gone()) return;
    if (DoPopup) ShowParamList(Index, Href, Rect, Values, Current);
  }
}

// --- Pickers ----------------------------------------------------------------------------------------

void TZendryDelegate::ShowParamMenu(const QPersistentModelIndex& Index, const std::string& Href, const QRect& Rect,
                                    const TStrings& Values) {
  if (!FParamMenu) FParamMenu = std::make_unique<TPopupMenu>();
  while (FParamMenu->Count() > 0) delete FParamMenu->Items(0);
  const int32_t N = Values.Count();
  for (int32_t I = 0; I < N; ++I) {
    auto* Entry = new TMenuItem(this);
    Entry->SetCaption(Values[I]);
    Entry->OnClick = [this](QObject* Sender) {
      const auto* Chosen = qobject_cast<const TMenuItem*>(Sender);
      if (!Chosen) return;
      // "&" marks the entry's mnemonic; all of them go, a doubled one too.
      std::string Value = Chosen->Caption();
      Value.erase(std::remove(Value.begin(), Value.end(), '&'), Value.end());
      WriteBack(FMenuIndex, FMenuHref, Value);
    };
    FParamMenu->Add(Entry);
  }
  CheckShownValue(*FParamMenu, ShownParam(MarkupOf(Index), Href));
  FMenuIndex = Index;
  FMenuHref = Href;
  // Laid out as the view is; mirrored, its right edge ends where the anchor does.
  QMenu& Menu = *FParamMenu->Menu();
  Menu.setLayoutDirection(FView->layoutDirection());
  QPoint P = FView->viewport()->mapToGlobal(PickerCorner(Rect));
  if (FView->layoutDirection() == Qt::RightToLeft) P.rx() -= Menu.sizeHint().width();
  // The menu's loop may delete the delegate; the menu had the pointer's
  // moves, so the hover follows the pointer once it has closed.
  const QPointer<TZendryDelegate> Self(this);
  FParamMenu->Popup(P.x(), P.y());
  if (Self) FollowPointer();
}

QPoint TZendryDelegate::PickerCorner(const QRect& Rect) const {
  // Under the anchor: at its left edge, or past its right one in a
  // right-to-left view (the picker then ends there).
  return FView->layoutDirection() == Qt::RightToLeft ? Rect.bottomRight() + QPoint(1, 1)
                                                     : Rect.bottomLeft() + QPoint(0, 1);
}

void TZendryDelegate::ShowParamList(const QPersistentModelIndex& Index, const std::string& Href, const QRect& Rect,
                                    const TStrings& Values, const std::string& Current) {
  if (!FParamListBox) {
    FParamListBox = new TPopupListBox();
    FParamListObject = FParamListBox.data();
    // Its hiding is watched: the list had the pointer's moves.
    FParamListBox->installEventFilter(this);
  }
  const QPoint P = FView->viewport()->mapToGlobal(PickerCorner(Rect));
  const int AboveBottom = FView->viewport()->mapToGlobal(Rect.topLeft()).y();
  FParamListBox->ShowValues(
      FView, P.x(), P.y(), AboveBottom, Values, Current,
      [this, Index, Href](const std::string& Value, bool) { WriteBack(Index, Href, Value); },
      /*EndAtX*/ FView->layoutDirection() == Qt::RightToLeft,
      // A press on the same anchor closes the list, as on a combo box.
      [this, Index, Href](QPoint Global) {
        const QPoint At = FView->viewport()->mapFromGlobal(Global);
        if (!FView->viewport()->rect().contains(At)) return false;
        QModelIndex Pressed;
        const std::string Hit = ParamAt(At, &Pressed);
        return Pressed.isValid() && Pressed == QModelIndex(Index) && !Hit.empty() && SameAsciiText(Hit, Href);
      });
}

bool TZendryDelegate::WriteBack(const QPersistentModelIndex& Index, const std::string& Href, const std::string& Value) {
  if (!Index.isValid()) return false;
  auto* Model = const_cast<QAbstractItemModel*>(Index.model());
  std::string Text = MarkupOf(Index).toStdString();
  const TParamMatch Match = FindParamValue(Text, Href);
  if (!Match.Found) return false;
  const std::string Old = ShownValue(Match.Value);
  if (Value == Old) return false;
  if (!ReplaceParamValue(Text, Href, MarkupValue(Value))) return false;
  if (!Model->setData(Index, ToQString(Text), FMarkupRole)) return false;
  Q_EMIT paramChanged(Index, ToQString(Href), ToQString(Old), ToQString(Value));
  return true;
}

// --- Keys -------------------------------------------------------------------------------------------------

int32_t TZendryDelegate::ParamFocus() const {
  if (!FView || FFocusAnchor < 0 || !FFocusIndex.isValid()) return -1;
  return QModelIndex(FFocusIndex) == FView->currentIndex() ? FFocusAnchor : -1;
}

void TZendryDelegate::SetParamFocus(int32_t Anchor) {
  if (!FView) return;
  const QModelIndex Current = FView->currentIndex();
  int32_t Count = 0;
  if (Current.isValid() && (Current.flags() & Qt::ItemIsEnabled) && FView->itemDelegateForIndex(Current) == this) {
    Count = ShownAnchors(LayoutInView(Current));
  }
  const int32_t Now = std::clamp(Anchor, int32_t(-1), Count - 1);
  if (FFocusIndex.isValid()) Repaint(FFocusIndex);
  FFocusIndex = Current;
  FFocusAnchor = Now;
  if (Current.isValid()) Repaint(Current);
}

bool TZendryDelegate::KeyPressed(QKeyEvent* Event) {
  const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
  const int Key = Event->key();
  // The keys are the parameters' where the current item is this delegate's;
  // on another delegate's (a column of its own) they are the view's.
  const QModelIndex Current = FView->currentIndex();
  if (Current.isValid() && FView->itemDelegateForIndex(Current) != this) return false;
  if (Mods == Qt::AltModifier && (Key == Qt::Key_Right || Key == Qt::Key_Left)) {
    const int32_t Focus = ParamFocus();
    SetParamFocus(Key == Qt::Key_Right ? Focus + 1 : std::max(Focus - 1, int32_t(-1)));
    return true;
  }
  // Without a current item the view gives no delegate a typed key and
  // searches the markup itself: the delegate searches from the first row.
  if (!Current.isValid()) {
    const QModelIndex First = FView->model() ? FView->model()->index(0, 0, FView->rootIndex()) : QModelIndex();
    if (First.isValid() && FView->itemDelegateForIndex(First) == this) return SearchKey(*Event);
  }
  const int32_t Focus = ParamFocus();
  if (Focus < 0 || Mods != Qt::NoModifier) return false;
  if (Key == Qt::Key_Escape) {
    SetParamFocus(-1);
    return true;
  }
  if (Key != Qt::Key_Return && Key != Qt::Key_Enter) return false;
  const TLayout& L = LayoutInView(Current);
  if (Focus >= ShownAnchors(L)) return true;
  const TMarkupAnchor& Anchor = L.Laid.Anchors[size_t(Focus)];
  // Pressed where a press on it lands: the rectangle a hit on the middle of
  // its last focus frame (its part on its last line) gives, which has the
  // anchor's drawn left edge on an aligned line or a piece of mixed
  // direction; else its hit rectangle, whose left edge is its offset in its
  // line. One that closes beyond the lines shown is pressed on the text
  // rectangle.
  QRect At = L.TextRect;
  if (Anchor.Closed) {
    const TRect& H = Anchor.HitRect;
    At = QRect(QPoint(H.Left, H.Top) + L.Origin, QPoint(H.Right - 1, H.Bottom - 1) + L.Origin);
    if (!Anchor.Frames.empty()) {
      const TRect& Frame = Anchor.Frames.back();
      const QPoint Middle = QPoint(int32_t((int64_t(Frame.Left) + Frame.Right) / 2),
                                   int32_t((int64_t(Frame.Top) + Frame.Bottom) / 2)) + L.Origin;
      TMarkupResults Results;
      if (HitTest(L, Middle, Results) && Results.HitAnchor == Anchor.Number) At = ToQRect(Results.HitRect);
    }
  }
  PressParam(Current, Anchor.Href, At);
  return true;
}

// --- Events of the view and its viewport --------------------------------------------------------------------

bool TZendryDelegate::eventFilter(QObject* Watched, QEvent* Event) {
  // Only the events below are looked at; a widget being destroyed sends
  // others (QEvent::Destroy) while it is no longer a view.
  const QEvent::Type Type = Event->type();
  switch (Type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      break;
    case QEvent::Hide:
      // The drop-down list has closed: once its choice is written, the
      // hover follows the pointer, whose moves the list had.
      if (Watched == FParamListObject.data() && ViewAlive())
        QMetaObject::invokeMethod(
            this, [this] { RunGuarded([this] { FollowPointer(); }); }, Qt::QueuedConnection);
      return false;
    default:
      return false;
  }
  if (!ViewAlive()) return false;
  bool Taken = false;
  RunGuarded([&] {
    if (Watched == FView->viewport()) {
      if (Type == QEvent::MouseMove)
        PointerMoved(static_cast<QMouseEvent*>(Event)->position().toPoint());
      else if (Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonRelease) {
        FPressIndex = QPersistentModelIndex();  // a press let through is answered within its own event
        if (Type == QEvent::MouseButtonPress) FParamPressed = QPersistentModelIndex();
      }
      else if (Type == QEvent::Leave)
        PointerLeft();
    } else if (Watched == FView) {
      if (Type == QEvent::KeyPress)
        Taken = KeyPressed(static_cast<QKeyEvent*>(Event));
      else if (Type == QEvent::ShortcutOverride) {
        // Enter and Escape on a focused parameter are the view's, not a
        // dialog's default button's or a shortcut's.
        auto* Key = static_cast<QKeyEvent*>(Event);
        const bool Ours = ParamFocus() >= 0 && Key->modifiers() == Qt::NoModifier &&
                          (Key->key() == Qt::Key_Escape || Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter);
        if (Ours) Event->accept();
      } else if (Type == QEvent::FontChange || Type == QEvent::PaletteChange ||
                 Type == QEvent::LayoutDirectionChange || Type == QEvent::StyleChange) {
        DropLayouts();
        FSheetColours.clear();
      }
      else if (Type == QEvent::FocusOut || Type == QEvent::FocusIn) {
        if (ParamFocus() >= 0) Repaint(FFocusIndex);
      }
    }
  });
  return Taken;
}

// --- Hints --------------------------------------------------------------------------------------------------------

bool TZendryDelegate::helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                                const QModelIndex& Index) {
  // Hints are the served view's; another view's items have the plain delegate's.
  if (Event->type() == QEvent::ToolTip && Index.isValid() && View == FView) {
    const std::string Href = ParamAt(Event->pos());
    if (!Href.empty() && FParamHint) {
      std::string Hint = Href;
      bool Show = true;
      // The hook may delete the delegate, or the view.
      const QPointer<QAbstractItemView> ViewThere(View);
      if (!THandOff(this).Call(OnParamHint, this, Href, Hint, Show) || !ViewThere) return true;
      if (Show && !Hint.empty()) {
        QToolTip::showText(Event->globalPos(), ToQString(Hint), View->viewport());
        return true;
      }
    }
    // An item cut at its cell's edge shows its whole text, unless the model
    // has a tooltip of its own.
    if (!Index.data(Qt::ToolTipRole).isValid()) {
      const TLayout& L = LayoutInView(Index);
      if (L.Elided && !L.Plain.empty()) {
        QToolTip::showText(Event->globalPos(), ToQString(L.Plain), View->viewport());
        return true;
      }
    }
  }
  return QStyledItemDelegate::helpEvent(Event, View, Option, Index);
}
