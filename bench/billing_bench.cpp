// Speed of the billing screen's load list on a large plant, printed as ratios against a baseline (not
// part of the tests). The plant: two years of loads of two companies (2 000 loads a month for company
// 1, 90 for company 2, ten orders each with one item, every billed order with its invoice), over
// 50 000 loads and 500 000 orders. The screen shows company 1's last full month ("Mês Passado").
//   BM_Q_Romaneio              reopening the list Q_Romaneio for that month (every situation)
//   BM_RomaneioSqlite          baseline: the list's own statement, as the list opened it, translated by the
//                              engine and stepped through SQLite on the engine session's connection with
//                              every column read
//   BM_CountLoadsAndOrders     a plain SELECT COUNT(*) joining the same month's loads and orders (the
//                              size of the month, reported)
//   BM_RefreshAfterTick        ticking a load in the grid and refreshing the list on it
//                              (AtualizaListaRomaneios, as billing and the hand-overs do)
// Aim: Q_Romaneio at most 1.5x its own statement on SQLite.

#include "bench/host.h"
#include "bench/plano.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "billing/screen/U_Faturamento.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

using namespace zorda::billing;

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kMonths = 24;
constexpr int kLoadsCompany1 = 2000;  // a month
constexpr int kLoadsCompany2 = 90;    // a month
constexpr int kOrdersPerLoad = 10;
const QDate kFirstMonth(2024, 1, 1);
const QDate kToday(2026, 1, 5);  // the list shows December 2025, the last generated month

struct Plant {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  TF_Faturamento* form = nullptr;
  qint64 loads = 0, orders = 0, invoices = 0, monthLoads = 0;

  // BILLING_BENCH_PLANT=FILE keeps the generated plant in FILE and reuses it when it exists (delete the
  // file after a schema change).
  Plant() {
    zorda::database::registerStandins();
    const QString kept = qEnvironmentVariable("BILLING_BENCH_PLANT");
    path = kept.isEmpty() ? dir.filePath(QStringLiteral("plant.db")) : kept;
    const bool reuse = !kept.isEmpty() && QFile::exists(kept);
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    if (!reuse) {
      auto owner = db->connectOwner();
      zorda::database::createSchema(*owner);
      generate(*owner);
    }
    {
      auto owner = db->connectOwner();
      auto st = owner->prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO), (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO),"
                                              " (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA) FROM DUAL"));
      st->execute();
      st->next();
      loads = st->value(0).asInteger();
      orders = st->value(1).asInteger();
      invoices = st->value(2).asInteger();
      st->reset();
    }
    db->clock().pin(ora::makeDateTime(kToday.year(), kToday.month(), kToday.day(), 9, 0, 0));
    zorda::bench::conectaHost(host, path, app, scope);
    form = zorda::ui::create<TF_Faturamento>(&app);
    // BILLING_BENCH_SQL=FILE measures another text of the list (same parameters) in its place.
    const QString variant = qEnvironmentVariable("BILLING_BENCH_SQL");
    if (!variant.isEmpty()) {
      QFile f(variant);
      if (f.open(QIODevice::ReadOnly)) form->Q_Romaneio.sql().setText(QString::fromUtf8(f.readAll()));
    }
    form->Show();
    for (zorda::ui::TCheckBox* cb : {form->cbPendentes, form->cbAptosFaturar, form->cbFaturados, form->cbAutorizados})
      cb->setChecked(true);
    form->ComboPeriodo->setText(QStringLiteral("Mês Passado"));
    form->b_executaClick(form);
    monthLoads = form->Q_Romaneio.recordCount();
  }

  void generate(ora::Session& s) {
    s.startTransaction();
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Frigorífico', 'FRIG')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Saboaria', 'SOAP')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (2)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda')"));
    for (int c = 1; c <= 50; ++c)
      s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (%1, 'Cliente %1')").arg(c));
    auto romaneio = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_ROMANEIO_MESTRE,"
        " PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, OBSERVACOES, SITUACAO)"
        " VALUES (:1, :2, :3, :4, :5, :6, :7, 0, :8, 'A')"));
    auto pedido = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        " SEQUENCIAL_ROMANEIO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (:1, :1, :2, :3, :4, :5, 1)"));
    auto item = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE, QUANTIDADE_FATURAR)"
        " VALUES (:1, :1, 100, 100)"));
    auto nota = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
        " CODIGO_EMPRESA, SITUACAO, ORIGEM, DATA_SAIDA) VALUES (:1, :1, :2, :3, :4, :5, 'A', :6)"));
    const auto run = [](const std::unique_ptr<ora::Statement>& st, std::initializer_list<ora::Value> values) {
      int i = 0;
      for (const ora::Value& v : values) st->bind(i++, v);
      st->execute();
      st->reset();
    };
    qint64 seqRom = 0, seqPed = 0, seqNota = 0;
    for (int m = 0; m < kMonths; ++m) {
      const QDate month = kFirstMonth.addMonths(m);
      const bool last = m == kMonths - 1;  // the month the screen shows: every situation
      for (int company = 1; company <= 2; ++company) {
        const int count = company == 1 ? kLoadsCompany1 : kLoadsCompany2;
        for (int l = 0; l < count; ++l) {
          const qint64 rom = ++seqRom;
          const QDate day = month.addDays(l % month.daysInMonth());
          const int kind = last ? l % 4 : 3;  // 0 pending, 1 apt, 2 billed, 3 authorised
          const bool child = last && l % 25 == 24;  // every 25th load rides on the one before
          const bool plate = kind != 0;
          run(romaneio, {ora::Value::integer(rom), ora::Value::integer(company),
                         ora::Value::date(ora::makeDateTime(day.year(), day.month(), day.day(), 6 + l % 12, l % 60, 0)),
                         child ? ora::Value::integer(rom - 1) : ora::Value(),
                         plate ? ora::Value::text(QStringLiteral("QBA%1").arg(rom % 10000, 4, 10, QLatin1Char('0'))) : ora::Value(),
                         plate ? ora::Value::text(QStringLiteral("MT")) : ora::Value(),
                         plate ? ora::Value::text(QStringLiteral("L%1").arg(rom)) : ora::Value(),
                         ora::Value::text(QStringLiteral("Carga %1").arg(rom))});
          for (int o = 0; o < kOrdersPerLoad; ++o) {
            const qint64 ped = ++seqPed;
            const bool billed = kind >= 2;
            run(pedido, {ora::Value::integer(ped), ora::Value::integer(company), ora::Value::integer(1 + ped % 50),
                         ora::Value::integer(rom), ora::Value::text(billed ? QStringLiteral("F") : QStringLiteral("A"))});
            run(item, {ora::Value::integer(ped)});
            if (billed) {
              run(nota, {ora::Value::integer(++seqNota), ora::Value::integer(ped), ora::Value::integer(rom),
                         ora::Value::integer(company), ora::Value::text(kind == 3 ? QStringLiteral("I") : QStringLiteral("G")),
                         ora::Value::date(ora::makeDateTime(day.year(), day.month(), day.day()))});
            }
          }
        }
      }
    }
    s.commit();
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_Q_Romaneio(benchmark::State& state) {
  Plant& p = plant();
  auto& q = p.form->Q_Romaneio;
  for (auto _ : state) {
    q.close();
    q.open();
    benchmark::DoNotOptimize(q.recordCount());
  }
  if (q.recordCount() != p.monthLoads) state.SkipWithError("the list changed");
}

void BM_RomaneioSqlite(benchmark::State& state) {
  Plant& p = plant();
  auto& q = p.form->Q_Romaneio;
  if (!q.isActive())
    q.open();
  const int rows = zorda::bench::rodaNoSqlite(state, p.path, q);
  if (rows < 0)
    return;
  if (rows != p.monthLoads) state.SkipWithError("not the list's rows");
}

void BM_CountLoadsAndOrders(benchmark::State& state) {
  Plant& p = plant();
  zorda::data::Query q(&p.host);
  q.sql().setText(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.PEDIDO P"
      " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"));
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(1);
  q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(p.form->DataInicial->date().startOfDay());
  q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(p.form->DataFinal->date(), QTime(23, 59, 59)));
  qint64 n = 0;
  for (auto _ : state) {
    q.close();
    q.open();
    n = q.field(0).asInteger();
  }
  state.counters["orders"] = double(n);
}

void BM_RefreshAfterTick(benchmark::State& state) {
  Plant& p = plant();
  auto* grid = p.form->cxGrid1DBTableView1;
  int row = 0;
  for (auto _ : state) {
    grid->toggleCheck(row, 0);
    const double load = grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toDouble();
    p.form->AtualizaListaRomaneios(load);
    row = (row + 97) % grid->rowCount();
  }
}

// --explain: the list's SQLite text as the engine runs it and SQLite's plan for it.
void explain(Plant& p) {
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(p.path);
  auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  QString text = p.form->Q_Romaneio.sql().text();
  QFile other(qEnvironmentVariable("BILLING_BENCH_EXPLAIN_SQL"));  // any other text with the list's parameters
  if (!other.fileName().isEmpty() && other.open(QIODevice::ReadOnly)) text = QString::fromUtf8(other.readAll());
  zorda::bench::imprimePlano(es, text);
  // The same text on a session of its own (no other statement open on its connection).
  const QByteArray pragma = qgetenv("BILLING_BENCH_PRAGMA");  // e.g. "PRAGMA cache_size=-65536"
  if (!pragma.isEmpty()) sqlite3_exec(es.connection(), pragma.constData(), nullptr, nullptr, nullptr);
  auto st = owner->prepare(text);
  const QDate from = p.form->DataInicial->date(), to = p.form->DataFinal->date();
  st->bind(QStringLiteral("DATA_INICIAL"), ora::Value::date(ora::makeDateTime(from.year(), from.month(), from.day())));
  st->bind(QStringLiteral("DATA_FINAL"), ora::Value::date(ora::makeDateTime(to.year(), to.month(), to.day(), 23, 59, 59)));
  st->bind(QStringLiteral("CODIGO_EMPRESA"), ora::Value::integer(1));
  for (const char* s : {"PENDENTES", "APTOS", "FATURADOS", "AURORIZADOS"})
    st->bind(QString::fromLatin1(s), ora::Value::integer(1));
  for (int round = 0; round < 3; ++round) {
    QElapsedTimer t;
    t.start();
    st->execute();
    int rows = 0;
    while (st->next()) ++rows;
    st->reset();
    std::printf("own session: %d rows in %.1f ms\n", rows, t.nsecsElapsed() / 1e6);
  }
}

BENCHMARK(BM_Q_Romaneio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RomaneioSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountLoadsAndOrders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAfterTick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const bool explainOnly = zorda::bench::tiraOpcaoExplain(argc, argv);
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  Plant& p = plant();
  std::printf("Plant: %lld loads, %lld orders, %lld invoices generated in %.1f s; the month lists %lld loads\n\n",
              p.loads, p.orders, p.invoices, t.elapsed() / 1000.0, p.monthLoads);
  if (explainOnly) {
    explain(p);
    p.form->Free();
    shared.reset();
    return 0;
  }
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "billing list of one month: Q_Romaneio / its statement on SQLite", "BM_Q_Romaneio",
             "BM_RomaneioSqlite", "<= 1.5x");
  printRatio(reporter, "tick a load and refresh the list / the list's statement on SQLite", "BM_RefreshAfterTick",
             "BM_RomaneioSqlite", "reported");
  printRatio(reporter, "the list's statement on SQLite / COUNT(*) of loads x orders", "BM_RomaneioSqlite",
             "BM_CountLoadsAndOrders", "reported");
  program.finish();
  p.form->Free();
  shared.reset();
  return 0;
}
