// The drop-down list of values: how it opens (entries, selection, size,
// place, focus), what each way of leaving it writes, and where the focus
// goes.
#include <algorithm>
#include <ostream>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "PickerFixture.h"

namespace {

std::string CpuItemWith(const std::string& Value) { return "CPU : <U><A href=\"cpu\">" + Value + "</A></U>"; }

QPoint RowMiddle(const TCustomListBox& List, int32_t Index) {
  const TRect R = List.ItemRect(Index);
  return QPoint(R.Left + 5, (R.Top + R.Bottom) / 2);
}

}  // namespace

using ParamListTest = PickerTest;

TEST_F(ParamListTest, OpensUnderTheAnchorWithTheValuesAndTheCurrentOneSelected) {
  const TAnchorSpot Pentium = FindAnchor(2, "cpu");
  PressAnchor(2, "cpu");
  // The release of the press that opened it leaves it open.
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(ListEntries(), DemoProcessors);
  EXPECT_EQ(List().ItemIndex(), 0);
  // A window of its own at the anchor's bottom-left, holding the keyboard.
  EXPECT_TRUE(List().isWindow());
  EXPECT_EQ(List().geometry().topLeft(),
            Client->mapToGlobal(QPoint(Pentium.HitRect.Left + Zendry->CheckAreaWidth(2), Pentium.HitRect.Bottom)));
  EXPECT_EQ(QApplication::focusWidget(), &List());
  EXPECT_EQ(QApplication::activePopupWidget(), &List());
  EXPECT_TRUE(Events.empty());
}

TEST_F(ParamListTest, HasAFlatOnePixelBorder) {
  PressAnchor(2, "cpu");
  Key(Qt::Key_End);  // the selection away from the rows looked at
  const QImage Shot = List().grab().toImage();
  ASSERT_EQ(Shot.height(), 100);
  const QRgb Border = Shot.pixel(0, 50);
  for (const QPoint P : {QPoint(Shot.width() / 2, 0), QPoint(Shot.width() / 2, 99), QPoint(Shot.width() - 1, 50)})
    EXPECT_EQ(Shot.pixel(P), Border) << P.x() << "," << P.y();
  // Just inside the border is the list's own background: no second, shaded line.
  EXPECT_NE(Shot.pixel(1, 5), Border);
  EXPECT_EQ(Shot.pixel(1, 5), Shot.pixel(2, 5));
}

struct TFitCase {
  const char* Name;
  std::vector<std::string> Values;
  friend void PrintTo(const TFitCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamListFitTest : public PickerTest, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(ParamListFitTest, IsAHundredPixelsHighAndTenWiderThanItsWidestEntry) {
  const std::vector<std::string>& Values = GetParam().Values;
  ListValues["cpu"] = Values;
  PressAnchor(2, "cpu");
  EXPECT_EQ(List().Height(), 100);
  int32_t Widest = 0;
  for (const std::string& Value : Values) Widest = std::max(Widest, List().Canvas().TextWidth(Value));
  // The scroll bar's room is added when the entries need more rows than the list shows.
  const bool Scrolls = int32_t(Values.size()) * List().ItemHeight() > List().ClientHeight();
  const int32_t Expected = (Values.empty() ? 0 : Widest + 10) + (Scrolls ? TCustomListBox::ScrollBarWidth() : 0);
  EXPECT_EQ(List().Width(), Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ParamListFitTest,
    ::testing::Values(TFitCase{"SevenProcessors", DemoProcessors},
                      TFitCase{"WidestInTheMiddle", {"AMD 650", "A much longer processor name", "x"}},
                      TFitCase{"TooManyToShow", std::vector<std::string>(20, "Pentium 750")}),
    [](const ::testing::TestParamInfo<TFitCase>& Info) { return std::string(Info.param.Name); });

struct TCurrentCase {
  const char* Name;
  std::string Current;  // the parameter's value when it is pressed
  int32_t Selected;
  friend void PrintTo(const TCurrentCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamListCurrentTest : public PickerTest, public ::testing::WithParamInterface<TCurrentCase> {};

TEST_P(ParamListCurrentTest, SelectsTheFirstEntryEqualToTheCurrentValueIgnoringCase) {
  ListValues["cpu"] = {"Pentium 750", "AMD 900", "amd 900"};
  Zendry->SetParam("cpu", GetParam().Current);
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(List().ItemIndex(), GetParam().Selected);
}

INSTANTIATE_TEST_SUITE_P(Values, ParamListCurrentTest,
                         ::testing::Values(TCurrentCase{"Same", "Pentium 750", 0},
                                           TCurrentCase{"OtherCase", "pENTIUM 750", 0},
                                           TCurrentCase{"FirstOfTwo", "AMD 900", 1},
                                           TCurrentCase{"NotOffered", "Celeron", -1},
                                           TCurrentCase{"Prefix", "Pentium", -1}),
                         [](const ::testing::TestParamInfo<TCurrentCase>& Info) { return std::string(Info.param.Name); });

struct TLeaveCase {
  const char* Name;
  std::string Current;  // the parameter's value when it is pressed
  std::vector<Qt::Key> Keys;
  std::vector<std::string> Events;
  std::string Value;  // afterwards
  friend void PrintTo(const TLeaveCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamListKeyTest : public PickerTest, public ::testing::WithParamInterface<TLeaveCase> {};

TEST_P(ParamListKeyTest, EnterWritesTheSelectionEscapeNothingAndBothGiveTheFocusBack) {
  const TLeaveCase& Case = GetParam();
  Zendry->SetParam("cpu", Case.Current);
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  for (Qt::Key K : Case.Keys) Key(K);
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), Zendry);
  EXPECT_EQ(Events, Case.Events);
  EXPECT_EQ(Zendry->ItemText(2), CpuItemWith(Case.Value));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ParamListKeyTest,
    ::testing::Values(
        TLeaveCase{"EnterOnAnother",
                   "Pentium 750",
                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
                   {"select 2 cpu Pentium 900", "changed 2 cpu Pentium 750>Pentium 900"},
                   "Pentium 900"},
        TLeaveCase{"EnterOnTheCurrent", "Pentium 750", {Qt::Key_Return}, {"select 2 cpu Pentium 750"}, "Pentium 750"},
        // Written with the entry's letter case.
        TLeaveCase{"EnterOnTheCurrentInAnotherCase",
                   "PENTIUM 750",
                   {Qt::Key_Return},
                   {"select 2 cpu Pentium 750", "changed 2 cpu PENTIUM 750>Pentium 750"},
                   "Pentium 750"},
        TLeaveCase{"EnterWithoutSelection", "Celeron", {Qt::Key_Return}, {}, "Celeron"},
        TLeaveCase{"EscapeAfterMoving", "Pentium 750", {Qt::Key_Down, Qt::Key_Escape}, {}, "Pentium 750"}),
    [](const ::testing::TestParamInfo<TLeaveCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ParamListTest, EnterAndAReleaseBothWriteButOnlyEnterReportsTheChange) {
  PressAnchor(2, "cpu");
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 800", "changed 2 cpu Pentium 750>Pentium 800"}));

  Events.clear();
  PressAnchor(2, "cpu");
  Click(List().viewport(), RowMiddle(List(), 2));
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Zendry);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 900"}));
  EXPECT_EQ(Zendry->ItemText(2), CpuItemWith("Pentium 900"));
}

TEST_F(ParamListTest, OnlyTheReleaseOfALeftPressInTheListChooses) {
  // The press that opens the list is released over it: it stays open.
  const QPoint Pentium = FindAnchor(2, "cpu").Inside;
  Move(Client, Pentium);
  Press(Client, Pentium);
  ASSERT_TRUE(List().isVisible());
  Release(List().viewport(), RowMiddle(List(), 1));
  EXPECT_TRUE(List().isVisible());
  // Nor does a right click in it choose.
  Click(List().viewport(), RowMiddle(List(), 1), Qt::RightButton);
  EXPECT_TRUE(List().isVisible());
  EXPECT_TRUE(Events.empty());
  // A left press follows the pointer; its release chooses where it ends.
  Press(List().viewport(), RowMiddle(List(), 1));
  Move(List().viewport(), RowMiddle(List(), 3));
  Release(List().viewport(), RowMiddle(List(), 3));
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 950"}));
}

TEST_F(ParamListTest, APressOutsideHidesItWritingNothing) {
  PressAnchor(2, "cpu");
  Key(Qt::Key_Down);
  Click(&Form, QPoint(200, 300));
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(Zendry->ItemText(2), CpuItemWith("Pentium 750"));
}

TEST_F(ParamListTest, APressOnTheControlClosesTheListAndIsThenHandledAsUsual) {
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  int32_t Presses = 0;
  Zendry->OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++Presses; };
  // On the check box of item 6.
  const TRect Row6 = Zendry->ItemRect(6);
  Click(Client, QPoint(Row6.Left + Zendry->CheckAreaWidth(6) / 2, (Row6.Top + Row6.Bottom) / 2));
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Presses, 1);
  EXPECT_EQ(Zendry->ItemIndex(), 6);
  EXPECT_TRUE(Zendry->ItemChecked(6));
  EXPECT_TRUE(Events.empty());
  // A press on the parameter opens the list again.
  PressAnchor(2, "cpu");
  EXPECT_TRUE(List().isVisible());
}

// As a second press on a combo box closes its list, a second press on the
// parameter closes the drop-down list and does not open it again; the
// press after that opens it.
TEST_F(ParamListTest, ASecondPressOnTheParameterClosesIt) {
  int32_t Asked = 0;
  const TParamPopupEvent Offer = Zendry->OnParamList;
  Zendry->OnParamList = [&, Offer](QObject* Sender, int32_t idx, const std::string& href, TStrings& values,
                                   bool& DoPopup) {
    ++Asked;
    Offer(Sender, idx, href, values, DoPopup);
  };
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  Key(Qt::Key_Down);
  PressAnchor(2, "cpu");
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Asked, 1);
  EXPECT_EQ(QApplication::focusWidget(), Zendry);
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(Zendry->ItemText(2), CpuItemWith("Pentium 750"));
  PressAnchor(2, "cpu");
  EXPECT_TRUE(List().isVisible());
  EXPECT_EQ(Asked, 2);
}

// A tap on a touchpad sends the press and its release at once: the release
// comes to the list's window, hidden by the press, before the press has been
// passed on. The press still lands where it was made, and its release
// follows it there.
TEST_F(ParamListTest, ATapOutsideIsPassedOnWhereItWasMadeWithItsRelease) {
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  std::vector<std::string> Input;
  Zendry->OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int32_t X, int32_t Y) {
    Input.push_back("down " + std::to_string(X) + "," + std::to_string(Y));
  };
  Zendry->OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int32_t X, int32_t Y) {
    Input.push_back("up " + std::to_string(X) + "," + std::to_string(Y));
  };
  const TRect Row6 = Zendry->ItemRect(6);
  const QPoint Box(Row6.Left + Zendry->CheckAreaWidth(6) / 2, (Row6.Top + Row6.Bottom) / 2);
  const QPoint Global = Client->mapToGlobal(Box);
  // QTest's own way into the window system, without the turn of the event
  // loop it makes after each input: the release is there before the press
  // has been passed on. The open list holds the pointer, so the press goes
  // to it through the window under the pointer, and the release to the
  // list's own window.
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  qt_handleMouseEvent(Form.windowHandle(), Form.mapFromGlobal(Global), Global, Qt::LeftButton, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, ++QTest::lastMouseTimestamp);
  ASSERT_FALSE(List().isVisible());
  qt_handleMouseEvent(List().windowHandle(), List().mapFromGlobal(Global), Global, Qt::NoButton, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, ++QTest::lastMouseTimestamp);
  QApplication::processEvents();
  const std::string At = std::to_string(Box.x()) + "," + std::to_string(Box.y());
  EXPECT_EQ(Input, (std::vector<std::string>{"down " + At, "up " + At}));
  EXPECT_EQ(Zendry->ItemIndex(), 6);
  EXPECT_TRUE(Zendry->ItemChecked(6));
  EXPECT_TRUE(Events.empty());
}

// The open list takes the pointer's moves (whether the control hears the
// pointer leave when the list opens is the platform's affair: X11 does not
// tell it). When the list closes, the hover follows the pointer: off the
// control nothing is hovered, over another parameter that one is entered.
// The pointer is moved through the platform's cursor, where the control
// reads its place.
TEST_F(ParamListTest, WhenItClosesTheHoverFollowsThePointer) {
  RecordHover();
  const QPoint Cpu = FindAnchor(2, "cpu").Inside;
  QTest::mouseMove(Client, Cpu);
  Press(Client, Cpu);
  Release(Client, Cpu);
  ASSERT_TRUE(List().isVisible());
  QTest::mouseMove(&Form, QPoint(200, 300));  // off the control
  Key(Qt::Key_Escape);
  ASSERT_FALSE(List().isVisible());
  QApplication::processEvents();
  EXPECT_EQ(Hover, (std::vector<std::string>{"enter 2 cpu", "exit -1 cpu"}));
  EXPECT_EQ(Zendry->HoverHref(), "");
  EXPECT_EQ(Zendry->HoverItem(), -1);
  EXPECT_NE(Client->cursor().shape(), Qt::PointingHandCursor);

  QTest::mouseMove(Client, Cpu);
  Press(Client, Cpu);
  Release(Client, Cpu);
  ASSERT_TRUE(List().isVisible());
  QTest::mouseMove(Client, FindAnchor(3, "keyb").Inside);
  Key(Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_FALSE(Hover.empty());
  EXPECT_EQ(Hover.back(), "enter 3 keyb");
  EXPECT_EQ(Zendry->HoverHref(), "keyb");
  EXPECT_EQ(Zendry->HoverItem(), 3);
  EXPECT_EQ(Client->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ParamListTest, AnotherWindowBecomingActiveHidesItWritingNothing) {
  PressAnchor(2, "cpu");
  Key(Qt::Key_Down);
  QWidget Other;
  Other.resize(80, 40);
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  EXPECT_FALSE(List().isVisible());
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(Zendry->ItemText(2), CpuItemWith("Pentium 750"));
}

TEST_F(ParamListTest, NearTheScreensCornerItStaysOnTheScreenAboveTheAnchor) {
  const QRect Area = Form.screen()->availableGeometry();
  // The anchor's bottom-left ends up 40 pixels from the right and bottom edges.
  const TAnchorSpot Spot = FindAnchor(2, "cpu");
  const QPoint Anchor = Client->mapToGlobal(QPoint(Spot.HitRect.Left + Zendry->CheckAreaWidth(2), Spot.HitRect.Bottom));
  Form.move(Form.pos() + QPoint(Area.right() - 40 - Anchor.x(), Area.bottom() - 40 - Anchor.y()));
  QApplication::processEvents();
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  const QRect Placed = List().geometry();
  EXPECT_TRUE(Area.contains(Placed)) << Placed.x() << "," << Placed.y() << " " << Placed.width() << "x" << Placed.height();
  EXPECT_EQ(Placed.right(), Area.right());
  EXPECT_EQ(Placed.bottom() + 1, Client->mapToGlobal(QPoint(0, Spot.HitRect.Top)).y());
}

TEST_F(ParamListTest, TheEventsReportThePressedItemAfterARightPress) {
  Zendry->SetItemIndex(5);
  PressAnchor(2, "cpu", Qt::RightButton);
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(Zendry->ItemIndex(), 5);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 800", "changed 2 cpu Pentium 750>Pentium 800"}));
  Events.clear();
  Zendry->SetItemIndex(-1);
  PressAnchor(2, "cpu", Qt::RightButton);
  Click(List().viewport(), RowMiddle(List(), 0));
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 750"}));
}

TEST_F(ParamListTest, ShowsItsEntriesInTheControlsFont) {
  TFont Large = Zendry->Font();
  Large.Size = 14;
  Zendry->SetFont(Large);
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(List().Font(), Large);
  // Seven rows of the larger font no longer fit into the hundred pixels.
  EXPECT_GT(7 * List().ItemHeight(), List().ClientHeight());
  EXPECT_EQ(List().Height(), 100);
}
