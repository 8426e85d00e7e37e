// The pressed item while handlers edit the list: it is followed by identity,
// the events report its index at that moment, and once it is gone or no
// longer holds the parameter nothing is written and nothing more is raised.
// Also the order of a commit (OnParamSelect before the write) as a handler
// sees it.
#include <stdexcept>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "PickerFixture.h"
#include "toolkit/controls/ExceptionBoundary.h"
#include "tests/support/DemoOrder.h"

namespace {

std::string KeybItemWith(const std::string& Value) { return "Keyboard : <U><A href=\"keyb\">" + Value + "</A></U>"; }
std::string CpuItemWith(const std::string& Value) { return "CPU : <U><A href=\"cpu\">" + Value + "</A></U>"; }

}  // namespace

class PressedItemTest : public PickerTest {
 protected:
  // Runs Meanwhile while the menu is open, then chooses entry Entry by a click.
  void AnswerMenuAfter(std::function<void()> Meanwhile, int Entry) {
    AnswerMenu([this, Meanwhile, Entry](QMenu& Menu) {
      MenuAt = Menu.geometry().topLeft();
      if (Meanwhile) Meanwhile();
      const QPoint At = Menu.actionGeometry(Menu.actions().at(Entry)).center();
      QTest::mouseClick(Menu.windowHandle(), Qt::LeftButton, {}, At);
    });
  }
  // Where the menu of a press on anchor href of item Index opens, with the
  // list as it is now.
  QPoint MenuPlace(int32_t Index, const std::string& href) {
    const TAnchorSpot Spot = FindAnchor(Index, href);
    return Client->mapToGlobal(QPoint(Spot.HitRect.Left + Zendry->CheckAreaWidth(Index), Spot.HitRect.Bottom));
  }
  // The three ways a picker writes, each once: "Midi tower" from the case
  // menu; "Pentium 800" by Enter in the cpu list and then "AMD 650" by a
  // release on its row, the list opened on "Pentium 800" when the first
  // write happened and on "Pentium 750" when it did not.
  void ChooseEachWay() {
    AnswerMenuAfter(nullptr, 1);
    PressAnchor(1, "case");
    PressAnchor(2, "cpu");
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    PressAnchor(2, "cpu");
    ASSERT_TRUE(List().isVisible());
    const int32_t Row = List().Items().IndexOf("AMD 650");
    const TRect R = List().ItemRect(Row);
    Click(List().viewport(), QPoint(R.Left + 5, (R.Top + R.Bottom) / 2));
    EXPECT_FALSE(List().isVisible());
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> Out;
    for (int32_t I = 0; I < Zendry->Count(); ++I) Out.emplace_back(Zendry->ItemText(I));
    return Out;
  }
  QPoint MenuAt;
};

// --- Handlers that move or remove the pressed item --------------------------------------------

TEST_F(PressedItemTest, APopupHandlerDeletingAnEarlierItemGetsTheMenuOfTheItemWhereItIsNow) {
  // The last item: its old index is past the end once an item before it goes.
  MenuValues["name"] = {"Ada", "Grace"};
  const auto Offer = Zendry->OnParamPopup;
  Zendry->OnParamPopup = [&](QObject* S, int32_t idx, const std::string& href, TStrings& values, bool& DoPopup) {
    Events.push_back("popup " + std::to_string(idx));
    Zendry->Items().Delete(0);
    Offer(S, idx, href, values, DoPopup);
  };
  Zendry->OnParamList = [&](QObject*, int32_t idx, const std::string&, TStrings&, bool&) {
    Events.push_back("list " + std::to_string(idx));
  };
  AnswerMenuAfter(nullptr, 1);
  PressAnchor(8, "name");
  EXPECT_EQ(Events, (std::vector<std::string>{"popup 8", "list 7", "select 7 name Grace", "changed 7 name ?>Grace"}));
  EXPECT_EQ(MenuAt, MenuPlace(7, "name"));
  EXPECT_EQ(Zendry->ItemText(7), "Customer name : <U><A href=\"name\">Grace</A></U>");
}

TEST_F(PressedItemTest, AClickHandlerRemovingThePressedItemEndsThePress) {
  int32_t Asked = 0;
  Zendry->OnParamClick = [&](QObject*, int32_t idx, const std::string&, std::string& value) {
    Zendry->Items().Delete(idx);
    value = "Maxi tower";  // a change that has nowhere to go
  };
  Zendry->OnParamPopup = [&](QObject*, int32_t, const std::string&, TStrings&, bool&) { ++Asked; };
  PressAnchor(1, "case");
  EXPECT_EQ(Asked, 0);
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(PressedItemTest, ASelectHandlerClearingTheListWritesNothingAndReportsNoChange) {
  Zendry->OnParamSelect = [&](QObject*, int32_t idx, const std::string& href, const std::string& value) {
    Events.push_back("select " + std::to_string(idx) + " " + href + " " + value);
    Zendry->Items().Clear();
  };
  AnswerMenuAfter(nullptr, 1);
  PressAnchor(1, "case");
  EXPECT_EQ(Events, (std::vector<std::string>{"select 1 case Midi tower"}));
  EXPECT_EQ(Zendry->Count(), 0);
}

TEST_F(PressedItemTest, ASelectHandlerTakingTheParameterOutOfThePressedItemWritesNothing) {
  // Another item holds the href too: SetParam would write that one.
  Zendry->Items().Add("Spare : <A href=\"keyb\">Cherry</A>");
  Zendry->OnParamSelect = [&](QObject*, int32_t idx, const std::string& href, const std::string& value) {
    Events.push_back("select " + std::to_string(idx) + " " + href + " " + value);
    Zendry->Items().SetStrings(3, "Keyboard : none");
  };
  AnswerMenuAfter(nullptr, 1);
  PressAnchor(3, "keyb");
  EXPECT_EQ(Events, (std::vector<std::string>{"select 3 keyb Logitech"}));
  EXPECT_EQ(Zendry->ItemText(9), "Spare : <A href=\"keyb\">Cherry</A>");
}

// --- Edits while a picker is open ---------------------------------------------------------------

struct TOpenMenuEdit {
  const char* Name;
  std::vector<std::string> Items;  // the list's items before the press
  int32_t Pressed;
  std::function<void(TZendry&)> Edit;  // while the menu is open
  std::vector<std::string> Events;
  std::vector<std::string> After;  // the items afterwards
};

class PressedItemMenuEdit : public PressedItemTest, public ::testing::WithParamInterface<TOpenMenuEdit> {};

TEST_P(PressedItemMenuEdit, TheChoiceGoesToThePressedItemOrNowhere) {
  Zendry->Items().Clear();
  for (const std::string& Item : GetParam().Items) Zendry->Items().Add(Item);
  AnswerMenuAfter([this] { GetParam().Edit(*Zendry); }, 1);
  PressAnchor(GetParam().Pressed, "keyb");
  EXPECT_EQ(Events, GetParam().Events);
  EXPECT_EQ(Texts(), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PressedItemMenuEdit,
    ::testing::Values(
        // Duplicates off removes an earlier copy: the events name the item's new index.
        TOpenMenuEdit{"DuplicatesOffBeforeIt",
                      {"Supplies", "supplies", KeybItemWith("Cherry")},
                      2,
                      [](TZendry& Z) { Z.SetDuplicates(false); },
                      {"select 1 keyb Logitech", "changed 1 keyb Cherry>Logitech"},
                      {"Supplies", KeybItemWith("Logitech")}},
        // ... or the pressed item itself, a copy of an earlier one.
        TOpenMenuEdit{"DuplicatesOffTakingIt",
                      {KeybItemWith("Cherry"), "Other", KeybItemWith("Cherry")},
                      2,
                      [](TZendry& Z) { Z.SetDuplicates(false); },
                      {},
                      {KeybItemWith("Cherry"), "Other"}},
        TOpenMenuEdit{"AnInsertBeforeIt",
                      {"Supplies", KeybItemWith("Cherry")},
                      1,
                      [](TZendry& Z) { Z.Items().Insert(0, "First"); },
                      {"select 2 keyb Logitech", "changed 2 keyb Cherry>Logitech"},
                      {"First", "Supplies", KeybItemWith("Logitech")}},
        TOpenMenuEdit{"ItsValueRewrittenByTheProgram",
                      {"Supplies", KeybItemWith("Cherry")},
                      1,
                      [](TZendry& Z) { Z.SetParam("keyb", "Noname"); },
                      {"select 1 keyb Logitech", "changed 1 keyb Noname>Logitech"},
                      {"Supplies", KeybItemWith("Logitech")}},
        TOpenMenuEdit{"ItsDeletion",
                      {"Supplies", KeybItemWith("Cherry")},
                      1,
                      [](TZendry& Z) { Z.Items().Delete(1); },
                      {},
                      {"Supplies"}}),
    [](const ::testing::TestParamInfo<TOpenMenuEdit>& Info) { return std::string(Info.param.Name); });

TEST_F(PressedItemTest, TheListFollowsThePressedItemWhileItIsOpen) {
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  Zendry->Items().Delete(0);
  EXPECT_EQ(List().ParamIndex(), 1);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 1 cpu Pentium 800", "changed 1 cpu Pentium 750>Pentium 800"}));
  EXPECT_EQ(Zendry->ItemText(1), CpuItemWith("Pentium 800"));

  // Its item gone while it is open: the choice writes nothing.
  Events.clear();
  PressAnchor(1, "cpu");
  ASSERT_TRUE(List().isVisible());
  Zendry->Items().Delete(1);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_TRUE(Events.empty());
  EXPECT_FALSE(List().isVisible());
}

// --- The order of a commit -------------------------------------------------------------------

TEST_F(PressedItemTest, OnParamSelectSeesTheValueBeforeTheWrite) {
  std::vector<std::string> Seen;
  Zendry->OnParamSelect = [&](QObject*, int32_t, const std::string& href, const std::string&) {
    Seen.push_back(Zendry->GetParam(href));
  };
  ChooseEachWay();
  EXPECT_EQ(Seen, (std::vector<std::string>{"Desktop", "Pentium 750", "Pentium 800"}));
  EXPECT_EQ(Zendry->GetParam("case"), "Midi tower");
  EXPECT_EQ(Zendry->GetParam("cpu"), "AMD 650");
}

TEST_F(PressedItemTest, AThrowingOnParamSelectLeavesTheValueUnwritten) {
  std::vector<std::string> Reported;
  SetApplicationExceptionHandler([&](std::exception_ptr Error) { Reported.push_back(ExceptionMessage(Error)); });
  Zendry->OnParamSelect = [](QObject*, int32_t, const std::string&, const std::string&) {
    throw std::runtime_error("select failed");
  };
  ChooseEachWay();
  SetApplicationExceptionHandler(nullptr);
  EXPECT_EQ(Reported, (std::vector<std::string>{"select failed", "select failed", "select failed"}));
  EXPECT_TRUE(Events.empty());  // no OnParamChanged
  EXPECT_EQ(Zendry->ItemText(1), DemoOrderItems[1]);
  EXPECT_EQ(Zendry->ItemText(2), DemoOrderItems[2]);
}
