// The order list as a newcomer meets it from the launcher: it opens empty, "&Localiza" lists the day's
// demo orders of company 1, and "&Altera" on order 30001 opens the editor with the client's credit
// figures in "Situação do Cliente" (client 9001: a day limit of 500.000,00, no credit limit, its open
// titles and pending orders).
#include "framework/tests/librarytest.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <QApplication>

using namespace zorda::sales::orders;
using namespace zorda::ui;

namespace {

class OrdersDemoLista : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

}  // namespace

TEST_F(OrdersDemoLista, LocalizaListsTheDaysOrdersAndAlteraShowsTheClientsCredit) {
  const ScreenEntry* tela = ScreenRegistry::instance().find(QStringLiteral("TF_DigitacaoPedido"));
  ASSERT_NE(tela, nullptr);
  ScriptedMessages msgs;
  int aberta = -1, listados = -1;
  bool tem30001 = false;
  QStringList credito;
  QString limite;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedido"), [&](TForm& f) {
    auto& lista = dynamic_cast<TF_DigitacaoPedido&>(f);
    aberta = lista.view_Pedido->rowCount();
    lista.B_Localiza->Click();
    listados = lista.view_Pedido->rowCount();
    for (int r = 0; r < listados; ++r)
      tem30001 = tem30001 || lista.view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == 30001;
    ASSERT_TRUE(lista.MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 30001));
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& d) {
      auto& e = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(d);
      for (TDBText* t : {e.dbLimitePedidoC, e.dbLimiteCreditoC, e.dbTolLimiteCreditoC, e.dbDebitoC, e.dbPedPendenteC, e.dbSaldoC,
                         e.dbSituacaoCliente})
        credito << t->text();
      limite = e.Label20->Caption();
      // Nothing typed: leaving without saving.
      msgs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      e.B_Sair->Click();
    });
    lista.B_Altera->Click();
    lista.B_Sair->Click();
  });
  tela->open({});
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(aberta, 0);
  EXPECT_GT(listados, 20);
  EXPECT_TRUE(tem30001);
  EXPECT_EQ(credito.join(u'|'), QStringLiteral("500.000,00|0,00|0,00|27.045,00|367.035,20|-394.080,20|Liberado"));
  EXPECT_EQ(limite, QStringLiteral("Limite p/ Dia"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
