// TZendryDelegate in a QListView, a QTreeView and a QTableView, driven as a
// person would: pixels, the pointer, presses, menus, lists and keys.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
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

INSTANTIATE_TEST_SUITE_P(Views, DelegateTest, ::testing::Values(TViewKind::List, TViewKind::Tree, TViewKind::Table),
                         [](const auto& Info) { return ViewName(Info.param); });

// --- Write-back refused ----------------------------------------------------------

class ReadOnlyModel : public QStandardItemModel {
 public:
  bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
};

TEST(DelegateWriteBack, ARefusedSetDataRaisesNothing) {
  auto* Model = new ReadOnlyModel;
  auto* I = new QStandardItem("Case <a href=\"case\">Desktop</a> here");
  Model->appendRow(I);
  Model->appendRow(new QStandardItem("x"));
  ViewFixture F(TViewKind::List, Model);
  Model->setParent(F.Window.get());
  ChooseFromMenu(F, Model->index(0, 0), 1);
  F.Settle();
  EXPECT_EQ(F.Text(Model->index(0, 0)), "Case <a href=\"case\">Desktop</a> here");
  EXPECT_EQ(F.Events, (std::vector<std::string>{"clicked case"}));
}

// --- Kept layouts ------------------------------------------------------------------

struct TDrop {
  const char* Name;
  std::function<void(ViewFixture&)> Change;
};

class LayoutDropTest : public ::testing::TestWithParam<TDrop> {};

TEST_P(LayoutDropTest, ChangesDropTheKeptLayouts) {
  ViewFixture F(TViewKind::Table);
  ASSERT_GT(F.Delegate->KeptLayouts(), 0);
  GetParam().Change(F);
  EXPECT_EQ(F.Delegate->KeptLayouts(), 0);
  // And the view paints again with new layouts.
  F.View->viewport()->repaint();
  EXPECT_GT(F.Delegate->KeptLayouts(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Views, LayoutDropTest,
    ::testing::Values(
        TDrop{"DataChanged", [](ViewFixture& F) { F.Standard->item(2, 1)->setText("new <a href=\"x\">y</a>"); }},
        TDrop{"LayoutChanged", [](ViewFixture& F) { F.Standard->sort(1); }},
        TDrop{"ModelReset", [](ViewFixture& F) { F.Standard->Reset(); }},
        TDrop{"RowInserted", [](ViewFixture& F) { F.Standard->insertRow(0); }},
        TDrop{"RowRemoved", [](ViewFixture& F) { F.Standard->removeRow(3); }},
        TDrop{"ColumnResized",
              [](ViewFixture& F) { static_cast<QTableView*>(F.View)->setColumnWidth(1, 150); }},
        TDrop{"Font", [](ViewFixture& F) { F.View->setFont(QFont("DejaVu Sans", 14)); }},
        TDrop{"Palette",
              [](ViewFixture& F) {
                QPalette P = F.View->palette();
                P.setColor(QPalette::Base, Qt::darkGray);
                F.View->setPalette(P);
              }},
        TDrop{"Direction", [](ViewFixture& F) { F.View->setLayoutDirection(Qt::RightToLeft); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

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

TEST(DelegateElide, ACutParameterEndsInAnEllipsisAndIsPressedWhereItShows) {
  ViewFixture F(TViewKind::Table);
  auto* Table = static_cast<QTableView*>(F.View);
  F.Standard->item(0, 1)->setText("Case <a href=\"case\">Desktop tower with a long name</a>");
  Table->setColumnWidth(1, 90);
  F.Settle();
  const QModelIndex Case = F.CaseIndex();
  const QRect Cell = F.View->visualRect(Case);
  const QImage Picture = F.Grab();
  // The green text stops short of the cell's edge, where "…" stands.
  int Right = -1;
  for (int X = Cell.left(); X <= Cell.right(); ++X)
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
      if (IsParamGreen(Picture.pixel(X, Y))) Right = X;
  ASSERT_GE(Right, 0);
  EXPECT_LT(Right, Cell.right());
  EXPECT_LT(Right, Cell.right() - 8);
  EXPECT_EQ(F.Delegate->ParamAt(QPoint(Right, Cell.center().y())), "case");  // the last letter that shows
  EXPECT_EQ(F.Delegate->ParamAt(QPoint(Cell.right() - 6, Cell.center().y())), "");  // the "…"
  const QPoint At = F.ParamPixel(Case);
  EXPECT_EQ(F.Delegate->ParamAt(At), "case");
  ChooseFromMenu(F, Case, 1);
  F.Settle();
  EXPECT_EQ(F.Events.back(), "changed case Desktop tower with a long name>Midi tower");
}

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
