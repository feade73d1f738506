// The demo carriers as "&Detalhe" opens them: the legal person with its CT-e and MDF-e settings and
// its series per company saves every check through; the natural person pays by current account.

#include "entities/U_Entidade2_PapelForm.h"
#include "entities/U_Entidade2_Transportadora.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/hostlibrary.h"
#include "platform/ui/scripted.h"

#include <QApplication>

using namespace zorda::ui;
using namespace zorda::entities;

namespace {

class TransportadoraDemo : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  }
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal5->Free();
    zorda::framework::F_PesquisaGlobal5 = nullptr;
    DemoTest::TearDown();
  }
};

}  // namespace

TEST_F(TransportadoraDemo, TheLegalPersonCarrierOpensWithItsSeriesAndSaves) {
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora"), [&](TForm& form) {
    auto& f = static_cast<TF_Entidade2_Transportadora&>(form);
    EXPECT_EQ(f.Caption(), QStringLiteral("Detalhes Transportadora"));
    EXPECT_TRUE(f.chkGerarConhecimentoTransporte->Checked());
    EXPECT_TRUE(f.cbxGerarManifesto->Checked());
    EXPECT_EQ(f.Q_SerieEmpresa.recordCount(), 2);
    EXPECT_EQ(f.QryTransportadora.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA_PEDIDO")).asString(),
              QStringLiteral("Venda mercado interno"));
    f.QryTransportadora.edit();
    f.QryTransportadora.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).setValue(28500);
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CAPACIDADE_CARGA FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8720")),
              QStringLiteral("28500"));
  });
  AbrePapelPeloDetalhe(PapelEntidade::Transportadora, QStringLiteral("8720"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(TransportadoraDemo, TheNaturalPersonCarrierIsASubcontractorByCurrentAccount) {
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora"), [&](TForm& form) {
    auto& f = static_cast<TF_Entidade2_Transportadora&>(form);
    EXPECT_EQ(f.rdgTipoSubcontrato->ItemIndex(), 0);
    f.QryTransportadora.edit();
    f.QryTransportadora.fieldByName(QStringLiteral("PLACA_VEICULO")).setValue(QStringLiteral("VAT4B22"));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), mrOk);
  });
  AbrePapelPeloDetalhe(PapelEntidade::Transportadora, QStringLiteral("8721"));
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
