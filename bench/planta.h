#pragma once
// A generated plant of a benchmark: a fresh database file in a temporary folder with the system's
// schema and the rows the benchmark writes as the owner, and the host connected to it as the host
// connects (bench/host.h).

#include "bench/host.h"
#include "database/database.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"

#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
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

  // A session of the owner's own on the plant's file, opened at the first call: the baselines step
  // the screens' statements on its SQLite connection.
  ora::EngineSession& sessaoSqlite() {
    if (!owner_)
      owner_ = zorda::data::ConnectionRegistry::instance().engineDatabase(path)->connectOwner();
    return ora::EngineSession::of(*owner_);
  }

 private:
  std::unique_ptr<ora::Session> owner_;
};

// The fixed rows of a generated plant, each statement run once.
inline void executaTodos(ora::Session& s, std::initializer_list<const char*> sqls) {
  for (const char* sql : sqls)
    s.execute(QString::fromUtf8(sql));
}

// One run of a prepared statement with values bound in order; reset for the next.
inline void executaPreparado(const std::unique_ptr<ora::Statement>& st, std::initializer_list<ora::Value> values) {
  int i = 0;
  for (const ora::Value& v : values)
    st->bind(i++, v);
  st->execute();
  st->reset();
}

}  // namespace zorda::bench
