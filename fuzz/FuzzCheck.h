#pragma once
// The fuzz targets' one way to fail: a property that does not hold aborts the
// run with its description, and libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

inline void Check(bool Holds, const char* What) {
  if (Holds) return;
  std::fprintf(stderr, "fuzz: property violated: %s\n", What);
  std::abort();
}
