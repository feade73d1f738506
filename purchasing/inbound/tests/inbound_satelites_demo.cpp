// The item editor's satellites on the demo plant, reached from "I&tens" of the demo invoices: 5001's
// air filter distributed from the carrier's trip expenses, 5003's seed batch generated on entering
// its tab.
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include <QApplication>
#include <functional>

using namespace zorda::purchasing::inbound;
using namespace zorda::ui;

namespace {

// Opens the invoice list, the header editor and the item editor in turn, and hands the item editor
// to a test's callback. The modal handlers nest: each is registered before the click that opens
// its form, and closes that form when done. Whatever the callback leaves pending in the item's
// dataset is cancelled, so a test sees the satellites' own effects and not a saved item.
class DemoSatelitesTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void TearDown() override {
    // An ASSERT that fails in noItem returns early, so the list may still be null here.
    if (lista)
      lista->Free();
    // The global points to the same form as lista and would dangle after the Free.
    F_Nota_Entrada_Novo = nullptr;
    LibraryTest::TearDown();
  }
  // The item editor on the invoice's first item while `dentro` runs.
  void noItem(int nota, const std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&, ScriptedMessages&)>& dentro) {
    F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
    lista->Show();
    // A failed ASSERT leaves only noItem: the callback is skipped, but the calling test goes on.
    ASSERT_TRUE(lista->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota));
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      d.PageControl1->setActivePage(d.TS_Itens);
      // Called by hand, so the tab's loading does not depend on setActivePage raising the event.
      d.PageControl1Change(d.PageControl1);
      script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& f2) {
        auto& e = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f2);
        dentro(e, script);
        // An open edit is dropped first, then the cached updates, so that Close has no changes to
        // ask about.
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

TEST_F(DemoSatelitesTest, TheAirFilterIsDistributedFromTheCarriersTripExpenses) {
  noItem(5001, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages& script) {
    EXPECT_TRUE(e.TabSheet2->TabVisible());
    EXPECT_TRUE(e.btnDespesa->isEnabled());
    EXPECT_DOUBLE_EQ(e.Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat(), 300);
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* d = F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
      EXPECT_EQ(d->cxGrid1DBBandedTableView1->rowCount(), 3);
      d->btnSelecionarTodos->Click();
      d->btnGravar->Click();
    });
    e.btnDespesa->Click();
    EXPECT_EQ(e.Q_Objeto_Custo_Empenho.recordCount(), 2);  // the toll's account has no commitment: not listed
    EXPECT_DOUBLE_EQ(e.Q_Total_Custo.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat(), 300);
    EXPECT_DOUBLE_EQ(e.Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat(), 0);
  });
  // Runs after the item's updates were cancelled, so 0 shows the expense links do not depend on
  // saving the item. The toll counts here too, though it got no commitment row: three expenses
  // selected, two rows listed.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CTE_VIAGEM_DESPESA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL"
                                     " AND CODIGO_FORNECEDOR = 601")),
            QStringLiteral("0"));
}

TEST_F(DemoSatelitesTest, TheSeedItemGetsItsFirstBatchOnEnteringTheTab) {
  noItem(5003, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages&) {
    EXPECT_TRUE(e.TabLoteValidade->TabVisible());
    e.PageControl1->setActivePage(e.TabLoteValidade);
    // The batch is expected from this handler; one row and a total of 100 mean it carries the
    // whole quantity.
    e.PageControl1Change(e.PageControl1);
    EXPECT_EQ(e.Q_LoteValidade.recordCount(), 1);
    EXPECT_DOUBLE_EQ(e.Q_TotalLote.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 100);
  });
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
