// The demo titles opened as the inbound-invoice editor opens them (the list unseen on one title, then
// "Altera"): each shows its situation and opens for editing or only for viewing; a picture of each is
// left in the build directory.
#include "database/database.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QDir>

using namespace zorda::finance::payables;
using namespace zorda::ui;

class PayablesDemo : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

TEST_F(PayablesDemo, CadaTituloDeDemonstracaoAbreNoSeuEstado) {
  struct Caso {
    int chave;
    const char* situacao;
    bool edita;
  };
  const Caso casos[] = {{700001, "Pendente", true}, {700002, "Vistado", false}, {700003, "Aprovado", false},
                        {700004, "Aprovado", false}, {700005, "Não Aprovado", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    auto* lista = zorda::ui::create<TF_Titulo_Pagar>(&app);
    F_Titulo_Pagar = lista;
    lista->Q_Empresa.open();
    zorda::data::Query& q = lista->Q_TituloPagar;
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
      q.paramByName(QString::fromLatin1(s)).setValue(QStringLiteral("S"));
    q.paramByName(QStringLiteral("CHAVE")).setValue(c.chave);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("SITUACAO")).asString(), QString::fromUtf8(c.situacao));
    ScriptedMessages msgs;
    bool ativa = false;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      auto& e = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
      ativa = e.AtivaOuDesativa;
      QApplication::processEvents();
      EXPECT_TRUE(e.grab().save(QDir::current().filePath(QStringLiteral("payables_demo_%1.png").arg(c.chave))));
      e.MainTable->cancel();
      e.MainTable->cancelUpdates();
      e.setModalResult(mrCancel);
    });
    lista->B_AlteraClick(lista->B_Altera);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ativa, c.edita);
    F_Titulo_Pagar = nullptr;
    lista->Free();
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
