// The host's paint sequence, its pointer and hint input, its cursor and its
// event boundary.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QHelpEvent>
#include <QToolTip>

#include "HostFixtures.h"
#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/controls/FrameControl.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/qt/QtSystemColors.h"

#include <QImage>
#include <QPainter>

namespace {

// Fixture with a shown list of three items. Rows are 16 pixels high, so the items cover y 0 to 48
// of the 100 pixel client area and the rest lies below the last item.
class ListBoxPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowSettled(Box, 120, 100);
    for (const char* Text : {"zero", "one", "two"}) Box.Items().Add(Text);
    // Delivers the paints that showing the list and adding items have queued. Without this they
    // would arrive during a test and mix with the entries it expects, so the log is cleared after
    // it, not before.
    QApplication::processEvents();
    Box.Log.clear();
  }
  TRecordingListBox Box;
};

TEST_F(ListBoxPaint, AnErasedUpdateErasesThenDrawsEachItemItMeets) {
  const int W = Box.ClientWidth();
  // Item 1 covers y 16 to 32, exactly the rectangle in the erase entry. The items above and below
  // touch it but do not overlap it, so they are not drawn.
  Box.InvalidateRect(Box.ItemRect(1), true);
  Box.Update();  // paints now, before returning
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"erase 0,16," + std::to_string(W) + ",32", "draw 1"}));
  Box.Log.clear();
  TRect TwoRows = Box.ItemRect(0);
  // Cuts the two-row area off at y 20, four pixels into item 1. An item that is met in part is
  // still drawn, and passing false leaves the erase entry out.
  TwoRows.Bottom = 20;
  Box.InvalidateRect(TwoRows, false);
  Box.Update();
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"draw 0", "draw 1"}));
  Box.Log.clear();
  Box.Update();  // nothing pending
  EXPECT_TRUE(Box.Log.empty());
}

TEST_F(ListBoxPaint, TheCurrentItemIsSelectedAndFocusedWhileTheListHasTheFocus) {
  Box.SetFocus();
  ASSERT_TRUE(Box.Focused());
  Box.SetItemIndex(2);
  QApplication::processEvents();
  // Drops the repaints caused by taking the focus and changing the item, so that the log holds the
  // one full paint requested next.
  Box.Log.clear();
  Box.Invalidate();
  Box.Update();
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"erase 0,0," + std::to_string(Box.ClientWidth()) + ",100", "draw 0",
                                               "draw 1", "draw 2 selected focused"}));
  Box.clearFocus();
  QApplication::processEvents();
  Box.Log.clear();
  // Losing the focus has already been painted and cleared from the log. This repaint shows that
  // the item stays selected and just the focused state is gone.
  Box.InvalidateRect(Box.ItemRect(2), false);
  Box.Update();
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"draw 2 selected"}));
}

// The last item of an owner-drawn list may paint down to the bottom of the
// client area: below it, it is asked for after the erase, and a change of its
// selection repaints down there.
TEST_F(ListBoxPaint, BelowTheLastItemTheLastItemIsAskedFor) {
  // The area from y 60 to 90 lies wholly below the items, which end at 48, so no item rectangle
  // meets it.
  Box.InvalidateRect(Rect(0, 60, 50, 90), true);
  Box.Update();
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"erase 0,60,50,90", "draw 2"}));
  Box.Log.clear();
  Box.SetItemIndex(2);
  Box.Update();
  // Moving the current item from 2 to 0 repaints both: the new one with its selection and the old
  // one without. They appear in item order, not in the order of the change.
  Box.SetItemIndex(0);
  Box.Update();
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"draw 2 selected focused", "draw 0 selected focused", "draw 2"}));
}

TEST_F(ListBoxPaint, AnEmptyFocusedListAsksForItemMinusOne) {
  Box.Items().Clear();
  Box.SetFocus();
  QApplication::processEvents();
  Box.Log.clear();
  Box.Invalidate();
  Box.Update();
  // Stops the test here if an entry is absent, because the next line indexes the log. The first
  // entry is the erase.
  ASSERT_EQ(Box.Log.size(), 2u);
  EXPECT_EQ(Box.Log[1], "draw -1 focused");
}

TEST(ListBoxPress, ALeftPressMakesTheItemCurrentBeforeTheControlSeesIt) {
  TRecordingListBox Box;
  ShowSettled(Box, 120, 100);
  for (const char* Text : {"zero", "one", "two"}) Box.Items().Add(Text);
  // Keeps paint entries out of the log. The presses below change the selection, and the repaints
  // that follow would break up the input order being checked.
  Box.LogPaint = false;
  // Writes into the same log as the control's own entries, which makes the order visible: the
  // event handler runs before the control's "down" entry.
  Box.OnMouseDown = [&](QObject* Sender, TMouseButton, TShiftState, int32_t X, int32_t Y) {
    EXPECT_EQ(Sender, &Box);
    Box.Log.push_back("OnMouseDown " + std::to_string(X) + "," + std::to_string(Y));
  };
  Box.Log.clear();
  // With 16 pixel rows, y 20 falls in item 1 and y 36, used further down, in item 2.
  QTest::mouseClick(Box.viewport(), Qt::LeftButton, {}, QPoint(7, 20));
  // A right press leaves the current item; a press below the items too.
  QTest::mouseClick(Box.viewport(), Qt::RightButton, {}, QPoint(7, 36));
  // At y 90 there is no item, so item 1 stays current and the log gets "down" and "up" but no
  // "click".
  QTest::mouseClick(Box.viewport(), Qt::LeftButton, {}, QPoint(7, 90));
  int DoubleClicks = 0;
  Box.OnDblClick = [&](QObject*) { ++DoubleClicks; };
  // The first press makes item 2 current and ends in a click. The second arrives as a double
  // press, which calls OnDblClick and logs no further click.
  DoubleClick(Box.viewport(), QPoint(7, 36));
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"OnMouseDown 7,20", "down left current=1", "up", "click 1",
                                               "OnMouseDown 7,36", "down right current=1", "up",
                                               "OnMouseDown 7,90", "down left current=1", "up",
                                               "OnMouseDown 7,36", "down left current=2", "up", "click 2",
                                               "OnMouseDown 7,36", "down left double current=2", "up"}));
  EXPECT_EQ(DoubleClicks, 1);
  EXPECT_TRUE(Box.Focused());
}

TEST(ListBoxPress, TheCurrentItemFollowsAHeldButton) {
  TRecordingListBox Box;
  ShowSettled(Box, 120, 100);
  for (int I = 0; I < 5; ++I) Box.Items().Add(std::to_string(I));
  QTest::mousePress(Box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  // A move is not caused by a button, so the button argument is NoButton; the held left button is
  // passed in the buttons state. The point y 50 falls in item 3, which covers 48 to 64.
  QMouseEvent Move(QEvent::MouseMove, QPointF(5, 50), Box.viewport()->mapToGlobal(QPointF(5, 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Box.viewport(), &Move);
  EXPECT_EQ(Box.ItemIndex(), 3);
  QTest::mouseRelease(Box.viewport(), Qt::LeftButton, {}, QPoint(5, 50));
  // The click is reported on release, for the item the pointer was dragged to and not for item 0,
  // where the press began.
  EXPECT_EQ(Box.Log.back(), "click 3");
}

TEST(ListBoxPointer, LeavingTheClientAreaTellsTheControl) {
  TRecordingListBox Box;
  ShowSettled(Box);
  Box.Log.clear();
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(Box.viewport(), &Leave);
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"leave"}));
}

TEST(ListBoxCursor, TakesEffectAtOnce) {
  TRecordingListBox Box;
  ShowSettled(Box);
  Box.SetCursor(crHandPoint);
  EXPECT_EQ(Box.Cursor(), crHandPoint);
  EXPECT_EQ(Box.viewport()->cursor().shape(), Qt::PointingHandCursor);
  Box.SetCursor(crIBeam);
  EXPECT_EQ(Box.viewport()->cursor().shape(), Qt::IBeamCursor);
  // Qt sets this attribute when a widget is given a cursor of its own and clears it when that is
  // unset. The default cursor therefore means having none, not being given an arrow.
  Box.SetCursor(crDefault);
  EXPECT_FALSE(Box.viewport()->testAttribute(Qt::WA_SetCursor));
}

class ListBoxHint : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowSettled(Box, 200, 100);
    Box.SetHint("the list");
    Box.Log.clear();
  }
  // Sends the tool tip event that Qt would send after the pointer has rested, so no test has to
  // wait for that delay. Pos is in viewport coordinates.
  void AskAt(QPoint Pos) {
    QHelpEvent Event(QEvent::ToolTip, Pos, Box.viewport()->mapToGlobal(Pos));
    QApplication::sendEvent(Box.viewport(), &Event);
  }
  // The tool tip window shown now, if any.
  static QWidget* TipWindow() {
    // Qt's tip window class is private, so it is recognised by its class name among the top-level
    // windows. Hidden ones are passed over, since a label may outlive its display.
    for (QWidget* W : QApplication::topLevelWidgets())
      if (W->inherits("QTipLabel") && W->isVisible()) return W;
    return nullptr;
  }
  // The tool tip belongs to the application and not to Box, so it has to be dismissed separately.
  void TearDown() override { QToolTip::hideText(); }
  TRecordingListBox Box;
};

TEST_F(ListBoxHint, IsNotAskedWithoutShowHint) {
  AskAt(QPoint(10, 10));
  EXPECT_TRUE(Box.Log.empty());
  EXPECT_EQ(TipWindow(), nullptr);
}

TEST_F(ListBoxHint, AsksTheControlWithThePointerAndTheControlsHint) {
  Box.SetShowHint(true);
  // Setting ShowHint directly also ends taking it from the parent.
  EXPECT_FALSE(Box.ParentShowHint());
  AskAt(QPoint(10, 12));
  EXPECT_EQ(Box.Log, (std::vector<std::string>{"hint 10,12 'the list'"}));
  EXPECT_EQ(QToolTip::text(), "the list");
}

TEST_F(ListBoxHint, ShowsTheAnswerWhereTheControlSays) {
  Box.SetShowHint(true);
  // HintPos is in screen coordinates, so the client point is converted first. The tip's corner
  // must then be exactly there, without an offset from the pointer.
  const TPoint At = Box.ClientToScreen(TPoint{40, 30});
  Box.InHintShow = [&](THintInfo& Info) {
    Info.HintStr = "changed";
    Info.HintPos = At;
    return true;
  };
  AskAt(QPoint(10, 12));
  EXPECT_EQ(QToolTip::text(), "changed");
  QWidget* Tip = TipWindow();
  ASSERT_NE(Tip, nullptr);
  EXPECT_EQ(Tip->pos(), QPoint(At.X, At.Y));
}

TEST_F(ListBoxHint, NoHintForARefusalOrAnEmptyText) {
  Box.SetShowHint(true);
  // There are two ways to get no tip: the control returns false, or it agrees but leaves the text
  // empty.
  Box.InHintShow = [](THintInfo&) { return false; };
  AskAt(QPoint(10, 12));
  EXPECT_EQ(TipWindow(), nullptr);
  Box.InHintShow = [](THintInfo& Info) {
    Info.HintStr.clear();
    return true;
  };
  AskAt(QPoint(10, 12));
  EXPECT_EQ(TipWindow(), nullptr);
}

// Every input reaches the control through the boundary: an exception ends
// that input and goes to the application's handler; the next input is
// handled as usual.
class EventBoundary : public ::testing::Test {
 protected:
  void SetUp() override {
    // Collects messages in place of the default reporting. The handler captures this fixture, so
    // TearDown must remove it before the fixture is destroyed.
    SetApplicationExceptionHandler([this](std::exception_ptr E) { Reported.push_back(ExceptionMessage(E)); });
    ShowSettled(Box);
    Box.Items().Add("zero");
    Box.Items().Add("one");
    QApplication::processEvents();
  }
  void TearDown() override { SetApplicationExceptionHandler(nullptr); }
  TRecordingListBox Box;
  std::vector<std::string> Reported;
};

TEST_F(EventBoundary, CatchesWhatAPressThrows) {
  Box.InMouseDown = [] { throw std::runtime_error("press failed"); };
  QTest::mousePress(Box.viewport(), Qt::LeftButton, {}, QPoint(5, 20));
  EXPECT_EQ(Reported, (std::vector<std::string>{"press failed"}));
  // Completes the failed press, so that the click below starts with no button held.
  QTest::mouseRelease(Box.viewport(), Qt::LeftButton, {}, QPoint(5, 20));
  Box.InMouseDown = nullptr;
  // Clicks item 0, whereas the failed press was on item 1; the index checked next can thus come
  // only from this click.
  QTest::mouseClick(Box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Box.ItemIndex(), 0);
  EXPECT_EQ(Reported.size(), 1u);
}

TEST_F(EventBoundary, CatchesWhatAKeyAndAPaintThrow) {
  Box.InKeyDown = [] { throw std::runtime_error("key failed"); };
  Box.SetItemIndex(0);
  QTest::keyClick(&Box, Qt::Key_Down);
  EXPECT_EQ(Box.ItemIndex(), 0);  // the list's own keys did not run
  // An int carries no message, so the report falls back to "unknown exception". Two items are due
  // for drawing but there is one report, because the first throw ends the whole paint.
  Box.InDrawItem = [] { throw 42; };
  Box.Invalidate();
  Box.Update();
  EXPECT_EQ(Reported, (std::vector<std::string>{"key failed", "unknown exception"}));
}

TEST_F(EventBoundary, TheDefaultHandlerWritesToQtsMessages) {
  // Passing null replaces the fixture's collecting handler with the default one.
  SetApplicationExceptionHandler(nullptr);
  // Qt takes a plain function pointer as message handler, so the lambda cannot capture and needs
  // static storage. That outlives the test, hence the clear before use.
  static std::vector<std::string> Messages;
  Messages.clear();
  const QtMessageHandler Old = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& Text) { Messages.push_back(Text.toStdString()); });
  Box.InMouseDown = [] { throw std::runtime_error("press failed"); };
  QTest::mouseClick(Box.viewport(), Qt::LeftButton, {}, QPoint(5, 20));
  // Restored before the assertions, since a failing ASSERT returns at once and would leave the
  // handler installed for later tests.
  qInstallMessageHandler(Old);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("press failed"), std::string::npos);
}

}  // namespace

namespace {

// The check-box glyph: the three states look different from each other,
// inactive differs from active, and nothing is drawn outside the glyph.
TEST(FrameControl, DrawsTheStylesCheckBoxInItsRectangle) {
  QWidget Widget;
  // Draws one state on a fresh white 30 x 30 image. The 14 x 14 glyph leaves a margin of 8 pixels
  // on each side, where stray drawing would show.
  const auto Draw = [&](uint32_t State) {
    QImage Image(30, 30, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    DrawFrameControl(Painter, Rect(8, 8, 22, 22), DFC_BUTTON, State, &Widget);
    return Image;
  };
  const QImage Unchecked = Draw(DFCS_BUTTONCHECK);
  const QImage Checked = Draw(DFCS_BUTTONCHECK | DFCS_CHECKED);
  const QImage Grayed = Draw(DFCS_BUTTON3STATE | DFCS_CHECKED);
  const QImage Inactive = Draw(DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE);
  EXPECT_NE(Unchecked, Checked);
  EXPECT_NE(Checked, Grayed);
  EXPECT_NE(Unchecked, Grayed);
  EXPECT_NE(Checked, Inactive);
  for (int Y = 0; Y < 30; ++Y)
    for (int X = 0; X < 30; ++X)
      if (X < 8 || Y < 8 || X >= 22 || Y >= 22) {
        // The right and bottom edges are exclusive, so column and row 22 already count as outside.
        ASSERT_EQ(Checked.pixel(X, Y), qRgb(255, 255, 255)) << X << "," << Y;
      }
  QImage Blank(30, 30, QImage::Format_ARGB32_Premultiplied);
  Blank.fill(Qt::white);
  QPainter Painter(&Blank);
  DrawFrameControl(Painter, Rect(8, 8, 22, 22), 3, DFCS_CHECKED, &Widget);
  // Ends painting before the image is compared.
  Painter.end();
  QImage White(30, 30, QImage::Format_ARGB32_Premultiplied);
  White.fill(Qt::white);
  EXPECT_EQ(Blank, White);  // not a button: nothing drawn
}

}  // namespace

namespace {

// The standard style: each text plainly in the list's font on the window
// colour, the current item in the highlight colours.
TEST(ListBoxStandard, DrawsEachTextPlainlyAndTheCurrentItemHighlighted) {
  TListBox Box;
  Box.SetBorderStyle(bsNone);
  for (const char* Text : {"Desktop", "Midi tower", "Maxi tower"}) Box.Items().Add(Text);
  Box.SetItemIndex(1);
  ShowSettled(Box, 120, 80);
  // Renders the viewport straight into an image, without waiting for a paint event.
  const QImage Shot = Box.viewport()->grab().toImage();
  const int32_t Row = Box.ItemHeight();
  const QColor Window = ResolveColor(clWindow), Highlight = ResolveColor(clHighlight);
  // Counts exact colour matches in one row, so glyph pixels and their blended edges are left out.
  const auto CountInRow = [&](int32_t Index, const QColor& Color) {
    int N = 0;
    for (int Y = Index * Row; Y < (Index + 1) * Row; ++Y)
      for (int X = 0; X < Shot.width(); ++X) N += Shot.pixelColor(X, Y) == Color;
    return N;
  };
  const int Area = Row * Shot.width();
  // Mostly background, with some text in it.
  EXPECT_GT(CountInRow(0, Window), Area / 2);
  // A count equal to the whole area would mean that no text was drawn.
  EXPECT_LT(CountInRow(0, Window), Area);
  EXPECT_GT(CountInRow(1, Highlight), Area / 2);
  EXPECT_LT(CountInRow(1, Highlight), Area);
  // Below the items, the erased background.
  EXPECT_EQ(Shot.pixelColor(5, 3 * Row + 2), Window);
}

}  // namespace
