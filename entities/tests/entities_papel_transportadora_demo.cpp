// The demo carriers as "&Detalhe" opens them: the legal person with its CT-e and MDF-e settings and
// its series per company saves every check through; the natural person pays by current account; the
// legal person's card is looked up at the demo's card provider, which stores its status and logs once.

#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/master/U_Entidade2_PapelForm.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/hostlibrary.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/ui/scripted.h"
#include "tools/pamcard-stub/pamcard_respostas.h"

#include <QApplication>

using namespace zorda::ui;
using namespace zorda::entities;

namespace {

// Drives the carrier's detail form over the demo data with scripted dialogs. A test first
// registers the modal it expects in a ScriptedMessages, then AbrePapelPeloDetalhe opens the form
// and the registered lambda operates it while it is on screen. An expectation has to be in place
// before the click that raises it, and the closing verify() returns an empty string when the
// script was followed. What the form stored is read back from the tables with scalar(), and the
// fixture supplies the global search form.
class TransportadoraDemo : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    // The search form hangs on a global pointer, so a new one is made for each test once the base
    // set-up has run.
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  }
  void TearDown() override {
    // Freed before the base tear-down and then nulled, so that nothing can reach the old form
    // through the global.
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
    // The record has to be in edit before the value is set; the saved 28500 is then read from the
    // table while the lambda still runs.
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
    // Index 0 is the first choice of the group; the legal person's carrier in the next test shows
    // 3.
    EXPECT_EQ(f.rdgTipoSubcontrato->ItemIndex(), 0);
    f.QryTransportadora.edit();
    f.QryTransportadora.fieldByName(QStringLiteral("PLACA_VEICULO")).setValue(QStringLiteral("VAT4B22"));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), mrOk);
  });
  AbrePapelPeloDetalhe(PapelEntidade::Transportadora, QStringLiteral("8721"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(TransportadoraDemo, TheLegalPersonCarriersCardIsLookedUpAtTheProvider) {
  namespace pc = zorda::testing::pamcard;
  zorda::net::testing::StubHttpServer stub;
  stub.setHandler(QStringLiteral("/sistemapamcard/services/WSTransacional"), pc::responde);
  // chopped(1) drops the final slash of the stub's root URL. Both variables are set before the
  // form opens, so the lookup finds them.
  qputenv("ZORDA_PAMCARD_URL_BASE", stub.url(QStringLiteral("/")).toString().chopped(1).toUtf8());
  qputenv("ZORDA_PAMCARD_NAMESPACE", pc::kNamespaceDemo.toUtf8());
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora"), [&](TForm& form) {
    auto& f = static_cast<TF_Entidade2_Transportadora&>(form);
    EXPECT_EQ(f.Q_Rateio_Frete_Compra.recordCount(), 1);
    EXPECT_EQ(f.Q_Transportadora_Frete_Venda.recordCount(), 1);
    EXPECT_EQ(f.qryTransportadora_Seguro.recordCount(), 1);
    EXPECT_EQ(f.qryCND.recordCount(), 1);
    // A widget counts as visible only when its parents are, so the outer page and then the inner
    // one are selected before SpeedButton2 is checked.
    f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(f.tsFreteVenda));
    f.PageControlFrete->setCurrentIndex(f.PageControlFrete->indexOf(f.tsSubcontratacao));
    EXPECT_EQ(f.rdgTipoSubcontrato->ItemIndex(), 3);
    EXPECT_TRUE(f.SpeedButton2->isVisible());
    msgs.expectMessage(QString::fromUtf8("Consulta realizada com sucesso."));
    f.SpeedButton2->Click();
    // The question comes only if the lookup left the record in edit, so it is expected only then;
    // an expectation left over would make verify() report it.
    if (f.QryTransportadora.state() != zorda::data::DataSetState::Browse)
      msgs.expectMessage(QString::fromUtf8("Deseja gravar os dados?"), mrNo);
    f.B_Sair->Click();
  });
  AbrePapelPeloDetalhe(PapelEntidade::Transportadora, QStringLiteral("8720"));
  EXPECT_EQ(msgs.verify(), QString());
  // The form was left without saving, so this status was written by the lookup itself. Only its
  // beginning is compared.
  EXPECT_TRUE(scalar(QStringLiteral("SELECT STATUS FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8720")).startsWith(QStringLiteral("ATIVO - ")));
  // One string checks three facts: a single FindCard row, its identifier and its flag 0. With no
  // row the result would be "0||".
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '|' || MAX(IDENTIFICADOR) || '|' || MAX(RESOLVE_INTEGRACAO) FROM ZORDA_MAT.INTEGRACAO_LOG"
                                  " WHERE IDENTIFICADOR = 'FindCard'")),
            QStringLiteral("1|FindCard|0"));
  // The environment belongs to the whole process, so the variables are removed for the tests that
  // follow. Failed EXPECTs do not return early, so this still runs after them.
  qunsetenv("ZORDA_PAMCARD_URL_BASE");
  qunsetenv("ZORDA_PAMCARD_NAMESPACE");
}

int main(int argc, char** argv) {
  // Widgets need a living QApplication, so it is built before the tests run and outlasts them.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
