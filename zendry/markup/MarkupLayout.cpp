#include "zendry/markup/MarkupLayout.h"

#include <algorithm>
#include <utility>

#include "zendry/markup/LayoutRecord.h"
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

TMarkupOptions CallOptions(const TMarkupLayoutOptions& Layout, const TMarkupPaintOptions& Paint) {
  TMarkupOptions Options;
  static_cast<TMarkupLayoutOptions&>(Options) = Layout;
  static_cast<TMarkupPaintOptions&>(Options) = Paint;
  return Options;
}

std::string_view LineText(const TMarkupLayout& Layout, const TMarkupLine& Line) {
  if (Line.TextEnd == 0 && !Line.OwnText.empty()) return Line.OwnText;
  return std::string_view(Layout.Text).substr(Line.TextBegin, Line.TextEnd - Line.TextBegin);
}

// Each line's measuring pass, then (unless WholeText) its pass at the
// aligned place in SecondMode. With a Layout, the lines go into it and the
// Recorder listens to the second pass (a hit-test pass, whose point is not
// used); without, the second pass does the call's paint or hit test at once.
bool WalkLines(TCanvas& TargetCanvas, std::string_view Text, const TRect& Rect, const TMarkupOptions& Options,
               TLineMode SecondMode, bool WholeText, TMarkupLayout* Layout, TLayoutRecorder* Recorder,
               TMarkupResults& Results) {
  TMarkupState State;
  // From here on the walk reaches the canvas only through Context.Canvas,
  // which gives the canvas back as it was when the walk ends.
  TMarkupContext Context(TargetCanvas, State.Font);
  TMarkupCanvas& Canvas = Context.Canvas;
  Context.Text = Text;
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
  TRemainingText Walked;
  std::string TakenCopy;  // what the first pass took, when an unwrap left it apart in the text
  TMarkupState Snapshot;
  TLineStartHref StartHref;
  TLineState Line;

  TLineBidi& Bidi = Context.Bidi;
  const bool MayHoldRtl = MayHoldRightToLeft(Text);
  Bidi.Direction = ParagraphDirection(Canvas, Text, MayHoldRtl, Options);
  Bidi.Collecting = !WholeText && (MayHoldRtl || Bidi.Direction == tdRightToLeft);
  // Lines without an alignment of their own stand where the options say,
  // or at the start edge.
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
    Context.ImageBoxCount = 0;
    const size_t FirstClose = Layout ? Layout->MeasureCloses.size() : 0;
    Context.MeasureCloses = Layout && !WholeText ? &Layout->MeasureCloses : nullptr;
    DrawMarkupLine(Context, Rest, L, lmMeasure, Options, State, Line, Results);
    Context.MeasureCloses = nullptr;
    const int32_t W = Line.Width;
    const int32_t H = Line.Height;
    const int64_t LineHeight = int64_t(H) + Line.SubExtent + Line.SupExtent;
    // Every line takes something from the text (a tag without ">" takes all of
    // it and leaves nothing to show); never spin on one that would not.
    if (Rest.Size() == RestBefore) break;

    if (!WholeText) {
      // The second pass walks what the first took, as written: in place in
      // the text unless an unwrap removed bytes inside it.
      const std::string_view Taken = Rest.Between(LineStart, Context.TakenEnd, TakenCopy);
      const int32_t Align = State.AlignGiven ? State.Align
                            : Options.Align >= 0 ? Options.Align
                            : StartRight ? int32_t(taRightJustify)
                                         : State.Align;
      const TRect L2{AlignedLeft(L, Align, W), L.Top, L.Right, AddClamped(L.Top, LineHeight)};
      if (Bidi.Collecting) Bidi.Resolve(Canvas, State.Font, W);
      size_t Base = LineStart;
      if (Layout) {
        TMarkupLine& Kept = Layout->Lines.emplace_back();
        Kept.Rect = L2;
        Kept.FirstClose = FirstClose;
        Kept.CloseCount = Layout->MeasureCloses.size() - FirstClose;
        if (Bidi.Active) {
          // The paint places the line's pieces as this pass does.
          Kept.Bidi = int32_t(Layout->LineBidi.size());
          Layout->LineBidi.push_back(Bidi);
        }
        Kept.Width = W;
        Kept.Height = H;
        Kept.SubExtent = Line.SubExtent;
        Kept.SupExtent = Line.SupExtent;
        Kept.ImageOffset = Line.ImageOffset;
        Kept.HashFree = HashFree;
        const std::string& Own = Layout->Text;
        const bool InPlace =
            !Taken.empty() && Taken.data() >= Own.data() && Taken.data() + Taken.size() <= Own.data() + Own.size();
        if (InPlace) {
          Base = size_t(Taken.data() - Own.data());
          Kept.TextBegin = Base;
          Kept.TextEnd = Base + Taken.size();
        } else {
          Kept.OwnText.assign(Taken);
        }
      }
      RestoreSnapshot(State, Snapshot, StartHref);
      Canvas.FontChanged();
      Walked.Assign(Taken, HashFree);
      if (Recorder) {
        Recorder->StartLine(Layout->Lines.size() - 1, Base);
        Context.Recorder = Recorder;
      }
      DrawMarkupLine(Context, Walked, L2, SecondMode, Options, State, Line, Results);
      Context.Recorder = nullptr;
      if (Recorder) Recorder->EndLine(Context, State, Line);
      // A hit counts only in the line's bottom text band.
      const int64_t B = int64_t(L2.Bottom) - Line.ImageOffset;
      if (Layout) {
        Layout->Lines.back().BandBottom = B;
        Layout->Lines.back().BandTop = B - Canvas.FontHeight();
      }
      if (Line.LineHit) {
        const int64_t Band = Canvas.FontHeight();
        if (B - Band < Options.Y && Options.Y < B) Results.Hit = true;
      }
    }

    L.Top = AddClamped(L.Top, LineHeight);
    Results.TotalHeight = AddClamped(Results.TotalHeight, LineHeight);
    // Stop when the next line, as high as this one, would cross the bottom.
    if (!WholeText && int64_t(L.Top) + H > Rect.Bottom) break;
  }

  if (Results.TotalHeight == 0) Results.TotalHeight = Canvas.FontHeight();
  Results.AnchorCount = State.AnchorCount;
  return Results.Hit;
}

}  // namespace

std::string TMarkupLayout::FocusHref(int32_t FocusAnchor) const {
  if (FocusAnchor < 0 || size_t(FocusAnchor) >= Anchors.size()) return {};
  const TMarkupAnchor& Anchor = Anchors[size_t(FocusAnchor)];
  return Anchor.Painted ? Anchor.Href : std::string();
}

void LayoutMarkupInto(TMarkupLayout& Layout, TCanvas& Canvas, std::string_view Text, const TRect& Rect,
                      const TMarkupLayoutOptions& Options, const TMarkupPaintOptions& Appearance, TLayoutExtent Extent) {
  // Everything the layout held goes; the room its strings and lists took stays.
  Layout.Text.assign(Text);
  Layout.Rect = Rect;
  Layout.Options = Options;
  Layout.Extent = Extent;
  Layout.Lines.clear();
  Layout.Runs.clear();
  Layout.Images.clear();
  Layout.Anchors.clear();
  Layout.HitSteps.clear();
  Layout.LineBidi.clear();
  Layout.MeasureCloses.clear();
  Layout.MaxWidth = Layout.TotalHeight = Layout.AnchorCount = 0;
  Layout.Error = nullptr;
  // Room for an item of a line or two: no growth for most.
  Layout.Lines.reserve(2);
  Layout.Runs.reserve(4);
  Layout.HitSteps.reserve(8);
  TMarkupResults Results;
  // The plain text is written into the layout's own string.
  Results.PlainText.swap(Layout.PlainText);
  TLayoutRecorder Recorder(Layout);
  try {
    WalkLines(Canvas, Layout.Text, Rect, CallOptions(Options, Appearance), lmHitTest, Extent == leWholeText, &Layout,
              &Recorder, Results);
  } catch (...) {
    Layout.Error = std::current_exception();
  }
  Recorder.Finish();
  Layout.PlainText.swap(Results.PlainText);
  Layout.MaxWidth = Results.MaxWidth;
  Layout.TotalHeight = Results.TotalHeight;
  Layout.AnchorCount = Results.AnchorCount;
}

TMarkupLayout LayoutMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect,
                           const TMarkupLayoutOptions& Options, const TMarkupPaintOptions& Appearance,
                           TLayoutExtent Extent) {
  TMarkupLayout Layout;
  LayoutMarkupInto(Layout, Canvas, Text, Rect, Options, Appearance, Extent);
  return Layout;
}

bool WalkMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect, TMarkupAction Action,
                const TMarkupOptions& Options, TMarkupResults& Results) {
  return WalkLines(Canvas, Text, Rect, Options, Action == maHitTest ? lmHitTest : lmPaint, Action == maMeasure,
                   nullptr, nullptr, Results);
}

void PaintMarkup(TCanvas& TargetCanvas, const TMarkupLayout& Layout, const TMarkupPaintOptions& PaintOptions) {
  {
    const TMarkupOptions Options = CallOptions(Layout.Options, PaintOptions);
    TMarkupState State;
    TMarkupContext Context(TargetCanvas, State.Font);
    TMarkupCanvas& Canvas = Context.Canvas;
    StartState(Canvas, Layout.Rect, State);
    Canvas.SetBrushColor(clNone);
    Canvas.SetBrushStyle(bsSolid);
    TMarkupResults Results;
    TLineState Line;
    TRemainingText Walked;
    // Each line's pass at its place, from the style state the line before left.
    for (const TMarkupLine& Kept : Layout.Lines) {
      State.Subscript = false;
      State.Superscript = false;
      Line.SubExtent = Kept.SubExtent;
      Line.SupExtent = Kept.SupExtent;
      Line.ImageOffset = Kept.ImageOffset;
      Canvas.FontChanged();
      // The line's measuring pass, which a paint no longer runs, set the
      // focus frame's right, top and bottom and moved its left edge a pixel
      // left at each closing of the focused anchor; a frame that starts
      // before the line keeps what they did.
      for (size_t I = Kept.FirstClose; I < Kept.FirstClose + Kept.CloseCount; ++I) {
        const TMeasureClose& Close = Layout.MeasureCloses[I];
        if (int64_t(Close.Anchor) - 1 == Options.FocusAnchor) Close.CloseFrame(Results.FocusRect);
      }
      Walked.Assign(LineText(Layout, Kept), Kept.HashFree);
      if (Kept.Bidi >= 0)
        Context.Bidi = Layout.LineBidi[size_t(Kept.Bidi)];
      else
        Context.Bidi.StartLine();
      DrawMarkupLine(Context, Walked, Kept.Rect, lmPaint, Options, State, Line, Results);
    }
  }
  if (Layout.Error) std::rethrow_exception(Layout.Error);
}

namespace {

// Visits every vertical place a layout keeps, once each. A hit step's fields
// that its kind leaves unset (an opening's bottom, the line top of a piece
// not placed) stay as they are, as a layout made at the new place has them.
template <typename TVisit>
void VisitTops(TMarkupLayout& Layout, TVisit&& Visit) {
  const auto VisitRect = [&](TRect& R) {
    Visit(R.Top);
    Visit(R.Bottom);
  };
  VisitRect(Layout.Rect);
  for (TMarkupLine& Line : Layout.Lines) {
    VisitRect(Line.Rect);
    Visit(Line.BandTop);
    Visit(Line.BandBottom);
  }
  for (TMarkupRun& Run : Layout.Runs) {
    VisitRect(Run.Rect);
    Visit(Run.Baseline);
  }
  for (TMarkupImage& Image : Layout.Images) VisitRect(Image.Rect);
  for (TMarkupAnchor& Anchor : Layout.Anchors) {
    for (TRect& Frame : Anchor.Frames) VisitRect(Frame);
    if (Anchor.Closed) VisitRect(Anchor.HitRect);
  }
  for (TMeasureClose& Close : Layout.MeasureCloses) {
    Visit(Close.Top);
    Visit(Close.Bottom);
  }
  for (TMarkupHitStep& Step : Layout.HitSteps) {
    Visit(Step.Top);
    if (Step.Kind != TMarkupHitStep::hsOpen) Visit(Step.Bottom);
    if (Step.Placed && Step.Kind != TMarkupHitStep::hsClose) Visit(Step.LineTop);
  }
}

}  // namespace

bool MoveMarkupLayout(TMarkupLayout& Layout, int64_t DY) {
  if (DY == 0) return true;
  if (DY < -int64_t(MovableExtent) * 2 || DY > int64_t(MovableExtent) * 2) return false;
  bool Movable = true;
  VisitTops(Layout, [&](auto& Y) {
    const int64_t From = Y, To = int64_t(Y) + DY;
    if (From < -MovableExtent || From > MovableExtent || To < -MovableExtent || To > MovableExtent) Movable = false;
  });
  if (!Movable) return false;
  VisitTops(Layout, [&](auto& Y) { Y = decltype(+Y)(Y + DY); });
  return true;
}

bool HitTestMarkup(const TMarkupLayout& Layout, int32_t X, int32_t Y, TMarkupResults& Results) {
  bool Hit = false;
  bool Pending = false;
  TRect PendingRect = Results.PendingRect;
  // The piece under the point on a line of mixed direction: its stretch and its line's top.
  bool PieceHit = false;
  int32_t PieceTop = 0, SpanLeft = 0, SpanRight = 0;
  for (const TMarkupLine& Line : Layout.Lines) {
    bool LineHit = false;
    PieceHit = false;
    for (size_t I = Line.FirstStep; I < Line.FirstStep + Line.StepCount; ++I) {
      const TMarkupHitStep& Step = Layout.HitSteps[I];
      switch (Step.Kind) {
        case TMarkupHitStep::hsRun:
        case TMarkupHitStep::hsImage: {
          const bool Image = Step.Kind == TMarkupHitStep::hsImage;
          const bool Across = Image ? Step.Left < X && X < Step.Right : Step.Left <= X && X <= Step.Right;
          if (!Across) break;
          const bool Within = Step.Top < Y && Y < Step.Bottom;
          if (Image && !Within) break;
          LineHit = true;
          if (!Within) break;
          Results.HitHref = Layout.Anchors[size_t(Step.Anchor - 1)].Href;
          Pending = true;
          if (Step.Placed) {
            PieceHit = true;
            PieceTop = Step.LineTop;
            SpanLeft = Step.SpanLeft;
            SpanRight = Step.SpanRight;
          }
          break;
        }
        case TMarkupHitStep::hsOpen:
          PendingRect.Left = int32_t(Step.Left);
          PendingRect.Top = Step.Top;
          break;
        case TMarkupHitStep::hsClose: {
          if (!Pending) break;
          PendingRect.Bottom = Step.Bottom;
          PendingRect.Right = int32_t(Step.Right);
          const bool Earlier = PendingRect.Top != Step.Top;
          if (Earlier) {
            // The anchor began on an earlier line: its rectangle covers this line's part.
            PendingRect.Left = Step.LineLeft;
            PendingRect.Top = Step.Top;
          }
          TRect Box = PendingRect;
          if (!Earlier) Box.Left = AddClamped(Step.LineLeft, PendingRect.Left);
          TRect Bounds = Box;
          Results.HitPlaced = Step.Placed && PieceHit && PieceTop == Step.Top;
          if (Results.HitPlaced) {
            // Where the hit lay on a piece: the stretch of the anchor's pieces around it.
            const int32_t Left = AddClamped(Step.LineLeft, SpanLeft);
            const int32_t Right = AddClamped(Step.LineLeft, SpanRight);
            PendingRect.Left = Step.RightToLeft ? SubClamped(Step.LineWidth, SpanRight) : SpanLeft;
            PendingRect.Right = Right;
            Box = TRect{Left, PendingRect.Top, Right, PendingRect.Bottom};
            Bounds = Box;
            if (Step.HasSpans) {
              Bounds.Left = std::min(Bounds.Left, AddClamped(Step.LineLeft, Step.SpanLeft));
              Bounds.Right = std::max(Bounds.Right, AddClamped(Step.LineLeft, Step.SpanRight));
            }
          }
          Results.HitBox = Box;
          Results.HitBounds = Bounds;
          Results.HitRect = PendingRect;
          Results.HitAnchor = Step.Anchor;
          Pending = false;
          break;
        }
      }
    }
    if (LineHit && Line.BandTop < Y && Y < Line.BandBottom) Hit = true;
  }
  Results.HitPending = Pending;
  Results.PendingRect = PendingRect;
  Results.Hit = Hit;
  if (Layout.Error) std::rethrow_exception(Layout.Error);
  return Hit;
}
