// Runs too long to be shaped whole: their widths are the sums of their
// characters' advances, exact far past Qt's 2^25-pixel limit and saturating
// at INT32_MAX, whatever piece a character falls in; and what shows of them is
// drawn as a short run of the same characters is drawn.
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtLongRuns.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

std::string Repeated(std::string_view Part, size_t Times) {
  std::string Text;
  Text.reserve(Part.size() * Times);
  for (size_t I = 0; I < Times; ++I) Text += Part;
  return Text;
}

// The width of a long run worked out plainly: the whole text decoded at once,
// each character's advance asked of Qt (once per character), each stretch
// between tabs rounded, tabs every eight average character widths.
int64_t PlainWidth(const TFont& Font, const std::string& Text) {
  QFont QtFont(QString::fromStdString(Font.Name));
  QtFont.setPixelSize(std::min(Font.PixelSize(), 1000));
  QtFont.setBold(Font.Style.Contains(fsBold));
  QtFont.setItalic(Font.Style.Contains(fsItalic));
  const QFontMetricsF Metrics(QtFont);
  const int64_t Stop = 8 * QFontMetrics(QtFont).averageCharWidth();
  const QString Whole = QString::fromUtf8(Text.data(), qsizetype(Text.size()));
  std::unordered_map<uint32_t, int64_t> Known;
  int64_t X = 0, Stretch = 0, LastAdvance = 0;
  uint32_t Last = UINT32_MAX;
  for (qsizetype I = 0; I < Whole.size();) {
    if (Whole[I] == u'\t') {
      X = ((X + (Stretch + 32) / 64) / Stop + 1) * Stop;
      Stretch = 0;
      ++I;
      continue;
    }
    const bool Pair = Whole[I].isHighSurrogate() && I + 1 < Whole.size() && Whole[I + 1].isLowSurrogate();
    const QString Character = Whole.mid(I, Pair ? 2 : 1);
    const uint32_t Code = Pair ? QChar::surrogateToUcs4(Whole[I], Whole[I + 1]) : Whole[I].unicode();
    if (Code == Last) {
      Stretch += LastAdvance;
      ++I;
      continue;
    }
    auto Found = Known.find(Code);
    if (Found == Known.end()) Found = Known.emplace(Code, std::llround(Metrics.horizontalAdvance(Character) * 64)).first;
    Stretch += Found->second;
    Last = Pair ? UINT32_MAX : Code;  // a run of one character is summed without lookups
    LastAdvance = Found->second;
    I += Pair ? 2 : 1;
  }
  return X + (Stretch + 32) / 64;
}

TEST(QtCanvasLongRuns, WidthsAreExactPastQtsLimitAndSaturate) {
  constexpr int64_t QtLimit = int64_t(1) << 25;
  struct TCase {
    const char* Name;
    TFont Font;
    std::string Text;
    bool PastQtsLimit;
  } Cases[] = {
      {"6 million x", Sans(8), std::string(6000000, 'x'), true},
      {"34,000 W at 750 pt", Sans(750), std::string(34000, 'W'), true},
      {"one byte then two-byte characters: pieces end inside one", Sans(8), "a" + Repeated("\xc3\xa9", 3000), false},
      {"characters outside the BMP and the face", Sans(8), Repeated("ab\xf0\x9f\x98\x80\xe4\xb8\xad", 1000), false},
      {"invalid and truncated sequences", Sans(8), Repeated("x\xe2\x82\xff\x80", 2000), false},
      {"tabs after text and after tabs", Sans(8), Repeated("x\t\tab\t", 2000), false},
      {"bold italic", Sans(9, {fsBold, fsItalic}), Repeated("Wolf ", 1000), false},
  };
  TImageCanvas C;
  for (const TCase& Case : Cases) {
    ASSERT_GT(Case.Text.size(), LongRunText) << Case.Name;
    C.Canvas->SetFont(Case.Font);
    const int64_t Expected = PlainWidth(Case.Font, Case.Text);
    EXPECT_EQ(C.Canvas->TextWidth(Case.Text), Expected) << Case.Name;
    EXPECT_EQ(C.Canvas->MeasureRun(Case.Text).cx, Expected) << Case.Name;
    EXPECT_EQ(Expected > QtLimit, Case.PastQtsLimit) << Case.Name;
  }

  // 4 MB of "x\t" stops at a tab stop two million times.
  C.Canvas->SetFont(Sans(8));
  const int32_t Stop = C.Canvas->TextWidth("\t");
  EXPECT_EQ(C.Canvas->TextWidth(Repeated("x\t", 2000000)), int64_t(2000000) * Stop);

  // Wider than 32 bits can hold: the width saturates.
  C.Canvas->SetFont(Sans(750));
  const std::string Widest(3000000, 'W');
  ASSERT_GT(PlainWidth(Sans(750), Widest), INT32_MAX);
  EXPECT_EQ(C.Canvas->TextWidth(Widest), INT32_MAX);
  EXPECT_EQ(C.Canvas->MeasureRun(Widest).cx, INT32_MAX);

  // The engine's widest line is that width too.
  TMarkupResults Results;
  DrawMarkup(*C.Canvas, "<FONT size=\"750\">" + std::string(34000, 'W'), Rect(0, 0, 329, 16), maMeasure, {}, Results);
  EXPECT_EQ(Results.MaxWidth, PlainWidth(Sans(750), std::string(34000, 'W')));
}

// Where only part of a long run shows, those characters are drawn as a short
// run of them is drawn from the same position: the long run is placed so
// that the character after a long prefix starts where the short run starts.
// (Characters without kerning or ligatures between them, which a long run
// does not apply.)
struct TDrawCase {
  const char* Name;
  TFont Font;
  std::string Unit;  // the runs repeat it
  bool Brush;
  TRect Clip;
};

QImage Drawn(const TDrawCase& Case, const std::string& Text, int32_t Left) {
  TImageCanvas C(90, 40);
  C.Canvas->SetFont(Case.Font);
  C.Canvas->SetBrushStyle(Case.Brush ? bsSolid : bsClear);
  C.Canvas->SetBrushColor(clYellow);
  C.Canvas->SetClipRect(Case.Clip);
  C.Canvas->DrawRun(Text, Rect(Left, 5, 85, 35), tpTopLeft);
  return C.Done();
}

TEST(QtCanvasLongRuns, WhatShowsIsDrawnAsAShortRun) {
  // Each clip leaves out where the long run's prefix shows and the short run
  // has nothing.
  const TDrawCase Cases[] = {
      {"plain", Sans(8), "x", false, Rect(10, 0, 90, 40)},
      {"underlined and struck out, filled", Sans(8, {fsUnderline, fsStrikeOut}), "x", true, Rect(10, 0, 90, 40)},
      {"tabbed, underlined", Sans(8, {fsUnderline}), "x\t", true, Rect(10, 0, 90, 40)},
      {"an italic J hooks left of its start", Sans(20, {fsItalic}), "J", false, Rect(20, 0, 50, 40)},
  };
  for (const TDrawCase& Case : Cases) {
    // 8192 units: long, and a whole number of pixels wide whatever a
    // character's advance in 1/64 pixels.
    const std::string Prefix = Repeated(Case.Unit, 8192);
    TImageCanvas Probe;
    Probe.Canvas->SetFont(Case.Font);
    const int32_t Shift = Probe.Canvas->TextWidth(Prefix);
    ASSERT_EQ(Shift, PlainWidth(Case.Font, Prefix)) << Case.Name;
    const QImage Wanted = Drawn(Case, Repeated(Case.Unit, 24), 5);
    ASSERT_FALSE(InkBounds(Wanted).isEmpty()) << Case.Name;
    EXPECT_EQ(Differences(Drawn(Case, Prefix + Repeated(Case.Unit, 8192), 5 - Shift), Wanted), QRect()) << Case.Name;
  }
}

// Turned upward, the characters at the run's start show and are drawn as the
// short run's.
TEST(QtCanvasLongRuns, TurnedLongRunsShowTheirStart) {
  TFont Font = Sans(8, {fsUnderline});
  Font.Rotation = 90;
  const auto Turned = [&](const std::string& Text) {
    TImageCanvas C(40, 120);
    C.Canvas->SetFont(Font);
    C.Canvas->DrawRun(Text, Rect(10, 100, 40, 115), tpBottomLeft);
    return C.Done();
  };
  const QImage Wanted = Turned(std::string(40, 'x'));
  EXPECT_GT(InkBounds(Wanted).height(), 100);
  EXPECT_EQ(Differences(Turned(std::string(LongRunText * 500, 'x')), Wanted), QRect());
}

}  // namespace
