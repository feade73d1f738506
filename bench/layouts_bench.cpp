// Speed of the outgoing-invoice layouts, printed as ratios against baselines (not part of the tests):
// 200 invoices handed over under key 0 and laid out in preview (every invoice draws its number under
// the sequence lock and rolls it back, so each run is the same).
//   BM_Sorvalde200      the Sorvalde layout, invoices of 20 item rows, every page into the capture
//   BM_Continuo200      the Continuo layout, invoices of 60 item rows (three sheets each, carried)
//   BM_StatementsBare   baseline: the statements the layout runs per invoice (lock and number in the
//                       invoice's transaction, titles, items, observations, the connection's company
//                       and its sales parameters, freight, ICMS summary, the price-list setting and the
//                       price per item, NCM, driver), opened
//                       bare in a loop on the same connection; BM_StatementsBareContinuo the same over
//                       the Continuo invoices (the freight price twice, as that form opens it)
//   BM_StatementsRawSqliteContinuo  baseline: the same statements over the Continuo invoices (the
//                       price per item among them) translated once by the engine and stepped on raw
//                       SQLite (the engine's own connection to the same file, where its functions
//                       live), each row's columns read, the invoice's transaction begun and rolled back
//   BM_AvulsaContinuo200  the standalone Continuo form, 200 standalone invoices of 30 lines with
//                       two-slice descriptions (60 item-area lines: three forms each, carried), reprints
//                       (already printed: no post-print block), every page into the capture
//   BM_StatementsRawSqliteAvulsa  baseline: the statements that form runs (company pre-query and
//                       header once; titles, items, ICMS-group observations, tax summary and
//                       classifications per invoice) translated once by the engine and stepped on raw
//                       SQLite over the same file, each row's columns read
// Aim: each layout at most 1.5x its baseline.

#include "bench/host.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "billing/screen/U_Faturamento.h"
#include "billing/invoices/U_nota_faturada.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/query.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/session_internal.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Continuo.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"
#include "printing/layouts/standalone/avulsa_sql.h"
#include "platform/printing/rdprint.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace zorda::billing;

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kNotas = 200;
constexpr int kItens = 20;
constexpr int kItensContinuo = 60;     // 25 + 24 + 11: three sheets
constexpr int kPrimeiraContinuo = 1001;  // the Continuo invoices' keys
constexpr int kPrimeiraAvulsa = 3001;    // the standalone invoices' keys
constexpr int kLinhasAvulsa = 30;

struct Fabrica {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  TF_Faturamento* form = nullptr;
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;

  void exec(const QString& sql) { host.execute(sql); }

  Fabrica() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("layouts.db"));
    zorda::database::createDatabaseFromTemplate(path, false);
    zorda::bench::conectaHost(host, path, app, scope);

    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO, TABELA_PAUTA) VALUES ('R', 0, 7)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, SIF) VALUES (1, 'Empresa 1', 'FRIG', '1234')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, IMPRIME_FRETE_NOTA, PERCENTUAL_BASE) VALUES (1, 0, 0, 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) SELECT 1, 'Faturista', USER FROM DUAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, ESPECIE) VALUES (1, 'Venda', '1', 'NF')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'LONDRINA', 'PR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC, TIPO_PESSOA, UF, ENDERECO, BAIRRO, CEP, ID_CIDADE)"
                        " VALUES (1, 'Cliente Um', '12.345.678/0001-95', 'J', 'PR', 'RUA A, 1', 'CENTRO', '86000-000', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (5101, 'VENDA', 'S')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 1000)"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (2, 'MOTORISTA')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO, CODIGO_MOTORISTA)"
                        " VALUES (100, 1, TRUNC(SYSDATE), 'A', 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " SEQUENCIAL_ROMANEIO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (1, 1, 1, 1, 100, 'F', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE_FATURAR) VALUES (1, 1, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (1, 'A', '02023000')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('PR', 'Parana', 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS) VALUES (1, 1, 1, 3, '000', 12)"));
    for (int p = 1; p <= kItensContinuo; ++p) {
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                          " SEQUENCIAL_GRUPO_ICMS, ID_CLASSIFICACAO_FISCAL) VALUES (%1, %1, 'PRODUTO %1', 'KG', 1, 1)").arg(p));
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (7, %1, 30)").arg(p));
    }
    host.startTransaction();
    for (int n = 1; n <= kNotas; ++n) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                          " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE, SERIE, DATA_EMISSAO,"
                          " DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, TIPO_FRETE) VALUES (%1, %1, 1, 100, 1, 'G', 'A', 1, 1, 'NF',"
                          " '1', TRUNC(SYSDATE), TRUNC(SYSDATE), 400, 400, 0, 'C')").arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                          " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (%1, 1, 1, 1, 5101, 400, 12, 48)").arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(n));
      for (int p = 1; p <= kItens; ++p)
        exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                            " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (%1, %2, %3, %3, 1, 20, 1)")
                 .arg(n * 100 + p).arg(n).arg(p));
    }
    for (int n = kPrimeiraContinuo; n < kPrimeiraContinuo + kNotas; ++n) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                          " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE, SERIE, DATA_EMISSAO,"
                          " DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, TIPO_FRETE) VALUES (%1, %1, 1, 100, 1, 'G', 'A', 1, 1, 'NF',"
                          " '1', TRUNC(SYSDATE), TRUNC(SYSDATE), 1200, 1200, 0, 'C')").arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                          " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (%1, 1, 1, 1, 5101, 1200, 12, 144)").arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                          " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) SELECT %1 * 100 + SEQUENCIAL_PRODUTO, %1, SEQUENCIAL_PRODUTO,"
                          " CODIGO_PRODUTO, 1, 20, 1 FROM ZORDA_VEN.PRODUTO")
               .arg(n));
    }
    // The standalone invoices: client 2 with its entity, 30 lines of two description slices each,
    // two titles and one tax row.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ENDERECO, NUMERO, BAIRRO, CIDADE, UF,"
                        " CEP, RG_INSCRICAO, FONE) VALUES (2, 2, 'MERCADO AVULSO LTDA', 'RUA B', '2', 'CENTRO', 'LONDRINA', 'PR',"
                        " '86000-000', '9012345678', '(43) 3333-4444')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, CGC, TIPO_PESSOA, UF)"
                        " VALUES (2, 'AVULSO', 'MERCADO AVULSO LTDA', 2, '12345678000195', 'J', 'PR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO) VALUES (1, 'DUPLICATA')"));
    for (int n = kPrimeiraAvulsa; n < kPrimeiraAvulsa + kNotas; ++n) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, ORIGEM,"
                          " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE, SERIE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS,"
                          " VALOR_TOTAL, FRETE, TIPO_FRETE, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO,"
                          " OBSERVACOES_CORPO) VALUES (%1, %1, 1, 'I', 'M', 2, 1, 'NF', '1', TRUNC(SYSDATE), TRUNC(SYSDATE), 900,"
                          " 950, 50, 'C', 30, 'CAIXAS', 310, 300, 'ENTREGAR PELA MANHA')").arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                          " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (%1, 1, 1, 1, 5101, 900, 12, 108)").arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
                          " DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, CODIGO_SITUACAO_TRIBUTARIA,"
                          " CODIGO_UNIDADE_MEDIDA) SELECT %1 * 100 + CODIGO_PRODUTO, %1, CODIGO_PRODUTO,"
                          " 'CARNE BOVINA RESFRIADA EM PECAS EMBALADA A VACUO PARA O VAREJO', 1, 1, 30, 30, 12, '000', 'KG'"
                          " FROM ZORDA_VEN.PRODUTO WHERE CODIGO_PRODUTO <= %2").arg(n).arg(kLinhasAvulsa));
      for (int t = 1; t <= 2; ++t) {
        exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
                            " DATA_VENCIMENTO, VALOR, SEQUENCIAL_ESPECIE_TITULO) VALUES (%1, 1, '%2-%3', TRUNC(SYSDATE) + %4, 475, 1)")
                 .arg(n * 10 + t).arg(n).arg(t).arg(28 * t));
        exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                            " VALUES (%1, %2)").arg(n * 10 + t).arg(n));
      }
    }
    host.commit();

    form = zorda::ui::create<TF_Faturamento>(&app);
    form->Show();
    form->cbPendentes->setChecked(true);
    form->cbAptosFaturar->setChecked(true);
    form->cbFaturados->setChecked(true);
    form->cbAutorizados->setChecked(true);
    form->b_executaClick(form);
    form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100);
    F_Nota_Faturada->Show();
    F_Nota_Faturada->RDprint.OpcoesPreview.Preview = true;
  }
};

Fabrica* g_fabrica = nullptr;

// The invoices handed over under key 0: 200 from `primeira` on.
void chave0(int primeira) {
  Fabrica& f = *g_fabrica;
  f.host.startTransaction();
  f.exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
  f.exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA"
                        " WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN %1 AND %2")
             .arg(primeira)
             .arg(primeira + kNotas - 1));
  f.host.commit();
}

// The capture shares its pages with the document the layout built: in production that document is
// freed inside the layout's call once it has been sent, so freeing the pages stays in the timing.
// Only the preview's records are the benchmark's own.
void limpaCaptura(benchmark::State& state) {
  g_fabrica->captura.clear();
  state.PauseTiming();
  g_fabrica->dialogos.matrixPreviews.clear();
  g_fabrica->dialogos.matrixPreviewButtons.clear();
  state.ResumeTiming();
}

void BM_Sorvalde200(benchmark::State& state) {
  chave0(1);
  for (auto _ : state) {
    zorda::layouts::saida::ImprimeNotaSaidaGorvantSorvalde(&F_Nota_Faturada);
    limpaCaptura(state);
  }
}

void BM_Continuo200(benchmark::State& state) {
  chave0(kPrimeiraContinuo);
  for (auto _ : state) {
    zorda::layouts::saida::ImprimeNotaSaidaGorvantContinuo(&F_Nota_Faturada);
    limpaCaptura(state);
  }
}

// `freteDuasVezes`: the Continuo form opens the freight price for its freight line and again with the
// sales parameters, as its steps say; the Sorvalde form once.
void statementsBare(benchmark::State& state, bool freteDuasVezes) {
  TF_Nota_Faturada& f = *F_Nota_Faturada;
  auto abre = [](zorda::data::Query& q, const char* param, const QVariant& v) {
    q.close();
    q.paramByName(QLatin1String(param)).setValue(v);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
    }
  };
  for (auto _ : state) {
    auto notas = zorda::framework::novaQuery(f.sql_impressao +
                                             QStringLiteral("\n AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM"
                                                            " ZORDA.CLAUSULA_IN WHERE CHAVE = 0)\n ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    notas->open();
    auto itens = zorda::framework::novaQuery(f.Q_Item_Nota_Frig.sql().text());
    auto obs = zorda::framework::novaQuery(f.Q_Observacao_MetodoC.sql().text());
    auto ncm = zorda::framework::novaQuery(QStringLiteral(
        "SELECT DISTINCT CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM FROM ZORDA_FIS.CLASSIFICACAO_FISCAL CF, ZORDA_VEN.PRODUTO P,"
        " ZORDA_VEN.ITEM_SAIDA_PRODUTO NS WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"
        " AND P.SEQUENCIAL_PRODUTO = NS.SEQUENCIAL_PRODUTO AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"));
    auto maximo = zorda::framework::novaQuery(QStringLiteral(
        "Select Max(sequencia_nota) + 1 proxima_nota from zorda_mat.nota_saida_sequencia where codigo_empresa = :empresa"));
    auto trava = zorda::framework::novaQuery(
        QStringLiteral("Begin \nlock table zorda_mat.nota_saida_sequencia in exclusive mode; \nEnd; "));
    auto pauta = zorda::framework::novaQuery(QStringLiteral("SELECT tabela_pauta FROM ZORDA.CONFIG_ZORDA"));
    auto empresa = zorda::framework::novaQuery(QStringLiteral("select ZORDA.PKG_ZORDA.Get_Empresa EMPRESA from dual"));
    auto motorista = zorda::framework::novaQuery(QStringLiteral(
        "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_MOTORISTA, F.NOME as NOME_MOTORISTA FROM ZORDA_VEN.ROMANEIO R,"
        " ZORDA_RH.FUNCIONARIO F WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    zorda::data::Connection* conexao = notas->connection();
    for (notas->first(); !notas->eof(); notas->next()) {
      const QVariant seq = notas->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
      // The number is drawn under the sequence lock, in a transaction the preview rolls back.
      conexao->startTransaction();
      trava->execSql();
      abre(*maximo, "empresa", 1);
      abre(f.Q_Fatura, "Sequencial_Nota_Saida", seq);
      abre(*itens, "sequencial_nota_saida", seq);
      abre(*obs, "sequencial_nota_saida", seq);
      // The sales parameters of the connection's company.
      empresa->close();
      empresa->open();
      abre(f.Q_Parametros, "CODIGO_EMPRESA", empresa->fieldByName(QStringLiteral("EMPRESA")).value());
      f.Q_Frete.close();
      f.Q_Frete.paramByName(QStringLiteral("tipo_frete")).setAsString(QStringLiteral("1"));
      abre(f.Q_Frete, "SEQUENCIAL_NOTA_SAIDA", seq);
      if (freteDuasVezes)
        abre(f.Q_Frete, "SEQUENCIAL_NOTA_SAIDA", seq);
      abre(f.Q_Resumo, "Sequencial_nota_saida", seq);
      pauta->close();
      pauta->open();
      for (itens->first(); !itens->eof(); itens->next()) {
        f.Q_VerificaPauta.close();
        f.Q_VerificaPauta.paramByName(QStringLiteral("Sequencial_Tabela_Preco")).setAsInteger(7);
        abre(f.Q_VerificaPauta, "Sequencial_Produto", itens->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
      }
      abre(*ncm, "SEQ_NOTA", seq);
      abre(*motorista, "SEQUENCIAL_ROMANEIO", notas->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value());
      conexao->rollback();
    }
  }
}

void BM_StatementsBare(benchmark::State& state) {
  chave0(1);
  statementsBare(state, false);
}

void BM_StatementsBareContinuo(benchmark::State& state) {
  chave0(kPrimeiraContinuo);
  statementsBare(state, true);
}

// One statement of the layout, translated by the engine and prepared on its SQLite connection.
struct Bruto {
  sqlite3_stmt* st = nullptr;
  QStringList nomes;  // the Oracle binds, by their SQLite index
};

Bruto prepara(ora::EngineSession& es, const QString& oracle) {
  const auto t = es.translate(oracle);
  Bruto b;
  b.nomes = t->parameterNames;
  const QByteArray sql = t->sqlite.back().toUtf8();
  if (sqlite3_prepare_v2(es.connection(), sql.constData(), -1, &b.st, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "layouts_bench: %s\n%s\n", sqlite3_errmsg(es.connection()), sql.constData());
  return b;
}

// Binds the values by name (upper case), steps to the end reading every column; the rows.
int passa(const Bruto& b, const std::vector<std::pair<QString, QVariant>>& valores) {
  sqlite3_stmt* st = b.st;
  if (!st)
    return 0;
  sqlite3_reset(st);
  for (int i = 0; i < b.nomes.size(); ++i)
    for (const auto& [nome, v] : valores)
      if (b.nomes.at(i) == nome) {
        if (v.typeId() == QMetaType::QString) {
          const QByteArray t = v.toString().toUtf8();
          sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
          sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
      }
  int linhas = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    ++linhas;
    for (int c = 0, n = sqlite3_column_count(st); c < n; ++c)
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
        case SQLITE_TEXT:
          benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)));
          break;
        default: break;
      }
  }
  return linhas;
}

void BM_StatementsRawSqliteContinuo(benchmark::State& state) {
  chave0(kPrimeiraContinuo);
  TF_Nota_Faturada& f = *F_Nota_Faturada;
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(g_fabrica->path);
  auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  // The hand-over table is private to each connection: this one gets its own copy of the keys.
  auto chaves0 = owner->prepare(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA"
                                               " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN %1 AND %2")
                                    .arg(kPrimeiraContinuo)
                                    .arg(kPrimeiraContinuo + kNotas - 1));
  chaves0->execute();
  const Bruto notas = prepara(es, f.sql_impressao + QStringLiteral("\n AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM"
                                                                  " ZORDA.CLAUSULA_IN WHERE CHAVE = 0)\n ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
  const Bruto maximo = prepara(es, QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota from zorda_mat.nota_saida_sequencia"
                                                  " where codigo_empresa = :empresa"));
  const Bruto fatura = prepara(es, f.Q_Fatura.sql().text());
  const Bruto itens = prepara(es, f.Q_Item_Nota_Frig.sql().text());
  const Bruto obs = prepara(es, f.Q_Observacao_MetodoC.sql().text());
  const Bruto empresa = prepara(es, QStringLiteral("select ZORDA.PKG_ZORDA.Get_Empresa EMPRESA from dual"));
  const Bruto parametros = prepara(es, f.Q_Parametros.sql().text());
  const Bruto frete = prepara(es, f.Q_Frete.sql().text());
  const Bruto resumo = prepara(es, f.Q_Resumo.sql().text());
  const Bruto pauta = prepara(es, QStringLiteral("SELECT tabela_pauta FROM ZORDA.CONFIG_ZORDA"));
  const Bruto precoDePauta = prepara(es, f.Q_VerificaPauta.sql().text());
  const Bruto ncm = prepara(es, QStringLiteral(
      "SELECT DISTINCT CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM FROM ZORDA_FIS.CLASSIFICACAO_FISCAL CF, ZORDA_VEN.PRODUTO P,"
      " ZORDA_VEN.ITEM_SAIDA_PRODUTO NS WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"
      " AND P.SEQUENCIAL_PRODUTO = NS.SEQUENCIAL_PRODUTO AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"));
  const Bruto motorista = prepara(es, QStringLiteral(
      "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_MOTORISTA, F.NOME as NOME_MOTORISTA FROM ZORDA_VEN.ROMANEIO R,"
      " ZORDA_RH.FUNCIONARIO F WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  // The invoices' keys, read once: the loop steps the invoice statement and takes the keys in its order.
  std::vector<qint64> chaves;
  for (int n = kPrimeiraContinuo; n < kPrimeiraContinuo + kNotas; ++n)
    chaves.push_back(n);
  sqlite3* c = es.connection();
  int linhasDeItens = 0;
  for (auto _ : state) {
    const int lidas = passa(notas, {});
    if (lidas != kNotas)
      state.SkipWithError("wrong invoice count");
    for (const qint64 seq : chaves) {
      const QVariant s = seq;
      sqlite3_exec(c, "BEGIN", nullptr, nullptr, nullptr);
      passa(maximo, {{QStringLiteral("EMPRESA"), 1}});
      passa(fatura, {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), s}});
      linhasDeItens = passa(itens, {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), s}});
      passa(obs, {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), s}});
      passa(empresa, {});  // the sales parameters are the connection's company's
      passa(parametros, {{QStringLiteral("CODIGO_EMPRESA"), 1}});
      // The freight price for the freight line, then again with the sales parameters.
      for (int vez = 0; vez < 2; ++vez)
        passa(frete, {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), s}, {QStringLiteral("TIPO_FRETE"), QStringLiteral("1")}});
      passa(resumo, {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), s}});
      passa(pauta, {});
      // The price list's price of each item row's product (every invoice holds products 1 to 60).
      for (int produto = 1; produto <= kItensContinuo; ++produto)
        passa(precoDePauta, {{QStringLiteral("SEQUENCIAL_PRODUTO"), produto}, {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), 7}});
      passa(ncm, {{QStringLiteral("SEQ_NOTA"), s}});
      passa(motorista, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), 100}});
      sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  if (linhasDeItens != kItensContinuo)
    state.SkipWithError("wrong item count");
  for (const Bruto* b : {&notas, &maximo, &fatura, &itens, &obs, &empresa, &parametros, &frete, &resumo, &pauta, &precoDePauta, &ncm, &motorista})
    sqlite3_finalize(b->st);
}

// The standalone Continuo form over the 200 standalone invoices, as the host calls it: its screen as
// owner, a matrix printer whose set-up the scripted dialogs confirm, every page into the capture.
void BM_AvulsaContinuo200(benchmark::State& state) {
  chave0(kPrimeiraAvulsa);
  struct Tela : zorda::ui::TComponent {
    using zorda::ui::TComponent::TComponent;
    const char* className() const override { return "TF_Nota_Avulsa"; }
  } owner(nullptr, QStringLiteral("F_Nota_Avulsa"));
  zorda::printing::TRDprint rd;
  for (auto _ : state) {
    zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantContinuo(&owner, &rd);
    // Checking the pages is the benchmark's own work; freeing them is the form's (the capture shares
    // them with the document the form built, which production frees once it has been sent).
    state.PauseTiming();
    if (g_fabrica->captura.documents().size() != 1 || g_fabrica->captura.documents().at(0).document.pages.size() != 3 * kNotas)
      state.SkipWithError("wrong page count");
    state.ResumeTiming();
    g_fabrica->captura.clear();
  }
}

void BM_StatementsRawSqliteAvulsa(benchmark::State& state) {
  chave0(kPrimeiraAvulsa);
  namespace sql = zorda::layouts::avulsa::sql;
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(g_fabrica->path);
  auto owner = db->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  auto chaves0 = owner->prepare(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA"
                                               " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN %1 AND %2")
                                    .arg(kPrimeiraAvulsa)
                                    .arg(kPrimeiraAvulsa + kNotas - 1));
  chaves0->execute();
  // The header as the frame gives it to the Continuo form (its default traits).
  const QString cabecalho = QString::fromUtf8(sql::cabecalho())
                                .arg(QStringLiteral("VALOR_ICMS_SUBSTITUICAO"), QStringLiteral("'O PROPRIO'"),
                                     QStringLiteral("ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"));
  const Bruto empresa = prepara(es, QString::fromUtf8(sql::empresaDaSelecao()));
  const Bruto notas = prepara(es, cabecalho);
  const Bruto titulos = prepara(es, QString::fromUtf8(sql::titulos()));
  const Bruto itens = prepara(es, QString::fromUtf8(sql::itens()));
  const Bruto grupo = prepara(es, QString::fromUtf8(sql::observacoesGrupo()));
  const Bruto resumo = prepara(es, QString::fromUtf8(sql::resumo()));
  const Bruto classificacoes = prepara(es, QString::fromUtf8(sql::classificacoes()));
  std::vector<qint64> chaves;
  for (int n = kPrimeiraAvulsa; n < kPrimeiraAvulsa + kNotas; ++n)
    chaves.push_back(n);
  int linhasDeItens = 0;
  for (auto _ : state) {
    passa(empresa, {});
    if (passa(notas, {}) != kNotas)
      state.SkipWithError("wrong invoice count");
    for (const qint64 seq : chaves) {
      const QVariant s = seq;
      passa(titulos, {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), s}});
      linhasDeItens = passa(itens, {{QStringLiteral("SEQ_NOTA"), s}});
      passa(grupo, {{QStringLiteral("SEQUENCIAL_NOTA"), s}});
      passa(resumo, {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), s}});
      passa(classificacoes, {{QStringLiteral("SEQ_NOTA"), s}});
    }
  }
  if (linhasDeItens != kLinhasAvulsa)
    state.SkipWithError("wrong item count");
  for (const Bruto* b : {&empresa, &notas, &titulos, &itens, &grupo, &resumo, &classificacoes})
    sqlite3_finalize(b->st);
}

BENCHMARK(BM_Sorvalde200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementsBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Continuo200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementsBareContinuo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementsRawSqliteContinuo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvulsaContinuo200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementsRawSqliteAvulsa)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  Fabrica fabrica;
  g_fabrica = &fabrica;
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "Sorvalde, 200 invoices of 20 rows / the same statements bare", "BM_Sorvalde200",
             "BM_StatementsBare", "<= 1.5x");
  printRatio(reporter, "Continuo, 200 invoices of 60 rows (three sheets) / the same statements bare", "BM_Continuo200",
             "BM_StatementsBareContinuo", "<= 1.5x");
  printRatio(reporter, "Continuo, 200 invoices of 60 rows (three sheets) / the same statements on raw SQLite", "BM_Continuo200",
             "BM_StatementsRawSqliteContinuo", "<= 1.5x");
  printRatio(reporter, "Standalone Continuo, 200 invoices of 30 lines (three forms) / its statements on raw SQLite",
             "BM_AvulsaContinuo200", "BM_StatementsRawSqliteAvulsa", "<= 1.5x");
  program.finish();
  fabrica.form->Free();
  return 0;
}
