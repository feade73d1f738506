// The stand-in of the ERP host: opens the database, signs in, sets the connection up as the host
// does (role, NLS, company), writes the hand-over rows of ZORDA.ZORDA_SESSION on its own connection
// (never committed), loads a library and calls its connection export, one entry and LibExit.
//
//   zorda-host [--library NAME] [--entry NAME] [--not-modal] [--company N] [--language N]
//                 [--user NAME] [--database FILE | --odbc DSN] [--screenshot FILE]
//
// The password of --user comes from ZORDA_PASSWORD or a prompt without echo, never from the command
// line; no password is written to any output.

#include "database/database.h"
#include "framework/LibrarySettings.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/ui/component.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>
#include <termios.h>
#include <unistd.h>

namespace {

QTextStream err(stderr);

QString readPassword(const QString& user) {
  const QString env = qEnvironmentVariable("ZORDA_PASSWORD");
  if (!env.isEmpty())
    return env;
  err << "Senha de " << user << ": " << Qt::flush;
  termios old{};
  const bool tty = tcgetattr(STDIN_FILENO, &old) == 0;
  if (tty) {
    termios quiet = old;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  QTextStream in(stdin);
  const QString pw = in.readLine();
  if (tty)
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
  err << "\n";
  return pw;
}

QString defaultDatabase() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zorda/demo.db");
}

// What the host's demo database was made of: the schema and demo files it ran.
QByteArray demoFingerprint() {
  QCryptographicHash h(QCryptographicHash::Sha256);
  for (const QStringList& files : {zorda::database::ddlFiles(), zorda::database::demoFiles()})
    for (const QString& f : files) {
      h.addData(f.toUtf8());
      h.addData(zorda::database::fileText(f).toUtf8());
    }
  return h.result().toHex();
}

// The embedded demo database, created with the schema and the demo data when missing. A demo
// database the host made (its stamp beside it, or the default file) is made again once the schema or
// the demo data changed; any other existing file is used as it is.
void ensureDemoDatabase(const QString& path) {
  zorda::database::registerStandins();
  const QString stampPath = path + QStringLiteral(".demo");
  const QByteArray fingerprint = demoFingerprint();
  bool exists = QFileInfo::exists(path);
  if (exists) {
    QFile stamp(stampPath);
    const bool ours = stamp.exists() || path == defaultDatabase();
    const bool current = stamp.open(QIODevice::ReadOnly) && stamp.readAll().trimmed() == fingerprint;
    if (ours && !current) {
      err << "Recriando o banco de demonstração (esquema ou dados mudaram): " << path << "\n";
      // The database file, the engine's attached files and sequences, and SQLite's own files of each.
      for (const QString& file : {QString(), QStringLiteral(".aux"), QStringLiteral(".audit")})
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
          QFile::remove(path + file + suffix);
      QFile::remove(path + QStringLiteral(".seq"));
      exists = false;
    }
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
  if (exists)
    return;
  auto owner = db->connectOwner();
  zorda::database::createSchema(*owner);
  zorda::database::loadDemoData(*owner);
  QFile stamp(stampPath);
  if (stamp.open(QIODevice::WriteOnly))
    stamp.write(fingerprint + '\n');
  // Without a configured role password the file's owner works without the role.
  if (zorda::framework::LibrarySettings::hasRolePassword()) {
    const QString role = zorda::framework::LibrarySettings::rolePassword();
    try {
      owner->execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY ") + zorda::data::quotedPassword(role));
    } catch (const zorda::data::DataError& e) {
      throw zorda::ui::Error(zorda::data::hidePassword(e.text(), role));
    }
  }
}

// What the real host does on its connection before it calls a library.
void setUpConnection(zorda::data::Connection& host, bool embedded, int company) {
  // An embedded file works without the role when no role password is configured; a server never.
  if (!embedded || zorda::framework::LibrarySettings::hasRolePassword()) {
    try {
      zorda::data::setRole(host, QStringLiteral("ZORDA_USER"), zorda::framework::LibrarySettings::rolePassword());
    } catch (const zorda::data::DataError& e) {
      throw zorda::ui::Error(e.text());
    }
  }
  host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;"), {{QStringLiteral("empresa"), company}});
}

void handOver(zorda::data::Connection& host, const QList<QPair<QString, QString>>& params) {
  int n = 0;
  for (const auto& [key, value] : params)
    host.execute(QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:n, :v, :c)"),
                 {{QStringLiteral("n"), QStringLiteral("*BDE*") + key}, {QStringLiteral("v"), ++n}, {QStringLiteral("c"), value}});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zorda"));
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Carrega uma biblioteca do sistema como o host a carrega."));
  p.addHelpOption();
  p.addOptions({
      {QStringLiteral("library"), QStringLiteral("Biblioteca (PatchFaturamento)."), QStringLiteral("nome"), QStringLiteral("PatchFaturamento")},
      {QStringLiteral("entry"), QStringLiteral("Entrada (executa_faturamento)."), QStringLiteral("nome"), QStringLiteral("executa_faturamento")},
      {QStringLiteral("not-modal"), QStringLiteral("Abre a tela sem ser modal.")},
      {QStringLiteral("company"), QStringLiteral("Empresa (1)."), QStringLiteral("codigo"), QStringLiteral("1")},
      {QStringLiteral("language"), QStringLiteral("Idioma: 1 português, 2 espanhol, 3 inglês."), QStringLiteral("n"), QStringLiteral("1")},
      {QStringLiteral("user"), QStringLiteral("Usuário (senha em ZORDA_PASSWORD ou pedida)."), QStringLiteral("nome")},
      {QStringLiteral("database"), QStringLiteral("Arquivo do banco embutido."), QStringLiteral("arquivo")},
      {QStringLiteral("odbc"), QStringLiteral("Fonte ODBC de um servidor Oracle."), QStringLiteral("dsn")},
      {QStringLiteral("screenshot"), QStringLiteral("Salva a imagem da tela de entrada e sai."), QStringLiteral("arquivo")},
  });
  p.process(app);

  const bool embedded = !p.isSet(QStringLiteral("odbc"));
  const QString server = embedded ? (p.isSet(QStringLiteral("database")) ? p.value(QStringLiteral("database")) : defaultDatabase())
                                  : p.value(QStringLiteral("odbc"));
  const QString user = p.value(QStringLiteral("user"));
  if (!embedded && user.isEmpty()) {
    err << "--odbc pede --user\n";
    return 2;
  }
  const QString password = user.isEmpty() ? QString() : readPassword(user);

  zorda::data::Connection host(QStringLiteral("HOST"), QStringLiteral("host"));
  try {
    if (embedded)
      ensureDemoDatabase(server);
    host.setDriverName(embedded ? QStringLiteral("ENGINE") : QStringLiteral("ODBC"));
    host.setParams({QStringLiteral("SERVER NAME=") + server, QStringLiteral("USER NAME=") + user,
                    QStringLiteral("PASSWORD=") + password});
    host.open();
    setUpConnection(host, embedded, p.value(QStringLiteral("company")).toInt());
    // The hand-over rows stay private to this connection and are never committed.
    host.startTransaction();
    handOver(host, {{QStringLiteral("USER NAME"), user},
                    {QStringLiteral("PASSWORD"), password},
                    {QStringLiteral("SERVER NAME"), server},
                    {QStringLiteral("DEFAULT COMPANY"), p.value(QStringLiteral("company"))},
                    {QStringLiteral("LANGUAGE"), p.value(QStringLiteral("language"))}});
  } catch (const std::exception& e) {
    err << zorda::ui::exceptionText(e) << "\n";
    return 1;
  }

  const QString libPath = QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + p.value(QStringLiteral("library")) +
                          QStringLiteral(".so");
  void* lib = dlopen(libPath.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    err << "Não foi possível carregar " << libPath << ": " << dlerror() << "\n";
    return 1;
  }
  using DBSyncFn = void(void*, std::uintptr_t, void*);
  using EntryFn = void(void*, bool);
  using ExitFn = void();
  auto* dbSync = reinterpret_cast<DBSyncFn*>(dlsym(lib, "DBSync"));
  auto* entry = reinterpret_cast<EntryFn*>(dlsym(lib, p.value(QStringLiteral("entry")).toUtf8().constData()));
  auto* libExit = reinterpret_cast<ExitFn*>(dlsym(lib, "LibExit"));
  if (!dbSync || !entry || !libExit) {
    err << "A biblioteca não exporta DBSync, " << p.value(QStringLiteral("entry")) << " e LibExit\n";
    return 1;
  }
  const bool modal = !p.isSet(QStringLiteral("not-modal"));
  if (p.isSet(QStringLiteral("screenshot"))) {
    // Once the entry screen is up, save its picture and close it.
    const QString file = p.value(QStringLiteral("screenshot"));
    auto* timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, [file, timer] {
      QWidget* w = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
      if (!w)
        return;
      timer->stop();
      w->grab().save(file);
      w->close();
    });
    timer->start(200);
  }
  dbSync(nullptr, host.handle(), nullptr);
  entry(nullptr, modal);
  if (!modal)
    app.exec();
  libExit();
  dlclose(lib);
  host.rollback();
  return 0;
}
