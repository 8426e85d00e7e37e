// The parameters without a mouse: Left and Right move a parameter focus
// through the anchors of the current item, framed while the list has the
// keyboard focus; Enter acts as a left press on it; space, Up, Down and Tab
// keep their jobs. Real key events, what the screen shows, events in order.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "InteractionFixture.h"
#include "PickerFixture.h"
#include "tests/support/WidgetPixels.h"

namespace {

// The dotted frame the canvas draws for a focus rectangle: every other pixel
// of its border inverted, on a checkerboard fixed to the coordinates. Only
// the top row is read (it lies above the glyphs): the ground is inverted
// where (x + y) is even and stays as it is where it is odd.
bool FramedAt(const QImage& Image, const QRect& Frame, QRgb Ground = qRgb(255, 255, 255)) {
  const int Y = Frame.top();
  for (int X = Frame.left(); X <= Frame.right(); ++X) {
    const QRgb Expected = ((X + Y) & 1) == 0 ? (Ground ^ 0x00FFFFFFu) | 0xFF000000u : Ground | 0xFF000000u;
    if ((Image.pixel(X, Y) | 0xFF000000u) != Expected) return false;
  }
  return true;
}
bool Unframed(const QImage& Image, const QRect& Frame, QRgb Ground = qRgb(255, 255, 255)) {
  return AllIn(Image, QRect(Frame.left(), Frame.top(), Frame.width(), 1), Ground);
}

class ParamKeysTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Next = new QLineEdit(Form.get());
    Next->setGeometry(10, 160, 100, 24);
    Next->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    SetItems({
        "Two : <A href=\"a\">one</A> and <A href=\"b\">two</A>",
        "Case : <U><A href=\"case\">Desktop</A></U>",
        "Plain",
        "Order cancelled : <U><A href=\"cancel\">No</A></U>",
    });
    Zendry->SetFocus();
    Zendry->SetItemIndex(0);
    Settle();
  }

  // A key to the widget that has the keyboard, then its repaints.
  void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QWidget* Focus = QApplication::focusWidget();
    ASSERT_NE(Focus, nullptr);
    QTest::keyClick(Focus, K, Modifiers);
    QApplication::processEvents();
  }
  // The focus rectangle of anchor Anchor of item Index, as the control lays
  // the item out.
  QRect FrameOf(int32_t Index, int32_t Anchor) {
    TItemParam Param;
    EXPECT_TRUE(Zendry->ItemParam(Index, Anchor, Param));
    return ToQRect(Param.Frame);
  }
  QImage Screen() { return Shown(*Viewport()); }

  QLineEdit* Next = nullptr;
};

}  // namespace

TEST_F(ParamKeysTest, LeftAndRightStepThroughTheAnchorsOfTheCurrentItem) {
  LogEvents();
  const struct {
    Qt::Key Key;
    int32_t Focus;
  } Steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 1},
               {Qt::Key_Left, 0},  {Qt::Key_Left, -1}, {Qt::Key_Left, -1}};
  for (const auto& Step : Steps) {
    Key(Step.Key);
    EXPECT_EQ(Zendry->ParamFocus(), Step.Focus);
    EXPECT_EQ(Zendry->ItemIndex(), 0) << "Left and Right leave the current item";
  }
  // An item without anchors takes no parameter focus, and keeps the current item too.
  Zendry->SetItemIndex(2);
  Key(Qt::Key_Right);
  EXPECT_EQ(Zendry->ParamFocus(), -1);
  EXPECT_EQ(Zendry->ItemIndex(), 2);
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(ParamKeysTest, TheFocusedAnchorIsFramedWhileTheListHasTheKeyboard) {
  const QRect One = FrameOf(0, 0), Two = FrameOf(0, 1);
  // One pixel around the anchor's text on either side, from the item's top.
  const TSpan Text = Span(0, "Two : ", "one");
  EXPECT_EQ(One, QRect(QPoint(Text.Left - 1, Zendry->ItemRect(0).Top), QPoint(Text.Right, One.bottom())));
  EXPECT_GE(One.bottom() + 1, Text.Bottom);
  EXPECT_TRUE(Unframed(Screen(), One));
  Key(Qt::Key_Right);
  QImage Now = Screen();
  EXPECT_TRUE(FramedAt(Now, One));
  EXPECT_TRUE(Unframed(Now, Two));
  Key(Qt::Key_Right);
  Now = Screen();
  EXPECT_TRUE(Unframed(Now, One)) << "the old frame is repainted away";
  EXPECT_TRUE(FramedAt(Now, Two));

  // Tab leaves the list as usual; the frame goes with the keyboard focus and
  // comes back with it, on the same anchor.
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Next);
  EXPECT_TRUE(Unframed(Screen(), Two));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Zendry);
  EXPECT_TRUE(FramedAt(Screen(), Two));
  EXPECT_EQ(Zendry->ParamFocus(), 1);
}

TEST_F(ParamKeysTest, TheFrameTakesTheParameterFromTheItemsOwnFocusRectangle) {
  // With selections shown, the current item is framed while no parameter
  // has the focus; the two frames would cancel out where they meet.
  Zendry->SetShowSelection(true);
  Zendry->Invalidate();
  Settle();
  const QRect One = FrameOf(0, 0);
  Key(Qt::Key_Right);
  const QImage Now = Screen();
  EXPECT_TRUE(FramedAt(Now, One, Rgb(clHighlight)));
  const TRect Text = Zendry->TextRect(0);
  EXPECT_EQ(CountIn(Now, QRect(One.right() + 2, Text.Top, Text.Right - One.right() - 2, 1), Rgb(clHighlight)),
            Text.Right - One.right() - 2)
      << "no item frame along the rest of the top row";
  // Back to no parameter: the item's own frame again.
  Key(Qt::Key_Left);
  EXPECT_TRUE(FramedAt(Screen(), QRect(Text.Left, Text.Top, Text.Width(), 1), Rgb(clHighlight)));
}

TEST_F(ParamKeysTest, EnterActsAsALeftPressOnTheFocusedAnchor) {
  LogEvents();
  Zendry->OnParamEnter = nullptr;  // the pointer's hover is not what is compared
  Zendry->OnParamExit = nullptr;
  Press(Span(1, "Case : ", "Desktop").Middle());
  const Lines ByPointer = TakeLog();
  EXPECT_EQ(ByPointer, (Lines{"down 0", "click 1 case Desktop", "popup 1 case", "list 1 case"}));
  MoveOffList();
  TakeLog();
  Key(Qt::Key_Right);
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeLog(), Lines(ByPointer.begin() + 1, ByPointer.end())) << "no mouse event and no check box";
  EXPECT_EQ(Zendry->ItemState(1), isUnchecked);
  // Enter with no parameter focus presses nothing.
  Key(Qt::Key_Left);
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(ParamKeysTest, AValueTheClickChangesIsWrittenBackAndTheFocusStaysOnIt) {
  LogEvents();
  Zendry->OnParamClick = [this](QObject*, int32_t Idx, const std::string& Href, std::string& Value) {
    Log.push_back("click " + std::to_string(Idx) + " " + Href + " " + Value);
    Value = Value == "Yes" ? "No" : "Yes";
  };
  Zendry->OnParamPopup = nullptr;
  Zendry->OnParamList = nullptr;
  Zendry->SetItemIndex(3);
  Key(Qt::Key_Right);
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeLog(), (Lines{"click 3 cancel No", "changed 3 cancel No -> Yes"}));
  EXPECT_EQ(Zendry->ItemText(3), "Order cancelled : <U><A href=\"cancel\">Yes</A></U>");
  EXPECT_EQ(Zendry->ParamFocus(), 0);
  Settle();
  const QRect Yes = FrameOf(3, 0);
  const TSpan Text = Span(3, "Order cancelled : ", "Yes");
  EXPECT_EQ(Yes.left() + 1, Text.Left);
  EXPECT_EQ(Yes.right(), Text.Right) << "framed at its new width";
  EXPECT_TRUE(FramedAt(Screen(), Yes));
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeLog(), (Lines{"click 3 cancel Yes", "changed 3 cancel Yes -> No"}));
}

TEST_F(ParamKeysTest, SpaceStillTogglesTheCheckBox) {
  LogEvents();
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(Zendry->ItemState(0), isChecked);
  EXPECT_EQ(TakeLog(), Lines{"check"});
  EXPECT_EQ(Zendry->ParamFocus(), 0);
}

TEST_F(ParamKeysTest, AnotherCurrentItemOrAPressEndsTheParameterFocus) {
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(Zendry->ItemIndex(), 1);
  EXPECT_EQ(Zendry->ParamFocus(), -1);
  Key(Qt::Key_Up);
  EXPECT_EQ(Zendry->ItemIndex(), 0);
  EXPECT_EQ(Zendry->ParamFocus(), -1) << "coming back does not bring it back";
  Key(Qt::Key_Right);
  const QRect One = FrameOf(0, 0);
  EXPECT_TRUE(FramedAt(Screen(), One));
  Press(Span(0, "", "Two").Middle());
  EXPECT_EQ(Zendry->ParamFocus(), -1);
  EXPECT_TRUE(Unframed(Screen(), One));
}

// Enter goes on to the dialog's default button, unless a parameter has the
// focus: then it is the parameter's.
TEST(ParamKeysDialogTest, EnterIsTheDialogsUnlessAParameterHasTheFocus) {
  QDialog Dialog;
  Dialog.resize(300, 200);
  auto* Zendry = new TZendry(&Dialog);
  Zendry->SetBounds(10, 10, 280, 100);
  Zendry->Items().Add("Case : <U><A href=\"case\">Desktop</A></U>");
  auto* Ok = new QPushButton("OK", &Dialog);
  Ok->setGeometry(10, 150, 80, 30);
  Ok->setDefault(true);
  int Accepted = 0, Clicks = 0;
  QObject::connect(Ok, &QPushButton::clicked, [&] { ++Accepted; });
  Zendry->OnParamClick = [&](QObject*, int32_t, const std::string&, std::string&) { ++Clicks; };
  Dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
  Zendry->SetFocus();
  Zendry->SetItemIndex(0);
  QTest::keyClick(Zendry, Qt::Key_Return);
  EXPECT_EQ(Accepted, 1);
  QTest::keyClick(Zendry, Qt::Key_Right);
  QTest::keyClick(Zendry, Qt::Key_Return);
  EXPECT_EQ(Accepted, 1);
  EXPECT_EQ(Clicks, 1);
  QTest::keyClick(Zendry, Qt::Key_Left);
  QTest::keyClick(Zendry, Qt::Key_Return);
  EXPECT_EQ(Accepted, 2);
  EXPECT_EQ(Clicks, 1);
}

// The pickers that Enter opens stand where a press on the anchor puts them.
class ParamKeysPickerTest : public PickerTest {
 protected:
  void FocusParam(int32_t Index) {
    Zendry->SetFocus();
    Zendry->SetItemIndex(Index);
    Key(Qt::Key_Right);
    ASSERT_EQ(Zendry->ParamFocus(), 0);
  }
  // Where a press on the anchor opens a picker.
  QPoint PickerPlace(int32_t Index, const std::string& Href) {
    const TAnchorSpot Spot = FindAnchor(Index, Href);
    return Client->mapToGlobal(QPoint(Spot.HitRect.Left + Zendry->CheckAreaWidth(Index), Spot.HitRect.Bottom));
  }
};

TEST_F(ParamKeysPickerTest, EnterOpensTheMenuUnderTheAnchorAndTheChoiceIsWritten) {
  FocusParam(1);
  QPoint MenuAt;
  AnswerMenu([&](QMenu& Menu) {
    MenuAt = Menu.geometry().topLeft();
    QTest::keyClick(Menu.windowHandle(), Qt::Key_Down);
    QTest::keyClick(Menu.windowHandle(), Qt::Key_Down);
    QTest::keyClick(Menu.windowHandle(), Qt::Key_Return);
  });
  Key(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(MenuAt, PickerPlace(1, "case"));
  EXPECT_EQ(Events, (std::vector<std::string>{"select 1 case Midi tower", "changed 1 case Desktop>Midi tower"}));
  // The menu took the pressed href, not the pointer's hover: nothing is
  // hovered afterwards, so no exit is raised when the pointer comes and goes.
  EXPECT_EQ(Zendry->HoverHref(), "");
  EXPECT_EQ(QApplication::focusWidget(), Zendry);
  EXPECT_EQ(Zendry->ParamFocus(), 0);
}

TEST_F(ParamKeysPickerTest, EnterOpensTheListUnderTheAnchorAndItsEnterGivesTheKeyboardBack) {
  FocusParam(2);
  Key(Qt::Key_Return);
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(QPoint(List().Left(), List().Top()), PickerPlace(2, "cpu"));
  EXPECT_EQ(List().ItemIndex(), 0) << "the current value selected";
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Zendry);
  EXPECT_EQ(Events, (std::vector<std::string>{"select 2 cpu Pentium 800", "changed 2 cpu Pentium 750>Pentium 800"}));
  EXPECT_EQ(Zendry->ParamFocus(), 0) << "still on the parameter, for the next Enter";
}
