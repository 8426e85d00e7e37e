// The hover transitions: what a pointer move or leave does, worked out from
// the hover before it and what lies under the pointer, without the control.
#include "zendry/control/HoverStep.h"

#include <algorithm>

namespace {

void AddRepaint(THoverStep& Step, const TRect& Rect, const TRect& Bounds) {
  Step.Repaints[Step.RepaintCount++] = HoverRepaintRect(Rect, Bounds);
}

}  // namespace

TRect HoverRepaintRect(const TRect& Rect, const TRect& Bounds) {
  TRect All = Rect;
  if (!Bounds.IsEmpty()) {
    All.Left = std::min(All.Left, Bounds.Left);
    All.Top = std::min(All.Top, Bounds.Top);
    All.Right = std::max(All.Right, Bounds.Right);
    All.Bottom = std::max(All.Bottom, Bounds.Bottom);
  }
  return All;
}

THoverStep HoverMove(const THoverState& Now, const TParamHit& Hit) {
  THoverStep Step;
  Step.Next = Now;
  Step.HitRect = Hit.Rect;
  Step.HitBounds = Hit.Bounds;
  Step.EventItem = Hit.Item;  // off an anchor: the nearest item, not necessarily the one left
  if (Hit.Item >= 0) Step.Next.Anchor = Hit.Anchor;

  if (Hit.Href.empty()) {
    // Once nothing is hovered (Item -1) its rectangle is not repainted again.
    if (Now.Item != -1 && Now.Paint) {
      AddRepaint(Step, Now.Rect, Now.Bounds);
      Step.Next.Item = -1;
    }
    Step.RepaintsBefore = Step.RepaintCount;
    if (Now.HandUp && !Now.Href.empty()) {
      Step.Left = Now.Href;
      Step.CancelHint = true;
      Step.Cursor = THoverCursor::Back;
      Step.Next.Href = {};
      Step.Next.HandUp = false;
      if (Now.Paint) AddRepaint(Step, Now.Rect, Now.Bounds);
    }
    return Step;
  }

  // The anchor hovered until now goes back to its plain look.
  if (Now.Paint && Now.Item != -1 && (Hit.Item != Now.Item || Hit.Rect != Now.Rect))
    AddRepaint(Step, Now.Rect, Now.Bounds);
  Step.RepaintsBefore = Step.RepaintCount;
  Step.Next.Item = Hit.Item;
  if (Hit.Href != Now.Href) {
    Step.Entered = &Hit.Href;
    // The toolkit asks again, for this anchor, after its hint delay.
    Step.CancelHint = true;
  }
  if (!Now.HandUp) Step.Cursor = THoverCursor::Hand;
  if (!Now.HandUp || Hit.Rect != Now.Rect) {
    if (Now.Paint) AddRepaint(Step, Hit.Rect, Hit.Bounds);
    Step.Next.Rect = Hit.Rect;
    Step.Next.Bounds = Hit.Bounds;
  }
  Step.Next.Href = Hit.Href;
  Step.Next.HandUp = true;
  return Step;
}

THoverStep HoverLeave(const THoverState& Now) {
  THoverStep Step;
  Step.Next = Now;
  Step.Leave = true;
  // An item still hovered is repainted even when a press or a hint question
  // away from the anchor has since made the anchor number -1: no move took
  // the hover off it (an open popup holds the moves), so it is still drawn.
  if (Now.Paint && (Now.Anchor != -1 || Now.Item != -1)) AddRepaint(Step, Now.Rect, Now.Bounds);
  Step.RepaintsBefore = Step.RepaintCount;
  Step.Next.Anchor = -1;
  // Nothing is hovered now, so the next move over plain text or onto an
  // anchor does not repaint this rectangle again.
  Step.Next.Item = -1;
  Step.Next.Href = {};
  if (!Now.Href.empty()) {
    Step.Left = Now.Href;
    if (Now.HandUp) {
      Step.Cursor = THoverCursor::Back;
      Step.Next.HandUp = false;
    }
  }
  return Step;
}
