// Hints over parameters: the text and place of the tool tip Qt shows when
// it asks the control, and the tip's cancelling when the pointer passes to
// another anchor or off the anchors.
#include "InteractionFixture.h"

#include <QToolTip>

namespace {

class ParamHintTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    SetItems({
        "CPU : <U><A href=\"cpu\">Pentium 750</A></U>",
        "<A href=\"os\">Yes</A> plain",
    });
    Zendry->SetHint("the list");
    Zendry->SetParamHint(true);
  }
  QPoint Cpu() { return Span(0, "CPU : ", "Pentium 750").Middle(); }
  QPoint Plain() { return Span(1, "Yes", " plain").Middle(); }
};

TEST_F(ParamHintTest, OverAnAnchorTheHrefShowsRightOfAndAboveThePointer) {
  MoveTo(Cpu());
  AskHint(Cpu());
  QWidget* Tip = ShownTip();
  ASSERT_NE(Tip, nullptr);
  EXPECT_EQ(QToolTip::text(), "cpu");
  EXPECT_EQ(Tip->pos(), Viewport()->mapToGlobal(Cpu()) + QPoint(10, -10));
}

TEST_F(ParamHintTest, WhatTheHandlerAnswers) {
  struct TCase {
    const char* Name;
    std::function<void(std::string& Hint, bool& Show)> Answer;
    const char* Shown;  // nullptr: no tip
  };
  const TCase Cases[] = {
      {"a text", [](std::string& Hint, bool&) { Hint = "Specify AMD Athlon type"; }, "Specify AMD Athlon type"},
      {"leaves it", [](std::string&, bool&) {}, "cpu"},
      {"empties it", [](std::string& Hint, bool&) { Hint.clear(); }, nullptr},
      {"says no", [](std::string&, bool& Show) { Show = false; }, nullptr},
  };
  for (const TCase& C : Cases) {
    std::vector<std::string> Asked;
    Zendry->OnParamHint = [&](QObject* S, const std::string& Href, std::string& Hint, bool& Show) {
      Sender(S);
      Asked.push_back(Href + " " + Hint + (Show ? " show" : " hide"));
      C.Answer(Hint, Show);
    };
    MoveTo(Cpu());
    AskHint(Cpu());
    EXPECT_EQ(Asked, Lines{"cpu cpu show"}) << C.Name;
    if (C.Shown) {
      ASSERT_NE(ShownTip(), nullptr) << C.Name;
      EXPECT_EQ(QToolTip::text(), C.Shown) << C.Name;
      EXPECT_EQ(ShownTip()->pos(), Viewport()->mapToGlobal(Cpu()) + QPoint(10, -10)) << C.Name;
    } else {
      EXPECT_TRUE(TipHidden()) << C.Name;
    }
    QToolTip::hideText();
    ASSERT_TRUE(TipHidden());
  }
}

// Off the anchors, or with ParamHint off, the control's own hint shows as
// the toolkit places it, and OnParamHint is not asked.
TEST_F(ParamHintTest, OwnHintElsewhere) {
  int Asked = 0;
  Zendry->OnParamHint = [&](QObject*, const std::string&, std::string&, bool&) { ++Asked; };
  const QPoint Default = Viewport()->mapToGlobal(Plain()) + QPoint(2, 16);
  MoveTo(Plain());
  AskHint(Plain());
  ASSERT_NE(ShownTip(), nullptr);
  EXPECT_EQ(QToolTip::text(), "the list");
  EXPECT_EQ(ShownTip()->pos(), Default);
  QToolTip::hideText();
  ASSERT_TRUE(TipHidden());

  Zendry->SetParamHint(false);
  MoveTo(Cpu());
  AskHint(Cpu());
  ASSERT_NE(ShownTip(), nullptr);
  EXPECT_EQ(QToolTip::text(), "the list");
  EXPECT_EQ(Asked, 0);
}

// A shown hint is taken down when the pointer enters another anchor or
// leaves the anchors, so that Qt asks again for what is under it now.
TEST_F(ParamHintTest, MovingToAnotherAnchorOrOffCancelsTheHint) {
  const QPoint Os = Span(1, "", "Yes").Middle();
  for (const QPoint To : {Os, Plain()}) {
    MoveTo(Cpu());
    AskHint(Cpu());
    ASSERT_NE(ShownTip(), nullptr);
    MoveTo(Cpu() + QPoint(3, 0));
    EXPECT_NE(ShownTip(), nullptr) << "moving within the anchor keeps it";
    MoveTo(To);
    EXPECT_TRUE(TipHidden());
  }
}

}  // namespace
