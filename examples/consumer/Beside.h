#pragma once
// A small window with a TZendry beside a QListWidget holding the same items,
// drawn into a PNG: what a Qt developer sees when the list stands among
// the toolkit's own widgets.

#include <QString>

// Draws the window in the application's font at Points points, on a dark
// palette when Dark, into File; false when File cannot be written.
bool DrawBeside(const QString& File, int Points, bool Dark);
