// The pickers with values too wide for the screen, and the menu's mark of
// the current value: what each entry shows, its tool tip, and that a
// choice writes the whole value.
#include <ostream>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "PickerFixture.h"

namespace {

const std::string Ellipsis = "\xE2\x80\xA6";

// Wider than any screen the tests run on (the offscreen one is 800 pixels).
const std::string Wide = "Processor " + std::string(600, 'W') + " end";

int ScreenWidth() { return QGuiApplication::primaryScreen()->availableGeometry().width(); }

bool EndsWith(const std::string& Text, const std::string& End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

QWidget* ShownTip() {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->inherits("QTipLabel") && W->isVisible()) return W;
  return nullptr;
}

}  // namespace

using PickerWidthTest = PickerTest;

// The list is at most the screen's width and keeps its 100 pixels; the wide
// entry shows cut short with "…" (its text stops before the list's edge),
// shows whole as the hint over it, and Enter writes it whole.
TEST_F(PickerWidthTest, TheListIsAsWideAsTheScreenAndCutsAWideEntryShort) {
  ListValues["cpu"] = {"Pentium 750", Wide, "AMD 650"};
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(List().Width(), ScreenWidth());
  EXPECT_EQ(List().Height(), 100);
  EXPECT_EQ(List().DrawnItemText(0), "Pentium 750");
  const std::string Shown = List().DrawnItemText(1);
  EXPECT_TRUE(EndsWith(Shown, Ellipsis)) << Shown;
  EXPECT_EQ(Wide.compare(0, Shown.size() - Ellipsis.size(), Shown, 0, Shown.size() - Ellipsis.size()), 0);
  EXPECT_LE(List().Canvas().TextWidth(Shown), List().ClientWidth() - 4);
  EXPECT_GT(List().Canvas().TextWidth(Shown), List().ClientWidth() - 40);  // not cut more than it needs

  // Pixels: the wide entry's row ends in the list's background, as the
  // short entry's does; the text, drawn whole, would run to the edge.
  const QImage Shot = List().viewport()->grab().toImage();
  const TRect Row = List().ItemRect(1);
  for (int X = Shot.width() - 3; X < Shot.width(); ++X)
    for (int Y = Row.Top; Y < Row.Bottom; ++Y) ASSERT_EQ(Shot.pixel(X, Y), Shot.pixel(X, List().ItemRect(2).Top)) << X << "," << Y;

  const QPoint Over((Row.Left + Row.Right) / 2, (Row.Top + Row.Bottom) / 2);
  QHelpEvent Help(QEvent::ToolTip, Over, List().viewport()->mapToGlobal(Over));
  QApplication::sendEvent(List().viewport(), &Help);
  ASSERT_NE(ShownTip(), nullptr);
  EXPECT_EQ(QToolTip::text().toStdString(), Wide);
  QToolTip::hideText();
  // No hint over an entry shown whole.
  const TRect Short = List().ItemRect(0);
  const QPoint OverShort(Short.Left + 5, (Short.Top + Short.Bottom) / 2);
  QHelpEvent ShortHelp(QEvent::ToolTip, OverShort, List().viewport()->mapToGlobal(OverShort));
  QApplication::sendEvent(List().viewport(), &ShortHelp);
  EXPECT_TRUE(QTest::qWaitFor([] { return ShownTip() == nullptr; }, 2000));

  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu " + Wide, "changed 2 cpu Pentium 750>" + Wide}));
  EXPECT_EQ(Zendry->GetParam("cpu"), Wide);
}

// The menu: no wider than the screen, the wide entry cut short with its
// whole value as its tool tip, the others as they are; choosing it writes
// the whole value, and the entry of the current value carries the check mark.
TEST_F(PickerWidthTest, TheMenuCutsAWideEntryShortAndWritesItWhole) {
  MenuValues["case"] = {"Desktop", Wide, "Midi tower"};
  std::vector<std::string> Texts, Tips;
  std::vector<bool> Checked;
  int MenuWidth = 0;
  AnswerMenu([&](QMenu& Menu) {
    for (const QAction* Action : Menu.actions()) {
      Texts.push_back(Action->text().toStdString());
      Tips.push_back(Action->toolTip().toStdString());
      Checked.push_back(Action->isChecked());
    }
    MenuWidth = Menu.width();
    for (Qt::Key K : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) QTest::keyClick(Menu.windowHandle(), K);
  });
  PressAnchor(1, "case");
  ASSERT_EQ(Texts.size(), 3u);
  EXPECT_LE(MenuWidth, ScreenWidth());
  EXPECT_EQ(Texts[0], "Desktop");
  EXPECT_TRUE(EndsWith(Texts[1], Ellipsis)) << Texts[1];
  EXPECT_LT(Texts[1].size(), Wide.size());
  EXPECT_EQ(Tips[1], Wide);
  EXPECT_EQ(Texts[2], "Midi tower");
  EXPECT_EQ(Checked, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Events, (std::vector<std::string>{"select 1 case " + Wide, "changed 1 case Desktop>" + Wide}));
  EXPECT_EQ(Zendry->GetParam("case"), Wide);
}

struct TCheckCase {
  const char* Name;
  std::string Current;  // the parameter's value (markup) when it is pressed
  std::vector<std::string> Values;
  std::vector<bool> Checked;
  friend void PrintTo(const TCheckCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class MenuCheckTest : public PickerTest, public ::testing::WithParamInterface<TCheckCase> {};

// The first entry that shows what the item shows, ASCII letters in any case
// as the list selects its entry, carries the check mark; none when no entry does.
TEST_P(MenuCheckTest, TheEntryOfTheCurrentValueIsChecked) {
  const TCheckCase& Case = GetParam();
  MenuValues["case"] = Case.Values;
  Zendry->SetParam("case", Case.Current);
  std::vector<bool> Checked;
  AnswerMenu([&](QMenu& Menu) {
    for (const QAction* Action : Menu.actions()) Checked.push_back(Action->isChecked());
    QTest::keyClick(Menu.windowHandle(), Qt::Key_Escape);
  });
  PressAnchor(1, "case");
  EXPECT_EQ(Checked, Case.Checked);
  EXPECT_TRUE(Events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, MenuCheckTest,
    ::testing::Values(
        TCheckCase{"Same", "Midi tower", {"Desktop", "Midi tower", "Maxi tower"}, {false, true, false}},
        TCheckCase{"OtherCase", "DESKTOP", {"Desktop", "Midi tower"}, {true, false}},
        TCheckCase{"FirstOfTwo", "midi tower", {"Desktop", "Midi Tower", "midi tower"}, {false, true, false}},
        TCheckCase{"NotOffered", "Celeron", {"Desktop", "Midi tower"}, {false, false}},
        TCheckCase{"Prefix", "Midi", {"Desktop", "Midi tower"}, {false, false}},
        // As shown: the entry's mnemonic marks and the item's entities.
        TCheckCase{"Mnemonic", "Midi tower", {"&Desktop", "&Midi tower"}, {false, true}},
        TCheckCase{"Entities", "R&amp;D", {"RD", "R&&D"}, {false, true}}),
    [](const ::testing::TestParamInfo<TCheckCase>& Info) { return std::string(Info.param.Name); });
