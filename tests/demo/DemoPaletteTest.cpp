// The demo's hovered parameter: red on the tooltip's ground on a light
// palette, as the form stores it; on a dark palette, where red on a dark
// ground is hard to read, the tooltip's own pair, which every palette sets
// to be read together. A palette chosen at run time is followed.
#include <QTest>
#include <gtest/gtest.h>

#include "demo/Uzendry.h"
#include "tests/support/Palettes.h"
#include "tests/support/WidgetPixels.h"

namespace {

class DemoPaletteTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { Saved = QApplication::palette(); }
  void TearDown() override { QApplication::setPalette(Saved); }
  QPalette Palette() const { return GetParam() ? DarkPalette() : Saved; }
  QPalette Saved;
};

}  // namespace

TEST_P(DemoPaletteTest, TheHoveredParameterIsReadable) {
  QApplication::setPalette(Palette());
  TForm1 Form;
  EXPECT_EQ(Form.Zendry1->HoverColor(), clInfoBk);
  EXPECT_EQ(Form.Zendry1->HoverFontColor(), GetParam() ? clInfoText : clRed);
  const QColor Ink = ResolveColor(Form.Zendry1->HoverFontColor(), QApplication::palette());
  const QColor Ground = ResolveColor(Form.Zendry1->HoverColor(), QApplication::palette());
  if (GetParam()) {
    EXPECT_GE(ContrastRatio(Ink, Ground), 4.5);
  }

  // And so it is drawn, the pointer on "Desktop".
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  TItemParam Desktop;
  ASSERT_TRUE(Form.Zendry1->ItemParam(1, 0, Desktop));
  const QRect Frame(QPoint(Desktop.Frame.Left, Desktop.Frame.Top), QPoint(Desktop.Frame.Right - 1, Desktop.Frame.Bottom - 1));
  QTest::mouseMove(Form.Zendry1->viewport(), QPoint(2, 2));
  QTest::mouseMove(Form.Zendry1->viewport(), Frame.center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Zendry1->HoverHref() == "case"; }, 2000));
  const QImage Image = Shown(*Form.Zendry1->viewport());
  const QRect Inside = Frame.adjusted(2, 1, -2, -1);
  EXPECT_GT(CountIn(Image, Inside, Ground.rgb()), Inside.width() * Inside.height() / 3) << "on the tooltip's ground";
  EXPECT_GT(CountNear(Image, Inside, Ink.rgb(), 40), 15) << "in the tooltip's text colour";
}

TEST_P(DemoPaletteTest, APaletteChosenLaterIsFollowed) {
  TForm1 Form;
  QApplication::setPalette(GetParam() ? Saved : DarkPalette());
  QApplication::processEvents();
  EXPECT_EQ(Form.Zendry1->HoverFontColor(), GetParam() ? clRed : clInfoText);
  QApplication::setPalette(Palette());
  QApplication::processEvents();
  EXPECT_EQ(Form.Zendry1->HoverFontColor(), GetParam() ? clInfoText : clRed);
}

INSTANTIATE_TEST_SUITE_P(Palettes, DemoPaletteTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& Info) { return Info.param ? "Dark" : "Light"; });
