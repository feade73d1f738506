// The host's steps around the library on the demo plant: the hand-over ends committed, the library
// then works in autocommit, so what a screen did stays after the screen closes and the host exits.

#include "billing/screen/U_Faturamento.h"
#include "database/database.h"
#include "framework/tests/librarytest.h"
#include "host/hostsession.h"
#include "platform/ui/dbgrid.h"
#include "platform/engine/tests/buildfolder.h"

#include <QApplication>
#include <QMenu>

using namespace zorda::ui;
using zorda::billing::TF_Faturamento;

namespace {

class HostSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("demo.db"));
    createTestDatabase(path, true);
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    zorda::host::setUpConnection(host, true, 1);
    QString error;
    ASSERT_TRUE(zorda::host::loadLibrary(zorda::testing::besideThisProgram(QStringLiteral("libPatchFaturamento.so")),
                                         QStringLiteral("executa_faturamento"), lib, error))
        << error.toStdString();
    ASSERT_TRUE(zorda::host::handOver(host, lib, {{QStringLiteral("SERVER NAME"), path}, {QStringLiteral("LANGUAGE"), QStringLiteral("1")}}));
  }
  void TearDown() override {
    if (lib.handle) {
      QString said;
      QTextStream out(&said);
      zorda::host::finish(host, lib, out);
    }
  }
  // First column of the first row, read by a session of its own: what others see committed.
  QString committed(const QString& sql) { return committedValue(path, sql); }
  // Runs the entry; act works on the billing screen while it is shown, then it is closed.
  void entry(const std::function<void(TF_Faturamento&, ScriptedMessages&)>& act) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Faturamento"), [&](TForm& form) {
      auto* f = dynamic_cast<TF_Faturamento*>(&form);
      ASSERT_NE(f, nullptr);
      act(*f, script);
      form.Close();
    });
    lib.entry(nullptr, true);
    EXPECT_EQ(script.verify(), QString());
  }
  // The exit; what the host had to say about it.
  QString exit() {
    QString said;
    QTextStream out(&said);
    zorda::host::finish(host, lib, out);
    out.flush();
    return said;
  }

  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::host::LibraryEntries lib;
};

}  // namespace

TEST_F(HostSessionTest, TheHandOverIsCommittedAndGone) {
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.ZORDA_SESSION")), QStringLiteral("0"));
  EXPECT_EQ(exit(), QString());
}

TEST_F(HostSessionTest, ABillingDayOpenedWithoutBillingStaysOpenAfterExit) {
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1"));
  host.execute(QStringLiteral("DELETE ZORDA_FIS.CONTROLE_DATA_FATURAMENTO WHERE CODIGO_EMPRESA = 1"
                              " AND DATA_FATURAMENTO = TRUNC(SYSDATE)"));
  entry([](TF_Faturamento& f, ScriptedMessages& script) {
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Deseja Abrir o Faturamento do dia ") + f.AdrockDateTimeEdit3_new->text() + u'?', mrYes);
    f.btn_abrir->Click();
    EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("ABERTO"));
  });
  EXPECT_EQ(exit(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_FIS.CONTROLE_DATA_FATURAMENTO WHERE CODIGO_EMPRESA = 1"
                                     " AND DATA_FATURAMENTO = TRUNC(SYSDATE)")),
            QStringLiteral("A"));
}

TEST_F(HostSessionTest, ExitAfterACommittedBillingEndsCleanly) {
  entry([](TF_Faturamento& f, ScriptedMessages& script) {
    for (TCheckBox* cb : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) cb->setChecked(true);
    f.b_executaClick(&f);
    auto* grid = f.cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == 1021)
        grid->toggleCheck(row, 0);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    f.b_faturar->click();
  });
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(exit(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                                     " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1021")),
            QStringLiteral("F,F"));
}

TEST_F(HostSessionTest, ATransactionLeftOpenIsUndoneAtExitWithoutThrowing) {
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 7"));
  EXPECT_EQ(exit(), QStringLiteral("A biblioteca deixou uma transação aberta: desfeita na saída.\n"));
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS WHERE ATIVAR_CONTROLE_DT_FATURAMENTO = 7")),
            QStringLiteral("0"));
}

// The host window's "Telas" menu from the launcher's lines: one submenu per subsystem, in the order
// met; an action per screen that opens it by name.
TEST(HostMenu, ScreensBySubsystemOpenByName) {
  const auto telas = zorda::host::parseScreenMenu(QStringLiteral("Faturamento\tTF_Faturamento\tFaturamento de Saída\n"
                                                                 "Notas Fiscais de Entrada\tTF_Nota_Entrada_Novo\tNotas Entrada\n"
                                                                 "linha sem abas\n"
                                                                 "Faturamento\tTF_Nota_Faturada\tNotas Faturadas & Boletos\n"));
  ASSERT_EQ(telas.size(), 3);
  QMenu menu;
  QStringList abertas;
  zorda::host::fillScreensMenu(menu, telas, [&](const QString& nome) { abertas << nome; });
  QStringList submenus;
  for (QAction* a : menu.actions())
    submenus << a->text();
  EXPECT_EQ(submenus, (QStringList{QStringLiteral("Faturamento"), QStringLiteral("Notas Fiscais de Entrada")}));
  QMenu* faturamento = menu.actions().first()->menu();
  ASSERT_NE(faturamento, nullptr);
  ASSERT_EQ(faturamento->actions().size(), 2);
  // By the window's title, as the user reads it; the class name in the tip.
  EXPECT_EQ(faturamento->actions().at(1)->text(), QStringLiteral("Notas Faturadas && Boletos"));
  EXPECT_EQ(faturamento->actions().at(1)->toolTip(), QStringLiteral("TF_Nota_Faturada"));
  EXPECT_EQ(faturamento->actions().at(0)->text(), QStringLiteral("Faturamento de Saída"));
  faturamento->actions().at(1)->trigger();
  EXPECT_EQ(abertas, QStringList{QStringLiteral("TF_Nota_Faturada")});
  // The list arrives once the window is up: it takes the place held for it, before "Sair".
  QMenu janela;
  QAction* lugar = janela.addAction(QStringLiteral("(carregando as telas...)"));
  janela.addAction(QStringLiteral("&Sair"));
  zorda::host::fillScreensMenu(janela, telas, [&](const QString& nome) { abertas << nome; }, lugar);
  janela.removeAction(lugar);
  QStringList itens;
  for (QAction* a : janela.actions())
    itens << a->text();
  EXPECT_EQ(itens, (QStringList{QStringLiteral("Faturamento"), QStringLiteral("Notas Fiscais de Entrada"), QStringLiteral("&Sair")}));
  janela.actions().at(1)->menu()->actions().at(0)->trigger();
  EXPECT_EQ(abertas.last(), QStringLiteral("TF_Nota_Entrada_Novo"));
}

// The libraries' entries in the menu by the titles of their windows.
TEST(HostMenu, EntriesByTheirWindowsTitles) {
  EXPECT_EQ(zorda::host::entryTitle(QStringLiteral("PatchFaturamento"), QStringLiteral("executa_faturamento")),
            QStringLiteral("Faturamento de Saída"));
  EXPECT_EQ(zorda::host::entryTitle(QStringLiteral("PatchTransporte"), QStringLiteral("Ex_F_VeiculoTransportadora")),
            QStringLiteral("Cadastro de Veículo de Terceiros"));
  EXPECT_EQ(zorda::host::entryTitle(QStringLiteral("PatchVendas"), QStringLiteral("Ex_F_ParametrosVenda")),
            QStringLiteral("Parâmetros Módulo de Vendas"));
  EXPECT_EQ(zorda::host::entryTitle(QStringLiteral("PatchVendas"), QStringLiteral("Outra")), QStringLiteral("PatchVendas: Outra"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
