#pragma once
// --explain in the list benchmarks (the option: tamanho.h): a statement as the engine runs it in SQLite
// with SQLite's plan for each statement of the translation.

#include "bench/tamanho.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/param.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace zorda::bench {

// The time this thread has run, in seconds (what the shared machine's other processes do not inflate).
inline double cpuDaThread() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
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

// The statement alone: prepared once on a session of its own with the data set's parameters (dates
// as dates), executed and stepped to its end without reading a column, runs times per round; the
// quickest round's time per run in microseconds (a loaded machine stretches the others). rows gets the
// rows of one run.
inline double tempoSessaoPropria(ora::Session& s, const QString& texto, const zorda::data::Params& params, int runs,
                                 int& rows, int rounds = 10) {
  auto st = s.prepare(texto);
  for (int i = 0; i < params.count(); ++i) {
    const zorda::data::Param& pa = params.at(i);
    if (!texto.contains(QLatin1Char(':') + pa.name()))
      continue;
    const QDateTime d = pa.value().toDateTime();
    const ora::Value value = pa.value().metaType().id() == QMetaType::QDateTime
                                 ? ora::Value::date(ora::makeDateTime(d.date().year(), d.date().month(), d.date().day()))
                                 : ora::Value::fromVariant(pa.value());
    st->bind(pa.name(), value);
  }
  double quickest = 0;
  for (int round = 0; round < rounds; ++round) {
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    for (int k = 0; k < runs; ++k) {
      st->execute();
      while (st->next()) ++n;
      st->reset();
    }
    rows = n / runs;
    const double us = timer.nsecsElapsed() / 1e3 / runs;
    quickest = round == 0 ? us : std::min(quickest, us);
  }
  return quickest;
}

// A data set closed and opened again and again, as the benchmarks' baselines open theirs: the quickest
// round's time per opening in microseconds.
inline double tempoReabertura(zorda::data::Query& q, int runs, int rounds = 10) {
  double quickest = 0;
  for (int round = 0; round < rounds; ++round) {
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < runs; ++k) {
      q.close();
      q.open();
    }
    const double us = timer.nsecsElapsed() / 1e3 / runs;
    quickest = round == 0 ? us : std::min(quickest, us);
  }
  return quickest;
}

// The list's statement as a data set of its own opens it, with no data source, control or event: the
// data layer's reading of its columns without the screen (the statement's text and values copied from
// the list).
inline double tempoQuerySozinha(zorda::data::Connection& c, zorda::data::Query& lista, int runs, int rounds = 10) {
  zorda::data::Query q(&c);
  q.sql().setText(lista.sql().text());
  q.params().assignValues(lista.params());
  return tempoReabertura(q, runs, rounds);
}

// The statement as SQLite runs it: translated once by the engine session, its query prepared on the
// session's own connection with the data set's values bound in the storage conventions, and stepped
// to its end with every column read (a screen's baseline: what the data layer and the controls add
// over it is what a benchmark against it measures).
class StatementSqlite {
 public:
  StatementSqlite(ora::EngineSession& es, const QString& textoOracle, const zorda::data::Params& params) {
    const auto t = es.translate(textoOracle);
    const QByteArray sql = t->sqlite.back().toUtf8();
    if (sqlite3_prepare_v2(es.connection(), sql.constData(), -1, &st_, nullptr) != SQLITE_OK)
      return;
    for (int i = 0; i < t->parameterNames.size(); ++i) {
      const zorda::data::Param* pa = nullptr;
      for (int k = 0; k < params.count(); ++k)
        if (params.at(k).name().compare(t->parameterNames.at(i), Qt::CaseInsensitive) == 0)
          pa = &params.at(k);
      const int n = i + 1;
      if (!pa || pa->value().isNull()) {
        sqlite3_bind_null(st_, n);
        continue;
      }
      const QVariant v = pa->value();
      switch (v.metaType().id()) {
        case QMetaType::QDateTime:
          texto(n, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
          break;
        case QMetaType::QDate:
          texto(n, v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
          break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
          sqlite3_bind_int64(st_, n, v.toLongLong());
          break;
        case QMetaType::Double:
          if (v.toDouble() == double(qint64(v.toDouble())))
            sqlite3_bind_int64(st_, n, qint64(v.toDouble()));
          else
            sqlite3_bind_double(st_, n, v.toDouble());
          break;
        default:
          texto(n, v.toString());
      }
    }
  }
  ~StatementSqlite() { sqlite3_finalize(st_); }
  bool ok() const { return st_ != nullptr; }
  // One run: the rows stepped, every column read.
  int run() {
    int rows = 0;
    const int cols = sqlite3_column_count(st_);
    while (sqlite3_step(st_) == SQLITE_ROW) {
      for (int i = 0; i < cols; ++i) {
        switch (sqlite3_column_type(st_, i)) {
          case SQLITE_INTEGER: sink_ += sqlite3_column_int64(st_, i); break;
          case SQLITE_FLOAT: sink_ += qint64(sqlite3_column_double(st_, i)); break;
          case SQLITE_TEXT:
            sink_ += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)), sqlite3_column_bytes(st_, i)).size();
            break;
          default: break;
        }
      }
      ++rows;
    }
    sqlite3_reset(st_);
    return rows;
  }
  qint64 sink() const { return sink_; }
  // One run stepped to its end without reading a column: the statement's own cost.
  int passa() {
    int rows = 0;
    while (sqlite3_step(st_) == SQLITE_ROW)
      ++rows;
    sqlite3_reset(st_);
    return rows;
  }

 private:
  void texto(int n, const QString& t) {
    const QByteArray b = t.toUtf8();
    sqlite3_bind_text(st_, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
  }
  sqlite3_stmt* st_ = nullptr;
  qint64 sink_ = 0;
};

// Each run of a statement through the engine is a new top-level statement: it forgets what the
// routines it calls remembered for the last one (a package's title values, say), and while its cursor
// is open the routines' own queries are part of it. Stepping the SQLite text alone is neither: the
// baseline would keep the last run's values, or forget them at each routine's query. So each baseline
// run stands inside a cursor of the session's own, opened just before (a new top-level statement) and
// closed after it, as each opening of a list stands inside its own cursor.
class CursorDaSessao {
 public:
  explicit CursorDaSessao(ora::Session& sessao) : cursor_(sessao.prepare(QStringLiteral("SELECT 1 FROM DUAL"))) {}
  void abre() { cursor_->execute(); }
  void fecha() { cursor_->reset(); }

 private:
  std::unique_ptr<ora::Statement> cursor_;
};

// A screen's query stepped on raw SQLite through a session of its own database file, once per
// iteration: the baseline a list's opening is measured against. The rows of the last run, or -1 when
// the statement did not prepare (the benchmark is then skipped).
inline int rodaNoSqlite(benchmark::State& state, const QString& arquivo, zorda::data::Query& q) {
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(arquivo);
  auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  StatementSqlite st(es, q.sql().text(), q.params());
  if (!st.ok()) {
    state.SkipWithError("the statement did not prepare");
    return -1;
  }
  int rows = 0;
  for (auto _ : state) {
    rows = st.run();
    benchmark::DoNotOptimize(rows);
  }
  benchmark::DoNotOptimize(st.sink());
  return rows;
}

}  // namespace zorda::bench
