// The control's system colours follow the palette at run time: a change of
// the application's palette (a dark theme chosen while the program runs)
// repaints the list in the new colours without anything else asked of it,
// and a palette given to a form alone colours the lists on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ControlFixtures.h"
#include "tests/support/Palettes.h"
#include "tests/support/WidgetPixels.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/control/CheckMetrics.h"

namespace {

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Saved = QApplication::palette();
    Zendry = new TZendry(&Form);
    Zendry->SetBounds(0, 0, 200, 60);
    Zendry->SetBorderStyle(bsNone);
    Zendry->Items().Add("Plain text");
    Zendry->Items().Add("Second");
    ShowSettled(Form, 220, 80);
  }
  void TearDown() override {
    QApplication::setPalette(Saved);
    QApplication::processEvents();
  }

  // What the screen shows of the list.
  QImage Screen() { return Shown(*Zendry->viewport()); }
  // The glyph band of item 0's text.
  QRect TextBand() {
    TQtMeasureCanvas Canvas(Zendry->viewport());
    Canvas.SetFont(Zendry->Font());
    const int Left = Zendry->CheckAreaWidth(0) + 1;
    return QRect(Left, 0, Canvas.TextWidth("Plain text"), Canvas.TextHeight("Plain text"));
  }
  // The flat check box's one-pixel frame of item Index.
  QRect CheckFrame(int Index) {
    const int Left = (CheckCellWidth() - CheckWidth()) / 2;
    const int Top = Index * 16 + (16 - CheckHeight()) / 2;
    return QRect(Left + 1, Top + 1, CheckWidth() - 2, 1);  // its top edge
  }
  // Item 0's ground, text and check-box frame are in Palette's colours.
  void ExpectDrawnIn(const QPalette& Palette) {
    const QImage Image = Screen();
    const QRect Band = TextBand();
    const QRgb Base = Palette.color(QPalette::Active, QPalette::Base).rgb();
    const QRgb Ink = Palette.color(QPalette::Active, QPalette::Text).rgb();
    EXPECT_TRUE(AllIn(Image, QRect(Band.right() + 4, 0, 20, 16), Base)) << "the text area's ground";
    EXPECT_TRUE(AllIn(Image, QRect(0, 60 - 4, 200, 4), Base)) << "below the last item, the list's clWindow";
    EXPECT_GT(CountNear(Image, Band, Ink, 40), 20) << "the text, in the palette's text colour";
    EXPECT_TRUE(AllIn(Image, CheckFrame(0), Palette.color(QPalette::Active, QPalette::Dark).rgb()))
        << "the check box's clBtnShadow frame";
  }

  QWidget Form;
  TZendry* Zendry = nullptr;
  QPalette Saved;
};

}  // namespace

TEST_F(PaletteTest, AnApplicationPaletteChangeRepaintsInTheNewColours) {
  ExpectDrawnIn(Saved);
  const QPalette Dark = DarkPalette();
  QApplication::setPalette(Dark);
  // Nothing but the change itself: the list repaints on its own.
  ExpectDrawnIn(Dark);
  const QImage Image = Screen();
  EXPECT_EQ(CountNear(Image, TextBand(), Saved.color(QPalette::Text).rgb(), 40), 0) << "no dark ink left";
  QApplication::setPalette(Saved);
  ExpectDrawnIn(Saved);
}

TEST_F(PaletteTest, APaletteOfTheFormsOwnColoursTheListOnIt) {
  const QPalette Dark = DarkPalette();
  Form.setPalette(Dark);
  ExpectDrawnIn(Dark);
  EXPECT_EQ(QApplication::palette().color(QPalette::Base), Saved.color(QPalette::Base));
}
