#pragma once
// TCustomListBox: the toolkit's list box on Qt Widgets (a QAbstractScrollArea
// whose viewport is the client area). It keeps its items itself
// (TListItemStore: a text and one raw data slot per item, built for a million
// items) and paints them through owner-draw requests, one per visible item,
// the way a desktop list-box window does. A derived control overrides the
// virtual steps below; each Qt event handler calls them inside the event
// boundary (ExceptionBoundary.h), so an exception ends that input's handling
// and is reported, and the application goes on.
//
// The "window". A desktop list box keeps its items in a window that some
// property changes destroy and build again. This one does the same with its
// item store: the window exists once HandleNeeded has run (the first item
// added, the first show), and setting ItemHeight, Sorted, BorderStyle, Ctl3D,
// IntegralHeight, TabWidth or Style re-creates it (RecreateWnd):
//   DestroyWnd    reads every item's object through ReadItemData, then
//   WMDestroy     (the window's last message) lets the control release what
//                 it keeps per item, and the store is set aside;
//   CreateWnd     builds the window from CreateParams, then re-adds every
//                 item in order and writes its object back through
//                 WriteItemData.
//
// Items. Items (a TStrings) reads and writes the texts. Reading an item's
// object, attaching one (also by AddObject/InsertObject), deleting one item
// and clearing go through the four overridable hooks ReadItemData,
// WriteItemData, RemoveItem and ClearAllItems. Replacing an item's text is
// four steps: ReadItemData, RemoveItem, insert the new text at the same
// index, WriteItemData; the current item stays current. An index outside the
// list raises EListError and changes nothing.
//
// Geometry. Items are ItemHeight pixels high, from the client area's top at
// TopIndex; item rectangles, the item at a point and the item nearest to a
// point are arithmetic on ItemHeight, never a walk over the items.
//
// Painting (paintEvent of the viewport): first the background-erase step
// EraseBackground, when the pending update asked for one (InvalidateRect with
// Erase; a control may skip the erase) or when the paint covers more than was
// invalidated (the window shown, resized or rendered elsewhere, as grab does:
// the desktop erases those too); then one owner-draw request (HandleDrawItem)
// per item whose rectangle meets the update region, with odSelected for the
// current item and odFocused for it while the list has the keyboard focus.
// An owner-drawn last item is also asked for when the region lies below it,
// since a control may paint it down to the bottom of the client area; for
// the same reason a change of its selection or focus repaints down there. An
// empty list that has the focus gets one request for item -1. The host's
// HandleDrawItem binds the canvas, fills and draws the text plainly in the
// list's font (DrawItem) and frames the focused item.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractScrollArea>
#include <QCollator>
#include <QPointer>
#include <QRegion>
#include <QStringList>

#include "toolkit/controls/CreateParams.h"
#include "toolkit/controls/DesignColor.h"
#include "toolkit/controls/Cursors.h"
#include "toolkit/controls/Hint.h"
#include "toolkit/controls/InputTypes.h"
#include "toolkit/controls/Strings.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/FreeNotification.h"

class QMouseEvent;
class QWindow;
class QPainter;
class TListBoxStrings;
class TListItemStore;
class TPopupMenu;
class TQtCanvas;
class TQtMeasureCanvas;
class TItemTracker;

enum TListBoxStyle : uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TBorderStyle : uint8_t { bsNone, bsSingle };
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TDragMode : uint8_t { dmManual, dmAutomatic };
enum TImeMode : uint8_t {
  imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese, imSHanguel, imHanguel
};
// What a removal notification says.
enum TOperation : uint8_t { opInsert, opRemove };

// Owner-draw state flags (ItemState of a request).
constexpr uint32_t odSelected = 0x0001;
constexpr uint32_t odGrayed = 0x0002;
constexpr uint32_t odDisabled = 0x0004;
constexpr uint32_t odChecked = 0x0008;
constexpr uint32_t odFocused = 0x0010;
// Owner-draw actions (ItemAction of a request).
constexpr uint32_t odaDrawEntire = 0x0001;
constexpr uint32_t odaSelect = 0x0002;
constexpr uint32_t odaFocus = 0x0004;

// One owner-draw request: paint item ItemID into ItemRect (client
// coordinates) with the painter DC, which is clipped to the update area.
struct TDrawItemStruct {
  int32_t ItemID = -1;
  uint32_t ItemAction = odaDrawEntire;
  uint32_t ItemState = 0;
  QPainter* DC = nullptr;
  TRect ItemRect;
};

// The item nearest to a point: Index, and whether the point lies outside the
// client area or below the last item.
struct TItemFromPoint {
  int32_t Index = 0;
  bool Outside = true;
};

using TDrawItemEvent = std::function<void(QObject* Sender, int32_t Index, const TRect& Rect, uint32_t State)>;

class TCustomListBox : public QAbstractScrollArea, public TFreeNotifyTarget {
  Q_OBJECT
  // What a form description (a Designer .ui) can set; the initial values of
  // the constructor are the defaults.
  Q_PROPERTY(QStringList Items READ ItemList WRITE SetItemList)
  Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex NOTIFY currentItemChanged)
  // Where the list is scrolled to: a state of the running list, not a
  // setting a form stores.
  Q_PROPERTY(int TopIndex READ TopIndex WRITE SetTopIndex NOTIFY topIndexChanged DESIGNABLE false STORED false)
  Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
  // Color as a form stores it; Designer edits color and colorName instead
  // (DesignColor.h), which give the same TColor.
  Q_PROPERTY(uint Color READ Color WRITE SetColor DESIGNABLE false)
  Q_PROPERTY(QColor color READ color WRITE setColor)
  Q_PROPERTY(TNamedColor::TName colorName READ colorName WRITE setColorName)
  Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
  Q_PROPERTY(bool IntegralHeight READ IntegralHeight WRITE SetIntegralHeight)
  Q_PROPERTY(int TabWidth READ TabWidth WRITE SetTabWidth)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_PROPERTY(QString Hint READ HintText WRITE SetHintText)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  // Stored for forms only (the heading of that name below): stored and loaded,
  // but without effect here. Designer offers TabOrder, not the others.
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint DESIGNABLE false)
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor DESIGNABLE false)
  Q_PROPERTY(bool ParentCtl3D READ ParentCtl3D WRITE SetParentCtl3D DESIGNABLE false)
  Q_PROPERTY(QString ImeName READ ImeNameText WRITE SetImeNameText DESIGNABLE false)

 public:
  explicit TCustomListBox(QWidget* Owner = nullptr);
  ~TCustomListBox() override;

  // --- Items ------------------------------------------------------------------
  TStrings& Items();
  const TStrings& Items() const;
  void SetItems(const TStrings& Source);
  int32_t Count() const;
  // An item's text without copying it; valid until the items next change.
  // Index must be in 0 .. Count() - 1.
  std::string_view ItemText(int32_t Index) const;
  QStringList ItemList() const;
  void SetItemList(const QStringList& List);

  // The current item, -1 for none. Setting a value outside the list clears it.
  int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int32_t Index);
  int32_t TopIndex() const { return FTopIndex; }
  void SetTopIndex(int32_t Index);
  // Scrolls as little as needed to show item Index.
  void MakeItemVisible(int32_t Index);

  // --- Properties ---------------------------------------------------------------
  int32_t ItemHeight() const;
  void SetItemHeight(int32_t Height);  // values <= 0 are ignored
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Sorted);
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle Style);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Style);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool Ctl3D);
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool Integral);
  int32_t TabWidth() const { return FTabWidth; }
  void SetTabWidth(int32_t Width);
  TColor Color() const { return FColor; }
  void SetColor(TColor Color);
  // Color as Designer edits it (DesignColor.h); SetColor runs only for a change.
  QColor color() const { return DesignColorOf(FColor); }
  void setColor(const QColor& Value);
  TNamedColor::TName colorName() const { return DesignColorName(FColor); }
  void setColorName(TNamedColor::TName Name);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& Font);
  // While true, Font follows the widget's own font as the parent (a form)
  // or, without one, the application gives it, as any Qt widget does: when
  // the list is made and at each change of it, Font takes its face, size
  // and style (pixel sizes read at 96 per inch) and keeps its colour.
  // SetFont ends it.
  bool ParentFont() const { return FParentFont; }
  // True takes the widget's font at once.
  void SetParentFont(bool Parent);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Show);  // also clears ParentShowHint
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Hint) { FHint = Hint; }
  // The pointer's shape over the client area; takes effect at once.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Cursor);
  // Shown by a right click (the context-menu request); cleared when it is destroyed.
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Menu);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Enabled);
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool Visible);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool TabStop);

  // --- Stored for forms only ----------------------------------------------------
  // A form may set these, and reads them back as it set them; the host never
  // reads them, and nothing it does changes with them. (Setting Color or
  // Ctl3D clears ParentColor or ParentCtl3D, as a form expects.)
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Parent) { FParentColor = Parent; }
  bool ParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool Parent) { FParentCtl3D = Parent; }
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Parent) { FParentShowHint = Parent; }
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor Cursor) { FDragCursor = Cursor; }
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Mode) { FDragMode = Mode; }
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Align) { FAlign = Align; }
  TImeMode ImeMode() const { return FImeMode; }
  void SetImeMode(TImeMode Mode) { FImeMode = Mode; }
  const std::string& ImeName() const { return FImeName; }
  void SetImeName(const std::string& Name) { FImeName = Name; }
  int32_t TabOrder() const { return FTabOrder; }
  void SetTabOrder(int32_t Order) { FTabOrder = Order; }

  // --- Placement ----------------------------------------------------------------
  // Left and Top are parent coordinates, or screen coordinates for a
  // top-level (popup) list.
  int32_t Left() const { return x(); }
  int32_t Top() const { return y(); }
  int32_t Width() const { return width(); }
  int32_t Height() const { return height(); }
  void SetLeft(int32_t Left) { move(Left, y()); }
  void SetTop(int32_t Top) { move(x(), Top); }
  void SetWidth(int32_t Width) { resize(Width, height()); }
  void SetHeight(int32_t Height) { resize(width(), Height); }
  void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) { setGeometry(Left, Top, Width, Height); }
  QWidget* Parent() const { return parentWidget(); }
  // A child list is placed inside Parent; a popup list (WS_POPUP) stays a
  // top-level window that Parent owns. Visibility is kept. With ParentFont
  // on, a list given a list box as its parent takes that list box's Font.
  void SetParent(QWidget* Parent);

  // The client area (the viewport), origin at its top-left corner.
  TRect ClientRect() const;
  int32_t ClientWidth() const;
  int32_t ClientHeight() const;
  TPoint ClientToScreen(TPoint Point) const;
  TPoint ScreenToClient(TPoint Point) const;
  // The pointer's position on the screen.
  static TPoint CursorPos();

  // --- Item geometry -----------------------------------------------------------
  // The rectangle of item Index in client coordinates (any index: rows above
  // TopIndex have negative tops).
  TRect ItemRect(int32_t Index) const;
  // The item whose rectangle holds Pos; -1 outside the client area. Below the
  // last item: -1 when Existing, else Count().
  int32_t ItemAtPos(TPoint Pos, bool Existing) const;
  // The item nearest to (X, Y) among the rows shown.
  TItemFromPoint ItemFromPoint(int32_t X, int32_t Y) const;
  // Rows that fit wholly in the client area (at least 1).
  int32_t VisibleItemCount() const;
  // The vertical scroll bar's range: 0 .. 0 when every item fits.
  void ScrollRange(int32_t& Min, int32_t& Max);
  // The platform's width of a vertical scroll bar.
  static int32_t ScrollBarWidth();

  // --- Painting ------------------------------------------------------------------
  // Marks Rect (client coordinates) for repainting; Erase asks for the
  // background-erase step first. Parts outside the client area are ignored.
  void InvalidateRect(const TRect& Rect, bool Erase);
  // The whole client area, with erase.
  void Invalidate();
  // Paints what is marked now, before returning.
  void Update();
  // Paints Rect now, before returning; the rest of what is marked later.
  void UpdateRect(const TRect& Rect);
  // The control's canvas: during an owner-draw request, bound to the
  // request's painter with the control's Font and Color; otherwise a
  // measuring canvas with the control's Font (draws nowhere visible).
  TCanvas& Canvas();
  void BindCanvas(QPainter& DC);
  void ReleaseCanvas();
  bool CanvasBound() const { return FBoundCanvas != nullptr; }
  // The painter the canvas is bound to during an owner-draw request, for what
  // the canvas does not draw itself (the style's glyphs); null otherwise.
  QPainter* CanvasPainter() const;
  // The canvas bound to the painter during an owner-draw request; null otherwise.
  TQtCanvas* BoundCanvas() const { return FBoundCanvas.get(); }

  // --- Focus ---------------------------------------------------------------------
  void SetFocus();
  bool Focused() const;

  // --- The window -----------------------------------------------------------------
  bool HandleAllocated() const { return FHandleAllocated; }
  void HandleNeeded();
  void RecreateWnd();
  // The style the window was built with.
  const TCreateParams& WindowParams() const { return FWndParams; }

  // --- Raw per-item slots (the window's item data) --------------------------------
  // -1 for an index outside the list.
  intptr_t RawItemData(int32_t Index) const;
  // False, and nothing written, for an index outside the list.
  bool SetRawItemData(int32_t Index, intptr_t Value);

  // Bytes the item store holds (entries and text blocks).
  size_t StoreBytes() const;

  // --- Events ----------------------------------------------------------------------
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDrag;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TMeasureItemEvent OnMeasureItem;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TDrawItemEvent OnDrawItem;

  // --- Qt signals --------------------------------------------------------------------
  // ItemIndex and TopIndex have changed, whatever changed them: the
  // keyboard, a press, code, an item inserted or deleted before them, a
  // scroll. Each is emitted once the change is complete, not for the values
  // they pass through while an item's text is replaced or the window is
  // re-created.
 Q_SIGNALS:
  void currentItemChanged(int index);
  void topIndexChanged(int index);

 protected:
  // While one exists, the two signals above wait; the last one gone emits
  // them for what differs from what they last told.
  class TIndexReportHold {
   public:
    explicit TIndexReportHold(TCustomListBox& List) : FList(List) { ++FList.FIndexReportHolds; }
    ~TIndexReportHold() {
      if (--FList.FIndexReportHolds == 0) FList.ReportIndexes();
    }
    TIndexReportHold(const TIndexReportHold&) = delete;
    TIndexReportHold& operator=(const TIndexReportHold&) = delete;

   private:
    TCustomListBox& FList;
  };

  // --- The four item hooks ---------------------------------------------------------
  // What reading an item's object returns: the raw slot.
  virtual TItemData ReadItemData(int32_t Index);
  // True when a negative index reads, through Items, as an item without an
  // object (ReadItemData is then asked) instead of raising EListError.
  virtual bool NegativeIndexReadsAsNoItem() const { return false; }
  // What attaching an object does: writes the raw slot.
  virtual void WriteItemData(int32_t Index, TItemData Value);
  // Deletes one item from the window (DeleteString).
  virtual void RemoveItem(int32_t Index);
  // Deletes every item from the window (ResetContent).
  virtual void ClearAllItems();

  // --- The window's item operations (no hooks) -------------------------------------
  // Appends Text, or inserts it at its sorted place when the window is
  // sorted; returns its index. The new slot holds 0.
  int32_t AddString(std::string_view Text);
  // Index in 0 .. Count(), else EListError.
  void InsertString(int32_t Index, std::string_view Text);
  void DeleteString(int32_t Index);
  void ResetContent();
  // Deletes every item whose flag is set, in one pass; Marked has Count() flags.
  void DeleteMarkedStrings(const std::vector<uint8_t>& Marked);
  // Redraw off while an update of Items is in progress (BeginUpdate).
  void SetRedraw(bool Redraw);
  // While held (each hold released once), repaint requests mark nothing
  // and Update paints nothing: a control that rewrites an item in several
  // steps repaints what changed once, when it is done.
  void HoldRepaints();
  void ReleaseRepaints();

  // --- What the window's item operations tell a control ------------------------------
  // Whatever changes the items (Items, the hooks' own deletes, a re-creation,
  // the sorted window's inserts) comes through these, so a control can keep
  // something per item in step with them without walking the list:
  // StringInserted after item Index has been inserted (its text readable,
  // the items from Index on moved up by one); StringDeleting before item
  // Index goes (its text still readable); MarkedStringsDeleting before the
  // marked items go in one pass; ContentCleared after every item has gone
  // (cleared, or the window destroyed).
  virtual void StringInserted(int32_t /*Index*/) {}
  virtual void StringDeleting(int32_t /*Index*/) {}
  virtual void MarkedStringsDeleting(const std::vector<uint8_t>& /*Marked*/) {}
  virtual void ContentCleared() {}

  // --- Window lifecycle --------------------------------------------------------------
  virtual void CreateParams(TCreateParams& Params);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  // The window's last message, before its items go.
  virtual void WMDestroy() {}
  // Destroys the window without keeping its items (final destruction).
  void DestroyWindowHandle();
  // A component this control registered with is going away.
  virtual void Notification(TFreeNotifier* Component, TOperation Operation);
  void FreeNotification(TFreeNotifier* Gone) override;
  // The item-height refresh of the standard style: the height of "Wg" in Font.
  virtual void FontChanged();

  // --- Colours as Designer edits them -------------------------------------------------
  // The QColor a TColor property reads, system colours resolved in the
  // client area's palette, and the TColor that writing Value makes of Current.
  QColor DesignColorOf(TColor Color) const;
  TColor DesignColorFor(TColor Current, const QColor& Value) const;

  // --- Painting steps ------------------------------------------------------------------
  // WM_ERASEBKGND: fills Rect with Color; true when erased.
  virtual bool EraseBackground(QPainter& DC, const TRect& Rect);
  // The owner-draw request (CN_DRAWITEM).
  virtual void HandleDrawItem(const TDrawItemStruct& Request);
  // Paints one item on the bound canvas: OnDrawItem when assigned for an
  // owner-drawn list, else DrawnItemText plainly in the canvas font.
  virtual void DrawItem(int32_t Index, const TRect& Rect, uint32_t State);
  // What DrawItem draws for item Index (in 0 .. Count() - 1): its text,
  // unless a control shows it otherwise (cut short, say).
  virtual std::string DrawnItemText(int32_t Index) { return std::string(ItemText(Index)); }

  // --- Input --------------------------------------------------------------------------
  // Each raises the host's event; a control overriding one calls it first.
  // Before MouseDown with the left button the list has made the item under
  // the pointer current.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseMove(TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  // The pointer has left the client area (CM_MOUSELEAVE).
  virtual void MouseLeave() {}
  // OnKeyDown, then the list's own keys (NavigateKey) unless the handler
  // cleared Key.
  virtual void KeyDown(uint16_t& Key, TShiftState Shift);
  // The list's own keys: the arrows, Page Up/Down, Home and End move the
  // current item (Left as Up, Right as Down). A control may take some of
  // them for itself; any other key does nothing here.
  virtual void NavigateKey(uint16_t Key);
  virtual void KeyPress(char16_t& Key);
  virtual void KeyUp(uint16_t& Key, TShiftState Shift);
  // The hint question (CM_HINTSHOW): true to show Info.HintStr at
  // Info.HintPos. Asked only while ShowHint is on.
  virtual bool HintShow(THintInfo& Info);
  // The list's top-level window became active or inactive. A popup list
  // (WS_POPUP) is a Qt::Popup window: it is active from being shown until
  // it is hidden, whoever hides it: a press outside it (which hides it and
  // is then delivered to the window under the pointer), another window
  // becoming active, the window system dismissing it, or the list itself.
  virtual void ActivationChanged(bool /*Active*/) {}
  // Whether a press outside an open popup list, at the screen point Global,
  // goes on to the window under it once the list has hidden. A list says
  // false for a press on what opened it, which then only closes it, as a
  // press on a combo box closes the combo's list.
  virtual bool PassesPressOn(QPoint /*Global*/) { return true; }
  virtual void Click();
  virtual void DblClick();
  virtual void DoEnter();
  virtual void DoExit();

  // --- Qt's side ------------------------------------------------------------------------
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void scrollContentsBy(int Dx, int Dy) override;
  bool viewportEvent(QEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void contextMenuEvent(QContextMenuEvent* Event) override;
  QSize sizeHint() const override;

 private:
  friend class TListBoxStrings;
  friend class TItemTracker;
  void CheckIndex(int32_t Index) const;
  // The trackers (ItemTracker.h) follow the items through every change.
  void TrackInsert(int32_t Index);
  void TrackDelete(int32_t Index);
  void TrackDeleteMarked(const std::vector<uint8_t>& Marked);
  void TrackNone();
  // Replacing item Index's text keeps the trackers on it: held, then put back.
  void TrackHold(int32_t Index);
  void TrackPutBack(int32_t Index);
  int32_t RowHeight() const;
  int32_t MaxTopIndex() const;
  void ClampTopIndex();
  void ScheduleScrollSync();
  void SyncScrollBar();
  void ApplyWindowParams(const TCreateParams& Params);
  int32_t SortedPlace(std::string_view Text);
  void InvalidateFrom(int32_t Index);
  void InvalidateItem(int32_t Index, bool Erase);
  void AddPending(const QRect& Area);
  void FoldPending();
  TCanvas& MeasureCanvas();
  void PressAt(QMouseEvent* Event, bool Double);
  void HandleHintEvent(QEvent* Event);
  void TakeWidgetFont();
  bool IsPopupWindow() const;
  void PopupActivation(bool Active);
  void ClosePopupForPress(const QMouseEvent& Press);
  // currentItemChanged and topIndexChanged for what changed since they were
  // last emitted; nothing while a TIndexReportHold exists.
  void ReportIndexes();

  std::unique_ptr<TListItemStore> FStore;
  std::unique_ptr<TListBoxStrings> FItems;
  bool FHandleAllocated = false;
  TCreateParams FWndParams;
  int32_t FWndItemHeight = 16;
  QCollator FCollator;
  std::vector<TItemTracker*> FTrackers;
  // Set aside between DestroyWnd and CreateWnd.
  std::unique_ptr<TListItemStore> FSaveStore;
  std::vector<TItemData> FSaveData;
  int32_t FSaveItemIndex = -1;
  int32_t FSaveTopIndex = 0;
  bool FSaving = false;

  int32_t FItemIndex = -1;
  int32_t FTopIndex = 0;
  // What currentItemChanged and topIndexChanged last told.
  int32_t FReportedItemIndex = -1;
  int32_t FReportedTopIndex = 0;
  int32_t FIndexReportHolds = 0;
  int32_t FItemHeight = 16;
  bool FSorted = false;
  TListBoxStyle FStyle = lbStandard;
  TBorderStyle FBorderStyle = bsSingle;
  bool FCtl3D = true;
  bool FIntegralHeight = false;
  int32_t FTabWidth = 0;
  TColor FColor = clWindow;
  TFont FFont;
  bool FParentFont = true;
  bool FShowHint = false;
  std::string FHint;
  TCursor FCursor = crDefault;
  TPopupMenu* FPopupMenu = nullptr;
  bool FTabStop = true;
  // Stored for forms only (the heading above): never read by the host.
  bool FParentColor = false;
  bool FParentCtl3D = true;
  bool FParentShowHint = true;
  TCursor FDragCursor = crDrag;
  TDragMode FDragMode = dmManual;
  TAlign FAlign = alNone;
  TImeMode FImeMode = imDontCare;
  std::string FImeName;
  int32_t FTabOrder = -1;

  // Painting.
  bool FRedraw = true;
  bool FErasePending = true;
  // What the list itself asked to repaint and has not painted yet: the
  // region, and the rectangles asked for since it was last brought up to date.
  QRegion FPendingUpdate;
  std::vector<QRect> FPendingRects;
  static constexpr size_t PendingRectLimit = 16;
  int32_t FRepaintHold = 0;
  bool FScrollSyncPosted = false;
  bool FSyncingScrollBar = false;
  std::unique_ptr<TQtCanvas> FBoundCanvas;
  // Per binding, innermost last: whether it made its own canvas (the outer
  // canvas waits in FOuterCanvases) or reused the one bound to its painter.
  std::vector<bool> FBindings;
  std::vector<std::unique_ptr<TQtCanvas>> FOuterCanvases;
  // Measures with the viewport's fonts, as the painting canvas does, so a
  // hit test outside a paint lays an item out exactly as it is drawn.
  std::unique_ptr<TQtMeasureCanvas> FMeasureCanvas;

  // A left press in progress: the current item follows the pointer.
  bool FTracking = false;
  bool FTrackChanged = false;
  // Buttons pressed in this list and not yet released.
  Qt::MouseButtons FPressedButtons;
  // A popup list between its showing and its hiding.
  bool FPopupActive = false;
  // The buttons of presses a popup list passed on (ClosePopupForPress)
  // whose replay has not been delivered yet: their release, when it comes
  // to the hidden list first, goes after the press to the same window.
  Qt::MouseButtons FReplayPending;
  QPointer<QWindow> FReplayWindow;  // where the last press went

  // Qt adapters of the string properties.
  QString HintText() const;
  void SetHintText(const QString& Text);
  QString ImeNameText() const;
  void SetImeNameText(const QString& Text);
};
