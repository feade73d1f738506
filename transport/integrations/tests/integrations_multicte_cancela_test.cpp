// "Cancela" of the "Multi CTe" screen against a stub platform on 127.0.0.1: the reason dialog and its
// 20-character rule, the request, the consult of the details with their states, the call log and the
// red lines; "Sair" sends nothing.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/U_MultiCTe.h"
#include "transport/integrations/U_MultiCTeMotivoCancelamento.h"
#include "transport/integrations/U_MultiCTe_Envio.h"

#include <QApplication>

using namespace zorda::transport::integrations;
using zorda::transport::contracts::testing::StubCargasServer;
using zorda::ui::ScriptedMessages;
using zorda::ui::TForm;
using zorda::ui::TMsgDlgType;

namespace {

const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";
const QString kMotivo = QString::fromUtf8("Carga não embarcada");  // 19 characters

QByteArray detalhes(const QByteArray& situacao, const QByteArray& data = "2026-12-20T10:15:30",
                    const QByteArray& rejeicao = "") {
  return "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga + "><b:DataCancelamento>" + data +
         "</b:DataCancelamento><b:MotivoCancelamento>Carga nao embarcada</b:MotivoCancelamento>" +
         (rejeicao.isEmpty() ? QByteArray() : "<b:MotivoRejeicaoCancelamento>" + rejeicao + "</b:MotivoRejeicaoCancelamento>") +
         (situacao.isEmpty() ? QByteArray() : "<b:SituacaoCancelamento>" + situacao + "</b:SituacaoCancelamento>") +
         "<b:UsuarioERP>OPERADOR</b:UsuarioERP></a:Objeto>";
}

class MultiCTeCancela : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA) VALUES (1, 'Frigo', '1', 'J')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (7, 'MULTI CTE', '" +
                 stub.http().url("/SGT.WebService").toString() + "', 'segredo')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (71, 7, 'SolicitarCancelamentoDaCarga')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (72, 7, 'ConsultarDetalhesCancelamentoDaCarga')");
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, "
                 "ID_INTEGRACAO_API_MULTI_CTE) VALUES (1, 12, 7)");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (9001, 1, 'ABC1D23')");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
                 "SITUACAO_CARGA_MULTICTE) VALUES (2, 9001, 700, 'AgNFe')");
    stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                                              "><b:CargaSituacao><b:SituacaoCarga>EmTransporte</b:SituacaoCarga>"
                                              "</b:CargaSituacao></a:Objeto>");
    stub.setResult("SolicitarCancelamentoDaCarga",
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>EmCancelamento</a:Objeto>");
  }
  void TearDown() override {
    if (tela)
      tela->Free();
    LibraryTest::TearDown();
  }
  void abre() {
    tela = zorda::ui::create<TF_MultiCTe>(&app);
    tela->setSequencialRomaneio(9001);
    tela->FormShow(tela);
  }
  // "Cancela" with the reason typed and confirmed.
  void cancela(const QString& motivo) {
    ScriptedMessages script;
    script.expectModal("TF_MultiCTeMotivoCancelamento", [&](TForm& f) {
      auto& d = static_cast<TF_MultiCTeMotivoCancelamento&>(f);
      d.edtMotivo->setText(motivo);
      d.B_Confirmar->Click();
    });
    tela->btnCancelaNFe->Click();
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
    const QStringList linhas = tela->RichProgresso->Lines();
    for (int i = 0; i < linhas.size(); ++i)
      if (tela->RichProgresso->lineColor(i) == QColor(Qt::red))
        out << linhas.at(i);
    return out;
  }
  QString registro() {
    return scalar("SELECT NVL(SITUACAO_CANCELAMENTO, '-') || '|' || NVL(TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS'), '-')"
                  " || '|' || NVL(USUARIO_CANCELAMENTO, '-') || '|' || NVL(MOTIVO_CANCELAMENTO, '-') || '|' ||"
                  " NVL(MOTIVO_REJEICAO_CANCELAMENTO, '-') FROM ZORDA_VEN.ROMANEIO_MULTICTE WHERE ID_ROMANEIO_MULTICTE = 2");
  }
  QString log(const QString& recurso) {
    return scalar("SELECT COUNT(*) || '|' || MAX(SITUACAO) || '|' || MAX(RESOLVE_INTEGRACAO) || '|' || MAX(MENSAGEM_RETORNO)"
                  " || '|' || MAX(IDENTIFICADOR) || '|' || MAX(CHAVE) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = " +
                  recurso);
  }

  StubCargasServer stub;
  TF_MultiCTe* tela = nullptr;
};

TEST_F(MultiCTeCancela, ReasonNeedsTwentyCharactersCountingTheLineBreaks) {
  abre();
  stub.setResult("ConsultarDetalhesCancelamentoDaCarga", detalhes("EmCancelamento"));
  const QString dezoito = QStringLiteral("Carga com avaria 1");   // 18 + CR LF = 20
  const QString dezessete = QStringLiteral("Carga com avaria");   // 16 + CR LF = 18
  ScriptedMessages script;
  script.expectModal("TF_MultiCTeMotivoCancelamento", [&](TForm& f) {
    auto& d = static_cast<TF_MultiCTeMotivoCancelamento&>(f);
    EXPECT_EQ(d.Caption(), "Motivo Cancelamento Carga MultiCTe");
    EXPECT_EQ(d.edtMotivo->Text(), QString());
    d.edtMotivo->setText(dezessete + QLatin1Char('1'));
    d.B_Confirmar->Click();
    // Refused: still open, the text kept.
    EXPECT_EQ(d.ModalResult(), 0);
    EXPECT_EQ(d.edtMotivo->Text(), dezessete + QLatin1Char('1'));
    d.edtMotivo->setText(dezoito);
    d.B_Confirmar->Click();
  });
  script.expectMessage(TMsgDlgType::mtError,
                       QString::fromUtf8("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres."));
  tela->btnCancelaNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(operacoes(), QStringList({"SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga",
                                      "BuscarSituacaoCarga"}));
  // The request the platform received: protocol, reason and the database user, once.
  const QByteArray corpo = stub.requests().at(0).body;
  EXPECT_TRUE(corpo.contains(":protocoloIntegracaoCarga>700</")) << corpo.constData();
  EXPECT_TRUE(corpo.contains(":motivoDoCancelamento>" + dezoito.toUtf8() + "</"));
  EXPECT_TRUE(corpo.contains(":usuarioERPSolicitouCancelamento>" + scalar("select user \"USER\" from dual").toUtf8() + "</"));
  // Two lines of 8 characters: 10 + 10.
  TF_MultiCTeMotivoCancelamento d(tela);
  d.edtMotivo->setText("12345678\n12345678");
  EXPECT_EQ(d.TamanhoMotivo(), 20);
  d.edtMotivo->setText("12345678\n12345678\n");
  EXPECT_EQ(d.TamanhoMotivo(), 20);
}

TEST_F(MultiCTeCancela, LeavingTheDialogSendsNothingButPollsAndRefreshes) {
  abre();
  EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), "Aguardando NFe");
  ScriptedMessages script;
  script.expectModal("TF_MultiCTeMotivoCancelamento", [&](TForm& f) {
    auto& d = static_cast<TF_MultiCTeMotivoCancelamento&>(f);
    d.edtMotivo->setText("Um motivo bem longo para cancelar");
    d.B_Sair->Click();
  });
  tela->btnCancelaNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(operacoes(), QStringList({"BuscarSituacaoCarga"}));
  EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), "Em Transporte");
  EXPECT_EQ(registro(), "-|-|-|-|-");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "0");
}

TEST_F(MultiCTeCancela, DetailsSetTheStateByThePlatformsAnswer) {
  const struct {
    const char* situacao;
    const char* rejeicao;
    const char* armazenado;
  } cases[] = {
      {"Cancelada", "", "C|20/12/2026 10:15:30|OPERADOR|Carga nao embarcada|-"},
      {"EmCancelamento", "", "E|20/12/2026 10:15:30|OPERADOR|Carga nao embarcada|-"},
      {"AguardandoAprovacao", "", "E|20/12/2026 10:15:30|OPERADOR|Carga nao embarcada|-"},
      {"CancelamentoRejeitado", "CTe ja entregue", "R|20/12/2026 10:15:30|OPERADOR|Carga nao embarcada|CTe ja entregue"},
      // No state in the answer: the load stays in cancellation and is consulted again.
      {"", "", "E|20/12/2026 10:15:30|OPERADOR|Carga nao embarcada|-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situacao);
    host.execute("UPDATE ZORDA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = NULL, DATA_CANCELAMENTO = NULL,"
                 " USUARIO_CANCELAMENTO = NULL, MOTIVO_CANCELAMENTO = NULL, MOTIVO_REJEICAO_CANCELAMENTO = NULL");
    stub.setResult("ConsultarDetalhesCancelamentoDaCarga", detalhes(c.situacao, "2026-12-20T10:15:30", c.rejeicao));
    abre();
    cancela(kMotivo + QStringLiteral(" x"));
    EXPECT_EQ(registro(), c.armazenado);
    EXPECT_EQ(vermelhas(), QStringList());
    const QStringList linhas = tela->RichProgresso->Lines();
    EXPECT_EQ(linhas, QStringList({"Iniciando o Cancelamento da Carga.", "Cancelamento de Carga realizada com sucesso!", " ",
                                   "Iniciando a Consulta do Cancelamento da Carga.",
                                   "Consulta do Cancelamento de Carga realizada com sucesso!", " "}));
    // A cancelled record leaves the screen: the load waits to be sent again, and no poll records it anew.
    const bool cancelada = QString(c.situacao) == "Cancelada";
    EXPECT_EQ(tela->DBTextSituacaoCarga->Caption(), cancelada ? "Aguardando Envio" : "Em Transporte");
    EXPECT_EQ(tela->btnEnviarNFe->Caption(), cancelada ? "Envia" : "Reenvia");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO_MULTICTE"), "1");
    tela->Free();
    tela = nullptr;
  }
  // Concluded each time: one row per request.
  EXPECT_EQ(log("71"), "5|" + QString::fromUtf8("Integração Concluída") + "|0|200 - " +
                           QString::fromUtf8("Integração realizada com sucesso!") +
                           "|SolicitarCancelamentoDaCarga: Romaneio(9001) Protocolo Integracao (700)|9001");
  // Concluded each time: one new row per consult.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 72 AND RESOLVE_INTEGRACAO = 0"),
            "5");
}

TEST_F(MultiCTeCancela, RefusedRequestIsLoggedConcludedAndChangesNothing) {
  stub.setResult("SolicitarCancelamentoDaCarga", "<a:CodigoMensagem>400</a:CodigoMensagem><a:Mensagem>Carga em "
                                                 "transporte</a:Mensagem>");
  abre();
  cancela(kMotivo + QStringLiteral(" x"));
  EXPECT_EQ(operacoes(), QStringList({"SolicitarCancelamentoDaCarga", "BuscarSituacaoCarga"}));
  EXPECT_EQ(vermelhas(), QStringList({"Erro no cancelamento da Carga. (",
                                      QString::fromUtf8("Código Retorno: 400 Mensagem: Carga em transporte"), ")"}));
  EXPECT_EQ(registro(), "-|-|-|-|-");
  EXPECT_EQ(log("71"), "1|" + QString::fromUtf8("Integração Concluída") +
                           "|0|400 - Carga em transporte|SolicitarCancelamentoDaCarga: Romaneio(9001) Protocolo Integracao "
                           "(700)|9001");
}

TEST_F(MultiCTeCancela, RefusedConsultIsLoggedPendingAndKeepsTheDetails) {
  stub.setResult("ConsultarDetalhesCancelamentoDaCarga",
                 "<a:CodigoMensagem>500</a:CodigoMensagem><a:Mensagem>Falha interna</a:Mensagem>");
  abre();
  cancela(kMotivo + QStringLiteral(" x"));
  EXPECT_EQ(vermelhas(), QStringList({"Erro no cancelamento da Carga. (",
                                      QString::fromUtf8("Código Retorno: 500 Mensagem: Falha interna"), ")"}));
  // The request was accepted: in cancellation, no details.
  EXPECT_EQ(registro(), "E|-|-|-|-");
  EXPECT_EQ(log("72"), "1|" + QString::fromUtf8("Integração Pendente") +
                           "|1|500 - Falha interna|ConsultarDetalhesCancelamentoDaCarga: Romaneio(9001) Protocolo "
                           "Integracao (700)|9001");
}

TEST_F(MultiCTeCancela, DateInNeitherFormFailsAfterTheLogAndTheSuccessLine) {
  const struct {
    const char* data;
    const char* armazenado;
  } cases[] = {
      {"20/12/2026 10:15:30", "C|20/12/2026 10:15:30|OPERADOR|Carga nao embarcada|-"},
      {"2026-12-20T10:15:30.250", "C|20/12/2026 10:15:30|OPERADOR|Carga nao embarcada|-"},
      {"12/20/2026 10:15 AM", nullptr},
      {"ontem", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    host.execute("UPDATE ZORDA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = NULL, DATA_CANCELAMENTO = NULL,"
                 " USUARIO_CANCELAMENTO = NULL, MOTIVO_CANCELAMENTO = NULL");
    host.execute("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG");
    stub.setResult("ConsultarDetalhesCancelamentoDaCarga", detalhes("Cancelada", c.data));
    abre();
    cancela(kMotivo + QStringLiteral(" x"));
    if (c.armazenado) {
      EXPECT_EQ(registro(), c.armazenado);
      EXPECT_EQ(vermelhas(), QStringList());
    } else {
      EXPECT_EQ(registro(), "E|-|-|-|-");
      EXPECT_EQ(vermelhas(), QStringList({QStringLiteral("Erro no cancelamento da Carga. ("),
                                          QStringLiteral("'") + c.data + QString::fromUtf8("' não é uma data e hora válida"),
                                          ")"}));
      EXPECT_TRUE(tela->RichProgresso->Lines().contains("Consulta do Cancelamento de Carga realizada com sucesso!"));
      EXPECT_EQ(log("72").left(2), "1|");
    }
    tela->Free();
    tela = nullptr;
  }
  EXPECT_EQ(SituacaoCancelamento("Outra"), QString());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
