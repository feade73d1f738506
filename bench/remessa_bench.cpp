// Speed of the load editor's warehouse return-file import, printed as a ratio against a baseline (not
// part of the tests). One load of 40 open orders, each with one item, and a return file of 20 000 lines
// (500 boxes per order; --rows=N for N lines, N / 40 boxes per order).
//   BM_ImportaRemessa    ImportacaoRemessa over the file: each line cut by the layout, checked by
//                        VALIDA_ARQUIVO_REMESSA and put into the work table, then the totals checked;
//                        in one transaction, rolled back
//   BM_StatementsSqlite  baseline: the import's own statements translated by the engine and stepped on raw
//                        SQLite on the host's session: the same 20 000 work rows inserted with the
//                        import's statement and values, then its totals statement read to its end; in
//                        one transaction, rolled back (the checks are the stored package's, and answer
//                        a valid line from what the package read once for the file)
// Aim: the import under 3x the baseline.

#include "bench/contagem.h"
#include "bench/loadplant.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "bench/tamanho.h"
#include "bench/linhassqlite.h"
#include "bench/sessaohost.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Armazem.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Armazem_sql.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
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

// A statement of the import, translated by the engine and prepared on the host session's SQLite
// connection (where the engine's functions and the session's work table live).
struct Bruto {
  Bruto(ora::EngineSession& es, const char* oracle) {
    const auto t = es.translate(QString::fromLatin1(oracle));
    es.ensureTemporaryTables(t->temporaryTables);
    nomes = t->parameterNames;
    const QByteArray texto = t->sqlite.back().toUtf8();
    if (t->sqlite.size() != 1 || sqlite3_prepare_v2(es.connection(), texto.constData(), -1, &st, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "remessa_bench: %s\n%s\n", sqlite3_errmsg(es.connection()), texto.constData());
  }
  ~Bruto() { sqlite3_finalize(st); }
  int indice(const char* nome) const { return int(nomes.indexOf(QString::fromLatin1(nome).toUpper())) + 1; }
  sqlite3_stmt* st = nullptr;
  QStringList nomes;  // the Oracle binds, by their SQLite index
};

void BM_StatementsSqlite(benchmark::State& state) {
  Load& l = load();
  auto& es = ora::EngineSession::of(*zorda::bench::sessaoDoHost(l.host));
  const Bruto insere(es, zorda::billing::sql::kInsereRemessa), grupos(es, zorda::billing::sql::kTempRemessaArmazem);
  const int produto = insere.indice("codigo_produto"), quantidade = insere.indice("quantidade"), peso = insere.indice("peso"),
            barras = insere.indice("codigo_barras"), pedido = insere.indice("sequencial_pedido");
  for (auto _ : state) {
    zorda::bench::conta(true);
    // One transaction of the connection's own (the session opens its transaction at its first
    // statement, and none runs here).
    sqlite3_exec(es.connection(), "BEGIN", nullptr, nullptr, nullptr);
    // The values as the import binds them: the codes and the order as texts, quantity and weight as
    // numbers, the fields the layout lacks null.
    for (int p = 1; p <= kOrders; ++p) {
      const QByteArray textoPedido = QByteArray::number(p);
      for (int b = 1; b <= kBoxes; ++b) {
        const QByteArray textoBarras = QByteArray::number(p * 1000 + b);
        sqlite3_bind_text(insere.st, produto, "77", 2, SQLITE_STATIC);
        sqlite3_bind_double(insere.st, quantidade, 1);
        sqlite3_bind_double(insere.st, peso, 10 + b % 7 + 0.125);
        sqlite3_bind_text(insere.st, barras, textoBarras.constData(), int(textoBarras.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insere.st, pedido, textoPedido.constData(), int(textoPedido.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insere.st) != SQLITE_DONE)
          state.SkipWithError(sqlite3_errmsg(es.connection()));
        sqlite3_reset(insere.st);
      }
    }
    // Then the totals of each order and product, every column of every row read.
    if (zorda::bench::leLinhasSqlite(grupos.st) != kOrders)
      state.SkipWithError("the totals are not one row per order");
    sqlite3_reset(grupos.st);
    zorda::bench::pausa(state);
    sqlite3_exec(es.connection(), "ROLLBACK", nullptr, nullptr, nullptr);
    zorda::bench::retoma(state);
  }
  zorda::bench::conta(false);
  state.SetItemsProcessed(state.iterations() * kOrders * kBoxes);
}

BENCHMARK(BM_ImportaRemessa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementsSqlite)->Unit(benchmark::kMillisecond);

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
  const std::string titulo = "return file of 40 orders x " + std::to_string(kBoxes) + " boxes: import / its statements on SQLite";
  printRatio(reporter, titulo.c_str(), "BM_ImportaRemessa", "BM_StatementsSqlite", "< 3x");
  program.finish();
  return 0;
}
