#pragma once
// A generated plant of a benchmark: a fresh database file in a temporary folder with the system's
// schema and the rows the benchmark writes as the owner, and the host connected to it as the host
// connects (bench/host.h).

#include "bench/host.h"
#include "database/database.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace zorda::bench {

struct Planta {
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;

  Planta(const QString& arquivo, const std::function<void(ora::Session&)>& gera) {
    zorda::database::registerStandins();
    path = dir.filePath(arquivo);
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    {
      auto owner = db->connectOwner();
      zorda::database::createSchema(*owner);
      gera(*owner);
    }
    conectaHost(host, path, app, scope);
  }
};

}  // namespace zorda::bench
