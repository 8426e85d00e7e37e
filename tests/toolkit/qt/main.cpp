// Toolkit tests need a widgets application: fonts, pixmaps and the style's
// standard icons. They run on the offscreen platform, which names no icon
// theme, so the desktop's installed theme is picked as a desktop would.
#include <QApplication>
#include <gtest/gtest.h>

#include "toolkit/qt/QtShellIcons.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  UseDesktopIconTheme();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
