// The item editor's fixed assets on the demo plant, reached from "I&tens" of the demo invoices: 5101's
// truck scales take their 48 CIAP instalments by "Gerar Parcelas" and go to their cost objects at
// close, 5102's transferred unit keeps its 12 instalments through the header's item checks, 5103's
// repair shows the asset it is tied to; a scale typed anew on 5101 gets its asset when it is saved.
#include "framework/C_PesquisaGlobal.h"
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

// Drives the real invoice list, invoice editor and item editor over the demo rows and then checks
// by SQL what reached the tables. Each modal form is scripted before the click that opens it, so
// control nests: the list's button opens the invoice, whose script opens the item, whose script
// runs the test's own steps. Steps inside the item editor check its controls; queries after the
// list's click returns check what outlived the editor. The first three tests share one helper that
// discards unsaved edits, while the last repeats the path itself because it adds an item and saves
// it.
class DemoPatrimonioTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  // The global and `lista` point at the same form, so it is freed once and the global cleared
  // before the base fixture goes down; a test that never opened the list skips the free.
  void TearDown() override {
    if (lista)
      lista->Free();
    F_Nota_Entrada_Novo = nullptr;
    LibraryTest::TearDown();
  }
  // The item editor on the invoice's first item while `dentro` runs, then closed without saving.
  void noItem(int nota, const std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&, ScriptedMessages&)>& dentro) {
    F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
    lista->Show();
    ASSERT_TRUE(lista->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota));
    // One script serves both levels: the inner modal is registered while the outer one runs,
    // before b_ModificaItem is clicked. A failed ASSERT inside `dentro` leaves only `dentro`, so
    // the closing steps below still run.
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      d.PageControl1->setActivePage(d.TS_Itens);
      d.PageControl1Change(d.PageControl1);
      script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& f2) {
        auto& e = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f2);
        dentro(e, script);
        // The row being edited is given up first, then the cached updates. What `dentro` already
        // wrote to the database stays, which the queries after noItem rely on.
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

TEST_F(DemoPatrimonioTest, TheScalesTakeTheirInstalmentsAndGoToTheirCostObjects) {
  noItem(5101, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages&) {
    ASSERT_TRUE(e.TabSheet1->TabVisible());
    EXPECT_EQ(e.vOperacaoControlePatrimonial, QStringLiteral("A"));
    e.PageControl1->setActivePage(e.TabSheet1);
    e.PageControl1Change(e.PageControl1);
    e.pcPatrimonio->setActivePage(e.tsSeriePlaca);
    e.pcPatrimonio->setActivePage(e.tsCiap);
    e.pcPatrimonioChange(e.pcPatrimonio);
    EXPECT_EQ(e.Q_SeriePlaca.recordCount(), 2);
    EXPECT_TRUE(e.bGerarParcelas->isVisible());
    e.bGerarParcelas->Click();
    EXPECT_EQ(e.Q_CiapBem.recordCount(), 48);
    EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
  });
  // Count and sum in one string: 48 rows adding up to 1200, an average of 25 each. They were
  // written by the button's click, so the helper's cancelUpdates does not take them away.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || ':' || SUM(VALOR) FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = 510101")),
            QStringLiteral("48:1200"));
  // Ordered by asset key, the first asset goes to cost object 5101 and the second to 5102. The
  // test never assigns them itself; closing the editor does.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_OBJETO_CUSTO, ',') WITHIN GROUP (ORDER BY ID_BEM) FROM ZORDA_FIS.BEM"
                                     " WHERE SEQUENCIAL_ITEM_ENTRADA = 510101")),
            QStringLiteral("5101,5102"));
}

TEST_F(DemoPatrimonioTest, TheTransferKeepsItsTwelveInstalmentsThroughTheItemChecks) {
  noItem(5102, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages&) {
    EXPECT_EQ(e.vOperacaoControlePatrimonial, QStringLiteral("T"));
    // Nothing is generated here: the check has to accept the instalments the demo item already
    // has.
    EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
    e.MainTable->fieldByName(QStringLiteral("OBSERVACAO_LOCAL_BEM")).setAsString(QStringLiteral("Câmara 3"));
    // dispatchEvent gives false when a check stops the handler, so a refused post fails this line.
    EXPECT_TRUE(zorda::ui::dispatchEvent(&e, [&e] { e.MainTable->post(); }));
    // Updates still cached must be applied before noItem calls cancelUpdates, or the new text
    // would be dropped and the query on asset 5104 would not find it.
    if (e.MainTable->updatesPending()) {
      e.MainTable->applyUpdates();
      e.MainTable->commitUpdates();
    }
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO_LOCAL FROM ZORDA_FIS.BEM WHERE ID_BEM = 5104")), QStringLiteral("Câmara 3"));
}

TEST_F(DemoPatrimonioTest, TheRepairShowsItsAsset) {
  noItem(5103, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages&) {
    EXPECT_EQ(e.vOperacaoControlePatrimonial, QStringLiteral("R"));
    // isHidden asks for the panel's own flag. isVisible would also be false whenever a parent page
    // is not on show, and this test never opens the asset tab.
    EXPECT_FALSE(e.pnlBemExistente->isHidden());
    EXPECT_EQ(e.DBEdit29->text(), QStringLiteral("5103"));
    EXPECT_FALSE(e.DBEdit29->isEnabled());
    EXPECT_EQ(e.pcPatrimonio->ActivePage(), e.tsComplemento);
    EXPECT_FALSE(e.tsCiap->TabVisible());
  });
}

// A scale typed anew on the acquisition 5101: the asset tab writes it first, the code and asset data
// typed afterwards give it its asset when it is saved.
TEST_F(DemoPatrimonioTest, ANewScaleTypedOnTheAcquisitionGetsItsAsset) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 5101));
  // Read before the editor opens, since the saved scale raises the maximum itself. The pattern
  // keeps codes with letters away from TO_NUMBER: with '41' and 'FR-37' stored the result would be
  // 42.
  const QString proximo = scalar(QStringLiteral("SELECT MAX(TO_NUMBER(CODIGO_BEM)) + 1 FROM ZORDA_FIS.BEM WHERE REGEXP_LIKE(CODIGO_BEM, '^[0-9]+$')"));
  // Setting the field alone would not run the edit's handlers, and the lookups hang on leaving it.
  // Either handler may be unset, hence the tests.
  const auto digita = [](TDBEdit* edit, const QVariant& valor) {
    if (edit->OnEnter) edit->OnEnter(edit);
    edit->Field()->setValue(valor);
    if (edit->OnExit) edit->OnExit(edit);
  };
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    d.PageControl1->setActivePage(d.TS_Itens);
    d.PageControl1Change(d.PageControl1);
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& f2) {
      auto& e = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f2);
      // The return type is spelled out because a deduced one would drop the reference and the
      // setters would not work on the table's own field.
      const auto campo = [&e](const char* nome) -> zorda::data::Field& { return e.MainTable->fieldByName(QLatin1String(nome)); };
      campo("CODIGO_MATERIAL").setAsFloat(5101);
      campo("CODIGO_ALMOXARIFADO").setAsFloat(11);
      campo("CODIGO_UNIDADE_MEDIDA").setAsString(QStringLiteral("UN"));
      campo("UNIDADE_ENTRADA").setAsString(QStringLiteral("UN"));
      campo("CODIGO_NATUREZA_OPERACAO").setAsFloat(1102);
      campo("CODIGO_SITUACAO_TRIBUTARIA").setAsString(QStringLiteral("090"));
      campo("SITUACAO_TRIBUTARIA_IPI").setAsString(QStringLiteral("03"));
      // One unit at 25000, which is why a single asset with an acquisition value of 25000 is
      // expected at the end.
      digita(e.DBEdit13, 1);
      digita(e.DBEdit3, 25000);
      ASSERT_TRUE(e.TabSheet1->TabVisible());
      e.PageControl1->setActivePage(e.TabSheet1);
      e.PageControl1Change(e.PageControl1);
      // Entering the edit proposes the next code; leaving it checks that code and saves it on the
      // row the asset tab has just written.
      e.DBEdit34Enter(e.DBEdit34);
      EXPECT_EQ(campo("CODIGO_BEM_INICIAL").asString(), proximo);
      e.DBEdit34Exit(e.DBEdit34);
      digita(e.DBEdit21, QStringLiteral("Balança rodoviária 80 t"));
      digita(e.DBEdit22, 5101);
      // The brand goes in before the model, which is looked up within a brand. Codes are typed
      // here, but the asset is checked for the keys they resolve to, 5101 for both.
      digita(e.DBEdit25, QStringLiteral("TOL"));
      digita(e.DBEdit24, QStringLiteral("T80"));
      // The question is expected only when the quantities differ, because an expectation left
      // unmet would make verify fail. It must be registered before B_Grava, and mrYes lets the
      // save go on.
      if (e.tsObjetoCusto->TabVisible() && e.qtde_objeto.toDouble() != campo("QUANTIDADE_CONVERSAO").asFloat())
        script.expectMessage(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                                            "quantidade Compra do Item da Nota! Deseja continuar?"),
                             mrYes);
      e.B_Grava->Click();
    });
    d.b_AdicionaItem->Click();
    d.Close();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(script.verify(), QString());
  // The new item's key is not known beforehand, so it is found by its invoice and the proposed
  // code.
  const QString doItem = QStringLiteral(" WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM ZORDA_MAT.ITEM_ENTRADA"
                                        " WHERE SEQUENCIAL_NOTA_ENTRADA = 5101 AND CODIGO_BEM_INICIAL = '%1')")
                             .arg(proximo);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_BEM || '|' || DESCRICAO || '|' || ID_CATEGORIA || '|' || ID_MARCA_BEM || '|' ||"
                                  " ID_MODELO_BEM || '|' || VALOR_AQUISICAO, ',') WITHIN GROUP (ORDER BY ID_BEM) FROM ZORDA_FIS.BEM") +
                   doItem),
            proximo + QStringLiteral("|Balança rodoviária 80 t|5101|5101|5101|25000"));
  // COUNT(ID_BEM) skips nulls, so a unit written without its asset would give 0 here.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(ID_BEM) FROM ZORDA_MAT.ITEM_ENTRADA_BEM") + doItem), QStringLiteral("1"));
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget exists, so it is built ahead of the tests
  // and outlives them all.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
