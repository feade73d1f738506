// Speed of the settlement screen's open-title search (not part of the tests): 20 000 open receivable
// titles of company 1, a third overdue with fine and interest, searched by the period of their due
// dates at a base date. The open-titles query calls three package functions per title (fine, interest,
// updated value) over a view that computes each title's open amount.
//   BM_PeriodoTela     the screen's search button under the criterion "Período" (Q_Titulo_Aberto)
//   BM_PeriodoSqlite   baseline: the same statement, translated by the engine, on raw SQLite over the
//                      same file in the same run, each run inside a cursor of the session's own (the
//                      package functions' values read once per run of titles, as under the screen)
// Aim: at most 1.3x.

#include "bench/planta.h"
#include "bench/plano.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

using namespace zorda::finance::receivables;

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kTitulos = 20000;

struct Empresa : zorda::bench::Planta {
  TF_Recebimento_Titulo* tela = nullptr;
  int linhas = 0;

  Empresa() : Planta(QStringLiteral("recebimento.db"), [](ora::Session& s) { generate(s); }) {
    tela = zorda::ui::create<TF_Recebimento_Titulo>(&app);
    F_Recebimento_Titulo = tela;
    tela->FormShow(tela);
    tela->ComboBox_Criterio->setItemIndex(3);
    tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
    tela->DateEdit_Inicial->setDate(QDate::currentDate().addDays(-60));
    tela->DateEdit_Final->setDate(QDate::currentDate().addDays(60));
  }

  static void generate(ora::Session& s) {
    s.startTransaction();
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA.CONFIG_ZORDA (MOEDA_NACIONAL) VALUES (1)",
               "INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico', 1)",
               "INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'Duplicata')",
           });
    for (int c = 1; c <= 300; ++c) {
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (%1, %1, 'C%1', 1)").arg(c));
      s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (%1, 'Cliente %1', %1)").arg(c));
    }
    auto titulo = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,"
        " NUMERO_TITULO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ORIGEM, CODIGO_INDICE, MULTA, MORA_DIARIA)"
        " VALUES (:1, 1, 1, 1, :2, :3, TRUNC(SYSDATE) - 60, TRUNC(SYSDATE) - 30 + MOD(:1, 90), 100 + MOD(:1, 900), 'D', 1, 2, 0.5)"));
    for (int t = 1; t <= kTitulos; ++t)
      zorda::bench::executaPreparado(
          titulo, {ora::Value::integer(t), ora::Value::text(QStringLiteral("R%1").arg(t)), ora::Value::integer(1 + t % 300)});
    s.commit();
  }
};

Empresa& empresa() {
  static Empresa e;
  return e;
}

void BM_PeriodoTela(benchmark::State& state) {
  Empresa& e = empresa();
  for (auto _ : state) {
    e.tela->b_executaClick(e.tela->b_executa);
    e.linhas = e.tela->Q_Titulo_Aberto.recordCount();
  }
  if (e.linhas != kTitulos)
    state.SkipWithError("the search did not list every open title");
}

void BM_PeriodoSqlite(benchmark::State& state) {
  Empresa& e = empresa();
  e.tela->b_executaClick(e.tela->b_executa);
  auto& es = e.sessaoSqlite();
  // Each run inside a cursor of the session's own (zorda::bench::CursorDaSessao), as the screen's
  // search is one statement: the package functions read their titles' values once per run of keys,
  // not again at every row and function.
  zorda::bench::CursorDaSessao cursor(es);
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cursor.abre();
    state.ResumeTiming();
    {
      zorda::bench::StatementSqlite st(es, e.tela->Q_Titulo_Aberto.sql().text(), e.tela->Q_Titulo_Aberto.params());
      linhas = st.run();
    }
    state.PauseTiming();
    cursor.fecha();
    state.ResumeTiming();
  }
  if (linhas != kTitulos)
    state.SkipWithError("SQLite returned other rows than the screen");
}

BENCHMARK(BM_PeriodoTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeriodoSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  empresa();
  std::printf("Company: %d open receivable titles, generated in %.1f s\n\n", kTitulos, t.elapsed() / 1000.0);
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "settlement: open titles of a period / its statement on SQLite", "BM_PeriodoTela", "BM_PeriodoSqlite", "<= 1.3x");
  program.finish();
  F_Recebimento_Titulo = nullptr;
  empresa().tela->Free();
  return 0;
}
