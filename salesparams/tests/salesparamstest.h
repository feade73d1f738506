#pragma once
// PatchVendas' screens on a fresh embedded database, as production runs them: the library's own
// connection DBXConnection opened from a connection text (owner of the file, company 1), in
// autocommit; a second connection of the test (the host's) to write the test's rows and read what was
// committed. Rows come from small builders: a company with its parameter row, a registry row.

#include "database/database.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/query.h"
#include "platform/engine/engine.h"
#include "platform/ui/scripted.h"
#include "salesparams/U_Global_Library.h"

#include <QApplication>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class SalesParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // No role password configured: on an embedded file the library skips SET ROLE.
    qunsetenv("ZORDA_ROLE_PASSWORD");
    qputenv("ZORDA_SETTINGS", dir.filePath(QStringLiteral("sem-configuracao.ini")).toUtf8());
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("vendas.db"));
    zorda::database::createDatabaseFromTemplate(path);
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    scope = std::make_unique<zorda::ui::TApplication::Scope>(&app);
    zorda::salesparams::Global_Library = lib = new zorda::salesparams::TGlobal_Library(&app);
    conecta(QStringLiteral("1"));
  }
  void TearDown() override {
    EXPECT_FALSE(db().inTransaction()) << "a transaction was left open";
    if (db().inTransaction())
      db().rollback();
  }

  zorda::data::Connection& db() { return lib->DBXConnection; }
  void conecta(const QString& empresa) {
    zorda::salesparams::ParametrosConexao p;
    p.servidor = path;
    p.empresa = empresa;
    lib->Conecta(p);
  }

  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }
  // First column of the first row as the given connection reads it ("" for null or no row).
  QString scalar(const QString& sql) { return scalarOn(host, sql); }
  QString scalarDaBiblioteca(const QString& sql) { return scalarOn(db(), sql); }
  static QString scalarOn(zorda::data::Connection& c, const QString& sql) {
    zorda::data::Query q(&c);
    q.sql().setText(sql);
    q.open();
    return q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString();
  }

  // A company and its parameter row; extra columns as "COLUMN=value" SQL fragments.
  void empresa(int codigo, const QStringList& colunas = {}) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QStringLiteral("Empresa %1").arg(codigo)}});
    QString cols = QStringLiteral("CODIGO_EMPRESA");
    QString vals = QString::number(codigo);
    for (const QString& c : colunas) {
      const auto eq = c.indexOf(u'=');
      cols += QStringLiteral(", ") + c.left(eq);
      vals += QStringLiteral(", ") + c.mid(eq + 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (%1) VALUES (%2)").arg(cols, vals));
  }

  // A parameter row that passes the first save steps and the editor's checks: the cancellation codes,
  // no label by customer, the largest-accumulation hour.
  void empresaValida(int codigo, const QStringList& colunas = {}) {
    QStringList todas = colunas;
    for (const QString& c : {QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA=7"), QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO=2"),
                             QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO='N'"), QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO=0.25")}) {
      const QString nome = c.section(u'=', 0, 0) + u'=';
      if (std::none_of(colunas.begin(), colunas.end(), [&](const QString& x) { return x.startsWith(nome); }))
        todas << c;
    }
    empresa(codigo, todas);
  }

  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("PatchVendasTeste")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  zorda::salesparams::TGlobal_Library* lib = nullptr;
};
