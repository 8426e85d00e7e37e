#pragma once
// Answers a popup menu that input is about to open: polls every 10 ms for the
// active popup menu and hands it to Answer once it shows, or fails the test
// after Tries polls. Header-only; Qt Widgets and GoogleTest.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>

inline void AnswerActiveMenu(QObject* Owner, int Tries, std::function<void(QMenu& Menu)> Answer) {
  auto* Poll = new QTimer(Owner);
  auto Count = std::make_shared<int>(0);
  QObject::connect(Poll, &QTimer::timeout, [Poll, Count, Tries, Answer] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (Menu && Menu->isVisible()) {
      Poll->stop();
      Poll->deleteLater();
      Answer(*Menu);
      return;
    }
    if (++*Count > Tries) {
      Poll->stop();
      Poll->deleteLater();
      ADD_FAILURE() << "no menu opened";
    }
  });
  Poll->start(10);
}
