#pragma once
// The parameter menu's mark of the current value, shared by the list and
// the view delegate, so both menus look alike.

#include <string>

class TPopupMenu;

// Checks the first entry of Menu whose caption, as the menu shows it, is
// Shown (the value as the item shows it), ASCII letters compared without
// regard to case, as the drop-down list selects its entry.
void CheckShownValue(TPopupMenu& Menu, const std::string& Shown);
