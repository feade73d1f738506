// The item editor's import and retention tabs on the demo plant, reached from "I&tens" of the demo
// invoices: 5121's declaration with its two additions, 5122's cleaning service with its retention
// and the amount a suspension leaves unwithheld.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include <QApplication>
#include <functional>

using namespace zorda::purchasing::inbound;
using namespace zorda::ui;

namespace {

class DemoImportacaoPrevidenciaTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void TearDown() override {
    if (lista)
      lista->Free();
    F_Nota_Entrada_Novo = nullptr;
    LibraryTest::TearDown();
  }
  // The item editor on the invoice's first item while `dentro` runs.
  void noItem(int nota, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&, TF_Nota_Entrada_Detalhe_Item_Novo&, ScriptedMessages&)>& dentro) {
    F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
    lista->Show();
    ASSERT_TRUE(lista->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota));
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      d.PageControl1->setActivePage(d.TS_Itens);
      d.PageControl1Change(d.PageControl1);
      script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& f2) {
        auto& e = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f2);
        dentro(d, e, script);
        if (e.MainTable->state() != zorda::data::DataSetState::Browse) e.MainTable->cancel();
        e.MainTable->cancelUpdates();
        e.Close();
      });
      d.b_ModificaItem->Click();
      d.Close();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  TF_Nota_Entrada_Novo* lista = nullptr;
};

}  // namespace

TEST_F(DemoImportacaoPrevidenciaTest, TheCasingsCarryTheirDeclarationAndTwoAdditions) {
  noItem(5121, [&](TF_Nota_Entrada_Detalhe_Novo& d, TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages&) {
    EXPECT_TRUE(e.TS_Importacao->TabVisible());
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("RAZAO_FORNECEDOR_EXPORTADOR")).asString(), QStringLiteral("Tripas del Sur S.A."));
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("UF_DESEMBARACO_DESCRICAO")).asString(), QStringLiteral("São Paulo"));
    EXPECT_TRUE(e.DBIntermediador->isVisibleTo(e.TS_Intermediador));
    EXPECT_TRUE(e.DBEValorAdicionalRenovacao->isVisibleTo(e.TS_Intermediador));
    ASSERT_EQ(e.Q_Adicao.recordCount(), 2);
    EXPECT_EQ(e.Q_Adicao.fieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).asString(), QStringLiteral("Frigorífico Pampa Export S.A."));
    // The header's import checks pass on the item.
    EXPECT_TRUE(zorda::ui::dispatchEvent(&e, [&d] { d.validaDadosImportacao(); }));
  });
}

TEST_F(DemoImportacaoPrevidenciaTest, TheCleaningServiceWithholdsLessWhatTheLawsuitSuspends) {
  noItem(5122, [&](TF_Nota_Entrada_Detalhe_Novo&, TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages&) {
    const auto valor = [&e](const char* c) { return e.MainTable->fieldByName(QLatin1String(c)).asFloat(); };
    EXPECT_TRUE(e.chkPossuiContribuicao->isChecked());
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO")).asString(), QStringLiteral("INSS retido - cessão de mão de obra"));
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DESCRICAO_TIPO_SERVICO")).asString(), QStringLiteral("Limpeza, conservação ou zeladoria"));
    EXPECT_DOUBLE_EQ(valor("PREV_VALOR_PROCESSO_PRINCIPAL"), 20);
    EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_PRINCIPAL"), 200);
    EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_ADICIONAL"), 20);
    EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_GERAL"), 220);
    EXPECT_TRUE(e.lblPrevProcessoPrincipal->isEnabled());
    // The stored retention is what the database computes.
    e.CalculaRetencaoPrevidencia();
    EXPECT_DOUBLE_EQ(valor("PREV_RETENCAO_PRINCIPAL"), 220);
    EXPECT_DOUBLE_EQ(valor("PREV_RETENCAO_ADICIONAL"), 20);
  });
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
