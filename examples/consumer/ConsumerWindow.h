#pragma once
// A small window with one TZendry: a coffee order of two items, the first
// with a parameter, "size", whose values come from a popup menu.
#include <QLabel>
#include <QWidget>

#include "zendry/control/TZendry.h"

class TConsumerWindow : public QWidget {
 public:
  TConsumerWindow();

  TZendry& List() { return FList; }
  QLabel& Status() { return FStatus; }

 private:
  TZendry FList{this};
  QLabel FStatus{this};
};
