// The popup menu of values: what it offers and where, which choice is
// written back when, and what the events report.
#include <ostream>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "PickerFixture.h"

namespace {

const std::vector<std::string> CaseValues = {"Desktop", "Midi tower", "Maxi tower"};
const std::string CaseItem = "Case : <U><A href=\"case\">Desktop</A></U>";

std::string CaseItemWith(const std::string& Value) { return "Case : <U><A href=\"case\">" + Value + "</A></U>"; }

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
  OpenMenu(1, "case", CaseValues);
  EXPECT_EQ(Offered, CaseValues);
  // At the anchor's bottom-left: its offset in the line, after the check area.
  EXPECT_EQ(MenuAt, Client->mapToGlobal(QPoint(Desktop.HitRect.Left + Zendry->CheckAreaWidth(1), Desktop.HitRect.Bottom)));
  // The menu has closed; its choice comes once the input that opened it has been handled.
  EXPECT_TRUE(Events.empty());
  QApplication::processEvents();
  EXPECT_EQ(Events, (std::vector<std::string>{"select 1 case Midi tower", "changed 1 case Desktop>Midi tower"}));
  EXPECT_EQ(Zendry->ItemText(1), CaseItemWith("Midi tower"));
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
  OpenMenu(1, "case", CaseValues);
  QApplication::processEvents();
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
  AnswerMenu([&](QMenu& Menu) {
    for (Qt::Key Key : Case.Keys) QTest::keyClick(Menu.windowHandle(), Key);
  });
  OpenMenu(3, "keyb", {"Cherry", "&Logitech", "No&name", "Rock && Roll"});
  QApplication::processEvents();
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
  AnswerMenu([](QMenu& Menu) { QTest::keyClick(Menu.windowHandle(), Qt::Key_Escape); });
  OpenMenu(1, "case", CaseValues);
  std::vector<std::string> Offered;
  AnswerMenu([&](QMenu& Menu) {
    Offered = MenuTexts(Menu);
    QTest::keyClick(Menu.windowHandle(), Qt::Key_Escape);
  });
  OpenMenu(3, "keyb", {"Cherry", "Logitech"});
  EXPECT_EQ(Offered, (std::vector<std::string>{"Cherry", "Logitech"}));
  QApplication::processEvents();
  EXPECT_TRUE(Events.empty());
}
