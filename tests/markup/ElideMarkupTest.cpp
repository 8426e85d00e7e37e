// Markup cut with "…" at its rectangle's right edge: exact runs on the
// fixed-metric canvas (every byte 6 pixels wide at 8 pt, continuation bytes 0).
#include <gtest/gtest.h>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/ElideMarkup.h"

namespace {

struct TCut {
  const char* Name;
  const char* Markup;
  int32_t Width;
  const char* Drawn;  // the texts of the runs drawn, joined by "|"
};

std::string DrawnRuns(const TFixedMetricCanvas& Canvas) {
  std::string Out;
  for (const TRecordedCall& Run : Canvas.Runs()) Out += (Out.empty() ? "" : "|") + Run.Text;
  return Out;
}

class ElideTest : public ::testing::TestWithParam<TCut> {};

TEST_P(ElideTest, DrawsWhatFitsAndEndsInAnEllipsis) {
  TFixedMetricCanvas Canvas;
  TMarkupOptions Options;
  TMarkupResults Results;
  DrawMarkupElided(Canvas, GetParam().Markup, TRect{0, 0, GetParam().Width, 13}, maPaint, Options, Results);
  EXPECT_EQ(DrawnRuns(Canvas), GetParam().Drawn);
  for (const TRecordedCall& Run : Canvas.Runs())
    EXPECT_LE(Run.Rect.Left + Canvas.TextWidth(Run.Text), GetParam().Width) << Run.Text;
}

// A line starts one pixel in; "…" is three bytes, one character: 6 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cuts, ElideTest,
    ::testing::Values(TCut{"Fits", "Case Desktop", 73, "Case |Desktop"},
                      TCut{"CutInTheSecondWord", "Case Desktop", 61, "Case |Desk|\xE2\x80\xA6"},
                      TCut{"CutInTheFirstWord", "Case Desktop", 25, "Cas|\xE2\x80\xA6"},
                      TCut{"NoRoomForALetter", "Case Desktop", 8, "\xE2\x80\xA6"},
                      TCut{"CutAfterABoldRun", "<b>Case</b> Desktop", 55, "Case| |Des|\xE2\x80\xA6"},
                      TCut{"LaterRunsDropped", "Case <i>Desk</i> top and more", 49, "Case |De|\xE2\x80\xA6"},
                      // A word ending at the edge leaves no room for "…" after it:
                      // the cut goes back into it, or it stays whole when the line ends there.
                      TCut{"CutBackIntoAWordAtTheEdge", "aaaa bbbb cccc", 61, "aaaa |bbbb|\xE2\x80\xA6"},
                      TCut{"AWordAtTheEdgeThatEndsTheLine", "aaaa bbbb", 55, "aaaa |bbbb"},
                      TCut{"WholeCharactersOnly", "Ca\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 37,
                           "Ca\xC3\xA9\xC3\xA9\xC3\xA9|\xE2\x80\xA6"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Elide, TheEllipsisTakesTheCutRunsFontAndColour) {
  TFixedMetricCanvas Canvas;
  TMarkupOptions Options;
  Options.ParamColor = clGreen;
  TMarkupResults Results;
  DrawMarkupElided(Canvas, "Case <a href=\"case\">Desktop tower</a>", TRect{0, 0, 60, 13}, maPaint, Options,
                   Results);
  const auto Runs = Canvas.Runs();
  ASSERT_FALSE(Runs.empty());
  EXPECT_EQ(Runs.back().Text, "\xE2\x80\xA6");
  EXPECT_EQ(Runs.back().Font.Color, clGreen);
  TMarkupResults Measured;
  DrawMarkupElided(Canvas, "Case <a href=\"case\">Desktop tower</a>", TRect{0, 0, 60, 13}, maMeasure, Options,
                   Measured);
  EXPECT_EQ(Measured.MaxWidth, 18 * 6);
}

TEST(Elide, ACutAnchorIsHitWhereItShowsAndNotUnderTheEllipsis) {
  // "Case " from 1 to 31, then the anchor; the cell ends at 61: "Desk"
  // shows up to 55, "…" from 55 to 61.
  const std::string Markup = "Case <a href=\"case\">Desktop tower</a>";
  const TRect Cell{0, 0, 61, 13};
  struct THit {
    int32_t X;
    const char* Href;
  };
  for (const THit& Hit : {THit{10, ""}, THit{36, "case"}, THit{53, "case"}, THit{58, ""}, THit{70, ""}}) {
    TFixedMetricCanvas Canvas;
    TMarkupOptions Options;
    Options.X = Hit.X;
    Options.Y = 6;
    TMarkupResults Results;
    DrawMarkupElided(Canvas, Markup, Cell, maHitTest, Options, Results);
    EXPECT_EQ(Results.Hit ? Results.HitHref : "", Hit.Href) << "at x " << Hit.X;
    if (Results.Hit) {
      EXPECT_LE(Results.HitRect.Right, 55);
    }
  }
}

}  // namespace
