#pragma once
// The closing summary of a benchmark program: the time of each benchmark as it ran, and the ratios
// between pairs of them against their aims.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorda::bench {

// Keeps the time per iteration of each benchmark (in its own unit) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  struct Time {
    double value = 0;
    benchmark::TimeUnit unit = benchmark::kNanosecond;
    double seconds() const { return value / benchmark::GetTimeUnitMultiplier(unit); }
  };

  // With --benchmark_repetitions the median of the repetitions stands for the benchmark (the runs
  // themselves are not reported with --benchmark_report_aggregates_only).
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred)
        continue;
      if (r.run_type == Run::RT_Iteration && !medians_.count(r.run_name.str()))
        times[r.run_name.str()] = Time{r.GetAdjustedRealTime(), r.time_unit};
      else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        times[r.run_name.str()] = Time{r.GetAdjustedRealTime(), r.time_unit};
        medians_.insert(r.run_name.str());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Time> times;

 private:
  std::set<std::string> medians_;
};

// One summary line: `what`, the time of `num` over the time of `den`, both times and the aim; "n/a"
// when either did not run.
inline void printRatio(const SummaryReporter& rep, const char* what, const char* num, const char* den, const char* aim) {
  const auto a = rep.times.find(num);
  const auto b = rep.times.find(den);
  if (a == rep.times.end() || b == rep.times.end() || b->second.seconds() <= 0) {
    std::printf("  %-64s n/a\n", what);
    return;
  }
  const SummaryReporter::Time& x = a->second;
  const SummaryReporter::Time& y = b->second;
  std::printf("  %-64s %7.2fx   (%.4g %s vs %.4g %s; aim %s)\n", what, x.seconds() / y.seconds(), x.value,
              benchmark::GetTimeUnitString(x.unit), y.value, benchmark::GetTimeUnitString(y.unit), aim);
}

}  // namespace zorda::bench
