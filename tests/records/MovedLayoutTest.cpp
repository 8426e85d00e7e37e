// A kept layout moved to another top (MoveMarkupLayout, what a list does
// with the layouts of the rows a scroll keeps in view) is the layout made at
// that top: for every recorded case, laid out in the variant's block, moved
// by DY, it holds every place a fresh LayoutMarkup of the moved block holds,
// paints what DrawMarkup draws there and hits what DrawMarkup's hit test hits
// at a grid of points. Near the limits of 32 bits, where the walk cuts places
// short, the move is refused and the layout left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "tests/records/EngineRecords.h"
#include "tests/records/StoredRecords.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupLayout.h"

namespace {

void Put(std::string& Out, const TRect& R) {
  Out += " (" + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom) + ")";
}

// Every place and number a layout keeps, as text.
std::string Places(const TMarkupLayout& L) {
  std::string Out = "block";
  Put(Out, L.Rect);
  Out += " max " + std::to_string(L.MaxWidth) + " total " + std::to_string(L.TotalHeight) + " anchors " +
         std::to_string(L.AnchorCount) + "\n";
  for (const TMarkupLine& Line : L.Lines) {
    Out += "line";
    Put(Out, Line.Rect);
    Out += " band " + std::to_string(Line.BandTop) + ".." + std::to_string(Line.BandBottom) + " w " +
           std::to_string(Line.Width) + " h " + std::to_string(Line.Height) + " steps " +
           std::to_string(Line.FirstStep) + "+" + std::to_string(Line.StepCount) + "\n";
  }
  for (const TMarkupRun& Run : L.Runs) {
    Out += "run \"" + Run.Text + "\"";
    Put(Out, Run.Rect);
    Out += " base " + std::to_string(Run.Baseline) + "\n";
  }
  for (const TMarkupImage& Image : L.Images) {
    Out += "image";
    Put(Out, Image.Rect);
    Out += "\n";
  }
  for (const TMarkupAnchor& Anchor : L.Anchors) {
    Out += "anchor " + std::to_string(Anchor.Number) + (Anchor.Closed ? " closed" : "") + " hit";
    Put(Out, Anchor.HitRect);
    Out += " frames";
    for (const TRect& Frame : Anchor.Frames) Put(Out, Frame);
    Out += "\n";
  }
  for (const TMeasureClose& C : L.MeasureCloses)
    Out += "close " + std::to_string(C.Anchor) + " right " + std::to_string(C.Right) + " " + std::to_string(C.Top) +
           ".." + std::to_string(C.Bottom) + "\n";
  for (const TMarkupHitStep& S : L.HitSteps)
    Out += "step " + std::to_string(int(S.Kind)) + " " + std::to_string(S.Left) + ".." + std::to_string(S.Right) +
           " " + std::to_string(S.Top) + ".." + std::to_string(S.Bottom) + " line " + std::to_string(S.LineLeft) +
           "," + std::to_string(S.LineTop) + " spans " + std::to_string(S.SpanLeft) + ".." +
           std::to_string(S.SpanRight) + " anchor " + std::to_string(S.Anchor) + "\n";
  return Out;
}

TEngineVariant Moved(TEngineVariant V, int32_t DY) {
  V.Block.Top += DY;
  V.Block.Bottom += DY;
  if (V.Clip) {
    V.Clip->Top += DY;
    V.Clip->Bottom += DY;
  }
  return V;
}

struct TPaintOutcome {
  std::string Calls;
  bool Failed = false;
  bool operator==(const TPaintOutcome&) const = default;
};

TPaintOutcome Paint(const TEngineVariant& V, const std::string& Text, const TMarkupLayout* Layout) {
  TFixedMetricCanvas& Canvas = PrepareRecordCanvas(V);
  TPaintOutcome Outcome;
  try {
    if (Layout) {
      PaintMarkup(Canvas, *Layout, V.Options);
    } else {
      TMarkupResults Results;
      DrawMarkup(Canvas, Text, V.Block, maPaint, V.Options, Results);
    }
  } catch (const EInvalidGraphic&) {
    Outcome.Failed = true;
  }
  Outcome.Calls = DescribeCalls(Canvas.Calls);
  return Outcome;
}

// What the hit test at (X, Y) reports, from the layout or from DrawMarkup;
// the totals a DrawMarkup call gives beside the hit come from the layout.
std::string Hit(const TEngineVariant& V, const std::string& Text, const TMarkupLayout* Layout, int32_t X,
                int32_t Y) {
  TMarkupResults Results;
  bool Hit = false;
  try {
    if (Layout) {
      Hit = HitTestMarkup(*Layout, X, Y, Results);
      Results.PlainText = Layout->PlainText;
      Results.MaxWidth = Layout->MaxWidth;
      Results.TotalHeight = Layout->TotalHeight;
      Results.AnchorCount = Layout->Error ? 0 : Layout->AnchorCount;
    } else {
      TMarkupOptions Options = V.Options;
      Options.X = X;
      Options.Y = Y;
      Hit = DrawMarkup(PrepareRecordCanvas(V), Text, V.Block, maHitTest, Options, Results);
    }
  } catch (const EInvalidGraphic&) {
    return "raised";
  }
  return DescribeResults(Results, Hit);
}

TEST(MovedLayout, IsTheLayoutMadeAtTheNewTopForEveryCase) {
  int Failures = 0;
  const auto Fail = [&](const TEngineCase& Case, int32_t DY, const std::string& What, const std::string& Fresh,
                        const std::string& Kept) {
    if (++Failures > 5) return;
    ADD_FAILURE() << Case.Name << " \"" << Case.Text << "\" moved by " << DY << ": " << What << "\nfresh:\n"
                  << Fresh << "\nmoved:\n"
                  << Kept;
  };
  for (const TEngineCase& Case : EngineCases(ZENDRY_CORPUS_DIR, GeneratedCases))
    for (const TEngineVariant& V : EngineVariants())
      for (const int32_t DY : {17, -40, 1000003}) {
        TMarkupLayout Layout = LayoutMarkup(PrepareRecordCanvas(V), Case.Text, V.Block, V.Options);
        if (!MoveMarkupLayout(Layout, DY)) {
          Fail(Case, DY, "refused", "", "");
          continue;
        }
        const TEngineVariant There = Moved(V, DY);
        const TMarkupLayout Fresh = LayoutMarkup(PrepareRecordCanvas(There), Case.Text, There.Block, There.Options);
        if (Places(Fresh) != Places(Layout)) {
          Fail(Case, DY, "places", Places(Fresh), Places(Layout));
          continue;
        }
        const TPaintOutcome Drawn = Paint(There, Case.Text, nullptr);
        const TPaintOutcome Painted = Paint(There, Case.Text, &Layout);
        if (!(Drawn == Painted)) {
          Fail(Case, DY, "paint", Drawn.Calls, Painted.Calls);
          continue;
        }
        // The points of a grid over the lines laid out and a little around them.
        const TRect& B = There.Block;
        const int64_t Bottom = std::min<int64_t>(B.Bottom, int64_t(B.Top) + Fresh.TotalHeight);
        const int32_t StepX = std::max(2, (B.Right - B.Left) / 11);
        const int32_t StepY = int32_t(std::max<int64_t>(2, (Bottom - B.Top + 4) / 9));
        for (int64_t Y = int64_t(B.Top) - 2; Y <= Bottom + 2; Y += StepY)
          for (int32_t X = B.Left - 2; X <= B.Right + 2; X += StepX) {
            const std::string Expected = Hit(There, Case.Text, nullptr, X, int32_t(Y));
            const std::string Found = Hit(There, Case.Text, &Layout, X, int32_t(Y));
            if (Expected != Found)
              Fail(Case, DY, "hit at " + std::to_string(X) + "," + std::to_string(Y), Expected, Found);
          }
      }
  EXPECT_EQ(Failures, 0);
}

// A layout laid out again into the room of another (as the list reuses the
// layouts it lets go of) is the layout made fresh: nothing of what it held
// before stays, whatever that was.
TEST(ReusedLayout, IsTheLayoutMadeFreshForEveryCase) {
  int Failures = 0;
  const std::vector<TEngineCase> Cases = EngineCases(ZENDRY_CORPUS_DIR, GeneratedCases);
  for (const TEngineVariant& V : EngineVariants()) {
    TMarkupLayout Reused;
    for (const TEngineCase& Case : Cases) {
      LayoutMarkupInto(Reused, PrepareRecordCanvas(V), Case.Text, V.Block, V.Options);
      const TMarkupLayout Fresh = LayoutMarkup(PrepareRecordCanvas(V), Case.Text, V.Block, V.Options);
      const bool SameError = bool(Reused.Error) == bool(Fresh.Error);
      const bool Same = SameError && Places(Reused) == Places(Fresh) && Reused.PlainText == Fresh.PlainText &&
                        Reused.Text == Fresh.Text && Paint(V, Case.Text, &Reused) == Paint(V, Case.Text, &Fresh);
      if (Same || ++Failures > 5) continue;
      ADD_FAILURE() << Case.Name << " \"" << Case.Text << "\"\nfresh:\n" << Places(Fresh) << "\nreused:\n"
                    << Places(Reused);
    }
  }
  EXPECT_EQ(Failures, 0);
}

// Where a place of the layout is, or would be, cut to 32 bits, a fresh
// layout differs from a moved one: the move is refused and nothing moves.
TEST(MovedLayout, IsRefusedNearTheLimitsOf32Bits) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  const TEngineVariant V = EngineVariants().front();
  const std::string Text = "<A href=\"a\">one</A><BR>two <A href=\"b\">three</A>";
  struct TCase {
    const char* Name;
    TRect Block;
    int64_t DY;
    bool Moves;
  };
  const TCase Cases[] = {
      {"a block that reaches the bottom limit", {0, Max - 20, 200, Max}, -1000, false},
      {"a block at the top limit", {0, Min, 200, Min + 40}, 1000, false},
      {"a move to beyond the safe extent", {0, 0, 200, 40}, int64_t(MovableExtent), false},
      {"a move beyond 32 bits", {0, 0, 200, 40}, int64_t(Max) * 3, false},
        {"a move to near the edge of the safe extent", {0, 0, 200, 40}, 100 - int64_t(MovableExtent), true},
      {"a move within the safe extent", {0, 100, 200, 140}, int64_t(MovableExtent) - 1000, true},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    TMarkupLayout Layout = LayoutMarkup(PrepareRecordCanvas(V), Text, C.Block, V.Options);
    const std::string Before = Places(Layout);
    ASSERT_EQ(MoveMarkupLayout(Layout, C.DY), C.Moves);
    if (!C.Moves) {
      EXPECT_EQ(Places(Layout), Before);
      continue;
    }
    const TRect There{C.Block.Left, int32_t(C.Block.Top + C.DY), C.Block.Right, int32_t(C.Block.Bottom + C.DY)};
    EXPECT_EQ(Places(Layout), Places(LayoutMarkup(PrepareRecordCanvas(V), Text, There, V.Options)));
  }
}

}  // namespace
