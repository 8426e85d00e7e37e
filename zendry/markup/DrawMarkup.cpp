/*
 * Both forms of DrawMarkup end in the same WalkMarkup call; the positional one packs its arguments
 * into a TMarkupOptions, calls the other form and copies the results back to the caller's
 * references.
 */
#include "zendry/markup/DrawMarkup.h"

#include <utility>

#include "zendry/markup/LayoutRecord.h"

bool DrawMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect, TMarkupAction Action,
                const TMarkupOptions& Options, TMarkupResults& Results) {
  return WalkMarkup(Canvas, Text, Rect, Action, Options, Results);
}

// The walk fills a local TMarkupResults, so the caller's references are written only once it has
// returned.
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
  // HitHref and HitRect go in as well as out: both are copied back below whether or not an anchor
  // was hit, so without this a miss would replace the caller's values with the defaults of a new
  // TMarkupResults.
  Results.HitHref = HitHref;
  Results.HitRect = HitRect;
  // Measuring wins over hit-testing, as the walk runs no second pass then.
  const TMarkupAction Action = MeasureOnly ? maMeasure : HitTestOnly ? maHitTest : maPaint;
  const bool Hit = DrawMarkup(Canvas, Text, Rect, Action, Options, Results);
  HitHref = std::move(Results.HitHref);
  // Unlike HitHref, the caller's old PlainText and FocusHref are not read, just replaced.
  PlainText = std::move(Results.PlainText);
  FocusHref = std::move(Results.FocusHref);
  MaxWidth = Results.MaxWidth;
  TotalHeight = Results.TotalHeight;
  AnchorCount = Results.AnchorCount;
  HitAnchor = Results.HitAnchor;
  HitRect = Results.HitRect;
  return Hit;
}
