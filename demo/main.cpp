// The demo program: the sample computer order in one window. Started without
// arguments it shows the window until it is closed, which needs a desktop
// session. With --screenshot FILE it shows nothing: it renders the window
// offscreen into FILE (a PNG) and exits, on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another. --scale N shows (or renders) it with N
// device pixels per pixel, as a HiDPI screen does (Qt's QT_SCALE_FACTOR):
// the same layout, drawn with N times the pixels each way. -reverse (Qt's
// own option) lays the window out right to left, as for a right-to-left
// language.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "demo/ExceptionBox.h"
#include "demo/Screenshot.h"
#include "demo/Uzendry.h"
#include "tools/PrivateRuntimeDir.h"

namespace {

constexpr const char* Usage =
    "usage: zendry-demo [--screenshot FILE] [--scale N] [-reverse]\n"
    "  without arguments  shows the demo window (needs a desktop session)\n"
    "  --screenshot FILE  renders the window offscreen into FILE (PNG) and exits\n"
    "  --scale N          N device pixels per pixel (1 to 4; 2 for a HiDPI screen)\n"
    "  -reverse           lays the window out right to left\n";

struct TDemoOptions {
  std::optional<std::string> Screenshot;
  std::optional<double> Scale;
  bool Help = false;
  bool Reverse = false;
};

// A scale from 1 to 4, in the C locale's notation ("2", "1.5").
std::optional<double> ScaleOf(const char* Text) {
  char* End = nullptr;
  const double Scale = std::strtod(Text, &End);
  if (End == Text || *End != '\0' || !(Scale >= 1 && Scale <= 4)) return std::nullopt;
  return Scale;
}

// Our options, before Qt sees the command line; false on a bad one.
bool ParseOptions(int argc, char** argv, TDemoOptions& Options) {
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "--screenshot") == 0 && I + 1 < argc && argv[I + 1][0] != '\0')
      Options.Screenshot = argv[++I];
    else if (std::strcmp(argv[I], "--scale") == 0 && I + 1 < argc && (Options.Scale = ScaleOf(argv[I + 1])))
      ++I;
    else if (std::strcmp(argv[I], "-reverse") == 0 || std::strcmp(argv[I], "--reverse") == 0)
      Options.Reverse = true;
    else if (std::strcmp(argv[I], "--help") == 0 || std::strcmp(argv[I], "-h") == 0)
      Options.Help = true;
    else
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TDemoOptions Options;
  if (!ParseOptions(argc, argv, Options)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  if (Options.Help) {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (Options.Scale) qputenv("QT_SCALE_FACTOR", QByteArray::number(*Options.Scale));
  std::optional<TPrivateRuntimeDir> RuntimeDir;
  if (Options.Screenshot) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    RuntimeDir.emplace("zendry-demo");
  }
  int QtArgc = 1;
  QApplication App(QtArgc, argv);
  if (Options.Reverse) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  TForm1 Form1;
  // An exception from an event handler is shown in a message box; the
  // program goes on.
  InstallExceptionBox(&Form1);
  if (Options.Screenshot) {
    QString Error;
    if (!SaveScreenshot(Form1, QString::fromLocal8Bit(Options.Screenshot->c_str()), Error)) {
      std::fprintf(stderr, "zendry-demo: cannot write '%s': %s\n", Options.Screenshot->c_str(),
                   Error.toLocal8Bit().constData());
      return 1;
    }
    return 0;
  }
  Form1.show();
  return App.exec();
}
