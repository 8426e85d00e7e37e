// TZendry: raising an event and, right after it, the Qt signal beside it.
// Every raise point of these events goes through here, so that a program may
// assign the std::function event, connect to the signal, or both, and sees
// the same calls in the same order.
//
// The handler and the signal's slots may delete the control (HandOff.h):
// the handler is called through a copy, nothing of the control is touched
// once it is gone, and each helper returns whether it is still there, which
// the caller asks before going on.
#include <QMetaMethod>

#include "toolkit/controls/HandOff.h"
#include "zendry/control/TZendry.h"

namespace {

QString Text(const std::string& S) { return QString::fromStdString(S); }

}  // namespace

bool TZendry::DoCheckClick(int32_t Index) {
  const THandOff Self(this);
  NotifyCheckClick();
  if (!Self.Alive()) return false;
  emit checkClicked(Index);
  return Self.Alive();
}

bool TZendry::DoParamClick(int32_t idx, const std::string& href, std::string& value) {
  const THandOff Self(this);
  if (!Self.Call(OnParamClick, this, idx, href, value)) return false;
  emit paramClicked(idx, Text(href), Text(value));
  return Self.Alive();
}

bool TZendry::DoParamSelect(int32_t idx, const std::string& href, const std::string& value) {
  const THandOff Self(this);
  if (!Self.Call(OnParamSelect, this, idx, href, value)) return false;
  emit paramSelected(idx, Text(href), Text(value));
  return Self.Alive();
}

bool TZendry::DoParamChanged(int32_t idx, const std::string& href, const std::string& oldvalue,
                             const std::string& newvalue) {
  const THandOff Self(this);
  if (!Self.Call(OnParamChanged, this, idx, href, oldvalue, newvalue)) return false;
  emit paramChanged(idx, Text(href), Text(oldvalue), Text(newvalue));
  return Self.Alive();
}

bool TZendry::DoParamEnter(int32_t idx, const std::string& href) {
  return DoHoverEvent(OnParamEnter, &TZendry::paramEntered, idx, href);
}

bool TZendry::DoParamExit(int32_t idx, const std::string& href) {
  return DoHoverEvent(OnParamExit, &TZendry::paramExited, idx, href);
}

bool TZendry::DoHoverEvent(const TParamSelectEvent& Event, THoverSignal Signal, int32_t idx, const std::string& href) {
  const bool Connected = isSignalConnected(QMetaMethod::fromSignal(Signal));
  if (!Event && !Connected) return true;
  const std::string value = GetParam(href);
  const THandOff Self(this);
  if (!Self.Call(Event, this, idx, href, value)) return false;
  emit(this->*Signal)(idx, Text(href), Text(value));
  return Self.Alive();
}
