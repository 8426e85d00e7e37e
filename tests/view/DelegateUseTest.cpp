// TZendryDelegate as model/view code meets it: selection modes and
// modifiers on a press, disabled items, a delegate installed in a second
// view, typing to find a row.
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolTip>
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
  const QPoint At = F.ParamPixel(F.CaseIndex());
  F.Click(At);
  ASSERT_EQ(Pressed.count(), 1);
  EXPECT_EQ(Pressed[0][0].value<QModelIndex>(), F.CaseIndex());
  EXPECT_EQ(F.Events, std::vector<std::string>{"clicked case"});
  EXPECT_EQ(F.View->currentIndex(), F.CaseIndex());
  // A double click on it, on an editable item, presses it again and opens no editor.
  F.Standard->itemFromIndex(F.CaseIndex())->setEditable(true);
  QTest::mouseDClick(F.Window->windowHandle(), Qt::LeftButton, {}, F.View->viewport()->mapTo(F.Window.get(), At));
  F.Settle();
  EXPECT_EQ(F.View->viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(F.Events.size(), 3u);  // the first press, and each of the double click's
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
  // Nor are its hints the first view's.
  F.Delegate->SetParamHint(true);
  F.Delegate->OnParamHint = [](QObject*, const std::string& href, std::string& hint, bool&) { hint = "about " + href; };
  QHelpEvent Over(QEvent::ToolTip, InSecond, Second->viewport()->mapToGlobal(InSecond));
  QApplication::sendEvent(Second->viewport(), &Over);
  EXPECT_NE(QToolTip::text().toStdString(), "about case");
  QToolTip::hideText();
}

}  // namespace

namespace {

// --- Typing to find a row ------------------------------------------------------------------------

void TypeAfterAPause(ViewFixture& F, Qt::Key Key) {
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  F.Key(Key);
}

// A view finds the row whose display text starts with what is typed; for
// markup rows the text is the one they show, without tags, entities decoded.
TEST(DelegateSearch, TypingFindsARowByTheTextItShows) {
  const int Interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(100);
  for (const TViewKind Kind : {TViewKind::List, TViewKind::Tree, TViewKind::Table}) {
    SCOPED_TRACE(ViewName(Kind));
    ViewFixture F(Kind);
    const QModelIndex Case = F.CaseIndex();
    F.Standard->itemFromIndex(Case.siblingAtRow(1))->setText("<b>Group</b> one");
    F.Standard->itemFromIndex(Case.siblingAtRow(3))->setText("&lt;tag&gt; row");
    F.View->setCurrentIndex(Case);
    F.Settle();
    TypeAfterAPause(F, Qt::Key_G);
    EXPECT_EQ(F.View->currentIndex(), Case.siblingAtRow(1));  // "Group one", not "<b>…"
    TypeAfterAPause(F, Qt::Key_Less);
    EXPECT_EQ(F.View->currentIndex(), Case.siblingAtRow(3));  // "<tag> row"
    // From the last row round to the first; letters typed at once add up.
    TypeAfterAPause(F, Qt::Key_C);
    F.Key(Qt::Key_P);
    EXPECT_EQ(F.View->currentIndex(), Case.siblingAtRow(2));  // "CPU P 650 MHz"
    // Where a typed key opens the editor, it does, and finds nothing.
    F.Standard->itemFromIndex(Case.siblingAtRow(2))->setEditable(true);
    F.View->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    TypeAfterAPause(F, Qt::Key_G);
    EXPECT_EQ(F.View->currentIndex(), Case.siblingAtRow(2));
    const auto* Editor = F.View->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(Editor, nullptr);
    EXPECT_TRUE(Editor->isVisible());
  }
  QApplication::setKeyboardInputInterval(Interval);
}

// --- Values that are not strings ----------------------------------------------------------------

// A number in the display role shows as a plain delegate shows it (the
// view's locale, six digits); what is pointed at and told as cut is that
// text too, and the cell is laid out once, as a cell with a line break is.
TEST(DelegateValues, ANumberIsShownPointedAtAndKeptAsTheViewShowsIt) {
  ViewFixture F(TViewKind::Table);
  auto* Table = static_cast<QTableView*>(F.View);
  const double Pi = 3.14159265358979;
  const QModelIndex Number = F.CaseIndex().siblingAtRow(2);
  F.Standard->itemFromIndex(Number)->setData(Pi, Qt::DisplayRole);
  F.Standard->itemFromIndex(F.PlainIndex())->setText("one\ntwo <a href=\"x\">p</a>");
  QLocale Locale = F.View->locale();
  Locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const QString Shown = QStyledItemDelegate().displayText(Pi, Locale);
  const QFontMetrics Metrics(F.View->font());
  Table->setColumnWidth(1, Metrics.horizontalAdvance(Shown) + 30);
  ASSERT_LT(Metrics.horizontalAdvance(Shown) + 30, Metrics.horizontalAdvance(QString::number(Pi, 'g', 15)));
  F.Settle();
  EXPECT_EQ(F.Delegate->PlainText(Number), Shown.toStdString());
  const QPoint At = F.View->visualRect(Number).center();
  QHelpEvent Over(QEvent::ToolTip, At, F.View->viewport()->mapToGlobal(At));
  QApplication::sendEvent(F.View->viewport(), &Over);
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
  QToolTip::hideText();
  F.View->viewport()->repaint();
  const int64_t Made = F.Delegate->LayoutsMade();
  for (const QModelIndex& I : {Number, F.PlainIndex()}) {
    F.Move(F.View->visualRect(I).center());
    F.View->viewport()->repaint();
  }
  EXPECT_EQ(F.Delegate->LayoutsMade(), Made);
}

}  // namespace

namespace {

// --- A delegate for one column ---------------------------------------------------------------------

// Installed for one column of a table, the delegate's keys are those of
// that column's items: on another column Alt+Right and Alt+Left move the
// current item as they do in a table without it.
TEST(DelegateColumn, TheParameterKeysAreTheColumnsOnly) {
  ViewFixture F(TViewKind::Table);
  QStyledItemDelegate Plain;
  F.View->setItemDelegate(&Plain);
  F.View->setItemDelegateForColumn(1, F.Delegate);
  F.Settle();
  const QModelIndex Case = F.CaseIndex();  // column 1
  F.View->setCurrentIndex(Case.siblingAtColumn(0));
  F.Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(F.View->currentIndex(), Case);
  EXPECT_EQ(F.Delegate->ParamFocus(), -1);
  F.Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(F.View->currentIndex(), Case);
  EXPECT_EQ(F.Delegate->ParamFocus(), 0);
  // Back on the other column, the parameter focus is gone with the current item.
  F.Key(Qt::Key_Left);
  EXPECT_EQ(F.View->currentIndex(), Case.siblingAtColumn(0));
  EXPECT_EQ(F.Delegate->ParamFocus(), -1);
  F.Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(F.View->currentIndex(), Case);
  F.View->setItemDelegate(nullptr);
}

// --- Colours of a view without the focus --------------------------------------------------------

// A view without the keyboard focus draws its items in the palette's
// Inactive group (the style's selection, a plain delegate's text): the
// markup's text takes its colours from that group too.
TEST(DelegateColours, AViewWithoutTheFocusDrawsItsTextInTheInactiveColours) {
  ViewFixture F(TViewKind::List);
  QPalette Palette = F.View->palette();
  Palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(220, 220, 220));
  Palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(255, 0, 0));
  F.View->setPalette(Palette);
  auto* Other = new QLineEdit;
  F.Window->layout()->addWidget(Other);
  const QModelIndex Plain = F.PlainIndex();
  F.View->setCurrentIndex(Plain);
  F.View->selectionModel()->select(Plain, QItemSelectionModel::ClearAndSelect);
  Other->setFocus();
  F.Settle();
  ASSERT_FALSE(F.View->hasFocus());
  auto RedPixels = [&F, &Plain] {
    const QImage Picture = F.Grab();
    const QRect Cell = F.View->visualRect(Plain);
    int N = 0;
    for (int X = Cell.left(); X <= Cell.right(); ++X)
      for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) {
        const QRgb P = Picture.pixel(X, Y);
        N += qRed(P) > 200 && qGreen(P) < 90 && qBlue(P) < 90;
      }
    return N;
  };
  const int Ours = RedPixels();
  QStyledItemDelegate PlainDelegate;
  F.View->setItemDelegate(&PlainDelegate);
  const int Theirs = RedPixels();
  F.View->setItemDelegate(nullptr);
  ASSERT_GT(Theirs, 10);
  EXPECT_GT(Ours, Theirs / 2);
}

}  // namespace

namespace {

// --- A sorting and filtering proxy --------------------------------------------------------------

// Between the model and the view a proxy sorts and filters while the menu
// or the list is open: the choice lands in the source row that was pressed.
TEST(DelegateProxy, AChoiceLandsInThePressedSourceRowWhateverTheProxyDid) {
  TResettableModel Source;
  for (const char* Row : {"Case <a href=\"case\">Desktop</a> here", "Plain row", "CPU <a href=\"cpu\">P 650</a> MHz",
                          "Last row"})
    Source.appendRow(new QStandardItem(QString::fromUtf8(Row)));
  QSortFilterProxyModel Proxy;
  Proxy.setSourceModel(&Source);
  Proxy.setDynamicSortFilter(true);
  Proxy.sort(0);  // "CPU…", "Case…", "Last row", "Plain row"
  ViewFixture F(TViewKind::List, &Proxy);
  const QModelIndex Case = Proxy.mapFromSource(Source.index(0, 0));
  const QPoint At = F.ParamPixel(Case);
  ASSERT_GE(At.x(), 0);
  F.Move(At);
  F.AnswerMenu([&](QMenu& Menu) {
    Proxy.sort(0, Qt::DescendingOrder);
    Proxy.setFilterFixedString("e");  // drops "CPU…"
    Menu.setActiveAction(Menu.actions()[1]);
    QTest::keyClick(&Menu, Qt::Key_Return);
  });
  F.Press(At);
  F.Release(At);
  F.Settle();
  EXPECT_EQ(Source.item(0)->text(), "Case <a href=\"case\">Midi tower</a> here");
  EXPECT_EQ(Source.item(1)->text(), "Plain row");
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked case", "changed case Desktop>Midi tower"}));

  // The list: sorted the other way while it is open, then chosen from.
  Proxy.setFilterFixedString("");
  F.View->selectionModel()->clear();
  F.Settle();
  const QModelIndex Cpu = Proxy.mapFromSource(Source.index(2, 0));
  F.Click(F.ParamPixel(Cpu));
  ASSERT_TRUE(F.Delegate->ParamListBox() && F.Delegate->ParamListBox()->isVisible());
  Proxy.sort(0, Qt::AscendingOrder);
  F.Key(Qt::Key_Down);
  F.Key(Qt::Key_Return);
  EXPECT_EQ(Source.item(2)->text(), "CPU <a href=\"cpu\">P 750</a> MHz");
  EXPECT_EQ(Source.item(0)->text(), "Case <a href=\"case\">Midi tower</a> here");
  EXPECT_EQ(F.Events.back(), "changed cpu P 650>P 750");
  F.View->setModel(nullptr);
}

}  // namespace

namespace {

// --- Items moving under a pointer that stays -------------------------------------------------------

// Scrolled with the wheel, or its column resized with the view, the items
// move under a pointer that does not: the hover (and the hand cursor) is
// what is under the pointer then, as the view's own hover follows.
TEST(DelegateHoverStill, AScrollOrAResizeUnderThePointerMovesTheHover) {
  {
    SCOPED_TRACE("the wheel");
    ViewFixture F(TViewKind::List);
    for (int Row = 4; Row < 60; ++Row)
      F.Standard->appendRow(new QStandardItem(Row % 2 ? QString("Plain %1").arg(Row)
                                                      : QString("Row %1 <a href=\"r\">value</a>").arg(Row)));
    F.Settle();
    const QPoint At = F.ParamPixel(F.CaseIndex());
    F.Move(At);
    ASSERT_EQ(F.Delegate->HoverHref(), "case");
    // One notch: three rows on, "Last row" (row 3) comes under the pointer.
    QWheelEvent Wheel(At, F.View->viewport()->mapToGlobal(At), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(F.View->viewport(), &Wheel);
    F.Settle();
    ASSERT_GT(F.View->verticalScrollBar()->value(), 0);
    const QModelIndex Under = F.View->indexAt(At);
    ASSERT_NE(Under, F.CaseIndex());
    EXPECT_EQ(F.Delegate->HoverHref(), F.Delegate->ParamAt(At));
    EXPECT_EQ(F.Delegate->HoverIndex(), F.Delegate->ParamAt(At).empty() ? QModelIndex() : Under);
    EXPECT_EQ(F.View->viewport()->cursor().shape() == Qt::PointingHandCursor, !F.Delegate->ParamAt(At).empty());
  }
  {
    SCOPED_TRACE("the stretched column");
    ViewFixture F(TViewKind::Tree);
    auto* Tree = static_cast<QTreeView*>(F.View);
    Tree->setHeaderHidden(false);
    Tree->header()->setStretchLastSection(true);
    F.Standard->itemFromIndex(F.CaseIndex())->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    F.Settle();
    const QPoint At = F.ParamPixel(F.CaseIndex());
    F.Move(At);
    ASSERT_EQ(F.Delegate->HoverHref(), "case");
    F.Window->resize(F.Window->width() + 200, F.Window->height());
    F.Settle();
    ASSERT_EQ(F.Delegate->ParamAt(At), "");  // the anchor went right with the cell's edge
    EXPECT_EQ(F.Delegate->HoverHref(), "");
    EXPECT_FALSE(F.Delegate->HoverIndex().isValid());
    EXPECT_NE(F.View->viewport()->cursor().shape(), Qt::PointingHandCursor);
  }
}

}  // namespace

namespace {

// --- Style sheets -------------------------------------------------------------------------------------

// A style sheet's item rules (a background, a text colour, their :selected
// state), on the view or on a window around it, look as they do with a
// plain delegate: the style draws the cell, the markup takes its text colour.
TEST(DelegateStyleSheet, TheItemRulesLookAsWithAPlainDelegate) {
  struct TCase {
    const char* Sheet;
    bool OnTheWindow;
    bool Selected;
    std::function<bool(QRgb)> Looked;  // the pixels looked for in the cell
    int AtLeast;                       // that many, with a plain delegate and with this one
  };
  const QRgb Blue = qRgb(0, 0, 255);
  auto IsBlue = [Blue](QRgb P) { return P == Blue; };
  auto IsRed = [](QRgb P) { return qRed(P) > 200 && qGreen(P) < 90 && qBlue(P) < 90; };
  auto IsWhite = [](QRgb P) { return qRed(P) > 240 && qGreen(P) > 240 && qBlue(P) > 240; };
  const std::vector<TCase> Cases = {
      {"QListView::item { background: rgb(0, 0, 255); }", true, false, IsBlue, 1000},
      {"QListView::item { color: rgb(255, 0, 0); }", true, false, IsRed, 10},
      {"QListView::item { color: rgb(255, 0, 0); }", false, false, IsRed, 10},
      {"QListView::item:selected { background: rgb(255, 255, 0); color: rgb(255, 0, 0); }", false, true, IsRed, 10},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::string(C.Sheet) + (C.OnTheWindow ? " on the window" : " on the view"));
    ViewFixture F(TViewKind::List);
    (C.OnTheWindow ? static_cast<QWidget*>(F.Window.get()) : F.View)->setStyleSheet(C.Sheet);
    const QModelIndex Plain = F.PlainIndex();
    if (C.Selected) {
      F.View->setCurrentIndex(Plain);
      F.View->selectionModel()->select(Plain, QItemSelectionModel::ClearAndSelect);
    } else {
      F.View->setCurrentIndex(F.CaseIndex().siblingAtRow(3));
    }
    F.Settle();
    auto Count = [&](const std::function<bool(QRgb)>& Is) {
      const QImage Picture = F.Grab();
      const QRect Cell = F.View->visualRect(Plain);
      int N = 0;
      for (int X = Cell.left(); X <= Cell.right(); ++X)
        for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) N += Is(Picture.pixel(X, Y));
      return N;
    };
    const int Ours = Count(C.Looked);
    const int OursWhite = Count(IsWhite);
    QStyledItemDelegate PlainDelegate;
    F.View->setItemDelegate(&PlainDelegate);
    ASSERT_GE(Count(C.Looked), C.AtLeast) << "a plain delegate shows otherwise";
    F.View->setItemDelegate(nullptr);
    EXPECT_GE(Ours, C.AtLeast);
    if (C.Selected) {
      EXPECT_EQ(OursWhite, 0);  // no highlighted-text white on the yellow
    }
  }
}

// The colour a style sheet gives follows it when it changes, on the view or
// on the window around it.
TEST(DelegateStyleSheet, AChangedStyleSheetsColourIsTheTextsColour) {
  ViewFixture F(TViewKind::List);
  F.View->setCurrentIndex(F.CaseIndex().siblingAtRow(3));
  // Pixels of the cell near the colour (the text is smoothed at its edges).
  auto Pixels = [&F](QRgb Colour) {
    const QImage Picture = F.Grab();
    const QRect Cell = F.View->visualRect(F.PlainIndex());
    int N = 0;
    for (int X = Cell.left(); X <= Cell.right(); ++X)
      for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) {
        const QRgb P = Picture.pixel(X, Y);
        N += std::abs(qRed(P) - qRed(Colour)) < 90 && std::abs(qGreen(P) - qGreen(Colour)) < 90 &&
             std::abs(qBlue(P) - qBlue(Colour)) < 90;
      }
    return N;
  };
  const QRgb Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255);
  F.Window->setStyleSheet("QListView::item { color: rgb(255, 0, 0); }");
  F.Settle();
  EXPECT_GT(Pixels(Red), 10);
  F.Window->setStyleSheet("QListView::item { color: rgb(0, 0, 255); }");
  F.Settle();
  EXPECT_EQ(Pixels(Red), 0);
  EXPECT_GT(Pixels(Blue), 10);
  F.View->setStyleSheet("QListView::item { color: rgb(255, 0, 0); }");
  F.Settle();
  EXPECT_GT(Pixels(Red), 10);
  EXPECT_EQ(Pixels(Blue), 0);
}

}  // namespace

namespace {

// --- Editing -----------------------------------------------------------------------------------------

// A click on a selected editable item opens its editor (SelectedClicked);
// a click on one of its parameters is the parameter's and opens none.
TEST(DelegateEditing, AClickOnASelectedItemsParameterOpensNoEditor) {
  for (const bool OnParam : {true, false}) {
    SCOPED_TRACE(OnParam ? "on the parameter" : "beside it");
    ViewFixture F(TViewKind::List);
    NoPickers(F);
    F.View->setEditTriggers(QAbstractItemView::SelectedClicked);
    const QModelIndex Case = F.CaseIndex();
    F.Standard->itemFromIndex(Case)->setEditable(true);
    const QPoint Param = F.ParamPixel(Case);
    const QRect Row = F.View->visualRect(Case);
    const QPoint Beside(Row.right() - 4, Row.center().y());
    QSignalSpy Clicked(F.View, &QAbstractItemView::clicked);
    F.Click(Beside);  // selects it
    ASSERT_TRUE(F.View->selectionModel()->isSelected(Case));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    F.Click(OnParam ? Param : Beside);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    F.Settle();
    const auto* Editor = F.View->viewport()->findChild<QLineEdit*>();
    EXPECT_EQ(Editor != nullptr && Editor->isVisible(), !OnParam);
    EXPECT_EQ(Clicked.count(), 2);  // the view reports both clicks
    EXPECT_EQ(F.Events, OnParam ? std::vector<std::string>{"clicked case"} : std::vector<std::string>{});
  }
}

}  // namespace
