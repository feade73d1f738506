// Statements of a session: SQL over prepared sqlite3_stmt (reused between executions), PL/SQL blocks
// through the interpreter, and DDL / session-level statements run when executed.

#include "platform/engine/plsql.h"
#include "platform/engine/registry.h"
#include "platform/engine/runtime.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace ora {

namespace {

// Shared bind handling: names, values, which ones were given.
class BindSet {
 public:
  explicit BindSet(const QStringList& names) : names_(names), values_(size_t(names.size())), bound_(size_t(names.size()), false) {}

  int indexOf(const QString& name) const {
    QString n = name.toUpper();
    if (n.startsWith(QLatin1Char(':'))) n.remove(0, 1);
    return int(names_.indexOf(n));
  }
  void set(const QString& name, const Value& v) {
    const int i = indexOf(name);
    if (i < 0) throw OraError(1036, QStringLiteral("illegal variable name/number (%1)").arg(name));
    set(i, v);
  }
  void set(int i, const Value& v) {
    if (i < 0 || i >= names_.size()) throw OraError(1036, QStringLiteral("illegal variable name/number (%1)").arg(i + 1));
    values_[size_t(i)] = v;
    bound_[size_t(i)] = true;
  }
  void checkAllBound() const {
    for (size_t i = 0; i < bound_.size(); ++i)
      if (!bound_[i]) throw OraError(err::NotAllVariablesBound, QStringLiteral("not all variables bound"));
  }
  const QStringList& names() const { return names_; }
  const Value& value(int i) const { return values_[size_t(i)]; }
  Value& valueRef(int i) { return values_[size_t(i)]; }

 private:
  QStringList names_;
  std::vector<Value> values_;
  std::vector<bool> bound_;
};

class SqlStatement final : public Statement {
 public:
  SqlStatement(SessionImpl& session, std::shared_ptr<const TranslatedStatement> t)
      : session_(session), t_(std::move(t)), binds_(t_->parameterNames) {
    const Catalog* catalog = &session_.catalog();
    catalog_ = catalog;
    catalogVersion_ = catalog->version();
    // The private copies of temporary tables must exist before SQLite can prepare against them.
    session_.ensureTemporaryTables(t_->temporaryTables);
    ensureMergeScratch();
    prepareRowSources(catalog);
    if (t_->rowSources.empty()) stmts_ = session_.takePrepared(t_.get());
    if (stmts_.empty())
      for (const QString& sql : t_->sqlite) stmts_.emplace_back(session_.connection(), sql, catalog);
    query_ = t_->kind == TranslatedStatement::Kind::Select;
    // Writes that only reach the session's own temporary tables leave its transaction memos alone.
    writesStored_ = !query_;
    if (!query_ && !t_->writtenTables.isEmpty()) {
      writesStored_ = false;
      for (const QString& w : t_->writtenTables)
        if (!t_->temporaryTables.contains(w)) writesStored_ = true;
    }
    columns_ = t_->columns;
    if (query_ && columns_.empty() && !stmts_.empty()) {
      // No static types (raw SQLite text): names as Oracle reports unquoted aliases, types from values.
      sqlite3_stmt* st = stmts_.back().get();
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        ColumnInfo c;
        c.name = QString::fromUtf8(sqlite3_column_name(st, i)).toUpper();
        columns_.push_back(std::move(c));
      }
    }
    kinds_.reserve(columns_.size());
    for (const ColumnInfo& c : columns_) kinds_.push_back(c.type.kind);
    lastTexts_.resize(columns_.size());
  }
  ~SqlStatement() override {
    closeCursor();
    // Worth keeping only when the translation is shared (held by the translation cache): a statement
    // made from SQLite text of its own is never asked for again.
    if (t_->rowSources.empty() && !stmts_.empty() && t_.use_count() > 1)
      session_.keepPrepared(t_, std::move(stmts_));
  }

  Kind kind() const override { return query_ ? Kind::Query : Kind::Dml; }
  // Translated against this state of the tables: false once any DDL has run since.
  bool translatedFor(const Catalog& catalog) const { return catalog_ == &catalog && catalogVersion_ == catalog.version(); }
  // The scratch table of a MERGE that deletes and inserts (a rollback may have taken it away).
  void ensureMergeScratch() {
    if (!t_->usesMergeScratch) return;
    char* err = nullptr;
    if (sqlite3_exec(session_.connection(), "CREATE TEMP TABLE IF NOT EXISTS ora_merge_delete (r INTEGER PRIMARY KEY)", nullptr, nullptr,
                     &err) != SQLITE_OK) {
      const QString msg = QString::fromUtf8(err ? err : "");
      sqlite3_free(err);
      throw OraError(600, QStringLiteral("internal error code, arguments: [%1]").arg(msg));
    }
  }
  const QStringList& parameterNames() const override { return binds_.names(); }
  void bind(const QString& name, const Value& value) override { binds_.set(name, value); }
  void bind(int index, const Value& value) override { binds_.set(index, value); }
  Value boundValue(const QString& name) const override {
    const int i = binds_.indexOf(name);
    if (i < 0) throw OraError(1036, QStringLiteral("illegal variable name/number (%1)").arg(name));
    return binds_.value(i);
  }

  void execute() override {
    binds_.checkAllBound();
    closeCursor();
    rows_ = 0;
    for (ColumnTexts& c : lastTexts_) {
      c.looked = c.found = 0;
      c.off = false;
    }
    session_.ensureTemporaryTables(t_->temporaryTables);
    ensureMergeScratch();
    if (writesStored_) session_.forgetTransactionMemos();
    const auto scope = session_.enterStatement(query_ ? SessionImpl::ScopeMode::Read
                                              : stmts_.size() == 1 ? SessionImpl::ScopeMode::Atomic
                                                                   : SessionImpl::ScopeMode::Savepoint);
    try {
      fillRowSources();
      for (size_t s = 0; s < stmts_.size(); ++s) {
        sqlite3_stmt* st = stmts_[s].get();
        sqlite3_reset(st);
        const int count = sqlite3_bind_parameter_count(st);
        for (int i = 1; i <= count && i <= binds_.names().size(); ++i) bindChecked(st, i, binds_.value(i - 1));
        const bool last = s + 1 == stmts_.size();
        if (query_ && last) {
          const int rc = stepStatement(st);
          if (rc == SQLITE_ROW) {
            pending_ = true;
            cursorOpen_ = true;
            ++session_.openCursors_;
          } else if (rc != SQLITE_DONE) {
            fail(st, rc);
          }
        } else {
          int rc;
          while ((rc = stepStatement(st)) == SQLITE_ROW) {
          }
          if (rc != SQLITE_DONE) fail(st, rc);
          if (std::find(t_->uncountedStatements.begin(), t_->uncountedStatements.end(), int(s)) == t_->uncountedStatements.end())
            rows_ += sqlite3_changes64(session_.connection());
          sqlite3_reset(st);
        }
      }
    } catch (...) {
      closeCursor();
      session_.leaveStatement(scope, false);
      throw;
    }
    // And at its end: routines it called row after row may have kept what they read before its last row.
    if (writesStored_) session_.forgetTransactionMemos();
    session_.leaveStatement(scope, true);
    onRow_ = false;
  }

  const std::vector<ColumnInfo>& columns() const override { return columns_; }

  bool next() override {
    if (!cursorOpen_) {
      onRow_ = false;
      return false;
    }
    if (pending_) {
      pending_ = false;
      onRow_ = true;
      return true;
    }
    sqlite3_stmt* st = stmts_.back().get();
    const int rc = stepStatement(st);
    if (rc == SQLITE_ROW) {
      onRow_ = true;
      return true;
    }
    onRow_ = false;
    if (rc != SQLITE_DONE) {
      try {
        fail(st, rc);
      } catch (...) {
        closeCursor();
        throw;
      }
    }
    closeCursor();
    return false;
  }

  Value value(int column) const override {
    if (!onRow_ || column < 0 || column >= int(columns_.size())) return Value();
    // One call into the connection per column; the value is read on this thread while the row stands.
    sqlite3_value* v = sqlite3_column_value(stmts_.back().get(), column);
    switch (sqlite3_value_type(v)) {
      case SQLITE_NULL:
        return Value();
      case SQLITE_INTEGER:
        return Value::integer(sqlite3_value_int64(v));
      case SQLITE_FLOAT:
        return Value::real(sqlite3_value_double(v));
      case SQLITE_BLOB: {
        const void* p = sqlite3_value_blob(v);
        return Value::blob(QByteArray(static_cast<const char*>(p), sqlite3_value_bytes(v)));
      }
      default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        const OraKind k = kinds_[size_t(column)];
        if (k == OraKind::Date || k == OraKind::Timestamp) {
          DateTimeUs d;
          if (parseIsoText(QLatin1String(p, n), d)) return Value::date(d);
          return Value::text(QString::fromLatin1(p, n));
        }
        return Value::text(textOf(size_t(column), p, n));
      }
    }
  }

  bool isNull(int column) const override {
    if (!onRow_ || column < 0 || column >= int(columns_.size())) return true;
    return sqlite3_column_type(stmts_.back().get(), column) == SQLITE_NULL;
  }

  qint64 rowsAffected() const override { return rows_; }

  void reset() override { closeCursor(); }

 private:
  [[noreturn]] void fail(sqlite3_stmt* st, int rc) {
    sqlite3* db = session_.connection();
    const int code = sqlite3_extended_errcode(db);
    (void)rc;
    try {
      throwSqliteError(db, code, &session_.catalog());
    } catch (...) {
      sqlite3_reset(st);
      throw;
    }
  }
  void closeCursor() {
    if (cursorOpen_) {
      cursorOpen_ = false;
      --session_.openCursors_;
    }
    pending_ = false;
    onRow_ = false;
    if (!stmts_.empty()) sqlite3_reset(stmts_.back().get());
  }

  static QString quoted(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
  }

  // TABLE(pkg.fn(...)): each row function reads a private TEMP table of the session, created here
  // with the routine's columns; its argument SELECT is prepared once.
  void prepareRowSources(const Catalog* catalog) {
    for (const TranslatedStatement::RowSource& src : t_->rowSources) {
      QStringList cols;
      for (const ColumnInfo& c : src.columns) cols << quoted(c.name);
      if (cols.isEmpty()) cols << QStringLiteral("\"COLUMN_VALUE\"");
      const QString create = QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)")
                                 .arg(quoted(src.tempTable), cols.join(QLatin1String(", ")));
      StmtHandle(session_.connection(), create, catalog).step();
      argStmts_.emplace_back(session_.connection(), src.argumentsSql, catalog);
      QStringList marks;
      for (int i = 1; i <= cols.size(); ++i) marks << QStringLiteral("?%1").arg(i);
      fillStmts_.emplace_back(session_.connection(),
                              QStringLiteral("INSERT INTO temp.%1 VALUES (%2)").arg(quoted(src.tempTable), marks.join(QLatin1String(", "))),
                              catalog);
      clearStmts_.emplace_back(session_.connection(), QStringLiteral("DELETE FROM temp.%1").arg(quoted(src.tempTable)), catalog);
    }
  }

  static Value argumentValue(sqlite3_stmt* st, int column, const OraType& type) {
    switch (sqlite3_column_type(st, column)) {
      case SQLITE_NULL: return Value();
      case SQLITE_INTEGER: return Value::integer(sqlite3_column_int64(st, column));
      case SQLITE_FLOAT: return Value::real(sqlite3_column_double(st, column));
      case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(st, column);
        return Value::blob(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, column)));
      }
      default: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                                               sqlite3_column_bytes(st, column));
        DateTimeUs d;
        if (type.isDateLike() && parseIsoText(text, d)) return Value::date(d);
        return Value::text(text);
      }
    }
  }

  // Runs each row function with the statement's binds and refills its table before the statement reads it.
  void fillRowSources() {
    for (size_t k = 0; k < t_->rowSources.size(); ++k) {
      const TranslatedStatement::RowSource& src = t_->rowSources[k];
      const Routine* routine = Registry::global().find(src.routine, src.argumentCount);
      if (!routine || !routine->isRowFunction)
        throw OraError(err::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(src.routine));
      sqlite3_stmt* a = argStmts_[k].get();
      sqlite3_reset(a);
      const int count = sqlite3_bind_parameter_count(a);
      for (int i = 1; i <= count && i <= binds_.names().size(); ++i) bindChecked(a, i, binds_.value(i - 1));
      const int rc = stepStatement(a);
      if (rc != SQLITE_ROW) fail(a, rc);
      std::vector<Value> args;
      args.reserve(routine->params.size());
      for (size_t p = 0; p < routine->params.size(); ++p) {
        if (int(p) < src.argumentCount) args.push_back(argumentValue(a, int(p), routine->params[p].type));
        else args.push_back(routine->params[p].defaultValue);
      }
      sqlite3_reset(a);
      CallContext ctx{session_, args, Value(), {}};
      routine->body(ctx);
      clearStmts_[k].step();
      clearStmts_[k].reset();
      sqlite3_stmt* ins = fillStmts_[k].get();
      const int width = sqlite3_bind_parameter_count(ins);
      for (const std::vector<Value>& row : ctx.rows) {
        sqlite3_reset(ins);
        for (int c = 0; c < width; ++c) bindChecked(ins, c + 1, c < int(row.size()) ? row[size_t(c)] : Value());
        const int r = stepStatement(ins);
        if (r != SQLITE_DONE) fail(ins, r);
      }
      sqlite3_reset(ins);
    }
  }

  SessionImpl& session_;
  std::shared_ptr<const TranslatedStatement> t_;
  const Catalog* catalog_ = nullptr;
  quint64 catalogVersion_ = 0;
  BindSet binds_;
  std::vector<StmtHandle> argStmts_, fillStmts_, clearStmts_;
  std::vector<StmtHandle> stmts_;
  std::vector<ColumnInfo> columns_;
  std::vector<OraKind> kinds_;
  // A list repeats the same texts row after row (a company's name, a situation's caption, the few
  // table and field names of a change log): each column keeps the short texts it decoded last, a few
  // dozen of them placed by their bytes, so a repeated one is shared instead of decoded, allocated, kept
  // and freed again for every row. A column whose texts are mostly new (values, document numbers)
  // stops keeping them until the statement runs again; a long text (a document) is never kept.
  struct KeptText {
    QByteArray bytes;
    QString text;
  };
  struct ColumnTexts {
    std::unique_ptr<KeptText[]> kept;  // taken at the column's first text
    int looked = 0;                    // texts looked up in the current window
    int found = 0;                     // of them found kept
    int last = -1;                     // the slot of the column's text of the row before
    bool off = false;
  };
  static constexpr int kTextSlots = 64;          // a power of two
  static constexpr int kTextWindow = 64;         // texts per judgement
  static constexpr int kTextFoundToKeepOn = 16;  // found in a window to keep on keeping
  static constexpr int kLongestTextKept = 256;   // bytes
  mutable std::vector<ColumnTexts> lastTexts_;
  static size_t textSlot(const char* p, int n) {
    quint32 h = 2166136261u;  // FNV-1a
    for (int i = 0; i < n; ++i) h = (h ^ quint8(p[i])) * 16777619u;
    return size_t(h) & size_t(kTextSlots - 1);
  }
  QString textOf(size_t column, const char* p, int n) const {
    ColumnTexts& c = lastTexts_[column];
    if (c.off || n > kLongestTextKept) return QString::fromUtf8(p, n);
    if (!c.kept) c.kept = std::make_unique<KeptText[]>(kTextSlots);
    const auto same = [p, n](const KeptText& k) {
      return !k.text.isNull() && k.bytes.size() == n && (n == 0 || std::memcmp(k.bytes.constData(), p, size_t(n)) == 0);
    };
    // The text of the row before comes first: most columns repeat it (a code, a company's name).
    size_t slot = size_t(c.last);
    bool found = c.last >= 0 && same(c.kept[slot]);
    if (!found) {
      slot = textSlot(p, n);
      found = same(c.kept[slot]);
    }
    c.last = int(slot);
    KeptText& k = c.kept[slot];
    if (found) ++c.found;
    // The text is taken (or kept) before the window is judged: a column that stops keeping lets go of
    // its slots, this one among them.
    QString text = found ? k.text : QString::fromUtf8(p, n);
    if (!found) {
      k.bytes = QByteArray(p, n);
      k.text = text;
    }
    if (++c.looked == kTextWindow) {
      c.off = c.found < kTextFoundToKeepOn;
      c.looked = c.found = 0;
      if (c.off) {
        c.kept.reset();
        c.last = -1;
      }
    }
    return text;
  }
  bool query_ = false;
  bool writesStored_ = false;
  bool pending_ = false;
  bool onRow_ = false;
  bool cursorOpen_ = false;
  qint64 rows_ = 0;
};

class BlockStatement final : public Statement {
 public:
  BlockStatement(SessionImpl& session, const QString& text) : session_(session) {
    block_ = PlsqlInterpreter::compile(text);
    binds_ = std::make_unique<BindSet>(PlsqlInterpreter::parameterNames(*block_));
  }
  Kind kind() const override { return Kind::Block; }
  const QStringList& parameterNames() const override { return binds_->names(); }
  void bind(const QString& name, const Value& value) override { binds_->set(name, value); }
  void bind(int index, const Value& value) override { binds_->set(index, value); }
  Value boundValue(const QString& name) const override {
    const int i = binds_->indexOf(name);
    if (i < 0) throw OraError(1036, QStringLiteral("illegal variable name/number (%1)").arg(name));
    return binds_->value(i);
  }
  void execute() override {
    binds_->checkAllBound();
    // Kept from one execution to the next with what the interpreter keeps of the block's calls; the
    // values are those of the block's binds, in their order.
    BlockBinds& b = hostBinds_;
    b.values.resize(size_t(binds_->names().size()));
    for (int i = 0; i < binds_->names().size(); ++i) b.values[size_t(i)] = binds_->value(i);
    const auto scope = session_.enterStatement(SessionImpl::ScopeMode::Block);
    try {
      PlsqlInterpreter::execute(session_, *block_, b);
    } catch (...) {
      session_.leaveStatement(scope, false);
      throw;
    }
    session_.leaveStatement(scope, true);
    // The next execution fills the kept values again from the binds: they are handed back, not copied.
    for (int i = 0; i < binds_->names().size(); ++i) binds_->valueRef(i) = std::move(b.values[size_t(i)]);
  }
  const std::vector<ColumnInfo>& columns() const override { return none_; }
  bool next() override { return false; }
  Value value(int) const override { return Value(); }
  bool isNull(int) const override { return true; }
  qint64 rowsAffected() const override { return 0; }
  void reset() override {}

 private:
  SessionImpl& session_;
  std::shared_ptr<const CompiledBlock> block_;
  std::unique_ptr<BindSet> binds_;
  BlockBinds hostBinds_;
  std::vector<ColumnInfo> none_;
};

class DeferredStatement final : public Statement {
 public:
  DeferredStatement(SessionImpl& session, const QString& text, Kind kind) : session_(session), text_(text), kind_(kind) {}
  Kind kind() const override { return kind_; }
  const QStringList& parameterNames() const override { return names_; }
  void bind(const QString& name, const Value&) override {
    throw OraError(1036, QStringLiteral("illegal variable name/number (%1)").arg(name));
  }
  void bind(int index, const Value&) override {
    throw OraError(1036, QStringLiteral("illegal variable name/number (%1)").arg(index + 1));
  }
  Value boundValue(const QString& name) const override {
    throw OraError(1036, QStringLiteral("illegal variable name/number (%1)").arg(name));
  }
  void execute() override {
    if (kind_ == Kind::Ddl) {
      runDdl(session_, text_);
    } else {
      session_.runControl(text_);
    }
  }
  const std::vector<ColumnInfo>& columns() const override { return none_; }
  bool next() override { return false; }
  Value value(int) const override { return Value(); }
  bool isNull(int) const override { return true; }
  qint64 rowsAffected() const override { return 0; }
  void reset() override {}

 private:
  SessionImpl& session_;
  QString text_;
  Kind kind_;
  QStringList names_;
  std::vector<ColumnInfo> none_;
};

}  // namespace

std::unique_ptr<Statement> makeSqlStatement(SessionImpl& session, std::shared_ptr<const TranslatedStatement> t) {
  return std::make_unique<SqlStatement>(session, std::move(t));
}

bool statementIsCurrent(const Statement& statement, const Catalog& catalog) {
  // Blocks and DDL resolve their names when they run; SQL keeps the translation it was made with.
  const auto* sql = dynamic_cast<const SqlStatement*>(&statement);
  return !sql || sql->translatedFor(catalog);
}

std::unique_ptr<Statement> makeBlockStatement(SessionImpl& session, const QString& text) {
  return std::make_unique<BlockStatement>(session, text);
}

std::unique_ptr<Statement> makeDeferredStatement(SessionImpl& session, const QString& text, Statement::Kind kind) {
  return std::make_unique<DeferredStatement>(session, text, kind);
}

}  // namespace ora
