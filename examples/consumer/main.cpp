// zendry-consumer: shows the window; --screenshot FILE draws it into a PNG
// instead; --beside FILE POINTS [dark] draws the list beside a QListWidget
// in a POINTS-point application font (Beside.h); --self-test chooses a size
// from the menu as a user would and checks what the window shows then. All
// three run without a display on Qt's offscreen platform
// (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QStringListModel>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "Beside.h"
#include "ConsumerWindow.h"
#include "zendry/view/ZendryDelegate.h"

namespace {

void WaitFor(const std::function<bool()>& Done, int Milliseconds = 3000) {
  QElapsedTimer Clock;
  Clock.start();
  while (!Done() && Clock.elapsed() < Milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void SendMouse(QWidget* To, QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
  const QPoint Global = To->mapToGlobal(At);
  QCursor::setPos(Global);
  QMouseEvent Event(Type, At, Global, Button, Buttons, Qt::NoModifier);
  QApplication::sendEvent(To, &Event);
}

void SendKey(QWidget* To, int Key) {
  QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
  QApplication::sendEvent(To, &Press);
  QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
  QApplication::sendEvent(To, &Release);
}

int Fail(const char* What) {
  std::fprintf(stderr, "zendry-consumer: self-test failed: %s\n", What);
  return 1;
}

int SelfTest(TConsumerWindow& Window) {
  TZendry& List = Window.List();
  if (List.Count() != 2) return Fail("the list does not hold two items");
  if (List.GetParam("size") != "Medium") return Fail("the size is not Medium at start");

  // The pointer goes along the first item until it is over the parameter.
  QWidget* View = List.viewport();
  const int Y = List.ItemRect(0).Top + List.ItemHeight() / 2;
  int X = 0;
  for (; X < View->width() && List.HoverHref() != "size"; X += 2)
    SendMouse(View, QEvent::MouseMove, QPoint(X, Y), Qt::NoButton, Qt::NoButton);
  if (List.HoverHref() != "size") return Fail("no parameter under the pointer along the first item");

  // The press opens the menu; it is answered from a timer: the third entry.
  QTimer::singleShot(100, [] {
    QWidget* Menu = QApplication::activePopupWidget();
    if (!qobject_cast<QMenu*>(Menu)) return;
    for (int I = 0; I < 3; ++I) SendKey(Menu, Qt::Key_Down);
    SendKey(Menu, Qt::Key_Return);
  });
  SendMouse(View, QEvent::MouseButtonPress, QPoint(X, Y), Qt::LeftButton, Qt::LeftButton);
  SendMouse(View, QEvent::MouseButtonRelease, QPoint(X, Y), Qt::LeftButton, Qt::NoButton);

  WaitFor([&] { return List.GetParam("size") == "Large"; });
  if (List.GetParam("size") != "Large") return Fail("choosing Large from the menu did not change the size");
  if (Window.Status().text() != "size: Medium -> Large")
    return Fail("the paramChanged signal did not reach the window");
  if (!List.ItemChecked(0)) return Fail("the first item lost its check mark");

  // The item delegate from the same package, in a view of a model.
  QStringListModel Model({"A <a href=\"size\">Small</a> cup"});
  QListView ModelView;
  ModelView.setModel(&Model);
  auto* Delegate = new TZendryDelegate(&ModelView);
  ModelView.setItemDelegate(Delegate);
  if (Delegate->PlainText(Model.index(0)) != "A Small cup") return Fail("the delegate reads no plain text");
  std::puts("zendry-consumer: self-test passed");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QStringList Args = App.arguments();
  if ((Args.size() == 4 || Args.size() == 5) && Args[1] == "--beside")
    return DrawBeside(Args[2], Args[3].toInt(), Args.size() == 5 && Args[4] == "dark") ? 0 : 1;
  TConsumerWindow Window;
  Window.show();

  if (Args.size() == 2 && Args[1] == "--self-test") {
    WaitFor([&] { return Window.isVisible() && Window.List().viewport()->isVisible(); });
    return SelfTest(Window);
  }
  if (Args.size() == 3 && Args[1] == "--screenshot") {
    WaitFor([&] { return Window.isVisible(); }, 200);
    if (!Window.grab().save(Args[2], "PNG")) {
      std::fprintf(stderr, "zendry-consumer: cannot write %s\n", qPrintable(Args[2]));
      return 1;
    }
    return 0;
  }
  if (Args.size() != 1) {
    std::fprintf(stderr, "usage: zendry-consumer [--self-test | --screenshot FILE | --beside FILE POINTS [dark]]\n");
    return 2;
  }
  return App.exec();
}
