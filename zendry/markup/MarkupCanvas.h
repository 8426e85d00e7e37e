#pragma once
// TMarkupCanvas: the canvas as one DrawMarkup call uses it, and the engine's
// only way to it. It measures and draws in the font that markup asks for (the
// style state's font, which it follows): tags change that font and only say
// so (FontChanged); the canvas is given it when something is next measured or
// drawn, so tags that follow each other ("<U><A ...>", "</A></U>") cost one
// font selection, not one each. The font's height and blank width are asked
// once per face instead of once per word and line: both depend on the face
// alone.
//
// It is also the call's guard: when it goes, on return and when an unreadable
// image leaves the call with an exception, the canvas gets back the font,
// brush colour and pen colour it had when the call began, and a solid brush.
// The call's drawing is one group of runs (TCanvas::GroupRuns): nothing else
// draws while it lasts.

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/graphics/Canvas.h"

class TMarkupCanvas {
 public:
  // Font is the font markup asks for; it must outlive this canvas.
  TMarkupCanvas(TCanvas& Canvas, const TFont& Font);
  ~TMarkupCanvas();
  TMarkupCanvas(const TMarkupCanvas&) = delete;
  TMarkupCanvas& operator=(const TMarkupCanvas&) = delete;

  // The canvas font and brush colour as the call found them.
  const TFont& EntryFont() const { return FEntryFont; }
  TColor EntryBrushColor() const { return FEntryBrush; }

  // The font markup asks for has changed (a tag, or the style state put back
  // for a line's second pass): it is selected before the next measure or draw.
  void FontChanged() { FFontPending = true; }

  // --- Brush and pen: plain state, no font needed -----------------------------
  void SetBrushColor(TColor Color) { FCanvas.SetBrushColor(Color); }
  void SetBrushStyle(TBrushStyle Style) { FCanvas.SetBrushStyle(Style); }
  TColor PenColor() const { return FCanvas.PenColor(); }
  void SetPenColor(TColor Color) { FCanvas.SetPenColor(Color); }

  // --- Text, in the font markup asks for ---------------------------------------
  // TextHeight of the font for any text ("gh"), and TextWidth(" ").
  int32_t FontHeight() {
    SelectFont();
    if (FFontHeight < 0) FFontHeight = FCanvas.TextHeight("gh");
    return FFontHeight;
  }
  int32_t SpaceWidth() {
    SelectFont();
    if (FSpaceWidth < 0) FSpaceWidth = FCanvas.TextWidth(" ");
    return FSpaceWidth;
  }
  TSize MeasureRun(std::string_view Text) {
    SelectFont();
    return FCanvas.MeasureRun(Text);
  }
  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) {
    SelectFont();
    FCanvas.DrawRun(Text, Rect, Placement);
  }
  // The run in Color instead of the font's own colour (a shadow); the canvas
  // is in the font markup asks for again afterwards.
  void DrawRunInColor(std::string_view Text, const TRect& Rect, TTextPlacement Placement, TColor Color);

  // --- Shapes, clipping and bitmaps: the font is selected first too, so every
  // --- call finds the canvas in the font of the markup around it --------------
  void Rectangle(const TRect& Rect) {
    SelectFont();
    FCanvas.Rectangle(Rect);
  }
  void MoveTo(int32_t X, int32_t Y) {
    SelectFont();
    FCanvas.MoveTo(X, Y);
  }
  void LineTo(int32_t X, int32_t Y) {
    SelectFont();
    FCanvas.LineTo(X, Y);
  }
  void DrawFocusRect(const TRect& Rect) {
    SelectFont();
    FCanvas.DrawFocusRect(Rect);
  }
  std::optional<TRect> ClipRect() const { return FCanvas.ClipRect(); }
  void SetClipRect(const std::optional<TRect>& Clip) {
    SelectFont();
    FCanvas.SetClipRect(Clip);
  }
  void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) {
    SelectFont();
    FCanvas.Draw(X, Y, Bitmap);
  }
  void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) {
    SelectFont();
    FCanvas.StretchDraw(Rect, Bitmap);
  }
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) {
    SelectFont();
    FCanvas.CopyPixels(Rect, Bitmap);
  }
  void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) {
    SelectFont();
    FCanvas.DrawImage(Images, Index, X, Y);
  }
  void TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) {
    SelectFont();
    FCanvas.TileBitmap(Rect, Origin, Bitmap);
  }

  // --- Bidirectional text: nothing measured or drawn ---------------------------
  std::optional<TTextDirection> StrongDirection(std::string_view Text) { return FCanvas.StrongDirection(Text); }
  void BidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) {
    FCanvas.BidiLevels(Text, Direction, Levels);
  }

  // --- Resources: looked up only, nothing measured or drawn --------------------
  std::optional<TBitmap> LoadBitmapFile(const std::string& Path) { return FCanvas.LoadBitmapFile(Path); }
  std::optional<TSize> BitmapFileSize(const std::string& Path) { return FCanvas.BitmapFileSize(Path); }
  std::optional<TBitmap> LoadBitmapResource(const std::string& Name) { return FCanvas.LoadBitmapResource(Name); }
  const TImageList& SystemIcons(bool Large) { return FCanvas.SystemIcons(Large); }
  int32_t SystemIconIndex(const std::string& Path, bool Large) { return FCanvas.SystemIconIndex(Path, Large); }

 private:
  void SelectFont() {
    if (FFontPending) SelectPendingFont();
  }
  void SelectPendingFont();

  TCanvas& FCanvas;
  const TFont& FFont;  // the font markup asks for
  bool FFontPending = false;
  int32_t FFontHeight = -1;  // of the canvas font; -1 until asked
  int32_t FSpaceWidth = -1;
  TFont FEntryFont;
  TColor FEntryBrush;
  TColor FEntryPen;
};
