#pragma once
// TQtCanvas: the canvas over a QPainter, on any paint device the painter is
// open on (a widget in its paint event, a QImage, ...). It is the measuring
// canvas (QtMeasureCanvas.h) of the painter's device with painting added: it
// measures, and keeps its font, brush, pen and clip, exactly as that canvas
// does, from the same per-thread text tables, so a canvas made for each paint
// measures known words without asking Qt, and draws a run drawn before from
// its glyphs, shaped once.
//
// Each run is drawn in the direction its first strong character gives (the
// painter's layout direction is Qt::LayoutDirectionAuto while the canvas
// lives), not the widget's: the engine orders the pieces of a line itself.
//
// The painter's own clipping at construction stands for "no clip": a clip set
// here is intersected with it, and SetClipRect(nullopt) gives it back
// exactly. The painter's state is saved at construction and restored at
// destruction, so the canvas leaves the painter as it found it. A clip set
// gives the painter back the state of construction, clip aside: when nothing
// but its pen, brush, font and clip differs from it, those are set back in
// place of a restore and save (a list sets one clip per item).
//
// Placement of a run's text cell (advance x height):
//   tpBottomLeft: the cell with the external leading above it (height +
//                 leading) ends on the rectangle's bottom;
//   tpTopLeft:    the cell, without leading, starts at the rectangle's top.
// An underline or strike-out spans the whole cell, tabs included, where
// QPainter::drawText would put the font's lines: the runs of a line join
// into one unbroken rule.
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
// same painter while the canvas lives sets its own pen and clip. In a group
// of runs (GroupRuns) the glyphs of runs that follow one another in one face,
// pen and clip are drawn in one go, at their places, once something else is
// drawn, the pen or clip changes, the painter is handed out (Painter()) or
// the group ends. A long run
// (QtLongRuns.h) is shaped and drawn only where it can show: inside the clip
// and the device.
//
// HiDPI: on a painter that maps each pixel onto several device pixels (a
// widget on a screen with a device pixel ratio of 2, or a QImage given that
// ratio), everything keeps its place and size in pixels and is drawn with
// the device's pixels: text is rasterised at the device's resolution, fills
// and one-pixel lines cover whole device pixels, a focus rectangle's dots are
// whole pixels, and an image-list image with a detailed copy (TImageList) is
// drawn from that copy, pixel for pixel where its scale is the ratio. Bitmaps
// drawn stretched (StretchDraw, CopyPixels) use their own pixels directly,
// so a bitmap with more pixels than its box shows them.
//
// Colours are resolved at each drawing call (ResolveColor), system colours
// from the palette given with SetPalette (a widget's, so that a palette
// change or a palette of the widget's own shows at the next paint), else from
// the application's; a colour in clNone draws nothing, text included. A
// colour that cannot resolve otherwise while the canvas lives (its own, or a
// system colour of the palette given) is resolved once for the next calls. Bitmaps are scaled without smoothing; tiles
// are filled in one call per area. DrawFocusRect inverts the colour of every
// other border pixel, which needs a raster paint device (a widget or an image).

#include <optional>
#include <vector>

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTransform>
#include <QPen>
#include <QRect>

#include "toolkit/qt/QtMeasureCanvas.h"

class TQtCanvas : public TQtMeasuringCanvas<TCanvas> {
 public:
  explicit TQtCanvas(QPainter& Painter);
  ~TQtCanvas() override;

  // The painter, with every run drawn that a group of runs has put off, and
  // clipped as the canvas is.
  QPainter& Painter() {
    DrawHeldGlyphs();
    ApplyClip();
    return FPainter;
  }
  // SetClipRect, the painter's clip left unset where the painter need not
  // have it: it draws unclipped what lies within the clip, and gets the clip
  // when the canvas draws something that may reach out of it, or hands the
  // painter out. For a host that draws on the painter only through the canvas
  // and Painter() while this clip is in force (a list item).
  void SetDrawingClip(const TRect& Clip);
  // The painter as it is, to read what it maps to (its transform, its device).
  const QPainter& PainterState() const { return FPainter; }
  // A pixmap at At (its device-independent size), blended by its alpha.
  void DrawPixmap(const QPoint& At, const QPixmap& Pixmap);
  // The palette system colours are read from, instead of the application's.
  void SetPalette(const QPalette& Palette) {
    FPalette = Palette;
    for (TResolved& Each : FResolved) Each.Color = clNone;
  }

  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) override;

  void Rectangle(const TRect& Rect) override;
  void LineTo(int32_t X, int32_t Y) override;
  void DrawFocusRect(const TRect& Rect) override;

  void SetClipRect(const std::optional<TRect>& Clip) override;
  void GroupRuns(bool Group) override;

  void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) override;
  void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) override;
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) override;
  void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) override;
  void TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) override;

 private:
  // Fills the run's cell and draws its glyphs (or its text, without glyphs)
  // and its lines with the clip as it is set.
  void PaintRun(std::string_view Text, const TShapedRun* Glyphs, const QRect& Cell, int32_t Baseline,
                const QColor& Ink, const QColor& Back);
  void DrawTurnedRun(std::string_view Text, const QRect& Bounds, int32_t Left, int32_t Top, int32_t Baseline,
                     int32_t CellHeight, int32_t Angle, const QColor& Ink, const QColor& Back);
  // Draws Text from (Left, Baseline) with drawText, each stretch between tabs
  // at its stop; of a long run, only the characters that can show.
  void DrawPlainText(std::string_view Text, int32_t Left, int32_t Baseline);
  // The underline and strike-out of the current face over Width pixels from
  // Left, in the pen set.
  void DrawLines(int32_t Left, int32_t Baseline, int64_t Width);
  // What can show of the painter's logical coordinates: the device cut by
  // the painter's clip.
  QRect VisibleArea() const;
  // Sets the pen for glyphs in Ink, as wide as the current face's lines.
  void SetInkPen(const QColor& Ink);
  bool Decorated() const { return FFont.Style.Contains(fsUnderline) || FFont.Style.Contains(fsStrikeOut); }
  // Sets the painter's clip to the canvas clip cut by Run (nullopt: the canvas
  // clip alone), when it is not set already; false when nothing would show.
  bool ClipRun(const std::optional<QRect>& Run);
  // The canvas clip alone again, before anything but a run is drawn (the
  // runs held drawn first); what draws only within Reach leaves a clip that
  // is not set yet unset where Reach lies within it.
  void EndRunClip(const QRect* Reach = nullptr) {
    DrawHeldGlyphs();
    if (FClipPending) {
      if (!(Reach && ClipHolds(*Reach))) ApplyClip();
      return;
    }
    if (FRunClip) ClipRun(std::nullopt);
  }
  // The painter gets the canvas clip left unset (SetDrawingClip).
  void ApplyClip() {
    if (FClipPending) ApplyPendingClip();
  }
  void ApplyPendingClip();
  // Whether the canvas clip lets all of Reach show.
  bool ClipHolds(const QRect& Reach) const;
  // Draws Glyphs from Origin in the pen set, or, in a group of runs, holds
  // them: glyphs that follow in the same face, pen and clip are then drawn
  // with them in one drawGlyphRun, each at its own place.
  void DrawGlyphs(const QPointF& Origin, const QGlyphRun& Glyphs);
  // Draws the glyphs held, before anything else changes the painter.
  void DrawHeldGlyphs() {
    if (FHeld.Parts > 0) DrawHeldGlyphsNow();
  }
  void DrawHeldGlyphsNow();
  QColor Resolve(TColor Color) const;
  // Device pixels per pixel, for a painter that only scales and moves (1 for
  // any other).
  qreal DeviceRatio() const;
  // Puts back the painter's state of construction, then what every drawing
  // call relies on (composition, hints, the clip set here).
  void ResetPainter();
  // ResetPainter without the painter's restore and save, when they would
  // give the state it is in: the painter had no clip of its own, and nothing
  // but its pen, brush, font and clip differs from the state ResetPainter
  // left. Those are set back (the pen, brush and font to those of
  // construction, the clip to the canvas clip alone, or none with the canvas
  // clip Pending); false, with nothing done, for any other state.
  bool ResetInPlace(bool Pending);

  QPainter& FPainter;
  std::optional<QPalette> FPalette;
  // The painter had no clip of its own at construction: a run's clip may then
  // replace the painter's, and stay until something else is drawn.
  bool FOwnClipOnly = false;
  // The painter maps logical to device pixels by a translation alone, so a
  // run's glyph bounds are those of its pixels: a run that fits is drawn
  // unclipped.
  bool FGlyphsToPixels = false;
  std::optional<QRect> FRunClip;  // the run's part of the painter's clip now
  // The canvas clip is not set on the painter, which clips nothing
  // (SetDrawingClip): what is drawn must lie within the clip, or set it first.
  bool FClipPending = false;
  // Groups of runs open (GroupRuns), and the glyphs held: the first part as
  // it came, or, once more follow, all of their glyphs with their positions
  // from Origin, for Joined to draw.
  int32_t FGroups = 0;
  struct THeldGlyphs {
    int32_t Parts = 0;
    QPointF Origin;
    QGlyphRun First;
    QRawFont Font;
    QGlyphRun::GlyphRunFlags Flags;
    std::vector<quint32> Indexes;
    std::vector<QPointF> Positions;
    QGlyphRun Joined;
  };
  THeldGlyphs FHeld;
  // The last run's pen, shared with the painter.
  QPen FInkPen{QColor(Qt::black), 1, Qt::SolidLine, Qt::FlatCap};
  // The painter's state as ResetPainter leaves it, clip aside, for ResetInPlace.
  struct TResetState {
    QPen Pen;
    QBrush Brush;
    QFont Font;
    QBrush Background;
    Qt::BGMode BackgroundMode = Qt::TransparentMode;
    QPainter::RenderHints Hints;
    qreal Opacity = 1;
    QTransform World;
    bool WorldEnabled = true;
    bool ViewEnabled = false;
    QRect Window, Viewport;
  };
  TResetState FReset;
  // The last colours resolved (a row's background and edge, its text's and
  // its parameters' ink), where resolving them again cannot give another
  // colour (not a system colour read from the application's palette, which may
  // change between two calls).
  struct TResolved {
    TColor Color = clNone;
    QColor Value;
  };
  mutable TResolved FResolved[4];
  mutable uint8_t FNextResolved = 0;
};
