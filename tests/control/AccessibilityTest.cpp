// The control to assistive technology, through QAccessible as a screen
// reader reaches it: the list and its items (text, check box, disabled),
// the parameters as links, the toggle and press actions, and the events the
// control sends on a toggle, a written value and a move of the keyboard.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "AccessibleEventLog.h"
#include "InteractionFixture.h"

namespace {

class AccessibilityTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    SetItems({
        "<B>Computer supplies</B>",
        "Case : <U><A href=\"case\">Desktop</A></U>",
        "Two : <A href=\"a\">x &amp; y</A> and <A href=\"b\">two</A>",
        "Grayed",
        "Disabled <A href=\"dis\">off</A>",
    });
    Zendry->SetItemHeader(0, true);
    Zendry->SetItemState(2, isChecked);
    Zendry->SetItemState(3, isGrayed);
    Zendry->Disable(4);
    Zendry->SetFocus();
    Settle();
    List = QAccessible::queryAccessibleInterface(Zendry);
    ASSERT_NE(List, nullptr);
    // As a screen reader does on meeting the list: every item and link is looked at.
    for (int I = 0; I < List->childCount(); ++I)
      for (int A = 0; A < Item(I)->childCount(); ++A) Item(I)->child(A);
    TakeAccessibleEvents();
  }
  QAccessibleInterface* Item(int Index) { return List->child(Index); }
  static QStringList Actions(QAccessibleInterface* Target) { return Target->actionInterface()->actionNames(); }

  QAccessibleInterface* List = nullptr;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(AccessibilityTest, TheListShowsEveryItemWithItsTextAndCheckBox) {
  EXPECT_EQ(List->role(), QAccessible::List);
  ASSERT_EQ(List->childCount(), 5);
  const struct {
    const char* Name;
    bool Checkable, Checked, Mixed, Disabled;
    int Links;
  } Expected[] = {
      {"Computer supplies", false, false, false, false, 0},  // a header has no check box
      {"Case : Desktop", true, false, false, false, 1},
      {"Two : x & y and two", true, true, false, false, 2},
      {"Grayed", true, false, true, false, 0},
      {"Disabled off", true, false, false, true, 1},
  };
  for (int I = 0; I < 5; ++I) {
    SCOPED_TRACE("item " + std::to_string(I));
    QAccessibleInterface* Child = Item(I);
    ASSERT_NE(Child, nullptr);
    EXPECT_EQ(Child->role(), QAccessible::ListItem);
    EXPECT_EQ(Child->text(QAccessible::Name).toStdString(), Expected[I].Name);
    const QAccessible::State State = Child->state();
    EXPECT_EQ(bool(State.checkable), Expected[I].Checkable);
    EXPECT_EQ(bool(State.checked), Expected[I].Checked);
    EXPECT_EQ(bool(State.checkStateMixed), Expected[I].Mixed);
    EXPECT_EQ(bool(State.disabled), Expected[I].Disabled);
    EXPECT_EQ(Child->childCount(), Expected[I].Links);
    EXPECT_EQ(Child->parent(), List);
    EXPECT_EQ(List->indexOfChild(Child), I);
    EXPECT_EQ(Item(I), Child) << "the same interface every time";
    EXPECT_EQ(Child->rect(), QRect(Viewport()->mapToGlobal(QPoint(0, I * 16)), QSize(Zendry->ClientWidth(), 16)));
  }
  // The whole control disabled: every item reads disabled.
  Zendry->SetEnabled(false);
  EXPECT_TRUE(Item(1)->state().disabled);
}

TEST_F(AccessibilityTest, ParametersAreLinksNamedByTheValueTheyShow) {
  QAccessibleInterface* Two = Item(2);
  const struct {
    const char *Name, *Href;
  } Expected[] = {{"x & y", "a"}, {"two", "b"}};
  for (int A = 0; A < 2; ++A) {
    QAccessibleInterface* Link = Two->child(A);
    ASSERT_NE(Link, nullptr);
    EXPECT_EQ(Link->role(), QAccessible::Link);
    EXPECT_EQ(Link->text(QAccessible::Name).toStdString(), Expected[A].Name);
    EXPECT_EQ(Link->text(QAccessible::Description).toStdString(), Expected[A].Href);
    EXPECT_EQ(Link->text(QAccessible::Value).toStdString(), Expected[A].Href);
    EXPECT_TRUE(Link->state().linked);
    EXPECT_EQ(Link->parent(), Two);
    EXPECT_EQ(Two->indexOfChild(Link), A);
  }
  // On the screen where the anchor is drawn, and found there.
  const TSpan Text = Span(2, "Two : ", "x & y");
  const QRect Link = Two->child(0)->rect();
  EXPECT_EQ(Link.left(), Viewport()->mapToGlobal(QPoint(Text.Left - 1, 0)).x());
  EXPECT_EQ(Link.right(), Viewport()->mapToGlobal(QPoint(Text.Right, 0)).x());
  const QPoint Middle = Viewport()->mapToGlobal(Text.Middle());
  EXPECT_EQ(List->childAt(Middle.x(), Middle.y()), Two);
  EXPECT_EQ(Two->childAt(Middle.x(), Middle.y()), Two->child(0));
}

TEST_F(AccessibilityTest, TheToggleActionTogglesTheCheckBoxAndIsReported) {
  LogEvents();
  QAccessibleInterface* Case = Item(1);
  ASSERT_TRUE(Actions(Case).contains(QAccessibleActionInterface::toggleAction()));
  Case->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Zendry->ItemState(1), isChecked);
  EXPECT_TRUE(Case->state().checked);
  EXPECT_EQ(TakeLog(), Lines{"check"});
  EXPECT_EQ(TakeAccessibleEvents({"StateChanged"}), Strings{"StateChanged item 'Case : Desktop' checked=1 mixed=0"});

  // A grayed state reads as mixed, through the same event.
  Zendry->SetAllowGrayed(true);
  Zendry->SetItemState(1, isUnchecked);
  TakeAccessibleEvents();
  Case->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(TakeAccessibleEvents({"StateChanged"}), Strings{"StateChanged item 'Case : Desktop' checked=0 mixed=1"});
  EXPECT_EQ(TakeLog(), Lines{"check"});

  // Neither a header nor a disabled item offers it, and neither toggles.
  for (int I : {0, 4}) {
    EXPECT_FALSE(Actions(Item(I)).contains(QAccessibleActionInterface::toggleAction())) << I;
    const TItemState Before = Zendry->ItemState(I);
    Item(I)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Zendry->ItemState(I), Before) << I;
  }
  EXPECT_EQ(TakeLog(), Lines{});
  // Making an item a header takes its check box away, and says so.
  Zendry->SetItemHeader(3, true);
  EXPECT_EQ(TakeAccessibleEvents({"StateChanged"}),
            Strings{"StateChanged item 'Grayed' checked=0 mixed=0 checkable=0"});
}

TEST_F(AccessibilityTest, AWrittenValueIsReportedOnTheItemAndOnItsLink) {
  Zendry->SetItemState(1, isChecked);
  TakeAccessibleEvents();
  Zendry->SetParam("CASE", "Midi tower");
  // The item was replaced with its check state: only its text changed.
  EXPECT_EQ(TakeAccessibleEvents({"StateChanged", "NameChanged"}),
            (Strings{"NameChanged item 'Case : Midi tower'", "NameChanged link 'Midi tower'"}));
  EXPECT_TRUE(Item(1)->state().checked);
  // The second parameter of an item: its own link.
  Zendry->SetParam("b", "three");
  EXPECT_EQ(TakeAccessibleEvents({"NameChanged"}),
            (Strings{"NameChanged item 'Two : x & y and three'", "NameChanged link 'three'"}));
}

TEST_F(AccessibilityTest, ThePressActionIsALeftPressOnTheParameter) {
  LogEvents();
  Zendry->OnParamClick = [this](QObject*, int32_t Idx, const std::string& Href, std::string& Value) {
    Log.push_back("click " + std::to_string(Idx) + " " + Href + " " + Value);
    Value = "Maxi tower";
  };
  QAccessibleInterface* Link = Item(1)->child(0);
  ASSERT_TRUE(Actions(Link).contains(QAccessibleActionInterface::pressAction()));
  Link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Zendry->ItemIndex(), 1) << "the item became current, as for a left press";
  EXPECT_EQ(TakeLog(), (Lines{"click 1 case Desktop", "changed 1 case Desktop -> Maxi tower", "popup 1 case",
                              "list 1 case"}));
  EXPECT_EQ(Zendry->ItemState(1), isUnchecked) << "no check box is pressed";
  EXPECT_EQ(TakeAccessibleEvents({"NameChanged"}),
            (Strings{"NameChanged item 'Case : Maxi tower'", "NameChanged link 'Maxi tower'"}));
  // A disabled item's parameter still takes presses, as it does from the pointer.
  Item(4)->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(TakeLog(), (Lines{"click 4 dis off", "changed 4 dis off -> Maxi tower", "popup 4 dis", "list 4 dis"}));
}

TEST_F(AccessibilityTest, TheKeyboardFocusIsReportedOnItemsAndLinks) {
  Zendry->SetItemIndex(1);
  TakeAccessibleEvents();
  QTest::keyClick(Zendry, Qt::Key_Down);
  EXPECT_EQ(TakeAccessibleEvents({"Focus"}), Strings{"Focus item 'Two : x & y and two'"});
  EXPECT_TRUE(Item(2)->state().focused);
  EXPECT_EQ(List->focusChild(), Item(2));
  QTest::keyClick(Zendry, Qt::Key_Right);
  QTest::keyClick(Zendry, Qt::Key_Right);
  EXPECT_EQ(TakeAccessibleEvents({"Focus"}), (Strings{"Focus link 'x & y'", "Focus link 'two'"}));
  EXPECT_TRUE(Item(2)->child(1)->state().focused);
  EXPECT_FALSE(Item(2)->state().focused) << "the focus is on its parameter";
  EXPECT_EQ(List->focusChild(), Item(2)->child(1));
  // The set-focus action of a link puts the keyboard there.
  Item(1)->child(0)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(Zendry->ItemIndex(), 1);
  EXPECT_EQ(Zendry->ParamFocus(), 0);
}

// What nobody has looked at is not reported: setting items from code makes
// no interfaces of them while no assistive technology is active.
TEST(AccessibilityUnseenTest, ChangesOfItemsNobodyLookedAtAreNotReported) {
  TZendry Zendry;
  for (int I = 0; I < 100; ++I) Zendry.Items().Add("Item <A href=\"p" + std::to_string(I) + "\">v</A>");
  Zendry.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Zendry));
  QAccessibleInterface* List = QAccessible::queryAccessibleInterface(&Zendry);
  ASSERT_NE(List, nullptr);
  TakeAccessibleEvents();
  for (int I = 0; I < 100; ++I) Zendry.SetItemChecked(I, true);
  Zendry.SetParam("p7", "w");
  EXPECT_EQ(TakeAccessibleEvents({"StateChanged", "NameChanged"}), Strings{});
  // Once looked at, an item is reported; its links only once looked at too.
  List->child(3);
  Zendry.SetItemChecked(3, false);
  Zendry.SetParam("p3", "w");
  EXPECT_EQ(TakeAccessibleEvents({"StateChanged", "NameChanged"}),
            (Strings{"StateChanged item 'Item v' checked=0 mixed=0", "NameChanged item 'Item w'"}));
}

TEST_F(AccessibilityTest, InterfacesOfItemsThatWentAreInvalid) {
  QAccessibleInterface* Last = Item(4);
  QAccessibleInterface* Link = Last->child(0);
  Zendry->Items().Delete(4);
  EXPECT_FALSE(Last->isValid());
  EXPECT_FALSE(Link->isValid());
  EXPECT_EQ(List->childCount(), 4);
  EXPECT_EQ(Last->text(QAccessible::Name), QString());
  Last->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());  // does nothing
}
