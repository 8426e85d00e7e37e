#include "zendry/markup/MarkupImage.h"

// Placeholders until inline images land: images take no room and draw nothing.
void ApplyImageTag(TCanvas&, std::string_view, TLineMode, const TMarkupOptions&, TMarkupState&, TLineState&,
                   TMarkupResults&) {}
TSize DrawSystemIcon(TCanvas&, int32_t, int32_t, std::string_view, bool, bool, bool, double) { return {}; }
void StretchBitmap(TCanvas& Canvas, const TRect& Rect, const TBitmap& Bitmap) { Canvas.CopyPixels(Rect, Bitmap); }
void TileBackground(TCanvas&, const TRect&, const std::string&) {}
