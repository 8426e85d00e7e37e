#pragma once
// Inline images (the IMG tag) and the tiled background of the BODY tag.

#include <cstdint>
#include <string>
#include <string_view>

#include "zendry/markup/MarkupCanvas.h"
#include "zendry/markup/MarkupContext.h"
#include "zendry/markup/MarkupTypes.h"

// The IMG tag step. Tag is the rest of the line from its "<"; the tag's own
// consuming is left to the caller (nothing is consumed when Line.Overflow is set).
void ApplyImageTag(TMarkupContext& Context, std::string_view Tag, TLineMode Mode, const TMarkupOptions& Options,
                   TMarkupState& State, TLineState& Line, TMarkupResults& Results);

// The source kinds of an IMG tag, in the order they are tested, each on the
// source as the tests before it left it: a kind found anywhere in the source
// removes as many leading characters as its prefix is long.
inline constexpr std::string_view ImageSourcePrefixes[] = {"idx:", "ssys:", "lsys:", "res://", "file://"};
// True when Source holds Prefix anywhere, ASCII letters in any case.
bool SourceHoldsPrefix(std::string_view Source, std::string_view Prefix);

// Draws (when Draw) the shell icon that Source names at (X, Y), scaled by
// Factor when Scale; returns the icon size.
TSize DrawSystemIcon(TMarkupCanvas& Canvas, int32_t X, int32_t Y, std::string_view Source, bool Large, bool Draw,
                     bool Scale, double Factor);

// Copies the bitmap's pixels into Rect, scaled, without transparency.
void StretchBitmap(TMarkupCanvas& Canvas, const TRect& Rect, const TBitmap& Bitmap);

// Tiles the bitmap file at Path over BlockRect (BODY background), from its
// top-left corner, in one TileBitmap call over the part the canvas clip lets
// show; a missing file draws nothing. The canvas clipping is left as it is.
void TileBackground(TMarkupCanvas& Canvas, const TRect& BlockRect, const std::string& Path);
