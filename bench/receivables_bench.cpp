// Speed of the receivable titles list's query, printed as ratios against the list's own statement
// translated by the engine and stepped on raw SQLite over the same file in the same run (not part of the
// tests). The company: 50 000 receivable titles of companies 1 and 2 (a third settled, some overdue, a
// tenth in a foreign currency, some with a boleto or inconsistencies, a relation to an invoice each
// fifth).
//   BM_ListaAssistente   Q_Titulo_Receber as the goods-return wizard opens it: company 0, Chave 0,
//                        open, settled and overdue (every title)
//   BM_AssistenteSqlite  baseline: the same statement with the same values stepped on the list's own
//                        SQLite connection, inside a cursor of the session's own (the package's title
//                        values read once per run, as in the list's opening)
//   BM_ListaChave        Q_Titulo_Receber on one title (company 0, CHAVE)
//   BM_ChaveSqlite       baseline: that statement on raw SQLite, prepared once
//   BM_ChavePreparadaSqlite  baseline: that statement translated and prepared on raw SQLite at each run,
//                        as every reopen of the list prepares it (the statement is some 150 columns
//                        wide: its preparation is most of one title's opening)
// Aim: each at most 1.3x its baseline (one title: against the baseline that prepares).

#include "bench/planta.h"
#include "bench/plano.h"
#include "bench/program.h"
#include "bench/sessaohost.h"
#include "bench/summary.h"
#include "database/database.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/enginedriver.h"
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

constexpr int kTitulos = 50000;
constexpr int kUmTitulo = 25001;

struct Empresa : zorda::bench::Planta {
  TF_Titulo_Receber_Novo* lista = nullptr;
  int linhas = 0;

  Empresa() : Planta(QStringLiteral("receber.db"), [](ora::Session& s) { generate(s); }) {
    lista = zorda::ui::create<TF_Titulo_Receber_Novo>(&app);
    F_Titulo_Receber_Novo = lista;
  }

  static void generate(ora::Session& s) {
    s.startTransaction();
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA.CONFIG_ZORDA (MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, PLANO_CONTAS_UNIFICADO) VALUES (1, 2, 0)",
               "INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')",
               "INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dolar', 'US$')",
               "INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE) - 30, 5.2)",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico', 1)",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, 'Filial', 1)",
               "INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'Duplicata')",
               "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Carteira', 'CA')",
               "INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Receitas', 'R')",
               "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (300, 'Vendas', 1)",
               "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')",
               "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_RECEBER) VALUES (1, 'U', USER, 1)",
           });
    for (int c = 1; c <= 500; ++c) {
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (%1, %1, 'Cliente %1', 1)").arg(c));
      s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ID_ENTIDADE, CIDADE)"
                               " VALUES (%1, 'Cliente %1 Ltda', 'Cliente %1', %1, 'Cidade %2')")
                    .arg(c)
                    .arg(c % 40));
    }
    auto titulo = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,"
        " NUMERO_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA, VALOR,"
        " ORIGEM, CODIGO_INDICE, USUARIO_CRIACAO, MANUAL, ID_ESPECIE_COBRANCA, CODIGO_BANCO)"
        " VALUES (:1, :2, :2, 1, :3, :4, 300, TRUNC(SYSDATE) - 60, TRUNC(SYSDATE) - 30 + MOD(:1, 90), TRUNC(SYSDATE) - 30 + MOD(:1, 90),"
        " :5, 100 + MOD(:1, 900), 'D', :6, USER, 1, 1, 237)"));
    auto inconsistencia = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)"
        " VALUES (:1, :1, 'Sem conta')"));
    const auto run = zorda::bench::executaPreparado;
    for (int t = 1; t <= kTitulos; ++t) {
      const bool liquidado = t % 3 == 0;
      run(titulo, {ora::Value::integer(t), ora::Value::integer(t % 5 == 0 ? 2 : 1), ora::Value::text(QStringLiteral("R%1").arg(t)),
                   ora::Value::integer(1 + t % 500), liquidado ? ora::Value::date(ora::makeDateTime(2025, 1, 1)) : ora::Value(),
                   ora::Value::integer(t % 10 == 0 ? 2 : 1)});
      if (t % 13 == 0)
        run(inconsistencia, {ora::Value::integer(t)});
    }
    s.commit();
  }

  void abre(double empresa, double chave) {
    zorda::data::Query& q = lista->Q_Titulo_Receber;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
      q.paramByName(QLatin1String(s)).setValue(QStringLiteral("S"));
    q.open();
    linhas = q.recordCount();
  }
};

Empresa& empresa() {
  static Empresa e;
  return e;
}

void BM_ListaAssistente(benchmark::State& state) {
  Empresa& e = empresa();
  for (auto _ : state)
    e.abre(0, 0);
  if (e.linhas != kTitulos)
    state.SkipWithError("the list did not hold every title");
}

void BM_ListaChave(benchmark::State& state) {
  Empresa& e = empresa();
  for (auto _ : state)
    e.abre(0, kUmTitulo);
  if (e.linhas != 1)
    state.SkipWithError("the list did not hold the title");
}

// The host's session runs the list.
ora::Session* sessaoDaLista(Empresa& e) { return zorda::bench::sessaoDoHost(e.host); }

// The list's statement as the opening left it (blocks switched, values set), on the list's own SQLite
// connection, each run inside a cursor of the session's own (zorda::bench::CursorDaSessao): the
// receivables package's title values are read as in the list's opening, once per run of the
// statement, not again at every row.
void naSqlite(benchmark::State& state, double chave, int esperadas) {
  Empresa& e = empresa();
  e.abre(0, chave);
  ora::Session* sessao = sessaoDaLista(e);
  if (!sessao) {
    state.SkipWithError("the list's connection is not the engine's");
    return;
  }
  auto& es = ora::EngineSession::of(*sessao);
  zorda::bench::StatementSqlite st(es, e.lista->Q_Titulo_Receber.sql().text(), e.lista->Q_Titulo_Receber.params());
  if (!st.ok()) {
    state.SkipWithError("the statement did not prepare on SQLite");
    return;
  }
  zorda::bench::CursorDaSessao cursor(*sessao);
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cursor.abre();
    state.ResumeTiming();
    linhas = st.run();
    state.PauseTiming();
    cursor.fecha();
    state.ResumeTiming();
  }
  if (linhas != esperadas)
    state.SkipWithError("SQLite returned other rows than the list");
}

// The same with the statement translated and prepared at each run, as a reopened list's changed text is.
void BM_ChavePreparadaSqlite(benchmark::State& state) {
  Empresa& e = empresa();
  e.abre(0, kUmTitulo);
  ora::Session* sessao = sessaoDaLista(e);
  if (!sessao) {
    state.SkipWithError("the list's connection is not the engine's");
    return;
  }
  auto& es = ora::EngineSession::of(*sessao);
  zorda::bench::CursorDaSessao cursor(*sessao);
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cursor.abre();
    state.ResumeTiming();
    zorda::bench::StatementSqlite st(es, e.lista->Q_Titulo_Receber.sql().text(), e.lista->Q_Titulo_Receber.params());
    linhas = st.run();
    state.PauseTiming();
    cursor.fecha();
    state.ResumeTiming();
  }
  if (linhas != 1)
    state.SkipWithError("SQLite returned other rows than the list");
}

void BM_AssistenteSqlite(benchmark::State& state) { naSqlite(state, 0, kTitulos); }
void BM_ChaveSqlite(benchmark::State& state) { naSqlite(state, kUmTitulo, 1); }

BENCHMARK(BM_ListaAssistente)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistenteSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaChave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaveSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChavePreparadaSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  empresa();
  std::printf("Company: %d receivable titles, generated in %.1f s\n\n", kTitulos, t.elapsed() / 1000.0);
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "goods-return wizard: Q_Titulo_Receber of every title / its statement on SQLite", "BM_ListaAssistente",
             "BM_AssistenteSqlite", "<= 1.3x");
  printRatio(reporter, "one title by CHAVE: Q_Titulo_Receber / its statement prepared at each run on SQLite", "BM_ListaChave",
             "BM_ChavePreparadaSqlite", "<= 1.3x");
  printRatio(reporter, "one title by CHAVE: Q_Titulo_Receber / its statement prepared once on SQLite", "BM_ListaChave", "BM_ChaveSqlite",
             "none: the reopen prepares its statement");
  program.finish();
  F_Titulo_Receber_Novo = nullptr;
  empresa().lista->Free();
  return 0;
}
