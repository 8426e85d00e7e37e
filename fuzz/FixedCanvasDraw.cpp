/*
 * Draws markup on one shared recording canvas and checks the state each call leaves. RunDraw has
 * PrepareCanvas reset that canvas, draws, then compares it with the values just set. Recorded
 * calls last only until the next RunDraw clears them, so callers copy what they need first.
 */
#include "fuzz/FixedCanvasDraw.h"

#include "fuzz/FuzzCheck.h"

TFixedMetricCanvas& FuzzCanvas() {
  // Made once: building a canvas (its icon lists) costs more than a call.
  static TFixedMetricCanvas Canvas = [] {
    TFixedMetricCanvas New;
    New.Files["a.bmp"] = TBitmap(8, 8, 0xFF00FF00u);
    New.Files["c:\\a.bmp"] = TBitmap(3, 5, 0xFF0000FFu);
    New.Resources["RES"] = TBitmap(4, 4, 0xFFFF0000u);
    New.Unreadable = {"bad.bmp", "BAD"};
    New.IconIndexes["a.txt"] = 3;
    return New;
  }();
  return Canvas;
}

TFixedMetricCanvas& PrepareCanvas(const TFuzzDraw& Call) {
  TFixedMetricCanvas& Canvas = FuzzCanvas();
  Canvas.SetClipRect(Call.Clip);
  Canvas.MoveTo(0, 0);
  Canvas.SetPenColor(clBlack);
  Canvas.Calls.clear();
  Canvas.ExternalLeading = Call.ExternalLeading;
  Canvas.SetFont(Call.Font);
  Canvas.SetBrushColor(clWindow);
  Canvas.SetBrushStyle(bsSolid);
  return Canvas;
}

TDrawOutcome RunDraw(const TFuzzDraw& Call, TMarkupAction Action) {
  TFixedMetricCanvas& Canvas = PrepareCanvas(Call);
  TDrawOutcome Outcome;
  TMarkupResults& Results = Outcome.Results;
  // Seeded before the call, so finding these values unchanged afterwards tells a miss from a
  // reported anchor.
  Results.HitHref = std::string(UnchangedHref);
  Results.HitRect = UnchangedRect;
  try {
    const bool Hit = DrawMarkup(Canvas, Call.Text, Call.Rect, Action, Call.Options, Results);
    Check(Hit == Results.Hit, "the result is Results.Hit");
  } catch (const EInvalidGraphic&) {
    // The throw skipped the Hit comparison and may leave Results partly filled; the restore checks
    // below still run.
    Outcome.Failed = true;
  }
  Check(Canvas.Font() == Call.Font, "the canvas font is restored");
  Check(Canvas.BrushColor() == clWindow && Canvas.BrushStyle() == bsSolid, "the canvas brush is restored");
  Check(Canvas.ClipRect() == Call.Clip, "the canvas clip is restored");
  if (Results.HitAnchor == -1) Check(Results.HitRect == UnchangedRect, "HitRect is written only with HitAnchor");
  return Outcome;
}

TSize MeasureInFont(const TFont& Font, std::string_view Text, int32_t ExternalLeading) {
  // A separate canvas, so measuring between draws leaves the shared one's font and recorded calls
  // alone.
  static TFixedMetricCanvas Ruler;
  Ruler.SetFont(Font);
  Ruler.ExternalLeading = ExternalLeading;
  return Ruler.MeasureRun(Text);
}
