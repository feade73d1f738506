// The "Multi CTe" screen: what it shows of a load, the selection box and its 50-row question, the
// button states after a refresh, "Envia" against a stub platform on 127.0.0.1 and the buttons whose
// operations are not installed.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/ImportacaoCTeMultiCTe.h"
#include "transport/integrations/U_MultiCTe.h"

#include <QApplication>

using namespace zorda::transport::integrations;
using zorda::transport::contracts::testing::StubCargasServer;
using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;

namespace {

const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";

class MultiCTeTela : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA) VALUES (1, 'Frigo', '1', 'J')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (7, 'MULTI CTE', '" +
                 stub.http().url("/SGT.WebService").toString() + "', 'segredo')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (70, 7, 'AdicionarCarga')");
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, "
                 "ID_INTEGRACAO_API_MULTI_CTE) VALUES (1, 12, 7)");
    host.execute("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, FANTASIA, TIPO_ENTIDADE) VALUES (50, 'Rapido', 'J')");
    host.execute("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE) "
                 "VALUES (5, 'Rapido Ltda', '2', 50)");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, "
                 "PLACA_VEICULO, PLACA_CARRETA) VALUES (9001, 1, 5, 'ABC 1D23', 'CAR0001')");
  }
  void TearDown() override {
    if (tela)
      tela->Free();
    LibraryTest::TearDown();
  }
  // The load's invoices, numbered 1, 2, 3... in the situations given (one order each).
  void notas(const QString& situacoes) {
    for (int i = 0; i < situacoes.size(); ++i) {
      const int n = i + 1;
      host.execute(QString("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, NUMERO_PEDIDO, "
                           "ORDEM_CARREGAMENTO) VALUES (%1, 9001, %1, %2)")
                       .arg(10 + n)
                       .arg(n));
      host.execute(QString("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, "
                           "TIPO_DEST, NOME_DEST, CNPJ_CPF_DEST) VALUES (%1, 1, '%2', %3, 'J', 'Cliente %3', '1')")
                       .arg(100 + n)
                       .arg(situacoes.at(i))
                       .arg(n));
      host.execute(QString("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, "
                           "CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (%1, %2, 9001, 1, %1)")
                       .arg(100 + n)
                       .arg(10 + n));
    }
  }
  void abre() {
    tela = zorda::ui::create<TF_MultiCTe>(&app);
    tela->setSequencialRomaneio(9001);
    tela->FormShow(tela);
  }
  // The ticks of the grid, one character per row.
  QString marcas() const {
    QString out;
    for (int r = 0; r < tela->cxGridNotasFiscais->rowCount(); ++r)
      out += tela->cxGridNotasFiscais->rowValue(r, "SEL").toInt() == 1 ? '1' : '0';
    return out;
  }
  // Which buttons are enabled, in screen order: Envia, Resolve, Cancela, CT-e x2, MDF-e x2.
  QString estados() const {
    QString out;
    for (auto* b : {tela->btnEnviarNFe, tela->btnResolveNFe, tela->btnCancelaNFe, tela->btnVisualizaCTe,
                    tela->btnImprimeCTe, tela->btnVisualizaMDFe, tela->btnImprimeMDFe})
      out += b->isEnabled() ? '1' : '0';
    return out;
  }

  // The first column of every row.
  QStringList linhasDe(const QString& sql) {
    zorda::data::Query q(&host);
    q.sql().setText(sql);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
      out << q.field(0).asString();
    return out;
  }

  StubCargasServer stub;
  TF_MultiCTe* tela = nullptr;
};

TEST_F(MultiCTeTela, ShowsTheLoadWithInitialTicks) {
  notas("APDT");
  abre();
  EXPECT_EQ(tela->Caption(), "Multi CTe");
  EXPECT_EQ(tela->DBTextRomaneio->Caption(), "9001");
  EXPECT_EQ(tela->DBTextTransportador->Caption(), "5 - Rapido Ltda");
  EXPECT_EQ(tela->DBTextPlaca->Caption(), "ABC1D23");
  EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), "Aguardando Envio");
  EXPECT_EQ(tela->DBTextMDFeSituacao->Caption(), QString::fromUtf8("Não Emitido"));
  // Invoices in 'P' or 'D' come ticked.
  EXPECT_EQ(marcas(), "0110");
  EXPECT_EQ(tela->QuantidadeSelecionados(), 2);
  EXPECT_EQ(tela->btnEnviarNFe->Caption(), "Envia");
  EXPECT_EQ(estados(), "1000000");
  // Only the box can be edited, and a tick changes only the cached row.
  tela->cxGridNotasFiscais->toggleCheck(0, tela->cxGridNotasFiscais->columnOfField("SEL"));
  tela->cxGridNotasFiscais->toggleCheck(0, tela->cxGridNotasFiscais->columnOfField("NOME_DEST"));
  EXPECT_EQ(marcas(), "1110");
  EXPECT_EQ(tela->cxGridNotasFiscais->rowValue(0, "NOME_DEST").toString(), "Cliente 1");
  tela->b_InverterSelecaoClick(tela);
  EXPECT_EQ(marcas(), "0001");
}

TEST_F(MultiCTeTela, SelectAllAsksAboveFiftyRows) {
  const struct {
    int linhas;
    bool pergunta;
    int resposta;
    int marcadas;
  } cases[] = {{51, true, zorda::ui::IDYES, 50}, {51, true, zorda::ui::IDNO, 51}, {50, false, 0, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.linhas);
    host.execute("DELETE FROM ZORDA_MAT.NOTA_SAIDA");
    host.execute("DELETE FROM ZORDA_NFE.NOTA_FISCAL");
    host.execute("DELETE FROM ZORDA_VEN.PEDIDO");
    notas(QString(c.linhas, 'A'));
    abre();
    ScriptedMessages script;
    if (c.pergunta)
      script.expectMessage(QString::fromUtf8("Deseja selecionar apenas as 50 primeiras NFe´s ?"), c.resposta);
    tela->b_SelecionarTodosClick(tela);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(tela->QuantidadeSelecionados(), c.marcadas);
    EXPECT_EQ(marcas(), QString(c.marcadas, '1') + QString(c.linhas - c.marcadas, '0'));
    if (c.pergunta) {
      ASSERT_EQ(script.messages.size(), 1);
      EXPECT_EQ(script.messages.at(0).caption, QString::fromUtf8("Atenção"));
      EXPECT_EQ(script.messages.at(0).boxFlags, zorda::ui::MB_YESNO | zorda::ui::MB_ICONQUESTION);
    }
    // Clearing never asks.
    ScriptedMessages nenhuma;
    tela->b_DesmarcarTodosClick(tela);
    EXPECT_EQ(nenhuma.verify(), QString());
    EXPECT_EQ(tela->QuantidadeSelecionados(), 0);
    tela->Free();
    tela = nullptr;
  }
}

TEST_F(MultiCTeTela, ButtonStatesFollowTheStoredRows) {
  notas("A");
  // Only a cancelled platform record: the load can be sent again.
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
               "SITUACAO_CARGA_MULTICTE, SITUACAO_CANCELAMENTO, MDFE_SITUACAO) VALUES (1, 9001, 300, 'Cancelada', 'C', 'A')");
  host.execute("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
               "PROTOCOLO_INTEGRACAO_CARGA, CTE_SITUACAO) VALUES (1, 9001, 11, 1, 300, 'A')");
  abre();
  EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), "Aguardando Envio");
  EXPECT_EQ(tela->btnEnviarNFe->Caption(), "Envia");
  EXPECT_EQ(estados(), "1000000");
  // A live record with an authorised CT-e and MDF-e.
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
               "SITUACAO_CARGA_MULTICTE, MDFE_SITUACAO) VALUES (2, 9001, 700, 'AgNFe', 'A')");
  host.execute("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
               "PROTOCOLO_INTEGRACAO_CARGA, CTE_SITUACAO) VALUES (2, 9001, 11, 1, 700, 'A')");
  tela->B_LocalizaClick(tela);
  EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), "Aguardando NFe");
  EXPECT_EQ(tela->btnEnviarNFe->Caption(), "Reenvia");
  EXPECT_EQ(estados(), "1111111");
}

TEST_F(MultiCTeTela, SendStoresTheProtocolsAndTurnsIntoResend) {
  notas("AA");
  stub.setResults("AdicionarCarga",
                  {"<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                       "><b:protocoloIntegracaoCarga>900</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>901"
                       "</b:protocoloIntegracaoPedido></a:Objeto>",
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                       "><b:protocoloIntegracaoCarga>900</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>902"
                       "</b:protocoloIntegracaoPedido></a:Objeto>"});
  stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                                            "><b:CargaSituacao><b:SituacaoCarga>AgNFe</b:SituacaoCarga>"
                                            "</b:CargaSituacao></a:Objeto>");
  abre();
  tela->exibirLog("linha antiga", Qt::black);
  ScriptedMessages script;
  tela->btnEnviarNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  // The panel starts empty; steps black, successes green and bold.
  const QStringList linhas = tela->RichProgresso->Lines();
  ASSERT_FALSE(linhas.isEmpty());
  EXPECT_FALSE(linhas.contains("linha antiga"));
  const int ok = int(linhas.indexOf("NFe: 2 adicionada a carga com sucesso!"));
  ASSERT_GE(ok, 0);
  EXPECT_EQ(tela->RichProgresso->lineColor(ok), QColor(Qt::darkGreen));
  EXPECT_TRUE(tela->RichProgresso->lineBold(ok));
  EXPECT_FALSE(tela->RichProgresso->lineBold(int(linhas.indexOf("Preparando o envio da NFe: 1"))));
  EXPECT_EQ(linhasDe("SELECT SEQUENCIAL_PEDIDO || ':' || PROTOCOLO_INTEGRACAO || ':' || PROTOCOLO_INTEGRACAO_CARGA || ':' ||"
                     " INTEGRADO FROM ZORDA_VEN.ITEM_MULTICTE ORDER BY SEQUENCIAL_PEDIDO"),
            QStringList({"11:901:900:0", "12:902:900:0"}));
  EXPECT_EQ(scalar("SELECT PROTOCOLO_INTEGRACAO || ':' || SITUACAO_CARGA_MULTICTE FROM ZORDA_VEN.ROMANEIO_MULTICTE"),
            "900:AgNFe");
  // The refresh after the run: the platform knows the load now.
  EXPECT_EQ(tela->btnEnviarNFe->Caption(), "Reenvia");
  EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), "Aguardando NFe");
  EXPECT_EQ(tela->cxGridNotasFiscais->rowValue(0, "CTE_INTEGRADO").toString(), QString::fromUtf8("NÃO"));
  EXPECT_EQ(estados(), "1110000");
  // The last request kept, its token masked.
  EXPECT_TRUE(tela->FXMLRequest().contains("********"));
  EXPECT_FALSE(tela->FXMLRequest().contains("segredo"));
}

TEST_F(MultiCTeTela, DisabledButtonsDoNothing) {
  notas("A");
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
               "SITUACAO_CARGA_MULTICTE, MDFE_SITUACAO) VALUES (2, 9001, 700, 'AgNFe', 'A')");
  host.execute("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
               "PROTOCOLO_INTEGRACAO_CARGA, CTE_SITUACAO) VALUES (2, 9001, 11, 1, 700, 'A')");
  abre();
  for (TButton* botao : {tela->btnEnviarNFe, tela->btnResolveNFe, tela->btnCancelaNFe, tela->btnVisualizaCTe,
                         tela->btnImprimeCTe, tela->btnVisualizaMDFe, tela->btnImprimeMDFe}) {
    SCOPED_TRACE(botao->Name().toStdString());
    botao->setEnabled(false);
    ScriptedMessages nada;
    botao->Click();
    EXPECT_EQ(nada.verify(), QString());
  }
  EXPECT_TRUE(stub.requests().isEmpty());
  EXPECT_TRUE(tela->RichProgresso->Lines().isEmpty());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "0");
  EXPECT_EQ(scalar("SELECT PROTOCOLO_INTEGRACAO || SITUACAO_CARGA_MULTICTE || SITUACAO_CANCELAMENTO FROM "
                   "ZORDA_VEN.ROMANEIO_MULTICTE"),
            "700AgNFe");
}

// The demo plant's load for the platform, as the host opens it from the billing screen.
class MultiCTeDemo : public LibraryTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("demo.db"));
    createTestDatabase(path, true);
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
    scope = std::make_unique<zorda::ui::TApplication::Scope>(&app);
    zorda::framework::DataModule_Library = dm = new zorda::framework::TDataModule_Library(&app);
    dm->Database1.adopt(host.handle());
    // The demo's platform address, moved to this test's stub.
    host.execute("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = '" + stub.http().url("/SGT.WebService").toString() +
                 "' WHERE NOME = 'MULTI CTE'");
    // "Resolve"'s second phase is the supplier-XML import's (its demo road: multicte_demo_importacao_test).
    anterior = RegistraImportacaoCTeMultiCTe(
        [this](TComponent*, zorda::data::Connection*, const LogImportacaoMultiCTe&, zorda::data::DataSet&, double empresa) {
          faseDois << empresa;
        });
  }
  void TearDown() override {
    RegistraImportacaoCTeMultiCTe(std::move(anterior));
    LibraryTest::TearDown();
  }
  StubCargasServer stub;
  std::optional<ImportacaoCTeMultiCTe> anterior;
  QList<double> faseDois;
};

TEST_F(MultiCTeDemo, TheDemoLoadIsSent) {
  QStringList pedidos;
  for (int p : {7101, 7102, 7103})
    pedidos << "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                   "><b:protocoloIntegracaoCarga>7001</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>" +
                   QString::number(p) + "</b:protocoloIntegracaoPedido></a:Objeto>";
  stub.setResults("AdicionarCarga", {pedidos[0].toUtf8(), pedidos[1].toUtf8(), pedidos[2].toUtf8()});
  stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                                            "><b:CargaSituacao><b:SituacaoCarga>AgNFe</b:SituacaoCarga>"
                                            "</b:CargaSituacao></a:Objeto>");
  auto* tela = zorda::ui::create<TF_MultiCTe>(&app);
  tela->setSequencialRomaneio(1301);
  tela->FormShow(tela);
  EXPECT_EQ(tela->cxGridNotasFiscais->rowCount(), 3);
  EXPECT_EQ(tela->DBTextPlaca->Caption(), "QBA1C23");
  ScriptedMessages script;
  tela->btnEnviarNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  const QStringList linhas = tela->RichProgresso->Lines();
  for (int i = 0; i < linhas.size(); ++i)
    EXPECT_FALSE(tela->RichProgresso->lineColor(i) == QColor(Qt::red)) << linhas.at(i).toStdString();
  // Chilled, frozen, and both (the request carries its last item's cargo type): one type per request.
  QStringList tipos;
  for (const auto& r : stub.requests())
    if (StubCargasServer::operationOf(r) == "AdicionarCarga")
      tipos << (r.body.contains(">RESFRIADO<") ? "R" : "") + QString(r.body.contains(">CONGELADO<") ? "C" : "") +
                   QString(r.body.contains(">MISTA<") ? "M" : "");
  EXPECT_EQ(tipos, QStringList({"R", "C", "C"}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1301 AND "
                   "PROTOCOLO_INTEGRACAO_CARGA = 7001"),
            "3");
  EXPECT_EQ(tela->btnEnviarNFe->Caption(), "Reenvia");

  // "Resolve": the three stored NF-e uploaded and bound, the CT-e of each order brought back.
  for (const char* p : {"/SGT.WebService/NFe.svc", "/SGT.WebService/CTe.svc", "/SGT.WebService/MDFe.svc"})
    stub.alsoServe(p);
  stub.setResult("EnviarArquivoXMLNFe", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>TK</a:Objeto>");
  stub.setResult("IntegrarNotasFiscais", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto>");
  QByteArray ctes;
  for (int p : {7101, 7102, 7103})
    ctes += "<b:CTe><b:Numero>" + QByteArray::number(p + 2000) + "</b:Numero><b:ProtocolosDePedidos xmlns:e=\"http://"
            "schemas.microsoft.com/2003/10/Serialization/Arrays\"><e:int>" + QByteArray::number(p) +
            "</e:int></b:ProtocolosDePedidos><b:SituacaoCTeSefaz>Autorizada</b:SituacaoCTeSefaz></b:CTe>";
  stub.setResult("BuscarCTesPorCarga", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"http://"
                                       "schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\">" + ctes +
                                       "</a:Itens><a:NumeroTotalDeRegistro>3</a:NumeroTotalDeRegistro></a:Objeto>");
  stub.setResult("BuscarMDFesPorCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>");
  tela->btnResolveNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(faseDois, QList<double>({1}));
  int uploads = 0;
  for (const auto& r : stub.requests())
    if (StubCargasServer::operationOf(r) == "EnviarArquivoXMLNFe")
      ++uploads;
  EXPECT_EQ(uploads, 3);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1301 AND INTEGRADO = 1 AND "
                   "TOKEN_NF = 'TK' AND CTE_SITUACAO = 'A'"),
            "3");
  EXPECT_EQ(tela->cxGridNotasFiscais->rowValue(0, "DESCRICAO_CTE_SITUACAO").toString(), "Autorizada");
  EXPECT_TRUE(tela->btnVisualizaCTe->isEnabled());
  tela->Free();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
