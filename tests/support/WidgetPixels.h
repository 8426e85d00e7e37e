#pragma once
// What a person sees of a widget, for pixel tests offscreen: the pixels the
// screen shows now (the window's backing store, so areas a repaint left
// alone keep their old pixels), colours of the desktop scheme as drawn, and
// small scans of an image. Header-only; Qt Widgets.

#include <cstdlib>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPainter>
#include <QWidget>

#include "toolkit/graphics/Color.h"
#include "toolkit/qt/QtSystemColors.h"

// A colour of the scheme as the canvas draws it.
inline QRgb Rgb(TColor Color) { return ResolveColor(Color).rgb(); }

// Runs the pending paints, then reads what the screen shows of Widget.
inline QImage Shown(QWidget& Widget) {
  QApplication::processEvents();
  QApplication::processEvents();
  QWidget* Window = Widget.window();
  const QPoint Origin = Widget.mapTo(Window, QPoint(0, 0));
  return Window->screen()
      ->grabWindow(Window->winId(), Origin.x(), Origin.y(), Widget.width(), Widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels in Area that are not Background.
inline QRect InkIn(const QImage& Image, const QRect& Area, QRgb Background) {
  QRect Box;
  const QRect Inside = Area & Image.rect();
  for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    for (int X = Inside.left(); X <= Inside.right(); ++X)
      if ((Image.pixel(X, Y) | 0xFF000000u) != (Background | 0xFF000000u)) Box |= QRect(X, Y, 1, 1);
  return Box;
}

inline int CountIn(const QImage& Image, const QRect& Area, QRgb Color) {
  int Count = 0;
  const QRect Inside = Area & Image.rect();
  for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    for (int X = Inside.left(); X <= Inside.right(); ++X) Count += (Image.pixel(X, Y) | 0xFF000000u) == (Color | 0xFF000000u);
  return Count;
}

// Pixels whose every channel is within Tolerance of Color's: text drawn in
// Color, whose smoothed edges never quite reach it on a dark ground.
inline int CountNear(const QImage& Image, const QRect& Area, QRgb Color, int Tolerance) {
  int Count = 0;
  const QRect Inside = Area & Image.rect();
  for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    for (int X = Inside.left(); X <= Inside.right(); ++X) {
      const QRgb P = Image.pixel(X, Y);
      Count += std::abs(qRed(P) - qRed(Color)) <= Tolerance && std::abs(qGreen(P) - qGreen(Color)) <= Tolerance &&
               std::abs(qBlue(P) - qBlue(Color)) <= Tolerance;
    }
  return Count;
}

// Pixels in Area where one channel (0 red, 1 green, 2 blue) clearly leads
// the other two: text or a picture in that colour, however smoothed.
inline int CountLeading(const QImage& Image, const QRect& Area, int Channel) {
  int Count = 0;
  const QRect Inside = Area & Image.rect();
  for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    for (int X = Inside.left(); X <= Inside.right(); ++X) {
      const QRgb P = Image.pixel(X, Y);
      const int C[3] = {qRed(P), qGreen(P), qBlue(P)};
      Count += C[Channel] > C[(Channel + 1) % 3] + 60 && C[Channel] > C[(Channel + 2) % 3] + 60;
    }
  return Count;
}

inline bool AllIn(const QImage& Image, const QRect& Area, QRgb Color) {
  return !Area.isEmpty() && CountIn(Image, Area, Color) == (Area & Image.rect()).width() * (Area & Image.rect()).height();
}

// The style's check-box indicator on its own, Width x Height over Background,
// as the application's style draws it for State (State_On, State_Off or
// State_NoChange), enabled or in the palette's disabled colours.
inline QImage StyleCheckGlyph(int Width, int Height, QStyle::State State, bool Enabled, QRgb Background) {
  QImage Image(Width, Height, QImage::Format_RGB32);
  Image.fill(Background);
  QPainter Painter(&Image);
  QStyleOptionButton Option;
  Option.rect = Image.rect();
  Option.state = State | (Enabled ? QStyle::State_Enabled : QStyle::State_None);
  Option.palette = QApplication::palette();
  Option.palette.setCurrentColorGroup(Enabled ? QPalette::Active : QPalette::Disabled);
  QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Option, &Painter);
  Painter.end();
  return Image;
}
