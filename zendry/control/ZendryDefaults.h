#pragma once
// The initial option values of a TZendry, in one place: the control's
// constructor sets them, and the tools and benchmarks that draw items "as the
// control would" start from them. Qt-free, so a tool that links only the
// markup engine can use it.

#include <cstdint>

#include "toolkit/graphics/Color.h"
#include "zendry/markup/MarkupTypes.h"

struct TZendryDefaults {
  static constexpr bool AllowGrayed = false;
  static constexpr bool Hover = true;
  static constexpr TColor HoverColor = clNone;
  static constexpr TColor HoverFontColor = clNone;
  static constexpr TColor ParamColor = clGreen;
  static constexpr bool ParamHint = false;
  static constexpr TColor ShadowColor = clGray;
  static constexpr int32_t ShadowOffset = 1;
  static constexpr bool ShowSelection = false;
  static constexpr bool Duplicates = true;
  static constexpr bool Flat = true;
  static constexpr int32_t ItemHeight = 16;
  // Items wrap; true cuts one too wide with "…".
  static constexpr bool Elide = false;
};

// The markup options with which a new TZendry paints an item that is neither
// selected nor hovered.
inline TMarkupOptions ZendryMarkupOptions() {
  TMarkupOptions Options;
  Options.HoverAnchor = -1;
  Options.FocusAnchor = -1;
  Options.Hover = TZendryDefaults::Hover;
  Options.ParamColor = TZendryDefaults::ParamColor;
  Options.HoverColor = TZendryDefaults::HoverColor;
  Options.HoverFontColor = TZendryDefaults::HoverFontColor;
  Options.ShadowColor = TZendryDefaults::ShadowColor;
  Options.ShadowOffset = TZendryDefaults::ShadowOffset;
  return Options;
}
