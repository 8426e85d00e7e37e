#pragma once
// Records of what the markup engine returns and draws, for a fixed set of
// cases: the demo items, the fuzz corpus and generated texts, each under a
// few option sets. A record is a readable text (measure results; paint
// results and the drawing calls in order; hit results at a grid of points);
// the stored file keeps one hash per case and aspect, and a few cases whole,
// so a change of the engine's way of working is proved not to change what it
// returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/MarkupTypes.h"

struct TEngineCase {
  std::string Name;  // stable: "demo-3", "corpus-list", "gen-0042"
  std::string Text;
};

// The aspects recorded for each case, in the stored file's column order.
enum TRecordAspect : uint8_t { raMeasure, raPaint, raHit, raAspectCount };

struct TEngineRecord {
  std::string Name;
  std::string Aspects[raAspectCount];
};

// One way of calling the engine on a case: the canvas on entry, the block and the options.
struct TEngineVariant {
  TRect Block;
  TMarkupOptions Options;
  TFont Font;
  int32_t ExternalLeading = 0;
  std::optional<TRect> Clip;
};

// The three variants every case is recorded under: as the control paints an
// item; hovered, focused and selected in a tall block; narrow, with colours
// kept, scaled images and a clip.
std::vector<TEngineVariant> EngineVariants();

// The recording canvas (with a few files and resources for image tags) made
// ready for a call of V: no calls recorded, V's font, a solid clWindow brush.
TFixedMetricCanvas& PrepareRecordCanvas(const TEngineVariant& V);

// The drawing calls and the results as the records write them.
std::string DescribeCalls(const std::vector<TRecordedCall>& Calls);
std::string DescribeResults(const TMarkupResults& Results, bool Hit);

// The nine demo items, the corpus files under CorpusDir (sorted by name; the
// fuzz input's option bytes are left off), and Generated texts from a fixed
// seed.
std::vector<TEngineCase> EngineCases(const std::string& CorpusDir, int Generated);

// Every aspect of one case, on the fixed-metric canvas.
TEngineRecord RecordCase(const TEngineCase& Case);

// 64-bit FNV-1a, as 16 hexadecimal digits.
std::string RecordHash(const std::string& Text);

// One line of the stored file: the name and a hash per aspect.
std::string RecordLine(const TEngineRecord& Record);
