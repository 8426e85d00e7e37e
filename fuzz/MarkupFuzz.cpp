// Fuzz target of the markup engine: DrawMarkup in its three modes, the text
// primitives, and the parameter text operations, on one input.
//
// Input layout: the first OptionBytes bytes choose the call (missing ones
// read as 0), the rest is the markup text.
//   0  flags: 1 Hover, 2 KeepColors, 4 Selected, 8 ScaleImages, 16 pass the
//      image list, 32 hover colours none, 64 external leading, 128 bold font
//   1  rectangle width / 4 (signed)     2  rectangle height (signed)
//   3  rectangle left (signed)          4  rectangle top (signed)
//   5  hit-test X / 4 (signed, from the left)  6  hit-test Y (signed, from the top)
//   7  FocusAnchor + 1 (low nibble), HoverAnchor + 1 (high nibble)
//   8  ShadowOffset (signed)            9  ImageScale * 16
//   10 font size + 4 (mod 40, so 0 and negative sizes occur)
//   11 new parameter value: its length (low 5 bits) taken from the text's end;
//      128 keeps any "<" in it
//
// Every property checked aborts the run when violated, so libFuzzer reports it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupColor.h"
#include "zendry/markup/MarkupText.h"
#include "zendry/markup/ParamText.h"

namespace {

constexpr size_t OptionBytes = 12;

void Check(bool Holds, const char* What) {
  if (Holds) return;
  std::fprintf(stderr, "markup_fuzz: property violated: %s\n", What);
  std::abort();
}

int32_t Signed(uint8_t Byte) { return int32_t(int8_t(Byte)); }

const TImageList& FuzzImages() {
  static const TImageList Images = [] {
    TImageList List(16, 16);
    for (uint32_t I = 0; I < 3; ++I) List.Add(TBitmap(16, 16, 0xFF000000u | I));
    return List;
  }();
  return Images;
}

// The canvas of every call: one for the whole run, as building one (its icon
// lists) costs more than a call. Each call starts it afresh: no recorded
// calls, no clip, the pen at the origin, the font and brush from the input;
// a few files and resources that image tags can name, two of which exist but
// cannot be read.
TFixedMetricCanvas& FuzzCanvas() {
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

TFixedMetricCanvas& PrepareCanvas(uint8_t Flags, uint8_t FontByte) {
  TFixedMetricCanvas& Canvas = FuzzCanvas();
  Canvas.SetClipRect(std::nullopt);
  Canvas.MoveTo(0, 0);
  Canvas.SetPenColor(clBlack);
  Canvas.Calls.clear();
  Canvas.ExternalLeading = (Flags & 64) ? 1 : 0;
  TFont Font;
  Font.Name = "Fixed";
  Font.Color = clWindowText;
  Font.Size = int32_t(FontByte % 40) - 4;
  Font.Style.Set(fsBold, (Flags & 128) != 0);
  Canvas.SetFont(Font);
  Canvas.SetBrushColor(clWindow);
  Canvas.SetBrushStyle(bsSolid);
  return Canvas;
}

bool IsDrawing(TCallKind Kind) { return Kind != ckSetClip; }

// One DrawMarkup call through the options form. The canvas's font and brush
// must be as they were on entry when it returns, and also when the toolkit's
// invalid-bitmap error leaves it (the only error it may let through).
TMarkupResults Draw(std::string_view Text, const TRect& Rect, TMarkupAction Action, const TMarkupOptions& Options,
                    uint8_t Flags, uint8_t FontByte) {
  TFixedMetricCanvas& Canvas = PrepareCanvas(Flags, FontByte);
  const TFont EntryFont = Canvas.Font();
  const TColor EntryBrush = Canvas.BrushColor();
  TMarkupResults Results;
  Results.HitHref = "\x01unchanged";
  Results.HitRect = TRect{-7, -7, -7, -7};
  try {
    const bool Hit = DrawMarkup(Canvas, Text, Rect, Action, Options, Results);
    Check(Hit == Results.Hit, "the result is Results.Hit");
  } catch (const EInvalidGraphic&) {
  }
  Check(Canvas.Font() == EntryFont, "the canvas font is restored");
  Check(Canvas.BrushColor() == EntryBrush && Canvas.BrushStyle() == bsSolid, "the canvas brush is restored");
  if (Results.HitAnchor == -1) Check(Results.HitRect == TRect{-7, -7, -7, -7}, "HitRect is written only with HitAnchor");
  return Results;
}

void FuzzDrawMarkup(const uint8_t* Options, std::string_view Text) {
  const uint8_t Flags = Options[0];
  const int32_t Left = Signed(Options[3]);
  const int32_t Top = Signed(Options[4]);
  const TRect Rect{Left, Top, Left + 4 * Signed(Options[1]), Top + Signed(Options[2])};

  TMarkupOptions Call;
  Call.Images = (Flags & 16) ? &FuzzImages() : nullptr;
  Call.X = Left + 4 * Signed(Options[5]);
  Call.Y = Top + Signed(Options[6]);
  Call.FocusAnchor = int32_t(Options[7] & 15) - 1;
  Call.HoverAnchor = int32_t(Options[7] >> 4) - 1;
  Call.Hover = (Flags & 1) != 0;
  Call.KeepColors = (Flags & 2) != 0;
  Call.Selected = (Flags & 4) != 0;
  Call.ScaleImages = (Flags & 8) != 0;
  Call.ParamColor = clGreen;
  Call.HoverColor = (Flags & 32) ? clNone : clInfoBk;
  Call.HoverFontColor = (Flags & 32) ? clNone : clRed;
  Call.ShadowColor = clSilver;
  Call.ShadowOffset = Signed(Options[8]);
  Call.ImageScale = Options[9] / 16.0;

  Draw(Text, Rect, maPaint, Call, Flags, Options[10]);
  const TMarkupResults Measured = Draw(Text, Rect, maMeasure, Call, Flags, Options[10]);
  Check(!Measured.Hit && Measured.HitAnchor == -1, "measuring hits nothing");
  for (const TRecordedCall& Recorded : FuzzCanvas().Calls) Check(!IsDrawing(Recorded.Kind), "measuring draws nothing");
  // Hit-testing through both forms of the call: the same implementation.
  const TMarkupResults Hit = Draw(Text, Rect, maHitTest, Call, Flags, Options[10]);

  TFixedMetricCanvas& Positional = PrepareCanvas(Flags, Options[10]);
  std::string HitHref = "\x01unchanged", PlainText, FocusHref;
  int32_t MaxWidth = 0, TotalHeight = 0, AnchorCount = 0, HitAnchor = -1;
  TRect HitRect{-7, -7, -7, -7};
  bool Result = false;
  bool Failed = false;
  try {
    Result = DrawMarkup(Positional, Text, Rect, Call.Images, Call.X, Call.Y, Call.FocusAnchor, Call.HoverAnchor,
                        Call.ShadowOffset, true, false, Call.ScaleImages, Call.KeepColors, Call.Selected, Call.Hover,
                        Call.ImageScale, Call.ParamColor, Call.HoverColor, Call.HoverFontColor, Call.ShadowColor,
                        HitHref, PlainText, FocusHref, MaxWidth, TotalHeight, AnchorCount, HitAnchor, HitRect);
  } catch (const EInvalidGraphic&) {
    Failed = true;
  }
  if (!Failed) {
    Check(Result == Hit.Hit && HitHref == Hit.HitHref && HitAnchor == Hit.HitAnchor && HitRect == Hit.HitRect,
          "both forms of the call hit the same");
    Check(PlainText == Hit.PlainText && FocusHref == Hit.FocusHref && MaxWidth == Hit.MaxWidth &&
              TotalHeight == Hit.TotalHeight && AnchorCount == Hit.AnchorCount,
          "both forms of the call give the same results");
  }
}

void FuzzPrimitives(std::string_view Text) {
  const std::string_view Half = Text.substr(0, Text.size() / 2);
  const std::string_view Rest = Text.substr(Half.size());

  // PosText finds a true occurrence, and StartsText agrees with it at the start.
  const int32_t At = PosText(Half.substr(0, 8), Rest);
  Check(At == 0 || (At >= 1 && size_t(At) - 1 + Half.substr(0, 8).size() <= Rest.size()), "PosText within the text");
  if (At > 0) Check(PosText(Half.substr(0, 8), Rest.substr(size_t(At) - 1)) == 1, "PosText finds its match again");
  Check(StartsText(Half.substr(0, 8), Rest) == (PosText(Half.substr(0, 8), Rest) == 1), "StartsText is PosText == 1");

  // Decoding shortens or keeps the run; the appending form agrees.
  const std::string Decoded = DecodeEntities(Text);
  Check(Decoded.size() <= Text.size(), "decoding never lengthens a run");
  std::string Appended = "x";
  if (DecodeEntitiesInto(Text, Appended))
    Check(Appended == "x" + Decoded, "DecodeEntitiesInto appends the decoded run");
  else
    Check(Appended == "x" && Decoded == Text, "DecodeEntitiesInto declines only an unchanged run");

  int32_t Value = 0;
  const bool Whole = TryMarkupInteger(Half, Value);
  Check(Value == MarkupInteger(Half), "TryMarkupInteger sets MarkupInteger's value");
  if (Whole) Check(!Half.empty(), "an empty text is no integer");

  const std::string Unwrapped = UnwrapHashTag(Text);
  Check(Unwrapped.size() + 2 >= Text.size() && Unwrapped.size() <= Text.size(), "unwrapping removes at most two bytes");
  std::string InPlace(Text);
  const bool Changed = UnwrapHashTagInPlace(InPlace, 0);
  Check(InPlace == Unwrapped && Changed == (Text.find("<#") != std::string_view::npos),
        "unwrapping in place agrees");

  const TColor Fallback = 0x00ABCDEF;
  for (const std::string_view Value : {Half.substr(0, 24), Rest.substr(0, 24)}) {
    const TColor Color = ParseMarkupColor(Value, Fallback);
    Check(Color == Fallback || Color <= 0x00FFFFFF || IsSystemColor(Color), "a colour is the fallback, RGB or system");
  }
}

bool StartsWithAnchorClose(std::string_view Text, size_t At) {
  return At + 3 <= Text.size() && Text[At] == '<' && Text[At + 1] == '/' && (Text[At + 2] == 'A' || Text[At + 2] == 'a');
}

void FuzzParameters(uint8_t ValueByte, std::string_view Text) {
  // The href of the first anchor of the text, so that one is found at times.
  std::string_view Href = "x";
  if (const int32_t At = PosText("href=\"", Text)) {
    const size_t Start = size_t(At) - 1 + 6;
    const size_t End = Text.find('"', Start);
    if (End != std::string_view::npos) Href = Text.substr(Start, End - Start);
  }
  std::string NewValue(Text.substr(Text.size() - std::min<size_t>(Text.size(), ValueByte & 31)));
  if (!(ValueByte & 128)) std::erase(NewValue, '<');

  const TParamMatch Match = FindParamValue(Text, Href);
  if (Match.Found) {
    Check(Match.HrefPos >= 1 && Match.ValuePos > Match.HrefPos, "the value follows its href");
    Check(PosText("href=\"", Text.substr(size_t(Match.HrefPos) - 1)) == 1, "HrefPos is where href=\" begins");
    Check(Text.substr(size_t(Match.ValuePos) - 1, Match.Value.size()) == Match.Value, "ValuePos is where the value is");
    Check(Match.Value.find('<') == std::string::npos, "a value holds no <");
  } else {
    Check(Match.Value.empty() && Match.HrefPos == 0, "nothing found, nothing reported");
  }

  std::string Replaced(Text);
  const bool Done = ReplaceParamValue(Replaced, Href, NewValue);
  if (!Done) {
    Check(Replaced == Text, "a value not replaced leaves the text unchanged");
  } else {
    Check(Match.Found, "only a found anchor is replaced");
    const size_t ValueStart = size_t(Match.ValuePos) - 1;
    const TParamMatch Again = FindParamValue(Replaced, Href);
    Check(Again.Found && Again.HrefPos == Match.HrefPos, "the replaced anchor is found again");
    if (StartsWithAnchorClose(Text, ValueStart + Match.Value.size())) {
      // The value stood before its closing tag: exactly it was rewritten.
      Check(Replaced == std::string(Text.substr(0, ValueStart)) + NewValue +
                            std::string(Text.substr(ValueStart + Match.Value.size())),
            "only the value is rewritten");
      if (NewValue.find('<') == std::string::npos)
        Check(Again.Value == NewValue, "a replaced value without < is found again");
      else
        Check(Again.Value == NewValue.substr(0, NewValue.find('<')), "a replaced value is found up to its <");
    } else {
      // The value is wrapped in tags: the new one went before the closing tag,
      // and the value still reads as before.
      Check(Replaced.size() == Text.size() - Match.Value.size() + NewValue.size(), "only the value's place changes");
      Check(Replaced.compare(0, ValueStart, Text.substr(0, ValueStart)) == 0, "the text before the value stays");
      Check(Again.Value == Match.Value, "a wrapped value reads as before");
    }
  }

  // ReplaceFirst of a slice of the text.
  const std::string_view Old = Text.substr(Text.size() / 3, ValueByte & 7);
  const std::string Result = ReplaceFirst(Text, Old, NewValue);
  const size_t OldAt = Old.empty() ? std::string_view::npos : Text.find(Old);
  if (OldAt == std::string_view::npos)
    Check(Result == Text, "ReplaceFirst without an occurrence keeps the text");
  else
    Check(Result == std::string(Text.substr(0, OldAt)) + NewValue + std::string(Text.substr(OldAt + Old.size())),
          "ReplaceFirst replaces the first occurrence");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  uint8_t Options[OptionBytes] = {};
  const size_t Given = Size < OptionBytes ? Size : OptionBytes;
  for (size_t I = 0; I < Given; ++I) Options[I] = Data[I];
  const std::string_view Text(reinterpret_cast<const char*>(Data) + Given, Size - Given);

  FuzzDrawMarkup(Options, Text);
  FuzzPrimitives(Text);
  FuzzParameters(Options[11], Text);
  return 0;
}
