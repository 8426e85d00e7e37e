#include "zendry/control/ItemParams.h"

#include <algorithm>

#include "zendry/markup/DrawMarkup.h"

namespace {

// Two colours that only the traced anchor's runs are drawn in: with
// KeepColors the engine applies neither the parameter colour nor FONT
// colours, and the hovered anchor alone takes the hover font colour.
constexpr TColor TraceColor = 0x00010203;
constexpr TColor OtherTraceColor = 0x00030201;

TRect United(const TRect& A, const TRect& B) {
  if (A.IsEmpty()) return B;
  if (B.IsEmpty()) return A;
  return TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
               std::max(A.Bottom, B.Bottom)};
}

// Measures through the canvas it wraps and draws nothing; it keeps the runs
// drawn in the trace colour and the focus rectangles the engine draws.
class TParamTracer : public TCanvas {
 public:
  TParamTracer(TCanvas& Measure, TColor Trace) : FMeasure(Measure), FTrace(Trace) {}

  std::string Text;
  TRect Frame;
  TRect LastFrame;  // the part on the last line it reaches

  const TFont& Font() const override { return FMeasure.Font(); }
  void SetFont(const TFont& Font) override { FMeasure.SetFont(Font); }
  TColor BrushColor() const override { return FMeasure.BrushColor(); }
  TBrushStyle BrushStyle() const override { return FMeasure.BrushStyle(); }
  void SetBrushColor(TColor Color) override { FMeasure.SetBrushColor(Color); }
  void SetBrushStyle(TBrushStyle Style) override { FMeasure.SetBrushStyle(Style); }
  TColor PenColor() const override { return FMeasure.PenColor(); }
  void SetPenColor(TColor Color) override { FMeasure.SetPenColor(Color); }

  int32_t TextWidth(std::string_view Run) override { return FMeasure.TextWidth(Run); }
  int32_t TextHeight(std::string_view Run) override { return FMeasure.TextHeight(Run); }
  TSize MeasureRun(std::string_view Run) override { return FMeasure.MeasureRun(Run); }
  std::optional<TTextDirection> StrongDirection(std::string_view Text) override {
    return FMeasure.StrongDirection(Text);
  }
  void BidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) override {
    FMeasure.BidiLevels(Text, Direction, Levels);
  }
  void DrawRun(std::string_view Run, const TRect&, TTextPlacement) override {
    if (FMeasure.Font().Color == FTrace) Text.append(Run);
  }

  void Rectangle(const TRect&) override {}
  void MoveTo(int32_t X, int32_t Y) override { FMeasure.MoveTo(X, Y); }
  void LineTo(int32_t X, int32_t Y) override { FMeasure.MoveTo(X, Y); }
  void DrawFocusRect(const TRect& Rect) override {
    Frame = United(Frame, Rect);
    LastFrame = Rect;
  }

  std::optional<TRect> ClipRect() const override { return FClip; }
  void SetClipRect(const std::optional<TRect>& Clip) override { FClip = Clip; }

  void Draw(int32_t, int32_t, const TBitmap&) override {}
  void StretchDraw(const TRect&, const TBitmap&) override {}
  void CopyPixels(const TRect&, const TBitmap&) override {}
  void DrawImage(const TImageList&, int32_t, int32_t, int32_t) override {}
  void TileBitmap(const TRect&, const TPoint&, const TBitmap&) override {}

  std::optional<TBitmap> LoadBitmapFile(const std::string& Path) override { return FMeasure.LoadBitmapFile(Path); }
  std::optional<TBitmap> LoadBitmapResource(const std::string& Name) override {
    return FMeasure.LoadBitmapResource(Name);
  }
  const TImageList& SystemIcons(bool Large) override { return FMeasure.SystemIcons(Large); }
  int32_t SystemIconIndex(const std::string& Path, bool Large) override {
    return FMeasure.SystemIconIndex(Path, Large);
  }

 private:
  TCanvas& FMeasure;
  TColor FTrace;
  std::optional<TRect> FClip;
};

// The options of a layout as painting makes it, with nothing highlighted but
// the traced anchor, whose runs take the trace colour.
TMarkupOptions TraceOptions(const TImageList* Images, int32_t Anchor, TColor Trace, TTextDirection Layout) {
  TMarkupOptions Options;
  Options.Images = Images;
  Options.LayoutDirection = Layout;
  Options.FocusAnchor = Anchor;
  Options.Hover = true;
  Options.HoverAnchor = Anchor < 0 ? -1 : Anchor + 1;
  Options.HoverFontColor = Trace;
  Options.KeepColors = true;
  Options.ShadowOffset = 0;
  return Options;
}

}  // namespace

TRect ParamRect(const TMarkupResults& Hit, TTextDirection Layout) {
  return Layout == tdRightToLeft ? Hit.HitBox : Hit.HitRect;
}

int32_t CountItemParams(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                        TTextDirection Layout) {
  TParamTracer Tracer(Canvas, TraceColor);
  TMarkupResults Results;
  DrawMarkup(Tracer, Text, Rect, maPaint, TraceOptions(Images, -1, TraceColor, Layout), Results);
  return Results.AnchorCount;
}

bool LayoutItemParam(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                     int32_t Anchor, TItemParam& Param, TTextDirection Layout) {
  if (Anchor < 0) return false;
  // The runs outside the anchor are drawn in the canvas font's colour, which
  // must differ from the trace colour.
  const TColor Trace = Canvas.Font().Color == TraceColor ? OtherTraceColor : TraceColor;
  TParamTracer Tracer(Canvas, Trace);
  TMarkupResults Results;
  DrawMarkup(Tracer, Text, Rect, maPaint, TraceOptions(Images, Anchor, Trace, Layout), Results);
  if (Anchor >= Results.AnchorCount) return false;

  TItemParam Found;
  Found.Href = Results.FocusHref;
  Found.Text = std::move(Tracer.Text);
  while (!Found.Text.empty() && Found.Text.back() == ' ') Found.Text.pop_back();
  Found.Frame = Tracer.Frame;
  if (!Tracer.LastFrame.IsEmpty()) {
    // A press in the middle of the anchor's last part, hit-tested as the
    // pointer's press is.
    TMarkupOptions Press;
    Press.Images = Images;
    Press.X = int32_t((int64_t(Tracer.LastFrame.Left) + Tracer.LastFrame.Right) / 2);
    Press.Y = int32_t((int64_t(Tracer.LastFrame.Top) + Tracer.LastFrame.Bottom) / 2);
    Press.KeepColors = true;
    Press.Selected = true;
    Press.ShadowOffset = 0;
    Press.LayoutDirection = Layout;
    TMarkupResults Hit;
    Hit.HitRect = Rect;
    Hit.HitBox = Rect;
    // An anchor whose closing tag lies beyond the lines that show is hit
    // without a number or a rectangle: the press's rectangle is then the
    // item's text rectangle, as for the pointer.
    const bool Hits = DrawMarkup(Canvas, Text, Rect, maHitTest, Press, Hit);
    if (Hits && (Hit.HitAnchor == Anchor + 1 || (Hit.HitAnchor == -1 && Anchor == Results.AnchorCount - 1))) {
      Found.Hit = true;
      Found.HitRect = ParamRect(Hit, Layout);
      // An anchor that holds only an image reports no href while painting.
      if (Found.Href.empty()) Found.Href = Hit.HitHref;
    }
  }
  Param = std::move(Found);
  return true;
}
