// The keyboard's current item shows: after the list is entered by Tab or
// Backtab, or moved by the arrows, page keys, Home or End, the current item
// carries the style's focus frame (ShowSelection False) until the next
// press of the pointer; a parameter with the keyboard's focus is framed
// instead of its item. Pointer-only use looks as a list without it.
#include <QLineEdit>
#include <QVBoxLayout>

#include "InteractionFixture.h"

namespace {

class FocusVisibleTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Before = new QLineEdit(Form.get());
    Before->setGeometry(10, 160, 100, 24);
    Before->show();
    QWidget::setTabOrder(Before, Zendry);
    SetItems({"First", "Second : <A href=\"x\">value</A>", "Third", "Fourth"});
    Zendry->SetItemIndex(1);
    Before->setFocus();
    Settle();
    Plain = Shot();
  }
  QImage Shot() {
    Settle();
    return Viewport()->grab().toImage();
  }
  // The image's row of item Index.
  QImage Row(const QImage& Image, int32_t Index) const { return Image.copy(ToQRect(Zendry->ItemRect(Index))); }
  // Item Index's text area left edge, in the middle of its row: where the
  // item's frame runs and no parameter's does.
  QRgb LeftEdge(const QImage& Image, int32_t Index) {
    const TRect R = Zendry->ItemRect(Index);
    return Image.pixel(R.Left + Zendry->CheckAreaWidth(Index), (R.Top + R.Bottom) / 2);
  }
  // Which rows differ from the plain list.
  std::vector<int> Framed(const QImage& Image) {
    std::vector<int> Rows;
    for (int32_t I = 0; I < Zendry->Count(); ++I)
      if (Row(Image, I) != Row(Plain, I)) Rows.push_back(I);
    return Rows;
  }

  QLineEdit* Before = nullptr;
  QImage Plain;  // the list as the pointer leaves it: no frame anywhere
};

TEST_F(FocusVisibleTest, TabShowsTheCurrentItemUntilThePointerIsUsed) {
  QTest::keyClick(Before, Qt::Key_Tab);
  ASSERT_TRUE(Zendry->hasFocus());
  EXPECT_TRUE(Zendry->FocusVisible());
  QImage Image = Shot();
  EXPECT_EQ(Framed(Image), (std::vector<int>{1}));
  EXPECT_NE(LeftEdge(Image, 1), LeftEdge(Plain, 1));
  // A frame, no highlight: inside it, past the text, the row keeps its
  // ground (the style may tint the inside of its frame faintly, as Fusion
  // does), far from the highlight's colour.
  const TRect R = Zendry->ItemRect(1);
  const QColor Ground = Image.pixelColor(R.Right - 20, (R.Top + R.Bottom) / 2);
  const QColor Base = Plain.pixelColor(R.Right - 20, (R.Top + R.Bottom) / 2);
  EXPECT_LT(std::abs(Ground.red() - Base.red()) + std::abs(Ground.green() - Base.green()) +
                std::abs(Ground.blue() - Base.blue()),
            60);

  // A press ends it: the list looks as it did before the Tab.
  Press(RowPoint(2, 200));
  EXPECT_FALSE(Zendry->FocusVisible());
  EXPECT_EQ(Framed(Shot()), std::vector<int>{});

  // Down shows it again, on the item it moved to.
  QTest::keyClick(Zendry, Qt::Key_Down);
  EXPECT_EQ(Zendry->ItemIndex(), 3);
  EXPECT_EQ(Framed(Shot()), (std::vector<int>{3}));
  QTest::keyClick(Zendry, Qt::Key_Home);
  EXPECT_EQ(Framed(Shot()), (std::vector<int>{0}));

  // Leaving the list takes the frame with the focus; Backtab brings it back.
  QTest::keyClick(Zendry, Qt::Key_Backtab);
  EXPECT_EQ(Framed(Shot()), std::vector<int>{});
  QTest::keyClick(Before, Qt::Key_Tab);
  EXPECT_EQ(Framed(Shot()), (std::vector<int>{0}));
}

// Every key that moves the current item shows it, on the item it moved to.
TEST_F(FocusVisibleTest, EachMovingKeyShowsTheItemItMovedTo) {
  const std::pair<Qt::Key, int32_t> Cases[] = {{Qt::Key_Up, 0},       {Qt::Key_Down, 2}, {Qt::Key_PageUp, 0},
                                               {Qt::Key_PageDown, 3}, {Qt::Key_Home, 0}, {Qt::Key_End, 3}};
  for (const auto& [Key, Moved] : Cases) {
    SCOPED_TRACE(static_cast<int>(Key));
    Press(RowPoint(1, 200));
    ASSERT_EQ(Framed(Shot()), std::vector<int>{});
    QTest::keyClick(Zendry, Key);
    EXPECT_EQ(Zendry->ItemIndex(), Moved);
    EXPECT_EQ(Framed(Shot()), (std::vector<int>{Moved}));
  }
}

TEST_F(FocusVisibleTest, PointerOnlyUseShowsNoFrame) {
  Press(RowPoint(2, 200));
  ASSERT_TRUE(Zendry->hasFocus());
  EXPECT_EQ(Framed(Shot()), std::vector<int>{});
  Zendry->SetFocus();  // focus from code, as the demo has it at start
  EXPECT_EQ(Framed(Shot()), std::vector<int>{});
  QTest::keyClick(Zendry, Qt::Key_Space);  // a key that does not move
  EXPECT_FALSE(Zendry->FocusVisible());
}

// The window's activation brings back what the last input left: a list
// entered by Tab shows its frame again when its window comes back.
TEST_F(FocusVisibleTest, TheWindowComingBackShowsWhatTheLastInputLeft) {
  QTest::keyClick(Before, Qt::Key_Tab);
  QWidget Other;
  Other.setGeometry(500, 100, 100, 100);
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  EXPECT_EQ(Framed(Shot()), std::vector<int>{});
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  ASSERT_TRUE(Zendry->hasFocus());
  EXPECT_EQ(Framed(Shot()), (std::vector<int>{1}));

  Press(RowPoint(2, 200));
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_EQ(Framed(Shot()), std::vector<int>{});
}

// One frame per item: with a parameter focused, the parameter's frame
// stands instead of the item's.
TEST_F(FocusVisibleTest, AFocusedParameterIsFramedInsteadOfItsItem) {
  QTest::keyClick(Before, Qt::Key_Tab);
  const QImage ItemFramed = Shot();
  QTest::keyClick(Zendry, Qt::Key_Right);
  ASSERT_EQ(Zendry->ParamFocus(), 0);
  const QImage ParamFramed = Shot();
  EXPECT_EQ(Framed(ParamFramed), (std::vector<int>{1}));
  EXPECT_EQ(LeftEdge(ParamFramed, 1), LeftEdge(Plain, 1)) << "the item's own frame is gone";
  EXPECT_NE(Row(ParamFramed, 1), Row(ItemFramed, 1));
  QTest::keyClick(Zendry, Qt::Key_Left);  // back to the item
  EXPECT_EQ(Row(Shot(), 1), Row(ItemFramed, 1));
}

// With ShowSelection the list draws its selection and focus rectangle as
// always: the keyboard's entry changes nothing of it.
TEST_F(FocusVisibleTest, WithShowSelectionTheFocusRectangleIsAsAlways) {
  Zendry->SetShowSelection(true);
  Zendry->SetFocus();
  const QImage ByCode = Shot();
  Before->setFocus();
  QTest::keyClick(Before, Qt::Key_Tab);
  EXPECT_TRUE(Zendry->FocusVisible());
  EXPECT_EQ(Shot(), ByCode);
}

}  // namespace
