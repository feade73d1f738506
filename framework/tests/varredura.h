#pragma once
// A kill at every write of a save. The save runs in a helper process (this test program again, running
// one disabled test of its own) that is killed with SIGKILL at its k-th write, for k = 1 .. n, and the
// test then reads the database the helper left. A write is each statement that changes a row, each
// commit, and a commit's first write into each WAL file, on every connection the helper opens (SQLite's statement
// trace, update and commit hooks, installed on each connection as it opens, and a file system in front
// of the default one): a kill there leaves exactly what was written before it.
//
// The helper test: its fixture prepares the database, `arma(path)` starts the count, the save runs,
// `termina()` reports the writes counted and ends the process at once (the fixture's clean-up would
// remove the database the test reads). The test: `varre(helper, estado)` with what the save's rows look
// like in a database, and which states are whole. Run as several ctest entries (zorda_test PARTS, the
// sweep's case among PART_CASES), each entry kills at its share of the writes (framework/tests/testpart.h).

#include "framework/tests/testpart.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace varredura {

// In the helper: the write to be killed at; 0 counts the writes without a kill, -1 ends the helper as
// soon as its database is ready (the state before the save).
inline constexpr const char* kLimite = "ZORDA_VARREDURA_LIMITE";

struct Contagem {
  long limite = 0;
  long escritas = 0;
  bool armada = false;
  bool novoComando = false;
};
inline Contagem& contagem() {
  static Contagem c;
  return c;
}

inline void escrita() {
  Contagem& c = contagem();
  if (!c.armada)
    return;
  if (++c.escritas == c.limite)
    ::kill(::getpid(), SIGKILL);
}
inline int aoComando(unsigned tipo, void*, void*, void*) {
  if (tipo == SQLITE_TRACE_STMT)
    contagem().novoComando = true;
  return 0;
}
// The first row a statement changes counts that statement as one write.
inline void aoMudarLinha(void*, int, const char*, const char*, sqlite3_int64) {
  Contagem& c = contagem();
  if (c.novoComando) {
    c.novoComando = false;
    escrita();
  }
}
inline sqlite3_file*& ultimoWal();
inline int aoConfirmar(void*) {
  ultimoWal() = nullptr;
  escrita();
  return 0;
}
inline int instala(sqlite3* db, const char**, const sqlite3_api_routines*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &aoComando, nullptr);
  sqlite3_update_hook(db, &aoMudarLinha, nullptr);
  sqlite3_commit_hook(db, &aoConfirmar, nullptr);
  return SQLITE_OK;
}
// A commit's first write into each WAL file counts too: SQLite writes a transaction's pages there as it
// commits, one file after the other, so a kill there stops a commit across two files between them. A file system of
// SQLite (a VFS) in front of the default one counts them.
struct ArquivoContado {
  sqlite3_file base;       // the methods below
  bool wal;
  sqlite3_file* interno;   // the default file system's file, right after this header
};
inline sqlite3_vfs*& vfsPadrao() {
  static sqlite3_vfs* v = nullptr;
  return v;
}
inline sqlite3_file* interno(sqlite3_file* f) { return reinterpret_cast<ArquivoContado*>(f)->interno; }
inline int fFecha(sqlite3_file* f) {
  const int rc = interno(f)->pMethods ? interno(f)->pMethods->xClose(interno(f)) : SQLITE_OK;
  return rc;
}
inline int fLe(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return interno(f)->pMethods->xRead(interno(f), b, n, o); }
// The first write of a commit into each WAL file counts: a kill there finds the files before it
// committed and this one not.
inline sqlite3_file*& ultimoWal() {
  static sqlite3_file* f = nullptr;
  return f;
}
inline int fEscreve(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  if (reinterpret_cast<ArquivoContado*>(f)->wal && ultimoWal() != f) {
    ultimoWal() = f;
    escrita();
  }
  return interno(f)->pMethods->xWrite(interno(f), b, n, o);
}
inline int fTrunca(sqlite3_file* f, sqlite3_int64 n) { return interno(f)->pMethods->xTruncate(interno(f), n); }
inline int fSync(sqlite3_file* f, int g) { return interno(f)->pMethods->xSync(interno(f), g); }
inline int fTamanho(sqlite3_file* f, sqlite3_int64* n) { return interno(f)->pMethods->xFileSize(interno(f), n); }
inline int fTrava(sqlite3_file* f, int n) { return interno(f)->pMethods->xLock(interno(f), n); }
inline int fDestrava(sqlite3_file* f, int n) { return interno(f)->pMethods->xUnlock(interno(f), n); }
inline int fReservada(sqlite3_file* f, int* r) { return interno(f)->pMethods->xCheckReservedLock(interno(f), r); }
inline int fControle(sqlite3_file* f, int op, void* a) { return interno(f)->pMethods->xFileControl(interno(f), op, a); }
inline int fSetor(sqlite3_file* f) { return interno(f)->pMethods->xSectorSize(interno(f)); }
inline int fCaracteristicas(sqlite3_file* f) { return interno(f)->pMethods->xDeviceCharacteristics(interno(f)); }
inline int fShmMap(sqlite3_file* f, int r, int t, int e, void volatile** p) {
  return interno(f)->pMethods->xShmMap(interno(f), r, t, e, p);
}
inline int fShmLock(sqlite3_file* f, int o, int n, int fl) { return interno(f)->pMethods->xShmLock(interno(f), o, n, fl); }
inline void fShmBarrier(sqlite3_file* f) { interno(f)->pMethods->xShmBarrier(interno(f)); }
inline int fShmUnmap(sqlite3_file* f, int d) { return interno(f)->pMethods->xShmUnmap(interno(f), d); }
inline int fFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return interno(f)->pMethods->xFetch(interno(f), o, n, p); }
inline int fUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return interno(f)->pMethods->xUnfetch(interno(f), o, p); }
inline const sqlite3_io_methods kMetodos = {3,       &fFecha,      &fLe,       &fEscreve,   &fTrunca,     &fSync,
                                            &fTamanho, &fTrava,    &fDestrava, &fReservada, &fControle,   &fSetor,
                                            &fCaracteristicas, &fShmMap, &fShmLock, &fShmBarrier, &fShmUnmap, &fFetch,
                                            &fUnfetch};
inline int vAbre(sqlite3_vfs*, sqlite3_filename nome, sqlite3_file* f, int flags, int* saida) {
  auto* a = reinterpret_cast<ArquivoContado*>(f);
  a->interno = reinterpret_cast<sqlite3_file*>(a + 1);
  a->wal = (flags & SQLITE_OPEN_WAL) != 0;
  a->base.pMethods = nullptr;
  const int rc = vfsPadrao()->xOpen(vfsPadrao(), nome, a->interno, flags, saida);
  if (rc == SQLITE_OK && a->interno->pMethods)
    a->base.pMethods = &kMetodos;
  return rc;
}
inline sqlite3_vfs* vfsContado() {
  static sqlite3_vfs v = [] {
    sqlite3_vfs* padrao = sqlite3_vfs_find(nullptr);
    vfsPadrao() = padrao;
    sqlite3_vfs c = *padrao;
    c.szOsFile = int(sizeof(ArquivoContado)) + padrao->szOsFile;
    c.zName = "varredura";
    c.pAppData = nullptr;
    c.xOpen = &vAbre;
    return c;
  }();
  return &v;
}

// Only in the helper, before anything opens a connection.
inline const bool instalado = qEnvironmentVariableIsSet(kLimite) && sqlite3_vfs_register(vfsContado(), 1) == SQLITE_OK &&
                              sqlite3_auto_extension(reinterpret_cast<void (*)()>(&instala)) == SQLITE_OK;

// ---- the helper

inline void sai(int codigo) {
  std::fflush(stdout);
  ::_exit(codigo);
}

// The database is ready: tells the test where it is and starts the count.
inline void arma(const QString& path) {
  std::printf("BASE %s\n", path.toLocal8Bit().constData());
  std::fflush(stdout);
  Contagem& c = contagem();
  c.limite = qEnvironmentVariableIntValue(kLimite);
  if (c.limite < 0)
    sai(0);
  c.escritas = 0;
  c.armada = true;
}

// The save ran whole: the writes counted, unless the helper met a failure of its own.
inline void termina() {
  contagem().armada = false;
  if (::testing::Test::HasFailure())
    sai(1);
  std::printf("ESCRITAS %ld\n", contagem().escritas);
  sai(0);
}

// ---- the test

struct Execucao {
  QString base;        // the helper's database
  long escritas = -1;  // the writes of a whole run
  bool morta = false;  // killed by SIGKILL
  QString saida;
  // The helper's temporary folder (its database and whatever else it left, being killed): removed
  // with the last copy of the run.
  std::shared_ptr<QTemporaryDir> pasta;
};

inline Execucao executa(const QString& ajudante, long limite) {
  Execucao e;
  e.pasta = std::make_shared<QTemporaryDir>();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QLatin1String(kLimite), QString::number(limite));
  env.insert(QStringLiteral("TMPDIR"), e.pasta->path());
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--gtest_filter=") + ajudante, QStringLiteral("--gtest_also_run_disabled_tests")});
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
  }
  e.saida = QString::fromLocal8Bit(p.readAllStandardOutput());
  e.morta = p.exitStatus() == QProcess::CrashExit;
  for (const QString& linha : e.saida.split(u'\n')) {
    if (linha.startsWith(QLatin1String("BASE ")))
      e.base = linha.mid(5).trimmed();
    else if (linha.startsWith(QLatin1String("ESCRITAS ")) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      e.escritas = linha.mid(9).trimmed().toLong();
  }
  return e;
}

// The helper's folder, once read.
inline void remove(Execucao& e) { e.pasta.reset(); }

// Sweeps the save of the helper test `ajudante`. `estado` describes the save's rows in a database;
// `inteiro` tells whether a state, given the states before and after the whole save, is one a kill may
// leave (by default: one of the two). Kills at this run's share of the writes (zordaTestPart()). Answers
// the writes of a whole save, or fails the calling test with the first kill that left anything else.
inline long varre(const QString& ajudante, const std::function<QString(const QString& base)>& estado,
                  const std::function<bool(const QString& visto, const QString& antes, const QString& depois)>& inteiro = {}) {
  Execucao primeira = executa(ajudante, -1);
  if (primeira.base.isEmpty()) {
    ADD_FAILURE() << "the helper did not start: " << primeira.saida.toStdString();
    return 0;
  }
  const QString antes = estado(primeira.base);
  remove(primeira);
  Execucao inteira = executa(ajudante, 0);
  if (inteira.escritas <= 0) {
    ADD_FAILURE() << "the whole save did not run: " << inteira.saida.toStdString();
    remove(inteira);
    return 0;
  }
  const QString depois = estado(inteira.base);
  remove(inteira);
  EXPECT_NE(antes, depois) << "the save changes nothing the test reads";
  const ZordaTestPart parte = zordaTestPart();
  for (long k = 1; k <= inteira.escritas; ++k) {
    if (!parte.has(k - 1))
      continue;
    Execucao e = executa(ajudante, k);
    if (!e.morta || e.base.isEmpty()) {
      ADD_FAILURE() << "write " << k << ": the helper was not killed: " << e.saida.toStdString();
      remove(e);
      return k;
    }
    const QString visto = estado(e.base);
    remove(e);
    const bool ok = inteiro ? inteiro(visto, antes, depois) : (visto == antes || visto == depois);
    if (!ok) {
      ADD_FAILURE() << "killed at write " << k << " of " << inteira.escritas << ": " << visto.toStdString() << "\nbefore: "
                    << antes.toStdString() << "\nafter: " << depois.toStdString();
      return k;
    }
  }
  return inteira.escritas;
}

}  // namespace varredura
