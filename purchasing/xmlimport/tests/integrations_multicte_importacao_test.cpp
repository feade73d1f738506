// "Resolve" of the "Multi CTe" screen, its second phase: each authorised CT-e of the load recorded
// once among the company's known keys and imported as an inbound invoice; the checks before the import
// with their texts, the order's CTE_LOG_ERROS, the progress lines, and the application's exception
// handler given back.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/ImportacaoMultiCTe.h"
#include "purchasing/xmlimport/U_MultiCTe_Importacao.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/U_MultiCTe.h"

#include <QApplication>
#include <QFile>

using namespace zorda::transport::integrations;
using zorda::purchasing::xmlimport::TMultiCTeImportacao;
using zorda::transport::contracts::testing::StubCargasServer;
using zorda::ui::ScriptedMessages;

namespace {

const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";
const QString kChave1 = QStringLiteral("52261233669912000100570010000007721305712490");
const QString kChave2 = QStringLiteral("52161133669912000100570010000003121003120017");

QString fixture(const QString& nome) {
  QFile f(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/purchasing/xmlimport/tests/fixtures/") + nome);
  if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "fixture " << nome.toStdString() << " missing";
  return QString::fromUtf8(f.readAll());
}

const QString kCategoria = QString::fromUtf8(
    "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de "
    "Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");
const QString kConta = QString::fromUtf8(
    "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de Vendas -> "
    "Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\".");
const QString kObjeto = QString::fromUtf8(
    "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de Vendas -> "
    "Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\".");

class MultiCTeImportacao : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* p : {"/SGT.WebService/NFe.svc", "/SGT.WebService/CTe.svc", "/SGT.WebService/MDFe.svc"})
      stub.alsoServe(p);
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA, UF) VALUES (1, 'Frigo Serra',"
                 " '11.222.333/0001-81', 'J', 'GO')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (7, 'MULTI CTE', '" +
                 stub.http().url("/SGT.WebService").toString() + "', 'segredo')");
    int id = 80;
    for (const char* r : {"BuscarCTesPorCarga", "BuscarMDFesPorCarga"})
      host.execute(QString("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                           "NOME_RECURSO) VALUES (%1, 7, '%2')").arg(id++).arg(r));
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, ID_INTEGRACAO_API_MULTI_CTE,"
                 " MULTICTE_CATEGORIA, MULTICTE_CONTA_CONTABIL, MULTICTE_OBJETO_CUSTO) VALUES (1, 12, 7, 3, 41, 77)");
    host.execute("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO)"
                 " VALUES (41, 'Fretes sobre compras', 4100, 1, 1)");
    host.execute("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (77, 'Compras')");
    host.execute("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, ATIVA_NOTA_ENTRADA_UNIFICADA, INICIO_IMPOSTO_ENTRADA_AUTO)"
                 " VALUES (1, 1, TRUNC(SYSDATE) - 10)");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (9001, 1, 'ABC1D23')");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
                 "SITUACAO_CARGA_MULTICTE) VALUES (2, 9001, 700, 'AgImpressaoDocumentos')");
    // Two bound invoices whose CT-e came back authorised, emitted yesterday (the second a CT-e 2.00).
    for (int n : {1, 2}) {
      host.execute(QString("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, NUMERO_PEDIDO, "
                           "ORDEM_CARREGAMENTO) VALUES (%1, 9001, %1, %2)").arg(10 + n).arg(n));
      host.execute(QString("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, "
                           "TIPO_DEST, VALOR_TOTAL) VALUES (%1, 1, 'A', %2, 'J', %3)").arg(100 + n).arg(n).arg(n * 1000.5));
      host.execute(QString("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, "
                           "CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (%1, %2, 9001, 1, %1)").arg(100 + n).arg(10 + n));
      host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO,"
                                  " INTEGRADO, PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA, CTE_NUMERO, CTE_SERIE,"
                                  " CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML) VALUES (:ID, 9001, :ID, 1, :P, 700,"
                                  " :N, 1, :C, TRUNC(SYSDATE) - 1, 'A', :X)"),
                   {{QStringLiteral("ID"), 10 + n},
                    {QStringLiteral("P"), 7100 + n},
                    {QStringLiteral("N"), 770 + n},
                    {QStringLiteral("C"), n == 1 ? kChave1 : kChave2},
                    {QStringLiteral("X"), fixture(n == 1 ? QStringLiteral("cte400_frete.xml") : QStringLiteral("cte200_frete.xml"))}});
    }
    stub.setResult("BuscarCTesPorCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>");
    stub.setResult("BuscarMDFesPorCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>");
    stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                                              "><b:CargaSituacao><b:SituacaoCarga>AgImpressaoDocumentos</b:SituacaoCarga>"
                                              "</b:CargaSituacao></a:Objeto>");
  }
  void TearDown() override {
    if (tela) tela->Free();
    app.OnException = nullptr;
    LibraryTest::TearDown();
  }
  // "Resolve" on a new screen; `script` (the caller's) answers what the import forms show.
  void resolve(ScriptedMessages& script) {
    if (tela) tela->Free();
    tela = zorda::ui::create<TF_MultiCTe>(&app);
    tela->setSequencialRomaneio(9001);
    tela->FormShow(tela);
    tela->btnResolveNFe->Click();
    Q_UNUSED(script);
  }
  QString log(int pedido) {
    return scalar(QStringLiteral("SELECT CTE_LOG_ERROS FROM ZORDA_VEN.ITEM_MULTICTE WHERE PROTOCOLO_INTEGRACAO = %1").arg(7100 + pedido));
  }
  QString chaves() {
    return scalar("SELECT LISTAGG(CHAVE || '|' || CODIGO_EMPRESA || '|' || TO_CHAR(DHEMI, 'YYYY-MM-DD') || '|' || TIPO_CONSULTA || '|'"
                  " || SERIE || '|' || NNF || '|' || SITUACAO_NFE || '|' || VALOR_TOTAL || '|' || CNPJ_EMITENTE || '|' ||"
                  " NOME_EMITENTE || '|' || CIENCIAOPERACAO_CONFIRMADA || XML_DOWNLOAD || XML_EXPORTADO || ARQUIVO_XML_INVALIDO ||"
                  " CHAVE_IMPORTADAMANUAL || '|' || WEBSERVICE_RETORNO || '|' || CASE WHEN DATA_HORA_CRIACAO IS NULL THEN 'sem'"
                  " ELSE 'com' END, ';') WITHIN GROUP (ORDER BY CHAVE) FROM ZORDA_FIS.MDE_CONSULTARETORNO");
  }
  QStringList linhas() const { return tela->RichProgresso->Lines(); }
  QStringList vermelhas() const {
    QStringList out;
    const QStringList l = tela->RichProgresso->Lines();
    for (int i = 0; i < l.size(); ++i)
      if (tela->RichProgresso->lineColor(i) == QColor(Qt::red)) out << l.at(i);
    return out;
  }

  StubCargasServer stub;
  TF_MultiCTe* tela = nullptr;
};

// The checks before the import, in their order: the first that fails is kept for the order, the key
// is recorded all the same and "Resolve" ends there (the second CT-e is not looked at).
TEST_F(MultiCTeImportacao, TheFirstFailingCheckEndsResolve) {
  const QString yesterday = scalar("SELECT TO_CHAR(TRUNC(SYSDATE) - 1, 'YYYY-MM-DD') FROM DUAL");
  const struct {
    const char* caso;
    const char* prepara;
    QString log;
  } casos[] = {
      {"rules off", "UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
       QString::fromUtf8("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte")},
      {"emitted before the rules' start", "UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE)",
       QString::fromUtf8("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático")},
      {"no category", "UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL", kCategoria},
      {"no account", "UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = NULL", kConta},
      {"no cost object for an account with cost centres", "UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = 0", kObjeto},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    host.execute("DELETE FROM ZORDA_FIS.MDE_CONSULTARETORNO");
    host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = 'antes'");
    host.execute("UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 3, MULTICTE_CONTA_CONTABIL = 41, MULTICTE_OBJETO_CUSTO = 77");
    host.execute("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 10");
    host.execute(QString::fromUtf8(c.prepara));
    ScriptedMessages script;
    resolve(script);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(log(1), c.log);
    EXPECT_EQ(log(2), QStringLiteral("antes"));
    EXPECT_EQ(chaves(), kChave1 + QStringLiteral("|1|") + yesterday +
                            QString::fromUtf8("|CTE|1|771|A|1000,5|11.222.333/0001-81|Frigo Serra|SSSNN|Inserção Multi Cte|com"));
    EXPECT_EQ(vermelhas(), QStringList());
    const QStringList l = linhas();
    EXPECT_EQ(l.count(QString::fromUtf8("Iniciando importação da Nota Fiscal de Entrada.")), 1);
    EXPECT_FALSE(l.contains(QString::fromUtf8("Nota Fiscal de Entrada importada com sucesso.")));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), "0");
  }
  // The account with no cost centres needs no cost object.
  host.execute("DELETE FROM ZORDA_FIS.MDE_CONSULTARETORNO");
  host.execute("UPDATE ZORDA_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 0");
  ScriptedMessages script;
  resolve(script);
  EXPECT_NE(log(1), kObjeto);
}

// A key already known is never imported again: nothing is written and no line is shown for it.
TEST_F(MultiCTeImportacao, AKnownKeyIsSkipped) {
  for (const QString& chave : {kChave1, kChave2})
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CHAVE, CODIGO_EMPRESA) VALUES"
                                " (ZORDA_FIS.SQ_MDE_CONSULTARETORNO.NEXTVAL, '%1', 1)").arg(chave));
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = 'antes'");
  ScriptedMessages script;
  resolve(script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(log(1), QStringLiteral("antes"));
  EXPECT_EQ(log(2), QStringLiteral("antes"));
  EXPECT_FALSE(linhas().contains(QString::fromUtf8("Iniciando importação da Nota Fiscal de Entrada.")));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIS.MDE_CONSULTARETORNO"), "2");
}

// A failing import is kept for its order, shown red, and the next CT-e is tried; a missing XML is a
// failure too (never reported imported); nothing is shown; the handler the application had is back
// afterwards.
TEST_F(MultiCTeImportacao, AFailedImportIsKeptAndTheNextCTeTried) {
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_XML = NULL WHERE ID_ITEM_MULTICTE = 12");
  int chamadas = 0;
  app.OnException = [&](zorda::ui::TComponent*, const std::exception&) { ++chamadas; };
  ScriptedMessages script;
  resolve(script);
  EXPECT_EQ(script.verify(), QString());
  // The first CT-e is refused by the import form, unattended (its carrier is no entity of the registry).
  EXPECT_EQ(log(1), QString::fromUtf8("Entidade não cadastrada"));
  EXPECT_EQ(log(2), QString::fromUtf8("Erro ao importar XML do CTe: Chave de Acesso: ") + kChave2 +
                        QString::fromUtf8(" não encontrada!"));
  EXPECT_EQ(vermelhas(), QStringList({QString::fromUtf8("Houveram inconsistências na importação da Nota Fiscal de Entrada."),
                                      QString::fromUtf8("Houveram inconsistências na importação da Nota Fiscal de Entrada.")}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIS.MDE_CONSULTARETORNO"), "2");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), "0");
  ASSERT_TRUE(app.OnException);
  app.OnException(nullptr, std::runtime_error("x"));
  EXPECT_EQ(chamadas, 1);
  // One attempt per key: a second "Resolve" leaves both logs as they are.
  const QString antes = log(1);
  resolve(script);
  EXPECT_EQ(log(1), antes);
  EXPECT_FALSE(linhas().contains(QString::fromUtf8("Iniciando importação da Nota Fiscal de Entrada.")));
}

// A document the supplier-document reader refuses fails in the first stage with its text and the key.
TEST_F(MultiCTeImportacao, ARefusedDocumentFailsTheFirstStage) {
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_XML = '<!DOCTYPE x [<!ENTITY a \"b\">]><cteProc/>' WHERE ID_ITEM_MULTICTE = 11");
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_SITUACAO = 'C' WHERE ID_ITEM_MULTICTE = 12");
  ScriptedMessages script;
  resolve(script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(log(1).startsWith(QStringLiteral("Erro ao importar XML: "))) << log(1).toStdString();
  EXPECT_TRUE(log(1).endsWith(QStringLiteral(" - Chave de Acesso: ") + kChave1)) << log(1).toStdString();
  EXPECT_EQ(log(2), QString());
  EXPECT_EQ(vermelhas(), QStringList({QString::fromUtf8("Houveram inconsistências na importação da Nota Fiscal de Entrada.")}));
}

// A CT-e of another layout (2.00) is imported by generation 2, which shows its messages as when a user
// imports; generation 3 raises the same refusal without showing it (the test above).
TEST_F(MultiCTeImportacao, ACTeOfAnotherLayoutGoesToGeneration2) {
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_SITUACAO = 'C' WHERE ID_ITEM_MULTICTE = 11");
  ScriptedMessages script;
  script.expectMessage(QString::fromUtf8("Entidade não cadastrada"));
  resolve(script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(log(1), QString());
  // The form's abort after its own message is what the order keeps, as the inbound list's Multi CTe page
  // then shows it.
  EXPECT_EQ(log(2), QStringLiteral("Operation aborted"));
  EXPECT_EQ(vermelhas(), QStringList({QString::fromUtf8("Houveram inconsistências na importação da Nota Fiscal de Entrada.")}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), "0");
}

// Generation 2 checks the supplier of the titles it loads: a carrier registered as an entity but not
// as a supplier is refused with the titles' message, answered like its other messages; the order keeps
// the abort, nothing is written and "Resolve" goes on.
TEST_F(MultiCTeImportacao, AGeneration2CarrierThatIsNoSupplierFailsCleanly) {
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_SITUACAO = 'C' WHERE ID_ITEM_MULTICTE = 11");
  host.execute("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF)"
               " VALUES (930, 930, 'Transportes Serra Azul Ltda', 1, '33669912000100', 'GO')");
  ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QString::fromUtf8(" - Fornecedor não existe!"));
  resolve(script);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(script.messages.size(), 1);
  EXPECT_EQ(script.messages.first().caption, QString::fromUtf8("Títulos"));
  EXPECT_EQ(log(2), QStringLiteral("Operation aborted"));
  EXPECT_EQ(vermelhas(), QStringList({QString::fromUtf8("Houveram inconsistências na importação da Nota Fiscal de Entrada.")}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), "0");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR"), "0");
}

// Without the inbound list (its library not loaded) nothing is imported: the refusal names the missing
// screen, is kept for the order and "Resolve" shows no success.
TEST_F(MultiCTeImportacao, WithoutTheInboundListNothingIsImported) {
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_SITUACAO = 'C' WHERE ID_ITEM_MULTICTE = 12");
  auto lista = zorda::purchasing::xmlimport::RegistraListaNotasEntradaOculta(std::nullopt);
  ASSERT_TRUE(lista.has_value());
  ScriptedMessages script;
  resolve(script);
  zorda::purchasing::xmlimport::RegistraListaNotasEntradaOculta(std::move(lista));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(log(1), QString::fromUtf8("Importação do Multi CTe não realizada: a tela \"Notas Entrada\" (TF_Nota_Entrada_Novo) não"
                                      " está disponível."));
  EXPECT_EQ(vermelhas(), QStringList({QString::fromUtf8("Houveram inconsistências na importação da Nota Fiscal de Entrada.")}));
  EXPECT_FALSE(linhas().contains(QString::fromUtf8("Nota Fiscal de Entrada importada com sucesso.")));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), "0");
}

// The hook writes for the order being imported only while its import runs (the demo's road shows an
// unseen form's exception kept for that order): once the import ended, a late call writes to no order.
TEST_F(MultiCTeImportacao, AfterTheImportTheHookWritesForNoOrder) {
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = NULL");
  TMultiCTeImportacao importacao(&app, &dm->Database1, [](const QString&, const QColor&) {});
  zorda::data::Query linha(&host);
  linha.sql().setText("SELECT ID_ITEM_MULTICTE, PROTOCOLO_INTEGRACAO, CTE_DATA_EMISSAO FROM ZORDA_VEN.ITEM_MULTICTE"
                      " WHERE ID_ITEM_MULTICTE = 12");
  linha.open();
  ScriptedMessages script;
  script.expectMessage(QString::fromUtf8("Entidade não cadastrada"));
  EXPECT_ANY_THROW(importacao.ImportaXmlMultiCTE(1, kChave2, QStringLiteral("2"), linha));
  EXPECT_EQ(script.verify(), QString());
  importacao.NotificarErroMultiCTE(nullptr, std::runtime_error("depois da importação"));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_MULTICTE WHERE CTE_LOG_ERROS IS NOT NULL"), "0");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
