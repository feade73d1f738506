// The demo plant's making (every DDL file of the manifest, then the demo data, as the host, the SQL
// shell and the test templates make it) against the same SQLite objects and rows made on SQLite alone
// in one transaction: the SQLite text of every table, index, trigger and view of the plant the engine
// made, and every row of its tables through one prepared INSERT per table (bench/README.md).

#include "bench/summary.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

namespace {

void check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void removeFiles(const QString& path) {
  const QFileInfo info(path);
  for (const QString& f : info.dir().entryList({info.fileName() + QLatin1Char('*')}, QDir::Files))
    QFile::remove(info.dir().filePath(f));
}

// What SQLite alone must do to hold the same plant: its main file's objects and rows.
struct Plant {
  std::vector<std::string> tables;                   // CREATE TABLE texts, in the file's order
  std::vector<std::string> later;                    // indexes, triggers and views, after the rows
  struct Rows {
    std::string insert;                              // INSERT INTO "T" VALUES (?, ...)
    int columns = 0;
    std::vector<std::vector<std::string>> values;    // each value as SQLite's text, NULL as a flag below
    std::vector<std::vector<int>> types;
  };
  std::vector<Rows> rows;
  size_t rowCount = 0;
};

Plant& plant() {
  static Plant p;
  static bool made = false;
  if (made) return p;
  made = true;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("demo.db"));
  zorda::database::writeDatabaseTemplate(file, true);
  sqlite3* db = nullptr;
  check(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
  sqlite3_stmt* q = nullptr;
  check(sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid", -1, &q, nullptr),
        db, "schema");
  std::vector<std::string> names;
  while (sqlite3_step(q) == SQLITE_ROW) {
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
    if (type == "table") {
      p.tables.push_back(sql);
      names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
    } else {
      p.later.push_back(sql);
    }
  }
  sqlite3_finalize(q);
  for (const std::string& name : names) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += '"';
    sqlite3_stmt* r = nullptr;
    check(sqlite3_prepare_v2(db, ("SELECT * FROM " + quoted).c_str(), -1, &r, nullptr), db, "rows");
    Plant::Rows rows;
    rows.columns = sqlite3_column_count(r);
    rows.insert = "INSERT INTO " + quoted + " VALUES (";
    for (int i = 0; i < rows.columns; ++i) rows.insert += i ? ", ?" : "?";
    rows.insert += ")";
    while (sqlite3_step(r) == SQLITE_ROW) {
      std::vector<std::string> v;
      std::vector<int> t;
      for (int i = 0; i < rows.columns; ++i) {
        t.push_back(sqlite3_column_type(r, i));
        const void* b = sqlite3_column_blob(r, i);
        v.emplace_back(static_cast<const char*>(b), size_t(sqlite3_column_bytes(r, i)));
      }
      rows.values.push_back(std::move(v));
      rows.types.push_back(std::move(t));
    }
    sqlite3_finalize(r);
    p.rowCount += rows.values.size();
    if (!rows.values.empty()) p.rows.push_back(std::move(rows));
  }
  sqlite3_close(db);
  return p;
}

void BM_DemoPlantEngine(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("demo.db"));
  for (auto _ : state) {
    zorda::database::writeDatabaseTemplate(file, true);
    state.PauseTiming();
    removeFiles(file);
    state.ResumeTiming();
  }
}

void BM_DemoSchemaEngine(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("schema.db"));
  for (auto _ : state) {
    zorda::database::writeDatabaseTemplate(file, false);
    state.PauseTiming();
    removeFiles(file);
    state.ResumeTiming();
  }
}

void BM_DemoPlantRawSqlite(benchmark::State& state) {
  const Plant& p = plant();
  QTemporaryDir dir;
  const QByteArray file = dir.filePath(QStringLiteral("raw.db")).toUtf8();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    check(sqlite3_open(file.constData(), &db), db, "open");
    check(sqlite3_exec(db, "PRAGMA journal_mode=WAL; BEGIN", nullptr, nullptr, nullptr), db, "begin");
    for (const std::string& sql : p.tables) check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, "table");
    for (const Plant::Rows& rows : p.rows) {
      sqlite3_stmt* ins = nullptr;
      check(sqlite3_prepare_v2(db, rows.insert.c_str(), -1, &ins, nullptr), db, "insert");
      for (size_t r = 0; r < rows.values.size(); ++r) {
        for (int i = 0; i < rows.columns; ++i) {
          const std::string& v = rows.values[r][size_t(i)];
          switch (rows.types[r][size_t(i)]) {
            case SQLITE_NULL: sqlite3_bind_null(ins, i + 1); break;
            case SQLITE_INTEGER: sqlite3_bind_int64(ins, i + 1, std::stoll(v)); break;
            case SQLITE_FLOAT: sqlite3_bind_text(ins, i + 1, v.data(), int(v.size()), SQLITE_STATIC); break;
            case SQLITE_BLOB: sqlite3_bind_blob(ins, i + 1, v.data(), int(v.size()), SQLITE_STATIC); break;
            default: sqlite3_bind_text(ins, i + 1, v.data(), int(v.size()), SQLITE_STATIC); break;
          }
        }
        check(sqlite3_step(ins), db, "row");
        sqlite3_reset(ins);
      }
      sqlite3_finalize(ins);
    }
    for (const std::string& sql : p.later) check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, "object");
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
    state.PauseTiming();
    removeFiles(QString::fromUtf8(file));
    state.ResumeTiming();
  }
  state.counters["objects"] = double(p.tables.size() + p.later.size());
  state.counters["rows"] = double(p.rowCount);
}

BENCHMARK(BM_DemoPlantEngine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DemoSchemaEngine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DemoPlantRawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

// The summary's times, and the CPU time of each benchmark beside them: on a shared machine the wall
// time of a file-writing run says more about the other programs than about this one.
class CpuSummaryReporter : public SummaryReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        cpu[r.run_name.str()] = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    SummaryReporter::ReportRuns(runs);
  }
  std::map<std::string, double> cpu;  // seconds
};

void printCpuRatio(const CpuSummaryReporter& rep, const char* what, const char* num, const char* den, const char* aim) {
  const auto a = rep.cpu.find(num);
  const auto b = rep.cpu.find(den);
  if (a == rep.cpu.end() || b == rep.cpu.end() || b->second <= 0) {
    std::printf("  %-64s n/a\n", what);
    return;
  }
  std::printf("  %-64s %7.2fx   (%.3f s vs %.3f s of CPU; aim %s)\n", what, a->second / b->second, a->second, b->second, aim);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zorda::database::registerStandins();
  plant();  // made once outside any measurement
  CpuSummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nSummary\n");
  printRatio(reporter, "demo plant: engine (DDL files + demo data) / SQLite alone", "BM_DemoPlantEngine/iterations:3",
             "BM_DemoPlantRawSqlite/iterations:3", "reported; the CPU ratio below holds");
  printCpuRatio(reporter, "demo plant, CPU: engine / SQLite alone", "BM_DemoPlantEngine/iterations:3",
                "BM_DemoPlantRawSqlite/iterations:3", "<= 10x, and the engine at most 5 s");
  printCpuRatio(reporter, "demo plant, CPU: schema alone / whole plant", "BM_DemoSchemaEngine/iterations:3",
                "BM_DemoPlantEngine/iterations:3", "reported");
  benchmark::Shutdown();
  return 0;
}
