#pragma once
// One DrawMarkup call on the fixed-metric canvas. At the canvas's 8 pt every
// byte is 6 px wide and a line 13 px high; 20 pt gives 14 px and 29 px.

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/DrawMarkup.h"

struct TDrawHarness {
  TFixedMetricCanvas Canvas;
  TMarkupOptions Options;
  TMarkupResults Results;

  bool Run(std::string_view Text, const TRect& Block, TMarkupAction Action) {
    Canvas.Calls.clear();
    return DrawMarkup(Canvas, Text, Block, Action, Options, Results);
  }
  bool Paint(std::string_view Text, const TRect& Block = Rect(0, 0, 329, 16)) { return Run(Text, Block, maPaint); }
  bool Measure(std::string_view Text, const TRect& Block = Rect(0, 0, 329, 16)) { return Run(Text, Block, maMeasure); }
  bool HitTest(std::string_view Text, int32_t X, int32_t Y, const TRect& Block = Rect(0, 0, 329, 16)) {
    Options.X = X;
    Options.Y = Y;
    return Run(Text, Block, maHitTest);
  }

  // The first run drawn with exactly this text (shadows come first), or null.
  const TRecordedCall* RunOf(std::string_view Text, int Occurrence = 0) const {
    for (const TRecordedCall& Call : Canvas.Calls)
      if (Call.Kind == ckRun && Call.Text == Text && Occurrence-- == 0) return &Call;
    return nullptr;
  }
  // Every run as "text@left,bottom", in drawing order.
  std::vector<std::string> Placed() const {
    std::vector<std::string> Result;
    for (const TRecordedCall& Call : Canvas.Calls)
      if (Call.Kind == ckRun)
        Result.push_back(Call.Text + "@" + std::to_string(Call.Rect.Left) + "," + std::to_string(Call.Rect.Bottom));
    return Result;
  }
  std::vector<TRecordedCall> CallsOf(TCallKind Kind) const {
    std::vector<TRecordedCall> Result;
    for (const TRecordedCall& Call : Canvas.Calls)
      if (Call.Kind == Kind) Result.push_back(Call);
    return Result;
  }
};
