// TZendry: construction, destruction, the published property writers, the
// window's re-creation and the removal of its image list.
#include "zendry/control/TZendry.h"

#include <algorithm>

#include "toolkit/controls/PopupMenu.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/control/ZendryAccessible.h"

TZendry::TZendry(QWidget* Owner) : TCustomListBox(Owner) {
  // The check-box size is known before anything is painted.
  CheckWidth();
  InstallZendryAccessibility();
  FDuplicateStore = std::make_unique<TDuplicateStore>();
  SetStyle(lbOwnerDrawFixed);
  SetImages(nullptr);
  FParamMenu = std::make_unique<TPopupMenu>();
  FParamListBox = std::make_unique<TPopupListBox>();
  FParamListBox->SetCursor(crDefault);
  FParamListBox->SetWidth(100);
  FParamListBox->SetHeight(100);
  FParamListBox->SetTop(0);
  FParamListBox->SetLeft(0);
  FParamListBox->SetVisible(false);
}

TZendry::~TZendry() {
  FSavedStates.reset();
  FDuplicateStore.reset();
  FParamMenu.reset();
  FParamListBox.reset();
  // Unregistered here so that the image list, which may outlive this control, does not notify a
  // destroyed object.
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = nullptr;
  // The window goes now, while this control can still release its records.
  DestroyWindowHandle();
}

// Turning this off leaves the item height as it last was; turning it on fits the height to the
// font at once.
void TZendry::SetAutoItemHeight(bool Auto) {
  FAutoItemHeight = Auto;
  if (Auto) SetItemHeight(FontItemHeight());
}

namespace {

// The line spacing of Font on the measuring canvas: its height and leading.
int32_t LineSpacing(TCanvas& Canvas, const TFont& Font) {
  Canvas.SetFont(Font);
  return Canvas.MeasureRun("Wg").cy;
}

}  // namespace

// Keeps the room that the default item height leaves around a line of the default font, and never
// goes below that default. Were the default height 17 and its font's spacing 13, Room would be 4:
// a font with spacing 20 gives 24, and one with spacing 10 gives 14, raised to 17.
int32_t TZendry::FontItemHeight() {
  TCanvas& C = Canvas();
  // LineSpacing leaves its font selected on the control's canvas, so the font found there is put
  // back after both measurements.
  const TFont Saved = C.Font();
  const int32_t Room = TZendryDefaults::ItemHeight - LineSpacing(C, TFont{});
  const int32_t Height = LineSpacing(C, Font()) + Room;
  C.SetFont(Saved);
  return std::max(TZendryDefaults::ItemHeight, Height);
}

void TZendry::FontChanged() {
  TCustomListBox::FontChanged();
  // A re-creation asks again with the height it was made for: no loop.
  if (FAutoItemHeight) SetItemHeight(FontItemHeight());
}

// Turning hover off also resets both hover colours to clNone; turning it on again does not bring
// them back.
void TZendry::SetHover(bool Hover) {
  FHover = Hover;
  if (!Hover) {
    FHoverColor = clNone;
    FHoverFontColor = clNone;
  }
}

void TZendry::SetParamColor(TColor Color) {
  FParamColor = Color;
  Invalidate();
}

void TZendry::SetParamHint(bool ParamHint) {
  FParamHint = ParamHint;
  // Parameter hints switch the control's ShowHint on, but switching them off leaves ShowHint as it
  // is.
  if (ParamHint && !ShowHint()) SetShowHint(true);
}

void TZendry::SetShadowColor(TColor Color) {
  FShadowColor = Color;
  Invalidate();
}

void TZendry::SetShadowOffset(int32_t Offset) {
  FShadowOffset = Offset;
  Invalidate();
}

// The colours as Designer edits them: the TColor writer runs only for a change.
void TZendry::setParamColor(const QColor& Value) {
  if (const TColor Color = DesignColorFor(FParamColor, Value); Color != FParamColor) SetParamColor(Color);
}
void TZendry::setParamColorName(TNamedColor::TName Name) {
  if (const TColor Color = FromDesignColorName(FParamColor, Name); Color != FParamColor) SetParamColor(Color);
}
void TZendry::setHoverColor(const QColor& Value) { SetHoverColor(DesignColorFor(FHoverColor, Value)); }
void TZendry::setHoverColorName(TNamedColor::TName Name) { SetHoverColor(FromDesignColorName(FHoverColor, Name)); }
void TZendry::setHoverFontColor(const QColor& Value) { SetHoverFontColor(DesignColorFor(FHoverFontColor, Value)); }
void TZendry::setHoverFontColorName(TNamedColor::TName Name) {
  SetHoverFontColor(FromDesignColorName(FHoverFontColor, Name));
}
void TZendry::setShadowColor(const QColor& Value) {
  if (const TColor Color = DesignColorFor(FShadowColor, Value); Color != FShadowColor) SetShadowColor(Color);
}
void TZendry::setShadowColorName(TNamedColor::TName Name) {
  if (const TColor Color = FromDesignColorName(FShadowColor, Name); Color != FShadowColor) SetShadowColor(Color);
}

void TZendry::SetImages(TImageList* Images) {
  // Setting the same list again skips the registration, so it is not registered twice, but still
  // repaints.
  if (Images != FImages) {
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Images;
    if (FImages) FImages->AddFreeNotification(this);
  }
  Invalidate();
}

void TZendry::SetFlat(bool Flat) {
  if (Flat == FFlat) return;
  FFlat = Flat;
  Invalidate();
}

void TZendry::SetElide(bool Elide) {
  if (Elide == FElide) return;
  FElide = Elide;
  Invalidate();
}

void TZendry::Notification(TFreeNotifier* Component, TOperation Operation) {
  // The image list is going away: forgetting it here keeps SetImages and the destructor from
  // calling into it later.
  if (Operation == opRemove && FImages && Component == static_cast<TFreeNotifier*>(FImages)) FImages = nullptr;
  TCustomListBox::Notification(Component, Operation);
}

void TZendry::CreateParams(TCreateParams& Params) {
  TCustomListBox::CreateParams(Params);
  Params.Style |= LBS_OWNERDRAWFIXED;
}

void TZendry::CreateWnd() {
  // The base builds the window while the states saved by DestroyWnd are still there; they are
  // dropped only afterwards.
  TCustomListBox::CreateWnd();
  FSavedStates.reset();
  FSavedNext = 0;
}

// Saves the flags of each item before the base takes the window down. Only the TItemFlags part of
// a record is copied, not its UserData.
void TZendry::DestroyWnd() {
  const int32_t N = Count();
  if (N > 0) {
    FSavedStates = std::make_unique<std::vector<TItemFlags>>();
    FSavedStates->reserve(size_t(N));
    FSavedNext = 0;
    for (int32_t I = 0; I < N; ++I) {
      const TZendryDataWrapper* Record = LookupWrapper(I);
      FSavedStates->push_back(Record ? TItemFlags(*Record) : TItemFlags{});
    }
  }
  TCustomListBox::DestroyWnd();
}

// Returns the records to the pool while the items can still be read, before the base handles the
// destruction.
void TZendry::WMDestroy() {
  const int32_t N = Count();
  for (int32_t I = 0; I < N; ++I) {
    if (TZendryDataWrapper* Record = LookupWrapper(I)) {
      // The slot is zeroed before the release, so no item is left holding the address of a
      // released record; releasing the last live one frees the pool's blocks.
      SetRawItemData(I, 0);
      FRecords.Release(Record);
    }
  }
  TCustomListBox::WMDestroy();
}
