#include "fuzz/DrawProperties.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceText.h"
#include "fuzz/TextConditions.h"
#include "zendry/markup/MarkupMath.h"

namespace {

// The text colour of the anchor under test: no markup colour can be this
// (markup gives RGB colours and system colours only), so a run drawn in it
// belongs to that anchor.
constexpr TColor AnchorMarker = 0x0A5A5A5Au;

// Far from the ends of the 32-bit range, where geometry saturates and two
// lines or runs could share a position.
constexpr int64_t SafeExtent = int64_t(1) << 29;
bool Safe(int64_t Value) { return Value > -SafeExtent && Value < SafeExtent; }

// A shadow is drawn just before its run: the same text in the shadow colour,
// moved by the shadow offset.
bool IsShadow(const std::vector<TRecordedCall>& Calls, size_t I, const TMarkupOptions& Options) {
  if (I + 1 >= Calls.size()) return false;
  const TRecordedCall& Shadow = Calls[I];
  const TRecordedCall& Run = Calls[I + 1];
  const int32_t D = Options.ShadowOffset;
  return Run.Kind == ckRun && Run.Text == Shadow.Text && Shadow.Font.Color == Options.ShadowColor &&
         Shadow.Rect == TRect{AddClamped(Run.Rect.Left, D), AddClamped(Run.Rect.Top, D), AddClamped(Run.Rect.Right, D),
                              AddClamped(Run.Rect.Bottom, D)};
}

// The text runs that painting drew (no shadows, no list bullets), in order.
std::vector<TRecordedCall> DrawnRuns(const std::vector<TRecordedCall>& Calls, const TMarkupOptions& Options) {
  std::vector<TRecordedCall> Runs;
  for (size_t I = 0; I < Calls.size(); ++I)
    if (Calls[I].Kind == ckRun && Calls[I].Placement == tpBottomLeft && !IsShadow(Calls, I, Options))
      Runs.push_back(Calls[I]);
  return Runs;
}

TMarkupResults HitAt(TFuzzDraw Call, int32_t X, int32_t Y) {
  Call.Options.X = X;
  Call.Options.Y = Y;
  return RunDraw(Call, maHitTest).Results;
}

// Paints with anchor K (from 1) alone highlighted in the marker colour and
// focused, which reports its href, then hit-tests its runs.
void CheckAnchorRuns(const TFuzzDraw& Whole, int32_t K, bool FlatLines) {
  TFuzzDraw Call = Whole;
  Call.Options.Hover = true;
  Call.Options.HoverAnchor = K;
  Call.Options.HoverFontColor = AnchorMarker;
  Call.Options.KeepColors = false;
  Call.Options.FocusAnchor = K - 1;
  const TDrawOutcome Painted = RunDraw(Call, maPaint);
  if (Painted.Failed) return;
  const std::string& Href = Painted.Results.FocusHref;

  std::vector<TRecordedCall> Runs;
  for (const TRecordedCall& Run : DrawnRuns(FuzzCanvas().Calls, Call.Options))
    if (Run.Font.Color == AnchorMarker) Runs.push_back(Run);
  // The first, a middle and the last run of the anchor.
  std::vector<size_t> Picked;
  for (const size_t I : {size_t(0), Runs.size() / 2, Runs.size() - 1})
    if (I < Runs.size() && std::find(Picked.begin(), Picked.end(), I) == Picked.end()) Picked.push_back(I);
  for (const size_t I : Picked) {
    const TRecordedCall& Run = Runs[I];
    const TSize Cell = MeasureInFont(Run.Font, Run.Text, Call.ExternalLeading);
    const TRect& R = Run.Rect;
    if (Cell.cx < 2 || !Safe(R.Left) || !Safe(int64_t(R.Left) + Cell.cx) || !Safe(R.Top) || !Safe(R.Bottom)) continue;

    // The run's cell counts from its line's top, where painting put the
    // rectangle's top.
    const int32_t X = R.Left + Cell.cx / 2;
    const TMarkupResults Centre = HitAt(Call, X, R.Top + Cell.cy / 2);
    Check(Centre.HitHref == Href, "the hit test at the centre of an anchor run finds the anchor's href");
    Check(Centre.HitAnchor == -1 || Centre.HitAnchor >= K, "the anchor hit is the run's or one closed after it");
    if (!FlatLines || R.Bottom - R.Top != Cell.cy) continue;

    // Lines of one font height: the band is open, so the line's top row and
    // the row below it hit nothing, and the rows just inside hit the anchor;
    // so does the run's left edge.
    for (const int32_t Y : {R.Top, R.Bottom}) {
      const TMarkupResults Edge = HitAt(Call, X, Y);
      Check(!Edge.Hit && Edge.HitHref == UnchangedHref && Edge.HitAnchor == -1,
            "a point on a line's top or bottom edge hits no anchor");
    }
    if (Cell.cy >= 3) {
      for (const int32_t Y : {R.Top + 1, R.Bottom - 1}) {
        const TMarkupResults Inside = HitAt(Call, X, Y);
        Check(Inside.Hit && Inside.HitHref == Href, "a point just inside an anchor's line band hits it");
      }
    }
    const TMarkupResults LeftEdge = HitAt(Call, R.Left, R.Top + Cell.cy / 2);
    Check(LeftEdge.HitHref == Href, "a point on an anchor run's left edge hits it");
  }
}

// Painting the whole text lays out what measuring did, and draws only what
// PlainText holds; for texts whose lines both passes read alike.
void CheckPaintAgainstMeasure(const TFuzzDraw& Whole, const TMarkupResults& M, const TMarkupResults& P) {
  Check(P.MaxWidth == M.MaxWidth, "measuring and painting give the same MaxWidth");
  Check(P.TotalHeight == M.TotalHeight, "measuring and painting lay out the same lines");
  Check(P.PlainText == M.PlainText, "measuring and painting give the same PlainText");
  Check(P.AnchorCount == M.AnchorCount, "measuring and painting count the same anchors");

  // Every run painting drew is in PlainText, in order, on a line of the text.
  size_t At = 0;
  int32_t LineTop = Whole.Rect.Top;
  for (const TRecordedCall& Run : DrawnRuns(FuzzCanvas().Calls, Whole.Options)) {
    // A piece of an Arabic word that a tag cuts is drawn with a zero-width
    // joiner at the cut, and a piece of neutrals at a right-to-left level
    // after a right-to-left mark; the text holds neither.
    std::string_view Text = Run.Text;
    constexpr std::string_view Mark = "\xE2\x80\x8F";
    if (Text.substr(0, Mark.size()) == Mark) Text.remove_prefix(Mark.size());
    constexpr std::string_view Joiner = "\xE2\x80\x8D";
    if (Text.substr(0, Joiner.size()) == Joiner) Text.remove_prefix(Joiner.size());
    if (Text.size() >= Joiner.size() && Text.substr(Text.size() - Joiner.size()) == Joiner)
      Text.remove_suffix(Joiner.size());
    const size_t Found = P.PlainText.find(Text, At);
    Check(Found != std::string::npos, "PlainText holds every run that painting drew, in order");
    At = Found + Text.size();
    Check(Run.Rect.Top >= LineTop && Run.Rect.Top < int64_t(Whole.Rect.Top) + P.TotalHeight,
          "runs are drawn line by line, from the top, within the text's height");
    LineTop = Run.Rect.Top;
  }
}

}  // namespace

void CheckDrawConsistency(const TFuzzDraw& Call, uint8_t AnchorChoice) {
  const TDrawOutcome Measured = RunDraw(Call, maMeasure);
  if (Measured.Failed) return;
  const TMarkupResults& M = Measured.Results;
  // A rectangle tall enough for every line: painting then processes the
  // lines that measuring did.
  const int64_t Bottom = int64_t(Call.Rect.Top) + 2 * int64_t(M.TotalHeight) + 2;
  // Geometry that reached the 32-bit limit saturates and no longer adds up
  // the same way in both passes.
  if (!Safe(M.TotalHeight) || !Safe(M.MaxWidth) || !Safe(Call.Rect.Top) || !Safe(Bottom)) return;
  TFuzzDraw Whole = Call;
  Whole.Rect.Bottom = int32_t(Bottom);

  const TDrawOutcome Painted = RunDraw(Whole, maPaint);
  if (Painted.Failed) return;
  const TMarkupResults& P = Painted.Results;
  if (PassesReadAlike(Call.Text)) CheckPaintAgainstMeasure(Whole, M, P);

  if (M.AnchorCount <= 0 || AnchorsMisplaced(Call.Text)) return;
  const bool FlatLines = OneFontSize(Call.Text) && Call.ExternalLeading == 0;
  const int32_t Checked = std::min<int32_t>(M.AnchorCount, 3);
  for (int32_t N = 0; N < Checked; ++N)
    CheckAnchorRuns(Whole, 1 + (AnchorChoice + N) % M.AnchorCount, FlatLines);
}
