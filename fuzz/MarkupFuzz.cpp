// Fuzz target of the markup engine on the fixed-metric recording canvas:
// DrawMarkup in its three modes and both call forms, a kept layout's paint
// and hit test against them, properties that tie one
// text's calls together (DrawProperties.h), and the text operations against
// their reference versions (TextOracles.h).
//
// Input layout: the first OptionBytes bytes choose the call (missing ones
// read as 0), the rest is the markup text.
//   0  flags: 1 Hover, 2 KeepColors, 4 Selected, 8 ScaleImages, 16 pass the
//      image list, 32 hover colours none, 64 external leading, 128 bold font
//   1  rectangle width (signed)         2  rectangle height (signed)
//   3  rectangle left (signed)          4  rectangle top (signed)
//   5  hit-test X from the left (signed)  6  hit-test Y from the top (signed)
//      Each of 1..6 counts in units: width and X in 4 pixels, the others in
//      1, or all in 258 pixels (up to 32767) with byte 12's wide bit.
//   7  FocusAnchor + 1 (low nibble), HoverAnchor + 1 (high nibble)
//   8  ShadowOffset (signed)            9  image scale byte
//   10 font size byte                   11 new parameter value: its length
//      (low 5 bits) taken from the text's end; 128 keeps any "<" in it
//   12 ranges: bit 0 wide rectangles; bits 1-3 ImageScale: byte 9 / 16, its
//      negative, NaN, +infinity, -infinity, byte 9 * 1e300, the double of
//      bytes 17-24, byte 9 * 1e-310; bits 4-5 font size: byte 10 mod 40 - 4,
//      the int32 of bytes 13-16, INT32_MAX - byte 10, INT32_MIN + byte 10;
//      bit 6 a canvas clip of 256 x 256 from 32 pixels above and left of the
//      block's corner, as a window shows part of a list
//   13-16 a font size                   17-24 an ImageScale (bits of a double)
//   25 length of the slices searched for   26 where the searched slice starts
//   27 letter-case flips of slices and hrefs   28 where in-place unwrapping starts
//   29 line length of the remaining-text walk  30 which anchors are hit-tested
//
// Every property checked aborts the run when violated, so libFuzzer reports it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/DrawProperties.h"
#include "fuzz/FixedCanvasDraw.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/TextOracles.h"
#include "zendry/markup/MarkupLayout.h"
#include "zendry/markup/MarkupMath.h"
#include "zendry/markup/MarkupProblems.h"
#include "zendry/markup/MarkupText.h"

namespace {

constexpr size_t OptionBytes = 31;
using TInput = TFuzzBytes<OptionBytes>;

const TImageList& FuzzImages() {
  static const TImageList Images = [] {
    TImageList List(16, 16);
    for (uint32_t I = 0; I < 3; ++I) List.Add(TBitmap(16, 16, 0xFF000000u | I));
    return List;
  }();
  return Images;
}

double ImageScale(const TInput& In) {
  const double Byte = In.Byte(9);
  switch ((In.Byte(12) >> 1) & 7) {
    case 1: return -Byte / 16;
    case 2: return std::numeric_limits<double>::quiet_NaN();
    case 3: return std::numeric_limits<double>::infinity();
    case 4: return -std::numeric_limits<double>::infinity();
    case 5: return Byte * 1e300;
    case 6: return In.Double(17);
    case 7: return Byte * 1e-310;
    default: return Byte / 16;
  }
}

int32_t FontSize(const TInput& In) {
  switch ((In.Byte(12) >> 4) & 3) {
    case 1: return In.Int32(13);
    case 2: return std::numeric_limits<int32_t>::max() - In.Byte(10);
    case 3: return std::numeric_limits<int32_t>::min() + In.Byte(10);
    default: return int32_t(In.Byte(10) % 40) - 4;
  }
}

TFuzzDraw ReadCall(const TInput& In) {
  const bool Wide = In.Byte(12) & 1;
  auto Extent = [&](size_t I, int32_t NarrowUnit) {
    return Wide ? std::clamp(In.Signed(I) * 258, -32767, 32767) : In.Signed(I) * NarrowUnit;
  };
  const uint8_t Flags = In.Byte(0);
  TFuzzDraw Call;
  Call.Text = In.Text();
  const int32_t Left = Extent(3, 1), Top = Extent(4, 1);
  Call.Rect = TRect{Left, Top, Left + Extent(1, 4), Top + Extent(2, 1)};

  TMarkupOptions& O = Call.Options;
  O.Images = (Flags & 16) ? &FuzzImages() : nullptr;
  O.X = Left + Extent(5, 4);
  O.Y = Top + Extent(6, 1);
  O.FocusAnchor = int32_t(In.Byte(7) & 15) - 1;
  O.HoverAnchor = int32_t(In.Byte(7) >> 4) - 1;
  O.Hover = (Flags & 1) != 0;
  O.KeepColors = (Flags & 2) != 0;
  O.Selected = (Flags & 4) != 0;
  O.ScaleImages = (Flags & 8) != 0;
  O.ParamColor = clGreen;
  O.HoverColor = (Flags & 32) ? clNone : clInfoBk;
  O.HoverFontColor = (Flags & 32) ? clNone : clRed;
  O.ShadowColor = clSilver;
  O.ShadowOffset = In.Signed(8);
  O.ImageScale = ImageScale(In);

  Call.Font.Name = "Fixed";
  Call.Font.Color = clWindowText;
  Call.Font.Size = FontSize(In);
  Call.Font.Style.Set(fsBold, (Flags & 128) != 0);
  Call.ExternalLeading = (Flags & 64) ? 1 : 0;
  if (In.Byte(12) & 64) {
    const int32_t ClipLeft = SubClamped(Left, 32), ClipTop = SubClamped(Top, 32);
    Call.Clip = TRect{ClipLeft, ClipTop, AddClamped(ClipLeft, 256), AddClamped(ClipTop, 256)};
  }
  return Call;
}

bool IsDrawing(TCallKind Kind) { return Kind != ckSetClip; }

// The three modes through the options form, and hit-testing again through
// the positional form: the same implementation, the same results.
void CheckCallForms(const TFuzzDraw& Call) {
  RunDraw(Call, maPaint);
  const TMarkupResults Measured = RunDraw(Call, maMeasure).Results;
  Check(!Measured.Hit && Measured.HitAnchor == -1, "measuring hits nothing");
  for (const TRecordedCall& Recorded : FuzzCanvas().Calls) Check(!IsDrawing(Recorded.Kind), "measuring draws nothing");
  const TDrawOutcome HitOutcome = RunDraw(Call, maHitTest);
  const TMarkupResults& Hit = HitOutcome.Results;

  TFixedMetricCanvas& Canvas = PrepareCanvas(Call);
  const TMarkupOptions& O = Call.Options;
  std::string HitHref(UnchangedHref), PlainText, FocusHref;
  int32_t MaxWidth = 0, TotalHeight = 0, AnchorCount = 0, HitAnchor = -1;
  TRect HitRect = UnchangedRect;
  bool Result = false;
  bool Failed = false;
  try {
    Result = DrawMarkup(Canvas, Call.Text, Call.Rect, O.Images, O.X, O.Y, O.FocusAnchor, O.HoverAnchor, O.ShadowOffset,
                        true, false, O.ScaleImages, O.KeepColors, O.Selected, O.Hover, O.ImageScale, O.ParamColor,
                        O.HoverColor, O.HoverFontColor, O.ShadowColor, HitHref, PlainText, FocusHref, MaxWidth,
                        TotalHeight, AnchorCount, HitAnchor, HitRect);
  } catch (const EInvalidGraphic&) {
    Failed = true;
  }
  Check(Failed == HitOutcome.Failed, "both forms of the call fail alike");
  if (Failed) return;
  Check(Result == Hit.Hit && HitHref == Hit.HitHref && HitAnchor == Hit.HitAnchor && HitRect == Hit.HitRect,
        "both forms of the call hit the same");
  Check(PlainText == Hit.PlainText && FocusHref == Hit.FocusHref && MaxWidth == Hit.MaxWidth &&
            TotalHeight == Hit.TotalHeight && AnchorCount == Hit.AnchorCount,
        "both forms of the call give the same results");
}

bool SameCall(const TRecordedCall& A, const TRecordedCall& B) {
  return A.Kind == B.Kind && A.Text == B.Text && A.Rect == B.Rect && A.Placement == B.Placement && A.Font == B.Font &&
         A.BrushColor == B.BrushColor && A.BrushStyle == B.BrushStyle && A.PenColor == B.PenColor &&
         A.Index == B.Index && A.BitmapSize == B.BitmapSize && A.Origin == B.Origin && A.Clip == B.Clip;
}

// A layout made once, with the default paint options, paints with the
// call's options exactly as DrawMarkup paints, and hit-tests at the call's
// point as DrawMarkup's hit test finds: the paint options move nothing.
void CheckKeptLayout(const TFuzzDraw& Call) {
  const TDrawOutcome Painted = RunDraw(Call, maPaint);
  const std::vector<TRecordedCall> Expected = FuzzCanvas().Calls;
  const TMarkupLayout Layout = LayoutMarkup(PrepareCanvas(Call), Call.Text, Call.Rect, Call.Options);
  TFixedMetricCanvas& Canvas = PrepareCanvas(Call);
  bool Failed = false;
  try {
    PaintMarkup(Canvas, Layout, Call.Options);
  } catch (const EInvalidGraphic&) {
    Failed = true;
  }
  Check(Failed == Painted.Failed, "a kept layout fails to paint as DrawMarkup does");
  Check(Canvas.Calls.size() == Expected.size() &&
            std::equal(Expected.begin(), Expected.end(), Canvas.Calls.begin(), SameCall),
        "a kept layout paints as DrawMarkup does");
  if (!Failed) Check(Layout.FocusHref(Call.Options.FocusAnchor) == Painted.Results.FocusHref, "the same FocusHref");

  const TMarkupResults Hit = RunDraw(Call, maHitTest).Results;
  TMarkupResults Kept;
  Kept.HitHref = std::string(UnchangedHref);
  Kept.HitRect = UnchangedRect;
  try {
    HitTestMarkup(Layout, Call.Options.X, Call.Options.Y, Kept);
  } catch (const EInvalidGraphic&) {
    return;
  }
  Check(Kept.Hit == Hit.Hit && Kept.HitHref == Hit.HitHref && Kept.HitAnchor == Hit.HitAnchor &&
            Kept.HitRect == Hit.HitRect,
        "a kept layout is hit as DrawMarkup is");
}

class TTagRecorder : public TTagObserver {
 public:
  std::vector<TMarkupTagAt> Taken;
  void TagTaken(size_t Offset, TTagKind Kind) override { Taken.push_back(TMarkupTagAt{Offset, Kind}); }
};

// The markup check on every input: nothing fails, every problem lies inside
// the text and says so on one bounded line, and the check takes the tags a
// measuring DrawMarkup call takes at unbounded width, "<" for "<".
void CheckMarkupProblems(std::string_view Text) {
  const std::vector<TMarkupProblem> Problems = MarkupProblems(Text);
  Check(Problems.size() <= 2 * Text.size() + 1, "the problems are not more than the text is long");
  for (const TMarkupProblem& Problem : Problems) {
    Check(Problem.Offset < Text.size(), "every problem lies inside the text");
    Check(!Problem.Message.empty() && Problem.Message.size() < 600, "every message is one bounded line");
    Check(Problem.Message.find('\n') == std::string::npos, "every message is one line");
  }
  for (const TMarkupImageSource& Image : MarkupImageSources(Text)) Check(Image.Offset < Text.size(), "image inside");

  // A huge indent or font may end a line even at unbounded width, and a line end
  // unwraps one "<#" group more: the readings then differ by design.
  if (Text.find("<#") != std::string_view::npos && (PosText("IND", Text) > 0 || PosText("size", Text) > 0)) return;
  TFixedMetricCanvas& Canvas = FuzzCanvas();
  Canvas.Calls.clear();
  TMarkupOptions Options;
  TMarkupResults Results;
  TTagRecorder Recorder;
  try {
    DrawMarkup(Canvas, Text, TRect{0, 0, INT32_MAX, 16}, maMeasure, Options, Results);
  } catch (const EInvalidGraphic&) {
    return;  // the engine stopped at an unreadable image
  }
  Check(MarkupTags(Text) == Recorder.Taken, "the check and the engine take the same tags");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const TInput In(Data, Size);
  const TFuzzDraw Call = ReadCall(In);
  CheckCallForms(Call);
  CheckKeptLayout(Call);
  CheckDrawConsistency(Call, In.Byte(30));

  TTextOracleBytes Bytes;
  Bytes.SliceLength = In.Byte(25);
  Bytes.SliceAt = In.Byte(26);
  Bytes.CaseFlips = In.Byte(27);
  Bytes.UnwrapFrom = In.Byte(28);
  Bytes.MarkEvery = In.Byte(29);
  Bytes.NewValue = In.Byte(11);
  CheckPrimitives(Bytes, In.Text());
  // The plain-string walk beside the cursor erases from its front at every
  // step, which is quadratic: long texts are walked over their first 8 KB.
  CheckRemainingText(Bytes, In.Text().substr(0, 8192));
  CheckParameters(Bytes, In.Text());
  CheckMarkupProblems(In.Text());
  return 0;
}
