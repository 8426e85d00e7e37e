#include "zendry/markup/MarkupCanvas.h"

TMarkupCanvas::TMarkupCanvas(TCanvas& Canvas, const TFont& Font)
    : FCanvas(Canvas), FFont(Font), FEntryFont(Canvas.Font()), FEntryBrush(Canvas.BrushColor()),
      FEntryPen(Canvas.PenColor()) {
  FCanvas.GroupRuns(true);
}

TMarkupCanvas::~TMarkupCanvas() {
  FCanvas.GroupRuns(false);
  FCanvas.SetBrushColor(FEntryBrush);
  FCanvas.SetBrushStyle(bsSolid);
  FCanvas.SetPenColor(FEntryPen);
  FCanvas.SetFont(FEntryFont);
}

// Gives the canvas the font markup asks for unless it has it already. A font
// that measures differently (more than its colour changed) makes the
// remembered metrics stale.
void TMarkupCanvas::SelectPendingFont() {
  FFontPending = false;
  const TFont& Current = FCanvas.Font();
  // The name last: markup mostly changes a style or a colour.
  const bool SameFace = Current.Size == FFont.Size && Current.Style == FFont.Style &&
                        Current.Rotation == FFont.Rotation && Current.Name == FFont.Name;
  if (SameFace && Current.Color == FFont.Color) return;
  if (!SameFace) FFontHeight = FSpaceWidth = -1;
  FCanvas.SetFont(FFont);
}

void TMarkupCanvas::DrawRunInColor(std::string_view Text, const TRect& Rect, TTextPlacement Placement,
                                   TColor Color) {
  SelectFont();
  TFont Colored = FFont;
  Colored.Color = Color;
  FCanvas.SetFont(Colored);
  FCanvas.DrawRun(Text, Rect, Placement);
  FCanvas.SetFont(FFont);
}
