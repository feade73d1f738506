#pragma once
// A small fixed data dictionary and stand-in registry for the translator's tests (and its fuzz
// target), and a raw SQLite connection holding the same tables so translated text can be prepared.

#include "platform/engine/catalog.h"
#include "platform/engine/registry.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include <ostream>

struct sqlite3;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace ora::testing {

class FakeCatalog : public Catalog {
 public:
  FakeCatalog();
  const CatalogTable* findTable(const QString& schema, const QString& name) const override;
  const CatalogTable* resolveTable(const QString& currentSchema, const QString& schema, const QString& name) const override;
  const CatalogSequence* findSequence(const QString& schema, const QString& name) const override;
  const CatalogSequence* resolveSequence(const QString& currentSchema, const QString& schema, const QString& name) const override;
  bool schemaExists(const QString& schema) const override;
  const CatalogConstraint* findUniqueConstraint(const QString&, const QStringList&) const override { return nullptr; }
  quint64 version() const override { return 1; }

  const std::vector<std::unique_ptr<CatalogTable>>& tables() const { return tables_; }

 private:
  std::vector<std::unique_ptr<CatalogTable>> tables_;
  std::vector<CatalogSequence> sequences_;
};

// ZORDA.PKG_ZORDA.GET_EMPRESA() NUMBER, ZORDA.SO_NUMERO(VARCHAR2) VARCHAR2, ZORDA.PKG_ZORDA.SET_EMPRESA
// (a procedure), row function ZORDA.PKG_TESTE.LINHAS(NUMBER) -> (N NUMBER, TXT VARCHAR2(10)).
Registry& testRegistry();

// An in-memory SQLite database with the catalog's tables (temporary and "aux" ones included) and
// every engine function name registered as a stub returning NULL, so translated text can be prepared
// (checked for SQLite syntax and names) without the function library.
class SqliteHarness {
 public:
  explicit SqliteHarness(const FakeCatalog& catalog);
  ~SqliteHarness();
  // Empty when the text prepares; else SQLite's message.
  QString prepareError(const QString& sql) const;
  void exec(const QString& sql) const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace ora::testing
