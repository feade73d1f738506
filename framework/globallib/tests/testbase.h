#pragma once
// A fresh embedded database with the schema, and the library's "Data_Base" open on it, for the
// global library's tests.

#include "database/database.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/ui/component.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace zorda::globallib::testing {

class BaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    zorda::database::registerStandins();
    path_ = dir_.filePath(QStringLiteral("zorda.db"));
    zorda::database::createDatabaseFromTemplate(path_);
    db_ = zorda::data::ConnectionRegistry::instance().engineDatabase(path_, false);
    owner_ = db_->connectOwner();
    conecta(QString());
  }
  void TearDown() override {
    base_.reset();
    owner_.reset();
  }

  // Reconnects "Data_Base" as the user (owner ZORDA when empty).
  void conecta(const QString& usuario, const QString& senha = QString()) {
    base_.reset();
    // Registered as the data module does: under the running library's application name.
    base_ = std::make_unique<zorda::data::Connection>(QStringLiteral("Data_Base"),
                                                      zorda::ui::TApplication::current()->Name());
    QStringList params{QStringLiteral("SERVER NAME=") + path_};
    if (!usuario.isEmpty())
      params << QStringLiteral("USER NAME=") + usuario << QStringLiteral("PASSWORD=") + senha;
    base_->setParams(params);
    base_->open();
  }

  void sql(const QString& texto) { owner_->execute(texto); }

  // First column of the first row as text, through "Data_Base" (sees its uncommitted work).
  QString valor(const QString& texto) {
    zorda::data::Query q(base_.get());
    q.sql().setText(texto);
    q.open();
    return q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString();
  }

  QTemporaryDir dir_;
  QString path_;
  std::shared_ptr<ora::Database> db_;
  std::unique_ptr<ora::Session> owner_;
  std::unique_ptr<zorda::data::Connection> base_;
};

}  // namespace zorda::globallib::testing
