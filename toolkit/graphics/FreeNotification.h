#pragma once
// Removal notification between plain objects: an object that others keep a
// pointer to (an image list, a popup menu) tells each of them when it goes, so
// none keeps a dangling pointer. No Qt: the image list lives below Qt.
//
// A TFreeNotifier keeps the set of TFreeNotifyTargets that asked to be told;
// its destructor calls FreeNotification on each. A target going first removes
// itself from every notifier it registered with. Copying or moving a notifier
// gives the new object no targets: they asked to be told about the original.

#include <cstddef>
#include <vector>

class TFreeNotifier;

class TFreeNotifyTarget {
 public:
  TFreeNotifyTarget() = default;
  TFreeNotifyTarget(const TFreeNotifyTarget&) : TFreeNotifyTarget() {}
  TFreeNotifyTarget& operator=(const TFreeNotifyTarget&) { return *this; }
  virtual ~TFreeNotifyTarget();

  // Called while Gone is being destroyed; Gone's own part that derives from
  // TFreeNotifier is still whole, the rest of it is not.
  virtual void FreeNotification(TFreeNotifier* Gone) = 0;

 private:
  friend class TFreeNotifier;
  std::vector<TFreeNotifier*> FNotifiers;
};

class TFreeNotifier {
 public:
  TFreeNotifier() = default;
  TFreeNotifier(const TFreeNotifier&) : TFreeNotifier() {}
  TFreeNotifier& operator=(const TFreeNotifier&) { return *this; }
  virtual ~TFreeNotifier();

  // Target is told when this object is destroyed. Asking twice tells it once.
  void AddFreeNotification(TFreeNotifyTarget* Target);
  void RemoveFreeNotification(TFreeNotifyTarget* Target);

 private:
  friend class TFreeNotifyTarget;
  std::vector<TFreeNotifyTarget*> FTargets;
};
