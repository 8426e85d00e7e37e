// zendry-render: draws one markup text with the Qt canvas into an image file,
// measures it or hit-tests it. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another, so it needs no display.
#include <QApplication>
#include <QImageWriter>
#include <iostream>
#include <string>
#include <vector>

#include "toolkit/qt/QtShellIcons.h"
#include "tools/PrivateRuntimeDir.h"
#include "tools/zendry-render/RenderItem.h"
#include "tools/zendry-render/RenderOptions.h"

namespace {

// The formats Qt's image writers write here, by their suffixes ("png", "jpg"...).
std::vector<std::string> WritableFormats() {
  std::vector<std::string> Formats;
  for (const QByteArray& Format : QImageWriter::supportedImageFormats()) Formats.push_back(Format.toLower().toStdString());
  return Formats;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> Args(argv + 1, argv + argc);
  TRenderOptions Options;
  std::string Error;
  if (!ParseRenderOptions(Args, WritableFormats(), Options, Error)) {
    std::cerr << "zendry-render: " << Error << "\n(zendry-render --help tells the options)\n";
    return 2;
  }
  if (Options.Help) {
    std::cout << RenderUsage();
    return 0;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const TPrivateRuntimeDir RuntimeDir("zendry-render");
  // Qt reads its own options from the command line; ours are already taken.
  int QtArgc = 1;
  QApplication App(QtArgc, argv);
  // The offscreen platform names no icon theme, which would leave the icons of
  // file types ("ssys:.txt") as the plain file icon: take the desktop's, as the
  // list on a desktop does.
  UseDesktopIconTheme();
  return RenderItem(Options, std::cout, std::cerr);
}
