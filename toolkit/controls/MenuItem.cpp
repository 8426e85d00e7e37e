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

bool TMenuItem::Checked() const { return FAction->isChecked(); }
void TMenuItem::SetChecked(bool Checked) {
  FAction->setCheckable(Checked);
  FAction->setChecked(Checked);
}

std::string TMenuItem::ShownCaption() const {
  std::string Shown;
  Shown.reserve(FCaption.size());
  for (size_t I = 0; I < FCaption.size(); ++I) {
    if (FCaption[I] == '&') {
      if (I + 1 >= FCaption.size()) break;  // a last "&" shows nothing
      ++I;  // the character it marks, or the second "&" of "&&"
    }
    Shown += FCaption[I];
  }
  return Shown;
}

// The action may delete the entry (rebuilding the menu, or deleting its
// owner); it runs to its end all the same.
void TMenuItem::Click() { (void)THandOff(this).Call(OnClick, this); }
