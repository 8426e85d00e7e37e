#pragma once
// The accessible children of a TZendry: one interface per item (a list item,
// checkable unless it is a header, with the toggle and set-focus actions)
// and, under it, one per parameter that the item shows (a link, with the
// press and set-focus actions). Both are addressed by index and read the
// control afresh at every call; an index the control no longer has makes
// the interface invalid. They are made by the control's interface
// (ZendryAccessible.cpp), registered with Qt's interface cache, and deleted
// by their parent's interface.

#include <cstdint>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class TZendry;

// What an item's and a parameter's interface share: the control, held
// without owning it, the item's index, and the parts of the interface that
// are the same for both.
class TZendryChildAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TZendryChildAccessible(TZendry* Zendry, int32_t Index) : FZendry(Zendry), FIndex(Index) {}

  TZendry* Control() const { return FZendry.data(); }
  int32_t Index() const { return FIndex; }

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  void setText(QAccessible::Text, const QString&) override {}
  void* interface_cast(QAccessible::InterfaceType Type) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  bool ItemExists() const;
  // The item's row on the screen; offscreen when no part of it is in the
  // control's client area.
  QRect ItemOnScreen() const;
  bool ItemOffscreen() const;
  // A state for an interface that is not valid any more.
  static QAccessible::State Invalid();

  QPointer<TZendry> FZendry;
  int32_t FIndex;
};

class TZendryItemAccessible : public TZendryChildAccessible {
 public:
  TZendryItemAccessible(TZendry* Zendry, int32_t Index) : TZendryChildAccessible(Zendry, Index) {}
  ~TZendryItemAccessible() override;
  TZendryItemAccessible(const TZendryItemAccessible&) = delete;
  TZendryItemAccessible& operator=(const TZendryItemAccessible&) = delete;

  // The interface of link Anchor has been made (someone has looked at it).
  bool HasParam(int32_t Anchor) const {
    return Anchor >= 0 && size_t(Anchor) < FParams.size() && FParams[size_t(Anchor)] != 0;
  }

  bool isValid() const override { return ItemExists(); }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int Index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text Kind) const override;
  QRect rect() const override { return ItemOnScreen(); }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  void doAction(const QString& ActionName) override;

 private:
  mutable std::vector<QAccessible::Id> FParams;  // 0: not made yet
};

class TZendryParamAccessible : public TZendryChildAccessible {
 public:
  TZendryParamAccessible(TZendry* Zendry, int32_t Index, int32_t Anchor)
      : TZendryChildAccessible(Zendry, Index), FAnchor(Anchor) {}

  int32_t Anchor() const { return FAnchor; }

  bool isValid() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text Kind) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  void doAction(const QString& ActionName) override;

 private:
  int32_t FAnchor;
};
