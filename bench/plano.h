#pragma once
// --explain in the list benchmarks: the option itself, and a statement as the engine runs it in SQLite
// with SQLite's plan for each statement of the translation.

#include "platform/engine/session_internal.h"

#include <QString>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace zorda::bench {

// Takes "--explain" off the command line (the benchmark library refuses options it does not know) and
// says whether it was there.
inline bool tiraOpcaoExplain(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--explain") == 0) {
      for (int j = i; j < argc - 1; ++j)
        argv[j] = argv[j + 1];
      --argc;
      return true;
    }
  return false;
}

inline void imprimePlano(ora::EngineSession& es, const QString& textoOracle) {
  const auto t = es.translate(textoOracle);
  for (const QString& texto : t->sqlite) {
    std::printf("%s\n\nplan:\n", qPrintable(texto));
    sqlite3_stmt* st = nullptr;
    const QByteArray q = ("EXPLAIN QUERY PLAN " + texto).toUtf8();
    if (sqlite3_prepare_v2(es.connection(), q.constData(), -1, &st, nullptr) != SQLITE_OK) {
      std::printf("  (no plan: %s)\n", sqlite3_errmsg(es.connection()));
      continue;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
      std::printf("  %3d %3d %s\n", sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                  reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
  }
}

}  // namespace zorda::bench
