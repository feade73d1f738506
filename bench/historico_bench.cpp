// Speed of the entity change history, printed as a ratio against a baseline (not part of the tests).
// The plant: 2 000 customers with their entities and 200 000 log rows of the 17 entity tables and a
// few others, spread over one month.
//   BM_HistoricoMes        the history screen's search over the whole month, every table (its query
//                          reopened with both dates and "<<TODAS>>", all rows fetched)
//   BM_HistoricoMesSqlite  baseline: the same statement, translated, stepped on raw SQLite on the
//                          host's own connection
// Aim: under 1.3x the baseline.

#include "bench/host.h"
#include "bench/linhassqlite.h"
#include "bench/program.h"
#include "bench/sessaohost.h"
#include "bench/summary.h"
#include "database/database.h"
#include "entities/master/U_Historico_Entidade.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;
using zorda::entities::TF_Historico_Entidade;

constexpr int kClientes = 2000;
constexpr int kLog = 200000;

struct Plant {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  std::unique_ptr<ora::Session> owner;
  TF_Historico_Entidade* historico = nullptr;
  QString inicial, final_;
  sqlite3_stmt* raw = nullptr;
  QStringList nomes;
  int linhas = 0;

  Plant() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("historico.db"));
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    owner = db->connectOwner();
    zorda::database::createSchema(*owner);
    generate(*owner);
    zorda::bench::conectaHost(host, path, app, scope);
    historico = zorda::ui::create<TF_Historico_Entidade>(&app);
    // On the host's own session, as the screen runs it (same connection, NLS and company).
    auto& es = ora::EngineSession::of(*zorda::bench::sessaoDoHost(host));
    const auto t = es.translate(historico->MainTable->sql().text());
    nomes = t->parameterNames;
    sqlite3_prepare_v2(es.connection(), t->sqlite.back().toUtf8().constData(), -1, &raw, nullptr);
    inicial = QStringLiteral("01/03/2026");
    final_ = QStringLiteral("31/03/2026");
  }
  ~Plant() { sqlite3_finalize(raw); }

  void generate(ora::Session& s) {
    s.startTransaction();
    auto entidade = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, ATIVA) VALUES (:1, :1, :2, 'J', 1)"));
    auto cliente = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, ORIGEM) VALUES (:1, :2, :2, :1, 'C')"));
    for (int c = 1; c <= kClientes; ++c) {
      for (auto* st : {entidade.get(), cliente.get()}) {
        st->bind(0, ora::Value::integer(10000 + c));
        st->bind(1, ora::Value::text(QStringLiteral("Cliente %1").arg(c)));
        st->execute();
        st->reset();
      }
    }
    const QStringList tabelas = TF_Historico_Entidade::Tabelas() + QStringList{QStringLiteral("ZORDA.OUTRA")};
    auto log = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA.PARAMETRO_LOG (DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL)"
        " VALUES (DATE '2026-03-01' + :1, 'USUARIO', :2, :3, :4, :5, :6)"));
    for (int i = 0; i < kLog; ++i) {
      log->bind(0, ora::Value::real((i % 31) + (i % 86400) / 86400.0));
      log->bind(1, ora::Value::text(tabelas.at(i % tabelas.size())));
      log->bind(2, ora::Value::text(QString::number(10001 + i % kClientes)));
      log->bind(3, ora::Value::text(QStringLiteral("CAMPO_%1").arg(i % 40)));
      log->bind(4, ora::Value::text(QString::number(i)));
      log->bind(5, ora::Value::text(QString::number(i + 1)));
      log->execute();
      log->reset();
    }
    s.commit();
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_HistoricoMes(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    p.historico->edtDataInicial->setText(p.inicial);
    p.historico->edtDataFinal->setText(p.final_);
    p.historico->B_PesquisaClick(p.historico);
    p.linhas = p.historico->MainTable->recordCount();
  }
  state.counters["rows"] = double(p.linhas);
}

void BM_HistoricoMesSqlite(benchmark::State& state) {
  Plant& p = plant();
  int rows = 0;
  // The values the screen binds, in the engine's storage conventions (dates as text).
  for (auto _ : state) {
    sqlite3_reset(p.raw);
    for (int i = 0; i < p.nomes.size(); ++i) {
      const QString n = p.nomes.at(i).toUpper();
      if (n == QLatin1String("NOME_TABELA")) {
        sqlite3_bind_text(p.raw, i + 1, "<<TODAS>>", -1, SQLITE_STATIC);
      } else {
        const char* d = n == QLatin1String("DATA_ALTERACAO_INICIAL") ? "2026-03-01 00:00:00" : "2026-03-31 00:00:00";
        sqlite3_bind_text(p.raw, i + 1, d, -1, SQLITE_STATIC);
      }
    }
    rows = zorda::bench::leLinhasSqlite(p.raw);
  }
  state.counters["rows"] = double(rows);
}

BENCHMARK(BM_HistoricoMes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoMesSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zorda::bench::runProgram(argc, argv, shared, [](const SummaryReporter& reporter) {
    printRatio(reporter, "entity history, 200 000 log rows in a month: the month's search / raw SQLite", "BM_HistoricoMes",
               "BM_HistoricoMesSqlite", "< 1.3x");
  });
}
