#pragma once
// Stand-in registry: the stored packages, procedures and functions of the shared database, written in
// C++ and registered by full name (SCHEMA.PACKAGE.ROUTINE or SCHEMA.ROUTINE). Blocks call procedures
// and functions through it; SQL expressions call functions (ora_call); row functions feed
// TABLE(pkg.fn(...)).

#include "platform/engine/value.h"
#include "platform/engine/zorda_engine_export.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace ora {

class Session;

enum class ParamMode { In, Out, InOut };

struct ZORDA_ENGINE_EXPORT RoutineParam {
  QString name;                 // upper case, for named (=>) arguments
  ParamMode mode = ParamMode::In;
  OraType type;
  bool hasDefault = false;
  Value defaultValue{};
};

struct ZORDA_ENGINE_EXPORT CallContext {
  Session& session;
  std::vector<Value>& args;     // one per declared parameter, defaults filled; OUT/IN OUT written back
  Value result;                 // function result
  std::vector<std::vector<Value>> rows;  // row functions: the rows produced

  const Value& arg(int i) const { return args.at(i); }
  void setOut(int i, const Value& v) { args.at(i) = v; }
};

using RoutineBody = std::function<void(CallContext&)>;

struct ZORDA_ENGINE_EXPORT Routine {
  QString fullName;             // upper case, "ZORDA.PKG_ZORDA.GET_EMPRESA"
  std::vector<RoutineParam> params;
  bool isFunction = false;
  OraType returnType;           // functions
  bool isRowFunction = false;   // TABLE(...) source
  std::vector<ColumnInfo> rowColumns;  // row functions
  RoutineBody body;
  // A function whose answer depends only on its arguments and on the rows it reads (no writes, no
  // package state, no SYSDATE of its own), as Oracle's DETERMINISTIC: SQL that calls it again with the
  // same arguments within one top-level statement, while the session has written nothing since, gets
  // the first answer back without running it.
  bool deterministic = false;
};

// What a routine called once per row keeps for the rest of the current top-level statement (rows it
// read in one grouped statement on its first call, say), under the routine's own tag: forgotten
// exactly when the answers of deterministic routines are, when a new top-level statement starts or the
// session writes a row. Null when nothing is kept.
ZORDA_ENGINE_EXPORT std::shared_ptr<void> statementMemo(Session& session, const void* tag);
ZORDA_ENGINE_EXPORT void setStatementMemo(Session& session, const void* tag, std::shared_ptr<void> memo);

// What a routine called once per line of a file keeps for its next calls in the session's open database
// transaction (rows it read in one grouped statement, say), under the routine's own tag. Inside the
// transaction the session reads one state of the database that only its own writes change, so it is
// forgotten when the transaction ends, when the session writes a table that is not a temporary one,
// when a statement fails and when a savepoint is rolled back to. Never kept outside a transaction;
// null when nothing is kept.
ZORDA_ENGINE_EXPORT std::shared_ptr<void> transactionMemo(Session& session, const void* tag);
ZORDA_ENGINE_EXPORT void setTransactionMemo(Session& session, const void* tag, std::shared_ptr<void> memo);

// A row trigger of a table, carried out by a stand-in: the DDL runner gives the table, when it makes
// it, SQLite triggers AFTER INSERT, UPDATE and DELETE that call the routine (a function, its answer
// ignored) for each row written, in the writing session and its transaction, with the values of the
// columns after the write and then before it (NULL for the side an insert or a delete lacks): two
// arguments per column. What the routine writes is undone with the statement that fired it; an
// error it raises fails that statement. The table and the routine's tables must share one file.
struct ZORDA_ENGINE_EXPORT RowTrigger {
  QString table;                // upper case, "ZORDA_FIN.RECEBIMENTO_FATURA"
  QStringList columns;          // upper case
  QString routine;              // full name of a registered function
};

class ZORDA_ENGINE_EXPORT Registry {
 public:
  // The process-wide registry; database/ registers its stand-ins into it at start.
  static Registry& global();

  void add(Routine routine);
  // Overloads are told apart by argument count (a call may leave defaulted trailing parameters out).
  const Routine* find(const QString& fullName, int argCount) const;
  bool hasName(const QString& fullName) const;
  // True when some routine lives under this package prefix ("ZORDA.PKG_ZORDA").
  bool hasPackage(const QString& prefix) const;
  // Row triggers: registered before the tables are made (a table made earlier has none).
  void addRowTrigger(RowTrigger trigger);
  std::vector<RowTrigger> rowTriggers(const QString& schema, const QString& table) const;

  // Changes with every add(): what was found before (routine pointers included) may be gone.
  quint64 version() const { return version_; }

 private:
  quint64 version_ = 0;
  QHash<QString, std::vector<Routine>> routines_;
  QHash<QString, int> packages_;
  std::vector<RowTrigger> rowTriggers_;
};

}  // namespace ora
