// The stand-in of the ERP host: reads its command line, opens the database, signs in, sets the
// connection up as the host does (role, NLS, company), hands the connection parameters over through
// ZORDA.ZORDA_SESSION, loads a library and calls its connection export, one entry and LibExit.
//
//   zorda-host [--library NAME] [--entry NAME] [--not-modal] [--company N] [--language N]
//                 [--user NAME] [--database FILE [--rebuild-demo] | --odbc DSN] [--screenshot FILE]
//                 [--print EXPORT --keys N,N... [--property N] [--current N]]
//
// The password of --user comes from ZORDA_PASSWORD or a prompt without echo, never from the command
// line; no password is written to any output.

#include "database/demofile.h"
#include "host/hostsession.h"
#include "platform/data/connection.h"
#include "platform/ui/component.h"
#include "platform/ui/language.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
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

}  // namespace

int main(int argc, char** argv) {
  // The command line first: --help and a wrong option need no window system.
  zorda::host::Options options;
  {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
      arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    if (!zorda::host::parseArguments(arguments, options, error)) {
      std::fprintf(stderr, "zorda-host: %s\n%s", error.toLocal8Bit().constData(), zorda::host::kUsage);
      return 2;
    }
    if (options.help) {
      std::fputs(zorda::host::kUsage, stdout);
      return 0;
    }
  }

  const bool embedded = options.odbc.isEmpty();
  const QString server = embedded ? (options.database.isEmpty() ? zorda::database::defaultDemoDatabasePath() : options.database)
                                  : options.odbc;
  const QString password = options.user.isEmpty() ? QString() : readPassword(options.user);

  // QApplication keeps references to argc and argv: they live as long as it.
  QList<QByteArray> qtArgs;
  for (const QString& a : options.qtArguments)
    qtArgs << a.toLocal8Bit();
  std::vector<char*> qtArgv;
  for (QByteArray& a : qtArgs)
    qtArgv.push_back(a.data());
  qtArgv.push_back(nullptr);
  int qtArgc = int(qtArgs.size());
  QApplication app(qtArgc, qtArgv.data());
  QApplication::setApplicationName(QStringLiteral("zorda"));
  zorda::ui::installQtTranslations(options.language);

  zorda::data::Connection host(QStringLiteral("HOST"), QStringLiteral("host"));
  zorda::host::LibraryEntries lib;
  try {
    if (embedded && !zorda::host::prepareDemoDatabase(server, options.rebuildDemo, err))
      return 1;
    host.setDriverName(embedded ? QStringLiteral("ENGINE") : QStringLiteral("ODBC"));
    host.setParams({QStringLiteral("SERVER NAME=") + server, QStringLiteral("USER NAME=") + options.user,
                    QStringLiteral("PASSWORD=") + password});
    host.open();
    zorda::host::setUpConnection(host, embedded, options.company);
    QString error;
    const QString libPath = QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + options.library + QStringLiteral(".so");
    if (!zorda::host::loadLibrary(libPath, options.print.isEmpty() ? options.entry : QString(), lib, error)) {
      err << error << "\n";
      return 1;
    }
    if (lib.dbSyncXE) {
      // The library opens a connection of its own from the text; the host's stays as it is.
      zorda::host::handOverText(lib, {{QStringLiteral("SERVER NAME"), server},
                                      {QStringLiteral("USER NAME"), options.user},
                                      {QStringLiteral("PASSWORD"), password},
                                      {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)}});
    } else if (!zorda::host::handOver(host, lib,
                               {{QStringLiteral("USER NAME"), options.user},
                                {QStringLiteral("PASSWORD"), password},
                                {QStringLiteral("SERVER NAME"), server},
                                {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)},
                                {QStringLiteral("LANGUAGE"), QString::number(options.language)}})) {
      err << "A biblioteca não recebeu os parâmetros da conexão.\n";
      zorda::host::finish(host, lib, err);
      return 1;
    }
  } catch (const std::exception& e) {
    err << zorda::ui::exceptionText(e) << "\n";
    zorda::host::finish(host, lib, err);
    return 1;
  }

  if (!options.print.isEmpty()) {
    // A print export, as the host calls it from its standalone-invoice or return screen.
    QString error;
    bool ok = false;
    try {
      ok = zorda::host::callPrintExport(host, lib, options.print, options.keys, options.property, error, options.current);
    } catch (const std::exception& e) {
      error = zorda::ui::exceptionText(e);
    }
    if (!ok)
      err << error << "\n";
    zorda::host::finish(host, lib, err);
    return ok ? 0 : 1;
  }

  if (!options.screenshot.isEmpty()) {
    // Once the entry screen is up, save its picture and close it.
    const QString file = options.screenshot;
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
  // On the embedded demo plant the host has a window of its own, as the ERP has: its menu "Telas"
  // opens the entry again and every screen of the libraries (each in the demo launcher beside the
  // host, on the same database: a list as a list, an editor through its list or on the row the user
  // picks); closing it ends the host, and the screens it
  // opened with it. The window and its menu are there from the start; a modal entry opens over it.
  std::unique_ptr<QMainWindow> window;
  QList<QProcess*> abertos;  // the programs the menu started, ended with the host
  auto encerraAbertos = [&abertos] {
    for (QProcess* p : abertos)
      if (p->state() != QProcess::NotRunning) {
        p->terminate();
        if (!p->waitForFinished(3000))
          p->kill();
        p->waitForFinished(1000);
      }
    qDeleteAll(abertos);
    abertos.clear();
  };
  if (options.screenshot.isEmpty() && embedded) {
    window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("ZORDA - Sistemas Corporativos (demonstração)"));
    auto* help = new QLabel(QStringLiteral("As telas do sistema estão no menu Telas."), window.get());
    help->setAlignment(Qt::AlignCenter);
    window->setCentralWidget(help);
    QMenu* telas = window->menuBar()->addMenu(QStringLiteral("&Telas"));
    // The entries by the titles of their windows, the library and export in the tip.
    QAction* entrada = telas->addAction(QString(zorda::host::entryTitle(options.library, options.entry)).replace(u'&', QStringLiteral("&&")));
    entrada->setToolTip(options.library + QStringLiteral(": ") + options.entry);
    QObject::connect(entrada, &QAction::triggered, window.get(), [&lib, &options] { lib.entry(nullptr, options.modal); });
    auto inicia = [&abertos](const QString& programa, const QStringList& argumentos) {
      auto* p = new QProcess;
      p->setProcessChannelMode(QProcess::ForwardedChannels);
      p->start(programa, argumentos);
      abertos << p;
    };
    // The libraries' entries, each in a host of its own (with a window of its own).
    const QStringList conexao = {QStringLiteral("--database"), server, QStringLiteral("--company"),
                                 QString::number(options.company), QStringLiteral("--language"),
                                 QString::number(options.language)};
    for (const auto& [biblioteca, exportacao] : {std::pair{QStringLiteral("PatchFaturamento"), QStringLiteral("executa_faturamento")},
                                                 std::pair{QStringLiteral("PatchTransporte"), QStringLiteral("Ex_F_VeiculoTransportadora")},
                                                 std::pair{QStringLiteral("PatchVendas"), QStringLiteral("Ex_F_ParametrosVenda")}}) {
      if (biblioteca == options.library && exportacao == options.entry)
        continue;  // the entry of this host, above
      const QString programa = QCoreApplication::applicationFilePath();
      const QStringList argumentos = conexao + QStringList{QStringLiteral("--library"), biblioteca, QStringLiteral("--entry"), exportacao};
      QAction* outra = telas->addAction(zorda::host::entryTitle(biblioteca, exportacao));
      outra->setToolTip(biblioteca + QStringLiteral(": ") + exportacao);
      QObject::connect(outra, &QAction::triggered, window.get(), [inicia, programa, argumentos] { inicia(programa, argumentos); });
    }
    telas->addSeparator();
    // The launcher's list comes while the window is up: until then the menu says it is coming.
    QAction* carregando = telas->addAction(QStringLiteral("(carregando as telas...)"));
    carregando->setEnabled(false);
    telas->addSeparator();
    QObject::connect(telas->addAction(QStringLiteral("&Sair")), &QAction::triggered, window.get(), &QWidget::close);
    const QString launcher = QCoreApplication::applicationDirPath() + QStringLiteral("/zorda-screen");
    auto* lista = new QProcess(window.get());
    QObject::connect(lista, &QProcess::finished, window.get(),
                     [lista, telas, carregando, launcher, conexao, inicia](int code, QProcess::ExitStatus status) {
                       const QList<zorda::host::MenuScreen> screens =
                           status == QProcess::NormalExit && code == 0
                               ? zorda::host::parseScreenMenu(QString::fromUtf8(lista->readAllStandardOutput()))
                               : QList<zorda::host::MenuScreen>();
                       if (screens.isEmpty()) {
                         carregando->setText(QStringLiteral("(a lista das telas não veio)"));
                         err << "zorda-host: the screens' menu is empty (" << launcher << " --menu did not answer)\n" << Qt::flush;
                         return;
                       }
                       zorda::host::fillScreensMenu(
                           *telas, screens,
                           [launcher, conexao, inicia](const QString& name) {
                             // An editor opens through its list or on the row the user picks.
                             inicia(launcher, conexao + QStringList{QStringLiteral("--choose"), name});
                           },
                           carregando);
                       telas->removeAction(carregando);
                     });
    QObject::connect(lista, &QProcess::errorOccurred, window.get(), [carregando, launcher](QProcess::ProcessError e) {
      if (e == QProcess::FailedToStart) {
        carregando->setText(QStringLiteral("(a lista das telas não veio)"));
        err << "zorda-host: the screens' menu is empty (" << launcher << " did not start)\n" << Qt::flush;
      }
    });
    lista->start(launcher, {QStringLiteral("--menu")});
    window->resize(900, 500);
    window->show();
  }
  lib.entry(nullptr, options.modal);
  if (window ? window->isVisible() : !options.modal)
    app.exec();
  encerraAbertos();
  window.reset();
  zorda::host::finish(host, lib, err);
  return 0;
}
