// A list painted wherever it stands in its window: what the canvas cuts to
// the part that can show (tiled backgrounds, very long runs) still reaches
// the list's right and bottom edges when the list is not at the window's
// top-left corner.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "ControlFixtures.h"
#include "tests/support/WidgetPixels.h"

TEST(PlacedListPaint, ATiledBackgroundFillsTheItemToTheListsRightEdge) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Tile = Dir.filePath("tile.png");
  QImage Red(4, 4, QImage::Format_RGB32);
  Red.fill(qRgb(255, 0, 0));
  ASSERT_TRUE(Red.save(Tile));

  QWidget Form;
  auto* Zendry = new TZendry(&Form);
  Zendry->SetBorderStyle(bsNone);
  Zendry->SetBounds(60, 40, 200, 48);
  Zendry->Items().Add("<BODY background=\"file://" + Tile.toStdString() + "\">tiled");
  Zendry->Items().Add("plain");
  ShowSettled(Form, 300, 120);
  const QImage Image = Shown(*Zendry->viewport());
  const TRect Text = Zendry->TextRect(0);
  // The item's text area, its last column and its last row included.
  EXPECT_EQ(Image.pixel(Text.Right - 1, Text.Top + 1) | 0xFF000000u, qRgb(255, 0, 0));
  EXPECT_EQ(Image.pixel(Text.Right - 1, Text.Bottom - 1) | 0xFF000000u, qRgb(255, 0, 0));
  EXPECT_EQ(Image.pixel(Text.Left + 1, Text.Bottom - 1) | 0xFF000000u, qRgb(255, 0, 0));
}
