/*
 * Turns accessibility events into text that tests can compare. The plugin hands Qt a bridge, which
 * formats each event that has a target and appends it to one process-wide list. The two take
 * functions empty that list, so a test discards earlier events by taking them before the step it
 * examines.
 */
#include "AccessibleEventLog.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>

namespace {

// Built on first use and returned by reference, so the bridge and the take functions work on the
// same list.
std::vector<std::string>& Lines() {
  static std::vector<std::string> Written;
  return Written;
}

const char* EventName(QAccessible::Event Type) {
  switch (Type) {
    case QAccessible::StateChanged: return "StateChanged";
    case QAccessible::NameChanged: return "NameChanged";
    case QAccessible::Focus: return "Focus";
    case QAccessible::ValueChanged: return "ValueChanged";
    case QAccessible::DescriptionChanged: return "DescriptionChanged";
    // Types without a name here are still logged, so an unfiltered take shows them.
    default: return "Other";
  }
}

const char* RoleName(QAccessible::Role Role) {
  switch (Role) {
    case QAccessible::List: return "list";
    case QAccessible::ListItem: return "item";
    case QAccessible::Link: return "link";
    default: return "other";
  }
}

class TLogBridge : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface*) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* Event) override {
    QAccessibleInterface* Target = Event->accessibleInterface();
    if (!Target) return;
    std::string Line = std::string(EventName(Event->type())) + " " + RoleName(Target->role()) + " '" +
                       Target->text(QAccessible::Name).toStdString() + "'";
    if (Event->type() == QAccessible::StateChanged) {
      const QAccessible::State Changed = static_cast<QAccessibleStateChangeEvent*>(Event)->changedStates();
      const QAccessible::State Now = Target->state();
      // Changed only tells which states flipped; the value comes from Now. Unchecking a checked
      // item flips checked and leaves it 0, giving " checked=0".
      if (Changed.checked) Line += " checked=" + std::to_string(int(Now.checked));
      if (Changed.checkStateMixed) Line += " mixed=" + std::to_string(int(Now.checkStateMixed));
      if (Changed.checkable) Line += " checkable=" + std::to_string(int(Now.checkable));
    }
    Lines().push_back(Line);
  }
};

// Qt keeps the bridges it made until the program ends and never deletes them;
// the one made is remembered here, so that it stays reachable to the leak
// checker rather than being reported as lost.
QAccessibleBridge* MadeBridge = nullptr;

}  // namespace

class TLogBridgePlugin : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "AccessibleEventLog.json")
 public:
  QAccessibleBridge* create(const QString&) override { return MadeBridge = new TLogBridge; }
};

// Registers the static plugin at program start, so that Qt finds it when it loads its bridges.
Q_IMPORT_PLUGIN(TLogBridgePlugin)

std::vector<std::string> TakeAccessibleEvents() {
  std::vector<std::string> Taken;
  Taken.swap(Lines());
  return Taken;
}

// Empties the whole list: lines that match no kind are dropped, not kept for a later call.
std::vector<std::string> TakeAccessibleEvents(const std::vector<std::string>& Kinds) {
  std::vector<std::string> Kept;
  for (const std::string& Line : TakeAccessibleEvents())
    for (const std::string& Kind : Kinds)
      if (Line.rfind(Kind, 0) == 0) {
        // One match is enough: a line fitting two kinds is kept once.
        Kept.push_back(Line);
        break;
      }
  return Kept;
}

#include "AccessibleEventLog.moc"
