// The credit-limit request forms PatchTransporte carries (the customer form's "Solicitar Crédito"),
// opened with the library loaded and the connection handed over as the host does: the list of the
// demo's requests of today, and a request recorded through DadosCliente.

#include "framework/tests/hostlibrary.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <QApplication>

using namespace zorda::ui;
using namespace zorda::sales::returns;

TEST_F(DemoTest, CreditRequestFormsFromPatchTransporte) {
  const Loaded lib = loadLibrary("PatchTransporte", "Ex_F_VeiculoTransportadora");
  ASSERT_TRUE(lib.handle && lib.dbSync && lib.entry && lib.libExit);
  ScriptedMessages script;
  int pedidos = -1;
  QString origem;
  script.expectModal(QStringLiteral("TF_VeiculoTransportadora"), [&](TForm& form) {
    const ScreenEntry* tela = ScreenRegistry::instance().find(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito"));
    ASSERT_NE(tela, nullptr);
    script.expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito"), [&](TForm& f) {
      pedidos = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito&>(f).MainTable->recordCount();
    });
    tela->open({});
    // The customer form's path: the list unseen, a request of origin "ES".
    auto* lista = zorda::ui::create<TF_Solicita_Alteracao_Limite_Credito>(TApplication::current());
    F_Solicita_Alteracao_Limite_Credito = lista;
    script.expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm& f) {
      auto& ed = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f);
      origem = ed.MainTable->fieldByName(QStringLiteral("ORIGEM")).asString();
      ed.MainTable->fieldByName(QStringLiteral("VALOR_SOLICITADO")).setAsFloat(4321);
    });
    script.expectMessage(QString::fromUtf8("Dados alterados. Deseja gravar o registro?"), mrYes);
    F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(9002, QStringLiteral("ES"));
    lista->Free();
    form.Close();
  });
  lib.dbSync(nullptr, host.handle(), nullptr);
  lib.entry(nullptr, true);
  lib.libExit();
  dlclose(lib.handle);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(pedidos, 7) << "the demo's requests of today";
  EXPECT_EQ(origem, QStringLiteral("ES"));
  EXPECT_EQ(committed(QStringLiteral("SELECT ORIGEM || '/' || SITUACAO FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE VALOR_SOLICITADO = 4321")),
            QStringLiteral("ES/P"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
