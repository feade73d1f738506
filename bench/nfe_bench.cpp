// Speed of the NF-e text file of the billing run, printed as a ratio against a baseline (not part of
// the tests): 200 billed invoices of 30 items each, with two titles and one tax row.
//   BM_ArquivoNFe200x30   gerarNFe of kind "F" over the 200 invoices: selection, header, items,
//                         titles and additional lines, the records, the log rows and the file
//   BM_InstrucoesBare     baseline: the same header, item, title and additional-line statements,
//                         each prepared once, opened per invoice and read through, plus one log row
//                         per invoice and writing a file of the same size
// Aim: the file at most 1.3x the baseline.

#include "bench/host.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"
#include "edoc/nfe/U_NFe.h"
#include "edoc/nfe/U_NFe_sql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;
using namespace zorda::printing::nfe;

constexpr int kNotas = 200;
constexpr int kItens = 30;

// Every box answered with OK, no modal form shown.
class Respostas : public zorda::ui::MessageService {
 public:
  Respostas() : anterior_(install(this)) {}
  ~Respostas() override { install(anterior_); }
  int message(const zorda::ui::MessageRequest&) override { return zorda::ui::mrOk; }
  bool inputQuery(const QString&, const QString&, QString&, bool) override { return false; }
  bool fileDialog(const zorda::ui::FileDialogRequest&, QStringList&) override { return false; }
  int showModal(zorda::ui::TForm&) override { return zorda::ui::mrOk; }
  void setClipboardText(const QString&) override {}
  QString clipboardText() override { return QString(); }
  void beep() override {}

 private:
  MessageService* anterior_;
};

struct Fabrica {
  QTemporaryDir dir;
  QTemporaryDir pasta;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  qint64 tamanho = 0;

  void exec(const QString& sql) { host.execute(sql); }

  Fabrica() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("nfe.db"));
    zorda::database::createDatabaseFromTemplate(path, false);
    zorda::bench::conectaHost(host, path, app, scope);
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'SAO PAULO', 'SP', 3550308)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001-000', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO,"
                        " UF, CEP, FONE, RAMO_ATIVIDADE) VALUES (1, 'Frigorífico', '12.345.678/0001-95', '123456789110', 'Rua A', '1',"
                        " 'Centro', 'SP', '01001-000', '1133334444', 'FRIG')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, TIPO_PESSOA, CGC, UF, ENDERECO, BAIRRO, CEP)"
                        " VALUES (10, 'Mercado', 'J', '98.765.432/0001-98', 'SP', 'Av. B', 'Jardim', '01001-000')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, VERSAO_XML_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR,"
                        " PASTA_DESTINO_NFE, IMPRIME_DANFE_CONFERENCIA, UTILIZA_NFE) VALUES (1, '2.00', 2, 2, '%1', 0, 1)")
             .arg(pasta.path()));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF) VALUES (30, 'T', '11.222.333/0001-81', 'SP')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SITUACAO) VALUES (900, 1, 'F')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM)"
                        " VALUES (7, 'A', '0201.30.00')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, ID_CLASSIFICACAO_FISCAL)"
                        " VALUES (1, 101, 'Picanha', 'KG', 7)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (5, 'Vendedor')"));
    host.startTransaction();
    for (int n = 1; n <= kNotas; ++n) {
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                          " SITUACAO) VALUES (%1, %1, 1, 10, 900, 'F')")
               .arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SERIE,"
                          " DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE,"
                          " SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, OBSERVACOES) VALUES (%1, %1, %1, 1, '1', SYSDATE, SYSDATE, 3600,"
                          " 3600, 'I', 900, 10, 30, 'C', 'Obs')")
               .arg(n));
      for (int i = 1; i <= kItens; ++i)
        exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                            " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, PESO, CODIGO_NATUREZA_OPERACAO,"
                            " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS, CST_PIS, VALOR_PIS, CST_COFINS,"
                            " VALOR_COFINS) VALUES (%1, %2, 1, 101, 10, 12, 'P', 10, 5101, '000', 12, 120, 14.4, '01', 1.98, '01', 9.12)")
                 .arg(n * 100 + i)
                 .arg(n));
      for (int t = 1; t <= 2; ++t) {
        exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, CODIGO_CLIENTE,"
                            " DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_REPRESENTANTE) VALUES (%1, 1, '%2-%3', 10, SYSDATE, SYSDATE + 30 * %3, 1800, 5)")
                 .arg(n * 10 + t)
                 .arg(n)
                 .arg(t));
        exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                            " SEQUENCIAL_NOTA_SAIDA) VALUES (%1, %2, %2)")
                 .arg(n * 10 + t)
                 .arg(n));
      }
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                          " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (%1, 1, 1, 1, 5101, 3600, 12, 432)")
               .arg(n));
    }
    host.commit();
  }
};

Fabrica* g_fabrica = nullptr;

void BM_ArquivoNFe200x30(benchmark::State& state) {
  Respostas respostas;
  for (auto _ : state) {
    auto* f = zorda::ui::create<TF_NFe>(&g_fabrica->app);
    F_NFe = f;
    TNronf n{};
    for (int i = 1; i <= kNotas; ++i)
      n[i] = i;
    f->gerarNFe(n, kNotas, QStringLiteral("F"), -1, 1);
    g_fabrica->tamanho = QFile(f->arquivoGerado).size();
    f->Free();
  }
}

void BM_InstrucoesBare(benchmark::State& state) {
  const auto nova = [](const char* sql) {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql));
    q->prepare();
    return q;
  };
  auto cabecalho = nova(sql::kCabecalhoFaturamento);
  auto itens = nova(sql::kItemFaturamento);
  auto titulos = nova(sql::kTituloFaturamento);
  auto adicional = nova(sql::kInfCpl);
  auto log = zorda::framework::novaQuery(QStringLiteral("BEGIN UPDATE ZORDA_MAT.ARQUIVO_TEXTO_NFE SET NFE = :NFE WHERE SEQUENCIAL_NOTA_SAIDA = :S; END;"));
  const auto le = [](zorda::data::Query& q) {
    q.close();
    q.open();
    qint64 bytes = 0;
    for (q.first(); !q.eof(); q.next())
      for (int f = 0; f < q.fieldCount(); ++f)
        bytes += q.field(f).asString().size();
    return bytes;
  };
  const QByteArray bloco(std::max<qint64>(g_fabrica->tamanho, 1), 'x');
  for (auto _ : state) {
    zorda::framework::LimpaClausulaIn(1);
    for (int n = 1; n <= kNotas; ++n)
      zorda::framework::InsereClausulaIn(1, n);
    le(*cabecalho);
    for (int n = 1; n <= kNotas; ++n) {
      itens->paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setAsInteger(n);
      benchmark::DoNotOptimize(le(*itens));
      titulos->paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setAsInteger(n);
      titulos->paramByName(QStringLiteral("NFAT")).setAsString(QString::number(n));
      benchmark::DoNotOptimize(le(*titulos));
      adicional->paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setAsInteger(n);
      adicional->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(1);
      adicional->paramByName(QStringLiteral("TPNF")).setAsString(QStringLiteral("F"));
      benchmark::DoNotOptimize(le(*adicional));
      log->paramByName(QStringLiteral("S")).setAsInteger(n);
      log->paramByName(QStringLiteral("NFE")).setAsString(QString::fromLatin1(bloco.left(int(bloco.size() / kNotas))));
      log->execSql();
    }
    QFile arquivo(QDir(g_fabrica->pasta.path()).filePath(QStringLiteral("base.txt")));
    arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    arquivo.write(bloco);
    arquivo.close();
  }
}

BENCHMARK(BM_ArquivoNFe200x30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstrucoesBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  Fabrica fabrica;
  g_fabrica = &fabrica;
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "NF-e text file, 200 invoices of 30 items / the same statements bare", "BM_ArquivoNFe200x30",
             "BM_InstrucoesBare", "<= 1.3x");
  program.finish();
  return 0;
}
