// zorda-db-templates FOLDER: writes the two database templates the test programs copy for each case
// ("schema.db" with the schema, "demo.db" with the demo data too), each with its companion files.
// Each template is written in a folder of its own first and moved in whole, so a program never finds
// half a template. The tests take a template only on the day it was written (its demo data is
// dated by SYSDATE); on a later day each test program builds its own until the build writes them again.
// "demo.stamp" beside them names the schema and data they were made of: the host, the launcher and
// the SQL shell copy the demo template for a new demo file only while it is this build's.

#include "database/database.h"
#include "database/demofile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: zorda-db-templates FOLDER\n");
    return 2;
  }
  const QDir target(args.at(1));
  if (!QDir().mkpath(target.path())) {
    std::fprintf(stderr, "zorda-db-templates: cannot create %s\n", qPrintable(target.path()));
    return 1;
  }
  try {
    zorda::database::registerStandins();
    // The stamp says which schema and data both templates hold: gone while they are replaced, written
    // again once both are there.
    QFile::remove(target.filePath(QStringLiteral("demo.stamp")));
    for (const bool demo : {false, true}) {
      const QString name = demo ? QStringLiteral("demo.db") : QStringLiteral("schema.db");
      QTemporaryDir work(target.filePath(QStringLiteral(".work-XXXXXX")));
      if (!work.isValid())
        throw std::runtime_error("no working folder beside the templates");
      // The test programs take the template's date for the day its demo data was loaded: written
      // again when midnight passed while it was written.
      for (;;) {
        const QDate day = QDate::currentDate();
        zorda::database::writeDatabaseTemplate(work.filePath(name), demo);
        if (QDate::currentDate() == day)
          break;
        for (const QString& file : QDir(work.path()).entryList({name + QLatin1Char('*')}, QDir::Files))
          QFile::remove(QDir(work.path()).filePath(file));
      }
      for (const QString& old : target.entryList({name + QLatin1Char('*')}, QDir::Files))
        QFile::remove(target.filePath(old));
      for (const QString& file : QDir(work.path()).entryList({name + QLatin1Char('*')}, QDir::Files)) {
        // The main file last: a program looks for it to decide the template is there.
        if (file == name)
          continue;
        if (!QFile::rename(QDir(work.path()).filePath(file), target.filePath(file)))
          throw std::runtime_error(("cannot move " + file + " into the templates' folder").toStdString());
      }
      if (!QFile::rename(work.filePath(name), target.filePath(name)))
        throw std::runtime_error(("cannot move " + name + " into the templates' folder").toStdString());
    }
    zorda::database::stampDatabaseTemplates(target.path());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zorda-db-templates: %s\n", e.what());
    return 1;
  }
  return 0;
}
