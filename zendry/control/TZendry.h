#pragma once
// TZendry: the check list box whose items are lines of markup with inline
// parameters. It derives from the toolkit's list box (TCustomListBox), always
// owner-drawn with a fixed item height, and keeps per item a record
// (TZendryDataWrapper, in the item's raw data slot) with the check state, the
// enabled flag, the level and the header flag, and the application's own
// value, which Items reads and writes as the item's object.
//
// Where each part lives:
//   TZendry.cpp         construction, destruction, property writers, the
//                       window's re-creation and the image list's removal
//   TZendryItems.cpp    per-item reads and writes, repaints, toggling, the
//                       item hooks, Duplicates
//   TZendryPaint.cpp    owner-draw requests, item and check-box painting,
//                       the erase step
//   TZendryInput.cpp    the hit test and the pointer, key and hint handlers
//   TZendryParams.cpp   parameter access by href
//   TZendryParamFocus.cpp  the parameters of an item as it shows them, and
//                       the keyboard's parameter focus (Left, Right, Enter)
//   TZendryPickers.cpp  the popup menu and drop-down list of values
//   TZendrySignals.cpp  raising an event together with its Qt signal

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <QPixmap>
#include <QString>
#include <QStringList>

#include "toolkit/controls/CustomListBox.h"
#include "toolkit/controls/ItemTracker.h"
#include "toolkit/graphics/ImageList.h"
#include "zendry/control/HoverStep.h"
#include "zendry/control/HrefIndex.h"
#include "zendry/control/ItemParams.h"
#include "zendry/control/ItemRecords.h"
#include "zendry/control/KeptLayouts.h"
#include "zendry/control/ZendryDefaults.h"
#include "zendry/markup/ParamText.h"

class TPopupListBox;
class TPopupMenu;
class TStringList;

using TParamClickEvent =
    std::function<void(QObject* Sender, int32_t idx, const std::string& href, std::string& value)>;
using TParamPopupEvent =
    std::function<void(QObject* Sender, int32_t idx, const std::string& href, TStrings& values, bool& DoPopup)>;
using TParamSelectEvent =
    std::function<void(QObject* Sender, int32_t idx, const std::string& href, const std::string& value)>;
using TParamChangedEvent = std::function<void(QObject* Sender, int32_t idx, const std::string& href,
                                              const std::string& oldvalue, const std::string& newvalue)>;
using TParamHintEvent =
    std::function<void(QObject* Sender, const std::string& href, std::string& hintvalue, bool& showhint)>;

class TZendry : public TCustomListBox {
  Q_OBJECT
  Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
  Q_PROPERTY(bool Hover READ Hover WRITE SetHover)
  // The TColor properties as a form stores them; Designer edits the QColor
  // and the name beside each instead (toolkit/controls/DesignColor.h), which
  // give the same TColor and come after it, so they win in a form that holds both.
  Q_PROPERTY(uint HoverColor READ HoverColor WRITE SetHoverColor DESIGNABLE false)
  Q_PROPERTY(uint HoverFontColor READ HoverFontColor WRITE SetHoverFontColor DESIGNABLE false)
  Q_PROPERTY(uint ParamColor READ ParamColor WRITE SetParamColor DESIGNABLE false)
  Q_PROPERTY(bool ParamHint READ ParamHint WRITE SetParamHint)
  Q_PROPERTY(uint ShadowColor READ ShadowColor WRITE SetShadowColor DESIGNABLE false)
  Q_PROPERTY(QColor paramColor READ paramColor WRITE setParamColor)
  Q_PROPERTY(TNamedColor::TName paramColorName READ paramColorName WRITE setParamColorName)
  Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
  Q_PROPERTY(TNamedColor::TName hoverColorName READ hoverColorName WRITE setHoverColorName)
  Q_PROPERTY(QColor hoverFontColor READ hoverFontColor WRITE setHoverFontColor)
  Q_PROPERTY(TNamedColor::TName hoverFontColorName READ hoverFontColorName WRITE setHoverFontColorName)
  Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
  Q_PROPERTY(TNamedColor::TName shadowColorName READ shadowColorName WRITE setShadowColorName)
  Q_PROPERTY(int ShadowOffset READ ShadowOffset WRITE SetShadowOffset)
  Q_PROPERTY(bool ShowSelection READ ShowSelection WRITE SetShowSelection)
  Q_PROPERTY(bool Duplicates READ Duplicates WRITE SetDuplicates)
  Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
  Q_PROPERTY(bool Elide READ Elide WRITE SetElide)
  Q_PROPERTY(bool AutoItemHeight READ AutoItemHeight WRITE SetAutoItemHeight)

 public:
  explicit TZendry(QWidget* Owner = nullptr);
  ~TZendry() override;

  // --- Published properties -------------------------------------------------------
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool Allow) { FAllowGrayed = Allow; }
  bool Hover() const { return FHover; }
  // False also sets HoverColor and HoverFontColor to clNone; no repaint.
  void SetHover(bool Hover);
  TColor HoverColor() const { return FHoverColor; }
  void SetHoverColor(TColor Color) { FHoverColor = Color; }
  TColor HoverFontColor() const { return FHoverFontColor; }
  void SetHoverFontColor(TColor Color) { FHoverFontColor = Color; }
  TColor ParamColor() const { return FParamColor; }
  // Repaints the whole control, also when the value is unchanged.
  void SetParamColor(TColor Color);
  bool ParamHint() const { return FParamHint; }
  // True turns ShowHint on when it is off.
  void SetParamHint(bool ParamHint);
  TColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor Color);
  int32_t ShadowOffset() const { return FShadowOffset; }
  void SetShadowOffset(int32_t Offset);
  bool ShowSelection() const { return FShowSelection; }
  void SetShowSelection(bool Show) { FShowSelection = Show; }
  // The image list of "idx:" images; cleared (without a repaint) when it is destroyed.
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* Images);
  bool Duplicates() const { return FDuplicates; }
  // False removes every item whose text equals an earlier one, ignoring case
  // by the user's locale, into the duplicate store; True puts them back.
  void SetDuplicates(bool Duplicates);
  bool Flat() const { return FFlat; }
  void SetFlat(bool Flat);
  // True: an item too wide for the list ends in "…" (in the font and colours
  // of the run it cuts) instead of wrapping, and its anchors are hit where
  // they show. Repaints the whole control.
  bool Elide() const { return FElide; }
  void SetElide(bool Elide);
  // While true, ItemHeight follows Font: FontItemHeight(), set anew (a
  // re-creation that keeps every item's state) whenever the font changes.
  // False by default: ItemHeight is what it is set to.
  bool AutoItemHeight() const { return FAutoItemHeight; }
  void SetAutoItemHeight(bool Auto);
  // The row height that fits Font: its line spacing plus the room that the
  // 16-pixel default row gives the 8-point default font, never below 16.
  int32_t FontItemHeight();

  // --- The colours as Designer edits them (toolkit/controls/DesignColor.h) -------------
  // Each writes its TColor property through that property's writer, and
  // only when the TColor changes.
  QColor paramColor() const { return DesignColorOf(FParamColor); }
  void setParamColor(const QColor& Value);
  TNamedColor::TName paramColorName() const { return DesignColorName(FParamColor); }
  void setParamColorName(TNamedColor::TName Name);
  QColor hoverColor() const { return DesignColorOf(FHoverColor); }
  void setHoverColor(const QColor& Value);
  TNamedColor::TName hoverColorName() const { return DesignColorName(FHoverColor); }
  void setHoverColorName(TNamedColor::TName Name);
  QColor hoverFontColor() const { return DesignColorOf(FHoverFontColor); }
  void setHoverFontColor(const QColor& Value);
  TNamedColor::TName hoverFontColorName() const { return DesignColorName(FHoverFontColor); }
  void setHoverFontColorName(TNamedColor::TName Name);
  QColor shadowColor() const { return DesignColorOf(FShadowColor); }
  void setShadowColor(const QColor& Value);
  TNamedColor::TName shadowColorName() const { return DesignColorName(FShadowColor); }
  void setShadowColorName(TNamedColor::TName Name);

  // --- Per-item state ----------------------------------------------------------------
  // Reads never create a record; an index past the last item raises
  // EListError, a negative one reads as an item without a record. Writes do
  // nothing when the value is the current one; an index outside the list
  // (negative too) raises EListError and changes nothing.
  TItemState ItemState(int32_t Index);
  void SetItemState(int32_t Index, TItemState State);
  bool ItemChecked(int32_t Index);
  void SetItemChecked(int32_t Index, bool Checked);
  bool ItemEnabled(int32_t Index);
  // A disabled item draws its check box inactive and its text in
  // clGrayText, and its check box does not toggle (by press, space or
  // ToggleItemState); its parameters still answer a press.
  void SetItemEnabled(int32_t Index, bool Enabled);
  int32_t ItemLevel(int32_t Index);
  void SetItemLevel(int32_t Index, int32_t Level);
  bool ItemHeader(int32_t Index);
  void SetItemHeader(int32_t Index, bool Header);
  // (ItemLevel + 1) x CheckCellWidth, 0 for a header.
  int32_t CheckAreaWidth(int32_t Index);
  // Unchecked -> checked (or grayed with AllowGrayed) -> ...; nothing for an
  // index outside the list or a disabled item. Raises OnCheckClick.
  void ToggleItemState(int32_t Index);

  // --- Parameters by href ---------------------------------------------------------------
  std::string GetParam(const std::string& href);
  void SetParam(const std::string& href, const std::string& value);
  // The same as a person reads and types it (entities decoded, UTF-8 text):
  // the value as the item draws it, empty when no item holds the href.
  QString paramValue(const QString& href) const;
  // Writes value as typed ("&", "<", ">" and '"' as entities), through
  // SetParam. False, and nothing changed, when no item holds the href or
  // its anchor's value cannot be rewritten in place (a value wrapped in
  // other tags).
  bool setParamValue(const QString& href, const QString& value);
  // The hrefs of item index's parameters, each once, in text order; empty
  // outside the list. An href held by an earlier item too is read and
  // written there by the calls above.
  QStringList paramHrefs(int index) const;
  // Item painting does nothing until the next background erase, which is skipped.
  void SkipNextPaint() { ++FSkipPaintCount; }
  // A value chosen in a picker written back: OnParamSelect, SetParam, then
  // OnParamChanged when the write happened and the value differs from the
  // one before. idx is the item whose parameter was pressed, followed
  // through what OnParamSelect does to the list; both events report its
  // index at that moment. Nothing is written and nothing more is raised
  // when that item is gone or no longer holds href: before OnParamSelect,
  // or once its handler has returned.
  void CommitParamValue(int32_t idx, const std::string& href, const std::string& value);
  // The shorter write-back: OnParamSelect and SetParam, never OnParamChanged.
  void SelectParamValue(int32_t idx, const std::string& href, const std::string& value);

  // --- The parameters of an item, as it shows them (TZendryParamFocus.cpp) -------------------
  // Item Index's text rectangle: its rectangle less its check area, which
  // stands at the item's right when the list is laid out right to left.
  TRect TextRect(int32_t Index);
  // The layout direction the list's items follow (Qt's layoutDirection).
  TTextDirection ItemDirection() const;
  // The check cell beside text area R: the last cell of the check area.
  TRect CheckCell(const TRect& R) const;
  // The item's text without its markup, as DrawMarkup measures it
  // (PlainText); empty for an index outside the list.
  std::string ItemPlainText(int32_t Index);
  // The anchors in the lines of item Index that show; 0 outside the list.
  int32_t ItemParamCount(int32_t Index);
  // Anchor Anchor (from 0) of those: href, shown text, focus rectangle and
  // what a press on it hits; false when there is none.
  bool ItemParam(int32_t Index, int32_t Anchor, TItemParam& Param);
  // What a left press on that anchor does, without the pointer: OnParamClick
  // (a changed value written back, OnParamChanged), OnParamPopup and
  // OnParamList, the pickers placed under the anchor. No check box is
  // toggled and no mouse event is raised. False, and nothing raised, when
  // the anchor shows nothing to press or there is none.
  bool PressItemParam(int32_t Index, int32_t Anchor);

  // The keyboard's parameter focus: the anchor (from 0) of the current item
  // that Left and Right move through and Enter presses, framed by the
  // engine's focus rectangle while the control has the keyboard focus; -1
  // for none. It goes back to -1 when another item becomes current (by the
  // keyboard or a press) and at every press of the pointer.
  int32_t ParamFocus() const;
  // True from the keyboard's entry (Tab, Backtab) or movement (arrows, page
  // keys, Home, End) until the next press of the pointer: the current item
  // then carries the style's focus frame while the list has the focus, also
  // with ShowSelection False (with it True, the focus rectangle is drawn as
  // always). While a parameter has the focus, its frame is drawn instead.
  bool FocusVisible() const { return FFocusVisible; }
  // Anchor (from 0) of the current item, or -1; a value past its anchors
  // stops at the last one. Repaints the old and the new frame.
  void SetParamFocus(int32_t Anchor);

  // --- State, read-only ------------------------------------------------------------------
  const std::string& HoverHref() const { return FHoverHref; }
  int32_t HoverItem() const { return FHoverItem; }
  int32_t HoverAnchor() const { return FHoverAnchor; }
  const TRect& HoverRect() const { return FHoverRect; }
  TCursor SavedCursor() const { return FSavedCursor; }
  int32_t SkipPaintCount() const { return FSkipPaintCount; }
  const TDuplicateStore& DuplicateStore() const { return *FDuplicateStore; }
  TPopupMenu* ParamMenu() const { return FParamMenu.get(); }
  TPopupListBox* ParamListBox() const { return FParamListBox.get(); }

  // --- Events ------------------------------------------------------------------------------
  TNotifyEvent OnCheckClick;
  TParamClickEvent OnParamClick;
  TParamPopupEvent OnParamPopup;
  TParamPopupEvent OnParamList;
  TParamSelectEvent OnParamSelect;
  TParamChangedEvent OnParamChanged;
  TParamHintEvent OnParamHint;
  TParamSelectEvent OnParamEnter;
  TParamSelectEvent OnParamExit;

  // --- Qt signals ------------------------------------------------------------------------------
  // Each is emitted right after the event it stands beside, whether or not a
  // handler is assigned, with the same arguments (texts as UTF-8 QStrings);
  // paramClicked carries the value as OnParamClick left it. The events with
  // arguments that a handler writes back (OnParamPopup, OnParamList,
  // OnParamHint) have no signal. A handler that throws stops the signal too.
 Q_SIGNALS:
  void checkClicked(int index);                                            // OnCheckClick
  void paramClicked(int idx, const QString& href, const QString& value);   // OnParamClick
  void paramSelected(int idx, const QString& href, const QString& value);  // OnParamSelect
  void paramChanged(int idx, const QString& href, const QString& oldvalue,
                    const QString& newvalue);                              // OnParamChanged
  void paramEntered(int idx, const QString& href, const QString& value);   // OnParamEnter
  void paramExited(int idx, const QString& href, const QString& value);    // OnParamExit

 protected:
  // --- Records ------------------------------------------------------------------------------
  TZendryDataWrapper* LookupWrapper(int32_t Index);
  bool HasWrapper(int32_t Index) { return LookupWrapper(Index) != nullptr; }
  TZendryDataWrapper* WrapperFor(int32_t Index);
  TZendryDataWrapper* NewWrapper(int32_t Index);

  // --- Repaints -------------------------------------------------------------------------------
  // The item's check area, at once; nothing for a header.
  void RepaintCheckArea(int32_t Index);
  // The whole item, at the next paint.
  void RepaintItem(int32_t Index);
  virtual void NotifyCheckClick();

  // --- Raising events (TZendrySignals.cpp) ---------------------------------------------------------
  // The event when it is assigned, then its signal. The enter and exit
  // values are read (GetParam, a search of the items) only when someone
  // listens. Each returns false when the handler or a slot deleted the
  // control: the caller then touches nothing of it.
  bool DoCheckClick(int32_t Index);
  bool DoParamClick(int32_t idx, const std::string& href, std::string& value);
  bool DoParamSelect(int32_t idx, const std::string& href, const std::string& value);
  bool DoParamChanged(int32_t idx, const std::string& href, const std::string& oldvalue,
                      const std::string& newvalue);
  bool DoParamEnter(int32_t idx, const std::string& href);
  bool DoParamExit(int32_t idx, const std::string& href);

  // --- The host's hooks ------------------------------------------------------------------------
  TItemData ReadItemData(int32_t Index) override;
  // Items().Objects(-1) reads 0, as every read of a negative index reads an
  // item without a record.
  bool NegativeIndexReadsAsNoItem() const override { return true; }
  void WriteItemData(int32_t Index, TItemData Value) override;
  void RemoveItem(int32_t Index) override;
  void ClearAllItems() override;
  // The href index follows every change of the items (TZendryParams.cpp).
  void StringInserted(int32_t Index) override;
  void StringDeleting(int32_t Index) override;
  void MarkedStringsDeleting(const std::vector<uint8_t>& Marked) override;
  void ContentCleared() override;
  // A new item text's markup problems, under zendry.markup (TZendryItems.cpp).
  void TellMarkupProblems(int32_t Index);

  // --- The window --------------------------------------------------------------------------------
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void WMDestroy() override;
  void Notification(TFreeNotifier* Component, TOperation Operation) override;
  // With AutoItemHeight, the item height of the new font.
  void FontChanged() override;

  // --- Painting (TZendryPaint.cpp) ----------------------------------------------------------------
  void HandleDrawItem(const TDrawItemStruct& Request) override;
  // Rect is the text area; State the owner-draw flags.
  virtual void PaintItem(int32_t Index, const TRect& Rect, uint32_t State);
  void PaintCheckBox(const TRect& Cell, TItemState CheckState, bool Enabled);
  bool EraseBackground(QPainter& DC, const TRect& Rect) override;

  // --- Input (TZendryInput.cpp) ---------------------------------------------------------------------
  // What lies at (X, Y): the nearest item, and the anchor there with its
  // rectangles and href. Changes nothing of the control (an item's layout
  // may be laid out and kept).
  TParamHit ParamAt(int32_t X, int32_t Y);
  // ParamAt's hit as a pointer step takes it: an item under the point makes
  // its anchor FHoverAnchor. Returns the item or -1; Rect (left as it was
  // without an item) and Href (empty off an anchor) as the hit has them.
  int32_t ParamAtPos(int32_t X, int32_t Y, TRect& Rect, std::string& Href);
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseLeave() override;
  // Enter presses the parameter that has the keyboard's focus (the key is
  // then the list's, not the dialog's).
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  // Left and Right move the parameter focus instead of the current item;
  // the other keys move the current item and end the parameter focus.
  void NavigateKey(uint16_t Key) override;
  // Focus from Tab or Backtab makes the current item's focus frame visible.
  void focusInEvent(QFocusEvent* Event) override;
  void KeyPress(char16_t& Key) override;
  bool HintShow(THintInfo& Info) override;

  // --- Pickers (TZendryPickers.cpp) -------------------------------------------------------------------
  // The popup menu of values under the anchor R of item idx; returns when
  // it has closed. The entry chosen is written back afterwards, once the
  // input that opened the menu has been handled (ParamMenuClick).
  void ShowParamMenu(int32_t idx, const std::string& href, const TRect& R, const TStrings& values);
  // The action of every entry of the menu: its caption without any "&",
  // committed to the parameter that the menu was opened for.
  void ParamMenuClick(QObject* Sender);
  // The drop-down list of values under the anchor R of item idx, the entry
  // equal to current (ignoring case) selected; returns at once, the list
  // shown and holding the keyboard.
  void ShowParamList(int32_t idx, const std::string& href, const TRect& R, const TStrings& values,
                     const std::string& current);
  // Whether a press at the screen point Global would press the parameter
  // href of item idx (the one an open drop-down list edits).
  bool PressesParam(QPoint Global, int32_t idx, const std::string& href);
  // Once the event loop turns: the hover as the pointer's place now makes
  // it, a move there when it is over the list's client area, else a leave.
  // An open drop-down list takes the pointer's moves and its leaving, so
  // the list asks for this when it hides.
  void FollowPointerLater();

 private:
  friend class TPopupListBox;
  // FollowPointerLater's step, at once.
  void FollowPointer();
  using THoverSignal = void (TZendry::*)(int, const QString&, const QString&);
  // OnParamEnter or OnParamExit, then its signal.
  bool DoHoverEvent(const TParamSelectEvent& Event, THoverSignal Signal, int32_t idx, const std::string& href);
  void CheckWriteIndex(int32_t Index) const;
  // Item Index's row, repainted at once (SetParam's rewrite done).
  void RepaintRewrittenItem(int32_t Index);
  // Paints item Index's markup in R: from its kept layout, or at its first
  // sight in one walk without keeping anything (TKeptLayouts::FirstSight),
  // or laid out and kept.
  void PaintItemMarkup(int32_t Index, TCanvas& C, const TRect& R, const TMarkupPaintOptions& Paint);
  // Paints a kept layout, from the record of its last paint where that serves.
  void PaintKept(TCanvas& C, const TMarkupLayout& Kept, const TMarkupPaintOptions& Paint);
  // Item Index's layout in its text rectangle R on canvas C: the kept one
  // when it was made for what the item is now, else laid out (and kept).
  // Valid until the next layout is asked for.
  const TMarkupLayout& ItemLayout(int32_t Index, TCanvas& C, const TRect& R,
                                  const TMarkupPaintOptions& Appearance = {});
  // Lays item Index out for Basis (none is kept for it) and keeps it.
  const TMarkupLayout& LayOutAndKeep(int32_t Index, TCanvas& C, const TRect& R, const TMarkupPaintOptions& Appearance,
                                     TLayoutBasis&& Basis);
  TLayoutBasis LayoutBasis(const TCanvas& C, const TRect& R) const;
  // Every kept layout goes.
  void ForgetLayouts();
  // The first item that holds Href (its anchor in Match), or -1.
  int32_t FindParamItem(std::string_view Href, TParamMatch& Match) const;
  void RemoveDuplicates();
  // Sets the flag of every item whose text equals an earlier one, ignoring
  // case by the user's locale; true when there is one.
  bool MarkDuplicates(std::vector<uint8_t>& Duplicate);
  void RestoreDuplicates();
  // SetParam's write, with what it found: false when no item holds href or
  // its value could not be rewritten in place (the item is rewritten all
  // the same, with its text unchanged).
  bool WriteParam(const std::string& href, const std::string& value);
  // The background erase without the items' text areas, which the items fill.
  bool EraseCheckAreas(QPainter& DC, const TRect& Rect);
  // The check-box glyph G with the owner-draw flags Flags, drawn through the
  // style on C (whose painter is DC), flat or three-dimensional.
  void DrawCheckGlyph(TCanvas& C, QPainter& DC, const TRect& G, uint32_t Flags);
  // The glyph of that look drawn once, for copying onto DC; null where a
  // copy would not give the style's pixels (a painter that does not map
  // pixels onto whole device pixels).
  const QPixmap* CheckGlyph(const QPainter& DC, uint32_t Flags);
  // A warning the first time an item text fails to paint.
  void ReportPaintFailure(int32_t Index, std::exception_ptr Error);
  // Steps 4 to 6 of a press on the anchor Href of item Idx whose rectangle
  // is R: the click, the menu and the list. The pressed item is followed
  // through the handlers' edits and the events report its index at that
  // moment; the press ends as soon as the control is gone or the item no
  // longer holds Href. From the pointer, the anchor under it is found again
  // after a changed value; from the keyboard the hover is left as it is.
  void PressParam(int32_t Idx, const std::string& Href, const TRect& R, bool FromPointer);
  // Whether the followed item still holds the parameter Href: its own
  // text alone is looked at, no walk over the items.
  bool HoldsParam(const TItemTracker& Pressed, std::string_view Href);
  // The keyboard's mark on the current item, shown from keyboard entry or
  // movement until the next press of the pointer (as a browser's
  // :focus-visible): Visible false hides it. Repaints the current item when
  // it changes.
  void SetFocusVisible(bool Visible);
  // The style's focus frame (QStyle::PE_FrameFocusRect) around R.
  void DrawFocusFrame(const TRect& R);
  // The frame of the parameter focus in the current item, for a repaint.
  void RepaintParamFocus();
  // Reports a current item that the keyboard or a press made to assistive
  // technology, once.
  void ReportCurrentItem();

  // Behind the published properties.
  bool FAllowGrayed = TZendryDefaults::AllowGrayed;
  bool FHover = TZendryDefaults::Hover;
  TColor FHoverColor = TZendryDefaults::HoverColor;
  TColor FHoverFontColor = TZendryDefaults::HoverFontColor;
  TColor FParamColor = TZendryDefaults::ParamColor;
  bool FParamHint = TZendryDefaults::ParamHint;
  TColor FShadowColor = TZendryDefaults::ShadowColor;
  int32_t FShadowOffset = TZendryDefaults::ShadowOffset;
  bool FShowSelection = TZendryDefaults::ShowSelection;
  TImageList* FImages = nullptr;
  bool FDuplicates = TZendryDefaults::Duplicates;
  bool FFlat = TZendryDefaults::Flat;
  bool FElide = TZendryDefaults::Elide;
  bool FAutoItemHeight = false;

  // The control's own state.
  std::string FHoverHref;
  TCursor FSavedCursor = 0;
  std::unique_ptr<std::vector<TItemFlags>> FSavedStates;
  size_t FSavedNext = 0;  // the first saved state not taken yet
  std::unique_ptr<TDuplicateStore> FDuplicateStore;
  int32_t FHoverItem = 0;
  int32_t FHoverAnchor = 0;
  TRect FHoverRect;
  // Every piece of the anchor that FHoverRect belongs to, on its line (a line
  // of mixed direction may split an anchor): what a hover repaint covers.
  TRect FHoverBounds;
  // An item under the hit makes its anchor the hovered one (FHoverAnchor).
  void MarkHitAnchor(const TParamHit& Hit) {
    if (Hit.Item >= 0) FHoverAnchor = Hit.Anchor;
  }
  // The hover as HoverMove and HoverLeave take it.
  THoverState HoverState() const;
  // Carries Step out (HoverStep.h), raising the exit and enter events; false
  // when a handler deleted the control. After an event, what follows is done
  // from the hover as the handler left it: a move off an anchor brings the
  // saved cursor back whatever the handler set, a leave only over the hand,
  // and the hand goes up only over another cursor.
  bool ApplyHover(const THoverStep& Step);
  // What follows an exit or enter event of Step, from the hover as its handler left it.
  bool AfterHoverEvent(const THoverStep& Step);
  // The hand cursor goes up over any other, which is saved; true when it went up.
  bool PutUpHand();
  std::unique_ptr<TPopupMenu> FParamMenu;
  // The parameter that the menu's entries edit, from its opening until the
  // next: kept apart from FHoverHref, which pointer input may change before
  // the chosen entry is acted on.
  std::string FParamMenuHref;
  TItemTracker FParamMenuItem;
  std::unique_ptr<TPopupListBox> FParamListBox;
  int32_t FSkipPaintCount = 0;
  // The keyboard's parameter focus: anchor FParamFocus of item
  // FParamFocusItem, which counts only while that item is the current one.
  int32_t FParamFocus = -1;
  int32_t FParamFocusItem = -1;
  // The current item shows the keyboard's focus frame (SetFocusVisible).
  bool FFocusVisible = false;
  // The current item last reported to assistive technology.
  int32_t FReportedCurrent = -1;
  // The item texts whose painting failed, each reported once.
  std::unordered_set<std::string> FPaintFailures;
  // The item texts whose markup problems were logged (zendry.markup), by
  // their hash: each text is told once, however often it is added.
  std::unordered_set<size_t> FToldTexts;

  // The check-box glyphs drawn so far, one per look.
  struct TCheckGlyphKey {
    uint32_t Flags;
    bool Flat;
    const QStyle* Style;
    qint64 Palette, ViewportPalette;
    qreal Ratio;
    int32_t Width, Height;
    bool operator==(const TCheckGlyphKey&) const = default;
  };
  struct TCheckGlyph {
    TCheckGlyphKey Key;
    QPixmap Pixmap;
  };
  static constexpr size_t MaxCheckGlyphs = 24;
  std::vector<TCheckGlyph> FCheckGlyphs;

  TZendryRecordPool FRecords;
  // The first holder of each href, for GetParam and SetParam.
  TKeptLayouts FKeptLayouts;
  // Mutable: a question brings a pending deletion's positions up to date.
  mutable THrefIndex FHrefIndex;
};
