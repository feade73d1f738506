// Speed of the load editor's warehouse return-file import, printed as a ratio against a baseline (not
// part of the tests). One load of 40 open orders, each with one item, and a return file of 20 000 lines
// (500 boxes per order; --rows=N for N lines, N / 40 boxes per order).
//   BM_ImportaRemessa    ImportacaoRemessa over the file: each line cut by the layout, checked by
//                        VALIDA_ARQUIVO_REMESSA and put into the work table, then the totals checked;
//                        in one transaction, rolled back
//   BM_InsertPrepared    baseline: the same 20 000 work rows inserted with one prepared statement, in one
//                        transaction, rolled back
// Aim: the import under 3x the baseline.

#include "bench/contagem.h"
#include "bench/loadplant.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "bench/tamanho.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Armazem.h"
#include "platform/data/query.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kOrders = 40;
int kBoxes = 500;  // boxes per order: --rows / kOrders

struct Load : zorda::bench::LoadPlant {
  QByteArray arquivo = arquivoDeRetorno();

  Load() : LoadPlant([](ora::Session& owner, const QString&) { fill(owner); }) {}

  // The export warehouse with its return-file layout, and the load of kOrders open orders of one item
  // each.
  static void fill(ora::Session& owner) {
    owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, DESCRICAO, ID_LAYOUT_INTEGRACAO_RET_FAT)"
                                 " VALUES (5, 'Armazém', 1)"));
    owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP) VALUES (1, 1)"));
    const char* campos[][3] = {{"SEQUENCIAL_PEDIDO", "1", "6"}, {"CODIGO_PRODUTO", "7", "6"}, {"QUANTIDADE", "13", "4"},
                               {"PESO", "17", "8"}, {"CODIGO_BARRA", "25", "12"}};
    int id = 0;
    for (const auto& c : campos)
      owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_CAMPO, ID_LAYOUT_IMP_REGISTRO, NOME,"
                                   " POSICAO_INICIAL, TAMANHO) VALUES (%1, 1, '%2', %3, %4)")
                        .arg(++id)
                        .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2])));
    owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, LOCAL_EXPEDICAO,"
                                 " ID_ARMAZEM_EXPORTACAO) VALUES (1, 1, 'A', 5)"));
    for (int p = 1; p <= kOrders; ++p) {
      owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                                   " SITUACAO) VALUES (%1, 1, 1, 1, 'A')")
                        .arg(p));
      owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                                   " MODO_EMBARQUE, QUANTIDADE) VALUES (%1, %1, 7, 'B', %2)")
                        .arg(p)
                        .arg(kBoxes));
    }
  }

  // The return file: kBoxes lines per order, in the layout's positions.
  static QByteArray arquivoDeRetorno() {
    QByteArray arquivo;
    for (int p = 1; p <= kOrders; ++p)
      for (int b = 1; b <= kBoxes; ++b)
        arquivo += QString::asprintf("%06d%06d%4d%8.3f%-12d\r\n", p, 77, 1, 10 + b % 7 + 0.125, p * 1000 + b).toLatin1();
    return arquivo;
  }
};

Load& load() {
  static Load l;
  return l;
}

void BM_ImportaRemessa(benchmark::State& state) {
  Load& l = load();
  for (auto _ : state) {
    zorda::bench::conta(true);
    l.host.startTransaction();
    zorda::billing::ImportacaoRemessa importacao(1);
    if (!importacao.carregaLayout(5))
      state.SkipWithError("no layout");
    importacao.importaLinhas(l.arquivo);
    importacao.validaTotais();
    zorda::bench::pausa(state);
    l.host.rollback();
    zorda::bench::retoma(state);
  }
  zorda::bench::conta(false);
  state.SetItemsProcessed(state.iterations() * kOrders * kBoxes);
}

void BM_InsertPrepared(benchmark::State& state) {
  Load& l = load();
  zorda::data::Query q(&l.host);
  q.sql().setText(QStringLiteral("INSERT INTO ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM (codigo_produto, quantidade, unidade, peso, codigo_barras,"
                                 " carga, sequencial_pedido, linha_entrega) VALUES (:c, :q, NULL, :p, :b, NULL, :s, NULL)"));
  q.prepare();
  for (auto _ : state) {
    zorda::bench::conta(true);
    l.host.startTransaction();
    for (int p = 1; p <= kOrders; ++p)
      for (int b = 1; b <= kBoxes; ++b) {
        q.paramByName(QStringLiteral("c")).setAsString(QStringLiteral("77"));
        q.paramByName(QStringLiteral("q")).setAsFloat(1);
        q.paramByName(QStringLiteral("p")).setAsFloat(10.125);
        q.paramByName(QStringLiteral("b")).setAsString(QString::number(p * 1000 + b));
        q.paramByName(QStringLiteral("s")).setAsString(QString::number(p));
        q.execSql();
      }
    zorda::bench::pausa(state);
    l.host.rollback();
    zorda::bench::retoma(state);
  }
  zorda::bench::conta(false);
  state.SetItemsProcessed(state.iterations() * kOrders * kBoxes);
}

BENCHMARK(BM_ImportaRemessa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertPrepared)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // --rows=N: the lines of the files (N / 40 boxes for each of the 40 orders; 20 000 by default).
  const int linhas = zorda::bench::tiraOpcaoLinhas(argc, argv, kOrders * kBoxes, kOrders, 4000000);
  if (linhas == 0)
    return 1;
  kBoxes = linhas / kOrders;
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  load();
  const SummaryReporter& reporter = program.run();
  const std::string titulo = "return file of 40 orders x " + std::to_string(kBoxes) + " boxes: import / prepared inserts";
  printRatio(reporter, titulo.c_str(), "BM_ImportaRemessa", "BM_InsertPrepared",
             "< 3x");
  program.finish();
  return 0;
}
