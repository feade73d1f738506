// SQLite plumbing of the runtime and the mapping of SQLite's failures to Oracle's errors.

#include "platform/engine/runtime.h"

#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>
#include <limits>
#include <sqlite3.h>

namespace ora {

namespace {

// The two totals are atomics, so steps on several threads can add to them without the mutex; the
// map of shares is touched only under it.
std::atomic<bool> g_stepClockOn{false};
std::atomic<qint64> g_stepNanoseconds{0}, g_steps{0};
thread_local int t_openSteps = 0;  // a statement's functions run statements of their own
std::mutex g_sharesMutex;
std::unordered_map<std::string, StepClock::Share> g_shares;  // by SQLite text

}  // namespace

// Clears the figures before switching on, so an earlier measurement does not mix into the new one.
// stop() leaves them in place to be read afterwards.
void StepClock::start() {
  g_stepNanoseconds = 0;
  g_steps = 0;
  {
    std::lock_guard<std::mutex> lock(g_sharesMutex);
    g_shares.clear();
  }
  g_stepClockOn = true;
}
void StepClock::stop() { g_stepClockOn = false; }
qint64 StepClock::nanoseconds() { return g_stepNanoseconds; }
qint64 StepClock::steps() { return g_steps; }

// Copies the shares under the lock and sorts the copy, largest time first, once the lock is
// released. The statement text is filled in here from the map's key.
std::vector<StepClock::Share> StepClock::byStatement() {
  std::vector<Share> out;
  {
    std::lock_guard<std::mutex> lock(g_sharesMutex);
    for (const auto& [texto, parte] : g_shares) {
      out.push_back(parte);
      out.back().sqlite = QString::fromStdString(texto);
    }
  }
  std::sort(out.begin(), out.end(), [](const Share& a, const Share& b) { return a.nanoseconds > b.nanoseconds; });
  return out;
}

int stepStatement(sqlite3_stmt* st) {
  // A nested step is not timed on its own because its time is already inside the outer one: an
  // outer step of 10 ms that spends 4 ms in a nested statement counts as 10 ms and one step, not
  // 14 ms and two.
  if (!g_stepClockOn.load(std::memory_order_relaxed) || t_openSteps > 0) return sqlite3_step(st);
  ++t_openSteps;
  const auto start = std::chrono::steady_clock::now();
  const int rc = sqlite3_step(st);
  const qint64 ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  --t_openSteps;
  g_stepNanoseconds += ns;
  ++g_steps;
  const char* texto = sqlite3_sql(st);
  std::lock_guard<std::mutex> lock(g_sharesMutex);
  // Statements prepared separately from the same text add to one share. sqlite3_sql may return
  // null, which a std::string key cannot be built from.
  StepClock::Share& parte = g_shares[texto ? texto : ""];
  parte.nanoseconds += ns;
  ++parte.steps;
  return rc;
}

// Doubling the inner quotes keeps the name one identifier: A"B becomes "A""B".
QString quoteIdent(const QString& name) {
  QString s = name;
  s.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + s + QLatin1Char('"');
}

// The same for a string literal: it's becomes 'it''s'.
QString quoteText(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + s + QLatin1Char('\'');
}

namespace {

// "ZORDA_VEN.T.C" -> ("ZORDA_VEN.T", "C")
void splitColumnRef(const QString& ref, QString& table, QString& column) {
  // The cut is at the last dot because the table part holds a dot of its own. Without a dot the
  // whole text is the column and the table is empty.
  const int dot = ref.lastIndexOf(QLatin1Char('.'));
  table = dot > 0 ? ref.left(dot) : QString();
  column = dot > 0 ? ref.mid(dot + 1) : ref;
}

QString schemaOf(const QString& sqliteTable) {
  const int dot = sqliteTable.indexOf(QLatin1Char('.'));
  return dot > 0 ? sqliteTable.left(dot) : QStringLiteral("ZORDA");
}

OraError tooBig() {
  return OraError(err::LobTooLarge, QStringLiteral("operation would exceed maximum size allowed for a LOB value (%1 bytes)").arg(kMaxLobBytes));
}

// The order of the tests matters: an Oracle text inside the message wins over the result code,
// then come the codes and message forms with a known counterpart, and what is left becomes error
// 600 with SQLite's message as its argument.
OraError mapMessage(int rc, const QString& msg, const Catalog* catalog) {
  static const QRegularExpression oraText(QStringLiteral("^ORA-(\\d{5}): (.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
  // Errors raised by the engine's functions and triggers carry their Oracle text.
  const int at = msg.indexOf(QLatin1String("ORA-"));
  // Whatever precedes "ORA-" is dropped: "x: ORA-01403: no data found" gives code 1403 and the
  // text "no data found". A text that does not fit the pattern falls through to the tests below.
  if (at >= 0) {
    const auto m = oraText.match(msg.mid(at));
    if (m.hasMatch()) return OraError(m.captured(1).toInt(), m.captured(2));
  }
  // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives
  // 19, which is SQLITE_CONSTRAINT.
  const int primary = rc & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    return OraError(err::ResourceBusy, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
  if (primary == SQLITE_CONSTRAINT) {
    // A unique index on expressions is named by SQLite itself: "UNIQUE constraint failed: index 'S.N'".
    if (msg.startsWith(QLatin1String("UNIQUE constraint failed: index '")) && msg.endsWith(QLatin1Char('\''))) {
      // The prefix with its opening quote is 33 characters and the closing quote one more, so for
      // 'S.N' the message has 37 and mid(33, 3) gives S.N. This must be tested before the general
      // form, which starts with the same words.
      const QString name = msg.mid(33, msg.size() - 34);
      return OraError(err::UniqueConstraint, QStringLiteral("unique constraint (%1) violated").arg(name));
    }
    if (msg.startsWith(QLatin1String("UNIQUE constraint failed: "))) {
      QStringList cols;
      QString table, column;
      // "ZORDA_VEN.T.A, ZORDA_VEN.T.B" leaves table ZORDA_VEN.T and columns A, B. SQLite names the
      // columns and not the constraint, so the catalog is searched by them: a constraint first,
      // then a unique index, and the table's name stands in when neither is found.
      for (const QString& ref : msg.mid(26).split(QLatin1String(", "))) {
        splitColumnRef(ref.trimmed(), table, column);
        cols << column;
      }
      QString name;
      if (catalog) {
        if (const CatalogConstraint* c = catalog->findUniqueConstraint(table, cols)) {
          name = c->schema + QLatin1Char('.') + c->name;
        } else if (auto* impl = dynamic_cast<const CatalogImpl*>(catalog)) {
          if (const CatalogIndex* ix = impl->findUniqueIndex(table, cols)) name = ix->schema + QLatin1Char('.') + ix->name;
        }
      }
      if (name.isEmpty()) name = table;
      return OraError(err::UniqueConstraint, QStringLiteral("unique constraint (%1) violated").arg(name));
    }
    if (msg.startsWith(QLatin1String("NOT NULL constraint failed: "))) {
      QString table, column;
      splitColumnRef(msg.mid(28).trimmed(), table, column);
      const QString schema = schemaOf(table);
      const QString bare = table.mid(schema.size() + 1);
      return OraError(err::CannotInsertNull,
                      QStringLiteral("cannot insert NULL into (\"%1\".\"%2\".\"%3\")").arg(schema, bare, column));
    }
    if (msg.startsWith(QLatin1String("CHECK constraint failed: "))) {
      return OraError(err::CheckConstraint, QStringLiteral("check constraint (%1) violated").arg(msg.mid(25).trimmed()));
    }
  }
  // SQLite reports these under its general error code, so only the message tells them apart.
  if (msg.startsWith(QLatin1String("no such table: ")) || msg.startsWith(QLatin1String("no such view: ")))
    return OraError(err::TableNotFound, QStringLiteral("table or view does not exist"));
  if (msg.startsWith(QLatin1String("no such column: ")))
    return OraError(err::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(msg.mid(16).toUpper()));
  if (msg.contains(QLatin1String("syntax error")))
    return OraError(err::InvalidSql, QStringLiteral("invalid SQL statement (%1)").arg(msg));
  if (primary == SQLITE_TOOBIG) return tooBig();
  if (primary == SQLITE_INTERRUPT)
    return OraError(1013, QStringLiteral("user requested cancel of current operation"));
  return OraError(600, QStringLiteral("internal error code, arguments: [%1]").arg(msg));
}

}  // namespace

// Never returns normally; step() relies on this. It reads the connection's last error, so call it
// before another SQLite call on that connection replaces it. Without a connection the message is
// only the general text for rc.
void throwSqliteError(sqlite3* db, int rc, const Catalog* catalog) {
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
  throw mapMessage(extended ? extended : rc, msg, catalog);
}

void execSql(sqlite3* db, const char* sql, const Catalog* catalog) {
  char* errmsg = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &errmsg);
  if (rc != SQLITE_OK) {
    const QString msg = errmsg ? QString::fromUtf8(errmsg) : QString::fromUtf8(sqlite3_errstr(rc));
    // sqlite3_exec allocated the message, so it is copied into msg and freed before the throw.
    sqlite3_free(errmsg);
    throw mapMessage(sqlite3_extended_errcode(db), msg, catalog);
  }
}

void execSql(sqlite3* db, const QString& sql, const Catalog* catalog) {
  execSql(db, sql.toUtf8().constData(), catalog);
}

// Makes SQLite itself refuse longer strings and blobs with SQLITE_TOOBIG, which mapMessage turns
// into the same error as the size checks made before binding.
void limitConnection(sqlite3* db) { sqlite3_limit(db, SQLITE_LIMIT_LENGTH, int(kMaxLobBytes)); }

// The index is SQLite's and starts at 1. Text and blobs are bound with SQLITE_TRANSIENT, so SQLite
// takes its own copy; the converted buffers here are gone when the case ends.
void bindChecked(sqlite3_stmt* st, int index, const Value& v) {
  int rc = SQLITE_OK;
  switch (v.type()) {
    case Value::Type::Null:
      rc = sqlite3_bind_null(st, index);
      break;
    case Value::Type::Integer:
      rc = sqlite3_bind_int64(st, index, v.asInteger());
      break;
    case Value::Type::Real:
      rc = sqlite3_bind_double(st, index, v.asDouble());
      break;
    case Value::Type::Text: {
      // Each character is at least one byte: a text this long is refused before it is converted.
      if (v.asText().size() > kMaxLobBytes) throw tooBig();
      const QByteArray utf8 = v.asText().toUtf8();
      rc = sqlite3_bind_text64(st, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    case Value::Type::Date: {
      const DateTimeUs d = v.asDate();
      // Dates are stored as text. The flag is true only when the value is not a multiple of
      // 1,000,000: 5,000,000 gives false, 5,250,000 true.
      const QByteArray latin1 = isoText(d, d % 1000000 != 0).toLatin1();
      rc = sqlite3_bind_text64(st, index, latin1.constData(), sqlite3_uint64(latin1.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    case Value::Type::Blob: {
      const QByteArray& b = v.asBlob();
      if (b.size() > kMaxLobBytes) throw tooBig();
      rc = sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
      break;
    }
  }
  if (rc != SQLITE_OK) throwSqliteError(sqlite3_db_handle(st), rc);
}

StmtHandle::StmtHandle(sqlite3* db, const QString& sql, const Catalog* catalog) : db_(db) {
  const QByteArray utf8 = sql.toUtf8();
  // SQLite takes the length as an int; its own limit on statement text is far below that.
  if (utf8.size() > std::numeric_limits<int>::max()) throw tooBig();
  // The persistent flag tells SQLite that the statement will be kept and reused. The null tail
  // pointer means that only the first statement of the text is compiled and the rest is not
  // reported.
  const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (rc != SQLITE_OK) throwSqliteError(db, rc, catalog);
}

StmtHandle::~StmtHandle() { sqlite3_finalize(stmt_); }

// Finalizes the statement held so far, then empties the source so that its destructor does not
// finalize the same one again; finalizing null does nothing. Without the self test the handle
// would keep a finalized statement.
StmtHandle& StmtHandle::operator=(StmtHandle&& o) noexcept {
  if (this != &o) {
    sqlite3_finalize(stmt_);
    stmt_ = o.stmt_;
    db_ = o.db_;
    o.stmt_ = nullptr;
  }
  return *this;
}

void StmtHandle::bindText(int index, const QString& text) {
  // The catalog's own texts: an empty one stays '' here (Value::text would make it NULL).
  if (text.size() > kMaxLobBytes) throw tooBig();
  const QByteArray utf8 = text.toUtf8();
  const int rc = sqlite3_bind_text64(stmt_, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) throwSqliteError(db_, rc);
}
void StmtHandle::bindInt(int index, qint64 v) { bindChecked(stmt_, index, Value::integer(v)); }
void StmtHandle::bindNull(int index) { bindChecked(stmt_, index, Value()); }

bool StmtHandle::step() {
  const int rc = stepStatement(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // A failed statement is reset so that it can run again; the error code stays on the connection
  // for the throw that follows.
  sqlite3_reset(stmt_);
  throwSqliteError(db_, rc);
}

void StmtHandle::reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values, so they are cleared apart; a parameter not bound again
  // then reads as NULL.
  sqlite3_clear_bindings(stmt_);
}

qint64 StmtHandle::columnInt(int i) const { return sqlite3_column_int64(stmt_, i); }
QString StmtHandle::columnText(int i) const {
  // The text is fetched before its length, because the fetch may convert the value and the byte
  // count must be that of the UTF-8 form. NULL gives a null QString, while '' gives an empty one
  // that is not null.
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i)) : QString();
}
bool StmtHandle::columnIsNull(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

}  // namespace ora
