#include "zendry/control/ZendryAccessible.h"

#include <unordered_map>

#include <QAccessibleWidget>

#include "zendry/control/TZendry.h"
#include "zendry/control/ZendryAccessibleItem.h"
#include "zendry/markup/MarkupText.h"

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
  // The interface of item Index has been made.
  bool HasChild(int32_t Index) const { return FItems.count(Index) != 0; }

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

// The interface of item Index, when a change of it is worth reporting: with
// assistive technology active, always (made if need be); otherwise only when
// someone has looked at the item, since each interface made costs memory
// until the control goes, and a list of a million items set from code would
// make a million of them for nobody.
QAccessibleInterface* ReportedItem(TZendry& Zendry, int32_t Index) {
  if (Index < 0 || Index >= Zendry.Count()) return nullptr;
  auto* List = dynamic_cast<TZendryAccessible*>(QAccessible::queryAccessibleInterface(&Zendry));
  if (!List || !(QAccessible::isActive() || List->HasChild(Index))) return nullptr;
  return List->child(Index);
}

// The same for link Anchor of item Index.
QAccessibleInterface* ReportedParam(TZendry& Zendry, int32_t Index, int32_t Anchor) {
  auto* Item = dynamic_cast<TZendryItemAccessible*>(ReportedItem(Zendry, Index));
  if (!Item || !(QAccessible::isActive() || Item->HasParam(Anchor))) return nullptr;
  return Item->child(Anchor);
}

}  // namespace

namespace {

// The factory from the first control on, and out again when the code goes (a
// Designer plugin unloaded), so Qt never calls into code that is gone. Made
// after Qt's list of factories, so gone before it.
struct TFactoryInstall {
  TFactoryInstall() { QAccessible::installFactory(ZendryInterface); }
  ~TFactoryInstall() { QAccessible::removeFactory(ZendryInterface); }
};

}  // namespace

void InstallZendryAccessibility() { static const TFactoryInstall Installed; }

void NotifyAccessibleCheck(TZendry& Zendry, int32_t Index, bool Checkable) {
  QAccessibleInterface* Item = ReportedItem(Zendry, Index);
  if (!Item) return;
  QAccessible::State Changes;
  Changes.checked = true;
  Changes.checkStateMixed = true;
  Changes.checkable = Checkable;
  QAccessibleStateChangeEvent Event(Item, Changes);
  QAccessible::updateAccessibility(&Event);
}

void NotifyAccessibleEnabled(TZendry& Zendry, int32_t Index) {
  QAccessibleInterface* Item = ReportedItem(Zendry, Index);
  if (!Item) return;
  QAccessible::State Changes;
  Changes.disabled = true;
  QAccessibleStateChangeEvent Event(Item, Changes);
  QAccessible::updateAccessibility(&Event);
}

void NotifyAccessibleText(TZendry& Zendry, int32_t Index, std::string_view href) {
  QAccessibleInterface* Item = ReportedItem(Zendry, Index);
  if (!Item) return;
  QAccessibleEvent Event(Item, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&Event);
  int32_t Anchor = -1;
  const int32_t N = Zendry.ItemParamCount(Index);
  TItemParam Shown;
  for (int32_t A = 0; A < N && Anchor < 0; ++A)
    if (Zendry.ItemParam(Index, A, Shown) && SameAsciiText(Shown.Href, href)) Anchor = A;
  if (QAccessibleInterface* Param = Anchor < 0 ? nullptr : ReportedParam(Zendry, Index, Anchor)) {
    QAccessibleEvent Value(Param, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Value);
  }
}

void NotifyAccessibleFocus(TZendry& Zendry, int32_t Index, int32_t Anchor) {
  if (!Zendry.hasFocus()) return;
  QAccessibleInterface* Target = Anchor < 0 ? ReportedItem(Zendry, Index) : ReportedParam(Zendry, Index, Anchor);
  if (!Target) return;
  QAccessibleEvent Event(Target, QAccessible::Focus);
  QAccessible::updateAccessibility(&Event);
}
