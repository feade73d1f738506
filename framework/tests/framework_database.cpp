// U_ZORDA's database routines, the data module and the error window, on the host's connection.

#include "framework/LibrarySettings.h"
#include "framework/NumEdit.h"
#include "framework/U_Erro.h"
#include "framework/globallib/Criptografia.h"
#include "framework/U_ZORDA.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/rotinas/Rotinas.h"
#include "framework/rotinas/WorkstationSettings.h"
#include "librarytest.h"
#include "platform/data/formatsettings.h"

#include <QApplication>
#include <sqlite3.h>
#include <QFile>
#include <QSettings>

using namespace zorda::framework;
using namespace zorda::ui;

// Stores one value of each accepted kind under key 5 and reads the columns back through SQL, so
// the choice of column by variant type is checked apart from the library's own reading routines.
TEST_F(LibraryTest, InsereClausulaInByTypeAndReadBack) {
  LimpaClausulaIn(5);
  InsereClausulaIn(5, 12.5);
  InsereClausulaIn(5, QStringLiteral("A"));
  InsereClausulaIn(5, QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
  InsereClausulaIn(5, 7);
  // The double 12.5 and the integer 7 must both land in NUMERO, giving 19.5; the sum comes back as
  // text with a decimal comma, hence "19,5".
  EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5")), QStringLiteral("19,5"));
  // Compared as a number inside the database, so a 12.5 whose separator was misread on the way in
  // would not match.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5 AND NUMERO = 12.5")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT CARACTER FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5 AND CARACTER IS NOT NULL")), QStringLiteral("A"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT TO_CHAR(DATA, 'YYYY-MM-DD') FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5 AND DATA IS NOT NULL")),
            QStringLiteral("2024-01-31"));
  // The accepted type is matched exactly: the int 7 above goes in, but a qint64 holding 1 is
  // refused, as are a bool and a variant without a value. Callers must convert first.
  for (const QVariant& bad : {QVariant(true), QVariant(), QVariant(qint64(1))}) {
    try {
      InsereClausulaIn(5, bad);
      // Reached only when no exception came; it records the failure and lets the loop go on to the
      // next type.
      ADD_FAILURE() << "accepted " << bad.typeName();
    } catch (const Error& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Tipo de dado inválido!"));
    }
  }
  // Still the four accepted rows: a refused value must not leave a row behind.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5")), QStringLiteral("4"));
  LimpaClausulaIn(5);
  // Counts the whole table, not just key 5, so rows filed by mistake under another key would show
  // up here.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN")), QStringLiteral("0"));
}

namespace {
// Sets (or, with nullptr, removes) an environment variable for one scope.
struct EnvVar {
  // The members are initialised before the body runs, so the old value is captured before it is
  // overwritten. had_ is needed beside old_ because qgetenv returns an empty array both for an
  // unset variable and for one set to nothing.
  EnvVar(const char* name, const char* value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    value ? qputenv(name, value) : qunsetenv(name);
  }
  ~EnvVar() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
  // Only the pointer is kept and the destructor uses it again, so the name must outlive the
  // object; the string literals passed in this file do.
  const char* name_;
  bool had_;
  QByteArray old_;
};
}  // namespace

// Checks the order of precedence between two environment variables and two settings keys. A null
// in a case means that the variable is unset or that no settings file is written; with nothing set
// at all the result is a comma.
TEST_F(LibraryTest, DecimalSeparatorComesFromOneSettingAndItsOlderNames) {
  const QString ini = dir.filePath(QStringLiteral("zorda.ini"));
  struct Caso {
    const char* env;
    const char* envOld;
    const char* chave;  // key written to the settings file
    const char* valor;
    char esperado;
  } casos[] = {
      {nullptr, nullptr, nullptr, nullptr, ','},
      {".", nullptr, nullptr, nullptr, '.'},
      {nullptr, ".", nullptr, nullptr, '.'},
      {",", ".", nullptr, nullptr, ','},
      {nullptr, nullptr, "workstation/decimal_separator", ".", '.'},
      {nullptr, nullptr, "clausula_in/decimal_separator", ".", '.'},
      {",", nullptr, "workstation/decimal_separator", ".", ','},
  };
  // The temporary UTF-8 array lives until the constructor returns, which is enough because the
  // variable is set there. It stays in force for all the cases.
  EnvVar file("ZORDA_SETTINGS", ini.toUtf8().constData());
  for (const Caso& c : casos) {
    // Each case starts without a file; otherwise a key written by the case before would decide
    // this one.
    QFile::remove(ini);
    if (c.chave) {
      // QSettings writes its pending changes when it is destroyed, so this scope has to end before
      // applyAtStart looks at the file.
      QSettings s(ini, QSettings::IniFormat);
      s.setValue(QString::fromUtf8(c.chave), QString::fromUtf8(c.valor));
    }
    // Both variables are set or removed in every case, so values from the outer environment cannot
    // interfere. With "," here and "." under the older name the comma wins; "," here also beats a
    // "." in the file.
    EnvVar novo("ZORDA_DECIMAL_SEPARATOR", c.env);
    EnvVar antigo("ZORDA_CLAUSULA_IN_DECIMAL", c.envOld);
    TApplication lib(QStringLiteral("Lib"));
    // The current workstation settings outlive the loop pass and applyAtStart changes them, so
    // they are saved first and put back at the end of the pass.
    const zorda::rotinas::WorkstationSettings salvo = zorda::rotinas::WorkstationSettings::current();
    LibrarySettings::applyAtStart(lib);
    const QChar esperado = QLatin1Char(c.esperado);
    // The thousands separator is not configured by any case; it has to become the opposite sign,
    // so a decimal "." goes with "," and a decimal "," with ".".
    const QChar milhar = esperado == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    // The streamed texts tell which case failed, with "-" standing for a source that was not set.
    EXPECT_EQ(lib.settings()->decimalSeparator, esperado) << (c.env ? c.env : "-") << (c.envOld ? c.envOld : "-")
                                                          << (c.chave ? c.chave : "-");
    EXPECT_EQ(lib.settings()->thousandSeparator, milhar);
    EXPECT_EQ(zorda::rotinas::WorkstationSettings::current().decimalSeparator, esperado);
    EXPECT_EQ(zorda::rotinas::WorkstationSettings::current().thousandSeparator, milhar);
    zorda::rotinas::WorkstationSettings::current() = salvo;
  }
}

TEST_F(LibraryTest, NumericEditTextRoutineAndClausulaInAgreeOnTheSeparator) {
  const zorda::rotinas::WorkstationSettings salvo = zorda::rotinas::WorkstationSettings::current();
  {
    // The variable is needed only while applyAtStart reads it; the separator it chose stays in
    // effect after this scope ends.
    EnvVar ponto("ZORDA_DECIMAL_SEPARATOR", ".");
    LibrarySettings::applyAtStart(app);
  }
  TNumEdit edit(&app, nullptr, QStringLiteral("NumEdit1"));
  // With "." as decimal sign the comma is a grouping sign and is dropped, so "1,234.5" is 1234.5.
  // Under a decimal comma the same text would mean something else.
  edit.setText(QStringLiteral("1,234.5"));
  EXPECT_DOUBLE_EQ(edit.Value(), 1234.5);
  edit.setValue(1234.5);
  EXPECT_EQ(edit.displayText(), QStringLiteral("1,234.50"));
  // Only a workstation with a decimal comma reads typed texts.
  EXPECT_DOUBLE_EQ(zorda::rotinas::TextoParaValor(QStringLiteral("12.5"), -1), -1);
  // Gives the session the same convention as the library: the first character is the decimal sign,
  // the second the grouping sign. The insert below must still store exactly 12.5.
  host.execute(QStringLiteral("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'"));
  InsereClausulaIn(6, 12.5);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 6 AND NUMERO = 12.5")), QStringLiteral("1"));
  zorda::rotinas::WorkstationSettings::current() = salvo;
}

TEST_F(LibraryTest, CipherKeyIsReadFromTheOwnerOnlySettingsFileWhenNeeded) {
  const QString ini = dir.filePath(QStringLiteral("zorda.ini"));
  EnvVar file("ZORDA_SETTINGS", ini.toUtf8().constData());
  // Removes a key that the outer environment may hold, so that the settings file is the only
  // possible source.
  EnvVar semChave("ZORDA_CHAVE_CRIPTOGRAFIA", nullptr);
  LibrarySettings::applyAtStart(app);
  // Turns the outcome into text for comparison. A call that does not throw yields the marker "<sem
  // erro>", which equals no expected message and so fails the check.
  const auto erro = [](auto&& f) -> QString {
    try {
      f();
    } catch (const std::exception& e) {
      return exceptionText(e);
    }
    return QStringLiteral("<sem erro>");
  };
  // "E" encrypts and "D" decrypts; the third argument has to be the same in both directions, so
  // the checks below repeat "K" and vary only the key's source.
  const auto cifra = [] { return CriptografaTexto(QStringLiteral("E"), QStringLiteral("senha"), QStringLiteral("K")); };
  // The variable is unset and the settings file does not exist yet, so there is no key to use.
  EXPECT_EQ(erro(cifra), QStringLiteral("Chave de criptografia não configurada."));

  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue(QStringLiteral("crypto/chave"), QStringLiteral("Chave-Do-Arquivo"));
  }
  // Must come before the first encryption: a file readable by others is refused, and the
  // permissions QSettings gives a new file depend on the process's umask.
  QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const QString cifrado = cifra();  // the file is read now, after the library started
  EXPECT_EQ(CriptografaTexto(QStringLiteral("D"), cifrado, QStringLiteral("K")), QStringLiteral("senha"));
  {
    EnvVar mesma("ZORDA_CHAVE_CRIPTOGRAFIA", "Chave-Do-Arquivo");
    // The same key given through the environment decrypts the text, which shows that it was the
    // file's value, unaltered, that encrypted it.
    EXPECT_EQ(CriptografaTexto(QStringLiteral("D"), cifrado, QStringLiteral("K")), QStringLiteral("senha"));
  }
  {
    EnvVar outra("ZORDA_CHAVE_CRIPTOGRAFIA", "Outra-Chave");  // the environment wins over the file
    // A wrong key must give a different text and not an exception, which would end the test here.
    EXPECT_NE(CriptografaTexto(QStringLiteral("D"), cifrado, QStringLiteral("K")), QStringLiteral("senha"));
  }

  // The content is unchanged and the key still valid; opening the file to group and others is
  // enough to have it refused.
  QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  const QString recusa = erro(cifra);
  EXPECT_EQ(recusa, QStringLiteral("O arquivo de configuração %1 pode ser lido por outros usuários; restrinja-o ao dono (chmod 600).").arg(ini));
  // The refusal names the file's path but must not carry the key in it.
  EXPECT_FALSE(recusa.contains(QStringLiteral("Chave-Do-Arquivo")));
  // Sets the key reader back to none, so that a later test does not go on reading through this
  // one's.
  definirLeitorChaveCriptografia(nullptr);
}

TEST_F(LibraryTest, ProximoSequencialTrimsAndReportsAMissingSequence) {
  host.execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TESTE START WITH 10"));
  // Spaces on both sides are dropped before the lookup. The number is returned as a double, and
  // the next call, without spaces, gets 11 from the same sequence.
  EXPECT_EQ(ProximoSequencial(QStringLiteral("  ZORDA.SQ_TESTE ")), 10.0);
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE")), 11.0);
  try {
    ProximoSequencial(QStringLiteral(" ZORDA.SQ_NADA  "));
    ADD_FAILURE();
  } catch (const Error& e) {
    // The message shows the trimmed name, not the text as it was passed.
    EXPECT_EQ(e.text(), QStringLiteral("Sequence ZORDA.SQ_NADA não existe!"));
  }
}

// A sequence whose file fails (held by another program past the wait) names the sequence and the
// database's cause; once the file is free the sequence goes on where it was. NOCACHE: every number is
// read from the file, so the held file is met at the next one.
TEST_F(LibraryTest, ProximoSequencialNamesTheSequenceAndTheCauseWhenItsFileFails) {
  host.execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TESTE START WITH 10 NOCACHE"));
  // A first successful draw, so that the failure below is met by a routine that has already worked
  // with this sequence.
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE")), 10.0);
  sqlite3* outro = nullptr;
  // The sequences live in an SQLite file of their own, named after the database with ".seq" added;
  // opening it directly plays the other program.
  ASSERT_EQ(sqlite3_open((path + QStringLiteral(".seq")).toUtf8().constData(), &outro), SQLITE_OK);
  // EXCLUSIVE takes the lock at once. A plain BEGIN would take none until the first read or write,
  // and the draw below would succeed.
  ASSERT_EQ(sqlite3_exec(outro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Stops right after "ORA-", so the test does not depend on which error number the database
  // reports.
  const QString causa = QStringLiteral("Não foi possível obter o próximo número da sequence ZORDA.SQ_TESTE: o banco de dados recusou a leitura (ORA-");
  try {
    ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE"));
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_TRUE(e.text().startsWith(causa)) << e.text().toStdString();
    EXPECT_TRUE(e.text().endsWith(QStringLiteral(").")));
  }
  // The lock has to go before the next draw. That draw gives 11, so the failed attempt used up no
  // number.
  sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(outro);
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE")), 11.0);
}

// The draw's statement is kept between calls: values another session drew in between are not handed
// out again, a dropped sequence is reported as missing, and one made again under the same name starts
// where its definition says.
TEST_F(LibraryTest, ProximoSequencialFollowsOtherSessionsAndTheSequenceMadeAgain) {
  host.execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TESTE START WITH 10 NOCACHE"));
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE")), 10.0);
  // This draw bypasses the library and takes 11, so the library's next number has to be 12; a
  // number held back from its first draw would show as 11.
  EXPECT_EQ(committed(QStringLiteral("SELECT ZORDA.SQ_TESTE.NEXTVAL FROM DUAL")), QStringLiteral("11"));
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE")), 12.0);
  host.execute(QStringLiteral("DROP SEQUENCE ZORDA.SQ_TESTE"));
  try {
    ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE"));
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Sequence ZORDA.SQ_TESTE não existe!"));
  }
  // Different start and step from the first definition, so 500 and then 505 can only come from the
  // new sequence; going on from the old one would give 13.
  host.execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TESTE START WITH 500 INCREMENT BY 5"));
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE")), 500.0);
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA.SQ_TESTE")), 505.0);
}

TEST_F(LibraryTest, LookupsCompanyUserAndConfig) {
  // Zero and negative codes stand for all companies and give a fixed text, while a positive code
  // without a row gives an empty string and no error.
  EXPECT_EQ(RetornaNomeEmpresa(0), QStringLiteral("<Todas>"));
  EXPECT_EQ(RetornaNomeEmpresa(-3), QStringLiteral("<Todas>"));
  EXPECT_EQ(RetornaNomeEmpresa(999), QString());
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Frigorífico Teste Ltda', 'FRIG')"));
  // The name comes back in capitals, accented letters included ("í" becomes "Í"). RetornaValor
  // further down returns the same column as it is stored.
  EXPECT_EQ(RetornaNomeEmpresa(1), QStringLiteral("FRIGORÍFICO TESTE LTDA"));
  EXPECT_EQ(RetornaRamoAtividade(1), QStringLiteral("FRIG"));
  EXPECT_EQ(RetornaEmpresa().toInt(), 1);
  EXPECT_EQ(RetornaUsuario(), QStringLiteral("ZORDA"));
  // No row has key 2, so the result is a null variant, which callers can tell from a stored value.
  EXPECT_TRUE(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                           QString(), 2).isNull());
  // The fourth argument is an extra condition that has to hold together with the key; an empty
  // string there adds none.
  EXPECT_EQ(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                         QStringLiteral("RAMO_ATIVIDADE = 'FRIG'"), 1).toString(),
            QStringLiteral("Frigorífico Teste Ltda"));
  // The second argument may list several columns, which are then reached by name in the result.
  // When no row matches, as with key 5 below, the result tests false, so check it before use.
  auto reg = RetornaRegistro(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA, RAMO_ATIVIDADE"),
                             QStringLiteral("CODIGO_EMPRESA"), QString(), 1.0);
  ASSERT_TRUE(reg);
  EXPECT_EQ(reg->paramByName(QStringLiteral("RAMO_ATIVIDADE")).asString(), QStringLiteral("FRIG"));
  EXPECT_FALSE(RetornaRegistro(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                               QStringLiteral("CODIGO_EMPRESA"), QString(), 5.0));
  // With the settings table emptied, reading a setting gives null and does not throw.
  host.execute(QStringLiteral("DELETE ZORDA.CONFIG_ZORDA"));
  EXPECT_TRUE(RetornaConfig(QStringLiteral("ativa_log_auditoria")).isNull());
}

// The kept statements of the lookups read a table made again (another type for the column) as it is now.
TEST_F(LibraryTest, RetornaValorReadsATableMadeAgainAsItIsNow) {
  host.execute(QStringLiteral("CREATE TABLE ZORDA.TABELA_REFEITA (CHAVE NUMBER, VALOR NUMBER(5))"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.TABELA_REFEITA (CHAVE, VALOR) VALUES (1, 42)"));
  // One lambda makes both reads, so the arguments are identical before and after the table is
  // replaced and a statement kept from the first read would be picked up again.
  const auto valor = [] {
    return RetornaValor(QStringLiteral("ZORDA.TABELA_REFEITA"), QStringLiteral("VALOR"), QStringLiteral("CHAVE"), QString(), 1);
  };
  EXPECT_EQ(valor().toString(), QStringLiteral("42"));
  host.execute(QStringLiteral("DROP TABLE ZORDA.TABELA_REFEITA"));
  // The column order changes along with the type, so reusing the old position or the old numeric
  // type would give a wrong value or an error.
  host.execute(QStringLiteral("CREATE TABLE ZORDA.TABELA_REFEITA (VALOR VARCHAR2(10), CHAVE NUMBER)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.TABELA_REFEITA (CHAVE, VALOR) VALUES (1, 'Quarenta')"));
  EXPECT_EQ(valor().toString(), QStringLiteral("Quarenta"));
}

TEST_F(LibraryTest, HandOverRowsBecomeParameterLinesAndAreConsumed) {
  // LANGUAGE goes in first but carries order number 2, so the expected text, with USER NAME ahead
  // of it, shows that the second column decides the order and not the insertion.
  host.execute(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION VALUES ('*BDE*LANGUAGE', 2, '2')"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION VALUES ('*BDE*USER NAME', 1, 'ZORDA')"));
  // The marker is removed wherever it occurs, not only at the front: "*BDE*X*BDE*" becomes "X".
  host.execute(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION VALUES ('*BDE*X*BDE*', 3, 'v')"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION VALUES ('OUTRO', 0, 'fica')"));
  EXPECT_EQ(CarregaParametrosSessao(), QStringLiteral("USER NAME=ZORDA\r\nLANGUAGE=2\r\nX=v"));
  // The row left over is OUTRO, which has no marker: it is neither returned nor deleted. The
  // marked rows are gone, so a second call gives an empty string.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.ZORDA_SESSION")), QStringLiteral("1"));
  EXPECT_EQ(CarregaParametrosSessao(), QString());
}

TEST_F(LibraryTest, AfterConnectSetsRoleNlsAndCompany) {
  // The role is created with the same password as the variable holds, because the after-connect
  // step enables the role with it.
  qputenv("ZORDA_ROLE_PASSWORD", "SENHA_DO_PAPEL");
  host.execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY SENHA_DO_PAPEL"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Três')"));
  // A numeric default company is taken over as it stands; "x" is not a number and falls back to
  // company 1.
  for (const auto& [company, expected] : {std::pair{QStringLiteral("3"), 3}, std::pair{QStringLiteral("x"), 1}}) {
    zorda::data::Connection own(QStringLiteral("Data_Base"), QStringLiteral("own"));
    own.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("DEFAULT COMPANY=") + company});
    // The handler must be in place before open, since it runs as part of opening.
    own.afterConnect = [this](zorda::data::Connection& c) { dm->Database1AfterConnect(c); };
    own.open();
    zorda::data::Query q(&own);
    // Asks the database package itself, so the company must have been set in the session and not
    // just remembered by the library.
    q.sql().setText(QStringLiteral("select ZORDA.PKG_ZORDA.Get_Empresa from dual"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), expected);
  }
  // A wrong role password makes open fail, and the error text must not reveal the password that
  // was tried.
  qputenv("ZORDA_ROLE_PASSWORD", "ERRADA");
  zorda::data::Connection own(QStringLiteral("Data_Base"), QStringLiteral("own"));
  own.setParams({QStringLiteral("SERVER NAME=") + path});
  own.afterConnect = [this](zorda::data::Connection& c) { dm->Database1AfterConnect(c); };
  try {
    own.open();
    ADD_FAILURE();
  } catch (const zorda::data::DataError& e) {
    EXPECT_FALSE(e.text().contains(QStringLiteral("ERRADA"))) << e.text().toStdString();
  }
  qunsetenv("ZORDA_ROLE_PASSWORD");
}

// ---------------------------------------------------------------- the error window

TEST_F(LibraryTest, ErrorWindowTranslatesAndCopiesItsFiveLines) {
  ScriptedMessages script;
  F_Erro = zorda::ui::create<TF_Erro>(&app);
  const QString raw = QStringLiteral("ORA-20001: Pedido bloqueado\nORA-06512: at line 1");
  // The handler runs while the window is open. Translate further down blocks until the window
  // closes, so the expectation has to be registered first and the handler has to close the window.
  script.expectModal(QStringLiteral("TF_Erro"), [&](TForm& f) {
    auto& e = static_cast<TF_Erro&>(f);
    // The user sees only the message: the "ORA-20001: " prefix and the ORA-06512 line after it are
    // gone.
    EXPECT_EQ(e.Memo1->Text(), QStringLiteral("Pedido bloqueado"));
    e.Copiarinformaestcnicas1->Click();
    e.processKey(e.Memo1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));  // "Fechar"
  });
  F_Erro->Translate(nullptr, zorda::data::DatabaseError(raw));
  // The technical part is the raw text unchanged, with both ORA lines, under its own heading after
  // a blank line.
  EXPECT_EQ(script.clipboard, QStringLiteral("****** Mensagem Exibida ******\r\nPedido bloqueado\r\n\r\n"
                                             "****** Mensagem Técnica ******\r\n") + raw);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(LibraryTest, ErrorWindowShowsTheErrorWhenTheTranslationFails) {
  ScriptedMessages script;
  F_Erro = zorda::ui::create<TF_Erro>(&app);
  // Closing the connection makes the translation itself fail, and the window must then still show
  // the original error instead of the new one.
  dm->Database1.close();  // the database is gone
  script.expectModal(QStringLiteral("TF_Erro"), [&](TForm& f) {
    EXPECT_EQ(static_cast<TF_Erro&>(f).Memo1->Text(), QStringLiteral("Falha de rede"));
    static_cast<TF_Erro&>(f).SpeedButton1->click();
  });
  F_Erro->Translate(nullptr, Error(QStringLiteral("Falha de rede")));
  // The technical text opens with the original error and a blank line; what follows is left open
  // here.
  EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith(QStringLiteral("Falha de rede\r\n\r\n")));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(LibraryTest, CtbOnlineListsTheInconsistenciesAndClearsThem) {
  ScriptedMessages script;
  F_Erro = zorda::ui::create<TF_Erro>(&app);
  // Routes errors through the application's handler, as a running program would, so the test
  // covers the way from HandleException to the window.
  app.OnException = [](TComponent* s, const std::exception& e) { F_Erro->Translate(s, e); };
  // Nothing recorded: nothing shown at all.
  app.HandleException(nullptr, std::make_exception_ptr(Error(QStringLiteral("ORA-20999: CTB_ONLINE erro"))));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, ESPECIE, DESCRICAO_ERRO) "
                              "VALUES (1, 'NF', 'Conta sem plano')"));
  // The marker CTB_ONLINE is found anywhere in the message: this error has no ORA- prefix and
  // still opens the list in place of the ordinary error window.
  script.expectModal(QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"), [](TForm& f) {
    auto& s = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
    EXPECT_EQ(s.Caption(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(s.Q_Inconsistencia.recordCount(), 1);
    EXPECT_EQ(s.Q_Inconsistencia.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Conta sem plano"));
    EXPECT_EQ(s.Grid->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    s.B_Sair->Click();
  });
  app.HandleException(nullptr, std::make_exception_ptr(Error(QStringLiteral("xx CTB_ONLINE yy"))));
  // Closing the list deletes the recorded rows, so the same inconsistencies are not shown again
  // with the next error.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO")), QStringLiteral("0"));
  // The global holder is empty again after the window closes, so code must not keep using the form
  // through it.
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia.get(), nullptr);
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  // Widgets need a QApplication, so it is built before any test runs. Tests register themselves
  // during static initialisation, so the one defined below main runs as well.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

TEST_F(LibraryTest, SettingsReadsAndHandOverInsertsFollowTheConnectionOfTheMoment) {
  const QString pais = QStringLiteral("CODIGO_PAIS_EMPRESA");
  EXPECT_TRUE(RetornaConfig(pais).isNull());
  host.execute(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA) VALUES (55)"));
  EXPECT_EQ(RetornaConfig(pais).toString(), QStringLiteral("55"));
  // A change of the row between two reads is seen, committed or still in the library's transaction.
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860"));
  EXPECT_EQ(RetornaConfig(pais).toString(), QStringLiteral("5860"));
  // The transaction is started on the library's connection while the update goes through host.
  // Both use one session, so the uncommitted 600 is visible and the library's rollback restores
  // 5860.
  dm->Database1.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 600"));
  EXPECT_EQ(RetornaConfig(pais).toString(), QStringLiteral("600"));
  dm->Database1.rollback();
  EXPECT_EQ(RetornaConfig(pais).toString(), QStringLiteral("5860"));
  LimpaClausulaIn(8);
  // Leaves a 1 in the first database, which is counted again in the sum after the modules have
  // been swapped.
  InsereClausulaIn(8, 1);

  // The library unloaded and loaded again on another database: its data module (whose connection may
  // stand where the last one stood) reads and writes that database, not the first.
  QTemporaryDir outroDir;
  const QString outro = outroDir.filePath(QStringLiteral("outro.db"));
  createTestDatabase(outro);
  // Declared after the temporary directory and therefore destroyed before it, so the connection is
  // closed by the time the folder is removed.
  zorda::data::Connection outroHost(QStringLiteral("HOST2"), QStringLiteral("host2"));
  outroHost.setParams({QStringLiteral("SERVER NAME=") + outro});
  outroHost.open();
  outroHost.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  outroHost.execute(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA) VALUES (99)"));
  for (int vez = 0; vez < 2; ++vez) {
    // The old module goes before the new one is created, so the new one may get the same address;
    // a statement remembered by address alone would then go to the wrong database. Both globals
    // have to point to the new module.
    delete dm;
    zorda::framework::DataModule_Library = dm = new zorda::framework::TDataModule_Library(&app);
    // The first pass works on the second database (99) and the second pass returns to the first
    // (5860).
    dm->Database1.adopt((vez == 0 ? outroHost : host).handle());
    EXPECT_EQ(RetornaConfig(pais).toString(), QString::number(vez == 0 ? 99 : 5860)) << vez;
    InsereClausulaIn(8, 10 + vez);
  }
  // Each hand-over row went to the session of the connection that was the library's at the time.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 8")), QStringLiteral("12"));
  zorda::data::Query noOutro(&outroHost);
  noOutro.sql().setText(QStringLiteral("SELECT SUM(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 8"));
  noOutro.open();
  EXPECT_EQ(noOutro.field(0).asString(), QStringLiteral("10"));
  noOutro.close();
  // The same connection closed and opened on the other database.
  dm->Database1.close();
  // Here the connection object stays the same and only its handle changes, so kept statements must
  // follow the handle too.
  dm->Database1.adopt(outroHost.handle());
  EXPECT_EQ(RetornaConfig(pais).toString(), QStringLiteral("99"));
  dm->Database1.close();
  dm->Database1.adopt(host.handle());
  EXPECT_EQ(RetornaConfig(pais).toString(), QStringLiteral("5860"));
}
