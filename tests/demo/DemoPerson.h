#pragma once
// A person at the demo window: the pointer and the keyboard as the window
// system delivers them, and only what the screen shows. An anchor is found
// where its underline is drawn in the parameter colour; an item is read by
// comparing its row with a fresh window drawing the expected markup; the open
// menu, list or dialog is the one the application shows.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include "demo/Uzendry.h"

// Failures name texts as they read.
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

class QMenu;
class TCustomListBox;

class TDemoPerson {
 public:
  explicit TDemoPerson(TForm1& Form) : FForm(Form) {}

  // The pointer, in Widget's coordinates. The event loop runs after each
  // input, as it does between a person's.
  void Move(QWidget& Widget, QPoint At);
  void Press(QWidget& Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
  void Release(QWidget& Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
  void Click(QWidget& Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
  void Click(QWidget& Widget);  // at its middle
  // The pointer on an empty part of the window, off the list.
  void MoveAway();

  // Keys to the window that has the keyboard.
  void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {});
  void Type(const QString& Text);
  // Clicks into Edit, selects all of its text and types Text over it.
  void TypeInto(QWidget& Edit, const QString& Text);

  // Where item Row's parameter is drawn: the run of its underline in the
  // parameter colour (the longest in the row), in the list's client area.
  // Only a parameter not under the pointer has that colour.
  QRect Underline(int Row);
  // A point on item Row's parameter text, just above its underline, found
  // with the pointer moved off the list first.
  QPoint OnParameter(int Row);

  // Item Row as the screen shows it, and as a fresh demo window draws Markup
  // in that row (nothing hovered).
  QImage ShownRow(int Row);
  static QImage ExpectedRow(int Row, const std::string& Markup);

  QString Status() const;

  // Runs Answer on the menu, the dialog, once the application shows it (each
  // runs its own event loop: call before the input that opens it). One still
  // open after a few seconds is closed, so no test hangs.
  void AnswerMenu(std::function<void(QMenu& Menu)> Answer);
  void AnswerDialog(std::function<void(QWidget& Dialog)> Answer);

  // The open drop-down list, or null.
  static TCustomListBox* OpenList();
  static std::vector<std::string> Entries(const TCustomListBox& List);
  static std::vector<std::string> Entries(const QMenu& Menu);

  // Runs the event loop until Condition holds or Milliseconds have passed.
  static bool WaitUntil(const std::function<bool()>& Condition, int Milliseconds);

 private:
  TForm1& FForm;
};
