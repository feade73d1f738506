// SQLite has no statistics on these tables, so the indexes the DDL declares decide its plans: a new
// index may take over a statement another index served better. Each statement here is one the
// screens or the stand-ins run for every document or row, with the index it must seek.
#include "database/standins/standins.h"
#include "database/tests/testdb.h"
#include "platform/engine/session_internal.h"
#include "platform/engine/translator.h"

#include <sqlite3.h>

using zorda::database::testing::SchemaTest;

namespace {

// SQLite's plan of the engine's translation, one line per step.
QStringList plano(ora::Session& s, const QString& oracle) {
  auto& es = ora::EngineSession::of(s);
  const auto t = es.translate(oracle);
  QStringList linhas;
  sqlite3_stmt* st = nullptr;
  const QByteArray q = ("EXPLAIN QUERY PLAN " + t->sqlite.back()).toUtf8();
  if (sqlite3_prepare_v2(es.connection(), q.constData(), -1, &st, nullptr) != SQLITE_OK)
    return {QStringLiteral("(no plan: %1)").arg(QString::fromUtf8(sqlite3_errmsg(es.connection())))};
  while (sqlite3_step(st) == SQLITE_ROW)
    linhas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
  sqlite3_finalize(st);
  return linhas;
}

// The steps of the plan that read a table (a search or a scan), the supplier list's own left out.
QStringList passos(ora::Session& s, const QString& oracle) {
  QStringList r;
  for (const QString& l : plano(s, oracle))
    if ((l.startsWith(QLatin1String("SEARCH")) || l.startsWith(QLatin1String("SCAN")) || l.startsWith(QLatin1String("(no plan"))) &&
        l != QLatin1String("SCAN F"))
      r << l;
  return r;
}

class PlanoTest : public SchemaTest {};

TEST_F(PlanoTest, EachStatementSeeksItsOwnIndex) {
  const struct {
    const char* oque;
    const char* sql;
    QStringList passos;  // every step that reads NOTA_ENTRADA or ITEM_ENTRADA, in order
  } casos[] = {
      // The supplier-XML import's refusal of a document already entered, once per document.
      {"the import's check of a document number already entered by the supplier",
       "SELECT SEQUENCIAL_NOTA_ENTRADA, CHAVE_ACESSO_NFE, TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA"
       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NOTA_ENTRADA = :NOTA_ENTRADA"
       " AND CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM ZORDA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = :ID_ENTIDADE)"
       " AND NVL(TRIM(SERIE), ' ') = NVL(TRIM(:SERIE), ' ') AND UPPER(ESPECIE) = UPPER(:ESPECIE) ORDER BY SEQUENCIAL_NOTA_ENTRADA",
       {QStringLiteral("SEARCH NOTA_ENTRADA USING INDEX ZORDA_MAT.IX_NOTA_ENTRADA_NUMERO (CODIGO_EMPRESA=? AND NOTA_ENTRADA=?)")}},
      // Its refusal of an access key already entered, once per document: the key, not the company's
      // invoices.
      {"the import's check of an access key already entered",
       "SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA"
       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE ORDER BY SEQUENCIAL_NOTA_ENTRADA",
       {QStringLiteral("SEARCH NOTA_ENTRADA USING INDEX ZORDA_MAT.IX_NOTA_ENTRADA_CHAVE (CHAVE_ACESSO_NFE=? AND CODIGO_EMPRESA=?)")}},
      {"a company's invoices of a period",
       "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_EMPRESA = :E"
       " AND N.DATA_ENTRADA BETWEEN :I AND :F ORDER BY N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA",
       {QStringLiteral("SEARCH N USING INDEX ZORDA_MAT.IX_NOTA_ENTRADA_EMPRESA_DATA (CODIGO_EMPRESA=? AND DATA_ENTRADA>? AND DATA_ENTRADA<?)")}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(passos(*owner_, QString::fromUtf8(c.sql)), c.passos) << c.oque;
  // The average cost, once per row of an invoice's item list: the material's items and their
  // invoices read from the indexes alone (the invoice's row carries its whole XML).
  EXPECT_EQ(passos(*owner_, zorda::database::standins::custoMedioSql()),
            (QStringList{QStringLiteral("SEARCH I USING COVERING INDEX ZORDA_MAT.IX_ITEM_ENTRADA_MATERIAL (CODIGO_MATERIAL=?)"),
                         QStringLiteral("SEARCH N USING COVERING INDEX ZORDA_MAT.IX_NOTA_ENTRADA_NOTA_SITUACAO"
                                        " (SEQUENCIAL_NOTA_ENTRADA>? AND SEQUENCIAL_NOTA_ENTRADA<?)")}));
}

}  // namespace
