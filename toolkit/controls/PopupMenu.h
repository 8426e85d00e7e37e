#pragma once
// TPopupMenu: a menu of TMenuItems shown at a screen point, over a QMenu.
// Popup runs the menu's own modal loop (QMenu::exec) and returns when the
// menu has closed. The chosen entry's Click runs afterwards, once the input
// that opened the menu has been handled: it is delivered as a queued call,
// inside the event boundary, as a desktop menu delivers its command.
//
// The menu holds its entries without owning them; an entry deleted leaves
// the menu. Controls that keep a pointer to a menu (a list box's PopupMenu)
// register for its removal notification.

#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/graphics/FreeNotification.h"
#include "toolkit/graphics/Types.h"

class QMenu;
class QPoint;
class TMenuItem;

class TPopupMenu : public TFreeNotifier {
 public:
  TPopupMenu();
  ~TPopupMenu() override;
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  int32_t Count() const { return int32_t(FItems.size()); }
  // Index in 0 .. Count() - 1, else EListError.
  TMenuItem* Items(int32_t Index) const;
  // Appends Item (taking it out of any other menu first).
  void Add(TMenuItem* Item);
  void Insert(int32_t Index, TMenuItem* Item);
  // Takes entry Index out of the menu without deleting it.
  void Delete(int32_t Index);
  // Takes Item out of the menu, when it is in it.
  void Remove(TMenuItem* Item);
  int32_t IndexOf(const TMenuItem* Item) const;

  // Shows the menu with its top-left corner at the screen point (X, Y) and
  // returns when it has closed (Qt may move it to keep it on the screen).
  // A menu without entries is not shown. An entry too wide for the screen
  // shows its caption cut short with "…" and whole as its tool tip; its
  // Caption stays whole.
  void Popup(int32_t X, int32_t Y);
  bool Visible() const;

  QMenu* Menu() const { return FMenu.get(); }

 private:
  // Each entry shows its caption, cut short where the menu would pass the
  // width of the screen at Where.
  void FitEntriesToScreen(QPoint Where);

  std::unique_ptr<QMenu> FMenu;
  std::vector<TMenuItem*> FItems;
};
