// settings-tree: markup items with parameters in a QTreeView and a
// QTableView. --screenshot FILE draws the window into a PNG instead of
// showing it (also on Qt's offscreen platform, QT_QPA_PLATFORM=offscreen);
// --select ROW selects that row of the tree first.
#include <QApplication>
#include <QCommandLineParser>
#include <QImageWriter>
#include <QTreeView>
#include <cstdio>

#include "SettingsWindow.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QCommandLineParser Options;
  Options.addOption({"screenshot", "Write the window to FILE as PNG and quit.", "FILE"});
  Options.addOption({"select", "Make row ROW of the tree's first group current.", "ROW"});
  Options.process(App);

  TSettingsWindow Window;
  if (Options.isSet("select")) {
    QTreeView* Tree = Window.Tree();
    const QModelIndex Group = Tree->model()->index(0, 0);
    Tree->setCurrentIndex(Tree->model()->index(Options.value("select").toInt(), 0, Group));
    Tree->setFocus();
  }
  if (!Options.isSet("screenshot")) {
    Window.show();
    return App.exec();
  }
  Window.setAttribute(Qt::WA_DontShowOnScreen);
  Window.show();
  QApplication::processEvents();
  QImageWriter Writer(Options.value("screenshot"), "png");
  if (!Writer.write(Window.grab().toImage())) {
    std::fprintf(stderr, "settings-tree: %s\n", qPrintable(Writer.errorString()));
    return 1;
  }
  return 0;
}
