/*
 * Supplies the inputs the benchmarks share: item texts, images, options, fonts and one drawing
 * surface. The texts, the strip and the image list are built on first use and stay until the
 * program ends, so callers may keep pointers to them. The surface has an explicit life instead:
 * Surface() dereferences a pointer that is null before CreateSurface and after DestroySurface.
 */
#include "bench/DemoItems.h"

#include <stdexcept>

#include "toolkit/graphics/Color.h"
#include "zendry/control/ZendryDefaults.h"

namespace {

std::unique_ptr<TItemSurface> TheSurface;

const QString Check = QStringLiteral("<img src=\"idx:1\" width=\"16\" height=\"16\">");
const QString Cross = QStringLiteral("<img src=\"idx:2\" width=\"16\" height=\"16\">");

}  // namespace

// Six items carry an Href; the hit-test benchmarks skip the three where it is empty.
const std::array<TDemoItem, 9>& DemoItems() {
  static const std::array<TDemoItem, 9> Items = {{
      {"<B>Computer supplies</B>", "<b>Computer supplies</b>", "Computer supplies", ""},
      {"Case : <U><A href=\"case\">Desktop</A></U>", "Case : <u><a href=\"case\">Desktop</a></u>",
       "Case : Desktop", "case"},
      {"CPU : <U><A href=\"cpu\">Pentium 750</A></U>", "CPU : <u><a href=\"cpu\">Pentium 750</a></u>",
       "CPU : Pentium 750", "cpu"},
      {"Keyboard : <U><A href=\"keyb\">Cherry</A></U>", "Keyboard : <u><a href=\"keyb\">Cherry</a></u>",
       "Keyboard : Cherry", "keyb"},
      {"Software", "Software", "Software", ""},
      {"<IMG src=\"idx:1\">OS installed : <U><A href=\"os\">Yes</A></U>",
       Check + "OS installed : <u><a href=\"os\">Yes</a></u>", "OS installed : Yes", "os"},
      {"<IMG src=\"idx:2\">Order cancelled : <U><A href=\"cancel\">No</A></U>",
       Cross + "Order cancelled : <u><a href=\"cancel\">No</a></u>", "Order cancelled : No", "cancel"},
      {"", "", "", ""},
      {"Customer name : <U><A href=\"name\">?</A></U>", "Customer name : <u><a href=\"name\">?</a></u>",
       "Customer name : ?", "name"},
  }};
  return Items;
}

namespace {

QImage DemoStrip() {
  // A throw here leaves the static unset, so the next call tries the file again. The conversion
  // gives each pixel 32 bits, which DemoImages needs to read the rows as uint32_t.
  static const QImage Strip = [] {
    QImage Image(QStringLiteral(ZENDRY_ASSETS_DIR "/demo-images.png"));
    if (Image.isNull()) throw std::runtime_error("markup_bench: the demo image strip cannot be read");
    return Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }();
  return Strip;
}

}  // namespace

// Images count from 0 in steps of 16 pixels, so image 1 starts at x = 16 and image 2 at x = 32.
QImage DemoCheckImage() { return DemoStrip().copy(16, 0, 16, 16); }
QImage DemoCrossImage() { return DemoStrip().copy(32, 0, 16, 16); }

const TImageList& DemoImages() {
  static const TImageList List = [] {
    const QImage Strip = DemoStrip();
    TBitmap Bitmap(Strip.width(), Strip.height());
    // Premultiplied ARGB32 rows are the bitmap's own pixel layout.
    for (int Y = 0; Y < Strip.height(); ++Y) {
      const auto* Row = reinterpret_cast<const uint32_t*>(Strip.constScanLine(Y));
      for (int X = 0; X < Strip.width(); ++X) Bitmap.SetPixel(X, Y, Row[X]);
    }
    TImageList Images(16, 16);
    Images.AddStrip(Bitmap);
    return Images;
  }();
  return List;
}

// A new control's options with what the demo form sets on its control.
TMarkupOptions DemoOptions() {
  TMarkupOptions Options = ZendryMarkupOptions();
  // Only the address is stored, which stays valid because the list is a static.
  Options.Images = &DemoImages();
  Options.HoverColor = clInfoBk;
  Options.HoverFontColor = clRed;
  Options.ShadowColor = clSilver;
  return Options;
}

TFont DemoFont() {
  TFont Font;
  Font.Name = "DejaVu Sans";
  Font.Size = 8;
  Font.Color = clWindowText;
  return Font;
}

QFont DemoQFont() {
  QFont Font(QStringLiteral("DejaVu Sans"));
  // Derived from DemoFont, so a change of its size reaches both fonts.
  Font.setPixelSize(DemoFont().PixelSize());
  return Font;
}

// Pixels already painted in Image stay; only the canvas state is set back.
void TItemSurface::ResetCanvas() {
  Canvas.SetFont(DemoFont());
  Canvas.SetBrushStyle(bsSolid);
  Canvas.SetBrushColor(clWindow);
  Canvas.SetPenColor(clWindowText);
}

TItemSurface& Surface() { return *TheSurface; }
void CreateSurface() {
  // Replacing a live surface would leave references from Surface() dangling.
  TheSurface = std::make_unique<TItemSurface>();
  TheSurface->ResetCanvas();
}
void DestroySurface() { TheSurface.reset(); }
