// TPopupMenu and TMenuItem: entries, the modal popup at a screen point, and
// the chosen entry's click delivered after the popup returns.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "HostFixtures.h"
#include "toolkit/controls/MenuItem.h"
#include "toolkit/controls/PopupMenu.h"

namespace {

// Answers the menu that is open when the timer fires: Keys are typed into it.
void AnswerMenu(std::vector<Qt::Key> Keys, QPoint* SeenAt = nullptr) {
  QTimer::singleShot(50, [Keys, SeenAt] {
    QWidget* Popup = QApplication::activePopupWidget();
    if (!Popup) return;
    if (SeenAt) *SeenAt = Popup->pos();
    for (Qt::Key Key : Keys) QTest::keyClick(Popup, Key);
  });
}

class PopupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* Caption : {"Desktop", "&Midi tower", "Maxi && more"}) {
      auto* Item = new TMenuItem(&Owner);
      Item->SetCaption(Caption);
      Item->OnClick = [this](QObject* Sender) { Clicked.push_back(static_cast<TMenuItem*>(Sender)->Caption()); };
      Menu.Add(Item);
    }
  }
  QObject Owner;
  TPopupMenu Menu;
  std::vector<std::string> Clicked;
};

TEST_F(PopupMenuTest, ShowsTheCaptionsWithTheirMnemonics) {
  ASSERT_EQ(Menu.Count(), 3);
  const QList<QAction*> Actions = Menu.Menu()->actions();
  ASSERT_EQ(Actions.size(), 3);
  EXPECT_EQ(Actions[1]->text(), "&Midi tower");
  EXPECT_EQ(Actions[1]->iconText(), "Midi tower");  // what shows, the "&" an underline
  EXPECT_EQ(Menu.Items(2)->Caption(), "Maxi && more");
}

TEST_F(PopupMenuTest, RunsModalAtThePointAndDeliversTheChoiceAfterwards) {
  QPoint SeenAt;
  AnswerMenu({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, &SeenAt);
  Menu.Popup(120, 90);
  EXPECT_EQ(SeenAt, QPoint(120, 90));
  EXPECT_TRUE(Clicked.empty());  // not while the input that opened it is handled
  QApplication::processEvents();
  EXPECT_EQ(Clicked, (std::vector<std::string>{"&Midi tower"}));
}

TEST_F(PopupMenuTest, ClosingWithoutAChoiceClicksNothing) {
  AnswerMenu({Qt::Key_Escape});
  Menu.Popup(50, 50);
  QApplication::processEvents();
  EXPECT_TRUE(Clicked.empty());
}

TEST_F(PopupMenuTest, AnEntryDeletedBeforeItsClickArrivesIsNotClicked) {
  AnswerMenu({Qt::Key_Down, Qt::Key_Return});
  Menu.Popup(50, 50);
  delete Menu.Items(0);
  EXPECT_EQ(Menu.Count(), 2);
  QApplication::processEvents();
  EXPECT_TRUE(Clicked.empty());
}

TEST(PopupMenuEmpty, IsNotShown) {
  // Qt would show an empty menu as an invisible popup that takes the next
  // click or key; with nothing to choose there is nothing to show.
  TPopupMenu Menu;
  bool Shown = false;
  QTimer::singleShot(50, [&Shown] {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
      Shown = true;
      Popup->close();
    }
  });
  Menu.Popup(50, 50);
  QTest::qWait(100);
  EXPECT_FALSE(Shown);
}

TEST_F(PopupMenuTest, DeleteTakesAnEntryOutWithoutDestroyingIt) {
  TMenuItem* First = Menu.Items(0);
  Menu.Delete(0);
  EXPECT_EQ(Menu.Count(), 2);
  EXPECT_EQ(First->Parent(), nullptr);
  EXPECT_EQ(Menu.Menu()->actions().size(), 2);
  Menu.Insert(1, First);
  EXPECT_EQ(Menu.Items(1), First);
  EXPECT_EQ(Menu.Menu()->actions()[1], First->Action());
}

TEST(PopupMenuRemoval, AListBoxForgetsItsPopupMenuWhenItGoes) {
  TRecordingListBox Box;
  auto Menu = std::make_unique<TPopupMenu>();
  Box.SetPopupMenu(Menu.get());
  EXPECT_EQ(Box.PopupMenu(), Menu.get());
  Menu.reset();
  EXPECT_EQ(Box.PopupMenu(), nullptr);
}

}  // namespace
