#pragma once
// TQtCanvas: the canvas over a QPainter, on any paint device the painter is
// open on (a widget in its paint event, a QImage, ...).
//
// It starts with a default TFont, a solid clWhite brush, a clBlack pen, the pen
// position at (0, 0) and no clip of its own. The painter's own clipping at
// construction stands for "no clip": a clip set here is intersected with it,
// and SetClipRect(nullopt) gives it back exactly. The painter's state is saved
// at construction and restored at destruction, so the canvas leaves the
// painter as it found it.
//
// Text: a TFont becomes a QFont of TFont::PixelSize() pixels (96 per inch,
// independent of the screen), clamped to 1 .. 1000 pixels; a font of pixel
// size 0 measures 0 and draws nothing. Tabs stop every 8 average character
// widths. Runs are cached per thread, keyed by face and text, in a bounded
// table shared by all canvases (QtTextCache.h): a canvas made for each paint
// measures known words without asking Qt, and draws a run drawn before from
// its glyphs, shaped once.
//
// Placement of a run's text cell (advance x height):
//   tpBottomLeft: the cell with the external leading above it (height +
//                 leading) ends on the rectangle's bottom;
//   tpTopLeft:    the cell, without leading, starts at the rectangle's top.
//
// Rotation (TFont::Rotation, degrees counter-clockwise, taken modulo 360):
// the cell placed as above is turned about the left end of its baseline, then
// shifted right until its turned bounds begin at the rectangle's left edge.
// Text at 90 degrees thus reads upward from the baseline in a column as wide
// as the cell is high, its glyphs' tops toward the run's start; at 270 it
// reads downward from the baseline. The turned run is clipped to the
// rectangle's columns only (x in Left .. Right - 1): it may rise above or
// hang below the rectangle, as far as the canvas clip allows. Metrics stay
// those of the unrotated text.
//
// A run is clipped to its rectangle only when what it paints (its cell, its
// glyphs' bounds) reaches out of it; the painter then keeps that clip, and the
// run's pen, until the canvas draws something else. A host painting with the
// same painter while the canvas lives sets its own pen and clip.
//
// Colours are resolved at each drawing call (ResolveColor); a colour in clNone
// draws nothing, text included. Bitmaps are scaled without smoothing.
// DrawFocusRect inverts the colour of every other border pixel, which needs a
// raster paint device (a widget or an image).

#include <memory>
#include <optional>

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QRect>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/qt/QtTextCache.h"

class QPainter;

class TQtCanvas : public TCanvas {
 public:
  explicit TQtCanvas(QPainter& Painter);
  ~TQtCanvas() override;
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  QPainter& Painter() { return FPainter; }

  const TFont& Font() const override { return FFont; }
  void SetFont(const TFont& Font) override;
  TColor BrushColor() const override { return FBrushColor; }
  TBrushStyle BrushStyle() const override { return FBrushStyle; }
  void SetBrushColor(TColor Color) override { FBrushColor = Color; }
  void SetBrushStyle(TBrushStyle Style) override { FBrushStyle = Style; }
  TColor PenColor() const override { return FPenColor; }
  void SetPenColor(TColor Color) override { FPenColor = Color; }

  int32_t TextWidth(std::string_view Text) override;
  int32_t TextHeight(std::string_view Text) override;
  TSize MeasureRun(std::string_view Text) override;
  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) override;

  void Rectangle(const TRect& Rect) override;
  void MoveTo(int32_t X, int32_t Y) override;
  void LineTo(int32_t X, int32_t Y) override;
  void DrawFocusRect(const TRect& Rect) override;

  std::optional<TRect> ClipRect() const override { return FClip; }
  void SetClipRect(const std::optional<TRect>& Clip) override;

  void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) override;
  void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) override;
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) override;
  void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) override;

  std::optional<TBitmap> LoadBitmapFile(const std::string& Path) override;
  std::optional<TBitmap> LoadBitmapResource(const std::string& Name) override;
  const TImageList& SystemIcons(bool Large) override;
  int32_t SystemIconIndex(const std::string& Path, bool Large) override;

 private:
  // The QFont and its metrics for the current font, made when first needed.
  const QFontMetrics& Metrics();
  const QFont& CurrentQFont();
  int32_t Advance(std::string_view Text);
  // The held run of Text in the current face, measured and held first when
  // new; nullptr for a run too long to be held.
  TTextCache::TRun* HeldRun(std::string_view Text);
  // Finds (or measures once) what the canvas needs of the current face.
  void SelectFace();
  // Fills the run's cell and draws its glyphs (or its text, without glyphs)
  // with the clip as it is set.
  void PaintRun(std::string_view Text, const TShapedRun* Glyphs, const QRect& Cell, int32_t Left, int32_t Baseline,
                const QColor& Ink, const QColor& Back);
  void DrawTurnedRun(std::string_view Text, const QRect& Bounds, int32_t Left, int32_t Top, int32_t Baseline,
                     int32_t CellHeight, int32_t Angle, const QColor& Ink, const QColor& Back);
  // Sets the painter's clip to the canvas clip cut by Run (nullopt: the canvas
  // clip alone), when it is not set already; false when nothing would show.
  bool ClipRun(const std::optional<QRect>& Run);
  // The canvas clip alone again, before anything but a run is drawn.
  void EndRunClip() {
    if (FRunClip) ClipRun(std::nullopt);
  }
  // Puts back the painter's state of construction, then what every drawing
  // call relies on (composition, hints, the clip set here).
  void ResetPainter();

  QPainter& FPainter;
  TFont FFont;
  TTextCache& FCache;
  TFaceInfo FInfo;
  std::optional<QFont> FQFont;
  std::optional<QFontMetrics> FMetrics;
  TColor FBrushColor = clWhite;
  TBrushStyle FBrushStyle = bsSolid;
  TColor FPenColor = clBlack;
  TPoint FPenPos;
  std::optional<TRect> FClip;
  // The painter had no clip of its own at construction: a run's clip may then
  // replace the painter's, and stay until something else is drawn.
  bool FOwnClipOnly = false;
  // The painter maps logical to device pixels by a translation alone, so a
  // run's glyph bounds are those of its pixels: a run that fits is drawn
  // unclipped.
  bool FGlyphsToPixels = false;
  std::optional<QRect> FRunClip;  // the run's part of the painter's clip now
  // The last run's pen, shared with the painter.
  QPen FInkPen{QColor(Qt::black), 1, Qt::SolidLine, Qt::FlatCap};
};
