#include "tools/zsql/shell.h"

#include "database/sqlscript.h"
#include "tools/zsql/csv.h"

#include <cstdlib>
#include <stdio.h>

namespace zsql {

namespace {

class CsvSink : public ResultSink {
 public:
  explicit CsvSink(std::FILE* out) : out_(out) {}
  // The header waits for the first row: a statement that returns no rows prints nothing.
  void header(const QStringList& names) override {
    header_ = csvLine(names);
    headerDue_ = true;
  }
  void row(const std::vector<ora::Value>& values) override {
    if (headerDue_) {
      put(header_);
      headerDue_ = false;
    }
    put(csvLine(values));
  }

 private:
  void put(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), out_);
    std::fputc('\n', out_);
  }
  std::FILE* out_;
  QString header_;
  bool headerDue_ = false;
};

}  // namespace

Shell::Shell(Backend& backend, bool verbose, std::FILE* out, std::FILE* err)
    : backend_(backend), verbose_(verbose), out_(out), err_(err) {}

void Shell::write(std::FILE* f, const QString& line) {
  const QByteArray bytes = line.toUtf8();
  std::fwrite(bytes.constData(), 1, bytes.size(), f);
  std::fputc('\n', f);
  std::fflush(f);
}

void Shell::fail(const QString& text) {
  failed_ = true;
  std::fflush(out_);
  write(err_, text);
}

void Shell::execute(const QString& statement) {
  CsvSink sink(out_);
  try {
    const RunOutcome outcome = backend_.run(statement, sink);
    std::fflush(out_);
    if (verbose_ && !outcome.feedback.isEmpty()) write(err_, outcome.feedback);
  } catch (const StatementError& e) {
    fail(e.text());
  }
}

void Shell::run(std::FILE* in, bool interactive) {
  zorda::database::ScriptSplitter splitter;
  char* buf = nullptr;
  size_t cap = 0;
  for (;;) {
    if (interactive) {
      std::fputs(splitter.hasPending() ? "  2> " : "SQL> ", err_);
      std::fflush(err_);
    }
    const ssize_t n = getline(&buf, &cap, in);
    if (n < 0) break;
    QByteArray raw(buf, n);
    if (raw.endsWith('\n')) raw.chop(1);
    if (splitter.addLine(QString::fromUtf8(raw))) execute(splitter.take().text);
  }
  std::free(buf);
  if (interactive) std::fputc('\n', err_);
  if (splitter.hasPending()) execute(splitter.takePending().text);
}

}  // namespace zsql
