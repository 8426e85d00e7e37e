#pragma once
// How the engine records are stored: the file names, how many generated
// cases, and the whole form of a record.

#include <string>

#include "tests/records/EngineRecords.h"

inline constexpr int GeneratedCases = 2500;
inline const std::string StoredLinesFile = "engine-records.txt";
inline const std::string StoredWholeFile = "demo-records.txt";

// A record whole, headed by its name and each aspect's name.
inline std::string WholeRecord(const TEngineRecord& Record) {
  static constexpr const char* AspectNames[raAspectCount] = {"measure", "paint", "hit"};
  std::string Text;
  for (int A = 0; A < raAspectCount; ++A)
    Text += "== " + Record.Name + " " + AspectNames[A] + "\n" + Record.Aspects[A];
  return Text;
}
