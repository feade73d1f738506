/*
 * Checks the schema first as DDL text and then as a live database, where statements in Oracle's
 * dialect run through owner_ and scalar reads one value back as text. The live tests cover
 * defaults, constraints with their exact error texts, sequences, two views and what separate
 * connections see of each other. They rely on starting from an empty schema: two of them insert
 * company 1, and several compare counts or sums over a whole table. Tests that need a second
 * session open it with db_->connectOwner().
 */
#include "database/database.h"
#include "database/tests/testdb.h"

#include <QRegularExpression>
#include <QSet>

using zorda::database::testing::SchemaTest;

namespace {

// Shared by the text check and the live check. Names must be upper case and carry their schema,
// since the text check looks them up exactly among upper-cased names. The list is a minimum: a
// table missing from it fails nothing.
const char* const kTables[] = {
    "ZORDA.CONFIG_ZORDA",        "ZORDA.ZORDA_SESSION",        "ZORDA.CLAUSULA_IN",
    "ZORDA.LOG_ZORDA",           "ZORDA.PREFERENCIA_USUARIO",  "ZORDA.PARAMETERS",
    "ZORDA.ERRO_CONSTRAINT",     "ZORDA.PERMISSAO_USUARIO",    "ZORDA.USUARIO_EMPRESA",
    "ZORDA_FIS.EMPRESA",         "ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO",
    "ZORDA_VEN.PARAMETROS",      "ZORDA_NFE.PARAMETROS",       "ZORDA_MAT.INTEGRACAO_API",
    "ZORDA_MAT.INTEGRACAO_RECURSO", "ZORDA_MAT.INTEGRACAO_LOG", "ZORDA_RH.FUNCIONARIO",
};

// Files are plain text: these checks need no engine.
TEST(DdlFiles, EveryTableIsDefinedOnceAndEveryFileIsInTheManifest) {
  // Captures only names written as schema.table, in any letter case, with or without GLOBAL
  // TEMPORARY. For example, "create global temporary table zorda.clausula_in" yields
  // zorda.clausula_in, upper-cased below before it is compared.
  static const QRegularExpression createTable(
      QStringLiteral("CREATE\\s+(?:GLOBAL\\s+TEMPORARY\\s+)?TABLE\\s+([A-Z0-9_$#]+\\.[A-Z0-9_$#]+)"),
      QRegularExpression::CaseInsensitiveOption);
  // Kept across all files, so a table defined in two different files is caught as well as one
  // repeated within a file.
  QSet<QString> seen;
  for (const QString& file : zorda::database::ddlFiles()) {
    auto it = createTable.globalMatch(zorda::database::fileText(file));
    while (it.hasNext()) {
      const QString name = it.next().captured(1).toUpper();
      // Must be tested before the insert below, after which the name would be found every time.
      EXPECT_FALSE(seen.contains(name)) << name.toStdString() << " defined again in " << file.toStdString();
      seen.insert(name);
    }
  }
  for (const char* t : kTables) EXPECT_TRUE(seen.contains(QLatin1String(t))) << t;
  const QStringList files = zorda::database::ddlFiles();
  // A set drops repeats, so the sizes differ when the manifest lists a file twice.
  EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), files.size());
}

TEST_F(SchemaTest, CreatesEveryTableEmpty) {
  for (const char* t : kTables) {
    // A table that was not created fails here too, as the query itself raises an error.
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), u"0") << t;
  }
  // A first value of 1 also shows that building the schema drew nothing from these sequences.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT ZORDA.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL")), u"1");
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT ZORDA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL")), u"1");
}

TEST_F(SchemaTest, DefaultsAndNamedConstraintsApply) {
  // Names a single column, so the values read next can only be the declared defaults.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO) VALUES ('R')"));
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT ATIVA_LOG_AUDITORIA FROM ZORDA.CONFIG_ZORDA")), u"1");
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT CODIGO_PAIS_EMPRESA FROM ZORDA.CONFIG_ZORDA")), u"55");

  // This row also sets up the first case below, which repeats its key 1.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')"));
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT RAMO_ATIVIDADE FROM ZORDA_FIS.EMPRESA")), u"FRIG");
  struct Case {
    const char* sql;
    const char* error;
  };
  // Each statement breaks one rule: a repeated key, a value outside a check (twice), a company 9
  // that was never inserted, and a required name left out. The whole message is compared, so
  // renaming a constraint fails the test.
  const Case cases[] = {
      {"INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'B')",
       "ORA-00001: unique constraint (ZORDA_FIS.PK_EMPRESA) violated"},
      {"INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'B', 'XXXX')",
       "ORA-02290: check constraint (ZORDA_FIS.CK_EMPRESA_RAMO_ATIVIDADE) violated"},
      {"INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, ORIGEM_MERCADORIA) VALUES (1, 9)",
       "ORA-02290: check constraint (ZORDA_VEN.CK_PRODUTO_ORIGEM_MERCADORIA) violated"},
      {"INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (9)",
       "ORA-02291: integrity constraint (ZORDA_VEN.FK_PARAMETROS_VEN_EMPRESA) violated - parent key not found"},
      {"INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (3)",
       "ORA-01400: cannot insert NULL into (\"ZORDA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\")"},
  };
  for (const Case& c : cases) {
    try {
      owner_->execute(QLatin1String(c.sql));
      // Reached only when the statement was accepted; it records the failure and lets the
      // remaining cases run.
      ADD_FAILURE() << "no error for " << c.sql;
    } catch (const ora::OraError& e) {
      EXPECT_EQ(e.text(), QString::fromUtf8(c.error));
    }
  }
  // A product's origin is one the NF-e knows, or none.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, ORIGEM_MERCADORIA) VALUES (2, 8)"));
  // A check constraint refuses only what is false, and a comparison with NULL is unknown, so a
  // product without an origin passes.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO) VALUES (3)"));
  // Products 2 and 3 only: the refused insert of product 1 left no row.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PRODUTO")), u"2");
}

// The stock-room view lists every company's stock rooms, a third party's with the entity it keeps for.
TEST_F(SchemaTest, StockRoomViewListsEveryStockRoom) {
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Camara', 1)"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, TIPO_ALMOXARIFADO,"
                                 " ID_ENTIDADE_RELACIONADA) VALUES (4, 'Terceiro', 1, 'T', 70)"));
  // NULL joins as empty text, so "3:" is a room listed without an entity. A view that required an
  // entity would drop room 3 and give only "4:70".
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT LISTAGG(CODIGO_ALMOXARIFADO || ':' || ID_ENTIDADE_RELACIONADA, ',')"
                                           " WITHIN GROUP (ORDER BY CODIGO_ALMOXARIFADO) FROM ZORDA_MAT.V_ALMOXARIFADO WHERE CODIGO_EMPRESA = 1")),
            u"3:,4:70");
}

// Two connections writing the same key of a hand-over table never see each other's rows.
TEST_F(SchemaTest, HandOverTablesArePrivateToEachConnection) {
  auto other = db_->connectOwner();
  for (const char* table : {"ZORDA.CLAUSULA_IN", "ZORDA.ZORDA_SESSION"}) {
    const QString t = QLatin1String(table);
    const QString insert = t == u"ZORDA.CLAUSULA_IN"
                               ? QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :V)")
                               : QStringLiteral("INSERT INTO ZORDA.ZORDA_SESSION (NAME, N_VALUE) VALUES ('*BDE*X', :V)");
    // All three inserts come before either sum. The owner must see its 1 and the other connection
    // 2 + 3 = 5; with shared rows both would read 6.
    owner_->execute(insert, {{QStringLiteral("V"), ora::Value::integer(1)}});
    other->execute(insert, {{QStringLiteral("V"), ora::Value::integer(2)}});
    other->execute(insert, {{QStringLiteral("V"), ora::Value::integer(3)}});
    const QString col = t == u"ZORDA.CLAUSULA_IN" ? QStringLiteral("NUMERO") : QStringLiteral("N_VALUE");
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT SUM(%1) FROM %2").arg(col, t)), u"1") << table;
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT SUM(%1) FROM %2").arg(col, t)), u"5") << table;
  }
  // Rows stay after the connection's commits (ON COMMIT PRESERVE ROWS).
  owner_->startTransaction();
  // No row has key 0, so this deletes nothing and merely gives the transaction a statement to
  // commit. Row 14 must outlive that commit; under ON COMMIT DELETE ROWS the count would be 0.
  owner_->execute(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = :CHAVE"), {{QStringLiteral("CHAVE"), ora::Value::integer(0)}});
  owner_->commit();
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14")), u"1");
}

// The audit log and the integration log are written by an independent connection while the main one
// holds uncommitted writes, and survive the main one's rollback.
TEST_F(SchemaTest, LogsAreWrittenWhileAnotherConnectionHoldsATransaction) {
  // Inserted before the transaction starts, so the rollback takes back only the update and the
  // name reads 'A' again.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')"));
  auto logger = db_->connectOwner();
  owner_->startTransaction();
  // Left uncommitted until the rollback, so both log writes below happen while this change is
  // pending.
  owner_->execute(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'B'"));
  // The block commits on the logger's connection, which must not commit the owner's update. Its
  // binds are written in lower case and supplied in upper case, and USER is expected to give
  // ZORDA.
  logger->execute(
      QStringLiteral("begin\n insert into ZORDA.LOG_ZORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                     "   values (USER, sysdate, :form, :action, :log);\n commit;\nend;"),
      {{QStringLiteral("FORM"), ora::Value::text(QStringLiteral("F_Faturamento"))},
       {QStringLiteral("ACTION"), ora::Value::text(QStringLiteral("Insert"))},
       {QStringLiteral("LOG"), ora::Value::text(QStringLiteral("x"))}});
  logger->execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, SITUACAO, RESOLVE_INTEGRACAO)"
                                 " VALUES (ZORDA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, 'Integração Concluida', 0)"));
  owner_->rollback();
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA")), u"A");
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT FORM || '/' || USUARIO FROM ZORDA.LOG_ZORDA")), u"F_Faturamento/ZORDA");
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.INTEGRACAO_LOG")), u"Integração Concluida");
}

}  // namespace

// The ICMS/IPI assessment view places an item's total by the kind of its situations (2 exempt, 3
// other; IPI only by its inbound situation); an item of no ICMS or IPI value is not in it.
TEST_F(SchemaTest, TheIcmsIpiAssessmentViewPlacesEachItemByItsSituations) {
  // IPI code 52 is registered for operation 'S' only, so on an inbound item it must count as
  // having no kind. ICMS code 000 has kind 1, which is neither exempt nor other.
  for (const char* sql :
       {"INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1)",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 2)",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('02', 'E', 2)",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('49', 'E', 3)",
        "INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('52', 'S', 2)",
        "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO) VALUES (7, 1, 7, 'A')"})
    owner_->execute(QString::fromLatin1(sql));
  // Items 1 to 4 have a value for at least one tax; item 5 has neither, though both its codes are
  // registered. Codes 999 and 99 of item 4 are in no situation table.
  const struct {
    int item;
    const char *icms, *ipi;
    double valorIcms, valorIpi;
  } itens[] = {{1, "040", "52", 1, 0}, {2, "090", "02", 1, 1}, {3, "000", "49", 0, 1}, {4, "999", "99", 1, 0}, {5, "040", "02", 0, 0}};
  // Each item's total is 100 times its number, so a figure in the result tells which item it came
  // from.
  for (const auto& i : itens)
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL,"
                                   " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, VALOR_ICMS, VALOR_IPI)"
                                   " VALUES (%1, 7, %2, '%3', '%4', %5, %6)")
                        .arg(i.item)
                        .arg(100 * i.item)
                        .arg(QLatin1String(i.icms), QLatin1String(i.ipi))
                        .arg(i.valorIcms)
                        .arg(i.valorIpi));
  // The order is ICMS exempt, ICMS other, IPI exempt, IPI other. Item 2, with 090 and 02, puts its
  // 200 under ICMS other and IPI exempt: 0/200/200/0. Item 3 has no ICMS placement and 300 under
  // IPI other. Item 4 keeps its row with four zeros, so unknown codes must not drop an item, while
  // item 5 is absent.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT LISTAGG(ID_ITEM_NOTA || ':' || VALOR_ICMS_ISENTAS || '/' || VALOR_ICMS_OUTRAS || '/' ||"
                                           " VALOR_IPI_ISENTAS || '/' || VALOR_IPI_OUTRAS, ' ') WITHIN GROUP (ORDER BY ID_ITEM_NOTA)"
                                           " FROM ZORDA_FIS.V_NOTA_ENTRADA_ICMS WHERE SEQUENCIAL_NOTA_ENTRADA = 7")),
            u"1:100/0/0/0 2:0/200/200/0 3:0/0/0/300 4:0/0/0/0");
}
