// A second logon when the host works through ODBC: the library's "Data_Base", as DBSync leaves it,
// carries the host's driver and parameters, and the logon dialog copies them, so the second
// connection reaches the host's server. The server is SQLite behind its ODBC driver; its logon
// check (ORA-01017 for a wrong password) is what an Oracle server answers.

#include "framework/DataModule_Library.h"
#include "framework/services/LoginDialog.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/odbcdriver.h"
#include "platform/data/query.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

// The ODBC driver with the logon check of a server in front of it.
class ServerLogon : public zorda::data::Driver {
 public:
  QString name() const override { return real_.name(); }
  void open(const QString& server, const QString& user, const QString& password) override {
    const QHash<QString, QString> passwords{{QStringLiteral("ZORDA"), QStringLiteral("dono")},
                                            {QStringLiteral("CONFERENTE"), QStringLiteral("certa")}};
    if (!passwords.contains(user) || passwords.value(user) != password)
      throw zorda::data::DatabaseError(QStringLiteral("ORA-01017: invalid username/password; logon denied"), 1017);
    real_.open(server, user, password);
  }
  void close() override { real_.close(); }
  bool isOpen() const override { return real_.isOpen(); }
  std::unique_ptr<zorda::data::Result> createResult() override { return real_.createResult(); }
  bool inTransaction() const override { return real_.inTransaction(); }
  void startTransaction() override { real_.startTransaction(); }
  void commit() override { real_.commit(); }
  void rollback() override { real_.rollback(); }

 private:
  zorda::data::OdbcDriver real_;
};

class Login : public services::TLoginDialog {
 public:
  explicit Login(TComponent* owner) : TLoginDialog(owner, QStringLiteral("Login")) {}
  const char* className() const override { return "Login"; }
  void B_OKClick(TComponent*) override {}
  using TLoginDialog::conecta;
};

}  // namespace

TEST(SecondLogonOnOdbc, ReachesTheHostsServerWithTheRightPasswordOnly) {
  auto& registry = zorda::data::ConnectionRegistry::instance();
  registry.registerDriver(QStringLiteral("ODBC"), [] { return std::make_unique<ServerLogon>(); });
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString server = QStringLiteral("DRIVER=SQLite3;Database=") + dir.filePath(QStringLiteral("servidor.db"));
  zorda::data::Connection host(QStringLiteral("HOST"), QStringLiteral("host"));
  host.setDriverName(QStringLiteral("ODBC"));
  host.setParams({QStringLiteral("SERVER NAME=") + server, QStringLiteral("USER NAME=ZORDA"), QStringLiteral("PASSWORD=dono")});
  host.open();
  host.execute(QStringLiteral("CREATE TABLE MARCA (TEXTO VARCHAR(20))"));
  host.execute(QStringLiteral("INSERT INTO MARCA VALUES ('do servidor')"));
  {
    TApplication app(QStringLiteral("TestLib"));
    TApplication::Scope scope(&app);
    DataModule_Library = new TDataModule_Library(&app);
    zorda::data::Connection& db = DataModule_Library->Database1;
    // As DBSync leaves it: the host's link, the handed-over parameters, the host's driver.
    db.setParams({QStringLiteral("USER NAME=ZORDA"), QStringLiteral("SERVER NAME=") + server, QStringLiteral("LANGUAGE=1")});
    db.adopt(host.handle());
    db.setDriverName(db.driver()->name());

    auto* login = zorda::ui::create<Login>(&app);
    EXPECT_FALSE(login->conecta(QStringLiteral("CONFERENTE"), QStringLiteral("errada")));
    EXPECT_FALSE(login->Database_Login.isOpen());
    ASSERT_TRUE(login->conecta(QStringLiteral("CONFERENTE"), QStringLiteral("certa")));
    EXPECT_EQ(login->Database_Login.driverName(), QStringLiteral("ODBC"));
    zorda::data::Query q(&login->Database_Login);
    q.sql().setText(QStringLiteral("SELECT TEXTO FROM MARCA"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("do servidor"));
    q.close();
    login->Free();
  }
  host.close();
  registry.registerDriver(QStringLiteral("ODBC"), [] { return std::make_unique<zorda::data::OdbcDriver>(); });
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
