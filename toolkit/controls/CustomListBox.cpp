// TCustomListBox: items, properties, geometry and the window's lifecycle.
// Painting is in CustomListBoxPaint.cpp, input in CustomListBoxInput.cpp.
#include "toolkit/controls/CustomListBox.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "toolkit/controls/ItemTracker.h"
#include "toolkit/controls/ListBoxStrings.h"
#include "toolkit/controls/ListError.h"
#include "toolkit/controls/ListItemStore.h"
#include "toolkit/controls/PopupMenu.h"
#include "toolkit/qt/QtCanvas.h"
#include "toolkit/qt/QtFonts.h"

namespace {

// A popup (WS_POPUP) window is Qt's popup: a top-level window placed in
// screen coordinates that the window system neither decorates nor
// activates, which takes the keyboard while it is open, hears of every
// press (inside it or not) and is dismissed when another window becomes
// active. That is what a drop-down list needs on every platform, and the
// only top-level kind that a Wayland compositor lets the program place.
// Frameless said outright: a platform that would otherwise draw a frame
// around it (the offscreen one does) places the list itself at its position.
Qt::WindowFlags WindowFlagsFor(const TCreateParams& Params) {
  return (Params.Style & WS_POPUP) ? (Qt::Popup | Qt::FramelessWindowHint) : Qt::WindowFlags(Qt::Widget);
}

// Keeps row positions in range: row 200,000,000 at 20 pixels lies at 4,000,000,000, which becomes
// 2,147,483,647 and does not wrap to a negative number.
int32_t ClampToInt(int64_t Value) {
  return int32_t(std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

TCustomListBox::TCustomListBox(QWidget* Owner)
    : QAbstractScrollArea(Owner),
      FStore(std::make_unique<TListItemStore>()),
      FItems(std::make_unique<TListBoxStrings>(*this)) {
  FCollator.setCaseSensitivity(Qt::CaseInsensitive);
  // The list paints every pixel itself, the background in its erase step;
  // what it does not repaint keeps its last pixels, as on a desktop window.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(1);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // As any Qt widget, the list starts in the font its parent gives it (the
  // application's when it has none); later changes come as FontChange.
  // Nothing is shown yet: nothing to repaint.
  FFont = FontFromQFont(font(), FFont);
}

TCustomListBox::~TCustomListBox() {
  // A derived control has released its per-item state in its own destructor;
  // what is left here is the plain store.
  FBoundCanvas.reset();
  FMeasureCanvas.reset();
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FHandleAllocated = false;
  // A tracker may outlive the list. Clearing its FList keeps its later Release from reaching into
  // a destroyed vector.
  for (TItemTracker* Tracker : FTrackers) {
    Tracker->FList = nullptr;
    Tracker->FIndex = Tracker->FSaved = -1;
  }
}

// --- Items followed through changes ---------------------------------------------------

namespace {
// The index of a tracker whose item is being replaced, between the delete and
// the insert of its new text: no other change moves it.
constexpr int32_t HeldIndex = -2;
}  // namespace

// A tracker is registered with one list at a time; following another item of the same list only
// changes the index. An index out of range leaves it registered but following nothing.
void TItemTracker::Track(TCustomListBox& List, int32_t Index) {
  if (FList != &List) {
    Release();
    FList = &List;
    List.FTrackers.push_back(this);
  }
  FIndex = (Index >= 0 && Index < List.Count()) ? Index : -1;
  FSaved = -1;
}

void TItemTracker::Release() {
  if (FList) std::erase(FList->FTrackers, this);
  FList = nullptr;
  FIndex = FSaved = -1;
}

// A tracker at the insertion place moves too, since its item is pushed down: insert at 3 turns 3
// into 4. Trackers at -1 or on hold are negative and stay.
void TCustomListBox::TrackInsert(int32_t Index) {
  for (TItemTracker* Tracker : FTrackers)
    if (Tracker->FIndex >= Index) ++Tracker->FIndex;
}

// Deleting item 2 turns a tracker at 2 into -1 and one at 5 into 4.
void TCustomListBox::TrackDelete(int32_t Index) {
  for (TItemTracker* Tracker : FTrackers) {
    if (Tracker->FIndex == Index)
      Tracker->FIndex = -1;
    else if (Tracker->FIndex > Index)
      --Tracker->FIndex;
  }
}

// Marked has one entry for each item as counted before the deletion, and the trackers must still
// hold those old indexes.
void TCustomListBox::TrackDeleteMarked(const std::vector<uint8_t>& Marked) {
  for (TItemTracker* Tracker : FTrackers) {
    const int32_t At = Tracker->FIndex;
    if (At < 0) continue;
    if (Marked[size_t(At)]) {
      Tracker->FIndex = -1;
      continue;
    }
    int32_t Before = 0;
    // With items 0 and 2 marked, a tracker at 3 has two deleted items before it and ends at 1.
    for (int32_t I = 0; I < At; ++I) Before += Marked[size_t(I)] ? 1 : 0;
    Tracker->FIndex = At - Before;
  }
}

// Drops the saved indexes as well, so a later CreateWnd has nothing to put back.
void TCustomListBox::TrackNone() {
  for (TItemTracker* Tracker : FTrackers) Tracker->FIndex = Tracker->FSaved = -1;
}

// Replacing an item's text is a delete and an insert, and TrackDelete would lose the item in
// between. Call this before the delete and TrackPutBack after the insert.
void TCustomListBox::TrackHold(int32_t Index) {
  for (TItemTracker* Tracker : FTrackers)
    if (Tracker->FIndex == Index) Tracker->FIndex = HeldIndex;
}

void TCustomListBox::TrackPutBack(int32_t Index) {
  for (TItemTracker* Tracker : FTrackers)
    if (Tracker->FIndex == HeldIndex) Tracker->FIndex = Index;
}

// --- Items --------------------------------------------------------------------------

TStrings& TCustomListBox::Items() { return *FItems; }
const TStrings& TCustomListBox::Items() const { return *FItems; }
void TCustomListBox::SetItems(const TStrings& Source) { FItems->Assign(Source); }
int32_t TCustomListBox::Count() const { return FStore->Count(); }
std::string_view TCustomListBox::ItemText(int32_t Index) const { return FStore->Text(Index); }
size_t TCustomListBox::StoreBytes() const { return FStore->HeldBytes(); }

QStringList TCustomListBox::ItemList() const {
  QStringList List;
  const int32_t N = Count();
  List.reserve(N);
  for (int32_t I = 0; I < N; ++I) {
    const std::string_view Text = FStore->Text(I);
    // The length is passed along because a string_view need not end in a zero.
    List.append(QString::fromUtf8(Text.data(), qsizetype(Text.size())));
  }
  return List;
}

void TCustomListBox::SetItemList(const QStringList& List) {
  FItems->BeginUpdate();
  try {
    FItems->Clear();
    for (const QString& Item : List) FItems->Add(Item.toStdString());
  } catch (...) {
    // BeginUpdate must be matched even when adding an item throws, or the list would stay in its
    // updating state.
    FItems->EndUpdate();
    throw;
  }
  FItems->EndUpdate();
}

void TCustomListBox::CheckIndex(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Index);
}

// Answers -1 for a bad index, which a stored value may equal too; ReadItemData throws instead and
// leaves no doubt.
intptr_t TCustomListBox::RawItemData(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return -1;
  return FStore->Data(Index);
}

bool TCustomListBox::SetRawItemData(int32_t Index, intptr_t Value) {
  if (Index < 0 || Index >= Count()) return false;
  FStore->SetData(Index, Value);
  return true;
}

TItemData TCustomListBox::ReadItemData(int32_t Index) {
  CheckIndex(Index);
  return RawItemData(Index);
}

void TCustomListBox::WriteItemData(int32_t Index, TItemData Value) {
  CheckIndex(Index);
  SetRawItemData(Index, Value);
}

void TCustomListBox::RemoveItem(int32_t Index) { DeleteString(Index); }

void TCustomListBox::ClearAllItems() { ResetContent(); }

// A binary search, so the items must already be in the collator's order. For "PEAR" in apple,
// Pear, plum it compares with Pear (equal, Low becomes 2), then with plum (greater, High becomes
// 2), and returns 2.
int32_t TCustomListBox::SortedPlace(std::string_view Text) {
  // After the items that sort equal to it, as the list's own sorting puts a
  // new item.
  const QString Key = QString::fromUtf8(Text.data(), qsizetype(Text.size()));
  int32_t Low = 0, High = Count();
  while (Low < High) {
    const int32_t Mid = Low + (High - Low) / 2;
    const std::string_view At = FStore->Text(Mid);
    if (FCollator.compare(QString::fromUtf8(At.data(), qsizetype(At.size())), Key) <= 0)
      Low = Mid + 1;
    else
      High = Mid;
  }
  return Low;
}

int32_t TCustomListBox::AddString(std::string_view Text) {
  // Comes before the style test, because FWndParams is filled when the window is created.
  HandleNeeded();
  if (FWndParams.Style & LBS_SORT) {
    const int32_t Index = SortedPlace(Text);
    InsertString(Index, Text);
    return Index;
  }
  // Nothing lies behind an appended item, so the current index and the trackers need no shift.
  FStore->Append(Text);
  const int32_t Index = Count() - 1;
  StringInserted(Index);
  InvalidateFrom(Index);
  ScheduleScrollSync();
  return Index;
}

// Index may equal the count, which appends. The place is taken as given even in a sorted list, so
// a caller that wants the order kept goes through AddString.
void TCustomListBox::InsertString(int32_t Index, std::string_view Text) {
  if (Index < 0 || Index > Count()) throw EListError(Index);
  HandleNeeded();
  FStore->Insert(Index, Text);
  // Keeps the same item current when it is pushed down; with no current item, -1 is below any
  // valid Index.
  if (FItemIndex >= Index) ++FItemIndex;
  TrackInsert(Index);
  StringInserted(Index);
  InvalidateFrom(Index);
  ScheduleScrollSync();
  ReportIndexes();
}

void TCustomListBox::DeleteString(int32_t Index) {
  CheckIndex(Index);
  // Told before the store changes, while the item can still be read at its index.
  StringDeleting(Index);
  FStore->Delete(Index);
  if (FItemIndex == Index)
    FItemIndex = -1;
  else if (FItemIndex > Index)
    --FItemIndex;
  TrackDelete(Index);
  const int32_t OldTop = FTopIndex;
  ClampTopIndex();
  // Near the end of the list a deletion can pull the top up: 10 items with 4 visible and top 6
  // become 9 items with top 5. Then every row moves, not just those from Index on.
  if (FTopIndex != OldTop)
    Invalidate();
  else
    InvalidateFrom(Index);
  ScheduleScrollSync();
  ReportIndexes();
}

// Removes many items in one pass over the store. A vector whose size differs from the count
// changes nothing.
void TCustomListBox::DeleteMarkedStrings(const std::vector<uint8_t>& Marked) {
  const int32_t N = Count();
  if (int32_t(Marked.size()) != N) return;
  int32_t Before = 0;
  bool CurrentGone = false;
  for (int32_t I = 0; I < N; ++I) {
    if (!Marked[size_t(I)]) continue;
    // Counted on the old indexes, before anything is deleted: with item 4 current and 1 and 2
    // marked, the current index becomes 2.
    if (I < FItemIndex) ++Before;
    if (I == FItemIndex) CurrentGone = true;
  }
  MarkedStringsDeleting(Marked);
  FStore->DeleteMarked(Marked);
  TrackDeleteMarked(Marked);
  FItemIndex = CurrentGone ? -1 : (FItemIndex < 0 ? -1 : FItemIndex - Before);
  ClampTopIndex();
  Invalidate();
  ScheduleScrollSync();
  ReportIndexes();
}

void TCustomListBox::ResetContent() {
  // The store is emptied before the indexes are reset and the hook runs, so ContentCleared finds
  // no items.
  FStore->Clear();
  FItemIndex = -1;
  TrackNone();
  FTopIndex = 0;
  ContentCleared();
  Invalidate();
  ScheduleScrollSync();
  ReportIndexes();
}

void TCustomListBox::SetItemIndex(int32_t Index) {
  if (Index < -1 || Index >= Count()) Index = -1;
  if (Index == FItemIndex) return;
  const TIndexReportHold Hold(*this);  // the current item and the scroll it brings, in this order
  // Both the old and the new row are repainted, as each changes its look; the calls stand on
  // either side of the assignment because they read FItemIndex.
  InvalidateItem(FItemIndex, false);
  FItemIndex = Index;
  InvalidateItem(FItemIndex, false);
  if (Index >= 0) MakeItemVisible(Index);
}

// Compares with what was last told, not with the previous step, so an index that moves and returns
// during a hold sends no signal.
void TCustomListBox::ReportIndexes() {
  if (FIndexReportHolds > 0) return;
  const QPointer<TCustomListBox> Alive(this);
  if (FItemIndex != FReportedItemIndex) {
    // Stored before the signal goes out, so a receiver that calls back into the list does not
    // cause the same report twice.
    FReportedItemIndex = FItemIndex;
    Q_EMIT currentItemChanged(FItemIndex);
  }
  // A receiver may have deleted the list, or moved it again (and told so).
  if (!Alive || FTopIndex == FReportedTopIndex) return;
  FReportedTopIndex = FTopIndex;
  Q_EMIT topIndexChanged(FTopIndex);
}

// --- Scrolling -------------------------------------------------------------------------

int32_t TCustomListBox::RowHeight() const { return std::max(1, FHandleAllocated ? FWndItemHeight : FItemHeight); }

// Counts whole rows only, 100 pixels at 16 giving 6, but never less than one, so that paging and
// scrolling still move in a very low window.
int32_t TCustomListBox::VisibleItemCount() const { return std::max(1, ClientHeight() / RowHeight()); }

// The last item then stands in the last whole row: 10 items with 4 visible give 6. A list that
// fits gives 0.
int32_t TCustomListBox::MaxTopIndex() const { return std::max(0, Count() - VisibleItemCount()); }

void TCustomListBox::ClampTopIndex() { FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex()); }

void TCustomListBox::SetTopIndex(int32_t Index) {
  Index = std::clamp(Index, 0, MaxTopIndex());
  if (Index == FTopIndex) return;
  FTopIndex = Index;
  SyncScrollBar();
  Invalidate();
  ReportIndexes();
}

// Scrolls no further than needed. With 4 rows visible and top 0, item 9 brings top 6 and becomes
// the last row; an item above the top becomes the first.
void TCustomListBox::MakeItemVisible(int32_t Index) {
  if (Index < 0 || Index >= Count()) return;
  if (Index < FTopIndex)
    SetTopIndex(Index);
  else if (Index >= FTopIndex + VisibleItemCount())
    SetTopIndex(Index - VisibleItemCount() + 1);
}

void TCustomListBox::ScheduleScrollSync() {
  // Adding a million items must not touch the scroll bar a million times:
  // it follows once, when the event loop next runs (or when asked).
  if (FScrollSyncPosted) return;
  FScrollSyncPosted = true;
  // Being bound to this object, the queued call is dropped by Qt if the list is destroyed first.
  QMetaObject::invokeMethod(this, [this] { SyncScrollBar(); }, Qt::QueuedConnection);
}

void TCustomListBox::SyncScrollBar() {
  FScrollSyncPosted = false;
  ClampTopIndex();
  QScrollBar* Bar = verticalScrollBar();
  // Setting the range or value makes Qt call scrollContentsBy. Without the flag, a value clipped
  // to the new range would be taken for a scroll by the user and overwrite FTopIndex.
  FSyncingScrollBar = true;
  // The range goes first, because setValue clips to the range in force.
  Bar->setRange(0, MaxTopIndex());
  Bar->setPageStep(VisibleItemCount());
  Bar->setValue(FTopIndex);
  FSyncingScrollBar = false;
  ReportIndexes();
}

void TCustomListBox::ScrollRange(int32_t& Min, int32_t& Max) {
  // A posted sync may still be waiting, and the bar would answer with its old range.
  SyncScrollBar();
  Min = verticalScrollBar()->minimum();
  Max = verticalScrollBar()->maximum();
}

int32_t TCustomListBox::ScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// The deltas are ignored, and the top is read from the bar, whose unit is one item and not one
// pixel.
void TCustomListBox::scrollContentsBy(int, int) {
  if (FSyncingScrollBar) return;
  const int32_t Top = std::clamp(verticalScrollBar()->value(), 0, MaxTopIndex());
  if (Top == FTopIndex) return;
  FTopIndex = Top;
  Invalidate();
  ReportIndexes();
}

// --- Geometry ----------------------------------------------------------------------------

TRect TCustomListBox::ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }
int32_t TCustomListBox::ClientWidth() const { return viewport()->width(); }
int32_t TCustomListBox::ClientHeight() const { return viewport()->height(); }

TPoint TCustomListBox::ClientToScreen(TPoint Point) const {
  const QPoint P = viewport()->mapToGlobal(QPoint(Point.X, Point.Y));
  return TPoint{P.x(), P.y()};
}

TPoint TCustomListBox::ScreenToClient(TPoint Point) const {
  const QPoint P = viewport()->mapFromGlobal(QPoint(Point.X, Point.Y));
  return TPoint{P.x(), P.y()};
}

TPoint TCustomListBox::CursorPos() {
  const QPoint P = QCursor::pos();
  return TPoint{P.x(), P.y()};
}

// The row need not be in view: with top 3 and 16-pixel rows, item 1 lies from -32 to -16. Index is
// not checked.
TRect TCustomListBox::ItemRect(int32_t Index) const {
  const int64_t Top = int64_t(Index - int64_t(FTopIndex)) * RowHeight();
  return TRect{0, ClampToInt(Top), ClientWidth(), ClampToInt(Top + RowHeight())};
}

int32_t TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) const {
  if (Pos.X < 0 || Pos.Y < 0 || Pos.X >= ClientWidth() || Pos.Y >= ClientHeight()) return -1;
  const int64_t Row = int64_t(FTopIndex) + Pos.Y / RowHeight();
  if (Row < Count()) return int32_t(Row);
  // Below the last item: with 3 rows of 16 pixels, Y = 60 falls in row 3, which gives -1 or, when
  // Existing is false, the count as an insertion place.
  return Existing ? -1 : Count();
}

// Finds the nearest item even for a point outside the client area, and Outside tells the two cases
// apart; ItemAtPos gives -1 there.
TItemFromPoint TCustomListBox::ItemFromPoint(int32_t X, int32_t Y) const {
  TItemFromPoint Result;
  Result.Outside = X < 0 || Y < 0 || X >= ClientWidth() || Y >= ClientHeight();
  if (Count() == 0) return Result;  // Index 0, not below the count
  // Rounded up to include a partly visible row: 100 pixels at 16 make 7 rows, so Y = 500 is pulled
  // back from row 31 to row 6.
  const int32_t Rows = std::max(1, (ClientHeight() + RowHeight() - 1) / RowHeight());
  const int32_t Row = std::clamp(Y < 0 ? 0 : Y / RowHeight(), 0, Rows - 1);
  int64_t Index = int64_t(FTopIndex) + Row;
  if (Index >= Count()) {
    Index = Count() - 1;
    Result.Outside = true;
  }
  Result.Index = int32_t(Index);
  return Result;
}

// --- Properties --------------------------------------------------------------------------

namespace {

bool OwnerDrawn(const TCreateParams& Params) { return (Params.Style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

}  // namespace

// A plain list's rows follow its font, so once the window exists the measured height is reported,
// not the one set; owner-drawn lists report the set height.
int32_t TCustomListBox::ItemHeight() const {
  if (FHandleAllocated && !OwnerDrawn(FWndParams)) return FWndItemHeight;
  return FItemHeight;
}

void TCustomListBox::SetItemHeight(int32_t Height) {
  if (Height <= 0 || Height == FItemHeight) return;
  FItemHeight = Height;
  // The row height in use is taken over in CreateWnd, so a new value needs a new window.
  RecreateWnd();
}

void TCustomListBox::SetSorted(bool Sorted) {
  if (Sorted == FSorted) return;
  FSorted = Sorted;
  // CreateWnd adds the items again through AddString, which sorts them when the style asks for it.
  // Switching sorting off keeps the order they have by then.
  RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle Style) {
  if (Style == FStyle) return;
  FStyle = Style;
  RecreateWnd();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Style) {
  if (Style == FBorderStyle) return;
  FBorderStyle = Style;
  RecreateWnd();
}

void TCustomListBox::SetCtl3D(bool Ctl3D) {
  // Setting the value ends following the parent even when the value stays the same, so this comes
  // before the comparison.
  FParentCtl3D = false;
  if (Ctl3D == FCtl3D) return;
  FCtl3D = Ctl3D;
  RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool Integral) {
  if (Integral == FIntegralHeight) return;
  FIntegralHeight = Integral;
  RecreateWnd();
}

void TCustomListBox::SetTabWidth(int32_t Width) {
  // Zero stands for no tab width of its own, and CreateParams then leaves out LBS_USETABSTOPS.
  if (Width < 0) Width = 0;
  if (Width == FTabWidth) return;
  FTabWidth = Width;
  RecreateWnd();
}

void TCustomListBox::SetColor(TColor Color) {
  FParentColor = false;
  if (Color == FColor) return;
  FColor = Color;
  Invalidate();
}

void TCustomListBox::SetFont(const TFont& Font) {
  FParentFont = false;
  if (Font == FFont) return;
  FFont = Font;
  FontChanged();
  Invalidate();
}

void TCustomListBox::SetParentFont(bool Parent) {
  FParentFont = Parent;
  // Takes the font over at once; switching the flag off keeps the font the list has.
  if (Parent) TakeWidgetFont();
}

void TCustomListBox::TakeWidgetFont() {
  const TFont Taken = FontFromQFont(font(), FFont);
  if (Taken == FFont) return;
  FFont = Taken;
  FontChanged();
  Invalidate();
}

void TCustomListBox::FontChanged() {
  // Owner-drawn rows keep the height that was set, and without a window CreateWnd will measure
  // later.
  if (!FHandleAllocated || OwnerDrawn(FWndParams)) return;
  TCanvas& C = MeasureCanvas();
  C.SetFont(FFont);
  FWndItemHeight = std::max(1, C.TextHeight("Wg"));
  // Taller rows mean fewer visible ones, which changes the largest top index.
  ClampTopIndex();
  ScheduleScrollSync();
}

void TCustomListBox::SetShowHint(bool Show) {
  FParentShowHint = false;
  FShowHint = Show;
}

void TCustomListBox::SetCursor(TCursor Cursor) {
  FCursor = Cursor;
  if (Cursor == crDefault)
    viewport()->unsetCursor();
  else
    viewport()->setCursor(QCursor(CursorShape(Cursor)));
}

void TCustomListBox::SetPopupMenu(TPopupMenu* Menu) {
  if (Menu == FPopupMenu) return;
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = Menu;
  // Registered so that the menu tells the list when it goes, and Notification can clear the
  // pointer.
  if (FPopupMenu) FPopupMenu->AddFreeNotification(this);
}

void TCustomListBox::SetEnabled(bool Enabled) {
  if (Enabled == isEnabled()) return;
  setEnabled(Enabled);
  Invalidate();
}

void TCustomListBox::SetVisible(bool Visible) {
  // The frame and window kind come from the parameters, so they are settled before the first show.
  if (Visible) HandleNeeded();
  setVisible(Visible);
}

void TCustomListBox::SetTabStop(bool TabStop) {
  FTabStop = TabStop;
  // Without a tab stop, the list still takes the focus on a click.
  setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TCustomListBox::SetParent(QWidget* Parent) {
  HandleNeeded();
  const Qt::WindowFlags Flags = WindowFlagsFor(FWndParams);
  // Qt hides a widget whose parent it sets, and may build its native window
  // anew: only a change does that.
  if (Parent != parentWidget() || windowType() != (Flags & Qt::WindowType_Mask)) {
    // Asks for the list's own state; isVisible would also be false when just an ancestor is
    // hidden, and the list would then stay hidden.
    const bool WasVisible = !isHidden();
    setParent(Parent, Flags);
    if (WasVisible) show();
  }
  if (FParentFont)
    if (const auto* Owner = qobject_cast<const TCustomListBox*>(Parent)) {
      // A parent that is itself a list box passes on its FFont directly, which need not equal its
      // widget font.
      if (!(Owner->FFont == FFont)) {
        FFont = Owner->FFont;
        FontChanged();
        Invalidate();
      }
    }
}

void TCustomListBox::SetFocus() { setFocus(Qt::OtherFocusReason); }
bool TCustomListBox::Focused() const { return hasFocus(); }

QString TCustomListBox::HintText() const { return QString::fromStdString(FHint); }
void TCustomListBox::SetHintText(const QString& Text) { FHint = Text.toStdString(); }
QString TCustomListBox::ImeNameText() const { return QString::fromStdString(FImeName); }
void TCustomListBox::SetImeNameText(const QString& Text) { FImeName = Text.toStdString(); }

QSize TCustomListBox::sizeHint() const { return QSize(121, 97); }

QColor TCustomListBox::DesignColorOf(TColor Color) const { return DesignQColor(Color, viewport()->palette()); }

TColor TCustomListBox::DesignColorFor(TColor Current, const QColor& Value) const {
  return FromDesignQColor(Current, Value, viewport()->palette());
}

void TCustomListBox::setColor(const QColor& Value) {
  // SetColor ends following the parent's colour, so it is called only for a real change.
  if (const TColor Color = DesignColorFor(FColor, Value); Color != FColor) SetColor(Color);
}

void TCustomListBox::setColorName(TNamedColor::TName Name) {
  if (const TColor Color = FromDesignColorName(FColor, Name); Color != FColor) SetColor(Color);
}

// --- Removal notification ------------------------------------------------------------------

void TCustomListBox::FreeNotification(TFreeNotifier* Gone) { Notification(Gone, opRemove); }

void TCustomListBox::Notification(TFreeNotifier* Component, TOperation Operation) {
  if (Operation == opRemove && FPopupMenu && Component == static_cast<TFreeNotifier*>(FPopupMenu))
    FPopupMenu = nullptr;
}

// --- The window ----------------------------------------------------------------------------

void TCustomListBox::HandleNeeded() {
  if (!FHandleAllocated) CreateWnd();
}

void TCustomListBox::RecreateWnd() {
  // Without a window the changed property is simply read when CreateWnd runs.
  if (!FHandleAllocated) return;
  // DestroyWnd sets the current item to -1 and the top to 0 for a while; the hold keeps receivers
  // from hearing of it.
  const TIndexReportHold Hold(*this);
  DestroyWnd();
  HandleNeeded();
}

// Translates the properties into style bits. Later code asks these bits and not the properties, so
// a property takes effect only when the window is made again.
void TCustomListBox::CreateParams(TCreateParams& Params) {
  Params.Style = WS_CHILD | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS;
  Params.ExStyle = 0;
  if (FSorted) Params.Style |= LBS_SORT;
  if (!FIntegralHeight) Params.Style |= LBS_NOINTEGRALHEIGHT;
  if (FTabWidth != 0) Params.Style |= LBS_USETABSTOPS;
  if (FStyle == lbOwnerDrawFixed) Params.Style |= LBS_OWNERDRAWFIXED;
  if (FStyle == lbOwnerDrawVariable) Params.Style |= LBS_OWNERDRAWVARIABLE;
  if (FBorderStyle == bsSingle) {
    if (FCtl3D)
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    else
      Params.Style |= WS_BORDER;
  }
}

void TCustomListBox::ApplyWindowParams(const TCreateParams& Params) {
  FWndParams = Params;
  if (Params.ExStyle & WS_EX_CLIENTEDGE)
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  else if (Params.Style & WS_BORDER) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  } else
    setFrameStyle(QFrame::NoFrame);
  const bool Popup = (Params.Style & WS_POPUP) != 0;
  if (Popup != IsPopupWindow()) {
    // setWindowFlags hides the widget, so a list that was showing must be shown again.
    const bool WasVisible = !isHidden();
    setWindowFlags(WindowFlagsFor(Params));
    if (WasVisible) show();
  }
}

void TCustomListBox::CreateWnd() {
  TCreateParams Params;
  CreateParams(Params);
  ApplyWindowParams(Params);
  // Set before the font is measured and items are added: FontChanged does nothing without it, and
  // AddString would call CreateWnd again without end.
  FHandleAllocated = true;
  FCollator = QCollator();
  FCollator.setCaseSensitivity(Qt::CaseInsensitive);
  // The starting value, which owner-drawn lists keep; for other styles FontChanged replaces it
  // with the measured height.
  FWndItemHeight = FItemHeight;
  FontChanged();
  if (FSaveStore) {
    // Moving the store out leaves FSaveStore null, so the next CreateWnd does not restore the same
    // items twice.
    std::unique_ptr<TListItemStore> Saved = std::move(FSaveStore);
    std::vector<TItemData> Data = std::move(FSaveData);
    const int32_t N = Saved->Count();
    FStore->Reserve(N);
    const bool Redraw = FRedraw;
    SetRedraw(false);
    for (int32_t I = 0; I < N; ++I) {
      // A sorted list may put the item elsewhere, so the tracker takes the returned index, and
      // later inserts shift it. With b, a saved, b lands at 0 and moves to 1 when a goes in before
      // it.
      const int32_t Index = AddString(Saved->Text(I));
      for (TItemTracker* Tracker : FTrackers)
        if (Tracker->FSaved == I) {
          Tracker->FIndex = Index;
          // Cleared so that the tracker is matched once and then moves only with its item.
          Tracker->FSaved = -1;
        }
      WriteItemData(Index, Data[size_t(I)]);
    }
    SetRedraw(Redraw);
    SetItemIndex(FSaveItemIndex);
    // Comes after SetItemIndex, which may have scrolled to show the current item; the clamp below
    // then allows for a changed row height.
    FTopIndex = FSaveTopIndex;
  }
  ClampTopIndex();
  ScheduleScrollSync();
  Invalidate();
  ReportIndexes();
}

// Puts the items' data, the indexes and the trackers aside before the window goes. An empty list
// saves nothing, and FSaving then stays as it was.
void TCustomListBox::DestroyWnd() {
  const int32_t N = Count();
  if (N > 0) {
    FSaveData.resize(size_t(N));
    // Read while the items are still in place, since DestroyWindowHandle moves the store away.
    for (int32_t I = 0; I < N; ++I) FSaveData[size_t(I)] = ReadItemData(I);
    FSaveItemIndex = FItemIndex;
    FSaveTopIndex = FTopIndex;
    FSaving = true;
    for (TItemTracker* Tracker : FTrackers) {
      Tracker->FSaved = Tracker->FIndex;
      Tracker->FIndex = -1;
    }
  }
  DestroyWindowHandle();
}

void TCustomListBox::DestroyWindowHandle() {
  if (!FHandleAllocated) return;
  // Runs while the store still holds its items.
  WMDestroy();
  if (FSaving) {
    FSaveStore = std::move(FStore);
    // FStore must not stay null, because Count and the other methods use it without asking.
    FStore = std::make_unique<TListItemStore>();
    FSaving = false;
  } else {
    FStore->Clear();
    // Only when nothing is saved; after a save this would wipe the FSaved indexes that CreateWnd
    // needs.
    TrackNone();
  }
  FHandleAllocated = false;
  FItemIndex = -1;
  FTopIndex = 0;
  ContentCleared();
}
