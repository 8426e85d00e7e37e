// The list painted for a HiDPI screen: rendered into an image with a device
// pixel ratio of 2 beside the same list at 1, as QWidget::render paints it.
// The layout in pixels is the same; the check box's frame and the focus
// rectangle's dots are whole pixels; the text has the device's detail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "ControlFixtures.h"
#include "tests/support/WidgetPixels.h"
#include "zendry/control/CheckMetrics.h"

namespace {

constexpr int Ratio = 2;

QImage Render(QWidget& Widget, int DeviceRatio) {
  QImage Image(Widget.size() * DeviceRatio, QImage::Format_RGB32);
  Image.setDevicePixelRatio(DeviceRatio);
  Image.fill(Qt::magenta);
  Widget.render(&Image);
  Image.setDevicePixelRatio(1);
  return Image;
}

// Pixel (X, Y) at ratio 1 is the 2 x 2 block at (2X, 2Y) at ratio 2, all Color.
bool WholePixel(const QImage& Dense, int X, int Y, QRgb Color) {
  for (int Dy = 0; Dy < Ratio; ++Dy)
    for (int Dx = 0; Dx < Ratio; ++Dx)
      if ((Dense.pixel(X * Ratio + Dx, Y * Ratio + Dy) | 0xFF000000u) != (Color | 0xFF000000u)) return false;
  return true;
}

class HiDpiPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Zendry = new TZendry(&Form);
    Zendry->SetBounds(0, 0, 220, 50);
    Zendry->SetBorderStyle(bsNone);
    Zendry->Items().Add("Case : <U><A href=\"case\">Desktop</A></U>");
    Zendry->Items().Add("Two : <A href=\"a\">one</A> and <A href=\"b\">two</A>");
    ShowSettled(Form, 240, 70);
    Zendry->SetFocus();
    Zendry->SetItemIndex(1);
    QApplication::processEvents();
  }
  QWidget& Client() { return *Zendry->viewport(); }

  QWidget Form;
  TZendry* Zendry = nullptr;
};

}  // namespace

TEST_F(HiDpiPaintTest, TheLayoutInPixelsIsTheSame) {
  const QImage Plain = Render(Client(), 1);
  const QImage Dense = Render(Client(), Ratio);
  ASSERT_EQ(Dense.size(), Plain.size() * Ratio);
  const QRgb Ground = Rgb(clWindow);
  for (int Item = 0; Item < 2; ++Item) {
    SCOPED_TRACE(Item);
    const TRect R = Zendry->TextRect(Item);
    const QRect Text(R.Left, R.Top, R.Width(), R.Height());
    const QRect Ink = InkIn(Plain, Text, Ground);
    const QRect DenseInk = InkIn(Dense, QRect(Text.topLeft() * Ratio, Text.size() * Ratio), Ground);
    ASSERT_FALSE(Ink.isEmpty());
    // The same glyphs at the same places: their ink reaches as far, give or
    // take the one device pixel a finer rendering may differ by.
    EXPECT_NEAR(DenseInk.left(), Ink.left() * Ratio, 2);
    EXPECT_NEAR(DenseInk.right(), Ink.right() * Ratio + 1, 2);
    EXPECT_NEAR(DenseInk.top(), Ink.top() * Ratio, 2);
    EXPECT_NEAR(DenseInk.bottom(), Ink.bottom() * Ratio + 1, 2);
  }
}

TEST_F(HiDpiPaintTest, CheckBoxFramesAndFocusDotsAreWholePixelsAndTextHasTheDevicesDetail) {
  Zendry->SetParamFocus(0);
  QApplication::processEvents();
  const QImage Dense = Render(Client(), Ratio);

  // The flat check box's clBtnShadow frame, one pixel wide: two device pixels.
  const int Left = (CheckCellWidth() - CheckWidth()) / 2 + 1;
  const int Top = (16 - CheckHeight()) / 2 + 1;
  for (int X = Left; X < Left + CheckWidth() - 2; ++X) {
    EXPECT_TRUE(WholePixel(Dense, X, Top, Rgb(clBtnShadow))) << X;
    EXPECT_TRUE(WholePixel(Dense, X, Top + CheckHeight() - 3, Rgb(clBtnShadow))) << X;
  }

  // The frame of the focused parameter: every other pixel of its top row
  // inverted, each a whole 2 x 2 block.
  TItemParam One;
  ASSERT_TRUE(Zendry->ItemParam(1, 0, One));
  const int Y = One.Frame.Top;
  for (int X = One.Frame.Left; X < One.Frame.Right; ++X)
    EXPECT_TRUE(WholePixel(Dense, X, Y, ((X + Y) & 1) == 0 ? qRgb(0, 0, 0) : Rgb(clWindow))) << X;

  // The text is drawn with the device's pixels: some 2 x 2 blocks of its
  // glyphs are not one colour, as they would be in a picture blown up.
  const TRect R = Zendry->TextRect(0);
  int Finer = 0;
  for (int Py = R.Top; Py < R.Bottom; ++Py)
    for (int Px = R.Left; Px < R.Right; ++Px)
      Finer += !WholePixel(Dense, Px, Py, Dense.pixel(Px * Ratio, Py * Ratio));
  EXPECT_GT(Finer, 20);
}
