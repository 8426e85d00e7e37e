// Right-to-left and mixed lines drawn by DrawMarkup on TQtCanvas in DejaVu
// Sans, against QPainter::drawText of the same plain text: the words must
// stand in the same order at the same places, within a few pixels. Words are
// found by the blank columns between them, so glyph rasterising may vary.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

constexpr int Width = 420;
constexpr int Height = 24;
constexpr int Tolerance = 3;

TFont ItemFont() {
  TFont Font;
  Font.Name = "DejaVu Sans";
  Font.Size = 11;
  Font.Color = clBlack;
  return Font;
}

QImage PaintMarkup(const std::string& Text, TMarkupOptions Options = {}, Qt::LayoutDirection Painter = Qt::LeftToRight) {
  TImageCanvas C(Width, Height);
  C.Painter->setLayoutDirection(Painter);
  C.Canvas.reset();
  C.Canvas.emplace(*C.Painter);
  C.Canvas->SetFont(ItemFont());
  C.Canvas->SetBrushColor(clWhite);
  if (Options.ParamColor == TMarkupOptions{}.ParamColor) Options.ParamColor = clBlack;
  TMarkupResults Results;
  DrawMarkup(*C.Canvas, Text, TRect{0, 0, Width, Height}, maPaint, Options, Results);
  return C.Done();
}

// The plain text as Qt draws it: a line from one pixel right of the left
// edge, or ending at the right edge for a right-to-left paragraph.
QImage PaintPlain(const QString& Text, Qt::LayoutDirection Direction, bool Bold = false) {
  QImage Image = TImageCanvas::Filled(Width, Height, White);
  QPainter P(&Image);
  QFont Font("DejaVu Sans");
  Font.setPixelSize(15);
  Font.setBold(Bold);
  P.setFont(Font);
  P.setPen(Qt::black);
  P.setLayoutDirection(Direction);
  const QRect Line = Direction == Qt::RightToLeft ? QRect(0, 0, Width, Height) : QRect(1, 0, Width - 1, Height);
  P.drawText(Line, Qt::AlignAbsolute | (Direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
             Text);
  return Image;
}

// Which columns hold ink.
std::vector<bool> InkColumns(const QImage& Image) {
  std::vector<bool> Ink(size_t(Image.width()), false);
  for (int X = 0; X < Image.width(); ++X)
    for (int Y = 0; Y < Image.height(); ++Y)
      if (qGray(Image.pixel(X, Y)) < 160) Ink[size_t(X)] = true;
  return Ink;
}

// The blank stretches of MinGap columns or more between the first and the
// last ink: the blanks between words (and a few wide ones inside Arabic words).
std::vector<std::pair<int, int>> Gaps(const std::vector<bool>& Ink, int MinGap) {
  std::vector<std::pair<int, int>> Out;
  int First = -1, Last = -1;
  for (int X = 0; X < int(Ink.size()); ++X)
    if (Ink[size_t(X)]) (First < 0 ? First : Last) = X, Last = X;
  for (int X = First; First >= 0 && X <= Last;) {
    if (Ink[size_t(X)]) {
      ++X;
      continue;
    }
    int End = X;
    while (End <= Last && !Ink[size_t(End)]) ++End;
    if (End - X >= MinGap) Out.emplace_back(X, End);
    X = End;
  }
  return Out;
}

std::pair<int, int> InkExtent(const std::vector<bool>& Ink) {
  int First = -1, Last = -1;
  for (int X = 0; X < int(Ink.size()); ++X)
    if (Ink[size_t(X)]) {
      if (First < 0) First = X;
      Last = X + 1;
    }
  return {First, Last};
}

std::string Show(const std::vector<std::pair<int, int>>& Stretches) {
  std::string Out;
  for (const auto& [Left, Right] : Stretches) Out += std::to_string(Left) + ".." + std::to_string(Right) + " ";
  return Out;
}

// Every wide blank of one image has a blank of two columns or more in the
// other near the same place: the same words in the same order, each where
// the other puts it within the tolerance.
void ExpectBlanksMatch(const std::vector<bool>& From, const std::vector<bool>& In, const char* What) {
  const auto Wide = Gaps(From, 5);
  const auto Any = Gaps(In, 2);
  for (const auto& [Left, Right] : Wide) {
    bool Found = false;
    for (const auto& [L, R] : Any) Found = Found || (L < Right + Tolerance && R > Left - Tolerance);
    EXPECT_TRUE(Found) << What << ": blank " << Left << ".." << Right << " has none near it among " << Show(Any);
  }
}

void ExpectSameWords(const QImage& Drawn, const QImage& Reference) {
  const std::vector<bool> A = InkColumns(Drawn), B = InkColumns(Reference);
  EXPECT_NEAR(InkExtent(A).first, InkExtent(B).first, Tolerance);
  EXPECT_NEAR(InkExtent(A).second, InkExtent(B).second, Tolerance);
  ExpectBlanksMatch(B, A, "drawn");
  ExpectBlanksMatch(A, B, "reference");
  EXPECT_FALSE(Gaps(B, 5).empty());  // the case has words to tell apart
}

TEST(MixedDirectionPixels, WordsStandWhereDrawTextPutsThem) {
  struct TCase {
    const char* Name;
    std::string Markup;
    Qt::LayoutDirection Paragraph;
  };
  const std::vector<TCase> Cases = {
      {"hebrew", "שלום עולם טוב", Qt::RightToLeft},
      {"arabic", "مرحبا بالعالم الجميل", Qt::RightToLeft},
      {"hebrew with digits and latin", "מחיר 250 שקל ב-Store היום", Qt::RightToLeft},
      {"arabic with an anchor", "السعر <A href=\"p\">مرتفع</A> جدا", Qt::RightToLeft},
      {"hebrew in a latin line", "Hebrew: שלום עולם and more", Qt::LeftToRight},
      {"arabic phrase ending a latin line", "Arabic: مرحبا بالعالم <A href=\"x\">قيمة</A>", Qt::LeftToRight},
      {"latin in a right-to-left list", "Case : Desktop", Qt::LeftToRight},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TMarkupOptions Options;
    // The list's direction is the text's own here; the latin item stands
    // in a right-to-left list on a right-to-left painter.
    const bool Latin = std::string(Case.Name).find("right-to-left list") != std::string::npos;
    Options.LayoutDirection = Latin ? tdRightToLeft : tdLeftToRight;
    const QImage Drawn = PaintMarkup(Case.Markup, Options, Latin ? Qt::RightToLeft : Qt::LeftToRight);
    QString Plain = QString::fromUtf8(Case.Markup.c_str());
    Plain.remove(QRegularExpression("<[^>]*>"));
    ExpectSameWords(Drawn, Latin ? PaintPlain(Plain, Qt::RightToLeft) : PaintPlain(Plain, Case.Paragraph));
  }
}

TEST(MixedDirectionPixels, ABoldWordInsideARightToLeftPhraseKeepsItsPlace) {
  // The phrase drawn as plain text with its middle word bold: the same words
  // in the same order.
  QImage Reference = TImageCanvas::Filled(Width, Height, White);
  {
    QPainter P(&Reference);
    QFont Font("DejaVu Sans");
    Font.setPixelSize(15);
    P.setPen(Qt::black);
    P.setLayoutDirection(Qt::RightToLeft);
    // Right to left: the first word at the right end, then the bold one, then the last.
    int Right = Width;
    for (const auto& [Word, Bold] : std::vector<std::pair<const char*, bool>>{{"אחד ", false}, {"שתיים ", true}, {"שלוש", false}}) {
      Font.setBold(Bold);
      P.setFont(Font);
      const QString Text = QString::fromUtf8(Word);
      const int Advance = QFontMetrics(Font).horizontalAdvance(Text);
      P.drawText(QRect(Right - Advance, 0, Advance, Height), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignTop, Text);
      Right -= Advance;
    }
  }
  ExpectSameWords(PaintMarkup("אחד <B>שתיים</B> שלוש"), Reference);
}

TEST(MixedDirectionPixels, ArabicLettersSplitByAColourTagStayJoined) {
  // One word, its second half in another colour: where the canvas joins the
  // pieces, the word is as wide as drawn whole, and there is no gap inside it.
  TMarkupOptions Options;
  const QImage Cut = PaintMarkup("مرحبا بال<FONT color=\"clRed\">عالم</FONT>", Options);
  const QImage Whole = PaintMarkup("مرحبا بالعالم", Options);
  ExpectSameWords(Cut, Whole);
  // Cut without joining, "بال" would end in its isolated form, 8 px wider
  // than the joined one.
  EXPECT_NEAR(InkExtent(InkColumns(Cut)).first, InkExtent(InkColumns(Whole)).first, 1);
}

// The stretches of columns that hold a pixel Which accepts, stretches closer
// than Join columns taken as one.
template <typename TWhich>
std::vector<std::pair<int, int>> ColumnStretches(const QImage& Image, int Join, TWhich Which) {
  std::vector<std::pair<int, int>> Out;
  for (int X = 0; X < Image.width(); ++X) {
    bool Any = false;
    for (int Y = 0; Y < Image.height() && !Any; ++Y) Any = Which(Image.pixel(X, Y));
    if (!Any) continue;
    if (!Out.empty() && X - Out.back().second < Join)
      Out.back().second = X + 1;
    else
      Out.emplace_back(X, X + 1);
  }
  return Out;
}

bool Green(QRgb P) { return qGreen(P) > 90 && qRed(P) < 80 && qBlue(P) < 80; }

// Which way the ink between columns Left and Right leans: the mean column
// of its top rows less that of its middle rows. Positive for "(", whose top
// reaches right of its middle; negative for ")".
double Lean(const QImage& Image, int Left, int Right) {
  int Top = -1, Bottom = -1;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = Left; X < Right; ++X)
      if (qGray(Image.pixel(X, Y)) < 160) {
        if (Top < 0) Top = Y;
        Bottom = Y;
      }
  double Middle = 0, High = 0;
  int MiddleCount = 0, HighCount = 0;
  for (int Y = std::max(Top, 0); Y <= Bottom; ++Y)
    for (int X = Left; X < Right; ++X) {
      if (qGray(Image.pixel(X, Y)) >= 160) continue;
      if (Y < Top + 2) High += X, ++HighCount;
      if (std::abs(2 * Y - Top - Bottom) <= 2) Middle += X, ++MiddleCount;
    }
  if (MiddleCount == 0 || HighCount == 0) return 0;
  return High / HighCount - Middle / MiddleCount;
}

// The stretches of ink columns, told apart by one blank column or more.
std::vector<std::pair<int, int>> InkStretches(const QImage& Image) {
  const std::vector<bool> Ink = InkColumns(Image);
  std::vector<std::pair<int, int>> Out;
  for (int X = 0; X < int(Ink.size()); ++X) {
    if (!Ink[size_t(X)]) continue;
    if (!Out.empty() && Out.back().second == X)
      Out.back().second = X + 1;
    else
      Out.emplace_back(X, X + 1);
  }
  return Out;
}

// Brackets that stand at a right-to-left level beside a left-to-right
// stretch (a number, a latin word) are pieces of their own: they show
// mirrored, as drawText shows them. Every narrow glyph of the line (brackets
// among them) leans the way it leans in drawText's line.
TEST(MixedDirectionPixels, BracketsAtARightToLeftLevelShowMirrored) {
  for (const std::string Markup : {"שני: מודגש (abc)", "השנה (2024) טובה", "السعر (100) دولار"}) {
    SCOPED_TRACE(Markup);
    const QImage Drawn = PaintMarkup(Markup);
    const QImage Reference = PaintPlain(QString::fromUtf8(Markup.c_str()), Qt::RightToLeft);
    ExpectSameWords(Drawn, Reference);
    const auto Theirs = InkStretches(Reference), Ours = InkStretches(Drawn);
    int Compared = 0;
    for (const auto& [Left, Right] : Theirs) {
      const double Want = Lean(Reference, Left, Right);
      if (Right - Left > 6 || std::abs(Want) < 1) continue;
      // The stretch of the drawn line that overlaps it most.
      std::pair<int, int> Best{Left, Right};
      int Overlap = 0;
      for (const auto& [L, R] : Ours)
        if (std::min(R, Right) - std::max(L, Left) > Overlap) Overlap = std::min(R, Right) - std::max(L, Left), Best = {L, R};
      ++Compared;
      EXPECT_GT(Lean(Drawn, Best.first, Best.second) * Want, 0) << Left << ".." << Right << " leans " << Want;
    }
    EXPECT_GE(Compared, 2);
  }
}

// An anchor on a line of mixed direction, in one piece or (a left-to-right
// line whose anchor ends in Hebrew that joins the Hebrew after it) in two:
// the hit test finds it on every piece where it is drawn, and the hover's
// background and the focus frame cover each piece.
TEST(MixedDirectionPixels, HitHoverAndFocusCoverEachPieceOfAnAnchor) {
  struct TCase {
    const char* Name;
    std::string Markup;
    size_t Pieces;
  };
  const std::vector<TCase> Cases = {
      {"arabic, right to left", "السعر <A href=\"p\">مرتفع</A> جدا", 1},
      {"hebrew with a number in the anchor", "מחיר <A href=\"p\">250 שקל</A> היום", 1},
      {"split in a latin line", "Case <A href=\"p\">is \xD7\x90\xD7\x91\xD7\x92</A> \xD7\x93\xD7\x94\xD7\x95 x", 2},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TMarkupOptions Options;
    Options.ParamColor = clGreen;
    const auto Ink = ColumnStretches(PaintMarkup(Case.Markup, Options), 6, Green);
    ASSERT_EQ(Ink.size(), Case.Pieces) << Show(Ink);

    // The hit test at the middle of each piece finds the anchor there.
    for (const auto& [Left, Right] : Ink) {
      TImageCanvas C(Width, Height);
      C.Canvas->SetFont(ItemFont());
      TMarkupOptions Hit;
      Hit.X = (Left + Right) / 2;
      Hit.Y = Height / 2;
      TMarkupResults Results;
      EXPECT_TRUE(DrawMarkup(*C.Canvas, Case.Markup, TRect{0, 0, Width, Height}, maHitTest, Hit, Results));
      EXPECT_EQ(Results.HitHref, "p");
      EXPECT_TRUE(Results.HitPlaced);
      EXPECT_LE(Results.HitBox.Left, Left + 1) << Left << ".." << Right;
      EXPECT_GE(Results.HitBox.Right, Right - 1) << Left << ".." << Right;
      EXPECT_LE(Results.HitBounds.Left, Ink.front().first + 1);
      EXPECT_GE(Results.HitBounds.Right, Ink.back().second - 1);
    }

    // The hover's background under each piece.
    TMarkupOptions Hovered = Options;
    Hovered.HoverAnchor = 1;
    Hovered.Hover = true;
    Hovered.HoverColor = clYellow;
    const auto Ground = ColumnStretches(PaintMarkup(Case.Markup, Hovered), 2,
                                        [](QRgb P) { return qRed(P) > 200 && qGreen(P) > 200 && qBlue(P) < 60; });
    // The focus frame: what framing the anchor changes.
    TMarkupOptions Focused;
    Focused.FocusAnchor = 0;
    const QImage Plain = PaintMarkup(Case.Markup), Framed = PaintMarkup(Case.Markup, Focused);
    std::vector<std::pair<int, int>> Frames;
    for (int X = 0; X < Width; ++X) {
      bool Changed = false;
      for (int Y = 0; Y < Height && !Changed; ++Y) Changed = Plain.pixel(X, Y) != Framed.pixel(X, Y);
      if (!Changed) continue;
      if (!Frames.empty() && X - Frames.back().second < 3)
        Frames.back().second = X + 1;
      else
        Frames.emplace_back(X, X + 1);
    }
    for (const auto& [What, Covers] : {std::pair{"hover", Ground}, std::pair{"focus", Frames}}) {
      SCOPED_TRACE(What);
      ASSERT_EQ(Covers.size(), Case.Pieces) << Show(Covers) << " around " << Show(Ink);
      for (size_t I = 0; I < Ink.size(); ++I) {
        EXPECT_LE(Covers[I].first, Ink[I].first + 1);
        EXPECT_GE(Covers[I].second, Ink[I].second - 1);
        EXPECT_LE(Ink[I].first - Covers[I].first, Tolerance + 2);
        EXPECT_LE(Covers[I].second - Ink[I].second, Tolerance + 2);
      }
    }
  }
}

}  // namespace
