/*
 * Holds no drawing state of its own: font, brush, pen, clip and run grouping live in the wrapped
 * canvas, so a change made through either object shows in both. A call enters through the TCanvas
 * interface, reaches a derived class's override if there is one, and otherwise goes unchanged to
 * the same method of FInner. The route is one way: when the wrapped canvas calls its own methods,
 * the wrapper's overrides are not run.
 */
#pragma once
// TForwardingCanvas: a canvas that passes every call on to the canvas it
// wraps. A canvas that watches or changes only some calls (one that records
// a paint, one that cuts lines at an edge) derives from it and overrides
// those, so no call can be left out of the pass-through.

#include "toolkit/graphics/Canvas.h"

class TForwardingCanvas : public TCanvas {
 public:
  // Keeps a reference and takes no ownership, so Inner must outlive this object.
  explicit TForwardingCanvas(TCanvas& Inner) : FInner(Inner) {}

  // The reference comes straight from the wrapped canvas and is no copy held here.
  const TFont& Font() const override { return FInner.Font(); }
  void SetFont(const TFont& Font) override { FInner.SetFont(Font); }
  TColor BrushColor() const override { return FInner.BrushColor(); }
  TBrushStyle BrushStyle() const override { return FInner.BrushStyle(); }
  void SetBrushColor(TColor Color) override { FInner.SetBrushColor(Color); }
  void SetBrushStyle(TBrushStyle Style) override { FInner.SetBrushStyle(Style); }
  TColor PenColor() const override { return FInner.PenColor(); }
  void SetPenColor(TColor Color) override { FInner.SetPenColor(Color); }

  int32_t TextWidth(std::string_view Text) override { return FInner.TextWidth(Text); }
  int32_t TextHeight(std::string_view Text) override { return FInner.TextHeight(Text); }
  TSize MeasureRun(std::string_view Text) override { return FInner.MeasureRun(Text); }
  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) override {
    FInner.DrawRun(Text, Rect, Placement);
  }
  std::optional<TTextDirection> StrongDirection(std::string_view Text) override {
    return FInner.StrongDirection(Text);
  }
  // Levels is the caller's own vector, handed through for the wrapped canvas to fill.
  void BidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) override {
    FInner.BidiLevels(Text, Direction, Levels);
  }

  void Rectangle(const TRect& Rect) override { FInner.Rectangle(Rect); }
  // The pen position is the wrapped canvas's. An override that holds back a MoveTo must make up
  // for it before a later LineTo is passed on, or that line starts at the old point.
  void MoveTo(int32_t X, int32_t Y) override { FInner.MoveTo(X, Y); }
  void LineTo(int32_t X, int32_t Y) override { FInner.LineTo(X, Y); }
  void DrawFocusRect(const TRect& Rect) override { FInner.DrawFocusRect(Rect); }

  std::optional<TRect> ClipRect() const override { return FInner.ClipRect(); }
  // An empty optional is passed on like a rectangle, not dropped.
  void SetClipRect(const std::optional<TRect>& Clip) override { FInner.SetClipRect(Clip); }

  void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) override { FInner.Draw(X, Y, Bitmap); }
  void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) override { FInner.StretchDraw(Rect, Bitmap); }
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) override { FInner.CopyPixels(Rect, Bitmap); }
  void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) override {
    FInner.DrawImage(Images, Index, X, Y);
  }
  void TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) override {
    FInner.TileBitmap(Rect, Origin, Bitmap);
  }

  std::optional<TBitmap> LoadBitmapFile(const std::string& Path) override { return FInner.LoadBitmapFile(Path); }
  std::optional<TSize> BitmapFileSize(const std::string& Path) override { return FInner.BitmapFileSize(Path); }
  std::optional<TBitmap> LoadBitmapResource(const std::string& Name) override {
    return FInner.LoadBitmapResource(Name);
  }
  const TImageList& SystemIcons(bool Large) override { return FInner.SystemIcons(Large); }
  int32_t SystemIconIndex(const std::string& Path, bool Large) override {
    return FInner.SystemIconIndex(Path, Large);
  }

  void GroupRuns(bool Group) override { FInner.GroupRuns(Group); }

 protected:
  // Protected so that an override can draw on the wrapped canvas directly, without going through
  // its own overrides again.
  TCanvas& FInner;
};
