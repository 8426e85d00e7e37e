// TZendry: raising an event and, right after it, the Qt signal beside it.
// Every raise point of these events goes through here, so that a program may
// assign the std::function event, connect to the signal, or both, and sees
// the same calls in the same order.
#include <QMetaMethod>

#include "zendry/control/TZendry.h"

namespace {

QString Text(const std::string& S) { return QString::fromStdString(S); }

}  // namespace

void TZendry::DoCheckClick(int32_t Index) {
  NotifyCheckClick();
  emit checkClicked(Index);
}

void TZendry::DoParamClick(int32_t idx, const std::string& href, std::string& value) {
  if (OnParamClick) OnParamClick(this, idx, href, value);
  emit paramClicked(idx, Text(href), Text(value));
}

void TZendry::DoParamSelect(int32_t idx, const std::string& href, const std::string& value) {
  if (OnParamSelect) OnParamSelect(this, idx, href, value);
  emit paramSelected(idx, Text(href), Text(value));
}

void TZendry::DoParamChanged(int32_t idx, const std::string& href, const std::string& oldvalue,
                             const std::string& newvalue) {
  if (OnParamChanged) OnParamChanged(this, idx, href, oldvalue, newvalue);
  emit paramChanged(idx, Text(href), Text(oldvalue), Text(newvalue));
}

void TZendry::DoParamEnter(int32_t idx, const std::string& href) {
  DoHoverEvent(OnParamEnter, &TZendry::paramEntered, idx, href);
}

void TZendry::DoParamExit(int32_t idx, const std::string& href) {
  DoHoverEvent(OnParamExit, &TZendry::paramExited, idx, href);
}

void TZendry::DoHoverEvent(const TParamSelectEvent& Event, THoverSignal Signal, int32_t idx, const std::string& href) {
  const bool Connected = isSignalConnected(QMetaMethod::fromSignal(Signal));
  if (!Event && !Connected) return;
  const std::string value = GetParam(href);
  if (Event) Event(this, idx, href, value);
  emit(this->*Signal)(idx, Text(href), Text(value));
}
