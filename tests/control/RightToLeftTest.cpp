// The list laid out right to left (Qt::RightToLeft), with the demo's items:
// check boxes at the items' right, levels indented from the right, presses
// on the mirrored check cells, and pickers under the anchor aligned to its
// right edge. And lines of mixed direction in a list: hover and focus cover
// every piece of an anchor the line splits.
#include <QImage>
#include <QMenu>
#include <QTest>

#include "PickerFixture.h"
#include "InteractionFixture.h"
#include "zendry/control/CheckMetrics.h"

namespace {

class RightToLeftList : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    Form.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
  }
  QImage Shot() const { return Client->grab().toImage(); }
};

// The check cell of item Index at level Level: counted from the left on a
// left-to-right list, from the right on a right-to-left one.
QRect CellOf(const TZendry& Zendry, int32_t Index, int32_t Level, bool Mirrored) {
  const TRect Item = const_cast<TZendry&>(Zendry).ItemRect(Index);
  const int32_t Cell = CheckCellWidth();
  const int32_t Left = Mirrored ? Item.Right - (Level + 1) * Cell : Item.Left + Level * Cell;
  return QRect(Left, Item.Top, Cell, Item.Bottom - Item.Top);
}

TEST_F(RightToLeftList, CheckBoxesStandAtTheRightIndentedByTheirLevel) {
  const QImage Mirrored = Shot();
  Form.setLayoutDirection(Qt::LeftToRight);
  QApplication::processEvents();
  const QImage Plain = Shot();
  // The same glyph in the mirrored cell; where a left-to-right list has its
  // check box, the right-to-left one shows the window colour behind its text.
  for (const auto& [Index, Level] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {5, 1}, {6, 0}}) {
    SCOPED_TRACE(Index);
    const QRect Here = CellOf(*Zendry, Index, Level, true);
    const QRect There = CellOf(*Zendry, Index, Level, false);
    EXPECT_EQ(Mirrored.copy(Here), Plain.copy(There));
    EXPECT_NE(Mirrored.copy(There), Plain.copy(There));
  }
}

TEST_F(RightToLeftList, LeftToRightItemsStandAtTheRightInTheirOwnOrder) {
  // "Case : Desktop" ends one check area left of the item's right edge, the
  // anchor last, as it reads.
  const TAnchorSpot Desktop = FindAnchor(1, "case");
  const TRect Text = Zendry->TextRect(1);
  EXPECT_EQ(Text.Right, Zendry->ItemRect(1).Right - Zendry->CheckAreaWidth(1));
  EXPECT_EQ(Desktop.HitRect.Right, Text.Right);
  EXPECT_GT(Desktop.Left, Text.Right - 60);
}

TEST_F(RightToLeftList, APressInTheMirroredCheckCellToggles) {
  const QRect Cell = CellOf(*Zendry, 1, 0, true);
  Click(Client, Cell.center());
  EXPECT_EQ(Zendry->ItemState(1), isChecked);
  // Where the cell stands on a left-to-right list is text area here.
  Click(Client, CellOf(*Zendry, 1, 0, false).center());
  EXPECT_EQ(Zendry->ItemState(1), isChecked);
  // The level-1 item's cell is its second from the right; its first is indentation.
  Click(Client, CellOf(*Zendry, 5, 0, true).center());
  EXPECT_EQ(Zendry->ItemState(5), isUnchecked);
  Click(Client, CellOf(*Zendry, 5, 1, true).center());
  EXPECT_EQ(Zendry->ItemState(5), isChecked);
}

TEST_F(RightToLeftList, TheMenuOpensUnderTheAnchorAlignedToItsRightEdge) {
  const TAnchorSpot Desktop = FindAnchor(1, "case");
  QRect MenuAt;
  Qt::LayoutDirection MenuDirection = Qt::LeftToRight;
  AnswerMenu([&](QMenu& Menu) {
    MenuAt = Menu.geometry();
    MenuDirection = Menu.layoutDirection();
    Menu.close();
  });
  PressAnchor(1, "case");
  EXPECT_EQ(MenuAt.topRight() + QPoint(1, 0), Client->mapToGlobal(QPoint(Desktop.HitRect.Right, Desktop.HitRect.Bottom)));
  EXPECT_EQ(MenuDirection, Qt::RightToLeft);
}

TEST_F(RightToLeftList, TheDropDownListOpensUnderTheAnchorAlignedToItsRightEdge) {
  const TAnchorSpot Pentium = FindAnchor(2, "cpu");
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(List().geometry().topRight() + QPoint(1, 0),
            Client->mapToGlobal(QPoint(Pentium.HitRect.Right, Pentium.HitRect.Bottom)));
}

TEST_F(RightToLeftList, AHebrewItemsMenuOpensAlignedToItsAnchorsRightEdge) {
  Zendry->Items().SetStrings(1, "\xD7\x9E\xD7\x90\xD7\xA8\xD7\x96 : <U><A href=\"case\">\xD7\xA9\xD7\x95\xD7\x9C\xD7\x97\xD7\x9F</A></U>");
  QApplication::processEvents();
  const TAnchorSpot Desktop = FindAnchor(1, "case");
  // The line runs from the check area leftwards; its anchor is at its left end.
  EXPECT_LT(Desktop.Right, Zendry->TextRect(1).Right - 30);
  QRect MenuAt;
  AnswerMenu([&](QMenu& Menu) {
    MenuAt = Menu.geometry();
    Menu.close();
  });
  PressAnchor(1, "case");
  EXPECT_EQ(MenuAt.topRight() + QPoint(1, 0), Client->mapToGlobal(QPoint(Desktop.HitRect.Right, Desktop.HitRect.Bottom)));
  EXPECT_NEAR(Desktop.HitRect.Right, Desktop.Right, 1);
}

// Items in Hebrew in a left-to-right list: each line runs right to left and
// stands at the right, its anchor at the line's left end. The pickers open
// under the anchor where it is drawn, as they do for a left-to-right item:
// one pixel left of its first column, at its bottom.
class RightToLeftItems : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    Zendry->Items().SetStrings(1, "\xD7\x9E\xD7\x90\xD7\xA8\xD7\x96 : <U><A href=\"case\">\xD7\xA9\xD7\x95\xD7\x9C\xD7\x97\xD7\x9F</A></U>");
    Zendry->Items().SetStrings(2, "\xD7\x9E\xD7\xA2\xD7\x91\xD7\x93 : <U><A href=\"cpu\">\xD7\xA4\xD7\xA0\xD7\x98\xD7\x99\xD7\x95\xD7\x9D</A></U>");
    QApplication::processEvents();
  }
};

TEST_F(RightToLeftItems, TheMenuOpensUnderTheAnchorWhereItIsDrawn) {
  const TAnchorSpot Desktop = FindAnchor(1, "case");
  // The line stands at the right: its anchor, last in logical order, is at its left end.
  EXPECT_GT(Desktop.Left, Zendry->TextRect(1).Left + 100);
  QPoint MenuAt;
  AnswerMenu([&](QMenu& Menu) {
    MenuAt = Menu.geometry().topLeft();
    Menu.close();
  });
  PressAnchor(1, "case");
  EXPECT_EQ(MenuAt, Client->mapToGlobal(QPoint(Desktop.Left - 1, Desktop.HitRect.Bottom)));
}

TEST_F(RightToLeftItems, TheDropDownListOpensUnderTheAnchorWhereItIsDrawn) {
  const TAnchorSpot Pentium = FindAnchor(2, "cpu");
  PressAnchor(2, "cpu");
  ASSERT_TRUE(List().isVisible());
  EXPECT_EQ(List().geometry().topLeft(), Client->mapToGlobal(QPoint(Pentium.Left - 1, Pentium.HitRect.Bottom)));
}

TEST_F(RightToLeftItems, EnterOnTheFocusedParameterOpensTheMenuThere) {
  const TAnchorSpot Desktop = FindAnchor(1, "case");
  QPoint MenuAt;
  AnswerMenu([&](QMenu& Menu) {
    MenuAt = Menu.geometry().topLeft();
    Menu.close();
  });
  Zendry->setFocus();
  Zendry->SetItemIndex(1);
  Zendry->SetParamFocus(0);
  QApplication::processEvents();
  Key(Qt::Key_Return);
  EXPECT_EQ(MenuAt, Client->mapToGlobal(QPoint(Desktop.Left - 1, Desktop.HitRect.Bottom)));
}

// "<A>ab אבג</A> דהו" in a left-to-right list: the anchor's Hebrew word joins
// the Hebrew word after it, so the anchor shows in two pieces with "דהו"
// between them.
class MixedLine : public InteractionTest {
 protected:
  const std::string Text = "x <A href=\"h\">ab \xD7\x90\xD7\x91\xD7\x92</A> \xD7\x93\xD7\x94\xD7\x95";

  // The stretches of the row where the pointer finds the anchor.
  std::vector<std::pair<int, int>> Pieces(int32_t Index) {
    std::vector<std::pair<int, int>> Out;
    const TRect Item = Zendry->ItemRect(Index);
    const int Y = Item.Top + 6;
    bool In = false;
    for (int X = Item.Left; X < Item.Right; ++X) {
      TRect R;
      std::string Href;
      Zendry->ParamAtPos(X, Y, R, Href);
      const bool Hit = Href == "h";
      if (Hit && !In) Out.emplace_back(X, X + 1);
      if (Hit) Out.back().second = X + 1;
      In = Hit;
    }
    return Out;
  }
};

TEST_F(MixedLine, HoverRepaintsEveryPieceOfTheAnchor) {
  SetItems({"first", Text});
  const auto Found = Pieces(1);
  ASSERT_EQ(Found.size(), 2u);
  const int Y = Zendry->ItemRect(1).Top + 6;
  MoveTo(QPoint((Found[0].first + Found[0].second) / 2, Y));
  const QRegion Painted = Paints->Take();
  for (const auto& [Left, Right] : Found) EXPECT_TRUE(Painted.contains(QRect(Left, Y, Right - Left - 1, 1))) << Left;
  // Moving on to the other piece repaints both again; the hit rectangle is
  // the piece's, its left edge its offset in the line, where a picker opens.
  MoveTo(QPoint((Found[1].first + Found[1].second) / 2, Y));
  const QRegion Again = Paints->Take();
  for (const auto& [Left, Right] : Found) EXPECT_TRUE(Again.contains(QRect(Left, Y, Right - Left - 1, 1))) << Left;
  for (const auto& [Left, Right] : Found) {
    TRect R;
    std::string Href;
    Zendry->ParamAtPos((Left + Right) / 2, Y, R, Href);
    EXPECT_EQ(Href, "h");
    EXPECT_EQ(R.Left + Zendry->CheckAreaWidth(1) + 1, Left);
    EXPECT_EQ(R.Right + 1, Right);
  }
}

TEST_F(MixedLine, TheFocusFrameCoversEveryPiece) {
  SetItems({"first", Text});
  const auto Found = Pieces(1);
  ASSERT_EQ(Found.size(), 2u);
  TItemParam Param;
  ASSERT_TRUE(Zendry->ItemParam(1, 0, Param));
  EXPECT_EQ(Param.Href, "h");
  EXPECT_LE(Param.Frame.Left, Found[0].first);
  EXPECT_GE(Param.Frame.Right, Found[1].second - 1);
  // A press from the keyboard hits the anchor.
  EXPECT_TRUE(Param.Hit);
}

}  // namespace
