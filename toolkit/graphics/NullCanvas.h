#pragma once
// TNullCanvas: a canvas that draws nothing. It keeps its font, brush, pen,
// pen position and clip and reads them back, measures every text as empty,
// and knows no bitmap files, resources or icons. Canvases that only measure,
// or only watch some calls, derive from it and override what they do; a
// canvas that paints derives from TCanvas, so an operation it forgets fails
// to build instead of drawing nothing.

#include "toolkit/graphics/Canvas.h"

class TNullCanvas : public TCanvas {
 public:
  const TFont& Font() const override { return FNullFont; }
  void SetFont(const TFont& Font) override { FNullFont = Font; }
  TColor BrushColor() const override { return FNullBrushColor; }
  TBrushStyle BrushStyle() const override { return FNullBrushStyle; }
  void SetBrushColor(TColor Color) override { FNullBrushColor = Color; }
  void SetBrushStyle(TBrushStyle Style) override { FNullBrushStyle = Style; }
  TColor PenColor() const override { return FNullPenColor; }
  void SetPenColor(TColor Color) override { FNullPenColor = Color; }

  int32_t TextWidth(std::string_view) override { return 0; }
  int32_t TextHeight(std::string_view) override { return 0; }
  TSize MeasureRun(std::string_view) override { return TSize{}; }
  void DrawRun(std::string_view, const TRect&, TTextPlacement) override {}

  void Rectangle(const TRect&) override {}
  void MoveTo(int32_t X, int32_t Y) override { FNullPen = TPoint{X, Y}; }
  void LineTo(int32_t X, int32_t Y) override { FNullPen = TPoint{X, Y}; }
  void DrawFocusRect(const TRect&) override {}

  std::optional<TRect> ClipRect() const override { return FNullClip; }
  void SetClipRect(const std::optional<TRect>& Clip) override { FNullClip = Clip; }

  void Draw(int32_t, int32_t, const TBitmap&) override {}
  void StretchDraw(const TRect&, const TBitmap&) override {}
  void CopyPixels(const TRect&, const TBitmap&) override {}
  void DrawImage(const TImageList&, int32_t, int32_t, int32_t) override {}
  void TileBitmap(const TRect&, const TPoint&, const TBitmap&) override {}

  std::optional<TBitmap> LoadBitmapFile(const std::string&) override { return std::nullopt; }
  std::optional<TBitmap> LoadBitmapResource(const std::string&) override { return std::nullopt; }
  const TImageList& SystemIcons(bool Large) override {
    static const TImageList Small(16, 16), Big(32, 32);
    return Large ? Big : Small;
  }
  int32_t SystemIconIndex(const std::string&, bool) override { return 0; }

  // Where the pen stands (MoveTo, LineTo).
  TPoint PenPosition() const { return FNullPen; }

 private:
  TFont FNullFont;
  TColor FNullBrushColor = clWhite;
  TBrushStyle FNullBrushStyle = bsSolid;
  TColor FNullPenColor = clBlack;
  TPoint FNullPen;
  std::optional<TRect> FNullClip;
};
