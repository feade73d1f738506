// The demo plant through the host's sequence: the library loaded, the connection handed over, the
// billing screen opened by executa_faturamento showing loads of every situation and the open billing
// day with its dashboard; its picture is saved in the build folder. Then the host program itself
// creates a demo database and opens the same screen.

#include "framework/tests/hostlibrary.h"
#include "billing/screen/U_Faturamento.h"
#include "database/database.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "patch_faturamento/PatchFaturamento.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/TituloPagarDevolucao.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "transport/integrations/ImportacaoCTeMultiCTe.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace zorda::ui;
using zorda::billing::TF_Faturamento;

namespace {

// "load:situation" of the listed rows.
QStringList linhas(TF_Faturamento& f) {
  QStringList out;
  auto& q = f.Q_Romaneio;
  for (q.first(); !q.eof(); q.next())
    out << q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString() + u':' +
               q.fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString();
  q.first();
  return out;
}

}  // namespace

TEST_F(DemoTest, BillingScreenOnTheDemoPlant) {
  const Loaded lib = loadLibrary("PatchFaturamento", "executa_faturamento");
  ASSERT_TRUE(lib.handle && lib.dbSync && lib.entry && lib.libExit);
  ScriptedMessages script;
  const QString shot = buildDir() + QStringLiteral("/faturamento_demo.png");
  QFile::remove(shot);
  bool shown = false;
  script.expectModal(QStringLiteral("TF_Faturamento"), [&](TForm& form) {
    auto* f = dynamic_cast<TF_Faturamento*>(&form);
    ASSERT_NE(f, nullptr);
    shown = true;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Faturamento de Saída"));
    EXPECT_EQ(f->combo_empresas->Text(), QStringLiteral("( 01) Frigorífico Vale do Capim Ltda"));
    // Only "Pendentes" at first (1401 waits for its plate and seal in the load editor; 1450, 1460 and
    // 1470 wait to be closed there, with their certificates, warehouse return file and export links).
    EXPECT_EQ(linhas(*f), (QStringList{QStringLiteral("1401:P"), QStringLiteral("1001:P"), QStringLiteral("1450:P"),
                                       QStringLiteral("1470:P"), QStringLiteral("1460:P")}));
    for (TCheckBox* cb : {f->cbAptosFaturar, f->cbFaturados, f->cbAutorizados}) cb->setChecked(true);
    f->b_executaClick(f);
    // Every situation is there; the child load 1007 is carried by its master 1006.
    const QStringList rows = linhas(*f);
    for (const char* row : {"1001:P", "1002:A", "1003:A", "1004:F", "1005:I", "1006:A", "1008:F", "1009:I"})
      EXPECT_TRUE(rows.contains(QLatin1String(row))) << row << " in " << rows.join(u' ').toStdString();
    EXPECT_FALSE(rows.join(u' ').contains(QStringLiteral("1007:")));
    EXPECT_FALSE(rows.join(u' ').contains(QStringLiteral("2001:")));  // another company
    f->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1006);
    EXPECT_EQ(f->Q_Romaneio.fieldByName(QStringLiteral("PEDIDOS")).asInteger(), 2);
    // The billing day of today is open; every panel of the dashboard has a document.
    EXPECT_FALSE(f->pnl_DataFaturamento->isHidden());
    EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("ABERTO"));
    EXPECT_FALSE(f->btn_abrir->isEnabled());
    EXPECT_TRUE(f->btn_Fechar->isEnabled());
    for (TLabel* l : {f->DBTXT_Faturadas, f->DBTXT_Autorizadas, f->DBTXT_Digitacao, f->DBTXT_Processamento,
                      f->DBTXT_Contingencia, f->DBTXT_Anteriores, f->DBTXT_Denegadas, f->DBTXT_Canceladas})
      EXPECT_GE(l->Caption().toInt(), 1) << l->objectName().toStdString();
    QApplication::processEvents();
    const QPixmap picture = f->grab();
    EXPECT_TRUE(picture.save(shot));
    form.Close();
  });
  lib.dbSync(nullptr, host.handle(), nullptr);
  lib.entry(nullptr, true);
  lib.libExit();
  dlclose(lib.handle);
  EXPECT_TRUE(shown);
  EXPECT_EQ(script.verify(), QString());
  const QImage image(shot);
  EXPECT_GE(image.width(), 1200);  // maximised on the wide display
  EXPECT_GE(image.height(), 700);
}

// The goods-return wizard reached as a user reaches it, in the library the host loaded and handed its
// connection to: "&Título Pagar" opens the return's new title, of the return's amount, in the payables
// editor; discarded there, nothing is stored. The freight
// platform's "Resolve" has its CT-e import while the library is loaded. After the library's exit the
// wizard holds no opener into it, and the next session's DBSync gives it back.
TEST_F(DemoTest, TheReturnWizardOpensItsPayableTitleInTheLoadedLibrary) {
  namespace returns = zorda::sales::returns;
  namespace integrations = zorda::transport::integrations;
  const Loaded lib = loadLibrary("PatchFaturamento", "executa_faturamento");
  ASSERT_TRUE(lib.handle && lib.dbSync && lib.libExit);
  lib.dbSync(nullptr, host.handle(), nullptr);
  std::optional<integrations::ImportacaoCTeMultiCTe> importacao = integrations::RegistraImportacaoCTeMultiCTe(std::nullopt);
  EXPECT_TRUE(importacao.has_value());
  integrations::RegistraImportacaoCTeMultiCTe(importacao);
  importacao.reset();
  ScriptedMessages script;
  bool editor = false;
  double titulo = 0;
  script.expectModal(QStringLiteral("TF_DevolucaoMercadoriaAssistente"), [&](TForm& form) {
    auto& w = dynamic_cast<returns::TF_DevolucaoMercadoriaAssistente&>(form);
    w.B_TituloPagar9->OnClick(w.B_TituloPagar9);
    titulo = w.gerou_titulo;
    form.setModalResult(mrCancel);
  });
  script.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
    auto& e = dynamic_cast<zorda::finance::payables::TF_Titulo_Pagar_Detalhe&>(f);
    editor = true;
    e.FormShow(&e);
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR")).asString(), QStringLiteral("150"));
    ScriptedMessages pergunta;
    pergunta.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.setModalResult(mrCancel);
    EXPECT_EQ(pergunta.verify(), QString());
  });
  {
    TApplication::Scope inLibrary(zorda::patch_faturamento::application());
    const ScreenEntry* assistente = ScreenRegistry::instance().find(QStringLiteral("TF_DevolucaoMercadoriaAssistente"));
    ASSERT_NE(assistente, nullptr);
    assistente->open(assistente->demoKeys);
  }
  EXPECT_TRUE(editor);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(titulo, 0);
  zorda::data::Query q(&host);
  q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE VALOR = 150"));
  q.open();
  EXPECT_EQ(q.field(0).asString(), QStringLiteral("0"));
  lib.libExit();
  EXPECT_FALSE(bool(returns::abreTituloPagarDevolucao));
  // The host's next session: the first DBSync after the exit installs it again.
  lib.dbSync(nullptr, host.handle(), nullptr);
  EXPECT_TRUE(bool(returns::abreTituloPagarDevolucao));
  lib.libExit();
  EXPECT_FALSE(bool(returns::abreTituloPagarDevolucao));
  dlclose(lib.handle);
}

// The host program on a database of its own: created with the schema and the demo data, the billing
// screen shown, its picture saved, a clean exit.
TEST(DemoHost, HostCreatesTheDemoDatabaseAndOpensTheScreen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString shot = dir.filePath(QStringLiteral("host.png"));
  expectHostRunsClean({QStringLiteral("--database"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--screenshot"), shot},
                      shot);
}

int main(int argc, char** argv) {
  // Off screen, a display as wide as an office monitor: the maximised screen shows all it has.
  QTemporaryDir screenDir;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screenDir.isValid()) {
    QFile config(screenDir.filePath(QStringLiteral("screen.json")));
    if (config.open(QIODevice::WriteOnly)) {
      config.write(R"({"screens": [{"name": "demo", "x": 0, "y": 0, "width": 1600, "height": 900,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      config.close();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    }
  }
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
