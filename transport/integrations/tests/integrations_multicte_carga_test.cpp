#include "framework/tests/librarytest.h"
#include "platform/net/neterror.h"
#include "platform/net/testing/testapplication.h"
#include "transport/contracts/ICargas.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/U_MultiCTe_Envio.h"

using namespace zorda::transport::integrations;
using zorda::transport::contracts::ICargas;
using zorda::transport::contracts::testing::StubCargasServer;

namespace {

const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";

QByteArray protocolos(int carga, int pedido) {
  return "<a:Objeto " + kCarga + "><b:protocoloIntegracaoCarga>" + QByteArray::number(carga) +
         "</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>" + QByteArray::number(pedido) +
         "</b:protocoloIntegracaoPedido></a:Objeto>";
}

class MultiCTeCarga : public LibraryTest {
 protected:
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Um')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (7, 'MULTI CTE', '" +
                 stub.http().url("/SGT.WebService").toString() + "', 'tk')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (70, 7, 'AdicionarCarga')");
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, "
                 "ID_INTEGRACAO_API_MULTI_CTE) VALUES (1, 12, 7)");
    api = std::make_unique<TMultiCTeAPI>(&dm->Database1, [this](const QString& t, const QColor& c) {
      linhas << (c == QColor(Qt::black) ? QString() : c == QColor(Qt::red) ? "[vermelho] " : "[verde] ") + t;
    });
    api->AbreDadosAPI(1);
    carga = std::make_unique<TMultiCTeCarga>(*api, &dm->Database1, [this](const QString& t, const QColor& c) {
      linhas << (c == QColor(Qt::black) ? QString() : "[verde] ") + t;
    });
  }
  StubCargasServer stub;
  std::unique_ptr<TMultiCTeAPI> api;
  std::unique_ptr<TMultiCTeCarga> carga;
  std::unique_ptr<zorda::net::dc::DataObject> requisicao = ICargas::create("CargaIntegracao2");
  QStringList linhas;
};

TEST_F(MultiCTeCarga, InvoiceThatClosesTheLoad) {
  const NotaEnvio a{"A", 0}, integrada{"A", 1}, cancelada{"C", 0}, transmitida{"T", 0};
  const struct {
    const char* caso;
    QList<NotaEnvio> notas;
    bool reenvio;
    int fecha;
  } cases[] = {
      {"three none integrated", {a, a, a}, false, 2},
      {"the second integrated", {a, integrada, a}, false, 2},
      {"the first integrated", {integrada, a, a}, false, 2},
      {"the last integrated", {a, a, integrada}, false, 1},
      {"a cancelled invoice among three", {a, cancelada, transmitida}, false, 2},
      {"a cancelled invoice last", {a, a, cancelada}, false, 1},
      {"a re-send with all integrated", {integrada, integrada, integrada}, true, -1},
      {"a re-send with one pending", {integrada, a, integrada}, true, 2},
      {"a send with all integrated", {integrada, integrada}, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(NotaQueFechaCarga(c.notas, c.reenvio), c.fecha);
  }
  EXPECT_FALSE(SeraEnviada(integrada, false));
  EXPECT_TRUE(SeraEnviada(integrada, true));
  EXPECT_FALSE(SeraEnviada(cancelada, true));

  // Only the closing invoice's reply gives the load its protocol; every order keeps its own.
  stub.setResult("AdicionarCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>" + protocolos(500, 601));
  carga->EnviaNota(*requisicao, 9001, 11, 101, "1", false);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO_MULTICTE"), "0");
  stub.setResult("AdicionarCarga", "<a:CodigoMensagem>201</a:CodigoMensagem>" + protocolos(500, 602));
  carga->EnviaNota(*requisicao, 9001, 12, 102, "2", true);
  EXPECT_EQ(scalar("SELECT SEQUENCIAL_ROMANEIO || '/' || PROTOCOLO_INTEGRACAO FROM ZORDA_VEN.ROMANEIO_MULTICTE"),
            "9001/500");
  EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || PROTOCOLO_INTEGRACAO || ':' || PROTOCOLO_INTEGRACAO_CARGA "
                   "|| ':' || INTEGRADO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.ITEM_MULTICTE"),
            "11:601:500:0 12:602:500:0");
  // A re-send updates the order's row and leaves it not integrated again.
  host.execute("UPDATE ZORDA_VEN.ITEM_MULTICTE SET INTEGRADO = 1");
  stub.setResult("AdicionarCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>" + protocolos(500, 611));
  carga->EnviaNota(*requisicao, 9001, 11, 101, "1", false);
  EXPECT_EQ(scalar("SELECT COUNT(*) || '/' || SUM(INTEGRADO) FROM ZORDA_VEN.ITEM_MULTICTE"), "2/1");
  EXPECT_EQ(scalar("SELECT PROTOCOLO_INTEGRACAO FROM ZORDA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 11"), "611");
}

TEST_F(MultiCTeCarga, Outcomes) {
  const struct {
    const char* caso;
    QByteArray resposta;  // empty: a fault; "x": a refused connection
    QString erro;         // empty: success
    const char* logSituacao;
  } cases[] = {
      {"200 with protocols", "<a:CodigoMensagem>200</a:CodigoMensagem>" + protocolos(5, 6), "", "Integração Concluída"},
      {"500 with protocols", "<a:CodigoMensagem>500</a:CodigoMensagem>" + protocolos(5, 6), "", "Integração Concluída"},
      {"200 without Objeto", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Sem objeto</a:Mensagem>",
       QString::fromUtf8("Código Retorno: 200 Mensagem: Sem objeto"), "Integração Pendente"},
      {"200 with one protocol",
       "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
           "><b:protocoloIntegracaoCarga>5</b:protocoloIntegracaoCarga></a:Objeto>",
       QString::fromUtf8("Código Retorno: 200 Mensagem: "), "Integração Pendente"},
      {"199", "<a:CodigoMensagem>199</a:CodigoMensagem><a:Mensagem>Antes</a:Mensagem>" + protocolos(5, 6),
       QString::fromUtf8("Código Retorno: 199 Mensagem: Antes"), "Integração Pendente"},
      {"300", "<a:CodigoMensagem>300</a:CodigoMensagem><a:Mensagem>Carga duplicada</a:Mensagem>",
       QString::fromUtf8("Código Retorno: 300 Mensagem: Carga duplicada"), "Integração Pendente"},
      {"SOAP fault", "", "Falha interna", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    host.execute("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG");
    host.execute("DELETE FROM ZORDA_VEN.ITEM_MULTICTE");
    linhas.clear();
    if (c.resposta.isEmpty())
      stub.setFault("AdicionarCarga", "Server", "Falha interna");
    else
      stub.setResult("AdicionarCarga", c.resposta);
    try {
      carga->EnviaNota(*requisicao, 9001, 11, 101, "55", false);
      EXPECT_TRUE(c.erro.isEmpty());
      EXPECT_EQ(linhas, QStringList({"[verde] NFe: 55 adicionada a carga com sucesso!", " "}));
      EXPECT_EQ(scalar("SELECT PROTOCOLO_INTEGRACAO || '/' || PROTOCOLO_INTEGRACAO_CARGA FROM ZORDA_VEN.ITEM_MULTICTE"),
                "6/5");
      EXPECT_EQ(scalar("SELECT IDENTIFICADOR FROM ZORDA_MAT.INTEGRACAO_LOG"),
                "Adicionar Cargar: Romaneio(9001) Nota Fiscal (55) Protocolo Integracao (6)");
    } catch (const std::exception& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), c.erro);
      EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_MULTICTE"), "0");
      if (c.logSituacao) {
        EXPECT_EQ(scalar("SELECT IDENTIFICADOR FROM ZORDA_MAT.INTEGRACAO_LOG"),
                  "Adicionar Cargar: Romaneio(9001) Nota Fiscal (55) )");
      }
    }
    EXPECT_EQ(scalar("SELECT SITUACAO FROM ZORDA_MAT.INTEGRACAO_LOG"), QString::fromUtf8(c.logSituacao ? c.logSituacao : ""));
  }
  // A refused connection: raised, nothing logged or stored.
  host.execute("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG");
  host.execute("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = 'http://127.0.0.1:1/SGT.WebService'");
  api->AbreDadosAPI(1);
  EXPECT_THROW(carga->EnviaNota(*requisicao, 9001, 11, 101, "55", false), zorda::net::NetError);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "0");
}

TEST_F(MultiCTeCarga, SituationPoll) {
  const struct {
    const char* caso;
    QByteArray resposta;
    const char* armazenado;
  } cases[] = {
      {"AgNFe", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                    "><b:CargaSituacao><b:SituacaoCarga>AgNFe</b:SituacaoCarga></b:CargaSituacao></a:Objeto>",
       "AgNFe"},
      {"code 0 counts", "<a:CodigoMensagem>0</a:CodigoMensagem><a:Objeto " + kCarga +
                            "><b:CargaSituacao><b:SituacaoCarga>EmTransporte</b:SituacaoCarga></b:CargaSituacao>"
                            "</a:Objeto>",
       "EmTransporte"},
      {"no SituacaoCarga", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                               "><b:CargaSituacao><b:Mensagem>x</b:Mensagem></b:CargaSituacao></a:Objeto>",
       "EmTransporte"},
      {"empty list", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga + "/>", "EmTransporte"},
      {"300", "<a:CodigoMensagem>300</a:CodigoMensagem><a:Objeto " + kCarga +
                  "><b:CargaSituacao><b:SituacaoCarga>Nova</b:SituacaoCarga></b:CargaSituacao></a:Objeto>",
       "EmTransporte"},
      {"fault", "", "EmTransporte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    if (c.resposta.isEmpty())
      stub.setFault("BuscarSituacaoCarga", "Server", "x");
    else
      stub.setResult("BuscarSituacaoCarga", c.resposta);
    EXPECT_NO_THROW(carga->AtualizaSituacaoCarga(9001, 500));
    EXPECT_EQ(scalar("SELECT SITUACAO_CARGA_MULTICTE FROM ZORDA_VEN.ROMANEIO_MULTICTE"), c.armazenado);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO_MULTICTE"), "1");
  }
  EXPECT_TRUE(stub.requests().last().body.contains("<ns2:protocoloIntegracaoCarga>500</ns2:protocoloIntegracaoCarga>"));
  EXPECT_TRUE(linhas.isEmpty());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "0");
}

}  // namespace
