#pragma once
// The frame every benchmark program of the ERP shares: an offscreen Qt application, the benchmark
// library's own arguments, a catcher for dialogs (none is expected), the run with the summary reporter
// and the closing report of any dialog that showed.

#include "bench/summary.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace zorda::bench {

class Program {
 public:
  // Takes the benchmark library's arguments out of argc/argv; check badArguments() before going on.
  Program(int& argc, char** argv) : qapp_(offscreen(argc), argv) {
    benchmark::Initialize(&argc, argv);
    bad_ = benchmark::ReportUnrecognizedArguments(argc, argv);
  }

  bool badArguments() const { return bad_; }

  // Runs the benchmarks asked for and opens the summary; the ratios go after it with printRatio.
  const SummaryReporter& run() {
    benchmark::RunSpecifiedBenchmarks(&reporter_);
    std::printf("\nSummary\n");
    return reporter_;
  }

  // Names any dialog that showed while the benchmarks ran, and shuts the benchmark library down. The
  // summary is flushed here, so it reaches a file even if something fails afterwards.
  void finish() {
    if (!quiet_.failures.isEmpty())
      std::printf("\nUnexpected dialogs: %s\n", qPrintable(quiet_.failures.join(QStringLiteral("; "))));
    benchmark::Shutdown();
    std::fflush(stdout);
  }

 private:
  static int& offscreen(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }

  QApplication qapp_;
  bool bad_ = false;
  zorda::ui::ScriptedMessages quiet_;  // any dialog would stop a benchmark
  SummaryReporter reporter_;
};

// What a program's benchmarks share (its plant: the database, the host connection, the forms), made on
// first use. It holds forms and connections, so it must go while the Qt application still lives:
// main() calls reset() before the Program goes, never a static destructor after it.
template <class T>
class Shared {
 public:
  T& get() {
    if (!value_)
      value_ = std::make_unique<T>();
    return *value_;
  }
  void reset() { value_.reset(); }

 private:
  std::unique_ptr<T> value_;
};

// A whole benchmark program: the frame, the plant made before the first benchmark (its generation is
// not timed), the benchmarks asked for, the ratios printed after the summary, and the plant gone
// before the frame. The value main() returns.
template <class T>
int runProgram(int& argc, char** argv, Shared<T>& shared, const std::function<void(const SummaryReporter&)>& ratios) {
  Program program(argc, argv);
  if (program.badArguments())
    return 1;
  shared.get();
  ratios(program.run());
  program.finish();
  shared.reset();
  return 0;
}

}  // namespace zorda::bench
