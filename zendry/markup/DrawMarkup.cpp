#include "zendry/markup/DrawMarkup.h"

#include <algorithm>
#include <utility>

#include "zendry/markup/MarkupContext.h"
#include "zendry/markup/MarkupLine.h"
#include "zendry/markup/MarkupMath.h"
#include "zendry/markup/RemainingText.h"

namespace {

void StartState(const TMarkupCanvas& Canvas, const TRect& Rect, TMarkupState& State) {
  State.Font = Canvas.EntryFont();
  State.Rotated = false;  // RotationSavedFont is read only once a rotation has set it
  State.BaseFont = State.Font;
  State.Background = clNone;
  State.EntryBackground = Canvas.EntryBrushColor();
  State.AnchorBackground = clNone;
  State.AnchorFontColor = State.Font.Color;
  State.FontBackground = clNone;
  State.ParaBackground = clNone;
  State.ParaFill = false;
  State.InAnchor = false;
  State.Href.clear();
  State.AnchorCount = 0;
  State.ListLevel = 0;
  State.Hidden = false;
  State.Shadow = false;
  State.Subscript = false;
  State.Superscript = false;
  State.Align = taLeftJustify;
  State.AlignGiven = false;
  State.BlockRect = Rect;
}

// The paragraph direction of the text. A text that cannot hold a
// right-to-left character begins with a left-to-right one or has no strong
// character: on a left-to-right surface it is left to right without asking.
TTextDirection ParagraphDirection(TMarkupCanvas& Canvas, std::string_view Text, bool MayHoldRtl,
                                  const TMarkupOptions& Options) {
  if (Options.Direction == mdLeftToRight) return tdLeftToRight;
  if (Options.Direction == mdRightToLeft) return tdRightToLeft;
  if (!MayHoldRtl && Options.LayoutDirection == tdLeftToRight) return tdLeftToRight;
  return Canvas.StrongDirection(TextOutsideTags(Text)).value_or(Options.LayoutDirection);
}

// The href in force when a line starts. The snapshots leave Href out and it
// is kept here instead, copied only when an anchor opening changed it: one
// long href must not be copied twice for every line.
struct TLineStartHref {
  std::string Href;
  uint64_t Id = 0;
};

void TakeSnapshot(TMarkupState& State, TMarkupState& Snapshot, TLineStartHref& Start) {
  std::string Href = std::move(State.Href);
  State.Href.clear();
  Snapshot = State;
  State.Href = std::move(Href);
  if (State.HrefId != Start.Id) {
    Start.Href = State.Href;
    Start.Id = State.HrefId;
  }
}

void RestoreSnapshot(TMarkupState& State, const TMarkupState& Snapshot, const TLineStartHref& Start) {
  const uint64_t Id = State.HrefId;
  std::string Href = std::move(State.Href);
  State = Snapshot;
  if (Id == Start.Id)
    State.Href = std::move(Href);
  else
    State.Href = Start.Href;
}

// The aligned left edge of a line W wide in L.
int32_t AlignedLeft(const TRect& L, int32_t Align, int32_t W) {
  switch (Align) {
    case taRightJustify:
      return SubClamped(L.Right, W);
    case taCenter:
      // A signed half rounded toward zero: a line wider than L overhangs both sides.
      return ClampToInt32(int64_t(L.Left) + (int64_t(L.Right) - L.Left - W) / 2);
    default:
      return L.Left;
  }
}

bool DrawMarkupBlock(TCanvas& TargetCanvas, std::string_view Text, const TRect& Rect, TLineMode SecondMode,
                     bool MeasureOnly, const TMarkupOptions& Options, TMarkupResults& Results) {
  TMarkupState State;
  // From here on the call reaches the canvas only through Context.Canvas,
  // which gives the canvas back as it was when the call ends.
  TMarkupContext Context(TargetCanvas, State.Font);
  TMarkupCanvas& Canvas = Context.Canvas;
  StartState(Canvas, Rect, State);
  // Text is drawn transparently unless markup gives it a background.
  Canvas.SetBrushColor(clNone);
  Canvas.SetBrushStyle(bsSolid);

  Results.MaxWidth = 0;
  Results.TotalHeight = 0;
  Results.AnchorCount = 0;
  Results.HitAnchor = -1;
  Results.PlainText.clear();
  // The plain text is never longer than the markup: one allocation at most.
  Results.PlainText.reserve(Text.size());
  Results.FocusHref.clear();
  Results.HitPending = false;
  Results.Hit = false;

  TRect L{AddClamped(Rect.Left, 1), Rect.Top, Rect.Right, Rect.Bottom};
  TRemainingText Rest(Text);
  TRemainingText LineText;
  std::string TakenCopy;  // what the first pass took, when an unwrap left it apart in the text
  TMarkupState Snapshot;
  TLineStartHref StartHref;
  TLineState Line;

  TLineBidi& Bidi = Context.Bidi;
  const bool MayHoldRtl = MayHoldRightToLeft(Text);
  Bidi.Direction = ParagraphDirection(Canvas, Text, MayHoldRtl, Options);
  Bidi.Collecting = !MeasureOnly && (MayHoldRtl || Bidi.Direction == tdRightToLeft);
  // Lines without an alignment of their own stand at the start edge.
  const bool StartRight = Bidi.Direction == tdRightToLeft || Options.LayoutDirection == tdRightToLeft;

  while (!Rest.Empty()) {
    State.Subscript = false;
    State.Superscript = false;
    Line.SubExtent = 0;
    Line.SupExtent = 0;
    Line.ImageOffset = 0;
    TakeSnapshot(State, Snapshot, StartHref);

    const size_t RestBefore = Rest.Size();
    const size_t LineStart = Rest.Offset();
    const bool HashFree = Rest.HashFree();
    Bidi.StartLine();
    DrawMarkupLine(Context, Rest, L, lmMeasure, Options, State, Line, Results);
    const int32_t W = Line.Width;
    const int32_t H = Line.Height;
    const int64_t LineHeight = int64_t(H) + Line.SubExtent + Line.SupExtent;
    // Every line takes something from the text (a tag without ">" takes all of
    // it and leaves nothing to show); never spin on one that would not.
    if (Rest.Size() == RestBefore) break;

    if (!MeasureOnly) {
      // The second pass walks what the first took, as written: in place in
      // the text unless an unwrap removed bytes inside it.
      const std::string_view Taken = Rest.Between(LineStart, Context.TakenEnd, TakenCopy);
      const int32_t Align = !State.AlignGiven && StartRight ? int32_t(taRightJustify) : State.Align;
      const TRect L2{AlignedLeft(L, Align, W), L.Top, L.Right, AddClamped(L.Top, LineHeight)};
      if (Bidi.Collecting) Bidi.Resolve(Canvas, State.Font, W);
      RestoreSnapshot(State, Snapshot, StartHref);
      Canvas.FontChanged();
      LineText.Assign(Taken, HashFree);
      DrawMarkupLine(Context, LineText, L2, SecondMode, Options, State, Line, Results);
      if (Line.LineHit) {
        // The hit counts only in the line's bottom text band.
        const int64_t Band = Canvas.FontHeight();
        const int64_t B = int64_t(L2.Bottom) - Line.ImageOffset;
        if (B - Band < Options.Y && Options.Y < B) Results.Hit = true;
      }
    }

    L.Top = AddClamped(L.Top, LineHeight);
    Results.TotalHeight = AddClamped(Results.TotalHeight, LineHeight);
    // Stop when the next line, as high as this one, would cross the bottom.
    if (!MeasureOnly && int64_t(L.Top) + H > Rect.Bottom) break;
  }

  if (Results.TotalHeight == 0) Results.TotalHeight = Canvas.FontHeight();
  Results.AnchorCount = State.AnchorCount;
  return Results.Hit;
}

}  // namespace

bool DrawMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect, TMarkupAction Action,
                const TMarkupOptions& Options, TMarkupResults& Results) {
  return DrawMarkupBlock(Canvas, Text, Rect, Action == maHitTest ? lmHitTest : lmPaint, Action == maMeasure,
                         Options, Results);
}

bool DrawMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                int32_t X, int32_t Y, int32_t FocusAnchor, int32_t HoverAnchor, int32_t ShadowOffset,
                bool HitTestOnly, bool MeasureOnly, bool ScaleImages, bool KeepColors, bool Selected,
                bool Hover, double ImageScale, TColor ParamColor, TColor HoverColor,
                TColor HoverFontColor, TColor ShadowColor, std::string& HitHref, std::string& PlainText,
                std::string& FocusHref, int32_t& MaxWidth, int32_t& TotalHeight, int32_t& AnchorCount,
                int32_t& HitAnchor, TRect& HitRect) {
  TMarkupOptions Options;
  Options.Images = Images;
  Options.X = X;
  Options.Y = Y;
  Options.FocusAnchor = FocusAnchor;
  Options.HoverAnchor = HoverAnchor;
  Options.Hover = Hover;
  Options.ParamColor = ParamColor;
  Options.HoverColor = HoverColor;
  Options.HoverFontColor = HoverFontColor;
  Options.KeepColors = KeepColors;
  Options.Selected = Selected;
  Options.ShadowColor = ShadowColor;
  Options.ShadowOffset = ShadowOffset;
  Options.ScaleImages = ScaleImages;
  Options.ImageScale = ImageScale;

  TMarkupResults Results;
  Results.HitHref = HitHref;
  Results.HitRect = HitRect;
  const bool Hit = DrawMarkupBlock(Canvas, Text, Rect, HitTestOnly ? lmHitTest : lmPaint, MeasureOnly, Options,
                                   Results);
  HitHref = std::move(Results.HitHref);
  PlainText = std::move(Results.PlainText);
  FocusHref = std::move(Results.FocusHref);
  MaxWidth = Results.MaxWidth;
  TotalHeight = Results.TotalHeight;
  AnchorCount = Results.AnchorCount;
  HitAnchor = Results.HitAnchor;
  HitRect = Results.HitRect;
  return Hit;
}
