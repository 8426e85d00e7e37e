#pragma once
// The plain records that one DrawMarkup call works on: the mode of a line
// pass, the options of the call, the style state carried from line to line,
// the state of the line being laid out, and the results. They hold what
// callers and tags read; the call's own bookkeeping is in TMarkupContext.

#include <cstdint>
#include <string>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/graphics/ImageList.h"
#include "toolkit/graphics/Types.h"

// The three ways a line is walked.
enum TLineMode : uint8_t {
  lmMeasure,  // first pass: lays the line out and decides where it ends
  lmPaint,    // second pass when painting: draws
  lmHitTest,  // second pass when hit-testing: records anchor hits
};

// How an IMG tag's align attribute sets the line's text against its images:
// its bottom one text height below the line's top, centred, or at the bottom.
enum TImageAlign : uint8_t { iaNone, iaTop, iaMiddle };

enum TMarkupAlign : int32_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The direction of a text's paragraph.
enum TMarkupDirection : uint8_t {
  mdAuto,         // its first strong character's; LayoutDirection when it has none
  mdLeftToRight,  // forced
  mdRightToLeft,  // forced
};

// The options that decide where things go: a layout is made with them
// (zendry/markup/MarkupLayout.h).
struct TMarkupLayoutOptions {
  const TImageList* Images = nullptr;  // source of "idx:" images; must outlive the layout's paints
  bool ScaleImages = false;
  double ImageScale = 1.0;
  TMarkupDirection Direction = mdAuto;
  // The direction of the surface the text is laid out on (a widget's layout
  // direction): a text without strong characters takes it, and lines
  // without an alignment of their own stand at its start edge, or at the
  // right whenever the text's paragraph runs right to left.
  TTextDirection LayoutDirection = tdLeftToRight;
  // Where lines without an alignment of their own stand (a cell's alignment
  // in a view): -1 at the start edge, as just said, or a TMarkupAlign. A
  // P tag's align still wins from its tag on.
  int32_t Align = -1;
};

// The options that decide only how a layout is drawn: they move nothing.
struct TMarkupPaintOptions {
  int32_t FocusAnchor = -1;  // from 0; the anchor framed and reported in FocusHref
  int32_t HoverAnchor = -1;  // from 1; the anchor under the pointer
  bool Hover = false;        // true: only HoverAnchor is highlighted; false: every anchor is
  TColor ParamColor = clBlue;
  TColor HoverColor = clNone;      // background of highlighted anchors
  TColor HoverFontColor = clNone;  // text colour of highlighted anchors
  bool KeepColors = false;         // FONT colours and ParamColor are not applied
  bool Selected = false;           // the item is drawn selected (BLINK keeps its colour)
  TColor ShadowColor = clGray;
  int32_t ShadowOffset = 1;
};

// Read-only values of one DrawMarkup call: both kinds of options, and the
// point to hit-test.
struct TMarkupOptions : TMarkupLayoutOptions, TMarkupPaintOptions {
  int32_t X = 0;  // point to hit-test, in the block's coordinates
  int32_t Y = 0;
};

// The style state of one DrawMarkup call, carried from line to line. Both
// passes over a line start from the same copy of it.
struct TMarkupState {
  TFont Font;               // the current font, its rotation (R) included; the canvas measures and draws in it
  TFont RotationSavedFont;  // the font in use when the rotation began
  bool Rotated = false;     // a rotation is in force
  TFont BaseFont;           // the font before any markup; never changes
  TColor Background = clNone;
  TColor EntryBackground = clNone;  // the brush colour the caller painted the item with
  TColor AnchorBackground = clNone;
  TColor AnchorFontColor = clNone;
  TColor FontBackground = clNone;
  TColor ParaBackground = clNone;
  bool ParaFill = false;
  bool InAnchor = false;
  std::string Href;
  uint64_t HrefId = 0;  // which anchor opening Href holds (0: none), so copies of it are made once
  int32_t AnchorCount = 0;
  int32_t ListLevel = 0;
  bool Hidden = false;
  bool Shadow = false;
  bool Subscript = false;
  bool Superscript = false;
  int32_t Align = taLeftJustify;
  bool AlignGiven = false;  // a P tag set Align; until then lines stand at their start edge
  TRect BlockRect;  // the rectangle of the call: BODY and P fill it, IND counts from its left
};

// The quantities of the line being processed.
struct TLineState {
  TRect LineRect;          // Left: line start; Top: its top; Right: right edge of the area
  int32_t TextBottom = 0;  // LineRect.Bottom less SubExtent
  int32_t Width = 0;       // running width from LineRect.Left
  int32_t PenX = 0;        // where the next run or image is drawn (paint mode)
  int32_t RunTop = 0;
  int32_t RunBottom = 0;
  int32_t RunRight = 0;  // right edge of the run rectangle (paint mode)
  int32_t Height = 0;
  int32_t SubExtent = 0;
  int32_t SupExtent = 0;
  int32_t ImageOffset = 0;
  int32_t TrailingSpace = 0;  // width of the blank that ends the last word taken
  bool EndLine = false;
  bool Overflow = false;
  bool ListItemSeen = false;
  bool LineHit = false;
};

// Outputs of the whole DrawMarkup call.
struct TMarkupResults {
  std::string HitHref;
  std::string PlainText;
  std::string FocusHref;
  int32_t MaxWidth = 0;
  int32_t TotalHeight = 0;
  int32_t AnchorCount = 0;
  int32_t HitAnchor = -1;
  TRect HitRect;
  // Written with HitRect: the anchor's part under the point with an absolute
  // left edge (on a line of mixed direction, the anchor's pieces that stand
  // side by side there), and the bounds of all its parts on that line.
  TRect HitBox;
  TRect HitBounds;
  // Written with HitRect: the point lay on a piece of a line of mixed
  // direction, placed by the bidirectional algorithm; HitBox then tells
  // where it stands (on a right-to-left line HitRect's left edge counts from
  // the line's right end).
  bool HitPlaced = false;
  TRect FocusRect;
  bool HitPending = false;  // a run or image of the open anchor lay under the point
  TRect PendingRect;        // that anchor's rectangle, completed when it closes
  bool Hit = false;  // the call's Boolean result
};
