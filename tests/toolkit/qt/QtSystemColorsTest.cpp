// System colours resolve when drawn: from the application palette where Qt has
// the role, from the classic scheme otherwise.
#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtSystemColors.h"

namespace {

// Puts the application palette back when a test has changed it.
struct TPaletteGuard {
  QPalette Saved = QGuiApplication::palette();
  ~TPaletteGuard() { QGuiApplication::setPalette(Saved); }
};

TEST(QtSystemColors, FromThePaletteWhereQtHasTheRole) {
  TPaletteGuard Guard;
  QPalette Palette;
  const struct {
    TColor Color;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
  } Cases[] = {
      {clWindow, QPalette::Active, QPalette::Base},
      {clWindowText, QPalette::Active, QPalette::Text},
      {clHighlight, QPalette::Active, QPalette::Highlight},
      {clHighlightText, QPalette::Active, QPalette::HighlightedText},
      {clBtnFace, QPalette::Active, QPalette::Button},
      {clBtnText, QPalette::Active, QPalette::ButtonText},
      {clBtnShadow, QPalette::Active, QPalette::Dark},
      {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
      {clInfoText, QPalette::Active, QPalette::ToolTipText},
      {clGrayText, QPalette::Disabled, QPalette::Text},
  };
  // Distinct colours, so that a wrong role shows.
  int Shade = 0;
  for (const auto& Case : Cases) {
    Shade += 20;
    Palette.setColor(Case.Group, Case.Role, QColor(Shade, 255 - Shade, 0));
  }
  QGuiApplication::setPalette(Palette);
  for (const auto& Case : Cases)
    EXPECT_EQ(ResolveColor(Case.Color), Palette.color(Case.Group, Case.Role)) << std::hex << Case.Color;

  // And a canvas resolves when it draws, so a palette change shows at once.
  TImageCanvas C(4, 4);
  C.Canvas->SetBrushColor(clHighlight);
  C.Canvas->SetPenColor(clHighlight);
  C.Canvas->Rectangle(Rect(0, 0, 2, 2));
  Palette.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 2, 3));
  QGuiApplication::setPalette(Palette);
  C.Canvas->Rectangle(Rect(2, 2, 4, 4));
  const QImage& I = C.Done();
  EXPECT_EQ(I.pixel(0, 0), qRgb(60, 195, 0));  // the third role, Highlight
  EXPECT_EQ(I.pixel(3, 3), qRgb(1, 2, 3));
}

TEST(QtSystemColors, PlainColoursClassicSchemeAndNone) {
  const struct {
    TColor Color;
    QColor Expected;
  } Cases[] = {
      {clRed, QColor(255, 0, 0)},
      {RGBColor(1, 2, 3), QColor(1, 2, 3)},
      {clActiveCaption, QColor(0x0A, 0x24, 0x6A)},
      {clScrollBar, QColor(0xD4, 0xD0, 0xC8)},
      {clWindowFrame, QColor(0, 0, 0)},
      {0x800000FFu, QColor(0, 0, 0)},   // beyond the scheme
      {clDefault, QColor(0, 0, 0)},     // read as its low 24 bits
  };
  for (const auto& Case : Cases) EXPECT_EQ(ResolveColor(Case.Color), Case.Expected) << std::hex << Case.Color;
  EXPECT_FALSE(ResolveColor(clNone).isValid());
}

}  // namespace
