#pragma once
// The benchmarks of view_bench by name, so that the summary sets each beside
// its peer and its target. Each name ends in the delegate it ran with.

#include <string>

inline constexpr const char* Ours = "TZendryDelegate";
inline constexpr const char* Peer = "QTextDocument";

inline std::string ViewBenchName(const char* What, const char* Delegate) {
  return std::string("view/") + What + "/" + Delegate;
}

inline constexpr const char* bnPaintWarm = "paint_warm";
inline constexpr const char* bnPaintCold = "paint_cold";
inline constexpr const char* bnPaintStyled = "paint_warm_stylesheet";
inline constexpr const char* bnPointerMove = "pointer_move";
inline constexpr const char* bnSizeHints = "sizeHint_100000_unseen";
inline constexpr const char* cnRows = "rows";

void RegisterViewBenchmarks();
