// PatchTransporte through a test host: load, DBSync, the entry, LibExit, twice in one process; beside
// PatchFaturamento with singletons, language and connection parameters of its own; the hand-over
// rows; the clock check of the modal entry; nothing thrown crosses an export.

#include "framework/tests/hostlibrary.h"
#include "entities/vehicles/U_VeiculoTransportadora.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/U_Erro.h"
#include "patch_faturamento/PatchFaturamento.h"
#include "patch_transporte/PatchTransporte.h"
#include "platform/ui/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <dlfcn.h>

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

Loaded load(const char* library = "PatchTransporte", const char* entry = "Ex_F_VeiculoTransportadora") {
  return loadLibrary(library, entry);
}

zorda::data::Connection* dataBase(const char* library = "PatchTransporte") {
  return zorda::data::ConnectionRegistry::instance().find(QStringLiteral("Data_Base"), QLatin1String(library));
}

class HostTest : public LibraryTest {
 protected:
  void handOver(const QList<std::tuple<QString, int, QString>>& rows) {
    for (const auto& [name, n, value] : rows)
      host.execute(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:n, :v, :c)"),
                   {{QStringLiteral("n"), name}, {QStringLiteral("v"), n}, {QStringLiteral("c"), value}});
  }
};

}  // namespace

TEST_F(HostTest, LoadSyncEntryExitTwiceInOneProcess) {
  ScriptedMessages script;
  for (int cycle = 0; cycle < 2; ++cycle) {
    Loaded lib = load();
    ASSERT_TRUE(lib.dbSync && lib.entry && lib.libExit);
    host.startTransaction();  // as the host writes them: private until DBSync consumed them
    handOver({{QStringLiteral("*BDE*USER NAME"), 1, QStringLiteral("ZORDA")},
              {QStringLiteral("*BDE*PASSWORD"), 2, QStringLiteral("senha-do-host")},
              {QStringLiteral("*BDE*SERVER NAME"), 3, path},
              {QStringLiteral("*BDE*LANGUAGE"), 5, QStringLiteral("1")},
              {QStringLiteral("*BDE*DEFAULT COMPANY"), 4, QStringLiteral("1")}});
    lib.dbSync(nullptr, host.handle(), nullptr);
    TApplication* app = zorda::patch_transporte::application();
    ASSERT_NE(app, nullptr);
    {
      // The load step's singletons (made when the loader mapped the library, or at the first export
      // when it was mapped before the window system existed), in this library's own application.
      TApplication::Scope in(app);
      EXPECT_NE(F_PesquisaGlobal5.get(), nullptr);
      EXPECT_NE(F_PesquisaGlobal2.get(), nullptr);
      EXPECT_NE(F_PesquisaGlobal.get(), nullptr);
      EXPECT_NE(F_Erro.get(), nullptr);
      EXPECT_NE(DataModule_Library.get(), nullptr);
      EXPECT_EQ(app->settings()->shortDateFormat, QStringLiteral("dd/mm/yyyy"));
    }
    ASSERT_NE(dataBase(), nullptr);
    EXPECT_TRUE(dataBase()->isAdopted());
    // In N_VALUE order, consumed on the host's connection (the password's row too); the host commits.
    EXPECT_EQ(dataBase()->params(), (QStringList{QStringLiteral("USER NAME=ZORDA"), QStringLiteral("PASSWORD=senha-do-host"),
                                                 QStringLiteral("SERVER NAME=") + path,
                                                 QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("LANGUAGE=1")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.ZORDA_SESSION")), QStringLiteral("0"));
    EXPECT_TRUE(host.inTransaction());
    host.commit();
    script.expectModal(QStringLiteral("TF_VeiculoTransportadora"), [](TForm& f) {
      EXPECT_EQ(f.windowTitle(), QStringLiteral("Cadastro de Veículo de Terceiros"));
    });
    lib.entry(nullptr, true);
    EXPECT_EQ(script.verify(), QString());
    lib.libExit();
    EXPECT_EQ(dataBase(), nullptr);  // every singleton freed
    EXPECT_EQ(zorda::patch_transporte::application(), nullptr);
    EXPECT_TRUE(host.isOpen());  // the host's connection survives the library
    dlclose(lib.handle);
  }
}

TEST_F(HostTest, BesidePatchFaturamentoEachKeepsItsOwn) {
  Loaded fat = load("PatchFaturamento", "executa_faturamento");
  Loaded tra = load();
  ASSERT_TRUE(fat.dbSync && tra.dbSync);
  handOver({{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("2")}, {QStringLiteral("*BDE*DEFAULT COMPANY"), 2, QStringLiteral("1")}});
  fat.dbSync(nullptr, host.handle(), nullptr);
  handOver({{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("3")}, {QStringLiteral("*BDE*DEFAULT COMPANY"), 2, QStringLiteral("2")}});
  tra.dbSync(nullptr, host.handle(), nullptr);
  ASSERT_NE(dataBase("PatchFaturamento"), nullptr);
  ASSERT_NE(dataBase("PatchTransporte"), nullptr);
  EXPECT_NE(dataBase("PatchFaturamento"), dataBase("PatchTransporte"));
  EXPECT_EQ(dataBase("PatchFaturamento")->params(), (QStringList{QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=1")}));
  EXPECT_EQ(dataBase("PatchTransporte")->params(), (QStringList{QStringLiteral("LANGUAGE=3"), QStringLiteral("DEFAULT COMPANY=2")}));
  TApplication* fatApp = zorda::patch_faturamento::application();
  TApplication* traApp = zorda::patch_transporte::application();
  ASSERT_TRUE(fatApp && traApp);
  EXPECT_NE(fatApp, traApp);
  EXPECT_EQ(fatApp->language().ActiveLanguage(), Spanish);
  EXPECT_EQ(traApp->language().ActiveLanguage(), English);
  EXPECT_NE(F_Erro.getIn(fatApp), nullptr);
  EXPECT_NE(F_Erro.getIn(traApp), nullptr);
  EXPECT_NE(static_cast<TComponent*>(F_Erro.getIn(fatApp)), static_cast<TComponent*>(F_Erro.getIn(traApp)));
  EXPECT_NE(static_cast<TComponent*>(F_PesquisaGlobal5.getIn(fatApp)), static_cast<TComponent*>(F_PesquisaGlobal5.getIn(traApp)));
  // Each entry opens its own screen; unloading one leaves the other working.
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_VeiculoTransportadora"), [](TForm&) {});
  tra.entry(nullptr, true);
  tra.libExit();
  EXPECT_EQ(dataBase("PatchTransporte"), nullptr);
  ASSERT_NE(dataBase("PatchFaturamento"), nullptr);
  script.expectModal(QStringLiteral("TF_Faturamento"), [](TForm& f) { EXPECT_EQ(f.windowTitle(), QStringLiteral("Faturamento de Saída")); });
  fat.entry(nullptr, true);
  EXPECT_EQ(script.verify(), QString());
  fat.libExit();
  dlclose(tra.handle);
  dlclose(fat.handle);
}

TEST_F(HostTest, LanguageFromTheHandOver) {
  const struct {
    QList<std::tuple<QString, int, QString>> rows;
    int language;
  } cases[] = {
      {{}, Portuguese},
      {{{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("x")}}, Portuguese},
      {{{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("1")}}, Portuguese},
      {{{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("2")}}, Spanish},
      {{{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("3")}}, English},
  };
  for (const auto& c : cases) {
    Loaded lib = load();
    handOver(c.rows);
    lib.dbSync(nullptr, host.handle(), nullptr);
    EXPECT_EQ(zorda::patch_transporte::application()->language().ActiveLanguage(), c.language);
    lib.libExit();
    dlclose(lib.handle);
  }
}

TEST_F(HostTest, ClockCheckOfTheModalEntry) {
  ScriptedMessages script;
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path);
  const QDateTime local(QDate(2024, 5, 10), QTime(12, 0, 0));
  const auto relogioSalvo = relogioLocal;
  relogioLocal = [local] { return local; };
  const struct {
    qint64 secs;
    bool opens;
  } cases[] = {
      {3 * 3600, true},  // exactly three hours either way still opens
      {-3 * 3600, true},
      {3 * 3600 + 60, false},  // three hours and one minute
      {-(3 * 3600 + 60), false},
  };
  TApplication* app = zorda::patch_transporte::application();
  for (const auto& c : cases) {
    const QDateTime at = local.addSecs(c.secs);
    db->clock().pin(ora::makeDateTime(at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
                                      at.time().minute(), at.time().second()));
    if (c.opens)
      script.expectModal(QStringLiteral("TF_VeiculoTransportadora"), [](TForm&) {});
    else
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    lib.entry(nullptr, true);
    EXPECT_EQ(script.verify(), QString()) << c.secs;
    EXPECT_EQ(zorda::entities::F_VeiculoTransportadora.getIn(app), nullptr) << c.secs;  // freed either way
  }
  // Not modal: no check at all, and the list stays open until LibExit.
  lib.entry(nullptr, false);
  EXPECT_EQ(script.verify(), QString());
  auto* aberta = zorda::entities::F_VeiculoTransportadora.getIn(app);
  ASSERT_NE(aberta, nullptr);
  EXPECT_TRUE(aberta->isVisible());
  db->clock().unpin();
  relogioLocal = relogioSalvo;
  lib.libExit();  // the list still open goes with its owner, the library's application
  dlclose(lib.handle);
}

TEST_F(HostTest, NothingThrownCrossesTheExports) {
  ScriptedMessages script;
  Loaded lib = load();
  // A handle the host never published: shown by the library, not thrown at the host.
  script.expectModal(QStringLiteral("TF_Erro"), [](TForm& f) {
    EXPECT_TRUE(dynamic_cast<TF_Erro&>(f).sMensagemTecnica.startsWith(QStringLiteral("Conexão do aplicativo hospedeiro inválida")));
  });
  lib.dbSync(nullptr, 987654, nullptr);
  EXPECT_EQ(script.verify(), QString());
  lib.dbSync(nullptr, host.handle(), nullptr);
  lib.libExit();
  lib.libExit();  // twice: nothing left to free, nothing thrown
  dlclose(lib.handle);
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
