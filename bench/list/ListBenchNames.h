#pragma once
// The benchmarks of list_bench by name, so that the summary can set each
// beside its peer and its target. Each name ends in the list it ran on.

#include <string>

inline constexpr const char* Ours = "TZendry";
inline constexpr const char* Peer = "QListWidget";
// The competent peers: the delegate that keeps each row's laid-out document,
// and a QListView over a vector-backed model with it.
inline constexpr const char* PeerCached = "QListWidget_cached";
inline constexpr const char* PeerView = "QListView";
inline constexpr const char* Ours4M = "TZendry_4M";
// The bare floor of a viewport paint: per row a fill, drawStaticText and a
// cached check-box pixmap, nothing else.
inline constexpr const char* Floor = "floor";

inline std::string BenchName(const char* What, const char* List) { return std::string("list/") + What + "/" + List; }

// Adding a million items, and the heap they take beyond their text.
inline constexpr const char* bnAddOneByOne = "add_one_by_one";
inline constexpr const char* bnAddBulk = "add_bulk";
inline constexpr const char* bnMemory = "memory";
inline constexpr const char* bnMemoryFlags = "memory_with_flags";
// A full viewport painted with the top, middle or last items of a million in
// view, and a list of 100 items.
inline constexpr const char* bnPaintTop = "paint_top";
inline constexpr const char* bnPaintMiddle = "paint_middle";
inline constexpr const char* bnPaintEnd = "paint_end";
inline constexpr const char* bnPaintHundred = "paint_hundred";
// A pointer move from an anchor of one item onto an anchor of another.
inline constexpr const char* bnPointerMove = "pointer_move";
// The same with an OnParamEnter handler, which asks for the value by href.
inline constexpr const char* bnPointerMoveEnter = "pointer_move_with_OnParamEnter";
// Parameters by href in a million items.
inline constexpr const char* bnGetParamLast = "GetParam_last";
inline constexpr const char* bnSetParamLast = "SetParam_last";
inline constexpr const char* bnSetParamFirst = "SetParam_first";
// Duplicates := False and back to True on a million items, in two locales.
inline constexpr const char* bnDuplicatesOff = "Duplicates_off_en_US";
inline constexpr const char* bnDuplicatesOn = "Duplicates_on_en_US";
inline constexpr const char* bnDuplicatesOffC = "Duplicates_off_C";
// The first paint after a jump to rows never shown before.
inline constexpr const char* bnPaintJump = "paint_after_jump";
// GetParam and SetParam of the last item right after an insertion at index 0
// (the insertion not timed).
inline constexpr const char* bnGetParamAfterInsert = "GetParam_last_after_insert_at_0";
inline constexpr const char* bnSetParamAfterInsert = "SetParam_last_after_insert_at_0";
// One Page Down with its scroll and repaint.
inline constexpr const char* bnPageDown = "page_down";
// A scroll down by one row with its repaint.
inline constexpr const char* bnScrollRow = "scroll_row";

// The counters the benchmarks report.
inline constexpr const char* cnBytesPerItem = "bytes_per_item";
inline constexpr const char* cnPages = "pages_to_bottom";

void RegisterAddBenchmarks();
void RegisterPaintBenchmarks();
void RegisterPointerBenchmarks();
void RegisterParamBenchmarks();
void RegisterDuplicatesBenchmarks();
void RegisterPageDownBenchmarks();
