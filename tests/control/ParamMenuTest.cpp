// The popup menu of values: what it offers and where, which choice is
// written back when, and what the events report.
#include <ostream>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include "PickerFixture.h"

namespace {

const std::string CaseItem = "Case : <U><A href=\"case\">Desktop</A></U>";

std::string CaseItemWith(const std::string& Value) { return "Case : <U><A href=\"case\">" + Value + "</A></U>"; }

void Keys(QMenu& Menu, std::initializer_list<Qt::Key> Keys) {
  for (Qt::Key Key : Keys) QTest::keyClick(Menu.windowHandle(), Key);
}

}  // namespace

using ParamMenuTest = PickerTest;

TEST_F(ParamMenuTest, OffersTheValuesUnderTheAnchorAndWritesTheChoiceOnceThePressIsHandled) {
  const TAnchorSpot Desktop = FindAnchor(1, "case");
  std::vector<std::string> Offered;
  QPoint MenuAt;
  AnswerMenu([&](QMenu& Menu) {
    Offered = MenuTexts(Menu);
    MenuAt = Menu.geometry().topLeft();
    const QPoint Entry = Menu.actionGeometry(Menu.actions().at(1)).center();
    QTest::mouseClick(Menu.windowHandle(), Qt::LeftButton, {}, Entry);
  });
  // The press goes on after the menu has closed, to the list picker's
  // question; the choice comes once the press has been handled.
  Zendry->OnParamList = [this](QObject*, int32_t, const std::string& href, TStrings&, bool&) {
    Events.push_back("list asked " + href);
  };
  PressAnchor(1, "case");
  EXPECT_EQ(Offered, MenuValues["case"]);
  // At the anchor's bottom-left: its offset in the line, after the check area.
  EXPECT_EQ(MenuAt, Client->mapToGlobal(QPoint(Desktop.HitRect.Left + Zendry->CheckAreaWidth(1), Desktop.HitRect.Bottom)));
  EXPECT_EQ(Events, (std::vector<std::string>{"list asked case", "select 1 case Midi tower",
                                              "changed 1 case Desktop>Midi tower"}));
  EXPECT_EQ(Zendry->ItemText(1), CaseItemWith("Midi tower"));
}

// The open menu takes the pointer's moves: when it closes, the hover
// follows the pointer, here onto another parameter (moved through the
// platform's cursor, where the control reads its place).
TEST_F(ParamMenuTest, WhenItClosesTheHoverFollowsThePointer) {
  RecordHover();
  const QPoint Desktop = FindAnchor(1, "case").Inside;
  QTest::mouseMove(&Form, QPoint(200, 300));
  QTest::mouseMove(Client, Desktop);
  AnswerMenu([&](QMenu& Menu) {
    // The release of the press comes to the open menu, as it holds the
    // pointer; then the pointer goes to "Cherry".
    QTest::mouseRelease(Menu.windowHandle(), Qt::LeftButton, {}, Menu.mapFromGlobal(Client->mapToGlobal(Desktop)));
    QTest::mouseMove(Client, FindAnchor(3, "keyb").Inside);
    Keys(Menu, {Qt::Key_Escape});
  });
  Press(Client, Desktop);
  QApplication::processEvents();
  ASSERT_FALSE(Hover.empty());
  EXPECT_EQ(Hover.front(), "enter 1 case");
  EXPECT_EQ(Hover.back(), "enter 3 keyb");
  EXPECT_EQ(Zendry->HoverHref(), "keyb");
  EXPECT_EQ(Zendry->HoverItem(), 3);
  EXPECT_EQ(Client->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(Events.empty());
}

struct TMenuChoice {
  const char* Name;
  std::vector<Qt::Key> Keys;
  std::vector<std::string> Events;
  std::string Item;
  friend void PrintTo(const TMenuChoice& Choice, std::ostream* Out) { *Out << Choice.Name; }
};

class ParamMenuChoiceTest : public PickerTest, public ::testing::WithParamInterface<TMenuChoice> {};

TEST_P(ParamMenuChoiceTest, WritesWhatWasChosen) {
  const TMenuChoice& Choice = GetParam();
  AnswerMenu([&](QMenu& Menu) {
    for (Qt::Key Key : Choice.Keys) QTest::keyClick(Menu.windowHandle(), Key);
  });
  PressAnchor(1, "case");
  EXPECT_EQ(Events, Choice.Events);
  EXPECT_EQ(Zendry->ItemText(1), Choice.Item);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ParamMenuChoiceTest,
    ::testing::Values(
        TMenuChoice{"AnotherValue", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
                    {"select 1 case Midi tower", "changed 1 case Desktop>Midi tower"}, CaseItemWith("Midi tower")},
        // The current value: selected and written again, but not changed.
        TMenuChoice{"TheCurrentValue", {Qt::Key_Down, Qt::Key_Return}, {"select 1 case Desktop"}, CaseItem},
        TMenuChoice{"NoChoice", {Qt::Key_Escape}, {}, CaseItem}),
    [](const ::testing::TestParamInfo<TMenuChoice>& Info) { return std::string(Info.param.Name); });

struct TAmpersandCase {
  const char* Name;
  std::vector<Qt::Key> Keys;  // what chooses the entry in the open menu
  std::string Written;
  friend void PrintTo(const TAmpersandCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamMenuAmpersandTest : public PickerTest, public ::testing::WithParamInterface<TAmpersandCase> {};

TEST_P(ParamMenuAmpersandTest, AnAmpersandIsTheEntrysMnemonicAndIsNotWritten) {
  const TAmpersandCase& Case = GetParam();
  MenuValues["keyb"] = {"Cherry", "&Logitech", "No&name", "Rock && Roll"};
  AnswerMenu([&](QMenu& Menu) {
    for (Qt::Key Key : Case.Keys) QTest::keyClick(Menu.windowHandle(), Key);
  });
  PressAnchor(3, "keyb");
  ASSERT_EQ(Events.size(), 2u);
  EXPECT_EQ(Events[0], "select 3 keyb " + Case.Written);
  EXPECT_EQ(Zendry->ItemText(3), "Keyboard : <U><A href=\"keyb\">" + Case.Written + "</A></U>");
}

INSTANTIATE_TEST_SUITE_P(Captions, ParamMenuAmpersandTest,
                         ::testing::Values(TAmpersandCase{"Leading", {Qt::Key_L}, "Logitech"},
                                           TAmpersandCase{"Inside", {Qt::Key_N}, "Noname"},
                                           // Every "&" goes, a doubled one (shown as one) too.
                                           TAmpersandCase{"Doubled",
                                                          {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                                           Qt::Key_Return},
                                                          "Rock  Roll"}),
                         [](const ::testing::TestParamInfo<TAmpersandCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ParamMenuTest, EachOpeningOffersOnlyItsOwnValues) {
  AnswerMenu([](QMenu& Menu) { Keys(Menu, {Qt::Key_Escape}); });
  PressAnchor(1, "case");
  std::vector<std::string> Offered;
  AnswerMenu([&](QMenu& Menu) {
    Offered = MenuTexts(Menu);
    Keys(Menu, {Qt::Key_Escape});
  });
  PressAnchor(3, "keyb");
  EXPECT_EQ(Offered, MenuValues["keyb"]);
  EXPECT_TRUE(Events.empty());
}

TEST_F(ParamMenuTest, TheChoiceGoesToThePressedParameterWhereverThePointerWentMeanwhile) {
  // Once the menu has closed, the pointer reaches "Cherry" before the choice
  // is delivered: the hover follows it, the choice does not. The release of
  // the press comes while the menu is open, to the menu, as it holds the
  // pointer.
  const QPoint Desktop = FindAnchor(1, "case").Inside;
  const QPointF Cherry = Client->mapTo(&Form, FindAnchor(3, "keyb").Inside);
  AnswerMenu([&](QMenu& Menu) {
    QTest::mouseRelease(Menu.windowHandle(), Qt::LeftButton, {}, Menu.mapFromGlobal(Client->mapToGlobal(Desktop)));
    Keys(Menu, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    // The platform's cursor goes there too, where the control reads the
    // pointer's place once the menu has closed.
    QCursor::setPos(Form.mapToGlobal(Cherry.toPoint()));
    QCoreApplication::postEvent(Form.windowHandle(), new QMouseEvent(QEvent::MouseMove, Cherry, Cherry,
                                                                     Form.mapToGlobal(Cherry), Qt::NoButton,
                                                                     Qt::NoButton, Qt::NoModifier));
  });
  Move(Client, Desktop);
  Press(Client, Desktop);
  EXPECT_EQ(Zendry->HoverHref(), "keyb");
  EXPECT_EQ(Events, (std::vector<std::string>{"select 1 case Midi tower", "changed 1 case Desktop>Midi tower"}));
  EXPECT_EQ(Zendry->ItemText(1), CaseItemWith("Midi tower"));
  EXPECT_EQ(Zendry->GetParam("keyb"), "Cherry");
}

struct TPressCase {
  const char* Name;
  Qt::MouseButton Button;
  int32_t CurrentBefore;  // the current item when the anchor of item 1 is pressed
  friend void PrintTo(const TPressCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamMenuPressedItemTest : public PickerTest, public ::testing::WithParamInterface<TPressCase> {};

TEST_P(ParamMenuPressedItemTest, TheEventsReportThePressedItem) {
  // A right press leaves the current item where it was: the events still
  // name the item whose parameter was pressed and changed.
  Zendry->SetItemIndex(GetParam().CurrentBefore);
  AnswerMenu([](QMenu& Menu) { Keys(Menu, {Qt::Key_Up, Qt::Key_Return}); });
  PressAnchor(1, "case", GetParam().Button);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 1 case Maxi tower", "changed 1 case Desktop>Maxi tower"}));
}

INSTANTIATE_TEST_SUITE_P(Presses, ParamMenuPressedItemTest,
                         ::testing::Values(TPressCase{"Left", Qt::LeftButton, 3},
                                           TPressCase{"RightWithAnotherCurrent", Qt::RightButton, 3},
                                           TPressCase{"RightWithNoneCurrent", Qt::RightButton, -1}),
                         [](const ::testing::TestParamInfo<TPressCase>& Info) { return std::string(Info.param.Name); });
