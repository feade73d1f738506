// The receivable title editor as a newcomer meets it from the launcher: the demo title 79001 of
// Pantanal Carnes opens from the receivables list, its value is typed anew and "&Grava" stores it with
// the client's corporate name as its "Favorecido" (the corporate name, not the trade name).
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"

#include <QApplication>

using namespace zorda::finance::receivables;
using namespace zorda::ui;

namespace {

class DemoTituloReceber : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

}  // namespace

TEST_F(DemoTituloReceber, TheDemoTitleIsSavedWithTheClientsCorporateName) {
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
