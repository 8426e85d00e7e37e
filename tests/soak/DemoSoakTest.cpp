// The demo window under a long run of random input, offscreen: pointer moves,
// presses of either button and keys anywhere over the window, the menus, the
// drop-down list, the name prompt and any message box answered at random from
// a timer as they open. The run must leave the process's memory where it was
// after the warm-up (less than 1 MB more), and the sanitizer build's leak
// check must find nothing at exit.
//
// Not part of the default run (its own CTest label, "soak"):
//   ZENDRY_SOAK=1 ctest --test-dir build -L soak --output-on-failure
// ZENDRY_SOAK_EVENTS sets the number of inputs (a million by default).
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "demo/Uzendry.h"
#include "zendry/control/PopupListBox.h"

namespace {

constexpr int SkipCode = 77;  // CTest's "skipped"

// The process's resident memory in bytes.
long ResidentBytes() {
  long Pages = 0, Resident = 0;
  FILE* Statm = std::fopen("/proc/self/statm", "r");
  if (!Statm) return 0;
  if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
  std::fclose(Statm);
  return Resident * 4096;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

class TSoak {
 public:
  explicit TSoak(unsigned Seed) : FRandom(Seed) {
    FForm.show();
    if (!QTest::qWaitForWindowExposed(&FForm)) std::puts("demo_soak: the window was not exposed");
    QObject::connect(&FAnswerer, &QTimer::timeout, [this] { Answer(); });
    // What the input reached, for the report.
    QObject::connect(FForm.Zendry1, &TZendry::paramEntered, [this] { ++FEntered; });
    QObject::connect(FForm.Zendry1, &TZendry::paramSelected, [this] { ++FSelected; });
    QObject::connect(FForm.Zendry1, &TZendry::checkClicked, [this] { ++FToggled; });
    FAnswerer.start(0);
  }

  void Run(long Events) {
    for (long I = 0; I < Events; ++I) One();
  }

  long Inputs() const { return FInputs; }
  long Answered() const { return FAnswered; }
  std::string Reached() const {
    return std::to_string(FEntered) + " parameters entered, " + std::to_string(FSelected) + " values chosen, " +
           std::to_string(FToggled) + " check boxes toggled";
  }

 private:
  int Below(int N) { return int(FRandom() % unsigned(N)); }

  // The window that takes input now: an open popup (the list) or the form.
  QWindow* Target() {
    if (QWidget* Popup = QApplication::activePopupWidget())
      if (Popup->windowHandle()) return Popup->windowHandle();
    return FForm.windowHandle();
  }

  QPoint Somewhere(QWindow* Window) { return QPoint(Below(Window->width()), Below(Window->height())); }

  void One() {
    ++FInputs;
    QWindow* Window = Target();
    const int Kind = Below(100);
    if (Kind < 70) {
      QTest::mouseMove(Window, Somewhere(Window));
    } else if (Kind < 85) {
      const Qt::MouseButton Button = Below(4) == 0 ? Qt::RightButton : Qt::LeftButton;
      const QPoint At = Somewhere(Window);
      QTest::mousePress(Window, Button, {}, At);
      QWindow* After = Target();
      QTest::mouseRelease(After, Button, {}, After == Window ? At : Somewhere(After));
    } else {
      static const Qt::Key Keys[] = {Qt::Key_Space, Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,      Qt::Key_Right,
                                     Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Home,
                                     Qt::Key_End,    Qt::Key_A,      Qt::Key_Backspace};
      QWindow* Focus = QGuiApplication::focusWindow();
      QTest::keyClick(Focus ? Focus : Window, Keys[Below(int(std::size(Keys)))]);
    }
    if (FInputs % 64 == 0) QApplication::processEvents();
  }

  // Whatever opened in a loop of its own, answered at random.
  void Answer() {
    if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      ++FAnswered;
      const QList<QAction*> Actions = Menu->actions();
      if (Actions.isEmpty() || Below(4) == 0) {
        Menu->close();
        return;
      }
      QAction* Chosen = Actions.at(Below(int(Actions.size())));
      QTest::mouseClick(Menu->windowHandle(), Qt::LeftButton, {}, Menu->actionGeometry(Chosen).center());
      return;
    }
    if (auto* Prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      ++FAnswered;
      static const char* const Names[] = {"Ada", "a<b & \"c\"", "", "Grace Hopper"};
      Prompt->setTextValue(Names[Below(4)]);
      if (Below(2)) Prompt->accept(); else Prompt->reject();
      return;
    }
    if (auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++FAnswered;
      Dialog->reject();
      return;
    }
    // The drop-down list is not a loop of its own; now and then it is left.
    if (auto* List = qobject_cast<TPopupListBox*>(QApplication::activePopupWidget()))
      if (Below(50) == 0) List->hide();
  }

  std::mt19937 FRandom;
  TForm1 FForm;
  QTimer FAnswerer;
  long FInputs = 0;
  long FAnswered = 0;
  long FEntered = 0, FSelected = 0, FToggled = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("ZENDRY_SOAK")) {
    std::puts("demo_soak: set ZENDRY_SOAK=1 to run it (ctest -L soak)");
    return SkipCode;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  const long Events = qEnvironmentVariableIsEmpty("ZENDRY_SOAK_EVENTS")
                          ? 1000000L
                          : std::atol(qgetenv("ZENDRY_SOAK_EVENTS").constData());
  const long WarmUp = std::max(1L, Events / 20);
  int Failed = 0;
  {
    TSoak Soak(20261230u);
    Soak.Run(WarmUp);
    QApplication::processEvents();
    const long Before = ResidentBytes();
    Soak.Run(Events - WarmUp);
    QApplication::processEvents();
    const long After = ResidentBytes();
    const long Growth = After - Before;
    std::printf("demo_soak: %ld inputs (%s), %ld menus, prompts and boxes answered; resident %ld KB after "
                "warm-up, %ld KB at the end, growth %ld KB\n",
                Soak.Inputs(), Soak.Reached().c_str(), Soak.Answered(), Before / 1024, After / 1024, Growth / 1024);
    // The sanitizers hold freed memory back on purpose; their build checks leaks instead.
    if (!Sanitized && Growth >= 1024 * 1024) {
      std::printf("demo_soak: FAILED: memory grew by %ld bytes (limit 1 MB)\n", Growth);
      Failed = 1;
    }
  }
  QApplication::processEvents();
  return Failed;
}
