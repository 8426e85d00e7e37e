#pragma once
// The demo's picture of itself: its window rendered offscreen into a PNG.

#include <QString>

class QWidget;

// Lays Window out without showing it on any screen, renders it into Path as
// a PNG the size of its client area and hides it again; false, with the
// reason in Error, when the file cannot be written.
bool SaveScreenshot(QWidget& Window, const QString& Path, QString& Error);
