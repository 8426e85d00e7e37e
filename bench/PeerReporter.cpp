/*
 * Keeps Google Benchmark's usual console table and adds a summary beneath it. ReportRuns collects
 * CPU seconds and counters per benchmark as results arrive; Finalize then turns them into ratios
 * between peers, single figures and, if a measure name was given, a table of cost per byte. The
 * lookups in between return -1 or NaN for a benchmark without results, which the printing code
 * shows as not run, so a filtered run still gets its summary.
 */
#include "bench/PeerReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ostream>
#include <string>

#include <unistd.h>

namespace {

// printf-style formatting onto the report's own stream.
void Print(std::ostream& Out, const char* Format, ...) {
  // vsnprintf cuts the text to 255 characters here; the long closing paragraph in Finalize is
  // streamed without Print.
  char Line[256];
  va_list Args;
  va_start(Args, Format);
  std::vsnprintf(Line, sizeof Line, Format, Args);
  va_end(Args);
  Out << Line;
}

// Iteration and repetition settings are separate parts of the run name and stay out of the key: a
// benchmark registered with Iterations(20000) is found by its bare name, one with Arg(10240) under
// name/10240.
std::string KeyOf(const benchmark::BenchmarkReporter::Run& Run) {
  return Run.run_name.args.empty() ? Run.run_name.function_name
                                   : Run.run_name.function_name + "/" + Run.run_name.args;
}

}  // namespace

TPeerReporter::TPeerReporter(std::vector<TPeerComparison> Comparisons, std::string MeasureName,
                             std::vector<TFigure> Figures)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
      FComparisons(std::move(Comparisons)), FMeasureName(std::move(MeasureName)), FFigures(std::move(Figures)) {}

void TPeerReporter::ReportRuns(const std::vector<Run>& Runs) {
  ConsoleReporter::ReportRuns(Runs);
  for (const Run& R : Runs) {
    if (R.error_occurred || R.iterations == 0) continue;
    // The adjusted time is per iteration in the run's own unit and the multiplier is units per
    // second, so 2.5 ms becomes 2.5 / 1000 = 0.0025 s and benchmarks with different units compare.
    const double Seconds = R.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
    TTimes& T = FTimes[KeyOf(R)];
    // The lowest count wins: with one benchmark repeated 5 times and another run once, this is 1
    // and the report says single runs. FAnyRun keeps the initial value out of the minimum.
    FRepetitions = FAnyRun ? std::min<int64_t>(FRepetitions, R.repetitions) : R.repetitions;
    FAnyRun = true;
    if (R.run_type == Run::RT_Aggregate) {
      // Other aggregates, such as the mean or standard deviation, must not overwrite the median.
      if (R.aggregate_name != "median") continue;
      T.Median = Seconds;
      for (const auto& [Name, Counter] : R.counters) T.CounterMedians[Name] = Counter.value;
    } else {
      T.Sum += Seconds;
      ++T.Count;
      for (const auto& [Name, Counter] : R.counters) T.CounterSums[Name] += Counter.value;
    }
  }
}

double TPeerReporter::SecondsPerIteration(const std::string& Name) const {
  const auto It = FTimes.find(Name);
  if (It == FTimes.end()) return -1;
  // A reported median wins; otherwise the plain runs are averaged. Count is 0 when only other
  // aggregates arrived, as ReportRuns makes the entry before skipping them.
  if (It->second.Median >= 0) return It->second.Median;
  return It->second.Count ? It->second.Sum / It->second.Count : -1;
}

double TPeerReporter::CounterValue(const std::string& Name, const std::string& Counter) const {
  const auto It = FTimes.find(Name);
  if (It == FTimes.end()) return NAN;
  const TTimes& T = It->second;
  if (T.Median >= 0) {
    const auto C = T.CounterMedians.find(Counter);
    return C == T.CounterMedians.end() ? NAN : C->second;
  }
  const auto C = T.CounterSums.find(Counter);
  return C == T.CounterSums.end() || T.Count == 0 ? NAN : C->second / T.Count;
}

void TPeerReporter::PrintFigures(std::ostream& Out) const {
  if (FFigures.empty()) return;
  Print(Out, "\nFigures in this run (%s):\n", FRepetitions > 1 ? "medians of the repetitions" : "single runs");
  for (const TFigure& F : FFigures) {
    double Value = F.Counter.empty() ? SecondsPerIteration(F.Benchmark) : CounterValue(F.Benchmark, F.Counter);
    if (!F.ScaleCounter.empty()) Value *= CounterValue(F.Benchmark, F.ScaleCounter);
    // NaN from a missing counter survives the multiplication, so it is caught here along with -1.
    if (std::isnan(Value) || Value < 0) {
      Print(Out, "  %-62s not run\n", F.Label.c_str());
      continue;
    }
    // Scaled before the target is compared, so both are in the printed unit: 0.002 s with a scale
    // of 1000 is judged as 2 ms.
    Value *= F.Scale;
    if (F.Target <= 0) {
      Print(Out, "  %-62s %10.3f %s\n", F.Label.c_str(), Value, F.Unit.c_str());
      continue;
    }
    const bool Met = F.AtMost ? Value <= F.Target : Value >= F.Target;
    Print(Out, "  %-62s %10.3f %s   target %s %g %s: %s\n", F.Label.c_str(), Value, F.Unit.c_str(),
          F.AtMost ? "<=" : ">=", F.Target, F.Unit.c_str(), Met ? "met" : "MISSED");
  }
}

void TPeerReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& Out = GetOutputStream();
  if (FRepetitions > 1)
    Print(Out, "\nPeers in this run (ratio of CPU times per iteration, each the median of %lld repetitions):\n",
          static_cast<long long>(FRepetitions));
  else
    Print(Out, "\nPeers in this run (ratio of CPU times per iteration, single runs: a loaded machine may flip a "
               "verdict):\n");
  for (const TPeerComparison& C : FComparisons) {
    const double A = SecondsPerIteration(C.Numerator);
    const double B = SecondsPerIteration(C.Denominator);
    // A zero denominator also counts as not run, since it gives no ratio.
    if (A < 0 || B <= 0) {
      Print(Out, "  %-56s not run\n", C.Label.c_str());
      continue;
    }
    const double Ratio = A / B;
    if (C.Target <= 0) {
      Print(Out, "  %-56s %8.2f\n", C.Label.c_str(), Ratio);
      continue;
    }
    const bool Met = C.AtMost ? Ratio <= C.Target : Ratio >= C.Target;
    const char* Verdict = C.Aim ? (Met ? "reached" : "not yet") : (Met ? "met" : "MISSED");
    Print(Out, "  %-56s %8.2f   %s %s %g: %s\n", C.Label.c_str(), Ratio, C.Aim ? "aim" : "target",
          C.AtMost ? "<=" : ">=", C.Target, Verdict);
  }

  PrintFigures(Out);
  if (!FMeasureName.empty()) PrintMeasuring(Out);

  // The ratios against a library that warns about itself.
  Out << "\nWhen Google Benchmark warns above that the \"Library was built as DEBUG\" (Debian's package is: it is\n"
         "compiled optimised but without NDEBUG), that concerns only its compiled code, which starts and stops\n"
         "the timers around each batch of iterations. The timed loop, inlined from its header, our code and\n"
         "Qt's are optimised, and both sides of a ratio go through the same loop, so the ratios stand.\n";
  Out.flush();
}

// Measuring: nanoseconds per byte at each size, level when linear.
void TPeerReporter::PrintMeasuring(std::ostream& Out) const {
  Print(Out, "\nMeasuring long markup (fixed-metric canvas):\n");
  const double Small = SecondsPerIteration(FMeasureName + "/10240");
  for (const char* Size : {"10240", "102400", "1048576"}) {
    const double S = SecondsPerIteration(FMeasureName + "/" + Size);
    if (S < 0) {
      Print(Out, "  %8s bytes: not run\n", Size);
      continue;
    }
    const double Bytes = std::stod(Size);
    Print(Out, "  %8s bytes: %9.3f ms, %6.2f ns/byte", Size, S * 1e3, S * 1e9 / Bytes);
    if (Small > 0) Print(Out, ", %5.2f x the per-byte cost at 10 KB", (S / Bytes) / (Small / 10240));
    Print(Out, "\n");
  }
  const double Large = SecondsPerIteration(FMeasureName + "/1048576");
  if (Large >= 0) {
    Print(Out, "  1 MB in %.3f ms, target < 50 ms: %s\n", Large * 1e3, Large < 0.050 ? "met" : "MISSED");
    if (Small > 0) {
      // For example, 0.02048 ms at 10 KB is 2 ns per byte; 1 MB in 2.1 ms costs the same, a growth
      // of 1.0, while 4.2 ms gives 2.0 and misses.
      const double Growth = (Large / 1048576) / (Small / 10240);
      Print(Out, "  linear (per-byte cost at 1 MB within 1.5 x of 10 KB): %s\n",
                   Growth <= 1.5 ? "met" : "MISSED");
    }
  }
}
