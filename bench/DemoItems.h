#pragma once
// The nine items of the demo's sample order, each as our markup, as the
// nearest HTML for QTextDocument, and as the plain text that drawText shows;
// the demo's colours, and the surface that every painting benchmark draws on.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>
#include <memory>
#include <string>

#include "toolkit/graphics/ImageList.h"
#include "toolkit/qt/QtCanvas.h"
#include "zendry/markup/MarkupTypes.h"

struct TDemoItem {
  std::string Markup;
  QString Html;
  QString Plain;
  std::string Href;  // the item's anchor, empty when it has none
};

const std::array<TDemoItem, 9>& DemoItems();

// The item rectangle of the demo's list: 329 x 16 pixels.
constexpr int ItemWidth = 329;
constexpr int ItemHeight = 16;
inline TRect ItemRect() { return TRect{0, 0, ItemWidth, ItemHeight}; }

// The demo's image list: the committed strip, cut into 16 x 16 images.
const TImageList& DemoImages();
// Image 1 of the strip (the check mark) as a QImage, for the HTML documents.
QImage DemoCheckImage();
QImage DemoCrossImage();

// The options the demo's list paints with: ParamColor clGreen, HoverColor
// clInfoBk, HoverFontColor clInfoText, shadows in clSilver, the demo image list.
TMarkupOptions DemoOptions();

// The 8 pt DejaVu Sans of the items, in pixels at 96 per inch as our canvas
// sizes fonts, so both engines draw the same glyphs.
TFont DemoFont();
QFont DemoQFont();

// One item-sized ARGB32 premultiplied image with a painter open on it and our
// canvas over the painter, as in a paint event of the list.
struct TItemSurface {
  QImage Image{ItemWidth, ItemHeight, QImage::Format_ARGB32_Premultiplied};
  QPainter Painter{&Image};
  TQtCanvas Canvas{Painter};
  // Puts the canvas in the state a list item is painted from.
  void ResetCanvas();
};

// Made by main once the application exists, released before it goes.
TItemSurface& Surface();
void CreateSurface();
void DestroySurface();
