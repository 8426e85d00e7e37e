#pragma once
// The module Uzendry: the demo's one window, TForm1, with the sample computer
// order in Zendry1, the group box of edit boxes and "Get" / "Set" buttons for
// the access by href, and the status bar. Its components and their settings
// come from the form description Uzendry.ui; the components are the form's
// public members, as the description names them. ImageList1 holds the three
// 16 x 16 images the items name (a small picture, a green check mark, a red
// cross), cut from the strip in the program's resources, each with its copy
// at twice the pixels for HiDPI screens.
//
// The handlers give the order its behaviour: values toggled by a click, the
// customer's name typed into a prompt, values offered in the popup menu and
// the processor list, status-bar texts, two hints, and "Get" / "Set" between
// the edit boxes and the parameters "case", "cpu" and "keyb". They keep no
// state: every value lives in Zendry1's item texts. Values are shown and
// taken as the items draw them (zendry/markup/ValueText.h, and the
// control's paramValue and setParamValue).

#include <cstdint>
#include <string>

#include <QWidget>

#include "toolkit/graphics/ImageList.h"
#include "ui_Uzendry.h"

// The description's class is named after its top widget, Form1, as Qt
// Designer names it when it saves the form; TForm1 builds on what uic makes
// of it.
class TForm1 : public QWidget, public Ui::Form1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* Parent = nullptr);

  // Zendry1 forgets it when it goes (a member goes before the form's children).
  TImageList ImageList1{16, 16};

  // The form's OnCreate: runs once the form and its items exist.
  void FormCreate(QObject* Sender);

  // Zendry1's events.
  void Zendry1ParamClick(QObject* Sender, int32_t idx, const std::string& href, std::string& value);
  void Zendry1ParamPopup(QObject* Sender, int32_t idx, const std::string& href, TStrings& values, bool& DoPopup);
  void Zendry1ParamList(QObject* Sender, int32_t idx, const std::string& href, TStrings& values, bool& DoPopup);
  void Zendry1ParamSelect(QObject* Sender, int32_t idx, const std::string& href, const std::string& value);
  void Zendry1ParamHint(QObject* Sender, const std::string& href, std::string& hintvalue, bool& showhint);
  void Zendry1ParamEnter(QObject* Sender, int32_t idx, const std::string& href, const std::string& value);
  void Zendry1ParamExit(QObject* Sender, int32_t idx, const std::string& href, const std::string& value);

 public slots:
  // The buttons' clicks, connected by the form description.
  void Button2Click();
  void Button3Click();

 private:
  void BindZendryEvents();
  // The hovered parameter's colours for the palette in force.
  void ChooseHoverColors();
  // The form places its widgets itself, which Qt does not mirror as it
  // mirrors what layouts place: when the direction in force is not the one
  // they stand for, each widget of the form and of its group box moves to
  // the mirrored place in its parent.
  void FollowDirection();
  bool FMirrored = false;

 protected:
  void changeEvent(QEvent* Event) override;

 private:
};
