#pragma once
// TZendry to assistive technology: a QAccessibleInterface for the control, a
// list whose children are its items, each with the item's plain text, its
// check box as a checkable state (none for a header), disabled when the item
// or the control is, and the item's parameters as its own children: links
// named by the value they show, their href as description and value. An item
// toggles through the accessible toggle action, a link presses through the
// press action as a left press on it does; both take the focus through the
// set-focus action.
//
// The interfaces come from a factory that the first control installs
// (QAccessible::installFactory): no plugin is loaded. Item and link
// interfaces are made when asked for and kept until the control goes; they
// read the control afresh at every call, by index, so they never hold a
// stale copy of an item.
//
// The control reports what changes, through QAccessible::updateAccessibility:
// a check state (StateChanged on the item), a value written into an item
// (NameChanged on the item and on the link of that parameter), the item made
// current by the keyboard or a press and the parameter focus
// (Focus on the item or on the link), while the control has the keyboard.
// Changes are reported about the items and links that assistive technology
// has looked at, or about any while it is active (QAccessible::isActive):
// an interface is never made only to report a change nobody asked about, so
// a million items set from code cost no interfaces.

#include <cstdint>
#include <string_view>

#include <QAccessible>

class TZendry;

// Installs the factory of TZendry's interfaces, once.
void InstallZendryAccessibility();

// Reports to assistive technology that item Index's check state changed
// (Checkable too, for a header flag).
void NotifyAccessibleCheck(TZendry& Zendry, int32_t Index, bool Checkable);
// Reports that item Index was enabled or disabled.
void NotifyAccessibleEnabled(TZendry& Zendry, int32_t Index);
// Reports that item Index's text changed, and the value of its link for the
// parameter href (the first anchor so named that the item shows).
void NotifyAccessibleText(TZendry& Zendry, int32_t Index, std::string_view href);
// Reports the keyboard focus on item Index or, when Anchor is not -1, on
// that link of it.
void NotifyAccessibleFocus(TZendry& Zendry, int32_t Index, int32_t Anchor);
