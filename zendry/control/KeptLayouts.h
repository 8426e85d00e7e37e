#pragma once
// TKeptLayouts: the layouts of the items a control shows (and a bounded
// margin around them), so that a paint, a pointer move, a press or a hint
// query reads an item's layout instead of laying its text out again.
//
// A layout is kept with what it was made for (TLayoutBasis): the item's text,
// its text rectangle (which follows the client width, the item height, the
// scroll position, the level and the header flag), the layout options (the
// image list, the direction), the font's face, size and style, the image
// list's size and count, the device pixel ratio and how many image sources the
// process has read. A text that names an image file is not kept: it is laid
// out at every question, which looks at the file on disk as before. A question with
// any of these different lays the item out again, but for a rectangle moved only
// up or down (a scroll): the kept layout is moved there. The kept layouts follow
// their items through insertions and deletions, and go when the list is
// cleared, re-created, sorted or has its duplicates removed. Each keeps the
// record of its last paint (PaintRecord.h), which a repaint of the row with
// the same options replays instead of walking its markup again.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/graphics/Font.h"
#include "toolkit/graphics/Types.h"
#include "zendry/markup/MarkupLayout.h"
#include "zendry/markup/PaintRecord.h"

struct TLayoutBasis {
  TRect Rect;
  TMarkupLayoutOptions Options;
  TFont Font;  // its colour does not count
  int32_t ImageWidth = 0, ImageHeight = 0, ImageCount = 0;
  double Ratio = 1;
  uint64_t SourcesRead = 0;
  // Everything the same but where the rectangle's top is (its left, right
  // and height the same): a layout of one serves the other, moved.
  bool SameBesideTop(const TLayoutBasis& Other) const;
};

class TKeptLayouts {
 public:
  // The kept layout of item Index for Text and Basis, or null. One kept for
  // a rectangle that differs only in its top (the list scrolled) is moved to
  // Basis's rectangle (MoveMarkupLayout) and serves; null when it cannot be
  // moved exactly (a rectangle near the limits of 32 bits).
  const TMarkupLayout* Find(int32_t Index, std::string_view Text, const TLayoutBasis& Basis);
  // The layout of a text that is not to be kept, held until the next one.
  const TMarkupLayout& Unkept(TMarkupLayout&& Layout) {
    FUnkept = std::move(Layout);
    return FUnkept;
  }
  // Keeps Layout for item Index, letting go of the layouts farthest from the
  // rows First .. Last when more than Capacity are kept. A layout that raised
  // (Error) is not kept. Returns what is kept (or Layout itself).
  const TMarkupLayout& Keep(int32_t Index, TMarkupLayout&& Layout, const TLayoutBasis& Basis, int32_t First,
                            int32_t Last, size_t Capacity);

  // The record of the last paint of Kept, a layout kept here (null for any
  // other): a paint of it with the same options replays what that one drew.
  TPaintRecord* RecordOf(const TMarkupLayout& Kept);

  // A layout to lay the next item out into: the last one let go of, whose
  // strings and lists keep their room (LayoutMarkupInto), or an empty one.
  TMarkupLayout TakeSpare() { return std::exchange(FSpare, TMarkupLayout{}); }

  // Whether item Index, with Text and Basis, is met for the first time: it
  // has no kept layout and was not met since the list last changed. A paint
  // then draws it in one walk (DrawMarkup, which draws what its layout would)
  // and keeps nothing; the item is laid out and kept when it is painted
  // again or asked about. So rows that show once (a jump, a page turned)
  // cost no layout. The sightings are a hint: a stale one only means a row
  // is laid out at its first paint.
  bool FirstSight(int32_t Index, std::string_view Text, const TLayoutBasis& Basis);

  void Inserted(int32_t Index);
  void Deleting(int32_t Index);
  void Clear() {
    FEntries.clear();
    FSightings.clear();
  }
  size_t Size() const { return FEntries.size(); }

 private:
  struct TEntry {
    int32_t Index;
    TLayoutBasis Basis;
    TMarkupLayout Layout;
    TPaintRecord Record;  // the layout's last paint, while it is kept
  };
  std::vector<TEntry> FEntries;
  TMarkupLayout FUnkept;  // the last layout that could not be kept
  TMarkupLayout FSpare;   // the last layout let go of by Keep
  // The items met once and not kept, the oldest first out.
  struct TSighting {
    int32_t Index = -1;
    size_t TextHash = 0;
    TLayoutBasis Basis;
  };
  static constexpr size_t MaxSightings = 128;
  std::vector<TSighting> FSightings;
  size_t FNextSighting = 0;
};
