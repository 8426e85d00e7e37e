// The hover transitions without a widget: for each move or leave, the href
// left and entered, the cursor change, the hint, the rectangles repainted
// (in order, and which of them come before the events) and the hover after.
// The widget's own tests (HoverTest and others) show the same steps through
// real pointer events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zendry/control/HoverStep.h"

namespace {

std::string Text(const TRect& R) {
  return "(" + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom) + ")";
}

// Two anchors in item 0 ("x", whose pieces reach beyond its rectangle, and
// "y", in one piece) and one in item 1 ("z").
const TRect RectX{10, 0, 40, 16}, BoundsX{8, 0, 44, 16};
const TRect RectY{50, 0, 80, 16};
const TRect RectZ{10, 16, 40, 32}, BoundsZ{10, 16, 40, 32};
const TRect TextRect0{10, 0, 200, 16};
const std::string UnionX = Text(TRect{8, 0, 44, 16});

const TParamHit OnX{0, 0, "x", RectX, BoundsX, RectX};
const TParamHit OnY{0, 1, "y", RectY, {}, RectY};
const TParamHit OnZ{1, 0, "z", RectZ, BoundsZ, RectZ};
const TParamHit Plain{0, -1, "", TextRect0, {}, TextRect0};
const TParamHit NoItem{-1, -1, "", {}, {}, {}};

// On "x" with the hand up; and after it was left (nothing hovered, the old
// rectangle still held).
THoverState HoveringX(bool Paint = true) { return {0, 0, RectX, BoundsX, "x", true, Paint}; }
THoverState Unhovered() { return {-1, -1, RectX, BoundsX, "", false, true}; }

struct TCase {
  const char* Name;
  THoverState Now;
  const TParamHit* Hit;  // null: the pointer leaves the control
  // Expected:
  std::string Left, Entered;
  THoverCursor Cursor;
  bool CancelHint;
  std::vector<std::string> Repaints;
  int RepaintsBefore;
  THoverState Next;
};

const TCase Cases[] = {
    {"PlainTextToAnchor", Unhovered(), &OnX, "", "x", THoverCursor::Hand, true, {UnionX}, 0,
     {0, 0, RectX, BoundsX, "x", true, true}},
    {"AnchorToSameAnchor", HoveringX(), &OnX, "", "", THoverCursor::Keep, false, {}, 0, HoveringX()},
    {"AnchorToAnotherOfTheSameItem", HoveringX(), &OnY, "", "y", THoverCursor::Keep, true,
     {UnionX, Text(RectY)}, 1, {0, 1, RectY, {}, "y", true, true}},
    {"AnchorToAnotherItemsAnchor", HoveringX(), &OnZ, "", "z", THoverCursor::Keep, true,
     {UnionX, Text(RectZ)}, 1, {1, 0, RectZ, BoundsZ, "z", true, true}},
    // The anchor goes back to its plain look, and again once the hand is down.
    {"AnchorToPlainText", HoveringX(), &Plain, "x", "", THoverCursor::Back, true, {UnionX, UnionX}, 1,
     {-1, -1, RectX, BoundsX, "", false, true}},
    {"PlainTextToPlainText", Unhovered(), &Plain, "", "", THoverCursor::Keep, false, {}, 0,
     {-1, -1, RectX, BoundsX, "", false, true}},
    // Off every item the hovered anchor's number stays.
    {"PlainTextToNoItem", {-1, 2, RectX, BoundsX, "", false, true}, &NoItem, "", "", THoverCursor::Keep, false, {},
     0, {-1, 2, RectX, BoundsX, "", false, true}},
    {"Leave", HoveringX(), nullptr, "x", "", THoverCursor::Back, false, {UnionX}, 1,
     {-1, -1, RectX, BoundsX, "", false, true}},
    {"LeaveWithNothingHovered", Unhovered(), nullptr, "", "", THoverCursor::Keep, false, {}, 0, Unhovered()},
    // A press on plain text of the item, with no move there first (an open
    // popup took the moves), left the anchor number -1 with "x" still drawn
    // hovered: the leave repaints it.
    {"LeaveAfterAPressOffTheAnchor", {0, -1, RectX, BoundsX, "x", true, true}, nullptr, "x", "", THoverCursor::Back,
     false, {UnionX}, 1, {-1, -1, RectX, BoundsX, "", false, true}},
    // Painting off: the same events and cursor, nothing repainted, and the
    // item left off an anchor stays the hovered one.
    {"HoverOffAnchorToAnotherItemsAnchor", HoveringX(false), &OnZ, "", "z", THoverCursor::Keep, true, {}, 0,
     {1, 0, RectZ, BoundsZ, "z", true, false}},
    {"HoverOffAnchorToPlainText", HoveringX(false), &Plain, "x", "", THoverCursor::Back, true, {}, 0,
     {0, -1, RectX, BoundsX, "", false, false}},
    {"HoverOffLeave", HoveringX(false), nullptr, "x", "", THoverCursor::Back, false, {}, 0,
     {-1, -1, RectX, BoundsX, "", false, false}},
    // Another cursor than the hand over an anchor (the application's): a move
    // off it leaves no href, a move on it puts the hand up and repaints, and
    // a leave leaves the href without touching the cursor.
    {"ForeignCursorToPlainText", {0, 0, RectX, BoundsX, "x", false, true}, &Plain, "", "", THoverCursor::Keep,
     false, {UnionX}, 1, {-1, -1, RectX, BoundsX, "x", false, true}},
    {"ForeignCursorToSameAnchor", {0, 0, RectX, BoundsX, "x", false, true}, &OnX, "", "", THoverCursor::Hand,
     false, {UnionX}, 0, HoveringX()},
    {"ForeignCursorLeave", {0, 0, RectX, BoundsX, "x", false, true}, nullptr, "x", "", THoverCursor::Keep, false,
     {UnionX}, 1, {-1, -1, RectX, BoundsX, "", false, true}},
};

class HoverStep : public ::testing::TestWithParam<TCase> {};

TEST_P(HoverStep, LeavesEntersRepaintsAndMovesOn) {
  const TCase& C = GetParam();
  const THoverStep Step = C.Hit ? HoverMove(C.Now, *C.Hit) : HoverLeave(C.Now);

  EXPECT_EQ(std::string(Step.Left), C.Left);
  EXPECT_EQ(Step.Entered ? *Step.Entered : std::string(), C.Entered);
  if (Step.Entered) {
    EXPECT_EQ(Step.Entered, &C.Hit->Href) << "the hit's own href, not a copy";
  }
  EXPECT_EQ(Step.EventItem, C.Hit ? C.Hit->Item : -1);
  EXPECT_EQ(Step.Cursor, C.Cursor);
  EXPECT_EQ(Step.CancelHint, C.CancelHint);
  std::vector<std::string> Repaints;
  for (int I = 0; I < Step.RepaintCount; ++I) Repaints.push_back(Text(Step.Repaints[I]));
  EXPECT_EQ(Repaints, C.Repaints);
  EXPECT_EQ(Step.RepaintsBefore, C.RepaintsBefore);

  const THoverState& N = Step.Next;
  EXPECT_EQ(N.Item, C.Next.Item);
  EXPECT_EQ(N.Anchor, C.Next.Anchor);
  EXPECT_EQ(Text(N.Rect), Text(C.Next.Rect));
  EXPECT_EQ(Text(N.Bounds), Text(C.Next.Bounds));
  EXPECT_EQ(N.Href, C.Next.Href);
  EXPECT_EQ(N.HandUp, C.Next.HandUp);
  EXPECT_EQ(N.Paint, C.Next.Paint);
}

INSTANTIATE_TEST_SUITE_P(Moves, HoverStep, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

// The anchor's pieces widen its repaint; empty pieces leave the rectangle.
TEST(HoverRepaintRect, HoldsEveryPieceOfTheAnchor) {
  EXPECT_EQ(Text(HoverRepaintRect(RectX, BoundsX)), UnionX);
  EXPECT_EQ(Text(HoverRepaintRect(RectY, {})), Text(RectY));
  EXPECT_EQ(Text(HoverRepaintRect({50, 0, 80, 16}, {20, 2, 60, 18})), Text(TRect{20, 0, 80, 18}));
}

}  // namespace
