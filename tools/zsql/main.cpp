// zsql: the SQL shell of the embedded database, or of a server reached through ODBC.
//   zsql [--database FILE] [--user NAME] [--verbose] [--demo] [SCRIPT.sql ...]
//   zsql --odbc SOURCE [--user NAME] [--verbose] [SCRIPT.sql ...]
// Reads standard input when no script is given. The password of --user comes from the environment
// variable ZORDA_PASSWORD or from a prompt on the terminal (not echoed); never from the command line.
#include "database/demofile.h"
#include "tools/zsql/backend.h"
#include "tools/zsql/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

namespace {

const char* const kUsage =
    "usage: zsql [--database FILE] [--user NAME] [--verbose] [--demo] [SCRIPT.sql ...]\n"
    "       zsql --odbc SOURCE [--user NAME] [--verbose] [SCRIPT.sql ...]\n"
    "  --database FILE  embedded database file (created when missing)\n"
    "  --odbc SOURCE    ODBC data source name or connection string (without the password)\n"
    "  --user NAME      connect as NAME; password from ZORDA_PASSWORD or asked on the terminal\n"
    "  --verbose        feedback of each statement on standard error\n"
    "  --demo           create the schema and load the demo data when missing (a new file\n"
    "                   gets the demo stamp the host checks)\n"
    "Without scripts, statements are read from standard input.\n";

// Reads a password from the controlling terminal with echo off. False when there is no terminal.
bool readPasswordFromTerminal(const QString& user, QString& password) {
  std::FILE* tty = std::fopen("/dev/tty", "r+");
  if (!tty) return false;
  const int fd = fileno(tty);
  termios saved{};
  const bool isTerm = tcgetattr(fd, &saved) == 0;
  if (isTerm) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  std::fprintf(tty, "Senha de %s: ", user.toUtf8().constData());
  std::fflush(tty);
  char* line = nullptr;
  size_t cap = 0;
  const ssize_t n = getline(&line, &cap, tty);
  if (isTerm) tcsetattr(fd, TCSAFLUSH, &saved);
  std::fputc('\n', tty);
  std::fclose(tty);
  if (n < 0) {
    std::free(line);
    return false;
  }
  QByteArray bytes(line, n);
  std::free(line);
  while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
  password = QString::fromUtf8(bytes);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  zsql::ConnectOptions options;
  QString odbcSource;
  bool verbose = false;
  QStringList scripts;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    auto value = [&](const QString& name, QString& into) {
      if (arg == name) {
        if (i + 1 >= argc) return false;
        into = QString::fromLocal8Bit(argv[++i]);
        return true;
      }
      into = arg.mid(name.size() + 1);
      return true;
    };
    if (arg == u"--database" || arg.startsWith(u"--database=")) {
      if (!value(QStringLiteral("--database"), options.database) || options.database.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
    } else if (arg == u"--odbc" || arg.startsWith(u"--odbc=")) {
      if (!value(QStringLiteral("--odbc"), odbcSource) || odbcSource.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
    } else if (arg == u"--user" || arg.startsWith(u"--user=")) {
      if (!value(QStringLiteral("--user"), options.user) || options.user.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
    } else if (arg == u"--verbose") {
      verbose = true;
    } else if (arg == u"--demo") {
      options.demo = true;
    } else if (arg == u"--help" || arg == u"-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg.startsWith(u"-") && arg != u"-") {
      std::fprintf(stderr, "zsql: unknown option %s\n%s", argv[i], kUsage);
      return 2;
    } else {
      scripts << arg;
    }
  }

  if (!odbcSource.isEmpty()) {
    if (!options.database.isEmpty() || options.demo) {
      std::fprintf(stderr, "zsql: --odbc cannot go with --database or --demo\n%s", kUsage);
      return 2;
    }
    if (zsql::connectionStringHasPassword(odbcSource)) {
      std::fputs("zsql: no password on the command line: set ZORDA_PASSWORD or answer the prompt\n", stderr);
      return 2;
    }
  } else if (options.database.isEmpty()) {
    options.database = zorda::database::defaultDemoDatabasePath();
    QDir().mkpath(QFileInfo(options.database).absolutePath());
  }
  if (!options.user.isEmpty()) {
    if (qEnvironmentVariableIsSet("ZORDA_PASSWORD")) {
      options.password = qEnvironmentVariable("ZORDA_PASSWORD");
    } else if (!readPasswordFromTerminal(options.user, options.password)) {
      std::fputs("zsql: no password: set ZORDA_PASSWORD or run zsql from a terminal\n", stderr);
      return 1;
    }
  }

  // Qt's ODBC plugin needs an application object. Its own diagnostics ("QODBCResult::exec: Unable to
  // execute statement") repeat the error the shell reports, so they are dropped: standard error holds
  // the server's text once per failed statement.
  std::unique_ptr<QCoreApplication> app;
  if (!odbcSource.isEmpty()) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    app = std::make_unique<QCoreApplication>(argc, argv);
  }

  std::unique_ptr<zsql::Backend> backend;
  try {
    backend = odbcSource.isEmpty() ? zsql::openEngineBackend(options)
                                   : zsql::openOdbcBackend(odbcSource, options.user, options.password);
  } catch (const zsql::StatementError& e) {
    options.password.fill(u'\0');
    std::fprintf(stderr, "%s\n", e.text().toUtf8().constData());
    return 1;
  }
  options.password.fill(u'\0');

  zsql::Shell shell(*backend, verbose);
  if (scripts.isEmpty()) {
    shell.run(stdin, isatty(STDIN_FILENO) && isatty(STDERR_FILENO));
  } else {
    for (const QString& path : scripts) {
      std::FILE* f = path == u"-" ? stdin : std::fopen(QFile::encodeName(path).constData(), "r");
      if (!f) {
        shell.fail(QStringLiteral("zsql: cannot open %1").arg(path));
        continue;
      }
      shell.run(f);
      if (f != stdin) std::fclose(f);
    }
  }
  std::fflush(stdout);
  return shell.anyFailed() ? 1 : 0;
}
