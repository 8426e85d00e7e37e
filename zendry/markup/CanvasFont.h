#pragma once
// The canvas font as one DrawMarkup call keeps it. Tags change State.Font and
// only mark it dirty; the canvas is given the font when something is next
// measured or drawn, so tags that follow each other ("<U><A ...>",
// "</A></U>") cost one font selection, not one each. The canvas font's height
// and blank width are asked once per font instead of once per word and line:
// both depend on the font alone.

#include "toolkit/graphics/Canvas.h"
#include "zendry/markup/MarkupTypes.h"

inline void MarkFontDirty(TLineState& Line) { Line.FontDirty = true; }

// Gives the canvas State.Font if markup changed it since the last selection.
// A new font that measures differently (more than its colour changed) makes
// the remembered metrics stale.
inline void SyncFont(TCanvas& Canvas, const TMarkupState& State, TLineState& Line) {
  if (!Line.FontDirty) return;
  Line.FontDirty = false;
  const TFont& Current = Canvas.Font();
  const TFont& New = State.Font;
  // The name last: markup mostly changes a style or a colour.
  const bool SameFace = Current.Size == New.Size && Current.Style == New.Style && Current.Rotation == New.Rotation &&
                        Current.Name == New.Name;
  if (SameFace && Current.Color == New.Color) return;
  if (!SameFace) Line.FontHeight = Line.SpaceWidth = -1;
  Canvas.SetFont(New);
}

// TextHeight of the current font, for any text, and TextWidth(" "), each
// asked of the canvas once per font. A negative value counts as not known.
inline int32_t FontHeight(TCanvas& Canvas, const TMarkupState& State, TLineState& Line) {
  SyncFont(Canvas, State, Line);
  if (Line.FontHeight < 0) Line.FontHeight = Canvas.TextHeight("gh");
  return Line.FontHeight;
}
inline int32_t SpaceWidth(TCanvas& Canvas, const TMarkupState& State, TLineState& Line) {
  SyncFont(Canvas, State, Line);
  if (Line.SpaceWidth < 0) Line.SpaceWidth = Canvas.TextWidth(" ");
  return Line.SpaceWidth;
}
