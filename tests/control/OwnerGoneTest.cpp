// The control deleted while it has handed control away: from a timer while
// its menu, its drop-down list or a handler's modal dialog is open, and from
// inside each of its handlers and signals, by deleteLater and by delete. Once
// it is gone nothing of it may be touched (the sanitizer build runs these
// tests), no event of that input follows, no picker opens, and the window
// around it goes on.
#include <functional>
#include <memory>
#include <ostream>

#include <QApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "PickerFixture.h"

namespace {

enum class TGo { Later, Now };

QPoint RowMiddle(const TCustomListBox& List, int32_t Index) {
  const TRect R = List.ItemRect(Index);
  return QPoint(R.Left + 5, (R.Top + R.Bottom) / 2);
}

}  // namespace

class OwnerGone : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    Alive = Zendry;
  }

  // Deletes the control the way the test asks; "gone" marks the moment in
  // the event log, so that any event raised afterwards shows behind it.
  void Go(TGo How) {
    Events.push_back("gone");
    if (How == TGo::Later)
      Zendry->deleteLater();
    else
      delete Zendry;
  }

  // Lets the deferred delete and whatever else is pending run.
  static void Settle() {
    for (int Round = 0; Round < 5; ++Round) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QTest::qWait(5);
    }
  }

  // A press and release on an anchor, given to the form's window: the
  // control's own client area may be gone by the release.
  void PressOn(int32_t Index, const std::string& href) { ClickInClient(FindAnchor(Index, href).Inside); }
  void ClickInClient(QPoint InClient) {
    const QPoint At = Client->mapTo(&Form, InClient);
    Move(&Form, At);
    Press(&Form, At);
    Release(&Form, At);
  }

  // Closes every menu that stays open for a while from now on, as a person
  // would who does not choose; a test's own answer comes before.
  void CloseMenus() {
    auto* Closer = new QTimer(&Form);
    auto Ticks = std::make_shared<int>(0);
    QObject::connect(Closer, &QTimer::timeout, [Ticks] {
      auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      *Ticks = Menu ? *Ticks + 1 : 0;
      if (Menu && *Ticks > 20) Menu->close();
    });
    Closer->start(10);
  }

  void ExpectGone() {
    Settle();
    EXPECT_TRUE(Alive.isNull());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The window still handles input.
    Click(&Form, QPoint(200, 300));
  }

  QPointer<TZendry> Alive;
};

// --- From a timer, while a nested loop or the list is open ------------------------------------

class OwnerGoneFromATimer : public OwnerGone, public ::testing::WithParamInterface<TGo> {};

TEST_P(OwnerGoneFromATimer, WhileItsMenuIsOpen) {
  AnswerMenu([this](QMenu&) { Go(GetParam()); });
  PressOn(1, "case");
  ExpectGone();
  // The menu closed without a choice; the press went no further.
  EXPECT_EQ(Events, (std::vector<std::string>{"gone"}));
}

TEST_P(OwnerGoneFromATimer, WhileItsListIsOpen) {
  PressOn(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  const QPointer<TPopupListBox> Dropped(&List());
  QTimer::singleShot(0, &Form, [this] { Go(GetParam()); });
  ExpectGone();
  EXPECT_TRUE(Dropped.isNull());
  EXPECT_EQ(Events, (std::vector<std::string>{"gone"}));
}

TEST_P(OwnerGoneFromATimer, WhileAHandlersDialogIsOpen) {
  // The demo's "name" parameter: a prompt inside the click handler.
  Zendry->OnParamClick = [this](QObject*, int32_t, const std::string& href, std::string& value) {
    if (href != "name") return;
    bool Ok = false;
    const QString Text = QInputDialog::getText(&Form, "Customer", "Name", QLineEdit::Normal, "?", &Ok);
    if (Ok) value = Text.toStdString();
  };
  auto* Poll = new QTimer(&Form);
  QObject::connect(Poll, &QTimer::timeout, [this, Poll] {
    auto* Dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!Dialog) return;
    Poll->stop();
    Dialog->setTextValue("Ada");
    Go(GetParam());
    // The answer comes after the delete has run in the dialog's loop.
    QTimer::singleShot(20, Dialog, [Dialog] { Dialog->accept(); });
  });
  Poll->start(10);
  PressOn(8, "name");
  ExpectGone();
  // The typed name was not written and nothing was reported changed.
  EXPECT_EQ(Events, (std::vector<std::string>{"gone"}));
}

INSTANTIATE_TEST_SUITE_P(Both, OwnerGoneFromATimer, ::testing::Values(TGo::Later, TGo::Now),
                         [](const ::testing::TestParamInfo<TGo>& Info) {
                           return std::string(Info.param == TGo::Later ? "Later" : "Now");
                         });

// --- From inside a handler ---------------------------------------------------------------------

class OwnerGoneInAHandler;

struct THandlerCase {
  const char* Name;
  // Makes the handler delete the control (through Test.Go).
  std::function<void(OwnerGoneInAHandler& Test)> Install;
  // The input that raises it.
  std::function<void(OwnerGoneInAHandler& Test)> Trigger;
  // False where Qt itself does not survive a widget deleted at once inside
  // that event (a focus change it is still delivering): deleteLater only.
  bool DeleteNowToo = true;
  friend void PrintTo(const THandlerCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class OwnerGoneInAHandler : public OwnerGone,
                            public ::testing::WithParamInterface<std::tuple<THandlerCase, TGo>> {
 public:
  using OwnerGone::ClickInClient;
  using OwnerGone::PressOn;
  using PickerTest::Click;
  using PickerTest::Move;
  TGo How() const { return std::get<1>(GetParam()); }
  void GoNow() { Go(How()); }
  TZendry& Control() { return *Zendry; }
  QWidget* ClientArea() { return Client; }

  void ChooseInMenu(int32_t Entry) {
    AnswerMenu([Entry](QMenu& Menu) {
      const QPoint At = Menu.actionGeometry(Menu.actions().at(Entry)).center();
      QTest::mouseClick(Menu.windowHandle(), Qt::LeftButton, {}, At);
    });
  }
  void OpenListAndKey(Qt::Key Last) {
    PressOn(2, "cpu");
    Key(Qt::Key_Down);
    Key(Last);
  }
  void OpenListAndClickRow(int32_t Row) {
    PressOn(2, "cpu");
    Click(List().viewport(), RowMiddle(List(), Row));
  }
  void MoveOnto(int32_t Index, const std::string& href) { Move(Client, FindAnchor(Index, href).Inside); }
  void KeyToControl(Qt::Key K) {
    Zendry->SetFocus();
    QApplication::processEvents();
    Key(K);
  }
  void AskHint(int32_t Index, const std::string& href) {
    const QPoint At = FindAnchor(Index, href).Inside;
    QHelpEvent Help(QEvent::ToolTip, At, Client->mapToGlobal(At));
    QApplication::sendEvent(Client, &Help);
  }
};

namespace {

// Handler lambdas of the control's event types that delete it.
auto Deleting(OwnerGoneInAHandler& T) {
  return [&T](auto&&...) { T.GoNow(); };
}

const THandlerCase HandlerCases[] = {
    {"MouseDown", [](auto& T) { T.Control().OnMouseDown = Deleting(T); },
     [](auto& T) { T.PressOn(6, "cancel"); }},
    {"CheckClick", [](auto& T) { T.Control().OnCheckClick = Deleting(T); },
     [](auto& T) {
       const TRect R = T.Control().ItemRect(1);
       T.ClickInClient(QPoint(R.Left + T.Control().CheckAreaWidth(1) / 2, (R.Top + R.Bottom) / 2));
     }},
    {"ParamClick", [](auto& T) { T.Control().OnParamClick = Deleting(T); },
     [](auto& T) { T.PressOn(6, "cancel"); }},
    {"ParamChangedByAClick",
     [](auto& T) {
       T.Control().OnParamClick = [](QObject*, int32_t, const std::string&, std::string& value) { value = "Yes"; };
       T.Control().OnParamChanged = Deleting(T);
     },
     [](auto& T) { T.PressOn(6, "cancel"); }},
    {"ParamPopup",
     [](auto& T) {
       T.Control().OnParamPopup = [&T](QObject*, int32_t, const std::string&, TStrings& values, bool& DoPopup) {
         values.Add("a");
         DoPopup = true;
         T.GoNow();
       };
     },
     [](auto& T) { T.PressOn(1, "case"); }},
    {"ParamList",
     [](auto& T) {
       T.Control().OnParamList = [&T](QObject*, int32_t, const std::string&, TStrings& values, bool& DoPopup) {
         values.Add("a");
         DoPopup = true;
         T.GoNow();
       };
     },
     [](auto& T) { T.PressOn(2, "cpu"); }},
    {"ParamSelectFromTheMenu", [](auto& T) { T.Control().OnParamSelect = Deleting(T); },
     [](auto& T) {
       T.ChooseInMenu(1);
       T.PressOn(1, "case");
     }},
    {"ParamChangedFromTheMenu", [](auto& T) { T.Control().OnParamChanged = Deleting(T); },
     [](auto& T) {
       T.ChooseInMenu(1);
       T.PressOn(1, "case");
     }},
    {"ParamSelectedSignal",
     [](auto& T) { QObject::connect(&T.Control(), &TZendry::paramSelected, &T.Control(), [&T] { T.GoNow(); }); },
     [](auto& T) {
       T.ChooseInMenu(1);
       T.PressOn(1, "case");
     }},
    {"ParamSelectFromTheListByEnter", [](auto& T) { T.Control().OnParamSelect = Deleting(T); },
     [](auto& T) { T.OpenListAndKey(Qt::Key_Return); }},
    {"ParamChangedFromTheListByEnter", [](auto& T) { T.Control().OnParamChanged = Deleting(T); },
     [](auto& T) { T.OpenListAndKey(Qt::Key_Return); }},
    {"ParamSelectFromTheListByARelease", [](auto& T) { T.Control().OnParamSelect = Deleting(T); },
     [](auto& T) { T.OpenListAndClickRow(3); }},
    {"EnterAsTheListGivesTheFocusBack", [](auto& T) { T.Control().OnEnter = Deleting(T); },
     [](auto& T) { T.OpenListAndKey(Qt::Key_Escape); }, /*DeleteNowToo*/ false},
    {"ParamEnter", [](auto& T) { T.Control().OnParamEnter = Deleting(T); },
     [](auto& T) { T.MoveOnto(3, "keyb"); }},
    {"ParamExit",
     [](auto& T) {
       T.MoveOnto(3, "keyb");
       T.Control().OnParamExit = Deleting(T);
     },
     [](auto& T) { T.Move(T.ClientArea(), QPoint(3, T.Control().ItemRect(3).Top + 2)); }},
    {"ParamHint",
     [](auto& T) {
       T.Control().SetParamHint(true);
       T.Control().OnParamHint = Deleting(T);
     },
     [](auto& T) { T.AskHint(2, "cpu"); }},
    {"KeyPressOfTheSpace", [](auto& T) { T.Control().OnKeyPress = Deleting(T); },
     [](auto& T) { T.KeyToControl(Qt::Key_Space); }},
    {"CheckClickOfTheSpace",
     [](auto& T) {
       T.Control().SetItemIndex(1);
       T.Control().OnCheckClick = Deleting(T);
     },
     [](auto& T) { T.KeyToControl(Qt::Key_Space); }},
    {"ClickOfAnArrowKey",
     [](auto& T) {
       T.Control().SetItemIndex(1);
       T.Control().OnClick = Deleting(T);
     },
     [](auto& T) { T.KeyToControl(Qt::Key_Down); }},
    {"KeyDownOfEnterOnAParameter",
     [](auto& T) {
       T.Control().SetItemIndex(6);
       T.Control().SetParamFocus(0);
       T.Control().OnParamClick = Deleting(T);
     },
     [](auto& T) { T.KeyToControl(Qt::Key_Return); }},
};

}  // namespace

TEST_P(OwnerGoneInAHandler, NothingOfItIsTouchedAfterwards) {
  if (How() == TGo::Now && !std::get<0>(GetParam()).DeleteNowToo)
    GTEST_SKIP() << "Qt goes on with the focus widget after its focus-in event";
  CloseMenus();
  std::get<0>(GetParam()).Install(*this);
  std::get<0>(GetParam()).Trigger(*this);
  ExpectGone();
  ASSERT_FALSE(Events.empty());
  if (How() == TGo::Now) {
    // Nothing of the input was handled after the delete.
    EXPECT_EQ(Events.back(), "gone");
  }
}

INSTANTIATE_TEST_SUITE_P(Each, OwnerGoneInAHandler,
                         ::testing::Combine(::testing::ValuesIn(HandlerCases),
                                            ::testing::Values(TGo::Later, TGo::Now)),
                         [](const ::testing::TestParamInfo<std::tuple<THandlerCase, TGo>>& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  (std::get<1>(Info.param) == TGo::Later ? "Later" : "Now");
                         });
