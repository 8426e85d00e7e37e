// The current item as Qt code follows it: currentItemChanged and
// topIndexChanged for every change, from the keyboard, a press or code, and
// none for what a replaced text or a re-created window passes through; and
// items enabled and disabled from code, then used with real input.
#include <QMetaProperty>
#include <QSignalSpy>

#include "InteractionFixture.h"

namespace {

class CurrentItemTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Zendry->Items().Clear();
    for (int I = 0; I < 30; ++I)
      Zendry->Items().Add("Item " + std::to_string(I) + " : <A href=\"p" + std::to_string(I) + "\">v</A>");
    Settle();
    Current = std::make_unique<QSignalSpy>(Zendry, &TZendry::currentItemChanged);
    Top = std::make_unique<QSignalSpy>(Zendry, &TZendry::topIndexChanged);
  }
  // The values each signal carried since the last call.
  static std::vector<int> Take(QSignalSpy& Spy) {
    std::vector<int> Values;
    for (const QList<QVariant>& Args : Spy) Values.push_back(Args.at(0).toInt());
    Spy.clear();
    return Values;
  }
  void Key(Qt::Key K) { QTest::keyClick(Zendry, K); }

  std::unique_ptr<QSignalSpy> Current, Top;
};

TEST_F(CurrentItemTest, PropertiesNotifyTheirSignals) {
  const QMetaObject* Meta = Zendry->metaObject();
  const std::pair<const char*, const char*> Cases[] = {{"ItemIndex", "currentItemChanged"},
                                                       {"TopIndex", "topIndexChanged"}};
  for (const auto& [Property, Signal] : Cases) {
    const QMetaProperty P = Meta->property(Meta->indexOfProperty(Property));
    ASSERT_TRUE(P.hasNotifySignal()) << Property;
    EXPECT_EQ(P.notifySignal().name(), Signal);
  }
}

TEST_F(CurrentItemTest, KeysPressesAndCodeEachReportTheNewItemOnce) {
  const int Rows = Zendry->ClientHeight() / Zendry->ItemHeight();
  Key(Qt::Key_Down);  // from none to the first
  Key(Qt::Key_Down);
  EXPECT_EQ(Take(*Current), (std::vector<int>{0, 1}));
  Key(Qt::Key_End);
  EXPECT_EQ(Take(*Current), (std::vector<int>{29}));
  EXPECT_EQ(Take(*Top), (std::vector<int>{30 - Rows}));
  Key(Qt::Key_End);  // already there
  Key(Qt::Key_Home);
  EXPECT_EQ(Take(*Current), (std::vector<int>{0}));
  EXPECT_EQ(Take(*Top), (std::vector<int>{0}));

  Press(RowPoint(3, 200));
  EXPECT_EQ(Take(*Current), (std::vector<int>{3}));
  Press(RowPoint(3, 220));  // the same item
  EXPECT_TRUE(Take(*Current).empty());

  Zendry->SetItemIndex(5);
  Zendry->SetItemIndex(5);
  Zendry->SetItemIndex(99);  // outside: none
  EXPECT_EQ(Take(*Current), (std::vector<int>{5, -1}));
  Zendry->SetTopIndex(4);
  EXPECT_EQ(Take(*Top), (std::vector<int>{4}));
  // The current item signal comes before the scroll it brings, and each
  // receiver already reads the new value.
  std::vector<std::string> Order;
  QObject::connect(Zendry, &TZendry::currentItemChanged, Zendry,
                   [&](int I) { Order.push_back("current " + std::to_string(I) + " " + std::to_string(Zendry->ItemIndex())); });
  QObject::connect(Zendry, &TZendry::topIndexChanged, Zendry,
                   [&](int I) { Order.push_back("top " + std::to_string(I) + " " + std::to_string(Zendry->TopIndex())); });
  Zendry->SetItemIndex(0);
  EXPECT_EQ(Order, (std::vector<std::string>{"current 0 0", "top 0 0"}));
}

TEST_F(CurrentItemTest, ItemsComingAndGoingBeforeTheCurrentOneMoveIt) {
  Zendry->SetItemIndex(4);
  Take(*Current);
  Zendry->Items().Insert(0, "new");
  EXPECT_EQ(Take(*Current), (std::vector<int>{5}));
  Zendry->Items().Insert(10, "after");  // after it: no change
  Zendry->Items().Delete(0);
  EXPECT_EQ(Take(*Current), (std::vector<int>{4}));
  Zendry->Items().Delete(4);
  EXPECT_EQ(Take(*Current), (std::vector<int>{-1}));
  Zendry->SetItemIndex(2);
  Zendry->Items().Clear();
  EXPECT_EQ(Take(*Current), (std::vector<int>{2, -1}));
}

// A replaced text and a re-created window take the current item out and put
// it back, and may scroll on the way: nothing changed, nothing is told.
TEST_F(CurrentItemTest, ReplacedTextsAndReCreationTellNothing) {
  Key(Qt::Key_End);  // the last item current, scrolled to the bottom
  Take(*Current);
  Take(*Top);
  const int32_t TopBefore = Zendry->TopIndex();
  Zendry->SetParam("p29", "changed");
  Zendry->Items().SetStrings(29, "plain");
  ASSERT_TRUE(Zendry->setParamValue(QStringLiteral("p28"), QStringLiteral("x")));
  Zendry->SetItemHeight(18);  // a re-creation
  Settle();
  EXPECT_EQ(Zendry->ItemIndex(), 29);
  EXPECT_TRUE(Take(*Current).empty());
  // The taller rows leave fewer in view: the scroll follows, once.
  const std::vector<int> Tops = Take(*Top);
  EXPECT_LE(Tops.size(), 1u);
  if (!Tops.empty()) {
    EXPECT_EQ(Tops.back(), Zendry->TopIndex());
  }
  EXPECT_GE(Zendry->TopIndex(), TopBefore);
}

// A disabled item looks disabled and its check box does not answer the
// pointer or the space bar; enabled again, both toggle it.
TEST_F(CurrentItemTest, ItemsDisabledFromCodeRefuseTheCheckBoxUntilEnabled) {
  SetItems({"first", "second"});
  int Checks = 0;
  Zendry->OnCheckClick = [&](QObject*) { ++Checks; };
  const QPoint Box = RowPoint(1, CheckCellWidth() / 2);
  // The darkest pixel of item 1's text: the text's own colour where a glyph
  // covers a whole pixel.
  const auto Darkest = [&] {
    const QImage Shot = Viewport()->grab().toImage();
    const TRect R = Zendry->ItemRect(1);
    int Min = 255;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
      for (int X = Zendry->CheckAreaWidth(1); X < Zendry->CheckAreaWidth(1) + 60; ++X)
        Min = std::min(Min, qGray(Shot.pixel(X, Y)));
    return Min;
  };
  const int Text = qGray(QApplication::palette().color(QPalette::Active, QPalette::Text).rgb());
  const int Gray = qGray(QApplication::palette().color(QPalette::Disabled, QPalette::Text).rgb());
  ASSERT_GT(Gray - Text, 40);

  Zendry->SetItemEnabled(1, false);
  Settle();
  Press(Box);
  Key(Qt::Key_Space);  // item 1 is current since the press
  EXPECT_EQ(Zendry->ItemIndex(), 1);
  EXPECT_EQ(Zendry->ItemState(1), isUnchecked);
  EXPECT_EQ(Checks, 0);
  EXPECT_NEAR(Darkest(), Gray, 12);

  Zendry->SetItemEnabled(1, true);
  Settle();
  EXPECT_NEAR(Darkest(), Text, 12);
  Press(Box);
  EXPECT_EQ(Zendry->ItemState(1), isChecked);
  Key(Qt::Key_Space);
  EXPECT_EQ(Zendry->ItemState(1), isUnchecked);
  EXPECT_EQ(Checks, 2);
}

}  // namespace
