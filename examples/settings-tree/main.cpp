// settings-tree: markup items with parameters in a QTreeView and a
// QTableView. --screenshot FILE draws the window into a PNG instead of
// showing it (also on Qt's offscreen platform, QT_QPA_PLATFORM=offscreen);
// --select ROW makes row ROW of the tree's first group current first;
// --press HREF points at the parameter HREF (in the tree, else in the table)
// and presses it, and the picture shows the menu or list it opens over the
// window; --help lists the options.
#include <QApplication>
#include <QCommandLineParser>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <functional>

#include "SettingsWindow.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/view/ZendryDelegate.h"

namespace {

// A point of View's viewport over the parameter Href, found as the pointer
// would: along the middle of each row's cells.
bool FindParam(QAbstractItemView& View, TZendryDelegate& Delegate, const std::string& Href, QPoint& At) {
  std::function<bool(const QModelIndex&)> Walk = [&](const QModelIndex& Parent) {
    const QAbstractItemModel* Model = View.model();
    for (int Row = 0; Row < Model->rowCount(Parent); ++Row)
      for (int Column = 0; Column < Model->columnCount(Parent); ++Column) {
        const QModelIndex Index = Model->index(Row, Column, Parent);
        const QRect Cell = View.visualRect(Index);
        for (int X = Cell.left(); X <= Cell.right(); ++X)
          if (Delegate.ParamAt(QPoint(X, Cell.center().y())) == Href) {
            At = QPoint(X + 2, Cell.center().y());
            return true;
          }
        if (Column == 0 && Walk(Index)) return true;
      }
    return false;
  };
  return Walk(QModelIndex());
}

void SendMouse(QWidget* To, QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
  QMouseEvent Event(Type, QPointF(At), QPointF(To->mapToGlobal(At)), Button, Buttons, Qt::NoModifier);
  QApplication::sendEvent(To, &Event);
}

// The window with what pops up over it (a menu or a list), as on a screen.
QImage Picture(QWidget& Window, QWidget* Popup) {
  QImage Shot = Window.grab().toImage();
  if (Popup) {
    QPainter Painter(&Shot);
    Painter.drawPixmap(Popup->mapToGlobal(QPoint()) - Window.mapToGlobal(QPoint()), Popup->grab());
  }
  return Shot;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QCommandLineParser Options;
  Options.addHelpOption();
  Options.addOption({"screenshot", "Write the window to FILE as PNG and quit.", "FILE"});
  Options.addOption({"select", "Make row ROW of the tree's first group current.", "ROW"});
  Options.addOption({"press", "Press the parameter HREF; the picture shows what it opens.", "HREF"});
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
  bool Written = false;
  auto Write = [&](QWidget* Popup) {
    Written = Writer.write(Picture(Window, Popup));
    if (!Written) std::fprintf(stderr, "settings-tree: %s\n", qPrintable(Writer.errorString()));
  };
  if (!Options.isSet("press")) {
    Write(nullptr);
    return Written ? 0 : 1;
  }

  const std::string Href = Options.value("press").toStdString();
  QAbstractItemView* View = Window.Tree();
  TZendryDelegate* Delegate = Window.TreeDelegate();
  QPoint At;
  if (!FindParam(*View, *Delegate, Href, At)) {
    View = Window.Table();
    Delegate = Window.TableDelegate();
    if (!FindParam(*View, *Delegate, Href, At)) {
      std::fprintf(stderr, "settings-tree: no parameter %s\n", Href.c_str());
      return 1;
    }
  }
  // A menu runs its own loop inside the press, a list shows after it: the
  // picture is taken once either shows, then it closes.
  QTimer Poll;
  QObject::connect(&Poll, &QTimer::timeout, [&] {
    QWidget* Popup = QApplication::activePopupWidget();
    if (!Popup && Delegate->ParamListBox() && Delegate->ParamListBox()->isVisible()) Popup = Delegate->ParamListBox();
    if (!Popup || !Popup->isVisible()) return;
    Poll.stop();
    QApplication::processEvents();
    Write(Popup);
    Popup->close();
    // A list shows once the press has returned: the program's own loop runs.
    if (QApplication::activePopupWidget() == nullptr) QTimer::singleShot(0, &App, &QApplication::quit);
  });
  Poll.start(20);
  QWidget* Viewport = View->viewport();
  SendMouse(Viewport, QEvent::MouseMove, At, Qt::NoButton, Qt::NoButton);
  SendMouse(Viewport, QEvent::MouseButtonPress, At, Qt::LeftButton, Qt::LeftButton);
  SendMouse(Viewport, QEvent::MouseButtonRelease, At, Qt::LeftButton, Qt::NoButton);
  // A press that opened nothing (a toggle) shows the window as it is then.
  QTimer::singleShot(2000, &App, [&] {
    if (!Written && Poll.isActive()) Poll.stop(), Write(nullptr);
    App.quit();
  });
  QTimer::singleShot(0, &App, [&] {
    if (Written) App.quit();
  });
  App.exec();
  return Written ? 0 : 1;
}
