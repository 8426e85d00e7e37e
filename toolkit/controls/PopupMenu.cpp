#include "toolkit/controls/PopupMenu.h"

#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>

#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/controls/ListError.h"
#include "toolkit/controls/MenuItem.h"

TPopupMenu::TPopupMenu() : FMenu(std::make_unique<QMenu>()) {
  // The whole caption of an entry shown cut short.
  FMenu->setToolTipsVisible(true);
}

TPopupMenu::~TPopupMenu() {
  for (TMenuItem* Item : FItems) Item->FMenu = nullptr;
  FItems.clear();
  FMenu.reset();
}

TMenuItem* TPopupMenu::Items(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Index);
  return FItems[size_t(Index)];
}

void TPopupMenu::Add(TMenuItem* Item) { Insert(Count(), Item); }

void TPopupMenu::Insert(int32_t Index, TMenuItem* Item) {
  if (!Item) return;
  if (Item->FMenu) Item->FMenu->Remove(Item);
  if (Index < 0 || Index > Count()) throw EListError(Index);
  FItems.insert(FItems.begin() + Index, Item);
  Item->FMenu = this;
  QAction* Before = size_t(Index) + 1 < FItems.size() ? FItems[size_t(Index) + 1]->Action() : nullptr;
  FMenu->insertAction(Before, Item->Action());
}

void TPopupMenu::Delete(int32_t Index) {
  TMenuItem* Item = Items(Index);
  FItems.erase(FItems.begin() + Index);
  Item->FMenu = nullptr;
  FMenu->removeAction(Item->Action());
}

void TPopupMenu::Remove(TMenuItem* Item) {
  const int32_t Index = IndexOf(Item);
  if (Index >= 0) Delete(Index);
}

int32_t TPopupMenu::IndexOf(const TMenuItem* Item) const {
  const auto It = std::find(FItems.begin(), FItems.end(), Item);
  return It == FItems.end() ? -1 : int32_t(It - FItems.begin());
}

void TPopupMenu::Popup(int32_t X, int32_t Y) {
  // An empty QMenu would open as an invisible popup that swallows the next
  // click or key; the desktop's menu shows nothing and returns.
  if (FItems.empty()) return;
  // The menu's loop runs whatever is pending, which may delete this menu
  // (with the control that owns it): then nothing of it is touched.
  FitEntriesToScreen(QPoint(X, Y));
  const QPointer<QMenu> Menu(FMenu.get());
  QAction* Chosen = Menu->exec(QPoint(X, Y));
  if (!Menu || !Chosen) return;
  TMenuItem* Item = nullptr;
  for (TMenuItem* Candidate : FItems)
    if (Candidate->Action() == Chosen) Item = Candidate;
  if (!Item) return;
  // The entry may be deleted before the call arrives (the next opening
  // rebuilds the menu); the call is then dropped with it.
  QPointer<TMenuItem> Guard(Item);
  QMetaObject::invokeMethod(
      Item, [Guard] { RunGuarded([&] { if (Guard) Guard->Click(); }); }, Qt::QueuedConnection);
}

bool TPopupMenu::Visible() const { return FMenu->isVisible(); }

void TPopupMenu::FitEntriesToScreen(QPoint Where) {
  for (TMenuItem* Item : FItems) {
    Item->Action()->setText(QString::fromStdString(Item->Caption()));
    Item->Action()->setToolTip(QString());
  }
  const QScreen* Screen = QGuiApplication::screenAt(Where);
  if (!Screen) Screen = QGuiApplication::primaryScreen();
  if (!Screen) return;
  const QFontMetrics Metrics = FMenu->fontMetrics();
  int TextWidth = 0;
  for (TMenuItem* Item : FItems)
    TextWidth = std::max(TextWidth, Metrics.horizontalAdvance(QString::fromStdString(Item->ShownCaption())));
  // The screen's width less what the menu adds to its widest text (frame,
  // margins, the check and icon columns).
  const int Room = Screen->availableGeometry().width() - (FMenu->sizeHint().width() - TextWidth);
  if (TextWidth <= Room) return;
  for (TMenuItem* Item : FItems) {
    const QString Shown = QString::fromStdString(Item->ShownCaption());
    if (Metrics.horizontalAdvance(Shown) <= Room) continue;
    QString Cut = Metrics.elidedText(Shown, Qt::ElideRight, std::max(Room, 0));
    Item->Action()->setText(Cut.replace(QLatin1Char('&'), QLatin1String("&&")));
    Item->Action()->setToolTip(Shown);
  }
}
