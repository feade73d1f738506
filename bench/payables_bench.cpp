// Speed of the payables list's title query, printed as ratios against plain SELECTs of the same
// titles' stored columns (not part of the tests). The company: 50 000 payable titles of company 1
// (a third settled, a few with payments and approval rows), 2 000 of company 2.
//   BM_ListaDevolucao     Q_TituloPagar as the goods-return wizard opens it: company 1, Chave 0, the
//                         situations unset (every title of the company)
//   BM_EmpresaSqlite      baseline: the list's own statement with the list's values, translated once
//                         and stepped on the list's SQLite connection without reading a column, each run
//                         inside a cursor of the session's own (a top-level statement, as each opening of
//                         the list is: the routines it calls read their titles anew, once)
//   BM_SelectEmpresa      (for reference) SELECT of the stored columns of company 1's titles
//   BM_ListaNotaEntrada   Q_TituloPagar as the inbound-invoice editor opens it: company 0, one title
//   BM_TituloSqlite       baseline: the list's statement for that title, as BM_EmpresaSqlite
//   BM_SelectTitulo       (for reference) SELECT of that title's stored columns
//   BM_ReciboLayoutF      the payment receipt in layout F over 300 selected titles of 60 creditors,
//                         laid out into a ReportCapture
//   BM_ReciboSqlite       baseline: its statements (the receipt rows, then per creditor the paid value
//                         and the payment forms) translated and stepped on raw SQLite over the same
//                         file, each creditor's two statements prepared for its values
//   BM_EmpresaLadoALado   the company's opening and its statement (as BM_EmpresaSqlite) timed in turns in one
//                         loop, each round in the other order, so that both meet the same load of the shared
//                         machine; the summary gives their ratio in wall time and in the thread's CPU time
//   BM_TituloLadoALado    the same for one title
// Each opening is measured warm: the list opened once before its loop (its statement translated and
// prepared), as its baseline is translated once.
// Aims: the company at most 1.3x its own statement, one title at most 3x, the receipt at most 1.5x.

#include "bench/host.h"
#include "bench/plano.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/report.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/enginedriver.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

using namespace zorda::finance::payables;

namespace {

using zorda::bench::cpuDaThread;
using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kTitulos = 50000;
constexpr int kTitulosEmpresa2 = 2000;
constexpr int kUmTitulo = 25000;

struct Empresa {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  TF_Titulo_Pagar* lista = nullptr;
  int linhas = 0;

  Empresa() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("pagar.db"));
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    {
      auto owner = db->connectOwner();
      zorda::database::createSchema(*owner);
      generate(*owner);
    }
    zorda::bench::conectaHost(host, path, app, scope);
    lista = zorda::ui::create<TF_Titulo_Pagar>(&app);
    F_Titulo_Pagar = lista;
    // PAYABLES_BENCH_SQL=FILE measures another text of the list (same blocks and parameters) in its place.
    const QString variante = qEnvironmentVariable("PAYABLES_BENCH_SQL");
    if (!variante.isEmpty()) {
      QFile f(variante);
      if (f.open(QIODevice::ReadOnly)) {
        lista->sql_titulo_pagar = QString::fromUtf8(f.readAll());
        lista->Q_TituloPagar.sql().setText(lista->sql_titulo_pagar);
      }
    }
  }

  void generate(ora::Session& s) {
    s.startTransaction();
    s.execute(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, MOEDA_NACIONAL) VALUES (1, 1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorífico', 1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, 'Filial', 1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'Duplicata')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (1, USER)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_PAGAR) VALUES (1, 'U', USER, 1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (1, 'Pagamento', 1, 'B')"));
    for (int f = 1; f <= 200; ++f)
      s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO) VALUES (%1, 'Fornecedor %1', 'A')").arg(f));
    auto titulo = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,"
        " NUMERO_TITULO, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, VALOR, ORIGEM, CODIGO_INDICE, USUARIO_CRIACAO,"
        " SITUACAO_APROVACAO) VALUES (:1, :2, :2, 1, :3, :4, SYSDATE - 60, SYSDATE - 30 + MOD(:1, 90), :5, 100 + MOD(:1, 900), 'D', 1, USER, 'N')"));
    auto pagamento = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, VALOR, DATA, CODIGO_TIPO_BAIXA,"
        " VALOR_LIQUIDO) VALUES (:1, :1, 1, 50, SYSDATE - 1, 1, 50)"));
    auto aprovacao = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) VALUES (:1, 'A', 'ZORDA', SYSDATE)"));
    const auto run = [](const std::unique_ptr<ora::Statement>& st, std::initializer_list<ora::Value> values) {
      int i = 0;
      for (const ora::Value& v : values) st->bind(i++, v);
      st->execute();
      st->reset();
    };
    for (int t = 1; t <= kTitulos + kTitulosEmpresa2; ++t) {
      const bool liquidado = t % 3 == 0;
      run(titulo, {ora::Value::integer(t), ora::Value::integer(t > kTitulos ? 2 : 1), ora::Value::text(QStringLiteral("T%1").arg(t)),
                   ora::Value::integer(1 + t % 200), liquidado ? ora::Value::date(ora::makeDateTime(2025, 1, 1)) : ora::Value()});
      if (t % 10 == 0)
        run(pagamento, {ora::Value::integer(t)});
      if (t % 7 == 0)
        run(aprovacao, {ora::Value::integer(t)});
    }
    s.commit();
  }

  // As the list's callers reopen it: closed, given its values and opened in one go, its controls
  // refreshed once afterwards.
  void abre(double empresa, double chave) {
    lista->reabre([&](zorda::data::Query& q) {
      q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
      q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    });
    linhas = lista->Q_TituloPagar.recordCount();
  }
};

Empresa& empresa() {
  static Empresa e;
  return e;
}

const char* const kColunas =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.SEQUENCIAL_ESPECIE_TITULO, T.NUMERO_TITULO,"
    " T.CODIGO_FORNECEDOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.DATA_BAIXA, T.VALOR, T.VALOR_PAGO, T.ORIGEM, T.CODIGO_INDICE,"
    " T.USUARIO_CRIACAO, T.SITUACAO_APROVACAO, T.MULTA, T.MORA_DIARIA, T.ABATIMENTO FROM ZORDA_FIN.TITULO_PAGAR T ";

void selecao(benchmark::State& state, const QString& condicao, double valor) {
  Empresa& e = empresa();
  zorda::data::Query q(&e.host);
  q.sql().setText(QLatin1String(kColunas) + condicao);
  q.paramByName(QStringLiteral("V")).setValue(valor);
  for (auto _ : state) {
    q.close();
    q.open();
    benchmark::DoNotOptimize(q.recordCount());
  }
}

void BM_ListaDevolucao(benchmark::State& state) {
  Empresa& e = empresa();
  e.abre(1, 0);
  for (auto _ : state)
    e.abre(1, 0);
  if (e.linhas != kTitulos)
    state.SkipWithError("the list did not hold every title of the company");
}

void BM_SelectEmpresa(benchmark::State& state) { selecao(state, QStringLiteral("WHERE T.CODIGO_EMPRESA = :V"), 1); }

void BM_ListaNotaEntrada(benchmark::State& state) {
  Empresa& e = empresa();
  e.abre(0, kUmTitulo);
  for (auto _ : state)
    e.abre(0, kUmTitulo);
  if (e.linhas != 1)
    state.SkipWithError("the list did not hold the title");
}

void BM_SelectTitulo(benchmark::State& state) { selecao(state, QStringLiteral("WHERE T.SEQUENCIAL_TITULO_PAGAR = :V"), kUmTitulo); }

using zorda::bench::CursorDaSessao;

// The list's statement as its opening left it (blocks switched, values bound), translated once and
// stepped on the list's own SQLite connection without reading a column.
void proprioComando(benchmark::State& state, double codigoEmpresa, double chave, int esperadas) {
  Empresa& e = empresa();
  e.abre(codigoEmpresa, chave);
  // The host opened the plant on the engine (its SERVER NAME is the file).
  auto* driver = static_cast<zorda::data::EngineDriver*>(e.host.driver());
  if (!driver || !driver->session()) {
    state.SkipWithError("the list's connection is not the engine's");
    return;
  }
  auto& es = ora::EngineSession::of(*driver->session());
  zorda::bench::StatementSqlite st(es, e.lista->Q_TituloPagar.sql().text(), e.lista->Q_TituloPagar.params());
  if (!st.ok()) {
    state.SkipWithError("the statement did not prepare on SQLite");
    return;
  }
  CursorDaSessao cursor(*driver->session());
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cursor.abre();
    state.ResumeTiming();
    linhas = st.passa();
    state.PauseTiming();
    cursor.fecha();
    state.ResumeTiming();
  }
  if (linhas != esperadas)
    state.SkipWithError("SQLite returned other rows than the list");
}

void BM_EmpresaSqlite(benchmark::State& state) { proprioComando(state, 1, 0, kTitulos); }
void BM_TituloSqlite(benchmark::State& state) { proprioComando(state, 0, kUmTitulo, 1); }

// The list's opening and its own statement, summed over rounds in which they run in turns.
struct LadoALado {
  double lista = 0, comando = 0, listaCpu = 0, comandoCpu = 0;
  int voltas = 0;
};
LadoALado ladoEmpresa, ladoTitulo;

void ladoALado(benchmark::State& state, double codigoEmpresa, double chave, int esperadas, LadoALado& soma) {
  Empresa& e = empresa();
  e.abre(codigoEmpresa, chave);
  auto* driver = static_cast<zorda::data::EngineDriver*>(e.host.driver());
  if (!driver || !driver->session()) {
    state.SkipWithError("the list's connection is not the engine's");
    return;
  }
  auto& es = ora::EngineSession::of(*driver->session());
  zorda::bench::StatementSqlite st(es, e.lista->Q_TituloPagar.sql().text(), e.lista->Q_TituloPagar.params());
  if (!st.ok()) {
    state.SkipWithError("the statement did not prepare on SQLite");
    return;
  }
  CursorDaSessao cursor(*driver->session());
  cursor.abre();
  st.passa();
  cursor.fecha();
  soma = LadoALado{};
  int linhasComando = 0;
  QElapsedTimer relogio;
  const auto abreLista = [&] {
    relogio.start();
    const double cpu = cpuDaThread();
    e.abre(codigoEmpresa, chave);
    soma.listaCpu += cpuDaThread() - cpu;
    soma.lista += double(relogio.nsecsElapsed()) * 1e-9;
  };
  const auto passaComando = [&] {
    cursor.abre();
    relogio.start();
    const double cpu = cpuDaThread();
    linhasComando = st.passa();
    soma.comandoCpu += cpuDaThread() - cpu;
    soma.comando += double(relogio.nsecsElapsed()) * 1e-9;
    cursor.fecha();
  };
  for (auto _ : state) {
    if (soma.voltas++ % 2 == 0) {
      abreLista();
      passaComando();
    } else {
      passaComando();
      abreLista();
    }
  }
  if (e.linhas != esperadas || linhasComando != esperadas)
    state.SkipWithError("the list or its statement returned other rows than expected");
}

void BM_EmpresaLadoALado(benchmark::State& state) { ladoALado(state, 1, 0, kTitulos, ladoEmpresa); }
void BM_TituloLadoALado(benchmark::State& state) { ladoALado(state, 0, kUmTitulo, 1, ladoTitulo); }

void imprimeLadoALado(const char* oque, const LadoALado& s, const char* meta) {
  if (s.voltas == 0 || s.comando <= 0 || s.comandoCpu <= 0) {
    std::printf("  %-64s n/a\n", oque);
    return;
  }
  std::printf("  %-64s %7.2fx wall, %.2fx CPU   (%d rounds; per round %.4g ms vs %.4g ms wall, %.4g ms vs %.4g ms CPU; aim %s)\n",
              oque, s.lista / s.comando, s.listaCpu / s.comandoCpu, s.voltas, 1e3 * s.lista / s.voltas, 1e3 * s.comando / s.voltas,
              1e3 * s.listaCpu / s.voltas, 1e3 * s.comandoCpu / s.voltas, meta);
}

// --explain: the list's text, the company's list as the engine runs it in SQLite and SQLite's plan for it,
// then each opening's statement alone and its baseline on a session of their own.
void explain(Empresa& e) {
  e.abre(1, 0);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(e.path);
  auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  std::printf("%s\n\nas SQLite runs it:\n", qPrintable(e.lista->sql_titulo_pagar));
  zorda::bench::imprimePlano(es, e.lista->Q_TituloPagar.sql().text());
  // The floor of each aim: the list's statement alone beside the benchmark's own baseline (the data set
  // of the stored columns opened through the data layer) and beside that SELECT alone.
  const auto sozinho = [&](const char* oque, double empresa, double chave, const QString& condicao, double valor, int runs) {
    e.abre(empresa, chave);
    int linhas = 0, linhasBase = 0;
    const double lista =
        zorda::bench::tempoSessaoPropria(*owner, e.lista->Q_TituloPagar.sql().text(), e.lista->Q_TituloPagar.params(), runs, linhas, 5);
    zorda::data::Params v;
    v.createParam(QStringLiteral("V")).setValue(valor);
    const double base = zorda::bench::tempoSessaoPropria(*owner, QLatin1String(kColunas) + condicao, v, runs, linhasBase, 5);
    zorda::data::Query q(&e.host);
    q.sql().setText(QLatin1String(kColunas) + condicao);
    q.paramByName(QStringLiteral("V")).setValue(valor);
    const double aberta = zorda::bench::tempoReabertura(q, runs, 5);
    const double query = zorda::bench::tempoQuerySozinha(e.host, e.lista->Q_TituloPagar, runs, 5);
    std::printf("%s: the list's statement alone (%d rows, no column read) %.1f us; its baseline's SELECT alone %.1f us"
                " (%.2fx); the baseline opened as the benchmark opens it %.1f us; against it the statement alone %.2fx, the list's"
                " statement opened by a data set of its own (no control) %.1f us, %.2fx\n",
                oque, linhas, lista, base, lista / base, aberta, lista / aberta, query, query / aberta);
    (void)linhasBase;
  };
  sozinho("the company", 1, 0, QStringLiteral("WHERE T.CODIGO_EMPRESA = :V"), 1, 1);
  sozinho("one title", 0, kUmTitulo, QStringLiteral("WHERE T.SEQUENCIAL_TITULO_PAGAR = :V"), kUmTitulo, 2000);
}

// The receipt's titles: 300 of company 1 whose suppliers are the 60 first (supplier 1 + key % 200).
QList<int> titulosRecibo() {
  QList<int> t;
  for (int k = 1; k <= 5; ++k)
    for (int r = 0; r < 60; ++r)
      t << k * 200 + r;
  return t;
}

void entregaTitulos(Empresa& e) {
  static bool feito = false;
  if (feito)
    return;
  feito = true;
  zorda::framework::LimpaClausulaIn(0);
  for (int t : titulosRecibo())
    zorda::framework::InsereClausulaIn(0, double(t));
}

void BM_ReciboLayoutF(benchmark::State& state) {
  Empresa& e = empresa();
  entregaTitulos(e);
  TF_Titulo_Pagar_DataPagamento* d = F_Titulo_Pagar_DataPagamento;
  int paginas = 0;
  for (auto _ : state) {
    zorda::printing::ReportCapture captura;
    d->imprime(QStringLiteral("LAYOUT_F"), 1, titulosRecibo().first(), QStringLiteral("T"), false);
    paginas = captura.jobs.isEmpty() ? 0 : int(captura.jobs.first().pages.pages.size());
  }
  if (paginas < 60)
    state.SkipWithError("the receipt did not print a page per creditor");
}

void BM_ReciboSqlite(benchmark::State& state) {
  Empresa& e = empresa();
  entregaTitulos(e);
  TF_Titulo_Pagar_DataPagamento* d = F_Titulo_Pagar_DataPagamento;
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(e.path);
  static auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  // The owner's connection gets the same selection (the table is private to each connection).
  static bool entregue = false;
  if (!entregue) {
    entregue = true;
    owner->execute(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int t : titulosRecibo())
      owner->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(t));
  }
  zorda::data::Params recibo;
  recibo.createParam(QStringLiteral("DATA")).setValue(QVariant());
  recibo.createParam(QStringLiteral("SO_DATA")).setValue(0);
  zorda::bench::StatementSqlite mestre(es, d->Q_Recibo.sql().text(), recibo);
  // The creditors of the receipt rows, as the report walks them.
  QList<int> credores;
  {
    d->Q_Recibo.close();
    d->Q_Recibo.paramByName(QStringLiteral("DATA")).setValue(QVariant(QMetaType(QMetaType::QDate)));
    d->Q_Recibo.paramByName(QStringLiteral("SO_DATA")).setValue(0);
    d->Q_Recibo.open();
    for (d->Q_Recibo.first(); !d->Q_Recibo.eof(); d->Q_Recibo.next())
      credores << d->Q_Recibo.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger();
  }
  int linhas = 0;
  for (auto _ : state) {
    linhas = mestre.run();
    for (int c : credores) {
      zorda::data::Params p;
      p.createParam(QStringLiteral("FORNECEDOR")).setValue(c);
      p.createParam(QStringLiteral("CLIENTE")).setValue(-1);
      zorda::bench::StatementSqlite pago(es, d->Q_Pagamento.sql().text(), p);
      zorda::bench::StatementSqlite formas(es, d->Q_FormaPagamento.sql().text(), p);
      benchmark::DoNotOptimize(pago.run() + formas.run());
    }
  }
  if (linhas != credores.size() || linhas < 60)
    state.SkipWithError("the receipt rows differ from the report's");
}

BENCHMARK(BM_ListaDevolucao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmpresaSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectEmpresa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmpresaLadoALado)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_ListaNotaEntrada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TituloSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectTitulo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TituloLadoALado)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_ReciboLayoutF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReciboSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const bool explainOnly = zorda::bench::tiraOpcaoExplain(argc, argv);
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  empresa();
  std::printf("Company: %d titles of company 1, %d of company 2, generated in %.1f s\n\n", kTitulos, kTitulosEmpresa2,
              t.elapsed() / 1000.0);
  if (explainOnly) {
    explain(empresa());
    F_Titulo_Pagar = nullptr;
    empresa().lista->Free();
    return 0;
  }
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "goods-return wizard: Q_TituloPagar of a company / its statement on SQLite", "BM_ListaDevolucao", "BM_EmpresaSqlite",
             "<= 1.3x");
  printRatio(reporter, "inbound invoice: Q_TituloPagar of one title / its statement on SQLite", "BM_ListaNotaEntrada", "BM_TituloSqlite",
             "<= 3x");
  imprimeLadoALado("goods-return wizard, side by side: Q_TituloPagar of a company / its statement", ladoEmpresa, "<= 1.3x");
  imprimeLadoALado("inbound invoice, side by side: Q_TituloPagar of one title / its statement", ladoTitulo, "<= 3x");
  printRatio(reporter, "goods-return wizard: Q_TituloPagar of a company / SELECT of the stored columns", "BM_ListaDevolucao",
             "BM_SelectEmpresa", "none: for reference");
  printRatio(reporter, "inbound invoice: Q_TituloPagar of one title / SELECT of the stored columns", "BM_ListaNotaEntrada", "BM_SelectTitulo",
             "none: for reference");
  printRatio(reporter, "payment receipt, layout F: 300 titles of 60 creditors / its statements on SQLite", "BM_ReciboLayoutF",
             "BM_ReciboSqlite", "<= 1.5x");
  program.finish();
  F_Titulo_Pagar = nullptr;
  empresa().lista->Free();
  return 0;
}
