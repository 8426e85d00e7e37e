// A form description made in Designer (the control promoted, its properties
// set as dynamic ones) reaches the control's own writers.
#include <gtest/gtest.h>

#include "ui_ZendryColorForm.h"
#include "ui_ZendryForm.h"

TEST(ZendryForm, ADesignerFormSetsThePublishedProperties) {
  QWidget Form;
  Ui::ZendryForm Ui;
  Ui.setupUi(&Form);
  TZendry& Zendry = *Ui.Zendry1;
  EXPECT_EQ(Zendry.ItemHeight(), 20);
  EXPECT_FALSE(Zendry.Flat());
  EXPECT_EQ(Zendry.ParamColor(), clRed);
  ASSERT_EQ(Zendry.Count(), 2);
  EXPECT_EQ(Zendry.Items().Strings(1), "CPU : <A href=\"cpu\">Pentium 750</A>");
  EXPECT_EQ(Zendry.Parent(), &Form);
}

// The colours as Designer stores them, compiled by uic: each QColor and name
// gives the TColor (RGB, a system colour, clNone, alpha 0 for clNone).
TEST(ZendryForm, DesignerColoursGiveTheirTColors) {
  QWidget Form;
  Ui::ZendryColorForm Ui;
  Ui.setupUi(&Form);
  const TZendry& Zendry = *Ui.Zendry1;
  EXPECT_EQ(Zendry.Color(), clBtnFace);
  EXPECT_EQ(Zendry.ParamColor(), clRed);
  EXPECT_EQ(Zendry.HoverColor(), clInfoBk);
  EXPECT_EQ(Zendry.HoverFontColor(), clInfoText);
  EXPECT_EQ(Zendry.ShadowColor(), clNone);
}
