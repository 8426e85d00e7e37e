// A layout made once serves every paint and hit test after it: painting a
// kept layout with any paint options draws what DrawMarkup draws with those
// options, and hit-testing it finds what DrawMarkup's hit test finds, for
// every recorded case. The layout is made with the default paint options,
// not the ones it is painted with, as a control keeping it would.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/records/EngineRecords.h"
#include "tests/records/StoredRecords.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupLayout.h"
#include "zendry/markup/PaintRecord.h"

namespace {

struct TOutcome {
  std::string Calls;
  std::string Results;
  bool Failed = false;
};

// The paint options a kept layout is painted with beside the variant's own.
TMarkupPaintOptions Hovered(int32_t Anchor) {
  TMarkupPaintOptions Paint;
  Paint.Hover = true;
  Paint.HoverAnchor = Anchor;
  Paint.FocusAnchor = Anchor - 1;
  Paint.HoverColor = clYellow;
  Paint.HoverFontColor = clRed;
  Paint.ParamColor = clGreen;
  Paint.ShadowOffset = -2;
  return Paint;
}

TOutcome Draw(const TEngineVariant& V, const std::string& Text, const TMarkupOptions& Options, TMarkupAction Action) {
  TFixedMetricCanvas& Canvas = PrepareRecordCanvas(V);
  TMarkupResults Results;
  TOutcome Outcome;
  bool Hit = false;
  try {
    Hit = DrawMarkup(Canvas, Text, V.Block, Action, Options, Results);
  } catch (const EInvalidGraphic&) {
    Outcome.Failed = true;
  }
  Outcome.Calls = DescribeCalls(Canvas.Calls);
  Outcome.Results = Action == maPaint ? Results.FocusHref : DescribeResults(Results, Hit);
  return Outcome;
}

TOutcome PaintKept(const TEngineVariant& V, const TMarkupLayout& Layout, const TMarkupPaintOptions& Paint) {
  TFixedMetricCanvas& Canvas = PrepareRecordCanvas(V);
  TOutcome Outcome;
  try {
    PaintMarkup(Canvas, Layout, Paint);
  } catch (const EInvalidGraphic&) {
    Outcome.Failed = true;
  }
  Outcome.Calls = DescribeCalls(Canvas.Calls);
  Outcome.Results = Layout.FocusHref(Paint.FocusAnchor);
  return Outcome;
}

std::string DescribeFrame(const TRect& R) {
  return " (" + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom) + ")";
}

// The layout's runs are the text runs a paint with its appearance draws, in
// order, at their places and in their fonts (shadows and list bullets aside);
// each anchor's frames are the focus rectangles a paint focusing it draws.
std::string LayoutMismatch(const TEngineVariant& V, const TMarkupLayout& Layout) {
  TFixedMetricCanvas& Canvas = PrepareRecordCanvas(V);
  try {
    PaintMarkup(Canvas, Layout, V.Options);
  } catch (const EInvalidGraphic&) {
  }
  std::vector<TRecordedCall> Drawn;
  for (const TRecordedCall& Call : Canvas.Calls)
    if (Call.Kind == ckRun && Call.Placement == tpBottomLeft) Drawn.push_back(Call);
  size_t At = 0;
  for (const TMarkupRun& Run : Layout.Runs) {
    if (Run.Shadow) ++At;
    if (At >= Drawn.size()) return "run \"" + Run.Text + "\" not drawn";
    const TRecordedCall& Call = Drawn[At++];
    if (Call.Text != Run.Text || Call.Rect.Left != Run.Rect.Left || Call.Rect.Top != Run.Rect.Top ||
        Call.Rect.Bottom != Run.Baseline || !(Call.Font == Run.Font) || Call.BrushColor != Run.Background)
      return "run \"" + Run.Text + "\" drawn as " + DescribeCalls({Call});
  }
  if (At != Drawn.size()) return "more runs drawn than laid out";
  for (const TMarkupAnchor& Anchor : Layout.Anchors) {
    TMarkupPaintOptions Focused = V.Options;
    Focused.FocusAnchor = Anchor.Number - 1;
    TFixedMetricCanvas& Focus = PrepareRecordCanvas(V);
    try {
      PaintMarkup(Focus, Layout, Focused);
    } catch (const EInvalidGraphic&) {
    }
    std::vector<TRect> Frames;
    for (const TRecordedCall& Call : Focus.Calls)
      if (Call.Kind == ckFocusRect) Frames.push_back(Call.Rect);
    if (Frames != Anchor.Frames) {
      std::string Text = "the frames of anchor " + std::to_string(Anchor.Number) + ": painted";
      for (const TRect& R : Frames) Text += DescribeFrame(R);
      Text += ", laid out";
      for (const TRect& R : Anchor.Frames) Text += DescribeFrame(R);
      return Text;
    }
  }
  return {};
}

TEST(KeptLayout, RunsAndFramesAreWhatThePaintDraws) {
  int Failures = 0;
  for (const TEngineCase& Case : EngineCases(ZENDRY_CORPUS_DIR, GeneratedCases))
    for (const TEngineVariant& V : EngineVariants()) {
      const TMarkupLayout Layout = LayoutMarkup(PrepareRecordCanvas(V), Case.Text, V.Block, V.Options, V.Options);
      const std::string Mismatch = LayoutMismatch(V, Layout);
      if (Mismatch.empty() || ++Failures > 5) continue;
      ADD_FAILURE() << Case.Name << " \"" << Case.Text << "\": " << Mismatch;
    }
  EXPECT_EQ(Failures, 0);
}

TEST(KeptLayout, PaintsAndHitsAsDrawMarkupForEveryCase) {
  int Failures = 0;
  for (const TEngineCase& Case : EngineCases(ZENDRY_CORPUS_DIR, GeneratedCases)) {
    for (const TEngineVariant& V : EngineVariants()) {
      const TMarkupLayout Layout = LayoutMarkup(PrepareRecordCanvas(V), Case.Text, V.Block, V.Options);
      for (const TMarkupPaintOptions& Paint : {static_cast<const TMarkupPaintOptions&>(V.Options), Hovered(1),
                                              Hovered(2)}) {
        TMarkupOptions Options = V.Options;
        static_cast<TMarkupPaintOptions&>(Options) = Paint;
        const TOutcome Expected = Draw(V, Case.Text, Options, maPaint);
        const TOutcome Kept = PaintKept(V, Layout, Paint);
        if (Expected.Calls == Kept.Calls && Expected.Results == Kept.Results && Expected.Failed == Kept.Failed)
          continue;
        if (++Failures > 3) continue;
        ADD_FAILURE() << Case.Name << " \"" << Case.Text << "\" hover " << Paint.HoverAnchor << "\nDrawMarkup:\n"
                      << Expected.Calls << "focus " << Expected.Results << "\nkept layout:\n"
                      << Kept.Calls << "focus " << Kept.Results;
      }
      // Hit tests over the block and a little around it.
      const int32_t StepX = std::max(2, (V.Block.Right - V.Block.Left) / 11);
      for (int32_t Y = V.Block.Top - 2; Y <= V.Block.Top + 40; Y += 5)
        for (int32_t X = V.Block.Left - 2; X <= V.Block.Right + 2; X += StepX) {
          TMarkupOptions Options = V.Options;
          Options.X = X;
          Options.Y = Y;
          const TOutcome Expected = Draw(V, Case.Text, Options, maHitTest);
          TMarkupResults Results;
          bool Failed = false, Hit = false;
          try {
            Hit = HitTestMarkup(Layout, X, Y, Results);
          } catch (const EInvalidGraphic&) {
            Failed = true;
          }
          // DrawMarkup's results beside the hit come from the layout's totals.
          Results.PlainText = Layout.PlainText;
          Results.MaxWidth = Layout.MaxWidth;
          Results.TotalHeight = Layout.TotalHeight;
          Results.AnchorCount = Layout.Error ? 0 : Layout.AnchorCount;
          if (DescribeResults(Results, Hit) == Expected.Results && Failed == Expected.Failed) continue;
          if (++Failures > 3) continue;
          ADD_FAILURE() << Case.Name << " \"" << Case.Text << "\" at " << X << "," << Y << "\nDrawMarkup: "
                        << Expected.Results << "\nkept layout: " << DescribeResults(Results, Hit);
        }
    }
  }
  EXPECT_EQ(Failures, 0);
}

// Texts whose "<#" groups read otherwise the second time a line is walked:
// the line's measuring pass and its pass at its place meet different anchor
// closings, and a focus frame that began before the line starts from what
// the measuring pass left (found by the markup fuzz target).
TEST(KeptLayout, FocusFramesWhereTheTwoPassesMeetDifferentClosings) {
  const std::string Texts[] = {
      "&LT;&gt;&amp;&qu,t;&Amp;#<#<#1>>> <#1 <B>ycolor=\"<#FF0empty.pngFONT> <#12> <#<#lt; "
      "<A href=\"p\">&lt;v&gt;</a> <a HREF=\"q\">w</A>&lt",
      "<#<#1>>> <A href=\"p\">a</A> <#<#lt; <A href=\"q\">b</A></A>",
  };
  for (const std::string& Text : Texts)
    for (const TEngineVariant& V : EngineVariants()) {
      const TMarkupLayout Layout = LayoutMarkup(PrepareRecordCanvas(V), Text, V.Block, V.Options);
      for (int32_t Focus = -1; Focus <= 2; ++Focus) {
        TMarkupOptions Options = V.Options;
        Options.FocusAnchor = Focus;
        const TOutcome Expected = Draw(V, Text, Options, maPaint);
        const TOutcome Kept = PaintKept(V, Layout, Options);
        EXPECT_EQ(Kept.Calls, Expected.Calls) << "block width " << V.Block.Right - V.Block.Left << " focus " << Focus << " \"" << Text << "\"";
        EXPECT_EQ(Kept.Results, Expected.Results);
      }
    }
}

// A recorded paint of a kept layout issues the calls DrawMarkup issues, and
// so does its replay, for every case, variant and paint options; a record
// serves only a paint with the same options from the same canvas state, of
// the layout where it was painted.
TEST(KeptLayout, ARecordedPaintReplaysTheCallsOfDrawMarkup) {
  int Failures = 0;
  for (const TEngineCase& Case : EngineCases(ZENDRY_CORPUS_DIR, GeneratedCases)) {
    for (const TEngineVariant& V : EngineVariants()) {
      TMarkupLayout Layout = LayoutMarkup(PrepareRecordCanvas(V), Case.Text, V.Block, V.Options);
      for (const TMarkupPaintOptions& Paint : {static_cast<const TMarkupPaintOptions&>(V.Options), Hovered(1),
                                              Hovered(2)}) {
        TMarkupOptions Options = V.Options;
        static_cast<TMarkupPaintOptions&>(Options) = Paint;
        const TOutcome Expected = Draw(V, Case.Text, Options, maPaint);
        TPaintRecord Record;
        TFixedMetricCanvas& First = PrepareRecordCanvas(V);
        bool Failed = false;
        try {
          Record.Paint(First, Layout, Paint);
        } catch (const EInvalidGraphic&) {
          Failed = true;
        }
        const std::string Recorded = DescribeCalls(First.Calls);
        // Kept unless it raised or drew a bitmap of its own.
        bool Bitmaps = false;
        for (const TRecordedCall& Call : First.Calls)
          Bitmaps |= Call.Kind == ckDraw || Call.Kind == ckStretchDraw || Call.Kind == ckCopyPixels ||
                     Call.Kind == ckTileBitmap;
        std::string Replayed = Recorded;
        TFixedMetricCanvas& Again = PrepareRecordCanvas(V);
        const bool Serves = Record.Serves(Layout, Paint, Again);
        if (Serves) {
          Record.Replay(Again);
          Replayed = DescribeCalls(Again.Calls);
        }
        if (Recorded == Expected.Calls && Failed == Expected.Failed && Replayed == Recorded &&
            Serves == !(Failed || Bitmaps))
          continue;
        if (++Failures > 3) continue;
        ADD_FAILURE() << Case.Name << " \"" << Case.Text << "\" hover " << Paint.HoverAnchor << " serves " << Serves
                      << "\nDrawMarkup:\n" << Expected.Calls << "recorded:\n" << Recorded << "replayed:\n" << Replayed;
      }
    }
  }
  EXPECT_EQ(Failures, 0);
}

TEST(KeptLayout, ARecordServesTheSamePaintOnly) {
  const std::vector<TEngineVariant> Variants = EngineVariants();
  const TEngineVariant& V = Variants.front();
  TMarkupLayout Layout =
      LayoutMarkup(PrepareRecordCanvas(V), "Case : <U><A href=\"case\">Desktop</A></U>", V.Block, V.Options);
  TPaintRecord Record;
  Record.Paint(PrepareRecordCanvas(V), Layout, V.Options);
  EXPECT_TRUE(Record.Serves(Layout, V.Options, PrepareRecordCanvas(V)));
  struct TCase {
    const char* Name;
    void (*Change)(TMarkupLayout&, TMarkupPaintOptions&, TCanvas&);
  } Cases[] = {
      {"hovered", [](TMarkupLayout&, TMarkupPaintOptions& P, TCanvas&) { P = Hovered(1); }},
      {"selected", [](TMarkupLayout&, TMarkupPaintOptions& P, TCanvas&) { P.Selected = true; }},
      {"focused", [](TMarkupLayout&, TMarkupPaintOptions& P, TCanvas&) { P.FocusAnchor = 0; }},
      {"another parameter colour", [](TMarkupLayout&, TMarkupPaintOptions& P, TCanvas&) { P.ParamColor = clRed; }},
      {"another shadow", [](TMarkupLayout&, TMarkupPaintOptions& P, TCanvas&) { P.ShadowOffset = 3; }},
      {"another brush", [](TMarkupLayout&, TMarkupPaintOptions&, TCanvas& C) { C.SetBrushColor(clHighlight); }},
      {"another pen", [](TMarkupLayout&, TMarkupPaintOptions&, TCanvas& C) { C.SetPenColor(clRed); }},
      {"another font colour",
       [](TMarkupLayout&, TMarkupPaintOptions&, TCanvas& C) {
         TFont Font = C.Font();
         Font.Color = clGrayText;
         C.SetFont(Font);
       }},
      {"another clip", [](TMarkupLayout&, TMarkupPaintOptions&, TCanvas& C) { C.SetClipRect(TRect{0, 0, 5, 5}); }},
      {"the layout moved", [](TMarkupLayout& L, TMarkupPaintOptions&, TCanvas&) { MoveMarkupLayout(L, 16); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TMarkupLayout Changed = Layout;
    TMarkupPaintOptions Paint = V.Options;
    TFixedMetricCanvas& Canvas = PrepareRecordCanvas(V);
    Case.Change(Changed, Paint, Canvas);
    EXPECT_FALSE(Record.Serves(Changed, Paint, Canvas));
  }
}

}  // namespace
