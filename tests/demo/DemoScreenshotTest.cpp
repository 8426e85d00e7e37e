// The demo program's --screenshot: the window's picture without a display,
// and the command line's errors.
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "demo/Uzendry.h"
#include "tests/support/WidgetPixels.h"
#include "zendry/control/CheckMetrics.h"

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

// -reverse lays the window out right to left: the form's buttons stand at
// their mirrored places, drawn as they are left to right.
TEST(DemoScreenshot, ReverseMirrorsTheWindow) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString PlainPath = Dir.filePath("plain.png"), ReversePath = Dir.filePath("reverse.png");
  ASSERT_EQ(RunDemo({"--screenshot", PlainPath}).ExitCode, 0);
  const TRun Run = RunDemo({"-reverse", "--screenshot", ReversePath});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Errors.toStdString();
  const QImage Plain(PlainPath), Reverse(ReversePath);
  ASSERT_EQ(Reverse.size(), Plain.size());
  // "Get" stands at 232 in the group box (at 16 in the form, 329 wide); mirrored at 22 in
  // the group box, which stands at 15.
  const QRect Get(16 + 232, 168 + 40, 75, 25);
  EXPECT_EQ(Reverse.copy(Get.translated(15 + 22 - Get.left(), 0)), Plain.copy(Get));
  EXPECT_NE(Reverse.copy(Get), Plain.copy(Get));
}

// --scale 2 runs the program as on a HiDPI screen (Qt's QT_SCALE_FACTOR): the
// same window with twice the pixels each way, everything where it was.
TEST(DemoScreenshot, AtScaleTwoTheSameWindowWithTheDevicesPixels) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString PlainPath = Dir.filePath("plain.png"), DensePath = Dir.filePath("dense.png");
  ASSERT_EQ(RunDemo({"--screenshot", PlainPath}).ExitCode, 0);
  const TRun Run = RunDemo({"--screenshot", DensePath, "--scale", "2"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Errors.toStdString();
  const QImage Plain = QImage(PlainPath).convertToFormat(QImage::Format_RGB32);
  const QImage Dense = QImage(DensePath).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Dense.size(), QSize(720, 738));

  // Where the list's client area lies in the window, as the form lays it out.
  TForm1 Form;
  Form.show();
  QApplication::processEvents();
  const QPoint Client = Form.Zendry1->viewport()->mapTo(&Form, QPoint(0, 0));
  const QSize ClientSize = Form.Zendry1->viewport()->size();
  const auto Block = [&](int X, int Y) {  // the device pixels of pixel (X, Y), one colour or -1
    const QRgb First = Dense.pixel(2 * X, 2 * Y);
    for (int D = 1; D < 4; ++D)
      if (Dense.pixel(2 * X + D % 2, 2 * Y + D / 2) != First) return int64_t(-1);
    return int64_t(First);
  };

  // The layout is the same: wherever the list is one colour around a pixel
  // at scale 1, that pixel is that colour at scale 2.
  int Flat = 0;
  for (int Y = Client.y() + 1; Y < Client.y() + ClientSize.height() - 1; ++Y)
    for (int X = Client.x() + 1; X < Client.x() + ClientSize.width() - 1; ++X) {
      const QRgb C = Plain.pixel(X, Y);
      bool Uniform = true;
      for (int D = 0; D < 9 && Uniform; ++D) Uniform = Plain.pixel(X - 1 + D % 3, Y - 1 + D / 3) == C;
      if (!Uniform) continue;
      ++Flat;
      ASSERT_EQ(Block(X, Y), int64_t(C)) << "at " << X << "," << Y;
    }
  EXPECT_GT(Flat, 20000);

  // Item 1's flat check box frame: whole pixels of clBtnShadow.
  const int Row = 16;
  const int Left = Client.x() + (CheckCellWidth() - CheckWidth()) / 2 + 1;
  const int Top = Client.y() + Row + (Row - CheckHeight()) / 2 + 1;
  for (int X = Left; X < Left + CheckWidth() - 2; ++X) EXPECT_EQ(Block(X, Top), int64_t(Rgb(clBtnShadow))) << X;

  // Text and item images with the device's detail: blocks of more than one
  // colour, which a picture blown up from scale 1 would not have.
  const auto Detailed = [&](const QRect& Area) {
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
      for (int X = Area.left(); X <= Area.right(); ++X) Count += Block(X, Y) < 0;
    return Count;
  };
  const int Cell = CheckCellWidth();
  EXPECT_GT(Detailed(QRect(Client + QPoint(Cell, Row), QSize(120, Row))), 40) << "item 1's text";
  EXPECT_GT(Detailed(QRect(Client + QPoint(2 * Cell + 1, 5 * Row), QSize(16, 16))), 10) << "item 5's check mark";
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
      {"scale out of range", {"--scale", "9"}, 2},
      {"scale not a number", {"--scale", "two"}, 2},
      {"folder missing", {"--screenshot", "/nonexistent-folder/demo.png"}, 1},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TRun Run = RunDemo(Case.Args);
    EXPECT_EQ(Run.ExitCode, Case.ExitCode);
    EXPECT_FALSE(Run.Errors.isEmpty());
  }
}
