// The engine returns and draws what the stored records say, for every case:
// measure results, paint results with the drawing calls in order, and hit
// results at a grid of points. The records were written by engine_records
// from the engine before its layout was kept as a value; write them again
// only for a change that means to change what the engine returns.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/records/EngineRecords.h"
#include "tests/records/StoredRecords.h"

namespace {

std::string ReadFile(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

TEST(EngineRecords, EveryCaseMatchesItsStoredRecord) {
  std::map<std::string, std::string> Stored;
  std::istringstream Lines(ReadFile(std::string(ZENDRY_RECORDS_DIR) + "/" + StoredLinesFile));
  for (std::string Line; std::getline(Lines, Line);) Stored[Line.substr(0, Line.find(' '))] = Line;

  const auto Cases = EngineCases(ZENDRY_CORPUS_DIR, GeneratedCases);
  ASSERT_EQ(Cases.size(), Stored.size()) << "a case was added or removed: write the records again";
  std::string WholeDemo;
  int Failures = 0;
  for (const TEngineCase& Case : Cases) {
    const TEngineRecord Record = RecordCase(Case);
    if (Case.Name.rfind("demo-", 0) == 0) WholeDemo += WholeRecord(Record);
    const auto It = Stored.find(Case.Name);
    ASSERT_NE(It, Stored.end()) << Case.Name;
    if (RecordLine(Record) == It->second) continue;
    // Show the first few differing cases whole: which aspect, the text and what it gives now.
    if (++Failures > 3) continue;
    std::istringstream Hashes(It->second.substr(It->second.find(' ') + 1));
    for (int A = 0; A < raAspectCount; ++A) {
      std::string Hash;
      Hashes >> Hash;
      EXPECT_EQ(RecordHash(Record.Aspects[A]), Hash)
          << Case.Name << " aspect " << A << " of text \"" << Case.Text << "\" now gives:\n"
          << Record.Aspects[A];
    }
  }
  EXPECT_EQ(Failures, 0) << "cases that differ from their records";
  // The demo items are stored whole, so a difference there reads as a diff.
  EXPECT_EQ(WholeDemo, ReadFile(std::string(ZENDRY_RECORDS_DIR) + "/" + StoredWholeFile));
}

}  // namespace
