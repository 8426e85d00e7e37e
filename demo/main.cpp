// The demo program: the sample computer order in one window. Started without
// arguments it shows the window until it is closed, which needs a desktop
// session. With --screenshot FILE it shows nothing: it renders the window
// offscreen into FILE (a PNG) and exits, on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "demo/ExceptionBox.h"
#include "demo/Screenshot.h"
#include "demo/Uzendry.h"
#include "tools/PrivateRuntimeDir.h"

namespace {

constexpr const char* Usage =
    "usage: zendry-demo [--screenshot FILE]\n"
    "  without arguments  shows the demo window (needs a desktop session)\n"
    "  --screenshot FILE  renders the window offscreen into FILE (PNG) and exits\n";

struct TDemoOptions {
  std::optional<std::string> Screenshot;
  bool Help = false;
};

// Our options, before Qt sees the command line; false on a bad one.
bool ParseOptions(int argc, char** argv, TDemoOptions& Options) {
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "--screenshot") == 0 && I + 1 < argc && argv[I + 1][0] != '\0')
      Options.Screenshot = argv[++I];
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
  std::optional<TPrivateRuntimeDir> RuntimeDir;
  if (Options.Screenshot) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    RuntimeDir.emplace("zendry-demo");
  }
  int QtArgc = 1;
  QApplication App(QtArgc, argv);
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
