#include "zendry/control/ItemParams.h"

#include <algorithm>

#include "zendry/markup/MarkupLayout.h"

namespace {

TRect United(const TRect& A, const TRect& B) {
  if (A.IsEmpty()) return B;
  if (B.IsEmpty()) return A;
  return TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
               std::max(A.Bottom, B.Bottom)};
}

// The item laid out as it is painted.
TMarkupLayout FreshLayout(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                          TTextDirection Direction) {
  TMarkupLayoutOptions Options;
  Options.Images = Images;
  Options.LayoutDirection = Direction;
  return LayoutMarkup(Canvas, Text, Rect, Options);
}

}  // namespace

TRect ParamRect(const TMarkupResults& Hit, TTextDirection Layout) {
  return Layout == tdRightToLeft ? Hit.HitBox : Hit.HitRect;
}

TRect PickerRect(const TMarkupResults& Hit, TTextDirection Layout, const TRect& TextRect) {
  if (Layout == tdRightToLeft || !Hit.HitPlaced) return ParamRect(Hit, Layout);
  const int64_t Left = int64_t(Hit.HitBox.Left) - TextRect.Left - 1;
  return TRect{int32_t(std::clamp<int64_t>(Left, INT32_MIN, INT32_MAX)), Hit.HitRect.Top, Hit.HitBox.Right,
               Hit.HitRect.Bottom};
}

int32_t CountItemParams(const TMarkupLayout& Layout) {
  // An unreadable image raises here as the paint would.
  if (Layout.Error) std::rethrow_exception(Layout.Error);
  return Layout.AnchorCount;
}

int32_t CountItemParams(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                        TTextDirection Direction) {
  return CountItemParams(FreshLayout(Canvas, Text, Rect, Images, Direction));
}

bool LayoutItemParam(TCanvas& Canvas, std::string_view Text, const TRect& Rect, const TImageList* Images,
                     int32_t Anchor, TItemParam& Param, TTextDirection Direction) {
  if (Anchor < 0) return false;
  return LayoutItemParam(FreshLayout(Canvas, Text, Rect, Images, Direction), Anchor, Param);
}

bool LayoutItemParam(const TMarkupLayout& Layout, int32_t Anchor, TItemParam& Param) {
  if (Anchor < 0) return false;
  if (Layout.Error) std::rethrow_exception(Layout.Error);
  if (Anchor >= Layout.AnchorCount || size_t(Anchor) >= Layout.Anchors.size()) return false;
  const TRect& Rect = Layout.Rect;
  const TTextDirection Direction = Layout.Options.LayoutDirection;
  const TMarkupAnchor& Laid = Layout.Anchors[size_t(Anchor)];

  TItemParam Found;
  Found.Href = Layout.FocusHref(Anchor);
  Found.Text = Laid.Text;
  for (const TRect& Frame : Laid.Frames) Found.Frame = United(Found.Frame, Frame);
  const TRect LastFrame = Laid.Frames.empty() ? TRect{} : Laid.Frames.back();
  if (!LastFrame.IsEmpty()) {
    // A press in the middle of the anchor's last part, hit-tested as the
    // pointer's press is.
    const int32_t X = int32_t((int64_t(LastFrame.Left) + LastFrame.Right) / 2);
    const int32_t Y = int32_t((int64_t(LastFrame.Top) + LastFrame.Bottom) / 2);
    TMarkupResults Hit;
    Hit.HitRect = Rect;
    Hit.HitBox = Rect;
    // An anchor whose closing tag lies beyond the lines that show is hit
    // without a number or a rectangle: the press's rectangle is then the
    // item's text rectangle, as for the pointer.
    const bool Hits = HitTestMarkup(Layout, X, Y, Hit);
    if (Hits && (Hit.HitAnchor == Anchor + 1 || (Hit.HitAnchor == -1 && Anchor == Layout.AnchorCount - 1))) {
      Found.Hit = true;
      Found.HitRect = ParamRect(Hit, Direction);
      Found.PickerRect = PickerRect(Hit, Direction, Rect);
      // An anchor that holds only an image shows no text for its href.
      if (Found.Href.empty()) Found.Href = Hit.HitHref;
    }
  }
  Param = std::move(Found);
  return true;
}
