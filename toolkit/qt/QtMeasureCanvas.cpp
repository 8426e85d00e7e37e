/*
 * Keeps the current face of a Qt canvas and answers text widths from it. Selecting a font looks
 * its face up in the thread's text cache and measures it only on a miss; a width is then looked up
 * under that face's id, and Qt is asked only for runs the cache does not hold. The QFont and its
 * metrics are therefore made on first use and dropped when the face changes. Direction, bitmap and
 * icon requests pass straight to their helpers.
 */
#include "toolkit/qt/QtMeasureCanvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "toolkit/qt/QtBidi.h"
#include "toolkit/qt/QtBitmapLoader.h"
#include "toolkit/qt/QtCoordinates.h"
#include "toolkit/qt/QtShellIcons.h"

namespace {

// Font sizes beyond this come only from hostile markup; Qt would rasterise
// glyphs of that size.
constexpr int32_t MaxDrawnPixelSize = 1000;

// Sizes of 0 or less all become 0, the mark by which MeasureFace and Advance leave Qt unasked.
int32_t ClampedPixelSize(const TFont& Font) {
  const int32_t Size = Font.PixelSize();
  return Size <= 0 ? 0 : std::min(Size, MaxDrawnPixelSize);
}

// QFont refuses a pixel size of 0 or less, hence the floor of 1.
QFont MakeQFont(const TFont& Font) {
  QFont Result(QString::fromStdString(Font.Name));
  Result.setPixelSize(std::max(1, ClampedPixelSize(Font)));
  Result.setBold(Font.Style.Contains(fsBold));
  Result.setItalic(Font.Style.Contains(fsItalic));
  return Result;
}

// Caps only from above: the advances WalkLongRun sums are never negative.
int32_t Saturated(int64_t Advance) { return int32_t(std::min<int64_t>(Advance, INT32_MAX)); }

}  // namespace

TQtMeasuring::TQtMeasuring(const QPaintDevice* Device) : FDevice(Device), FCache(TTextCache::Current()) {
  // A new canvas sees every bitmap file as it is on disk now.
  RecheckBitmapSources();
  // FFont is still the default TFont here, so FInfo describes a face before the first SetFont.
  SelectFace();
}

// --- Fonts and text ------------------------------------------------------------

void TQtMeasuring::SelectFont(const TFont& Font) {
  // The numbers first: the name is compared only when they all match.
  if (Font.Size == FFont.Size && Font.Style == FFont.Style && SameText(Font.Name, FFont.Name)) {
    // Neither colour nor rotation enters a measurement, so the face and its metrics stay.
    FFont.Color = Font.Color;
    FFont.Rotation = Font.Rotation;
    return;
  }
  FFont = Font;
  SelectFace();
}

void TQtMeasuring::SelectFace() {
  // Dropped even when the cache knows the face: a later run missing from it would otherwise be
  // measured with the previous font.
  FQFont.reset();
  FMetrics.reset();
  FMetricsF.reset();
  const int32_t PixelSize = ClampedPixelSize(FFont);
  if (const TFaceInfo* Known = FCache.FindFace(PixelSize, FFont.Style, FFont.Name)) {
    FInfo = *Known;
    return;
  }
  FInfo = FCache.AddFace(PixelSize, FFont.Style, FFont.Name, MeasureFace(PixelSize));
}

TFaceInfo TQtMeasuring::MeasureFace(int32_t PixelSize) {
  TFaceInfo Info;
  if (PixelSize == 0) return Info;
  const QFontMetrics& M = Metrics();
  Info.PixelSize = PixelSize;
  Info.Ascent = M.ascent();
  Info.Height = M.height();
  Info.Leading = std::max(0, M.leading());
  // At least 1, since WalkLongRun divides by the tab width.
  Info.TabWidth = std::max(1, 8 * M.averageCharWidth());
  if (FFont.Style.Contains(fsUnderline) || FFont.Style.Contains(fsStrikeOut)) {
    // Where QPainter::drawText puts the lines of its font: the underline just
    // below the baseline but within the descent, the strike-out a third of
    // the ascent above it.
    const QFontMetricsF& F = MetricsF();
    const qreal Position = F.underlinePos();
    // The half puts the line on the middle of a pixel row. With a position of 1.2 this is 2.5; a
    // descent of 2 then pulls it up to 1.5, while a descent of 4 leaves it.
    Info.UnderlineY = std::ceil(Position) + 0.5;
    if (Position <= F.descent()) Info.UnderlineY = std::min(Info.UnderlineY, F.descent() - 0.5);
    Info.StrikeOutY = -F.ascent() / 3;
    Info.LineThickness = F.lineWidth();
  }
  return Info;
}

const QFont& TQtMeasuring::CurrentQFont() {
  if (!FQFont) FQFont = MakeQFont(FFont);
  return *FQFont;
}

const QFontMetrics& TQtMeasuring::Metrics() {
  if (!FMetrics) FMetrics.emplace(CurrentQFont(), FDevice);
  return *FMetrics;
}

const QFontMetricsF& TQtMeasuring::MetricsF() {
  if (!FMetricsF) FMetricsF.emplace(CurrentQFont(), FDevice);
  return *FMetricsF;
}

// A run already held is returned first; a new one is shaped or only measured, then added under the
// face's id. Callers must be ready for null.
TTextCache::TRun* TQtMeasuring::HeldRun(std::string_view Text) {
  if (Text.size() > TTextCache::MaxRunText) return nullptr;
  if (TTextCache::TRun* Run = FCache.FindRun(FInfo.Id, Text)) return Run;
  if (FShapesRuns && FCache.HoldsGlyphs()) {
    // One shaping gives the new run's advance and the glyphs that draw it.
    TShapedRun Glyphs = ShapeRun(
        CurrentQFont(), [this]() -> const QFontMetrics& { return Metrics(); }, FInfo.TabWidth, Text);
    // The advance is read before Glyphs is moved from on the next line.
    TTextCache::TRun* Run = FCache.AddRun(FInfo.Id, Text, Glyphs.Advance);
    if (Run) FCache.SetShaped(*Run, std::move(Glyphs));
    return Run;
  }
  return FCache.AddRun(FInfo.Id, Text, WalkTabs(Metrics(), FInfo.TabWidth, Text, [](int32_t, std::string_view) {}));
}

// Tries the cache first, since a held run costs no measuring. What it does not hold is measured
// again at each call: up to 4096 bytes whole, from 4097 on character by character, where the
// 64-bit sum may need capping.
int32_t TQtMeasuring::Advance(std::string_view Text) {
  if (FInfo.PixelSize == 0 || Text.empty()) return 0;
  if (const TTextCache::TRun* Run = HeldRun(Text)) return Run->Advance;
  if (Text.size() > LongRunText) return Saturated(WalkLong(Text, [](const QChar*, int, int64_t, int32_t) {}));
  return WalkTabs(Metrics(), FInfo.TabWidth, Text, [](int32_t, std::string_view) {});
}

// --- Shapes ----------------------------------------------------------------------

void TQtMeasuring::MovePen(int32_t X, int32_t Y) { FPenPos = TPoint{ClampCoordinate(X), ClampCoordinate(Y)}; }

// --- Resources -------------------------------------------------------------------

std::optional<TBitmap> TQtMeasuring::BitmapFile(const std::string& Path) { return LoadBitmapFromFile(Path); }

std::optional<TSize> TQtMeasuring::BitmapFileExtent(const std::string& Path) { return BitmapSizeFromFile(Path); }

std::optional<TBitmap> TQtMeasuring::BitmapResource(const std::string& Name) {
  return LoadBitmapFromResource(Name);
}

const TImageList& TQtMeasuring::IconList(bool Large) { return ShellIconList(Large); }

int32_t TQtMeasuring::IconIndex(const std::string& Path, bool Large) { return ShellIconIndex(Path, Large); }

std::optional<TTextDirection> TQtMeasuring::TextStrongDirection(std::string_view Text) {
  return IcuStrongDirection(Text);
}

void TQtMeasuring::TextBidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) {
  IcuBidiLevels(Text, Direction, Levels);
}
