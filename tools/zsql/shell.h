#pragma once
// The read-run-print loop: lines in, statements split in the SQL*Plus convention, result sets out as
// CSV on standard output, errors and feedback on standard error.

#include "tools/zsql/backend.h"

#include <cstdio>

namespace zsql {

class Shell {
 public:
  Shell(Backend& backend, bool verbose, std::FILE* out = stdout, std::FILE* err = stderr);

  // Runs every statement of the stream. interactive: prompt on standard error before each line.
  void run(std::FILE* in, bool interactive = false);
  // Reports a failure that happened outside a statement (a script that cannot be opened).
  void fail(const QString& text);
  bool anyFailed() const { return failed_; }

 private:
  void execute(const QString& statement);
  void write(std::FILE* f, const QString& line);

  Backend& backend_;
  bool verbose_;
  std::FILE* out_;
  std::FILE* err_;
  bool failed_ = false;
};

}  // namespace zsql
