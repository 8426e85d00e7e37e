#include "zendry/control/ZendryAccessible.h"

#include <unordered_map>

#include <QAccessibleWidget>

#include "zendry/control/TZendry.h"
#include "zendry/control/ZendryAccessibleItem.h"

namespace {

// The control: a list of its items, made when first asked for by the
// control's own factory and deleted by Qt's cache when the control goes,
// with the item interfaces it made.
class TZendryAccessible : public QAccessibleWidget {
 public:
  explicit TZendryAccessible(TZendry* Zendry) : QAccessibleWidget(Zendry, QAccessible::List) {}
  ~TZendryAccessible() override {
    for (const auto& [Index, Id] : FItems) QAccessible::deleteAccessibleInterface(Id);
  }
  TZendryAccessible(const TZendryAccessible&) = delete;
  TZendryAccessible& operator=(const TZendryAccessible&) = delete;

  TZendry* Zendry() const { return static_cast<TZendry*>(widget()); }

  int childCount() const override { return Zendry()->Count(); }

  QAccessibleInterface* child(int Index) const override {
    if (Index < 0 || Index >= childCount()) return nullptr;
    auto [At, Made] = FItems.try_emplace(Index, 0);
    if (Made) At->second = QAccessible::registerAccessibleInterface(new TZendryItemAccessible(Zendry(), Index));
    return QAccessible::accessibleInterface(At->second);
  }

  int indexOfChild(const QAccessibleInterface* Child) const override {
    const auto* Item = dynamic_cast<const TZendryItemAccessible*>(Child);
    if (!Item || Item->Control() != Zendry() || Item->Index() >= childCount()) return -1;
    return Item->Index();
  }

  QAccessibleInterface* childAt(int X, int Y) const override {
    const QPoint Client = Zendry()->viewport()->mapFromGlobal(QPoint(X, Y));
    const int32_t Index = Zendry()->ItemAtPos(TPoint{Client.x(), Client.y()}, true);
    return Index >= 0 ? child(Index) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    if (!Zendry()->hasFocus() || Zendry()->ItemIndex() < 0) return nullptr;
    QAccessibleInterface* Item = child(Zendry()->ItemIndex());
    QAccessibleInterface* Param = Item ? Item->focusChild() : nullptr;
    return Param ? Param : Item;
  }

 private:
  // By item index: the interfaces made so far.
  mutable std::unordered_map<int32_t, QAccessible::Id> FItems;
};

QAccessibleInterface* ZendryInterface(const QString&, QObject* Object) {
  // Asked with the most derived class name first: any class derived from
  // TZendry gets the control's interface.
  if (auto* Zendry = qobject_cast<TZendry*>(Object)) return new TZendryAccessible(Zendry);
  return nullptr;
}

QAccessibleInterface* ItemInterface(TZendry& Zendry, int32_t Index) {
  QAccessibleInterface* List = QAccessible::queryAccessibleInterface(&Zendry);
  return List ? List->child(Index) : nullptr;
}

}  // namespace

void InstallZendryAccessibility() {
  static const bool Installed = [] {
    QAccessible::installFactory(ZendryInterface);
    return true;
  }();
  (void)Installed;
}

void NotifyAccessibleCheck(TZendry& Zendry, int32_t Index, bool Checkable) {
  if (Index < 0 || Index >= Zendry.Count()) return;
  QAccessible::State Changes;
  Changes.checked = true;
  Changes.checkStateMixed = true;
  Changes.checkable = Checkable;
  QAccessibleStateChangeEvent Event(&Zendry, Changes);
  Event.setChild(Index);
  QAccessible::updateAccessibility(&Event);
}

void NotifyAccessibleText(TZendry& Zendry, int32_t Index, int32_t Anchor) {
  if (Index < 0 || Index >= Zendry.Count()) return;
  QAccessibleEvent Item(&Zendry, QAccessible::NameChanged);
  Item.setChild(Index);
  QAccessible::updateAccessibility(&Item);
  if (Anchor < 0) return;
  QAccessibleInterface* Parent = ItemInterface(Zendry, Index);
  if (QAccessibleInterface* Param = Parent ? Parent->child(Anchor) : nullptr) {
    QAccessibleEvent Event(Param, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Event);
  }
}

void NotifyAccessibleFocus(TZendry& Zendry, int32_t Index, int32_t Anchor) {
  if (!Zendry.hasFocus() || Index < 0 || Index >= Zendry.Count()) return;
  if (Anchor < 0) {
    QAccessibleEvent Event(&Zendry, QAccessible::Focus);
    Event.setChild(Index);
    QAccessible::updateAccessibility(&Event);
    return;
  }
  QAccessibleInterface* Parent = ItemInterface(Zendry, Index);
  if (QAccessibleInterface* Param = Parent ? Parent->child(Anchor) : nullptr) {
    QAccessibleEvent Event(Param, QAccessible::Focus);
    QAccessible::updateAccessibility(&Event);
  }
}
