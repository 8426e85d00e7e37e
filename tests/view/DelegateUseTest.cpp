// TZendryDelegate as model/view code meets it: selection modes and
// modifiers on a press, disabled items, a delegate installed in a second
// view, typing to find a row.
#include <QApplication>
#include <QLayout>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "ViewFixture.h"

namespace {

// A fixture whose hooks offer no values: a press on a parameter is reported
// (paramClicked) and opens nothing.
void NoPickers(ViewFixture& F) {
  F.MenuValues.clear();
  F.ListValues.clear();
}

std::vector<int> SelectedRows(const QAbstractItemView& View) {
  std::vector<int> Rows;
  for (const QModelIndex& I : View.selectionModel()->selectedIndexes()) Rows.push_back(I.row());
  std::sort(Rows.begin(), Rows.end());
  return Rows;
}

void PressWith(ViewFixture& F, QPoint At, Qt::KeyboardModifiers Mods) {
  QWindow* Window = F.Window->windowHandle();
  const QPoint P = F.View->viewport()->mapTo(F.Window.get(), At);
  QTest::mousePress(Window, Qt::LeftButton, Mods, P);
  QTest::mouseRelease(Window, Qt::LeftButton, Mods, P);
  F.Settle();
}

// --- Selection ---------------------------------------------------------------------------

// A press on a parameter selects its row as a press anywhere on the row
// does, in each selection mode and with Shift or Ctrl held; the parameter's
// press follows.
struct TSelectCase {
  const char* Name;
  QAbstractItemView::SelectionMode Mode;
  Qt::KeyboardModifiers Mods;
  std::vector<int> Selected;  // after a click on "Last row", then the press on row 0's parameter
};

void PrintTo(const TSelectCase& C, std::ostream* Os) { *Os << C.Name; }

class DelegateSelectTest : public ::testing::TestWithParam<TSelectCase> {};

TEST_P(DelegateSelectTest, APressOnAParameterSelectsAsAPressElsewhereOnTheRow) {
  const TSelectCase& C = GetParam();
  for (const bool OnParam : {false, true}) {
    SCOPED_TRACE(OnParam ? "on the parameter" : "beside it");
    ViewFixture F(TViewKind::List);
    NoPickers(F);
    F.View->setSelectionMode(C.Mode);
    const QModelIndex Case = F.CaseIndex();
    const QPoint Param = F.ParamPixel(Case);
    ASSERT_GE(Param.x(), 0);
    const QRect Row = F.View->visualRect(Case);
    const QPoint Beside(Row.right() - 4, Row.center().y());  // right of "here"
    ASSERT_EQ(F.Delegate->ParamAt(Beside), "");
    F.Click(F.View->visualRect(Case.siblingAtRow(3)).center());
    PressWith(F, OnParam ? Param : Beside, C.Mods);
    EXPECT_EQ(SelectedRows(*F.View), C.Selected);
    EXPECT_EQ(F.View->currentIndex(), Case);
    EXPECT_EQ(F.Events, OnParam ? std::vector<std::string>{"clicked case"} : std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, DelegateSelectTest,
                         ::testing::Values(TSelectCase{"Single", QAbstractItemView::SingleSelection, {}, {0}},
                                           TSelectCase{"Extended", QAbstractItemView::ExtendedSelection, {}, {0}},
                                           TSelectCase{"ExtendedCtrl", QAbstractItemView::ExtendedSelection,
                                                       Qt::ControlModifier, {0, 3}},
                                           TSelectCase{"ExtendedShift", QAbstractItemView::ExtendedSelection,
                                                       Qt::ShiftModifier, {0, 1, 2, 3}},
                                           TSelectCase{"Multi", QAbstractItemView::MultiSelection, {}, {0, 3}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The view's pressed signal comes for a press on a parameter too, as for
// a press anywhere on an item.
TEST(DelegateSelect, TheViewReportsThePressOnAParameter) {
  ViewFixture F(TViewKind::Tree);
  NoPickers(F);
  QSignalSpy Pressed(F.View, &QAbstractItemView::pressed);
  F.Click(F.ParamPixel(F.CaseIndex()));
  ASSERT_EQ(Pressed.count(), 1);
  EXPECT_EQ(Pressed[0][0].value<QModelIndex>(), F.CaseIndex());
  EXPECT_EQ(F.Events, std::vector<std::string>{"clicked case"});
  EXPECT_EQ(F.View->currentIndex(), F.CaseIndex());
}

// --- Disabled items ------------------------------------------------------------------------

// A disabled item draws its parameters (in the disabled text colour) but,
// as the rest of the item, they take no hover, no press and no keys.
TEST(DelegateDisabled, ADisabledItemsParametersAreNotHoveredOrPressed) {
  for (const TViewKind Kind : {TViewKind::List, TViewKind::Tree, TViewKind::Table}) {
    SCOPED_TRACE(ViewName(Kind));
    ViewFixture F(Kind);
    NoPickers(F);
    const QModelIndex Case = F.CaseIndex();
    const QPoint At = F.ParamPixel(Case);
    ASSERT_GE(At.x(), 0);
    QStandardItem* Item = F.Standard->itemFromIndex(Case);
    Item->setEnabled(false);
    F.Settle();
    EXPECT_EQ(F.ParamPixel(Case).x(), -1);  // not in the parameter colour
    EXPECT_EQ(F.Delegate->ParamAt(At), "case");
    F.Move(At);
    EXPECT_EQ(F.Delegate->HoverHref(), "");
    EXPECT_NE(F.View->viewport()->cursor().shape(), Qt::PointingHandCursor);
    F.Click(At);
    QTest::mouseDClick(F.Window->windowHandle(), Qt::LeftButton, {}, F.View->viewport()->mapTo(F.Window.get(), At));
    F.Settle();
    EXPECT_EQ(F.Events, std::vector<std::string>{});
    // Enabled again, the same press is the parameter's.
    Item->setEnabled(true);
    F.Settle();
    F.Move(At);
    EXPECT_EQ(F.Delegate->HoverHref(), "case");
    F.Click(At);
    EXPECT_EQ(F.Events, std::vector<std::string>{"clicked case"});
  }
}

// --- A second view -----------------------------------------------------------------------------

// The delegate serves the view it was made with. Installed in another view
// too, it draws the markup there, but the hover and the presses are the
// first view's only: the other view's presses are its items' own.
TEST(DelegateTwoViews, ASecondViewDrawsTheMarkupWithoutTheFirstViewsParameters) {
  ViewFixture F(TViewKind::List);
  NoPickers(F);
  F.Delegate->SetHoverColor(clYellow);
  auto* Second = new QListView;
  Second->setModel(F.Model);
  Second->setItemDelegate(F.Delegate);
  F.Window->layout()->addWidget(Second);
  F.Settle();
  const QModelIndex Case = F.CaseIndex();
  const QPoint InSecond = ViewInput::ParamPixel(*Second, Case);
  ASSERT_GE(InSecond.x(), 0) << "the second view draws no parameter";
  const QImage Before = ViewInput::Grab(*Second);
  // Hovered in the first view: the second view's picture does not change.
  F.Move(F.ParamPixel(Case));
  ASSERT_EQ(F.Delegate->HoverHref(), "case");
  EXPECT_EQ(ViewInput::Grab(*Second), Before);
  F.Move(F.View->visualRect(F.PlainIndex()).center());
  const QModelIndex FirstsCurrent = F.View->currentIndex();
  // A press in the second view is not taken for the first view's parameter.
  ViewInput::Press(*F.Window, *Second, InSecond);
  ViewInput::Release(*F.Window, *Second, InSecond);
  EXPECT_EQ(F.Events, std::vector<std::string>{});
  EXPECT_EQ(Second->currentIndex(), Case);
  EXPECT_EQ(F.View->currentIndex(), FirstsCurrent);
  EXPECT_FALSE(F.View->selectionModel()->hasSelection());
}

}  // namespace
