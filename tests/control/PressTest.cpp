// Presses and the space key: which presses toggle a check box, and the
// parameter events a press on an anchor raises, with the value a click
// handler writes back.
#include "InteractionFixture.h"

namespace {

class PressTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    SetItems({
        "Level zero <A href=\"p0\">v0</A>",
        "Level two",
        "Header",
        "Disabled <A href=\"dis\">off</A>",
        "Case : <U><A href=\"case\">Desktop</A></U>",
        "Order cancelled : <U><A href=\"cancel\">No</A></U>",
    });
    Zendry->SetItemLevel(1, 2);
    Zendry->SetItemHeader(2, true);
    Zendry->Disable(3);
    LogPressEvents();
    Settle();
  }
  // The press's events alone: entering and leaving anchors is the hover's.
  void LogPressEvents() {
    LogEvents();
    Zendry->OnParamEnter = nullptr;
    Zendry->OnParamExit = nullptr;
  }
  int Cell() const { return CheckCellWidth(); }
};

// The check box toggles only for a press strictly inside the item's check
// cell: d = X - item left must lie between level x cell and the check area.
TEST_F(PressTest, CheckBoxBounds) {
  struct TCase {
    int32_t Item;
    int Cells, Pixels;  // d = Cells x cell + Pixels
    bool Toggles;
  };
  const TCase Cases[] = {
      {0, 0, 0, false}, {0, 0, 1, true}, {0, 1, -1, true}, {0, 1, 0, false},
      {1, 2, 0, false}, {1, 2, 1, true}, {1, 3, -1, true}, {1, 3, 0, false},
      {1, 1, 5, false},  // the indentation left of the check cell
      {2, 0, 5, false},  // a header's row has no check box
      {3, 0, 5, false},  // a disabled item's check box does not toggle
  };
  for (const TCase& C : Cases) {
    const int D = C.Cells * Cell() + C.Pixels;
    const TItemState Before = Zendry->ItemState(C.Item);
    Press(RowPoint(C.Item, D));
    EXPECT_EQ(Zendry->ItemState(C.Item) != Before, C.Toggles) << "item " << C.Item << " d " << D;
    EXPECT_EQ(TakeLog(), C.Toggles ? (Lines{"down 0", "check"}) : Lines{"down 0"}) << "item " << C.Item << " d " << D;
    Zendry->SetItemState(C.Item, isUnchecked);
  }
}

// The second press of a double click is a press: the box toggles twice.
TEST_F(PressTest, DoubleClickTogglesTwice) {
  DoubleClickAt(RowPoint(0, Cell() / 2));
  EXPECT_EQ(Zendry->ItemState(0), isUnchecked);
  EXPECT_EQ(TakeLog(), (Lines{"down 0", "check", "down 0", "check"}));
}

TEST_F(PressTest, RightAndMiddlePressesRaiseTheParameterEventsButNeverToggle) {
  Zendry->SetItemIndex(-1);
  for (Qt::MouseButton Button : {Qt::RightButton, Qt::MiddleButton}) {
    const std::string B = Button == Qt::RightButton ? "1" : "2";
    Press(RowPoint(0, Cell() / 2), Button);
    EXPECT_EQ(Zendry->ItemState(0), isUnchecked);
    Press(Span(0, "Level zero ", "v0").Middle(), Button);
    EXPECT_EQ(TakeLog(), (Lines{"down " + B, "down " + B, "click 0 p0 v0", "popup 0 p0", "list 0 p0"}));
    EXPECT_EQ(Zendry->ItemIndex(), -1) << "only a left press makes the item current";
  }
}

TEST_F(PressTest, LeftPressOnAnAnchor) {
  Press(Span(4, "Case : ", "Desktop").Middle());
  EXPECT_EQ(TakeLog(), (Lines{"down 0", "click 4 case Desktop", "popup 4 case", "list 4 case"}));
  EXPECT_EQ(Zendry->ItemIndex(), 4);
  // Plain text raises only the host's press.
  Press(Span(4, "", "Case").Middle());
  EXPECT_EQ(TakeLog(), Lines{"down 0"});
}

// A disabled item's check box stays, its parameters still answer.
TEST_F(PressTest, DisabledItemStillRaisesParameterEvents) {
  Press(Span(3, "Disabled ", "off").Middle());
  EXPECT_EQ(TakeLog(), (Lines{"down 0", "click 3 dis off", "popup 3 dis", "list 3 dis"}));
}

// What the click handler leaves in value is written back when it differs,
// letter case included; the item keeps what it had.
TEST_F(PressTest, ClickValueWrittenBackOnlyWhenItDiffers) {
  struct TCase {
    const char* NewValue;
    const char* Text;
    Lines Events;
  };
  const TCase Cases[] = {
      {"Desktop", "Case : <U><A href=\"case\">Desktop</A></U>",
       {"down 0", "click 4 case Desktop", "popup 4 case", "list 4 case"}},
      {"desktop", "Case : <U><A href=\"case\">desktop</A></U>",
       {"down 0", "click 4 case Desktop", "changed 4 case Desktop -> desktop", "popup 4 case", "list 4 case"}},
  };
  for (const TCase& C : Cases) {
    Zendry->Items().SetStrings(4, "Case : <U><A href=\"case\">Desktop</A></U>");
    Zendry->SetItemState(4, isChecked);
    Zendry->Items().SetObjects(4, 77);
    LogPressEvents();
    auto Logged = Zendry->OnParamClick;
    Zendry->OnParamClick = [&](QObject* S, int32_t Idx, const std::string& Href, std::string& Value) {
      Logged(S, Idx, Href, Value);
      Value = C.NewValue;
    };
    Press(Span(4, "Case : ", "Desktop").Middle());
    EXPECT_EQ(TakeLog(), C.Events) << C.NewValue;
    EXPECT_EQ(Zendry->Items()[4], C.Text);
    EXPECT_EQ(Zendry->ItemState(4), isChecked);
    EXPECT_EQ(Zendry->Items().Objects(4), 77);
    EXPECT_EQ(Zendry->ItemIndex(), 4);
  }
}

// The demo's toggle: "No" becomes "Yes". The anchor under the pointer stays
// hovered with its new width, and leaving it repaints all of it.
TEST_F(PressTest, NoBecomesYesAndTheHoverFollowsTheNewWidth) {
  LogEvents();
  Zendry->OnParamClick = [this](QObject*, int32_t Idx, const std::string& Href, std::string& Value) {
    Log.push_back("click " + std::to_string(Idx) + " " + Href + " " + Value);
    if (Href == "cancel") Value = Value == "Yes" ? "No" : "Yes";
  };
  Zendry->OnParamPopup = nullptr;
  Zendry->OnParamList = nullptr;
  const TSpan No = Span(5, "Order cancelled : ", "No");
  MoveTo(No.At(No.Left + 1));
  EXPECT_EQ(TakeLog(), Lines{"enter 5 cancel No"});
  const TRect Before = Zendry->HoverRect();

  Press(No.At(No.Left + 1));
  EXPECT_EQ(TakeLog(), (Lines{"down 0", "click 5 cancel No", "changed 5 cancel No -> Yes"}));
  EXPECT_EQ(Zendry->Items()[5], "Order cancelled : <U><A href=\"cancel\">Yes</A></U>");
  EXPECT_EQ(Zendry->HoverHref(), "cancel");
  EXPECT_EQ(Zendry->HoverItem(), 5);
  EXPECT_EQ(Zendry->HoverAnchor(), 1) << "the anchor is still marked hovered";
  const TRect After = Zendry->HoverRect();
  EXPECT_EQ(After.Left, Before.Left);
  EXPECT_EQ(After.Right - Before.Right, TextWidth("Yes") - TextWidth("No"));
  EXPECT_EQ(Shape(), Qt::PointingHandCursor);
  Paints->Take();

  // Leaving over plain text repaints the wider anchor, all of it.
  MoveTo(Span(5, "", "Order").Middle());
  EXPECT_EQ(TakeLog(), Lines{"exit 5 cancel Yes"});
  EXPECT_TRUE(Paints->Take().contains(Span(5, "Order cancelled : ", "Yes").Box()));
}

TEST_F(PressTest, SpaceTogglesTheCurrentItem) {
  struct TCase {
    int32_t Current;
    TItemState After;
    Lines Events;
  };
  const TCase Cases[] = {
      {-1, isUnchecked, {}},
      {0, isChecked, {"check"}},
      {3, isUnchecked, {}},          // disabled
      {2, isChecked, {"check"}},     // a header is toggled like any other item
  };
  for (const TCase& C : Cases) {
    Zendry->SetItemIndex(C.Current);
    QTest::keyClick(Zendry, Qt::Key_Space);
    if (C.Current >= 0) {
      EXPECT_EQ(Zendry->ItemState(C.Current), C.After) << C.Current;
    }
    EXPECT_EQ(TakeLog(), C.Events) << C.Current;
    EXPECT_EQ(Zendry->ItemIndex(), C.Current);
  }
  // Other characters toggle nothing; a key press handler that takes the
  // space away leaves the item alone.
  Zendry->SetItemIndex(1);
  QTest::keyClick(Zendry, Qt::Key_X);
  Zendry->OnKeyPress = [](QObject*, char16_t& Key) { Key = 0; };
  QTest::keyClick(Zendry, Qt::Key_Space);
  EXPECT_EQ(Zendry->ItemState(1), isUnchecked);
  EXPECT_EQ(TakeLog(), Lines{});
}

}  // namespace
