#pragma once
// The demo's dialog font: the face its form names when it is installed, else
// the nearest installed sans face, at the form's size in pixels at 96 per
// inch, so the form's pixel layout holds on any screen.

#include <QFont>

// Stored is the font the form description gives (a face and a point size).
QFont DialogFont(const QFont& Stored);
