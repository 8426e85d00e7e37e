/*
 * Builds the list widgets that the benchmarks measure and keeps the filled ones in one static
 * holder. An accessor fills its list on the first call, shows it and returns the same object
 * afterwards, so a benchmark's changes stay visible to the next one that asks for it. Filling
 * comes before showing, so no paint falls between the additions.
 */
#include "bench/list/ListFixtures.h"

#include <QApplication>

#include "bench/DemoItems.h"

namespace {

struct TLists {
  std::unique_ptr<TZendry> MillionZendry, HundredZendry, DuplicatesZendry;
  std::unique_ptr<TPeerList> MillionPeer, HundredPeer, MillionCachedPeer;
  std::unique_ptr<TPeerListView> MillionPeerView;
  std::unique_ptr<TZendry> FourMillionZendry;
};
TLists& Lists() {
  static TLists L;
  return L;
}

// One image list serves every TZendry made here. The lists are given its address, so it has to
// outlive them.
TImageList& Images() {
  static TImageList List = DemoImages();
  return List;
}

// First is the index that Items' entry 0 got in List, so the texts must already be added. Zero
// entries are skipped and leave the item as it was added.
void SetFlags(TZendry& List, const TListItems& Items, int32_t First) {
  for (int32_t I = 0; I < Items.Count(); ++I) {
    if (Items.Header[size_t(I)]) List.SetItemHeader(First + I, true);
    if (Items.Level[size_t(I)]) List.SetItemLevel(First + I, Items.Level[size_t(I)]);
  }
}

std::unique_ptr<TZendry> Filled(const TListItems& Items) {
  auto List = NewDemoZendry();
  AddBulk(*List, Items, true);
  ShowList(*List);
  return List;
}

std::unique_ptr<TPeerList> FilledPeer(const TListItems& Items, bool Cached = false) {
  auto List = std::make_unique<TPeerList>(Cached);
  List->AddBulk(Items);
  ShowList(*List);
  return List;
}

}  // namespace

std::unique_ptr<TZendry> NewDemoZendry() {
  auto List = std::make_unique<TZendry>();
  List->SetFont(DemoFont());
  List->SetHover(true);
  List->SetHoverColor(clInfoBk);
  List->SetHoverFontColor(clRed);
  List->SetParamColor(clGreen);
  List->SetParamHint(true);
  List->SetShadowColor(clSilver);
  List->SetShadowOffset(1);
  List->SetImages(&Images());
  List->SetItemHeight(ItemHeight);
  List->SetShowHint(true);
  List->resize(ListWidth, ListHeight);
  return List;
}

void AddOneByOne(TZendry& List, const TListItems& Items, bool Flags) {
  // Read before the additions: with 100 items already there, the flags of entry 3 go to item 103.
  const int32_t First = List.Count();
  for (const std::string& Text : Items.Markup) List.Items().Add(Text);
  if (Flags) SetFlags(List, Items, First);
}

void AddBulk(TZendry& List, const TListItems& Items, bool Flags) {
  const int32_t First = List.Count();
  List.Items().BeginUpdate();
  for (const std::string& Text : Items.Markup) List.Items().Add(Text);
  // Inside the update bracket, so that texts and flags make up one bulk change.
  if (Flags) SetFlags(List, Items, First);
  List.Items().EndUpdate();
}

void ShowList(QWidget& List) {
  List.resize(ListWidth, ListHeight);
  List.show();
  Settle();
}

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

TZendry& MillionZendry() {
  if (!Lists().MillionZendry) Lists().MillionZendry = Filled(Million());
  return *Lists().MillionZendry;
}
TZendry& HundredZendry() {
  if (!Lists().HundredZendry) Lists().HundredZendry = Filled(Hundred());
  return *Lists().HundredZendry;
}
TPeerList& MillionPeer() {
  if (!Lists().MillionPeer) Lists().MillionPeer = FilledPeer(Million());
  return *Lists().MillionPeer;
}
TPeerList& HundredPeer() {
  if (!Lists().HundredPeer) Lists().HundredPeer = FilledPeer(Hundred());
  return *Lists().HundredPeer;
}

TPeerList& MillionCachedPeer() {
  if (!Lists().MillionCachedPeer) Lists().MillionCachedPeer = FilledPeer(Million(), true);
  return *Lists().MillionCachedPeer;
}

TPeerListView& MillionPeerView() {
  if (!Lists().MillionPeerView) {
    Lists().MillionPeerView = std::make_unique<TPeerListView>();
    Lists().MillionPeerView->SetItems(Million());
    ShowList(*Lists().MillionPeerView);
  }
  return *Lists().MillionPeerView;
}

TZendry& FourMillionZendry() {
  if (!Lists().FourMillionZendry) {
    auto List = NewDemoZendry();
    List->Items().BeginUpdate();
    for (int32_t I = 0; I < FourMillionItems; ++I) {
      const TListItem Item = ListItemAt(I, FourMillionItems);
      List->Items().Add(Item.Markup);
      if (Item.Header) List->SetItemHeader(I, true);
      if (Item.Level) List->SetItemLevel(I, Item.Level);
    }
    List->Items().EndUpdate();
    ShowList(*List);
    Lists().FourMillionZendry = std::move(List);
  }
  return *Lists().FourMillionZendry;
}

TZendry& DuplicatesZendry() {
  if (!Lists().DuplicatesZendry) Lists().DuplicatesZendry = Filled(Million());
  return *Lists().DuplicatesZendry;
}

// Assigning an empty holder deletes each list, so references handed out earlier dangle. Static
// destruction would come too late for widgets, which need the application alive. An accessor
// called afterwards would build its list anew.
void DestroyLists() { Lists() = TLists{}; }
