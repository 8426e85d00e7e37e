#include "toolkit/graphics/FreeNotification.h"

#include <algorithm>

namespace {

template <class T>
void EraseOne(std::vector<T*>& List, T* Item) {
  const auto It = std::find(List.begin(), List.end(), Item);
  if (It != List.end()) List.erase(It);
}

}  // namespace

TFreeNotifyTarget::~TFreeNotifyTarget() {
  for (TFreeNotifier* Notifier : FNotifiers) EraseOne(Notifier->FTargets, this);
}

TFreeNotifier::~TFreeNotifier() {
  // A target may drop other registrations while it is told, so each one is
  // taken off the list before it hears of it.
  while (!FTargets.empty()) {
    TFreeNotifyTarget* Target = FTargets.back();
    FTargets.pop_back();
    EraseOne(Target->FNotifiers, this);
    Target->FreeNotification(this);
  }
}

void TFreeNotifier::AddFreeNotification(TFreeNotifyTarget* Target) {
  if (!Target || std::find(FTargets.begin(), FTargets.end(), Target) != FTargets.end()) return;
  FTargets.push_back(Target);
  Target->FNotifiers.push_back(this);
}

void TFreeNotifier::RemoveFreeNotification(TFreeNotifyTarget* Target) {
  if (!Target) return;
  EraseOne(FTargets, Target);
  EraseOne(Target->FNotifiers, this);
}
