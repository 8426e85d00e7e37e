#pragma once
// TPaintRecord: the canvas calls one paint of a kept layout made
// (PaintMarkup), kept to be made again. A list paints the same rows with the
// same options again and again (every repaint of the viewport); replaying
// what the walk over a row's markup drew the last time issues the very same
// calls, in the same order, without walking the markup again.
//
// What a paint draws follows from the layout, the paint options, and what
// the canvas holds when the paint begins (its font, brush colour, pen colour
// and clip, which the walk reads); the canvas's measures are those the layout
// was made with. A record serves a paint with all of these the same. A paint
// that draws a bitmap (Draw, StretchDraw, CopyPixels, TileBitmap) or raises
// is not kept: its calls hold pixels the record would have to copy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/graphics/Canvas.h"
#include "zendry/markup/MarkupLayout.h"

class TPaintRecord {
 public:
  // Whether the record holds a paint of Layout (as it is now) with Options on
  // a canvas in the state Canvas is in.
  bool Serves(const TMarkupLayout& Layout, const TMarkupPaintOptions& Options, const TCanvas& Canvas) const;
  // Paints Layout on Canvas with Options (PaintMarkup), keeping its calls
  // when they can be kept; an error of the paint is raised as PaintMarkup raises it.
  void Paint(TCanvas& Canvas, const TMarkupLayout& Layout, const TMarkupPaintOptions& Options);
  // Makes the calls kept again on Canvas.
  void Replay(TCanvas& Canvas) const;
  void Clear();
  bool Empty() const { return !FKept; }

  enum TKind : uint8_t {
    rcFont,
    rcBrushColor,
    rcBrushStyle,
    rcPenColor,
    rcRun,
    rcRectangle,
    rcMoveTo,
    rcLineTo,
    rcFocusRect,
    rcClip,
    rcImage,
    rcGroup,
  };
  struct TCall {
    TKind Kind;
    TRect Rect{};               // rcRun, rcRectangle, rcFocusRect; rcMoveTo, rcLineTo, rcImage at Left, Top
    uint32_t Value = 0;         // a colour, a brush style, a placement, an image index, a group's start (1)
    uint32_t Text = 0;          // rcRun: its bytes in Texts, from here
    uint32_t Size = 0;          // rcRun: how many; rcClip: 1 when there is a clip
    size_t Font = 0;            // rcFont: its index in Fonts
    const TImageList* Images = nullptr;
  };

 private:
  friend class TRecordingCanvas;
  bool FKept = false;
  // What the record was made for.
  std::string FText;
  TRect FRect;
  TMarkupPaintOptions FOptions;
  TFont FEntryFont;
  TColor FEntryBrush = clNone;
  TColor FEntryPen = clNone;
  std::optional<TRect> FEntryClip;
  // The calls, with the texts and fonts they name.
  std::vector<TCall> FCalls;
  std::string FTexts;
  std::vector<TFont> FFonts;
};
