// Speed of the load editor's weight-file import, printed as a ratio against a baseline (not part of
// the tests). One load of 40 open orders, each with one item and a weight file of 500 boxes
// (20 000 rows; --rows=N for N rows, N / 40 boxes per order).
//   BM_ImportaPesos      ImportacaoPesos::importa over the 40 files (read, check, insert, per-order commit)
//   BM_InsertPrepared    baseline: the same 20 000 rows inserted with one prepared statement, committed
//                        per order
// Aim: the import under 3x the baseline.

#include "bench/loadplant.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "bench/tamanho.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Pesos.h"
#include "platform/data/query.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kOrders = 40;
int kBoxes = 500;  // boxes per order: --rows / kOrders

struct Load : zorda::bench::LoadPlant {
  Load() : LoadPlant(fill) {}

  // The load of kOrders open orders, each with one item and its weight file of kBoxes boxes in `pasta`.
  static void fill(ora::Session& owner, const QString& pasta) {
    owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (1, 1)"));
    for (int p = 1; p <= kOrders; ++p) {
      owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                                   " SITUACAO) VALUES (%1, 1, 1, 1, 'A')")
                        .arg(p));
      owner.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                                   " MODO_EMBARQUE) VALUES (%1, %1, 7, 'B')")
                        .arg(p));
      QFile f(QDir(pasta).filePath(QStringLiteral("%1.EXP").arg(p, 6, 10, QLatin1Char('0'))));
      f.open(QIODevice::WriteOnly | QIODevice::Text);
      for (int b = 1; b <= kBoxes; ++b) {
        QString l(75, u' ');
        auto poe = [&l](int pos, const QString& v) { l.replace(pos - 1, v.size(), v); };
        poe(1, QStringLiteral("%1").arg(p, 6, 10, QLatin1Char('0')));
        poe(8, QStringLiteral("%1").arg(p * 1000 + b, 8, 10, QLatin1Char('0')));
        poe(17, QStringLiteral("001"));
        poe(29, QStringLiteral("0077"));
        poe(39, QStringLiteral("%1").arg(10 + b % 7 + 0.125, 8, 'f', 3, QLatin1Char('0')));
        poe(48, QStringLiteral("000.250"));
        poe(56, QStringLiteral("001"));
        poe(63, QStringLiteral("202403040830"));
        f.write(l.toLatin1() + '\n');
      }
    }
  }
  void limpa() { host.execute(QStringLiteral("BEGIN DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE; COMMIT; END;")); }
};

Load& load() {
  static Load l;
  return l;
}

void BM_ImportaPesos(benchmark::State& state) {
  Load& l = load();
  for (auto _ : state) {
    state.PauseTiming();
    l.limpa();
    state.ResumeTiming();
    zorda::billing::ImportacaoPesos imp;
    imp.pasta = l.dir.path();
    if (!imp.importa(1))
      state.SkipWithError("the import stopped");
  }
  state.SetItemsProcessed(state.iterations() * kOrders * kBoxes);
}

void BM_InsertPrepared(benchmark::State& state) {
  Load& l = load();
  zorda::data::Query q(&l.host);
  q.sql().setText(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO,"
                                 " NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)"
                                 " VALUES (ZORDA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :I, :L, :P, :C, :D, 7, 1, :M, 0.25)"));
  q.prepare();
  const QDateTime d(QDate(2024, 3, 4), QTime(8, 30));
  for (auto _ : state) {
    state.PauseTiming();
    l.limpa();
    state.ResumeTiming();
    for (int p = 1; p <= kOrders; ++p) {
      l.host.startTransaction();
      for (int b = 1; b <= kBoxes; ++b) {
        q.paramByName(QStringLiteral("I")).setAsFloat(p);
        q.paramByName(QStringLiteral("L")).setAsString(QStringLiteral("LOTE%1").arg(p * 1000 + b));
        q.paramByName(QStringLiteral("P")).setAsFloat(10.125);
        q.paramByName(QStringLiteral("C")).setAsString(QString::number(p * 1000 + b));
        q.paramByName(QStringLiteral("D")).setAsDateTime(d);
        q.paramByName(QStringLiteral("M")).setAsDateTime(d);
        q.execSql();
      }
      l.host.commit();
    }
  }
  state.SetItemsProcessed(state.iterations() * kOrders * kBoxes);
}

BENCHMARK(BM_ImportaPesos)->Unit(benchmark::kMillisecond);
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
  const std::string titulo = "weight files of 40 orders x " + std::to_string(kBoxes) + " boxes: import / prepared inserts";
  printRatio(reporter, titulo.c_str(), "BM_ImportaPesos", "BM_InsertPrepared",
             "< 3x");
  program.finish();
  return 0;
}
