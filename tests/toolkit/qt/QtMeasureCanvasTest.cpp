// TQtMeasureCanvas: DrawMarkup measures and hit-tests through it, with no
// painter, exactly as through a TQtCanvas painting on the same device, and
// its drawing calls leave the device as it was.
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/DemoOrder.h"
#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtCanvas.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/markup/DrawMarkup.h"

// The measuring canvas draws nothing through the canvas that draws nothing;
// the painting canvas has none of its operations to fall back on.
static_assert(std::is_base_of_v<TNullCanvas, TQtMeasureCanvas>);
static_assert(!std::is_base_of_v<TNullCanvas, TQtCanvas>);

namespace {

const auto& DemoItems = DemoOrderItems;

const TRect Item = Rect(0, 0, 329, 16);

const TImageList& Images() {
  static const TImageList List = [] {
    TImageList Result(16, 16);
    for (uint32_t I = 0; I < 3; ++I) Result.Add(TBitmap(16, 16, 0xFF000000u | (0x40u << (8 * I))));
    return Result;
  }();
  return List;
}

TMarkupOptions DemoOptions() {
  TMarkupOptions Options;
  Options.Images = &Images();
  Options.Hover = true;
  Options.ParamColor = clGreen;
  Options.HoverColor = clInfoBk;
  Options.HoverFontColor = clRed;
  Options.ShadowColor = clSilver;
  Options.ShadowOffset = 1;
  return Options;
}

// A canvas as a list item is drawn from.
void StartItem(TCanvas& Canvas) {
  TFont Font;
  Font.Name = "DejaVu Sans";
  Font.Size = 8;
  Font.Color = clWindowText;
  Canvas.SetFont(Font);
  Canvas.SetBrushStyle(bsSolid);
  Canvas.SetBrushColor(clWindow);
}

// What a caller reads of one call, as one line.
std::string Outcome(bool Found, const TMarkupResults& R) {
  std::ostringstream Out;
  Out << Found << " " << R.HitHref << " " << R.HitAnchor << " " << R.HitRect.Left << "," << R.HitRect.Top << ","
      << R.HitRect.Right << "," << R.HitRect.Bottom << " " << R.MaxWidth << " " << R.TotalHeight << " "
      << R.AnchorCount << " [" << R.PlainText << "]";
  return Out.str();
}

// Every demo item hit-tested at every point of a grid a little larger than
// the item, then measured, through Canvas.
std::vector<std::string> HitGrid(TCanvas& Canvas) {
  std::vector<std::string> Outcomes;
  for (const char* Text : DemoItems) {
    for (int32_t Y = -1; Y <= Item.Bottom; ++Y)
      for (int32_t X = -2; X <= Item.Right + 2; ++X) {
        StartItem(Canvas);
        TMarkupOptions Options = DemoOptions();
        Options.X = X;
        Options.Y = Y;
        TMarkupResults Results;
        const bool Found = DrawMarkup(Canvas, Text, Item, maHitTest, Options, Results);
        Outcomes.push_back(Outcome(Found, Results));
      }
    StartItem(Canvas);
    TMarkupResults Results;
    Outcomes.push_back(Outcome(DrawMarkup(Canvas, Text, Item, maMeasure, DemoOptions(), Results), Results));
  }
  return Outcomes;
}

size_t Hits(const std::vector<std::string>& Outcomes) {
  size_t Count = 0;
  for (const std::string& Line : Outcomes) Count += Line[0] == '1';
  return Count;
}

// A widget that runs the grid through a painting canvas in its paint event.
class TGridWidget : public QWidget {
 public:
  std::vector<std::string> Painted;
  const QPaintDevice* PainterDevice = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    PainterDevice = Painter.device();
    TQtCanvas Canvas(Painter);
    Painted = HitGrid(Canvas);
  }
};

TEST(QtMeasureCanvas, HitTestsTheDemoItemsAsThePaintingCanvasOnTheWidget) {
  TGridWidget Widget;
  Widget.resize(Item.Right, Item.Bottom);
  Widget.show();
  QApplication::processEvents();
  Widget.repaint();
  ASSERT_EQ(Widget.PainterDevice, &Widget) << "the widget was not painted";

  // A canvas kept for the widget, used for call after call.
  TQtMeasureCanvas Kept(&Widget);
  const std::vector<std::string> Measured = HitGrid(Kept);
  ASSERT_EQ(Measured.size(), Widget.Painted.size());
  for (size_t I = 0; I < Measured.size(); ++I) ASSERT_EQ(Measured[I], Widget.Painted[I]) << "outcome " << I;
  // The grid finds every anchor, over a band of points each.
  EXPECT_GT(Hits(Measured), 6u * 50u);
  for (const char* Href : {" case ", " cpu ", " keyb ", " os ", " cancel ", " name "}) {
    bool Seen = false;
    for (const std::string& Line : Measured) Seen = Seen || (Line[0] == '1' && Line.find(Href) != std::string::npos);
    EXPECT_TRUE(Seen) << Href;
  }

  // A canvas made afresh for each event, as a mouse move makes one, answers
  // the same.
  const size_t PerItem = Measured.size() / std::size(DemoItems);
  for (size_t I = 0; I < std::size(DemoItems); ++I) {
    TQtMeasureCanvas Fresh(&Widget);
    StartItem(Fresh);
    TMarkupOptions Options = DemoOptions();
    Options.X = 60;
    Options.Y = 8;
    TMarkupResults Results;
    const bool Found = DrawMarkup(Fresh, DemoItems[I], Item, maHitTest, Options, Results);
    // Point (60, 8) is grid point X = 62 of row Y = 8 (the tenth row).
    EXPECT_EQ(Outcome(Found, Results), Measured[I * PerItem + 9 * size_t(Item.Right + 5) + 62]) << DemoItems[I];
  }
}

// Over an image the measuring canvas paints nothing, yet lays the items out
// as the painting canvas does, on images of any resolution.
TEST(QtMeasureCanvas, DrawsNothingAndMeasuresAsThePaintingCanvas) {
  for (const int DotsPerMeter : {3780, 7559}) {
    QImage Image = TImageCanvas::Filled(Item.Right, 40, White);
    Image.setDotsPerMeterX(DotsPerMeter);
    Image.setDotsPerMeterY(DotsPerMeter);
    const QImage Before = Image;
    TQtMeasureCanvas Measuring(&Image);
    std::vector<std::string> Painted;
    for (const char* Text : DemoItems) {
      StartItem(Measuring);
      Measuring.SetClipRect(Rect(0, 0, 100, 10));
      TMarkupOptions Options = DemoOptions();
      Options.FocusAnchor = 0;
      TMarkupResults Results;
      DrawMarkup(Measuring, Text, Item, maPaint, Options, Results);
      Painted.push_back(Outcome(false, Results) + " " + Results.FocusHref);
      EXPECT_EQ(Measuring.ClipRect(), Rect(0, 0, 100, 10));
    }
    EXPECT_EQ(Image, Before) << DotsPerMeter;

    TImageCanvas Painting(Image);
    for (size_t I = 0; I < std::size(DemoItems); ++I) {
      StartItem(*Painting.Canvas);
      Painting.Canvas->SetClipRect(Rect(0, 0, 100, 10));
      TMarkupOptions Options = DemoOptions();
      Options.FocusAnchor = 0;
      TMarkupResults Results;
      DrawMarkup(*Painting.Canvas, DemoItems[I], Item, maPaint, Options, Results);
      EXPECT_EQ(Outcome(false, Results) + " " + Results.FocusHref, Painted[I]) << DemoItems[I];
    }
    EXPECT_NE(Painting.Done(), Before) << "the painting canvas paints";
  }
}

}  // namespace
