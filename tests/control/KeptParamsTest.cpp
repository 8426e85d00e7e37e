// The parameters a list reports (ItemParamCount, ItemParam: what the
// parameter focus and the accessible links read) come off the layouts it
// keeps, made by painting, by a hit test or by the question itself, and moved
// when the list scrolls. They must be what laying the item out afresh in its
// text rectangle gives, as the control read them before it kept layouts: that
// path is written out here, beside the list's, over a table of items, in
// both layout directions, before and after a scroll.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/control/ControlFixtures.h"
#include "tests/support/WidgetPixels.h"
#include "zendry/control/TZendry.h"
#include "zendry/markup/MarkupLayout.h"

namespace {

std::string ParamText(const TItemParam& P) {
  return P.Href + " \"" + P.Text + "\" frame " + RectText(P.Frame) +
         (P.Hit ? " hit " + RectText(P.HitRect) : " no hit");
}

// --- The fresh path: the item laid out for the question alone ----------------------------------

TRect United(const TRect& A, const TRect& B) {
  if (A.IsEmpty()) return B;
  if (B.IsEmpty()) return A;
  return TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
               std::max(A.Bottom, B.Bottom)};
}

TMarkupLayout FreshLayout(TZendry& List, int32_t Index) {
  TMarkupLayoutOptions Options;
  Options.Images = List.Images();
  Options.LayoutDirection = List.layoutDirection() == Qt::RightToLeft ? tdRightToLeft : tdLeftToRight;
  TMarkupLayout Layout = LayoutMarkup(List.Canvas(), List.ItemText(Index), List.TextRect(Index), Options);
  if (Layout.Error) std::rethrow_exception(Layout.Error);
  return Layout;
}

int32_t FreshCount(TZendry& List, int32_t Index) { return FreshLayout(List, Index).AnchorCount; }

bool FreshParam(TZendry& List, int32_t Index, int32_t Anchor, TItemParam& Param) {
  if (Anchor < 0) return false;
  const TMarkupLayout Layout = FreshLayout(List, Index);
  if (Anchor >= Layout.AnchorCount || size_t(Anchor) >= Layout.Anchors.size()) return false;
  const TMarkupAnchor& Laid = Layout.Anchors[size_t(Anchor)];
  const TRect Rect = List.TextRect(Index);
  Param = TItemParam{};
  Param.Href = Layout.FocusHref(Anchor);
  Param.Text = Laid.Text;
  for (const TRect& Frame : Laid.Frames) Param.Frame = United(Param.Frame, Frame);
  const TRect Last = Laid.Frames.empty() ? TRect{} : Laid.Frames.back();
  if (Last.IsEmpty()) return true;
  TMarkupResults Hit;
  Hit.HitRect = Rect;
  Hit.HitBox = Rect;
  const bool Hits = HitTestMarkup(Layout, int32_t((int64_t(Last.Left) + Last.Right) / 2),
                                  int32_t((int64_t(Last.Top) + Last.Bottom) / 2), Hit);
  if (Hits && (Hit.HitAnchor == Anchor + 1 || (Hit.HitAnchor == -1 && Anchor == Layout.AnchorCount - 1))) {
    Param.Hit = true;
    Param.HitRect = List.layoutDirection() == Qt::RightToLeft ? Hit.HitBox : Hit.HitRect;
    if (Param.Href.empty()) Param.Href = Hit.HitHref;
  }
  return true;
}

// Everything one path reports of item Index: the count, then each anchor
// from -1 to two past the count (or what it raised).
template <typename TCount, typename TParam>
std::string Report(TCount&& Count, TParam&& Param) {
  std::string Out;
  try {
    const int32_t N = Count();
    Out = "count " + std::to_string(N) + "\n";
    for (int32_t A = -1; A <= N + 1; ++A) {
      TItemParam P;
      P.Href = "untouched";
      Out += std::to_string(A) + ": " + (Param(A, P) ? ParamText(P) : "none " + P.Href) + "\n";
    }
  } catch (const EInvalidGraphic&) {
    Out += "raised\n";
  }
  return Out;
}

class KeptParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    const QString Bad = Dir.filePath("bad.png");
    QFile File(Bad);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("not an image at all");
    File.close();
    Images.Add(TBitmap(16, 16, 0xFF00A000u));
    Texts = {
        "Case : <A href=\"case\">Desktop</A>",
        "<A href=\"a\">one</A> and <A href=\"b\">two</A><BR>next: <A href=\"c\">three four</A>",
        "Over <A href=\"w\">the end<BR>of a line</A> tail",
        "<A href=\"pic\"><IMG src=\"idx:0\"></A> an image alone",
        "<A href=\"long\">first<BR>second<BR>third<BR>fourth</A> after",
        "Words that run on <A href=\"x\">and on past the width of the row</A> <A href=\"y\">y</A>",
        "A header with <A href=\"h\">a value</A>",
        "A level item: <A href=\"lv\">deeper</A> <A href=\"lv2\">two</A>",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D <A href=\"he\">\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D</A> end",
        "Broken <IMG src=\"file://" + Bad.toStdString() + "\"> <A href=\"bad\">image</A>",
        "x <A href=\"e\"></A> y",
        "plain text",
    };
  }

  void Build(TZendry& List, Qt::LayoutDirection Direction) {
    TFont Font;
    Font.Name = "DejaVu Sans";
    Font.Size = 8;
    List.SetFont(Font);
    List.SetItemHeight(30);
    List.SetImages(&Images);
    List.setLayoutDirection(Direction);
    for (const std::string& Text : Texts) List.Items().Add(Text);
    List.SetItemHeader(6, true);
    List.SetItemLevel(7, 2);
    ShowSettled(List, 230, 250);
  }

  // The list's report and the fresh one for every item.
  static void ExpectFreshResults(TZendry& List) {
    for (int32_t I = 0; I < List.Count(); ++I) {
      SCOPED_TRACE("item " + std::to_string(I) + " \"" + std::string(List.ItemText(I)) + "\"");
      const std::string Fresh = Report([&] { return FreshCount(List, I); },
                                       [&](int32_t A, TItemParam& P) { return FreshParam(List, I, A, P); });
      const std::string Kept = Report([&] { return List.ItemParamCount(I); },
                                      [&](int32_t A, TItemParam& P) { return List.ItemParam(I, A, P); });
      EXPECT_EQ(Kept, Fresh);
    }
  }

  QTemporaryDir Dir;
  TImageList Images{16, 16};
  std::vector<std::string> Texts;
};

TEST_F(KeptParamsTest, ParamsAreThoseOfAFreshLayout) {
  for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(Direction == Qt::RightToLeft ? "right to left" : "left to right");
    TZendry List;
    Build(List, Direction);
    // Asked before anything is painted: the questions lay the items out.
    ExpectFreshResults(List);
    // Painted with a current item: the paint's layouts serve.
    List.SetItemIndex(1);
    List.Invalidate();
    Shown(*List.viewport());
    ExpectFreshResults(List);
    // Scrolled by a row and by a few, and back: the kept layouts are moved.
    for (const int32_t Top : {1, 3, 0}) {
      SCOPED_TRACE("top " + std::to_string(Top));
      List.SetTopIndex(Top);
      Shown(*List.viewport());
      ExpectFreshResults(List);
    }
  }
}

}  // namespace
