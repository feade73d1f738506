// Speed of the DANFE conference, printed as a ratio against a baseline (not part of the tests): 50
// typed notes of 60 items each, two instalments a note, under key 5.
//   BM_DanfeConferencia50x60  the conference report `Relatorio` of the 50 notes laid out into a capture
//                             (the notes reopened, per note the instalments and the items reopened by
//                             its band events, every page placed)
//   BM_DanfeConferenciaSqlite baseline: the report's three statements as the screen holds them,
//                             translated once by the engine, prepared once on its own SQLite connection
//                             over the same file and stepped with every column read: the notes once,
//                             the instalments and the items per note
// Aim: the report at most 2x its baseline.

#include "bench/host.h"
#include "bench/linhassqlite.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "edoc/U_eDoc.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "platform/printing/report.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

using namespace zorda::edoc;

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kNotas = 50;
constexpr int kItens = 60;
constexpr int kParcelas = 2;

struct Fabrica {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  TF_eDoc* form = nullptr;

  void exec(const QString& sql) { host.execute(sql); }

  Fabrica() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("conferencia.db"));
    zorda::database::createDatabaseFromTemplate(path, false);
    zorda::bench::conectaHost(host, path, app, scope);

    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, UF, CIDADE, ENDERECO, NUMERO,"
                        " BAIRRO, CEP, FONE) VALUES (1, 'Empresa 1 Ltda', 'Empresa 1', '11.222.333/0001-81', 'SP', 'Cidade', 'Rua A', '10',"
                        " 'Centro', '01001000', '1133334444')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, CASA_DECIMAL_QUANTIDADE_NFE) VALUES (1, 1, 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, HORARIO_SAIDA) VALUES (100, 1, '08:30:00')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ENDERECO, CIDADE, UF)"
                        " VALUES (1, 'Transportes Rapidos', '22333444000181', 'Rodovia 1', 'Cidade', 'SP')"));
    host.startTransaction();
    for (int n = 1; n <= kNotas; ++n) {
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, SERIE, ESPECIE,"
                          " NUMERO_DOCUMENTO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, TIPO_DOCUMENTO, ORIGEM, SEQUENCIAL_NOTA,"
                          " SEQUENCIAL_ROMANEIO, SEQUENCIAL_TRANSPORTADORA, MODALIDADE_FRETE, NOME_DEST, DEST_CNPJ, DEST_LOGRADOURO,"
                          " DEST_NUMERO, DEST_BAIRRO, DEST_CEP, DEST_MUNICIPIO, DEST_UF, DEST_IE, VALOR_BC_ICMS, VALOR_ICMS,"
                          " VALOR_PRODUTOS, VALOR_TOTAL, PESO_LIQUIDO, PESO_BRUTO, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES,"
                          " INFORMACOES_COMPLEMENTARES) VALUES (%1, 1, 'D', 1, '1', 'NFE', %1, SYSDATE, SYSDATE, 1, 'A', %1, 100, 1, 0,"
                          " 'Cliente %1', '22333444000181', 'Rua do Cliente', '%1', 'Bairro', '16010000', 'Aracatuba', 'SP',"
                          " '123456789', 7200, 864, 7200, 7200, 600, 620, 60, 'CAIXA', 'Pedido %1')")
               .arg(n));
      for (int i = 1; i <= kItens; ++i)
        exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO,"
                            " INFORMACOES_ADICIONAIS, NCM, CFOP, UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, CST_ICMS,"
                            " VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES (%1, %2, '%3', 'PRODUTO %3', 'LOTE %3', '02013000',"
                            " '5101', 'KG', 10, 12, 120, '000', 120, 12, 14.4)")
                 .arg(n * 1000 + i)
                 .arg(n)
                 .arg(i));
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, ORIGEM,"
                          " ID_NOTA_FISCAL) VALUES (%1, %1, 1, 100, 'A', %1)")
               .arg(n));
      for (int p = 1; p <= kParcelas; ++p) {
        const int t = n * 10 + p;
        exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, NUMERO_TITULO, VALOR,"
                            " DATA_VENCIMENTO) VALUES (%1, %2, '%2-%3', 3600, SYSDATE + %3 * 30)")
                 .arg(t)
                 .arg(n)
                 .arg(p));
        exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,"
                            " SEQUENCIAL_NOTA_SAIDA) VALUES (%1, %1, %2)")
                 .arg(t)
                 .arg(n));
      }
    }
    host.commit();
    // The notes under key 5 of the host's connection, as the preview leaves them.
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 5, ID_NOTA_FISCAL FROM ZORDA_NFE.NOTA_FISCAL"));
    form = zorda::ui::create<TF_eDoc>(&app);
    F_eDoc = form;
    form->montarRelatorioConferencia();
  }
};

Fabrica* g_fabrica = nullptr;

void BM_DanfeConferencia50x60(benchmark::State& state) {
  zorda::printing::ReportCapture captura;
  qsizetype paginas = 0;
  for (auto _ : state) {
    captura.jobs.clear();
    g_fabrica->form->exibirDanfeConferencia(false, true);
    paginas = captura.jobs.isEmpty() ? 0 : captura.jobs.first().pages.pages.size();
  }
  if (paginas < kNotas)
    state.SkipWithError("the conference laid out fewer pages than notes");
  state.counters["paginas"] = double(paginas);
}

// One statement of the report on raw SQLite: translated once by the engine, prepared once on the owner
// session's own connection over the same file, the note's id bound at each run.
class Bruto {
 public:
  Bruto(ora::EngineSession& es, const QString& oracle) {
    const auto t = es.translate(oracle);
    nomes_ = t->parameterNames;
    const QByteArray sql = t->sqlite.back().toUtf8();
    if (sqlite3_prepare_v2(es.connection(), sql.constData(), -1, &st_, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "edoc_conferencia_bench: %s\n%s\n", sqlite3_errmsg(es.connection()), sql.constData());
      sqlite3_finalize(st_);
      st_ = nullptr;
    }
  }
  Bruto(const Bruto&) = delete;
  Bruto& operator=(const Bruto&) = delete;
  ~Bruto() { sqlite3_finalize(st_); }
  bool ok() const { return st_ != nullptr; }
  int run(qint64 nota = 0) {
    for (int i = 0; i < nomes_.size(); ++i)
      if (nomes_.at(i).compare(QLatin1String("ID_NOTA_FISCAL"), Qt::CaseInsensitive) == 0)
        sqlite3_bind_int64(st_, i + 1, nota);
      else
        sqlite3_bind_null(st_, i + 1);
    const int linhas = zorda::bench::leLinhasSqlite(st_);
    sqlite3_reset(st_);
    return linhas;
  }

 private:
  QStringList nomes_;
  sqlite3_stmt* st_ = nullptr;
};

void BM_DanfeConferenciaSqlite(benchmark::State& state) {
  TF_eDoc& f = *g_fabrica->form;
  auto owner = zorda::data::ConnectionRegistry::instance().engineDatabase(g_fabrica->path)->connectOwner();
  ora::EngineSession& es = ora::EngineSession::of(*owner);
  // The hand-over table is private to each connection: this one gets its own copy of key 5.
  owner->prepare(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 5, ID_NOTA_FISCAL FROM ZORDA_NFE.NOTA_FISCAL"))
      ->execute();
  Bruto notas(es, f.Q_DanfeConferencia->sql().text());
  Bruto faturas(es, f.Q_DanfeConferenciaFatura->sql().text());
  Bruto itens(es, f.Q_DanfeConferenciaItem->sql().text());
  if (!notas.ok() || !faturas.ok() || !itens.ok()) {
    state.SkipWithError("a statement of the report did not prepare on SQLite");
    return;
  }
  int linhas = 0;
  for (auto _ : state) {
    linhas = 0;
    if (notas.run() != kNotas)
      state.SkipWithError("SQLite read another number of notes");
    for (int n = 1; n <= kNotas; ++n) {
      faturas.run(n);
      linhas += itens.run(n);
    }
  }
  if (linhas != kNotas * kItens)
    state.SkipWithError("SQLite read another number of items");
}

BENCHMARK(BM_DanfeConferencia50x60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DanfeConferenciaSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  Fabrica fabrica;
  g_fabrica = &fabrica;
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "DANFE conference, 50 notes of 60 items / its statements on raw SQLite", "BM_DanfeConferencia50x60",
             "BM_DanfeConferenciaSqlite", "<= 2x");
  program.finish();
  fabrica.form->Free();
  return 0;
}
