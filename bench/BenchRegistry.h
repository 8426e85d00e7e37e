#pragma once
// The benchmarks of markup_bench by name, so that the summary can set each
// beside its peer.

inline constexpr const char* bnPaintDrawMarkup = "paint/DrawMarkup";
inline constexpr const char* bnPaintFreshDocument = "paint/QTextDocument_fresh";
inline constexpr const char* bnPaintCachedDocument = "paint/QTextDocument_cached";
inline constexpr const char* bnPaintDrawText = "paint/QPainter_drawText";
// The floor: the plain text laid out once, drawn again and again.
inline constexpr const char* bnPaintStaticText = "paint/QPainter_drawStaticText";

inline constexpr const char* bnHitDrawMarkup = "hittest/DrawMarkup";
inline constexpr const char* bnHitFreshDocument = "hittest/QTextDocument_fresh";
inline constexpr const char* bnHitCachedDocument = "hittest/QTextDocument_cached";

// A layout kept: each demo item laid out once, then only painted or hit-tested.
inline constexpr const char* bnPaintKeptLayout = "paint/kept_layout";
inline constexpr const char* bnHitKeptLayout = "hittest/kept_layout";
// What keeping costs: each demo item laid out (LayoutMarkup, on the painting canvas).
inline constexpr const char* bnLayoutDemo = "layout/LayoutMarkup";
// The glyphs of each demo item's plain text shaped once (QTextLayout) and
// drawn with drawGlyphRun: what drawing pre-shaped glyph runs costs beside
// drawStaticText, on the same surface.
inline constexpr const char* bnPaintGlyphRuns = "paint/QPainter_drawGlyphRun";
// Texts of distinct words: no run of a repetition measured or shaped before.
inline constexpr const char* bnPaintDistinctDrawMarkup = "distinct/paint_DrawMarkup";
inline constexpr const char* bnPaintDistinctDrawText = "distinct/paint_QPainter_drawText";
inline constexpr const char* bnHitDistinctDrawMarkup = "distinct/hittest_DrawMarkup";
inline constexpr const char* bnHitDistinctFreshDocument = "distinct/hittest_QTextDocument_fresh";

// The engine alone, on a canvas that measures and draws nothing.
inline constexpr const char* bnEnginePaint = "engine/paint";
inline constexpr const char* bnEngineHitTest = "engine/hittest";

// Followed by "/" and the text's size in bytes.
inline constexpr const char* bnMeasure = "measure/DrawMarkup";

inline constexpr const char* bnImagePaintNone = "image/paint_without_image";
inline constexpr const char* bnImagePaintList = "image/paint_list_image";
inline constexpr const char* bnImagePaintFile = "image/paint_file_image";
inline constexpr const char* bnImageHitNone = "image/hittest_without_image";
inline constexpr const char* bnImageHitList = "image/hittest_list_image";
inline constexpr const char* bnImageHitFile = "image/hittest_file_image";

// Items of mixed direction, and their plain texts drawn by Qt.
inline constexpr const char* bnBidiPaintDrawMarkup = "bidi/paint_DrawMarkup";
inline constexpr const char* bnBidiPaintDrawText = "bidi/paint_QPainter_drawText";
inline constexpr const char* bnBidiHitDrawMarkup = "bidi/hittest_DrawMarkup";

// The markup check (MarkupProblems) on the demo items repeated to 64 KB and
// 1 MB, clean and with a mistake in every item, and the engine's measuring
// reading of the same clean megabyte.
inline constexpr const char* bnProblemsClean64K = "problems/MarkupProblems/clean_64KB";
inline constexpr const char* bnProblemsClean1M = "problems/MarkupProblems/clean_1MB";
inline constexpr const char* bnProblemsMistaken64K = "problems/MarkupProblems/mistaken_64KB";
inline constexpr const char* bnProblemsMistaken1M = "problems/MarkupProblems/mistaken_1MB";
inline constexpr const char* bnProblemsEngineClean1M = "problems/DrawMarkup_measure/clean_1MB";

void RegisterBidiBenchmarks();
void RegisterPaintBenchmarks();
void RegisterHitTestBenchmarks();
void RegisterMeasureBenchmarks();
void RegisterImageBenchmarks();
void RegisterEngineBenchmarks();
// Figures of the Qt canvas under hostile input and from pointer events.
void RegisterLongRunBenchmarks();
void RegisterFaceTableBenchmarks();
void RegisterTileBenchmarks();
// The markup check on long texts, beside the engine's reading and a regular expression.
void RegisterProblemsBenchmarks();
void RegisterMeasureCanvasBenchmarks();
void RegisterKeptLayoutBenchmarks();
