// An exception from an event handler, as the demo reports it: a message box
// over the window, and the program goes on.
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "DemoPerson.h"
#include "demo/ExceptionBox.h"
#include "toolkit/controls/ExceptionBoundary.h"

namespace {

class DemoExceptionBox : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallExceptionBox(&Form);
    // The demo's own handler, after one that fails for the case.
    Form.Zendry1->OnParamEnter = [Demo = Form.Zendry1->OnParamEnter](QObject* Sender, int32_t idx,
                                                                      const std::string& href,
                                                                      const std::string& value) {
      if (href == "case") throw std::runtime_error("no price list for the case");
      Demo(Sender, idx, href, value);
    };
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  void TearDown() override {
    SetApplicationExceptionHandler({});
    qInstallMessageHandler(nullptr);
  }

  std::vector<QMessageBox*> OpenBoxes() {
    std::vector<QMessageBox*> Boxes;
    for (QWidget* Top : QApplication::topLevelWidgets())
      if (auto* Box = qobject_cast<QMessageBox*>(Top); Box && Box->isVisible()) Boxes.push_back(Box);
    return Boxes;
  }

  TForm1 Form;
  TDemoPerson Person{Form};
  QWidget& Client = *Form.Zendry1->viewport();
};

TEST_F(DemoExceptionBox, AFailingHandlerIsShownInAMessageBoxAndTheDemoGoesOn) {
  QString Caption, Text;
  bool Critical = false;
  Person.AnswerDialog([&](QWidget& Dialog) {
    auto* Box = qobject_cast<QMessageBox*>(&Dialog);
    ASSERT_NE(Box, nullptr) << "the dialog is no message box";
    Caption = Box->windowTitle();
    Text = Box->text();
    Critical = Box->icon() == QMessageBox::Critical;
    Person.Click(*Box->button(QMessageBox::Ok));
  });
  Person.Move(Client, Person.OnParameter(1));
  EXPECT_EQ(Caption, "TZendry demo");
  EXPECT_EQ(Text, "no price list for the case");
  EXPECT_TRUE(Critical);
  EXPECT_EQ(Person.Status(), "");
  // The next parameter is entered as ever.
  Person.Move(Client, Person.OnParameter(2));
  EXPECT_EQ(Person.Status(), "cpu = Pentium 750");
}

// One box at a time: the box runs its own event loop, in which other input
// may fail too.
std::vector<std::string> Logged;
void LogCritical(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtCriticalMsg) Logged.push_back(Message.toStdString());
}

TEST_F(DemoExceptionBox, AnotherFailureWhileTheBoxIsOpenGoesToTheLog) {
  Logged.clear();
  size_t BoxesDuring = 0;
  Person.AnswerDialog([&](QWidget& Dialog) {
    qInstallMessageHandler(LogCritical);
    ReportApplicationException(std::make_exception_ptr(std::runtime_error("the second failure")));
    qInstallMessageHandler(nullptr);
    BoxesDuring = OpenBoxes().size();
    if (auto* Box = qobject_cast<QMessageBox*>(&Dialog)) Person.Click(*Box->button(QMessageBox::Ok));
  });
  Person.Move(Client, Person.OnParameter(1));
  EXPECT_EQ(BoxesDuring, 1u);
  EXPECT_EQ(Logged, std::vector<std::string>{"Exception in an event handler: the second failure"});
  EXPECT_TRUE(OpenBoxes().empty());
  // Once it is closed, the next failure has its box again.
  bool Boxed = false;
  Person.AnswerDialog([&](QWidget& Dialog) {
    auto* Box = qobject_cast<QMessageBox*>(&Dialog);
    Boxed = Box != nullptr;
    if (Box) Person.Click(*Box->button(QMessageBox::Ok));
  });
  Person.Move(Client, Person.OnParameter(1));
  EXPECT_TRUE(Boxed);
  EXPECT_EQ(Logged.size(), 1u);
}

}  // namespace
