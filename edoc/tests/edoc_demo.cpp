// The road from the billing screen on the demo plant: a billed load ticked, "&eDoc", its NF-e on
// the Romaneio tab and the stub's environment and mode after "Atualiza"; with the stub stopped the
// failure panel shows.
#include "billing/U_Faturamento.h"
#include "edoc/tests/edoctest.h"
#include "platform/net/neterror.h"

using zorda::billing::TF_Faturamento;

class EdocDemoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    auto owner = zorda::data::ConnectionRegistry::instance().engineDatabase(path)->connectOwner();
    zorda::database::loadDemoData(*owner);
  }
  void TearDown() override {
    if (faturamento)
      faturamento->Free();
    LibraryTest::TearDown();
  }
  void porta(quint16 p) {
    host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(p));
  }
  // Ticks the load on the billing screen and presses "&eDoc".
  void eDoc(int load) {
    faturamento = zorda::ui::create<TF_Faturamento>(&app);
    faturamento->Show();
    faturamento->cbFaturados->setChecked(true);
    faturamento->cbAutorizados->setChecked(true);
    faturamento->b_executaClick(faturamento);
    auto* grid = faturamento->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
        grid->toggleCheck(row, 0);
    faturamento->b_eDoc->click();
  }
  TF_Faturamento* faturamento = nullptr;
};

TEST_F(EdocDemoTest, BilledLoadToTheManagerAndTheStubsStatus) {
  StubManagerEdoc stub;
  porta(stub.port());
  ScriptedMessages script;
  QStringList notas;
  QString ambiente, modo;
  bool romaneio = false;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    romaneio = f->PageControl1->ActivePage() == f->TabSheetRomaneio;
    for (int row = 0; row < f->GridRomaneio->rowCount(); ++row)
      notas << f->GridRomaneio->rowValue(row, QStringLiteral("NUMERO_DOCUMENTO")).toString() + u':' +
                   f->GridRomaneio->rowValue(row, QStringLiteral("SITUACAO_NOTA")).toString();
    f->btnAtualizaStatus->click();
    ambiente = f->lblAmbiente->text();
    modo = f->comboModo->Text();
  });
  eDoc(1004);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(romaneio);
  EXPECT_EQ(notas, (QStringList{QStringLiteral("1001:Processamento"), QStringLiteral("1002:Digitação")}));
  EXPECT_EQ(ambiente, QStringLiteral("Homologação"));
  EXPECT_EQ(modo, QStringLiteral("Normal"));
}

TEST_F(EdocDemoTest, WithTheStubStoppedTheFailurePanelShows) {
  quint16 parada = 0;
  {
    StubManagerEdoc stub;
    parada = stub.port();
  }
  porta(parada);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r") +
                       zorda::net::NetError::connectionRefused().message());
  bool painel = false;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { painel = F_eDoc->pnlStatusComunicacaoManager->isVisibleTo(F_eDoc.get()); });
  eDoc(1004);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(painel);
}

EDOC_TEST_MAIN
