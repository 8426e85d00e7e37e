#pragma once
// The command line of a benchmark program with the defaults that every one
// of them runs with unless told otherwise: each benchmark repeated 9 times
// for a tenth of a second, its repetitions shuffled among those of the
// others, the table showing the aggregates of the repetitions. Other work on
// the machine comes and goes during a run; shuffled, each benchmark's
// repetitions meet the same mix of it, and the median leaves out the runs it
// slowed most, so a loaded machine moves the ratios far less than it moves
// one run of each benchmark.

// Google Benchmark's Initialize on argv with the defaults added; false (after
// reporting them) when arguments are left that it does not know.
bool InitializeBenchmarks(int argc, char** argv);
