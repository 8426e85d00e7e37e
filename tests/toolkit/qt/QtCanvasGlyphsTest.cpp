// Runs drawn from the thread's glyph cache must look exactly as QPainter's own
// drawText draws them, for every face a text is met in, after the cache
// starts over, on other threads, and clipped exactly to their rectangle;
// their underline and strike-out lie where drawText puts them and span the
// whole run.
#include <cmath>
#include <functional>
#include <thread>

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtTextCache.h"

namespace {

TFont Face(int32_t Size, TFontStyles Style = {}, const char* Name = "DejaVu Sans") {
  TFont Font;
  Font.Name = Name;
  Font.Size = Size;
  Font.Style = Style;
  Font.Color = clBlack;
  return Font;
}

// The font as drawText draws the glyphs: its lines are the canvas's own.
QFont QFontOf(const TFont& Font) {
  QFont Result(QString::fromStdString(Font.Name));
  Result.setPixelSize(Font.PixelSize());
  Result.setBold(Font.Style.Contains(fsBold));
  Result.setItalic(Font.Style.Contains(fsItalic));
  return Result;
}

constexpr int ImageWidth = 260, ImageHeight = 120;
constexpr int Left = 30, Top = 20;

// How a test sets the painter up before anything is drawn (direction, scale).
using TSetUp = std::function<void(QPainter&)>;
void AsItIs(QPainter&) {}

// What QPainter::drawText draws for Text placed at the top left of Bounds and
// clipped to it: each stretch between tabs at its stop, tabs every eight
// average character widths; and the font's underline and strike-out where
// drawText puts them, but drawn once over the whole run, tabs included.
QImage Expected(const TFont& Font, std::string_view Text, const QRect& Bounds, const TSetUp& SetUp = AsItIs) {
  QImage Image = TImageCanvas::Filled(ImageWidth, ImageHeight, White);
  QPainter Painter(&Image);
  SetUp(Painter);
  const QFont QtFont = QFontOf(Font);
  const QFontMetrics Metrics(QtFont);
  Painter.setFont(QtFont);
  Painter.setPen(Qt::black);
  Painter.setClipRect(Bounds);
  const int Stop = 8 * Metrics.averageCharWidth();
  const int Baseline = Bounds.top() + Metrics.ascent();
  int X = 0;
  for (;;) {
    const size_t Tab = Text.find('\t');
    const QString Part = QString::fromUtf8(Text.substr(0, Tab).data(), qsizetype(Text.substr(0, Tab).size()));
    if (!Part.isEmpty()) Painter.drawText(QPoint(Bounds.left() + X, Baseline), Part);
    X += Part.isEmpty() ? 0 : Metrics.horizontalAdvance(Part);
    if (Tab == std::string_view::npos) break;
    X = (X / Stop + 1) * Stop;
    Text.remove_prefix(Tab + 1);
  }
  const QFontMetricsF Lines(QtFont);
  Painter.setPen(QPen(Qt::black, Lines.lineWidth(), Qt::SolidLine, Qt::FlatCap));
  const auto Line = [&](qreal Y) { Painter.drawLine(QLineF(Bounds.left(), Baseline + Y, Bounds.left() + X, Baseline + Y)); };
  if (Font.Style.Contains(fsUnderline)) {
    qreal Y = std::ceil(Lines.underlinePos()) + 0.5;
    if (Lines.underlinePos() <= Lines.descent()) Y = std::min(Y, Lines.descent() - 0.5);
    Line(Y);
  }
  if (Font.Style.Contains(fsStrikeOut)) Line(-Lines.ascent() / 3);
  return Image;
}

// The run drawn twice on one canvas: once shaped, once from the cache, each
// time by a new painter and canvas on C's image, as paint events do.
void ExpectDrawnAsQt(TImageCanvas& C, const TFont& Font, std::string_view Text, const TRect& Bounds,
                     const TSetUp& SetUp = AsItIs, const TSetUp& ReferenceSetUp = nullptr) {
  const QImage Wanted = Expected(Font, Text, ToQ(Bounds), ReferenceSetUp ? ReferenceSetUp : SetUp);
  for (int Pass = 0; Pass < 2; ++Pass) {
    C.Canvas.reset();
    C.Painter.reset();
    C.Image.fill(White);
    C.Painter.emplace(&C.Image);
    SetUp(*C.Painter);
    C.Canvas.emplace(*C.Painter);
    C.Canvas->SetFont(Font);
    C.Canvas->SetBrushStyle(bsClear);
    C.Canvas->DrawRun(Text, Bounds, tpTopLeft);
    C.Done();
    EXPECT_EQ(Differences(C.Image, Wanted), QRect()) << "\"" << Text << "\" at " << Font.PixelSize() << " px, style "
                                                     << int(Font.Style.Mask()) << ", pass " << Pass;
  }
  C.Begin();  // a canvas to go on with, in Font
  C.Canvas->SetFont(Font);
}

const TRect Wide = Rect(Left, Top, ImageWidth - 10, ImageHeight - 10);

const char* const Texts[] = {
    "Desktop",
    "Pentium 750",
    "a&b && c",
    "  spaced  ",
    "col\tumn\t\tend",
    "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d abc",  // Hebrew first: read right to left by its first letter
    "abc \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",  // Arabic after Latin
    "e\xcc\x81\xcc\xa3 A\xcc\x8a",                   // combining marks
    "\xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80",     // characters the face lacks
    "bad \xff\xfe\xc3 bytes",
    "line\xe2\x80\xa8separator",
    std::string_view("nul\0byte", 8).data(),
};

// Every text in several faces, in turn on the same canvas: a face change with
// the same text must never draw the other face's glyphs.
TEST(QtCanvasGlyphs, RunsLookAsQtDrawsThemInEveryFace) {
  const TFont Faces[] = {Face(8),
                         Face(8, {fsBold}),
                         Face(8, {fsItalic}),
                         Face(8, {fsUnderline}),
                         Face(8, {fsStrikeOut, fsUnderline}),
                         Face(12),
                         Face(10, {}, "DejaVu Serif"),
                         Face(60, {fsUnderline})};
  TImageCanvas C(ImageWidth, ImageHeight);
  for (const TFont& Font : Faces)
    for (const char* Text : Texts) ExpectDrawnAsQt(C, Font, Text, Wide);
  // The NUL byte, which the table above cuts short.
  ExpectDrawnAsQt(C, Face(8), std::string_view("nul\0byte", 8), Wide);
  // A line feed or a control byte stays on the run's line, as drawText draws it.
  ExpectDrawnAsQt(C, Face(8), "two\nlines\r", Wide);
}

// Whatever the painter's direction, a run reads in its own (the engine places
// the pieces of a line of mixed direction itself): as drawText draws it on a
// painter of automatic direction. And a scale such as a high-density screen's.
TEST(QtCanvasGlyphs, RunsReadInTheirOwnDirectionAndFollowThePaintersScale) {
  TImageCanvas C(ImageWidth, ImageHeight);
  const auto Automatic = [](QPainter& P) { P.setLayoutDirection(Qt::LayoutDirectionAuto); };
  for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft})
    for (const char* Text : Texts)
      ExpectDrawnAsQt(C, Face(8), Text, Wide, [Direction](QPainter& P) { P.setLayoutDirection(Direction); }, Automatic);
  const auto Doubled = [](QPainter& P) { P.scale(2, 2); };
  for (const TFont& Font : {Face(8), Face(8, {fsUnderline})}) {
    ExpectDrawnAsQt(C, Font, "Keyboard : Cherry", Rect(10, 10, 120, 50), Doubled);
    ExpectDrawnAsQt(C, Font, "Keyboard : Cherry", Rect(10, 10, 40, 19), Doubled);
  }
}

// A run is clipped to its rectangle wherever its glyphs reach out, even when
// its cell fits: an italic overhang on the right, accents above, descenders
// below, a glyph that reaches left of the run's start.
TEST(QtCanvasGlyphs, GlyphsReachingOutOfTheRectangleAreClipped) {
  struct TCase {
    TFont Font;
    const char* Text;
  } Cases[] = {
      {Face(20, {fsItalic}), "Wolf"}, {Face(20), "\xc3\x85\xc3\x89 gjpq"}, {Face(20, {fsItalic}), "jump"},
      {Face(20, {fsUnderline}), "gy"}, {Face(8), "Keyboard"},
  };
  for (const TCase& Case : Cases) {
    TImageCanvas Probe;
    Probe.Canvas->SetFont(Case.Font);
    const int32_t Width = Probe.Canvas->TextWidth(Case.Text);
    const int32_t Height = Probe.Canvas->TextHeight(Case.Text);
    // The cell exactly, then narrower, then shorter on each side.
    const TRect Rects[] = {Rect(Left, Top, Left + Width, Top + Height), Rect(Left, Top, Left + Width - 3, Top + Height),
                           Rect(Left, Top, Left + Width, Top + Height - 3),
                           Rect(Left, Top, Left + Width + 40, Top + Height + 40)};
    TImageCanvas C(ImageWidth, ImageHeight);
    for (const TRect& Bounds : Rects) ExpectDrawnAsQt(C, Case.Font, Case.Text, Bounds);
  }
}

// The clip a run leaves on the painter is not the canvas's: what is drawn
// next is cut by the canvas clip alone.
TEST(QtCanvasGlyphs, ARunsClipEndsWithTheRun) {
  TImageCanvas C(60, 40);
  C.Canvas->SetBrushColor(clRed);
  C.Canvas->DrawRun("WWWWWW", Rect(10, 10, 20, 30), tpTopLeft);
  C.Canvas->SetPenColor(clBlue);
  C.Canvas->SetBrushColor(clBlue);
  C.Canvas->Rectangle(Rect(0, 0, 60, 5));
  C.Canvas->MoveTo(0, 35);
  C.Canvas->LineTo(60, 35);
  C.Canvas->SetClipRect(Rect(0, 0, 50, 40));
  C.Canvas->SetBrushColor(clRed);
  C.Canvas->DrawRun("WWWWWW", Rect(40, 10, 60, 30), tpTopLeft);
  C.Canvas->SetBrushColor(clBlue);
  C.Canvas->Rectangle(Rect(0, 6, 60, 8));
  const QImage& Image = C.Done();
  EXPECT_EQ(InkBounds(Image), QRect(0, 0, 60, 36));
  EXPECT_EQ(CountPixels(Image, qRgb(0, 0, 255)), 60 * 5 + 60 + 50 * 2);
  for (int X = 20; X < 40; ++X) EXPECT_EQ(Image.pixel(X, 20), White) << X;  // the first run stops at 20
  for (int X = 50; X < 60; ++X) EXPECT_EQ(Image.pixel(X, 20), White) << X;  // the second at the canvas clip
}

// On a painter with a clip of its own, a run is cut by both.
TEST(QtCanvasGlyphs, RunsStayInsideThePaintersOwnClip) {
  QImage Image = TImageCanvas::Filled(80, 40, White);
  QPainter Painter(&Image);
  Painter.setClipRect(QRect(0, 0, 25, 40));
  {
    TQtCanvas Canvas(Painter);
    Canvas.SetBrushColor(clRed);
    Canvas.DrawRun("WWWWWW", Rect(5, 5, 20, 35), tpTopLeft);
    Canvas.DrawRun("WWWWWW", Rect(22, 5, 80, 35), tpTopLeft);
    Canvas.DrawRun("W", Rect(5, 20, 80, 35), tpTopLeft);
  }
  Painter.end();
  const QRect Ink = InkBounds(Image);
  EXPECT_EQ(Ink.left(), 5);
  EXPECT_EQ(Ink.right(), 24);
}

// The cache holds a bounded number of runs; a run measured before it started
// over measures and draws as before.
TEST(QtCanvasGlyphs, TheRunCacheStaysBounded) {
  TImageCanvas C(ImageWidth, ImageHeight);
  const TFont Font = Face(9, {fsItalic});
  C.Canvas->SetFont(Font);
  const int32_t First = C.Canvas->TextWidth("first word");
  ExpectDrawnAsQt(C, Font, "first word", Wide);
  const TTextCache& Cache = TTextCache::Current();
  for (size_t I = 0; I < 2 * TTextCache::MaxRuns + 10; ++I) {
    const std::string Word = "w" + std::to_string(I);
    if (I % 64 == 0)
      C.Canvas->DrawRun(Word, Wide, tpTopLeft);
    else
      C.Canvas->TextWidth(Word);
    ASSERT_LE(Cache.RunCount(), TTextCache::MaxRuns);
  }
  EXPECT_EQ(C.Canvas->TextWidth("first word"), First);
  ExpectDrawnAsQt(C, Font, "first word", Wide);
  // A run too long to be held is measured and drawn all the same.
  const std::string Long(TTextCache::MaxRunText + 1, 'x');
  const size_t Held = Cache.RunCount();
  EXPECT_EQ(C.Canvas->TextWidth(Long), QFontMetrics(QFontOf(Font)).horizontalAdvance(QString::fromStdString(Long)));
  EXPECT_EQ(Cache.RunCount(), Held);
  ExpectDrawnAsQt(C, Font, Long.substr(0, 40) + "\t" + Long, Wide);
}

// Held runs and face names are compared a word at a time: a text that differs
// from another of its size in any one byte is another text.
TEST(QtCanvasGlyphs, HeldTextsDifferInEveryByte) {
  for (size_t Size = 0; Size <= 24; ++Size) {
    const std::string Text = std::string("abcdefghijklmnopqrstuvwxyz").substr(0, Size);
    EXPECT_TRUE(SameText(Text, std::string(Text))) << Size;
    EXPECT_FALSE(SameText(Text, Text + "a")) << Size;
    for (size_t At = 0; At < Size; ++At) {
      std::string Other = Text;
      Other[At] = 'A';
      EXPECT_FALSE(SameText(Text, Other)) << Size << " " << At;
    }
  }
}

// Off the application's thread runs are drawn without held glyphs, the same.
TEST(QtCanvasGlyphs, OtherThreadsDrawTheSame) {
  const auto Draw = [] {
    TImageCanvas C(ImageWidth, ImageHeight);
    C.Canvas->SetFont(Face(8, {fsUnderline}));
    C.Canvas->DrawRun("Pentium 750", Wide, tpTopLeft);
    return C.Done();
  };
  const QImage Here = Draw();
  QImage There;
  std::thread Worker([&] { There = Draw(); });
  Worker.join();
  EXPECT_EQ(There, Here);
  EXPECT_EQ(Here, Expected(Face(8, {fsUnderline}), "Pentium 750", ToQ(Wide)));
}

}  // namespace

namespace {

// A run's advance as QFontMetrics gives it: each stretch between tabs
// measured alone, tabs every eight average character widths.
int32_t MetricsWidth(const TFont& Font, std::string_view Text) {
  const QFontMetrics Metrics(QFontOf(Font));
  const int Stop = 8 * Metrics.averageCharWidth();
  int64_t X = 0;
  for (;;) {
    const size_t Tab = Text.find('\t');
    const std::string_view Part = Text.substr(0, Tab);
    X += Metrics.horizontalAdvance(QString::fromUtf8(Part.data(), qsizetype(Part.size())));
    if (Tab == std::string_view::npos) break;
    X = (X / Stop + 1) * Stop;
    Text.remove_prefix(Tab + 1);
  }
  return int32_t(X);
}

// Texts of characters drawn from a pool that mixes what moves advances:
// kerning pairs, ligatures, spaces, marks, other scripts, both directions,
// soft hyphens, zero-width and bidi controls, tabs, characters the face lacks.
std::vector<std::string> MixedTexts(size_t Count) {
  const char* const Pool[] = {"a", "W", "f", "i", "l", "T", "o", "V", "A", "Y", "'", ".", ",", " ", "  ", "\t",
                              "\xc3\xa9", "\xcc\x81", "\xce\xb1", "\xd0\xbf", "\xd7\xa9", "\xd9\x84", "\xd8\xa7",
                              "\xd9\xa3", "\xe0\xa4\x95", "\xe0\xa5\x8d", "\xe4\xb8\xad", "\xf0\x9f\x98\x80",
                              "\xc2\xad", "\xe2\x80\x8b", "\xe2\x80\x8d", "\xe2\x80\x8f", "\xe2\x80\xae",
                              "\xe2\x81\xa6", "\xe2\x80\x93", "\xe2\x80\xa6", "\xef\xbb\xbf", "1", "(", ")"};
  uint32_t Seed = 21;
  const auto Next = [&Seed] { return (Seed = Seed * 1664525u + 1013904223u) >> 8; };
  std::vector<std::string> Result;
  for (size_t I = 0; I < Count; ++I) {
    std::string Text;
    for (uint32_t N = 1 + Next() % 12; N > 0; --N) Text += Pool[Next() % std::size(Pool)];
    Result.push_back(Text);
  }
  return Result;
}

// The painting canvas shapes a new run when it measures it, and the advance
// it takes from that shaping is QFontMetrics's to the pixel, for every text
// and face; the glyphs held from the measure draw the run as drawText does.
TEST(QtCanvasGlyphs, ARunShapedOnceMeasuresAsQFontMetrics) {
  std::vector<std::string> Cases(std::begin(Texts), std::end(Texts));
  const std::vector<std::string> Mixed = MixedTexts(600);
  Cases.insert(Cases.end(), Mixed.begin(), Mixed.end());
  const TFont Faces[] = {Face(7), Face(9, {fsBold}), Face(11, {fsItalic}), Face(13, {fsBold, fsItalic}),
                         Face(10, {}, "DejaVu Serif"), Face(17, {fsUnderline}, "DejaVu Sans Mono")};
  TImageCanvas C(ImageWidth, ImageHeight);
  TTextCache& Cache = TTextCache::Current();
  for (const TFont& Font : Faces) {
    Cache.ClearRuns();
    C.Canvas->SetFont(Font);
    const TFaceInfo* Info = Cache.FindFace(Font.PixelSize(), Font.Style, Font.Name);
    ASSERT_NE(Info, nullptr);
    const uint32_t Id = Info->Id;
    for (const std::string& Text : Cases) {
      ASSERT_EQ(C.Canvas->TextWidth(Text), MetricsWidth(Font, Text))
          << "\"" << Text << "\" at " << Font.PixelSize() << " px, style " << int(Font.Style.Mask());
      const TTextCache::TRun* Run = Cache.FindRun(Id, Text);
      ASSERT_NE(Run, nullptr) << Text;
      EXPECT_NE(Cache.Shaped(*Run), nullptr) << "\"" << Text << "\" measured but not shaped";
    }
  }
  // Measured first, then drawn from the glyphs of that measure.
  const TFont Font = Face(11, {fsUnderline});
  for (const char* Text : {"Desktop", "AVAVA To. Wolf", "col\tumn\t\tend", "abc \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"}) {
    Cache.ClearRuns();
    C.Canvas->SetFont(Font);
    C.Canvas->TextWidth(Text);
    ExpectDrawnAsQt(C, Font, Text, Wide);
  }
}

// The measuring canvas, which draws nothing, measures without shaping.
TEST(QtCanvasGlyphs, TheMeasuringCanvasShapesNothing) {
  TTextCache& Cache = TTextCache::Current();
  Cache.ClearRuns();
  TQtMeasureCanvas Measure(nullptr);
  const TFont Font = Face(9);
  Measure.SetFont(Font);
  EXPECT_EQ(Measure.TextWidth("Pentium 750"), MetricsWidth(Font, "Pentium 750"));
  const TFaceInfo* Info = Cache.FindFace(Font.PixelSize(), Font.Style, Font.Name);
  ASSERT_NE(Info, nullptr);
  const TTextCache::TRun* Run = Cache.FindRun(Info->Id, "Pentium 750");
  ASSERT_NE(Run, nullptr);
  EXPECT_EQ(Cache.Shaped(*Run), nullptr);
}

// A group of runs draws what the same calls draw one by one: runs that
// follow in one face and colour (overlapping ones too, and italic glyphs
// reaching past their cells) each at its place, and every other drawing call
// (a fill, a run in another colour, a clip set, the painter handed out) in
// its turn between them, so that what is drawn later covers what came first.
TEST(QtCanvasGlyphs, AGroupOfRunsDrawsWhatTheCallsDrawOneByOne) {
  struct TCase {
    const char* Name;
    // The calls, and whether the painter is handed out between the runs.
    void (*Calls)(TQtCanvas&);
  } Cases[] = {
      {"runs side by side and overlapping",
       [](TQtCanvas& C) {
         C.DrawRun("Case ", Rect(Left, Top, 200, Top + 20), tpBottomLeft);
         C.DrawRun(": ", Rect(Left + 31, Top, 200, Top + 20), tpBottomLeft);
         C.DrawRun("Desktop", Rect(Left + 36, Top + 1, 200, Top + 21), tpBottomLeft);
         C.DrawRun("WWW", Rect(Left + 40, Top + 3, 200, Top + 23), tpBottomLeft);
       }},
      {"italic and bold faces between",
       [](TQtCanvas& C) {
         C.DrawRun("fly ", Rect(Left, Top, 200, Top + 20), tpBottomLeft);
         C.SetFont(Face(14, {fsItalic}));
         C.DrawRun("lift", Rect(Left + 20, Top, 60, Top + 20), tpBottomLeft);
         C.DrawRun("off", Rect(Left + 50, Top, 200, Top + 20), tpBottomLeft);
         C.SetFont(Face(14, {fsBold}));
         C.DrawRun("bold", Rect(Left + 70, Top, 200, Top + 20), tpBottomLeft);
       }},
      {"a fill over the runs",
       [](TQtCanvas& C) {
         C.DrawRun("under", Rect(Left, Top, 200, Top + 20), tpBottomLeft);
         C.DrawRun("neath", Rect(Left + 40, Top, 200, Top + 20), tpBottomLeft);
         C.SetBrushColor(clYellow);
         C.SetPenColor(clYellow);
         C.Rectangle(Rect(Left + 10, Top + 5, Left + 60, Top + 12));
         C.SetBrushColor(clNone);
         C.DrawRun("over", Rect(Left + 20, Top, 200, Top + 20), tpBottomLeft);
       }},
      {"another colour, then the first again",
       [](TQtCanvas& C) {
         C.DrawRun("black", Rect(Left, Top, 200, Top + 20), tpBottomLeft);
         TFont Green = Face(14);
         Green.Color = clGreen;
         C.SetFont(Green);
         C.DrawRun("green", Rect(Left + 20, Top, 200, Top + 20), tpBottomLeft);
         C.SetFont(Face(14, {fsUnderline}));
         C.DrawRun("lined", Rect(Left + 25, Top + 2, 200, Top + 22), tpBottomLeft);
         C.SetFont(Face(14));
         C.DrawRun("black", Rect(Left + 30, Top + 4, 200, Top + 24), tpBottomLeft);
       }},
      {"a clip set and the painter handed out",
       [](TQtCanvas& C) {
         C.DrawRun("clipped", Rect(Left, Top, 200, Top + 20), tpBottomLeft);
         C.SetClipRect(Rect(Left + 10, Top, Left + 40, Top + 40));
         C.DrawRun("inside", Rect(Left, Top + 2, 200, Top + 22), tpBottomLeft);
         C.Painter().fillRect(QRect(Left + 12, Top + 8, 20, 4), Qt::cyan);
         C.DrawRun("again", Rect(Left + 5, Top + 4, 200, Top + 24), tpBottomLeft);
         C.SetClipRect(std::nullopt);
         C.DrawRun("all", Rect(Left + 30, Top + 6, 200, Top + 26), tpBottomLeft);
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QImage Images[2];
    for (const bool Grouped : {false, true}) {
      TImageCanvas C(ImageWidth, ImageHeight);
      C.Canvas->SetFont(Face(14));
      C.Canvas->SetBrushColor(clNone);
      if (Grouped) C.Canvas->GroupRuns(true);
      Case.Calls(*C.Canvas);
      if (Grouped) C.Canvas->GroupRuns(false);
      Images[Grouped] = C.Done();
    }
    EXPECT_FALSE(InkBounds(Images[0]).isEmpty());
    EXPECT_EQ(Differences(Images[0], Images[1]), QRect());
  }
}

// Nothing a group holds is left undrawn: its end, an inner group's end aside,
// draws what it held, as does the canvas going.
TEST(QtCanvasGlyphs, AGroupsEndDrawsWhatItHeld) {
  TImageCanvas C(ImageWidth, ImageHeight);
  C.Canvas->SetFont(Face(14));
  C.Canvas->SetBrushColor(clNone);
  C.Canvas->GroupRuns(true);
  C.Canvas->GroupRuns(true);
  C.Canvas->DrawRun("one", Rect(Left, Top, 200, Top + 20), tpBottomLeft);
  C.Canvas->DrawRun("two", Rect(Left + 40, Top, 200, Top + 20), tpBottomLeft);
  C.Canvas->GroupRuns(false);
  C.Canvas->GroupRuns(false);
  const QRect Drawn = InkBounds(C.Image);
  EXPECT_LT(Drawn.left(), Left + 5);
  EXPECT_GT(Drawn.right(), Left + 45);
  C.Canvas->GroupRuns(true);
  C.Canvas->DrawRun("three", Rect(Left, Top + 40, 200, Top + 60), tpBottomLeft);
  EXPECT_GT(InkBounds(C.Done()).bottom(), Top + 40);
}

}  // namespace
