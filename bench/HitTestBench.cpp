// Finding the anchor under the pointer in the six demo items that have one:
// DrawMarkup with HitTestOnly, laying the item out afresh each time as the
// list does on every pointer move, against QTextDocument's layout anchorAt on
// a fresh document per item and on cached documents.
#include <QAbstractTextDocumentLayout>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BenchRegistry.h"
#include "bench/HitPoints.h"
#include "bench/ItemDocument.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

struct TAnchorItem {
  const TDemoItem* Item;
  TPoint Ours;
  QPointF Theirs;
};

std::vector<TAnchorItem> FindAnchorItems(std::string& Why) {
  std::vector<TAnchorItem> Items;
  for (const TDemoItem& Item : DemoItems()) {
    if (Item.Href.empty()) continue;
    const auto Ours = DrawMarkupHitPoint(Item.Markup, DemoOptions(), Item.Href);
    auto Document = NewItemDocument(Item);
    const auto Theirs = DocumentHitPoint(*Document, Item.Href);
    if (!Ours || !Theirs) {
      Why = (Ours ? "QTextDocument" : "DrawMarkup") + std::string(" finds no anchor \"") + Item.Href + "\"";
      return {};
    }
    Items.push_back({&Item, *Ours, *Theirs});
  }
  return Items;
}

// The items with an anchor and a point on it for each engine, found once; an
// empty list (with the reason in Why) when either engine finds no anchor.
const std::vector<TAnchorItem>& AnchorItems(std::string& Why) {
  static std::string FoundWhy;
  static const std::vector<TAnchorItem> Items = FindAnchorItems(FoundWhy);
  Why = FoundWhy;
  return Items;
}

void HitDrawMarkup(benchmark::State& State) {
  std::string Why;
  const auto& Items = AnchorItems(Why);
  if (Items.empty()) return State.SkipWithError(Why.c_str());
  TItemSurface& S = Surface();
  S.ResetCanvas();
  TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    for (const TAnchorItem& A : Items) {
      Options.X = A.Ours.X;
      Options.Y = A.Ours.Y;
      TMarkupResults Results;
      benchmark::DoNotOptimize(DrawMarkup(S.Canvas, A.Item->Markup, ItemRect(), maHitTest, Options, Results));
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Items.size()));
}

void HitFreshDocument(benchmark::State& State) {
  std::string Why;
  const auto& Items = AnchorItems(Why);
  if (Items.empty()) return State.SkipWithError(Why.c_str());
  for (auto _ : State) {
    for (const TAnchorItem& A : Items) {
      QTextDocument Document;
      SetUpItemDocument(Document, *A.Item);
      benchmark::DoNotOptimize(Document.documentLayout()->anchorAt(A.Theirs));
    }
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Items.size()));
}

void HitCachedDocument(benchmark::State& State) {
  std::string Why;
  const auto& Items = AnchorItems(Why);
  if (Items.empty()) return State.SkipWithError(Why.c_str());
  std::vector<std::unique_ptr<QTextDocument>> Documents;
  for (const TAnchorItem& A : Items) Documents.push_back(NewItemDocument(*A.Item));
  for (auto _ : State) {
    for (size_t I = 0; I < Items.size(); ++I)
      benchmark::DoNotOptimize(Documents[I]->documentLayout()->anchorAt(Items[I].Theirs));
  }
  State.SetItemsProcessed(int64_t(State.iterations()) * int64_t(Items.size()));
}

}  // namespace

void RegisterHitTestBenchmarks() {
  benchmark::RegisterBenchmark(bnHitDrawMarkup, HitDrawMarkup);
  benchmark::RegisterBenchmark(bnHitFreshDocument, HitFreshDocument);
  benchmark::RegisterBenchmark(bnHitCachedDocument, HitCachedDocument);
}
