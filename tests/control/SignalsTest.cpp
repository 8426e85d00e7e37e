// The Qt signals beside the events: each comes right after its event, with
// the same arguments, also when no handler is assigned. The demo's form is
// driven with real input; events and signals are written into one log.
#include <QApplication>
#include <QTest>

#include "PickerFixture.h"
#include "zendry/control/CheckMetrics.h"

namespace {

std::string Utf8(const QString& S) { return S.toStdString(); }

}  // namespace

class SignalsTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    ConnectSignals();
    // The pointer starts off the list: an earlier test may have left it on
    // an anchor, and a move to where it already is moves nothing.
    Move(&Form, OffTheList);
    Events.clear();
  }

  const QPoint OffTheList{350, 360};  // on the form, below the list

  // The events that PickerTest does not log yet, in its format.
  void LogOtherEvents() {
    Zendry->OnCheckClick = [this](QObject*) { Events.push_back("check"); };
    Zendry->OnParamClick = [this](QObject*, int32_t idx, const std::string& href, std::string& value) {
      Events.push_back("click " + std::to_string(idx) + " " + href + " " + value);
      value = ClickValue.empty() ? value : ClickValue;
    };
    Zendry->OnParamEnter = [this](QObject*, int32_t idx, const std::string& href, const std::string& value) {
      Events.push_back("enter " + std::to_string(idx) + " " + href + " " + value);
    };
    Zendry->OnParamExit = [this](QObject*, int32_t idx, const std::string& href, const std::string& value) {
      Events.push_back("exit " + std::to_string(idx) + " " + href + " " + value);
    };
  }

  void ConnectSignals() {
    const auto Line = [](const char* Name, int idx, const QString& href, const QString& value) {
      return std::string(Name) + " " + std::to_string(idx) + " " + Utf8(href) + " " + Utf8(value);
    };
    QObject::connect(Zendry, &TZendry::checkClicked, Zendry,
                     [this](int index) { Events.push_back("checkClicked " + std::to_string(index)); });
    QObject::connect(Zendry, &TZendry::paramClicked, Zendry,
                     [=, this](int idx, const QString& href, const QString& value) {
                       Events.push_back(Line("paramClicked", idx, href, value));
                     });
    QObject::connect(Zendry, &TZendry::paramSelected, Zendry,
                     [=, this](int idx, const QString& href, const QString& value) {
                       Events.push_back(Line("paramSelected", idx, href, value));
                     });
    QObject::connect(Zendry, &TZendry::paramChanged, Zendry,
                     [=, this](int idx, const QString& href, const QString& oldvalue, const QString& newvalue) {
                       Events.push_back(Line("paramChanged", idx, href, oldvalue) + ">" + Utf8(newvalue));
                     });
    QObject::connect(Zendry, &TZendry::paramEntered, Zendry,
                     [=, this](int idx, const QString& href, const QString& value) {
                       Events.push_back(Line("paramEntered", idx, href, value));
                     });
    QObject::connect(Zendry, &TZendry::paramExited, Zendry,
                     [=, this](int idx, const QString& href, const QString& value) {
                       Events.push_back(Line("paramExited", idx, href, value));
                     });
  }

  // Plain text of item Index, left of its anchor.
  QPoint PlainTextOf(int32_t Index) {
    const TRect R = Zendry->ItemRect(Index);
    return QPoint(R.Left + Zendry->CheckAreaWidth(Index) + 4, (R.Top + R.Bottom) / 2);
  }

  std::vector<std::string> TakeEvents() {
    std::vector<std::string> Taken;
    Taken.swap(Events);
    return Taken;
  }
  // The log without the hover's lines. Whether the window system sends the
  // control a leave when a picker opens under the pointer depends on what
  // it delivered before; a press's events are checked without them.
  std::vector<std::string> TakeEventsButHover() {
    std::vector<std::string> Taken;
    for (std::string& Line : TakeEvents())
      if (!Line.starts_with("enter ") && !Line.starts_with("exit ") && !Line.starts_with("paramEntered ") &&
          !Line.starts_with("paramExited "))
        Taken.push_back(std::move(Line));
    return Taken;
  }

  std::string ClickValue;  // what OnParamClick writes back; empty: the value unchanged
};

using Lines = std::vector<std::string>;

// Onto an anchor, off it over plain text, onto another, out of the control;
// with the handlers assigned, and without them, when the signals alone come
// (and still carry the parameter's value).
TEST_F(SignalsTest, ThePointerEntersAndExitsParameters) {
  const Lines Walk = {"enter 1 case Desktop", "paramEntered 1 case Desktop",
                      // the item nearest the pointer, as the event says
                      "exit 2 case Desktop", "paramExited 2 case Desktop", "enter 2 cpu Pentium 750",
                      "paramEntered 2 cpu Pentium 750", "exit -1 cpu Pentium 750", "paramExited -1 cpu Pentium 750"};
  for (const bool Handlers : {true, false}) {
    SCOPED_TRACE(Handlers ? "with handlers" : "without handlers");
    if (Handlers) LogOtherEvents();
    Move(Client, FindAnchor(1, "case").Inside);
    Move(Client, PlainTextOf(2));
    Move(Client, FindAnchor(2, "cpu").Inside);
    Move(&Form, OffTheList);
    Lines Expected;
    for (const std::string& Line : Walk)
      if (Handlers || Line.starts_with("param")) Expected.push_back(Line);
    EXPECT_EQ(TakeEvents(), Expected);
    Zendry->OnParamEnter = nullptr;
    Zendry->OnParamExit = nullptr;
  }
}

// A press on an anchor and a choice from its menu: click, then, once the
// press has been handled, select and changed; each signal after its event.
TEST_F(SignalsTest, APressAndAMenuChoiceRaiseClickSelectAndChanged) {
  LogOtherEvents();
  AnswerMenu([](QMenu& Menu) {
    for (Qt::Key Key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) QTest::keyClick(Menu.windowHandle(), Key);
  });
  PressAnchor(1, "case");
  EXPECT_EQ(TakeEventsButHover(),
            (Lines{"click 1 case Desktop", "paramClicked 1 case Desktop", "select 1 case Midi tower",
                   "paramSelected 1 case Midi tower", "changed 1 case Desktop>Midi tower",
                   "paramChanged 1 case Desktop>Midi tower"}));
}

// paramClicked carries the value as the handler left it; the texts arrive
// as UTF-8.
TEST_F(SignalsTest, ParamClickedCarriesTheValueTheHandlerWrote) {
  LogOtherEvents();
  MenuValues.clear();
  ClickValue = "Gehäuse groß";
  PressAnchor(1, "case");
  EXPECT_EQ(TakeEventsButHover(),
            (Lines{"click 1 case Desktop", "paramClicked 1 case Gehäuse groß", "changed 1 case Desktop>Gehäuse groß",
                   "paramChanged 1 case Desktop>Gehäuse groß"}));
}

// The drop-down list: Enter writes and reports the change, a release in the
// list writes without it.
TEST_F(SignalsTest, TheListsEnterAndReleaseRaiseSelectAndOnlyEnterChanged) {
  PressAnchor(2, "cpu");
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeEventsButHover(),
            (Lines{"paramClicked 2 cpu Pentium 750", "select 2 cpu Pentium 800", "paramSelected 2 cpu Pentium 800",
                   "changed 2 cpu Pentium 750>Pentium 800", "paramChanged 2 cpu Pentium 750>Pentium 800"}));
  PressAnchor(2, "cpu");
  const TRect Row = List().ItemRect(2);
  Click(List().viewport(), QPoint(Row.Left + 5, (Row.Top + Row.Bottom) / 2));
  EXPECT_EQ(TakeEventsButHover(),
            (Lines{"paramClicked 2 cpu Pentium 800", "select 2 cpu Pentium 900", "paramSelected 2 cpu Pentium 900"}));
}

// With no handler assigned the signals of a press still come, with the
// values the events would have had.
TEST_F(SignalsTest, APressSignalsWithoutHandlers) {
  Zendry->OnParamSelect = nullptr;
  Zendry->OnParamChanged = nullptr;
  AnswerMenu([](QMenu& Menu) {
    for (Qt::Key Key : {Qt::Key_Up, Qt::Key_Return}) QTest::keyClick(Menu.windowHandle(), Key);
  });
  PressAnchor(3, "keyb");
  EXPECT_EQ(TakeEventsButHover(),
            (Lines{"paramClicked 3 keyb Cherry", "paramSelected 3 keyb Noname", "paramChanged 3 keyb Cherry>Noname"}));
}

// A toggle by the pointer on the check box and by the space key: the event,
// then checkClicked with the item's index.
TEST_F(SignalsTest, TogglesRaiseCheckClickThenCheckClicked) {
  LogOtherEvents();
  const TRect Row = Zendry->ItemRect(2);
  Click(Client, QPoint(Row.Left + CheckCellWidth() / 2, (Row.Top + Row.Bottom) / 2));
  EXPECT_TRUE(Zendry->ItemChecked(2));
  Zendry->SetItemIndex(5);
  Key(Qt::Key_Space);
  EXPECT_TRUE(Zendry->ItemChecked(5));
  EXPECT_EQ(TakeEvents(), (Lines{"check", "checkClicked 2", "check", "checkClicked 5"}));
}
