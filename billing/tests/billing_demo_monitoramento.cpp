// Trip monitoring on the demo, as a user of it does: company 2's authorised load opens the Trafegus
// screen with its driver, and a permitted "Envia" stops at the missing authentication step with
// nothing written; company 3's PathFind load is refused by the route check.
#include "billing/U_Faturamento.h"
#include "framework/tests/librarytest.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;
using zorda::transport::integrations::TF_IntegracaoMonitoramentoViagens;

namespace {

class DemoMonitoramentoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    auto owner = zorda::data::ConnectionRegistry::instance().engineDatabase(path)->connectOwner();
    zorda::database::loadDemoData(*owner);
  }
  void TearDown() override {
    if (form)
      form->Free();
    LibraryTest::TearDown();
  }
  void marca(int empresa, int load) {
    form = zorda::ui::create<TF_Faturamento>(&app);
    form->Show();
    form->setCodigoEmpresaLista(empresa);
    form->combo_empresasCloseUp(form);
    form->cbPendentes->setChecked(true);
    form->cbAptosFaturar->setChecked(true);
    form->cbFaturados->setChecked(true);
    form->cbAutorizados->setChecked(true);
    form->b_executaClick(form);
    auto* grid = form->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
        grid->toggleCheck(row, 0);
    ASSERT_EQ(form->ContaRomaneiosSelecionados(), 1);
  }
  QString escrito() {
    return scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG) || '|' ||"
                                 " (SELECT LISTAGG(NVL(STATUS_MONITORAMENTO, '-'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_ROMANEIO)"
                                 " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO IN (3601, 3651)) FROM DUAL"));
  }

  TF_Faturamento* form = nullptr;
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
