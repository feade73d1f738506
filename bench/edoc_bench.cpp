// Speed of the NF-e text, printed as a ratio against a baseline (not part of the tests): a batch of
// 50 notes of 60 items each.
//   BM_TX2Lote50x60     gerarTX2NFe of every note (header, references, billing, items with their
//                       parts, payments, e-mail lines), each text stored with its note
//   BM_TagsQueriesBare  baseline: the same tags queries, each prepared once, opened per note and per
//                       item with the same parameters and read through, without the writer
//   BM_TX2CTe50x20      gerarTX2CTe of 50 CT-e carrying 20 documents each (main group, documents,
//                       vehicle, driver, e-mail line: the taker has no billing address, so three red
//                       log lines), each text stored with its CT-e; each round's log starts empty, as
//                       a send's does
//   BM_TagsCTeBare      the CT-e's tags queries, each prepared once, opened per CT-e and read (reported)
//   BM_TagsCTeSqlite    baseline: the CT-e text's statements translated by the engine and run on raw
//                       SQLite over the same file, each prepared once: per CT-e its key and version, the
//                       tags statements stepped with every column read, the log lines' three reads of
//                       the company's country and the store of its text
//   BM_TX2Nota200Impostos  gerarTX2NFe of one note of 200 items with every tax group filled (ICMS with
//                       FCP, ST and FCP-ST, withheld ST, desoneration, deferral, single-phase own,
//                       withheld and deferred, simple-regime credit, import tax, PIS and COFINS by
//                       quantity, DIFAL, the freight ICMS withheld by the recipient)
//   BM_TagsNota200Bare  baseline: the same tags queries for that note, read bare
//   BM_TX2MDFe300x40    gerarTX2MDFe of one manifest of 300 NF-e unloaded in 40 municipalities (every
//                       group, the text stored with the manifest)
//   BM_TagsMDFeSqlite   baseline: the manifest's tags statements translated by the engine and run on
//                       raw SQLite over the same file, each prepared once, stepped (the document
//                       statements once per municipality) with every column read
// Aim: each text at most 1.5x its baseline.

#include "bench/host.h"
#include "bench/linhassqlite.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_TX2CTe_sql.h"
#include "edoc/U_eDoc_TX2MDFe_sql.h"
#include "edoc/U_eDoc_TX2NFe_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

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
constexpr int kCTe = 50;
constexpr int kDocumentosCTe = 20;
constexpr int kNotaImpostos = 900;
constexpr int kItensImpostos = 200;
constexpr int kManifesto = 77;
constexpr int kDocumentosMDFe = 300;
constexpr int kMunicipiosMDFe = 40;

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
    path = dir.filePath(QStringLiteral("edoc.db"));
    zorda::database::createDatabaseFromTemplate(path, false);
    zorda::bench::conectaHost(host, path, app, scope);

    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, CIDADE) VALUES (1, 'Empresa 1',"
                        " '11.222.333/0001-81', 'SP', 'Cidade')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, VERSAO_XML_NFE, IDENTIFICACAO_AMBIENTE_NFE)"
                        " VALUES (1, 1, '4.00', 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, CODIGO_MUNICIPIO, CRT) VALUES (1, '3550308', 3)"));
    host.startTransaction();
    for (int n = 1; n <= kNotas; ++n) {
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, SERIE,"
                          " NUMERO_DOCUMENTO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, CHAVE_ACESSO, CODIGO_NUMERICO, NATUREZA_OPERACAO,"
                          " TIPO_DOCUMENTO, ORIGEM, NOME_DEST, DEST_CNPJ, DEST_UF, VALOR_BC_ICMS, VALOR_ICMS, VALOR_PRODUTOS,"
                          " VALOR_TOTAL) VALUES (%1, 1, 'D', 1, '1', %1, SYSDATE, SYSDATE, '3520121122233300018155001' ||"
                          " LPAD('%1', 9, '0') || '1123456780', '12345678', 'VENDA', 1, 'A', 'Cliente', '22333444000181', 'SP',"
                          " 7200, 864, 7200, 7200)")
               .arg(n));
      for (int i = 1; i <= kItens; ++i)
        exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP,"
                            " UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, CST_ICMS, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
                            " CST_PIS, VALOR_BC_PIS, ALIQUOTA_PIS, VALOR_PIS, CST_COFINS, VALOR_BC_COFINS, ALIQUOTA_COFINS,"
                            " VALOR_COFINS) VALUES (%1, %2, '%3', 'PRODUTO %3', '02013000', '5101', 'KG', 10, 12, 120, '000',"
                            " 120, 12, 14.4, '01', 120, 1.65, 1.98, '01', 120, 7.6, 9.12)")
                 .arg(n * 1000 + i)
                 .arg(n)
                 .arg(i));
    }
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, SERIE,"
                        " NUMERO_DOCUMENTO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, CHAVE_ACESSO, CODIGO_NUMERICO, NATUREZA_OPERACAO,"
                        " TIPO_DOCUMENTO, ORIGEM, NOME_DEST, DEST_CNPJ, DEST_UF, VALOR_BC_ICMS, VALOR_ICMS, VALOR_BC_ST, VALOR_ST,"
                        " VALOR_FCP, VALOR_FCP_ST, VALOR_FCP_ST_RET, QBCMONO, VICMSMONO, QBCMONORETEN, VICMSMONORETEN, QBCMONORET,"
                        " VICMSMONORET, VFCPUFDEST, VICMSUFDEST, VICMSUFREMET, VALOR_II, VALOR_PRODUTOS, VALOR_TOTAL, VSERV_TRANSP,"
                        " VBCRET_TRANSP, PICMSRET_TRANSP, VICMSRET_TRANSP, CFOP_RET_TRANSP, CMUNFG_RET_TRANSP)"
                        " VALUES (%1, 1, 'D', 1, '1', %1, SYSDATE, SYSDATE, '3520121122233300018155001' || LPAD('%1', 9, '0') ||"
                        " '1123456780', '12345678', 'VENDA', 1, 'A', 'Cliente', '22333444000181', 'RJ', 120000, 14400, 168000,"
                        " 19200, 2400, 3360, 2000, 20000, 24400, 20000, 19000, 20000, 24400, 2400, 9600, 0, 16800, 120000, 142560,"
                        " 1500, 1500, 12, 180, '5353', '3509502')")
             .arg(kNotaImpostos));
    for (int i = 1; i <= kItensImpostos; ++i)
      exec(QStringLiteral(
               "INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP, UNIDADE,"
               " QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, CST_ICMS, MODALIDADE_BC_ICMS, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
               " PERCENTUAL_REDUCAO_BC, VBCFCP, PFCP, VFCP, MODBCST, PMVAST, PREDBCST, VBCST, PICMSST, VICMSST, VBCFCPST, PFCPST,"
               " VFCPST, PST, VICMSSUBSTITUTO, VBCSTRET, VICMSSTRET, VBCFCPSTRET, PFCPSTRET, VFCPSTRET, VBCSTDEST, VICMSSTDEST,"
               " VICMSDESON, MOTDESICMS, INDDEDUZDESON, VICMSSTDESON, CBENEFRBC, VICMSOP, PDIF, VICMSDIF, QBCMONO, ADREMICMS,"
               " VICMSMONO, QBCMONORETEN, ADREMICMSRETEN, VICMSMONORETEN, PREDADREM, MOTREDADREM, VICMSMONOOP, PDIFMONO,"
               " VICMSMONODIF, QBCMONORET, ADREMICMSRET, VICMSMONORET, PCREDSN, VCREDICMSSN, VBC_II, VDESPADU, VII, VIOF,"
               " CST_PIS, QBCPROD_PIS, VALIQPROD_PIS, VALOR_PIS, CST_COFINS, QBCPROD_COFINS, VALIQPROD_COFINS, VALOR_COFINS,"
               " VBCUFDEST, VBCFCPUFDEST, PFCPUFDEST, PICMSUFDEST, PICMSINTER, PICMSINTERPART, VFCPUFDEST, VICMSUFDEST,"
               " VICMSUFREMET, INDESCALA, EXTIPI, PDEVOL, VIPIDEVOL, NRECOPI)"
               " VALUES (%1, %2, '%3', 'PRODUTO %3', '02013000', '6101', 'KG', 100, 6, 600, '090', 3, 600, 12, 72, 10, 600, 2,"
               " 12, 4, 40, 0, 840, 20, 96, 840, 2, 16.8, 18, 50, 500, 40, 500, 2, 10, 500, 40, 24, 9, 0, 5, 'RJ000001', 72,"
               " 33.3333, 24, 100, 1.22, 122, 100, 0.95, 95, 10, 1, 122, 40, 48.8, 100, 1.22, 122, 2.56, 15.36, 600, 15, 84,"
               " 0, '03', 100, 0.1, 10, '03', 100, 0.46, 46, 600, 600, 2, 20, 12, 100, 12, 48, 0, 'S', '01', 10, 1.5, 'R1')")
               .arg(kNotaImpostos * 1000 + i)
               .arg(kNotaImpostos)
               .arg(i));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE, UF) VALUES (1, 'Transp',"
                        " '11.222.333/0001-81', 'J', 'SP')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE, UF) VALUES (2, 'Cliente',"
                        " '22.333.444/0001-81', 'J', 'SP')"));
    for (int n = 1; n <= kCTe; ++n) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, SERIE, NUMERO_DOCUMENTO, CHAVE_ACESSO,"
                          " DATA_EMISSAO, VERSAO_MODAL, EMITENTE_ID_ENTIDADE, REMETENTE_ID_ENTIDADE, DESTINATARIO_ID_ENTIDADE,"
                          " TOMADOR_PAPEL, VALOR_PRESTACAO_SERVICO_TOTAL, VALOR_TOTAL_CARGA, ICMS_CST, VALOR_BC_ICMS, ALIQUOTA_ICMS,"
                          " VALOR_ICMS) VALUES (%1, 1, 'D', 1, '1', %1, '3520121122233300018157001' || LPAD('%1', 9, '0') ||"
                          " '1123456780', SYSDATE, '4.00', 1, 1, 2, 3, 1500, 50000, '00', 1500, 12, 180)")
               .arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, UF) VALUES (%1, %1, 'ABC1D23', 'SP')").arg(n));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (%1, %1, 'MOTORISTA',"
                          " '12345678909')").arg(n));
      for (int d = 1; d <= kDocumentosCTe; ++d)
        exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, CHAVE_ACESSO, PIN) VALUES"
                            " (%1, %2, 55, '3520122233344400015555001' || LPAD('%1', 9, '0') || '1123456780', '1')")
                 .arg(n * 100 + d)
                 .arg(n));
    }
    // One manifest: its NF-e spread over the unloading municipalities, with a seal, a driver, the CIOT
    // and a freight payment.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, FORMA_EMISSAO,"
                        " DATA_EMISSAO, MODELO_CODIGO_DOCUMENTO, TIPO_EMITENTE, TIPO_AMBIENTE, CHAVE_ACESSO, EMITENTE_CNPJ,"
                        " EMITENTE_RAZAO_SOCIAL, EMITENTE_UF, EMITENTE_UF_CODIGO_IBGE, EMITENTE_MUNICIPIO_CODIGO, VEICULO1_CODIGO,"
                        " VEICULO1_PLACA, VEICULO1_TARA, VEICULO1_UF, RNTRC, TOTAL_QUANTIDADE_NFE, TOTAL_VALOR_MERCADORIA_TRANSP,"
                        " TOTAL_UNIDADE_MEDIDA_CARGA, TOTAL_PESO_BRUTO_CARGA, UF_CARREGAMENTO_INICIAL, UF_DESCARREGAMENTO_FINAL)"
                        " VALUES (%1, 1, %1, '1', 'D', 1, SYSDATE, '58', 2, 2, '35201211222333000181580010000000771000000776',"
                        " '11222333000181', 'Empresa 1', 'SP', 35, 3550308, '10', 'ABC1D23', 8000, 'SP', '1234567', %2, 250000, '01',"
                        " 12000, 'SP', 'RJ')")
             .arg(kManifesto)
             .arg(kDocumentosMDFe));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_LOCAL_CARREGAMENTO (ID_MDFE_LOCAL_CARREGAMENTO, ID_MDFE, MUNICIPIO_CODIGO,"
                        " MUNICIPIO_NOME) VALUES (1, %1, 3550308, 'São Paulo')").arg(kManifesto));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_UF_PERCURSO (ID_MDFE_UF_PERCURSO, ID_MDFE, UF) VALUES (1, %1, 'MG')").arg(kManifesto));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_LACRE (ID_MDFE_LACRE, ID_MDFE, NUMERO_LACRE) VALUES (1, %1, 'L1')").arg(kManifesto));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, NOME, CPF) VALUES (1, %1, 'MOTORISTA',"
                        " '12345678909')").arg(kManifesto));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_CIOT (ID_MDFE_CIOT, ID_MDFE, REGISTRO_CIOT, CNPJ_RESPONSAVEL_CIOT) VALUES (1, %1,"
                        " '123456789012', '11222333000181')").arg(kManifesto));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_PAGAMENTO_FRETE (ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, VALOR_CONTRATO, TIPO_PAGAMENTO,"
                        " CHAVE_PIX) VALUES (1, %1, 2800, 0, 'pix@x.com')").arg(kManifesto));
    for (int m = 1; m <= kMunicipiosMDFe; ++m)
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (%1, 'Cidade %1', 'RJ',"
                          " %2)").arg(7000 + m).arg(3300000 + m));
    for (int d = 1; d <= kDocumentosMDFe; ++d)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID,"
                          " CHAVE_ACESSO, NUMERO_DOCUMENTO, SERIE, VALOR_TOTAL_CARGA) VALUES (%1, %2, 3, %3,"
                          " '3520121122233300018155001' || LPAD('%1', 9, '0') || '1123456780', %1, '1', 800)")
               .arg(d)
               .arg(kManifesto)
               .arg(7001 + (d - 1) % kMunicipiosMDFe));
    host.commit();
    form = zorda::ui::create<TF_eDoc>(&app);
    F_eDoc = form;
    // The status group's environment, as after "Atualiza": no middleware is asked.
    form->lblAmbiente->setText(QStringLiteral("Homologação"));
  }
};

Fabrica* g_fabrica = nullptr;

void BM_TX2Lote50x60(benchmark::State& state) {
  for (auto _ : state) {
    for (int n = 1; n <= kNotas; ++n) {
      TNFe nfe;
      nfe.id_nota = n;
      g_fabrica->form->gerarTX2NFe(nfe);
      benchmark::DoNotOptimize(nfe.NFe.size());
    }
  }
}

void tagsBare(benchmark::State& state, int primeira, int ultima, int mono) {
  zorda::data::Connection* c = &zorda::framework::DataModule_Library->Database1;
  const auto nova = [c](const QString& sql) {
    auto q = std::make_unique<zorda::data::Query>(c);
    q->sql().setText(sql);
    return q;
  };
  const auto ref = [](const char* base, char tipo) {
    return QString::fromUtf8(base).replace(QStringLiteral("'%1'"), QStringLiteral("'%1'").arg(QLatin1Char(tipo)));
  };
  auto cabecalho = nova(QString::fromUtf8(kSqlTagsNFe));
  std::vector<std::unique_ptr<zorda::data::Query>> nota;
  for (const QString& sql : {ref(kSqlTagsNFeRefComplementoEntrada, 'C'), ref(kSqlTagsNFeRefChave, 'X'),
                             ref(kSqlTagsNFeRefDevolucao, 'D'), ref(kSqlTagsNFeRefChave, 'E'), ref(kSqlTagsNFeRefChave, 'S'),
                             ref(kSqlTagsNFeRefECF, 'F'), ref(kSqlTagsNFeRefChave, 'K'), ref(kSqlTagsNFeRefNotasProdutor, 'R'),
                             ref(kSqlTagsNFeRefChave, 'Y'), QString::fromUtf8(kSqlTagsNFeDuplicatas),
                             QString::fromUtf8(kSqlTagsNFeExportacao), QString::fromUtf8(kSqlObsCont),
                             QString::fromUtf8(kSqlTagsNFeAutorizaXML)})
    nota.push_back(nova(sql));
  auto fatura = nova(QString::fromUtf8(kSqlTagsNFeFatura));
  auto itens = nova(QString::fromUtf8(kSqlTagsNFeItem));
  std::vector<std::unique_ptr<zorda::data::Query>> item;
  for (const char* sql : {kSqlTagsNFeItemDI, kSqlTagsNFeItemCredPresumido, kSqlTagsNFeItemExportacao, kSqlBuscaDrawBack,
                          kSqlDetExportIndireta, kSqlTagsNFeItemOrigemCombustivel})
    item.push_back(nova(QString::fromUtf8(sql)));
  auto cartao = nova(QString::fromUtf8(kSqlTagsNFePagamentoCartao));
  auto parte = nova(QString::fromUtf8(kSqlParteNFe));
  const auto le = [](zorda::data::Query& q, const QVariantHash& params) {
    q.close();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
      if (zorda::data::Param* p = q.params().find(it.key()))
        p->setValue(it.value());
    q.open();
    for (q.first(); !q.eof(); q.next())
      for (int f = 0; f < q.fieldCount(); ++f)
        benchmark::DoNotOptimize(q.field(f).asString());
  };
  for (auto _ : state) {
    for (int n = primeira; n <= ultima; ++n) {
      const QVariantHash p{{QStringLiteral("id_nota"), n},         {QStringLiteral("id_nota_fiscal"), n},
                           {QStringLiteral("existeCST900"), 0},    {QStringLiteral("existeCST51"), 0},
                           {QStringLiteral("existeCSTMonofasica"), mono}, {QStringLiteral("NAO_ENVIA_TRANSP"), 0},
                           {QStringLiteral("AMBIENTE"), QStringLiteral("H")}, {QStringLiteral("MODELO_DOC"), QStringLiteral("55")},
                           {QStringLiteral("EMPRESA"), 1},
                           {QStringLiteral("ENVIOU_B25C"), QStringLiteral("0")}};
      le(*cabecalho, p);
      for (auto& q : nota)
        le(*q, p);
      le(*fatura, {{QStringLiteral("id_nota"), n}, {QStringLiteral("ambiente"), 2}});
      itens->close();
      for (auto it = p.cbegin(); it != p.cend(); ++it)
        if (zorda::data::Param* prm = itens->params().find(it.key()))
          prm->setValue(it.value());
      itens->open();
      for (itens->first(); !itens->eof(); itens->next()) {
        QVariantHash pi = p;
        pi.insert(QStringLiteral("id_item_nota"), itens->fieldByName(QStringLiteral("id_item_nota")).asVariant());
        for (auto& q : item)
          le(*q, pi);
      }
      le(*cartao, p);
      le(*parte, p);
    }
  }
}

void BM_TagsQueriesBare(benchmark::State& state) { tagsBare(state, 1, kNotas, 0); }

void BM_TX2Nota200Impostos(benchmark::State& state) {
  for (auto _ : state) {
    TNFe nfe;
    nfe.id_nota = kNotaImpostos;
    g_fabrica->form->gerarTX2NFe(nfe);
    benchmark::DoNotOptimize(nfe.NFe.size());
  }
}

void BM_TagsNota200Bare(benchmark::State& state) { tagsBare(state, kNotaImpostos, kNotaImpostos, 0); }

void BM_TX2CTe50x20(benchmark::State& state) {
  for (auto _ : state) {
    // Each round is one send: its log starts empty, as the send's does.
    g_fabrica->form->RichProgresso->Clear();
    for (int n = 1; n <= kCTe; ++n) {
      TCTe cte;
      cte.id_cte = n;
      g_fabrica->form->gerarTX2CTe(cte);
      benchmark::DoNotOptimize(cte.CTe.size());
    }
  }
}

void BM_TagsCTeBare(benchmark::State& state) {
  zorda::data::Connection* c = &zorda::framework::DataModule_Library->Database1;
  std::vector<std::unique_ptr<zorda::data::Query>> qs;
  for (const QString& sql :
       {zorda::edoc::sql::tagsCTe(), zorda::edoc::sql::tagsCTeInfNFe(), zorda::edoc::sql::tagsCTeInfOutros(),
        zorda::edoc::sql::tagsCTeCompPrest(), zorda::edoc::sql::tagsCTeCarga(), zorda::edoc::sql::tagsCTeSeguro(),
        zorda::edoc::sql::cteDocAnteriorEmissor(), zorda::edoc::sql::tagsCTeDocMultimodal(),
        zorda::edoc::sql::tagsCTeComplemento(), zorda::edoc::sql::tagsCTeValePedagio(), zorda::edoc::sql::tagsCTeVeiculos(),
        zorda::edoc::sql::tagsCTeMotoristas(), zorda::edoc::sql::envEmailCTe()}) {
    auto q = std::make_unique<zorda::data::Query>(c);
    q->sql().setText(sql);
    qs.push_back(std::move(q));
  }
  for (auto _ : state) {
    for (int n = 1; n <= kCTe; ++n) {
      for (auto& q : qs) {
        q->close();
        if (zorda::data::Param* p = q->params().find(QStringLiteral("id_cte")))
          p->setValue(n);
        if (zorda::data::Param* p = q->params().find(QStringLiteral("hashCSRT")))
          p->clear();
        q->open();
        for (q->first(); !q->eof(); q->next())
          for (int f = 0; f < q->fieldCount(); ++f)
            benchmark::DoNotOptimize(q->field(f).asString());
      }
    }
  }
}

void BM_TX2MDFe300x40(benchmark::State& state) {
  for (auto _ : state) {
    TMDFe mdfe;
    mdfe.id_mdfe = kManifesto;
    g_fabrica->form->gerarTX2MDFe(mdfe, 1);
    benchmark::DoNotOptimize(mdfe.MDFe.size());
  }
}

// One tags statement of the manifest on raw SQLite: translated once by the engine, prepared once on
// the owner session's own connection over the same file, bound by name at each run (the manifest, the
// switches in force, the session's zone, the municipality) and stepped with every column read.
class TagsSqlite {
 public:
  TagsSqlite(ora::EngineSession& es, const QString& oracle) {
    const auto t = es.translate(oracle);
    nomes_ = t->parameterNames;
    const QByteArray sql = t->sqlite.back().toUtf8();
    if (sqlite3_prepare_v2(es.connection(), sql.constData(), -1, &st_, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st_);
      st_ = nullptr;
    }
  }
  TagsSqlite(const TagsSqlite&) = delete;
  TagsSqlite& operator=(const TagsSqlite&) = delete;
  ~TagsSqlite() { sqlite3_finalize(st_); }
  bool ok() const { return st_ != nullptr; }
  // The manifest's binds by name; for a CT-e's statements (cte above 0) its id and its text.
  sqlite3_stmt* vincula(qint64 municipio, qint64 cte = 0, const QByteArray* texto = nullptr) {
    for (int i = 0; i < nomes_.size(); ++i) {
      const QString n = nomes_.at(i).toUpper();
      const int k = i + 1;
      if (cte > 0 && (n == QLatin1String("ID_CTE") || n == QLatin1String("ID")))
        sqlite3_bind_int64(st_, k, cte);
      else if (n == QLatin1String("TX2") && texto)
        sqlite3_bind_text(st_, k, texto->constData(), int(texto->size()), SQLITE_STATIC);
      else if (n == QLatin1String("ID_MDFE"))
        sqlite3_bind_int64(st_, k, kManifesto);
      else if (n.startsWith(QLatin1String("NT_")))
        sqlite3_bind_int64(st_, k, 1);
      else if (n == QLatin1String("FUSO"))
        sqlite3_bind_text(st_, k, "-03:00", -1, SQLITE_STATIC);
      else if (n == QLatin1String("MUNICIPIO"))
        sqlite3_bind_int64(st_, k, municipio);
      else
        sqlite3_bind_null(st_, k);
    }
    return st_;
  }
  int run(qint64 municipio = 0, qint64 cte = 0, const QByteArray* texto = nullptr) {
    const int linhas = zorda::bench::leLinhasSqlite(vincula(municipio, cte, texto));
    sqlite3_reset(st_);
    return linhas;
  }

 private:
  QStringList nomes_;
  sqlite3_stmt* st_ = nullptr;
};

void BM_TagsMDFeSqlite(benchmark::State& state) {
  namespace s = zorda::edoc::sql;
  auto owner = zorda::data::ConnectionRegistry::instance().engineDatabase(g_fabrica->path)->connectOwner();
  ora::EngineSession& es = ora::EngineSession::of(*owner);
  std::vector<std::unique_ptr<TagsSqlite>> antes, depois, documentos;
  const auto prepara = [&es](std::vector<std::unique_ptr<TagsSqlite>>& v, const QString& sql) {
    v.push_back(std::make_unique<TagsSqlite>(es, sql));
  };
  for (const QString& sql : {s::tagsMDFe(), s::tagsMDFeMunCarrega(), s::tagsMDFePercurso()})
    prepara(antes, sql);
  TagsSqlite municipios(es, s::tagsMDFeMunDescarga());
  for (const QString& sql : {s::tagsMDFeInfCTe(), s::tagsMDFeInfCT(), s::tagsMDFeInfNFe(), s::tagsMDFeInfNF()})
    prepara(documentos, sql);
  for (const QString& sql : {s::tagsMDFeLacres(), s::tagsMDFeRodo(), s::tagsMDFeCIOT(), s::tagsMDFeCondutor()})
    prepara(depois, sql);
  for (const char* n : {"2", "3", "4"}) {
    QString t = s::tagsMDFeReboque();
    t.replace(QStringLiteral("{OUTRO}"), QStringLiteral("NVL(V.VEICULO{N}_OUTRO_PROPRIETARIO, 0) <> 0"));
    t.replace(QStringLiteral("{N}"), QLatin1String(n));
    prepara(depois, t);
  }
  for (const QString& sql : {s::tagsMDFeDisp(), s::tagsMDFeContratante(), s::tagsMDFeSeguro(), s::tagsMDFePagamento(),
                             s::tagsMDFeComp(), s::tagsMDFePrazo()})
    prepara(depois, sql);
  for (const auto* v : {&antes, &documentos, &depois})
    for (const auto& q : *v)
      if (!q->ok()) {
        state.SkipWithError("a tags statement did not prepare on SQLite");
        return;
      }
  if (!municipios.ok()) {
    state.SkipWithError("the municipalities' statement did not prepare on SQLite");
    return;
  }
  int documentosLidos = 0;
  for (auto _ : state) {
    documentosLidos = 0;
    for (auto& q : antes)
      q->run();
    // The unloading municipalities, each read whole; then the documents of each.
    sqlite3_stmt* m = municipios.vincula(0);
    int codigo = -1;
    for (int c = 0; c < sqlite3_column_count(m); ++c)
      if (QString::fromUtf8(sqlite3_column_name(m, c)).compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0)
        codigo = c;
    std::vector<qint64> codigos;
    while (sqlite3_step(m) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(m); ++c)
        benchmark::DoNotOptimize(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m, c)), sqlite3_column_bytes(m, c)));
      codigos.push_back(codigo < 0 ? 0 : sqlite3_column_int64(m, codigo));
    }
    sqlite3_reset(m);
    for (qint64 c : codigos)
      for (auto& q : documentos)
        documentosLidos += q->run(c);
    for (auto& q : depois)
      q->run();
  }
  if (documentosLidos != kDocumentosMDFe)
    state.SkipWithError("SQLite read other documents than the manifest holds");
}

// The CT-e text's own statements on raw SQLite: translated once by the engine, prepared once on the owner
// session's own connection over the same file and stepped with every column read. Per CT-e, as the
// text runs them: its key and version, every tags statement (the previous documents' keys and a
// complement's components have no rows here and are not opened), and the store of its text, committed
// by itself as the host's connection commits a statement outside a transaction.
void BM_TagsCTeSqlite(benchmark::State& state) {
  namespace s = zorda::edoc::sql;
  // The texts the CT-e store, made before the timing.
  std::vector<QByteArray> textos;
  for (int n = 1; n <= kCTe; ++n) {
    TCTe cte;
    cte.id_cte = n;
    g_fabrica->form->gerarTX2CTe(cte);
    textos.push_back(cte.CTe.join(QStringLiteral("\r\n")).toUtf8());
  }
  auto owner = zorda::data::ConnectionRegistry::instance().engineDatabase(g_fabrica->path)->connectOwner();
  ora::EngineSession& es = ora::EngineSession::of(*owner);
  std::vector<std::unique_ptr<TagsSqlite>> consultas;
  for (const QString& sql :
       {s::dadosCTe(), s::tagsCTe(), s::tagsCTeInfNFe(), s::tagsCTeInfOutros(), s::tagsCTeCompPrest(), s::tagsCTeCarga(),
        s::tagsCTeSeguro(), s::cteDocAnteriorEmissor(), s::tagsCTeDocMultimodal(), s::tagsCTeComplemento(),
        s::tagsCTeValePedagio(), s::tagsCTeVeiculos(), s::tagsCTeMotoristas(), s::envEmailCTe()})
    consultas.push_back(std::make_unique<TagsSqlite>(es, sql));
  TagsSqlite grava(es, s::gravaTX2CTe());
  // The log's read of the company's country for each red line: the taker has no billing address,
  // which the text reports in three lines.
  TagsSqlite pais(es, QStringLiteral("SELECT CODIGO_PAIS_EMPRESA FROM ZORDA.CONFIG_ZORDA"));
  for (const auto& q : consultas)
    if (!q->ok()) {
      state.SkipWithError("a tags statement of the CT-e did not prepare on SQLite");
      return;
    }
  if (!grava.ok() || !pais.ok()) {
    state.SkipWithError("the CT-e's store did not prepare on SQLite");
    return;
  }
  int linhas = 0;
  for (auto _ : state) {
    linhas = 0;
    for (int n = 1; n <= kCTe; ++n) {
      for (auto& q : consultas)
        linhas += q->run(0, n);
      for (int l = 0; l < 3; ++l)
        pais.run();
      grava.run(0, n, &textos[size_t(n - 1)]);
    }
  }
  // Each CT-e has at least its key row and its main row.
  if (linhas < kCTe * 2)
    state.SkipWithError("SQLite did not read the CT-e");
  state.counters["linhas"] = double(linhas);
}

BENCHMARK(BM_TX2Lote50x60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TX2MDFe300x40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagsMDFeSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TX2CTe50x20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagsCTeBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagsCTeSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagsQueriesBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TX2Nota200Impostos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagsNota200Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  Fabrica fabrica;
  g_fabrica = &fabrica;
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "NF-e text, 50 notes of 60 items / the same tags queries bare", "BM_TX2Lote50x60",
             "BM_TagsQueriesBare", "<= 1.5x");
  printRatio(reporter, "NF-e text, 1 note of 200 items with every tax group / the same tags queries bare",
             "BM_TX2Nota200Impostos", "BM_TagsNota200Bare", "<= 1.5x");
  printRatio(reporter, "CT-e text, 50 CT-e of 20 documents / the same tags queries bare", "BM_TX2CTe50x20", "BM_TagsCTeBare",
             "reported");
  printRatio(reporter, "CT-e text, 50 CT-e of 20 documents / its statements on raw SQLite", "BM_TX2CTe50x20",
             "BM_TagsCTeSqlite", "<= 1.5x");
  printRatio(reporter, "MDF-e text, 1 manifest of 300 documents in 40 municipalities / its statements on raw SQLite",
             "BM_TX2MDFe300x40", "BM_TagsMDFeSqlite", "<= 1.5x");
  program.finish();
  fabrica.form->Free();
  return 0;
}
