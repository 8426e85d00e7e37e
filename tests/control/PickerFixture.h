#pragma once
// A form holding a TZendry with the demo's nine items (headers 0, 4 and 7,
// item 5 at level 1), handlers that offer the demo's menu values ("case",
// "keyb") and list values ("cpu"), and a log of the events the pickers raise. Input goes in
// through the window system, as a person's would: presses, releases and
// keys reach the window under the pointer or the focused window, so that
// an open popup takes them as it takes a person's.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <gtest/gtest.h>

#include "zendry/control/PopupListBox.h"
#include "zendry/control/TZendry.h"

extern const std::vector<std::string> DemoProcessors;

// An anchor of an item as the pointer finds it, client coordinates.
struct TAnchorSpot {
  QPoint Inside;   // a point on it
  int32_t Left;    // its first column
  int32_t Right;   // one right of the last column the pointer finds it on
  int32_t Bottom;  // one below its last row that the pointer finds it on
  TRect HitRect;   // the rectangle the hit test reports
};

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The anchor href of item Index, found by hit-testing along the row.
  TAnchorSpot FindAnchor(int32_t Index, const std::string& href);

  // Points at the anchor and presses Button there, then releases it: the
  // press handler asks for the values (MenuValues, ListValues) and opens the
  // picker. The menu's loop runs inside the press: answer it first.
  void PressAnchor(int32_t Index, const std::string& href, Qt::MouseButton Button = Qt::LeftButton);

  // Input through the window system; At in Widget's coordinates. The event
  // loop runs after each, as it does between a person's inputs.
  static void Move(QWidget* Widget, QPoint At);
  static void Press(QWidget* Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
  static void Release(QWidget* Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
  static void Click(QWidget* Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
  // A key to the window that has the keyboard.
  static void Key(Qt::Key Key);

  // Answers the menu from a timer once it is open (it runs its own loop);
  // a menu still open after a few seconds is closed, so no test hangs.
  void AnswerMenu(std::function<void(QMenu& Menu)> Answer);
  // The texts of the menu's entries, as its actions hold them.
  static std::vector<std::string> MenuTexts(const QMenu& Menu);

  TPopupListBox& List() const { return *Zendry->ParamListBox(); }
  std::vector<std::string> ListEntries() const;

  // What the demo's handlers offer, by href; a test may offer others.
  std::map<std::string, std::vector<std::string>> MenuValues = {
      {"case", {"Desktop", "Midi tower", "Maxi tower"}}, {"keyb", {"Cherry", "Logitech", "Noname"}}};
  std::map<std::string, std::vector<std::string>> ListValues = {{"cpu", DemoProcessors}};

  QWidget Form;
  TZendry* Zendry = nullptr;
  QWidget* Client = nullptr;  // the control's client area
  // "select idx href value" and "changed idx href old>new", in order.
  std::vector<std::string> Events;
  // Once RecordHover has run: "enter idx href" and "exit idx href" of the
  // control's hover, in order.
  void RecordHover();
  std::vector<std::string> Hover;
};
