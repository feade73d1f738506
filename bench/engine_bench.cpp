// Speed of the embedded engine against raw SQLite on the same file and the same (translated)
// statements. Prints each benchmark and, at the end, the ratios with their aims.
#include "bench/summary.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kRows = 100000;
constexpr int kBlockStatements = 200;

// One database for every benchmark: a 20-column table of 100 000 rows.
struct Fixture {
  QTemporaryDir dir;
  std::shared_ptr<ora::Database> db;
  std::unique_ptr<ora::Session> session;
  sqlite3* raw = nullptr;
  QString select;        // the Oracle statement
  QString translated;    // its SQLite text

  Fixture() {
    db = ora::Database::open(dir.filePath(QStringLiteral("bench.db")), true);
    session = db->connectOwner();
    QString columns;
    for (int i = 1; i <= 20; ++i) {
      const char* type = i % 4 == 1 ? "NUMBER(10)" : i % 4 == 2 ? "NUMBER(15,2)" : i % 4 == 3 ? "VARCHAR2(40)" : "DATE";
      columns += QStringLiteral("%1C%2 %3").arg(i == 1 ? QString() : QStringLiteral(", ")).arg(i).arg(QLatin1String(type));
    }
    session->execute(QStringLiteral("CREATE TABLE ZORDA.BENCH (%1)").arg(columns));
    session->execute(QStringLiteral("CREATE TABLE ZORDA.BENCH_BLOCK (ID NUMBER(10), TEXTO VARCHAR2(40))"));
    QString names, values;
    for (int i = 1; i <= 20; ++i) {
      names += QStringLiteral("%1C%2").arg(i == 1 ? QString() : QStringLiteral(", ")).arg(i);
      values += QStringLiteral("%1:C%2").arg(i == 1 ? QString() : QStringLiteral(", ")).arg(i);
    }
    session->startTransaction();
    auto insert = session->prepare(QStringLiteral("INSERT INTO ZORDA.BENCH (%1) VALUES (%2)").arg(names, values));
    for (int r = 0; r < kRows; ++r) {
      for (int i = 1; i <= 20; ++i) {
        ora::Value v;
        switch (i % 4) {
          case 1: v = ora::Value::integer(r * 20 + i); break;
          case 2: v = ora::Value::real((r % 1000) * 1.25 + i / 100.0); break;
          case 3: v = ora::Value::text(QStringLiteral("texto %1 coluna %2").arg(r).arg(i)); break;
          default: v = ora::Value::date(ora::makeDateTime(2026, 1 + r % 12, 1 + r % 28, r % 24, i, 0)); break;
        }
        insert->bind(i - 1, v);
      }
      insert->execute();
      insert->reset();
    }
    session->commit();
    select = QStringLiteral("SELECT %1 FROM ZORDA.BENCH").arg(names);
    auto t = ora::EngineSession::of(*session).translate(select);
    translated = t->sqlite.back();
    sqlite3_open_v2(QFile::encodeName(db->path()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
  }
  ~Fixture() { sqlite3_close(raw); }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_FetchEngine(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    auto st = f.session->prepare(f.select);
    st->execute();
    qint64 n = 0;
    while (st->next()) {
      for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(st->value(i));
      ++n;
    }
    if (n != kRows) state.SkipWithError("wrong row count");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FetchRawSqlite(benchmark::State& state) {
  Fixture& f = fixture();
  const QByteArray sql = f.translated.toUtf8();
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(f.raw, sql.constData(), -1, &st, nullptr);
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < 20; ++i) {
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, i)); break;
          case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, i)); break;
          case SQLITE_TEXT:
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                       sqlite3_column_bytes(st, i)));
            break;
          default: break;
        }
      }
      ++n;
    }
    sqlite3_finalize(st);
    if (n != kRows) state.SkipWithError("wrong row count");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

const QString kPointQuery = QStringLiteral("SELECT C3, C2 FROM ZORDA.BENCH WHERE ROWID = :ID");

// Session::prepare of a text seen before: the translation comes from the cache.
void BM_CachedStatementPrepareEachTime(benchmark::State& state) {
  Fixture& f = fixture();
  qint64 id = 1;
  for (auto _ : state) {
    auto st = f.session->prepare(kPointQuery);
    st->bind(0, ora::Value::integer(id));
    st->execute();
    st->next();
    benchmark::DoNotOptimize(st->value(0));
    id = id % kRows + 1;
  }
}

// The same statement prepared once and executed again with new binds: no translation at all.
void BM_CachedStatementReused(benchmark::State& state) {
  Fixture& f = fixture();
  auto st = f.session->prepare(kPointQuery);
  qint64 id = 1;
  for (auto _ : state) {
    st->bind(0, ora::Value::integer(id));
    st->execute();
    st->next();
    benchmark::DoNotOptimize(st->value(0));
    st->reset();
    id = id % kRows + 1;
  }
}

// Raw SQLite preparing the translated text each time: what the engine's prepare cannot avoid.
void BM_CachedStatementRawPrepareEachTime(benchmark::State& state) {
  Fixture& f = fixture();
  const QByteArray sql = ora::EngineSession::of(*f.session).translate(kPointQuery)->sqlite.back().toUtf8();
  qint64 id = 1;
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(f.raw, sql.constData(), -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, id);
    if (sqlite3_step(st) == SQLITE_ROW) {
      benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                                 sqlite3_column_bytes(st, 0)));
    }
    sqlite3_finalize(st);
    id = id % kRows + 1;
  }
}

QString blockInsert(int i) {
  return QStringLiteral("INSERT INTO ZORDA.BENCH_BLOCK (ID, TEXTO) VALUES (%1, 'linha %1')").arg(i);
}

void BM_Block200Statements(benchmark::State& state) {
  Fixture& f = fixture();
  QString block = QStringLiteral("BEGIN\n");
  for (int i = 0; i < kBlockStatements; ++i) block += blockInsert(i) + QStringLiteral(";\n");
  block += QStringLiteral("END;");
  for (auto _ : state) {
    f.session->execute(block);
    state.PauseTiming();
    f.session->execute(QStringLiteral("DELETE FROM ZORDA.BENCH_BLOCK"));
    state.ResumeTiming();
  }
}

void BM_Block200StatementsOneByOne(benchmark::State& state) {
  Fixture& f = fixture();
  std::vector<QString> statements;
  for (int i = 0; i < kBlockStatements; ++i) statements.push_back(blockInsert(i));
  // In one transaction, as the block is: the difference is the interpreter's own cost.
  for (auto _ : state) {
    f.session->startTransaction();
    for (const QString& s : statements) f.session->execute(s);
    f.session->commit();
    state.PauseTiming();
    f.session->execute(QStringLiteral("DELETE FROM ZORDA.BENCH_BLOCK"));
    state.ResumeTiming();
  }
}

// Money arithmetic over every row: products summed, a product rounded to the cent, a quotient; raw
// SQLite computes the same in binary doubles.
const QString kMoneyQuery = QStringLiteral(
    "SELECT SUM(C2 * C6), SUM(ROUND(C2 * 1.0725, 2)), MAX(C2 / 3), SUM(C2 + C6 - C10) FROM ZORDA.BENCH");

void BM_MoneyArithmeticEngine(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    auto st = f.session->prepare(kMoneyQuery);
    st->execute();
    st->next();
    for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(st->value(i));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_MoneyArithmeticRawSqlite(benchmark::State& state) {
  Fixture& f = fixture();
  const QString from = f.translated.mid(f.translated.lastIndexOf(QStringLiteral(" FROM ")));
  const QByteArray sql =
      (QStringLiteral("SELECT SUM(C2 * C6), SUM(ROUND(C2 * 1.0725, 2)), MAX(C2 / 3), SUM(C2 + C6 - C10)") + from).toUtf8();
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(f.raw, sql.constData(), -1, &st, nullptr);
    if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("no row");
    for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(sqlite3_column_double(st, i));
    sqlite3_finalize(st);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_FetchEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchRawSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedStatementPrepareEachTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedStatementReused)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedStatementRawPrepareEachTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block200Statements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Block200StatementsOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoneyArithmeticEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoneyArithmeticRawSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  fixture();  // build the table outside any measurement
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nSummary\n");
  printRatio(reporter, "fetch 100000 rows x 20 columns: engine / raw SQLite", "BM_FetchEngine", "BM_FetchRawSqlite",
             "<= 1.3x");
  printRatio(reporter, "cached statement: engine / raw SQLite, prepared each time", "BM_CachedStatementPrepareEachTime",
             "BM_CachedStatementRawPrepareEachTime", "~1.0x, no translation cost");
  printRatio(reporter, "cached statement: prepared each time / reused", "BM_CachedStatementPrepareEachTime",
             "BM_CachedStatementReused", "reported");
  printRatio(reporter, "200 statements: one block / one by one", "BM_Block200Statements",
             "BM_Block200StatementsOneByOne", "<= 1.5x");
  printRatio(reporter, "money arithmetic and sums over 100000 rows: engine / raw SQLite (doubles)",
             "BM_MoneyArithmeticEngine", "BM_MoneyArithmeticRawSqlite", "reported");
  benchmark::Shutdown();
  return 0;
}
