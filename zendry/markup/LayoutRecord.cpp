/*
 * Turns one walk over laid-out lines into flat lists of runs, images, anchors and hit steps, of
 * which each line keeps a first index and a count. StartLine has to come before anything else on a
 * line and EndLine after it, since the counts are differences of list sizes. Anchors and their
 * tracks grow together when an anchor opens and share one index, the anchor's number less one. The
 * tracks carry a focus frame's left edge from one closing tag to the next and across line ends, so
 * that recorded frames land on a paint's pixels.
 */
#include "zendry/markup/LayoutRecord.h"

#include <algorithm>

#include "zendry/markup/MarkupContext.h"
#include "zendry/markup/MarkupMath.h"

// Numbers start at 1, so anchor 3 is Anchors[2]; a count of 0 or one past the recorded anchors
// gives null. The pointer goes into a vector, so it must not be kept across OpenAnchor, which may
// move the entries.
TMarkupAnchor* TLayoutRecorder::AnchorOf(const TMarkupState& State) {
  if (State.AnchorCount < 1 || size_t(State.AnchorCount) > FLayout.Anchors.size()) return nullptr;
  return &FLayout.Anchors[size_t(State.AnchorCount) - 1];
}

void TLayoutRecorder::StartLine(size_t Index, size_t Base) {
  FLine = Index;
  FBase = Base;
  TMarkupLine& Line = FLayout.Lines[Index];
  Line.FirstRun = FLayout.Runs.size();
  Line.FirstImage = FLayout.Images.size();
  Line.FirstStep = FLayout.HitSteps.size();
  // The kept frame indexes concern one line only; left over, they would make EndLine shift frames
  // of earlier lines again.
  FLineCloses.clear();
}

void TLayoutRecorder::Run(std::string_view Text, size_t Offset, size_t Size, int32_t Advance, int32_t SubExtent,
                          int32_t SupExtent, bool Placed, const TMarkupState& State, TLineState& Line) {
  // Where a paint draws it: from the pen, down to the text bottom moved by
  // the line's images and by sub- or superscript.
  int64_t Bottom = int64_t(Line.TextBottom) - Line.ImageOffset;
  if (State.Superscript) Bottom -= SupExtent;
  if (State.Subscript) Bottom += SubExtent;
  TMarkupRun& Run = FLayout.Runs.emplace_back();
  Run.Text.assign(Text);
  Run.Begin = FBase + Offset;
  Run.End = Run.Begin + Size;
  Run.Font = State.Font;
  Run.Background = State.Background;
  Run.Baseline = ClampToInt32(Bottom);
  // Built before the pen moves below: the pen is still the run's left edge here.
  Run.Rect = TRect{Line.PenX, Line.LineRect.Top, AddClamped(Line.PenX, Advance), Run.Baseline};
  Run.Shadow = State.Shadow;
  Line.PenX = AddClamped(Line.PenX, Advance);
  if (!State.InAnchor) return;
  Run.Anchor = State.AnchorCount;
  if (TMarkupAnchor* Anchor = AnchorOf(State)) {
    Anchor->Painted = true;
    Anchor->Text.append(Text);
  }
  // A placed run gets its steps from Piece; one added here as well would also hit at its logical
  // place. The anchor's text is gathered above, so it stays complete either way.
  if (Placed) return;
  const int64_t Left = Line.LineRect.Left;
  TMarkupHitStep& Step = FLayout.HitSteps.emplace_back();
  Step.Kind = TMarkupHitStep::hsRun;
  // The line's width already holds this run, so its start is found by going back: left 10, width
  // 50 and advance 20 give 40 to 60.
  Step.Left = Left + Line.Width - Advance;
  Step.Right = Left + Line.Width;
  Step.Top = Line.RunTop;
  Step.Bottom = Line.RunBottom;
  Step.Anchor = State.AnchorCount;
}

void TLayoutRecorder::Image(int32_t X, int32_t Width, int32_t Height, bool Placed, const TMarkupState& State,
                            const TLineState& Line) {
  // Dropped only when neither side is positive; an image with height but no width is still kept,
  // though it gets no hit step.
  if (Width <= 0 && Height <= 0) return;
  const int32_t Anchor = State.InAnchor ? State.AnchorCount : 0;
  FLayout.Images.push_back(TMarkupImage{
      TRect{X, Line.LineRect.Top, AddClamped(X, Width), AddClamped(Line.LineRect.Top, Height)}, Anchor});
  if (Anchor == 0 || Width <= 0 || Placed) return;
  // Unlike a run, the image is not yet in the line's width, so it starts at the width itself: left
  // 10, width 50 and an image 16 wide give 60 to 76.
  const int64_t Left = int64_t(Line.LineRect.Left) + Line.Width;
  TMarkupHitStep& Step = FLayout.HitSteps.emplace_back();
  Step.Kind = TMarkupHitStep::hsImage;
  Step.Left = Left;
  Step.Right = Left + Width;
  Step.Top = Line.RunTop;
  Step.Bottom = Line.RunBottom;
  Step.Anchor = Anchor;
}

void TLayoutRecorder::Piece(const TLineBidi& Bidi, uint32_t P, int64_t Left, int64_t Right, bool Image,
                            const TMarkupState& State, const TLineState& Line) {
  if (!State.InAnchor) return;
  // The whole side-by-side stretch of the anchor goes with the step, since the piece alone may be
  // only a part of it.
  const TPieceSpan Span = Bidi.SpanAround(P);
  TMarkupHitStep& Step = FLayout.HitSteps.emplace_back();
  Step.Kind = Image ? TMarkupHitStep::hsImage : TMarkupHitStep::hsRun;
  Step.Placed = true;
  Step.Left = Left;
  Step.Right = Right;
  Step.Top = Line.RunTop;
  Step.Bottom = Line.RunBottom;
  Step.Anchor = State.AnchorCount;
  Step.SpanLeft = Span.Left;
  Step.SpanRight = Span.Right;
  Step.LineTop = Line.LineRect.Top;
}

void TLayoutRecorder::AddFrames(TMarkupContext& Context, TMarkupAnchor& Anchor, int32_t Number, int32_t LineLeft,
                                TRect Focus) {
  // Number must belong to a recorded anchor; both callers return first when AnchorOf finds none.
  TAnchorTrack& Track = FTracks[size_t(Number) - 1];
  if (!Context.Bidi.Active) {
    Anchor.Frames.push_back(Focus);
    Track.FrameLeft = Focus.Left;
    return;
  }
  for (const TPieceSpan& Span : Context.Bidi.SpansOf(Number)) {
    // One pixel wider on both sides: line left 10 and a span of 5 to 25 give a frame from 14 to
    // 36.
    Focus.Left = SubClamped(AddClamped(LineLeft, Span.Left), 1);
    Focus.Right = AddClamped(AddClamped(LineLeft, Span.Right), 1);
    Anchor.Frames.push_back(Focus);
  }
  Track.FrameLeft = Focus.Left;
}

void TLayoutRecorder::OpenAnchor(const TMarkupState& State, const TLineState& Line) {
  TMarkupAnchor& Anchor = FLayout.Anchors.emplace_back();
  Anchor.Number = State.AnchorCount;
  Anchor.Href = State.Href;
  TAnchorTrack& Track = FTracks.emplace_back();
  Track.FrameLeft = Line.PenX;
  Track.FrameTop = Line.LineRect.Top;
  Track.HitLeft = Line.Width;
  Track.HitTop = Line.LineRect.Top;
  Track.OpenLine = FLine;
  FOpen = State.AnchorCount;
  TMarkupHitStep& Step = FLayout.HitSteps.emplace_back();
  Step.Kind = TMarkupHitStep::hsOpen;
  Step.Left = Line.Width;
  Step.Top = Line.LineRect.Top;
  Step.Anchor = State.AnchorCount;
}

void TLayoutRecorder::CloseAnchor(TMarkupContext& Context, const TMarkupState& State, const TLineState& Line) {
  const int32_t Right = AddClamped(Line.LineRect.Left, Line.Width);
  TMarkupHitStep& Step = FLayout.HitSteps.emplace_back();
  Step.Kind = TMarkupHitStep::hsClose;
  Step.Right = Right;
  Step.Top = Line.LineRect.Top;
  Step.Bottom = Line.TextBottom;
  Step.LineLeft = Line.LineRect.Left;
  Step.Anchor = State.AnchorCount;
  const TLineBidi& Bidi = Context.Bidi;
  if (Bidi.Active) {
    Step.Placed = true;
    Step.RightToLeft = Bidi.Direction == tdRightToLeft;
    Step.LineWidth = Bidi.LineWidth();
    for (const TPieceSpan& Each : Bidi.SpansOf(State.AnchorCount)) {
      // Joins separate stretches into one extent: 5 to 25 and 40 to 60 become 5 to 60. Without any
      // stretch HasSpans stays false.
      Step.SpanLeft = Step.HasSpans ? std::min(Step.SpanLeft, Each.Left) : Each.Left;
      Step.SpanRight = Step.HasSpans ? std::max(Step.SpanRight, Each.Right) : Each.Right;
      Step.HasSpans = true;
    }
  }
  TMarkupAnchor* Anchor = AnchorOf(State);
  if (!Anchor) return;
  TAnchorTrack& Track = FTracks[size_t(State.AnchorCount) - 1];
  // The frame a paint focusing this anchor draws at every closing tag while
  // it is the last opened; each moves the frame's left edge a pixel left.
  const int32_t Bottom = SubClamped(Line.TextBottom, Line.ImageOffset);
  Track.FrameLeft = SubClamped(Track.FrameLeft, 1);
  Track.FrameTop = SubClamped(Bottom, Context.Canvas.FontHeight());
  // Taken before AddFrames, the size is the index of the frame about to be added. This holds
  // because a line without placed pieces adds exactly one.
  if (!Context.Bidi.Active) FLineCloses.emplace_back(size_t(State.AnchorCount) - 1, Anchor->Frames.size());
  AddFrames(Context, *Anchor, State.AnchorCount, Line.LineRect.Left,
            TRect{Track.FrameLeft, Track.FrameTop, AddClamped(Line.PenX, 1), Bottom});
  // A further closing tag for the same anchor still adds a frame above, but leaves the hit
  // rectangle of the first.
  if (FOpen != State.AnchorCount) return;
  FOpen = 0;
  // The rectangle a hit on it reports (an anchor begun on an earlier line covers this line's part).
  Anchor->Closed = true;
  Anchor->HitRect = Track.HitTop == Line.LineRect.Top
                        ? TRect{Track.HitLeft, Track.HitTop, Right, Line.TextBottom}
                        : TRect{Line.LineRect.Left, Line.LineRect.Top, Right, Line.TextBottom};
}

void TLayoutRecorder::EndLine(TMarkupContext& Context, const TMarkupState& State, const TLineState& Line) {
  TMarkupLine& Kept = FLayout.Lines[FLine];
  Kept.RunCount = FLayout.Runs.size() - Kept.FirstRun;
  Kept.ImageCount = FLayout.Images.size() - Kept.FirstImage;
  Kept.StepCount = FLayout.HitSteps.size() - Kept.FirstStep;
  // A paint runs each line's measuring pass before it paints the line, and
  // that pass moves the frame's left edge a pixel left at every closing tag
  // too; an anchor opened on this line starts its frame afresh when painted,
  // one opened before keeps those pixels.
  for (size_t I = 0; I < FLineCloses.size(); ++I) {
    const size_t Index = FLineCloses[I].first;
    TAnchorTrack& Track = FTracks[Index];
    if (Track.OpenLine == FLine) continue;
    int32_t Moves = 0;
    bool First = true;
    for (size_t K = 0; K < FLineCloses.size(); ++K) {
      if (FLineCloses[K].first != Index) continue;
      First = First && K >= I;
      ++Moves;
    }
    TRect& Frame = FLayout.Anchors[Index].Frames[FLineCloses[I].second];
    Frame.Left = SubClamped(Frame.Left, Moves);
    if (First) Track.FrameLeft = SubClamped(Track.FrameLeft, Moves);
  }
  if (!State.InAnchor) return;
  TMarkupAnchor* Anchor = AnchorOf(State);
  if (!Anchor) return;
  // An anchor that goes on past the line: its part here gets its own frame,
  // and the next part starts at the next line's start.
  TAnchorTrack& Track = FTracks[size_t(State.AnchorCount) - 1];
  AddFrames(Context, *Anchor, State.AnchorCount, Line.LineRect.Left,
            TRect{SubClamped(Track.FrameLeft, 1), Track.FrameTop, AddClamped(Line.PenX, 1), Line.TextBottom});
  // Set after AddFrames, which overwrites this edge. The extra pixel is taken back by the next
  // closing tag or line end: line left 10 is kept as 11 and used as 10.
  Track.FrameLeft = AddClamped(Line.LineRect.Left, 1);
  Track.FrameTop = Line.TextBottom;
}

void TLayoutRecorder::Finish() {
  // Only spaces at the end go; a text of nothing but spaces ends up empty.
  for (TMarkupAnchor& Anchor : FLayout.Anchors)
    while (!Anchor.Text.empty() && Anchor.Text.back() == ' ') Anchor.Text.pop_back();
}
