/*
 * Fills a control through its item list and checks that an item's object survives both a
 * check-state write and a height change.
 */
#include <gtest/gtest.h>

#include "zendry/control/TZendry.h"

TEST(ZendrySmoke, ConstructsAndHoldsItems) {
  TZendry Zendry;
  Zendry.Items().Add("a");
  Zendry.Items().AddObject("b", 42);
  EXPECT_EQ(Zendry.Count(), 2);
  EXPECT_EQ(Zendry.Items().Objects(1), 42);
  Zendry.SetItemChecked(0, true);
  Zendry.SetItemHeight(20);
  EXPECT_TRUE(Zendry.ItemChecked(0));
  EXPECT_EQ(Zendry.Items().Objects(1), 42);
}
