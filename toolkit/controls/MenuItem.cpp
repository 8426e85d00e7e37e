#include "toolkit/controls/MenuItem.h"

#include <QAction>

#include "toolkit/controls/HandOff.h"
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

// The action may delete the entry (rebuilding the menu, or deleting its
// owner); it runs to its end all the same.
void TMenuItem::Click() { (void)THandOff(this).Call(OnClick, this); }
