// The demo program's --screenshot: the window's picture without a display,
// and the command line's errors.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TRun {
  int ExitCode = -1;
  QString Errors;
};

// The built demo with Args, in an environment without a platform named.
TRun RunDemo(const QStringList& Args) {
  QProcess Demo;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.remove("QT_QPA_PLATFORM");
  Demo.setProcessEnvironment(Environment);
  Demo.start(QStringLiteral(ZENDRY_DEMO_PATH), Args);
  TRun Run;
  if (!Demo.waitForFinished(60000) || Demo.exitStatus() != QProcess::NormalExit) return Run;
  Run.ExitCode = Demo.exitCode();
  Run.Errors = QString::fromLocal8Bit(Demo.readAllStandardError());
  return Run;
}

}  // namespace

TEST(DemoScreenshot, WritesAPictureOfTheWindow) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Path = Dir.filePath("demo.png");
  const TRun Run = RunDemo({"--screenshot", Path});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Errors.toStdString();
  EXPECT_TRUE(Run.Errors.isEmpty()) << Run.Errors.toStdString();
  const QImage Picture(Path);
  EXPECT_EQ(Picture.size(), QSize(360, 369));
  // The list's inside is painted: white beside its last item.
  EXPECT_EQ(Picture.pixel(300, 150) | 0xFF000000u, 0xFFFFFFFFu);
}

TEST(DemoScreenshot, BadCommandLinesAndUnwritableFilesFail) {
  struct TCase {
    const char* Name;
    QStringList Args;
    int ExitCode;
  };
  const TCase Cases[] = {
      {"no file", {"--screenshot"}, 2},
      {"unknown option", {"--bogus"}, 2},
      {"folder missing", {"--screenshot", "/nonexistent-folder/demo.png"}, 1},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TRun Run = RunDemo(Case.Args);
    EXPECT_EQ(Run.ExitCode, Case.ExitCode);
    EXPECT_FALSE(Run.Errors.isEmpty());
  }
}
