// A session: one SQLite connection, the user, NLS settings, package state, private copies of global
// temporary tables, sequences' CURRVAL, and the transaction rules of Oracle on top of SQLite's.

#include "platform/engine/functions.h"
#include "platform/engine/registry.h"
#include "platform/engine/runtime.h"
#include "platform/engine/tokencursor.h"

#include <algorithm>
#include <atomic>
#include <sqlite3.h>
#include <utility>

namespace ora {

namespace {

bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#'); }

// Position of the first character after blanks and comments from `from`.
int skipBlanksAndComments(const QString& s, int from) {
  int i = from;
  const int n = s.size();
  while (i < n) {
    if (s[i].isSpace()) {
      ++i;
    } else if (s[i] == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
      while (i < n && s[i] != QLatin1Char('\n')) ++i;
    } else if (s[i] == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
      const int end = s.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
    } else {
      break;
    }
  }
  return i;
}

// Text without a trailing ';' (SQL) and without a trailing "/" line.
QString trimStatement(const QString& sql, bool keepSemicolon) {
  QString s = sql;
  int end = s.size();
  while (end > 0 && s[end - 1].isSpace()) --end;
  // A line holding only "/" ends a block in scripts; it is not part of the statement.
  if (end > 0 && s[end - 1] == QLatin1Char('/')) {
    int j = end - 2;
    while (j >= 0 && (s[j] == QLatin1Char(' ') || s[j] == QLatin1Char('\t'))) --j;
    if (j < 0 || s[j] == QLatin1Char('\n')) {
      end = j < 0 ? 0 : j;
      while (end > 0 && s[end - 1].isSpace()) --end;
    }
  }
  if (!keepSemicolon)
    while (end > 0 && (s[end - 1] == QLatin1Char(';') || s[end - 1].isSpace())) --end;
  s.truncate(end);
  return s;
}

std::atomic<qint64> nextSessionId{0};

}  // namespace

LeadKind classifyStatement(const QString& sql, QString* firstWord) {
  int i = skipBlanksAndComments(sql, 0);
  if (i < sql.size() && sql[i] == QLatin1Char('(')) return LeadKind::Query;
  // A labelled block: <<name>> BEGIN ... / <<name>> DECLARE ...
  if (sql.mid(i, 2) == QLatin1String("<<")) {
    if (firstWord) *firstWord = QStringLiteral("<<");
    return LeadKind::Block;
  }
  int j = i;
  while (j < sql.size() && isIdentChar(sql[j])) ++j;
  const QString word = sql.mid(i, j - i).toUpper();
  if (firstWord) *firstWord = word;
  if (word == QLatin1String("SELECT") || word == QLatin1String("WITH")) return LeadKind::Query;
  if (word == QLatin1String("INSERT") || word == QLatin1String("UPDATE") || word == QLatin1String("DELETE") ||
      word == QLatin1String("MERGE"))
    return LeadKind::Dml;
  if (word == QLatin1String("BEGIN") || word == QLatin1String("DECLARE")) return LeadKind::Block;
  if (word == QLatin1String("ALTER")) {
    const int k = skipBlanksAndComments(sql, j);
    int e = k;
    while (e < sql.size() && isIdentChar(sql[e])) ++e;
    if (sql.mid(k, e - k).toUpper() == QLatin1String("SESSION")) return LeadKind::Control;
    return LeadKind::Ddl;
  }
  if (word == QLatin1String("CREATE") || word == QLatin1String("DROP") || word == QLatin1String("GRANT") ||
      word == QLatin1String("REVOKE") || word == QLatin1String("TRUNCATE") || word == QLatin1String("COMMENT") ||
      word == QLatin1String("RENAME"))
    return LeadKind::Ddl;
  if (word == QLatin1String("COMMIT") || word == QLatin1String("ROLLBACK") || word == QLatin1String("SAVEPOINT") ||
      word == QLatin1String("SET") || word == QLatin1String("LOCK"))
    return LeadKind::Control;
  return LeadKind::Unknown;
}

SessionImpl::SessionImpl(std::shared_ptr<DatabaseImpl> db, const QString& user, qint64 uid)
    : db_(std::move(db)), user_(user), schema_(user), uid_(uid), sessionId_(++nextSessionId) {
  conn_ = db_->openConnection();
  instant_ = db_->clock().now();
  try {
    registerFunctions(conn_, this);
    openLinkSessions();
  } catch (...) {
    closeLinkSessions();
    sqlite3_close_v2(conn_);
    throw;
  }
}

SessionImpl::~SessionImpl() {
  kept_.clear();  // before prepared_: a statement gives its SQLite statements back as it goes
  prepared_.clear();
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  savepointStmts_.clear();
  lockStmts_.clear();
  // Uncommitted work of a session that goes away is rolled back, as Oracle does for a lost session.
  if (conn_ && !sqlite3_get_autocommit(conn_)) sqlite3_exec(conn_, "ROLLBACK", nullptr, nullptr, nullptr);
  closeLinkSessions();
  sqlite3_close_v2(conn_);
}

std::unique_ptr<Statement> SessionImpl::prepare(const QString& sql) {
  QString word;
  const LeadKind kind = classifyStatement(sql, &word);
  switch (kind) {
    case LeadKind::Query:
    case LeadKind::Dml:
      return makeSqlStatement(*this, translate(trimStatement(sql, false)));
    case LeadKind::Block:
      return makeBlockStatement(*this, trimStatement(sql, true));
    case LeadKind::Ddl:
      return makeDeferredStatement(*this, trimStatement(sql, false), Statement::Kind::Ddl);
    case LeadKind::Control:
      return makeDeferredStatement(*this, trimStatement(sql, false), Statement::Kind::Control);
    case LeadKind::Unknown:
      break;
  }
  const int at = skipBlanksAndComments(sql, 0);
  if (at >= sql.size()) throw OraError(err::InvalidSql, QStringLiteral("invalid SQL statement"));
  throw OraError(err::InvalidSql, QStringLiteral("invalid SQL statement (\"%1\" at position %2)").arg(word.isEmpty() ? QString(sql[at]) : word).arg(at + 1), at + 1);
}

namespace {

// Binds by name; false when some parameter of the statement was not given.
bool bindByName(Statement& st, const QHash<QString, Value>& binds) {
  const QStringList& names = st.parameterNames();
  bool all = true;
  for (int i = 0; i < names.size(); ++i) {
    const auto it = binds.constFind(names[i]);
    if (it != binds.constEnd()) {
      st.bind(i, *it);
      continue;
    }
    // Callers may write the name as they wrote it in the text (":Chave").
    bool found = false;
    for (auto b = binds.constBegin(); b != binds.constEnd() && !found; ++b) {
      QString key = b.key().toUpper();
      if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
      if (key == names[i]) {
        st.bind(i, b.value());
        found = true;
      }
    }
    all = all && found;
  }
  return all;
}

}  // namespace

qint64 SessionImpl::execute(const QString& sql, const QHash<QString, Value>& binds) {
  // Stored routines run the same few texts on every call: the statement is kept between calls.
  std::unique_ptr<Statement> st = takeStatement(sql);
  const bool complete = bindByName(*st, binds);
  if (!complete) {
    // A kept statement still holds the last call's values: without every parameter, a statement of
    // its own refuses the call as it always has.
    st = prepare(sql);
    bindByName(*st, binds);
  }
  st->execute();
  const qint64 rows = st->rowsAffected();
  if (complete) keepStatement(sql, std::move(st));
  return rows;
}

std::unique_ptr<Statement> SessionImpl::takeStatement(const QString& sql) {
  const quint64 version = catalog().version();
  if (version != keptVersion_) {
    // Translated against another catalog: prepared anew.
    auto old = std::move(kept_);
    kept_.clear();
    keptVersion_ = version;
  }
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if ((it->sql.constData() == sql.constData() && it->sql.size() == sql.size()) || it->sql == sql) {
      if (it->schema != keptSchema()) continue;
      std::unique_ptr<Statement> st = std::move(it->statement);
      kept_.erase(it);
      return st;
    }
  }
  return prepare(sql);
}

void SessionImpl::keepStatement(const QString& sql, std::unique_ptr<Statement> statement) {
  // A statement taken before a DDL is given back after it by a routine that spanned the DDL: its
  // translation names the tables as they were.
  if (!statement || keptVersion_ != catalog().version() || !statementIsCurrent(*statement, catalog())) return;
  statement->reset();
  for (const KeptStatement& k : kept_)
    if (((k.sql.constData() == sql.constData() && k.sql.size() == sql.size()) || k.sql == sql) && k.schema == keptSchema())
      return;  // one is enough
  if (kept_.size() >= 64) kept_.erase(kept_.begin());
  kept_.push_back(KeptStatement{keptSchema(), sql, std::move(statement)});
}

void SessionImpl::startTransaction() { explicit_ = true; }

void SessionImpl::commit() {
  endTransaction(true);
  explicit_ = false;
}

void SessionImpl::rollback() {
  endTransaction(false);
  explicit_ = false;
}

bool SessionImpl::databaseTransactionOpen() const { return !sqlite3_get_autocommit(conn_); }

void SessionImpl::beginDatabaseTransaction() {
  if (!databaseTransactionOpen()) execSql(conn_, "BEGIN", &catalog());
}

void SessionImpl::endTransaction(bool commit) {
  if (databaseTransactionOpen()) {
    if (commit) {
      const QString cruzado = prepareCrossCommit();
      run(commit_, QStringLiteral("COMMIT"));
      finishCrossCommit(cruzado);
    } else {
      run(rollback_, QStringLiteral("ROLLBACK"));
    }
  }
  resetLinkSessions();
  ++generation_;
  forgetTransactionMemos();
  // The transaction's savepoints are gone: the open blocks' waiting ones with them.
  if (waitingCount_ > 0) {
    std::fill(waitingSavepoints_.begin(), waitingSavepoints_.end(), 0);
    waitingCount_ = 0;
  }
  std::fill(savepointSetAt_.begin(), savepointSetAt_.end(), 0);
  namedSavepoints_.clear();
  if (commit) {
    for (const QString& t : deleteOnCommit_) execSql(conn_, QStringLiteral("DELETE FROM temp.") + quoteIdent(t));
  } else {
    // A rollback may have undone the creation of private copies made in the same transaction.
    revalidateTemporaryTables();
  }
  tempsSinceCommit_ = false;
}

void SessionImpl::run(std::unique_ptr<StmtHandle>& slot, const QString& sql) {
  if (!slot) slot = std::make_unique<StmtHandle>(conn_, sql, &catalog());
  try {
    slot->step();
  } catch (...) {
    slot->reset();
    throw;
  }
  slot->reset();
}

SessionImpl::Scope SessionImpl::enterStatement(ScopeMode mode) {
  if (depth_ == 0) {
    refreshStatementInstant();
    blockSteps_ = 0;
    sqliteThousands_ = 0;
    // A new top-level statement (functions' own queries run while a cursor is read are not one).
    if (openCursors_ == 0 || mode != ScopeMode::Read) {
      answers_.clear();
      memos_.clear();
    }
  }
  // A statement that writes in a transaction that has only read (a block that read before its first
  // write) begins it again, so that it waits for another session's write lock instead of failing.
  if ((mode == ScopeMode::Atomic || mode == ScopeMode::Savepoint) && databaseTransactionOpen())
    restartReadOnlyTransaction();
  // A statement that writes: the enclosing blocks that have not written yet set their savepoints first.
  if (waitingCount_ > 0 && (mode == ScopeMode::Atomic || mode == ScopeMode::Savepoint)) setWaitingSavepoints();
  Scope s;
  s.writes = mode != ScopeMode::Read;
  const bool open = databaseTransactionOpen();
  const bool savepoint = mode == ScopeMode::Savepoint || mode == ScopeMode::Block;
  // Outside an explicit transaction a top-level statement of one SQLite statement is SQLite's own
  // autocommit; everything else runs in a database transaction.
  const bool wantTxn = mode != ScopeMode::Read && (open || explicit_ || depth_ > 0 || savepoint);
  if (wantTxn) {
    if (!open) run(begin_, QStringLiteral("BEGIN"));
    s.txn = true;
    s.generation = generation_;
    if (savepoint) {
      const size_t slot = size_t(depth_) * 3;
      if (savepointStmts_.size() < slot + 3) savepointStmts_.resize(slot + 3);
      s.savepoint = depth_ + 1;
      if (mode == ScopeMode::Block) {
        if (waitingSavepoints_.size() <= size_t(depth_)) waitingSavepoints_.resize(size_t(depth_) + 1, 0);
        if (!waitingSavepoints_[size_t(depth_)]) ++waitingCount_;
        waitingSavepoints_[size_t(depth_)] = 1;
        ++depth_;
        return s;
      }
      try {
        run(savepointStmts_[slot], QStringLiteral("SAVEPOINT s%1").arg(s.savepoint));
      } catch (...) {
        if (!open) endTransaction(false);
        throw;
      }
      savepointSet(size_t(depth_));
    }
  }
  ++depth_;
  return s;
}

void SessionImpl::setWaitingSavepoints() {
  for (size_t d = 0; d < waitingSavepoints_.size() && waitingCount_ > 0; ++d) {
    if (!waitingSavepoints_[d]) continue;
    run(savepointStmts_[d * 3], QStringLiteral("SAVEPOINT s%1").arg(d + 1));
    waitingSavepoints_[d] = 0;
    --waitingCount_;
    savepointSet(d);
  }
}

void SessionImpl::restartReadOnlyTransaction() {
  // Only a transaction with nothing to lose: no schema written (temporary rows included), no
  // savepoint set or named, no statement of the connection in the middle of its rows.
  if (sqlite3_txn_state(conn_, nullptr) != SQLITE_TXN_READ || !namedSavepoints_.empty()) return;
  for (const quint64 at : savepointSetAt_)
    if (at) return;
  for (sqlite3_stmt* st = sqlite3_next_stmt(conn_, nullptr); st; st = sqlite3_next_stmt(conn_, st))
    if (sqlite3_stmt_busy(st)) return;
  run(commit_, QStringLiteral("COMMIT"));
  run(begin_, QStringLiteral("BEGIN"));
  // What was read for the transaction may have changed since.
  forgetTransactionMemos();
}

void SessionImpl::savepointSet(size_t depth) {
  if (savepointSetAt_.size() <= depth) savepointSetAt_.resize(depth + 1, 0);
  savepointSetAt_[depth] = ++savepointCount_;
}

void SessionImpl::forgetNamedSavepointsAfter(quint64 at) {
  while (!namedSavepoints_.empty() && namedSavepoints_.back().second > at) namedSavepoints_.pop_back();
}

void SessionImpl::rolledBackTo(const QString& name) {
  // SQLite rolls back to the latest savepoint of the name and drops every one set after it.
  quint64 at = 0;
  for (auto it = namedSavepoints_.rbegin(); it != namedSavepoints_.rend(); ++it) {
    if (it->first.compare(name, Qt::CaseInsensitive) == 0) {
      at = it->second;
      break;
    }
  }
  forgetNamedSavepointsAfter(at);
  for (size_t d = 0; d < savepointSetAt_.size(); ++d) {
    if (savepointSetAt_[d] <= at) continue;
    savepointSetAt_[d] = 0;
    if (waitingSavepoints_.size() <= d) waitingSavepoints_.resize(d + 1, 0);
    if (!waitingSavepoints_[d]) ++waitingCount_;
    waitingSavepoints_[d] = 1;
  }
}

void SessionImpl::leaveStatement(const Scope& s, bool ok) {
  --depth_;
  if (!ok) forgetTransactionMemos();
  // A block whose savepoint still waits wrote nothing: there is nothing to undo or release.
  bool unset = false;
  if (s.savepoint > 0 && size_t(s.savepoint) <= waitingSavepoints_.size() && waitingSavepoints_[size_t(s.savepoint - 1)]) {
    waitingSavepoints_[size_t(s.savepoint - 1)] = 0;
    --waitingCount_;
    unset = true;
  }
  // Whatever happens below, this depth's savepoint is gone with the statement.
  quint64 setAt = 0;
  if (s.savepoint > 0 && size_t(s.savepoint) <= savepointSetAt_.size()) std::swap(setAt, savepointSetAt_[size_t(s.savepoint - 1)]);
  if (s.txn && databaseTransactionOpen()) {
    if (s.generation == generation_) {
      if (s.savepoint > 0 && !unset) {
        const size_t slot = size_t(s.savepoint - 1) * 3;
        bool namedAfter = !namedSavepoints_.empty() && namedSavepoints_.back().second > setAt;
        if (!ok) {
          // Undone with the statement: the savepoints named inside it.
          run(savepointStmts_[slot + 2], QStringLiteral("ROLLBACK TO s%1").arg(s.savepoint));
          forgetNamedSavepointsAfter(setAt);
          namedAfter = false;
        }
        // Savepoints named inside a statement that ends well outlive it: releasing its own would take
        // them along, so it stays set, unused, until the transaction ends.
        if (!namedAfter) run(savepointStmts_[slot + 1], QStringLiteral("RELEASE s%1").arg(s.savepoint));
      }
      if (!ok) revalidateTemporaryTables();
    } else if (!ok) {
      // The statement (a block) committed on its own; what it did since is its uncommitted work.
      endTransaction(false);
    }
  }
  if (depth_ == 0 && !explicit_) {
    if (databaseTransactionOpen()) {
      endTransaction(ok);
    } else if (s.writes) {
      // The statement committed by itself.
      resetLinkSessions();
      if (!deleteOnCommit_.isEmpty()) {
        ++generation_;
        for (const QString& t : deleteOnCommit_) execSql(conn_, QStringLiteral("DELETE FROM temp.") + quoteIdent(t));
      }
    }
  }
}

void SessionImpl::revalidateTemporaryTables() {
  // Private copies of temporary tables created inside undone work are gone with it. Only copies
  // created since the last commit or rollback can have been undone.
  if (temps_.isEmpty() || !tempsSinceCommit_) return;
  QSet<QString> still;
  StmtHandle q(conn_, QStringLiteral("SELECT name FROM temp.sqlite_master WHERE type IN ('table', 'view')"));
  while (q.step()) still.insert(q.columnText(0));
  for (auto it = temps_.begin(); it != temps_.end();) {
    if (!still.contains(*it)) {
      deleteOnCommit_.removeAll(*it);
      it = temps_.erase(it);
    } else {
      ++it;
    }
  }
}

QByteArray SessionImpl::answerKey(const void* routine, const std::vector<Value>& args) {
  QByteArray key;
  key.reserve(16 + int(args.size()) * 12);
  const quintptr p = reinterpret_cast<quintptr>(routine);
  key.append(reinterpret_cast<const char*>(&p), sizeof p);
  for (const Value& v : args) {
    key.append(char(v.type()));
    switch (v.type()) {
      case Value::Type::Null: break;
      case Value::Type::Integer: {
        const qint64 i = v.asInteger();
        key.append(reinterpret_cast<const char*>(&i), sizeof i);
        break;
      }
      case Value::Type::Real: {
        const double d = v.asDouble();
        key.append(reinterpret_cast<const char*>(&d), sizeof d);
        break;
      }
      case Value::Type::Date: {
        const DateTimeUs d = v.asDate();
        key.append(reinterpret_cast<const char*>(&d), sizeof d);
        break;
      }
      case Value::Type::Text: {
        const QString& t = v.asText();
        const qint32 n = qint32(t.size());
        key.append(reinterpret_cast<const char*>(&n), sizeof n);
        key.append(reinterpret_cast<const char*>(t.constData()), t.size() * qsizetype(sizeof(QChar)));
        break;
      }
      case Value::Type::Blob: {
        const QByteArray& b = v.asBlob();
        const qint32 n = qint32(b.size());
        key.append(reinterpret_cast<const char*>(&n), sizeof n);
        key.append(b);
        break;
      }
    }
  }
  return key;
}

void SessionImpl::forgetAnswersAfterWrites() {
  const qint64 changes = sqlite3_total_changes64(conn_);
  if (changes != answersChanges_) {
    answers_.clear();
    memos_.clear();
    answersChanges_ = changes;
  }
}

const Value* SessionImpl::rememberedAnswer(const void* routine, const std::vector<Value>& args, QByteArray& key) {
  forgetAnswersAfterWrites();
  key = answerKey(routine, args);
  if (answers_.isEmpty()) return nullptr;
  const auto it = answers_.constFind(key);
  return it == answers_.cend() ? nullptr : &it.value();
}

void SessionImpl::rememberAnswer(QByteArray key, const Value& answer) {
  forgetAnswersAfterWrites();
  // A statement over many distinct arguments (a title per row) must not grow without bound.
  if (answers_.size() >= 4096) answers_.clear();
  answers_.insert(std::move(key), answer);
}

std::shared_ptr<void> SessionImpl::statementMemo(const void* tag) {
  forgetAnswersAfterWrites();
  return memos_.value(tag);
}

void SessionImpl::setStatementMemo(const void* tag, std::shared_ptr<void> memo) {
  forgetAnswersAfterWrites();
  if (memo)
    memos_.insert(tag, std::move(memo));
  else
    memos_.remove(tag);
}

std::shared_ptr<void> SessionImpl::transactionMemo(const void* tag) {
  if (transactionMemos_.isEmpty()) return nullptr;
  if (!databaseTransactionOpen() || transactionMemosGeneration_ != generation_) {
    transactionMemos_.clear();
    return nullptr;
  }
  return transactionMemos_.value(tag);
}

void SessionImpl::setTransactionMemo(const void* tag, std::shared_ptr<void> memo) {
  if (!databaseTransactionOpen() || transactionMemosGeneration_ != generation_) {
    transactionMemos_.clear();
    transactionMemosGeneration_ = generation_;
  }
  if (memo && databaseTransactionOpen())
    transactionMemos_.insert(tag, std::move(memo));
  else
    transactionMemos_.remove(tag);
}

std::shared_ptr<void> statementMemo(Session& session, const void* tag) { return EngineSession::of(session).statementMemo(tag); }

std::shared_ptr<void> transactionMemo(Session& session, const void* tag) { return EngineSession::of(session).transactionMemo(tag); }

void setTransactionMemo(Session& session, const void* tag, std::shared_ptr<void> memo) {
  EngineSession::of(session).setTransactionMemo(tag, std::move(memo));
}

void setStatementMemo(Session& session, const void* tag, std::shared_ptr<void> memo) {
  EngineSession::of(session).setStatementMemo(tag, std::move(memo));
}

void SessionImpl::refreshStatementInstant() { instant_ = db_->clock().now(); }

void SessionImpl::setExecutionLimits(const ExecutionLimits& limits) {
  limits_ = limits;
  blockSteps_ = 0;
  sqliteThousands_ = 0;
  if (limits_.sqliteInstructions > 0) {
    sqlite3_progress_handler(conn_, 1000, &SessionImpl::progressHandler, this);
  } else {
    sqlite3_progress_handler(conn_, 0, nullptr, nullptr);
  }
}

int SessionImpl::progressHandler(void* session) {
  // A non-zero answer interrupts the SQLite statement: SQLITE_INTERRUPT, thrown as ORA-01013.
  auto* s = static_cast<SessionImpl*>(session);
  return ++s->sqliteThousands_ * 1000 > s->limits_.sqliteInstructions ? 1 : 0;
}

void SessionImpl::throwCancelled() {
  throw OraError(1013, QStringLiteral("user requested cancel of current operation"));
}

DateTimeUs SessionImpl::sysdate() {
  if (depth_ == 0 && openCursors_ == 0) refreshStatementInstant();
  return instant_;
}

namespace {

// "NAME@LINK" -> NAME, with the link in `link` (else the session's current one).
QString sequenceName(const QString& written, QString& link) {
  const QString upper = written.toUpper();
  const qsizetype at = upper.indexOf(QLatin1Char('@'));
  if (at < 0) return upper;
  link = upper.mid(at + 1);
  return upper.left(at);
}

}  // namespace

QString SessionImpl::setDatabaseLink(const QString& link) {
  const QString name = link.toUpper();
  if (!name.isEmpty() && !db_->hasDatabaseLink(name))
    throw OraError(2019, QStringLiteral("connection description for remote database not found"));
  QString previous = link_;
  link_ = name;
  return previous;
}

qint64 SessionImpl::nextval(const QString& schema, const QString& name) {
  QString link = link_;
  const QString seqName = sequenceName(name, link);
  const CatalogSequence* seq = catalog().resolveSequence(schema_, schema.toUpper(), seqName);
  if (!seq) throw OraError(err::SequenceNotFound, QStringLiteral("sequence does not exist"));
  if (!link.isEmpty() && !db_->hasDatabaseLink(link))
    throw OraError(2019, QStringLiteral("connection description for remote database not found"));
  // The link's database has the same sequences, drawn from its own allocator.
  const qint64 v = link.isEmpty() ? db_->sequences().next(*seq) : db_->linkSequences(link).next(*seq);
  QString key = seq->schema + QLatin1Char('.') + seq->name;
  if (!link.isEmpty()) key += QLatin1Char('@') + link;
  currvals_.insert(key, v);
  return v;
}

qint64 SessionImpl::currval(const QString& schema, const QString& name) {
  QString link = link_;
  const QString seqName = sequenceName(name, link);
  const CatalogSequence* seq = catalog().resolveSequence(schema_, schema.toUpper(), seqName);
  if (!seq) throw OraError(err::SequenceNotFound, QStringLiteral("sequence does not exist"));
  QString key = seq->schema + QLatin1Char('.') + seq->name;
  if (!link.isEmpty()) key += QLatin1Char('@') + link;
  const auto it = currvals_.constFind(key);
  if (it == currvals_.constEnd())
    throw OraError(8002, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(seq->name));
  return *it;
}

std::shared_ptr<const TranslatedStatement> SessionImpl::translate(const QString& oracleSql) {
  if (!link_.isEmpty()) return db_->translate(schema_ + QLatin1Char('@') + link_, oracleSql);
  return db_->translate(schema_, oracleSql);
}

std::shared_ptr<const Translator::Expression> SessionImpl::translateExpression(const QString& oracleExpression) {
  if (!link_.isEmpty()) return db_->translateExpression(schema_ + QLatin1Char('@') + link_, oracleExpression);
  return db_->translateExpression(schema_, oracleExpression);
}

std::unique_ptr<Statement> SessionImpl::prepareTranslated(std::shared_ptr<const TranslatedStatement> translated) {
  return makeSqlStatement(*this, std::move(translated));
}

std::unique_ptr<Statement> SessionImpl::prepareSqlite(const QString& sqliteSql, const QStringList& parameterNames,
                                                      const std::vector<ColumnInfo>& columns) {
  auto t = std::make_shared<TranslatedStatement>();
  const LeadKind kind = classifyStatement(sqliteSql);
  t->kind = kind == LeadKind::Query ? TranslatedStatement::Kind::Select : TranslatedStatement::Kind::Update;
  t->sqlite.push_back(sqliteSql);
  t->parameterNames = parameterNames;
  t->columns = columns;
  return makeSqlStatement(*this, std::move(t));
}

void SessionImpl::dropPreparedIfCatalogChanged() {
  const quint64 version = catalog().version();
  if (version != preparedVersion_) {
    prepared_.clear();
    preparedVersion_ = version;
  }
}

std::vector<StmtHandle> SessionImpl::takePrepared(const TranslatedStatement* t) {
  dropPreparedIfCatalogChanged();
  const auto it = prepared_.find(t);
  if (it == prepared_.end()) return {};
  std::vector<StmtHandle> stmts = std::move(it->second.stmts);
  prepared_.erase(it);
  return stmts;
}

void SessionImpl::keepPrepared(std::shared_ptr<const TranslatedStatement> t, std::vector<StmtHandle>&& stmts) noexcept {
  try {
    dropPreparedIfCatalogChanged();
    // Another statement of the same text already left its own: one set is enough.
    if (prepared_.count(t.get())) return;
    if (prepared_.size() >= 256) prepared_.clear();
    for (StmtHandle& h : stmts) {
      sqlite3_reset(h.get());
      sqlite3_clear_bindings(h.get());
    }
    const TranslatedStatement* key = t.get();
    prepared_.emplace(key, PreparedSet{std::move(t), std::move(stmts)});
  } catch (...) {
    // Nothing kept: the statements are finalized with the vector.
  }
}

void SessionImpl::ensureTemporaryTables(const QStringList& qualifiedNames) {
  for (const QString& name : qualifiedNames) {
    if (temps_.contains(name)) continue;
    const CatalogTable* t = catalogImpl().findBySqliteName(name);
    if (!t || !t->isTemporary) continue;
    if (t->isView) {
      // The view may read any temporary table: make them all first.
      QStringList tables;
      for (const auto& other : catalogImpl().tables())
        if (other->isTemporary && !other->isView) tables << other->sqliteName;
      ensureTemporaryTables(tables);
      StmtHandle q(conn_, QStringLiteral("SELECT SQLITE_DDL FROM \"SYS.TABLES\" WHERE SCHEMA = ?1 AND NAME = ?2"));
      q.bindText(1, t->schema);
      q.bindText(2, t->name);
      if (!q.step()) continue;
      execSql(conn_, q.columnText(0), &catalog());
    } else {
      execSql(conn_, sqliteTableDdl(*t, true), &catalog());
    }
    temps_.insert(name);
    tempsSinceCommit_ = true;
    if (!t->preserveRows) deleteOnCommit_ << name;
  }
}

void SessionImpl::forgetTemporaryTable(const QString& qualifiedName) {
  temps_.remove(qualifiedName);
  deleteOnCommit_.removeAll(qualifiedName);
  StmtHandle q(conn_, QStringLiteral("SELECT type FROM temp.sqlite_master WHERE name = ?1"));
  q.bindText(1, qualifiedName);
  if (!q.step()) return;
  const QString type = q.columnText(0);
  q.reset();
  execSql(conn_, QStringLiteral("DROP %1 temp.").arg(type == QLatin1String("view") ? QStringLiteral("VIEW") : QStringLiteral("TABLE")) +
                     quoteIdent(qualifiedName));
}

// ---- Session-level statements ---------------------------------------------------------------------

void SessionImpl::lockTable(const QString& schema, const QString& name, bool nowait) {
  const CatalogTable* t = catalog().resolveTable(schema_, schema, name);
  if (!t || t->isView) throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"));
  if (t->isTemporary) return;
  const QString file = t->sqliteSchema.isEmpty() ? QStringLiteral("main") : t->sqliteSchema;
  // A transaction that has only read so far is begun again, as before a write: the lock can then wait
  // for another session's write lock, and what follows reads the state that session committed.
  if (databaseTransactionOpen()) restartReadOnlyTransaction();
  beginDatabaseTransaction();
  // Any write statement takes the file's write lock at its start, even one that changes nothing; it
  // stays taken until the transaction ends. A lock held elsewhere is waited for like a write (up to
  // the database's limit, then ORA-00054); with NOWAIT it is refused at once.
  auto slot = std::find_if(lockStmts_.begin(), lockStmts_.end(), [&](const auto& s) { return s.first == file; });
  if (slot == lockStmts_.end()) {
    lockStmts_.emplace_back(file, nullptr);
    slot = lockStmts_.end() - 1;
  }
  if (!slot->second)
    slot->second = std::make_unique<StmtHandle>(
        conn_, QStringLiteral("DELETE FROM %1.\"SYS.LOCK\" WHERE N IS NULL AND N IS NOT NULL").arg(file), &catalog());
  if (!nowait) {
    run(slot->second, QString());
    return;
  }
  DatabaseImpl::removeLockWait(conn_);
  try {
    run(slot->second, QString());
  } catch (...) {
    db_->installLockWait(conn_);
    throw;
  }
  db_->installLockWait(conn_);
}

void SessionImpl::runControl(const QString& sql) {
  TokenCursor w(sql);
  if (w.accept("COMMIT")) {
    w.accept("WORK");
    endTransaction(true);
    return;
  }
  if (w.accept("ROLLBACK")) {
    w.accept("WORK");
    if (w.accept("TO")) {
      w.accept("SAVEPOINT");
      const QString sp = w.name();
      if (!databaseTransactionOpen())
        throw OraError(1086, QStringLiteral("savepoint '%1' never established in this session or is invalid").arg(sp));
      forgetTransactionMemos();
      try {
        execSql(conn_, QStringLiteral("ROLLBACK TO ") + quoteIdent(QStringLiteral("u_") + sp));
      } catch (const OraError&) {
        throw OraError(1086, QStringLiteral("savepoint '%1' never established in this session or is invalid").arg(sp));
      }
      rolledBackTo(sp);
      return;
    }
    endTransaction(false);
    return;
  }
  if (w.accept("SAVEPOINT")) {
    const QString sp = w.name();
    beginDatabaseTransaction();
    // Under the open blocks' savepoints, so that a block's failure undoes what follows it too.
    if (waitingCount_ > 0) setWaitingSavepoints();
    execSql(conn_, QStringLiteral("SAVEPOINT ") + quoteIdent(QStringLiteral("u_") + sp));
    namedSavepoints_.emplace_back(sp, ++savepointCount_);
    return;
  }
  if (w.accept("LOCK")) {
    w.expect("TABLE");
    const bool autocommit = depth_ == 0 && !explicit_;
    std::vector<std::pair<QString, QString>> tables;
    do {
      QString schema, name;
      w.qualifiedName(schema, name);
      tables.emplace_back(schema, name);
    } while (w.acceptOp(","));
    // IN <mode> MODE [NOWAIT]: every mode takes the file's write lock.
    if (w.accept("IN"))
      while (!w.atEnd() && !w.accept("MODE")) w.take();
    const bool nowait = w.accept("NOWAIT");
    try {
      for (const auto& [schema, name] : tables) lockTable(schema, name, nowait);
    } catch (...) {
      if (autocommit && databaseTransactionOpen()) endTransaction(false);
      throw;
    }
    if (autocommit) endTransaction(true);
    return;
  }
  if (w.accept("SET")) {
    if (w.accept("TRANSACTION")) return;  // isolation and naming: SQLite gives serializable snapshots
    if (w.accept("ROLE")) {
      if (w.accept("NONE")) {
        roles_.clear();
        return;
      }
      if (w.accept("ALL")) {
        QStringList all;
        StmtHandle q(conn_, QStringLiteral("SELECT ROLE FROM \"SYS.ROLES\" WHERE PASSWORD IS NULL ORDER BY ROLE"));
        while (q.step()) all << q.columnText(0);
        roles_ = all;
        return;
      }
      QStringList roles;
      do {
        const QString role = w.name();
        QString password;
        bool given = false;
        if (w.accept("IDENTIFIED")) {
          w.expect("BY");
          password = w.password();
          given = true;
        }
        StmtHandle q(conn_, QStringLiteral("SELECT PASSWORD FROM \"SYS.ROLES\" WHERE ROLE = ?1"));
        q.bindText(1, role);
        if (!q.step()) throw OraError(1924, QStringLiteral("role '%1' not granted or does not exist").arg(role));
        const QString stored = q.columnText(0);
        if (!stored.isEmpty() && (!given || !verifyPassword(password, stored)))
          throw OraError(1979, QStringLiteral("missing or invalid password for role '%1'").arg(role));
        roles << role;
      } while (w.acceptOp(","));
      if (!w.atEnd()) w.fail();
      roles_ = roles;
      return;
    }
    w.fail();
  }
  if (w.accept("ALTER")) {
    w.expect("SESSION");
    w.expect("SET");
    while (!w.atEnd()) {
      const QString param = w.name();
      if (!w.acceptOp("=")) w.fail();
      const Token& v = w.take();
      const QString value = v.text;
      if (param == QLatin1String("NLS_DATE_FORMAT")) {
        nls_.dateFormat = value;
      } else if (param == QLatin1String("NLS_TIMESTAMP_FORMAT")) {
        nls_.timestampFormat = value;
      } else if (param == QLatin1String("NLS_NUMERIC_CHARACTERS")) {
        if (value.size() != 2 || value[0] == value[1])
          throw OraError(12705, QStringLiteral("Cannot access NLS data files or invalid environment specified"));
        nls_.decimalChar = value[0];
        nls_.groupChar = value[1];
      } else if (param == QLatin1String("NLS_DATE_LANGUAGE") || param == QLatin1String("NLS_LANGUAGE")) {
        nls_.dateLanguage = value.toUpper();
      } else if (param == QLatin1String("NLS_CURRENCY")) {
        nls_.currency = value;
      } else if (param == QLatin1String("CURRENT_SCHEMA")) {
        if (!catalog().schemaExists(value.toUpper()))
          throw OraError(1435, QStringLiteral("user does not exist"));
        schema_ = v.kind == TokenKind::QuotedIdentifier ? value : value.toUpper();
      }
      // Other parameters (NLS_TERRITORY, NLS_SORT, OPTIMIZER_...) change nothing here.
    }
    return;
  }
  w.fail();
}

}  // namespace ora
