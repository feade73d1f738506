// Speed of the order list, the load screen's order grid and the matrix order print, each printed as a
// ratio against a baseline (not part of the tests). The plant: 3 000 orders of one company (the first
// 200 of 20 items each, the others of 3), 1 000 of them closed and loadable.
//   BM_ListaPedidos            the list's search: MainTable and Q_ItemPedido over the listed orders
//   BM_ListaPedidosSqlite      baseline: the same two statements, translated, on raw SQLite
//   BM_PedidosCarregaveis      the load screen's order grid (region variant, no period)
//   BM_PedidosCarregaveisSqlite baseline: the same statement on raw SQLite
//   BM_ImpressaoMatricial      "Venda (Matricial)", two per page, of the first 200 orders into a capture
//   BM_ImpressaoMatricialSqlite baseline: the print's statements bare (the orders once, the items per order)
// Aims: under 1.3x, 1.3x and 1.5x their baselines.

#include "bench/host.h"
#include "bench/linhassqlite.h"
#include "bench/plano.h"
#include "bench/program.h"
#include "bench/sessaohost.h"
#include "bench/summary.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "framework/globallib/BlocoSQL.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "platform/printing/matrixoutput.h"
#include "sales/orders/U_Adiciona_Pedido_Romaneio.h"
#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "sales/orders/U_DigitacaoPedido_sql.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

// Runs the sales screens' own queries and print routine against the same SQL stepped directly on
// SQLite, both over the host's session. The plant's constructor generates and commits the rows,
// connects the host, prepares each query together with its bare twin, and fills the selection
// table that limits the list and the print. A single map supplies parameter values to both sides.
// During the runs the bare statements are wrapped in a session cursor that is opened and closed
// with the timer paused. The row counts expected at the end follow from the constants below.
constexpr int kPedidos = 3000;
// The last 1 000 orders, 2001 to 3000, so they do not overlap the 200 printed ones.
constexpr int kCarregaveis = 1000;
constexpr int kImpressos = 200;
// 200 * 20 + 2 800 * 3 = 12 400 items, which must agree with the item loop in generate.
constexpr int kItens = kImpressos * 20 + (kPedidos - kImpressos) * 3;
// Replaces the filter mark in the print's order query. It begins with AND, so the mark has to
// stand after an existing condition, and it refers to PEDIDO, so that name must be visible there.
const QString kChave2 = QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");

// A statement prepared on the engine session's own connection, with the names of its parameters.
struct Bruto {
  // A plain handle: copies of this struct share it, and Plant's destructor finalizes it once for
  // each of its five members. A destructor here would finalize it too early, when a local copy
  // goes away.
  sqlite3_stmt* st = nullptr;
  QStringList nomes;
  // Binds every parameter by name (absent: NULL) and steps the statement to its end. Each run stands
  // inside a cursor of the session's own, opened and closed untimed, as each opening of a screen's
  // query is a top-level statement of its own: what the package stand-ins remember lives as long.
  int executa(benchmark::State& state, zorda::bench::CursorDaSessao& cursor, const std::map<QString, qint64>& valores) {
    // Only the binding and stepping in the other overload are timed; the cursor work on either
    // side of it is not.
    state.PauseTiming();
    cursor.abre();
    state.ResumeTiming();
    const int rows = executa(valores);
    state.PauseTiming();
    cursor.fecha();
    state.ResumeTiming();
    return rows;
  }
  // Binds and steps with no cursor and no timer control, for the timed overload to wrap. Returns
  // the number of rows that leLinhasSqlite reports.
  int executa(const std::map<QString, qint64>& valores) {
    // The reset must come first, since SQLite rejects bindings on a statement that is still
    // stepped. It does not clear the old bindings.
    sqlite3_reset(st);
    for (int i = 0; i < nomes.size(); ++i) {
      // The name is upper-cased before the lookup, so the keys of the map have to be upper case. A
      // name that is missing is bound to NULL explicitly; otherwise the value of an earlier run
      // would remain in place.
      const auto v = valores.find(nomes.at(i).toUpper());
      if (v == valores.end())
        sqlite3_bind_null(st, i + 1);
      else
        sqlite3_bind_int64(st, i + 1, v->second);
    }
    return zorda::bench::leLinhasSqlite(st);
  }
};

struct Plant {
  // The first member is destroyed last, so the database file's directory stays until the sessions
  // and connections declared below it are gone.
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  std::unique_ptr<ora::Session> owner;
  // Each query has a bare twin made from the same text in prepara.
  zorda::data::Query lista, itens, carregaveis;
  Bruto listaBruta, itensBrutos, carregaveisBrutos, impressaoPedidos, impressaoItens;
  // Stands on the host's session, so it is declared after host and therefore destroyed before it.
  std::unique_ptr<zorda::bench::CursorDaSessao> cursor;
  zorda::sales::orders::TF_DigitacaoPedidoParametroRelatorio* dialogo = nullptr;

  // The order matters: the rows are committed before the host connects, the host is connected
  // before anything is prepared on its session, and the dialog's query gets its filter before its
  // text is copied for the baseline.
  Plant() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("pedidos.db"));
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    owner = db->connectOwner();
    zorda::database::createSchema(*owner);
    generate(*owner);
    zorda::bench::conectaHost(host, path, app, scope);
    namespace sql = zorda::sales::orders::sql;
    // The items query carries a filter mark, which is filled here with the orders selected under
    // key 3. The replacement happens before prepara, so both the data set and its baseline see it.
    const QString itensSql = QString::fromUtf8(sql::itensPedidosListados)
                                 .replace(QStringLiteral("/*FILTRO*/"),
                                          QStringLiteral(" AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 3) "));
    prepara(lista, listaBruta, sql::mainTable());
    prepara(itens, itensBrutos, itensSql);
    prepara(carregaveis, carregaveisBrutos, zorda::sales::orders::sqlPedidosCarregaveis(false, false));
    // Runs after prepara has set the texts, because the parameters looped over belong to those
    // texts. A parameter without an entry in the map is left unset here, and is bound to NULL in
    // the baseline.
    for (zorda::data::Query* q : {&lista, &itens, &carregaveis})
      for (int i = 0; i < q->params().count(); ++i) {
        // Both calls return the same static map, which is what makes the comparison of the
        // iterator with end() valid.
        const auto v = valores().find(q->params().at(i).name().toUpper());
        if (v != valores().end())
          q->params().at(i).setValue(v->second);
      }
    // Key 3 holds every order (the list's items), key 2 the printed ones, on both connections.
    for (const QString& s : {QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 3, SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO"),
                             QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 2, SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO"
                                            " WHERE SEQUENCIAL_PEDIDO <= %1")
                                 .arg(kImpressos)}) {
      // The statements that read this table are already prepared, which is no problem: they look
      // at its rows only when stepped.
      host.execute(s);
      owner->execute(s);
    }
    dialogo = zorda::ui::create<zorda::sales::orders::TF_DigitacaoPedidoParametroRelatorio>(&app);
    // Narrows the dialog's order query to key 2, the first 200 orders. The baseline takes its text
    // from this same query a few steps later, so moving this call below that would leave the
    // baseline without the filter.
    zorda::framework::SubstituiSQL(dialogo->Q_Pedidos, QStringLiteral("/*FILTRO*/"), kChave2);
    // Selects the report that the print button produces when the benchmark calls its click
    // handler.
    dialogo->RadioGroup1->setItemIndex(zorda::sales::orders::TF_DigitacaoPedidoParametroRelatorio::VendaMatricial);
    auto& es = ora::EngineSession::of(*zorda::bench::sessaoDoHost(host));
    impressaoPedidos = bruto(es, dialogo->Q_Pedidos.sql().text());
    // The items query runs once per order, with SEQUENCIAL_PEDIDO bound anew each time.
    impressaoItens = bruto(es, dialogo->Q_ItemPedido.sql().text());
    cursor = std::make_unique<zorda::bench::CursorDaSessao>(*zorda::bench::sessaoDoHost(host));
  }
  // The body runs before the members are destroyed, so the statements are finalized while the
  // host's connection still exists. Finalizing a null handle does nothing, so a member left
  // unprepared would be harmless.
  ~Plant() {
    for (Bruto* b : {&listaBruta, &itensBrutos, &carregaveisBrutos, &impressaoPedidos, &impressaoItens})
      sqlite3_finalize(b->st);
  }

  // The values shared by the data sets and the baselines. Keys are upper case, as both lookups
  // upper-case the parameter name. Only CODIGO_EMPRESA is not 0: it names company 1, the one
  // generated.
  static const std::map<QString, qint64>& valores() {
    static const std::map<QString, qint64> v = {{QStringLiteral("CODIGO_EMPRESA"), 1}, {QStringLiteral("CONSULTA"), 0},
                                                {QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"), 0}, {QStringLiteral("REGIAO_VENDA"), 0},
                                                {QStringLiteral("CODIGO_EQUIPE_VENDA"), 0}, {QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), 0},
                                                {QStringLiteral("FILTRAR_DATA"), 0}, {QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"), 0},
                                                {QStringLiteral("CODIGO_INDICE"), 0}};
    return v;
  }
  // Translates the text, makes sure its temporary tables exist on this session, then prepares the
  // last of the translated texts on the session's connection. The caller takes over the handle and
  // must see that it is finalized.
  Bruto bruto(ora::EngineSession& es, const QString& texto) {
    const auto t = es.translate(texto);
    Bruto b;
    b.nomes = t->parameterNames;
    // The session makes its copy of a temporary table (ZORDA.CLAUSULA_IN) at a statement's first run;
    // raw text prepared before that would fail and step nothing.
    es.ensureTemporaryTables(t->temporaryTables);
    // A failure ends the program at once with SQLite's message, so no ratio is ever printed
    // against a baseline that did not run.
    if (sqlite3_prepare_v2(es.connection(), t->sqlite.back().toUtf8().constData(), -1, &b.st, nullptr) != SQLITE_OK)
      qFatal("baseline statement not prepared: %s", sqlite3_errmsg(es.connection()));
    return b;
  }
  // The baselines step on the host's own session, as the screens run (same connection, NLS and company).
  void prepara(zorda::data::Query& q, Bruto& b, const QString& texto) {
    // The data set and the bare statement get the same text on the same connection, which leaves
    // the data layer's work as the difference between them.
    q.setConnection(&host);
    q.sql().setText(texto);
    b = bruto(ora::EngineSession::of(*zorda::bench::sessaoDoHost(host)), texto);
  }

  // Inserts the fixed rows first, then customers, products, orders and items, so that the rows an
  // order refers to are there before it. The keys are fixed numbers, which lets later inserts name
  // them directly.
  void generate(ora::Session& s) {
    s.startTransaction();
    // Some entries are written as two adjacent literals that the compiler joins into one
    // statement; a comma between them would split it into two broken ones.
    const char* fixos[] = {
        "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA) VALUES (55)",
        "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorifico', '11.222.333/0001-81')",
        "INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO) VALUES (1, 'R')",
        "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO)"
        " SELECT 1, 'U', USER, 1, 0 FROM DUAL",
        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES (1, 501, 'Agente Um', 'Agente')",
        "INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (1, 'Agente Um', 1)",
        "INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')",
        "INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_QTDE_NEGOCIADA, VARIACAO_UNIDADE_VENDIDA)"
        " VALUES (1, 11, 'Tabela', 'I', 0)",
        "INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, '30', '30 dias')",
        "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda')",
        "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Boleto', 'BO')",
        "INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Norte')",
    };
    for (const char* f : fixos)
      s.execute(QString::fromUtf8(f));
    // Customer and entity share one key, 101 to 200, clear of entity 1, which belongs to the
    // representative.
    for (int c = 1; c <= 100; ++c) {
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE,"
                               " UF, FONE) VALUES (%1, %1, 'Cliente %1 Ltda', 'Cliente %1', 'Rua %1', '10', 'Centro', 'Cuiaba', 'MT', '653333')")
                    .arg(100 + c));
      s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE)"
                               " VALUES (%1, 'Cliente %1', %1, 'MT', 1)")
                    .arg(100 + c));
    }
    for (int p = 1; p <= 50; ++p)
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_PESO,"
                               " PESO_LIQUIDO, PESO_BRUTO) VALUES (%1, %1, 'Produto %1', 'KG', 2.5, 2.7)")
                    .arg(p));
    // :1 stands for both the key and the order number and is bound once, so three values fill the
    // row.
    auto pedido = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
        " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA,"
        " DATA_EMISSAO, SITUACAO, FECHADO) VALUES (:1, :1, 1, :2, 1, 1, 1, 1, 1, 1, TRUNC(SYSDATE), 'A', :3)"));
    auto item = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"
        " TIPO_UNIDADE_MEDIDA, EXPEDIDO) VALUES (:1, :2, :3, :4, :5, :6, 0)"));
    // Runs on across orders, so item keys are unique; it ends at 12 400, equal to kItens.
    int seqItem = 0;
    for (int p = 1; p <= kPedidos; ++p) {
      pedido->bind(0, ora::Value::integer(p));
      // Spreads the orders over the customers: order 99 goes to customer 200, order 100 to
      // customer 101.
      pedido->bind(1, ora::Value::integer(101 + p % 100));
      // Closed from order 2001 on, which yields the loadable count the grid benchmark checks.
      pedido->bind(2, ora::Value::integer(p > kPedidos - kCarregaveis ? 1 : 0));
      pedido->execute();
      // The statement is used again for the next order, so it is reset after each run.
      pedido->reset();
      const int n = p <= kImpressos ? 20 : 3;
      for (int i = 0; i < n; ++i) {
        item->bind(0, ora::Value::integer(++seqItem));
        item->bind(1, ora::Value::integer(p));
        // Shifting by the order number varies the products between orders. Up to 20 consecutive
        // values modulo 50 never repeat, so no order holds a product twice.
        item->bind(2, ora::Value::integer(1 + (p + i) % 50));
        item->bind(3, ora::Value::real(5 + i % 7));
        item->bind(4, ora::Value::real(10.25 + i % 5));
        // The first of every three items is sold by the unit: 7 of 20 in a long order, 1 of 3 in a
        // short one.
        item->bind(5, ora::Value::text(i % 3 ? QStringLiteral("P") : QStringLiteral("U")));
        item->execute();
        item->reset();
      }
    }
    // Makes the rows visible to other connections; the constructor connects the host right after
    // this.
    s.commit();
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_ListaPedidos(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    // An open data set has to be closed first for its statement to run again.
    p.lista.close();
    p.lista.open();
    p.itens.close();
    p.itens.open();
    benchmark::DoNotOptimize(p.itens.recordCount());
  }
  // Both data sets are still open from the last pass. The item count would also reveal an empty
  // selection under key 3.
  if (p.lista.recordCount() != kPedidos || p.itens.recordCount() != kItens) state.SkipWithError("wrong order or item count");
}

void BM_ListaPedidosSqlite(benchmark::State& state) {
  Plant& p = plant();
  int rows = 0, itens = 0;
  for (auto _ : state) {
    // The two statements get a cursor each, as the list's two openings are separate top-level
    // statements.
    rows = p.listaBruta.executa(state, *p.cursor, Plant::valores());
    itens = p.itensBrutos.executa(state, *p.cursor, Plant::valores());
  }
  state.counters["rows"] = double(rows);
  state.counters["items"] = double(itens);
  // Guards the ratio: a baseline that read fewer items would look faster than it is.
  if (itens != kItens) state.SkipWithError("wrong item count");
}

void BM_PedidosCarregaveis(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    p.carregaveis.close();
    p.carregaveis.open();
    benchmark::DoNotOptimize(p.carregaveis.recordCount());
  }
  // Expects exactly the closed orders, so an open order that slipped into the grid would fail the
  // run.
  if (p.carregaveis.recordCount() != kCarregaveis) state.SkipWithError("wrong loadable count");
}

void BM_PedidosCarregaveisSqlite(benchmark::State& state) {
  Plant& p = plant();
  int rows = 0;
  for (auto _ : state)
    rows = p.carregaveisBrutos.executa(state, *p.cursor, Plant::valores());
  state.counters["rows"] = double(rows);
}

void BM_ImpressaoMatricial(benchmark::State& state) {
  Plant& p = plant();
  size_t paginas = 0;
  for (auto _ : state) {
    // A new capture in each pass, so the first document belongs to this pass and not to an earlier
    // one.
    zorda::printing::MatrixCapture captura;
    // Calls the button's handler directly with the button as sender, so the time covers the
    // dialog's whole path: its queries, the layout and the pages.
    p.dialogo->B_ImprimeClick(p.dialogo->B_Imprime);
    // Nothing captured counts as 0 pages, which fails the check below instead of reading a missing
    // document.
    paginas = captura.documents().isEmpty() ? 0 : size_t(captura.documents().at(0).document.pages.size());
  }
  // Two orders a page, each of 20 items running onto a page of its own after the 19th.
  if (paginas < size_t(kImpressos / 2)) state.SkipWithError("wrong page count");
  state.counters["pages"] = double(paginas);
}

void BM_ImpressaoMatricialSqlite(benchmark::State& state) {
  Plant& p = plant();
  int rows = 0;
  for (auto _ : state) {
    // The row count is not kept; the orders are stepped only for their cost, as the print reads
    // them once.
    p.impressaoPedidos.executa(state, *p.cursor, Plant::valores());
    // Keys 1 to 200 are the same orders that the selection under key 2 holds, so the baseline
    // reads the items of the printed orders.
    for (qint64 pedido = 1; pedido <= kImpressos; ++pedido)
      rows = p.impressaoItens.executa(state, *p.cursor, {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
  }
  // Holds the item rows of the last order only, since each run overwrites the count.
  state.counters["rows"] = double(rows);
}

BENCHMARK(BM_ListaPedidos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaPedidosSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedidosCarregaveis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedidosCarregaveisSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImpressaoMatricial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImpressaoMatricialSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zorda::bench::runProgram(argc, argv, shared, [](const SummaryReporter& reporter) {
    // The strings must match the function names that BENCHMARK registers, here and in the calls
    // below.
    printRatio(reporter, "order list of 3 000 orders: MainTable and the items / raw SQLite", "BM_ListaPedidos", "BM_ListaPedidosSqlite",
               "< 1.3x");
    printRatio(reporter, "load screen, 1 000 loadable orders / raw SQLite", "BM_PedidosCarregaveis",
               "BM_PedidosCarregaveisSqlite", "< 1.3x");
    printRatio(reporter, "matrix print of 200 orders of 20 items / its statements bare", "BM_ImpressaoMatricial",
               "BM_ImpressaoMatricialSqlite", "< 1.5x");
  });
}
