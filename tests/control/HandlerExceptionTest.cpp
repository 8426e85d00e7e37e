// An application's handler that throws: the toolkit's event boundary reports
// the exception, that input's handling ends there, the program goes on, and
// the control is left as the steps before the handler left it.
#include "InteractionFixture.h"

#include <stdexcept>

namespace {

class HandlerExceptionTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    SetItems({
        "Order cancelled : <U><A href=\"cancel\">No</A></U>",
        "Case : <A href=\"case\">Desktop</A>",
    });
    LogEvents();
    Zendry->SetCursor(crCross);
  }
  QPoint No() { return Span(0, "Order cancelled : ", "No").Middle(); }
  QPoint PlainOf0() { return Span(0, "", "Order").Middle(); }
  static void Throw() { throw std::runtime_error("handler failed"); }
};

TEST_F(HandlerExceptionTest, ClickHandlerEndsThePress) {
  Zendry->OnParamClick = [](QObject*, int32_t, const std::string&, std::string& Value) {
    Value = "Yes";
    Throw();
  };
  Press(No());
  EXPECT_EQ(Reported, Lines{"handler failed"});
  EXPECT_EQ(TakeLog(), (Lines{"enter 0 cancel No", "down 0"})) << "neither popup nor list is asked";
  EXPECT_EQ(Zendry->Items()[0], "Order cancelled : <U><A href=\"cancel\">No</A></U>");
  EXPECT_EQ(Zendry->HoverHref(), "cancel");
  EXPECT_EQ(Shape(), Qt::PointingHandCursor);

  // The program goes on: the next input is handled in full.
  Zendry->OnParamClick = nullptr;
  Press(No());
  EXPECT_EQ(TakeLog(), (Lines{"down 0", "popup 0 cancel", "list 0 cancel"}));
  EXPECT_EQ(Reported.size(), 1u);
}

// The value was written before OnParamChanged ran; the hover is found again
// at the next move.
TEST_F(HandlerExceptionTest, ChangedHandlerAfterTheWrite) {
  Zendry->OnParamClick = [](QObject*, int32_t, const std::string&, std::string& Value) { Value = "Yes"; };
  Zendry->OnParamChanged = [](QObject*, int32_t, const std::string&, const std::string&, const std::string&) {
    Throw();
  };
  Press(No());
  EXPECT_EQ(Reported, Lines{"handler failed"});
  EXPECT_EQ(Zendry->Items()[0], "Order cancelled : <U><A href=\"cancel\">Yes</A></U>");
  EXPECT_EQ(TakeLog(), (Lines{"enter 0 cancel No", "down 0"}));
  MoveTo(No() + QPoint(1, 0));
  EXPECT_EQ(Zendry->HoverAnchor(), 1);
  EXPECT_EQ(Zendry->HoverRect().Right, Span(0, "Order cancelled : ", "Yes").Right);
}

// A failing enter leaves the hover off: no hand cursor, no href; the next
// move tries again.
TEST_F(HandlerExceptionTest, EnterHandler) {
  Zendry->OnParamEnter = [](QObject*, int32_t, const std::string&, const std::string&) { Throw(); };
  MoveTo(No());
  EXPECT_EQ(Reported, Lines{"handler failed"});
  EXPECT_EQ(Zendry->HoverHref(), "");
  EXPECT_EQ(Zendry->Cursor(), crCross);
  EXPECT_EQ(Shape(), Qt::CrossCursor);
  LogEvents();
  MoveTo(No() + QPoint(1, 0));
  EXPECT_EQ(TakeLog(), Lines{"enter 0 cancel No"});
  EXPECT_EQ(Shape(), Qt::PointingHandCursor);
}

// A failing exit leaves the hover on, the hand cursor up, until an exit
// goes through.
TEST_F(HandlerExceptionTest, ExitHandler) {
  MoveTo(No());
  Zendry->OnParamExit = [](QObject*, int32_t, const std::string&, const std::string&) { Throw(); };
  MoveTo(PlainOf0());
  EXPECT_EQ(Reported, Lines{"handler failed"});
  EXPECT_EQ(Zendry->HoverHref(), "cancel");
  EXPECT_EQ(Shape(), Qt::PointingHandCursor);
  LogEvents();
  TakeLog();
  MoveOffList();
  EXPECT_EQ(TakeLog(), Lines{"exit -1 cancel No"});
  EXPECT_EQ(Zendry->Cursor(), crCross);
  EXPECT_EQ(Zendry->HoverHref(), "");
}

TEST_F(HandlerExceptionTest, HintAndCheckHandlers) {
  Zendry->SetParamHint(true);
  Zendry->OnParamHint = [](QObject*, const std::string&, std::string& Hint, bool&) {
    Hint = "never shown";
    Throw();
  };
  MoveTo(No());
  AskHint(No());
  EXPECT_EQ(ShownTip(), nullptr);
  EXPECT_EQ(Reported, Lines{"handler failed"});

  // The box was toggled before OnCheckClick ran.
  Zendry->OnCheckClick = [](QObject*) { Throw(); };
  Press(RowPoint(1, CheckCellWidth() / 2));
  EXPECT_EQ(Zendry->ItemState(1), isChecked);
  EXPECT_EQ(Reported, (Lines{"handler failed", "handler failed"}));
}

// With no handler installed the report goes to Qt's message handler.
TEST_F(HandlerExceptionTest, DefaultReportIsAQtCriticalMessage) {
  SetApplicationExceptionHandler(nullptr);
  static std::vector<std::string> Messages;
  Messages.clear();
  const QtMessageHandler Previous = qInstallMessageHandler(
      [](QtMsgType Type, const QMessageLogContext&, const QString& Text) {
        if (Type == QtCriticalMsg) Messages.push_back(Text.toStdString());
      });
  Zendry->OnParamClick = [](QObject*, int32_t, const std::string&, std::string&) { Throw(); };
  Press(No());
  qInstallMessageHandler(Previous);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("handler failed"), std::string::npos);
}

}  // namespace
