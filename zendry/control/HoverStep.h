#pragma once
// The pointer's hover as values: what lies under a point (TParamHit), the
// hover as the control holds it (THoverState), and what a move or the
// pointer's leaving does to it (THoverStep). HoverMove and HoverLeave are
// pure: the control gathers its state, asks them, and carries the step out
// around the enter and exit events (TZendry::ApplyHover, TZendryInput.cpp).

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/graphics/Types.h"

// What the pointer finds at a point of the control.
struct TParamHit {
  int32_t Item = -1;    // the item nearest to the point, -1 for none
  int32_t Anchor = -1;  // the engine's HitAnchor: -1 off an anchor, or for one closed beyond the lines that fit
  std::string Href;     // the anchor's href; empty off an anchor and without an item
  TRect Rect;           // the anchor's rectangle (ParamRect); with no anchor, the item's text rectangle
  TRect Bounds;         // every piece of the anchor on its line (HitBounds); empty when the engine gave none
  TRect Picker;         // where the pickers open for a press there (PickerRect)
};

// The hover before a move or a leave.
struct THoverState {
  int32_t Item = -1;      // the item painted with a hovered anchor, -1 for none
  int32_t Anchor = -1;    // that anchor's number in its item
  TRect Rect;             // its rectangle, and every piece of it on its line:
  TRect Bounds;           // what its repaint covers
  std::string_view Href;  // the href the pointer is on, empty for none
  bool HandUp = false;    // the control's cursor is the hand
  bool Paint = false;     // hover painting (Hover) is on: only then is anything repainted
};

enum class THoverCursor : uint8_t {
  Keep,
  Hand,  // the hand goes up, the cursor it replaces saved
  Back,  // the saved cursor comes back
};

// What a move or a leave does, in this order: the first RepaintsBefore
// rectangles are repainted and Next.Item and Next.Anchor take effect; the
// exit event for Left is raised, then the enter event for Entered; once
// both have returned (and the control is still there) the hint is cancelled
// when CancelHint says so, the cursor changes, the other rectangles are
// repainted and the rest of Next takes effect. What follows an event is
// worked out from the hover before it; a handler may change the cursor, the
// Hover setting or the hover itself, and the control then does what follows
// from the hover as the handler left it (Leave, HitRect and HitBounds tell it
// what the step was).
struct THoverStep {
  static constexpr int MaxRepaints = 2;
  TRect Repaints[MaxRepaints];  // in the order asked for, each an anchor's rectangle with its pieces
  uint8_t RepaintCount = 0;
  uint8_t RepaintsBefore = 0;
  int32_t EventItem = -1;            // the index the exit and enter events report
  std::string_view Left;             // the href left (the state's), empty for none
  const std::string* Entered = nullptr;  // the href entered (the hit's), null for none
  bool CancelHint = false;
  THoverCursor Cursor = THoverCursor::Keep;
  THoverState Next;  // Href views the hit's href, the state's, or nothing
  bool Leave = false;          // the pointer left the control (HoverLeave)
  TRect HitRect, HitBounds;    // a move's hit: the rectangle and pieces of the anchor entered
};

// The repaint of an anchor whose rectangle is Rect and pieces Bounds: Rect
// widened to hold Bounds (which lies within it unless the anchor is in
// pieces or the line runs right to left).
TRect HoverRepaintRect(const TRect& Rect, const TRect& Bounds);

// A move onto Hit. Off an anchor the hovered one (if painted) goes back to
// its plain look and, when the hand is up over an href, that href is left
// and the cursor goes back. On an anchor the hovered one is repainted when
// the anchor or its rectangle changes, a new href is entered, the hand goes
// up, and the new rectangle is repainted when the hand went up or the
// rectangle changed. An item under the point makes Hit.Anchor the hovered
// anchor's number.
THoverStep HoverMove(const THoverState& Now, const TParamHit& Hit);

// The pointer leaves the control: a hovered anchor is repainted, nothing is
// hovered any more, an href under the pointer is left and the hand goes
// back, when it is up.
THoverStep HoverLeave(const THoverState& Now);
