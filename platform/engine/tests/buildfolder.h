#pragma once
// Where a test finds what its build made: the test programs, the programs they start and the shared
// libraries all lie in one folder (build/bin), so a test names them beside itself instead of by the
// build folder's absolute path. No path is then on the compile line, and a fresh clone in another
// folder (each CI run) reuses the compiler cache's objects of the tests.

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace zorda::testing {

// The running program's folder.
inline QString thisProgramsFolder() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(); }

// `name` (a program or a library of the build) in the running program's folder.
inline QString besideThisProgram(const QString& name) { return thisProgramsFolder() + QLatin1Char('/') + name; }

// The source tree: ZORDA_SOURCE_DIR of the environment, which ctest sets, else the folder the configure
// step wrote beside the programs ("zorda-source-folder"), for a test started by hand from build/bin.
inline QString sourceFolder() {
  const QString named = qEnvironmentVariable("ZORDA_SOURCE_DIR");
  if (!named.isEmpty()) return named;
  QFile written(besideThisProgram(QStringLiteral("zorda-source-folder")));
  if (!written.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(written.readAll()).trimmed();
}

}  // namespace zorda::testing
