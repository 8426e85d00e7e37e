// Draws the demo's image list as one 48 x 16 PNG strip of three 16 x 16
// images with transparency: 0 a small multicoloured picture, 1 a green check
// mark, 2 a red cross. Usage: make-demo-images OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstring>

#include "tools/PrivateRuntimeDir.h"

namespace {

constexpr const char* Usage =
    "Usage: make-demo-images OUTPUT.png\n"
    "Draws the demo's image list, a 48 x 16 PNG strip of three 16 x 16 images with\n"
    "transparency (0 a small picture, 1 a green check mark, 2 a red cross), into\n"
    "OUTPUT.png; the committed strip is assets/demo-images.png. A name that begins\n"
    "with '-' goes after '--'.\n"
    "Exit status: 0 on success, 1 when the file cannot be written, 2 for a bad\n"
    "command line.\n";

constexpr int Side = 16;

// A framed little landscape: sky, sun, hill.
void DrawPicture(QPainter& P) {
  // The half-pixel edges, x 1.5 to 14.5 and y 2.5 to 13.5, let the 1-wide outline centred on them
  // fill whole pixels: columns 1 and 14, rows 2 and 13.
  const QRectF Frame(1.5, 2.5, 13, 11);
  QPainterPath Clip;
  Clip.addRoundedRect(Frame, 2, 2);
  P.save();
  P.setClipPath(Clip);
  P.fillRect(Frame, QColor(90, 160, 235));
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(250, 210, 40));
  P.drawEllipse(QPointF(10.5, 6), 2.2, 2.2);
  P.setBrush(QColor(60, 170, 60));
  // Spans y 10 to 20 and x -3 to 13; the clip leaves only its top, down to 13.5, as the hill.
  P.drawEllipse(QPointF(5, 15), 8, 5);
  P.setBrush(QColor(200, 60, 40));
  P.drawRect(QRectF(9.5, 9.5, 3, 3));
  // Drops the clip before the outline is drawn, since the clip would cut off the outer half of
  // that line.
  P.restore();
  P.setPen(QPen(QColor(40, 40, 60), 1));
  P.setBrush(Qt::NoBrush);
  P.drawRoundedRect(Frame, 2, 2);
}

// A thick stroke with a darker rim, so the sign reads on light and dark rows.
void DrawSign(QPainter& P, const QPainterPath& Path, QColor Rim, QColor Body) {
  // The rim goes first: the 2.0 body over its 3.6 leaves 0.8 showing on each side.
  P.setBrush(Qt::NoBrush);
  P.setPen(QPen(Rim, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.drawPath(Path);
  P.setPen(QPen(Body, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.drawPath(Path);
}

void DrawCheckMark(QPainter& P) {
  QPainterPath Path;
  Path.moveTo(3, 8.5);
  Path.lineTo(6.5, 12);
  Path.lineTo(13, 3.5);
  DrawSign(P, Path, QColor(0, 100, 0), QColor(40, 190, 40));
}

void DrawCross(QPainter& P) {
  QPainterPath Path;
  Path.moveTo(4, 4);
  Path.lineTo(12, 12);
  // Starts a second subpath, so no line joins the two strokes.
  Path.moveTo(12, 4);
  Path.lineTo(4, 12);
  DrawSign(P, Path, QColor(130, 0, 0), QColor(230, 30, 30));
}

}  // namespace

int main(int argc, char** argv) {
  // One output name, after "--" when it begins with a dash.
  const char* Output = nullptr;
  bool OptionsEnded = false;
  for (int I = 1; I < argc; ++I) {
    const char* Arg = argv[I];
    if (!OptionsEnded && (std::strcmp(Arg, "--help") == 0 || std::strcmp(Arg, "-h") == 0)) {
      std::fputs(Usage, stdout);
      return 0;
    }
    if (!OptionsEnded && std::strcmp(Arg, "--") == 0) {
      OptionsEnded = true;
      continue;
    }
    // A lone "-" has nothing after the dash, so it passes as an output name.
    if (!OptionsEnded && Arg[0] == '-' && Arg[1] != 0) {
      std::fprintf(stderr, "make-demo-images: unknown option '%s'\n%s", Arg, Usage);
      return 2;
    }
    if (Output) {
      std::fprintf(stderr, "make-demo-images: more than one output file given\n%s", Usage);
      return 2;
    }
    Output = Arg;
  }
  if (!Output) {
    std::fprintf(stderr, "make-demo-images: no output file given\n%s", Usage);
    return 2;
  }
  // Set before the application is constructed, which is when Qt picks its platform plugin;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const TPrivateRuntimeDir RuntimeDir("make-demo-images");
  // Qt sees only the program name, so it cannot take the tool's arguments for its own. It keeps a
  // reference to this count, which must therefore outlive App.
  int QtArgc = 1;
  QGuiApplication App(QtArgc, argv);
  QImage Strip(3 * Side, Side, QImage::Format_ARGB32_Premultiplied);
  Strip.fill(Qt::transparent);
  QPainter P(&Strip);
  P.setRenderHint(QPainter::Antialiasing);
  void (*const Pictures[])(QPainter&) = {DrawPicture, DrawCheckMark, DrawCross};
  for (int I = 0; I < 3; ++I) {
    P.save();
    P.translate(I * Side, 0);
    // Set after the translation, so it is in the image's own coordinates: image 1 may touch only
    // columns 16 to 31 of the strip.
    P.setClipRect(0, 0, Side, Side);
    Pictures[I](P);
    P.restore();
  }
  P.end();
  // The explicit format makes the file a PNG whatever suffix the name has.
  if (!Strip.save(QString::fromLocal8Bit(Output), "PNG")) {
    std::fprintf(stderr, "make-demo-images: cannot write '%s'\n", Output);
    return 1;
  }
  return 0;
}
