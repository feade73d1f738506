#pragma once
// What the shell needs of a database: run one statement and hand its result set, row by row, to a
// sink. The embedded engine is one back end; a server reached through ODBC is another.

#include "platform/engine/value.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace zsql {

// Receives a query's result: the header once (also for an empty result), then each row.
class ResultSink {
 public:
  virtual ~ResultSink() = default;
  virtual void header(const QStringList& columnNames) = 0;
  virtual void row(const std::vector<ora::Value>& values) = 0;
};

struct RunOutcome {
  bool isQuery = false;
  qint64 rows = -1;        // rows fetched (query) or changed (DML); -1 when not meaningful
  QString feedback;        // what --verbose prints on standard error ("3 rows updated")
};

// A statement failed; text() is what the user sees ("ORA-00942: table or view does not exist").
class StatementError : public std::runtime_error {
 public:
  explicit StatementError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Runs one statement (SQL without its ";", or a whole block). Throws StatementError.
  virtual RunOutcome run(const QString& statement, ResultSink& sink) = 0;
};

struct ConnectOptions {
  QString database;      // file of the embedded database
  QString user;          // empty: the owner of the file, no password
  QString password;
  bool demo = false;     // create the schema and load the demo data when they are missing
};

// Opens (creating when missing) the embedded database and connects. Throws StatementError.
std::unique_ptr<Backend> openEngineBackend(const ConnectOptions& options);

// Connects to a server through ODBC: source is a data source name or a connection string
// ("DRIVER=...;DBQ=..."). Statements reach the server unchanged. Errors keep the server's or the
// driver's text, never the password. A QCoreApplication must exist. Throws StatementError.
std::unique_ptr<Backend> openOdbcBackend(const QString& source, const QString& user, const QString& password);

// True when a connection string carries a password of its own (PWD=, PASSWORD=): the shell refuses
// it, a password never comes from the command line.
bool connectionStringHasPassword(const QString& source);

}  // namespace zsql
