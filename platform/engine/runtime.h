#pragma once
// Private classes of the engine's runtime (database, sessions, statements, catalog, DDL, sequences,
// users). Only the runtime's own units include this; other stages use engine.h and session_internal.h.

#include "platform/engine/catalog.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "platform/engine/translator.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_session;

namespace ora {

class DatabaseImpl;
class SessionImpl;

// ---- SQLite helpers -------------------------------------------------------------------------------

// Runs SQLite text without binds or results on a connection; failures throw OraError.
void execSql(sqlite3* db, const QString& sql, const Catalog* catalog = nullptr);
void execSql(sqlite3* db, const char* sql, const Catalog* catalog = nullptr);
// Sets the engine's limits on a connection it opened (SQLite's length limit: kMaxLobBytes).
void limitConnection(sqlite3* db);
// Binds a value in the storage conventions of value.h; a failure (a value beyond the length limit)
// throws OraError, so the statement never runs with the parameter left NULL.
void bindChecked(sqlite3_stmt* st, int index, const Value& v);
// sqlite3_step, timed by the StepClock while it is on.
int stepStatement(sqlite3_stmt* st);
// Quotes a SQLite identifier: "SCHEMA.NAME" (inner quotes doubled).
QString quoteIdent(const QString& name);
// Quotes a text literal for SQLite: 'it''s'.
QString quoteText(const QString& text);

// Owns one sqlite3_stmt.
class StmtHandle {
 public:
  StmtHandle() = default;
  StmtHandle(sqlite3* db, const QString& sql, const Catalog* catalog = nullptr);
  ~StmtHandle();
  StmtHandle(StmtHandle&& o) noexcept : stmt_(o.stmt_), db_(o.db_) { o.stmt_ = nullptr; }
  StmtHandle& operator=(StmtHandle&& o) noexcept;
  StmtHandle(const StmtHandle&) = delete;
  StmtHandle& operator=(const StmtHandle&) = delete;

  sqlite3_stmt* get() const { return stmt_; }
  void bindText(int index, const QString& text);
  void bindInt(int index, qint64 v);
  void bindNull(int index);
  // SQLITE_ROW -> true, SQLITE_DONE -> false, errors throw.
  bool step();
  void reset();
  qint64 columnInt(int i) const;
  QString columnText(int i) const;
  bool columnIsNull(int i) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  sqlite3* db_ = nullptr;
};

// ---- Catalog --------------------------------------------------------------------------------------

struct CatalogIndex {
  QString schema, name, table;  // table: sqlite name "SCHEMA.TABLE"
  bool unique = false;
  QStringList columns;
};

// What one DDL statement changed in the system tables, so the catalog reads only that back.
struct CatalogChanges {
  bool full = false;               // anything else: the whole catalog is read again
  QSet<QString> tables;            // "SCHEMA.NAME" of tables and views whose rows were written or deleted
  QSet<QString> indexTables;       // SQLite names of the tables whose indexes were created or dropped
  QSet<QString> synonyms;          // "OWNER.NAME"
  bool sequences = false;
  bool users = false;
};

class CatalogImpl : public Catalog {
 public:
  const CatalogTable* findTable(const QString& schema, const QString& name) const override;
  const CatalogTable* resolveTable(const QString& currentSchema, const QString& schema,
                                   const QString& name) const override;
  const CatalogSequence* findSequence(const QString& schema, const QString& name) const override;
  const CatalogSequence* resolveSequence(const QString& currentSchema, const QString& schema,
                                         const QString& name) const override;
  bool schemaExists(const QString& schema) const override;
  const CatalogConstraint* findUniqueConstraint(const QString& sqliteTable, const QStringList& columns) const override;
  quint64 version() const override { return version_; }

  // Reads every system table of the main file; bumps the version.
  void load(sqlite3* db);
  // Reads back what a DDL statement changed; the result is the same as load()'s, objects in the same
  // order. Bumps the version.
  void update(sqlite3* db, const CatalogChanges& changes);

  // Runtime look-ups.
  const CatalogTable* findBySqliteName(const QString& sqliteName) const;
  const CatalogIndex* findUniqueIndex(const QString& sqliteTable, const QStringList& columns) const;
  const CatalogIndex* findIndex(const QString& schema, const QString& name) const;
  const CatalogConstraint* findConstraint(const QString& schema, const QString& name) const;
  // Tables whose foreign keys reference the given table.
  std::vector<const CatalogTable*> childTables(const QString& schema, const QString& table) const;
  const std::vector<std::unique_ptr<CatalogTable>>& tables() const { return tables_; }
  // Everything the catalog holds as text, objects in their order (two catalogs compare by it).
  QString describe() const;

 private:
  static QString key(const QString& schema, const QString& name) { return schema + QLatin1Char('.') + name; }
  void addSystemObjects();
  void readSequences(sqlite3* db);
  void readUsers(sqlite3* db);
  void recomputeSchemas();
  void refreshTable(sqlite3* db, const QString& qualifiedName);
  void refreshIndexes(sqlite3* db, const QString& sqliteTable);
  // The tables of the system tables in the order of their rows (rowid), then the objects every
  // database has (systemObjects_ of them); tableRowids_ holds the rowid of each of the first ones.
  std::vector<std::unique_ptr<CatalogTable>> tables_;
  std::vector<qint64> tableRowids_;
  size_t systemObjects_ = 0;
  std::vector<qint64> indexRowids_;
  QSet<QString> users_;
  QHash<QString, CatalogTable*> byName_;          // "SCHEMA.NAME"
  std::vector<std::unique_ptr<CatalogSequence>> sequences_;
  QHash<QString, CatalogSequence*> sequenceByName_;
  std::vector<CatalogIndex> indexes_;
  QHash<QString, QString> synonyms_;              // "OWNER.NAME" -> "SCHEMA.NAME"
  QSet<QString> schemas_;
  quint64 version_ = 0;
};

// ---- Sequences ------------------------------------------------------------------------------------

// Allocates sequence numbers through a connection of its own to a file of its own: a rollback never
// undoes one and no session ever waits for another's transaction. As Oracle's sequence cache, a
// sequence created with CACHE n (20 when its DDL says nothing) takes n numbers at a time from the
// file in one committed write and hands them out from memory to every session of this database; a
// NOCACHE sequence writes the file for each number. Another database object or process on the same
// file takes the numbers after the block, so none is handed out twice; a process that dies loses
// the rest of its blocks (gaps, as Oracle has after a crash), and a clean close gives the rest back
// when no one took numbers after it.
class SequenceAllocator {
 public:
  // catalogFile: the database whose "SYS.SEQUENCES" says each sequence's cache size.
  SequenceAllocator(const QString& file, const QString& catalogFile);
  ~SequenceAllocator();
  qint64 next(const CatalogSequence& seq);
  void create(const CatalogSequence& seq);
  // After an ALTER SEQUENCE: the rest of the block is lost and the cache size read again.
  void altered(const QString& schema, const QString& name);
  void drop(const QString& schema, const QString& name);

 private:
  // Numbers taken from the file and not handed out yet, with the options they were taken under (an
  // ALTER SEQUENCE makes the rest of a block unusable).
  struct Block {
    qint64 next = 0, last = 0, fileNext = 0;
    int filePast = 0;  // 1 or -1: the file's row is past the top or the bottom of the range, not fileNext
    qint64 take = 0;   // the mark its take left on the file's row
    qint64 increment = 1, minValue = 1, maxValue = 0;
    bool cycle = false;
  };
  qint64 cacheSize(const CatalogSequence& seq, const QString& name);
  void giveBack(const QString& name, const Block& block);

  sqlite3* db_ = nullptr;
  sqlite3* catalogDb_ = nullptr;  // read-only, opened on first need
  QString catalogFile_;
  bool catalogTried_ = false;
  std::unique_ptr<StmtHandle> select_, update_, cacheOf_, giveBack_, begin_, commit_, rollback_;
  QHash<QString, Block> blocks_;
  QHash<QString, qint64> cacheSizes_;
  std::mutex mutex_;  // sessions of one database may run on several threads
};

// ---- Users ----------------------------------------------------------------------------------------

// "pbkdf2-sha256$iterations$salt$hash" (salt and hash base64).
QString hashPassword(const QString& password);
bool verifyPassword(const QString& password, const QString& stored);

// ---- Database -------------------------------------------------------------------------------------

class DatabaseImpl : public Database {
 public:
  DatabaseImpl(const QString& path, bool create);
  ~DatabaseImpl() override;

  std::unique_ptr<Session> connectOwner() override;
  std::unique_ptr<Session> connect(const QString& user, const QString& password) override;
  ServerClock& clock() override { return clock_; }
  const Catalog& catalog() const override { return catalog_; }
  QString path() const override { return path_; }
  int lockWaitMs() const override { return lockWaitMs_.load(std::memory_order_relaxed); }
  void setLockWaitMs(int ms) override { lockWaitMs_.store(qBound(0, ms, kMaxLockWaitMs), std::memory_order_relaxed); }
  static constexpr int kMaxLockWaitMs = 600000;

  const CatalogImpl& catalogImpl() const { return catalog_; }
  const Translator& translator();
  // A new connection to the database with the auxiliary files attached, WAL, and the bounded wait for
  // another connection's write lock (installLockWait).
  sqlite3* openConnection();
  // The bounded wait on a connection of this database: a statement that finds the file's write lock
  // taken retries until lockWaitMs() has passed, then fails (SQLITE_BUSY, ORA-00054). Without it
  // (removeLockWait) a taken lock fails at once.
  void installLockWait(sqlite3* db);
  static void removeLockWait(sqlite3* db);
  // Re-reads the catalog after DDL (through the connection that ran it): all of it, or what changed.
  void reloadCatalog(sqlite3* db);
  void updateCatalog(sqlite3* db, const CatalogChanges& changes);
  SequenceAllocator& sequences() { return *sequences_; }
  // Database links: ZORDA_ENGINE_DBLINK_<NAME> names the main file of another database of this layout,
  // attached to every connection as "link_<NAME>" with its own sequence allocator ("<file>.seq").
  // A link whose setting is missing (or names no file) is not configured: ORA-02019.
  bool hasDatabaseLink(const QString& name) const { return links_.count(name) != 0; }
  QStringList databaseLinks() const;
  SequenceAllocator& linkSequences(const QString& name);
  qint64 newSessionId() { return ++lastSessionId_; }

  std::shared_ptr<const TranslatedStatement> translate(const QString& schema, const QString& sql);
  std::shared_ptr<const Translator::Expression> translateExpression(const QString& schema, const QString& expr);

  // Attached files: name in SQLite -> file path.
  const std::vector<std::pair<QString, QString>>& attachedFiles() const { return attached_; }

 private:
  std::unique_ptr<Session> connectAs(const QString& user, qint64 uid);
  void createSystemObjects(sqlite3* db);
  // At open: the part of a commit across this file and a link's file that a crash kept from the
  // link's file is applied to it (crosscommit.cpp).
  void recoverCrossCommits();

  QString path_;
  ServerClock clock_;
  CatalogImpl catalog_;
  std::unique_ptr<Translator> translator_;
  std::unique_ptr<SequenceAllocator> sequences_;
  std::vector<std::pair<QString, QString>> attached_;
  struct Link {
    QString file;
    std::unique_ptr<SequenceAllocator> sequences;
  };
  std::map<QString, Link> links_;
  sqlite3* admin_ = nullptr;  // keeps the files open and reads the catalog at start
  std::unordered_map<QString, std::shared_ptr<const TranslatedStatement>> cache_;
  std::unordered_map<QString, std::shared_ptr<const Translator::Expression>> exprCache_;
  quint64 cacheVersion_ = 0;
  qint64 lastSessionId_ = 0;
  std::atomic<int> lockWaitMs_{kDefaultLockWaitMs};
};

// The file of each table written by independent connections (attach name), by "SCHEMA.NAME".
QString independentTableFile(const QString& qualifiedName);

// ---- Session --------------------------------------------------------------------------------------

class SessionImpl : public EngineSession {
 public:
  SessionImpl(std::shared_ptr<DatabaseImpl> db, const QString& user, qint64 uid);
  ~SessionImpl() override;

  // Session
  Database& database() override { return *db_; }
  QString user() const override { return user_; }
  QString currentSchema() const override { return schema_; }
  qint64 uid() const override { return uid_; }
  std::unique_ptr<Statement> prepare(const QString& sql) override;
  qint64 execute(const QString& sql, const QHash<QString, Value>& binds) override;
  std::unique_ptr<Statement> takeStatement(const QString& sql) override;
  void keepStatement(const QString& sql, std::unique_ptr<Statement> statement) override;
  bool inTransaction() const override { return explicit_; }
  void startTransaction() override;
  void commit() override;
  void rollback() override;
  Nls& nls() override { return nls_; }
  QString databaseLink() const override { return link_; }
  QString setDatabaseLink(const QString& link) override;
  PackageState& packageState() override { return link_.isEmpty() ? packageState_ : linkPackageStates_[link_]; }
  DateTimeUs sysdate() override;
  qint64 nextval(const QString& schema, const QString& name) override;
  qint64 currval(const QString& schema, const QString& name) override;
  QStringList enabledRoles() const override { return roles_; }

  // EngineSession
  sqlite3* connection() const override { return conn_; }
  const Catalog& catalog() const override { return db_->catalog(); }
  const Translator& translator() const override { return db_->translator(); }
  qint64 sessionId() const override { return sessionId_; }
  std::shared_ptr<const TranslatedStatement> translate(const QString& oracleSql) override;
  std::shared_ptr<const Translator::Expression> translateExpression(const QString& oracleExpression) override;
  std::unique_ptr<Statement> prepareTranslated(std::shared_ptr<const TranslatedStatement> translated) override;
  std::unique_ptr<Statement> prepareSqlite(const QString& sqliteSql, const QStringList& parameterNames,
                                           const std::vector<ColumnInfo>& columns) override;
  void blockCommit() override { endTransaction(true); }
  void blockRollback() override { endTransaction(false); }
  DateTimeUs statementInstant() const override { return instant_; }
  void refreshStatementInstant() override;
  void ensureTemporaryTables(const QStringList& qualifiedNames) override;
  int executionDepth() const override { return depth_; }
  const Value* rememberedAnswer(const void* routine, const std::vector<Value>& args, QByteArray& key) override;
  void rememberAnswer(QByteArray key, const Value& answer) override;
  std::shared_ptr<void> statementMemo(const void* tag) override;
  std::shared_ptr<void> transactionMemo(const void* tag) override;
  void setTransactionMemo(const void* tag, std::shared_ptr<void> memo) override;
  // The session wrote a table that is not a temporary one, or undid some of its work: an undo leaves
  // the count of changed rows as it was, so the answers and statement memos go with it.
  void forgetTransactionMemos() {
    transactionMemos_.clear();
    answers_.clear();
    memos_.clear();
  }
  void setStatementMemo(const void* tag, std::shared_ptr<void> memo) override;
  void setExecutionLimits(const ExecutionLimits& limits) override;
  void countBlockStep() override {
    if (limits_.blockSteps > 0 && ++blockSteps_ > limits_.blockSteps) throwCancelled();
  }

  // Runtime
  DatabaseImpl& db() { return *db_; }
  const CatalogImpl& catalogImpl() const { return db_->catalogImpl(); }

  // Statement scope (see session_internal.h).
  enum class ScopeMode {
    Read,       // a query: no transaction of its own (each query reads the latest committed state)
    Atomic,     // one SQLite statement: SQLite undoes it alone when it fails
    Savepoint,  // several SQLite statements: a savepoint makes them one
    Block,      // a block: its savepoint is set before the first write inside it (until then it has
                // nothing to undo), so a block that only reads sets none
  };
  struct Scope {
    bool txn = false;        // inside a database transaction (savepoint set when savepoint > 0)
    quint64 generation = 0;
    int savepoint = 0;
    bool writes = false;
  };
  Scope enterStatement(ScopeMode mode);
  void leaveStatement(const Scope& scope, bool ok);
  // Commits or rolls back the open database transaction (if any), empties ON COMMIT DELETE ROWS
  // tables; the explicit flag is left alone.
  void endTransaction(bool commit);
  bool databaseTransactionOpen() const;
  // Opens the database transaction now when none is open.
  void beginDatabaseTransaction();

  // Session-level statements.
  void runControl(const QString& sql);
  void setCurrentSchema(const QString& schema) { schema_ = schema; }
  void setRoles(const QStringList& roles) { roles_ = roles; }
  void forgetTemporaryTable(const QString& qualifiedName);
  void revalidateTemporaryTables();
  // Queries whose cursor is open: SYSDATE stays the statement's instant while they are read.
  int openCursors_ = 0;

  // SQLite statements left by finished statements, by their translation (which the translation cache
  // keys by schema, text and catalog version): the next statement of the same text takes them instead
  // of preparing again. take returns nothing when none is kept; all are dropped when the catalog changes.
  std::vector<StmtHandle> takePrepared(const TranslatedStatement* t);
  void keepPrepared(std::shared_ptr<const TranslatedStatement> t, std::vector<StmtHandle>&& stmts) noexcept;

 private:
  void lockTable(const QString& schema, const QString& name, bool nowait);
  // What a kept statement was translated for: the schema, and the link it ran behind.
  QString keptSchema() const { return link_.isEmpty() ? schema_ : schema_ + QLatin1Char('@') + link_; }

  // A commit that writes this database's main file and a link's file (crosscommit.cpp): the link's
  // changes since the transaction began, kept by one SQLite session object per link.
  void openLinkSessions();
  void resetLinkSessions();
  void closeLinkSessions();
  // Before COMMIT: records the link's changes in the main file and marks the commit in the link's
  // file, when the transaction writes both; answers the commit's id ("" when it does not).
  QString prepareCrossCommit();
  // After COMMIT: the record and the mark are no longer needed.
  void finishCrossCommit(const QString& id);

  std::shared_ptr<DatabaseImpl> db_;
  sqlite3* conn_ = nullptr;
  std::vector<std::pair<QString, sqlite3_session*>> linkSessions_;
  QString user_, schema_;
  qint64 uid_ = 0;
  qint64 sessionId_ = 0;
  Nls nls_;
  PackageState packageState_;
  // The database link a stand-in called as "package.routine@LINK" runs behind (empty: this database):
  // its SQL reaches the link's tables and sequences, its package state is the link's session's.
  QString link_;
  QHash<QString, PackageState> linkPackageStates_;
  QStringList roles_;
  QHash<QString, qint64> currvals_;
  bool explicit_ = false;
  quint64 generation_ = 0;  // bumped whenever a database transaction ends
  int depth_ = 0;
  // Prepared transaction statements: BEGIN, COMMIT, ROLLBACK, and per depth SAVEPOINT/RELEASE/ROLLBACK TO.
  void run(std::unique_ptr<StmtHandle>& slot, const QString& sql);
  std::unique_ptr<StmtHandle> begin_, commit_, rollback_;
  std::vector<std::unique_ptr<StmtHandle>> savepointStmts_;
  // The statement that takes a file's write lock (LOCK TABLE), prepared once per file name.
  std::vector<std::pair<QString, std::unique_ptr<StmtHandle>>> lockStmts_;
  // Blocks' savepoints not set yet, by depth (1: the block at that depth has written nothing), and
  // how many; setWaitingSavepoints() sets them, outermost first, before anything writes.
  std::vector<char> waitingSavepoints_;
  int waitingCount_ = 0;
  void setWaitingSavepoints();
  // Before a write: a database transaction that has only read so far is begun again, so that the
  // write can wait for another connection's write lock (SQLite waits only for a connection that holds
  // no read snapshot) and sees the latest committed state.
  void restartReadOnlyTransaction();
  // When each depth's savepoint was set (0: not set) and each savepoint named by the session
  // ("SAVEPOINT x"), in one running count: a rollback to a named savepoint takes with it the
  // statements' savepoints set after it, which then wait to be set again at their next write.
  std::vector<quint64> savepointSetAt_;
  std::vector<std::pair<QString, quint64>> namedSavepoints_;  // oldest first, a name reused twice too
  quint64 savepointCount_ = 0;
  void savepointSet(size_t depth);
  void rolledBackTo(const QString& name);
  void forgetNamedSavepointsAfter(quint64 at);
  [[noreturn]] static void throwCancelled();
  static int progressHandler(void* session);
  ExecutionLimits limits_;
  qint64 blockSteps_ = 0;        // used by the current top-level statement
  qint64 sqliteThousands_ = 0;   // idem, in thousands of SQLite instructions
  DateTimeUs instant_ = 0;
  QSet<QString> temps_;             // private copies created
  bool tempsSinceCommit_ = false;   // a private copy was created since the last commit or rollback
  QStringList deleteOnCommit_;      // of them, ON COMMIT DELETE ROWS
  struct PreparedSet {
    std::shared_ptr<const TranslatedStatement> translation;  // keeps the key alive
    std::vector<StmtHandle> stmts;
  };
  std::unordered_map<const TranslatedStatement*, PreparedSet> prepared_;
  quint64 preparedVersion_ = 0;  // catalog version of the kept statements
  void dropPreparedIfCatalogChanged();
  // Statements given back by routines (takeStatement), with the current schema and the text. Few
  // and looked for on every call: searched in order, the text first by its data (callers pass the
  // same string each time).
  struct KeptStatement {
    QString schema, sql;
    std::unique_ptr<Statement> statement;
  };
  std::vector<KeptStatement> kept_;
  quint64 keptVersion_ = 0;  // catalog version of kept_
  // Deterministic routines' answers, by routine and arguments; valid while the connection's count of
  // changed rows stays answersChanges_.
  QHash<QByteArray, Value> answers_;
  qint64 answersChanges_ = -1;
  // Routines' statement memos (statementMemo), forgotten with answers_.
  QHash<const void*, std::shared_ptr<void>> memos_;
  // Routines' transaction memos (transactionMemo), for the transaction of generation_
  // transactionMemosGeneration_.
  QHash<const void*, std::shared_ptr<void>> transactionMemos_;
  quint64 transactionMemosGeneration_ = 0;
  // Forgets answers_ and memos_ when the connection changed rows since answersChanges_.
  void forgetAnswersAfterWrites();
  static QByteArray answerKey(const void* routine, const std::vector<Value>& args);
};

// ---- Statements -----------------------------------------------------------------------------------

// Oracle kinds of statement by their leading keyword (comments skipped).
enum class LeadKind { Query, Dml, Block, Ddl, Control, Unknown };
LeadKind classifyStatement(const QString& sql, QString* firstWord = nullptr);

// Statement over SQLite text.
std::unique_ptr<Statement> makeSqlStatement(SessionImpl& session, std::shared_ptr<const TranslatedStatement> t);
// False for a statement over SQLite text translated before the catalog last changed.
bool statementIsCurrent(const Statement& statement, const Catalog& catalog);
// Statement running a PL/SQL block.
std::unique_ptr<Statement> makeBlockStatement(SessionImpl& session, const QString& text);
// Statement running DDL or a session-level statement when executed.
std::unique_ptr<Statement> makeDeferredStatement(SessionImpl& session, const QString& text, Statement::Kind kind);

// ---- DDL ------------------------------------------------------------------------------------------

// CREATE TABLE text of a table in SQLite (temporary: the session's private copy in "temp").
QString sqliteTableDdl(const CatalogTable& table, bool temporary);
// Runs one DDL statement on the session (implicit commit before; the DDL itself is atomic).
void runDdl(SessionImpl& session, const QString& sql);

}  // namespace ora
