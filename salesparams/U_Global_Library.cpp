#include "salesparams/U_Global_Library.h"

#include "framework/LibrarySettings.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"

#include <QLocale>
#include <QRegularExpression>

namespace zorda::salesparams {

ui::LibraryGlobal<TGlobal_Library> Global_Library;

namespace {

const QString kEmpresa = QStringLiteral("DEFAULT COMPANY");

QString libraryScope(ui::TComponent* owner) {
  ui::TApplication* app = owner ? owner->application() : ui::TApplication::current();
  return app ? app->Name() : QString();
}

void defineEmpresa(zorda::data::Connection& c, double empresa) {
  zorda::data::Query q(&c);
  q.sql().setText(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;"));
  q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
  q.execSql();
}

}  // namespace

ParametrosConexao ParametrosConexao::ler(const QString& texto) {
  static const QRegularExpression quebras(QStringLiteral("\r\n|\r|\n"));
  ParametrosConexao p;
  bool visto[4] = {false, false, false, false};
  QString* destino[4] = {&p.servidor, &p.usuario, &p.senha, &p.empresa};
  static const QString nomes[4] = {QStringLiteral("SERVER NAME"), QStringLiteral("USER NAME"), QStringLiteral("PASSWORD"),
                                   kEmpresa};
  for (const QString& linha : texto.split(quebras)) {
    const qsizetype eq = linha.indexOf(u'=');
    if (eq < 0)
      continue;
    const QStringView nome = QStringView(linha).left(eq);
    for (int i = 0; i < 4; ++i) {
      if (!visto[i] && nome.compare(nomes[i], Qt::CaseInsensitive) == 0) {
        visto[i] = true;
        *destino[i] = linha.mid(eq + 1);
      }
    }
  }
  return p;
}

TGlobal_Library::TGlobal_Library(ui::TComponent* owner)
    : ui::TComponent(owner, QStringLiteral("Global_Library")),
      DBXConnection(QStringLiteral("DBXConnection"), libraryScope(owner)) {
  DBXConnection.setDriverName(QStringLiteral("ENGINE"));
  DBXConnection.setFieldMapping(zorda::data::FieldMapping::FireDacRules);
  DBXConnection.afterConnect = [this](zorda::data::Connection& c) { DBXConnectionAfterConnect(c); };
  if (ui::TApplication* app = application())
    DBXConnection.settings()->shortDateFormat = app->settings()->shortDateFormat;
}

TGlobal_Library::~TGlobal_Library() {
  destroyComponents();
  DBXConnection.close();
}

void TGlobal_Library::Conecta(const ParametrosConexao& p) {
  DBXConnection.close();
  // The text names no driver: the workstation's setting says whether SERVER NAME is the embedded
  // engine's file or an ODBC data source of the server.
  DBXConnection.setDriverName(framework::LibrarySettings::databaseDriver());
  // The text's password lives in the connection's parameters only.
  QStringList params{QStringLiteral("SERVER NAME=") + p.servidor, QStringLiteral("USER NAME=") + p.usuario,
                     QStringLiteral("PASSWORD=") + p.senha};
  if (!p.empresa.isEmpty())
    params << kEmpresa + u'=' + p.empresa;
  DBXConnection.setParams(params);
  DBXConnection.open();
}

void TGlobal_Library::DBXConnectionAfterConnect(zorda::data::Connection& connection) {
  // An embedded file works without the role when no role password is configured (as the host
  // does); a server never. The password is quoted into the statement and never shown.
  const bool embutido = connection.driverName() == QLatin1String("ENGINE");
  if (!embutido || framework::LibrarySettings::hasRolePassword())
    zorda::data::setRole(connection, QStringLiteral("ZORDA_USER"), framework::LibrarySettings::rolePassword());
  zorda::data::Query q(&connection);
  q.sql().setText(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  q.execSql();
  // The locale's decimal separator, as the library reads numbers.
  const QString texto = connection.param(kEmpresa);
  bool ok = false;
  double empresa = 0;
  if (!texto.isEmpty()) {
    QString t = texto;
    t.replace(connection.settings()->decimalSeparator, u'.');
    empresa = QLocale::c().toDouble(t, &ok);
  }
  defineEmpresa(connection, ok ? empresa : 0);
}

void TGlobal_Library::SetEmpresa(double empresa) { defineEmpresa(DBXConnection, empresa); }

zorda::data::Connection& DBXConnection() { return Global_Library->DBXConnection; }

}  // namespace zorda::salesparams
