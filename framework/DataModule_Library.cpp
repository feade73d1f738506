#include "framework/DataModule_Library.h"

#include "framework/LibrarySettings.h"
#include "platform/data/query.h"
#include "platform/ui/language.h"

namespace zorda::framework {

ui::LibraryGlobal<TDataModule_Library> DataModule_Library;

namespace {
QString libraryScope(ui::TComponent* owner) {
  ui::TApplication* app = owner ? owner->application() : ui::TApplication::current();
  return app ? app->Name() : QString();
}
}  // namespace

TDataModule_Library::TDataModule_Library(ui::TComponent* owner)
    : ui::TComponent(owner, QStringLiteral("DataModule_Library")),
      Database1(QStringLiteral("Data_Base"), libraryScope(owner)) {
  Database1.setDriverName(QStringLiteral("ENGINE"));
  // Until DBSync replaces them: no server, user or password is shipped, only the company.
  Database1.setParams({QStringLiteral("DEFAULT COMPANY=1")});
  Database1.afterConnect = [this](zorda::data::Connection& c) { Database1AfterConnect(c); };
  if (ui::TApplication* app = application())
    Database1.settings()->shortDateFormat = app->settings()->shortDateFormat;
  DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library() { destroyComponents(); }

ui::TsiLangDispatcher& TDataModule_Library::siLangDispatcher_Main() { return application()->language(); }

// The DevExpress localiser has no counterpart here: the grids' own texts are Portuguese already.
void TDataModule_Library::DataModuleCreate(ui::TComponent*) {}

void TDataModule_Library::Database1AfterConnect(zorda::data::Connection& connection) {
  // The password goes into the statement only, quoted: never into a log or an error text.
  zorda::data::setRole(connection, QStringLiteral("ZORDA_USER"), LibrarySettings::rolePassword());
  zorda::data::Query q(&connection);
  q.sql().setText(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  q.execSql();
  bool ok = false;
  double empresa = connection.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
  if (!ok)
    empresa = 1;
  q.sql().setText(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;"));
  q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
  q.execSql();
}

void TDataModule_Library::SetEmpresa(double empresa) {
  zorda::data::Query q(&Database1);
  q.sql().setText(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;"));
  q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
  q.execSql();
}

}  // namespace zorda::framework
