#pragma once
// Helpers of the data layer's tests: a fresh engine database file per test and connections on it.

#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataset.h"
#include "platform/engine/engine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }
QT_END_NAMESPACE

namespace zorda::data::testing {

struct TempDatabase {
  QTemporaryDir dir;
  QString path;
  std::shared_ptr<ora::Database> db;
  TempDatabase() {
    path = dir.filePath(QStringLiteral("zorda.db"));
    db = ConnectionRegistry::instance().engineDatabase(path, true);
  }
  std::unique_ptr<Connection> connect(const QString& name = QStringLiteral("Data_Base"),
                                      const QString& scope = QString()) const {
    auto c = std::make_unique<Connection>(name, scope);
    c->setParams({QStringLiteral("SERVER NAME=") + path});
    c->open();
    return c;
  }
};

// Runs f and returns the text of the DataError it throws ("" when none).
template <typename F>
QString errorText(F&& f) {
  try {
    f();
  } catch (const DataError& e) {
    return e.text();
  }
  return {};
}

}  // namespace zorda::data::testing
