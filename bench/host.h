#pragma once
// The host's side of a benchmark plant: the host connection opened on the plant's database file as the
// host opens it (NLS set, company 1 chosen) and adopted by the library's data module under an
// application scope, as the screens find it.

#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"

#include <QString>

#include <memory>

namespace zorda::bench {

inline void conectaHost(zorda::data::Connection& host, const QString& path, zorda::ui::TApplication& app,
                        std::unique_ptr<zorda::ui::TApplication::Scope>& scope) {
  host.setParams({QStringLiteral("SERVER NAME=") + path});
  host.open();
  host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
  scope = std::make_unique<zorda::ui::TApplication::Scope>(&app);
  auto* dm = new zorda::framework::TDataModule_Library(&app);
  zorda::framework::DataModule_Library = dm;
  dm->Database1.adopt(host.handle());
}

}  // namespace zorda::bench
