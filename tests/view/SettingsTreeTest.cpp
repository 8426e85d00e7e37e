// The settings-tree example, driven as a person would: its tree's and its
// table's parameters open their pickers or toggle, and every choice lands
// in the models; screen readers read the tree's plain text; the program
// draws its window into a PNG.
#include <QAccessible>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "SettingsWindow.h"
#include "ViewFixture.h"
#include "tests/support/MenuAnswer.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/view/ZendryDelegate.h"

namespace {

class SettingsTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    W.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
    ViewInput::Settle();
  }
  void TearDown() override {
    if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
    ViewInput::Settle();
  }

  // The tree's index of setting Row in group Group (the proxy's, as the view has it).
  QModelIndex Setting(int Group, int Row) const {
    const QAbstractItemModel* M = W.Tree()->model();
    return M->index(Row, 0, M->index(Group, 0));
  }
  QString SettingText(int Group, int Row) const { return W.Settings()->item(Group)->child(Row)->text(); }

  // Presses the parameter of Index in View where it is drawn; a menu that
  // opens is answered with entry Choice.
  void PressParam(QAbstractItemView& View, const QModelIndex& Index, int Choice = -1) {
    const QPoint At = ViewInput::ParamPixel(View, Index);
    ASSERT_GE(At.x(), 0) << "no parameter drawn";
    ViewInput::Move(W, View, At);
    if (Choice >= 0)
      AnswerActiveMenu(&W, 300, [Choice](QMenu& Menu) {
        Menu.setActiveAction(Menu.actions()[Choice]);
        QTest::keyClick(&Menu, Qt::Key_Return);
      });
    ViewInput::Press(W, View, At);
    ViewInput::Release(W, View, At);
    ViewInput::Settle();
  }

  TSettingsWindow W;
};

TEST_F(SettingsTreeTest, TheTreesMenuListAndToggleWriteIntoTheSettings) {
  PressParam(*W.Tree(), Setting(0, 0), 1);
  EXPECT_EQ(SettingText(0, 0), "Theme: <a href=\"theme\">Dark</a>");
  EXPECT_EQ(W.statusBar()->currentMessage(), "theme: Light -> Dark");

  PressParam(*W.Tree(), Setting(0, 2));
  EXPECT_EQ(SettingText(0, 2), "Animations are <a href=\"anim\">off</a>");

  PressParam(*W.Tree(), Setting(0, 1));
  TPopupListBox* List = W.TreeDelegate()->ParamListBox();
  ASSERT_TRUE(List && List->isVisible());
  ViewInput::Key(W, Qt::Key_Down);
  ViewInput::Key(W, Qt::Key_Return);
  EXPECT_EQ(SettingText(0, 1), "Font size <a href=\"size\">11 pt</a>");
  EXPECT_EQ(W.statusBar()->currentMessage(), "size: 10 pt -> 11 pt");
}

TEST_F(SettingsTreeTest, TheTablesChoicesWriteIntoItsOwnModel) {
  const QAbstractItemModel* Orders = W.Orders();
  PressParam(*W.Table(), Orders->index(0, 1), 2);
  EXPECT_EQ(Orders->index(0, 1).data().toString(), "<a href=\"status\">Shipped</a>");

  PressParam(*W.Table(), Orders->index(1, 2));
  TPopupListBox* List = W.TableDelegate()->ParamListBox();
  ASSERT_TRUE(List && List->isVisible());
  ViewInput::Key(W, Qt::Key_Down);
  ViewInput::Key(W, Qt::Key_Return);
  EXPECT_EQ(Orders->index(1, 2).data().toString(), "by <a href=\"ship\">Courier</a>");
  EXPECT_EQ(W.statusBar()->currentMessage(), "ship: Post -> Courier");
}

TEST_F(SettingsTreeTest, AScreenReaderReadsTheTreesPlainText) {
  QAccessibleInterface* Tree = QAccessible::queryAccessibleInterface(W.Tree());
  ASSERT_NE(Tree, nullptr);
  QStringList Names;
  for (int I = 0; I < Tree->childCount(); ++I) Names << Tree->child(I)->text(QAccessible::Name);
  EXPECT_TRUE(Names.contains("Theme: Light")) << Names.join(" | ").toStdString();
  EXPECT_TRUE(Names.contains("Display"));
  for (const QString& Name : Names) EXPECT_FALSE(Name.contains('<')) << Name.toStdString();
}

struct TRun {
  int ExitCode = -1;
  QImage Picture;
  std::string Errors;
};

// The program on the offscreen platform, its picture written into a
// scratch folder.
TRun RunProgram(QStringList Args) {
  QTemporaryDir Dir;
  TRun Run;
  if (!Dir.isValid()) return Run;
  const QString Path = Dir.filePath("settings-tree.png");
  QProcess Program;
  QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
  Env.insert("QT_QPA_PLATFORM", "offscreen");
  Program.setProcessEnvironment(Env);
  Program.start(QStringLiteral(ZENDRY_SETTINGS_TREE_PATH), Args << "--screenshot" << Path);
  if (!Program.waitForFinished(60000) || Program.exitStatus() != QProcess::NormalExit) return Run;
  Run.ExitCode = Program.exitCode();
  Run.Errors = Program.readAllStandardError().toStdString();
  Run.Picture = QImage(Path).convertToFormat(QImage::Format_RGB32);
  return Run;
}

TEST(SettingsTreeProgram, DrawsItsWindowIntoAPicture) {
  const TRun Run = RunProgram({"--select", "1"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Errors;
  EXPECT_EQ(Run.Picture.size(), QSize(660, 300));
  // The parameters show in their colour.
  int Green = 0;
  for (int Y = 0; Y < Run.Picture.height(); ++Y)
    for (int X = 0; X < Run.Picture.width(); ++X) Green += IsParamGreen(Run.Picture.pixel(X, Y));
  EXPECT_GT(Green, 200);
}

// --press: the picture shows the menu or the list the parameter opens over
// the window; a parameter that is not there is an error.
TEST(SettingsTreeProgram, APressedParameterShowsWhatItOpens) {
  const TRun Plain = RunProgram({});
  ASSERT_EQ(Plain.ExitCode, 0) << Plain.Errors;
  for (const char* Href : {"theme", "ship"}) {
    const TRun Pressed = RunProgram({"--press", Href});
    ASSERT_EQ(Pressed.ExitCode, 0) << Href << ": " << Pressed.Errors;
    ASSERT_EQ(Pressed.Picture.size(), Plain.Picture.size());
    // A picker of three entries covers some thousands of pixels.
    int Changed = 0;
    for (int Y = 0; Y < Plain.Picture.height(); ++Y)
      for (int X = 0; X < Plain.Picture.width(); ++X) Changed += Plain.Picture.pixel(X, Y) != Pressed.Picture.pixel(X, Y);
    EXPECT_GT(Changed, 3000) << Href;
  }
  const TRun Missing = RunProgram({"--press", "nothing"});
  EXPECT_EQ(Missing.ExitCode, 1);
  EXPECT_NE(Missing.Errors.find("no parameter nothing"), std::string::npos) << Missing.Errors;
}

}  // namespace
