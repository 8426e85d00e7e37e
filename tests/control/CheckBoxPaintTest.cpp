// The check box: the style's glyph for each state, flat (its border clipped
// away, a clBtnShadow frame) or as the style draws it, and the clipping and
// canvas state it leaves behind.
#include <memory>
#include <optional>

#include <QTest>
#include <gtest/gtest.h>

#include "tests/control/ControlFixtures.h"
#include "tests/support/WidgetPixels.h"
#include "zendry/control/CheckMetrics.h"

namespace {

constexpr int Row = 16;

}  // namespace

// Items 0, 1 and 2 unchecked, checked and grayed, each enabled or disabled,
// flat or three-dimensional, compared with the style's own glyph.
TEST(CheckBoxPaint, StyleGlyphForEachStateAndLook) {
  struct TLook {
    const char* Name;
    bool Flat;
    bool Enabled;
  };
  const TLook Looks[] = {{"flat", true, true}, {"flat, disabled item", true, false}, {"3-D", false, true},
                         {"3-D, disabled item", false, false}};
  const QStyle::State States[] = {QStyle::State_Off, QStyle::State_On, QStyle::State_NoChange};
  const QRgb Back = Rgb(clYellow);
  const int W = CheckWidth(), H = CheckHeight();
  const int GLeft = (CheckCellWidth() - W) / 2, GTop = (Row - H) / 2;
  const QRect Inside(2, 2, W - 4, H - 4);

  for (const TLook& Look : Looks) {
    SCOPED_TRACE(Look.Name);
    TZendryProbe Zendry;
    for (const char* Text : {"unchecked", "checked", "grayed", "last"}) Zendry.Items().Add(Text);
    Zendry.SetItemState(1, isChecked);
    Zendry.SetItemState(2, isGrayed);
    Zendry.SetFlat(Look.Flat);
    Zendry.SetColor(clYellow);
    for (int Item = 0; Item < 3 && !Look.Enabled; ++Item) Zendry.DisableItem(Item);
    ShowSettled(Zendry, 160, 100);
    const QImage Image = Shown(*Zendry.viewport());

    for (int Item = 0; Item < 3; ++Item) {
      SCOPED_TRACE(Item);
      const QImage Glyph = StyleCheckGlyph(W, H, States[Item], Look.Enabled, Back);
      const QImage Drawn = Image.copy(GLeft, Item * Row + GTop, W, H);
      if (!Look.Flat) {
        EXPECT_EQ(Drawn, Glyph);
        continue;
      }
      EXPECT_EQ(Drawn.copy(Inside), Glyph.copy(Inside));
      const QRect Frame(1, 1, W - 2, H - 2);
      EXPECT_EQ(CountIn(Drawn, Frame, Rgb(clBtnShadow)) - CountIn(Drawn, Frame.adjusted(1, 1, -1, -1), Rgb(clBtnShadow)),
                2 * Frame.width() + 2 * Frame.height() - 4);
      EXPECT_EQ(CountIn(Drawn, Drawn.rect(), Back) - CountIn(Drawn, Frame, Back), 2 * W + 2 * H - 4);
    }
  }
  // The three states are told apart by the style at all.
  const QImage Off = StyleCheckGlyph(W, H, QStyle::State_Off, true, Back);
  const QImage On = StyleCheckGlyph(W, H, QStyle::State_On, true, Back);
  const QImage Grayed = StyleCheckGlyph(W, H, QStyle::State_NoChange, true, Back);
  EXPECT_NE(Off.copy(Inside), On.copy(Inside));
  EXPECT_NE(On.copy(Inside), Grayed.copy(Inside));
  EXPECT_NE(Off.copy(Inside), Grayed.copy(Inside));
}

// The check box gives back the clipping it found, exactly, and the canvas's
// brush and pen, so that the item's text is drawn as before it.
TEST(CheckBoxPaint, LeavesClipBrushAndPenAsFound) {
  struct TCase {
    const char* Name;
    bool Flat;
    std::optional<TRect> Clip;
  };
  const TCase Cases[] = {{"flat, no clip", true, std::nullopt},
                         {"flat, item clip", true, TRect{0, 0, 80, 16}},
                         {"flat, clip cutting the glyph", true, TRect{4, 3, 80, 16}},
                         {"3-D, item clip", false, TRect{0, 0, 80, 16}}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TZendryProbe Zendry;
    Zendry.Items().Add("x");
    Zendry.SetFlat(Case.Flat);
    QImage Image(80, 16, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Zendry.BindCanvas(Painter);
    TCanvas& C = Zendry.Canvas();
    C.SetClipRect(Case.Clip);
    C.SetBrushStyle(bsSolid);
    C.SetBrushColor(clAqua);
    C.SetPenColor(clNavy);
    const bool Clipping = Painter.hasClipping();
    const QRegion Region = Painter.clipRegion();

    Zendry.CheckBox(TRect{0, 0, CheckCellWidth(), 16}, isChecked, true);

    EXPECT_EQ(C.ClipRect(), Case.Clip);
    EXPECT_EQ(Painter.hasClipping(), Clipping);
    EXPECT_EQ(Painter.clipRegion(), Region);
    EXPECT_EQ(C.BrushStyle(), bsSolid);
    EXPECT_EQ(C.BrushColor(), clAqua);
    EXPECT_EQ(C.PenColor(), clNavy);
    // What is drawn next fills all the clip allows.
    C.Rectangle(TRect{0, 0, 80, 16});
    Zendry.ReleaseCanvas();
    Painter.end();
    const QRect Expected = Case.Clip ? QRect(Case.Clip->Left, Case.Clip->Top, Case.Clip->Width(), Case.Clip->Height())
                                     : Image.rect();
    EXPECT_TRUE(AllIn(Image, Expected.adjusted(1, 1, -1, -1), Rgb(clAqua)));
    EXPECT_EQ(CountIn(Image, Image.rect(), Rgb(clAqua)) + CountIn(Image, Image.rect(), Rgb(clNavy)),
              Expected.width() * Expected.height());
  }
}
