#pragma once
// What the engine's own stages (PL/SQL interpreter, function library, stand-ins that need more than the
// public API) see of a session beyond engine.h. Not for the data access layer or the screens.
//
// Transactions, as the runtime keeps them:
//   - Every Statement::execute() (top level or nested inside a block or a function) runs inside a
//     statement scope: it opens the database transaction when none is open, sets a savepoint, and on
//     failure rolls back to it, so a failing statement is undone alone (a block sets its savepoint just
//     before the first statement inside it that writes: until then it has nothing to undo). A block is
//     one statement to its caller: when the error leaves the block, everything the block did since it
//     started (or since its own last COMMIT) is undone.
//   - Outside an explicit transaction (Session::startTransaction) the outermost statement commits when
//     it ends. Inside one nothing commits until Session::commit()/rollback().
//   - COMMIT / ROLLBACK inside a block (blockCommit/blockRollback below) end the database transaction
//     but keep the session's explicit-transaction flag; the next statement opens a new database
//     transaction.
// So the interpreter needs nothing special for atomicity as long as it runs SQL through
// Session::prepare()/Statement::execute() or prepareTranslated()/prepareSqlite() below.

#include "platform/engine/engine.h"
#include "platform/engine/translator.h"
#include "platform/engine/zorda_engine_export.h"

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;

namespace ora {

class Catalog;
class Translator;

class ZORDA_ENGINE_INTERNAL_EXPORT EngineSession : public Session {
 public:
  // The session behind a public Session (every Session the engine creates is one).
  static EngineSession& of(Session& session) { return static_cast<EngineSession&>(session); }

  // The session's own SQLite connection (functions registered, auxiliary files attached).
  virtual sqlite3* connection() const = 0;
  virtual const Catalog& catalog() const = 0;
  // The database's translator (reads the current catalog).
  virtual const Translator& translator() const = 0;
  // A process-unique number of this session (USERENV('SESSIONID')).
  virtual qint64 sessionId() const = 0;

  // Translations through the database's cache, keyed by (current schema, text, catalog version).
  virtual std::shared_ptr<const TranslatedStatement> translate(const QString& oracleSql) = 0;
  virtual std::shared_ptr<const Translator::Expression> translateExpression(const QString& oracleExpression) = 0;

  // A Statement over an already translated statement (binds by its parameterNames, rows typed by its
  // columns). Same execution rules as Session::prepare().
  virtual std::unique_ptr<Statement> prepareTranslated(std::shared_ptr<const TranslatedStatement> translated) = 0;
  // A Statement over SQLite text written in the storage conventions, with binds written "?NNN"
  // (1-based index into parameterNames) and the given static result columns (may be empty: then
  // values come back by their SQLite storage class). For translated expressions:
  //   prepareSqlite("SELECT " + e.sqlite, e.parameterNames, {{"X", e.type}}).
  virtual std::unique_ptr<Statement> prepareSqlite(const QString& sqliteSql, const QStringList& parameterNames,
                                                   const std::vector<ColumnInfo>& columns) = 0;

  // COMMIT / ROLLBACK written inside a block: end the database transaction (ON COMMIT DELETE ROWS
  // temporary tables emptied), keep the explicit-transaction flag. ROLLBACK TO SAVEPOINT name and
  // SAVEPOINT name inside a block go to the session as plain statements (prepare("SAVEPOINT x")).
  virtual void blockCommit() = 0;
  virtual void blockRollback() = 0;

  // The instant SYSDATE returns: fixed when an outermost statement starts executing, constant for it
  // (a block and everything it runs see one instant). refreshStatementInstant() takes a new reading
  // (the interpreter may call it between the statements of a block if it wants Oracle's per-statement
  // SYSDATE).
  virtual DateTimeUs statementInstant() const = 0;
  virtual void refreshStatementInstant() = 0;

  // Creates this session's private copy of global temporary tables ("SCHEMA.NAME", upper case) that do
  // not exist yet. Statements from the translator do it by themselves (TranslatedStatement::
  // temporaryTables); raw SQLite text given to prepareSqlite() needs it called first.
  virtual void ensureTemporaryTables(const QStringList& qualifiedNames) = 0;

  // Answers of deterministic routines (Routine::deterministic) called from SQL: remembered for the
  // current top-level statement (a query's cursor included) and forgotten as soon as the session
  // writes a row or a new top-level statement starts. Null when the routine has no remembered answer
  // for these arguments. `key` receives the routine's and arguments' key, which rememberAnswer takes, so
  // an answer not yet known builds it once.
  virtual const Value* rememberedAnswer(const void* routine, const std::vector<Value>& args, QByteArray& key) = 0;
  virtual void rememberAnswer(QByteArray key, const Value& answer) = 0;
  // Routines' statement memos (ora::statementMemo), forgotten with those answers.
  virtual std::shared_ptr<void> statementMemo(const void* tag) = 0;
  // Routines' transaction memos (ora::transactionMemo).
  virtual std::shared_ptr<void> transactionMemo(const void* tag) = 0;
  virtual void setTransactionMemo(const void* tag, std::shared_ptr<void> memo) = 0;
  virtual void setStatementMemo(const void* tag, std::shared_ptr<void> memo) = 0;

  // The database link the session's statements run behind (empty: this database). The interpreter
  // sets it around a call written "package.routine@LINK", so the stand-in's SQL, sequences and package
  // state are the link's; setDatabaseLink answers the link it replaces and raises ORA-02019 for a link
  // the database has not configured.
  virtual QString databaseLink() const = 0;
  virtual QString setDatabaseLink(const QString& link) = 0;

  // Depth of nested statement execution: 0 outside any statement, 1 inside a top-level statement, more
  // inside blocks and functions that run SQL.
  virtual int executionDepth() const = 0;

  // Limits on the work of one top-level statement, for callers that run text nobody vouches for (the
  // engine's fuzz targets). Zero is no limit, the default: a block that loops forever is its author's.
  struct ExecutionLimits {
    qint64 blockSteps = 0;          // statements and loop rounds run by blocks
    qint64 sqliteInstructions = 0;  // SQLite virtual machine instructions (checked every thousand)
  };
  virtual void setExecutionLimits(const ExecutionLimits& limits) = 0;
  // One statement or loop round of a block. Once the top-level statement has used up its limit this
  // throws ORA-01013, and again at every later step, so that no exception handler can keep it going.
  virtual void countBlockStep() = 0;
};

// Turns an SQLite failure on a connection into the OraError a user must see: "ORA-nnnnn: ..." texts
// raised by functions keep their code; constraint failures get Oracle's texts with the constraint names
// of the catalog; a busy file gives ORA-00054.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const Catalog* catalog = nullptr);

}  // namespace ora
