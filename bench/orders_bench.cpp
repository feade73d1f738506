// Speed of reopening an order's items after an item post, printed as a ratio against a baseline (not
// part of the tests). The plant: one order of 300 items (a third sold by the unit, cancelled items
// among them) on the demo's reference rows.
//   BM_ReabreItens        the editor's two statements as it reopens them: the items (Q_Item_Pedido,
//                         with its per-row package calls and window sums) and the order weight (Q_Peso)
//   BM_ReabreItensSqlite  baseline: the same two statements, translated, stepped on raw SQLite over the
//                         same file (the engine session's own connection, where the package stand-ins live)
// Aim: under 1.3x the baseline.

#include "bench/host.h"
#include "bench/linhassqlite.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_sql.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

// Compares two routes to the same rows of one temporary SQLite file: data-layer queries on a host
// connection, and prepared statements stepped directly on the owner session's connection. The
// plant's constructor does the setup in order: schema, rows, host connection, then both forms of
// each statement from one text, so the two sides run the same SQL with the same parameter values.
// The benchmarks afterwards only close and open, or reset, bind and step. The runner receives the
// shared plant and a callback that prints the ratio.
constexpr int kItems = 300;
constexpr qint64 kPedido = 1;

struct Plant {
  // Declared first, so it is destroyed last: the directory outlives the session and the connection
  // that use the database file in it.
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  std::unique_ptr<ora::Session> owner;
  zorda::data::Query itens, peso;
  // A plain handle that is copied into the vector. It has no destructor of its own, since a copy
  // going out of scope would finalize the statement still in use; Plant's destructor does that
  // once per entry.
  struct Raw {
    sqlite3_stmt* st = nullptr;
    // Parameter names by position: names.at(0) belongs to SQLite parameter 1.
    QStringList names;
  };
  std::vector<Raw> raw;

  Plant() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("itens.db"));
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    owner = db->connectOwner();
    zorda::database::createSchema(*owner);
    generate(*owner);
    zorda::bench::conectaHost(host, path, app, scope);
    // The order here is also the order of raw: the items first, the weight second.
    const std::pair<zorda::data::Query*, QString> qs[] = {{&itens, zorda::sales::orders::sql::itemPedido()},
                                                           {&peso, QString::fromUtf8(zorda::sales::orders::sql::peso)}};
    auto& es = ora::EngineSession::of(*owner);
    for (const auto& [q, texto] : qs) {
      q->setConnection(&host);
      q->sql().setText(texto);
      // The parameters are read after the text is set. V_INDICE_DOLAR gets 0 and any other
      // parameter the order's key, the same rule the baseline applies when it binds.
      for (int i = 0; i < q->params().count(); ++i)
        q->params().at(i).setValue(q->params().at(i).name().toUpper() == QStringLiteral("V_INDICE_DOLAR") ? 0 : kPedido);
      const auto t = es.translate(texto);
      Raw r;
      r.names = t->parameterNames;
      // The last text of the translation is the one prepared. The temporary UTF-8 buffer may die
      // after this call, because SQLite keeps its own copy of what it needs.
      sqlite3_prepare_v2(es.connection(), t->sqlite.back().toUtf8().constData(), -1, &r.st, nullptr);
      raw.push_back(r);
    }
  }
  // Runs before any member is destroyed, so the statements are finalized while the owner session
  // they were prepared on still exists.
  ~Plant() {
    for (Raw& r : raw)
      sqlite3_finalize(r.st);
  }

  void generate(ora::Session& s) {
    // One transaction around all the inserts, committed at the end of this method; the constructor
    // connects the host only after that.
    s.startTransaction();
    s.execute(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA) VALUES (55)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO) VALUES (1, 1, 'Tabela')"));
    for (int p = 1; p <= 50; ++p)
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                               " PESO_LIQUIDO, QUANTIDADE_EMBALAGEM) VALUES (%1, %1, 'Produto %1', '%2', 2.5, 4)")
                    .arg(p)
                    .arg(p % 2 ? QStringLiteral("KG") : QStringLiteral("CX")));
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_TABELA_PRECO)"
                             " VALUES (1, 1, 1, 1)"));
    // Six values are bound per item; the order key 1 and EXPEDIDO 0 are fixed in the text. Bind
    // index 0 fills :1.
    auto item = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
        " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, EXPEDIDO, ROTULO) VALUES (:1, 1, :2, :3, :4, :5, 0, :6)"));
    for (int i = 1; i <= kItems; ++i) {
      item->bind(0, ora::Value::integer(i));
      // Cycles through the 50 products: item 49 gets product 50, item 50 gets product 1.
      item->bind(1, ora::Value::integer(1 + i % 50));
      item->bind(2, ora::Value::real(5 + i % 17));
      item->bind(3, ora::Value::real(10.25 + i % 7));
      // Every third item is sold by the unit, 100 of the 300.
      item->bind(4, ora::Value::text(i % 3 ? QStringLiteral("P") : QStringLiteral("U")));
      // Multiples of 29 are cancelled, from 29 to 290, ten items in all; the others get a null
      // label.
      item->bind(5, i % 29 ? ora::Value() : ora::Value::text(QStringLiteral("CANCELADO")));
      item->execute();
      item->reset();
    }
    s.commit();
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_ReabreItens(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    // Closing first makes each pass run the statement again instead of finding the data set
    // already open.
    p.itens.close();
    p.itens.open();
    p.peso.close();
    p.peso.open();
    benchmark::DoNotOptimize(p.itens.recordCount());
  }
  // Reads the data set left open by the last pass. The count includes the cancelled items, so a
  // filter that dropped them would fail the benchmark.
  if (p.itens.recordCount() != kItems) state.SkipWithError("wrong item count");
}

void BM_ReabreItensSqlite(benchmark::State& state) {
  Plant& p = plant();
  int rows = 0;
  for (auto _ : state) {
    for (Plant::Raw& r : p.raw) {
      // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
      // reset comes before them.
      sqlite3_reset(r.st);
      for (int i = 0; i < r.names.size(); ++i)
        sqlite3_bind_int64(r.st, i + 1, r.names.at(i) == QStringLiteral("V_INDICE_DOLAR") ? 0 : kPedido);
      rows = zorda::bench::leLinhasSqlite(r.st);
    }
  }
  state.counters["rows"] = double(rows);
}

BENCHMARK(BM_ReabreItens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReabreItensSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return zorda::bench::runProgram(argc, argv, shared, [](const SummaryReporter& reporter) {
    // The two names are the function names as BENCHMARK registers them; renaming a benchmark means
    // changing its string here too.
    printRatio(reporter, "order of 300 items: reopening the items and the weight / raw SQLite", "BM_ReabreItens", "BM_ReabreItensSqlite",
               "< 1.3x");
  });
}
