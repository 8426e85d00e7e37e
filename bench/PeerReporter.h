#pragma once
// The console report of Google Benchmark, followed by a summary that sets
// each benchmark beside its peer of the same run: the ratio of their times
// and the target it is held against. With repetitions (main asks for them
// unless told otherwise) every figure is the median of the repeated runs, so
// that one run slowed by other work on the machine does not flip a verdict.
// Figures stand on their own: one benchmark's time per iteration (or one of
// its counters), scaled into the unit of their target.

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

struct TPeerComparison {
  std::string Label;
  std::string Numerator;    // benchmark names; the ratio is Numerator's time / Denominator's
  std::string Denominator;
  double Target = 0;        // 0: no target, the figure is for information
  bool AtMost = true;       // the ratio must be at most Target (else at least)
  bool Aim = false;         // Target is a goal still to be reached, not a promise
};

struct TFigure {
  std::string Label;
  std::string Benchmark;
  std::string Counter;      // empty: the time per iteration, in seconds
  double Scale = 1;         // the figure is the value times Scale ...
  std::string ScaleCounter; // ... times this counter of the same benchmark, when named
  std::string Unit;         // printed after the figure and the target
  double Target = 0;        // 0: no target, the figure is for information
  bool AtMost = true;
};

class TPeerReporter : public benchmark::ConsoleReporter {
 public:
  // Colour codes only when standard output is a terminal, not in a log.
  // An empty MeasureName leaves out the summary of measuring long markup.
  TPeerReporter(std::vector<TPeerComparison> Comparisons, std::string MeasureName,
                std::vector<TFigure> Figures = {});

  void ReportRuns(const std::vector<Run>& Runs) override;
  void Finalize() override;

  // Seconds of CPU time per iteration of a benchmark: the median of its
  // repetitions when they ran, else the mean of its runs; a negative value
  // when it did not run (filtered out, skipped with an error).
  double SecondsPerIteration(const std::string& Name) const;
  // A counter of a benchmark, chosen as the time is; NaN when it did not run.
  double CounterValue(const std::string& Name, const std::string& Counter) const;

 private:
  struct TTimes {
    double Sum = 0;
    int Count = 0;
    double Median = -1;  // from the median aggregate when repetitions ran
    std::map<std::string, double> CounterSums, CounterMedians;
  };
  void PrintFigures(std::ostream& Out) const;
  void PrintMeasuring(std::ostream& Out) const;
  int64_t FRepetitions = 1;  // of the benchmarks that ran, the fewest
  std::map<std::string, TTimes> FTimes;
  bool FAnyRun = false;
  std::vector<TPeerComparison> FComparisons;
  std::string FMeasureName;
  std::vector<TFigure> FFigures;
};
