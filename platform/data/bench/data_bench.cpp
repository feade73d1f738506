// Speed of the data access layer, printed as ratios against a baseline (not part of the tests):
//   walk    opening and walking 100 000 rows x 20 columns through a query, reading every field as
//           text, against the same walk on raw SQLite over the engine's translated statement (aim 1.5x)
//   locate  a locate that finds the last of 100 000 rows, by a text and by a numeric key
//   sort    a memory table of 100 000 rows sorted by a whole-number key and by a float column
//   apply   applying 10 000 cached updates through an update object

#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/engine/engine.h"
#include "platform/engine/registry.h"
#include "platform/engine/translator.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

using namespace zorda::data;

namespace {

constexpr int kRows = 100000;
constexpr int kUpdates = 10000;
// The order by ID puts row 100 000 last, which makes the locates below scan the whole set, and
// gives both walks the same statement.
const QString kSelect = QStringLiteral("SELECT * FROM T_BENCH ORDER BY ID");

// One file database shared by the benchmarks. The directory is declared first so that it is
// destroyed last, after the connection and the database that use files in it.
struct Fixture {
  QTemporaryDir dir;
  QString path;
  std::shared_ptr<ora::Database> db;
  std::unique_ptr<Connection> conn;
  QString translated;

  Fixture() {
    path = dir.filePath(QStringLiteral("bench.db"));
    db = ConnectionRegistry::instance().engineDatabase(path, true);
    conn = std::make_unique<Connection>(QStringLiteral("Data_Base"), QStringLiteral("bench"));
    conn->setParams({QStringLiteral("SERVER NAME=") + path});
    conn->open();
    // Twenty columns in all: ID, nine numbers, eight texts and two dates.
    QString ddl = QStringLiteral("CREATE TABLE T_BENCH (ID NUMBER(10) PRIMARY KEY");
    for (int i = 1; i <= 9; ++i)
      ddl += QStringLiteral(", N%1 NUMBER(15,2)").arg(i);
    for (int i = 1; i <= 8; ++i)
      ddl += QStringLiteral(", S%1 VARCHAR2(30)").arg(i);
    ddl += QStringLiteral(", D1 DATE, D2 DATE)");
    conn->execute(ddl);
    Query ins(conn.get());
    QString cols = QStringLiteral("ID"), vals = QStringLiteral(":ID");
    for (int i = 1; i <= 9; ++i) {
      cols += QStringLiteral(", N%1").arg(i);
      vals += QStringLiteral(", :N%1").arg(i);
    }
    for (int i = 1; i <= 8; ++i) {
      cols += QStringLiteral(", S%1").arg(i);
      vals += QStringLiteral(", :S%1").arg(i);
    }
    cols += QStringLiteral(", D1, D2");
    vals += QStringLiteral(", :D1, :D2");
    ins.sql().setText(QStringLiteral("INSERT INTO T_BENCH (%1) VALUES (%2)").arg(cols, vals));
    // Parameters are addressed by their position in VALUES: ID is 0, N1 to N9 are 1 to 9, S1 to S8
    // are 10 to 17, D1 is 18 and D2 is 19. A change to the column lists has to be followed in
    // these indexes.
    Params& p = ins.params();
    const QDateTime d(QDate(2024, 1, 31), QTime(8, 30));
    // One transaction around all inserts; a commit per row would make the setup far slower.
    conn->startTransaction();
    for (int r = 1; r <= kRows; ++r) {
      p.at(0).setValue(r);
      for (int i = 1; i <= 9; ++i)
        p.at(i).setValue(r * 1.25 + i);
      for (int i = 1; i <= 8; ++i)
        p.at(9 + i).setValue(QStringLiteral("Texto %1 coluna %2").arg(r).arg(i));
      p.at(18).setValue(d.addDays(r % 365));
      p.at(19).setValue(d);
      ins.execSql();
    }
    conn->commit();
    // Translated after the table exists, because the translator works from the catalog. The raw
    // walk then runs the engine's own SQLite text, so the ratio shows the cost of the layer and
    // not of a different statement.
    ora::Translator tr(db->catalog(), ora::Registry::global());
    translated = tr.translate(kSelect, QStringLiteral("ZORDA")).sqlite.back();
  }
};

// Built at the first call and kept until the process ends. The benchmarks call it before their
// timed loop, so filling the table is not measured.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// Mean nanoseconds per iteration of the two walks, kept for main's ratio. Zero means that the walk
// did not run.
double gLayerWalk = 0, gRawWalk = 0;

void BM_QueryWalk(benchmark::State& state) {
  Fixture& f = fixture();
  Query q(f.conn.get());
  q.sql().setText(kSelect);
  qint64 total = 0;
  for (auto _ : state) {
    // Timed by hand besides the library's own clock, since main needs the figure after the
    // benchmarks have ended.
    QElapsedTimer t;
    t.start();
    // Closing and reopening are part of the measured time, so each iteration runs the statement
    // again instead of walking rows already fetched.
    q.close();
    q.open();
    qint64 chars = 0;
    const int n = q.fieldCount();
    for (; !q.eof(); q.next())
      for (int i = 0; i < n; ++i)
        chars += q.field(i).asString().size();
    // Keeps the sum in use, so the compiler cannot drop the reads that produce it.
    benchmark::DoNotOptimize(chars);
    total += t.nsecsElapsed();
  }
  gLayerWalk = double(total) / state.iterations();
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawSqliteWalk(benchmark::State& state) {
  Fixture& f = fixture();
  sqlite3* db = nullptr;
  // A second, read-only handle on the same file; it sees the rows because the fixture has
  // committed them.
  sqlite3_open_v2(f.db->path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  const QByteArray sql = f.translated.toUtf8();
  qint64 total = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    // Prepared inside the timing to match the query walk, where open() is timed too. If the first
    // prepare fails, total is still 0 and main prints no ratio.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
    qint64 chars = 0;
    const int n = sqlite3_column_count(st);
    // Each value becomes a QString, as asString() gives in the other walk; otherwise the layer
    // would be charged alone for the conversion from UTF-8.
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int i = 0; i < n; ++i)
        chars += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))).size();
    // sqlite3_close refuses a connection that still has unfinalized statements, so each iteration
    // finalizes its own.
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(chars);
    total += t.nsecsElapsed();
  }
  sqlite3_close(db);
  gRawWalk = double(total) / state.iterations();
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Locate(benchmark::State& state) {
  Fixture& f = fixture();
  Query q(f.conn.get());
  q.sql().setText(kSelect);
  q.open();
  // The S8 text the fixture wrote in row 100 000, "Texto 100000 coluna 8"; no earlier row holds
  // it.
  const QString last = QStringLiteral("Texto %1 coluna 8").arg(kRows);
  for (auto _ : state) {
    // Back to the first row, so that each search starts from the same place and not from the row
    // found before.
    q.first();
    if (!q.locate(QStringLiteral("S8"), last))
      state.SkipWithError("not found");
  }
}

void BM_LocateNumber(benchmark::State& state) {
  Fixture& f = fixture();
  Query q(f.conn.get());
  q.sql().setText(kSelect);
  q.open();
  for (auto _ : state) {
    q.first();
    if (!q.locate(QStringLiteral("ID"), kRows))
      state.SkipWithError("not found");
  }
}

// Keys in a scattered order, so that every sort has the whole work to do.
MemTable& sortTable() {
  // Static and filled once: both sort benchmarks, and repeated runs of each, use the same rows.
  static MemTable t;
  if (!t.isActive()) {
    t.addField(FieldType::Integer, QStringLiteral("CHAVE"));
    t.addField(FieldType::Float, QStringLiteral("VALOR"));
    t.open();
    for (int r = 0; r < kRows; ++r) {
      // 7919 shares no factor with 100 000, so each key from 0 to 99 999 comes exactly once: row 1
      // gives 7919, row 13 gives 102 947 % 100 000 = 2947.
      const qlonglong k = (qlonglong(r) * 7919) % kRows;
      // The added 2^40 takes the keys beyond 32 bits without changing their order.
      t.appendRecord({k + (qlonglong(1) << 40), double(k) * 1.25});
    }
  }
  return t;
}

void BM_SortMemTable(benchmark::State& state, const char* index) {
  MemTable& t = sortTable();
  for (auto _ : state) {
    t.setIndexFieldNames(QString::fromLatin1(index));
    state.PauseTiming();
    // Clears the index outside the timing, so the next iteration has to set it, and sort, again.
    t.setIndexFieldNames(QString());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ApplyCachedUpdates(benchmark::State& state) {
  Fixture& f = fixture();
  // Declared before the query, so it is destroyed after the query that points to it.
  UpdateSql upd;
  // :OLD_ID takes the row's value from before the edit, which is what finds the row in the table.
  upd.modifySql().setText(QStringLiteral("UPDATE T_BENCH SET S1 = :S1, N1 = :N1 WHERE ID = :OLD_ID"));
  Query q(f.conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, S1, N1 FROM T_BENCH WHERE ID <= %1 ORDER BY ID").arg(kUpdates));
  q.setCachedUpdates(true);
  q.setUpdateObject(&upd);
  for (auto _ : state) {
    state.PauseTiming();
    q.close();
    q.open();
    // The edits are only cached here, untimed; applyUpdates() sends them to the database.
    for (; !q.eof(); q.next()) {
      q.edit();
      q.field(1).setValue(QStringLiteral("alterado"));
      q.field(2).setValue(q.field(2).asFloat() + 1);
      q.post();
    }
    f.conn->startTransaction();
    state.ResumeTiming();
    q.applyUpdates();
    state.PauseTiming();
    // Undoes the updates so that each iteration starts from the same data: row 1 has N1 = 2.25,
    // becomes 3.25 and is 2.25 again. The cached changes are then dropped as well.
    f.conn->rollback();
    q.cancelUpdates();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kUpdates);
}

}  // namespace

// The differing iteration counts do not bend the ratio, because each walk stores its mean per
// iteration.
BENCHMARK(BM_RawSqliteWalk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QueryWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Locate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocateNumber)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortMemTable, whole_key, "CHAVE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortMemTable, float_desc, "VALOR:D")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyCachedUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Skipped when a filter left out either walk. A query walk of 300 ms against a raw one of 200 ms
  // prints 1.50x.
  if (gRawWalk > 0 && gLayerWalk > 0)
    std::printf("\nwalk of %d rows x 20 columns as text: query / raw SQLite = %.2fx (aim 1.5x)\n", kRows,
                gLayerWalk / gRawWalk);
  return 0;
}
