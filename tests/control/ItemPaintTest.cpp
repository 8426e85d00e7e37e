// Item painting as a person sees it: where each item's check box and text
// go, the colours of the text area, selection, a disabled control, each item
// kept within its row, and an item whose markup fails to paint.
#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/control/ControlFixtures.h"
#include "tests/support/WidgetPixels.h"
#include "toolkit/qt/QtCanvas.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

constexpr int Row = 16;  // the default item height

QRect RowRect(const TZendry& Zendry, int Index) {
  const TRect R = Zendry.ItemRect(Index);
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}

// A list of Texts shown on the screen, Width x Height overall.
std::unique_ptr<TZendryProbe> ShowList(const std::vector<std::string>& Texts, int Width = 240, int Height = 120) {
  auto Zendry = std::make_unique<TZendryProbe>();
  for (const std::string& Text : Texts) Zendry->Items().Add(Text);
  ShowSettled(*Zendry, Width, Height);
  return Zendry;
}

QImage Client(TZendry& Zendry) { return Shown(*Zendry.viewport()); }

// Messages that reach Qt's message handler while a capture lives.
class TMessageCapture {
 public:
  TMessageCapture() {
    Messages().clear();
    FPrevious = qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext&, const QString& Text) {
      Messages().push_back({Type, Text.toStdString()});
    });
  }
  ~TMessageCapture() { qInstallMessageHandler(FPrevious); }
  struct TMessage {
    QtMsgType Type;
    std::string Text;
  };
  static std::vector<TMessage>& Messages() {
    static std::vector<TMessage> List;
    return List;
  }
  static int Count(QtMsgType Type, const std::string& Part) {
    int N = 0;
    for (const TMessage& M : Messages()) N += M.Type == Type && M.Text.find(Part) != std::string::npos;
    return N;
  }

 private:
  QtMessageHandler FPrevious;
};

}  // namespace

// The check box sits in the last cell of the check area, the text area
// begins right after it, and a header has neither.
TEST(ItemPaint, CheckBoxAtTheItemsLevelAndTextAfterIt) {
  struct TCase {
    const char* Name;
    bool Header;
    int Level;
  };
  const TCase Cases[] = {{"header", true, 0}, {"level 0", false, 0}, {"level 2", false, 2}};
  const int Cell = CheckCellWidth();
  const QRgb Back = Rgb(clYellow), Window = Rgb(clWindow), Frame = Rgb(clBtnShadow);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Zendry = ShowList({"Wg", "x"});
    Zendry->SetColor(clYellow);
    Zendry->SetItemHeader(0, Case.Header);
    Zendry->SetItemLevel(0, Case.Level);
    const QImage Image = Client(*Zendry);
    const int Area = Case.Header ? 0 : (Case.Level + 1) * Cell;

    // The text area is the window colour from the check area's end on; the
    // check area shows the control's colour.
    EXPECT_EQ(Image.pixel(Area, Row - 1), Window);
    if (Area > 0) {
      EXPECT_EQ(Image.pixel(Area - 1, Row - 1), Back);
      EXPECT_EQ(Image.pixel(0, Row - 1), Back);
    } else {
      EXPECT_EQ(CountIn(Image, QRect(0, 0, Image.width(), Row), Back), 0);
    }
    // The text is drawn from one pixel into the text area.
    const QRect Ink = InkIn(Image, QRect(Area, 0, Image.width() - Area, Row), Window);
    ASSERT_FALSE(Ink.isEmpty());
    EXPECT_GE(Ink.left(), Area + 1);
    EXPECT_LE(Ink.left(), Area + 3);

    if (Case.Header) continue;
    // The flat frame: one pixel of clBtnShadow one pixel inside the glyph's
    // rectangle, which is centred in the check area's last cell.
    const int GLeft = Case.Level * Cell + (Cell - CheckWidth()) / 2;
    const int GTop = (Row - CheckHeight()) / 2;
    const QRect FrameRect(GLeft + 1, GTop + 1, CheckWidth() - 2, CheckHeight() - 2);
    const int Perimeter = 2 * FrameRect.width() + 2 * FrameRect.height() - 4;
    EXPECT_EQ(CountIn(Image, FrameRect, Frame) - CountIn(Image, FrameRect.adjusted(1, 1, -1, -1), Frame), Perimeter);
    // Its outermost ring is the background, and so are the cells before it.
    EXPECT_EQ(Image.pixel(GLeft, GTop), Back);
    EXPECT_EQ(Image.pixel(GLeft + CheckWidth() - 1, GTop + CheckHeight() - 1), Back);
    if (Case.Level > 0) {
      EXPECT_TRUE(AllIn(Image, QRect(0, 0, Case.Level * Cell, Row), Back));
    }
  }
}

// Color shows only where the items do not paint: the check areas.
TEST(ItemPaint, ColorChangesOnlyTheCheckAreas) {
  auto Zendry = ShowList({"<B>Header</B>", "Case : <U><A href=\"case\">Desktop</A></U>", "indented", "last"});
  Zendry->SetItemHeader(0, true);
  Zendry->SetItemLevel(2, 1);
  Zendry->SetItemChecked(3, true);
  const QImage Before = Client(*Zendry);
  Zendry->SetColor(clYellow);
  const QImage After = Client(*Zendry);
  ASSERT_EQ(Before.size(), After.size());

  int Changed = 0;
  for (int Y = 0; Y < After.height(); ++Y) {
    const int Item = std::min(Y / Row, Zendry->Count() - 1);
    const int Area = Zendry->CheckAreaWidth(Item);
    for (int X = 0; X < After.width(); ++X) {
      if (Before.pixel(X, Y) == After.pixel(X, Y)) continue;
      ++Changed;
      ASSERT_LT(X, Area) << "at " << X << "," << Y;
    }
  }
  EXPECT_GT(Changed, 0);
  // Below the last item, its text area's fill reaches the bottom.
  EXPECT_EQ(After.pixel(After.width() - 1, After.height() - 1), Rgb(clWindow));
  EXPECT_EQ(After.pixel(0, After.height() - 1), Rgb(clYellow));
}

// With ShowSelection the current item's text area is highlighted (down to
// the client area's bottom for the last item), its anchors take the
// highlight text colour and the focused item is framed; without it the
// current item looks like any other.
TEST(ItemPaint, SelectionOnlyWithShowSelection) {
  struct TCase {
    const char* Name;
    bool ShowSelection;
    int Current;
  };
  const TCase Cases[] = {{"hidden", false, 1}, {"shown", true, 1}, {"hidden, last", false, 2}, {"shown, last", true, 2}};
  const QRgb Highlight = Rgb(clHighlight), Window = Rgb(clWindow);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Zendry = ShowList({"Wg", "Case : <A href=\"case\">Desktop</A>", "Wg <A href=\"x\">W</A>"});
    // The 8-pt font, whose glyphs leave the 16-pixel row's last pixels free.
    Zendry->SetFont(TFont{});
    Zendry->SetParamColor(clRed);
    Zendry->setFocus();
    ASSERT_TRUE(Zendry->hasFocus());
    const QImage Unselected = Client(*Zendry);
    Zendry->SetShowSelection(Case.ShowSelection);
    Zendry->SetItemIndex(Case.Current);
    Zendry->Invalidate();
    const QImage Image = Client(*Zendry);
    if (!Case.ShowSelection) {
      EXPECT_EQ(Image, Unselected);
      continue;
    }
    const int Area = Zendry->CheckAreaWidth(Case.Current);
    const QRect Selected = RowRect(*Zendry, Case.Current);
    const int Bottom = Case.Current == 2 ? Image.height() : Selected.bottom() + 1;
    const QRect Text(Area, Selected.top(), Image.width() - Area, Bottom - Selected.top());
    // Filled with the highlight inside the focus frame, below the text too.
    EXPECT_TRUE(AllIn(Image, QRect(Area + 2, Bottom - 3, Text.width() - 4, 2), Highlight));
    EXPECT_EQ(Image.pixel(Image.width() - 3, Selected.top() + 2), Highlight);
    // The anchor is not in ParamColor.
    EXPECT_EQ(CountIn(Image, Text, Rgb(clRed)), 0);
    EXPECT_GT(CountNear(Image, Text, Rgb(clHighlightText), 16), 0);
    // The focus frame runs along the text area's edges, its bottom edge on
    // the last row it fills.
    EXPECT_GT(Text.width() - CountIn(Image, QRect(Text.left(), Text.top(), Text.width(), 1), Highlight), 0);
    EXPECT_GT(Text.width() - CountIn(Image, QRect(Text.left(), Bottom - 1, Text.width(), 1), Highlight), 0);
    // The check area below the last item is not highlighted, nor are the other items.
    EXPECT_EQ(Image.pixel(0, Image.height() - 1), Window);
    const int Other = Case.Current == 1 ? 0 : 1;
    EXPECT_EQ(CountIn(Image, RowRect(*Zendry, Other), Highlight), 0);
    // Moving the selection away takes the highlight along, below the last item too.
    Zendry->SetItemIndex(0);
    const QImage Moved = Client(*Zendry);
    EXPECT_EQ(CountIn(Moved, QRect(0, Row, Moved.width(), Moved.height() - Row), Highlight), 0);
  }
}

// A disabled control draws every text in clGrayText, its parameters too,
// selected or not, and every check box inactive.
TEST(ItemPaint, DisabledControlIsGrayed) {
  auto Zendry = ShowList({"Wg plain <A href=\"p\">value</A>", "Wg <B>bold</B> <A href=\"q\">value</A>"});
  Zendry->SetItemChecked(0, true);
  Zendry->SetShowSelection(true);
  Zendry->SetItemIndex(1);
  Zendry->SetEnabled(false);
  const QImage Image = Client(*Zendry);
  const int Area = CheckCellWidth();
  for (int Item = 0; Item < 2; ++Item) {
    SCOPED_TRACE(Item);
    const QRect Text(Area, Item * Row, Image.width() - Area, Row);
    EXPECT_GT(CountIn(Image, Text, Rgb(clGrayText)), 0);
    EXPECT_EQ(CountIn(Image, Text, Rgb(clWindowText)), 0);
    // No parameter in its green: no pixel has more green than grey in it.
    int Greenish = 0;
    for (int Y = Text.top(); Y <= Text.bottom(); ++Y)
      for (int X = Text.left(); X <= Text.right(); ++X) {
        const QRgb P = Image.pixel(X, Y);
        Greenish += qGreen(P) > qRed(P) + 40 && qGreen(P) > qBlue(P) + 40;
      }
    EXPECT_EQ(Greenish, 0);
  }
  EXPECT_EQ(CountIn(Image, QRect(Area, Row, Image.width() - Area, Row), Rgb(clHighlightText)), 0);
  // The check box's inside is the style's inactive checked glyph.
  const int GLeft = (Area - CheckWidth()) / 2, GTop = (Row - CheckHeight()) / 2;
  const QImage Glyph = StyleCheckGlyph(CheckWidth(), CheckHeight(), QStyle::State_On, false, Rgb(clWindow));
  const QRect Inside(2, 2, CheckWidth() - 4, CheckHeight() - 4);
  EXPECT_EQ(Image.copy(Inside.translated(GLeft, GTop)), Glyph.copy(Inside));
}

// Text that leaves its line (a font taller than the row, rotated text, a long
// shadow) paints only within its own item.
TEST(ItemPaint, EachItemStaysInItsRow) {
  struct TCase {
    const char* Name;
    const char* Text;
    int ShadowOffset;
  };
  const TCase Cases[] = {
      {"tall font", "<FONT size=\"28\">Wg</FONT>", 1},
      {"rotated", "ab <R a=\"90\">rotated upward</R>", 1},
      {"long shadow", "<SHAD>WWWW</SHAD>", 12},
  };
  constexpr QRgb Marker = 0xFFFF00FFu;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto List = ShowList({"above", Case.Text, "below"}, 200, 80);
    TZendryProbe& Zendry = *List;
    Zendry.SetShadowOffset(Case.ShadowOffset);
    Zendry.SetShadowColor(clRed);
    const QRect Own = RowRect(Zendry, 1);

    // Unclipped, the markup reaches out of the row.
    QImage Free(Zendry.ClientWidth(), Zendry.ClientHeight(), QImage::Format_RGB32);
    Free.fill(Marker);
    {
      QPainter Painter(&Free);
      TQtCanvas Canvas(Painter);
      TMarkupOptions Options;
      Options.ShadowOffset = Case.ShadowOffset;
      TMarkupResults Results;
      DrawMarkup(Canvas, Case.Text, TRect{CheckCellWidth(), Own.top(), Own.right() + 1, Own.bottom() + 1}, maPaint,
                 Options, Results);
    }
    const QRect Outside = InkIn(Free, Free.rect(), Marker);
    ASSERT_FALSE(Own.contains(Outside)) << "the case does not leave its row";

    // Painted by the control, it stays inside.
    QImage Image(Free.size(), QImage::Format_RGB32);
    Image.fill(Marker);
    {
      QPainter Painter(&Image);
      TDrawItemStruct Request;
      Request.ItemID = 1;
      Request.ItemRect = Zendry.ItemRect(1);
      Request.DC = &Painter;
      Zendry.Draw(Request);
    }
    const QRect Painted = InkIn(Image, Image.rect(), Marker);
    EXPECT_FALSE(Painted.isEmpty());
    EXPECT_TRUE(Own.contains(Painted)) << Painted.x() << "," << Painted.y() << " " << Painted.width() << "x"
                                       << Painted.height();
  }
}

// The control's settings reach the markup: the parameter colour, the shadow
// colour and the image list.
TEST(ItemPaint, SettingsReachTheMarkup) {
  TImageList Images(16, 16);
  Images.Add(TBitmap(16, 16, 0xFF0000FFu));  // opaque blue
  struct TCase {
    const char* Name;
    const char* Text;
    QRgb Expected;
  };
  const TCase Cases[] = {
      {"ParamColor", "Case : <A href=\"case\">WWW</A>", Rgb(clRed)},
      {"ShadowColor", "<SHAD>WWW</SHAD>", Rgb(clFuchsia)},
      {"Images", "<IMG src=\"idx:0\">", 0xFF0000FFu},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Zendry = ShowList({Case.Text});
    Zendry->SetParamColor(clRed);
    Zendry->SetShadowColor(clFuchsia);
    Zendry->SetImages(&Images);
    const QImage Image = Client(*Zendry);
    const QRect Text(CheckCellWidth(), 0, Image.width() - CheckCellWidth(), Row);
    EXPECT_GT(CountIn(Image, Text, Case.Expected), 0);
  }
  // The image stands one pixel into the text area, at the item's top.
  auto Zendry = ShowList({"<IMG src=\"idx:0\">"});
  Zendry->SetImages(&Images);
  const QImage Image = Client(*Zendry);
  EXPECT_EQ(InkIn(Image, QRect(CheckCellWidth(), 0, 100, Row), Rgb(clWindow)),
            QRect(CheckCellWidth() + 1, 0, 16, 16));
}

// An item whose image cannot be read keeps what it painted; the others paint
// normally, and each failing text is reported once, as a warning.
TEST(ItemPaint, UnreadableImageStaysInItsItem) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Path = Dir.filePath("broken.png");
  {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("this is not an image");
  }
  const std::string Bad = "<IMG src=\"file://" + Path.toStdString() + "\">broken";
  TMessageCapture Capture;
  auto Zendry = ShowList({"first", Bad, "third"});
  Zendry->Invalidate();
  const QImage Image = Client(*Zendry);
  Zendry->Invalidate();
  Client(*Zendry);

  const int Area = CheckCellWidth();
  for (int Item : {0, 2}) EXPECT_FALSE(InkIn(Image, RowRect(*Zendry, Item).adjusted(Area, 0, 0, 0), Rgb(clWindow)).isEmpty());
  // The failing item has its check box and its text area's fill.
  EXPECT_TRUE(AllIn(Image, QRect(Area, Row, Image.width() - Area, Row), Rgb(clWindow)));
  EXPECT_GT(CountIn(Image, QRect(0, Row, Area, Row), Rgb(clBtnShadow)), 0);
  EXPECT_EQ(TMessageCapture::Count(QtWarningMsg, "Bitmap image is not valid"), 1);
  EXPECT_EQ(TMessageCapture::Count(QtCriticalMsg, ""), 0);

  // Another failing text is reported in its turn.
  Zendry->Items().Add(Bad + " again");
  Client(*Zendry);
  EXPECT_EQ(TMessageCapture::Count(QtWarningMsg, "Bitmap image is not valid"), 2);
}

// The anchor under the pointer, and only it, is drawn in the hover colours;
// moving off it puts its own colours back.
TEST(ItemPaint, TheHoveredAnchorAloneTakesTheHoverColours) {
  auto Zendry = ShowList({"Wg", "Case : <A href=\"case\">Desktop</A>", "CPU : <A href=\"cpu\">Pentium</A>"});
  Zendry->SetParamColor(clRed);
  Zendry->SetHoverColor(clAqua);
  Zendry->SetHoverFontColor(clNavy);
  const QImage Before = Client(*Zendry);
  constexpr int Red = 0;
  // The anchor's own pixels: those in ParamColor.
  QRect Anchor;
  for (int Y = Row; Y < 2 * Row; ++Y)
    for (int X = 0; X < Before.width(); ++X)
      if (CountLeading(Before, QRect(X, Y, 1, 1), Red)) Anchor |= QRect(X, Y, 1, 1);
  ASSERT_FALSE(Anchor.isEmpty());

  QTest::mouseMove(Zendry->viewport(), Anchor.center());
  const QImage Hovered = Client(*Zendry);
  const QRect Item1 = RowRect(*Zendry, 1), Item2 = RowRect(*Zendry, 2);
  EXPECT_GT(CountIn(Hovered, Item1, Rgb(clAqua)), 0);
  EXPECT_GT(CountNear(Hovered, Item1, Rgb(clNavy), 40), 0);
  EXPECT_EQ(CountLeading(Hovered, Item1, Red), 0);
  EXPECT_EQ(CountIn(Hovered, Item2, Rgb(clAqua)), 0);
  EXPECT_GT(CountLeading(Hovered, Item2, Red), 0);

  QTest::mouseMove(Zendry->viewport(), QPoint(Hovered.width() - 5, Row / 2));
  EXPECT_EQ(Client(*Zendry), Before);
}
