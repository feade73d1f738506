// "Resolve" of the "Multi CTe" screen, its first phase, against a stub platform on 127.0.0.1: the
// upload of every authorised NF-e not yet bound (the bytes the platform receives), its binding, the
// CT-e and MDF-e searches, the red line that ends the phase, and the consult of a load in cancellation.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/ImportacaoCTeMultiCTe.h"
#include "transport/integrations/U_MultiCTe.h"
#include "transport/integrations/U_MultiCTe_Resolve.h"

#include <QApplication>
#include <QRegularExpression>

using namespace zorda::transport::integrations;
using zorda::transport::contracts::testing::StubCargasServer;
using zorda::ui::ScriptedMessages;

namespace {

const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";
const QByteArray kCTe = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\"";
const QString kXml = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><xNome>Açougue São João – Filial</xNome></nfeProc>");
const QByteArray kUpload = "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Arquivo recebido</a:Mensagem><a:Objeto>TK</a:Objeto>";
const QByteArray kBinding = "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto>";

class MultiCTeResolve : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // The second phase is the supplier-XML import's (tested beside it, purchasing/xmlimport): here it
    // records what the screen hands it.
    anterior = RegistraImportacaoCTeMultiCTe([this](TComponent*, zorda::data::Connection*, const LogImportacaoMultiCTe& log,
                                                    zorda::data::DataSet& notas, double empresa) {
      faseDois << QStringLiteral("%1:%2").arg(empresa).arg(notas.recordCount());
      log(QStringLiteral("fase dois"), QColor(Qt::black));
    });
    for (const char* p : {"/SGT.WebService/NFe.svc", "/SGT.WebService/CTe.svc", "/SGT.WebService/MDFe.svc"})
      stub.alsoServe(p);
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA) VALUES (1, 'Frigo', '1', 'J')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (7, 'MULTI CTE', '" +
                 stub.http().url("/SGT.WebService").toString() + "', 'segredo')");
    int id = 80;
    for (const char* r : {"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga", "BuscarMDFesPorCarga",
                          "ConsultarDetalhesCancelamentoDaCarga"})
      host.execute(QString("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                           "NOME_RECURSO) VALUES (%1, 7, '%2')").arg(id++).arg(r));
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, "
                 "ID_INTEGRACAO_API_MULTI_CTE) VALUES (1, 12, 7)");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (9001, 1, 'ABC1D23')");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
                 "SITUACAO_CARGA_MULTICTE) VALUES (2, 9001, 700, 'AgNFe')");
    // Three invoices: 1 and 2 authorised and sent, 3 already bound.
    for (int n : {1, 2, 3}) {
      host.execute(QString("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, NUMERO_PEDIDO, "
                           "ORDEM_CARREGAMENTO) VALUES (%1, 9001, %1, %2)").arg(10 + n).arg(n));
      host.execute(QString("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, "
                           "TIPO_DEST) VALUES (%1, 1, 'A', %2, 'J')").arg(100 + n).arg(n));
      host.execute(QString("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, "
                           "CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (%1, %2, 9001, 1, %1)").arg(100 + n).arg(10 + n));
      host.execute(QString("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, "
                           "INTEGRADO, PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA) VALUES (%1, 9001, %1, %2, %3, 700)")
                       .arg(10 + n).arg(n == 3 ? 1 : 0).arg(7100 + n));
    }
    zorda::data::Query q(&host);
    q.sql().setText("UPDATE ZORDA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X");
    q.paramByName("X").setAsMemo(kXml);
    q.execSql();
    stub.setResult("EnviarArquivoXMLNFe", kUpload);
    stub.setResult("IntegrarNotasFiscais", kBinding);
    stub.setResult("BuscarCTesPorCarga",
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens " + kCTe +
                       "><b:CTe><b:Numero>9101</b:Numero><b:ProtocolosDePedidos xmlns:e=\"http://schemas.microsoft.com/"
                       "2003/10/Serialization/Arrays\"><e:int>7101</e:int></b:ProtocolosDePedidos><b:SituacaoCTeSefaz>"
                       "Autorizada</b:SituacaoCTeSefaz></b:CTe></a:Itens><a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro>"
                       "</a:Objeto>");
    stub.setResult("BuscarMDFesPorCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>");
    stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                                              "><b:CargaSituacao><b:SituacaoCarga>AgImpressaoDocumentos</b:SituacaoCarga>"
                                              "</b:CargaSituacao></a:Objeto>");
  }
  void TearDown() override {
    RegistraImportacaoCTeMultiCTe(std::move(anterior));
    if (tela)
      tela->Free();
    LibraryTest::TearDown();
  }
  void resolve() {
    tela = zorda::ui::create<TF_MultiCTe>(&app);
    tela->setSequencialRomaneio(9001);
    tela->FormShow(tela);
    ScriptedMessages script;
    tela->btnResolveNFe->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  QStringList operacoes() const {
    QStringList out;
    for (const auto& r : stub.requests())
      out << StubCargasServer::operationOf(r);
    return out;
  }
  QStringList vermelhas() const {
    QStringList out;
    const QStringList l = tela->RichProgresso->Lines();
    for (int i = 0; i < l.size(); ++i)
      if (tela->RichProgresso->lineColor(i) == QColor(Qt::red))
        out << l.at(i);
    return out;
  }
  QStringList itens() {
    zorda::data::Query q(&host);
    q.sql().setText("SELECT ID_ITEM_MULTICTE || ':' || INTEGRADO || ':' || NVL(TOKEN_NF, '-') || ':' || "
                    "NVL(TO_CHAR(CTE_NUMERO), '-') FROM ZORDA_VEN.ITEM_MULTICTE ORDER BY 1");
    q.open();
    QStringList out;
    for (; !q.eof(); q.next())
      out << q.field(0).asString();
    return out;
  }
  QString logs() {
    zorda::data::Query q(&host);
    q.sql().setText("SELECT R.NOME_RECURSO || '|' || L.CHAVE || '|' || L.SITUACAO || '|' || L.MENSAGEM_RETORNO FROM "
                    "ZORDA_MAT.INTEGRACAO_LOG L JOIN ZORDA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_RECURSO = "
                    "L.ID_INTEGRACAO_RECURSO ORDER BY L.ID_INTEGRACAO_LOG");
    q.open();
    QStringList out;
    for (; !q.eof(); q.next())
      out << q.field(0).asString();
    return out.join('\n');
  }

  StubCargasServer stub;
  TF_MultiCTe* tela = nullptr;
  std::optional<ImportacaoCTeMultiCTe> anterior;
  QStringList faseDois;
};

// The second phase runs on the screen's invoice rows and the load's company once the first is done, its
// lines in the screen's log; without an import to run it, "Resolve" says so and still polls and refreshes.
TEST_F(MultiCTeResolve, TheSecondPhaseIsTheRegisteredImport) {
  resolve();
  EXPECT_EQ(faseDois, QStringList({"1:3"}));
  EXPECT_TRUE(tela->RichProgresso->Lines().contains("fase dois"));
  EXPECT_EQ(operacoes().last(), "BuscarSituacaoCarga");

  RegistraImportacaoCTeMultiCTe(std::nullopt);
  stub.http().clearRequests();
  ScriptedMessages script;
  try {
    tela->btnResolveNFe->Click();  // what the library's exception handler shows
    ADD_FAILURE() << "Resolve ran without an import";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), ImportacaoCTeIndisponivel());
  }
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(faseDois, QStringList({"1:3"}));
  EXPECT_EQ(operacoes().last(), "BuscarSituacaoCarga");
}

TEST_F(MultiCTeResolve, UploadsAndBindsEveryInvoiceNotYetBoundThenFetchesTheDocuments) {
  resolve();
  EXPECT_EQ(vermelhas(), QStringList());
  EXPECT_EQ(operacoes(), QStringList({"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "EnviarArquivoXMLNFe",
                                      "IntegrarNotasFiscais", "BuscarCTesPorCarga", "BuscarMDFesPorCarga",
                                      "BuscarSituacaoCarga"}));
  // The file as the platform receives it: the text's UTF-16LE code units, every character kept.
  const QByteArray corpo = stub.requests().at(0).body;
  const QRegularExpression arquivo(":arquivo>([^<]*)</");
  const auto m = arquivo.match(QString::fromLatin1(corpo));
  ASSERT_TRUE(m.hasMatch()) << corpo.constData();
  const QByteArray bytes = QByteArray::fromBase64(m.captured(1).remove("\r\n").toLatin1());
  EXPECT_EQ(bytes, TextoParaStreamBody(kXml));
  EXPECT_EQ(bytes.size(), 2 * kXml.size());
  EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2), kXml);
  // The binding: the order's protocols and the token.
  const QByteArray vinculo = stub.requests().at(1).body;
  for (const char* parte : {":protocoloIntegracaoCarga>700</", ":protocoloIntegracaoPedido>7101</", ":Token>TK</",
                            ":TipoNotaFiscalIntegrada>Faturamento</"})
    EXPECT_TRUE(vinculo.contains(parte)) << parte << vinculo.constData();
  // Exactly the two protocols and one token of type and text, nothing else of the classes.
  const int de = vinculo.indexOf("<soap:Body>") + 11;
  EXPECT_EQ(vinculo.mid(de, vinculo.indexOf("</soap:Body>") - de),
            "<ns1:IntegrarNotasFiscais><ns1:protocolo><ns2:protocoloIntegracaoCarga>700</ns2:protocoloIntegracaoCarga>"
            "<ns2:protocoloIntegracaoPedido>7101</ns2:protocoloIntegracaoPedido></ns1:protocolo>"
            "<ns1:TokensXMLNotasFiscais><ns3:TokenNF><ns3:TipoNotaFiscalIntegrada>Faturamento"
            "</ns3:TipoNotaFiscalIntegrada><ns3:Token>TK</ns3:Token></ns3:TokenNF></ns1:TokensXMLNotasFiscais>"
            "</ns1:IntegrarNotasFiscais>");
  EXPECT_EQ(itens(), QStringList({"11:1:TK:9101", "12:1:TK:-", "13:1:-:-"}));
  EXPECT_EQ(logs(), QString::fromUtf8("EnviarArquivoXMLNFe|101|Integração Concluída|200 - Arquivo recebido\n"
                                      "IntegrarNotasFiscais|11|Integração Concluída|200 - Integração realizada com sucesso!\n"
                                      "EnviarArquivoXMLNFe|102|Integração Concluída|200 - Arquivo recebido\n"
                                      "IntegrarNotasFiscais|12|Integração Concluída|200 - Integração realizada com sucesso!\n"
                                      "BuscarCTesPorCarga|9001|Integração Concluída|200 - Integração realizada com sucesso!\n"
                                      "BuscarMDFesPorCarga|9001|Integração Concluída|200 - Integração realizada com sucesso!"));
  const QStringList linhas = tela->RichProgresso->Lines();
  EXPECT_TRUE(linhas.contains("Envio do XML da NFe: 1 realizado com sucesso!"));
  EXPECT_EQ(linhas.count("Token NFe integrado com sucesso!"), 2);
  // The refresh shows what came back.
  EXPECT_EQ(tela->cxGridNotasFiscais->rowValue(0, "CTE_NUMERO").toInt(), 9101);
  EXPECT_EQ(tela->cxGridNotasFiscais->rowValue(0, "CTE_INTEGRADO").toString(), "SIM");
  EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), QString::fromUtf8("Aguardando Impressão dos Documentos"));
}

TEST_F(MultiCTeResolve, PhaseOneEndsAtItsFirstFailure) {
  const struct {
    const char* caso;
    QList<QByteArray> uploads;
    QByteArray binding;
    bool semArquivo;
    QStringList operacoes;
    QString vermelha;
    QStringList itens;
    QString logs;
  } cases[] = {
      {"upload 500: bound with its token, nothing logged or stored",
       {"<a:CodigoMensagem>500</a:CodigoMensagem><a:Objeto>TK5</a:Objeto>"},
       kBinding,
       false,
       {"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
        "BuscarMDFesPorCarga", "BuscarSituacaoCarga"},
       QString(),
       {"11:1:-:9101", "12:1:-:-", "13:1:-:-"},
       QString::fromUtf8("IntegrarNotasFiscais|11|Integração Concluída|200 - Integração realizada com sucesso!\n"
                         "IntegrarNotasFiscais|12|Integração Concluída|200 - Integração realizada com sucesso!\n"
                         "BuscarCTesPorCarga|9001|Integração Concluída|200 - Integração realizada com sucesso!\n"
                         "BuscarMDFesPorCarga|9001|Integração Concluída|200 - Integração realizada com sucesso!")},
      {"a success without token binds nothing",
       {"<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Recebido</a:Mensagem>"},
       kBinding,
       false,
       {"EnviarArquivoXMLNFe", "BuscarSituacaoCarga"},
       QString::fromUtf8("Código Retorno: 200 Mensagem: Recebido"),
       {"11:0:-:-", "12:0:-:-", "13:1:-:-"},
       QString::fromUtf8("EnviarArquivoXMLNFe|101|Integração Pendente|200 - Recebido")},
      {"binding 404: logged concluded, phase one stops",
       {kUpload},
       "<a:CodigoMensagem>404</a:CodigoMensagem><a:Mensagem>Pedido inexistente</a:Mensagem>",
       false,
       {"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarSituacaoCarga"},
       QString::fromUtf8("Código Retorno: 404 Mensagem: Pedido inexistente"),
       {"11:0:TK:-", "12:0:-:-", "13:1:-:-"},
       QString::fromUtf8("EnviarArquivoXMLNFe|101|Integração Concluída|200 - Arquivo recebido\n"
                         "IntegrarNotasFiscais|11|Integração Concluída|404 - Pedido inexistente")},
      {"no stored file: nothing sent",
       {kUpload},
       kBinding,
       true,
       {"BuscarSituacaoCarga"},
       QString::fromUtf8("Não encontrado o Arquivo XML para a NFe: 1"),
       {"11:0:-:-", "12:0:-:-", "13:1:-:-"},
       QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    host.execute("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG");
    host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET INTEGRADO = CASE WHEN ID_ITEM_MULTICTE = 13 THEN 1 ELSE 0 END,"
                 " TOKEN_NF = NULL, CTE_NUMERO = NULL, CTE_SITUACAO = NULL");
    if (c.semArquivo)
      host.execute("UPDATE ZORDA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = NULL WHERE ID_NOTA_FISCAL = 101");
    stub.http().clearRequests();
    stub.setResults("EnviarArquivoXMLNFe", c.uploads);
    stub.setResult("IntegrarNotasFiscais", c.binding);
    resolve();
    EXPECT_EQ(operacoes(), c.operacoes);
    EXPECT_EQ(vermelhas(), c.vermelha.isEmpty() ? QStringList()
                                                : QStringList({"Erro ao resolver a Carga. (", c.vermelha, ")"}));
    EXPECT_EQ(itens(), c.itens);
    EXPECT_EQ(logs(), c.logs);
    tela->Free();
    tela = nullptr;
  }
}

TEST_F(MultiCTeResolve, ALoadInCancellationIsOnlyConsulted) {
  host.execute("UPDATE ZORDA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = 'E'");
  stub.setResult("ConsultarDetalhesCancelamentoDaCarga",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                     "><b:MotivoRejeicaoCancelamento>Documentos emitidos</b:MotivoRejeicaoCancelamento><b:SituacaoCancelamento>"
                     "CancelamentoRejeitado</b:SituacaoCancelamento></a:Objeto>");
  resolve();
  EXPECT_EQ(operacoes(), QStringList({"ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
  EXPECT_EQ(vermelhas(), QStringList());
  EXPECT_EQ(scalar("SELECT SITUACAO_CANCELAMENTO || '|' || MOTIVO_REJEICAO_CANCELAMENTO FROM ZORDA_VEN.ROMANEIO_MULTICTE"),
            "R|Documentos emitidos");
  EXPECT_EQ(itens(), QStringList({"11:0:-:-", "12:0:-:-", "13:1:-:-"}));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
