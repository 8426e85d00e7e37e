#pragma once
// What assistive technology hears from the control. Offscreen, Qt has no
// screen reader to tell and keeps QAccessible::isActive() false, so update
// handlers are never called; but it still hands every event to the
// accessibility bridges it loaded. This test program links one of its own
// (a static QAccessibleBridgePlugin, AccessibleEventLog.cpp) that writes
// each event down as one line, read at the moment it is sent:
//   "<event> <role> '<name>'" and, for a state change, the states it names
//   with their values now: " checked=1 mixed=0 checkable=1".

#include <string>
#include <vector>

// The lines written since the last call, and forgets them.
std::vector<std::string> TakeAccessibleEvents();
// Only the lines of the events whose type name starts with one of Kinds.
std::vector<std::string> TakeAccessibleEvents(const std::vector<std::string>& Kinds);
