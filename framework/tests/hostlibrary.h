#pragma once
// A library as the host uses it: lib<name>.so beside the test program loaded with its C entries found
// by their exact names; the demo data on the test database; the host program run off screen.

#include "framework/tests/librarytest.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdint>
#include <dlfcn.h>

using DBSyncFn = void(void*, std::uintptr_t, void*);
using EntryFn = void(void*, bool);
using ExitFn = void();

struct Loaded {
  void* handle = nullptr;
  DBSyncFn* dbSync = nullptr;
  EntryFn* entry = nullptr;
  ExitFn* libExit = nullptr;
};

inline Loaded loadLibrary(const char* library, const char* entry) {
  Loaded l;
  const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/lib%1.so").arg(QLatin1String(library));
  l.handle = dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(l.handle, nullptr) << dlerror();
  l.dbSync = reinterpret_cast<DBSyncFn*>(dlsym(l.handle, "DBSync"));
  l.entry = reinterpret_cast<EntryFn*>(dlsym(l.handle, entry));
  l.libExit = reinterpret_cast<ExitFn*>(dlsym(l.handle, "LibExit"));
  return l;
}

// The build folder (the test programs are in its bin folder).
inline QString buildDir() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")); }

// The library on the demo data, committed as the host's first run leaves it.
class DemoTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

// The host program beside the test, off screen, with arguments: a clean exit and its picture at shot.
inline void expectHostRunsClean(const QStringList& arguments, const QString& shot) {
  QProcess host;
  host.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zorda-host"));
  host.setArguments(arguments);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  host.setProcessEnvironment(env);
  host.start();
  ASSERT_TRUE(host.waitForStarted());
  ASSERT_TRUE(host.waitForFinished(600000));
  const QString errors = QString::fromUtf8(host.readAllStandardError());
  EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(host.exitCode(), 0) << errors.toStdString();
  EXPECT_FALSE(QImage(shot).isNull()) << errors.toStdString();
}
