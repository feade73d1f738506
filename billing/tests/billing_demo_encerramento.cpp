// "F&echamento" on the demo plant: load 1450 closed and reopened, load 1460 importing the warehouse's
// return file kept beside the demo data, load 1470 listing its export order for the batch-formation link.
#include "billingtest.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "framework/DetailGridBase.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QDir>
#include <functional>

using namespace zorda::billing;
using namespace zorda::ui;

namespace {

// Works the load editor inside its modal loop and checks what reached the database. fechamento
// lists and marks a load, publishes the form through F_Faturamento, queues the editor with the
// test's steps and then presses the button. Those steps queue further dialogs on the same script
// just before the press that raises them. The launcher test skips fechamento and opens its dialogs
// through the screen registry.
class DemoEncerramentoTest : public BillingDemoTest {
 protected:
  // The global is cleared before the base teardown, so nothing running there can reach the form
  // through it.
  void TearDown() override {
    F_Faturamento = nullptr;
    BillingDemoTest::TearDown();
  }
  void fechamento(int load, ScriptedMessages& script, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& act) {
    listaEMarca(load, 1);
    F_Faturamento = form;
    // Must be queued before the click below, which runs the editor and this lambda before it
    // returns; the lambda holds act and load by reference.
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm& f) {
      auto& e = dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
      act(e);
      // Leaves nothing unsaved before leaving the editor: cancel drops the row being edited, then
      // cancelUpdates drops changes already posted to the cache. Otherwise leaving could raise a
      // save question that the script does not expect.
      if (form->Q_Romaneio.state() != zorda::data::DataSetState::Browse)
        form->Q_Romaneio.cancel();
      form->Q_Romaneio.cancelUpdates();
      e.B_Sair->click();
    });
    form->b_fechamento->Click();
  }
  // The column goes into the SQL as text, so callers can pass an expression such as
  // NVL(NUMERO_LACRE, '-'), which makes a null seal readable as "-".
  QString rom(int load, const char* coluna) {
    return committed(QStringLiteral("SELECT %1 FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %2").arg(QLatin1String(coluna)).arg(load));
  }
};

TEST_F(DemoEncerramentoTest, ClosingAndReopeningLoad1450) {
  ScriptedMessages script;
  fechamento(1450, script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabSheet3->TabVisible());  // certificates
    EXPECT_TRUE(e.btnControlePallet->isVisibleTo(&e));
    EXPECT_EQ(e.Q_CteValePedagio.recordCount(), 1);
    // The seal is left in an unposted edit on purpose: finding it through rom afterwards proves
    // that closing the load posts and commits it.
    form->Q_Romaneio.edit();
    form->Q_Romaneio.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QStringLiteral("LAC-60001"));
    script.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
    pressiona(e.btnEncerrar);
    EXPECT_EQ(rom(1450, "NUMERO_LACRE"), QStringLiteral("LAC-60001"));
    EXPECT_FALSE(rom(1450, "USUARIO_LIBERACAO_FATURAMENTO").isEmpty());
    // One button serves both ways, and its caption tells which comes next.
    EXPECT_EQ(e.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
    script.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
    pressiona(e.btnEncerrar);
    // Reopening also clears the seal, so the load ends without the number typed above.
    EXPECT_EQ(rom(1450, "NVL(NUMERO_LACRE, '-')"), QStringLiteral("-"));
  });
  EXPECT_EQ(script.verify(), QString());
}

// The launcher's entries of the editor's dialogs open each on a row of load 1450, the editor (and the
// payment) behind it set up unseen: the dialog is the one screen shown.
TEST_F(DemoEncerramentoTest, LauncherOpensTheEditorsDialogsOnRowsOfLoad1450) {
  // Screen, caption, a field of the row it opens on and its value.
  const char* const casos[][4] = {
      {"TF_Faturamento_Detalhe_RomaneioValePedagio", "Detalhes CT-e Vale Pedagio", "NUM_COMPROVANTE", "VP-204518"},
      {"TF_Faturamento_Detalhe_RomaneioPagamentoFrete", "Detalhes Pagamento de Frete", "VALOR_CONTRATO", "1000"},
      {"TF_Faturamento_Detalhe_RomaneioCompPagFrete", "Detalhes Componentes do Pagamento do Frete", "VALOR_COMPONENTE", "913.6"},
      {"TF_Faturamento_Detalhe_RomaneioInfoPagPrazo", "Detalhes Informações do Pagamento a Prazo", "VALOR_PARCELA", "500"},
  };
  for (const auto& c : casos) {
    const QString tela = QLatin1String(c[0]);
    SCOPED_TRACE(c[0]);
    const ScreenEntry* entrada = ScreenRegistry::instance().find(tela);
    // Stops here on a missing entry, because the following lines dereference the pointer.
    ASSERT_NE(entrada, nullptr);
    EXPECT_EQ(entrada->demoKeys, QStringList{QStringLiteral("1450")});
    ScriptedMessages script;
    script.expectModal(tela, [&](TForm& f) {
      // The four dialogs share this base, so one loop can read the caption and the main table of
      // each. The cast throws if another kind of screen opens.
      auto& d = dynamic_cast<zorda::framework::TDetailGridBase&>(f);
      EXPECT_EQ(d.Caption(), QString::fromUtf8(c[1]));
      // Compared as text, so the amounts must come without padding: 913.6 and not 913.60.
      EXPECT_EQ(d.MainTable->fieldByName(QLatin1String(c[2])).value().toString(), QLatin1String(c[3]));
      d.B_Sair->click();
    });
    entrada->open(entrada->demoKeys);
    EXPECT_EQ(script.verify(), QString());
  }
  // Nothing of the load changed on the way.
  EXPECT_EQ(rom(1450, "NVL(NUMERO_LACRE, '-')"), QStringLiteral("-"));
}

TEST_F(DemoEncerramentoTest, WarehouseReturnFileOfLoad1460) {
  const QString arquivo = QDir(qEnvironmentVariable("ZORDA_SOURCE_DIR")).filePath(QStringLiteral("database/demo/20_romaneio_encerramento_retorno.txt"));
  // Fails early and prints the path, so a wrong ZORDA_SOURCE_DIR is not mistaken for a failed
  // import.
  ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
  ScriptedMessages script;
  fechamento(1460, script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabExpedicaoArmazem->TabVisible());
    // The import first asks for a file and then reports success, so both answers are queued before
    // its handler is called.
    script.expectFile(QStringList{arquivo});
    script.expectMessage(QStringLiteral("Arquivo Importado com Sucesso! "));
    e.B_importarClick(e.B_importar);
    // Folds both items into one string: 4 dispatched of item 146011 and 3 of 146012. A missing or
    // extra item fails as well.
    EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ITEM_PEDIDO || ':' || QUANTIDADE_EXPEDIDO, ' ') WITHIN GROUP"
                                       " (ORDER BY SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 14601")),
              QStringLiteral("146011:4 146012:3"));
    // After an import the same button offers to undo it.
    EXPECT_EQ(e.B_importar->text(), QStringLiteral("Desfazer &Importar"));
    EXPECT_TRUE(e.B_Detalhes->isEnabled());
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(DemoEncerramentoTest, ExportLoad1470ShowsItsLinkTab) {
  ScriptedMessages script;
  // The step only looks at the tab; fechamento then discards edits and leaves the editor.
  fechamento(1470, script, [&](TF_Faturamento_Detalhe_Romaneio& e) { EXPECT_TRUE(e.TabRemessaFormacaoLote->TabVisible()); });
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  // Must outlive the tests, since they create widgets.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
