/*
 * Turns a person's actions on the demo window into platform input and reads back what the window
 * then shows. Pointer and key input goes to windows, not to widgets, and the event loop runs after
 * it, so the effects are there when a call returns. Parameters are found by scanning the drawn
 * list for their underline, and items are read as pixel rows. Menus and dialogs block in their own
 * loops, so their answers are set up beforehand and run from a timer.
 */
#include "DemoPerson.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "tests/support/WidgetPixels.h"

namespace {

constexpr int RowHeight = 16;

// Polls for Find's widget every 10 ms and gives it to Answer; after five
// seconds closes whatever is still open, so no loop waits for ever.
template <class W>
void AnswerWhenOpen(QObject* Context, std::function<W*()> Find, std::function<void(W&)> Answer, const char* What) {
  auto* Poll = new QTimer(Context);
  // Shared, because the lambda is not mutable: it can raise the number pointed to, not a captured
  // int.
  auto Tries = std::make_shared<int>(0);
  QObject::connect(Poll, &QTimer::timeout, [Poll, Tries, Find, Answer, What] {
    if (W* Open = Find(); Open && Open->isVisible()) {
      // Stopped before Answer, whose input runs the event loop: another tick there would answer
      // twice. Deletion is put off because the timer is still emitting the signal that runs this
      // lambda.
      Poll->stop();
      Poll->deleteLater();
      Answer(*Open);
      return;
    }
    if (++*Tries > 500) {
      Poll->stop();
      Poll->deleteLater();
      ADD_FAILURE() << "no " << What << " opened";
    }
  });
  Poll->start(10);
  QTimer::singleShot(5000, Context, [Find, What] {
    if (W* Open = Find()) {
      ADD_FAILURE() << "the " << What << " was still open";
      Open->close();
    }
  });
}

// The press and release go to the top-level window, so the point must be in its coordinates.
QPoint InWindow(QWidget& Widget, QPoint At) { return Widget.mapTo(Widget.window(), At); }

}  // namespace

void TDemoPerson::Move(QWidget& Widget, QPoint At) {
  // The platform's pointer moves; the window under it hears of the move.
  QCursor::setPos(Widget.mapToGlobal(At));
  QApplication::processEvents();
}

void TDemoPerson::Press(QWidget& Widget, QPoint At, Qt::MouseButton Button) {
  QTest::mousePress(Widget.window()->windowHandle(), Button, {}, InWindow(Widget, At));
  QApplication::processEvents();
}

void TDemoPerson::Release(QWidget& Widget, QPoint At, Qt::MouseButton Button) {
  QTest::mouseRelease(Widget.window()->windowHandle(), Button, {}, InWindow(Widget, At));
  QApplication::processEvents();
}

// Input that opens a menu or prompt returns after that has closed, so an answer must already be
// waiting.
void TDemoPerson::Click(QWidget& Widget, QPoint At, Qt::MouseButton Button) {
  Move(Widget, At);
  Press(Widget, At, Button);
  Release(Widget, At, Button);
}

void TDemoPerson::Click(QWidget& Widget) { Click(Widget, Widget.rect().center()); }

void TDemoPerson::MoveAway() {
  // Below the group box's edit boxes and buttons: nothing there.
  Move(FForm, QPoint(300, 330));
}

void TDemoPerson::Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
  QWindow* Focus = QGuiApplication::focusWindow();
  // A failed assertion leaves this function only; the calling test runs on.
  ASSERT_NE(Focus, nullptr) << "no window has the keyboard";
  QTest::keyClick(Focus, Key, Modifiers);
  QApplication::processEvents();
}

void TDemoPerson::Type(const QString& Text) {
  QWindow* Focus = QGuiApplication::focusWindow();
  ASSERT_NE(Focus, nullptr) << "no window has the keyboard";
  // Text has to stay within Latin-1: toLatin1 gives 0 for other characters.
  for (const QChar C : Text) QTest::keyClick(Focus, C.toLatin1());
  QApplication::processEvents();
}

void TDemoPerson::TypeInto(QWidget& Edit, const QString& Text) {
  Click(Edit);
  Key(Qt::Key_A, Qt::ControlModifier);
  // Needed when Text is empty: Type would then send no key and leave the selected text standing.
  Key(Qt::Key_Backspace);
  Type(Text);
}

QRect TDemoPerson::Underline(int Row) {
  const QImage Image = Shown(*FForm.Zendry1->viewport());
  // Alpha is forced to opaque on both sides, so colours alone are compared.
  const QRgb Param = Rgb(FForm.Zendry1->ParamColor()) | 0xFF000000u;
  QRect Longest;
  for (int Y = Row * RowHeight; Y < (Row + 1) * RowHeight && Y < Image.height(); ++Y) {
    int Start = -1;
    // Goes one column past the edge, so that a run touching the right border is closed and
    // measured too.
    for (int X = 0; X <= Image.width(); ++X) {
      const bool On = X < Image.width() && (Image.pixel(X, Y) | 0xFF000000u) == Param;
      if (On && Start < 0) Start = X;
      if (!On && Start >= 0) {
        // Strokes of letters give short runs, the underline the longest; on a tie the upper,
        // leftmost one stays. Without a match the result has width 0.
        if (X - Start > Longest.width()) Longest = QRect(Start, Y, X - Start, 1);
        Start = -1;
      }
    }
  }
  return Longest;
}

QPoint TDemoPerson::OnParameter(int Row) {
  MoveAway();
  const QRect Line = Underline(Row);
  EXPECT_GE(Line.width(), 3) << "no parameter drawn in item " << Row;
  // Four pixels up from the line lies in the text: in item 1, rows 16 to 31, an underline at 29
  // gives 25.
  return QPoint(Line.center().x(), Line.top() - 4);
}

QImage TDemoPerson::ShownRow(int Row) {
  const QImage Image = Shown(*FForm.Zendry1->viewport());
  return Image.copy(0, Row * RowHeight, Image.width(), RowHeight);
}

QImage TDemoPerson::ExpectedRow(int Row, const std::string& Markup) {
  TForm1 Reference;
  // A replaced item is a new one: its header flag and level go back on.
  TZendry& List = *Reference.Zendry1;
  // Both are read before SetStrings replaces the item.
  const bool Header = List.ItemHeader(Row);
  const int32_t Level = List.ItemLevel(Row);
  List.Items().SetStrings(Row, Markup);
  List.SetItemHeader(Row, Header);
  List.SetItemLevel(Row, Level);
  // Laid out as a shown window is, on no screen.
  Reference.setAttribute(Qt::WA_DontShowOnScreen);
  Reference.show();
  QApplication::processEvents();
  const QImage Image = Reference.Zendry1->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return Image.copy(0, Row * RowHeight, Image.width(), RowHeight);
}

QString TDemoPerson::Status() const { return FForm.StatusBar1->currentMessage(); }

void TDemoPerson::AnswerMenu(std::function<void(QMenu& Menu)> Answer) {
  // An open drop-down list is a popup as well; the cast gives null for it, and the polling goes
  // on.
  AnswerWhenOpen<QMenu>(
      &FForm, [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, std::move(Answer), "menu");
}

void TDemoPerson::AnswerDialog(std::function<void(QWidget& Dialog)> Answer) {
  AnswerWhenOpen<QWidget>(
      &FForm, [] { return QApplication::activeModalWidget(); },
      [this, Answer = std::move(Answer)](QWidget& Dialog) {
        Answer(Dialog);
        // A desktop's window manager gives the activation back to the window
        // that a closed dialog belongs to; the offscreen platform has none.
        QTimer::singleShot(0, &FForm, [this] {
          // While another dialog is modal, the activation stays with it.
          if (!QApplication::activeModalWidget()) FForm.activateWindow();
        });
      },
      "dialog");
}

TCustomListBox* TDemoPerson::OpenList() {
  return qobject_cast<TCustomListBox*>(QApplication::activePopupWidget());
}

std::vector<std::string> TDemoPerson::Entries(const TCustomListBox& List) {
  std::vector<std::string> Texts;
  for (int32_t I = 0; I < List.Count(); ++I) Texts.emplace_back(List.ItemText(I));
  return Texts;
}

std::vector<std::string> TDemoPerson::Entries(const QMenu& Menu) {
  std::vector<std::string> Texts;
  for (const QAction* Action : Menu.actions()) Texts.push_back(Action->text().toStdString());
  return Texts;
}

bool TDemoPerson::WaitUntil(const std::function<bool()>& Condition, int Milliseconds) {
  QElapsedTimer Clock;
  Clock.start();
  while (!Condition()) {
    // Looked at after a failed check, so a condition that already holds succeeds even with 0
    // milliseconds.
    if (Clock.elapsed() > Milliseconds) return false;
    QTest::qWait(10);
  }
  return true;
}
