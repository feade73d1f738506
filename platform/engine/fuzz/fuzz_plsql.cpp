// libFuzzer target: any text parsed as a PL/SQL block must give a compiled block or an OraError, never
// a crash, a hang or another exception. A block that compiles is then run on a small database (two
// tables with rows, a sequence, a global temporary table), its binds given fixed values, under the
// session's execution limits so that a loop without end is cut short by ORA-01013: it must end or fail
// with an OraError. Each run is rolled back; a block that may have committed or changed the tables'
// definitions (COMMIT, DDL through EXECUTE IMMEDIATE) gets a fresh database for the next input.
#include "platform/engine/catalog.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/plsql_parser.h"
#include "platform/engine/session_internal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>

namespace {

const char* const kSchema[] = {
    "CREATE TABLE T (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,2), DATA DATE)",
    "CREATE TABLE ITEM (T_ID NUMBER(10) NOT NULL REFERENCES T(ID), SEQ NUMBER(4) NOT NULL, QTDE NUMBER(12,3) "
    "DEFAULT 0, OBS CLOB, CONSTRAINT PK_ITEM PRIMARY KEY (T_ID, SEQ))",
    "CREATE SEQUENCE SQ_T START WITH 100 NOCACHE",
    "CREATE GLOBAL TEMPORARY TABLE TMP (CHAVE VARCHAR2(30), VALOR VARCHAR2(100)) ON COMMIT DELETE ROWS",
    "INSERT INTO T VALUES (1, 'ana', 10.5, DATE '2026-03-01')",
    "INSERT INTO T VALUES (2, 'bruno', NULL, DATE '2026-03-02')",
    "INSERT INTO T VALUES (3, NULL, -7, NULL)",
    "INSERT INTO ITEM (T_ID, SEQ, QTDE, OBS) VALUES (1, 1, 2.5, 'primeiro')",
    "INSERT INTO ITEM (T_ID, SEQ, QTDE) VALUES (1, 2, 4)",
};

// What one input may make the engine do.
constexpr qint64 kBlockSteps = 2000;
constexpr qint64 kSqliteInstructions = 2'000'000;
constexpr int kMaxStringLength = 1'000'000;

class FuzzDatabase {
 public:
  FuzzDatabase() : dir_(memoryDir()) {
    if (!dir_.isValid()) abort();
    // The schema is made once in a template; a fresh database is a copy of its files.
    auto db = ora::Database::open(dir_.filePath(kTemplate));
    auto s = db->connectOwner();
    for (const char* sql : kSchema) s->execute(QString::fromLatin1(sql));
  }

  std::unique_ptr<ora::Session> session() {
    if (!db_) open();
    auto s = db_->connectOwner();
    auto& es = ora::EngineSession::of(*s);
    es.setExecutionLimits({kBlockSteps, kSqliteInstructions});
    sqlite3_limit(es.connection(), SQLITE_LIMIT_LENGTH, kMaxStringLength);
    return s;
  }

  // After a run: a database whose tables may differ from the schema is replaced before the next one.
  void afterRun(bool mayHaveCommitted) {
    if (mayHaveCommitted || db_->catalog().version() != version_) db_.reset();
  }

 private:
  void open() {
    const QDir dir(dir_.path());
    const QString name = QStringLiteral("fuzz%1.db").arg(++generation_ % 2);
    for (const QString& f : dir.entryList({name + QLatin1Char('*')}, QDir::Files)) QFile::remove(dir.filePath(f));
    for (const QString& f : dir.entryList({kTemplate + QLatin1Char('*')}, QDir::Files)) {
      if (!QFile::copy(dir.filePath(f), dir.filePath(name + f.mid(kTemplate.size())))) abort();
    }
    db_ = ora::Database::open(dir.filePath(name), false);
    db_->clock().pin(ora::makeDateTime(2026, 3, 15, 10, 30));
    version_ = db_->catalog().version();
  }

  // Files in memory where the system has such a place: no disk syncs at each commit.
  static QString memoryDir() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/zorda-fuzz-plsql-XXXXXX");
  }

  const QString kTemplate = QStringLiteral("template.db");
  QTemporaryDir dir_;
  std::shared_ptr<ora::Database> db_;
  quint64 version_ = 0;
  int generation_ = 0;
};

ora::Value bindValue(int i) {
  switch (i % 5) {
    case 0: return ora::Value::integer(1);
    case 1: return ora::Value::text(QStringLiteral("abc"));
    case 2: return ora::Value();
    case 3: return ora::Value::real(2.5);
    default: return ora::Value::date(ora::makeDateTime(2026, 3, 1));
  }
}

void runBlock(const QString& text) {
  static FuzzDatabase database;
  auto session = database.session();
  session->startTransaction();
  try {
    auto st = session->prepare(text);
    if (st->kind() == ora::Statement::Kind::Block) {
      for (int i = 0; i < st->parameterNames().size(); ++i) st->bind(i, bindValue(i));
      st->execute();
      for (const QString& name : st->parameterNames()) (void)st->boundValue(name);
    }
  } catch (const ora::OraError&) {
  }
  session->rollback();
  session.reset();
  database.afterRun(text.contains(QLatin1String("COMMIT"), Qt::CaseInsensitive) ||
                    text.contains(QLatin1String("EXECUTE"), Qt::CaseInsensitive));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  bool compiled = false;
  try {
    auto block = ora::plsql::parseBlock(text);
    compiled = block != nullptr;
  } catch (const ora::OraError&) {
  }
  if (compiled) runBlock(text);
  return 0;
}
