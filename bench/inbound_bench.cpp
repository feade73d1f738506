// Speed of the inbound invoice list on a large plant, printed as ratios against baselines (not part
// of the tests). The plant: 100 000 inbound invoices of company 1 over about six and a half years
// (about 2 500 in the list's default period of 60 days), each with its access key, a queue row
// of the received document and one or two recipient-manifest events.
//   BM_ListaNotasEntrada     Localiza on the list page with the defaults of FormShow (Q_Nota_Entrada)
//   BM_ReabreQuery           the same rows reopened without Localiza's fitting of the grid columns
//   BM_LocalizaChave         Localiza by "Chave de Acesso" (any situation and date)
//   BM_ListaSqlite           baseline: the list's own statement of that opening, translated and stepped
//                            through SQLite on the engine session's connection, every column read
//   BM_ChaveSqlite           baseline: the same for the key search's statement
//   BM_AbreItens             the header editor's item row set (Q_Item_Entrada, with its grid) opened on
//                            an invoice of 300 items, as "I&tens" opens it
//   BM_ItensSqlite           baseline: that statement stepped through SQLite on the engine session's
//                            connection, every column read
//   BM_GravaItem             one changed item of that invoice posted into the header editor's item row
//                            set (the row checks, the row applied, the invoice's totals, the automatic
//                            tax lines rebuilt), its quantity and value changed on every round
//   BM_GravaItemBare         baseline: the statements and blocks that post sent to the engine (watched
//                            once, with their values), run bare on the same engine session: each prepared,
//                            bound, executed and every row of a query stepped with every column read,
//                            the transactions as the post ran them
//   BM_GravaItemLadoALado    the post and its bare statements timed in turns in one loop, each round in
//                            the other order, so that both meet the same load of the shared machine
//   BM_ChaveLadoALado        the key search and its statement on SQLite timed in turns the same way
// Aims: the list at most 1.5x its own statement, the key search (one row, mostly the header editor's
// refresh of its bound controls) at most 4x its own, the items at most 1.5x their own statement, the
// post at most 1.5x its bare statements.

#include "bench/host.h"
#include "bench/plano.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/enginedriver.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>
#include <memory>
#include <string>

using namespace zorda::purchasing::inbound;

namespace {

using zorda::bench::cpuDaThread;
using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kNotas = 100000;
constexpr int kPorDia = 41;
constexpr int kItens = 300;  // items of invoice kNotas + 1  // 100 000 over 2 440 days: about 2 500 in 61 days
const QDate kHoje(2026, 1, 5);

// An access key whose check digit is right (mod 11 over weights 2 to 9 from the right), as the header
// editor checks the key of the invoice it works on.
QString chaveValida(qint64 seq) {
  // GO, January 2026, supplier 1's CNPJ, model 55, series 1, the number, normal emission, a code.
  const QString base = QStringLiteral("5226014400000000000155001") + QStringLiteral("%1").arg(seq, 9, 10, QLatin1Char('0')) +
                       QLatin1Char('1') + QStringLiteral("%1").arg(seq % 100000000LL, 8, 10, QLatin1Char('0'));
  int soma = 0, peso = 2;
  for (int i = base.size() - 1; i >= 0; --i) {
    soma += base.at(i).digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

QString chave(qint64 seq) {
  return QStringLiteral("5226014455566600010755001%1%2").arg(seq, 9, 10, QLatin1Char('0')).arg(seq % 10000000000LL, 10, 10, QLatin1Char('0'));
}

struct Plant {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  TF_Nota_Entrada_Novo* form = nullptr;
  qint64 notas = 0, eventos = 0, fila = 0, listadas = 0;
  QString chaveProcurada;

  // INBOUND_BENCH_PLANT=FILE keeps the generated plant in FILE and reuses it when it exists (delete
  // the file after a schema change).
  Plant() {
    zorda::database::registerStandins();
    const QString kept = qEnvironmentVariable("INBOUND_BENCH_PLANT");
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
      auto st = owner->prepare(QStringLiteral(
          "SELECT (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA), (SELECT COUNT(*) FROM ZORDA_NFE.HISTORICO_MANIFESTO),"
          " (SELECT COUNT(*) FROM ZORDA_FIS.MDE_CONSULTARETORNO) FROM DUAL"));
      st->execute();
      st->next();
      notas = st->value(0).asInteger();
      eventos = st->value(1).asInteger();
      fila = st->value(2).asInteger();
      st->reset();
    }
    db->clock().pin(ora::makeDateTime(kHoje.year(), kHoje.month(), kHoje.day(), 9, 0, 0));
    chaveProcurada = chave(kNotas / 3);  // an old closed invoice, outside the period
    zorda::bench::conectaHost(host, path, app, scope);
    F_Nota_Entrada_Novo = form = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
    // INBOUND_BENCH_SQL=FILE measures another text of the list (same parameters and markers) in its place.
    const QString variant = qEnvironmentVariable("INBOUND_BENCH_SQL");
    if (!variant.isEmpty()) {
      QFile f(variant);
      if (f.open(QIODevice::ReadOnly)) form->SQLOriginalNotaEntrada = QString::fromUtf8(f.readAll());
    }
    form->Show();
    listadas = form->Q_Nota_Entrada.recordCount();
  }

  void generate(ora::Session& s) {
    s.startTransaction();
    s.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 1"));
    s.execute(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_NOTA_ENTRADA_UNIFICADA) SELECT 1 FROM DUAL"
                             " WHERE NOT EXISTS (SELECT 1 FROM ZORDA.CONFIG_ZORDA)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (55, '55', 'Brasil')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, RAMO_ATIVIDADE, ID_PAIS)"
                             " VALUES (1, 'Frigorífico', 'GO', 'FRIG', 55)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, UTILIZA_CONSOLE_DIVERGENCIA) VALUES (1, 1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
                             " VALUES (55, '55', 'Nota Fiscal Eletrônica', 1)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA,"
                             " ID_MODELO_DOCUMENTO_EFD) VALUES (1, 'Compra de insumos', 1, 55)"));
    for (int f = 1; f <= 200; ++f) {
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (%1, %1, 'Fornecedor %1', 1)").arg(f));
      s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE)"
                               " VALUES (%1, 'Fornecedor %1 Ltda', '%2', 'GO', 'A', %1)").arg(f).arg(44000000000000LL + f));
    }
    auto nota = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,"
        " DATA_ENTRADA, CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_ENTRADA, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE, TOTAL_PRODUTOS,"
        " VALOR_TOTAL, SITUACAO, ORIGEM, CODIGO_INDICE, IMPORTADA, SENHA)"
        " VALUES (:1, 1, :1, '1', 'NFE', :2, :2, :3, 1, 55, :4, 100, 100, :5, 'M', 1, :6, :1)"));
    auto evento = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, CODIGO_EMPRESA, DATA_EVENTO)"
        " VALUES (:1, :2, :3, 1, :4)"));
    auto retorno = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, NNF, CNPJ_EMITENTE,"
        " NOME_EMITENTE, SITUACAO_NFE, TIPO_CONSULTA) VALUES (:1, 1, :2, :1, :3, :4, '100|AUTORIZADA', 'NFE')"));
    const auto run = [](const std::unique_ptr<ora::Statement>& st, std::initializer_list<ora::Value> values) {
      int i = 0;
      for (const ora::Value& v : values) st->bind(i++, v);
      st->execute();
      st->reset();
    };
    // Situations listed by default (open, divergent, warnings, awaiting analysis, analysed) inside
    // the period; closed or cancelled before it.
    const char* recentes[] = {"A", "D", "V", "O", "L"};
    qint64 idEvento = 0;
    for (qint64 seq = 1; seq <= kNotas; ++seq) {
      const int dias = int((kNotas - seq) / kPorDia);
      const QDate dia = kHoje.addDays(-dias);
      const bool noPeriodo = dias <= 60;
      const QString sit = QLatin1String(noPeriodo ? recentes[seq % 5] : (seq % 50 == 0 ? "C" : "F"));
      const QString k = chave(seq);
      const int fornecedor = int(1 + seq % 200);
      const ora::Value data = ora::Value::date(ora::makeDateTime(dia.year(), dia.month(), dia.day()));
      run(nota, {ora::Value::integer(seq), data, ora::Value::integer(fornecedor), ora::Value::text(k), ora::Value::text(sit),
                 ora::Value::integer(seq % 3 == 0 ? 1 : 0)});
      run(evento, {ora::Value::integer(++idEvento), ora::Value::text(k), ora::Value::text(QStringLiteral("CC")), data});
      if (seq % 2 == 0)
        run(evento, {ora::Value::integer(++idEvento), ora::Value::text(k), ora::Value::text(QStringLiteral("CO")), data});
      run(retorno, {ora::Value::integer(seq), ora::Value::text(k), ora::Value::text(QString::number(44000000000000LL + fornecedor)),
                    ora::Value::text(QStringLiteral("Fornecedor %1 Ltda").arg(fornecedor))});
    }
    // Invoice kNotas + 1 with 300 items of 30 materials in one warehouse.
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)"));
    for (int m = 1; m <= 30; ++m) {
      s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO,"
                               " TIPO_MATERIAL) VALUES (%1, 'Material %1', 'KG', 1, 'M')").arg(m));
      s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, %1, 1)").arg(m));
    }
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('GO', 'Goiás', 52)"));
    // What the item checks read of a Brazilian purchase: the CFOP with its credit base and type, the
    // three tax situations the items carry.
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA,"
                             " OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES (1102, 'Compra', 'E', 'DE', 11, 10)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, '0')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '0')"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
                             " VALUES ('03', 'E', 2)"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO,"
                             " CODIGO_TIPO_TRIBUTACAO) VALUES ('70', 'E', 2)"));
    run(nota, {ora::Value::integer(kNotas + 1), ora::Value::date(ora::makeDateTime(kHoje.year(), kHoje.month(), kHoje.day())),
               ora::Value::integer(1), ora::Value::text(chaveValida(kNotas + 1)), ora::Value::text(QStringLiteral("A")), ora::Value::integer(0)});
    auto item = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
        " CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, QUANTIDADE, VALOR_UNITARIO_ITEM,"
        " VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI,"
        " SITUACAO_TRIBUTARIA_PIS, SEQUENCIA) VALUES (:1, :2, :3, 1, 'KG', 'KG', :4, :4, :4, 2.5, :5, :5, 2.5, 1102, '090', '03', '70', :1)"));
    for (int i = 1; i <= kItens; ++i)
      run(item, {ora::Value::integer(i), ora::Value::integer(kNotas + 1), ora::Value::integer(1 + i % 30), ora::Value::integer(10 + i),
                 ora::Value::real(2.5 * (10 + i))});
    s.commit();
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void localiza(Plant& p, int campo, const QString& operador, const QString& conteudo) {
  p.form->ComboCampo->setItemIndex(campo);
  p.form->ComboOperador->setText(operador);
  p.form->Word_Search->setText(conteudo);
  p.form->btnLocaliza->Click();
}

void BM_ListaNotasEntrada(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    localiza(p, 0, QStringLiteral("="), QString());
    benchmark::DoNotOptimize(p.form->Q_Nota_Entrada.recordCount());
  }
  if (p.form->Q_Nota_Entrada.recordCount() != p.listadas) state.SkipWithError("the list changed");
  state.counters["rows"] = double(p.listadas);
}

void BM_ReabreQuery(benchmark::State& state) {
  Plant& p = plant();
  localiza(p, 0, QStringLiteral("="), QString());
  auto& q = p.form->Q_Nota_Entrada;
  for (auto _ : state) {
    q.close();
    q.open();
    benchmark::DoNotOptimize(q.recordCount());
  }
}

void BM_LocalizaChave(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    localiza(p, 1, QStringLiteral("="), p.chaveProcurada);
    benchmark::DoNotOptimize(p.form->Q_Nota_Entrada.recordCount());
  }
  if (p.form->Q_Nota_Entrada.recordCount() != 1) state.SkipWithError("the key was not found");
}

// Two pieces of work timed in turns in one loop, each round in the other order, so that both meet the
// same load of the shared machine: the screen's action ("post") and its baseline ("bare").
struct LadoALado {
  double post = 0, bare = 0, postCpu = 0, bareCpu = 0;
  int voltas = 0;

  template <class Acao, class Base>
  void emTurnos(benchmark::State& state, Acao&& acao, Base&& base) {
    *this = LadoALado{};
    const auto mede = [](double& parede, double& cpu, auto&& trabalho) {
      QElapsedTimer relogio;
      relogio.start();
      const double antes = cpuDaThread();
      trabalho();
      cpu += cpuDaThread() - antes;
      parede += double(relogio.nsecsElapsed()) * 1e-9;
    };
    for (auto _ : state) {
      const bool acaoPrimeiro = voltas++ % 2 == 0;
      if (acaoPrimeiro)
        mede(post, postCpu, acao);
      mede(bare, bareCpu, base);
      if (!acaoPrimeiro)
        mede(post, postCpu, acao);
    }
  }
};
LadoALado lado, ladoChave;

// The list's own statement, as the list last opened it, stepped through SQLite on the engine
// session's connection with every column read: the baseline of both openings (what the data set, the
// grid and the header editor's bound controls add to the statement itself).
// With turnos, the search itself and the statement are timed in turns instead.
void statementSqlite(benchmark::State& state, int campo, const QString& conteudo, int linhas, LadoALado* turnos = nullptr) {
  Plant& p = plant();
  localiza(p, campo, QStringLiteral("="), conteudo);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(p.path);
  auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  zorda::bench::StatementSqlite st(es, p.form->Q_Nota_Entrada.sql().text(), p.form->Q_Nota_Entrada.params());
  if (!st.ok()) {
    state.SkipWithError("the statement did not prepare");
    return;
  }
  int rows = 0;
  if (turnos) {
    turnos->emTurnos(state, [&] { localiza(p, campo, QStringLiteral("="), conteudo); }, [&] { rows = st.run(); });
    if (p.form->Q_Nota_Entrada.recordCount() != linhas)
      state.SkipWithError("not the list's rows");
  } else {
    for (auto _ : state) {
      rows = st.run();
      benchmark::DoNotOptimize(rows);
    }
  }
  benchmark::DoNotOptimize(st.sink());
  if (rows != linhas) state.SkipWithError("not the list's rows");
}

// The header editor's item row set on the invoice of 300 items.
zorda::data::Query& itens(Plant&) {
  zorda::data::Query& q = F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada;
  q.close();
  q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(kNotas + 1);
  return q;
}

bool preparaPostagem(Plant& p);

void BM_AbreItens(benchmark::State& state) {
  Plant& p = plant();
  // As a user reaches "I&tens": in the header editor opened on the invoice (its MainTable the list's
  // row), the items' handlers reading the header.
  if (!preparaPostagem(p)) {
    state.SkipWithError("the header editor did not open the invoice");
    return;
  }
  for (auto _ : state) {
    zorda::data::Query& q = itens(p);
    q.open();
    benchmark::DoNotOptimize(q.recordCount());
  }
  zorda::data::Query& q = itens(p);
  q.open();
  if (q.recordCount() != kItens) state.SkipWithError("not the invoice's items");
  state.counters["rows"] = double(q.recordCount());
}

void BM_ItensSqlite(benchmark::State& state) {
  Plant& p = plant();
  zorda::data::Query& q = itens(p);
  const int rows = zorda::bench::rodaNoSqlite(state, p.path, q);
  if (rows < 0)
    return;
  // The header editor's items open again, as "I&tens" left them for the posts that follow.
  q.open();
  if (rows != kItens) state.SkipWithError("not the invoice's items");
}

// Posting one changed item. The header editor works on the list's row of the invoice of 300 items, in
// edit state, as "I&tens" leaves it; each round changes the first item's purchase quantity (11 or 12,
// the goods value following) so that the post has something to apply.
struct Postagem {
  bool pronta = false;
  int volta = 0;
  std::string erro;  // why the last post failed
  std::vector<zorda::data::EngineStatementEvent> enviados;
};
Postagem postagem;

// The host opened the plant on the engine (its SERVER NAME is the file).
zorda::data::EngineDriver* driverDoHost(Plant& p) {
  zorda::data::Driver* d = p.host.driver();
  return d && d->name() == QLatin1String("ENGINE") ? static_cast<zorda::data::EngineDriver*>(d) : nullptr;
}

bool preparaPostagem(Plant& p) {
  if (postagem.pronta)
    return true;
  auto& lista = p.form->Q_Nota_Entrada;
  // The invoice picked in the list of the default period (a search before may have left one row).
  if (!lista.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), double(kNotas + 1))) {
    localiza(p, 0, QStringLiteral("="), QString());
    if (!lista.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), double(kNotas + 1)))
      return false;
  }
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  d->MainTable = &lista;
  d->HabilitaFornecedorOuCliente(int(lista.fieldByName(QStringLiteral("DEVOLUCAO")).asFloat()));
  d->FormShow(d);
  lista.edit();
  d->PageControl1->setActivePage(d->TS_Itens);
  d->PageControl1Change(d->PageControl1);
  d->Estoque = 1;
  postagem.pronta = d->Q_Item_Entrada.recordCount() == kItens;
  return postagem.pronta;
}

// One post of the first item with a changed quantity; true when the row reached the database.
bool postaItem(Plant&) {
  zorda::data::Query& q = F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada;
  const double quantidade = 11 + (postagem.volta++ % 2);
  try {
    q.first();
    q.edit();
    q.fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).setAsFloat(quantidade);
    q.fieldByName(QStringLiteral("QUANTIDADE_UND")).setAsFloat(quantidade);
    q.fieldByName(QStringLiteral("VALOR_MERCADORIA")).setAsFloat(2.5 * quantidade);
    q.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(2.5 * quantidade);
    q.post();
  } catch (const std::exception& e) {
    postagem.erro = std::string("the item did not post: ") + e.what();
    if (q.isActive() && q.state() != zorda::data::DataSetState::Browse)
      q.cancel();
    return false;
  }
  return true;
}

// The statements of one post as the engine received them (a post before it warms the row set).
bool gravaEnviados(Plant& p) {
  if (!postagem.enviados.empty())
    return true;
  if (!preparaPostagem(p) || !postaItem(p))
    return false;
  std::vector<zorda::data::EngineStatementEvent> vistos;
  zorda::data::setEngineStatementObserver([&](const zorda::data::EngineStatementEvent& e) { vistos.push_back(e); });
  const bool ok = postaItem(p);
  zorda::data::setEngineStatementObserver({});
  postagem.enviados = std::move(vistos);
  return ok && !postagem.enviados.empty();
}

// The watched statements run bare on the session: prepared, bound, executed, every row read.
qint64 rodaEnviados(ora::Session& s) {
  qint64 lidos = 0;
  using K = zorda::data::EngineStatementEvent::Kind;
  for (const zorda::data::EngineStatementEvent& e : postagem.enviados) {
    switch (e.kind) {
      case K::StartTransaction: s.startTransaction(); break;
      case K::Commit: s.commit(); break;
      case K::Rollback: s.rollback(); break;
      case K::Statement: {
        auto st = s.prepare(e.text);
        for (int i = 0; i < int(e.values.size()); ++i) st->bind(i, e.values[size_t(i)]);
        st->execute();
        if (st->kind() == ora::Statement::Kind::Query) {
          const int colunas = int(st->columns().size());
          while (st->next())
            for (int c = 0; c < colunas; ++c) {
              benchmark::DoNotOptimize(st->value(c));
              ++lidos;
            }
        }
        break;
      }
    }
  }
  return lidos;
}

void BM_GravaItem(benchmark::State& state) {
  Plant& p = plant();
  if (!gravaEnviados(p)) {
    state.SkipWithError(postagem.erro.empty() ? "the item did not post" : postagem.erro.c_str());
    return;
  }
  for (auto _ : state)
    if (!postaItem(p)) {
      state.SkipWithError(postagem.erro.c_str());
      return;
    }
  state.counters["statements"] = double(postagem.enviados.size());
}

void BM_GravaItemBare(benchmark::State& state) {
  Plant& p = plant();
  zorda::data::EngineDriver* driver = driverDoHost(p);
  if (!driver || !driver->session() || !gravaEnviados(p)) {
    state.SkipWithError("no engine session or the item did not post");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(rodaEnviados(*driver->session()));
}


void BM_GravaItemLadoALado(benchmark::State& state) {
  Plant& p = plant();
  zorda::data::EngineDriver* driver = driverDoHost(p);
  if (!driver || !driver->session() || !gravaEnviados(p)) {
    state.SkipWithError("no engine session or the item did not post");
    return;
  }
  bool ok = true;
  lado.emTurnos(
      state, [&] { ok = postaItem(p) && ok; }, [&] { benchmark::DoNotOptimize(rodaEnviados(*driver->session())); });
  if (!ok)
    state.SkipWithError("the item did not post");
}

void BM_ListaSqlite(benchmark::State& state) { statementSqlite(state, 0, QString(), int(plant().listadas)); }
void BM_ChaveSqlite(benchmark::State& state) { statementSqlite(state, 1, plant().chaveProcurada, 1); }

// The key search and the list's statement of it on SQLite (as BM_ChaveSqlite runs it), in turns.
void BM_ChaveLadoALado(benchmark::State& state) { statementSqlite(state, 1, plant().chaveProcurada, 1, &ladoChave); }

// --explain: the key search's SQLite text as the engine runs it, SQLite's plan for it and a few timed
// runs of it on a session of its own (INBOUND_BENCH_EXPLAIN_SQL=FILE explains another text with the
// same parameters).
void explain(Plant& p) {
  localiza(p, 1, QStringLiteral("="), p.chaveProcurada);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(p.path);
  auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  QString text = p.form->Q_Nota_Entrada.sql().text();
  QFile other(qEnvironmentVariable("INBOUND_BENCH_EXPLAIN_SQL"));
  if (!other.fileName().isEmpty() && other.open(QIODevice::ReadOnly)) text = QString::fromUtf8(other.readAll());
  zorda::bench::imprimePlano(es, text);
  int rows = 0;
  const double lista = zorda::bench::tempoSessaoPropria(*owner, text, p.form->Q_Nota_Entrada.params(), 1000, rows);
  std::printf("own session: %d rows in %.1f us per run\n", rows, lista);
  // The floor of the key search's aim: the statement alone beside the benchmark's baseline as it opens it.
  const QString bareSql = QStringLiteral("SELECT N.* FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = :CHAVE");
  zorda::data::Params chave;
  chave.createParam(QStringLiteral("CHAVE")).setAsString(p.chaveProcurada);
  const double bare = zorda::bench::tempoSessaoPropria(*owner, bareSql, chave, 1000, rows);
  zorda::data::Query q(&p.host);
  q.sql().setText(bareSql);
  q.paramByName(QStringLiteral("CHAVE")).setAsString(p.chaveProcurada);
  const double aberta = zorda::bench::tempoReabertura(q, 1000);
  const double query = zorda::bench::tempoQuerySozinha(p.host, p.form->Q_Nota_Entrada, 1000);
  std::printf("the bare lookup of the key alone %.1f us (the statement alone %.2fx); opened as the benchmark opens it %.1f us;"
              " against it the statement alone %.2fx, the list's statement opened by a data set of its own (no control) %.1f us, %.2fx\n",
              bare, lista / bare, aberta, lista / aberta, query, query / aberta);
}

BENCHMARK(BM_ListaNotasEntrada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReabreQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocalizaChave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaveSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaveLadoALado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreItens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItensSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaItemBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaItemLadoALado)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const bool explainOnly = zorda::bench::tiraOpcaoExplain(argc, argv);
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  Plant& p = plant();
  std::printf("Plant: %lld inbound invoices, %lld manifest events, %lld queue rows generated in %.1f s; the list shows %lld\n\n",
              p.notas, p.eventos, p.fila, t.elapsed() / 1000.0, p.listadas);
  if (explainOnly) {
    explain(p);
    p.form->Free();
    F_Nota_Entrada_Novo = nullptr;
    shared.reset();
    return 0;
  }
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "inbound list, 60 days: the list / its own statement in SQLite", "BM_ListaNotasEntrada",
             "BM_ListaSqlite", "<= 1.5x");
  printRatio(reporter, "search by access key: Localiza / the list's statement in SQLite", "BM_LocalizaChave", "BM_ChaveSqlite",
             "<= 4x");
  if (ladoChave.voltas > 0 && ladoChave.bare > 0 && ladoChave.bareCpu > 0)
    std::printf("side by side, %d rounds: the key search %.4f ms, its statement in SQLite %.4f ms: %.2fx wall, %.2fx thread CPU"
                " (aim <= 4x)\n",
                ladoChave.voltas, 1000 * ladoChave.post / ladoChave.voltas, 1000 * ladoChave.bare / ladoChave.voltas,
                ladoChave.post / ladoChave.bare, ladoChave.postCpu / ladoChave.bareCpu);
  printRatio(reporter, "\"I&tens\", 300 items: the item row set / its own statement in SQLite", "BM_AbreItens", "BM_ItensSqlite",
             "<= 1.5x");
  printRatio(reporter, "posting one changed item: the post / its statements bare on the engine session", "BM_GravaItem",
             "BM_GravaItemBare", "<= 1.5x");
  if (lado.voltas > 0 && lado.bare > 0 && lado.bareCpu > 0)
    std::printf("side by side, %d rounds: the post %.3f ms, its statements bare %.3f ms: %.2fx wall, %.2fx thread CPU (aim <= 1.5x);"
                " %zu statements and transaction steps\n",
                lado.voltas, 1000 * lado.post / lado.voltas, 1000 * lado.bare / lado.voltas, lado.post / lado.bare,
                lado.postCpu / lado.bareCpu, postagem.enviados.size());
  program.finish();
  p.form->Free();
  F_Nota_Entrada_Novo = nullptr;
  shared.reset();
  return 0;
}
