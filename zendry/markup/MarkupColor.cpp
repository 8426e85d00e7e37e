#include "zendry/markup/MarkupColor.h"

// Placeholder until the colour reading lands.
TColor ParseMarkupColor(std::string_view, TColor Fallback) { return Fallback; }
