#pragma once
// A TQtCanvas over a white QImage, and helpers to draw with it and read what
// it drew.

#include <optional>

#include <QImage>
#include <QPainter>
#include <QRect>

#include "toolkit/qt/QtCanvas.h"

constexpr QRgb White = 0xFFFFFFFFu;

// The image exists before the painter and the painter before the canvas, so
// the canvas goes first and the painter ends before the image is read.
struct TImageCanvas {
  explicit TImageCanvas(int Width = 80, int Height = 40, QRgb Fill = White)
      : TImageCanvas(Filled(Width, Height, Fill)) {}
  // Paints over a copy of Start.
  explicit TImageCanvas(const QImage& Start) : Image(Start) { Begin(); }
  // Paints again on the image as it is, with a new painter and canvas.
  void Begin() {
    Painter.emplace(&Image);
    Canvas.emplace(*Painter);
    TFont Font;
    Font.Color = clBlack;
    Canvas->SetFont(Font);
  }
  static QImage Filled(int Width, int Height, QRgb Fill) {
    QImage Result(Width, Height, QImage::Format_ARGB32_Premultiplied);
    Result.fill(Fill);
    return Result;
  }
  // Ends painting and gives the image.
  const QImage& Done() {
    Canvas.reset();
    Painter.reset();
    return Image;
  }

  QImage Image;
  std::optional<QPainter> Painter;
  std::optional<TQtCanvas> Canvas;
};

// The bounding box of the pixels that are not Background (empty when none).
inline QRect InkBounds(const QImage& Image, QRgb Background = White) {
  QRect Bounds;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixel(X, Y) != Background) Bounds |= QRect(X, Y, 1, 1);
  return Bounds;
}

inline int CountPixels(const QImage& Image, QRgb Color) {
  int Count = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) Count += Image.pixel(X, Y) == Color;
  return Count;
}

// Where two images of one size differ (empty when they are the same).
inline QRect Differences(const QImage& A, const QImage& B) {
  QRect Bounds;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X)
      if (A.pixel(X, Y) != B.pixel(X, Y)) Bounds |= QRect(X, Y, 1, 1);
  return Bounds;
}

// DejaVu Sans (the default face) in black.
inline TFont Sans(int32_t Size, TFontStyles Style = {}) {
  TFont Font;
  Font.Size = Size;
  Font.Style = Style;
  Font.Color = clBlack;
  return Font;
}

inline QRect ToQ(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }
