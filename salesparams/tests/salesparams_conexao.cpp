// The connection text of DBSyncXE, the after-connect set-up (role, NLS, company) and SetEmpresa.

#include "framework/LibrarySettings.h"
#include "platform/data/dataerror.h"
#include "salesparams/tests/salesparamstest.h"

using zorda::salesparams::ParametrosConexao;

TEST(ConnectionText, NamesValuesAndLineBreaks) {
  struct Case {
    const char* text;
    const char* servidor;
    const char* usuario;
    const char* senha;
    const char* empresa;
  };
  const Case cases[] = {
      {"SERVER NAME=a.db\r\nUSER NAME=JOAO\r\nPASSWORD=x\r\nDEFAULT COMPANY=2", "a.db", "JOAO", "x", "2"},
      {"SERVER NAME=a.db\rUSER NAME=JOAO\nPASSWORD=x", "a.db", "JOAO", "x", ""},       // CR and LF alone
      {"default company=3\r\nserver name=b.db", "b.db", "", "", "3"},                   // letter case
      {"PASSWORD=a=b", "", "", "a=b", ""},                                              // "=" in the value
      {"USER NAME=PRIMEIRO\r\nUSER NAME=SEGUNDO", "", "PRIMEIRO", "", ""},              // the first counts
      {"SERVER NAME =x\r\nSERVER NAME=y.db", "y.db", "", "", ""},                       // nothing trimmed
      {"sem igual\r\nOUTRO=1\r\nDEFAULT COMPANY=", "", "", "", ""},                     // ignored lines
  };
  for (const Case& c : cases) {
    const ParametrosConexao p = ParametrosConexao::ler(QString::fromUtf8(c.text));
    EXPECT_EQ(p.servidor, QString::fromUtf8(c.servidor)) << c.text;
    EXPECT_EQ(p.usuario, QString::fromUtf8(c.usuario)) << c.text;
    EXPECT_EQ(p.senha, QString::fromUtf8(c.senha)) << c.text;
    EXPECT_EQ(p.empresa, QString::fromUtf8(c.empresa)) << c.text;
  }
}

TEST_F(SalesParamsTest, DefaultCompanyOfTheTextOrZero) {
  struct Case {
    const char* empresa;
    int esperada;
  };
  const Case cases[] = {{"3", 3}, {"", 0}, {"abc", 0}};
  for (const Case& c : cases) {
    conecta(QString::fromUtf8(c.empresa));
    EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ZORDA.PKG_ZORDA.GET_EMPRESA FROM DUAL")),
              QString::number(c.esperada))
        << c.empresa;
    // An empty value leaves no parameter behind.
    EXPECT_EQ(db().params().filter(QStringLiteral("DEFAULT COMPANY")).isEmpty(), QByteArray(c.empresa).isEmpty());
  }
  // Absent from the text altogether.
  lib->Conecta(ParametrosConexao::ler(QStringLiteral("SERVER NAME=") + path));
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ZORDA.PKG_ZORDA.GET_EMPRESA FROM DUAL")), QStringLiteral("0"));
  // "default company" in lower case.
  lib->Conecta(ParametrosConexao::ler(QStringLiteral("SERVER NAME=") + path + QStringLiteral("\ndefault company=3")));
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ZORDA.PKG_ZORDA.GET_EMPRESA FROM DUAL")), QStringLiteral("3"));
}

// The connection text names no driver: the workstation's setting decides, the embedded engine by default.
TEST_F(SalesParamsTest, DriverOfTheWorkstationSetting) {
  struct Case {
    const char* setting;
    const char* driver;  // nullptr: refused
  };
  const Case cases[] = {{"", "ENGINE"}, {"engine", "ENGINE"}, {"odbc", "ODBC"}, {"oci", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    qputenv("ZORDA_DATABASE_DRIVER", c.setting);
    try {
      conecta(QStringLiteral("1"));
    } catch (const std::exception&) {
      // An ODBC data source named by a file path does not exist here: what counts is the driver tried.
    }
    if (c.driver)
      EXPECT_EQ(db().driverName(), QString::fromLatin1(c.driver));
    else
      EXPECT_THROW(zorda::framework::LibrarySettings::databaseDriver(), zorda::ui::Error);
  }
  qunsetenv("ZORDA_DATABASE_DRIVER");
  conecta(QStringLiteral("1"));
  EXPECT_TRUE(db().isOpen());
}

TEST_F(SalesParamsTest, SetEmpresaChangesTheCompanyOfLaterStatements) {
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ZORDA.PKG_ZORDA.GET_EMPRESA FROM DUAL")), QStringLiteral("1"));
  lib->SetEmpresa(5);
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ZORDA.PKG_ZORDA.GET_EMPRESA FROM DUAL")), QStringLiteral("5"));
  // The NLS of the set-up: numbers read and written with a decimal comma.
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT TO_CHAR(1.5) FROM DUAL")), QStringLiteral("1,5"));
}

TEST_F(SalesParamsTest, RoleWithTheConfiguredPasswordAndAWrongOneRefusedMasked) {
  exec(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY SENHA_DO_PAPEL"));
  qputenv("ZORDA_ROLE_PASSWORD", "SENHA_DO_PAPEL");
  conecta(QStringLiteral("2"));
  EXPECT_TRUE(db().isOpen());
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ZORDA.PKG_ZORDA.GET_EMPRESA FROM DUAL")), QStringLiteral("2"));

  qputenv("ZORDA_ROLE_PASSWORD", "ERRADA_123");
  try {
    conecta(QStringLiteral("2"));
    ADD_FAILURE() << "a wrong role password connected";
  } catch (const zorda::data::DataError& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("ORA-01979"))) << e.text().toStdString();
    EXPECT_FALSE(e.text().contains(QStringLiteral("ERRADA_123"))) << e.text().toStdString();
  }
  // A failing set-up leaves no connection open.
  EXPECT_FALSE(db().isOpen());
  qunsetenv("ZORDA_ROLE_PASSWORD");
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
