#pragma once
// TQtMeasureCanvas: the canvas that measures text with the fonts of a paint
// device (a widget, an image) and needs no painter: DrawMarkup measures and
// hit-tests through it from a mouse move, a press or a tooltip event, where
// there is no paint event. Its drawing calls draw nothing.
//
// TQtCanvas (QtCanvas.h), the painting canvas, measures with this very code
// (TQtMeasuring, shared by both through TQtMeasuringCanvas), on its painter's
// device, from the same per-thread text tables (QtTextCache.h). So DrawMarkup
// lays a text out, and finds the same anchor under a point, through either
// canvas on one device. The measuring canvas gets its drawing that draws
// nothing from TNullCanvas; the painting canvas gets none.
//
// Cheap to make for each event: construction selects the default TFont,
// which after the first time is found among the recent faces of the thread's
// table, and allocates nothing. No QFont or QFontMetrics is made until a run
// that the table does not hold is measured. One kept per widget does as well:
// DrawMarkup gives its font and brush back when it returns.
//
// Text metrics: a TFont becomes a QFont of TFont::PixelSize() pixels (96 per
// inch, independent of the screen), clamped to 1 .. 1000 pixels, measured with
// QFontMetrics on the device; a font of pixel size 0 measures 0. Tabs stop
// every 8 average character widths. Widths are exact up to INT32_MAX and
// saturate there: a run longer than LongRunText bytes is measured a piece at
// a time from its characters' own advances (QtLongRuns.h).
//
// It starts with a default TFont, a solid clWhite brush, a clBlack pen, the
// pen position at (0, 0) and no clip. Brush, pen, pen position and clip are
// kept and read back; bitmap files and resources are loaded (a hit test
// needs an image's size), and shell icons are given, as the painting canvas
// gives them.

#include <optional>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/NullCanvas.h"
#include "toolkit/qt/QtTextCache.h"

class QPaintDevice;

// The measuring state and code of the Qt canvases: the current font, brush,
// pen, pen position and clip, text metrics, bidirectional levels and the
// resources markup names. Not a canvas itself.
class TQtMeasuring {
 public:
  // Measures with Device's fonts; Device must outlive the canvas. A null
  // device measures with the fonts of the default screen.
  explicit TQtMeasuring(const QPaintDevice* Device);
  TQtMeasuring(const TQtMeasuring&) = delete;
  TQtMeasuring& operator=(const TQtMeasuring&) = delete;

 protected:
  void SelectFont(const TFont& Font);
  void MovePen(int32_t X, int32_t Y);
  std::optional<TTextDirection> TextStrongDirection(std::string_view Text);
  void TextBidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels);
  std::optional<TBitmap> BitmapFile(const std::string& Path);
  std::optional<TSize> BitmapFileExtent(const std::string& Path);
  std::optional<TBitmap> BitmapResource(const std::string& Name);
  const TImageList& IconList(bool Large);
  int32_t IconIndex(const std::string& Path, bool Large);

  // The QFont and its metrics for the current font, made when first needed.
  // The QFont draws no underline or strike-out: the canvas draws those.
  const QFont& CurrentQFont();
  const QFontMetrics& Metrics();
  const QFontMetricsF& MetricsF();
  // The run's advance in the current face, saturated to INT32_MAX.
  int32_t Advance(std::string_view Text);
  // The held run of Text in the current face, measured (and shaped, where
  // FShapesRuns) and held first when new; nullptr for a run too long to be held.
  TTextCache::TRun* HeldRun(std::string_view Text);
  // Walks a long run (QtLongRuns.h) in the current face; returns its advance
  // in pixels, not saturated.
  template <typename TGlyph>
  int64_t WalkLong(std::string_view Text, TGlyph&& Glyph) {
    return WalkLongRun(
        FCache.GlyphAdvances(FInfo.Id), [this]() -> const QFontMetricsF& { return MetricsF(); }, FInfo.TabWidth,
        Text, Glyph);
  }

  const QPaintDevice* FDevice;
  // Whether a new run is shaped when it is measured, its glyphs held beside
  // its advance (on the application's thread): set by a canvas that draws
  // what it measures. Otherwise a new run is measured with QFontMetrics alone
  // and shaped when it is first drawn.
  bool FShapesRuns = false;
  TFont FFont;
  TTextCache& FCache;
  TFaceInfo FInfo;
  TColor FBrushColor = clWhite;
  TBrushStyle FBrushStyle = bsSolid;
  TColor FPenColor = clBlack;
  TPoint FPenPos;
  std::optional<TRect> FClip;

 private:
  // Finds (or measures once) what the canvas needs of the current face.
  void SelectFace();
  TFaceInfo MeasureFace(int32_t PixelSize);

  std::optional<QFont> FQFont;
  std::optional<QFontMetrics> FMetrics;
  std::optional<QFontMetricsF> FMetricsF;
};

// A canvas over TBase that measures, keeps its state and gives resources as
// TQtMeasuring does; its drawing is TBase's (none for TCanvas, nothing for
// TNullCanvas).
template <class TBase>
class TQtMeasuringCanvas : public TBase, protected TQtMeasuring {
 public:
  explicit TQtMeasuringCanvas(const QPaintDevice* Device) : TQtMeasuring(Device) {}

  const TFont& Font() const override { return FFont; }
  void SetFont(const TFont& Font) override { SelectFont(Font); }
  TColor BrushColor() const override { return FBrushColor; }
  TBrushStyle BrushStyle() const override { return FBrushStyle; }
  void SetBrushColor(TColor Color) override { FBrushColor = Color; }
  void SetBrushStyle(TBrushStyle Style) override { FBrushStyle = Style; }
  TColor PenColor() const override { return FPenColor; }
  void SetPenColor(TColor Color) override { FPenColor = Color; }

  int32_t TextWidth(std::string_view Text) override { return Advance(Text); }
  int32_t TextHeight(std::string_view) override { return FInfo.Height; }
  TSize MeasureRun(std::string_view Text) override { return TSize{Advance(Text), FInfo.Height + FInfo.Leading}; }
  // ICU's bidirectional algorithm (QtBidi.h).
  std::optional<TTextDirection> StrongDirection(std::string_view Text) override { return TextStrongDirection(Text); }
  void BidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) override {
    TextBidiLevels(Text, Direction, Levels);
  }

  void MoveTo(int32_t X, int32_t Y) override { MovePen(X, Y); }
  std::optional<TRect> ClipRect() const override { return FClip; }

  std::optional<TBitmap> LoadBitmapFile(const std::string& Path) override { return BitmapFile(Path); }
  std::optional<TSize> BitmapFileSize(const std::string& Path) override { return BitmapFileExtent(Path); }
  std::optional<TBitmap> LoadBitmapResource(const std::string& Name) override { return BitmapResource(Name); }
  const TImageList& SystemIcons(bool Large) override { return IconList(Large); }
  int32_t SystemIconIndex(const std::string& Path, bool Large) override { return IconIndex(Path, Large); }
};

class TQtMeasureCanvas : public TQtMeasuringCanvas<TNullCanvas> {
 public:
  explicit TQtMeasureCanvas(const QPaintDevice* Device) : TQtMeasuringCanvas(Device) {}

  void LineTo(int32_t X, int32_t Y) override { MovePen(X, Y); }
  void SetClipRect(const std::optional<TRect>& Clip) override { FClip = Clip; }
};
