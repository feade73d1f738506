// PatchVendas as the host drives it: DBSyncXE with the connection text, SetEmpresa, the entry with
// its clock rule, LibExit; two load cycles, beside the other two libraries in one process; nothing thrown
// crosses an export.

#include "patch_vendas/PatchVendas.h"
#include "patch_vendas/U_ExibeParametrosVenda.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ZORDA7.h"
#include "salesparams/tests/salesparamstest.h"

#include <QCoreApplication>
#include <dlfcn.h>

using namespace zorda::ui;

namespace {

// The library's exports, resolved by name at run time. dlsym carries no type, so each pointer type
// here has to match the declaration in PatchVendas.h by hand.
struct Vendas {
  void* handle = nullptr;
  void (*dbSyncXE)(void*, void*, const char*) = nullptr;
  void (*setEmpresa)(double) = nullptr;
  void (*entry)(void*, bool) = nullptr;
  void (*libExit)() = nullptr;
};

// Maps the library and looks up its exports. An export that is not found stays null, which the
// cycle test asserts before its first call.
Vendas carrega() {
  Vendas v;
  const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/libPatchVendas.so");
  // RTLD_LOCAL keeps the library's symbols out of the lookups of others: several libraries in this
  // process export a LibExit, and each handle must give its own.
  v.handle = dlopen(file.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(v.handle, nullptr) << dlerror();
  v.dbSyncXE = reinterpret_cast<decltype(v.dbSyncXE)>(dlsym(v.handle, "DBSyncXE"));
  v.setEmpresa = reinterpret_cast<decltype(v.setEmpresa)>(dlsym(v.handle, "SetEmpresa"));
  v.entry = reinterpret_cast<decltype(v.entry)>(dlsym(v.handle, "Ex_F_ParametrosVenda"));
  v.libExit = reinterpret_cast<decltype(v.libExit)>(dlsym(v.handle, "LibExit"));
  return v;
}

// Finds the connection the library itself opened, by its name and the library's scope. It gives
// null once LibExit has freed the holder, so the pointer is fetched anew at each use and not kept.
zorda::data::Connection* conexaoDaBiblioteca() {
  return zorda::data::ConnectionRegistry::instance().find(QStringLiteral("DBXConnection"), QStringLiteral("PatchVendas"));
}

// Gives each test a database with companies 1 and 5 and control of both clocks: the local one
// through relogioLocal, the server's through the engine database.
class Host : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    empresa(1);
    empresa(5);
    // The lambda captures this fixture, so TearDown has to put the real clock back before the
    // object goes; otherwise a later call would read a dead object.
    zorda::patch_vendas::relogioLocal = [this] { return local; };
  }
  void TearDown() override {
    zorda::patch_vendas::relogioLocal = [] { return QDateTime::currentDateTime(); };
    // The pin sits on the engine database and not on the fixture, so it is released while the base
    // fixture is still set up.
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    SalesParamsTest::TearDown();
  }
  // Connection text with CRLF line ends and empty user and password. Callers pass constData() of
  // the temporary, which lives until the export returns; the export makes its own QString from it.
  QByteArray texto(const QString& empresa = QStringLiteral("1")) {
    return (QStringLiteral("SERVER NAME=%1\r\nUSER NAME=\r\nPASSWORD=\r\nDEFAULT COMPANY=%2").arg(path, empresa)).toUtf8();
  }
  // Asks the library's own session for its company, since that is the session SetEmpresa must have
  // changed. Without a connection it gives a marker text, so a comparison fails readably instead
  // of following a null pointer.
  QString empresaDaBiblioteca() {
    zorda::data::Connection* c = conexaoDaBiblioteca();
    return c ? scalarOn(*c, QStringLiteral("SELECT ZORDA.PKG_ZORDA.GET_EMPRESA FROM DUAL")) : QStringLiteral("<sem conexão>");
  }
  // Pins the server's clock to whole seconds; milliseconds are dropped, which matters for
  // comparisons at the exact three-hour limit. The local time used here has none.
  void servidor(const QDateTime& t) {
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(
        t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()));
  }
  QDateTime local{QDate(2024, 3, 4), QTime(12, 0, 0)};
};

}  // namespace

// The second cycle has to behave as the first: after LibExit the singletons are gone, and the next
// load or export must build new ones, whether or not dlclose really unmapped the library.
TEST_F(Host, TwoLoadCyclesSyncCompanyEntryAndExit) {
  // Equal clocks, so the modal entry passes its clock check and opens.
  servidor(local);
  ScriptedMessages script;
  for (int ciclo = 0; ciclo < 2; ++ciclo) {
    Vendas v = carrega();
    ASSERT_TRUE(v.dbSyncXE && v.setEmpresa && v.entry && v.libExit);
    v.dbSyncXE(nullptr, nullptr, texto().constData());
    ASSERT_NE(conexaoDaBiblioteca(), nullptr);
    EXPECT_TRUE(conexaoDaBiblioteca()->isOpen());
    EXPECT_EQ(empresaDaBiblioteca(), QStringLiteral("1"));
    v.setEmpresa(5);
    EXPECT_EQ(empresaDaBiblioteca(), QStringLiteral("5"));
    // Scripted before the entry is called, because the modal form is shown inside that call and
    // the handler has to look at it and end it there.
    script.expectModal(QStringLiteral("TF_ParametrosVenda"), [](TForm& f) {
      auto* lista = dynamic_cast<zorda::salesparams::TF_ParametrosVenda*>(&f);
      ASSERT_NE(lista, nullptr);
      EXPECT_EQ(lista->MainTable->recordCount(), 2);
      lista->btnSair->Click();
    });
    v.entry(nullptr, true);
    EXPECT_EQ(script.verify(), QString());
    v.libExit();
    EXPECT_EQ(conexaoDaBiblioteca(), nullptr);  // the holder and its connection are gone
    dlclose(v.handle);
  }
}

// Walks the three-hour limit from both sides, then the non-modal entry, then a server time that
// cannot be read, all within one load of the library.
TEST_F(Host, ClockRuleOfTheEntry) {
  Vendas v = carrega();
  v.dbSyncXE(nullptr, nullptr, texto().constData());
  ScriptedMessages script;
  const QString aviso = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");
  struct Case {
    qint64 segundos;  // server minus local
    bool modal;
    bool abre;
  };
  // The lower side, with local 12:00:00: a server at 09:00:00 plus three hours is 12:00:00, not
  // earlier than local, so the form opens; at 08:59:55 the sum is 11:59:55 and the warning comes
  // instead.
  const Case cases[] = {
      {3 * 3600, true, true}, {-3 * 3600, true, true}, {3 * 3600 + 5, true, false}, {-3 * 3600 - 5, true, false},
      {10 * 3600, false, true},  // not modal: no warning
  };
  for (const Case& c : cases) {
    servidor(local.addSecs(c.segundos));
    // Only a modal opening needs a handler to close the form. The non-modal case scripts nothing,
    // and its form stays open after the call.
    if (c.abre && c.modal)
      script.expectModal(QStringLiteral("TF_ParametrosVenda"), [](TForm& f) { f.Close(); });
    if (!c.abre)
      script.expectMessage(TMsgDlgType::mtWarning, aviso);
    v.entry(nullptr, c.modal);
    EXPECT_EQ(script.verify(), QString()) << c.segundos << " " << c.modal;
    // Modal, the form is freed whether it opened or not; not modal, it stays open.
    EXPECT_EQ(zorda::salesparams::F_ParametrosVenda.getIn(TApplication::named(QStringLiteral("PatchVendas"))) != nullptr, !c.modal)
        << c.segundos << " " << c.modal;
  }
  // A failing server-time query shows the error and no form.
  conexaoDaBiblioteca()->close();
  // close() leaves the Connection object registered under its name, so the time query fails with
  // this text. ExibeParametrosVenda frees the new form and rethrows, and the export turns the
  // error into a message box.
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Banco de dados 'DBXConnection' não conectado"));
  v.entry(nullptr, true);
  EXPECT_EQ(script.verify(), QString());
  // The form of the non-modal case is still open here, so this LibExit also covers freeing the
  // application with a form it owns.
  v.libExit();
  dlclose(v.handle);
}

// A refused logon has to reach the user as a message with the server's error, without the password
// that was sent, and must leave the library usable for further calls.
TEST_F(Host, AFailingConnectionIsShownWithoutItsPasswordAndNothingCrossesTheExport) {
  // The user exists with another password, so the logon is refused for the password and not for an
  // unknown user.
  exec(QStringLiteral("CREATE USER VENDEDOR IDENTIFIED BY certa"));
  Vendas v = carrega();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-01017: invalid username/password; logon denied"));
  v.dbSyncXE(nullptr, nullptr, QStringLiteral("SERVER NAME=%1\nUSER NAME=VENDEDOR\nPASSWORD=segredo77").arg(path).toUtf8().constData());
  ASSERT_EQ(script.messages.size(), 1);
  EXPECT_EQ(script.messages[0].type, TMsgDlgType::mtError);
  EXPECT_TRUE(script.messages[0].text.contains(QStringLiteral("ORA-01017"))) << script.messages[0].text.toStdString();
  EXPECT_FALSE(script.messages[0].text.contains(QStringLiteral("segredo77")));
  // The holder's connection exists although it never opened: a failed open() sets no link, so
  // isOpen() is false while the registry still finds the object.
  EXPECT_FALSE(conexaoDaBiblioteca()->isOpen());
  // SetEmpresa on the closed connection: shown, not thrown.
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Banco de dados 'DBXConnection' não conectado"));
  v.setEmpresa(2);
  EXPECT_EQ(script.verify(), QString());
  v.libExit();
  dlclose(v.handle);
}

// PatchVendas is loaded, used and unloaded twice while the two others stay mapped, to show that
// their registry scopes and exports do not mix.
TEST_F(Host, BesideTheOtherTwoLibrariesInOneProcess) {
  servidor(local);
  const QString dir = QCoreApplication::applicationDirPath();
  struct Outra {
    const char* nome;
    void* handle = nullptr;
    void (*libExit)() = nullptr;
  };
  // Only the name is given; the handle and the exit pointer keep their null defaults until the
  // loop fills them.
  Outra outras[] = {{"PatchFaturamento"}, {"PatchTransporte"}};
  for (Outra& o : outras) {
    o.handle = dlopen((dir + QStringLiteral("/lib%1.so").arg(QLatin1String(o.nome))).toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(o.handle, nullptr) << dlerror();
    o.libExit = reinterpret_cast<void (*)()>(dlsym(o.handle, "LibExit"));
    ASSERT_NE(o.libExit, nullptr) << o.nome;
  }
  ScriptedMessages script;
  for (int ciclo = 0; ciclo < 2; ++ciclo) {
    Vendas v = carrega();
    v.dbSyncXE(nullptr, nullptr, texto().constData());
    // Each library has its own connections: the others' "Data_Base" is not PatchVendas' DBXConnection.
    for (const Outra& o : outras) {
      // The registry's scope is the library's name. The check comes after DBSyncXE, when
      // PatchVendas' own connection is already open and could be found under a wrong scope.
      const QString escopo = QLatin1String(o.nome);
      EXPECT_EQ(zorda::data::ConnectionRegistry::instance().find(QStringLiteral("DBXConnection"), escopo), nullptr) << o.nome;
      EXPECT_NE(zorda::data::ConnectionRegistry::instance().find(QStringLiteral("Data_Base"), escopo), nullptr) << o.nome;
    }
    script.expectModal(QStringLiteral("TF_ParametrosVenda"), [](TForm& f) {
      EXPECT_EQ(dynamic_cast<zorda::salesparams::TF_ParametrosVenda&>(f).MainTable->recordCount(), 2);
      f.Close();
    });
    v.entry(nullptr, true);
    v.libExit();
    dlclose(v.handle);
  }
  // The others leave only now, after PatchVendas has gone twice, so their LibExit also shows that
  // its exit left them working.
  for (Outra& o : outras) {
    o.libExit();
    dlclose(o.handle);
  }
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  // Must exist before a library is loaded: the load step does nothing without a QApplication, and
  // applicationDirPath() needs it to find the libraries.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
