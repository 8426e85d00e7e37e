// Writes the stored engine records: engine_records CORPUS_DIR OUT_DIR writes
// OUT_DIR/engine-records.txt (one line of hashes per case) and
// OUT_DIR/demo-records.txt (the demo items' records whole). With --whole it
// writes every case's record whole to OUT_DIR/all-records.txt instead, to be
// compared with diff against the same file written by another version.

#include <cstdio>
#include <fstream>

#include "tests/records/EngineRecords.h"
#include "tests/records/StoredRecords.h"

int main(int argc, char** argv) {
  const bool WholeOnly = argc == 4 && std::string(argv[3]) == "--whole";
  if (argc != 3 && !WholeOnly) {
    std::fprintf(stderr, "usage: engine_records CORPUS_DIR OUT_DIR [--whole]\n");
    return 2;
  }
  const std::string OutDir = argv[2];
  if (WholeOnly) {
    std::ofstream All(OutDir + "/all-records.txt", std::ios::binary);
    for (const TEngineCase& Case : EngineCases(argv[1], GeneratedCases)) All << WholeRecord(RecordCase(Case));
    return All ? 0 : 1;
  }
  std::ofstream Lines(OutDir + "/" + StoredLinesFile, std::ios::binary);
  std::ofstream Whole(OutDir + "/" + StoredWholeFile, std::ios::binary);
  for (const TEngineCase& Case : EngineCases(argv[1], GeneratedCases)) {
    const TEngineRecord Record = RecordCase(Case);
    Lines << RecordLine(Record) << '\n';
    if (Case.Name.rfind("demo-", 0) == 0) Whole << WholeRecord(Record);
  }
  return Lines && Whole ? 0 : 1;
}
