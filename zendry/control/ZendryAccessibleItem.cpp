/*
 * Answers assistive technology's questions about one item of the list and about one link inside an
 * item. Each object holds just the control and an index, plus an anchor number for a link, and
 * reads text, state and geometry from the control at each call, so an object whose item or anchor
 * is gone reports itself invalid instead of showing old data. An item makes its links on first
 * request and deletes them when it goes; a link finds its item again through the control's own
 * interface. Actions run the control's ordinary methods inside an exception boundary.
 */
#include "zendry/control/ZendryAccessibleItem.h"

#include <algorithm>

#include <QWidget>
#include <QWindow>

#include "toolkit/controls/ExceptionBoundary.h"
#include "zendry/control/TZendry.h"

namespace {

// A client rectangle of the control on the screen.
QRect OnScreen(TZendry& Zendry, const TRect& R) {
  const QPoint TopLeft = Zendry.viewport()->mapToGlobal(QPoint(R.Left, R.Top));
  // QRect takes a width and a height, not a right and bottom edge. A rectangle from Left 10 to
  // Right 4 gets width 0 rather than -6.
  return QRect(TopLeft.x(), TopLeft.y(), std::max(0, R.Width()), std::max(0, R.Height()));
}

QWindow* WindowOf(const TZendry* Zendry) {
  if (!Zendry) return nullptr;
  const QWidget* Window = Zendry->window();
  // Null until Qt has created the native window.
  return Window ? Window->windowHandle() : nullptr;
}

// The length is passed along, so a zero byte inside the text does not cut it short.
QString FromUtf8(const std::string& Text) { return QString::fromUtf8(Text.data(), qsizetype(Text.size())); }

}  // namespace

// --- What both share ---------------------------------------------------------------------

QWindow* TZendryChildAccessible::window() const { return WindowOf(FZendry.data()); }

void* TZendryChildAccessible::interface_cast(QAccessible::InterfaceType Type) {
  // The cast must come before the conversion to void*: the action base may lie at another address
  // than this, and the caller casts the pointer straight back to it.
  if (Type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

bool TZendryChildAccessible::ItemExists() const { return FZendry && FIndex >= 0 && FIndex < FZendry->Count(); }

QRect TZendryChildAccessible::ItemOnScreen() const {
  return ItemExists() ? OnScreen(*FZendry, FZendry->ItemRect(FIndex)) : QRect();
}

// Reads the control unchecked, so callers test validity first. A row from -5 to 15 counts as
// visible; one ending at 0, or starting at 200 in a client area 200 high, does not.
bool TZendryChildAccessible::ItemOffscreen() const {
  const TRect Row = FZendry->ItemRect(FIndex);
  return Row.Bottom <= 0 || Row.Top >= FZendry->ClientHeight();
}

QAccessible::State TZendryChildAccessible::Invalid() {
  QAccessible::State State;
  State.invalid = true;
  return State;
}

// --- An item -----------------------------------------------------------------------------------

TZendryItemAccessible::~TZendryItemAccessible() {
  // An id of 0 marks a link that was never asked for.
  for (QAccessible::Id Id : FParams)
    if (Id != 0) QAccessible::deleteAccessibleInterface(Id);
}

QAccessibleInterface* TZendryItemAccessible::parent() const {
  return FZendry ? QAccessible::queryAccessibleInterface(FZendry.data()) : nullptr;
}

int TZendryItemAccessible::childCount() const { return isValid() ? FZendry->ItemParamCount(FIndex) : 0; }

QAccessibleInterface* TZendryItemAccessible::child(int Index) const {
  if (Index < 0 || Index >= childCount()) return nullptr;
  // Slots are filled by anchor number: asking for link 2 first gives three slots, the first two
  // still 0. Slots are not dropped when the item loses anchors; the check against childCount hides
  // them until the anchor exists again.
  if (FParams.size() <= size_t(Index)) FParams.resize(size_t(Index) + 1, 0);
  QAccessible::Id& Id = FParams[size_t(Index)];
  if (Id == 0) Id = QAccessible::registerAccessibleInterface(new TZendryParamAccessible(FZendry.data(), FIndex, Index));
  return QAccessible::accessibleInterface(Id);
}

int TZendryItemAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  const auto* Param = dynamic_cast<const TZendryParamAccessible*>(Child);
  // Comparing the parent also turns away a link of another control whose item has the same index.
  if (!Param || Param->Index() != FIndex || Param->parent() != this) return -1;
  return Param->Anchor() < childCount() ? Param->Anchor() : -1;
}

QAccessibleInterface* TZendryItemAccessible::childAt(int X, int Y) const {
  const int N = childCount();
  for (int I = 0; I < N; ++I) {
    QAccessibleInterface* Param = child(I);
    // Both the point and the link's rectangle are in screen coordinates.
    if (Param && Param->rect().contains(X, Y)) return Param;
  }
  return nullptr;
}

QAccessibleInterface* TZendryItemAccessible::focusChild() const {
  if (!isValid() || !FZendry->hasFocus() || FZendry->ItemIndex() != FIndex) return nullptr;
  return FZendry->ParamFocus() >= 0 ? child(FZendry->ParamFocus()) : nullptr;
}

QString TZendryItemAccessible::text(QAccessible::Text Kind) const {
  if (!isValid() || Kind != QAccessible::Name) return QString();
  return FromUtf8(FZendry->ItemPlainText(FIndex));
}

QAccessible::State TZendryItemAccessible::state() const {
  if (!isValid()) return Invalid();
  QAccessible::State State;
  TZendry& Z = *FZendry;
  State.selectable = true;
  State.focusable = true;
  State.selected = Z.ItemIndex() == FIndex;
  // A focused link takes this flag from its item, so the two do not both claim the focus.
  State.focused = State.selected && Z.hasFocus() && Z.ParamFocus() < 0;
  State.disabled = !Z.isEnabled() || !Z.ItemEnabled(FIndex);
  if (!Z.ItemHeader(FIndex)) {
    State.checkable = true;
    const TItemState Check = Z.ItemState(FIndex);
    State.checked = Check == isChecked;
    // Any state besides checked and unchecked is reported as mixed.
    State.checkStateMixed = Check != isChecked && Check != isUnchecked;
  }
  State.offscreen = ItemOffscreen();
  return State;
}

QStringList TZendryItemAccessible::actionNames() const {
  if (!isValid()) return {};
  QStringList Names;
  if (!FZendry->ItemHeader(FIndex) && FZendry->ItemEnabled(FIndex) && FZendry->isEnabled())
    Names << toggleAction();
  Names << setFocusAction();
  return Names;
}

void TZendryItemAccessible::doAction(const QString& ActionName) {
  if (!isValid()) return;
  TZendry* Z = FZendry.data();
  const int32_t Index = FIndex;
  // As the check box's press and the space key do, through the boundary that
  // keeps an application's exception out of Qt's accessibility.
  if (ActionName == toggleAction() && actionNames().contains(ActionName)) {
    // The name was looked up in actionNames again, so a toggle requested for a header or a
    // disabled item does nothing.
    RunGuarded([&] { Z->ToggleItemState(Index); });
  } else if (ActionName == setFocusAction()) {
    RunGuarded([&] {
      Z->SetItemIndex(Index);
      Z->SetFocus();
    });
  }
}

// --- A parameter ---------------------------------------------------------------------------------

bool TZendryParamAccessible::isValid() const { return ItemExists() && FAnchor < FZendry->ItemParamCount(FIndex); }

QAccessibleInterface* TZendryParamAccessible::parent() const {
  QAccessibleInterface* List = FZendry ? QAccessible::queryAccessibleInterface(FZendry.data()) : nullptr;
  // Looked up by index, which gives null once the index is past the last item.
  return List ? List->child(FIndex) : nullptr;
}

QString TZendryParamAccessible::text(QAccessible::Text Kind) const {
  TItemParam Param;
  // ItemParam checks the index and anchor itself, so one call both validates and reads.
  if (!FZendry || !FZendry->ItemParam(FIndex, FAnchor, Param)) return QString();
  switch (Kind) {
    case QAccessible::Name: return FromUtf8(Param.Text);
    case QAccessible::Description:
    case QAccessible::Value: return FromUtf8(Param.Href);
    default: return QString();
  }
}

QRect TZendryParamAccessible::rect() const {
  TItemParam Param;
  if (!FZendry || !FZendry->ItemParam(FIndex, FAnchor, Param)) return QRect();
  return OnScreen(*FZendry, Param.Frame);
}

QAccessible::State TZendryParamAccessible::state() const {
  if (!isValid()) return Invalid();
  QAccessible::State State;
  TZendry& Z = *FZendry;
  State.linked = true;
  State.focusable = true;
  // The anchor number alone is not enough: with the focus on link 1 of item 3, link 1 of item 4
  // must answer false.
  State.focused = Z.hasFocus() && Z.ItemIndex() == FIndex && Z.ParamFocus() == FAnchor;
  // Judged by the item's whole row, not by the link's own frame.
  State.offscreen = ItemOffscreen();
  return State;
}

QStringList TZendryParamAccessible::actionNames() const {
  if (!isValid()) return {};
  return {pressAction(), setFocusAction()};
}

void TZendryParamAccessible::doAction(const QString& ActionName) {
  if (!isValid()) return;
  TZendry* Z = FZendry.data();
  const int32_t Index = FIndex, Anchor = FAnchor;
  if (ActionName == pressAction()) {
    // A left press: the item becomes current, then what Enter does on the
    // parameter; a menu it opens runs its own loop here.
    RunGuarded([&] {
      Z->SetItemIndex(Index);
      // Reads the anchor afresh and presses nothing when it is gone or has no href.
      Z->PressItemParam(Index, Anchor);
    });
  } else if (ActionName == setFocusAction()) {
    RunGuarded([&] {
      Z->SetItemIndex(Index);
      Z->SetFocus();
      // Comes last: it works on the current item, and the focus change is reported only while the
      // control has the keyboard focus.
      Z->SetParamFocus(Anchor);
    });
  }
}
