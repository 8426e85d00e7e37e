// The demo window at start, as a person sees it: the sample order with its
// headers, the indented item and the item images; empty edit boxes and status
// bar; the window's caption, size and font.
#include <vector>

#include <QFontDatabase>
#include <QTest>
#include <gtest/gtest.h>

#include "demo/Uzendry.h"
#include "tests/support/WidgetPixels.h"
#include "zendry/control/CheckMetrics.h"

namespace {

constexpr int Row = 16;

// The flat check box's clBtnShadow frame is whole in check cell Cell of item Item.
bool HasCheckBox(const QImage& Image, int Item, int Cell) {
  const int Left = Cell * CheckCellWidth() + (CheckCellWidth() - CheckWidth()) / 2;
  const QRect Frame(Left + 1, Item * Row + (Row - CheckHeight()) / 2 + 1, CheckWidth() - 2, CheckHeight() - 2);
  const QRgb Shadow = Rgb(clBtnShadow);
  return CountIn(Image, Frame, Shadow) - CountIn(Image, Frame.adjusted(1, 1, -1, -1), Shadow) ==
         2 * Frame.width() + 2 * Frame.height() - 4;
}

}  // namespace

TEST(DemoForm, AtStartTheOrderShowsHeadersIndentAndImages) {
  TForm1 Form;
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  const QImage Image = Shown(*Form.Zendry1->viewport());

  // The check cell of each item; -1 for a header, which has none.
  const int CheckCell[9] = {-1, 0, 0, 0, -1, 1, 0, -1, 0};
  for (int Item = 0; Item < 9; ++Item) {
    SCOPED_TRACE(Item);
    for (int Cell = 0; Cell < 2; ++Cell) EXPECT_EQ(HasCheckBox(Image, Item, Cell), Cell == CheckCell[Item]);
  }
  // Item 5, one cell in, shows the green check mark first; item 6 the red cross.
  const int Cell = CheckCellWidth();
  const QRect Mark5(2 * Cell + 1, 5 * Row, 16, 16), Mark6(Cell + 1, 6 * Row, 16, 16);
  constexpr int Red = 0, Green = 1;
  EXPECT_GT(CountLeading(Image, Mark5, Green), 20);
  EXPECT_EQ(CountLeading(Image, Mark5, Red), 0);
  EXPECT_GT(CountLeading(Image, Mark6, Red), 20);
  EXPECT_EQ(CountLeading(Image, Mark6, Green), 0);
  // Before item 5's check box, only the list's background.
  EXPECT_TRUE(AllIn(Image, QRect(0, 5 * Row, Cell, Row), Rgb(clWindow)));

  EXPECT_TRUE(Form.StatusBar1->currentMessage().isEmpty());
  for (const QLineEdit* Edit : {Form.Edit1, Form.Edit2, Form.Edit3}) EXPECT_TRUE(Edit->text().isEmpty());
}

TEST(DemoForm, TheWindowIsAFixedDialogInTheFormsFont) {
  TForm1 Form;
  EXPECT_EQ(Form.windowTitle(), "TZendry demo");
  EXPECT_EQ(Form.size(), QSize(360, 369));
  EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
  EXPECT_FALSE(Form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(Form.Zendry1->geometry(), QRect(16, 8, 329, 153));
  EXPECT_EQ(Form.StatusBar1->geometry(), QRect(0, 350, 360, 19));
  // An installed face at 11 pixels (8 points), which the list takes as well.
  EXPECT_EQ(Form.font().pixelSize(), 11);
  EXPECT_TRUE(QFontDatabase::hasFamily(Form.font().family()));
  EXPECT_EQ(Form.Zendry1->Font().Name, Form.font().family().toStdString());
  EXPECT_EQ(Form.Zendry1->Font().PixelSize(), 11);
  EXPECT_TRUE(Form.Zendry1->ParentFont());
}

// Right to left, every widget of the form stands at its mirrored place, and
// back again.
TEST(DemoForm, RightToLeftTheWidgetsStandMirrored) {
  TForm1 Form;
  const auto Places = [&] {
    std::vector<QRect> Out;
    for (QWidget* W : {static_cast<QWidget*>(Form.Zendry1), static_cast<QWidget*>(Form.GroupBox1),
                       static_cast<QWidget*>(Form.Label1), static_cast<QWidget*>(Form.Edit1),
                       static_cast<QWidget*>(Form.Button2)})
      Out.push_back(W->geometry());
    return Out;
  };
  const std::vector<QRect> Before = Places();
  Form.setLayoutDirection(Qt::RightToLeft);
  const std::vector<QRect> Mirrored = Places();
  // The list and the group box in the form, the rest in the group box.
  for (size_t I = 0; I < Before.size(); ++I) {
    SCOPED_TRACE(I);
    const int Width = I < 2 ? Form.width() : Form.GroupBox1->width();
    EXPECT_EQ(Mirrored[I], QRect(Width - Before[I].right() - 1, Before[I].y(), Before[I].width(), Before[I].height()));
  }
  Form.setLayoutDirection(Qt::LeftToRight);
  EXPECT_EQ(Places(), Before);
}
