#pragma once
// The lists the benchmarks work on: TZendry set up as the demo's form sets
// its list (329 x 153, the demo's colours, image list, hover and hints, items
// of 16 pixels in DejaVu Sans 8 pt), and the peer beside it, both shown as
// windows of Qt's offscreen platform. The filled lists are made once, when
// first asked for, and kept for every benchmark that only reads them.

#include <memory>

#include "bench/list/ListItems.h"
#include "bench/list/PeerList.h"
#include "zendry/control/TZendry.h"

inline constexpr int ListWidth = 329;
inline constexpr int ListHeight = 153;

std::unique_ptr<TZendry> NewDemoZendry();
// Each item's text, with the demo's header flags and levels when Flags.
void AddOneByOne(TZendry& List, const TListItems& Items, bool Flags);
void AddBulk(TZendry& List, const TListItems& Items, bool Flags);
// Shows the list at the demo's size and lets its first paints happen.
void ShowList(QWidget& List);
// Lets pending events and paints happen.
void Settle();

// Filled with the demo's flags and shown.
TZendry& MillionZendry();
TZendry& HundredZendry();
TPeerList& MillionPeer();
TPeerList& HundredPeer();
// The competent peers: the QListWidget whose delegate keeps its documents,
// and the QListView over a vector-backed model with that delegate.
TPeerList& MillionCachedPeer();
TPeerListView& MillionPeerView();
// Four million items with the demo's flags, shown; the texts are made one
// at a time (ListItemAt), not kept.
TZendry& FourMillionZendry();
// Another million, for the benchmarks that change the list.
TZendry& DuplicatesZendry();
// Before the application goes.
void DestroyLists();
