// zorda-screen: opens one screen of a library on the embedded demo plant, for the screens that no
// entry of the host opens (in the real installation the host's own screens open them).
//
//   zorda-screen [--database FILE] [--company N] [--language N] [--screenshot FILE] NAME [KEY...]
//   zorda-screen --list
//   zorda-screen --menu
//
// It loads the libraries and hands the connection over with the host's own steps (host/hostsession.h:
// the demo file's check, the connection set-up, DBSync with the hand-over committed right after,
// LibExit and the exit) and finds NAME in the screen registry (platform/ui/screenregistry.h) that
// the libraries' units fill as they are loaded; the libraries have no export of their own for it.
// The screen opens on its demo row; KEY arguments select another row, in the order `--list` names
// them.

#include "database/demofile.h"
#include "host/hostsession.h"
#include "platform/data/connection.h"
#include "platform/ui/component.h"
#include "platform/ui/form.h"
#include "platform/ui/language.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using zorda::ui::ScreenEntry;
using zorda::ui::ScreenRegistry;

QTextStream out(stdout);
QTextStream err(stderr);

constexpr const char* kUsage =
    "usage: zorda-screen [--database FILE] [--company N] [--language N] [--screenshot FILE] NAME [KEY...]\n"
    "       zorda-screen --list | --menu\n"
    "Opens a screen of the libraries on the embedded demo database, on its demo row or on the row\n"
    "the KEY arguments select (in the order --list names them).\n"
    "  --list             the screens and the demo rows they open on\n"
    "  --menu             the screens by subsystem, one per line: subsystem, name and title, tab-separated\n"
    "  --database FILE    the embedded database (default: the demo database of zorda-host)\n"
    "  --company N        the company the host sets (1)\n"
    "  --language N       1 Portuguese, 2 Spanish, 3 English (1)\n"
    "  --screenshot FILE  render the screen off screen, save its picture as PNG and exit\n";

// The libraries, in the order they are loaded: a screen of a unit that two libraries share belongs
// to the first.
const QStringList kLibraries = {QStringLiteral("PatchFaturamento"), QStringLiteral("PatchTransporte"),
                                QStringLiteral("PatchVendas")};

struct Options {
  bool list = false;
  bool menu = false;
  QString database;
  QString company = QStringLiteral("1");
  QString language = QStringLiteral("1");
  QString screenshot;
  QString name;
  QStringList keys;
};

std::optional<Options> parseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    auto value = [&](QString& into) {
      if (i + 1 >= argc)
        return false;
      into = QString::fromLocal8Bit(argv[++i]);
      return true;
    };
    if (arg == u"--help" || arg == u"-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (arg == u"--list") {
      o.list = true;
    } else if (arg == u"--menu") {
      o.menu = true;
    } else if (arg == u"--database") {
      if (!value(o.database))
        return std::nullopt;
    } else if (arg == u"--company" || arg == u"--language") {
      // The host's ranges: a company code of 0 or more (0 for all), a language of 1 to 3.
      const bool company = arg == u"--company";
      QString& into = company ? o.company : o.language;
      if (!value(into)) {
        std::fprintf(stderr, "zorda-screen: %s needs a value\n", qPrintable(arg));
        return std::nullopt;
      }
      bool number = false;
      const int n = into.trimmed().toInt(&number);
      if (company && (!number || n < 0)) {
        std::fprintf(stderr, "zorda-screen: --company takes a company code, a whole number (0 for all): %s\n",
                     qPrintable(into));
        return std::nullopt;
      }
      if (!company && (!number || n < 1 || n > 3)) {
        std::fprintf(stderr, "zorda-screen: --language takes 1, 2 or 3: %s\n", qPrintable(into));
        return std::nullopt;
      }
      into = QString::number(n);
    } else if (arg == u"--screenshot") {
      if (!value(o.screenshot))
        return std::nullopt;
    } else if (arg.startsWith(u'-')) {
      std::fprintf(stderr, "zorda-screen: unknown option %s\n", argv[i]);
      return std::nullopt;
    } else if (o.name.isEmpty()) {
      o.name = arg;
    } else {
      o.keys << arg;
    }
  }
  if (o.list && o.menu)
    return std::nullopt;
  if ((o.list || o.menu) == !o.name.isEmpty())
    return std::nullopt;
  return o;
}

// One library loaded as the host loads it.
struct Library {
  QString name;
  zorda::host::LibraryEntries entries;
};

// Loads the libraries found beside the program, up to the one that registers `wanted` (all of them
// when it is empty).
std::vector<Library> loadLibraries(const QString& wanted) {
  std::vector<Library> loaded;
  for (const QString& name : kLibraries) {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + name + QStringLiteral(".so");
    if (!QFileInfo::exists(path))
      continue;
    Library lib{name, {}};
    QString error;
    if (!zorda::host::loadLibrary(path, QString(), lib.entries, error)) {
      err << "zorda-screen: " << error << "\n";
      continue;
    }
    loaded.push_back(lib);
    if (!wanted.isEmpty() && ScreenRegistry::instance().find(wanted))
      break;
  }
  return loaded;
}

// The libraries unloaded in the reverse order; with the host's connection, the host's exit after each
// (a transaction a library left open is rolled back).
void unloadLibraries(std::vector<Library>& libraries, zorda::data::Connection* host = nullptr) {
  for (auto it = libraries.rbegin(); it != libraries.rend(); ++it) {
    if (host)
      zorda::host::finish(*host, it->entries, err);
    else
      zorda::host::unloadLibrary(it->entries);
  }
  libraries.clear();
}

QString keysText(const ScreenEntry& e) {
  if (e.keyNames.isEmpty())
    return QStringLiteral("-");
  QStringList parts;
  for (int i = 0; i < e.keyNames.size(); ++i)
    parts << e.keyNames[i] + u'=' + e.demoKeys.value(i);
  return parts.join(u' ');
}

int listScreens() {
  std::vector<Library> libraries = loadLibraries(QString());
  {
    // The entries' routines and texts live in the libraries: the copies go before the libraries do.
    const std::vector<ScreenEntry> entries = ScreenRegistry::instance().entries();
    qsizetype nameWidth = 0;
    for (const ScreenEntry& e : entries)
      nameWidth = std::max(nameWidth, e.name.size());
    for (const ScreenEntry& e : entries)
      out << e.name.leftJustified(nameWidth + 2) << keysText(e) << "\n";
    out.flush();
  }
  unloadLibraries(libraries);
  return 0;
}

// The subsystems, by the folder of the unit that registered the screen, in the order of the menu.
const QList<QPair<QString, QString>> kSubsystems = {
    {QStringLiteral("billing/"), QStringLiteral("Faturamento")},
    {QStringLiteral("edoc/"), QStringLiteral("Documentos Eletrônicos")},
    {QStringLiteral("printing/"), QStringLiteral("Impressão de Documentos")},
    {QStringLiteral("finance/receivables/"), QStringLiteral("Contas a Receber e Boletos")},
    {QStringLiteral("sales/orders/"), QStringLiteral("Pedidos de Venda")},
    {QStringLiteral("sales/returns/"), QStringLiteral("Devoluções e Liberações")},
    {QStringLiteral("finance/payables/"), QStringLiteral("Contas a Pagar")},
    {QStringLiteral("purchasing/inbound/"), QStringLiteral("Notas Fiscais de Entrada")},
    {QStringLiteral("purchasing/xmlimport/"), QStringLiteral("Importação de XML")},
    {QStringLiteral("transport/"), QStringLiteral("Integrações de Transporte")},
    {QStringLiteral("entities/"), QStringLiteral("Cadastro de Entidades (PatchTransporte)")},
    {QStringLiteral("salesparams/"), QStringLiteral("Parâmetros de Vendas (PatchVendas)")},
    {QStringLiteral("framework/"), QStringLiteral("Geral")},
};

int subsystemOf(const QString& sourceFile) {
  const QString file = QString(sourceFile).replace(u'\\', u'/');
  for (qsizetype i = 0; i < kSubsystems.size(); ++i)
    if (file.startsWith(kSubsystems[i].first) || file.contains(u'/' + kSubsystems[i].first))
      return int(i);
  return int(kSubsystems.size()) - 1;
}

// "TF_Nota_Entrada_Novo" -> "Nota Entrada Novo".
QString titleOf(const QString& name) {
  QString t = name.startsWith(QLatin1String("TF_")) ? name.mid(3) : name;
  return t.replace(u'_', u' ');
}

int menuOfScreens() {
  std::vector<Library> libraries = loadLibraries(QString());
  {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    std::vector<std::pair<int, QString>> rows;
    for (const ScreenEntry& e : registry.entries())
      rows.emplace_back(subsystemOf(registry.sourceFile(e.name)), e.name);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [group, name] : rows)
      out << kSubsystems[group].second << '\t' << name << '\t' << titleOf(name) << "\n";
    out.flush();
  }
  unloadLibraries(libraries);
  return 0;
}

// Off screen: the first modal form is the screen; its picture is saved and it is closed at once.
// Messages go to the error output; an error message means the screen did not open as it should.
class ScreenshotService : public zorda::ui::QtMessageService {
 public:
  explicit ScreenshotService(QString file) : file_(std::move(file)) {}

  int message(const zorda::ui::MessageRequest& r) override {
    using zorda::ui::TMsgDlgBtn;
    err << "zorda-screen: message: " << r.text << "\n";
    if (r.type == zorda::ui::TMsgDlgType::mtError || (r.boxFlags & 0xF0) == zorda::ui::MB_ICONERROR)
      failed_ = true;
    if (r.kind == zorda::ui::MessageRequest::Kind::MessageBox) {
      switch (r.boxFlags & 0xF) {
        case zorda::ui::MB_OK: return zorda::ui::IDOK;
        case zorda::ui::MB_YESNO:
        case zorda::ui::MB_YESNOCANCEL: return zorda::ui::IDNO;
        default: return zorda::ui::IDCANCEL;
      }
    }
    if (r.buttons.testFlag(TMsgDlgBtn::mbNo))
      return zorda::ui::mrNo;
    if (r.buttons.testFlag(TMsgDlgBtn::mbCancel))
      return zorda::ui::mrCancel;
    return zorda::ui::mrOk;
  }
  bool inputQuery(const QString&, const QString&, QString&, bool) override { return false; }
  bool fileDialog(const zorda::ui::FileDialogRequest&, QStringList&) override { return false; }
  int showModal(zorda::ui::TForm& form) override {
    if (saved_) {
      err << "zorda-screen: " << form.className() << " opened over the screen, closed unseen\n";
      return zorda::ui::mrCancel;
    }
    form.beginScriptedModal();
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    saved_ = form.grab().save(file_, "PNG");
    if (!saved_) {
      err << "zorda-screen: cannot write " << file_ << "\n";
      failed_ = true;
      saved_ = true;  // nothing more to save either way
    }
    form.Close();
    return form.endScriptedModal();
  }

  // An error the library would have shown: reported, and the run fails.
  void error(const std::exception& e) {
    err << "zorda-screen: error: " << zorda::ui::exceptionText(e) << "\n";
    failed_ = true;
  }
  // Whether the picture was saved and no error was shown.
  bool succeeded() const { return saved_ && !failed_; }
  bool shownAnything() const { return saved_; }

 private:
  QString file_;
  bool saved_ = false;
  bool failed_ = false;
};

int openScreen(const Options& o, int& argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zorda"));
  zorda::ui::installQtTranslations(o.language.toInt());
  QString database = o.database.isEmpty() ? zorda::database::defaultDemoDatabasePath() : o.database;
  if (!QFileInfo::exists(database)) {
    err << "zorda-screen: no database " << database
        << " (scripts/run-demo.sh creates the demo database; zorda-host and zsql --demo do too)\n";
    return 1;
  }
  // A picture changes nothing: the screen opens on a copy of the file (what its closing writes, an
  // order that closes itself on leaving among it, goes with the copy).
  QTemporaryDir copia;
  if (!o.screenshot.isEmpty()) {
    // The file with the ones beside it that carry its name (stamp, sequences, journals).
    const QFileInfo origem(database);
    const QString alvo = copia.filePath(origem.fileName());
    bool ok = copia.isValid();
    const QDir pasta = origem.absoluteDir();
    for (const QString& nome : pasta.entryList({origem.fileName() + u'*'}, QDir::Files))
      if (ok && (nome == origem.fileName() || nome.startsWith(origem.fileName() + u'.') ||
                 nome.startsWith(origem.fileName() + u'-')))
        ok = QFile::copy(pasta.filePath(nome), copia.filePath(nome));
    ok = ok && QFileInfo::exists(alvo);
    if (!ok) {
      err << "zorda-screen: cannot copy " << database << " for the picture\n";
      return 1;
    }
    database = alvo;
  }

  // The file is checked, the connection set up and, once the screen's library is loaded, handed over
  // as zorda-host does.
  zorda::data::Connection host(QStringLiteral("HOST"), QStringLiteral("host"));
  try {
    if (!zorda::host::prepareDemoDatabase(database, false, err))
      return 1;
    host.setDriverName(QStringLiteral("ENGINE"));
    host.setParams({QStringLiteral("SERVER NAME=") + database, QStringLiteral("USER NAME="), QStringLiteral("PASSWORD=")});
    host.open();
    zorda::host::setUpConnection(host, true, o.company.toInt());
  } catch (const std::exception& e) {
    err << "zorda-screen: " << zorda::ui::exceptionText(e) << "\n";
    return 1;
  }

  std::vector<Library> libraries = loadLibraries(o.name);
  const ScreenEntry* entry = ScreenRegistry::instance().find(o.name);
  if (!entry || libraries.empty()) {
    err << "zorda-screen: no screen " << o.name << " (zorda-screen --list names them)\n";
    unloadLibraries(libraries, &host);
    return 2;
  }
  if (o.keys.size() > entry->keyNames.size()) {
    err << "zorda-screen: " << o.name << " takes at most " << entry->keyNames.size() << " keys ("
        << entry->keyNames.join(QStringLiteral(", ")) << ")\n";
    unloadLibraries(libraries, &host);
    return 2;
  }
  QStringList keys = o.keys;
  for (qsizetype i = keys.size(); i < entry->keyNames.size(); ++i)
    keys << entry->demoKeys.value(i);

  // The library that registered the screen gets the connection and runs it in its own scope.
  Library& owner = libraries.back();
  try {
    if (owner.entries.dbSyncXE && !owner.entries.dbSync) {
      // A library with a connection of its own takes it as text, as zorda-host hands it over.
      zorda::host::handOverText(owner.entries, {{QStringLiteral("SERVER NAME"), database},
                                                {QStringLiteral("USER NAME"), QString()},
                                                {QStringLiteral("PASSWORD"), QString()},
                                                {QStringLiteral("DEFAULT COMPANY"), o.company}});
    } else if (!zorda::host::handOver(host, owner.entries,
                               {{QStringLiteral("USER NAME"), QString()},
                                {QStringLiteral("PASSWORD"), QString()},
                                {QStringLiteral("SERVER NAME"), database},
                                {QStringLiteral("DEFAULT COMPANY"), o.company},
                                {QStringLiteral("LANGUAGE"), o.language}})) {
      err << "zorda-screen: " << owner.name << " did not take the connection's parameters\n";
      unloadLibraries(libraries, &host);
      return 1;
    }
  } catch (const std::exception& e) {
    err << "zorda-screen: " << zorda::ui::exceptionText(e) << "\n";
    unloadLibraries(libraries, &host);
    return 1;
  }
  zorda::ui::TApplication* library = zorda::ui::TApplication::named(owner.name);
  std::unique_ptr<ScreenshotService> shots;
  if (!o.screenshot.isEmpty())
    shots = std::make_unique<ScreenshotService>(o.screenshot);
  zorda::ui::MessageService* previous = shots ? zorda::ui::MessageService::install(shots.get()) : nullptr;
  int rc = 0;
  if (!library) {
    err << "zorda-screen: " << owner.name << " did not start\n";
    rc = 1;
  } else {
    // Off screen the library's exception handler would show its error window as if it were the
    // screen: errors are reported instead.
    if (shots)
      library->OnException = [&shots](zorda::ui::TComponent*, const std::exception& e) { shots->error(e); };
    zorda::ui::TApplication::Scope scope(library);
    try {
      entry->open(keys);
    } catch (const std::exception& e) {
      if (!shots)
        library->HandleException(library, std::current_exception());
      else if (!zorda::ui::isSilentAbort(std::current_exception()))
        shots->error(e);
      rc = 1;
    } catch (...) {
      library->HandleException(library, std::current_exception());
      rc = 1;
    }
  }
  if (shots) {
    zorda::ui::MessageService::install(previous);
    if (!shots->shownAnything())
      err << "zorda-screen: " << o.name << " showed no screen\n";
    if (!shots->succeeded())
      rc = 1;
  }
  unloadLibraries(libraries, &host);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments are read before anything touches the window system.
  const std::optional<Options> options = parseArguments(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options->list || options->menu) {
    QCoreApplication app(argc, argv);
    return options->list ? listScreens() : menuOfScreens();
  }
  return openScreen(*options, argc, argv);
}
