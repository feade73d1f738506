// Speed of the release sheet's opening, printed as a ratio against a baseline (not part of the tests).
// The plant: 300 default products on a price table, 100 of them with a release of the sheet's key, and
// 200 other released products of the same key.
//   BM_PlanilhaAbre         the sheet's rows reloaded for its key and dates (Q_Produtos closed and opened
//                           as the refresh does, with its after-open rules), all rows read
//   BM_PlanilhaAbreSqlite   baseline: the same statement, translated, stepped on raw SQLite over the same
//                           file with every column read
// Aim: under 1.3x the baseline.

#include "bench/planta.h"
#include "bench/plano.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "framework/DataModule_Library.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "sales/returns/U_LiberacaoPrecoProduto.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;
using zorda::sales::returns::TF_LiberacaoPrecoProduto;

constexpr int kPadrao = 300;
constexpr int kComLiberacao = 100;
constexpr int kOutros = 200;

struct Plant : zorda::bench::Planta {
  TF_LiberacaoPrecoProduto* planilha = nullptr;
  std::unique_ptr<zorda::bench::StatementSqlite> bruto;
  int linhas = 0;

  Plant() : Planta(QStringLiteral("planilha.db"), [](ora::Session& s) { generate(s); }) {
    planilha = zorda::ui::create<TF_LiberacaoPrecoProduto>(&app);
    planilha->FormShow(planilha);
    planilha->AdrockDateTimeEdit1->setDate(QDate(2026, 3, 3));
    planilha->AdrockDateTimeEdit2->setDate(QDate(2026, 3, 5));
    planilha->v_codigo_empresa = 1;
    planilha->v_codigo_representante = 1;
    planilha->v_codigo_cliente = 900;
    planilha->v_sequencial_tabela_preco = 1;
    planilha->v_sequencial_condicao_pagamento = 0;
    planilha->b_executeClick(planilha->b_execute);
    bruto = std::make_unique<zorda::bench::StatementSqlite>(sessaoSqlite(), planilha->Q_Produtos.sql().text(),
                                                           planilha->Q_Produtos.params());
  }

  static void generate(ora::Session& s) {
    using zorda::bench::executaPreparado;
    s.startTransaction();
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico')",
               "INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, LIBERAR_PRECO_ACORDO_QTDE_NEG) VALUES (1, 1)",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (1, 501, 'Agente', 'Agente', 1)",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (2, 900, 'Cliente', 'Cliente', 1)",
               "INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (1, 'Agente', 1)",
               "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, SEQUENCIAL_REGIAO_VENDA) VALUES (900, 'Cliente', 2, 1)",
               "INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO)"
               " VALUES (1, 11, 'Tabela', 1, 'UN')",
           });
    auto produto = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA_PRODUTO) VALUES (:1, :1, :2, 1)"));
    auto preco = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (1, :1, :2)"));
    auto padrao = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO) VALUES (:1, :1)"));
    auto liberacao = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
        " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL,"
        " VENDA_LIBERADA, REDE) VALUES (:1, 1, 900, 1, 1, :1, 20, 19, DATE '2026-03-01', DATE '2026-03-10', 0, 0)"));
    for (int p = 1; p <= kPadrao + kOutros; ++p) {
      executaPreparado(produto, {ora::Value::integer(p), ora::Value::text(QStringLiteral("Produto %1").arg(p))});
      executaPreparado(preco, {ora::Value::integer(p), ora::Value::real(10 + p % 17)});
      if (p <= kPadrao)
        executaPreparado(padrao, {ora::Value::integer(p)});
      if (p <= kComLiberacao || p > kPadrao)
        executaPreparado(liberacao, {ora::Value::integer(p)});
    }
    s.commit();
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_PlanilhaAbre(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    p.planilha->b_executeClick(p.planilha->b_execute);
    int n = 0;
    for (p.planilha->Q_Produtos.first(); !p.planilha->Q_Produtos.eof(); p.planilha->Q_Produtos.next())
      ++n;
    p.linhas = n;
  }
  state.counters["rows"] = double(p.linhas);
}

void BM_PlanilhaAbreSqlite(benchmark::State& state) {
  Plant& p = plant();
  int rows = 0;
  for (auto _ : state)
    rows = p.bruto->run();
  state.counters["rows"] = double(rows);
}

BENCHMARK(BM_PlanilhaAbre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanilhaAbreSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zorda::bench::runProgram(argc, argv, shared, [](const SummaryReporter& reporter) {
    printRatio(reporter, "release sheet, 300 default products: its rows reloaded / raw SQLite", "BM_PlanilhaAbre",
               "BM_PlanilhaAbreSqlite", "< 1.3x");
  });
}
