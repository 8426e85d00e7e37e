// TZendryDelegate in a QListView, a QTreeView and a QTableView, driven as a
// person would: pixels, the pointer, presses, menus, lists and keys.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include "ViewFixture.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/view/ZendryAccessibleModel.h"

namespace {

class DelegateTest : public ::testing::TestWithParam<TViewKind> {
 protected:
  ViewFixture F{GetParam()};
};

// Presses the "case" anchor where it is drawn; the menu's choice is Choice.
void ChooseFromMenu(ViewFixture& F, const QModelIndex& Index, int Choice) {
  const QPoint At = F.ParamPixel(Index);
  ASSERT_GE(At.x(), 0);
  F.Move(At);
  F.AnswerMenu([Choice](QMenu& Menu) { Menu.setActiveAction(Menu.actions()[Choice]), QTest::keyClick(&Menu, Qt::Key_Return); });
  F.Press(At);
  F.Release(At);
}

TEST_P(DelegateTest, ParametersAreDrawnInTheParameterColourWithinTheirCell) {
  const QModelIndex Case = F.CaseIndex();
  const QPoint At = F.ParamPixel(Case);
  ASSERT_GE(At.x(), 0) << "no green pixel in the cell of the parameter";
  EXPECT_TRUE(F.View->visualRect(Case).contains(At));
  // The plain row shows no parameter colour, but it shows text.
  EXPECT_EQ(F.ParamPixel(F.PlainIndex()).x(), -1);
  // What is under the green pixel is the parameter.
  EXPECT_EQ(F.Delegate->ParamAt(At), "case");
}

TEST_P(DelegateTest, ASelectedRowDrawsItsParametersInTheHighlightedTextColour) {
  const QModelIndex Case = F.CaseIndex();
  F.View->setCurrentIndex(Case);
  F.View->selectionModel()->select(Case, QItemSelectionModel::ClearAndSelect);
  F.Settle();
  EXPECT_EQ(F.ParamPixel(Case).x(), -1);
  const QImage Picture = F.Grab();
  const QRect Cell = F.View->visualRect(Case);
  // The style's selection fills the cell (its most common colour, not the
  // base), and the text is drawn over it in the highlighted text's colour.
  const QColor Text = F.View->palette().color(QPalette::HighlightedText);
  std::map<QRgb, int> Colours;
  int TextPixels = 0;
  for (int X = Cell.left(); X <= Cell.right(); ++X)
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) {
      const QRgb P = Picture.pixel(X, Y);
      ++Colours[P];
      TextPixels += P == Text.rgb();
    }
  const auto Fill = std::max_element(Colours.begin(), Colours.end(),
                                     [](const auto& A, const auto& B) { return A.second < B.second; });
  EXPECT_NE(Fill->first, F.View->palette().color(QPalette::Base).rgb());
  EXPECT_GT(TextPixels, 10);
}

// On the highlight the parameter is underlined, and the text around it is
// not: the two stay told apart without the parameter colour.
TEST_P(DelegateTest, ASelectedRowUnderlinesItsParametersOnly) {
  const QModelIndex Case = F.CaseIndex();
  QRect Anchor;
  ASSERT_EQ(F.Delegate->ParamAt(F.ParamPixel(Case), nullptr, nullptr, &Anchor), "case");
  F.View->setCurrentIndex(Case);
  F.View->selectionModel()->select(Case, QItemSelectionModel::ClearAndSelect);
  F.Settle();
  const QImage Picture = F.Grab();
  const QRgb Text = F.View->palette().color(QPalette::HighlightedText).rgb();
  const QRect Cell = F.View->visualRect(Case);
  // How much of the line Y from X0 to X1 is in the highlighted text's colour.
  auto Covered = [&](int Y, int X0, int X1) {
    int N = 0;
    for (int X = X0; X <= X1; ++X) N += Picture.pixel(X, Y) == Text;
    return double(N) / std::max(1, X1 - X0 + 1);
  };
  int Line = -1;
  for (int Y = Anchor.top(); Y <= std::min(Anchor.bottom() + 2, Cell.bottom()); ++Y)
    if (Covered(Y, Anchor.left() + 1, Anchor.right() - 1) > 0.9) Line = Y;
  ASSERT_GE(Line, 0) << "no underline under the parameter";
  // "Case " before it has none.
  EXPECT_LT(Covered(Line, Cell.left() + 6, Anchor.left() - 4), 0.5);
}

TEST_P(DelegateTest, HoverShowsTheHandCursorAndGivesItBackOffTheParameter) {
  QWidget* Viewport = F.View->viewport();
  const QPoint At = F.ParamPixel(F.CaseIndex());
  F.Move(At);
  EXPECT_EQ(F.Delegate->HoverHref(), "case");
  EXPECT_EQ(F.Delegate->HoverIndex(), F.CaseIndex());
  EXPECT_EQ(Viewport->cursor().shape(), Qt::PointingHandCursor);
  const QRect Plain = F.View->visualRect(F.PlainIndex());
  F.Move(Plain.center());
  EXPECT_EQ(F.Delegate->HoverHref(), "");
  EXPECT_FALSE(Viewport->testAttribute(Qt::WA_SetCursor));
}

int YellowPixels(const QImage& Picture, const QRect& Cell) {
  int N = 0;
  for (int X = Cell.left(); X <= Cell.right(); ++X)
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) N += Picture.pixel(X, Y) == qRgb(255, 255, 0);
  return N;
}

TEST_P(DelegateTest, TheHoveredParameterTakesTheHoverColourUntilThePointerLeaves) {
  F.Delegate->SetHoverColor(clYellow);
  const QRect Cell = F.View->visualRect(F.CaseIndex());
  const QPoint At = F.ParamPixel(F.CaseIndex());
  const QImage Before = F.Grab();
  EXPECT_EQ(YellowPixels(Before, Cell), 0);
  F.Move(At);
  const QImage Hovered = F.Grab();
  // The anchor's box, not the whole cell, and no other row.
  EXPECT_GT(YellowPixels(Hovered, Cell), 20);
  EXPECT_LT(YellowPixels(Hovered, Cell), Cell.width() * Cell.height() / 3);
  EXPECT_EQ(YellowPixels(Hovered, F.View->viewport()->rect()), YellowPixels(Hovered, Cell));
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(F.View->viewport(), &Leave);
  F.Settle();
  EXPECT_EQ(F.Delegate->HoverHref(), "");
  EXPECT_EQ(F.Grab(), Before);
}

TEST_P(DelegateTest, AMenuChoiceIsWrittenIntoTheModelAndReported) {
  ChooseFromMenu(F, F.CaseIndex(), 1);
  F.Settle();
  EXPECT_EQ(F.Text(F.CaseIndex()), "Case <a href=\"case\">Midi tower</a> here");
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked case", "changed case Desktop>Midi tower"}));
  EXPECT_EQ(F.View->currentIndex(), F.CaseIndex());
}

TEST_P(DelegateTest, TheMenuMarksTheCurrentValueOnly) {
  const QPoint At = F.ParamPixel(F.CaseIndex());
  ASSERT_GE(At.x(), 0);
  F.Move(At);
  std::vector<bool> Checked;
  F.AnswerMenu([&Checked](QMenu& Menu) {
    for (const QAction* Action : Menu.actions()) Checked.push_back(Action->isChecked());
    QTest::keyClick(&Menu, Qt::Key_Escape);
  });
  F.Press(At);
  F.Release(At);
  F.Settle();
  EXPECT_EQ(Checked, (std::vector<bool>{true, false, false}));  // "Desktop", the value shown
}

TEST_P(DelegateTest, ChoosingTheValueThatIsThereWritesAndReportsNothing) {
  QSignalSpy Changes(F.Model, &QAbstractItemModel::dataChanged);
  ChooseFromMenu(F, F.CaseIndex(), 0);
  F.Settle();
  EXPECT_EQ(Changes.count(), 0);
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked case"}));
}

TEST_P(DelegateTest, AListChoiceWithEnterIsWrittenBackAndTheViewGetsTheKeyboardBack) {
  const QModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
  const QPoint At = F.ParamPixel(Cpu);
  ASSERT_GE(At.x(), 0);
  F.Click(At);
  TPopupListBox* List = F.Delegate->ParamListBox();
  ASSERT_NE(List, nullptr);
  ASSERT_TRUE(List->isVisible());
  EXPECT_EQ(List->ItemIndex(), 1);  // the current value, "P 650"
  F.Key(Qt::Key_Down);
  F.Key(Qt::Key_Return);
  EXPECT_FALSE(List->isVisible());
  EXPECT_EQ(F.Text(Cpu), "CPU <a href=\"cpu\">P 750</a> MHz");
  EXPECT_EQ(F.Events.back(), "changed cpu P 650>P 750");
  EXPECT_TRUE(F.View->hasFocus());
}

TEST_P(DelegateTest, EscapeClosesTheListWritingNothing) {
  const QModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
  const QString Before = F.Text(Cpu);
  F.Click(F.ParamPixel(Cpu));
  ASSERT_TRUE(F.Delegate->ParamListBox()->isVisible());
  F.Key(Qt::Key_Escape);
  EXPECT_FALSE(F.Delegate->ParamListBox()->isVisible());
  EXPECT_EQ(F.Text(Cpu), Before);
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked cpu"}));
}

// A second press on the parameter closes its list, as on a combo box,
// instead of opening it again; the press after that opens it.
TEST_P(DelegateTest, ASecondPressOnTheParameterClosesTheList) {
  const QModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
  const QPoint At = F.ParamPixel(Cpu);
  F.Click(At);
  ASSERT_TRUE(F.Delegate->ParamListBox()->isVisible());
  F.Click(At);
  EXPECT_FALSE(F.Delegate->ParamListBox()->isVisible());
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked cpu"}));
  EXPECT_TRUE(F.View->hasFocus());
  F.Click(At);
  EXPECT_TRUE(F.Delegate->ParamListBox()->isVisible());
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked cpu", "clicked cpu"}));
}

// An open list or menu takes the pointer's moves: when it closes, the hover
// follows the pointer (moved through the platform's cursor, where the
// delegate reads its place), here onto the other parameter.
TEST_P(DelegateTest, WhenAPickerClosesTheHoverFollowsThePointer) {
  const QModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
  const QPoint CpuAt = F.ParamPixel(Cpu), CaseAt = F.ParamPixel(F.CaseIndex());
  QTest::mouseMove(F.View->viewport(), CpuAt);
  F.Click(CpuAt);
  ASSERT_TRUE(F.Delegate->ParamListBox()->isVisible());
  QTest::mouseMove(F.View->viewport(), CaseAt);
  F.Key(Qt::Key_Escape);
  F.Settle();
  EXPECT_EQ(F.Delegate->HoverHref(), "case");
  EXPECT_EQ(F.View->viewport()->cursor().shape(), Qt::PointingHandCursor);

  F.AnswerMenu([&](QMenu& Menu) {
    QTest::mouseRelease(Menu.windowHandle(), Qt::LeftButton, {}, Menu.mapFromGlobal(F.View->viewport()->mapToGlobal(CaseAt)));
    QTest::mouseMove(F.View->viewport(), CpuAt);
    QTest::keyClick(Menu.windowHandle(), Qt::Key_Escape);
  });
  F.Press(CaseAt);
  F.Settle();
  EXPECT_EQ(F.Delegate->HoverHref(), "cpu");
  EXPECT_EQ(F.View->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_P(DelegateTest, AClickHookValueIsWrittenAsTextNotMarkup) {
  F.Delegate->OnParamClick = [](QObject*, const QModelIndex&, const std::string& href, std::string& value) {
    if (href == "case") value = "a<b> & c";
  };
  F.MenuValues.clear();
  F.Click(F.ParamPixel(F.CaseIndex()));
  EXPECT_EQ(F.Text(F.CaseIndex()), "Case <a href=\"case\">a&lt;b&gt; &amp; c</a> here");
  EXPECT_EQ(F.Events.back(), "changed case Desktop>a<b> & c");
  // Drawn as typed: the parameter shows, still one anchor.
  EXPECT_EQ(F.Delegate->PlainText(F.CaseIndex()), "Case a<b> & c here");
}

TEST_P(DelegateTest, ARowRemovedWhileTheMenuIsOpenGetsNothingWritten) {
  const QModelIndex Case = F.CaseIndex();
  const QPoint At = F.ParamPixel(Case);
  F.Move(At);
  F.AnswerMenu([&](QMenu& Menu) {
    F.Model->removeRow(Case.row(), Case.parent());
    Menu.setActiveAction(Menu.actions()[2]);
    QTest::keyClick(&Menu, Qt::Key_Return);
  });
  F.Press(At);
  F.Release(At);
  F.Settle();
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked case"}));
  EXPECT_EQ(F.Text(F.CaseIndex()), "Plain row");
}

// The list follows its row while it is open: a row removed before it moves
// it, and the choice lands there; once its own row is gone, nothing is.
TEST_P(DelegateTest, TheListFollowsItsRowAndWritesNothingOnceItIsGone) {
  const QPersistentModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
  F.Click(F.ParamPixel(Cpu));
  ASSERT_TRUE(F.Delegate->ParamListBox() && F.Delegate->ParamListBox()->isVisible());
  F.Model->removeRow(1, Cpu.parent());
  ASSERT_EQ(Cpu.row(), 1);
  F.Key(Qt::Key_Down);
  F.Key(Qt::Key_Return);
  EXPECT_EQ(F.Text(Cpu), "CPU <a href=\"cpu\">P 750</a> MHz");
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked cpu", "changed cpu P 650>P 750"}));

  // Not selected, its parameter shows green again.
  F.View->selectionModel()->clear();
  F.Settle();
  F.Click(F.ParamPixel(Cpu));
  ASSERT_TRUE(F.Delegate->ParamListBox()->isVisible());
  F.Model->removeRow(Cpu.row(), Cpu.parent());
  F.Key(Qt::Key_Up);
  F.Key(Qt::Key_Return);
  EXPECT_EQ(F.Events.size(), 3u);
  EXPECT_EQ(F.Events.back(), "clicked cpu");
  EXPECT_EQ(F.Text(F.CaseIndex()), "Case <a href=\"case\">Desktop</a> here");
  EXPECT_EQ(F.Text(F.CaseIndex().siblingAtRow(1)), "Last row");
}

TEST_P(DelegateTest, SpaceAndAClickOnTheCheckBoxToggleIt) {
  QStandardItem* Item = F.Standard->itemFromIndex(F.PlainIndex());
  Item->setCheckable(true);
  Item->setCheckState(Qt::Unchecked);
  F.Settle();
  F.View->setCurrentIndex(F.PlainIndex());
  F.Key(Qt::Key_Space);
  EXPECT_EQ(Item->checkState(), Qt::Checked);
  QStyleOptionViewItem O;
  O.initFrom(F.View);
  O.rect = F.View->visualRect(F.PlainIndex());
  O.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect Check = F.View->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &O, F.View);
  F.Click(Check.center());
  EXPECT_EQ(Item->checkState(), Qt::Unchecked);
}

TEST_P(DelegateTest, AltRightFocusesAParameterEnterPressesItEscapeLeaves) {
  F.View->setCurrentIndex(F.CaseIndex());
  F.Settle();
  const QImage Before = F.Grab();
  F.Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(F.Delegate->ParamFocus(), 0);
  EXPECT_NE(F.Grab(), Before);  // the focus frame
  F.Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(F.Delegate->ParamFocus(), 0);  // the only anchor
  F.AnswerMenu([](QMenu& Menu) { Menu.setActiveAction(Menu.actions()[2]), QTest::keyClick(&Menu, Qt::Key_Return); });
  F.Key(Qt::Key_Return);
  F.Settle();
  EXPECT_EQ(F.Text(F.CaseIndex()), "Case <a href=\"case\">Maxi tower</a> here");
  F.Key(Qt::Key_Escape);
  EXPECT_EQ(F.Delegate->ParamFocus(), -1);
  // Another current index ends the focus.
  F.Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(F.Delegate->ParamFocus(), 0);
  F.View->setCurrentIndex(F.PlainIndex());
  EXPECT_EQ(F.Delegate->ParamFocus(), -1);
}

TEST_P(DelegateTest, TheSizeHintIsTheWidthThePaintUses) {
  const QModelIndex Case = F.CaseIndex();
  QStyleOptionViewItem O;
  O.initFrom(F.View);
  O.font = F.View->font();
  O.widget = F.View;
  const QSize Hint = F.Delegate->sizeHint(O, Case);
  // The drawn text ends inside the hint and not far before its end.
  const QImage Picture = F.Grab();
  const QRect Cell = F.View->visualRect(Case);
  // Text pixels: dark ones, or the parameter's green (a focus frame or a
  // grid line is neither).
  int Right = Cell.left();
  for (int X = Cell.left(); X <= Cell.right(); ++X)
    for (int Y = Cell.top() + 2; Y <= Cell.bottom() - 2; ++Y)
      if (qGray(Picture.pixel(X, Y)) < 100 || IsParamGreen(Picture.pixel(X, Y))) Right = std::max(Right, X);
  EXPECT_LE(Right - Cell.left(), Hint.width());
  EXPECT_GE(Right - Cell.left(), Hint.width() - 12);
  EXPECT_GE(Hint.height(), QFontMetrics(F.View->font()).height());
}

// A model that refuses the value (read-only, or a value it will not take)
// keeps its text, and nothing reports a change that did not happen.
TEST_P(DelegateTest, ARefusedSetDataLeavesTheModelAndRaisesNothing) {
  F.Standard->Refuse = true;
  const QModelIndex Case = F.CaseIndex(), Cpu = Case.siblingAtRow(2);
  const QString CaseBefore = F.Text(Case), CpuBefore = F.Text(Cpu);
  ChooseFromMenu(F, Case, 1);
  F.Settle();
  EXPECT_EQ(F.Text(Case), CaseBefore);
  F.Click(F.ParamPixel(Cpu));
  ASSERT_TRUE(F.Delegate->ParamListBox() && F.Delegate->ParamListBox()->isVisible());
  F.Key(Qt::Key_Down);
  F.Key(Qt::Key_Return);
  EXPECT_EQ(F.Text(Cpu), CpuBefore);
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked case", "clicked cpu"}));
}

// A row in Hebrew runs right to left and stands at the right of its cell,
// its anchor at the line's left end: the hit rectangle and the menu are
// where the anchor is drawn.
// Where the menu that Open opens appears, and its layout direction; it is
// closed at once.
struct TMenuPlace {
  QRect Geometry;
  Qt::LayoutDirection Direction = Qt::LeftToRight;
};
TMenuPlace MenuOpensAt(ViewFixture& F, const std::function<void()>& Open) {
  TMenuPlace Place;
  F.AnswerMenu([&](QMenu& Menu) {
    Place = {Menu.geometry(), Menu.layoutDirection()};
    QTest::keyClick(&Menu, Qt::Key_Escape);
  });
  Open();
  return Place;
}

// Where a picker for Anchor (a viewport rectangle) should stand: its top-left
// corner under the anchor's left edge, or in a right-to-left view its
// top-right one under the anchor's right edge.
void ExpectUnder(const ViewFixture& F, const QRect& Picker, const QRect& Anchor) {
  const QWidget* Port = F.View->viewport();
  if (F.View->layoutDirection() == Qt::RightToLeft)
    EXPECT_EQ(Picker.topRight() + QPoint(1, 0), Port->mapToGlobal(Anchor.bottomRight() + QPoint(1, 1)));
  else
    EXPECT_EQ(Picker.topLeft(), Port->mapToGlobal(Anchor.bottomLeft() + QPoint(0, 1)));
}

TEST_P(DelegateTest, ARightToLeftRowOpensItsMenuUnderTheAnchor) {
  const QModelIndex Case = F.CaseIndex();
  F.Model->setData(Case, QString::fromUtf8("\xD7\x9E\xD7\x90\xD7\xA8\xD7\x96 <a href=\"case\">"
                                           "\xD7\xA9\xD7\x95\xD7\x9C\xD7\x97\xD7\x9F</a>"));
  F.Settle();
  const QPoint At = F.ParamPixel(Case);
  ASSERT_GE(At.x(), 0);
  QRect Anchor;
  ASSERT_EQ(F.Delegate->ParamAt(At, nullptr, nullptr, &Anchor), "case");
  EXPECT_LE(Anchor.left(), At.x());
  EXPECT_GE(Anchor.left(), At.x() - 60);
  ExpectUnder(F, MenuOpensAt(F, [&] { F.Move(At), F.Press(At), F.Release(At); }).Geometry, Anchor);
}

// --- Alignment ---------------------------------------------------------------------

// The leftmost and rightmost columns of Cell drawn in the parameter colour.
std::pair<int, int> ParamColumns(const QImage& Picture, const QRect& Cell) {
  int Left = -1, Right = -1;
  for (int X = Cell.left(); X <= Cell.right(); ++X)
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
      if (Picture.valid(X, Y) && IsParamGreen(Picture.pixel(X, Y))) {
        if (Left < 0) Left = X;
        Right = X;
        break;
      }
  return {Left, Right};
}

struct TAlignCase {
  const char* Name;
  const char* Markup;
  QVariant Alignment;        // the model's Qt::TextAlignmentRole, or none
  Qt::LayoutDirection Direction;
  int Where;                 // where the anchor ends up: -1 at the cell's left, 0 in its middle, 1 at its right,
                             // 2 anywhere
};

const TAlignCase AlignCases[] = {
    {"NoneStandsLeft", "Case: <a href=\"case\">Tower</a>", QVariant(), Qt::LeftToRight, -1},
    {"RightRole", "Case: <a href=\"case\">Tower</a>", int(Qt::AlignRight | Qt::AlignVCenter), Qt::LeftToRight, 1},
    {"CentreRole", "<a href=\"case\">Tower</a>", int(Qt::AlignHCenter | Qt::AlignVCenter), Qt::LeftToRight, 0},
    {"LeadingInARightToLeftView", "Case: <a href=\"case\">Tower</a>", int(Qt::AlignLeading), Qt::RightToLeft, 1},
    {"AbsoluteLeftInARightToLeftView", "Case: <a href=\"case\">Tower</a>", int(Qt::AlignLeft | Qt::AlignAbsolute),
     Qt::RightToLeft, -1},
    {"RightParagraph", "<P align=\"right\">Case: <a href=\"case\">Tower</a></P>", QVariant(), Qt::LeftToRight, 1},
    {"HebrewRowStandsRight",
     "\xD7\x9E\xD7\x90\xD7\xA8\xD7\x96 <a href=\"case\">\xD7\xA9\xD7\x95\xD7\x9C\xD7\x97\xD7\x9F</a>", QVariant(),
     Qt::LeftToRight, 2},
    {"ParagraphBeatsTheRole", "<P align=\"left\">Case: <a href=\"case\">Tower</a></P>",
     int(Qt::AlignRight | Qt::AlignVCenter), Qt::LeftToRight, -1},
};

void PrintTo(const TAlignCase& C, std::ostream* Os) { *Os << C.Name; }

class DelegateAlignTest : public ::testing::TestWithParam<std::tuple<TViewKind, TAlignCase>> {
 protected:
  // Away from the screen's left edge, which would push a picker that ends at
  // an anchor near the window's left back onto the screen.
  DelegateAlignTest() { F.Window->move(250, F.Window->y()); }
  ViewFixture F{std::get<0>(GetParam())};
};

// A cell stands where the model aligns it, or a paragraph of the markup
// says, and its parameter is found, hovered and opened where it is drawn.
TEST_P(DelegateAlignTest, TheAnchorIsDrawnAndOpenedWhereTheAlignmentPutsIt) {
  const TAlignCase& C = std::get<1>(GetParam());
  F.View->setLayoutDirection(C.Direction);
  const QModelIndex Case = F.CaseIndex();
  F.Model->setData(Case, QString::fromUtf8(C.Markup));
  if (C.Alignment.isValid()) F.Model->setData(Case, C.Alignment, Qt::TextAlignmentRole);
  F.Settle();
  const QRect Cell = F.View->visualRect(Case);
  const auto [Left, Right] = ParamColumns(F.Grab(), Cell);
  ASSERT_GE(Left, 0);
  const int Slack = 12;  // the style's margins, and a check box or branch beside the text
  if (C.Where < 0) {
    EXPECT_LT(Left, Cell.left() + Slack + 60);
  } else if (C.Where == 1) {
    EXPECT_GT(Right, Cell.right() - Slack);
  } else if (C.Where == 0) {
    EXPECT_NEAR((Left + Right) / 2, Cell.center().x(), Slack);
  }

  const QPoint At(Left + 1, F.ParamPixel(Case).y());
  QRect Anchor;
  ASSERT_EQ(F.Delegate->ParamAt(At, nullptr, nullptr, &Anchor), "case");
  // The anchor's rectangle starts at the pixel before it, as on a left-aligned line.
  EXPECT_LE(Anchor.left(), Left);
  EXPECT_GE(Anchor.left(), Left - 3);
  EXPECT_GE(Anchor.right(), Right);
  const TMenuPlace Pressed = MenuOpensAt(F, [&] { F.Move(At), F.Press(At), F.Release(At); });
  ExpectUnder(F, Pressed.Geometry, Anchor);
  EXPECT_EQ(Pressed.Direction, C.Direction);  // mirrored as the view is
  // From the keyboard the menu opens in the same place.
  F.View->setCurrentIndex(Case);
  F.Key(Qt::Key_Right, Qt::AltModifier);
  ASSERT_EQ(F.Delegate->ParamFocus(), 0);
  EXPECT_EQ(MenuOpensAt(F, [&] { F.Key(Qt::Key_Return); }).Geometry, Pressed.Geometry);
}

// The drop-down list of values opens under its anchor too, and in a
// right-to-left view ends at the anchor's right edge.
TEST_P(DelegateAlignTest, TheListOpensUnderItsAnchor) {
  const TAlignCase& C = std::get<1>(GetParam());
  F.View->setLayoutDirection(C.Direction);
  const QModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
  F.Model->setData(Cpu, QString(C.Markup).replace("case", "cpu"));
  if (C.Alignment.isValid()) F.Model->setData(Cpu, C.Alignment, Qt::TextAlignmentRole);
  F.Settle();
  const QPoint At = F.ParamPixel(Cpu);
  ASSERT_GE(At.x(), 0);
  QRect Anchor;
  ASSERT_EQ(F.Delegate->ParamAt(At, nullptr, nullptr, &Anchor), "cpu");
  F.Move(At);
  F.Click(At);
  TPopupListBox* List = F.Delegate->ParamListBox();
  ASSERT_TRUE(List && List->isVisible());
  ExpectUnder(F, List->geometry(), Anchor);
  F.Key(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Views, DelegateAlignTest,
                         ::testing::Combine(::testing::Values(TViewKind::List, TViewKind::Tree, TViewKind::Table),
                                            ::testing::ValuesIn(AlignCases)),
                         [](const auto& Info) {
                           return ViewName(std::get<0>(Info.param)) + "_" + std::get<1>(Info.param).Name;
                         });

// In a row taller than its text the model's vertical alignment holds.
TEST(DelegateVerticalAlign, ATallRowPutsItsTextAtTheTopMiddleOrBottom) {
  ViewFixture F(TViewKind::Table);
  auto* Table = qobject_cast<QTableView*>(F.View);
  const QModelIndex Case = F.CaseIndex();
  Table->setRowHeight(Case.row(), 80);
  F.Settle();
  const QRect Cell = F.View->visualRect(Case);
  const auto InkRows = [&] {
    const QImage Picture = F.Grab();
    int Top = -1, Bottom = -1;
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
      for (int X = Cell.left(); X <= Cell.right(); ++X)
        if (IsParamGreen(Picture.pixel(X, Y))) {
          if (Top < 0) Top = Y;
          Bottom = Y;
          break;
        }
    return std::pair{Top, Bottom};
  };
  const auto Middle = InkRows();
  ASSERT_GE(Middle.first, 0);
  EXPECT_NEAR((Middle.first + Middle.second) / 2, Cell.center().y(), 4);
  F.Model->setData(Case, int(Qt::AlignLeft | Qt::AlignTop), Qt::TextAlignmentRole);
  F.Settle();
  const auto Top = InkRows();
  EXPECT_LT(Top.first, Cell.top() + 8);
  F.Model->setData(Case, int(Qt::AlignLeft | Qt::AlignBottom), Qt::TextAlignmentRole);
  F.Settle();
  const auto Bottom = InkRows();
  EXPECT_GT(Bottom.second, Cell.bottom() - 8);
  EXPECT_EQ(Top.second - Top.first, Bottom.second - Bottom.first);
}

INSTANTIATE_TEST_SUITE_P(Views, DelegateTest, ::testing::Values(TViewKind::List, TViewKind::Tree, TViewKind::Table),
                         [](const auto& Info) { return ViewName(Info.param); });

// --- Kept layouts ------------------------------------------------------------------

struct TDrop {
  const char* Name;
  std::function<void(ViewFixture&)> Change;
};

const TDrop Drops[] = {
    {"DataChanged",
     [](ViewFixture& F) { F.Standard->itemFromIndex(F.CaseIndex().siblingAtRow(2))->setText("new <a href=\"x\">y</a>"); }},
    {"LayoutChanged", [](ViewFixture& F) { F.Standard->sort(F.CaseIndex().column()); }},
    {"ModelReset", [](ViewFixture& F) { F.Standard->Reset(); }},
    {"RowInserted", [](ViewFixture& F) { F.Model->insertRow(0, F.CaseIndex().parent()); }},
    {"RowRemoved", [](ViewFixture& F) { F.Model->removeRow(3, F.CaseIndex().parent()); }},
    {"ColumnResized",
     [](ViewFixture& F) {
       if (auto* Table = qobject_cast<QTableView*>(F.View)) Table->setColumnWidth(1, 150);
       if (auto* Tree = qobject_cast<QTreeView*>(F.View)) {
         Tree->header()->setStretchLastSection(false);
         Tree->setColumnWidth(0, 150);
       }
     }},
    {"Font", [](ViewFixture& F) { F.View->setFont(QFont("DejaVu Sans", 14)); }},
    {"Palette",
     [](ViewFixture& F) {
       QPalette P = F.View->palette();
       P.setColor(QPalette::Base, Qt::darkGray);
       F.View->setPalette(P);
     }},
    {"Direction", [](ViewFixture& F) { F.View->setLayoutDirection(Qt::RightToLeft); }},
};

struct TDropCase {
  TViewKind Kind;
  const TDrop* Drop;
};

std::vector<TDropCase> DropCases() {
  std::vector<TDropCase> Cases;
  for (const TViewKind Kind : {TViewKind::List, TViewKind::Tree, TViewKind::Table})
    for (const TDrop& Drop : Drops)
      // A list has no columns to resize.
      if (Kind != TViewKind::List || std::string(Drop.Name) != "ColumnResized") Cases.push_back({Kind, &Drop});
  return Cases;
}

// The cells of the view's indexes that show in its viewport.
int ShownCells(const QAbstractItemView& View, const QModelIndex& Parent = QModelIndex()) {
  const QAbstractItemModel* Model = View.model();
  int N = 0;
  for (int Row = 0; Row < Model->rowCount(Parent); ++Row)
    for (int Column = 0; Column < Model->columnCount(Parent); ++Column) {
      const QModelIndex Index = Model->index(Row, Column, Parent);
      if (View.visualRect(Index).intersects(View.viewport()->rect())) ++N;
      if (Column == 0) N += ShownCells(View, Index);
    }
  return N;
}

class LayoutDropTest : public ::testing::TestWithParam<TDropCase> {};

TEST_P(LayoutDropTest, ChangesDropTheKeptLayouts) {
  ViewFixture F(GetParam().Kind);
  ASSERT_GT(F.Delegate->KeptLayouts(), 0);
  const int64_t Made = F.Delegate->LayoutsMade();
  GetParam().Drop->Change(F);
  // Nothing the paint placed is kept: at most what the view measured while
  // it took the change (a list measures its first row on a new direction).
  EXPECT_LE(F.Delegate->KeptLayouts(), 1);
  // The view paints again with new layouts, every cell laid out anew.
  F.Settle();
  F.View->viewport()->repaint();
  EXPECT_GT(F.Delegate->KeptLayouts(), 0);
  EXPECT_GE(F.Delegate->LayoutsMade() - Made, ShownCells(*F.View));
}

INSTANTIATE_TEST_SUITE_P(Views, LayoutDropTest, ::testing::ValuesIn(DropCases()), [](const auto& Info) {
  return ViewName(Info.param.Kind) + "_" + Info.param.Drop->Name;
});

TEST(DelegateLayouts, ALayoutKeptStaysTrueToTheModelItsTextChangedWithoutASignal) {
  // A model may change its data without saying so: the text is compared.
  ViewFixture F(TViewKind::List);
  const QModelIndex Case = F.CaseIndex();
  EXPECT_EQ(F.Delegate->PlainText(Case), "Case Desktop here");
  {
    const QSignalBlocker Quiet(F.Standard);
    F.Standard->item(0)->setText("Other <a href=\"case\">text</a>");
  }
  EXPECT_EQ(F.Delegate->PlainText(Case), "Other text");
}

// --- The markup's role --------------------------------------------------------------

// The markup may live in a role of its own beside a display text: it is
// what is drawn, pressed and written back, and the display text stays.
TEST(DelegateRoles, AMarkupRoleOfItsOwnIsDrawnAndWrittenBack) {
  ViewFixture F(TViewKind::List);
  constexpr int Role = Qt::UserRole + 1;
  for (int Row = 0; Row < F.Standard->rowCount(); ++Row) {
    QStandardItem* Item = F.Standard->item(Row);
    Item->setData(Item->text(), Role);
    Item->setText(QString("row %1").arg(Row));
  }
  F.Delegate->SetMarkupRole(Role);
  F.Settle();
  ChooseFromMenu(F, F.CaseIndex(), 1);
  F.Settle();
  EXPECT_EQ(F.CaseIndex().data(Role).toString(), "Case <a href=\"case\">Midi tower</a> here");
  EXPECT_EQ(F.Text(F.CaseIndex()), "row 0");
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked case", "changed case Desktop>Midi tower"}));
}

// --- Tree indentation and table cells ------------------------------------------------

TEST(DelegateTree, ChildRowsDrawAfterTheirIndentationAndAreHitThere) {
  ViewFixture F(TViewKind::Tree);
  auto* Tree = static_cast<QTreeView*>(F.View);
  const QModelIndex Case = F.CaseIndex();
  const QPoint At = F.ParamPixel(Case);
  ASSERT_GE(At.x(), 0);
  EXPECT_GE(At.x(), Tree->indentation());
  EXPECT_EQ(F.Delegate->ParamAt(At), "case");
  // Deeper indentation moves the drawing and the hit test alike.
  Tree->setIndentation(Tree->indentation() + 40);
  F.Settle();
  const QPoint Deeper = F.ParamPixel(Case);
  EXPECT_GE(Deeper.x(), At.x() + 35);
  EXPECT_EQ(F.Delegate->ParamAt(Deeper), "case");
  EXPECT_EQ(F.Delegate->ParamAt(At), "");
}

TEST(DelegateTable, EachCellIsLaidOutInItsOwnColumn) {
  ViewFixture F(TViewKind::Table);
  auto* Table = static_cast<QTableView*>(F.View);
  const QModelIndex Case = F.CaseIndex();
  const QPoint At = F.ParamPixel(Case);
  EXPECT_GE(At.x(), Table->columnViewportPosition(1));
  EXPECT_EQ(F.ParamPixel(F.Model->index(0, 0)).x(), -1);
  Table->setColumnWidth(0, Table->columnWidth(0) + 50);
  F.Settle();
  EXPECT_GE(F.ParamPixel(Case).x(), At.x() + 45);
}

// --- Hints --------------------------------------------------------------------------------

TEST(DelegateHints, AParameterHintAndTheWholeTextOfACutItem) {
  ViewFixture F(TViewKind::Table);
  F.Delegate->SetParamHint(true);
  F.Delegate->OnParamHint = [](QObject*, const std::string& href, std::string& hint, bool&) { hint = "about " + href; };
  const QPoint At = F.ParamPixel(F.CaseIndex());
  QHelpEvent Over(QEvent::ToolTip, At, F.View->viewport()->mapToGlobal(At));
  QApplication::sendEvent(F.View->viewport(), &Over);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "about case");
  QToolTip::hideText();
  // A text wider than its cell: the tooltip is its plain text.
  F.Standard->item(1, 1)->setText("<b>Long</b> " + QString("word ").repeated(40));
  F.Settle();
  const QRect Row = F.View->visualRect(F.PlainIndex());
  const QPoint Long(Row.left() + 30, Row.center().y());
  QHelpEvent Cut(QEvent::ToolTip, Long, F.View->viewport()->mapToGlobal(Long));
  QApplication::sendEvent(F.View->viewport(), &Cut);
  EXPECT_EQ(QToolTip::text().left(10), "Long word ");
  QToolTip::hideText();
}

// --- Accessibility ----------------------------------------------------------------------------

TEST(DelegateAccessibility, TheViewReadsThePlainTextAsTheItemName) {
  QStandardItemModel Source;
  Source.appendRow(new QStandardItem("Case <a href=\"case\">Desktop</a> &amp; <b>more</b>"));
  auto* Named = new QStandardItem("<b>x</b>");
  Named->setData("Own name", Qt::AccessibleTextRole);
  Source.appendRow(Named);
  TZendryAccessibleModel Proxy;
  Proxy.setSourceModel(&Source);
  ViewFixture F(TViewKind::List, &Proxy);
  QAccessibleInterface* List = QAccessible::queryAccessibleInterface(F.View);
  ASSERT_NE(List, nullptr);
  std::vector<std::string> Names;
  for (int I = 0; I < List->childCount(); ++I) Names.push_back(List->child(I)->text(QAccessible::Name).toStdString());
  EXPECT_EQ(Names, (std::vector<std::string>{"Case Desktop & more", "Own name"}));
  F.View->setModel(nullptr);
}

}  // namespace

namespace {

// A cell the style has nothing to draw for is left to the markup alone: it
// looks as it does when the style is asked (here by a background of the
// cell's own that is transparent, which the style fills with nothing).
TEST(DelegatePaint, APlainCellLooksTheSameWithOrWithoutTheStyle) {
  ViewFixture F(TViewKind::Table);
  F.View->setCurrentIndex(QModelIndex());
  F.View->clearFocus();
  F.Settle();
  const QModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
  const QRect Cell = F.View->visualRect(Cpu);
  const QImage Alone = F.Grab().copy(Cell);
  F.Standard->itemFromIndex(Cpu)->setBackground(QBrush(Qt::transparent));
  F.Settle();
  EXPECT_EQ(F.Grab().copy(Cell), Alone);
}

}  // namespace

namespace {

// A list of icons puts each icon above its text: the markup takes the
// cell's width under the icon, is drawn there and hit where it is drawn,
// and the size makes room for both.
TEST(DelegateIcons, AListInIconModeDrawsTheMarkupUnderTheIcon) {
  ViewFixture F(TViewKind::List);
  auto* List = static_cast<QListView*>(F.View);
  QPixmap Red(32, 32);
  Red.fill(Qt::red);
  F.Standard->item(0)->setIcon(QIcon(Red));
  List->setIconSize(QSize(32, 32));
  List->setViewMode(QListView::IconMode);
  F.Settle();
  const QModelIndex Case = F.CaseIndex();
  const QRect Cell = F.View->visualRect(Case);
  const QImage Picture = F.Grab();
  int IconBottom = -1;
  for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
    for (int X = Cell.left(); X <= Cell.right(); ++X)
      if (Picture.pixel(X, Y) == qRgb(255, 0, 0)) IconBottom = Y;
  ASSERT_GE(IconBottom, 0) << "no icon drawn";
  const QPoint At = F.ParamPixel(Case);
  ASSERT_GE(At.x(), 0) << "no parameter drawn";
  EXPECT_GT(At.y(), IconBottom);
  EXPECT_TRUE(Cell.contains(At));
  EXPECT_EQ(F.Delegate->ParamAt(At), "case");
  // The cell is as wide as the text and as high as the icon and the text.
  EXPECT_GE(Cell.width(), QFontMetrics(F.View->font()).horizontalAdvance("Case Desktop here"));
  EXPECT_GE(Cell.height(), 32 + QFontMetrics(F.View->font()).height());
  // A plain row without an icon shows its text too.
  const QRect Plain = F.View->visualRect(F.PlainIndex());
  int Dark = 0;
  const QImage Now = F.Grab();
  for (int X = Plain.left(); X <= Plain.right(); ++X)
    for (int Y = Plain.top(); Y <= Plain.bottom(); ++Y) Dark += qGray(Now.pixel(X, Y)) < 100;
  EXPECT_GT(Dark, 10);
  ChooseFromMenu(F, Case, 2);
  F.Settle();
  EXPECT_EQ(F.Events.back(), "changed case Desktop>Maxi tower");
}

class DelegateElideTest : public ::testing::TestWithParam<TViewKind> {};

TEST_P(DelegateElideTest, ACutParameterEndsInAnEllipsisAndIsPressedWhereItShows) {
  ViewFixture F(GetParam());
  const QModelIndex Case = F.CaseIndex();
  F.Standard->itemFromIndex(Case)->setText("Case <a href=\"case\">Desktop tower with a long name</a>");
  // A cell narrower than the text: a column of the table, the whole width
  // of the tree, a list's grid of icons (a list of lines makes its cells as
  // wide as its widest item, and scrolls).
  if (auto* Table = qobject_cast<QTableView*>(F.View)) {
    Table->setColumnWidth(1, 90);
  } else if (auto* List = qobject_cast<QListView*>(F.View)) {
    List->setViewMode(QListView::IconMode);
    List->setGridSize(QSize(120, 2 * List->sizeHintForRow(0)));
  } else {
    F.Window->resize(150, F.Window->height());
  }
  F.Settle();
  const QRect Cell = F.View->visualRect(Case);
  ASSERT_LT(Cell.width(), 150);
  const QImage Picture = F.Grab();
  // The green text stops short of the cell's edge, where "…" stands.
  int Right = -1;
  for (int X = Cell.left(); X <= Cell.right(); ++X)
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
      if (IsParamGreen(Picture.pixel(X, Y))) Right = X;
  ASSERT_GE(Right, 0);
  EXPECT_LT(Right, Cell.right() - 8);
  EXPECT_EQ(F.Delegate->ParamAt(QPoint(Right, Cell.center().y())), "case");  // the last letter that shows
  EXPECT_EQ(F.Delegate->ParamAt(QPoint(Cell.right() - 6, Cell.center().y())), "");  // the "…"
  // The "…" is the parameter's: drawn in its colour, right of the last letter.
  int Dots = 0;
  for (int X = Right - 12; X <= Cell.right(); ++X)
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) Dots += IsParamGreen(Picture.pixel(X, Y));
  EXPECT_GT(Dots, 0);
  // Its whole text is the cell's tooltip.
  const QPoint Over(Cell.left() + 10, Cell.center().y());
  QHelpEvent Tip(QEvent::ToolTip, Over, F.View->viewport()->mapToGlobal(Over));
  QApplication::sendEvent(F.View->viewport(), &Tip);
  EXPECT_EQ(QToolTip::text(), "Case Desktop tower with a long name");
  QToolTip::hideText();
  const QPoint At = F.ParamPixel(Case);
  EXPECT_EQ(F.Delegate->ParamAt(At), "case");
  ChooseFromMenu(F, Case, 1);
  F.Settle();
  EXPECT_EQ(F.Events.back(), "changed case Desktop tower with a long name>Midi tower");
}

// A view told to elide nothing (as its own items then are not) gets the
// markup as the delegate draws it with Elide off: no "…", and no tooltip of
// the whole text.
TEST(DelegateElideMode, AViewThatElidesNothingShowsTheTextUncut) {
  ViewFixture F(TViewKind::Table);
  auto* Table = qobject_cast<QTableView*>(F.View);
  const QModelIndex Case = F.CaseIndex();
  F.Standard->itemFromIndex(Case)->setText("Case <a href=\"case\">Desktop tower with a long name</a>");
  Table->setColumnWidth(1, 90);
  F.Settle();
  const QImage Cut = F.Grab();
  F.Delegate->SetElide(false);
  F.Settle();
  const QImage Uncut = F.Grab();
  ASSERT_NE(Cut, Uncut);
  F.Delegate->SetElide(true);
  Table->setTextElideMode(Qt::ElideNone);
  F.View->viewport()->update();
  F.Settle();
  EXPECT_EQ(F.Grab(), Uncut);
  const QRect Cell = F.View->visualRect(Case);
  const QPoint Over(Cell.left() + 10, Cell.center().y());
  QHelpEvent Tip(QEvent::ToolTip, Over, F.View->viewport()->mapToGlobal(Over));
  QApplication::sendEvent(F.View->viewport(), &Tip);
  EXPECT_NE(QToolTip::text(), "Case Desktop tower with a long name");
  QToolTip::hideText();
  // Back to eliding: cut again.
  Table->setTextElideMode(Qt::ElideRight);
  F.View->viewport()->update();
  F.Settle();
  EXPECT_EQ(F.Grab(), Cut);
}

INSTANTIATE_TEST_SUITE_P(Views, DelegateElideTest,
                         ::testing::Values(TViewKind::List, TViewKind::Tree, TViewKind::Table),
                         [](const auto& Info) { return ViewName(Info.param); });

}  // namespace

namespace {

// Each index is laid out once in its cell: painting it again, pointing at
// it and pressing keys there use that layout; only a change lays it out anew.
TEST(DelegateLayouts, RepaintsAndPointerMovesUseTheLayoutMadeOnce) {
  ViewFixture F(TViewKind::Tree);
  const int64_t Made = F.Delegate->LayoutsMade();
  ASSERT_GT(Made, 0);
  F.View->viewport()->repaint();
  const QPoint At = F.ParamPixel(F.CaseIndex());
  F.Move(At);
  F.Move(F.View->visualRect(F.PlainIndex()).center());
  F.View->setCurrentIndex(F.CaseIndex());
  F.Key(Qt::Key_Right, Qt::AltModifier);
  F.View->viewport()->repaint();
  EXPECT_EQ(F.Delegate->LayoutsMade(), Made);
  F.Standard->itemFromIndex(F.CaseIndex())->setText("Case <a href=\"case\">Other</a>");
  F.View->viewport()->repaint();
  EXPECT_GT(F.Delegate->LayoutsMade(), Made);
}

}  // namespace

namespace {

// A hook may remove what was pressed: the row, or the delegate itself.
// Nothing of either is touched afterwards.
TEST(DelegateOwners, AClickHookThatRemovesTheRowOrTheDelegateEndsThePress) {
  for (const bool WholeView : {false, true}) {
    ViewFixture F(TViewKind::List);
    const QPoint At = F.ParamPixel(F.CaseIndex());
    bool Asked = false;
    F.Delegate->OnParamClick = [&](QObject*, const QModelIndex& Index, const std::string&, std::string& value) {
      if (WholeView)
        delete F.Delegate;
      else
        F.Model->removeRow(Index.row());
      value = "changed";
    };
    F.Delegate->OnParamPopup = [&](QObject*, const QModelIndex&, const std::string&, TStrings&, bool&) { Asked = true; };
    F.Move(At);
    F.Press(At);
    F.Release(At);
    EXPECT_FALSE(Asked);
    if (!WholeView) {
      EXPECT_EQ(F.Text(F.CaseIndex()), "Plain row");
    }
  }
}

// A window closed and destroyed while a parameter's list is open (an
// application quitting from a timer, say) takes the list with it, and
// nothing the list does as it goes reaches the view being destroyed.
TEST(DelegateOwners, AViewDestroyedWhileItsListIsOpenTakesTheListWithIt) {
  for (const TViewKind Kind : {TViewKind::List, TViewKind::Tree, TViewKind::Table}) {
    SCOPED_TRACE(ViewName(Kind));
    ViewFixture F(Kind);
    const QModelIndex Cpu = F.CaseIndex().siblingAtRow(2);
    const QPoint At = F.ParamPixel(Cpu);
    ASSERT_GE(At.x(), 0);
    F.Move(At);
    F.Click(At);
    const QPointer<TPopupListBox> List = F.Delegate->ParamListBox();
    ASSERT_TRUE(List && List->isVisible() && List->hasFocus());
    F.Window.reset();
    F.Settle();
    EXPECT_TRUE(List.isNull());
  }
}

// A hook that deletes the delegate runs to its end: what it holds (here a
// string it captured) outlives the delete, and the press goes no further.
TEST(DelegateOwners, EachHookThatDeletesTheDelegateRunsToItsEnd) {
  for (const char* Hook : {"click", "popup", "list"}) {
    SCOPED_TRACE(Hook);
    ViewFixture F(TViewKind::List);
    const QPoint At = F.ParamPixel(F.CaseIndex());
    std::string Ran;
    const std::string Name = Hook;
    auto Deletes = [&F, &Ran, Name](auto&&...) {
      delete F.Delegate;
      Ran = Name;  // reads the hook's own capture after the delete
    };
    bool Later = false;
    auto After = [&Later](auto&&...) { Later = true; };
    F.Delegate->OnParamClick = Name == "click" ? TViewParamClickEvent(Deletes) : TViewParamClickEvent(After);
    F.Delegate->OnParamPopup = Name == "popup" ? TViewParamPopupEvent(Deletes) : TViewParamPopupEvent(After);
    F.Delegate->OnParamList = Name == "list" ? TViewParamPopupEvent(Deletes) : TViewParamPopupEvent(After);
    F.Move(At);
    F.Press(At);
    F.Release(At);
    EXPECT_EQ(Ran, Name);
    // The other hooks ran before it, none after it.
    EXPECT_EQ(Later, Name != "click");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  // The hint hook, asked by the view's tooltip event.
  ViewFixture F(TViewKind::List);
  F.Delegate->SetParamHint(true);
  std::string Ran;
  const std::string Name = "hint";
  F.Delegate->OnParamHint = [&F, &Ran, Name](auto&&...) {
    delete F.Delegate;
    Ran = Name;
  };
  const QPoint At = F.ParamPixel(F.CaseIndex());
  QHelpEvent Over(QEvent::ToolTip, At, F.View->viewport()->mapToGlobal(At));
  QApplication::sendEvent(F.View->viewport(), &Over);
  EXPECT_EQ(Ran, Name);
  EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
