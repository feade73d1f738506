#pragma once
// A library on a fresh embedded database: the host's connection (owner of the file, NLS and company
// set as the host does) and a library application whose "Data_Base" adopted it. As in production the
// connection is in autocommit once the hand-over is done: each statement of the test commits on its
// own, and a screen starts and ends its own transactions.

#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/ui/scripted.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A new embedded database at path with the system's schema, and the demo data when asked.
inline void createTestDatabase(const QString& path, bool demoData = false) {
  zorda::database::registerStandins();
  zorda::database::createDatabaseFromTemplate(path, demoData);
}

// First column of the first row ("" for null or no row), read by a session of its own on the file at
// path: what is committed, as another user or the next run sees it.
inline QString committedValue(const QString& path, const QString& sql) {
  zorda::data::Connection other(QStringLiteral("OUTRA"), QStringLiteral("outra"));
  other.setParams({QStringLiteral("SERVER NAME=") + path});
  other.open();
  zorda::data::Query q(&other);
  q.sql().setText(sql);
  q.open();
  return q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString();
}

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(databaseFile);
    createTestDatabase(path, demoData());
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
    scope = std::make_unique<zorda::ui::TApplication::Scope>(&app);
    zorda::framework::DataModule_Library = dm = new zorda::framework::TDataModule_Library(&app);
    dm->Database1.adopt(host.handle());
  }
  void TearDown() override {
    // A screen that left its transaction open: the test that caused it has failed already.
    EXPECT_FALSE(host.inTransaction()) << "a transaction was left open";
    if (host.inTransaction())
      host.rollback();
  }
  // A fixture on the demo plant answers true: its database starts as a copy of the demo template.
  virtual bool demoData() const { return false; }

  // First column of the first row on the host's connection ("" for null or no row).
  QString scalar(const QString& sql) {
    zorda::data::Query q(&host);
    q.sql().setText(sql);
    q.open();
    return q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString();
  }

  // The same, read by a session of its own: what is committed, as another user or the next run sees it.
  QString committed(const QString& sql) { return committedValue(path, sql); }

  QTemporaryDir dir;
  QString databaseFile = QStringLiteral("test.db");  // in dir; a test that sets up a second plant names another
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("TestLib")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  zorda::framework::TDataModule_Library* dm = nullptr;
};
