#include "zendry/markup/ElideMarkup.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "toolkit/graphics/ForwardingCanvas.h"

namespace {

// How far right the unwrapped layout may reach: far enough for any line.
constexpr int32_t FarRight = std::numeric_limits<int32_t>::max() / 4;

// The byte length of Text's longest prefix, cut at a character (UTF-8), whose
// width fits Room; 0 when not even one character does.
size_t FittingPrefix(TCanvas& Canvas, std::string_view Text, int32_t Room) {
  size_t Best = 0;
  for (size_t End = 1; End <= Text.size(); ++End) {
    if (End < Text.size() && (uint8_t(Text[End]) & 0xC0) == 0x80) continue;  // inside a character
    if (Canvas.TextWidth(Text.substr(0, End)) > Room) break;
    Best = End;
  }
  return Best;
}

// Passes every call on to the canvas it wraps, but cuts the drawing of each
// line at the right edge Right: the run crossing it is cut where "…" still
// fits before it and followed by "…"; later drawing on that line is
// dropped. With Draws false it draws nothing and only finds the cuts.
class TElidingCanvas : public TForwardingCanvas {
 public:
  TElidingCanvas(TCanvas& Inner, int32_t Right, bool Draws)
      : TForwardingCanvas(Inner), FRight(Right), FDraws(Draws) {}

  // Where the "…" of the first cut line begins (Right when no line was cut).
  int32_t FirstCut() const { return FFirstCut; }

  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) override {
    if (FateOf(Rect) == fDrop) return;
    if (!FHeld.empty() && Rect.Top >= FHeldBottom) Finish();  // the held runs' line fitted
    // The run's rectangle may reach to the line's end; the run itself ends
    // where its text does.
    const int32_t End = Rect.Left + FInner.TextWidth(Text);
    const int32_t Dots = FInner.TextWidth(Ellipsis);
    if (End <= FRight) {
      // It fits; so does everything held before it.
      ReleaseHeld();
      if (End > FRight - Dots) {
        // Too near the edge to leave room for "…" should the line go on.
        Hold(Text, Rect, Placement);
        return;
      }
      if (FDraws) FInner.DrawRun(Text, Rect, Placement);
      return;
    }
    // The line passes the edge: it ends in "…" where that still fits, which
    // may be inside a run held before this one.
    Hold(Text, Rect, Placement);
    CutHeld(Dots);
  }

  // Draws what is still held: the line it is on ended within the edge.
  void Finish() { ReleaseHeld(); }
  void Rectangle(const TRect& Rect) override {
    if (FateOf(Rect) != fDrop && FDraws) FInner.Rectangle(Clipped(Rect));
  }
  void LineTo(int32_t X, int32_t Y) override {
    if (FDraws) FInner.LineTo(std::min(X, LineEnd()), Y);
  }
  void DrawFocusRect(const TRect& Rect) override {
    if (FDraws) FInner.DrawFocusRect(Clipped(Rect));
  }
  void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) override {
    if (Shows(TRect{X, Y, X + 1, Y + 1}) && FDraws) FInner.Draw(X, Y, Bitmap);
  }
  void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) override {
    if (Shows(Rect) && FDraws) FInner.StretchDraw(Rect, Bitmap);
  }
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) override {
    if (Shows(Rect) && FDraws) FInner.CopyPixels(Rect, Bitmap);
  }
  void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) override {
    if (Shows(TRect{X, Y, X + 1, Y + 1}) && FDraws) FInner.DrawImage(Images, Index, X, Y);
  }
  void TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) override {
    if (FDraws) FInner.TileBitmap(Clipped(Rect), Origin, Bitmap);
  }

 private:
  // A run drawn near the edge, kept back with what it was drawn in.
  struct THeldRun {
    std::string Text;
    TRect Rect;
    TTextPlacement Placement;
    TFont Font;
    TColor Brush;
    TBrushStyle BrushStyle;
    TColor Pen;
  };
  void Hold(std::string_view Text, const TRect& Rect, TTextPlacement Placement) {
    FHeld.push_back(THeldRun{std::string(Text), Rect, Placement, FInner.Font(), FInner.BrushColor(),
                             FInner.BrushStyle(), FInner.PenColor()});
    FHeldBottom = FHeld.size() == 1 ? Rect.Bottom : std::max(FHeldBottom, Rect.Bottom);
  }
  // Draws a held run (or a part of it) in what it was drawn in.
  void DrawHeld(const THeldRun& Run, std::string_view Text, const TRect& Rect) {
    if (!FDraws) return;
    const TFont Font = FInner.Font();
    const TColor Brush = FInner.BrushColor(), Pen = FInner.PenColor();
    const TBrushStyle Style = FInner.BrushStyle();
    FInner.SetFont(Run.Font);
    FInner.SetBrushColor(Run.Brush);
    FInner.SetBrushStyle(Run.BrushStyle);
    FInner.SetPenColor(Run.Pen);
    FInner.DrawRun(Text, Rect, Run.Placement);
    FInner.SetFont(Font);
    FInner.SetBrushColor(Brush);
    FInner.SetBrushStyle(Style);
    FInner.SetPenColor(Pen);
  }
  void ReleaseHeld() {
    for (const THeldRun& Run : FHeld) DrawHeld(Run, Run.Text, Run.Rect);
    FHeld.clear();
  }
  // The held runs end the line: each is cut where "…" (Dots wide in the
  // font of the run it follows) still fits before the edge, the last one
  // that keeps something, or the first, is followed by "…".
  void CutHeld(int32_t Dots) {
    const int32_t Limit = FRight - Dots;
    const THeldRun* Last = nullptr;
    int32_t EllipsisAt = FHeld.front().Rect.Left;
    for (const THeldRun& Run : FHeld) {
      if (Run.Rect.Left >= Limit) continue;
      FInner.SetFont(Run.Font);  // measured in its own font
      const size_t Kept = FittingPrefix(FInner, Run.Text, Limit - Run.Rect.Left);
      const int32_t KeptEnd = Run.Rect.Left + (Kept ? FInner.TextWidth(std::string_view(Run.Text).substr(0, Kept)) : 0);
      if (Kept) DrawHeld(Run, std::string_view(Run.Text).substr(0, Kept), TRect{Run.Rect.Left, Run.Rect.Top, KeptEnd, Run.Rect.Bottom});
      if (!Last || KeptEnd >= EllipsisAt) {
        Last = &Run;
        EllipsisAt = KeptEnd;
      }
    }
    if (!Last) Last = &FHeld.front();
    const THeldRun& By = *Last;
    const TFont Now = FInner.Font();
    FInner.SetFont(By.Font);
    const int32_t Width = FInner.TextWidth(Ellipsis);
    FInner.SetFont(Now);
    DrawHeld(By, Ellipsis, TRect{EllipsisAt, By.Rect.Top, EllipsisAt + Width, By.Rect.Bottom});
    FCutLine = true;
    FCutRunLeft = FHeld.back().Rect.Left;
    FCutBottom = FHeldBottom;
    FCutEnd = EllipsisAt + Width;
    FFirstCut = std::min(FFirstCut, EllipsisAt);
    FHeld.clear();
  }

  // What becomes of drawing at Rect once a line has been cut: drawing on a
  // later line (at or below the cut run's bottom) is drawn, and ends the
  // cut; the cut run's twin (its shadow, its fill, a little aside) is cut as
  // it was; anything further right on the cut line is dropped.
  enum TFate : uint8_t { fDraw, fTwin, fDrop };
  TFate FateOf(const TRect& Rect) {
    if (!FCutLine) return fDraw;
    if (Rect.Top >= FCutBottom) {
      FCutLine = false;
      return fDraw;
    }
    return Rect.Left <= FCutRunLeft + TwinRoom ? fTwin : fDrop;
  }
  bool Shows(const TRect& Rect) { return FateOf(Rect) != fDrop && Rect.Left < FRight; }
  int32_t LineEnd() const { return FCutLine ? FCutEnd : FRight; }
  TRect Clipped(TRect Rect) const {
    Rect.Right = std::min(Rect.Right, LineEnd());
    return Rect;
  }

  // How far aside of the cut run its shadow may be drawn.
  static constexpr int32_t TwinRoom = 8;
  int32_t FRight;
  bool FDraws;
  std::vector<THeldRun> FHeld;
  int32_t FHeldBottom = 0;
  bool FCutLine = false;
  int32_t FCutEnd = 0, FCutRunLeft = 0, FCutBottom = 0;
  int32_t FFirstCut = std::numeric_limits<int32_t>::max();
};

}  // namespace

TRect UnwrappedBlock(const TRect& Rect) {
  TRect Unwrapped = Rect;
  Unwrapped.Right = FarRight;
  return Unwrapped;
}

void PaintMarkupElided(TCanvas& Canvas, const TMarkupLayout& Layout, int32_t Right,
                       const TMarkupPaintOptions& Options) {
  TElidingCanvas Eliding(Canvas, Right, true);
  PaintMarkup(Eliding, Layout, Options);
  Eliding.Finish();
}

int32_t ElidedRight(TCanvas& Canvas, const TMarkupLayout& Layout, int32_t Right) {
  TElidingCanvas Finder(Canvas, Right, false);
  PaintMarkup(Finder, Layout, TMarkupPaintOptions{});
  Finder.Finish();
  return std::min(Right, Finder.FirstCut());
}

bool DrawMarkupElided(TCanvas& Canvas, std::string_view Text, const TRect& Rect, TMarkupAction Action,
                      const TMarkupOptions& Options, TMarkupResults& Results) {
  const TRect Unwrapped = UnwrappedBlock(Rect);
  if (Action == maMeasure) return DrawMarkup(Canvas, Text, Unwrapped, maMeasure, Options, Results);
  if (Action == maPaint) {
    TElidingCanvas Eliding(Canvas, Rect.Right, true);
    const bool Hit = DrawMarkup(Eliding, Text, Unwrapped, maPaint, Options, Results);
    Eliding.Finish();
    return Hit;
  }
  // Where the first line is cut, from a paint that draws nothing.
  TElidingCanvas Finder(Canvas, Rect.Right, false);
  TMarkupResults Painted;
  TMarkupOptions Quiet = Options;
  Quiet.FocusAnchor = -1;
  DrawMarkup(Finder, Text, Unwrapped, maPaint, Quiet, Painted);
  Finder.Finish();
  const int32_t Shown = std::min(Rect.Right, Finder.FirstCut());
  if (Options.X >= Shown) {
    Results.Hit = false;
    return false;
  }
  const bool Hit = DrawMarkup(Canvas, Text, Unwrapped, maHitTest, Options, Results);
  if (Hit && Results.HitRect.Right > Shown) Results.HitRect.Right = Shown;
  return Hit;
}
