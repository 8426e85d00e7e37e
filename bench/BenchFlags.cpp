#include "bench/BenchFlags.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct TDefaultFlag {
  const char* Name;     // as given on the command line, before any "="
  const char* Setting;  // the whole flag with its value
};
constexpr TDefaultFlag DefaultFlags[] = {
    {"--benchmark_repetitions", "--benchmark_repetitions=9"},
    {"--benchmark_min_time", "--benchmark_min_time=0.1"},
    {"--benchmark_enable_random_interleaving", "--benchmark_enable_random_interleaving=true"},
};

bool Given(const std::vector<char*>& Args, const char* Flag) {
  for (const char* Arg : Args)
    if (std::strncmp(Arg, Flag, std::strlen(Flag)) == 0) return true;
  return false;
}

}  // namespace

bool InitializeBenchmarks(int argc, char** argv) {
  // The added flags must outlive the parse.
  static std::vector<std::string> Added;
  std::vector<char*> Args(argv, argv + argc);
  for (const TDefaultFlag& Flag : DefaultFlags)
    if (!Given(Args, Flag.Name)) Added.emplace_back(Flag.Setting);
  // The table shows the mean, median and spread of the repetitions rather
  // than every single run, unless asked for every run.
  if (!Given(Args, "--benchmark_display_aggregates_only") && !Given(Args, "--benchmark_report_aggregates_only"))
    Added.emplace_back("--benchmark_display_aggregates_only=true");
  for (std::string& Flag : Added) Args.push_back(Flag.data());
  int ArgCount = int(Args.size());
  Args.push_back(nullptr);
  benchmark::Initialize(&ArgCount, Args.data());
  return !benchmark::ReportUnrecognizedArguments(ArgCount, Args.data());
}
