#include "zendry/markup/MarkupLine.h"

#include <algorithm>

#include "zendry/markup/LayoutRecord.h"
#include "zendry/markup/MarkupMath.h"
#include "zendry/markup/MarkupTag.h"
#include "zendry/markup/MarkupText.h"

namespace {

void StartLine(TMarkupContext& Context, const TRemainingText& Text, const TRect& LineRect, TLineMode Mode,
               const TMarkupState& State, TLineState& Line) {
  TMarkupCanvas& Canvas = Context.Canvas;
  Line.LineRect = LineRect;
  if (Mode == lmMeasure) Context.TakenEnd = Text.Offset();
  Line.Width = 0;
  Line.TrailingSpace = 0;
  Line.Height = Canvas.FontHeight();
  Line.EndLine = false;
  Line.Overflow = false;
  Line.ListItemSeen = false;
  Line.LineHit = false;
  Line.TextBottom = SubClamped(LineRect.Bottom, Line.SubExtent);
  Line.PenX = LineRect.Left;
  Line.RunTop = LineRect.Top;
  Line.RunBottom = Line.TextBottom;
  Line.RunRight = LineRect.Right;
  if (Mode == lmPaint && State.ParaFill) {
    // A paragraph background gives every line a band one default text line high.
    const TRect Band{State.BlockRect.Left, LineRect.Top, State.BlockRect.Right, AddClamped(LineRect.Top, Line.Height)};
    Canvas.SetBrushColor(State.Background);
    Canvas.SetPenColor(State.Background);
    Canvas.Rectangle(Band);
  }
}

// Draws Run in Cell, its shadow first.
void DrawRunWithShadow(TMarkupCanvas& Canvas, std::string_view Run, const TRect& Cell, const TMarkupOptions& Options,
                       const TMarkupState& State) {
  if (State.Shadow) {
    const int32_t Offset = Options.ShadowOffset;
    Canvas.DrawRunInColor(Run,
                          TRect{AddClamped(Cell.Left, Offset), AddClamped(Cell.Top, Offset),
                                AddClamped(Cell.Right, Offset), AddClamped(Cell.Bottom, Offset)},
                          tpBottomLeft, Options.ShadowColor);
  }
  Canvas.DrawRun(Run, Cell, tpBottomLeft);
}

// Draws Run at the pen, or its pieces where they are placed when it is items
// Item .. Last of a line of mixed direction, and returns its advance.
int32_t PaintRun(TMarkupContext& Context, std::string_view Run, int32_t Item, int32_t Last, int32_t SubExtent,
                 int32_t SupExtent, const TMarkupOptions& Options, const TMarkupState& State, TLineState& Line,
                 TMarkupResults& Results) {
  TMarkupCanvas& Canvas = Context.Canvas;
  int64_t Bottom = int64_t(Line.TextBottom) - Line.ImageOffset;
  if (State.Superscript) Bottom -= SupExtent;
  if (State.Subscript) Bottom += SubExtent;
  Canvas.SetBrushColor(State.Background);
  if (Item < 0) {
    DrawRunWithShadow(Canvas, Run, TRect{Line.PenX, Line.LineRect.Top, Line.LineRect.Right, ClampToInt32(Bottom)},
                      Options, State);
  } else {
    TLineBidi& Bidi = Context.Bidi;
    for (int32_t Each = Item; Each <= Last; ++Each) {
      // A run that is one item is drawn from its own bytes; one that took
      // several, each part from the bytes its item measured.
      const std::string_view Text = Last == Item ? Run : Bidi.ItemText(Each);
      const TBidiItem& Placed = Bidi.Item(Each);
      for (uint32_t P = Placed.FirstPiece; P < Placed.FirstPiece + Placed.PieceCount; ++P) {
        const TBidiPiece& Piece = Bidi.Piece(P);
        const TRect Cell{AddClamped(Line.LineRect.Left, Piece.Left), Line.LineRect.Top, Line.LineRect.Right,
                         ClampToInt32(Bottom)};
        DrawRunWithShadow(Canvas, Bidi.DrawnText(Piece, Text), Cell, Options, State);
      }
    }
  }
  const int32_t Advance = Canvas.MeasureRun(Run).cx;
  if (State.InAnchor && int64_t(State.AnchorCount) - 1 == Options.FocusAnchor)
    CopyHref(State, Results.FocusHref, Context.FocusHrefId);
  Line.PenX = AddClamped(Line.PenX, Advance);
  Line.RunRight = Line.LineRect.Right;
  Line.RunTop = Line.LineRect.Top;
  Line.RunBottom = Line.TextBottom;
  return Advance;
}

// The first pass stops the line before a focused anchor's end; its part on
// this line gets its own frame, and the next part starts at the next line.
void FrameFocusedPart(TMarkupContext& Context, const TMarkupState& State, const TLineState& Line,
                      TMarkupResults& Results) {
  TMarkupCanvas& Canvas = Context.Canvas;
  TRect& Focus = Results.FocusRect;
  Focus.Right = Line.PenX;
  Focus.Bottom = Line.RunBottom;
  Focus.Left = SubClamped(Focus.Left, 1);
  Focus.Right = AddClamped(Focus.Right, 1);
  if (Context.Bidi.Active)
    FrameAnchorSpans(Canvas, Context.Bidi, State.AnchorCount, Line.LineRect.Left, Focus);
  else
    Canvas.DrawFocusRect(Focus);
  Focus.Left = AddClamped(Line.LineRect.Left, 1);
  Focus.Top = Focus.Bottom;
}

}  // namespace

void HitPlacedItem(TMarkupContext& Context, int32_t Item, bool Image, const TMarkupOptions& Options,
                   const TMarkupState& State, TLineState& Line, TMarkupResults& Results) {
  TLineBidi& Bidi = Context.Bidi;
  const TBidiItem& Placed = Bidi.Item(Item);
  for (uint32_t P = Placed.FirstPiece; P < Placed.FirstPiece + Placed.PieceCount; ++P) {
    const TBidiPiece& Piece = Bidi.Piece(P);
    const int64_t Left = int64_t(Line.LineRect.Left) + Piece.Left;
    const int64_t Right = Left + Piece.Width;
    if (Context.Recorder) Context.Recorder->Piece(Bidi, P, Left, Right, Image, State, Line);
    const bool Across = Image ? Left < Options.X && Options.X < Right : Left <= Options.X && Options.X <= Right;
    if (!Across) continue;
    const bool Within = Line.RunTop < Options.Y && Options.Y < Line.RunBottom;
    if (!Image || Within) Line.LineHit = true;
    if (!Within) continue;
    CopyHref(State, Results.HitHref, Context.HitHrefId);
    Results.HitPending = true;
    Bidi.HitPiece = int32_t(P);
    Bidi.HitTop = Line.LineRect.Top;
  }
}

void FrameAnchorSpans(TMarkupCanvas& Canvas, const TLineBidi& Bidi, int32_t Anchor, int32_t LineLeft, TRect& Focus) {
  for (const TPieceSpan& Span : Bidi.SpansOf(Anchor)) {
    Focus.Left = SubClamped(AddClamped(LineLeft, Span.Left), 1);
    Focus.Right = AddClamped(AddClamped(LineLeft, Span.Right), 1);
    Canvas.DrawFocusRect(Focus);
  }
}

void PlacedHitRects(const TLineBidi& Bidi, int32_t LineLeft, int32_t Anchor, TMarkupResults& Results) {
  const TPieceSpan Span = Bidi.SpanAround(uint32_t(Bidi.HitPiece));
  const int32_t Left = AddClamped(LineLeft, Span.Left);
  const int32_t Right = AddClamped(LineLeft, Span.Right);
  TRect& Pending = Results.PendingRect;
  Pending.Left = Bidi.Direction == tdRightToLeft ? SubClamped(Bidi.LineWidth(), Span.Right) : Span.Left;
  Pending.Right = Right;
  Results.HitBox = TRect{Left, Pending.Top, Right, Pending.Bottom};
  Results.HitBounds = Results.HitBox;
  for (const TPieceSpan& Each : Bidi.SpansOf(Anchor)) {
    Results.HitBounds.Left = std::min(Results.HitBounds.Left, AddClamped(LineLeft, Each.Left));
    Results.HitBounds.Right = std::max(Results.HitBounds.Right, AddClamped(LineLeft, Each.Right));
  }
}

void DrawMarkupLine(TMarkupContext& Context, TRemainingText& Text, const TRect& LineRect, TLineMode Mode,
                    const TMarkupOptions& Options, TMarkupState& State, TLineState& Line,
                    TMarkupResults& Results) {
  TMarkupCanvas& Canvas = Context.Canvas;
  const bool Measuring = Mode == lmMeasure;
  StartLine(Context, Text, LineRect, Mode, State, Line);
  const int64_t Available = int64_t(LineRect.Right) - LineRect.Left;

  while (!Text.Empty() && !Line.EndLine && !Line.Overflow) {
    const std::string_view Word = Text.Word();
    if (!Word.empty()) {
      std::string_view Run = Word;
      Context.RunBuffer.clear();
      if (Text.WordMayHoldEntity() && DecodeEntitiesInto(Word, Context.RunBuffer)) Run = Context.RunBuffer;

      // What the word would add to the line; it counts only once the line takes it.
      const int32_t RunHeight = Canvas.FontHeight();  // the same for every text of a font
      int32_t SubExtent = Line.SubExtent;
      int32_t SupExtent = Line.SupExtent;
      if (State.Subscript) SubExtent = std::max(SubExtent, RunHeight / 4);
      if (State.Superscript) SupExtent = std::max(SupExtent, RunHeight / 4);
      const int32_t Height = std::max(Line.Height, RunHeight);

      int32_t Advance = 0;  // a hidden run has none
      if (!State.Hidden) {
        const int32_t Item = Measuring ? -1 : Context.Bidi.TakeItem(bkText);
        const int32_t LastItem = Item < 0 ? Item : Context.Bidi.TakeRunRest(Item, Run.size());
        if (Mode == lmPaint) {
          Advance = PaintRun(Context, Run, Item, LastItem, SubExtent, SupExtent, Options, State, Line, Results);
        } else {
          const TSize Cell = Canvas.MeasureRun(Run);
          Advance = Cell.cx;
          Line.RunTop = LineRect.Top;
          Line.RunBottom = AddClamped(LineRect.Top, Cell.cy);
        }
        Line.Width = AddClamped(Line.Width, Advance);
        if (Context.Recorder)
          Context.Recorder->Run(Run, Text.Offset(), Word.size(), Advance, SubExtent, SupExtent, Item >= 0, State,
                                Line);
        if (Mode == lmHitTest && State.InAnchor && Item >= 0) {
          for (int32_t Each = Item; Each <= LastItem; ++Each)
            HitPlacedItem(Context, Each, /*Image*/ false, Options, State, Line, Results);
        } else if (Mode == lmHitTest && State.InAnchor) {
          const int64_t Offset = int64_t(Options.X) - LineRect.Left;
          if (Offset >= int64_t(Line.Width) - Advance && Offset <= Line.Width) {
            Line.LineHit = true;
            if (Line.RunTop < Options.Y && Options.Y < Line.RunBottom) {
              CopyHref(State, Results.HitHref, Context.HitHrefId);
              Results.HitPending = true;
            }
          }
        }
      }

      // The line takes the word while it fits with its trailing blank, when
      // no line could hold it, or when it is hidden; the second pass takes all.
      const bool Takes = !Measuring || Line.Width < Available || Advance >= Available || State.Hidden;
      if (Takes) {
        Line.SubExtent = SubExtent;
        Line.SupExtent = SupExtent;
        Line.Height = Height;
        if (Measuring) Results.PlainText.append(Run);
        if (Measuring && Context.Bidi.Collecting && !State.Hidden)
          Context.Bidi.AddText(Run, SubClamped(Line.Width, Advance), Advance, State.InAnchor ? State.AnchorCount : 0,
                               State.Font);
        // Only a blank that was advanced can trail the line; a hidden run
        // advances nothing, so it leaves what trails as it was.
        if (!State.Hidden) Line.TrailingSpace = Word.back() == ' ' ? Canvas.SpaceWidth() : 0;
        Text.Remove(Word.size());
        if (Measuring) Context.TakenEnd = Text.Offset();
      } else {
        Line.EndLine = true;
        Line.Width = SubClamped(Line.Width, Advance);
      }
    }

    Text.UnwrapHashTag();

    if (!Line.EndLine && !Text.Empty() && Text.First() == '<') {
      const int32_t WidthBefore = Line.Width;
      ApplyMarkupTag(Context, Text, Mode, Options, State, Line, Results);
      // A tag that moves the line on (indent, list item, image) leaves the
      // blank before it inside the line.
      if (Line.Width != WidthBefore) Line.TrailingSpace = 0;
    }
  }

  Line.Width = SubClamped(Line.Width, Line.TrailingSpace);
  Results.MaxWidth = std::max(Results.MaxWidth, Line.Width);
  if (Mode == lmPaint && State.InAnchor && int64_t(State.AnchorCount) - 1 == Options.FocusAnchor)
    FrameFocusedPart(Context, State, Line, Results);
}
