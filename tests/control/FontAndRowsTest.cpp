// Fonts as Qt widgets inherit them, and rows that fit the font on request:
// the list takes its parent's or the application's font when it is made and
// whenever that font changes, and AutoItemHeight sizes the rows from it,
// keeping every item's state across the re-creation that brings.
#include <QFont>
#include <QListWidget>
#include <QWidget>

#include "ControlFixtures.h"

namespace {

QFont Font(const char* Family, int Points) {
  QFont F{QString::fromLatin1(Family)};
  F.setPointSize(Points);
  return F;
}

// Every test leaves the application's font as it found it.
class FontAndRows : public ::testing::Test {
 protected:
  void TearDown() override {
    QApplication::setFont(Saved);
    QApplication::processEvents();
  }
  const QFont Saved = QApplication::font();
};

TEST_F(FontAndRows, TheListStartsInItsParentsOrTheApplicationsFont) {
  QApplication::setFont(Font("DejaVu Serif", 14));
  TZendry Alone;
  EXPECT_EQ(Alone.Font().Name, "DejaVu Serif");
  EXPECT_EQ(Alone.Font().Size, 14);

  QWidget Form;
  Form.setFont(Font("DejaVu Sans Mono", 9));
  TZendry OnForm(&Form);
  EXPECT_EQ(OnForm.Font().Name, "DejaVu Sans Mono");
  EXPECT_EQ(OnForm.Font().Size, 9);
  EXPECT_TRUE(OnForm.ParentFont());
}

TEST_F(FontAndRows, TheListFollowsTheApplicationsFontUntilGivenItsOwn) {
  QWidget Form;
  TZendry Own(&Form), Following(&Form);
  TFont Mine;
  Mine.Size = 12;
  Own.SetFont(Mine);
  EXPECT_FALSE(Own.ParentFont());

  QApplication::setFont(Font("DejaVu Serif", 14));
  QApplication::processEvents();
  EXPECT_EQ(Form.font().family().toStdString(), "DejaVu Serif");
  EXPECT_EQ(Following.Font().Name, "DejaVu Serif");
  EXPECT_EQ(Following.Font().Size, 14);
  EXPECT_EQ(Own.Font(), Mine);

  // ParentFont back on takes the widget's font at once.
  Own.SetParentFont(true);
  EXPECT_EQ(Own.Font().Name, "DejaVu Serif");
  EXPECT_EQ(Own.Font().Size, 14);
}

// What a person sees beside a QListWidget: with a 14-point application
// font, given before the list is made or after it is shown, the list draws
// its text as wide as the QListWidget draws the same text.
TEST_F(FontAndRows, TheListDrawsItsTextAsWideAsAQListWidgetBesideIt) {
  const char* const Text = "Coffee, size : Medium";
  // The columns of Image's first Height rows, from Left on, that hold ink.
  const auto InkWidth = [](const QImage& Image, int Left, int Height) {
    int First = -1, Last = -1;
    for (int X = Left; X < Image.width(); ++X)
      for (int Y = 0; Y < Height; ++Y)
        if (qGray(Image.pixel(X, Y)) < 128) {
          if (First < 0) First = X;
          Last = X;
          break;
        }
    return First < 0 ? 0 : Last - First + 1;
  };
  for (const bool Before : {true, false}) {
    SCOPED_TRACE(Before ? "application font set before" : "application font set after");
    if (Before) QApplication::setFont(Font("DejaVu Serif", 14));
    QWidget Form;
    TZendry List(&Form);
    List.SetAutoItemHeight(true);
    List.Items().Add(Text);
    List.SetBounds(0, 0, 300, 60);
    QListWidget Peer(&Form);
    Peer.addItem(QString::fromLatin1(Text));
    Peer.setGeometry(0, 70, 300, 60);
    ShowSettled(Form, 320, 140);
    if (!Before) {
      QApplication::setFont(Font("DejaVu Serif", 14));
      QApplication::processEvents();
    }
    ASSERT_EQ(List.Font().Size, 14);
    const int Drawn = InkWidth(List.viewport()->grab().toImage(), List.CheckAreaWidth(0) + 1, List.ItemHeight());
    const int Peers = InkWidth(Peer.viewport()->grab().toImage(), 0, Peer.sizeHintForRow(0));
    EXPECT_GT(Peers, 150);
    EXPECT_NEAR(Drawn, Peers, 3);
    QApplication::setFont(Saved);
  }
}

// The rows of each font size, AutoItemHeight off and on. Off, ItemHeight is
// what it was set to, whatever the font; on, the default font keeps 16 and
// a bigger one gets at least its line spacing and at least what a
// QListWidget gives a row in the same font.
TEST_F(FontAndRows, AutoItemHeightFitsTheRowsToTheFont) {
  struct TCase {
    int Points;
  } const Cases[] = {{8}, {9}, {14}, {20}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Points);
    QWidget Form;
    Form.setFont(Font("DejaVu Sans", Case.Points));
    TZendry List(&Form);
    List.Items().Add("Wg");
    ShowSettled(Form, 240, 160);
    EXPECT_FALSE(List.AutoItemHeight());
    EXPECT_EQ(List.ItemHeight(), 16);

    List.SetAutoItemHeight(true);
    const QFontMetrics Metrics(List.viewport()->font());
    QListWidget Peer(&Form);
    Peer.addItem(QStringLiteral("Wg"));
    if (Case.Points == 8) {
      EXPECT_EQ(List.ItemHeight(), 16);
    } else {
      EXPECT_GE(List.ItemHeight(), Metrics.lineSpacing() + 2);
      EXPECT_GE(List.ItemHeight(), Peer.sizeHintForRow(0));
    }
    EXPECT_EQ(List.ItemHeight(), List.FontItemHeight());
  }
}

// A font change re-sets the rows with a re-creation of the window; every
// item keeps its text, object, check state, enabled flag, level and header
// flag, and the current item stays.
TEST_F(FontAndRows, AFontChangeResizesTheRowsAndKeepsEveryItemsState) {
  QWidget Form;
  TZendry List(&Form);
  for (const char* Text : {"Header", "one", "two", "three"}) List.Items().Add(Text);
  List.SetAutoItemHeight(true);
  List.SetItemHeader(0, true);
  List.SetItemState(1, isChecked);
  List.SetItemState(2, isGrayed);
  List.SetItemLevel(2, 2);
  List.SetItemEnabled(3, false);
  List.Items().SetObjects(3, 77);
  List.SetItemIndex(2);
  ShowSettled(Form, 240, 200);
  const int32_t Before = List.ItemHeight();

  Form.setFont(Font("DejaVu Sans", 16));
  EXPECT_GT(List.ItemHeight(), Before);
  EXPECT_EQ(List.ItemHeight(), List.FontItemHeight());
  EXPECT_TRUE(List.ItemHeader(0));
  EXPECT_EQ(List.ItemState(1), isChecked);
  EXPECT_EQ(List.ItemState(2), isGrayed);
  EXPECT_EQ(List.ItemLevel(2), 2);
  EXPECT_FALSE(List.ItemEnabled(3));
  EXPECT_EQ(List.Items().Objects(3), 77);
  EXPECT_EQ(List.ItemIndex(), 2);
  EXPECT_EQ(List.Items()[1], "one");

  // Back to the small font, back to 16; AutoItemHeight off leaves the rows.
  Form.setFont(Font("DejaVu Sans", 8));
  EXPECT_EQ(List.ItemHeight(), 16);
  List.SetAutoItemHeight(false);
  Form.setFont(Font("DejaVu Sans", 16));
  EXPECT_EQ(List.ItemHeight(), 16);
}

// What a person sees: at 14 points a 16-pixel row cuts the descender of
// "g" (the row's clip keeps it out of the next row); with AutoItemHeight
// the whole glyph shows in its row.
TEST_F(FontAndRows, DescendersShowInRowsThatFit) {
  QWidget Form;
  Form.setFont(Font("DejaVu Sans", 14));
  TZendry List(&Form);
  List.Items().Add("<B>gjpqy</B>");
  List.Items().Add("");
  List.SetItemHeader(0, true);
  List.SetBounds(0, 0, 200, 120);
  ShowSettled(Form, 220, 140);
  // The lowest row of item 0's band (its row and the next) with a dark pixel.
  const auto LowestInk = [&] {
    const QImage Shot = List.viewport()->grab().toImage();
    int Lowest = -1;
    for (int Y = 0; Y < 2 * List.ItemHeight(); ++Y)
      for (int X = 0; X < 100; ++X)
        if (qGray(Shot.pixel(X, Y)) < 100) Lowest = Y;
    return Lowest;
  };
  const int Cut = LowestInk();
  EXPECT_LT(Cut, 16);
  List.SetAutoItemHeight(true);
  QApplication::processEvents();
  const int Whole = LowestInk();
  EXPECT_GT(Whole, Cut);
  EXPECT_LT(Whole, List.ItemHeight());
}

}  // namespace
