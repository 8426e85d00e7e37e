// The pointer over parameters: enter and exit events, the hand cursor and
// the one it replaced, and the anchor rectangles that are repainted.
#include "InteractionFixture.h"

namespace {

class HoverTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    SetItems({
        "Case : <U><A href=\"case\">Desktop</A></U> plain",
        "<A href=\"a\">Alpha</A><A href=\"b\">Beta</A> tail",
        "Nothing here",
        "<A href=\"case\">Other</A>",
    });
    LogEvents();
    Zendry->SetCursor(crCross);
    Settle();
  }
};

TEST_F(HoverTest, EnterMoveWithinAndLeaveOverPlainText) {
  const TSpan Desktop = Span(0, "Case : ", "Desktop");
  const TSpan Plain = Span(0, "Case : Desktop", " plain");

  MoveTo(RowPoint(2, 20));
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_EQ(Shape(), Qt::CrossCursor);
  EXPECT_TRUE(Paints->Take().isEmpty());

  MoveTo(Desktop.At(Desktop.Left + 2));
  EXPECT_EQ(TakeLog(), Lines{"enter 0 case Desktop"});
  EXPECT_EQ(Zendry->Cursor(), crHandPoint);
  EXPECT_EQ(Shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Zendry->HoverHref(), "case");
  EXPECT_EQ(Zendry->HoverItem(), 0);
  EXPECT_EQ(Zendry->HoverAnchor(), 1);
  QRegion Painted = Paints->Take();
  EXPECT_TRUE(Painted.contains(Desktop.Box()));
  EXPECT_FALSE(Painted.intersects(Plain.Box())) << "only the anchor is repainted";
  EXPECT_TRUE(Painted.boundingRect().top() >= 0 && Painted.boundingRect().bottom() < Zendry->ItemHeight());

  // Within the same anchor nothing is raised and nothing repainted.
  MoveTo(Desktop.At(Desktop.Right - 2));
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_TRUE(Paints->Take().isEmpty());

  MoveTo(Plain.Middle());
  EXPECT_EQ(TakeLog(), Lines{"exit 0 case Desktop"});
  EXPECT_EQ(Zendry->Cursor(), crCross) << "the cursor saved on entry comes back";
  EXPECT_EQ(Shape(), Qt::CrossCursor);
  EXPECT_EQ(Zendry->HoverHref(), "");
  EXPECT_EQ(Zendry->HoverItem(), -1);
  Painted = Paints->Take();
  EXPECT_TRUE(Painted.contains(Desktop.Box()));
  EXPECT_FALSE(Painted.intersects(Plain.Box()));

  // Over plain text nothing more happens.
  MoveTo(Plain.At(Plain.Right - 1));
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_TRUE(Paints->Take().isEmpty());

  // Entering another anchor repaints that one alone: the one left before
  // was repainted when it was left.
  const TSpan Alpha = Span(1, "", "Alpha");
  MoveTo(Alpha.Middle());
  EXPECT_EQ(TakeLog(), Lines{"enter 1 a Alpha"});
  Painted = Paints->Take();
  EXPECT_TRUE(Painted.contains(Alpha.Box()));
  EXPECT_FALSE(Painted.intersects(Desktop.Box()));
}

TEST_F(HoverTest, AnchorToAnchorRaisesOnlyTheSecondEnter) {
  const TSpan Alpha = Span(1, "", "Alpha");
  const TSpan Beta = Span(1, "Alpha", "Beta");
  MoveTo(Alpha.Middle());
  EXPECT_EQ(TakeLog(), Lines{"enter 1 a Alpha"});
  Paints->Take();

  MoveTo(Beta.Middle());
  EXPECT_EQ(TakeLog(), Lines{"enter 1 b Beta"});
  EXPECT_EQ(Shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Zendry->SavedCursor(), crCross) << "the cursor saved on the first entry is kept";
  EXPECT_EQ(Zendry->HoverAnchor(), 2);
  const QRegion Painted = Paints->Take();
  EXPECT_TRUE(Painted.contains(Alpha.Box()));
  EXPECT_TRUE(Painted.contains(Beta.Box()));
  EXPECT_FALSE(Painted.intersects(Span(1, "AlphaBeta", " tail").Box()));

  MoveTo(Span(1, "AlphaBeta", " tail").Middle());
  EXPECT_EQ(TakeLog(), Lines{"exit 1 b Beta"});
  EXPECT_EQ(Shape(), Qt::CrossCursor);
}

// The same href in two items is one parameter: the value reported is the
// first item's, and passing from one to the other enters nothing new, though
// both anchors are repainted.
TEST_F(HoverTest, SameHrefInAnotherItem) {
  MoveTo(Span(3, "", "Other").Middle());
  EXPECT_EQ(TakeLog(), Lines{"enter 3 case Desktop"});
  Paints->Take();

  const TSpan Desktop = Span(0, "Case : ", "Desktop");
  MoveTo(Desktop.Middle());
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_EQ(Zendry->HoverItem(), 0);
  const QRegion Painted = Paints->Take();
  EXPECT_TRUE(Painted.contains(Desktop.Box()));
  EXPECT_TRUE(Painted.contains(Span(3, "", "Other").Box()));
}

TEST_F(HoverTest, BelowTheLastItemExitsWithTheLastIndex) {
  MoveTo(Span(3, "", "Other").Middle());
  TakeLog();
  MoveTo(RowPoint(3, 20) + QPoint(0, 3 * Zendry->ItemHeight()));
  EXPECT_EQ(TakeLog(), Lines{"exit 3 case Desktop"});
  EXPECT_EQ(Shape(), Qt::CrossCursor);
}

TEST_F(HoverTest, LeavingTheControlExitsWithNoIndex) {
  const TSpan Beta = Span(1, "Alpha", "Beta");
  MoveTo(Beta.Middle());
  TakeLog();
  Paints->Take();

  MoveOffList();
  EXPECT_EQ(TakeLog(), Lines{"exit -1 b Beta"});
  EXPECT_EQ(Zendry->Cursor(), crCross);
  EXPECT_EQ(Zendry->HoverHref(), "");
  EXPECT_EQ(Zendry->HoverAnchor(), -1);
  EXPECT_TRUE(Paints->Take().contains(Beta.Box()));

  // Leaving again from plain text raises nothing and repaints nothing.
  MoveTo(RowPoint(2, 20));
  MoveOffList();
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_TRUE(Paints->Take().isEmpty());

  // Coming back onto the same anchor enters it again.
  MoveTo(Beta.Middle());
  EXPECT_EQ(TakeLog(), Lines{"enter 1 b Beta"});
  EXPECT_TRUE(Paints->Take().contains(Beta.Box()));
}

// While a popup is open the control hears no moves: the next press may come
// away from the anchor still drawn hovered, with no move to it first. The
// pointer's leaving afterwards still repaints that anchor.
TEST_F(HoverTest, AnAnchorLeftUnheardIsRepaintedWhenThePointerLeaves) {
  const TSpan Desktop = Span(0, "Case : ", "Desktop");
  const TSpan Plain = Span(0, "Case : Desktop", " plain");
  MoveTo(Desktop.Middle());
  TakeLog();
  Paints->Take();

  QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, Plain.Middle());
  QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, Plain.Middle());
  EXPECT_EQ(TakeLog(), Lines{"down 0"});
  Paints->Take();
  MoveOffList();
  EXPECT_EQ(TakeLog(), Lines{"exit -1 case Desktop"});
  EXPECT_EQ(Zendry->HoverItem(), -1);
  EXPECT_TRUE(Paints->Take().contains(Desktop.Box())) << "the anchor keeps its hovered look";
}

// With Hover off every anchor is drawn highlighted anyway: the pointer
// repaints nothing, but the events and the cursor are the same.
TEST_F(HoverTest, HoverOffRepaintsNothing) {
  Zendry->SetHover(false);
  const TSpan Desktop = Span(0, "Case : ", "Desktop");
  MoveTo(Desktop.Middle());
  MoveTo(Span(1, "", "Alpha").Middle());
  MoveTo(RowPoint(2, 20));
  MoveTo(Desktop.Middle());
  MoveOffList();
  EXPECT_EQ(TakeLog(), (Lines{"enter 0 case Desktop", "enter 1 a Alpha", "exit 2 a Alpha", "enter 0 case Desktop",
                              "exit -1 case Desktop"}));
  EXPECT_EQ(Zendry->Cursor(), crCross);
  EXPECT_TRUE(Paints->Take().isEmpty());
}

// An anchor that does not close within the item's one line is hit without
// a rectangle of its own: the item's text rectangle stands for it.
TEST_F(HoverTest, AnchorClosedBeyondTheLineUsesTheTextRectangle) {
  SetItems({"<A href=\"x\">first<BR>second</A>", "Nothing"});
  Zendry->SetItemLevel(0, 1);
  Settle();
  MoveTo(Span(0, "", "first").Middle());
  EXPECT_EQ(TakeLog(), Lines{"enter 0 x first"});
  TRect Text = Zendry->ItemRect(0);
  Text.Left += Zendry->CheckAreaWidth(0);
  EXPECT_EQ(Zendry->HoverRect(), Text);
  EXPECT_EQ(Zendry->HoverAnchor(), -1);
  EXPECT_TRUE(Paints->Take().contains(ToQRect(Text)));

  TRect R;
  std::string Href;
  const QPoint P = Span(0, "", "first").Middle();
  EXPECT_EQ(Zendry->ParamAtPos(P.x(), P.y(), R, Href), 0);
  EXPECT_EQ(Href, "x");
  EXPECT_EQ(R, Text);
}

TEST_F(HoverTest, AnEmptyListHitsNothing) {
  SetItems({});
  TRect R;
  std::string Href = "stale";
  EXPECT_EQ(Zendry->ParamAtPos(20, 8, R, Href), -1);
  EXPECT_EQ(Href, "");
  MoveTo(QPoint(20, 8));
  Press(QPoint(20, 8));
  MoveOffList();
  EXPECT_EQ(TakeLog(), Lines{"down 0"});
  EXPECT_EQ(Zendry->Cursor(), crCross);
}

// What follows an enter or exit event is done from the hover as the handler
// left it: off an anchor the cursor saved on entry comes back whatever the
// handler set; a handler that turns Hover off on entering gets no repaint of
// the anchor entered; one that puts the hand up itself has no cursor saved
// over it.
TEST_F(HoverTest, WhatFollowsAnEventIsDoneAsTheHandlerLeftIt) {
  const TSpan Desktop = Span(0, "Case : ", "Desktop");
  const TSpan Plain = Span(0, "Case : Desktop", " plain");

  Zendry->OnParamExit = [this](QObject*, int32_t, const std::string&, const std::string&) {
    Zendry->SetCursor(crHourGlass);
  };
  MoveTo(Desktop.Middle());
  EXPECT_EQ(Zendry->Cursor(), crHandPoint);
  MoveTo(Plain.Middle());
  EXPECT_EQ(Zendry->Cursor(), crCross) << "off an anchor the saved cursor comes back";

  Zendry->OnParamExit = nullptr;
  Zendry->OnParamEnter = [this](QObject*, int32_t, const std::string&, const std::string&) {
    Zendry->SetHover(false);
  };
  Paints->Take();
  MoveTo(Desktop.Middle());
  EXPECT_EQ(Zendry->Cursor(), crHandPoint);
  EXPECT_FALSE(Paints->Take().intersects(Desktop.Box())) << "Hover is off once the handler returns";
  EXPECT_EQ(Zendry->HoverHref(), "case");

  MoveTo(Plain.Middle());
  Zendry->SetHover(true);
  Zendry->OnParamEnter = [this](QObject*, int32_t, const std::string&, const std::string&) {
    Zendry->SetCursor(crHandPoint);
  };
  MoveTo(Desktop.Middle());
  MoveTo(Plain.Middle());
  EXPECT_EQ(Zendry->Cursor(), crCross) << "the hand the handler put up saved nothing over the cross";
}

}  // namespace
