// The settlement screen as a newcomer meets it from the launcher: the criterion "Cliente", client
// 9051 (Pantanal Carnes) and the search list its open titles in "Títulos Pendentes"; settlement type
// 80 ("Recebimento em dinheiro") and "Baixar" on the first settle it in cash.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"

#include <QApplication>

using namespace zorda::finance::receivables;
using namespace zorda::ui;

namespace {

class DemoLiquidacao : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

}  // namespace

TEST_F(DemoLiquidacao, TheClientsOpenTitlesAreListedAndOneIsSettledInCash) {
  const ScreenEntry* entrada = ScreenRegistry::instance().find(QStringLiteral("TF_Recebimento_Titulo"));
  ASSERT_NE(entrada, nullptr);
  ScriptedMessages msgs;
  QString cliente, titulo;
  int pendentes = -1, depois = -1;
  msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_Recebimento_Titulo&>(f);
    tela.ComboBox_Criterio->setItemIndex(2);
    tela.ComboBox_CriterioChange(tela.ComboBox_Criterio);
    tela.Edit2->setText(QStringLiteral("9051"));
    tela.Edit2Exit();
    cliente = tela.Label2->Caption();
    tela.b_executa->Click();
    pendentes = tela.DBGrid3->rowCount();
    ASSERT_GT(pendentes, 0);
    tela.Edit3->setText(QStringLiteral("80"));
    tela.Edit3Exit();
    ASSERT_TRUE(tela.B_Baixar->isEnabled());
    tela.DBGrid3->selectRow(0, true);
    titulo = tela.Q_Titulo_Aberto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asString();
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& d) {
      auto& detalhe = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(d);
      detalhe.B_Grava->Click();
    });
    tela.B_Baixar->Click();
    depois = tela.DBGrid3->rowCount();
    tela.B_Sair->Click();
  });
  entrada->open({});
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(cliente, QStringLiteral("Distribuidora Pantanal Carnes Ltda"));
  EXPECT_EQ(depois, pendentes - 1);
  ASSERT_FALSE(titulo.isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_TIPO_BAIXA FROM ZORDA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = ") + titulo),
            QStringLiteral("80"));
  EXPECT_EQ(committed(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(") + titulo + QStringLiteral(") FROM DUAL")),
            QStringLiteral("0"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
