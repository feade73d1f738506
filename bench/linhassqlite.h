#pragma once
// The raw SQLite side of a benchmark: steps a bound statement to its end, reading every column as the
// data layer would (a text as a QString), and gives the number of rows.

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace zorda::bench {

inline int leLinhasSqlite(sqlite3_stmt* st) {
  int rows = 0;
  const int cols = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < cols; ++c) {
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
        case SQLITE_TEXT:
          benchmark::DoNotOptimize(
              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)));
          break;
        default: break;
      }
    }
    ++rows;
  }
  return rows;
}

}  // namespace zorda::bench
