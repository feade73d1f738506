// Trip monitoring on the demo, as a user of it does: company 2's authorised load opens the Trafegus
// screen with its driver, and a permitted "Envia" stops at the missing authentication step with
// nothing written; company 3's PathFind load is refused by the route check.
#include "billingtest.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;
using zorda::transport::integrations::TF_IntegracaoMonitoramentoViagens;

namespace {

class DemoMonitoramentoTest : public BillingDemoTest {
 protected:
  void marca(int empresa, int load) {
    listaEMarca(load, empresa);
    ASSERT_EQ(form->ContaRomaneiosSelecionados(), 1);
  }
  QString escrito() {
    return scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG) || '|' ||"
                                 " (SELECT LISTAGG(NVL(STATUS_MONITORAMENTO, '-'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_ROMANEIO)"
                                 " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO IN (3601, 3651)) FROM DUAL"));
  }
};

TEST_F(DemoMonitoramentoTest, TrafegusLoadStopsAtTheAuthenticationStep) {
  marca(2, 3601);
  EXPECT_TRUE(form->b_Monitoramento->isVisibleTo(form));
  const QString antes = escrito();
  QStringList linhas;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_EQ(tela.Caption(), QStringLiteral("Integração Monioramento de Viagem - Trafegus"));
    EXPECT_EQ(tela.DBTextRomaneio->Caption(), QStringLiteral("3601"));
    EXPECT_EQ(tela.DBTextCodigo->Caption(), QStringLiteral("3602"));
    EXPECT_EQ(tela.DBTextNome->Caption(), QStringLiteral("Osmar Teixeira Lobo"));
    EXPECT_EQ(tela.DBTextPlaca->Caption(), QStringLiteral("RTM4B17"));
    EXPECT_EQ(tela.Q_BuscaAjudanteRomaneio.fieldByName(QStringLiteral("entregador_nome2")).asString(),
              QStringLiteral("Renan Farias Coutinho"));
    tela.btn_Envia->click();
    linhas = tela.memoRetorno->Lines();
  });
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("Envia ainda não está disponível: as operações do serviço de monitoramento (Autenticacao, "
                                      "BuscarVeiculoTrafegus, BuscarMotorista, BuscarAjudante, BuscarTransportador, "
                                      "InserirViagem, AtualizarViagem) não estão instaladas."));
  form->b_Monitoramento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhas, QStringList());
  EXPECT_EQ(escrito(), antes);
}

TEST_F(DemoMonitoramentoTest, PathFindLoadWithoutRouteIdsIsRefused) {
  marca(3, 3651);
  const QString antes = escrito();
  QStringList linhas;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_EQ(tela.Caption(), QStringLiteral("Integração Monioramento de Viagem - PathFind"));
    tela.btn_Envia->click();
    linhas = tela.memoRetorno->Lines();
  });
  form->b_Monitoramento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("Atenção, pedido 36511 não possui id de monitoramento informado "), QString()}));
  EXPECT_EQ(escrito(), antes);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
