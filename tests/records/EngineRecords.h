#pragma once
// Records of what the markup engine returns and draws, for a fixed set of
// cases: the demo items, the fuzz corpus and generated texts, each under a
// few option sets. A record is a readable text (measure results; paint
// results and the drawing calls in order; hit results at a grid of points);
// the stored file keeps one hash per case and aspect, and a few cases whole,
// so a change of the engine's way of working is proved not to change what it
// returns.

#include <cstdint>
#include <string>
#include <vector>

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
