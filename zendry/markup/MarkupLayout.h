#pragma once
// TMarkupLayout: one markup text laid out in a rectangle, kept as a plain
// value. LayoutMarkup walks the text once (the measuring pass of every line
// and the pass at its aligned place); painting it, hit-testing a point against
// it and reading its anchors are then queries over the value, as often as
// they are asked, without laying the text out again. DrawMarkup walks the
// text the same way and does its one query in the walk, keeping nothing.
//
// What changes the layout (the canvas font the text starts in, the block, the
// image list and image scaling) is given to LayoutMarkup; what only changes
// how the laid-out text looks (the hovered anchor, the focused anchor, the
// selection, colours, shadows) is given to the paint. A hit test needs only
// the point.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graphics/Canvas.h"
#include "zendry/markup/MarkupBidi.h"
#include "zendry/markup/MarkupMath.h"
#include "zendry/markup/MarkupTypes.h"

// What a layout covers: the lines that show in the block (the walk stops
// at its bottom, as a paint and a hit test need), or every line of the text
// for its size only; such a layout keeps no lines, runs or anchors to paint
// or hit.
enum TLayoutExtent : uint8_t { leBlock, leWholeText };

// A run of text as laid out: where it stands, and the font and background it
// is drawn in by a paint with the layout's Appearance (a paint with other
// options draws the colours and underlines of its own hover and selection).
struct TMarkupRun {
  std::string Text;   // the text drawn, entities decoded
  size_t Begin = 0;   // its bytes in the layout's Text, in logical order
  size_t End = 0;
  TFont Font;         // face, size, style (underline and strike-out are its decorations), rotation, colour
  TColor Background = clNone;  // the text background; clNone for none
  TRect Rect;         // its cell: from where it is drawn to its advance, from the line's top to Baseline
                      // (on a line of mixed direction, where it stands in logical order; its pieces
                      // are drawn where the line's visual order puts them)
  int32_t Baseline = 0;  // the bottom its text stands on (sub- and superscript moved)
  int32_t Anchor = 0;    // number (from 1) of the anchor it belongs to; 0 for none
  bool Shadow = false;
};

struct TMarkupImage {
  TRect Rect;          // the box the image takes (scaled when images are)
  int32_t Anchor = 0;  // from 1; 0 for none
};

// One line, with its runs and images in logical (text) order.
struct TMarkupLine {
  TRect Rect;  // from its aligned left edge to the block's right, its top to its bottom
  int32_t Width = 0;   // without its trailing blank
  int32_t Height = 0;  // text and image height, sub- and superscript extents not included
  int32_t SubExtent = 0;
  int32_t SupExtent = 0;
  int32_t ImageOffset = 0;
  size_t FirstRun = 0, RunCount = 0;
  size_t FirstImage = 0, ImageCount = 0;
  // The line's markup as it was laid out: Text[TextBegin, TextEnd) unless
  // OwnText holds it (a "<#" group unwrapped inside the line).
  size_t TextBegin = 0, TextEnd = 0;
  std::string OwnText;
  bool HashFree = false;
  // Its steps of the hit test (HitSteps[FirstStep, FirstStep + StepCount)) and
  // the band of its bottom text line that a hit must fall in.
  size_t FirstStep = 0, StepCount = 0;
  int64_t BandTop = 0, BandBottom = 0;
  // A line of mixed direction: its pieces in visual order (LineBidi[Bidi]); -1 for none.
  int32_t Bidi = -1;
  // Its measuring pass's anchor closings (MeasureCloses[FirstClose, FirstClose + CloseCount)).
  size_t FirstClose = 0, CloseCount = 0;
};

// A closing of an anchor as a line's measuring pass met it: the anchor count
// then, and the focus frame's right, top and bottom that closing sets when
// that anchor has the focus. The pass at the line's place may meet other
// closings (an unwrapped "<#" group reads differently the second time), and
// a paint of the layout starts each line's focus frame from these.
struct TMeasureClose {
  int32_t Anchor = 0;
  int32_t Right = 0, Top = 0, Bottom = 0;
  // What the closing does to the focused anchor's frame: its right, top and
  // bottom are the closing's, and its left edge moves a pixel left.
  void CloseFrame(TRect& Focus) const {
    Focus.Right = Right;
    Focus.Top = Top;
    Focus.Bottom = Bottom;
    Focus.Left = SubClamped(Focus.Left, 1);
  }
};

struct TMarkupAnchor {
  int32_t Number = 0;  // from 1, in text order
  std::string Href;
  std::string Text;            // its runs' texts, trailing blanks left off
  std::vector<TRect> Frames;   // its focus frame on each line it covers, as the paint draws them
  bool Closed = false;         // its closing tag lies within the lines laid out
  TRect HitRect;               // what a hit on it reports, when Closed
  bool Painted = false;        // some text of it is drawn (FocusHref reports it then)
};

// One step of the hit test, in the order the line walk met it.
struct TMarkupHitStep {
  enum TKind : uint8_t { hsRun, hsImage, hsOpen, hsClose } Kind = hsRun;
  int64_t Left = 0, Right = 0;  // runs: X in [Left, Right]; images: X in (Left, Right)
  int32_t Top = 0, Bottom = 0;  // Y in (Top, Bottom) hits; hsOpen: Left and Top of the anchor's rectangle
  int32_t LineLeft = 0;         // the line's start; hsClose: also its top in Top
  int32_t Anchor = 0;           // hsClose: the anchor count; runs and images: index + 1 of the href's anchor
  // On a line of mixed direction (Placed): a run's or image's piece where it
  // stands, with the stretch of its anchor's pieces side by side around it
  // (SpanLeft, SpanRight: offsets from the line's left edge); a closing, with
  // the line's width and direction and the bounds of the anchor's pieces on
  // the line (HasSpans, SpanLeft, SpanRight).
  bool Placed = false;
  bool RightToLeft = false;
  bool HasSpans = false;
  int32_t SpanLeft = 0, SpanRight = 0;
  int32_t LineTop = 0;
  int32_t LineWidth = 0;
};

struct TMarkupLayout {
  std::string Text;  // the markup, copied
  TRect Rect;        // the block
  TMarkupLayoutOptions Options;
  TLayoutExtent Extent = leBlock;
  std::vector<TMarkupLine> Lines;
  std::vector<TMarkupRun> Runs;
  std::vector<TMarkupImage> Images;
  std::vector<TMarkupAnchor> Anchors;
  std::vector<TMarkupHitStep> HitSteps;
  std::vector<TLineBidi> LineBidi;
  std::vector<TMeasureClose> MeasureCloses;
  std::string PlainText;    // the text of the lines laid out, without tags, a CR for every BR
  int32_t MaxWidth = 0;     // the widest line, without its trailing blank
  int32_t TotalHeight = 0;  // the lines' heights; the canvas font's "gh" height for none
  int32_t AnchorCount = 0;  // anchors opened in the lines laid out
  // An error that left the walk (an unreadable image): the lines before it
  // are laid out, and painting or hit-testing the layout raises it again
  // once they are done, as DrawMarkup did while walking.
  std::exception_ptr Error;

  // The href of anchor FocusAnchor (from 0) when some text of it is drawn; empty otherwise.
  std::string FocusHref(int32_t FocusAnchor) const;
};

// Lays Text out in Rect of Canvas, starting in the canvas font. Draws nothing.
// An error of an image is kept in the layout (Error), not raised. The runs'
// fonts are recorded in the colours and styles of a paint with Appearance
// (which moves nothing: a paint with other options draws in its own).
TMarkupLayout LayoutMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect,
                           const TMarkupLayoutOptions& Options = {}, const TMarkupPaintOptions& Appearance = {},
                           TLayoutExtent Extent = leBlock);

// The same into Layout, whatever it held: what it held goes, and its strings
// and lists are written again in the room they took (a list that lays its
// rows out again and again reuses the layouts it lets go of).
void LayoutMarkupInto(TMarkupLayout& Layout, TCanvas& Canvas, std::string_view Text, const TRect& Rect,
                      const TMarkupLayoutOptions& Options = {}, const TMarkupPaintOptions& Appearance = {},
                      TLayoutExtent Extent = leBlock);

// Draws the layout on Canvas, which holds the font it was laid out in (its
// colour and the brush colour may differ: they are the item's text and
// background colours). The canvas font and brush are put back afterwards.
void PaintMarkup(TCanvas& Canvas, const TMarkupLayout& Layout, const TMarkupPaintOptions& Options = {});

// Moves Layout down by DY pixels (up for a negative DY) in place: its block
// and every place it keeps (lines and their hit bands, runs, images, anchor
// frames and hit rectangles, hit steps). What it then paints and hits is what
// LayoutMarkup gives for the block moved by DY, as the walk places every line
// from the block's top and nothing in it depends on where that top is. That
// holds while no place of the layout was, or would be, cut to 32 bits: when
// any of them before or after the move lies beyond MovableExtent from 0,
// nothing is moved and the result is false (lay the text out afresh).
constexpr int32_t MovableExtent = int32_t(1) << 30;
bool MoveMarkupLayout(TMarkupLayout& Layout, int64_t DY);

// The anchor at (X, Y), as DrawMarkup's hit test finds it: writes HitHref
// when the point lies on a run or image of an anchor, HitAnchor, HitRect,
// HitBox and HitBounds when that anchor closes within the layout, and returns (and sets Hit) true
// when the point also lies in its line's bottom text band.
bool HitTestMarkup(const TMarkupLayout& Layout, int32_t X, int32_t Y, TMarkupResults& Results);
