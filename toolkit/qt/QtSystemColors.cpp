// System colours (800000nn) and where they come from when drawn:
//
//   nn  constant               palette role (Active group)    classic scheme
//   00  clScrollBar            -                              D4D0C8
//   01  clBackground           -                              3A6EA5
//   02  clActiveCaption        -                              0A246A
//   03  clInactiveCaption      -                              808080
//   04  clMenu                 Window                         D4D0C8
//   05  clWindow               Base                           FFFFFF
//   06  clWindowFrame          -                              000000
//   07  clMenuText             WindowText                     000000
//   08  clWindowText           Text                           000000
//   09  clCaptionText          -                              FFFFFF
//   0A  clActiveBorder         -                              D4D0C8
//   0B  clInactiveBorder       -                              D4D0C8
//   0C  clAppWorkSpace         -                              808080
//   0D  clHighlight            Highlight                      0A246A
//   0E  clHighlightText        HighlightedText                FFFFFF
//   0F  clBtnFace              Button                         D4D0C8
//   10  clBtnShadow            Dark                           808080
//   11  clGrayText             Text of the Disabled group     808080
//   12  clBtnText              ButtonText                     000000
//   13  clInactiveCaptionText  -                              D4D0C8
//   14  clBtnHighlight         Light                          FFFFFF
//   15  cl3DDkShadow           Shadow                         404040
//   16  cl3DLight              Midlight                       D4D0C8
//   17  clInfoText             ToolTipText                    000000
//   18  clInfoBk               ToolTipBase                    FFFFE1
//   19  (unused)               -                              000000
//   1A  hot-tracked link       Link                           000080
//   1B  active caption grad.   -                              A6CAF0
//   1C  inactive caption grad. -                              C0C0C0
//   1D  menu highlight         Highlight                      0A246A
//   1E  menu bar               Window                         D4D0C8
//   1F and above               -                              000000
//
// Colours are written RRGGBB here. "-" means Qt has no role for the element.
// clWindow is the background of lists and edit boxes, which Qt calls Base;
// Qt's Window is the dialog background, the desktop's button face.

#include "toolkit/qt/QtSystemColors.h"

#include <array>
#include <optional>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

namespace {

struct TSystemColorEntry {
  std::optional<QPalette::ColorRole> Role;
  QPalette::ColorGroup Group = QPalette::Active;
  QRgb Classic;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;

const std::array<TSystemColorEntry, 0x1F> SystemColors = {{
    {std::nullopt, Active, 0xD4D0C8},                 // 00 clScrollBar
    {std::nullopt, Active, 0x3A6EA5},                 // 01 clBackground
    {std::nullopt, Active, 0x0A246A},                 // 02 clActiveCaption
    {std::nullopt, Active, 0x808080},                 // 03 clInactiveCaption
    {QPalette::Window, Active, 0xD4D0C8},             // 04 clMenu
    {QPalette::Base, Active, 0xFFFFFF},               // 05 clWindow
    {std::nullopt, Active, 0x000000},                 // 06 clWindowFrame
    {QPalette::WindowText, Active, 0x000000},         // 07 clMenuText
    {QPalette::Text, Active, 0x000000},               // 08 clWindowText
    {std::nullopt, Active, 0xFFFFFF},                 // 09 clCaptionText
    {std::nullopt, Active, 0xD4D0C8},                 // 0A clActiveBorder
    {std::nullopt, Active, 0xD4D0C8},                 // 0B clInactiveBorder
    {std::nullopt, Active, 0x808080},                 // 0C clAppWorkSpace
    {QPalette::Highlight, Active, 0x0A246A},          // 0D clHighlight
    {QPalette::HighlightedText, Active, 0xFFFFFF},    // 0E clHighlightText
    {QPalette::Button, Active, 0xD4D0C8},             // 0F clBtnFace
    {QPalette::Dark, Active, 0x808080},               // 10 clBtnShadow
    {QPalette::Text, QPalette::Disabled, 0x808080},   // 11 clGrayText
    {QPalette::ButtonText, Active, 0x000000},         // 12 clBtnText
    {std::nullopt, Active, 0xD4D0C8},                 // 13 clInactiveCaptionText
    {QPalette::Light, Active, 0xFFFFFF},              // 14 clBtnHighlight
    {QPalette::Shadow, Active, 0x404040},             // 15 cl3DDkShadow
    {QPalette::Midlight, Active, 0xD4D0C8},           // 16 cl3DLight
    {QPalette::ToolTipText, Active, 0x000000},        // 17 clInfoText
    {QPalette::ToolTipBase, Active, 0xFFFFE1},        // 18 clInfoBk
    {std::nullopt, Active, 0x000000},                 // 19 unused
    {QPalette::Link, Active, 0x000080},               // 1A hot-tracked link
    {std::nullopt, Active, 0xA6CAF0},                 // 1B active caption gradient
    {std::nullopt, Active, 0xC0C0C0},                 // 1C inactive caption gradient
    {QPalette::Highlight, Active, 0x0A246A},          // 1D menu highlight
    {QPalette::Window, Active, 0xD4D0C8},             // 1E menu bar
}};

QColor ResolveSystemColor(int Index, const QPalette* Palette) {
  if (Index < 0 || size_t(Index) >= SystemColors.size()) return QColor(Qt::black);
  const TSystemColorEntry& Entry = SystemColors[size_t(Index)];
  if (!Entry.Role) return QColor(Entry.Classic);
  if (Palette) return Palette->color(Entry.Group, *Entry.Role);
  // QGuiApplication::palette() needs a GUI application; a bare QCoreApplication
  // or none at all gets the classic scheme.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return QGuiApplication::palette().color(Entry.Group, *Entry.Role);
  return QColor(Entry.Classic);
}

QColor Resolve(TColor Color, const QPalette* Palette) {
  if (Color == clNone) return QColor();
  if (IsSystemColor(Color)) return ResolveSystemColor(SystemColorIndex(Color), Palette);
  return QColor(RedOf(Color), GreenOf(Color), BlueOf(Color));
}

}  // namespace

QColor ResolveColor(TColor Color) { return Resolve(Color, nullptr); }

QColor ResolveColor(TColor Color, const QPalette& Palette) { return Resolve(Color, &Palette); }
