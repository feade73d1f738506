// The database: its files, system objects, catalog, translation cache and the sessions' connections.
//
// Files of a database at PATH:
//   PATH        the main file: every Oracle table and view ("SCHEMA.NAME"), the system tables ("SYS.*")
//   PATH.aux    attached as "aux": tables written by independent connections in the middle of another
//               connection's transaction (the integration log)
//   PATH.audit  attached as "audit": the audit log, written by blocks that commit on their own
//   PATH.seq    the sequence allocator's own file (never attached to a session)
//   LINK        attached as "link_NAME": the main file of the database a link NAME reaches
//               (ZORDA_ENGINE_DBLINK_NAME), with its own LINK.seq
// SQLite allows one writer per file; keeping these tables in files of their own lets a second connection
// write them while the first holds the main file's write lock.

#include "platform/engine/registry.h"
#include "platform/engine/runtime.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <limits>
#include <sqlite3.h>

namespace ora {

DateTimeUs ServerClock::now() const {
  if (pinned_) return at_;
  // Local time is UTC plus the zone's offset. Asking Qt for the local date and time re-reads the zone
  // on every call, which costs more than a whole cached statement; the offset is asked again only when
  // the second changes (zones change their offset on whole seconds).
  struct OffsetCache {
    qint64 second = std::numeric_limits<qint64>::min();
    qint64 offsetMs = 0;
  };
  thread_local OffsetCache cache;
  const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
  const qint64 second = utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000;
  if (second != cache.second) {
    cache.offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::LocalTime).offsetFromUtc()) * 1000;
    cache.second = second;
  }
  return (utcMs + cache.offsetMs) * 1000;
}

QString independentTableFile(const QString& qualifiedName) {
  // The integration registry: the webhooks client's own connection reads the API row, writes the log
  // and updates the resource's last-integration columns while the shared connection holds a transaction.
  if (qualifiedName == QLatin1String("ZORDA_MAT.INTEGRACAO_LOG") || qualifiedName == QLatin1String("ZORDA_MAT.INTEGRACAO_API") ||
      qualifiedName == QLatin1String("ZORDA_MAT.INTEGRACAO_RECURSO"))
    return QStringLiteral("aux");
  if (qualifiedName == QLatin1String("ZORDA.LOG_ZORDA")) return QStringLiteral("audit");
  return QString();
}

std::shared_ptr<Database> Database::open(const QString& path, bool create) {
  return std::make_shared<DatabaseImpl>(path, create);
}

namespace {

const char* const kSystemTables =
    "CREATE TABLE IF NOT EXISTS \"SYS.TABLES\"(SCHEMA TEXT NOT NULL, NAME TEXT NOT NULL, KIND TEXT NOT NULL,"
    " PRESERVE_ROWS INTEGER NOT NULL DEFAULT 1, SQLITE_SCHEMA TEXT NOT NULL DEFAULT 'main', VIEW_SQL TEXT,"
    " SQLITE_DDL TEXT, CREATED TEXT, PRIMARY KEY(SCHEMA, NAME));"
    "CREATE TABLE IF NOT EXISTS \"SYS.COLUMNS\"(SCHEMA TEXT NOT NULL, TABLE_NAME TEXT NOT NULL, POSITION INTEGER NOT NULL,"
    " NAME TEXT NOT NULL, KIND INTEGER NOT NULL, LENGTH INTEGER, PRECISION_ INTEGER, SCALE INTEGER, HAS_SCALE INTEGER,"
    " NOT_NULL INTEGER, DEFAULT_SQL TEXT, PRIMARY KEY(SCHEMA, TABLE_NAME, NAME));"
    "CREATE TABLE IF NOT EXISTS \"SYS.CONSTRAINTS\"(SCHEMA TEXT NOT NULL, NAME TEXT NOT NULL, TABLE_NAME TEXT NOT NULL,"
    " KIND TEXT NOT NULL, COLUMNS TEXT, REF_SCHEMA TEXT, REF_TABLE TEXT, REF_COLUMNS TEXT, ON_DELETE TEXT, CHECK_SQL TEXT,"
    " PRIMARY KEY(SCHEMA, NAME));"
    "CREATE TABLE IF NOT EXISTS \"SYS.INDEXES\"(SCHEMA TEXT NOT NULL, NAME TEXT NOT NULL, TABLE_NAME TEXT NOT NULL,"
    " IS_UNIQUE INTEGER NOT NULL, COLUMNS TEXT, PRIMARY KEY(SCHEMA, NAME));"
    "CREATE TABLE IF NOT EXISTS \"SYS.SEQUENCES\"(SCHEMA TEXT NOT NULL, NAME TEXT NOT NULL, INCREMENT_BY INTEGER NOT NULL,"
    " START_WITH INTEGER NOT NULL, MIN_VALUE INTEGER NOT NULL, MAX_VALUE INTEGER NOT NULL, CYCLE INTEGER NOT NULL,"
    " CACHE_SIZE INTEGER NOT NULL, PRIMARY KEY(SCHEMA, NAME));"
    "CREATE TABLE IF NOT EXISTS \"SYS.SYNONYMS\"(OWNER TEXT NOT NULL, NAME TEXT NOT NULL, TARGET_SCHEMA TEXT NOT NULL,"
    " TARGET_NAME TEXT NOT NULL, PRIMARY KEY(OWNER, NAME));"
    "CREATE TABLE IF NOT EXISTS \"SYS.USERS\"(USER_ID INTEGER PRIMARY KEY, USERNAME TEXT NOT NULL UNIQUE, PASSWORD TEXT,"
    " ACCOUNT_STATUS TEXT NOT NULL DEFAULT 'OPEN', DEFAULT_TABLESPACE TEXT NOT NULL DEFAULT 'USERS', CREATED TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS \"SYS.ROLES\"(ROLE TEXT PRIMARY KEY, PASSWORD TEXT, CREATED TEXT);"
    "CREATE TABLE IF NOT EXISTS \"SYS.GRANTS\"(GRANTEE TEXT NOT NULL, PRIVILEGE TEXT NOT NULL, OBJECT_NAME TEXT,"
    " ADMIN_OPTION INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS \"SYS.COMMENTS\"(OBJECT_NAME TEXT NOT NULL, COLUMN_NAME TEXT, TEXT TEXT);"
    "CREATE TABLE IF NOT EXISTS \"SYS.DUAL\"(DUMMY TEXT);"
    "CREATE TABLE IF NOT EXISTS \"SYS.LOCK\"(N INTEGER);"
    "CREATE VIEW IF NOT EXISTS \"SYS.ALL_USERS\" AS SELECT USERNAME, USER_ID, CREATED FROM \"SYS.USERS\";"
    "CREATE VIEW IF NOT EXISTS \"SYS.DBA_USERS\" AS SELECT USERNAME, USER_ID, ACCOUNT_STATUS, DEFAULT_TABLESPACE, CREATED"
    " FROM \"SYS.USERS\";"
    // The dictionary's users and roles by number and the direct role grants, with only the columns a
    // role test reads (never a password).
    "CREATE VIEW IF NOT EXISTS \"SYS.USER$\" AS SELECT USER_ID AS \"USER#\", USERNAME AS NAME FROM \"SYS.USERS\""
    " UNION ALL SELECT 1000000 + ROWID, ROLE FROM \"SYS.ROLES\";"
    "CREATE VIEW IF NOT EXISTS \"SYS.SYSAUTH$\" AS SELECT GU.\"USER#\" AS \"GRANTEE#\", R.\"USER#\" AS \"PRIVILEGE#\""
    " FROM \"SYS.GRANTS\" G JOIN \"SYS.USER$\" GU ON GU.NAME = G.GRANTEE"
    " JOIN \"SYS.USER$\" R ON R.NAME = G.PRIVILEGE AND R.\"USER#\" > 1000000 WHERE G.OBJECT_NAME IS NULL;"
    "CREATE VIEW IF NOT EXISTS \"SYS.ALL_TABLES\" AS SELECT SCHEMA AS OWNER, NAME AS TABLE_NAME FROM \"SYS.TABLES\""
    " WHERE KIND IN ('TABLE', 'TEMP');"
    "CREATE VIEW IF NOT EXISTS \"SYS.ALL_VIEWS\" AS SELECT SCHEMA AS OWNER, NAME AS VIEW_NAME FROM \"SYS.TABLES\""
    " WHERE KIND IN ('VIEW', 'TEMPVIEW');"
    // The tables with whether each is a global temporary one ('Y') or an ordinary one ('N').
    "CREATE VIEW IF NOT EXISTS \"SYS.ALL_ALL_TABLES\" AS SELECT SCHEMA AS OWNER, NAME AS TABLE_NAME,"
    " CASE KIND WHEN 'TEMP' THEN 'Y' ELSE 'N' END AS TEMPORARY FROM \"SYS.TABLES\" WHERE KIND IN ('TABLE', 'TEMP');"
    // The columns of the tables and views, names in upper case as the dictionary keeps them, with the
    // type's name.
    "CREATE VIEW IF NOT EXISTS \"SYS.ALL_TAB_COLUMNS\" AS SELECT SCHEMA AS OWNER, TABLE_NAME, NAME AS COLUMN_NAME,"
    " CASE KIND WHEN 1 THEN 'NUMBER' WHEN 2 THEN 'VARCHAR2' WHEN 3 THEN 'CHAR' WHEN 4 THEN 'DATE' WHEN 5 THEN 'TIMESTAMP(6)'"
    " WHEN 6 THEN 'CLOB' WHEN 7 THEN 'BLOB' WHEN 8 THEN 'RAW' WHEN 9 THEN 'ROWID' ELSE 'UNDEFINED' END AS DATA_TYPE,"
    " POSITION AS COLUMN_ID FROM \"SYS.COLUMNS\";";

// The deployment's wait for another connection's write lock, in milliseconds.
int configuredLockWaitMs() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("ZORDA_ENGINE_LOCK_WAIT_MS", &ok);
  return ok && ms >= 0 ? ms : Database::kDefaultLockWaitMs;
}

// SQLite's busy callback with the database's limit: short sleeps first, then 100 ms ones, until the
// limit is spent (the schedule of SQLite's own busy timeout).
int waitForWriter(void* owner, int count) {
  static const int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  static const int totals[] = {0, 1, 3, 8, 18, 33, 53, 78, 103, 128, 178, 228};
  constexpr int n = int(sizeof delays / sizeof delays[0]);
  const int limit = static_cast<const DatabaseImpl*>(owner)->lockWaitMs();
  int delay = count < n ? delays[count] : delays[n - 1];
  const int prior = count < n ? totals[count] : totals[n - 1] + (count - (n - 1)) * delays[n - 1];
  if (prior + delay > limit) {
    delay = limit - prior;
    if (delay <= 0) return 0;
  }
  sqlite3_sleep(delay);
  return 1;
}

}  // namespace

void DatabaseImpl::installLockWait(sqlite3* db) { sqlite3_busy_handler(db, &waitForWriter, this); }

void DatabaseImpl::removeLockWait(sqlite3* db) { sqlite3_busy_handler(db, nullptr, nullptr); }

DatabaseImpl::DatabaseImpl(const QString& path, bool create) : path_(path) {
  setLockWaitMs(configuredLockWaitMs());
  if (path.isEmpty()) throw OraError(1034, QStringLiteral("ORACLE not available (no database file given)"));
  if (!create && !QFileInfo::exists(path))
    throw OraError(1034, QStringLiteral("ORACLE not available (%1 does not exist)").arg(path));
  attached_ = {{QStringLiteral("aux"), path + QStringLiteral(".aux")},
               {QStringLiteral("audit"), path + QStringLiteral(".audit")}};
  // Database links: every ZORDA_ENGINE_DBLINK_<NAME> naming an existing file other than this one.
  static const QString kLinkSetting = QStringLiteral("ZORDA_ENGINE_DBLINK_");
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& key : env.keys()) {
    if (!key.startsWith(kLinkSetting) || key.size() == kLinkSetting.size()) continue;
    const QString file = env.value(key);
    if (file.isEmpty() || !QFileInfo::exists(file)) continue;
    if (QFileInfo(file).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) continue;
    const QString name = key.mid(kLinkSetting.size()).toUpper();
    links_[name].file = file;
    attached_.push_back({QStringLiteral("link_") + name, file});
  }
  admin_ = openConnection();
  try {
    createSystemObjects(admin_);
    sequences_ = std::make_unique<SequenceAllocator>(path + QStringLiteral(".seq"), path);
    catalog_.load(admin_);
    for (auto& [name, link] : links_) link.sequences = std::make_unique<SequenceAllocator>(link.file + QStringLiteral(".seq"), path);
    recoverCrossCommits();
  } catch (...) {
    sqlite3_close(admin_);
    throw;
  }
}

DatabaseImpl::~DatabaseImpl() {
  cache_.clear();
  exprCache_.clear();
  translator_.reset();
  sequences_.reset();
  sqlite3_close(admin_);
}

sqlite3* DatabaseImpl::openConnection() {
  // A connection, and every statement of it, is only ever used by the thread of its session: SQLite
  // need not lock it on each call (multi-thread mode), nor count its memory under a lock. The count
  // can only be switched off before SQLite starts; once started, the call is refused and changes
  // nothing.
  static const bool semContagem = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)semContagem;
  sqlite3* db = nullptr;
  const QByteArray file = path_.toUtf8();
  if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    throw OraError(1157, QStringLiteral("cannot identify/lock data file %1 (%2)").arg(path_, msg));
  }
  sqlite3_extended_result_codes(db, 1);
  limitConnection(db);
  // Another connection's write transaction is waited for, up to the database's limit; the sessions of
  // other processes (workstations) commit meanwhile, as they would with Oracle's row locks.
  installLockWait(db);
  try {
    // A page cache of 64 MB (SQLite's default is 2 MB): a list reading a month of loads with their
    // orders, items and invoices revisits far more index pages than 2 MB hold. Pages are only taken
    // as they are read, so a small database costs no more than before.
    execSql(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF;"
                "PRAGMA recursive_triggers=ON; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-65536;");
    for (const auto& [name, file] : attached_) {
      execSql(db, QStringLiteral("ATTACH DATABASE %1 AS %2").arg(quoteText(file), name));
      execSql(db, QStringLiteral("PRAGMA %1.journal_mode=WAL; PRAGMA %1.synchronous=NORMAL;").arg(name));
    }
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  return db;
}

void DatabaseImpl::createSystemObjects(sqlite3* db) {
  // Nothing to do on a database that has the newest of them: avoid taking the write lock at every open.
  {
    StmtHandle q(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN"
                                    " ('SYS.ALL_TABLES', 'SYS.ALL_VIEWS', 'SYS.ALL_TAB_COLUMNS')"));
    if (q.step() && q.columnInt(0) == 3) return;
  }
  execSql(db, "BEGIN IMMEDIATE");
  try {
    execSql(db, kSystemTables);
    execSql(db, "INSERT INTO \"SYS.DUAL\"(DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM \"SYS.DUAL\")");
    const QString now = quoteText(isoText(clock_.now()));
    execSql(db, QStringLiteral("INSERT OR IGNORE INTO \"SYS.USERS\"(USER_ID, USERNAME, PASSWORD, ACCOUNT_STATUS, CREATED) "
                               "VALUES (0, 'SYS', NULL, 'LOCKED', %1), (100, 'ZORDA', NULL, 'OPEN', %1)")
                    .arg(now));
    execSql(db, "COMMIT");
  } catch (...) {
    execSql(db, "ROLLBACK");
    throw;
  }
}

const Translator& DatabaseImpl::translator() {
  if (!translator_) {
    translator_ = std::make_unique<Translator>(catalog_, Registry::global());
    translator_->setDatabaseLinks(databaseLinks());
  }
  return *translator_;
}

QStringList DatabaseImpl::databaseLinks() const {
  QStringList names;
  for (const auto& [name, link] : links_) names << name;
  return names;
}

SequenceAllocator& DatabaseImpl::linkSequences(const QString& name) {
  const auto it = links_.find(name);
  if (it == links_.end()) throw OraError(2019, QStringLiteral("connection description for remote database not found"));
  return *it->second.sequences;
}

void DatabaseImpl::reloadCatalog(sqlite3* db) {
  catalog_.load(db);
  cache_.clear();
  exprCache_.clear();
  cacheVersion_ = catalog_.version();
}

void DatabaseImpl::updateCatalog(sqlite3* db, const CatalogChanges& changes) {
  catalog_.update(db, changes);
  cache_.clear();
  exprCache_.clear();
  cacheVersion_ = catalog_.version();
}

std::shared_ptr<const TranslatedStatement> DatabaseImpl::translate(const QString& schema, const QString& sql) {
  if (cacheVersion_ != catalog_.version()) {
    cache_.clear();
    exprCache_.clear();
    cacheVersion_ = catalog_.version();
  }
  QString key;
  key.reserve(schema.size() + 1 + sql.size());
  key += schema;
  key += QChar(0x1f);
  key += sql;
  const auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  auto t = std::make_shared<const TranslatedStatement>(translator().translate(sql, schema));
  if (cache_.size() > 4096) cache_.clear();
  cache_.emplace(std::move(key), t);
  return t;
}

std::shared_ptr<const Translator::Expression> DatabaseImpl::translateExpression(const QString& schema, const QString& expr) {
  if (cacheVersion_ != catalog_.version()) {
    cache_.clear();
    exprCache_.clear();
    cacheVersion_ = catalog_.version();
  }
  QString key = schema + QChar(0x1f) + expr;
  const auto it = exprCache_.find(key);
  if (it != exprCache_.end()) return it->second;
  auto e = std::make_shared<const Translator::Expression>(translator().translateExpression(expr, schema));
  if (exprCache_.size() > 4096) exprCache_.clear();
  exprCache_.emplace(std::move(key), e);
  return e;
}

std::unique_ptr<Session> DatabaseImpl::connectAs(const QString& user, qint64 uid) {
  auto self = std::static_pointer_cast<DatabaseImpl>(shared_from_this());
  return std::make_unique<SessionImpl>(self, user, uid);
}

std::unique_ptr<Session> DatabaseImpl::connectOwner() { return connectAs(QStringLiteral("ZORDA"), 100); }

std::unique_ptr<Session> DatabaseImpl::connect(const QString& user, const QString& password) {
  const QString name = user.trimmed().toUpper();
  StmtHandle q(admin_, QStringLiteral("SELECT USER_ID, PASSWORD, ACCOUNT_STATUS FROM \"SYS.USERS\" WHERE USERNAME = ?1"));
  q.bindText(1, name);
  const OraError denied(err::InvalidUserPassword, QStringLiteral("invalid username/password; logon denied"));
  if (!q.step()) throw denied;
  const qint64 uid = q.columnInt(0);
  const QString stored = q.columnText(1);
  const QString status = q.columnText(2);
  q.reset();
  if (stored.isEmpty() || !verifyPassword(password, stored)) throw denied;
  if (status.contains(QLatin1String("LOCKED"))) throw OraError(28000, QStringLiteral("the account is locked"));
  return connectAs(name, uid);
}

}  // namespace ora
