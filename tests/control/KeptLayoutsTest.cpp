// The layouts the control keeps must never show or hit what an item no longer
// is. A list is painted and hit-tested (so that it keeps its layouts), then
// one thing its layouts depend on changes; the next hit test at every point
// of a grid and the next paint must be those of a list built afresh in the
// changed state, which has no layout kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/control/ControlFixtures.h"
#include "tests/control/InteractionFixture.h"
#include "tests/support/WidgetPixels.h"
#include "toolkit/qt/QtBitmapLoader.h"

namespace {

QImage Square(int Size, QRgb Color) {
  QImage Image(Size, Size, QImage::Format_ARGB32);
  Image.fill(Color);
  return Image;
}

TImageList ListOf(int Size, int Count) {
  TImageList List(Size, Size);
  for (int I = 0; I < Count; ++I) {
    TBitmap Image(Size, Size);
    for (int Y = 0; Y < Size; ++Y)
      for (int X = 0; X < Size; ++X) Image.SetPixel(X, Y, 0xFF000000u | uint32_t(0x30 * (I + 1)) << 8);
    List.Add(Image);
  }
  return List;
}

// Everything the test sets on a list, so that a fresh one can be built alike.
struct TListState {
  std::vector<std::string> Texts;
  TFont Font;
  int Width = 260, Height = 130;
  int32_t ItemHeight = 16;
  int32_t Top = 0;
  std::vector<std::pair<int32_t, int32_t>> Levels;
  std::vector<int32_t> Headers;
  TImageList* Images = nullptr;
  bool Sorted = false, Duplicates = true;
  Qt::LayoutDirection Direction = Qt::LeftToRight;
};

class KeptLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    File = Dir.filePath("picture.png");
    ASSERT_TRUE(Square(12, qRgb(200, 0, 0)).save(File));
    State.Texts = {"Case : <U><A href=\"case\">Desktop</A></U>",
                   "<IMG src=\"idx:1\">OS : <A href=\"os\">Yes</A> and <A href=\"more\">more</A>",
                   "<IMG src=\"file://" + File.toStdString() + "\">File : <A href=\"file\">pic</A>",
                   "CPU : <A href=\"cpu\">Pentium 750</A>",
                   "case : <A href=\"dup\">again</A>",
                   "<IMG src=\"idx:3\">Keyboard : <A href=\"keyb\">Cherry</A>",
                   "Name : <A href=\"name\">?</A>"};
    State.Font.Name = "DejaVu Sans";
    State.Font.Size = 8;
    State.Images = &Small;
  }

  static void Build(TZendry& List, const TListState& S) {
    List.SetFont(S.Font);
    List.SetItemHeight(S.ItemHeight);
    List.SetImages(S.Images);
    List.setLayoutDirection(S.Direction);
    List.SetSorted(S.Sorted);
    for (const std::string& Text : S.Texts) List.Items().Add(Text);
    for (const auto& [Item, Level] : S.Levels) List.SetItemLevel(Item, Level);
    for (const int32_t Item : S.Headers) List.SetItemHeader(Item, true);
    List.SetDuplicates(S.Duplicates);
    ShowSettled(List, S.Width, S.Height);
    List.SetTopIndex(S.Top);
  }

  // Every anchor hit at the points of a grid: item, href and rectangle.
  static std::vector<std::string> Hits(TProbeZendry& List) {
    std::vector<std::string> All;
    const int W = List.ClientWidth(), H = List.ClientHeight();
    for (int Y = 1; Y < H; Y += 3)
      for (int X = 1; X < W; X += 3) {
        TRect R;
        std::string Href;
        const int32_t Item = List.ParamAtPos(X, Y, R, Href);
        if (!Href.empty())
          All.push_back(std::to_string(X) + "," + std::to_string(Y) + ": " + std::to_string(Item) + " " + Href + " " +
                        RectText(R) + " anchor " + std::to_string(List.HoverAnchor()));
      }
    return All;
  }

  static QImage Painted(TZendry& List) {
    List.Invalidate();
    return Shown(*List.viewport());
  }

  QTemporaryDir Dir;
  QString File;
  TImageList Small = ListOf(16, 4);
  TImageList Large = ListOf(24, 4);
  TListState State;
};

TEST_F(KeptLayoutsTest, EachChangeIsSeenByTheNextHitTestAndPaint) {
  struct TChange {
    const char* Name;
    std::function<void(TListState&)> Edit;     // the state after the change
    std::function<void(TProbeZendry&, TListState&)> Apply;  // the change made to a list that keeps layouts
  };
  const std::string Replaced = "Case : <A href=\"case\">A much longer value</A> <A href=\"x\">x</A>";
  const TChange Changes[] = {
      {"an item's text", [&](TListState& S) { S.Texts[0] = Replaced; },
       [&](TProbeZendry& L, TListState&) { L.Items().SetStrings(0, Replaced); }},
      {"the font", [](TListState& S) { S.Font.Size = 12; },
       [](TProbeZendry& L, TListState& S) { L.SetFont(S.Font); }},
      {"the client width", [](TListState& S) { S.Width = 150; },
       [](TProbeZendry& L, TListState& S) { L.resize(S.Width, S.Height); }},
      {"the item height", [](TListState& S) { S.ItemHeight = 23; },
       [](TProbeZendry& L, TListState& S) { L.SetItemHeight(S.ItemHeight); }},
      {"the layout direction", [](TListState& S) { S.Direction = Qt::RightToLeft; },
       [](TProbeZendry& L, TListState& S) { L.setLayoutDirection(S.Direction); }},
      {"an item's level", [](TListState& S) { S.Levels.push_back({1, 2}); },
       [](TProbeZendry& L, TListState&) { L.SetItemLevel(1, 2); }},
      {"an item's header flag", [](TListState& S) { S.Headers.push_back(3); },
       [](TProbeZendry& L, TListState&) { L.SetItemHeader(3, true); }},
      {"an insertion at 0",
       [](TListState& S) { S.Texts.insert(S.Texts.begin(), "New : <A href=\"new\">first</A>"); },
       [](TProbeZendry& L, TListState&) { L.Items().Insert(0, "New : <A href=\"new\">first</A>"); }},
      {"a deletion", [](TListState& S) { S.Texts.erase(S.Texts.begin() + 1); },
       [](TProbeZendry& L, TListState&) { L.Items().Delete(1); }},
      {"sorting", [](TListState& S) { S.Sorted = true; },
       [](TProbeZendry& L, TListState&) { L.SetSorted(true); }},
      {"Duplicates", [](TListState& S) { S.Duplicates = false; },
       [](TProbeZendry& L, TListState&) { L.SetDuplicates(false); }},
      {"the image list", [&](TListState& S) { S.Images = &Large; },
       [&](TProbeZendry& L, TListState&) { L.SetImages(&Large); }},
      {"the image list's images", [](TListState& S) { S.Images->Clear(); },
       [](TProbeZendry& L, TListState&) { L.Invalidate(); }},
      {"a file image changed on disk",
       [&](TListState&) { ASSERT_TRUE(Square(30, qRgb(0, 0, 200)).save(File)); },
       // Sources are looked at again after a recheck, which every new
       // painting canvas asks for; the measuring canvas does not.
       [](TProbeZendry&, TListState&) { RecheckBitmapSources(); }},
      {"scrolling",
       [](TListState& S) {
         S.Height = 60;
         S.Top = 2;
       },
       [](TProbeZendry& L, TListState& S) {
         L.resize(S.Width, S.Height);
         L.SetTopIndex(S.Top);
       }},
  };
  for (const TChange& Change : Changes) {
    SCOPED_TRACE(Change.Name);
    SetUp();
    Small = ListOf(16, 4);
    TListState S = State;
    S.Height = 200;
    TProbeZendry Kept;
    Build(Kept, S);
    // Painted and hit everywhere: the layouts are kept now.
    Painted(Kept);
    Hits(Kept);
    Change.Edit(S);
    Change.Apply(Kept, S);
    const std::vector<std::string> KeptHits = Hits(Kept);
    const QImage KeptImage = Painted(Kept);

    TProbeZendry Fresh;
    Build(Fresh, S);
    EXPECT_EQ(KeptHits, Hits(Fresh));
    EXPECT_EQ(KeptImage, Painted(Fresh));
  }
}

}  // namespace

namespace {

// A row painted for the first time is drawn in one walk and keeps no layout;
// painted again, it is laid out and kept, and that paint is recorded; after
// that the record's calls are made again. The paints show the same pixels,
// with and without a current item, and in a list scrolled so that rows come
// into view for the first time.
TEST_F(KeptLayoutsTest, AFirstPaintShowsWhatTheKeptLayoutShows) {
  struct TCase {
    const char* Name;
    std::function<void(TProbeZendry&)> Before;
  } Cases[] = {
      {"as built", [](TProbeZendry&) {}},
      {"with a current item", [](TProbeZendry& L) { L.SetItemIndex(1); }},
      {"scrolled", [](TProbeZendry& L) { L.SetTopIndex(3); }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    TListState S = State;
    S.Height = 60;
    TProbeZendry List;
    Build(List, S);
    C.Before(List);
    const QImage First = Painted(List);
    const QImage Second = Painted(List);
    const QImage Third = Painted(List);
    const QImage Fourth = Painted(List);
    EXPECT_EQ(First, Second);
    EXPECT_EQ(Second, Third);
    EXPECT_EQ(Third, Fourth);
    // A list that was painted and asked about everywhere before (every row kept).
    TProbeZendry Kept;
    Build(Kept, S);
    Painted(Kept);
    Hits(Kept);
    C.Before(Kept);
    Painted(Kept);
    EXPECT_EQ(Painted(Kept), First);
  }
}

}  // namespace
