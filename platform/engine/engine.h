#pragma once
// Public face of the embedded Oracle-compatible engine: a database (one set of files on disk), the
// sessions connected to it (each with its user, NLS settings, package state, private rows of global
// temporary tables and its own transaction), and statements run on a session.
//
// One statement travels: Session::prepare(text) -> classify by its leading keyword ->
//   SELECT/INSERT/UPDATE/DELETE/MERGE/WITH: Translator (parse to AST, translate to SQLite, cached by text)
//   BEGIN/DECLARE: PL/SQL interpreter
//   CREATE/DROP/ALTER/GRANT/...: DDL runner (catalog + SQLite objects; implicit commit)
//   COMMIT/ROLLBACK/SAVEPOINT/SET ROLE/LOCK TABLE/SET TRANSACTION: the session itself
// -> execution on the session's SQLite connection with the engine's functions registered.

#include "platform/engine/nls.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/value.h"
#include "platform/engine/zorda_engine_export.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ora {

class Catalog;
class Session;
class Statement;
class Registry;

// The database server's clock. SYSDATE reads it; tests pin it.
class ZORDA_ENGINE_EXPORT ServerClock {
 public:
  DateTimeUs now() const;  // local wall clock, or the pinned instant
  void pin(DateTimeUs at) { pinned_ = true; at_ = at; }
  void unpin() { pinned_ = false; }
  bool isPinned() const { return pinned_; }

 private:
  bool pinned_ = false;
  DateTimeUs at_ = 0;
};

class ZORDA_ENGINE_EXPORT Database : public std::enable_shared_from_this<Database> {
 public:
  virtual ~Database() = default;

  // Opens (and with create=true creates, with the engine's system objects: DUAL, the catalog, the user
  // store with the owner ZORDA) the embedded database at path. Several Database objects may not share
  // a path within one process: use open() once and connect() many times.
  static std::shared_ptr<Database> open(const QString& path, bool create = true);

  // The owner of the file (schema ZORDA), no password check: what zsql without --user and the tests use.
  virtual std::unique_ptr<Session> connectOwner() = 0;
  // A named user whose password is really checked: ORA-01017 "invalid username/password; logon denied".
  virtual std::unique_ptr<Session> connect(const QString& user, const QString& password) = 0;

  virtual ServerClock& clock() = 0;
  virtual const Catalog& catalog() const = 0;
  virtual QString path() const = 0;

  // How long, in milliseconds, a session's write waits for another session that holds the file's
  // write transaction before it fails with ORA-00054 (0: fails at once). A setting of the deployment:
  // ZORDA_ENGINE_LOCK_WAIT_MS, else kDefaultLockWaitMs; read by every session at each wait, so a
  // change reaches the open ones too. LOCK TABLE waits the same way; LOCK TABLE ... NOWAIT never waits.
  static constexpr int kDefaultLockWaitMs = 5000;
  virtual int lockWaitMs() const = 0;
  virtual void setLockWaitMs(int ms) = 0;
};

// Package state of a session: the company context, a current user set by a package, the replication
// mode... keyed by the stand-in's own names ("ZORDA.PKG_ZORDA.EMPRESA").
using PackageState = QHash<QString, Value>;

class ZORDA_ENGINE_EXPORT Session {
 public:
  virtual ~Session() = default;

  virtual Database& database() = 0;
  virtual QString user() const = 0;           // upper case
  virtual QString currentSchema() const = 0;  // upper case
  virtual qint64 uid() const = 0;

  // Prepares one statement or block (the text may end with ';' for SQL, and carries its own ';' for
  // blocks; a trailing "/" line is not part of it).
  virtual std::unique_ptr<Statement> prepare(const QString& sql) = 0;
  // Prepare, bind by name, run; for statements without a result set.
  virtual qint64 execute(const QString& sql, const QHash<QString, Value>& binds = {}) = 0;
  // For routines that run the same text on every call (a stored package's function called per row):
  // takeStatement hands out the statement of the text the session kept, or prepares one; giving it
  // back with keepStatement after use keeps it, reset, for the next call. A statement not given back
  // is finalized as usual, so calls nested inside the statement each prepare their own. Bind every
  // parameter before each execute: the values of the last call stay bound.
  virtual std::unique_ptr<Statement> takeStatement(const QString& sql) { return prepare(sql); }
  virtual void keepStatement(const QString& sql, std::unique_ptr<Statement> statement) {
    (void)sql;
    (void)statement;
  }

  // Explicit transactions as the data access layer sees them. Outside one, each statement commits on
  // its own. A COMMIT or ROLLBACK inside a block ends the database transaction but the session stays
  // in its explicit transaction; the next statement opens a new one.
  virtual bool inTransaction() const = 0;
  virtual void startTransaction() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;

  virtual Nls& nls() = 0;
  virtual PackageState& packageState() = 0;
  virtual DateTimeUs sysdate() = 0;  // constant within one statement, as Oracle's SYSDATE

  // Sequences live outside transactions: never undone by a rollback, never reissued.
  virtual qint64 nextval(const QString& schema, const QString& name) = 0;
  virtual qint64 currval(const QString& schema, const QString& name) = 0;  // ORA-08002 before NEXTVAL

  // Roles enabled by SET ROLE (upper case).
  virtual QStringList enabledRoles() const = 0;
};

// One prepared statement or block.
class ZORDA_ENGINE_EXPORT Statement {
 public:
  enum class Kind { Query, Dml, Block, Ddl, Control };
  virtual ~Statement() = default;

  virtual Kind kind() const = 0;
  // Bind names in order of first appearance, upper case, without ':' (":1" -> "1").
  virtual const QStringList& parameterNames() const = 0;
  // Unknown names throw ORA-01036 "illegal variable name/number" naming it.
  virtual void bind(const QString& name, const Value& value) = 0;
  virtual void bind(int index, const Value& value) = 0;  // 0-based, order of parameterNames()
  // After execute(): the value a block left in a bind (OUT and IN OUT binds, ":x := ...").
  virtual Value boundValue(const QString& name) const = 0;

  // Runs the statement. For a query the cursor is then before the first row.
  virtual void execute() = 0;
  // Queries: static result columns (also before execute() and for empty results).
  virtual const std::vector<ColumnInfo>& columns() const = 0;
  virtual bool next() = 0;
  virtual Value value(int column) const = 0;
  virtual bool isNull(int column) const = 0;
  // Rows changed by the last DML (SQL%ROWCOUNT).
  virtual qint64 rowsAffected() const = 0;
  // Ends the cursor; the statement can be executed again with new binds.
  virtual void reset() = 0;
};

// The time SQLite spends running the statements of this process: each outermost step of a statement
// (with the engine's functions and the stand-ins the statement calls), added up while switched on. A
// benchmark sets a screen beside its statements with it; switched off, a step costs one flag read.
class ZORDA_ENGINE_EXPORT StepClock {
 public:
  static void start();  // from zero
  static void stop();
  static qint64 nanoseconds();
  static qint64 steps();
  // Each SQLite text's share, most time first.
  struct Share {
    QString sqlite;
    qint64 nanoseconds = 0, steps = 0;
  };
  static std::vector<Share> byStatement();
};

}  // namespace ora
