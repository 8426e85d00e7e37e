// Writes the stored engine records: engine_records CORPUS_DIR OUT_DIR writes
// OUT_DIR/engine-records.txt (one line of hashes per case) and
// OUT_DIR/demo-records.txt (the demo items' records whole).

#include <cstdio>
#include <fstream>

#include "tests/records/EngineRecords.h"
#include "tests/records/StoredRecords.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: engine_records CORPUS_DIR OUT_DIR\n");
    return 2;
  }
  const std::string OutDir = argv[2];
  std::ofstream Lines(OutDir + "/" + StoredLinesFile, std::ios::binary);
  std::ofstream Whole(OutDir + "/" + StoredWholeFile, std::ios::binary);
  for (const TEngineCase& Case : EngineCases(argv[1], GeneratedCases)) {
    const TEngineRecord Record = RecordCase(Case);
    Lines << RecordLine(Record) << '\n';
    if (Case.Name.rfind("demo-", 0) == 0) Whole << WholeRecord(Record);
  }
  return Lines && Whole ? 0 : 1;
}
