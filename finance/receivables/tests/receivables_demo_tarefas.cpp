// The receivables screens as a newcomer meets them from the launcher, on the demo plant:
// - the settlement screen: the criterion "Cliente", client 9051 (Pantanal Carnes) and the search list
//   its open titles in "Títulos Pendentes"; settlement type 80 ("Recebimento em dinheiro") and
//   "Baixar" on the first settle it in cash;
// - the receivable title editor: the demo title 79001 of Pantanal Carnes opens from the receivables
//   list, its value is typed anew and "&Grava" stores it with the client's corporate name as its
//   "Favorecido" (the corporate name, not the trade name).
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"

#include <QApplication>

using namespace zorda::finance::receivables;
using namespace zorda::ui;

namespace {

class DemoRecebiveis : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

}  // namespace

TEST_F(DemoRecebiveis, TheClientsOpenTitlesAreListedAndOneIsSettledInCash) {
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

TEST_F(DemoRecebiveis, TheDemoTitleIsSavedWithTheClientsCorporateName) {
  const ScreenEntry* entrada = ScreenRegistry::instance().find(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"));
  ASSERT_NE(entrada, nullptr);
  ASSERT_EQ(entrada->demoKeys, QStringList{QStringLiteral("79001")});
  ScriptedMessages msgs;
  QString favorecido;
  msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
    auto& e = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
    e.edValor->setFocus();
    e.edValor->setText(QStringLiteral("1.620,00"));
    e.B_Grava->setFocus();
    e.B_Grava->Click();
    favorecido = e.MainTable->fieldByName(QStringLiteral("DESCRICAO_TITULO")).asString();
  });
  entrada->open(entrada->demoKeys);
  EXPECT_EQ(msgs.verify(), QString());
  // The "Favorecido" the save set on the title's row, which the list shows.
  EXPECT_EQ(favorecido, QStringLiteral("Distribuidora Pantanal Carnes Ltda"));
  EXPECT_EQ(committed(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 79001")), QStringLiteral("1620"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
