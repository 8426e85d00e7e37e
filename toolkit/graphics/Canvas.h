#pragma once
// TCanvas: the drawing surface that the markup engine draws through, and the
// only thing it knows of the platform. A host implements it over its own
// painter (TQtCanvas over QPainter); tests implement it with fixed metrics.
//
// Coordinates are device pixels. Rectangles exclude their Right and Bottom.
// Texts are bytes, UTF-8 by convention; the canvas never interprets "&" as a
// mnemonic.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/graphics/ImageList.h"
#include "toolkit/graphics/Types.h"

// A solid brush fills (and gives text an opaque background); a clear brush
// does not. A brush in clNone draws nothing either way.
enum TBrushStyle : uint8_t { bsSolid, bsClear };

// Where single-line text sits in its rectangle.
// The direction of a paragraph of text.
enum TTextDirection : uint8_t { tdLeftToRight, tdRightToLeft };

enum TTextPlacement : uint8_t {
  tpTopLeft,     // the text cell's top-left corner at the rectangle's top-left
  tpBottomLeft,  // the text cell's bottom on the rectangle's bottom, left-aligned
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // --- Current font, brush and pen -------------------------------------------
  virtual const TFont& Font() const = 0;
  // Selects a font (its rotation included). Selecting the current font again
  // is cheap.
  virtual void SetFont(const TFont& Font) = 0;

  virtual TColor BrushColor() const = 0;
  virtual TBrushStyle BrushStyle() const = 0;
  virtual void SetBrushColor(TColor Color) = 0;
  virtual void SetBrushStyle(TBrushStyle Style) = 0;

  virtual TColor PenColor() const = 0;
  virtual void SetPenColor(TColor Color) = 0;

  // --- Text ------------------------------------------------------------------
  // Advance of Text in the current font, tabs expanded.
  virtual int32_t TextWidth(std::string_view Text) = 0;
  // Height of a line of the current font, without external leading.
  virtual int32_t TextHeight(std::string_view Text) = 0;
  // The run cell of Text: its advance and the font's line height with the
  // external leading included. Called for every run on every paint and pointer
  // move, so implementations keep it cheap.
  virtual TSize MeasureRun(std::string_view Text) = 0;
  // Draws Text as one line placed in Rect as Placement says, clipped to Rect,
  // tabs expanded, in the font colour; with a solid brush whose colour is not
  // clNone the text cell is first filled in the brush colour, otherwise the
  // text is drawn transparently.
  // A rotated font turns the run counter-clockwise about the left end of its
  // baseline (angle 0 draws as unrotated), and the turned run is moved right
  // by as much as it reaches left of Rect.Left, so it starts at the run's
  // start. Lines are only as tall as their unrotated text, so a rotated run is
  // clipped to Rect's columns only; above and below, only the clip in force
  // (ClipRect) cuts it.
  virtual void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) = 0;

  // --- Bidirectional text ------------------------------------------------------
  // The direction of the first strong character of Text (UTF-8), skipping
  // isolates, as the Unicode bidirectional algorithm finds a paragraph's
  // direction; nullopt when Text has none. A canvas that does not care
  // answers nullopt, so texts take the direction their caller falls back to.
  virtual std::optional<TTextDirection> StrongDirection(std::string_view Text) {
    (void)Text;
    return std::nullopt;
  }
  // The embedding levels of Text (UTF-8, one line) in a paragraph of
  // direction Direction, resolved by the Unicode bidirectional algorithm up to
  // and including the reset of trailing whitespace: Levels gets one level per
  // byte, the bytes of one character sharing theirs (even: left to right, odd:
  // right to left). A canvas that does not care answers all left to right.
  virtual void BidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) {
    (void)Direction;
    Levels.assign(Text.size(), 0);
  }

  // --- Shapes ----------------------------------------------------------------
  // Fills Rect with the brush and outlines it with a one-pixel pen, covering
  // Rect.Left .. Rect.Right - 1 and Rect.Top .. Rect.Bottom - 1. A brush or pen
  // in clNone (or a clear brush) leaves that part undrawn.
  virtual void Rectangle(const TRect& Rect) = 0;
  // A one-pixel line in the pen colour from the pen position up to, but not
  // including, (X, Y); the pen position becomes (X, Y).
  virtual void MoveTo(int32_t X, int32_t Y) = 0;
  virtual void LineTo(int32_t X, int32_t Y) = 0;
  // The dotted frame of a focused element. Drawing it twice removes it.
  virtual void DrawFocusRect(const TRect& Rect) = 0;

  // --- Clipping ----------------------------------------------------------------
  // The clip rectangle in force, or nullopt when nothing is clipped. Setting
  // the value read restores the clipping exactly.
  virtual std::optional<TRect> ClipRect() const = 0;
  virtual void SetClipRect(const std::optional<TRect>& Clip) = 0;

  // --- Bitmaps and image lists -------------------------------------------------
  // A bitmap at its own size with its top-left corner at (X, Y), blended by its alpha.
  virtual void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) = 0;
  // A bitmap scaled into Rect, blended by its alpha.
  virtual void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) = 0;
  // A plain pixel copy of the whole bitmap scaled into Rect: alpha is ignored,
  // the colour channels are copied as they are.
  virtual void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) = 0;
  // Image Index of Images at (X, Y), its transparent parts left undrawn. An
  // index outside the list draws nothing.
  virtual void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) = 0;
  // Covers Rect with copies of the bitmap at its own size, laid edge to edge
  // on the grid through Origin (a copy's top-left corner at Origin plus whole
  // multiples of the bitmap's width and height, on either side), each blended
  // by its alpha: the pixels of drawing with Draw every copy that meets Rect,
  // clipped to Rect. The clip in force cuts it as it cuts Draw; an empty
  // bitmap or rectangle draws nothing. One call, however many copies show.
  virtual void TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) = 0;

  // --- Resources the markup can name ------------------------------------------
  // A bitmap file by path, or a bitmap resource of the program by name: nullopt
  // when there is no such file or resource; throws EInvalidGraphic when it
  // exists but cannot be read as a bitmap.
  virtual std::optional<TBitmap> LoadBitmapFile(const std::string& Path) = 0;
  // The size of the bitmap LoadBitmapFile(Path) gives, nullopt and
  // EInvalidGraphic alike, without a copy of its pixels where the canvas
  // keeps them: what laying out and hit-testing need of a file image. A
  // canvas that stands between the engine and the files (one that tells of
  // the images it loads, say) overrides both.
  virtual std::optional<TSize> BitmapFileSize(const std::string& Path) {
    const std::optional<TBitmap> Bitmap = LoadBitmapFile(Path);
    if (!Bitmap) return std::nullopt;
    return TSize{Bitmap->Width(), Bitmap->Height()};
  }
  virtual std::optional<TBitmap> LoadBitmapResource(const std::string& Name) = 0;
  // The desktop's small (16 px) or large (32 px) system icon list.
  virtual const TImageList& SystemIcons(bool Large) = 0;
  // The index in SystemIcons(Large) of the icon the desktop shows for Path: an
  // existing file or folder gives its own icon, any other name the icon of its
  // file type, found from the name alone.
  virtual int32_t SystemIconIndex(const std::string& Path, bool Large) = 0;

  // --- Grouped runs ------------------------------------------------------------
  // Between GroupRuns(true) and GroupRuns(false) (in pairs, which may nest)
  // only this canvas draws on its surface, so a canvas may draw runs that
  // follow one another in one go, later than their calls: what shows once
  // the group ends, or something else is drawn, is what drawing each at its
  // call shows. Changes nothing by default.
  virtual void GroupRuns(bool Group) { (void)Group; }
};
