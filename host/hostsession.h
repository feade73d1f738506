#pragma once
// What the host does around a library, apart from its window: reading the command line (before any
// window system is touched), the embedded demo database, the connection set-up, the hand-over of
// the connection parameters and the exit. zorda-host's main() strings these together; the tests
// drive the same steps.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;

namespace zorda::data {
class Connection;
}

namespace zorda::host {

struct Options {
  QString library = QStringLiteral("PatchFaturamento");
  QString entry = QStringLiteral("executa_faturamento");
  bool modal = true;
  int company = 1;
  int language = 1;
  QString user;
  QString database;  // empty: the default demo database
  QString odbc;
  QString screenshot;
  QString print;          // a print export of the library, called instead of the entry
  QList<qint64> keys;     // the documents it prints, written under key 0 of ZORDA.CLAUSULA_IN
  double property = 0;    // the rural property id on the host's screen (returns)
  double current = 0;     // the return open on the host's screen (returns); 0: none
  bool rebuildDemo = false;
  bool help = false;
  QStringList qtArguments;  // the program name and the window system's own options, for QApplication
};

extern const char* const kUsage;

// The command line (argv[0] first). False with the reason in error for an unknown option, a missing
// value or a value that is not what the option takes.
bool parseArguments(const QStringList& arguments, Options& options, QString& error);

// The embedded database at path, made ready for the host:
//  - missing: created as the demo database (schema, demo data, stamp);
//  - with a stamp of the demo this build makes: used;
//  - with an older demo's stamp and only the demo's tables: made again, saying what changed;
//  - with tables the demo did not make, or without the system's schema: left untouched, false;
//  - without a stamp: used as it is (never deleted);
//  - rebuild (--rebuild-demo): whatever it holds, made again.
// Every decision is told on out; false means the host stops.
bool prepareDemoDatabase(const QString& path, bool rebuild, QTextStream& out);

// What the real host does on its connection before it calls a library: role, NLS, company.
void setUpConnection(zorda::data::Connection& host, bool embedded, int company);

// The library's exports the host calls: DBSync, or DBSyncXE for a library that opens its own
// connection from a connection text (PatchVendas).
struct LibraryEntries {
  void* handle = nullptr;
  void (*dbSync)(void*, std::uintptr_t, void*) = nullptr;
  void (*dbSyncXE)(void*, void*, const char*) = nullptr;
  void (*entry)(void*, bool) = nullptr;
  void (*libExit)() = nullptr;
};
// dlopen of file and its exports (DBSync or DBSyncXE, the entry, LibExit; no entry when entry is
// empty); false with the reason in error.
bool loadLibrary(const QString& file, const QString& entry, LibraryEntries& lib, QString& error);
// LibExit and dlclose of a loaded library; nothing for one that is not.
void unloadLibrary(LibraryEntries& lib);

// The hand-over: the "*BDE*" rows (key, value) written in a transaction of the host's connection,
// DBSync, then the end of that transaction. The library read and deleted the rows: commit, so the
// library goes on in autocommit and nothing of the hand-over stays. When any row is still there
// (DBSync failed and reported why), the transaction is rolled back so the rows never become visible,
// and false is returned.
bool handOver(zorda::data::Connection& host, const LibraryEntries& lib, const QList<QPair<QString, QString>>& params);

// The connection text of DBSyncXE: one "NAME=value" line per parameter, CR LF between them. It lives
// in memory only, is wiped after the call and is never printed.
QByteArray connectionText(const QList<QPair<QString, QString>>& params);
// DBSyncXE with that text; the library connects by itself and sets its connection up.
void handOverText(const LibraryEntries& lib, const QList<QPair<QString, QString>>& params);

// A print export called as the host calls it: the keys written under key 0 of ZORDA.CLAUSULA_IN on
// the host's connection, the host's current screen (with its print dialog PrintDialog1 and its rural
// property id) as owner and a matrix printer with the preview on. With current, the screen holds that
// return open (its Q_Devolucao). False with the reason in error when the library does not export the
// name.
bool callPrintExport(zorda::data::Connection& host, const LibraryEntries& lib, const QString& exportName,
                     const QList<qint64>& keys, double property, QString& error, double current = 0);

// unloadLibrary, and the end of whatever transaction the library left open (rolled back). Never
// throws; what it had to undo is told on out.
void finish(zorda::data::Connection& host, LibraryEntries& lib, QTextStream& out);

// The host window's "Telas" menu: the screens of the libraries as the demo launcher lists them
// (`zorda-screen --menu`: subsystem, name and title per line, tab-separated), one submenu per
// subsystem in the order given, before the action `before` (at the end when none); choosing one calls
// open with its name.
struct MenuScreen {
  QString subsystem, name, title;
};
// The menu's name of a library's entry: the title of the window it opens ("Faturamento de Saída" for
// PatchFaturamento's executa_faturamento); "library: entry" for an entry it does not know.
QString entryTitle(const QString& library, const QString& entry);
QList<MenuScreen> parseScreenMenu(const QString& text);
void fillScreensMenu(QMenu& menu, const QList<MenuScreen>& screens, const std::function<void(const QString&)>& open,
                     QAction* before = nullptr);

}  // namespace zorda::host
