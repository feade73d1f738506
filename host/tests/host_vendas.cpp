// The host with PatchVendas on the demo plant: the library exports DBSyncXE, so the host hands it the
// connection text instead of hand-over rows; the entry lists the demo companies with their
// looked-up descriptions and "Exclui" asks and deletes.

#include "database/database.h"
#include "host/hostsession.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataset.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/scripted.h"
#include "platform/engine/tests/buildfolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zorda::ui;

// Pins the hand-over text: pairs keep the order given, join key and value with "=", and are
// separated by CRLF with none after the last. A null value still yields its line ("USER NAME="),
// and an "=" inside a value passes through unescaped, so "p=q" comes out as "PASSWORD=p=q" and a
// reader must split at the first "=".
TEST(HostVendas, ConnectionTextLines) {
  EXPECT_EQ(zorda::host::connectionText({{QStringLiteral("SERVER NAME"), QStringLiteral("a.db")},
                                         {QStringLiteral("USER NAME"), QString()},
                                         {QStringLiteral("PASSWORD"), QStringLiteral("p=q")},
                                         {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("2")}}),
            QByteArray("SERVER NAME=a.db\r\nUSER NAME=\r\nPASSWORD=p=q\r\nDEFAULT COMPANY=2"));
}

TEST(HostVendas, ListsTheDemoCompaniesAndDeletesAfterAsking) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Cuts the run off from the machine's own setup: no role password from the environment, and a
  // settings path in the fresh temporary folder, where this test creates no such file.
  qunsetenv("ZORDA_ROLE_PASSWORD");
  qputenv("ZORDA_SETTINGS", dir.filePath(QStringLiteral("nenhum.ini")).toUtf8());
  zorda::database::registerStandins();
  const QString path = dir.filePath(QStringLiteral("demo.db"));
  {
    // The inner block drops the owner connection and the engine handle before the host opens the
    // same file.
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    auto owner = db->connectOwner();
    zorda::database::createSchema(*owner);
    zorda::database::loadDemoData(*owner);
  }
  zorda::data::Connection host(QStringLiteral("HOST"), QStringLiteral("host"));
  host.setParams({QStringLiteral("SERVER NAME=") + path});
  host.open();
  zorda::host::setUpConnection(host, true, 1);
  zorda::host::LibraryEntries lib;
  QString error;
  ASSERT_TRUE(zorda::host::loadLibrary(zorda::testing::besideThisProgram(QStringLiteral("libPatchVendas.so")),
                                       QStringLiteral("Ex_F_ParametrosVenda"), lib, error))
      << error.toStdString();
  // Which of the two hand-over exports was found decides how the connection is passed; the text
  // form below needs dbSyncXE.
  EXPECT_EQ(lib.dbSync, nullptr);
  ASSERT_NE(lib.dbSyncXE, nullptr);
  zorda::host::handOverText(lib, {{QStringLiteral("SERVER NAME"), path},
                                  {QStringLiteral("USER NAME"), QString()},
                                  {QStringLiteral("PASSWORD"), QString()},
                                  {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}});
  // Nothing was written into the hand-over table.
  zorda::data::Query left(&host);
  left.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA.ZORDA_SESSION"));
  left.open();
  EXPECT_EQ(left.field(0).asInteger(), 0);
  left.close();

  // Every demo company with sales parameters is listed (the billed-invoice list's company 4 too).
  zorda::data::Query before(&host);
  // Counted before the entry runs, as the baseline for both the grid and the table afterwards:
  // with 4 rows now, both must show 3 after the deletion.
  before.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS"));
  before.open();
  const int companies = before.field(0).asInteger();
  before.close();
  // The checks below read grid rows 0 to 2 and delete company 3, so fewer rows would make them
  // meaningless.
  ASSERT_GE(companies, 3);

  ScriptedMessages script;
  // Registered before the entry is called, because a modal entry does not return until the screen
  // closes; the callback works on the screen while it is shown.
  script.expectModal(QStringLiteral("TF_ParametrosVenda"), [&](TForm& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Parâmetros Módulo de Vendas"));
    auto* grid = dynamic_cast<TCustomDBGrid*>(f.FindComponent(QStringLiteral("cxGridParametrosDBTV")));
    ASSERT_NE(grid, nullptr);
    zorda::data::DataSet* ds = grid->dataSet();
    ASSERT_EQ(grid->rowCount(), companies);
    EXPECT_EQ(grid->rowValue(0, QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("Frigorífico Vale do Capim Ltda"));
    EXPECT_EQ(grid->rowValue(0, QStringLiteral("DESCRICAO_ALMOXARIFADO")).toString(), QStringLiteral("Câmara de Congelados"));
    EXPECT_EQ(grid->rowValue(0, QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).toString(), QStringLiteral("Transportes Cerrado Frio Ltda"));
    EXPECT_EQ(grid->rowValue(2, QStringLiteral("DESCRICAO_DBLINK03")).toString(), QStringLiteral("DBLink não cadastrado!"));
    EXPECT_EQ(grid->rowValue(1, QStringLiteral("DESCR_CONTA_CONTABIL_MC")).toString(), QString());  // another company's account
    // The delete acts on the dataset's current record, so the cursor is placed on company 3 first;
    // the confirmation is scripted before the click that raises it.
    ds->locate(QStringLiteral("CODIGO_EMPRESA"), 3);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    auto* exclui = dynamic_cast<TToolButton*>(f.FindComponent(QStringLiteral("btnExclui")));
    ASSERT_NE(exclui, nullptr);
    exclui->Click();
    EXPECT_EQ(grid->rowCount(), companies - 1);
    f.Close();
  });
  lib.entry(nullptr, true);
  EXPECT_EQ(script.verify(), QString());
  // Read again through the host's connection, which shows that the row left the table and not just
  // the grid.
  zorda::data::Query q(&host);
  q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS"));
  q.open();
  EXPECT_EQ(q.field(0).asInteger(), companies - 1);
  q.close();
  QString said;
  QTextStream out(&said);
  // Whatever the exit has to report is written to this stream; an empty text means it had nothing
  // to say.
  zorda::host::finish(host, lib, out);
  EXPECT_EQ(said, QString());
}

int main(int argc, char** argv) {
  // Widgets need a QApplication, so it exists before a test loads the library or shows a form.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
