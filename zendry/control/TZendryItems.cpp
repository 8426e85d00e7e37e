// TZendry: the per-item records and what reads and writes them: the five
// reads, the four writes with their repaints, toggling, the host's item
// hooks and Duplicates.
#include <algorithm>
#include <limits>

#include <QLocale>

#include "toolkit/controls/HandOff.h"
#include "toolkit/controls/ListError.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/control/DuplicateTexts.h"
#include "zendry/control/TZendry.h"
#include "zendry/control/ZendryAccessible.h"
#include "zendry/control/ZendryLogging.h"
#include "zendry/markup/MarkupProblems.h"

// --- Records ------------------------------------------------------------------------------

TZendryDataWrapper* TZendry::LookupWrapper(int32_t Index) {
  // A negative index reads as an item without a record, so the five reads answer their defaults
  // for it; an index past the end throws instead.
  if (Index < 0) return nullptr;
  // The slot read answers -1 past the last item; the index is checked
  // first, so that a slot that holds -1 is not taken for the error.
  if (Index >= Count()) throw EListError(Index);
  return FRecords.Find(RawItemData(Index));
}

// A negative index finds no record here and goes on to NewWrapper, whose index check throws, so
// the result is never null.
TZendryDataWrapper* TZendry::WrapperFor(int32_t Index) {
  TZendryDataWrapper* Record = LookupWrapper(Index);
  return Record ? Record : NewWrapper(Index);
}

// The item's raw data slot holds the address of its record. The host's own item data therefore
// lives in the record as UserData, and ReadItemData and WriteItemData reach it there.
TZendryDataWrapper* TZendry::NewWrapper(int32_t Index) {
  CheckWriteIndex(Index);
  TZendryDataWrapper* Record = FRecords.New();
  SetRawItemData(Index, reinterpret_cast<intptr_t>(Record));
  return Record;
}

void TZendry::CheckWriteIndex(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Index);
}

// --- Reads -------------------------------------------------------------------------------------

TItemState TZendry::ItemState(int32_t Index) {
  const TZendryDataWrapper* Record = LookupWrapper(Index);
  return Record ? Record->CheckState : isUnchecked;
}

// A grayed item counts as not checked, and so does a header, whatever state its record holds.
bool TZendry::ItemChecked(int32_t Index) {
  const TZendryDataWrapper* Record = LookupWrapper(Index);
  return Record && Record->CheckState == isChecked && !Record->IsHeader;
}

bool TZendry::ItemEnabled(int32_t Index) {
  const TZendryDataWrapper* Record = LookupWrapper(Index);
  return !Record || !Record->IsDisabled;
}

int32_t TZendry::ItemLevel(int32_t Index) {
  const TZendryDataWrapper* Record = LookupWrapper(Index);
  return Record ? Record->Level : 0;
}

bool TZendry::ItemHeader(int32_t Index) {
  const TZendryDataWrapper* Record = LookupWrapper(Index);
  return Record && Record->IsHeader;
}

// The area is one cell for the box plus one for each level: with a cell of 20 pixels, level 2
// gives (2 + 1) * 20 = 60. A header has no box, so its text starts at the item's edge.
int32_t TZendry::CheckAreaWidth(int32_t Index) {
  if (ItemHeader(Index)) return 0;
  // A level far out of any sensible range must not overflow.
  const int64_t Width = (int64_t(ItemLevel(Index)) + 1) * CheckCellWidth();
  // Clamped before the narrowing: level 2147483647 with a cell of 20 gives 42949672960, which
  // comes out as 2147483647 rather than as a wrapped value.
  return int32_t(std::clamp<int64_t>(Width, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// --- Writes ------------------------------------------------------------------------------------

void TZendry::SetItemChecked(int32_t Index, bool Checked) {
  // Checked before the comparison: a negative index reads as unchecked, so SetItemChecked(-1,
  // false) would otherwise return without an error. The other writes check first for the same
  // reason.
  CheckWriteIndex(Index);
  // An unchanged value returns before WrapperFor, so writing a default to an item without a record
  // makes none. A grayed item already reads as not checked, so false leaves it grayed.
  if (ItemChecked(Index) == Checked) return;
  WrapperFor(Index)->CheckState = Checked ? isChecked : isUnchecked;
  RepaintCheckArea(Index);
  NotifyAccessibleCheck(*this, Index, false);
}

void TZendry::SetItemState(int32_t Index, TItemState State) {
  CheckWriteIndex(Index);
  if (ItemState(Index) == State) return;
  WrapperFor(Index)->CheckState = State;
  RepaintCheckArea(Index);
  NotifyAccessibleCheck(*this, Index, false);
}

void TZendry::SetItemLevel(int32_t Index, int32_t Level) {
  CheckWriteIndex(Index);
  if (ItemLevel(Index) == Level) return;
  WrapperFor(Index)->Level = Level;
  RepaintItem(Index);
}

void TZendry::SetItemHeader(int32_t Index, bool Header) {
  CheckWriteIndex(Index);
  if (ItemHeader(Index) == Header) return;
  WrapperFor(Index)->IsHeader = Header;
  // The whole item, not just its check area: the text area widens or narrows as the check area
  // goes or comes.
  RepaintItem(Index);
  NotifyAccessibleCheck(*this, Index, true);
}

void TZendry::SetItemEnabled(int32_t Index, bool Enabled) {
  CheckWriteIndex(Index);
  if (ItemEnabled(Index) == Enabled) return;
  WrapperFor(Index)->IsDisabled = !Enabled;
  RepaintItem(Index);  // the check box's look and the text's colour
  NotifyAccessibleEnabled(*this, Index);
}

// --- Repaints ----------------------------------------------------------------------------------

void TZendry::RepaintCheckArea(int32_t Index) {
  TRect R = ItemRect(Index);
  if (ItemDirection() == tdRightToLeft)
    R.Left = R.Right - CheckAreaWidth(Index);
  else
    R.Right = R.Left + CheckAreaWidth(Index);
  // A header's check area has no width, so a change of its state repaints nothing.
  if (R.IsEmpty()) return;
  InvalidateRect(R, true);
  Update();
}

void TZendry::RepaintItem(int32_t Index) { InvalidateRect(ItemRect(Index), true); }

// --- Toggling ----------------------------------------------------------------------------------

void TZendry::ToggleItemState(int32_t Index) {
  if (Index < 0 || Index >= Count() || !ItemEnabled(Index)) return;
  TItemState Next = isChecked;
  // With FAllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it a toggle
  // never makes an item grayed, but one that is grayed already still goes to checked.
  switch (ItemState(Index)) {
    case isUnchecked: Next = FAllowGrayed ? isGrayed : isChecked; break;
    case isChecked: Next = isUnchecked; break;
    default: Next = isChecked; break;
  }
  SetItemState(Index, Next);
  // Raised after the state is stored, so that a handler reads the new one. It stays the last step,
  // as a handler may delete the control.
  DoCheckClick(Index);
}

void TZendry::NotifyCheckClick() { (void)THandOff(this).Call(OnCheckClick, this); }

// --- The host's hooks --------------------------------------------------------------------------

TItemData TZendry::ReadItemData(int32_t Index) {
  const TZendryDataWrapper* Record = LookupWrapper(Index);
  return Record ? Record->UserData : 0;
}

void TZendry::WriteItemData(int32_t Index, TItemData Value) {
  TZendryDataWrapper* Record = WrapperFor(Index);
  Record->UserData = Value;
  // While saved states are being put back, each write takes the next one, so the items must be
  // written in the order in which the states were saved. Only the TItemFlags part is replaced; the
  // UserData just stored stays.
  if (FSavedStates && FSavedNext < FSavedStates->size()) {
    static_cast<TItemFlags&>(*Record) = (*FSavedStates)[FSavedNext++];
  }
}

void TZendry::RemoveItem(int32_t Index) {
  if (TZendryDataWrapper* Record = LookupWrapper(Index)) {
    // The slot is emptied before the record goes, so that it never holds the address of a released
    // record. Both happen before the base class removes the item, while Index still names it.
    SetRawItemData(Index, 0);
    FRecords.Release(Record);
  }
  TCustomListBox::RemoveItem(Index);
}

// Debug messages off by default: a category declared without a level has them on.
Q_LOGGING_CATEGORY(lcZendryMarkup, "zendry.markup", QtInfoMsg)

// A new item text's markup problems, told once per text under zendry.markup;
// nothing is checked while its debug messages are off.
void TZendry::TellMarkupProblems(int32_t Index) {
  if (!lcZendryMarkup().isDebugEnabled()) return;
  const std::string_view Text = ItemText(Index);
  // The set keeps hashes, not texts; insert reports false for a hash it already holds, and the
  // text is then not examined again.
  if (!FToldTexts.insert(std::hash<std::string_view>{}(Text)).second) return;
  for (const TMarkupProblem& Problem : MarkupProblems(Text))
    qCDebug(lcZendryMarkup).noquote() << QStringLiteral("item %1, offset %2: %3: %4")
                                             .arg(Index)
                                             .arg(qulonglong(Problem.Offset))
                                             .arg(QString::fromUtf8(MarkupProblemName(Problem.Kind)))
                                             .arg(QString::fromStdString(Problem.Message));
}

void TZendry::ClearAllItems() {
  // The records are released while the items still exist, since their slots are the way to them.
  const int32_t N = Count();
  for (int32_t I = 0; I < N; ++I) {
    if (TZendryDataWrapper* Record = LookupWrapper(I)) {
      SetRawItemData(I, 0);
      FRecords.Release(Record);
    }
  }
  TCustomListBox::ClearAllItems();
}

// --- Duplicates ---------------------------------------------------------------------------------

void TZendry::SetDuplicates(bool Duplicates) {
  // Setting the same value again does nothing, so the stored items are not added a second time.
  if (Duplicates == FDuplicates) return;
  FDuplicates = Duplicates;
  if (Duplicates)
    RestoreDuplicates();
  else
    RemoveDuplicates();
}

bool TZendry::MarkDuplicates(std::vector<uint8_t>& Duplicate) {
  return MarkDuplicateTexts(QLocale(), Count(), [this](int32_t I) { return ItemText(I); }, Duplicate);
}

void TZendry::RemoveDuplicates() {
  FDuplicateStore->clear();
  const int32_t N = Count();
  if (N < 2) return;
  std::vector<uint8_t> Duplicate(static_cast<size_t>(N), 0);
  const bool Any = MarkDuplicates(Duplicate);
  if (!Any) return;
  // Each removed item goes into the store in list order, with all it had;
  // then the removed items leave the list in one pass.
  for (int32_t I = 0; I < N; ++I) {
    if (!Duplicate[size_t(I)]) continue;
    TZendryDataWrapper* Record = LookupWrapper(I);
    // Copied before the release below, since both the flags and the user data are read from the
    // record.
    const TSaveObject Saved(Record ? TItemFlags(*Record) : TItemFlags{}, Record ? Record->UserData : 0);
    if (Record) {
      SetRawItemData(I, 0);
      FRecords.Release(Record);
    }
    // The text is copied into the entry, as it must outlast the item.
    FDuplicateStore->push_back(TDuplicateEntry{std::string(ItemText(I)), Saved});
  }
  DeleteMarkedStrings(Duplicate);
}

void TZendry::RestoreDuplicates() {
  if (FDuplicateStore->empty()) return;
  Items().BeginUpdate();
  try {
    for (const TDuplicateEntry& Entry : *FDuplicateStore) {
      // The place Add reports is used for all that follows; the item need not return to where it
      // was.
      const int32_t Index = Items().Add(Entry.Text);
      SetItemLevel(Index, Entry.Saved.Level);
      Items().SetObjects(Index, Entry.Saved.SavedObject);
      SetItemState(Index, Entry.Saved.CheckState);
      SetItemHeader(Index, Entry.Saved.IsHeader);
      // A new item starts out enabled, so only a disabled one needs a write. It goes straight to
      // the record, without the repaint and the accessibility notice of SetItemEnabled.
      if (Entry.Saved.IsDisabled) WrapperFor(Index)->IsDisabled = true;
    }
  } catch (...) {
    // Balances BeginUpdate when an add or a write throws; the items added up to then stay in the
    // list.
    Items().EndUpdate();
    throw;
  }
  Items().EndUpdate();
}
