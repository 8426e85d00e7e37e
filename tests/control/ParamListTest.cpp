// The drop-down list of values: how it opens (entries, selection, size,
// place, focus), what each way of leaving it writes, and where the focus
// goes.
#include <algorithm>
#include <ostream>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "PickerFixture.h"

namespace {

std::string CpuItemWith(const std::string& Value) { return "CPU : <U><A href=\"cpu\">" + Value + "</A></U>"; }

}  // namespace

using ParamListTest = PickerTest;

TEST_F(ParamListTest, OpensUnderTheAnchorWithTheValuesAndTheCurrentOneSelected) {
  const TAnchorSpot Pentium = FindAnchor(2, "cpu");
  OpenList(2, "cpu", "Pentium 750");
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(ListEntries(), DemoProcessors);
  EXPECT_EQ(List().ItemIndex(), 0);
  // A top-level window at the anchor's bottom-left, holding the keyboard.
  EXPECT_TRUE(List().isWindow());
  EXPECT_EQ(List().geometry().topLeft(),
            Client->mapToGlobal(QPoint(Pentium.HitRect.Left + Zendry->CheckAreaWidth(2), Pentium.HitRect.Bottom)));
  EXPECT_EQ(QApplication::focusWidget(), &List());
  EXPECT_EQ(QApplication::activePopupWidget(), &List());
}

TEST_F(ParamListTest, HasAFlatOnePixelBorder) {
  OpenList(2, "cpu", "Celeron");
  const QImage Shot = List().grab().toImage();
  ASSERT_EQ(Shot.height(), 100);
  const QRgb Border = Shot.pixel(0, 50);
  for (const QPoint P : {QPoint(Shot.width() / 2, 0), QPoint(Shot.width() / 2, 99), QPoint(Shot.width() - 1, 50)})
    EXPECT_EQ(Shot.pixel(P), Border) << P.x() << "," << P.y();
  // Just inside the border is the list's own background: no second, shaded line.
  EXPECT_NE(Shot.pixel(1, 90), Border);
  EXPECT_EQ(Shot.pixel(1, 90), Shot.pixel(2, 90));
}

struct TFitCase {
  const char* Name;
  std::vector<std::string> Values;
  friend void PrintTo(const TFitCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamListFitTest : public PickerTest, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(ParamListFitTest, IsAHundredPixelsHighAndTenWiderThanItsWidestEntry) {
  const std::vector<std::string>& Values = GetParam().Values;
  OpenList(2, "cpu", "", Values);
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
                      TFitCase{"ThreeThatFit", {"AMD 650", "A much longer processor name", "x"}},
                      TFitCase{"Twenty", std::vector<std::string>(20, "Pentium 750")}),
    [](const ::testing::TestParamInfo<TFitCase>& Info) { return std::string(Info.param.Name); });

struct TCurrentCase {
  const char* Name;
  std::string Current;
  int32_t Selected;
  friend void PrintTo(const TCurrentCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamListCurrentTest : public PickerTest, public ::testing::WithParamInterface<TCurrentCase> {};

TEST_P(ParamListCurrentTest, SelectsTheFirstEntryEqualToTheCurrentValueIgnoringCase) {
  OpenList(2, "cpu", GetParam().Current, {"Pentium 750", "AMD 900", "amd 900"});
  EXPECT_EQ(List().ItemIndex(), GetParam().Selected);
}

INSTANTIATE_TEST_SUITE_P(Values, ParamListCurrentTest,
                         ::testing::Values(TCurrentCase{"Same", "Pentium 750", 0},
                                           TCurrentCase{"OtherCase", "pENTIUM 750", 0},
                                           TCurrentCase{"FirstOfTwo", "AMD 900", 1},
                                           TCurrentCase{"NotOffered", "Celeron", -1},
                                           TCurrentCase{"Prefix", "Pentium", -1},
                                           TCurrentCase{"Empty", "", -1}),
                         [](const ::testing::TestParamInfo<TCurrentCase>& Info) { return std::string(Info.param.Name); });

struct TLeaveCase {
  const char* Name;
  std::string Current;
  std::vector<Qt::Key> Keys;
  std::vector<std::string> Events;
  std::string Value;  // the cpu value afterwards
  friend void PrintTo(const TLeaveCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ParamListKeyTest : public PickerTest, public ::testing::WithParamInterface<TLeaveCase> {};

TEST_P(ParamListKeyTest, EnterWritesTheSelectionEscapeNothingAndBothGiveTheFocusBack) {
  const TLeaveCase& Case = GetParam();
  OpenList(2, "cpu", Case.Current);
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
        TLeaveCase{"EnterWithoutSelection", "Celeron", {Qt::Key_Return}, {}, "Pentium 750"},
        TLeaveCase{"EscapeAfterMoving", "Pentium 750", {Qt::Key_Down, Qt::Key_Escape}, {}, "Pentium 750"}),
    [](const ::testing::TestParamInfo<TLeaveCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ParamListTest, EnterAndAReleaseBothWriteButOnlyEnterReportsTheChange) {
  OpenList(2, "cpu", "Pentium 750");
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 800", "changed 2 cpu Pentium 750>Pentium 800"}));

  Events.clear();
  OpenList(2, "cpu", "Pentium 800");
  const TRect Third = List().ItemRect(2);
  Click(List().viewport(), QPoint(Third.Left + 5, (Third.Top + Third.Bottom) / 2));
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Zendry);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 900"}));
  EXPECT_EQ(Zendry->ItemText(2), CpuItemWith("Pentium 900"));
}

TEST_F(ParamListTest, AReleaseOnlyEndsAPressInTheList) {
  // The press that opens the list is released over it, or anywhere: the
  // list stays open and nothing is written.
  const TAnchorSpot Pentium = FindAnchor(2, "cpu");
  Zendry->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int32_t, int32_t) { OpenList(2, "cpu", "Pentium 750"); };
  Press(Client, Pentium.Inside);
  ASSERT_TRUE(List().isVisible());
  const TRect First = List().ItemRect(0);
  Release(List().viewport(), QPoint(First.Left + 5, First.Top + 3));
  EXPECT_TRUE(List().isVisible());
  EXPECT_TRUE(Events.empty());
  // A right click in it writes nothing either.
  Click(List().viewport(), QPoint(First.Left + 5, First.Top + 3), Qt::RightButton);
  EXPECT_TRUE(List().isVisible());
  EXPECT_TRUE(Events.empty());
}

TEST_F(ParamListTest, APressOutsideHidesItWritingNothing) {
  OpenList(2, "cpu", "Pentium 750");
  Key(Qt::Key_Down);
  Click(&Form, QPoint(200, 300));
  QApplication::processEvents();
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(Zendry->ItemText(2), CpuItemWith("Pentium 750"));
}

TEST_F(ParamListTest, APressOnTheControlClosesTheListAndIsThenHandledAsUsual) {
  int32_t Presses = 0;
  Zendry->OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++Presses; };
  OpenList(2, "cpu", "Pentium 750");
  const TRect Row6 = Zendry->ItemRect(6);
  Click(Client, QPoint(Row6.Right - 10, (Row6.Top + Row6.Bottom) / 2));
  QApplication::processEvents();
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Presses, 1);
  EXPECT_EQ(Zendry->ItemIndex(), 6);
  EXPECT_TRUE(Events.empty());
}

TEST_F(ParamListTest, AnotherWindowBecomingActiveHidesItWritingNothing) {
  OpenList(2, "cpu", "Pentium 750");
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
  OpenList(2, "cpu", "Pentium 750");
  const QRect Placed = List().geometry();
  EXPECT_TRUE(Area.contains(Placed)) << Placed.x() << "," << Placed.y() << " " << Placed.width() << "x" << Placed.height();
  EXPECT_EQ(Placed.right(), Area.right());
  EXPECT_EQ(Placed.bottom() + 1, Client->mapToGlobal(QPoint(0, Spot.HitRect.Top)).y());
}
