// A transaction that writes this database's main file and the file of a database link commits as one.
//
// SQLite commits the files of a connection in WAL mode one after the other, the main file first: a
// crash between the two would keep this file's part and lose the link's. So the commit also writes,
// inside the transaction, the link's changes (a changeset of SQLite's session extension, which keeps the
// net change of every row since the transaction began) into this file's "SYS.CROSS_COMMITS", and a mark
// of the same commit into the link file's "SYS.CROSS_COMMIT_MARKS". After the commit both are deleted.
// When this database opens, a record whose mark is missing is a link part that a crash lost: it is
// applied to the link's file then, with its mark, before anything else uses the database; a record with
// its mark is a commit whose clean-up was lost: both are deleted. (A mark without its record is a
// clean-up cut between its two files, the main file committing first: nothing reads it.) Only tables
// with a primary key are kept by a session, as every table of this layout has.

#define SQLITE_ENABLE_SESSION
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

#include "platform/engine/runtime.h"

#include <QUuid>

namespace ora {

namespace {

const char* const kRegistros =
    "CREATE TABLE IF NOT EXISTS main.\"SYS.CROSS_COMMITS\"(ID TEXT NOT NULL, LINK TEXT NOT NULL, CHANGESET BLOB NOT NULL,"
    " PRIMARY KEY(ID, LINK))";

QString marcas(const QString& esquema) {
  return QStringLiteral("CREATE TABLE IF NOT EXISTS %1.\"SYS.CROSS_COMMIT_MARKS\"(ID TEXT PRIMARY KEY)").arg(esquema);
}

bool existeTabela(sqlite3* db, const QString& esquema, const char* tabela) {
  StmtHandle q(db, QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' AND name = '%2'")
                       .arg(esquema, QLatin1String(tabela)));
  return q.step() && q.columnInt(0) > 0;
}

// The recovery applies a lost part over whatever the link's file holds now: the part's values win.
int aoConflito(void*, int conflito, sqlite3_changeset_iter*) {
  return conflito == SQLITE_CHANGESET_DATA || conflito == SQLITE_CHANGESET_CONFLICT ? SQLITE_CHANGESET_REPLACE
                                                                                    : SQLITE_CHANGESET_OMIT;
}

void verifica(sqlite3* db, int rc, const char* passo) {
  if (rc != SQLITE_OK)
    throw OraError(600, QStringLiteral("internal error: %1 (%2)").arg(QLatin1String(passo), QString::fromUtf8(sqlite3_errmsg(db))));
}

}  // namespace

// ---------------------------------------------------------------- the session's side

void SessionImpl::openLinkSessions() {
  for (const QString& link : db_->databaseLinks()) {
    sqlite3_session* s = nullptr;
    const QByteArray esquema = (QStringLiteral("link_") + link).toUtf8();
    verifica(conn_, sqlite3session_create(conn_, esquema.constData(), &s), "sqlite3session_create");
    linkSessions_.emplace_back(link, s);
    verifica(conn_, sqlite3session_attach(s, nullptr), "sqlite3session_attach");
  }
}

void SessionImpl::closeLinkSessions() {
  for (auto& [link, s] : linkSessions_)
    if (s)
      sqlite3session_delete(s);
  linkSessions_.clear();
}

void SessionImpl::resetLinkSessions() {
  if (linkSessions_.empty())
    return;
  // A session keeps what changed since it was made: a new one for the next transaction.
  bool algum = false;
  for (auto& [link, s] : linkSessions_)
    algum = algum || !sqlite3session_isempty(s);
  if (!algum)
    return;
  closeLinkSessions();
  openLinkSessions();
}

QString SessionImpl::prepareCrossCommit() {
  if (linkSessions_.empty() || sqlite3_txn_state(conn_, "main") != SQLITE_TXN_WRITE)
    return {};
  std::vector<std::pair<QString, QByteArray>> partes;
  for (auto& [link, s] : linkSessions_) {
    const QByteArray esquema = (QStringLiteral("link_") + link).toUtf8();
    if (sqlite3_txn_state(conn_, esquema.constData()) != SQLITE_TXN_WRITE || sqlite3session_isempty(s))
      continue;
    int n = 0;
    void* dados = nullptr;
    verifica(conn_, sqlite3session_changeset(s, &n, &dados), "sqlite3session_changeset");
    QByteArray changeset(static_cast<const char*>(dados), n);
    sqlite3_free(dados);
    if (!changeset.isEmpty())
      partes.emplace_back(link, std::move(changeset));
  }
  if (partes.empty())
    return {};
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  execSql(conn_, kRegistros);
  StmtHandle grava(conn_, QStringLiteral("INSERT INTO main.\"SYS.CROSS_COMMITS\"(ID, LINK, CHANGESET) VALUES (?1, ?2, ?3)"));
  for (const auto& [link, changeset] : partes) {
    const QString esquema = QStringLiteral("link_") + link;
    execSql(conn_, marcas(esquema));
    StmtHandle marca(conn_, QStringLiteral("INSERT INTO %1.\"SYS.CROSS_COMMIT_MARKS\"(ID) VALUES (?1)").arg(esquema));
    bindChecked(marca.get(), 1, Value::text(id));
    marca.step();
    grava.reset();
    bindChecked(grava.get(), 1, Value::text(id));
    bindChecked(grava.get(), 2, Value::text(link));
    sqlite3_bind_blob(grava.get(), 3, changeset.constData(), int(changeset.size()), SQLITE_TRANSIENT);
    grava.step();
  }
  return id;
}

void SessionImpl::finishCrossCommit(const QString& id) {
  if (id.isEmpty())
    return;
  // Best effort: what a failure here leaves, the next open of the database deletes.
  try {
    execSql(conn_, "BEGIN");
    StmtHandle apaga(conn_, QStringLiteral("DELETE FROM main.\"SYS.CROSS_COMMITS\" WHERE ID = ?1"));
    bindChecked(apaga.get(), 1, Value::text(id));
    apaga.step();
    for (const auto& [link, s] : linkSessions_) {
      const QString esquema = QStringLiteral("link_") + link;
      if (!existeTabela(conn_, esquema, "SYS.CROSS_COMMIT_MARKS"))
        continue;
      StmtHandle marca(conn_, QStringLiteral("DELETE FROM %1.\"SYS.CROSS_COMMIT_MARKS\" WHERE ID = ?1").arg(esquema));
      bindChecked(marca.get(), 1, Value::text(id));
      marca.step();
    }
    execSql(conn_, "COMMIT");
  } catch (const std::exception&) {
    if (!sqlite3_get_autocommit(conn_))
      sqlite3_exec(conn_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

// ---------------------------------------------------------------- the recovery at open

void DatabaseImpl::recoverCrossCommits() {
  if (links_.empty() || !existeTabela(admin_, QStringLiteral("main"), "SYS.CROSS_COMMITS"))
    return;
  for (const auto& [nome, link] : links_) {
    // Nothing to make whole for this link: no lock is taken (another session may hold a write). A
    // record that a commit in progress makes visible later is that commit's own, which finishes it.
    {
      StmtHandle algum(admin_, QStringLiteral("SELECT COUNT(*) FROM main.\"SYS.CROSS_COMMITS\" WHERE LINK = ?1"));
      bindChecked(algum.get(), 1, Value::text(nome));
      if (!algum.step() || algum.columnInt(0) == 0)
        continue;
    }
    // On a connection of the link's own file, this file attached: the part is applied to its main
    // database, and the check of the mark and the apply hold both files' write locks.
    sqlite3* db = nullptr;
    const QByteArray arquivo = link.file.toUtf8();
    if (sqlite3_open_v2(arquivo.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      continue;
    }
    installLockWait(db);
    try {
      execSql(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
      execSql(db, QStringLiteral("ATTACH DATABASE %1 AS origem").arg(quoteText(path_)));
      execSql(db, "BEGIN IMMEDIATE");
      execSql(db, marcas(QStringLiteral("main")));
      std::vector<std::pair<QString, QByteArray>> perdidas;
      QStringList feitas;
      {
        StmtHandle q(db, QStringLiteral("SELECT R.ID, R.CHANGESET, (SELECT COUNT(*) FROM main.\"SYS.CROSS_COMMIT_MARKS\" M"
                                        " WHERE M.ID = R.ID) FROM origem.\"SYS.CROSS_COMMITS\" R WHERE R.LINK = ?1"));
        bindChecked(q.get(), 1, Value::text(nome));
        while (q.step()) {
          const QString id = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0)));
          if (sqlite3_column_int(q.get(), 2) > 0) {
            feitas << id;
          } else {
            const void* b = sqlite3_column_blob(q.get(), 1);
            perdidas.emplace_back(id, QByteArray(static_cast<const char*>(b), sqlite3_column_bytes(q.get(), 1)));
          }
        }
      }
      for (auto& [id, changeset] : perdidas) {
        if (sqlite3changeset_apply(db, int(changeset.size()), changeset.data(), nullptr, &aoConflito, nullptr) != SQLITE_OK)
          throw OraError(600, QStringLiteral("internal error: the part of a commit across the database link %1 that a stop"
                                             " kept from %2 could not be applied (%3)")
                                  .arg(nome, link.file, QString::fromUtf8(sqlite3_errmsg(db))));
        StmtHandle marca(db, QStringLiteral("INSERT INTO main.\"SYS.CROSS_COMMIT_MARKS\"(ID) VALUES (?1)"));
        bindChecked(marca.get(), 1, Value::text(id));
        marca.step();
        feitas << id;
      }
      // Only the link's file is written: this commit is whole.
      execSql(db, "COMMIT");
      // The records first (this file), then their marks (the link's file): a stop in between leaves
      // marks without a record, which nothing reads.
      execSql(db, "BEGIN IMMEDIATE");
      for (const QString& id : feitas) {
        StmtHandle apaga(db, QStringLiteral("DELETE FROM origem.\"SYS.CROSS_COMMITS\" WHERE ID = ?1 AND LINK = ?2"));
        bindChecked(apaga.get(), 1, Value::text(id));
        bindChecked(apaga.get(), 2, Value::text(nome));
        apaga.step();
      }
      execSql(db, "COMMIT");
      for (const QString& id : feitas) {
        StmtHandle apaga(db, QStringLiteral("DELETE FROM main.\"SYS.CROSS_COMMIT_MARKS\" WHERE ID = ?1"));
        bindChecked(apaga.get(), 1, Value::text(id));
        apaga.step();
      }
    } catch (...) {
      if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      throw;
    }
    sqlite3_close(db);
  }
}

}  // namespace ora
