// Sequence numbers outside every transaction: one allocator per database, with a connection of its own
// to a file of its own ("<database>.seq"). The file's row of a sequence holds the first number no one
// has taken; a block of numbers is taken by moving it on in one committed write.

#include "platform/engine/runtime.h"

#include <QRandomGenerator>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace ora {

namespace {

// The last number of a block of `count` numbers from `first`, kept within the sequence's bounds.
qint64 blockEnd(qint64 first, qint64 count, qint64 increment, qint64 minValue, qint64 maxValue) {
  qint64 span = 0, last = 0;
  if (count <= 1 || __builtin_mul_overflow(count - 1, increment, &span) || __builtin_add_overflow(first, span, &last))
    return first;
  // Beyond a bound: the last number of the sequence's steps before it.
  if (increment > 0) return maxValue != 0 && last > maxValue ? first + (maxValue - first) / increment * increment : last;
  return last < minValue ? first - (first - minValue) / -increment * -increment : last;
}

// A row whose sequence handed out the last number of the 64-bit range in its direction: no whole
// number lies beyond it, so the row holds a real of that sign instead (one SQLite keeps as a real).
constexpr double kPastTheTop = 1e19, kPastTheBottom = -1e19;

// The file's first number no one has taken, or the row's mark past the end of the range.
void bindFileNext(StmtHandle& st, int index, qint64 fileNext, int past) {
  if (past == 0)
    st.bindInt(index, fileNext);
  else
    bindChecked(st.get(), index, Value::real(past > 0 ? kPastTheTop : kPastTheBottom));
}

}  // namespace

SequenceAllocator::SequenceAllocator(const QString& file, const QString& catalogFile) : catalogFile_(catalogFile) {
  const QByteArray path = file.toUtf8();
  // Used by the sessions of its database, under mutex_.
  if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_close(db_);
    db_ = nullptr;
    throw OraError(1157, QStringLiteral("cannot identify/lock data file %1 (%2)").arg(file, msg));
  }
  sqlite3_extended_result_codes(db_, 1);
  limitConnection(db_);
  // Only this connection writes the file within this database object; another one (a workstation's
  // process) may hold it briefly.
  sqlite3_busy_timeout(db_, 2000);
  execSql(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE IF NOT EXISTS SEQ(NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL, TAKE INTEGER)");
  // A file written before blocks were taken has no TAKE column.
  {
    StmtHandle cols(db_, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('SEQ') WHERE name = 'TAKE'"));
    if (cols.step() && cols.columnInt(0) == 0) {
      cols.reset();
      execSql(db_, "ALTER TABLE SEQ ADD COLUMN TAKE INTEGER");
    }
  }
  select_ = std::make_unique<StmtHandle>(db_, QStringLiteral("SELECT NEXT_VALUE FROM SEQ WHERE NAME = ?1"));
  // Every write of a row marks it with a mark of its own (a take's random number, or none): a row that
  // still bears a block's mark was written by no one after that block was taken.
  update_ = std::make_unique<StmtHandle>(db_, QStringLiteral("INSERT INTO SEQ(NAME, NEXT_VALUE, TAKE) VALUES (?1, ?2, ?3) "
                                                             "ON CONFLICT(NAME) DO UPDATE SET NEXT_VALUE = excluded.NEXT_VALUE, TAKE = excluded.TAKE"));
  giveBack_ = std::make_unique<StmtHandle>(
      db_, QStringLiteral("UPDATE SEQ SET NEXT_VALUE = ?2, TAKE = NULL WHERE NAME = ?1 AND NEXT_VALUE = ?3 AND TAKE = ?4"));
  // A take's transaction, prepared once: parsing them was a fifth of a NOCACHE number's work.
  begin_ = std::make_unique<StmtHandle>(db_, QStringLiteral("BEGIN IMMEDIATE"));
  commit_ = std::make_unique<StmtHandle>(db_, QStringLiteral("COMMIT"));
  rollback_ = std::make_unique<StmtHandle>(db_, QStringLiteral("ROLLBACK"));
}

namespace {
void run(StmtHandle& st) {
  try {
    st.step();
  } catch (...) {
    st.reset();
    throw;
  }
  st.reset();
}
}  // namespace

SequenceAllocator::~SequenceAllocator() {
  for (auto it = blocks_.cbegin(); it != blocks_.cend(); ++it) giveBack(it.key(), it.value());
  select_.reset();
  update_.reset();
  giveBack_.reset();
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  cacheOf_.reset();
  sqlite3_close(db_);
  if (catalogDb_) sqlite3_close(catalogDb_);
}

void SequenceAllocator::giveBack(const QString& name, const Block& block) {
  // Only while the row is as the block's take left it: otherwise someone took numbers after it (the
  // same value alone does not tell: a CYCLE sequence comes round to it, a dropped and created one too).
  try {
    giveBack_->bindText(1, name);
    giveBack_->bindInt(2, block.next);
    bindFileNext(*giveBack_, 3, block.fileNext, block.filePast);
    giveBack_->bindInt(4, block.take);
    giveBack_->step();
  } catch (...) {
    // Closing: the rest of the block is lost, as after a crash.
  }
  giveBack_->reset();
}

qint64 SequenceAllocator::cacheSize(const CatalogSequence& seq, const QString& name) {
  if (const auto it = cacheSizes_.constFind(name); it != cacheSizes_.cend()) return *it;
  if (!catalogTried_) {
    catalogTried_ = true;
    const QByteArray path = catalogFile_.toUtf8();
    if (sqlite3_open_v2(path.constData(), &catalogDb_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(catalogDb_, 2000);
      try {
        cacheOf_ = std::make_unique<StmtHandle>(catalogDb_, QStringLiteral("SELECT CACHE_SIZE FROM \"SYS.SEQUENCES\" WHERE SCHEMA = ?1 AND NAME = ?2"));
      } catch (...) {
        cacheOf_.reset();
      }
    }
  }
  // Without the catalogue's word, one number at a time.
  qint64 size = 1;
  if (cacheOf_) {
    try {
      cacheOf_->bindText(1, seq.schema);
      cacheOf_->bindText(2, seq.name);
      if (cacheOf_->step()) size = std::max<qint64>(1, cacheOf_->columnInt(0));
    } catch (...) {
      size = 1;
    }
    cacheOf_->reset();
  }
  cacheSizes_.insert(name, size);
  return size;
}

qint64 SequenceAllocator::next(const CatalogSequence& seq) {
  const QString name = seq.schema + QLatin1Char('.') + seq.name;
  const std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = blocks_.find(name); it != blocks_.end()) {
    Block& b = *it;
    if (b.increment == seq.increment && b.minValue == seq.minValue && b.maxValue == seq.maxValue && b.cycle == seq.cycle) {
      const qint64 value = b.next;
      if (b.increment > 0 ? value >= b.last : value <= b.last)
        blocks_.erase(it);
      else
        b.next += b.increment;
      return value;
    }
    blocks_.erase(it);  // taken under other options: lost, as Oracle's cache is on ALTER SEQUENCE
  }
  const qint64 cache = cacheSize(seq, name);
  run(*begin_);
  try {
    select_->bindText(1, name);
    const bool ascending = seq.increment > 0;
    qint64 value = seq.start;
    bool spent = false;  // the last number of the range in this direction is out
    if (select_->step()) {
      if (sqlite3_column_type(select_->get(), 0) != SQLITE_FLOAT) {
        value = select_->columnInt(0);
      } else if ((sqlite3_column_double(select_->get(), 0) > 0) == ascending) {
        spent = true;
      } else {
        // Turned the other way by an ALTER SEQUENCE since: one step back from the end of the range.
        value = (ascending ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max()) + seq.increment;
      }
    }
    select_->reset();
    const bool beyond = spent || (ascending ? (seq.maxValue != 0 && value > seq.maxValue) : value < seq.minValue);
    if (beyond) {
      if (!seq.cycle)
        throw OraError(8004, QStringLiteral("sequence %1.NEXTVAL %2 and cannot be instantiated")
                                 .arg(seq.name, ascending ? QStringLiteral("exceeds MAXVALUE") : QStringLiteral("goes below MINVALUE")));
      value = ascending ? seq.minValue : seq.maxValue;
    }
    const qint64 last = blockEnd(value, cache, seq.increment, seq.minValue, seq.maxValue);
    qint64 fileNext = 0;
    const int past = __builtin_add_overflow(last, seq.increment, &fileNext) ? (ascending ? 1 : -1) : 0;
    const qint64 take = static_cast<qint64>(QRandomGenerator::system()->generate64());
    update_->bindText(1, name);
    bindFileNext(*update_, 2, fileNext, past);
    update_->bindInt(3, take);
    update_->step();
    update_->reset();
    run(*commit_);
    if (last != value) {
      Block b;
      b.next = value + seq.increment;
      b.last = last;
      b.fileNext = fileNext;
      b.filePast = past;
      b.take = take;
      b.increment = seq.increment;
      b.minValue = seq.minValue;
      b.maxValue = seq.maxValue;
      b.cycle = seq.cycle;
      blocks_.insert(name, b);
    }
    return value;
  } catch (...) {
    select_->reset();
    update_->reset();
    if (!sqlite3_get_autocommit(db_)) run(*rollback_);
    throw;
  }
}

void SequenceAllocator::create(const CatalogSequence& seq) {
  const QString name = seq.schema + QLatin1Char('.') + seq.name;
  const std::lock_guard<std::mutex> lock(mutex_);
  blocks_.remove(name);
  cacheSizes_.remove(name);
  update_->bindText(1, name);
  update_->bindInt(2, seq.start);
  update_->bindNull(3);
  try {
    update_->step();
  } catch (...) {
    update_->reset();
    throw;
  }
  update_->reset();
}

void SequenceAllocator::altered(const QString& schema, const QString& name) {
  const QString key = schema + QLatin1Char('.') + name;
  const std::lock_guard<std::mutex> lock(mutex_);
  blocks_.remove(key);  // lost, as Oracle's cache is on ALTER SEQUENCE
  cacheSizes_.remove(key);
}

void SequenceAllocator::drop(const QString& schema, const QString& name) {
  const QString key = schema + QLatin1Char('.') + name;
  const std::lock_guard<std::mutex> lock(mutex_);
  blocks_.remove(key);
  cacheSizes_.remove(key);
  StmtHandle del(db_, QStringLiteral("DELETE FROM SEQ WHERE NAME = ?1"));
  del.bindText(1, key);
  del.step();
}

}  // namespace ora
