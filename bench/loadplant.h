#pragma once
// The plant the load editor's import benchmarks share: a fresh database file in a temporary folder with
// the schema, company 1, client 1 and product 7 (code 77), the rows of the benchmark's own load, and the
// host connection the screens use on it (NLS set, company 1 chosen, adopted by the library's data
// module under an application scope).

#include "bench/host.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace zorda::bench {

class LoadPlant {
 public:
  // `load` adds the benchmark's rows (its load, orders, items...) in the transaction that inserts the
  // company, client and product, before the host connects; `folder` is the temporary folder's path.
  explicit LoadPlant(const std::function<void(ora::Session& owner, const QString& folder)>& load) {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("load.db"));
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    {
      auto owner = db->connectOwner();
      zorda::database::createSchema(*owner);
      owner->startTransaction();
      owner->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"));
      owner->execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (1, 'Cliente')"));
      owner->execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
      load(*owner, dir.path());
      owner->commit();
    }
    zorda::bench::conectaHost(host, path, app_, scope_);
  }

  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};

 private:
  zorda::ui::TApplication app_{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope_;
};

}  // namespace zorda::bench
