#include "framework/tests/librarytest.h"
#include "platform/net/testing/testapplication.h"
#include "transport/contracts/ICargas.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/U_MultiCTe_API.h"

using namespace zorda::transport::integrations;
using zorda::transport::contracts::GetICargas;
using zorda::transport::contracts::ICargas;
using zorda::transport::contracts::testing::StubCargasServer;

namespace {

const QString kToken = "segredo-123";

class MultiCTeAPI : public LibraryTest {
 protected:
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Um')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES "
                 "(7, 'MULTI CTE', 'http://127.0.0.1:1/SGT.WebService', '" + kToken + "')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (70, 7, 'AdicionarCarga')");
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, "
                 "ID_INTEGRACAO_API_MULTI_CTE) VALUES (1, 12, 7)");
  }
  // A run's progress lines, the colour named when not black.
  std::unique_ptr<TMultiCTeAPI> novaAPI() {
    return std::make_unique<TMultiCTeAPI>(&dm->Database1, [this](const QString& t, const QColor& c) {
      linhas << (c == QColor(Qt::black) ? QString() : c == QColor(Qt::red) ? "[vermelho] " : "[verde] ") + t;
    });
  }
  QStringList linhas;
};

TEST_F(MultiCTeAPI, ConfigurationChecks) {
  const struct {
    const char* update;
    double empresa;
    QString message;  // empty: passes
  } cases[] = {
      {"", 2, QString::fromUtf8("Processo abortado! É necessário configurar a API de Integração Multi CTe.")},
      {"UPDATE ZORDA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 0", 1,
       QString::fromUtf8("Processo abortado! É necessário configurar a API de Integração Multi CTe.")},
      {"UPDATE ZORDA_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = 0", 1,
       QString::fromUtf8("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.")},
      {"UPDATE ZORDA_MAT.INTEGRACAO_API SET TOKEN = NULL", 1,
       QString::fromUtf8("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MULTI CTE.")},
      {"UPDATE ZORDA_MAT.INTEGRACAO_API SET TOKEN = '   '", 1, QString()},
      {"", 1, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.update);
    host.execute("UPDATE ZORDA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 7, CODIGO_FILIAL_INTEG_MULTI_CTE = 12");
    host.execute("UPDATE ZORDA_MAT.INTEGRACAO_API SET TOKEN = '" + kToken + "'");
    if (*c.update) host.execute(QString::fromUtf8(c.update));
    linhas.clear();
    auto fresh = novaAPI();
    try {
      fresh->ValidaConfiguracaoAPI(c.empresa);
      EXPECT_TRUE(c.message.isEmpty());
      EXPECT_EQ(linhas, QStringList({QString::fromUtf8("Iniciando Validação das configurações da API."),
                                     QString::fromUtf8("[verde] Validação das configurações da API concluído.")}));
    } catch (const EMultiCTe& e) {
      EXPECT_EQ(e.message(), c.message);
      EXPECT_EQ(linhas.size(), 1);
    }
  }
  auto api = novaAPI();
  EXPECT_EQ(api->EnderecoServico(ServicoMultiCTe::Cargas), "/Cargas.svc");  // not opened yet: empty URL
  api->AbreDadosAPI(1);
  EXPECT_EQ(api->EnderecoServico(ServicoMultiCTe::Cargas), "http://127.0.0.1:1/SGT.WebService/Cargas.svc");
  EXPECT_EQ(api->EnderecoServico(ServicoMultiCTe::MDFe), "http://127.0.0.1:1/SGT.WebService/MDFe.svc");
}

TEST_F(MultiCTeAPI, TokenTravelsOnlyInTheHeader) {
  auto api = novaAPI();
  StubCargasServer stub;
  api->AbreDadosAPI(1);
  auto transporte = api->CriaTransporte();
  auto cargas = GetICargas(false, stub.endpoint(), transporte.get());
  stub.setResult("AdicionarCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>");
  cargas->call("AdicionarCarga", {ICargas::create("CargaIntegracao2").get()});
  const auto request = stub.requests().value(0);
  EXPECT_EQ(request.header("SOAPAction"), "\"http://tempuri.org/ICargas/AdicionarCarga\"");
  EXPECT_TRUE(request.body.contains("<soap:Header><Token xmlns=\"Token\">" + kToken.toUtf8() + "</Token></soap:Header>"));
  EXPECT_TRUE(api->FXMLRequest.contains("<Token xmlns=\"Token\">********</Token>"));
  EXPECT_FALSE(api->FXMLRequest.contains(kToken.toUtf8()));
  EXPECT_EQ(api->FXMLResponse, transporte->lastResponse());
}

TEST_F(MultiCTeAPI, CallLogKeepsOnePendingRowPerKey) {
  auto api = novaAPI();
  api->AbreDadosAPI(1);
  const QByteArray request = "<x><Token xmlns=\"Token\">" + kToken.toUtf8() + "</Token></x>";
  api->GravaLogIntegracaoMultiCTE("AdicionarCarga", "501", "Adicionar Cargar: Romaneio(9) Nota Fiscal (1) )",
                                 "300 - Recusado", 1, request, "<r/>");
  api->GravaLogIntegracaoMultiCTE("ADICIONARCARGA", "501", "Adicionar Cargar: Romaneio(9) Nota Fiscal (1) )",
                                 "301 - Recusado de novo", 1, request, "<r2/>");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "1");
  EXPECT_EQ(scalar("SELECT MENSAGEM_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG"), "301 - Recusado de novo");
  api->GravaLogIntegracaoMultiCTE("AdicionarCarga", "501",
                                 "Adicionar Cargar: Romaneio(9) Nota Fiscal (1) Protocolo Integracao (44)",
                                 "200 - Integração realizada com sucesso!", 0, request, QByteArray());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "1");
  EXPECT_EQ(scalar("SELECT SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || JSON_RETORNO || '|' || ID_INTEGRACAO_RECURSO "
                   "FROM ZORDA_MAT.INTEGRACAO_LOG"),
            QString::fromUtf8("Integração Concluída|0| |70"));
  EXPECT_EQ(scalar("SELECT IDENTIFICADOR FROM ZORDA_MAT.INTEGRACAO_LOG"),
            "Adicionar Cargar: Romaneio(9) Nota Fiscal (1) Protocolo Integracao (44)");
  // Concluded: the next call of the key inserts a new row.
  api->GravaLogIntegracaoMultiCTE("AdicionarCarga", "501", "x", "300 - y", 1, request, "<r/>");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "2");
  // No token in any column.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE INSTR(JSON_ENVIO || JSON_RETORNO || "
                   "MENSAGEM_RETORNO || IDENTIFICADOR || CHAVE, '" + kToken + "') > 0"),
            "0");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE INSTR(JSON_ENVIO, '********') > 0"), "2");
  EXPECT_TRUE(linhas.isEmpty());
}

TEST_F(MultiCTeAPI, UnregisteredResourceShowsTheLogErrorOnly) {
  auto api = novaAPI();
  api->AbreDadosAPI(1);
  api->GravaLogIntegracaoMultiCTE("EnviarArquivoXMLNFe", "1", "i", "m", 0, "<q/>", "<r/>");
  EXPECT_EQ(linhas, QStringList({" ", QString::fromUtf8("[vermelho] Erro na Geração do Log. (\nNão foi possível gerar "
                                                        "log do recurso:EnviarArquivoXMLNFe. Verifique se está "
                                                        "cadastrado no Console de Integração.)")}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "0");
}

}  // namespace
