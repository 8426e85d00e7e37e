// Right-to-left and mixed lines drawn by DrawMarkup on TQtCanvas in DejaVu
// Sans, against QPainter::drawText of the same plain text: the words must
// stand in the same order at the same places, within a few pixels. Words are
// found by the blank columns between them, so glyph rasterising may vary.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/toolkit/ImageCanvas.h"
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
  Options.ParamColor = clBlack;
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

}  // namespace
