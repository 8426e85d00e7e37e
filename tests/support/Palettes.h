#pragma once
// A dark desktop palette for tests of colours that follow the palette: light
// text on dark grounds, as dark desktop themes set them (these are those of
// a common dark theme). Header-only; Qt Gui.

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QPalette>

inline QPalette DarkPalette() {
  QPalette Dark(QColor(0x31, 0x36, 0x3b));  // the window (dialog) ground; the rest derived from it
  const QColor Text(0xef, 0xf0, 0xf1);
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive}) {
    Dark.setColor(Group, QPalette::Base, QColor(0x23, 0x26, 0x29));
    Dark.setColor(Group, QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b));
    Dark.setColor(Group, QPalette::Text, Text);
    Dark.setColor(Group, QPalette::WindowText, Text);
    Dark.setColor(Group, QPalette::ButtonText, Text);
    Dark.setColor(Group, QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    Dark.setColor(Group, QPalette::ToolTipText, Text);
    Dark.setColor(Group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    Dark.setColor(Group, QPalette::HighlightedText, Text);
    Dark.setColor(Group, QPalette::Dark, QColor(0x76, 0x79, 0x7d));
    Dark.setColor(Group, QPalette::Link, QColor(0x29, 0x80, 0xb9));
  }
  Dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x71, 0x75));
  Dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x23, 0x26, 0x29));
  return Dark;
}

// The WCAG contrast ratio of two colours (1 to 21): how far apart their
// relative luminances are. Body text is readable from 4.5 on.
inline double ContrastRatio(const QColor& A, const QColor& B) {
  const auto Luminance = [](const QColor& C) {
    const auto Linear = [](double V) { return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
    return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
  };
  const double La = Luminance(A), Lb = Luminance(B);
  return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}
