#include "toolkit/controls/MenuItem.h"

#include <QAction>

#include "toolkit/controls/PopupMenu.h"

TMenuItem::TMenuItem(QObject* Owner) : QObject(Owner), FAction(std::make_unique<QAction>()) {}

TMenuItem::~TMenuItem() {
  if (FMenu) FMenu->Remove(this);
}

void TMenuItem::SetCaption(const std::string& Caption) {
  FCaption = Caption;
  FAction->setText(QString::fromStdString(Caption));
}

bool TMenuItem::Enabled() const { return FAction->isEnabled(); }
void TMenuItem::SetEnabled(bool Enabled) { FAction->setEnabled(Enabled); }

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}
