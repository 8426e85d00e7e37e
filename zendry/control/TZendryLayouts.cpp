// TZendry: the layouts kept for the items that show (KeptLayouts.h). Painting,
// the hit test and everything that asks where an item's parameters are read
// an item's layout from here; it is laid out only when none is kept for what
// the item is now. A scroll moves the kept layouts of the rows that stay in
// view to their new tops instead of laying them out again.
#include <QWidget>

#include "toolkit/qt/QtBitmapCache.h"
#include "zendry/control/TZendry.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupText.h"

namespace {

// Rows kept beyond those that show, for a scroll of a few rows or a pointer
// that moves over the rows just painted.
constexpr size_t KeptMargin = 16;

// A file on disk may change at any time: a text that names one is laid out
// afresh at every question, which looks at the file again, and never kept.
bool NamesImageFile(std::string_view Text) {
  return Text.find("//") != std::string_view::npos && PosText("file://", Text) != 0;
}

}  // namespace

TLayoutBasis TZendry::LayoutBasis(const TCanvas& C, const TRect& R) const {
  TLayoutBasis Basis;
  Basis.Rect = R;
  Basis.Options.Images = FImages;
  Basis.Options.LayoutDirection = ItemDirection();
  Basis.Font = C.Font();
  if (FImages) {
    Basis.ImageWidth = FImages->Width();
    Basis.ImageHeight = FImages->Height();
    Basis.ImageCount = FImages->Count();
  }
  Basis.Ratio = viewport()->devicePixelRatioF();
  Basis.SourcesRead = TBitmapCache::Instance().Reads();
  return Basis;
}

const TMarkupLayout& TZendry::ItemLayout(int32_t Index, TCanvas& C, const TRect& R,
                                         const TMarkupPaintOptions& Appearance) {
  const std::string_view Text = ItemText(Index);
  TLayoutBasis Basis = LayoutBasis(C, R);
  if (NamesImageFile(Text)) return FKeptLayouts.Unkept(LayoutMarkup(C, Text, R, Basis.Options, Appearance));
  if (const TMarkupLayout* Kept = FKeptLayouts.Find(Index, Text, Basis)) return *Kept;
  return LayOutAndKeep(Index, C, R, Appearance, std::move(Basis));
}

const TMarkupLayout& TZendry::LayOutAndKeep(int32_t Index, TCanvas& C, const TRect& R,
                                            const TMarkupPaintOptions& Appearance, TLayoutBasis&& Basis) {
  TMarkupLayout Layout = FKeptLayouts.TakeSpare();
  LayoutMarkupInto(Layout, C, ItemText(Index), R, Basis.Options, Appearance);
  // Laying out may have read an image source for the first time.
  Basis.SourcesRead = TBitmapCache::Instance().Reads();
  const int32_t Shown = VisibleItemCount() + 1;
  return FKeptLayouts.Keep(Index, std::move(Layout), Basis, TopIndex(), TopIndex() + Shown,
                           size_t(Shown) + KeptMargin);
}

void TZendry::PaintItemMarkup(int32_t Index, TCanvas& C, const TRect& R, const TMarkupPaintOptions& Paint) {
  const std::string_view Text = ItemText(Index);
  if (NamesImageFile(Text)) return PaintMarkup(C, ItemLayout(Index, C, R, Paint), Paint);
  TLayoutBasis Basis = LayoutBasis(C, R);
  if (const TMarkupLayout* Kept = FKeptLayouts.Find(Index, Text, Basis)) return PaintKept(C, *Kept, Paint);
  if (FKeptLayouts.FirstSight(Index, Text, Basis)) {
    // Drawn as its layout would draw it (the same walk), without keeping it.
    TMarkupOptions Options;
    static_cast<TMarkupLayoutOptions&>(Options) = Basis.Options;
    static_cast<TMarkupPaintOptions&>(Options) = Paint;
    TMarkupResults Results;
    DrawMarkup(C, Text, R, maPaint, Options, Results);
    return;
  }
  PaintKept(C, LayOutAndKeep(Index, C, R, Paint, std::move(Basis)), Paint);
}

void TZendry::PaintKept(TCanvas& C, const TMarkupLayout& Kept, const TMarkupPaintOptions& Paint) {
  TPaintRecord* Record = FKeptLayouts.RecordOf(Kept);
  if (!Record) return PaintMarkup(C, Kept, Paint);
  // The same calls as the last paint, where it was one with these options
  // from this canvas state; else the paint, recorded.
  if (Record->Serves(Kept, Paint, C)) return Record->Replay(C);
  Record->Paint(C, Kept, Paint);
}

void TZendry::ForgetLayouts() { FKeptLayouts.Clear(); }
