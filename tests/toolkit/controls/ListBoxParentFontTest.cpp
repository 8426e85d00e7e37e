// ParentFont: the list's Font follows the font its parent gives the widget,
// until the list is given a font of its own.
#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include "HostFixtures.h"

TEST(ListBoxParentFont, FollowsTheParentsFontUntilGivenItsOwn) {
  QWidget Form;
  TRecordingListBox Box(&Form);
  const TFont Initial = Box.Font();

  QFont Serif(QStringLiteral("DejaVu Serif"));
  Serif.setPixelSize(15);  // 11 points at 96 per inch, rounded down from 11.25
  Serif.setBold(true);
  Form.setFont(Serif);
  EXPECT_TRUE(Box.ParentFont());
  EXPECT_EQ(Box.Font().Name, "DejaVu Serif");
  EXPECT_EQ(Box.Font().Size, 11);
  EXPECT_TRUE(Box.Font().Style.Contains(fsBold));
  EXPECT_FALSE(Box.Font().Style.Contains(fsItalic));
  EXPECT_EQ(Box.Font().Color, Initial.Color);

  QFont Points(QStringLiteral("DejaVu Sans"));
  Points.setPointSize(10);
  Points.setItalic(true);
  Form.setFont(Points);
  EXPECT_EQ(Box.Font().Name, "DejaVu Sans");
  EXPECT_EQ(Box.Font().Size, 10);
  EXPECT_TRUE(Box.Font().Style.Contains(fsItalic));
  EXPECT_FALSE(Box.Font().Style.Contains(fsBold));

  // A font of its own ends the following.
  TFont Own = Initial;
  Own.Size = 14;
  Box.SetFont(Own);
  EXPECT_FALSE(Box.ParentFont());
  Form.setFont(Serif);
  EXPECT_EQ(Box.Font(), Own);
}
