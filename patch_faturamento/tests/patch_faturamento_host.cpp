// The host's sequence driven by a test host: load, DBSync, entry, LibExit, load again; the hand-over
// rows; the clock check; the print dispatch by exact name; nothing thrown crosses an export.

#include "framework/tests/hostlibrary.h"
#include "edoc/U_eDoc.h"
#include "framework/PrintDispatch.h"
#include "framework/U_Erro.h"
#include "framework/EntradaBiblioteca.h"
#include "edoc/U_eDoc.h"
#include "patch_faturamento/PatchFaturamento.h"
#include "platform/data/dataerror.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/driver.h"
#include "platform/engine/engine.h"
#include "platform/ui/language.h"
#include "platform/net/datacontract.h"
#include "transport/integrations/RegistroContratos.h"

#include <QApplication>
#include <QCoreApplication>
#include <dlfcn.h>

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

// The caller owns the returned handle: each test closes it itself, after the library's own exit.
Loaded load() { return loadLibrary("PatchFaturamento", "executa_faturamento"); }

// The library's "Data_Base" (the library's connection components are found by its name as scope).
zorda::data::Connection* libraryDataBase() {
  // Gives null once the library's exit has freed its connection, which the load cycle test uses as
  // its proof of the clean-up.
  return zorda::data::ConnectionRegistry::instance().find(QStringLiteral("Data_Base"), QStringLiteral("PatchFaturamento"));
}

// Adds the writer of the hand-over rows to the shared fixture, which brings the open host
// connection and the path of its database.
class HostTest : public LibraryTest {
 protected:
  // Each tuple is one row: name, order number, text. It neither starts nor commits a transaction,
  // so a caller that wants the rows kept private starts one first.
  void handOver(const QList<std::tuple<QString, int, QString>>& rows) {
    for (const auto& [name, n, value] : rows) {
      zorda::data::Query q(&host);
      q.sql().setText(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:n, :v, :c)"));
      q.paramByName(QStringLiteral("n")).setAsString(name);
      q.paramByName(QStringLiteral("v")).setAsInteger(n);
      q.paramByName(QStringLiteral("c")).setAsString(value);
      q.execSql();
    }
  }
};

}  // namespace

// Two full cycles on one host connection: the second shows that the first exit left nothing behind
// that stops the library from being loaded and connected again.
TEST_F(HostTest, LoadSyncEntryExitAndLoadAgain) {
  ScriptedMessages script;
  for (int cycle = 0; cycle < 2; ++cycle) {
    Loaded lib = load();
    ASSERT_TRUE(lib.dbSync && lib.entry && lib.libExit);
    host.startTransaction();  // as the host writes them: private until DBSync consumed them
    // The numbers are deliberately not in the order of insertion: they come as 1, 3, 5, 4, and the
    // parameters are expected as 1, 3, 4, 5, so DEFAULT COMPANY precedes LANGUAGE. The "*BDE*"
    // prefix is gone from the resulting names.
    handOver({{QStringLiteral("*BDE*USER NAME"), 1, QStringLiteral("ZORDA")},
              {QStringLiteral("*BDE*SERVER NAME"), 3, path},
              {QStringLiteral("*BDE*LANGUAGE"), 5, QStringLiteral("2")},
              {QStringLiteral("*BDE*DEFAULT COMPANY"), 4, QStringLiteral("1")}});
    lib.dbSync(nullptr, host.handle(), nullptr);
    zorda::data::Connection* db = libraryDataBase();
    // Stops the test here on null, since the lines below go through the pointer.
    ASSERT_NE(db, nullptr);
    // The library works on the host's session instead of opening one of its own, which is why the
    // uncommitted rows above were visible to it.
    EXPECT_TRUE(db->isAdopted());
    EXPECT_EQ(db->params(), (QStringList{QStringLiteral("USER NAME=ZORDA"), QStringLiteral("SERVER NAME=") + path,
                                         QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("LANGUAGE=2")}));
    // Consumed on the host's connection, not committed by the library: the host commits.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.ZORDA_SESSION")), QStringLiteral("0"));
    // Still open after DBSync: the rows were removed inside the host's transaction, and ending it
    // is left to the host.
    EXPECT_TRUE(host.inTransaction());
    host.commit();
    // The host's own driver, for whatever connects with these parameters.
    EXPECT_EQ(db->driverName(), QStringLiteral("ENGINE"));
    // The entry (modal) on matching clocks shows the billing screen.
    script.expectModal(QStringLiteral("TF_Faturamento"), [](TForm& f) {
      EXPECT_EQ(f.windowTitle(), QStringLiteral("Faturamento de Saída"));
    });
    // The expected form is scripted before this call, because a modal entry comes back only when
    // its form has been closed.
    lib.entry(nullptr, true);
    // The boleto form stands behind the e-document manager while the library is loaded.
    EXPECT_TRUE(bool(zorda::edoc::fabricaFormularioBoleto));
    lib.libExit();
    // Checked before dlclose: a factory still set after the exit would lead into code that is
    // about to be unloaded.
    EXPECT_FALSE(bool(zorda::edoc::fabricaFormularioBoleto));
    EXPECT_EQ(libraryDataBase(), nullptr);  // every singleton freed
    // The library's connection object goes, the session it borrowed does not: the next cycle uses
    // the same host connection.
    EXPECT_TRUE(host.isOpen());             // the host's connection survives the library
    dlclose(lib.handle);
  }
  EXPECT_EQ(script.verify(), QString());
}

// The language row reaches two places: the connection's parameters, which keep the text as
// written, and the application's active language, which accepts only known values. So "x" stays as
// LANGUAGE=x while the active language is Portuguese, as it is with no row at all.
TEST_F(HostTest, LanguageFromTheHandOver) {
  const struct {
    QList<std::tuple<QString, int, QString>> rows;
    QStringList params;
    int language;
  } cases[] = {
      {{}, {}, Portuguese},
      {{{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("x")}}, {QStringLiteral("LANGUAGE=x")}, Portuguese},
      {{{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("2")}}, {QStringLiteral("LANGUAGE=2")}, Spanish},
      {{{QStringLiteral("*BDE*LANGUAGE"), 1, QStringLiteral("3")}}, {QStringLiteral("LANGUAGE=3")}, English},
  };
  // A fresh load for each case, so the language set by one case cannot pass for the result of the
  // next.
  for (const auto& c : cases) {
    Loaded lib = load();
    // The rows have to be there before DBSync, which reads and removes them; that is also why one
    // case's row does not show up among the next one's parameters.
    handOver(c.rows);
    lib.dbSync(nullptr, host.handle(), nullptr);
    EXPECT_EQ(libraryDataBase()->params(), c.params);
    // Read before the exit, after which application() is null.
    EXPECT_EQ(zorda::patch_faturamento::application()->language().ActiveLanguage(), c.language);
    lib.libExit();
    dlclose(lib.handle);
  }
}

// Runs the modal entry on both sides of the three hour limit, then the entry that is not modal
// with the clocks still too far apart.
TEST_F(HostTest, ClockCheckOfTheModalEntry) {
  ScriptedMessages script;
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  // The embedded engine's database behind the same path; its clock is what the library reads as
  // the server's time.
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path);
  // Both clocks pinned: the local one at noon, the server's that many seconds away from it.
  const QDateTime local(QDate(2024, 5, 10), QTime(12, 0, 0));
  // The local clock is a global function shared by the tests of this program, so it is kept here
  // and put back at the end.
  const auto relogioSalvo = zorda::framework::relogioLocal;
  // Captures the date by value, so the function does not depend on the local variable.
  zorda::framework::relogioLocal = [local] { return local; };
  const struct {
    qint64 secs;
    // Whether the screen is expected; otherwise the warning is.
    bool opens;
  } cases[] = {
      {3 * 3600, true},  // a difference of exactly three hours still opens, either way
      {-3 * 3600, true},
      {3 * 3600 + 1, false},
      {-(3 * 3600 + 1), false},
  };
  // Traced with noon as local time: 10800 seconds put the server at 15:00:00 and the screen opens,
  // 10801 put it at 15:00:01 and the warning comes. The negative cases give 09:00:00 and 08:59:59.
  for (const auto& c : cases) {
    const QDateTime at = local.addSecs(c.secs);
    // The pinned time is passed in whole seconds, which is enough because the offsets are whole
    // seconds too.
    db->clock().pin(ora::makeDateTime(at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
                                      at.time().minute(), at.time().second()));
    // Exactly one of the two is scripted for each case, so a screen shown in place of the warning,
    // or the other way round, fails the case.
    if (c.opens)
      script.expectModal(QStringLiteral("TF_Faturamento"), [](TForm&) {});
    else
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    lib.entry(nullptr, true);
    // Verified inside the loop, so that a failure carries the offset of the case it belongs to.
    EXPECT_EQ(script.verify(), QString()) << c.secs;
  }
  // Not modal: no check at all.
  lib.entry(nullptr, false);
  // Released only now: the last case left the server at 08:59:59, a difference the modal entry
  // refuses, and the call above had to run under it to show that it makes no check.
  db->clock().unpin();
  // Puts the real clock back for the tests that follow.
  zorda::framework::relogioLocal = relogioSalvo;
  lib.libExit();
  dlclose(lib.handle);
  EXPECT_EQ(script.verify(), QString());
}

// A lookup goes through the table of print entries of the current application, not straight to the
// module's symbols. The same call is therefore tried first in the test's scope and then in the
// library's, and the two give different reasons.
TEST_F(HostTest, PrintDispatchByExactNameOnly) {
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  // No module in the test's own library: nothing is found, and the reason says so.
  EXPECT_THROW(LocalizaExportacao(QStringLiteral("DBSync"), PrintFamily::Duplicata), ErroCarregandoDll);
  // Caught by hand because the reason has to be read, which EXPECT_THROW does not allow.
  try {
    LocalizaExportacao(QStringLiteral("ex_impressao_duplicata_solvenna"), PrintFamily::Duplicata);
  } catch (const ErroCarregandoDll& e) {
    EXPECT_EQ(e.motivo(), QStringLiteral("a biblioteca de impressão não está carregada"));
  }
  // In the library's scope, as its print screens run: only print entries of the family, by exact name.
  TApplication::Scope inLibrary(zorda::patch_faturamento::application());
  // The table is checked before the next line reads its module.
  ASSERT_NE(libraryExports(zorda::patch_faturamento::application()), nullptr);
  EXPECT_NE(libraryExports(zorda::patch_faturamento::application())->module, nullptr);
  // DBSync, LibExit and executa_faturamento are real exports of the library, so a plain symbol
  // lookup would find them; the dispatch has to refuse them because they are no print entries. The
  // others are an empty name, an unknown one and one in capitals.
  for (const char* name : {"", "DBSync", "LibExit", "executa_faturamento", "ex_impressao_duplicata_inexistente",
                           "EX_IMPRESSAO_DUPLICATA_SOLVENNA"}) {
    EXPECT_THROW(LocalizaExportacao(QString::fromLatin1(name), PrintFamily::Duplicata), ErroCarregandoDll) << name;
    // The same lookup again, this time to read the exception that the check above only counted.
    try {
      LocalizaExportacao(QString::fromLatin1(name), PrintFamily::Duplicata);
    } catch (const ErroCarregandoDll& e) {
      // The general text is the same for every refusal; what went wrong is told by the reason
      // alone.
      EXPECT_EQ(e.text(), QStringLiteral("erro tratado"));
      // A name that has characters is quoted in the reason exactly as it was asked for, capitals
      // included; an empty one has nothing to quote and gets a reason of its own.
      EXPECT_EQ(e.motivo(), *name ? QStringLiteral("a biblioteca não tem o layout \"") + QString::fromLatin1(name) +
                                        QStringLiteral("\" para esta impressão")
                                  : QStringLiteral("nenhum layout de impressão foi informado"));
    }
  }
  lib.libExit();
  dlclose(lib.handle);
}

// Checks each layout in three ways: the symbol exists in the module, the dispatch finds it in its
// own family only, and a direct call with a null argument ends in the library's error form.
TEST_F(HostTest, TheOutgoingInvoiceLayoutsAreExportedAndFoundByTheDispatch) {
  ScriptedMessages script;
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  // The names mix underscores and capitals and are compared letter by letter, so renaming an
  // export means changing it here as well.
  for (const char* nome : {"ex_impressao_nota_saida_gorvant_sorvalde", "ex_impressao_nota_saida_calvetto",
                           "ex_ImpressaoNotaSaidaVilqueto", "ex_impressao_nota_saida_folvasta",
                           "ex_impressao_nota_saida_gorvant_quintaro", "ex_impressao_nota_saida_gorvant",
                           "ex_impressao_nota_saida_gorvant_continuo", "ex_impressao_nota_saida_pentrova",
                           "ex_impressao_nota_saida_gorvant_belvosta", "ex_ImpressaoNotaSaidaQuorvel",
                           "ex_impressao_nota_saida_dravonne", "ex_impressao_nota_saida_dravonnenorte",
                           "ex_impressao_nota_saida_halvisca", "ex_ImpressaoNotaSaidaHalviscaNovo",
                           "ex_impressao_nota_saida_brivatta", "ex_impressao_nota_saida_yastren",
                           "ex_impressao_nota_saida_trevolda", "ex_impressao_nota_saida_rusdanne",
                           "ex_impressao_nota_saida_nuvalta", "ex_impressao_nota_saida_estribalense",
                           "ex_impressao_nota_saida_crestiva", "ex_impressao_nota_saida_pandrosa",
                           "ex_impressao_nota_saida_tavrelli"}) {
    SCOPED_TRACE(nome);
    const QString exportacao = QString::fromLatin1(nome);
    // dlsym gives an untyped address; the cast states the signature of a print export, one pointer
    // in and nothing out.
    auto* exportada = reinterpret_cast<void (*)(void*)>(dlsym(lib.handle, nome));
    // Without this stop a missing symbol would be called through a null pointer further down.
    ASSERT_NE(exportada, nullptr) << dlerror();
    {
      // The scope makes the library's application the current one, as the lookup needs. It ends
      // with this block, so the direct call below is made from outside the library, as a host
      // makes it.
      TApplication::Scope inLibrary(zorda::patch_faturamento::application());
      EXPECT_NO_THROW(LocalizaExportacao(exportacao, PrintFamily::NotaSaida));
      // A right name under the wrong family is refused just like an unknown name.
      EXPECT_THROW(LocalizaExportacao(exportacao, PrintFamily::Duplicata), ErroCarregandoDll);
    }
    // A null argument: the export's error, shown by the library.
    script.expectModal(QStringLiteral("TF_Erro"), [exportacao](TForm& f) {
      // The message starts with the export's own name, so each layout has to report itself and not
      // a shared text.
      EXPECT_EQ(dynamic_cast<TF_Erro&>(f).sMensagemTecnica, exportacao + QStringLiteral(": argumento não informado."));
    });
    // Comes back normally although the argument is refused: the error ends inside the export.
    exportada(nullptr);
    // Verified for each layout, so a missing error form is reported under the name traced above.
    EXPECT_EQ(script.verify(), QString());
  }
  lib.libExit();
  dlclose(lib.handle);
}

// While the library is loaded, the e-document manager reaches the trip-monitoring screen through the
// hand-over the transport integrations install for it; outside the library there is none.
TEST_F(HostTest, TheTripMonitoringHandOverIsInstalledWhileLoaded) {
  ScriptedMessages script;
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  // Asked with the test's own application current: the library is loaded, but its hand-over is
  // bound to its application and not visible from here.
  EXPECT_FALSE(bool(zorda::edoc::integracaoMonitoramentoViagem()));
  EXPECT_FALSE(bool(zorda::edoc::integracoesTransporte().enviarViagem));
  {
    // From here to the end of the block the manager's questions are answered for the library.
    TApplication::Scope inLibrary(zorda::patch_faturamento::application());
    EXPECT_TRUE(bool(zorda::edoc::integracaoMonitoramentoViagem()));
    // The route-monitoring send and cancel, the traceability send and their log writers too.
    const zorda::edoc::TIntegracoesTransporte t = zorda::edoc::integracoesTransporte();
    // One combined check: all five functions must be set, and a failure does not tell which of
    // them is not.
    EXPECT_TRUE(t.enviarViagem && t.cancelarViagem && t.enviarSafeTrace && t.linhaLogMonitoramento && t.linhaLogSafeTrace);
  }
  lib.libExit();
  dlclose(lib.handle);
}

// The transport services' SOAP contracts are registered by the load step, once per load, stay while
// the library is loaded and go with its exit; each load leaves every one of them usable. The
// traceability contract needs its host from the deployment, read at each load: the first load runs
// without it, the second with it.
TEST_F(HostTest, TheSoapContractsAreRegisteredOncePerLoad) {
  namespace dc = zorda::net::dc;
  using namespace zorda::transport::integrations;
  ScriptedMessages script;
  // Clears whatever the environment of the run brings along, so the first load really goes without
  // the host.
  qunsetenv("ZORDA_SAFETRACE_HOST");
  for (int cycle = 0; cycle < 2; ++cycle) {
    // Set before the load, because the library reads it only while loading.
    if (cycle == 1) qputenv("ZORDA_SAFETRACE_HOST", "rastreio.exemplo.test");
    // The order counts, as the whole lists are compared: the first cycle expects Apisul, Ravex,
    // VisiLog, the second Apisul, SafeTrace, Ravex, VisiLog.
    QStringList nomes{kContratoApisul, kContratoRavex, kContratoVisiLog};
    if (cycle == 1) nomes.insert(1, kContratoSafeTrace);
    // The counter is not reset between loads, so it is read anew in each cycle and only the
    // difference is checked.
    const int antes = RegistrosContratosTransporte();
    // Nothing is registered before the load; in the second cycle this also confirms the first
    // exit.
    EXPECT_EQ(dc::Registry::global().find(kContratoRavex), nullptr);
    Loaded lib = load();
    lib.dbSync(nullptr, host.handle(), nullptr);
    // The counter goes up by one for a load, not for a contract: by 1 both with the three
    // contracts of the first cycle and with the four of the second.
    EXPECT_EQ(RegistrosContratosTransporte(), antes + 1) << "cycle " << cycle;
    EXPECT_EQ(dc::Registry::global().names(), nomes) << "cycle " << cycle;
    for (const QString& n : nomes) {
      const std::shared_ptr<const dc::Catalog> c = dc::Registry::global().find(n);
      ASSERT_NE(c, nullptr) << n.toStdString();
      // The contract is filed under the same name that its service carries.
      EXPECT_EQ(c->service().name, n);
    }
    if (cycle == 0) {
      // The registry answers null for an unregistered name, as seen above with Ravex; this
      // accessor throws instead, so its callers get a usable reference or an exception.
      EXPECT_THROW(ContratoTransporte(kContratoSafeTrace), dc::DataContractError);
    } else {
      // The service namespace is formed from the host name set for this cycle, which shows that
      // the value was read again at the second load.
      EXPECT_EQ(dc::Registry::global().find(kContratoSafeTrace)->service().ns, QStringLiteral("http://rastreio.exemplo.test/"));
    }
    // Usable as registered: the actions and the classes the clients create.
    const auto ravex = dc::Registry::global().find(kContratoRavex);
    // Only the end of the action is compared, so the check does not depend on what precedes the
    // path.
    EXPECT_TRUE(ravex->service().actionOf(*ravex->service().operation(QStringLiteral("ImportarViagem")))
                    .endsWith(QStringLiteral("/sivirafull/Service.asmx/ImportarViagem")));
    const auto visilog = dc::Registry::global().find(kContratoVisiLog);
    EXPECT_EQ(visilog->service().actionOf(*visilog->service().operation(QStringLiteral("getRotas"))),
              QStringLiteral("http://tempuri.org/getRotas"));
    const auto apisul = dc::Registry::global().find(kContratoApisul);
    EXPECT_NE(apisul->findClass(QStringLiteral("CancelaSMPModeloIntegracao")), nullptr);
    // Compares addresses, not contents: the accessor hands out the registry's own catalog and no
    // copy.
    EXPECT_EQ(&ContratoTransporte(kContratoApisul), apisul.get());
    // A second initialisation while loaded changes nothing.
    RegistraContratosTransporte();
    // Balances the extra registration just made. The contracts must survive it, because the one
    // made by the load is still in force.
    RemoveContratosTransporte();
    EXPECT_EQ(RegistrosContratosTransporte(), antes + 1);
    // The same catalog object as before the pair of calls, so nothing was rebuilt behind the
    // clients that hold it.
    EXPECT_EQ(dc::Registry::global().find(kContratoApisul), apisul);
    lib.libExit();
    // The exit takes away the last registration, and with it every name.
    EXPECT_TRUE(dc::Registry::global().names().isEmpty()) << "cycle " << cycle;
    dlclose(lib.handle);
  }
  // Leaves no host behind for the tests that run after this one.
  qunsetenv("ZORDA_SAFETRACE_HOST");
  EXPECT_EQ(script.verify(), QString());
}

// The library puts its certificate form behind the manager's "Certificados" while it is loaded, and
// publishes the certificate layouts in their family.
TEST_F(HostTest, TheCertificateFormAndLayoutsArePublishedWhileLoaded) {
  // Stays in place through the test and takes the library's messages, should one come.
  ScriptedMessages script;
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  // Visible without entering the library's scope, unlike the trip-monitoring hand-over, because it
  // is one global for the whole program.
  EXPECT_TRUE(bool(zorda::edoc::formularioCertificado));
  for (const char* nome : {"ex_impressao_certificado_sanitario_gorvant", "ex_impressao_certificado_sanitario_gorvant_pentrova",
                           "ex_impressao_certificado_sanitario_gorvant_belvosta", "ex_ImpressaoCertificadoSanitarioGorvantAmbrezo",
                           "ex_impressao_certificado_sanitario_ferrasko", "ex_impressao_certificado_sanitario_dravonne",
                           "ex_impressao_certificado_sanitario_dravonnenorte", "ex_impressao_certificado_sanitario_solvenna",
                           "ex_impressao_certificado_sanitario_yastren", "ex_impressao_certificado_sanitario_rusdanne",
                           "ex_impressao_certificado_sanitario_derquino", "ex_impressao_certificado_sanitario_crestiva",
                           "ex_impressao_certificado_sanitario_zentaro", "ex_impressao_certificado_sanitario_merquila",
                           "ex_impressao_certificado_sanitario_avulso_malvottino", "ex_impressao_certificado_sanitario_ostravia"}) {
    SCOPED_TRACE(nome);
    // The exported symbol and the dispatch table are separate things, so both are checked for each
    // name.
    ASSERT_NE(dlsym(lib.handle, nome), nullptr) << dlerror();
    TApplication::Scope inLibrary(zorda::patch_faturamento::application());
    EXPECT_NO_THROW(LocalizaExportacao(QString::fromLatin1(nome), PrintFamily::CertificadoSanitario));
    // The transit guide family stands for a wrong one here; the guides' test makes the opposite
    // check.
    EXPECT_THROW(LocalizaExportacao(QString::fromLatin1(nome), PrintFamily::GuiaTransito), ErroCarregandoDll);
  }
  lib.libExit();
  // Has to be empty before the library is closed, as its target lives in the library's code.
  EXPECT_FALSE(bool(zorda::edoc::formularioCertificado));
  dlclose(lib.handle);
}

// The fourteen transit guides are exported under their names, exact in letter case, in the guide
// family only; a name that differs in case alone finds nothing.
TEST_F(HostTest, TheTransitGuidesArePublishedByTheirExactNames) {
  ScriptedMessages script;
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  // These spellings are the contract with whoever stores a layout name: several have capitals in
  // the middle, and the lookup does not even them out.
  for (const char* nome :
       {"ex_impressao_guia_transito_dravonne", "ex_impressao_guia_transito_kelvasc", "ex_ImpressaoGuiaTransitoZentaro",
        "ex_impressao_guia_transito_gorvant", "ex_impressao_guia_transito_gorvant_pentrova",
        "ex_ImpressaoGuiaTransitoGorvantAmbrezo", "ex_impressao_guia_transito_pellaris", "ex_impressaoGuiaTransitoSaventi",
        "ex_impressao_guia_transito_saventi_lorquema", "ex_impressao_guia_transito_ambrezo",
        "ex_impressao_guia_transito_derquino", "ex_impressao_guia_transito_merquila",
        "ex_impressao_guia_transito_avulso_malvottino", "ex_impressao_guia_transito_ostravia"}) {
    SCOPED_TRACE(nome);
    ASSERT_NE(dlsym(lib.handle, nome), nullptr) << dlerror();
    TApplication::Scope inLibrary(zorda::patch_faturamento::application());
    EXPECT_NO_THROW(LocalizaExportacao(QString::fromLatin1(nome), PrintFamily::GuiaTransito));
    // Guides and certificates are kept apart although both are looked up through the same table.
    EXPECT_THROW(LocalizaExportacao(QString::fromLatin1(nome), PrintFamily::CertificadoSanitario), ErroCarregandoDll);
  }
  {
    TApplication::Scope inLibrary(zorda::patch_faturamento::application());
    // The first name differs from the published Zentaro guide in one capital T, the second is in
    // no entry, and the third is a published name in capitals.
    for (const char* nome : {"ex_ImpressaoGuiaTransitoZenTaro", "ex_impressao_guia_transito_malvotta",
                             "EX_IMPRESSAO_GUIA_TRANSITO_GORVANT"})
      EXPECT_THROW(LocalizaExportacao(QString::fromLatin1(nome), PrintFamily::GuiaTransito), ErroCarregandoDll) << nome;
  }
  lib.libExit();
  dlclose(lib.handle);
}

// Goes through the note layouts that are not plain outgoing invoices and tries each one against
// all four note families.
TEST_F(HostTest, TheStandaloneAndReturnLayoutsAreFoundInTheirFamilyOnly) {
  ScriptedMessages script;
  Loaded lib = load();
  lib.dbSync(nullptr, host.handle(), nullptr);
  // Each name comes with its family, since the name alone can mislead: the service layout contains
  // both "nota_saida" and "avulsa" and belongs to neither of those two families. The names stand
  // exactly as exported, odd spellings included.
  const std::pair<const char*, PrintFamily> exportacoes[] = {
      {"ex_impressao_nota_avulsa_gorvant", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_gorvant_sorvalde", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_gorvant_quintaro", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_folvasta", PrintFamily::NotaAvulsa},
      {"ex_ImpressaoNotaAvulsaQuorvel", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_gorvant_continuo", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_gorvant_pentrova", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_gorvant_belvosta", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_lumbrak", PrintFamily::NotaAvulsa},
      {"ex_ImpressaoNotaAvulsaKelvascosPirovane", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_brivatta", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_yastren", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_trevolda", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_pandrosa", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_dravonne", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_dravonnenorte", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_solvenna", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_halvisca", PrintFamily::NotaAvulsa},
      {"ex_ImpressaoNotaAvulsaHalviscaNovo", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_crestiva", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_avulsa_tavrelli", PrintFamily::NotaAvulsa},
      {"ex_impressao_nota_saida_avulsa_servico_Kelvascos", PrintFamily::NotaSaidaAvulsaServico},
      {"ex_impressao_nota_devolucao_rusdanne", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_nuvalta", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_gorvant_sorvalde", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_gorvant_quinatro", PrintFamily::NotaDevolucao},
      {"ex_ImpressaoNotaDevolucaoQuorvel", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_gorvant", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_gorvant_continuo", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_calvetto", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_dravonnenorte", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_halvisca", PrintFamily::NotaDevolucao},
      {"ex_ImpressaoNotaDevolucaoHalviscaNovo", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_brivatta", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_gorvant_pentrova", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_gorvant_belvosta", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_yastren", PrintFamily::NotaDevolucao},
      {"ex_impressao_nota_devolucao_trevolda", PrintFamily::NotaDevolucao}};
  for (const auto& [nome, familia] : exportacoes) {
    SCOPED_TRACE(nome);
    const QString exportacao = QString::fromLatin1(nome);
    ASSERT_NE(dlsym(lib.handle, nome), nullptr) << dlerror();
    TApplication::Scope inLibrary(zorda::patch_faturamento::application());
    EXPECT_NO_THROW(LocalizaExportacao(exportacao, familia));
    // Three refusals for each layout: the four families without its own.
    for (PrintFamily outra : {PrintFamily::NotaSaida, PrintFamily::NotaAvulsa, PrintFamily::NotaDevolucao,
                              PrintFamily::NotaSaidaAvulsaServico})
      if (outra != familia) {
        EXPECT_THROW(LocalizaExportacao(exportacao, outra), ErroCarregandoDll);
      }
    // Every listed name has small letters, so the version in capitals always differs from it and
    // has to be refused in the right family too.
    EXPECT_THROW(LocalizaExportacao(exportacao.toUpper(), familia), ErroCarregandoDll);
  }
  lib.libExit();
  dlclose(lib.handle);
}

namespace {
// The embedded engine under another driver name, as a host on another driver would be.
class HostEngine : public zorda::data::Driver {
 public:
  // The same text as the name it is registered under below; the test recognises by it which driver
  // the library took.
  QString name() const override { return QStringLiteral("MOTOR_DO_HOST"); }
  // This and the methods after it only pass the call on, so the sessions behave like the embedded
  // engine's and differ in the name alone.
  void open(const QString& server, const QString& user, const QString& password) override {
    engine_->open(server, user, password);
  }
  void close() override { engine_->close(); }
  bool isOpen() const override { return engine_->isOpen(); }
  // The results come from the wrapped engine, which therefore has to outlive them.
  std::unique_ptr<zorda::data::Result> createResult() override { return engine_->createResult(); }
  bool inTransaction() const override { return engine_->inTransaction(); }
  void startTransaction() override { engine_->startTransaction(); }
  void commit() override { engine_->commit(); }
  void rollback() override { engine_->rollback(); }

 private:
  // Created together with the wrapper and owned by it. It comes from the registry, so ENGINE must
  // be registered before the first HostEngine is made.
  std::unique_ptr<zorda::data::Driver> engine_ =
      zorda::data::ConnectionRegistry::instance().createDriver(QStringLiteral("ENGINE"));
};
}  // namespace

// Shows that the driver name is taken from the connection handed over: with the fixture's own host
// the library reports ENGINE, with this one the other name.
TEST_F(HostTest, DBSyncTakesTheHostsDriver) {
  // Registered before the connection below is opened, because the connection only names its driver
  // and the registry has to create it.
  zorda::data::ConnectionRegistry::instance().registerDriver(QStringLiteral("MOTOR_DO_HOST"),
                                                             [] { return std::make_unique<HostEngine>(); });
  // A second host connection beside the fixture's, opened on the same database file.
  zorda::data::Connection other(QStringLiteral("HOST2"), QStringLiteral("host2"));
  other.setDriverName(QStringLiteral("MOTOR_DO_HOST"));
  other.setParams({QStringLiteral("SERVER NAME=") + path});
  other.open();
  Loaded lib = load();
  lib.dbSync(nullptr, other.handle(), nullptr);
  EXPECT_EQ(libraryDataBase()->driverName(), QStringLiteral("MOTOR_DO_HOST"));
  lib.libExit();
  dlclose(lib.handle);
}

namespace {

// A layout of the test's own, behind a print export made as the library makes its exports.
int* g_argumento = nullptr;
// When set, the test layout runs it, so each case can throw whatever it wants from inside a
// layout.
std::function<void()> g_falha;
// Notes the argument before it may fail, so the pointer that arrived is known in either case.
void layoutTeste(int* argumento) {
  g_argumento = argumento;
  if (g_falha)
    g_falha();
}
// The application given to the export below; null until the test sets it to the fixture's.
TApplication* g_aplicacaoDoTeste = nullptr;

}  // namespace

// Placed outside the unnamed namespace, as the test looks this symbol up by name in the running
// program.
ZORDA_PRINT_EXPORT_1(g_aplicacaoDoTeste, ex_impressao_duplicata_teste, layoutTeste)

TEST_F(HostTest, NothingThrownCrossesTheExports) {
  // Covers the two calls most likely to fail at a host: a connection handle nobody knows and an
  // exit that is repeated.
  ScriptedMessages script;
  Loaded lib = load();
  // A handle the host never published: the failure is shown by the library, not thrown at the host.
  script.expectModal(QStringLiteral("TF_Erro"), [](TForm& f) {
    // Only the beginning is compared, so the message may go on with details.
    EXPECT_TRUE(dynamic_cast<TF_Erro&>(f).sMensagemTecnica.startsWith(QStringLiteral("Conexão do aplicativo hospedeiro inválida")))
        << dynamic_cast<TF_Erro&>(f).sMensagemTecnica.toStdString();
  });
  lib.dbSync(nullptr, 987654, nullptr);
  EXPECT_EQ(script.verify(), QString());
  // The refused handle does not spoil the library: a valid one is accepted right after it, without
  // loading again.
  lib.dbSync(nullptr, host.handle(), nullptr);
  lib.libExit();
  lib.libExit();  // twice: nothing left to free, nothing thrown
  dlclose(lib.handle);
  EXPECT_EQ(script.verify(), QString());
}

// The same layout is reached by two ways that treat errors differently. The C export catches
// everything and shows it, as nothing may cross into the host; the dispatch gives the layout's own
// address, so its exceptions reach the screen that called it.
TEST_F(HostTest, PrintExportReportsLayoutErrorsAndTheDispatchPassesThemOn) {
  g_aplicacaoDoTeste = &app;
  // A null name opens the running program itself, so the export defined above is looked up as if
  // it were in a loaded library.
  void* self = dlopen(nullptr, RTLD_NOW);
  // No library is loaded in this test: the program acts as one, with a table of a single entry for
  // the fixture's application.
  setLibraryExports(&app, {self, {printEntry("ex_impressao_duplicata_teste", PrintFamily::Duplicata, &layoutTeste)}});
  auto* exportada = reinterpret_cast<void (*)(void*)>(dlsym(self, "ex_impressao_duplicata_teste"));
  ASSERT_NE(exportada, nullptr);
  // The template argument states the layout's signature, so the pointer comes back typed and can
  // be called without a cast.
  auto* dispatch = LocalizaEntrada<void(int*)>(QStringLiteral("ex_impressao_duplicata_teste"), PrintFamily::Duplicata);
  ASSERT_EQ(dispatch, &layoutTeste);  // the layout itself, not the C export
  // The table made by hand follows the family rule too.
  EXPECT_THROW(LocalizaExportacao(QStringLiteral("ex_impressao_duplicata_teste"), PrintFamily::NotaSaida), ErroCarregandoDll);

  // Only its address matters: the checks compare pointers and never the value.
  int nota = 7;
  // Forwarded unchanged, both ways.
  exportada(&nota);
  EXPECT_EQ(g_argumento, &nota);
  dispatch(&nota);
  EXPECT_EQ(g_argumento, &nota);

  // One case for each kind of exception: the program's own error, a database error, the silent
  // abort, and a thrown int that belongs to no exception class.
  const struct {
    std::function<void()> falha;
    QString mostrada;  // by the export; "" for a silent abort
  } cases[] = {
      {[] { throw Error(QStringLiteral("Falha no layout")); }, QStringLiteral("Falha no layout")},
      {[] { throw zorda::data::DataError(QStringLiteral("ORA-00942: table or view does not exist")); },
       QStringLiteral("ORA-00942: table or view does not exist")},
      {[] { Abort(); }, QString()},
      {[] { throw 42; }, QStringLiteral("Erro desconhecido")},
  };
  // Each case runs twice, first through the export and then through the dispatch.
  for (const auto& c : cases) {
    g_falha = c.falha;
    // New for each case, so nothing expected in one can be met by another.
    ScriptedMessages script;
    // Nothing is scripted for the abort: a message shown for it would be an unexpected one and
    // fail the case.
    if (!c.mostrada.isEmpty())
      script.expectMessage(TMsgDlgType::mtError, c.mostrada);
    EXPECT_NO_THROW(exportada(&nota));
    EXPECT_EQ(script.verify(), QString()) << c.mostrada.toStdString();
    // The screen that dispatched gets the very same exception.
    try {
      // The export has already shown this failure; called this way, the layout must let it
      // through.
      dispatch(&nota);
      // Reached only if the layout returned normally, which no case here allows.
      ADD_FAILURE() << "nothing thrown";
    } catch (const Error& e) {
      EXPECT_EQ(e.text(), c.mostrada);
    } catch (const zorda::data::DataError& e) {
      EXPECT_EQ(e.text(), c.mostrada);
    } catch (const EAbort&) {
      EXPECT_EQ(c.mostrada, QString());
    } catch (int n) {
      // The int arrives as 42, while the export could show only "Erro desconhecido" for it: the
      // dispatch neither wraps nor translates what is thrown.
      EXPECT_EQ(n, 42);
    }
    // Checked a second time to show that the dispatch displayed nothing itself.
    EXPECT_EQ(script.verify(), QString());
  }
  // Both globals are shared beyond this test, so the failure is cleared and, below, the table
  // emptied before the handle it holds is closed.
  g_falha = nullptr;
  setLibraryExports(&app, {});
  dlclose(self);
}

int main(int argc, char** argv) {
  // Created before any test runs, because the screens are widgets and Qt needs the application
  // object first.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, so one failed test makes the whole program fail.
  return RUN_ALL_TESTS();
}
