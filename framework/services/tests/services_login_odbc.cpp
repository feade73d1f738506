// Second logons and the webhooks connection when the host works through ODBC: the library's
// "Data_Base", as DBSync leaves it, carries the host's driver and parameters, and the logon dialog
// and the webhooks client copy them, so their connections reach the host's server. The server is
// SQLite behind its ODBC driver; its logon check (ORA-01017 for a wrong password) and its grant of
// the role are what an Oracle server answers.

#include "framework/DataModule_Library.h"
#include "framework/services/LoginDialog.h"
#include "framework/services/Webhooks_API_Conn.h"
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

// The statements that reached the server, for the test to read.
QStringList g_noServidor;

// A statement on the server: SET ROLE is granted (SQLite has no roles), everything else runs.
class ServerStatement : public zorda::data::Result {
 public:
  explicit ServerStatement(std::unique_ptr<zorda::data::Result> real) : real_(std::move(real)) {}
  void prepare(const zorda::data::ParsedSql& parsed) override {
    g_noServidor << parsed.text.section(u' ', 0, 2);  // no password is kept
    role_ = parsed.text.trimmed().startsWith(QLatin1String("SET ROLE "), Qt::CaseInsensitive);
    if (!role_)
      real_->prepare(parsed);
  }
  void execute(const std::vector<zorda::data::BindValue>& binds) override {
    if (!role_)
      real_->execute(binds);
  }
  bool isQuery() const override { return !role_ && real_->isQuery(); }
  const std::vector<zorda::data::ColumnDesc>& columns() const override { return role_ ? none_ : real_->columns(); }
  bool next() override { return !role_ && real_->next(); }
  QVariant value(int column, zorda::data::FieldType as) const override { return real_->value(column, as); }
  qint64 rowsAffected() const override { return role_ ? 0 : real_->rowsAffected(); }
  QVariant outValue(int param) const override { return real_->outValue(param); }
  void finish() override {
    if (!role_)
      real_->finish();
  }

 private:
  std::unique_ptr<zorda::data::Result> real_;
  std::vector<zorda::data::ColumnDesc> none_;
  bool role_ = false;
};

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
  std::unique_ptr<zorda::data::Result> createResult() override {
    return std::make_unique<ServerStatement>(real_.createResult());
  }
  bool inTransaction() const override { return real_.inTransaction(); }
  void startTransaction() override { real_.startTransaction(); }
  void commit() override { real_.commit(); }
  void rollback() override { real_.rollback(); }

 private:
  zorda::data::OdbcDriver real_;
};

// The host on the ODBC server, with a row only that server holds, and the library's "Data_Base" as
// DBSync leaves it: the host's link, the handed-over parameters, the host's driver.
class OdbcHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zorda::data::ConnectionRegistry::instance().registerDriver(QStringLiteral("ODBC"),
                                                               [] { return std::make_unique<ServerLogon>(); });
    ASSERT_TRUE(dir.isValid());
    server = QStringLiteral("DRIVER=SQLite3;Database=") + dir.filePath(QStringLiteral("servidor.db"));
    host.setDriverName(QStringLiteral("ODBC"));
    host.setParams({QStringLiteral("SERVER NAME=") + server, QStringLiteral("USER NAME=ZORDA"), QStringLiteral("PASSWORD=dono")});
    host.open();
    host.execute(QStringLiteral("CREATE TABLE MARCA (TEXTO VARCHAR(20))"));
    host.execute(QStringLiteral("INSERT INTO MARCA VALUES ('do servidor')"));
    app = std::make_unique<TApplication>(QStringLiteral("TestLib"));
    scope = std::make_unique<TApplication::Scope>(app.get());
    DataModule_Library = new TDataModule_Library(app.get());
    zorda::data::Connection& db = DataModule_Library->Database1;
    db.setParams({QStringLiteral("USER NAME=ZORDA"), QStringLiteral("PASSWORD=dono"), QStringLiteral("SERVER NAME=") + server,
                  QStringLiteral("LANGUAGE=1")});
    db.adopt(host.handle());
    db.setDriverName(db.driver()->name());
    g_noServidor.clear();
  }
  void TearDown() override {
    scope.reset();
    app.reset();
    host.close();
    zorda::data::ConnectionRegistry::instance().registerDriver(QStringLiteral("ODBC"),
                                                               [] { return std::make_unique<zorda::data::OdbcDriver>(); });
  }
  static QString marca(zorda::data::Connection& c) {
    zorda::data::Query q(&c);
    q.sql().setText(QStringLiteral("SELECT TEXTO FROM MARCA"));
    q.open();
    return q.field(0).asString();
  }

  QTemporaryDir dir;
  QString server;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  std::unique_ptr<TApplication> app;
  std::unique_ptr<TApplication::Scope> scope;
};

class Login : public services::TLoginDialog {
 public:
  explicit Login(TComponent* owner) : TLoginDialog(owner, QStringLiteral("Login")) {}
  const char* className() const override { return "Login"; }
  void B_OKClick(TComponent*) override {}
  using TLoginDialog::conecta;
};

}  // namespace

TEST_F(OdbcHostTest, ASecondLogonReachesTheHostsServerWithTheRightPasswordOnly) {
  auto* login = zorda::ui::create<Login>(app.get());
  EXPECT_FALSE(login->conecta(QStringLiteral("CONFERENTE"), QStringLiteral("errada")));
  EXPECT_FALSE(login->Database_Login.isOpen());
  ASSERT_TRUE(login->conecta(QStringLiteral("CONFERENTE"), QStringLiteral("certa")));
  EXPECT_EQ(login->Database_Login.driverName(), QStringLiteral("ODBC"));
  EXPECT_EQ(marca(login->Database_Login), QStringLiteral("do servidor"));
  login->Free();
}

// The webhooks client's own connection (its calls and the integration log) logs on to the host's
// server as the host's user and enables the role there.
TEST_F(OdbcHostTest, TheWebhooksConnectionReachesTheHostsServer) {
  qputenv("ZORDA_ROLE_PASSWORD", "papel");
  {
    services::TConexao conexao;
    EXPECT_EQ(conexao.Conexao.driverName(), QStringLiteral("ODBC"));
    EXPECT_FALSE(conexao.Conexao.isAdopted());
    EXPECT_EQ(marca(conexao.Conexao), QStringLiteral("do servidor"));
  }
  qunsetenv("ZORDA_ROLE_PASSWORD");
  EXPECT_EQ(g_noServidor.value(0), QStringLiteral("SET ROLE ZORDA_USER")) << "the first statement of its connection";
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
