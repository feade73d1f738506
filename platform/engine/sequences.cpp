// Sequence numbers outside every transaction: one allocator per database, with a connection of its own
// to a file of its own ("<database>.seq"); each number is committed as it is issued.

#include "platform/engine/runtime.h"

#include <sqlite3.h>

namespace ora {

SequenceAllocator::SequenceAllocator(const QString& file) {
  const QByteArray path = file.toUtf8();
  // Used by the sessions of its database, on their thread (as the database's connections are).
  if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_close(db_);
    db_ = nullptr;
    throw OraError(1157, QStringLiteral("cannot identify/lock data file %1 (%2)").arg(file, msg));
  }
  sqlite3_extended_result_codes(db_, 1);
  limitConnection(db_);
  // Only this connection writes the file within the process; another process may hold it briefly.
  sqlite3_busy_timeout(db_, 2000);
  execSql(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE IF NOT EXISTS SEQ(NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL)");
  select_ = std::make_unique<StmtHandle>(db_, QStringLiteral("SELECT NEXT_VALUE FROM SEQ WHERE NAME = ?1"));
  update_ = std::make_unique<StmtHandle>(db_, QStringLiteral("INSERT INTO SEQ(NAME, NEXT_VALUE) VALUES (?1, ?2) "
                                                             "ON CONFLICT(NAME) DO UPDATE SET NEXT_VALUE = excluded.NEXT_VALUE"));
}

SequenceAllocator::~SequenceAllocator() {
  select_.reset();
  update_.reset();
  sqlite3_close(db_);
}

qint64 SequenceAllocator::next(const CatalogSequence& seq) {
  const QString name = seq.schema + QLatin1Char('.') + seq.name;
  execSql(db_, "BEGIN IMMEDIATE");
  try {
    select_->bindText(1, name);
    qint64 value = select_->step() ? select_->columnInt(0) : seq.start;
    select_->reset();
    const bool ascending = seq.increment > 0;
    const bool beyond = ascending ? (seq.maxValue != 0 && value > seq.maxValue) : value < seq.minValue;
    if (beyond) {
      if (!seq.cycle)
        throw OraError(8004, QStringLiteral("sequence %1.NEXTVAL %2 and cannot be instantiated")
                                 .arg(seq.name, ascending ? QStringLiteral("exceeds MAXVALUE") : QStringLiteral("goes below MINVALUE")));
      value = ascending ? seq.minValue : seq.maxValue;
    }
    update_->bindText(1, name);
    update_->bindInt(2, value + seq.increment);
    update_->step();
    update_->reset();
    execSql(db_, "COMMIT");
    return value;
  } catch (...) {
    select_->reset();
    update_->reset();
    execSql(db_, "ROLLBACK");
    throw;
  }
}

void SequenceAllocator::create(const CatalogSequence& seq) {
  update_->bindText(1, seq.schema + QLatin1Char('.') + seq.name);
  update_->bindInt(2, seq.start);
  try {
    update_->step();
  } catch (...) {
    update_->reset();
    throw;
  }
  update_->reset();
}

void SequenceAllocator::drop(const QString& schema, const QString& name) {
  StmtHandle del(db_, QStringLiteral("DELETE FROM SEQ WHERE NAME = ?1"));
  del.bindText(1, schema + QLatin1Char('.') + name);
  del.step();
}

}  // namespace ora
