/*
 * Runs SQL functions and packages of the ZORDA schemas through database sessions and compares what
 * they return with expected values. Most tests insert their own rows through owner_, call the
 * routine in a SELECT or a PL/SQL block and read the result back as text with scalar or
 * expectFromDual. Tests of session state open further sessions from db_ and check that a value set
 * in one does not show in another. The long title tests ask for the same values one title at a
 * time, in key order, in scattered order and after a write in the same block, and expect them to
 * agree. The last test needs no database and calls the C++ check digit function directly.
 */
#include "database/tests/testdb.h"
#include "platform/engine/oraerror.h"
#include "database/standins/standins.h"
#include "framework/rotinas/ChaveAcesso.h"

using zorda::database::testing::ExprCase;
using zorda::database::testing::SchemaTest;

namespace {

using StandinTest = SchemaTest;

// Each case is an SQL expression and the text it must give, so a new rule needs one more row and
// no new code. The mixed spelling of schema and function names is deliberate cover: unquoted names
// in Oracle SQL are not case sensitive, and callers may write them either way.
TEST_F(StandinTest, FunctionsInSql) {
  // CNPJ answers with the formatted number or with 'N'. For 123456780001 the first weighted sum is
  // 222, rest 2, digit 9; the second is 237, rest 6, digit 5, so -95 passes and -90 does not. An
  // all-zero number satisfies that arithmetic and must still give 'N'. POS counts from 1 and gives
  // 0 when the text is absent. MENSAGEM_ERRO finds an ORA-20xxx line even after other text and
  // drops the ORA-06512 line behind it; for text with no ORA code it returns the text itself,
  // while MENSAGEM_PKG does not.
  const ExprCase cases[] = {
      {"ZORDA.SO_NUMERO('12.345.678/0001-90')", "12345678000190"},
      {"zorda.so_numero('abc')", ""},
      {"ZORDA.SO_NUMERO(NULL)", ""},
      {"ZORDA.CODIGO_UF_IBGE('SP')", "35"},
      {"ZORDA.CODIGO_UF_IBGE('mt')", "51"},
      {"ZORDA.CODIGO_UF_IBGE('EX')", ""},
      {"ZORDA.COMPLETAR_IE('123.456.789.110', 'SP', 'J')", "123456789110"},
      {"ZORDA.COMPLETAR_IE(' isento ', 'SP', 'J')", "ISENTO"},
      {"ZORDA.COMPLETAR_IE('--', 'SP', 'P')", ""},
      {"ZORDA_MAT.CHAVE_ACESSO_NFE(NULL, 'S')", ""},
      {"ZORDA.SO_CARACTER('NF123-2')", "NF-"},
      {"TRIM(REPLACE(ZORDA.SO_CARACTER('4711-3'), '-', ''))", ""},
      {"ZORDA.POS('1234-01', '-')", "5"},
      {"ZORDA.POS('1234', '-')", "0"},
      {"SUBSTR('1234-01', ZORDA.POS('1234-01', '-'), LENGTH('1234-01'))", "-01"},
      {"ZORDA_MAT.CNPJ('12345678000195')", "12.345.678/0001-95"},
      {"zorda_mat.cnpj('12.345.678/0001-95')", "12.345.678/0001-95"},
      {"ZORDA_MAT.CNPJ('12.345.678/0001-90')", "N"},
      {"ZORDA_MAT.CNPJ('1234567800019')", "N"},
      {"ZORDA_MAT.CNPJ(NULL)", "N"},
      {"ZORDA_MAT.CNPJ('00.000.000/0000-00')", "N"},
      {"ZORDA_MAT.CNPJ('00000000000000')", "N"},
      {"ZORDA_MAT.CNPJ(0)", "N"},
      {"ZORDA_MAT.CNPJ('11.222.333/0001-81')", "11.222.333/0001-81"},
      {"ZORDA.PKG_ERRO.MENSAGEM_ERRO('ORA-20001: Pedido sem itens.' || CHR(10) || "
       "'ORA-06512: at \"ZORDA_VEN.PKG_NOTA_SAIDA\", line 12')",
       "Pedido sem itens."},
      {"ZORDA.PKG_ERRO.MENSAGEM_ERRO('General SQL error.' || CHR(10) || 'ORA-20105: Romaneio já faturado!')",
       "Romaneio já faturado!"},
      {"ZORDA.PKG_ERRO.MENSAGEM_ERRO('ORA-00001: unique constraint (ZORDA_VEN.PK_ROMANEIO) violated')",
       "Registro já cadastrado (ZORDA_VEN.PK_ROMANEIO)."},
      {"ZORDA.PKG_ERRO.MENSAGEM_ERRO('ORA-02292: integrity constraint (ZORDA_VEN.FK_X) violated - child record found')",
       "Registro não pode ser excluído: existem registros dependentes (ZORDA_VEN.FK_X)."},
      {"ZORDA.PKG_ERRO.MENSAGEM_ERRO('ORA-01400: cannot insert NULL into (\"ZORDA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\")')",
       "Campo obrigatório não informado: EMPRESA.RAZAO_SOCIAL."},
      {"ZORDA.PKG_ERRO.MENSAGEM_ERRO('Arquivo não encontrado')", "Arquivo não encontrado"},
      {"ZORDA.PKG_ERRO.MENSAGEM_ERRO(NULL)", ""},
      {"zorda.pkg_erro.MENSAGEM_PKG('ORA-20001: Limite de crédito excedido')", "Limite de crédito excedido"},
      {"zorda.pkg_erro.MENSAGEM_PKG('Arquivo não encontrado')", ""},
  };
  expectFromDual(cases);
}

// The error window passes the raw text of a real failure; a registered constraint message wins.
TEST_F(StandinTest, MensagemErroOfARealUniqueConstraintFailure) {
  // The constraint is registered with its schema, in the form SCHEMA.NAME that Oracle puts between
  // the parentheses of ORA-00001. Without this row the answer would be the general text for a
  // duplicate, as in the PK_ROMANEIO case of the test above.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA.ERRO_CONSTRAINT (NOME_CONSTRAINT, MENSAGEM)"
                                 " VALUES ('ZORDA_FIS.PK_EMPRESA', 'Já existe uma empresa com este código.')"));
  // This insert has to succeed; it is the second one with the same CODIGO_EMPRESA that breaks the
  // primary key.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')"));
  // Stays empty if the duplicate insert does not throw, and the ASSERT after the try block then
  // ends the test before an empty text is looked up.
  QString raw;
  try {
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'B')"));
  } catch (const ora::OraError& e) {
    raw = e.text();
  }
  ASSERT_TRUE(raw.startsWith(u"ORA-00001")) << raw.toStdString();
  // The text goes in as a bind, so quotes and line breaks in the real error need no escaping. The
  // bind is named "1" because the placeholder is :1.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("select zorda.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                   {{QStringLiteral("1"), ora::Value::text(raw)}}),
            u"Já existe uma empresa com este código.");
}

// Two sessions of the same user are needed here: with different users the test could not tell a
// value kept per session from one kept per user.
TEST_F(StandinTest, CompanyContextIsPerSession) {
  auto other = db_->connectOwner();
  // Before any SET_EMPRESA the company is null, not 0, so a comparison with it in a WHERE clause
  // matches no row.
  EXPECT_TRUE(isNull(*owner_, QStringLiteral("select ZORDA.PKG_ZORDA.Get_Empresa EMPRESA from dual")));
  owner_->execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;"),
                  {{QStringLiteral("EMPRESA"), ora::Value::integer(2)}});
  other->execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;"),
                 {{QStringLiteral("EMPRESA"), ora::Value::integer(3)}});
  // The commit comes after both sessions have set their company and before either is read. It
  // shows that the end of a transaction does not clear the value and that the later SET_EMPRESA(3)
  // in the other session did not replace the 2 set here.
  owner_->execute(QStringLiteral("COMMIT"));
  EXPECT_EQ(scalar(*owner_, QStringLiteral("select ZORDA.PKG_ZORDA.Get_Empresa EMPRESA from dual")), u"2");
  // Read with empty parentheses here and without them above: both spellings of a call with no
  // arguments have to work.
  EXPECT_EQ(scalar(*other, QStringLiteral("select ZORDA.PKG_ZORDA.GET_EMPRESA() from dual")), u"3");
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Dois')"));
  // The function is used as a filter inside a query on a table, not just in a select from DUAL.
  // With company 2 set, the row 'Dois' must be found.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA"
                                           " WHERE CODIGO_EMPRESA = ZORDA.PKG_ZORDA.GET_EMPRESA")),
            u"Dois");
}

// The first two checks look at the settings as the client session object reports them after the
// call, the rest at how the server converts text. Both sides must change together, since text
// binds are written with the client's formats and read with the server's.
TEST_F(StandinTest, SetNlsParametersSwitchesTheSessionToBrazilianSettings) {
  owner_->execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  EXPECT_EQ(owner_->nls().decimalChar, u',');
  EXPECT_EQ(owner_->nls().dateFormat, u"DD/MM/YYYY");
  // A text bind written with the library's own formats lands in NUMBER and DATE columns.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"),
                  {{QStringLiteral("CHAVE"), ora::Value::integer(5)}, {QStringLiteral("DADOS"), ora::Value::text(QStringLiteral("12,5"))}});
  // 31/12/2026 has no valid reading with the month first, so a session left on another day and
  // month order would fail here instead of storing a wrong date.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN ( CHAVE , DATA ) VALUES ( :CHAVE , :DADOS )"),
                  {{QStringLiteral("CHAVE"), ora::Value::integer(5)},
                   {QStringLiteral("DADOS"), ora::Value::text(QStringLiteral("31/12/2026"))}});
  // 12,5 doubled is 25, a whole number, so the expected text holds no decimal sign and does not
  // depend on the setting under test.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT SUM(NUMERO) * 2 FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5")), u"25");
  // The explicit mask makes the result independent of the session's date format. MAX skips the row
  // that was inserted with NUMERO alone, whose DATA is null.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT TO_CHAR(MAX(DATA), 'YYYY-MM-DD') FROM ZORDA.CLAUSULA_IN")), u"2026-12-31");
}

// The three digits of the result stand for insert, update and delete in that order, and 1 means
// the action is denied. NVL turns a right that is not set into 0, so a user without any row reads
// as 000.
TEST_F(StandinTest, FormRightsComeFromPermissaoUsuario) {
  const QString rights = QStringLiteral(
      "SELECT NVL(zorda.pkg_zorda.get_NO_INSERT,0) || NVL(zorda.pkg_zorda.get_NO_UPDATE,0) ||"
      " NVL(zorda.pkg_zorda.get_NO_DELETE,0) FROM DUAL");
  EXPECT_EQ(scalar(*owner_, rights), u"000");

  owner_->execute(QStringLiteral("CREATE USER FATURISTA IDENTIFIED BY senha1"));
  // A row with a null FORM holds the rights that apply while no form with a row of its own is set.
  // NO_UPDATE is left out here and must read as 0.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA.PERMISSAO_USUARIO (USUARIO, FORM, NO_INSERT, NO_DELETE)"
                                 " VALUES ('FATURISTA', NULL, 1, 1)"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA.PERMISSAO_USUARIO (USUARIO, FORM, NO_UPDATE)"
                                 " VALUES ('FATURISTA', 'F_NOTA_FATURADA', 1)"));
  auto user = db_->connect(QStringLiteral("FATURISTA"), QStringLiteral("senha1"));
  EXPECT_EQ(scalar(*user, rights), u"101");
  // The form is set in mixed case while the table holds F_NOTA_FATURADA, so the lookup must not
  // depend on case.
  user->execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_FORM('F_Nota_Faturada'); END;"));
  // The form's row replaces the general row and is not added to it: the general row gives 101 and
  // the form's row 010, while a merge of the two would give 111.
  EXPECT_EQ(scalar(*user, rights), u"010");
  EXPECT_EQ(scalar(*owner_, rights), u"000");
}

// Three cases are compared through one query: the owner and LIVRE have no row in USUARIO_EMPRESA
// and see every company, while RESTRITO has a row for company 2 and sees that one alone. The first
// row given to a user therefore takes companies away instead of adding one.
TEST_F(StandinTest, CompanyPermissionFollowsUsuarioEmpresa) {
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Um')"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Dois')"));
  owner_->execute(QStringLiteral("CREATE USER RESTRITO IDENTIFIED BY senha2"));
  owner_->execute(QStringLiteral("CREATE USER LIVRE IDENTIFIED BY senha3"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('RESTRITO', 2)"));
  // LISTAGG with an ORDER BY folds the permitted companies into one text, so a single comparison
  // shows both missing and surplus companies, in a fixed order.
  const QString list = QStringLiteral(
      "SELECT LISTAGG(CODIGO_EMPRESA, ',') WITHIN GROUP (ORDER BY CODIGO_EMPRESA) FROM ZORDA_FIS.EMPRESA E"
      " WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1");
  auto restrito = db_->connect(QStringLiteral("RESTRITO"), QStringLiteral("senha2"));
  auto livre = db_->connect(QStringLiteral("LIVRE"), QStringLiteral("senha3"));
  EXPECT_EQ(scalar(*owner_, list), u"1,2");
  EXPECT_EQ(scalar(*restrito, list), u"2");
  EXPECT_EQ(scalar(*livre, list), u"1,2");
  // A null company gives 0 and not null, so a test of the form "= 0" also catches it.
  EXPECT_EQ(scalar(*restrito, QStringLiteral("SELECT ZORDA.PERMISSAO_EMPRESA(NULL) FROM DUAL")), u"0");
}

// The mode is a plain 0 or 1 kept by the session. Switching it on and committing in the same block
// must leave it at 1, because package state is not part of the transaction, and the second session
// must go on reading 0.
TEST_F(StandinTest, ReplicationModeIsPerSessionAndSurvivesCommits) {
  auto other = db_->connectOwner();
  const QString modo = QStringLiteral("SELECT ZORDA.PKG_RPL.IS_REPLICATION_MODE FROM DUAL");
  EXPECT_EQ(scalar(*owner_, modo), u"0");
  owner_->execute(QStringLiteral("BEGIN ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE; COMMIT; END;"));
  EXPECT_EQ(scalar(*owner_, modo), u"1");
  EXPECT_EQ(scalar(*other, modo), u"0");
  owner_->execute(QStringLiteral("BEGIN ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"));
  EXPECT_EQ(scalar(*owner_, modo), u"0");
}

// A null column in VIGENCIA_NOTA_TECNICA matches any value. The first row holds for model 55 in
// any company and environment, the second for company 7 in environment H with any model.
TEST_F(StandinTest, TechnicalNoteValidityDates) {
  owner_->execute(QStringLiteral(
      "INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, CODIGO_EMPRESA, MODELO, AMBIENTE, DATA_VIGENCIA)"
      " VALUES ('2020.006', NULL, '55', NULL, TO_DATE('05/04/2021', 'DD/MM/YYYY'))"));
  owner_->execute(QStringLiteral(
      "INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, CODIGO_EMPRESA, MODELO, AMBIENTE, DATA_VIGENCIA)"
      " VALUES ('2020.006', 7, NULL, 'H', TO_DATE('01/02/2021', 'DD/MM/YYYY'))"));
  // Company 7 in H matches both rows and takes the date of its own row, 01/02/2021. In P the
  // second row drops out and 05/04/2021 answers. Model 65 for company 1 fits neither row, and
  // neither does note 2020.005, so both give null.
  const ExprCase casos[] = {
      {"TO_CHAR(ZORDA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 1, '55', '4.00', 'P'), 'DD/MM/YYYY')", "05/04/2021"},
      {"TO_CHAR(ZORDA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 7, '55', '4.00', 'H'), 'DD/MM/YYYY')", "01/02/2021"},
      {"TO_CHAR(ZORDA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 7, '55', '4.00', 'P'), 'DD/MM/YYYY')", "05/04/2021"},
      {"NVL(TO_CHAR(ZORDA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 1, '65', '4.00', 'P')), 'null')", "null"},
      {"NVL(TO_CHAR(ZORDA_PDV.DATAVIGENCIANOTATECNICA('2020.005', 1, '55', '4.00', 'P')), 'null')", "null"},
  };
  // The failing expression is appended to the message, because the cases differ only in their
  // arguments and the two values alone would not tell which one failed.
  for (const ExprCase& c : casos)
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT ") + QLatin1String(c.expression) + QStringLiteral(" FROM DUAL")),
              QString::fromUtf8(c.expected))
        << c.expression;
}

// The rule concerns the carrier's CNPJ, so three notes cover its cases: a carrier with one, a
// carrier without one and no carrier at all.
TEST_F(StandinTest, NfeCancellationAndCarrierRule) {
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
                                 " VALUES (1, 'Com CNPJ', '11.222.333/0001-81')"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (2, 'Sem')"));
  // Note 1 gets carrier 1 and note 2 carrier 2; note 3 binds an empty Value, which stores a null
  // carrier.
  for (int id : {1, 2, 3})
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, SEQUENCIAL_TRANSPORTADORA)"
                                   " VALUES (:i, 'A', :t)"),
                    {{QStringLiteral("I"), ora::Value::integer(id)},
                     {QStringLiteral("T"), id == 3 ? ora::Value() : ora::Value::integer(id)}});
  const QString regra = QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:id); END;");
  EXPECT_NO_THROW(owner_->execute(regra, {{QStringLiteral("ID"), ora::Value::integer(1)}}));
  // A note without a carrier passes: the rule objects to a carrier lacking its CNPJ, not to a
  // missing carrier.
  EXPECT_NO_THROW(owner_->execute(regra, {{QStringLiteral("ID"), ora::Value::integer(3)}}));
  try {
    owner_->execute(regra, {{QStringLiteral("ID"), ora::Value::integer(2)}});
    // Reached only when the call does not throw. ADD_FAILURE records the failure without throwing,
    // so control leaves the try block normally and the cancellation checks below still run.
    ADD_FAILURE() << "carrier without CNPJ passed";
  } catch (const ora::OraError& e) {
    // The code is the bare positive number and the message comes without the ORA-20120 prefix and
    // the stack lines, ready to be shown to a user.
    EXPECT_EQ(e.code(), 20120);
    EXPECT_EQ(e.message(), QStringLiteral("Transportadora 2 sem CNPJ cadastrado! Verifique o cadastro da transportadora da nota."));
  }

  owner_->execute(QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(1, 0, 'Erro na Digitação da Nota Fiscal',"
                                 " '18/12/2026 10:11:12', 1, NULL, NULL); END;"));
  // SITUACAO is still 'A' after the call: CANCELAR_NFE stores the reason, the time and the user
  // but does not change the note's status. The time was passed as text and has to land in the DATE
  // column with its seconds; the user name ZORDA is not among the arguments.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT SITUACAO || '|' || JUSTIFICATIVA_CANCELAMENTO || '|' ||"
                                           " TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') || '|' || USUARIO_CANCELAMENTO"
                                           " FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 1")),
            QStringLiteral("A|Erro na Digitação da Nota Fiscal|18/12/2026 10:11:12|ZORDA"));
  // Note 99 does not exist, and the call must raise an error instead of updating no row in
  // silence.
  EXPECT_THROW(owner_->execute(QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(99, 0, 'x', NULL, 1, NULL, NULL); END;")),
               ora::OraError);
}

// The emission form of a note: its key takes the form's digit and a new check digit; a stored value
// that is no valid key, or a form that is none, is not made into a key.
TEST_F(StandinTest, TheEmissionFormReKeysOnlyAValidKey) {
  // The form is digit 35 of the 44, after state, month, CNPJ, model, series and number. Changing
  // it from 1 to 5 adds 4 times weight 2, that is 8, to the weighted sum. Check digit 3 means rest
  // 8; 8 + 8 = 16 leaves rest 5, and 11 - 5 gives the new digit 6. The second case goes the other
  // way and must restore the first key exactly.
  const struct {
    const char* chave;
    int forma;
    const char* esperada;
  } casos[] = {
      {"35261211222333000181550010000000311000000033", 5, "35261211222333000181550010000000315000000036"},
      {"35261211222333000181550010000000315000000036", 1, "35261211222333000181550010000000311000000033"},
      // A wrong check digit stays wrong: the form does not mend a broken key.
      {"35261211222333000181550010000000311000000031", 5, "35261211222333000181550010000000311000000031"},
      // No form 0: the key keeps its form.
      {"35261211222333000181550010000000311000000033", 0, "35261211222333000181550010000000311000000033"},
  };
  int id = 0;
  for (const auto& c : casos) {
    ++id;
    // FORMA_EMISSAO starts at 1 in every row, also where the key already carries form 5, so the
    // new digit is seen to follow the argument and not the old column value.
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO)"
                                   " VALUES (:i, 'D', 1, :k)"),
                    {{QStringLiteral("I"), ora::Value::integer(id)}, {QStringLiteral("K"), ora::Value::text(QString::fromLatin1(c.chave))}});
    owner_->execute(QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:i, :f, 'SEFAZ fora do ar'); END;"),
                    {{QStringLiteral("I"), ora::Value::integer(id)}, {QStringLiteral("F"), ora::Value::integer(c.forma)}});
    // The column takes the requested form in all four cases, even where the key is left alone: the
    // broken key ends with form 5 beside it, and the last case stores 0.
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT CHAVE_ACESSO || '|' || TO_CHAR(FORMA_EMISSAO) FROM ZORDA_NFE.NOTA_FISCAL"
                                             " WHERE ID_NOTA_FISCAL = %1").arg(id)),
              QString::fromLatin1(c.esperada) + u'|' + QString::number(c.forma))
        << c.chave << ' ' << c.forma;
  }
}

// A receipt here is the group of rows sharing ID_RELACIONAMENTO_RETENCAO_IVA, and the function is
// called with that number, not with the row's own ID. Group 7 has three rows and group 8 one.
TEST_F(StandinTest, TheTitlesOfAnIvaWithholdingReceipt) {
  for (const char* sql : {
           "INSERT INTO ZORDA_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_RELACIONAMENTO_RETENCAO_IVA, NUMERO_TITULO,"
           " SEQUENCIAL_TITULO_PAGAR) VALUES (1, 7, '001-0001234', 11)",
           "INSERT INTO ZORDA_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_RELACIONAMENTO_RETENCAO_IVA, NUMERO_TITULO,"
           " SEQUENCIAL_TITULO_PAGAR) VALUES (2, 7, NULL, 12)",
           // the same title withheld at both rates is listed once
           "INSERT INTO ZORDA_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_RELACIONAMENTO_RETENCAO_IVA, NUMERO_TITULO,"
           " SEQUENCIAL_TITULO_PAGAR) VALUES (3, 7, '001-0001234', 11)",
           "INSERT INTO ZORDA_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_RELACIONAMENTO_RETENCAO_IVA, NUMERO_TITULO)"
           " VALUES (4, 8, '002-9')"})
    owner_->execute(QString::fromUtf8(sql));
  // NVL turns a null list into '-', so that a group without rows gives a visible value to compare.
  const auto titulos = [this](int r) {
    return scalar(*owner_, QStringLiteral("SELECT NVL(ZORDA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(%1), '-')"
                                          " FROM DUAL").arg(r));
  };
  // Row 2 has no NUMERO_TITULO, so its SEQUENCIAL_TITULO_PAGAR, 12, stands in for it. Rows 1 and 3
  // name the same title and give one entry.
  EXPECT_EQ(titulos(7), QStringLiteral("001-0001234, 12"));
  EXPECT_EQ(titulos(8), QStringLiteral("002-9"));
  EXPECT_EQ(titulos(9), QStringLiteral("-"));
}

// Both lookups are made with a key that exists and one that does not. The plate is stored with a
// hyphen and in capitals and must be found from 'abc1d23' as well, so the comparison has to ignore
// case and hyphen.
TEST_F(StandinTest, PlateStateAndIncentiveMap) {
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, UF_PLACA)"
                                 " VALUES (1, 'ABC-1D23', 'MS')"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO, NUMERO_MAPA_INCENTIVO_PRECOCE) VALUES (5, 'MS-2026-17')"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO) VALUES (6)"));
  // Settlement 6 exists without a map number and settlement 7 does not exist. Both expect the same
  // result, so a caller cannot tell the two apart and a missing row must not raise an error.
  const ExprCase casos[] = {
      {"ZORDA_FRO.PKG_EQUIPAMENTO.UF_PLACA('abc1d23')", "MS"},
      {"ZORDA_FRO.PKG_EQUIPAMENTO.UF_PLACA('ABC-1D23')", "MS"},
      {"ZORDA_FRO.PKG_EQUIPAMENTO.UF_PLACA('XYZ9999')", ""},
      {"ZORDA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(5)", "MS-2026-17"},
      {"ZORDA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(6)", ""},
      {"ZORDA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(7)", ""},
  };
  for (const ExprCase& c : casos)
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT NVL(") + QLatin1String(c.expression) + QStringLiteral(", '') FROM DUAL")),
              QString::fromUtf8(c.expected))
        << c.expression;
}


// The discounts of an order's keys: the most specific condition answers, 0 without one.
TEST_F(StandinTest, DiscountConditionsMostSpecificFirst) {
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, DESCONTO_FINANCEIRO,"
                                 " DESCONTO_ESPECIAL_ATE) VALUES (1, 1, 1, 3)"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE, DESCONTO_FINANCEIRO)"
                                 " VALUES (2, 1, 900, 2.5)"));
  // Customer 900 of company 1 fits both conditions and takes 2.5 from its own; customer 901 gets 1
  // from the general one. The chosen condition answers for every discount: 900 gets 0 for
  // DESCONTO_ESPECIAL_ATE, although the general condition holds 3, so a value missing in the
  // specific row is not filled from the wider one. Company 2 has no condition and gets 0.
  const ExprCase casos[] = {
      {"ZORDA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO(1, 7, 900, 1, 1)", "2.5"},
      {"ZORDA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO(1, 7, 901, 1, 1)", "1"},
      {"ZORDA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE(1, 7, 901, 1, 1)", "3"},
      {"ZORDA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE(1, 7, 900, 1, 1)", "0"},
      {"ZORDA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL(2, 7, 900, 1, 1)", "0"},
  };
  for (const ExprCase& c : casos)
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT TO_CHAR(") + QLatin1String(c.expression) + QStringLiteral(") FROM DUAL")),
              QString::fromUtf8(c.expected))
        << c.expression;
}

// Stock for sale: the warehouse's units less the open orders shipping by the date, with the weight of
// the material's product; the quota over the company's warehouses less the day's orders.
TEST_F(StandinTest, StockForSaleAndQuota) {
  // Orders 1 and 2 are open, for 30 and 20 units, and ship in one and in five days; order 3, for
  // 40 units, has status 'C' and must never reduce the stock of 100. The dates are set relative to
  // SYSDATE because the calls below ask relative to it too.
  for (const char* sql :
       {"INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_MATERIAL) VALUES (1, 101, 'Alcatra', 2, 77)",
        "INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Camara', 1)",
        "INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE) VALUES (3, 77, 100)",
        "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, DATA_ENTREGA, SITUACAO) VALUES (1, 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 1, 'A')",
        "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, DATA_ENTREGA, SITUACAO) VALUES (2, 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 5, 'A')",
        "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, DATA_ENTREGA, SITUACAO) VALUES (3, 1, TRUNC(SYSDATE), TRUNC(SYSDATE), 'C')",
        "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 1, 1, 30)",
        "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (2, 2, 1, 20)",
        "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3, 3, 1, 40)"})
    owner_->execute(QString::fromUtf8(sql));
  // Up to the day after tomorrow only order 1 ships: 100 - 30 = 70 units. The product linked to
  // material 77 weighs 2, so the weight is 140.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT S.QTDE_DISPONIVEL_PRODUCAO || '/' || S.PESO_DISPONIVEL_PRODUCAO FROM"
                                           " TABLE(ZORDA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(1, 3, 77, TRUNC(SYSDATE), TRUNC(SYSDATE) + 2)) S")),
            QStringLiteral("70/140"));
  // Nine days ahead takes in order 2 as well: 100 - 30 - 20 = 50. Counting order 3 would give 10.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT S.QUANTIDADE_DISPONIVEL FROM"
                                           " TABLE(ZORDA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(3, 77, TRUNC(SYSDATE), TRUNC(SYSDATE) + 9)) S")),
            QStringLiteral("50"));
  // The quota goes by the issue date, not the delivery date: both open orders were issued today,
  // so both count although order 2 ships in five days, and 50 is left.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT ZORDA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(1, 1, 0, 0, TRUNC(SYSDATE), 0) FROM DUAL")),
            QStringLiteral("50"));
}

// The open, updated and paid values of payable titles, as the payables list reads them per row.
TEST_F(StandinTest, PayableTitleValuesOnADate) {
  owner_->execute(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ABATIMENTO, VALOR_PAGO, DATA_VENCIMENTO, MULTA, MORA_DIARIA)"
      " VALUES (1, 100, 10, 5, TO_DATE('10/01/2026', 'DD/MM/YYYY'), 2, 0.5)"));
  owner_->execute(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, DATA_VENCIMENTO, MULTA, MORA_DIARIA)"
      " VALUES (2, 100, TO_DATE('10/01/2026', 'DD/MM/YYYY'), 1, 1)"));
  owner_->execute(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, DATA_VENCIMENTO, DATA_BAIXA, MULTA)"
      " VALUES (3, 50, TO_DATE('10/01/2026', 'DD/MM/YYYY'), TO_DATE('11/01/2026', 'DD/MM/YYYY'), 7)"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR, DATA)"
                                 " VALUES (1, 2, 30, TO_DATE('15/01/2026 16:00', 'DD/MM/YYYY HH24:MI'))"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR, DATA)"
                                 " VALUES (2, 2, 70, TO_DATE('25/01/2026', 'DD/MM/YYYY'))"));
  // Title 1 has 100 - 10 - 5 = 85 open; ten days late the fine adds 2 and the interest 10 times
  // 0.5, giving 92, while before the due date it stays 85. Title 2 has 70 open after the payment
  // of 30, and 70 + 1 + 10 = 81. From 25/01 both payments count, so nothing is open and no charge
  // is added however late the date is.
  const ExprCase cases[] = {
      // No payments: VALOR_PAGO counts; overdue ten days: fine plus ten days of interest.
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))", "85"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))", "92"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(1, TO_DATE('05/01/2026', 'DD/MM/YYYY'))", "85"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(1, TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1)", "5"},
      // Payments up to the day (its time of day aside).
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(2, TO_DATE('15/01/2026', 'DD/MM/YYYY'))", "70"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(2, TO_DATE('20/01/2026', 'DD/MM/YYYY'))", "81"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(2, TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1)", "30"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(2, TO_DATE('31/01/2026', 'DD/MM/YYYY'))", "0"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(2, TO_DATE('31/01/2026', 'DD/MM/YYYY'), 1)", "100"},
      // Settled: nothing open, no charges.
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(3, TO_DATE('20/01/2026', 'DD/MM/YYYY'))", "0"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(3, TO_DATE('20/01/2026', 'DD/MM/YYYY'))", "0"},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(99, TO_DATE('20/01/2026', 'DD/MM/YYYY'))", ""},
      {"ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(99, TO_DATE('20/01/2026', 'DD/MM/YYYY'))", ""},
  };
  expectFromDual(cases);
  // Once per row of a query, as the list calls them.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT SUM(ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(SEQUENCIAL_TITULO_PAGAR,"
                                           " TO_DATE('20/01/2026', 'DD/MM/YYYY'))) FROM ZORDA_FIN.TITULO_PAGAR")),
            QStringLiteral("173"));
}

// A list of many titles, read in key order and in any other order, gets each title's values as the
// title alone does; a row written inside the statement's block is seen by the next call.
TEST_F(StandinTest, PayableTitleValuesOfAListAreEachTitlesOwn) {
  // One transaction holds all the inserts. It is committed before the first read, so the
  // comparisons below start from stored rows with no transaction of this test open.
  owner_->startTransaction();
  // :K appears many times but is bound once for each title. The remainders give each title its own
  // mix of value, abatement, due date and charges, and every fourth key a settlement date, so
  // values handed to the wrong title are likely to show.
  auto titulo = owner_->prepare(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ABATIMENTO, VALOR_PAGO, DATA_VENCIMENTO, DATA_BAIXA, MULTA,"
      " MORA_DIARIA) VALUES (:K, 100 + MOD(:K, 37), MOD(:K, 3), MOD(:K, 5), TO_DATE('01/01/2026', 'DD/MM/YYYY') + MOD(:K, 40),"
      " CASE WHEN MOD(:K, 4) = 0 THEN TO_DATE('02/01/2026', 'DD/MM/YYYY') END, MOD(:K, 7), MOD(:K, 3) / 2)"));
  auto pagamento = owner_->prepare(QStringLiteral(
      "INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR, DATA)"
      " VALUES (:K, :K, 10 + MOD(:K, 11), TO_DATE('05/01/2026', 'DD/MM/YYYY') + MOD(:K, 30))"));
  for (int k = 1; k <= 700; ++k) {
    if (k % 50 == 0)
      continue;  // gaps in the keys
    titulo->bind(QStringLiteral("K"), ora::Value::integer(k));
    titulo->execute();
    // Every third title gets a payment row; the others rely on VALOR_PAGO. The payment's key
    // equals the title's and so stays at or below 700, which leaves 9001 free for the insert
    // further down.
    if (k % 3 == 0) {
      pagamento->bind(QStringLiteral("K"), ora::Value::integer(k));
      pagamento->execute();
    }
  }
  owner_->commit();
  // arg replaces every %1 at once, so the same text serves with a literal key for one title and
  // with the column name for the whole list. The '-' keeps a null visible between the separators.
  const QString valores = QStringLiteral(
      "NVL(TO_CHAR(ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))), '-') || '|' ||"
      " NVL(TO_CHAR(ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))), '-') || '|' ||"
      " NVL(TO_CHAR(ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1)), '-')");
  // The reference result: each title asked in a statement of its own, where no other title can
  // affect the answer. The other reading orders are measured against this list and against the sum
  // in soma.
  QStringList sozinhos;
  double soma = 0;
  for (int k = 1; k <= 700; ++k) {
    if (k % 50 == 0)
      continue;
    sozinhos << QString::number(k) + u'=' + scalar(*owner_, QStringLiteral("SELECT ") + valores.arg(k) + QStringLiteral(" FROM DUAL"));
    soma += scalar(*owner_, QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))"
                                           " + ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1)"
                                           " FROM DUAL")
                                .arg(k))
                .toDouble();
  }
  // In key order, one statement.
  auto st = owner_->prepare(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, %1 FROM ZORDA_FIN.TITULO_PAGAR ORDER BY 1")
                                .arg(valores.arg(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))));
  // ORDER BY 1 yields the keys in the same rising order as the loop above, which the comparison of
  // the two lists relies on. A skipped or surplus title fails it just as a wrong value does.
  st->execute();
  QStringList lista;
  while (st->next())
    lista << st->value(0).debugText() + u'=' + st->value(1).debugText();
  EXPECT_EQ(lista, sozinhos);
  // Keys asked out of order within one block.
  owner_->execute(QStringLiteral(
      "DECLARE s NUMBER := 0; k NUMBER;\n"
      "BEGIN\n"
      "  FOR i IN 1..700 LOOP\n"
      "    k := MOD(i * 7919, 701);\n"
      "    IF k > 0 AND MOD(k, 50) <> 0 THEN\n"
      "      s := s + ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(k, TO_DATE('20/01/2026', 'DD/MM/YYYY'))\n"
      "             + ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(k, TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1);\n"
      "    END IF;\n"
      "  END LOOP;\n"
      "  UPDATE ZORDA_FIN.TITULO_PAGAR SET VALOR_JUROS = s WHERE SEQUENCIAL_TITULO_PAGAR = 2;\n"
      "END;"));
  // The block visits keys as MOD(i * 7919, 701): 208, 416, 624, 131 and so on. 701 is prime and
  // does not divide 7919, so i from 1 to 700 reaches each key from 1 to 700 exactly once, in
  // scattered order. The same titles are added as in soma, and only the order differs. The total
  // travels back through VALOR_JUROS of title 2.
  EXPECT_DOUBLE_EQ(scalar(*owner_, QStringLiteral("SELECT VALOR_JUROS FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2"))
                       .toDouble(),
                   soma);
  // The first SELECT looks unused, but it makes the function read every title, title 7 included,
  // before the payment is inserted. Without it the second read could not show whether values from
  // before the insert are given again.
  owner_->execute(QStringLiteral(
      "DECLARE a NUMBER; b NUMBER;\n"
      "BEGIN\n"
      "  SELECT SUM(ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, TO_DATE('20/01/2026', 'DD/MM/YYYY'))) INTO a\n"
      "    FROM ZORDA_FIN.TITULO_PAGAR;\n"
      "  INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR, DATA)\n"
      "    VALUES (9001, 7, 1, TO_DATE('06/01/2026', 'DD/MM/YYYY'));\n"
      "  SELECT ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(7, TO_DATE('20/01/2026', 'DD/MM/YYYY')) INTO b FROM DUAL;\n"
      "  UPDATE ZORDA_FIN.TITULO_PAGAR SET OBSERVACAO = TO_CHAR(b) WHERE SEQUENCIAL_TITULO_PAGAR = 1;\n"
      "END;"));
  // Title 7: 107 - 1 abatement - 2 paid before (VALOR_PAGO, no payment rows) = 104; with its first
  // payment row the payments count instead: 107 - 1 - 1.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1")),
            QStringLiteral("105"));
}

// The same comparison for receivables, where money arrives by three ways: the title's own
// settlement fields, bank receipts in TRANSACAO_RECEBIMENTO and rows in RECEBIMENTO_FATURA. The
// type of settlement decides whether an amount counts as received or as cancelled.
TEST_F(StandinTest, ReceivableTitleValuesOfAListAreEachTitlesOwn) {
  owner_->startTransaction();
  // The two types differ in TIPO: 'B' for a bank settlement and 'N' for a cancellation. Titles
  // with a key divisible by 16 are settled with type 1, and those divisible by 8 but not by 16
  // with type 2.
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (1, 'Banco', 'B')"));
  owner_->execute(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (2, 'Cancelamento', 'N')"));
  // Titles open, overdue on the date or not, settled by hand (with either type), with receipts of the
  // bank movement and settlement rows (some of which settle their title through its trigger).
  auto titulo = owner_->prepare(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR, DATA_VENCIMENTO, MULTA, MORA_DIARIA, DATA_BAIXA,"
      " VALOR_RECEBIDO, CODIGO_TIPO_BAIXA) VALUES (:K, 100 + MOD(:K, 37), TO_DATE('01/01/2026', 'DD/MM/YYYY') + MOD(:K, 40),"
      " MOD(:K, 7), MOD(:K, 3) / 2, CASE WHEN MOD(:K, 8) = 0 THEN TO_DATE('02/01/2026', 'DD/MM/YYYY') + MOD(:K, 20) END,"
      " CASE WHEN MOD(:K, 8) = 0 THEN 50 + MOD(:K, 13) ELSE 0 END, CASE WHEN MOD(:K, 8) = 0 THEN 1 + MOD(:K, 16) / 8 END)"));
  auto transacao = owner_->prepare(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TRANSACAO_RECEBIMENTO (ID_TRANSACAO_RECEBIMENTO, ID_TRANSACAO, SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO)"
      " VALUES (:K, 1, :K, 10 + MOD(:K, 11))"));
  // Odd keys get type 2 and even keys type 1. The gross value is 0.25 above the net one, so a
  // result shows which of the two was used: the open value falls by the gross amount, the settled
  // and cancelled values use the net.
  auto fatura = owner_->prepare(QStringLiteral(
      "INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA,"
      " VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (:K, :K, 1 + MOD(:K, 2), 7.25 + MOD(:K, 90), 7 + MOD(:K, 90),"
      " TO_DATE('05/01/2026', 'DD/MM/YYYY') + MOD(:K, 30))"));
  for (int k = 1; k <= 700; ++k) {
    if (k % 50 == 0)
      continue;  // gaps in the keys
    titulo->bind(QStringLiteral("K"), ora::Value::integer(k));
    titulo->execute();
    // Keys divisible by 15 get both a bank receipt and a settlement row, which covers titles paid
    // in two ways; title 45, worked out by hand below, is one of them.
    if (k % 3 == 0) {
      transacao->bind(QStringLiteral("K"), ora::Value::integer(k));
      transacao->execute();
    }
    if (k % 5 == 0) {
      fatura->bind(QStringLiteral("K"), ora::Value::integer(k));
      fatura->execute();
    }
  }
  owner_->commit();
  // Every value, on two days, and the updated value of today.
  const QString valores = QStringLiteral(
      "NVL(TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(%1)), '-') || '|' ||"
      " TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))) || '|' ||"
      " TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(%1, TO_DATE('20/01/2026 15:30', 'DD/MM/YYYY HH24:MI'))) || '|' ||"
      " NVL(TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))), '-') || '|' ||"
      " NVL(TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(%1)), '-') || '|' ||"
      " TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1)) || '|' ||"
      " TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(%1, TO_DATE('10/01/2026', 'DD/MM/YYYY'), 1)) || '|' ||"
      " TO_CHAR(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(%1))");
  QStringList sozinhos;
  for (int k = 1; k <= 700; ++k)
    if (k % 50 != 0)
      sozinhos << QString::number(k) + u'=' + scalar(*owner_, QStringLiteral("SELECT ") + valores.arg(k) + QStringLiteral(" FROM DUAL"));
  // Some cases by hand. Title 1: 101 open, due 02/01, 1 % fine, interest 0.5 a day: on 20/01 1.01
  // fine and 9 interest; nothing received. Title 16: settled by hand on 18/01 (53 received): nothing
  // open, received by 20/01 but not by 10/01. Title 45: 108 less a receipt of 11 and a cancellation
  // row of 52.25 gross (52 net) is 44.75 open, overdue on 20/01 with 3 % fine (1.34) and no interest.
  EXPECT_EQ(sozinhos.at(0), QStringLiteral("1=101|1.01|9|111.01|%1|0|0|0").arg(scalar(*owner_, QStringLiteral(
                                "SELECT TO_CHAR(101 + 1.01 + 0.5 * (TRUNC(SYSDATE) - TO_DATE('02/01/2026', 'DD/MM/YYYY'))) FROM DUAL"))));
  // Below key 50 there are no gaps, so the list index is the key less one. Title 16 was settled on
  // 02/01 plus 16 days, 18/01, for 50 + MOD(16, 13) = 53, with type 1, so its cancelled value is
  // 0.
  EXPECT_EQ(sozinhos.at(15), QStringLiteral("16=0|0|0|0|0|53|0|0"));
  // The settled value of 63 is the receipt of 11 plus the net 52, the same on both days. With
  // MORA_DIARIA 0 the charges do not grow with time, so the updated value without a date equals
  // the one for 20/01.
  EXPECT_EQ(sozinhos.at(44), QStringLiteral("45=44.75|1.34|0|46.09|46.09|63|63|52"));
  // For a key with no title the open and updated values are null, while fine, interest, settled
  // and cancelled values are 0. Callers that add them up need NVL for the first two only, as the
  // sum further down does.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT ") + valores.arg(9999) + QStringLiteral(" FROM DUAL")), QStringLiteral("-|0|0|-|-|0|0|0"));
  // In key order, one statement.
  auto st = owner_->prepare(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, %1 FROM ZORDA_FIN.TITULO_RECEBER ORDER BY 1")
                                .arg(valores.arg(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))));
  st->execute();
  QStringList lista;
  while (st->next())
    lista << st->value(0).debugText() + u'=' + st->value(1).debugText();
  EXPECT_EQ(lista, sozinhos);
  // Keys asked out of order within one statement (each title's own statements): the same sums.
  const QString soma = QStringLiteral(
      "NVL(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(%1), 0) + ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))"
      " + ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'))"
      " + NVL(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY')), 0)"
      " + ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(%1, TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1)"
      " + ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(%1)");
  // The total is taken as text made by the server, so the comparison with the block's result is
  // exact in decimal and no rounding to double comes in.
  const QString emOrdem = scalar(*owner_, QStringLiteral("SELECT TO_CHAR(SUM(%1)) FROM ZORDA_FIN.TITULO_RECEBER")
                                              .arg(soma.arg(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))));
  owner_->execute(QStringLiteral(
                      "DECLARE s NUMBER := 0; k NUMBER;\n"
                      "BEGIN\n"
                      "  FOR i IN 1..700 LOOP\n"
                      "    k := MOD(i * 7919, 701);\n"
                      "    IF k > 0 AND MOD(k, 50) <> 0 THEN\n"
                      "      s := s + %1;\n"
                      "    END IF;\n"
                      "  END LOOP;\n"
                      "  UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = TO_CHAR(s) WHERE SEQUENCIAL_TITULO_RECEBER = 1;\n"
                      "END;")
                      .arg(soma.arg(QStringLiteral("k"))));
  // The block adds the same expression with its variable k in place of the column, visiting the
  // keys in the scattered order used for the payables. Equal totals mean that the order of the
  // calls does not change the values.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")), emOrdem);
  // A receipt written between two reads in one block is seen by the second.
  owner_->execute(QStringLiteral(
      "DECLARE a NUMBER; b NUMBER;\n"
      "BEGIN\n"
      "  SELECT SUM(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER)) INTO a FROM ZORDA_FIN.TITULO_RECEBER;\n"
      "  INSERT INTO ZORDA_FIN.TRANSACAO_RECEBIMENTO (ID_TRANSACAO_RECEBIMENTO, ID_TRANSACAO, SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO)\n"
      "    VALUES (9001, 1, 7, 1);\n"
      "  SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(7) INTO b FROM DUAL;\n"
      "  UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = TO_CHAR(b) WHERE SEQUENCIAL_TITULO_RECEBER = 2;\n"
      "END;"));
  // Title 7 starts clear: 7 is not divisible by 3, 5 or 8, so it has no receipt, settlement row or
  // settlement date, and its open value is 100 + 7.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")),
            QStringLiteral("106"));  // 107, less the new receipt of 1
  // A receipt undone between two reads (back to a savepoint) is no longer seen by the second.
  owner_->execute(QStringLiteral(
      "DECLARE a NUMBER; b NUMBER;\n"
      "BEGIN\n"
      "  SAVEPOINT antes;\n"
      "  INSERT INTO ZORDA_FIN.TRANSACAO_RECEBIMENTO (ID_TRANSACAO_RECEBIMENTO, ID_TRANSACAO, SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO)\n"
      "    VALUES (9002, 1, 7, 5);\n"
      "  SELECT SUM(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER)) INTO a FROM ZORDA_FIN.TITULO_RECEBER;\n"
      "  ROLLBACK TO SAVEPOINT antes;\n"
      "  SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(7) INTO b FROM DUAL;\n"
      "  UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = TO_CHAR(b) WHERE SEQUENCIAL_TITULO_RECEBER = 2;\n"
      "END;"));
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")),
            QStringLiteral("106"));  // not 101: the receipt of 5 was undone
}

// The return file's line check records the same inconsistencies whether the load's orders were read for
// earlier lines of the transaction or not, and sees an item written between two lines.
TEST_F(StandinTest, ReturnFileLinesCheckedAgainstTheLoadsOrders) {
  ora::Session& s = *owner_;
  s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"));
  s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (1, 'Cliente')"));
  s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
  s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (8, 123, 'Cupim')"));
  // The file under check belongs to load 1; load 2 exists so that order 3 can be a real order of
  // another load.
  for (int romaneio : {1, 2})
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (%1, 1)").arg(romaneio));
  for (const auto& [pedido, romaneio] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}})
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                             " SITUACAO) VALUES (%1, 1, 1, %2, 'A')")
                  .arg(pedido)
                  .arg(romaneio));
  s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE)"
                           " VALUES (11, 1, 7, 'B')"));
  s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE)"
                           " VALUES (21, 2, 7, 'B')"));
  // One line of the file as the check receives it, plus a switch for the write that has to happen
  // just before it.
  struct Linha {
    int pedido;
    const char* produto;
    int quantidade;
    bool novoItem;  // order 2's item of product 123 written before the line
  };
  const Linha linhas[] = {{1, "77", 1, false}, {2, "77", 1, false},  {3, "77", 1, false},   {9, "77", 1, false},
                          {1, "123", 1, false}, {1, "77", 0, false}, {2, "123", 1, false}, {2, "123", 1, true},
                          {1, "77", 1, false}};
  const QStringList esperado{QStringLiteral("O|Linha 3: pedido 3 não pertence ao romaneio."),
                             QStringLiteral("O|Linha 4: pedido 9 não pertence ao romaneio."),
                             QStringLiteral("O|Linha 5: produto 123 não pertence ao pedido 1."),
                             QStringLiteral("A|Linha 6: quantidade não informada."),
                             QStringLiteral("O|Linha 7: produto 123 não pertence ao pedido 2.")};
  // The pass in a transaction has to come first. Its rollback removes item 22 and the recorded
  // differences; without that the second pass would insert item 22 again and read the first pass's
  // differences along with its own.
  for (bool transacao : {true, false}) {
    if (transacao) s.startTransaction();
    auto valida = s.prepare(QStringLiteral(
        "BEGIN ZORDA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(p_sequencial_romaneio => 1, p_sequencial_pedido => :p,"
        " p_quantidade_caracteres => 20, p_codigo_produto => :c, p_quantidade => :q, p_peso => 10, p_codigo_barras => 'B',"
        " p_linha => :l, p_quantidade_expedido => 0, p_quantidade_peso => 0, p_quantidade_nota => 0, p_peso_nota => 0,"
        " p_valida_totais => 0, p_valida_total_geral => 0); END;"));
    int numero = 0;
    for (const Linha& l : linhas) {
      if (l.novoItem)
        s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                                 " MODO_EMBARQUE) VALUES (22, 2, 8, 'B')"));
      valida->bind(QStringLiteral("p"), ora::Value::real(l.pedido));
      valida->bind(QStringLiteral("c"), ora::Value::text(QString::fromLatin1(l.produto)));
      valida->bind(QStringLiteral("q"), ora::Value::real(l.quantidade));
      // Counted from 1 before the call, so the number bound here is the one that appears in the
      // "Linha n" texts.
      valida->bind(QStringLiteral("l"), ora::Value::integer(++numero));
      valida->execute();
      // Written after the check, so each line is checked with only the earlier lines of the file
      // in this table, not with itself.
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM (CODIGO_PRODUTO, SEQUENCIAL_PEDIDO) VALUES (:c, :p)"),
                {{QStringLiteral("c"), ora::Value::text(QString::fromLatin1(l.produto))},
                 {QStringLiteral("p"), ora::Value::text(QString::number(l.pedido))}});
    }
    auto st = s.prepare(QStringLiteral("SELECT TIPO || '|' || DESCRICAO FROM ZORDA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = 1"
                                       " ORDER BY ID_ROMANEIO_DIVERGENCIA"));
    st->execute();
    QStringList divergencias;
    while (st->next()) divergencias << st->value(0).debugText();
    EXPECT_EQ(divergencias, esperado) << (transacao ? "in a transaction" : "outside a transaction");
    if (transacao) s.rollback();
  }
}

// A material's average cost in a company at a date: the value over the quantity (the stock-unit
// quantity, else the entry quantity) of its items of the company's invoices entered up to the date and
// not cancelled, to four places; none without items or quantity, or for a null argument.
TEST_F(StandinTest, CustoMedioOfSeveralMaterialsCompaniesAndDates) {
  // The status is kept as finished SQL text, with its quotes or as the word NULL, because it is
  // pasted into the statement. Note 3 is cancelled, note 4 belongs to company 2, and note 5 has a
  // null status, which must count as not cancelled.
  const struct {
    int nota, empresa;
    const char *data, *situacao;
  } notas[] = {{1, 1, "2026-01-10", "'F'"}, {2, 1, "2026-03-05", "'A'"}, {3, 1, "2026-02-01", "'C'"},
               {4, 2, "2026-01-20", "'F'"}, {5, 1, "2026-04-01", "NULL"}};
  for (const auto& n : notas)
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
                                   " DATA_ENTRADA, SITUACAO) VALUES (%1, %2, %1, DATE '%3', %4)")
                        .arg(n.nota)
                        .arg(n.empresa)
                        .arg(QLatin1String(n.data), QLatin1String(n.situacao)));
  // QUANTIDADE is used when it is not null, and QUANTIDADE_UND takes its place only for a null.
  // Item 1 offers 10 and 99 and item 6 offers 0 and 5, so a wrong choice changes the result; item
  // 7 has 0 and null and leaves nothing to divide by.
  const struct {
    int item, nota, material;
    const char *valor, *quantidade, *quantidadeUnd;
  } itens[] = {{1, 1, 11, "100.00", "10", "99"}, {2, 2, 11, "50.00", "NULL", "3"}, {3, 3, 11, "1000.00", "1", "1"},
               {4, 4, 11, "70.00", "7", "7"},    {5, 1, 12, "10.00", "3", "NULL"}, {6, 5, 12, "20.00", "0", "5"},
               {7, 2, 13, "5.00", "0", "NULL"},  {8, 5, 11, "1.00", "1", "1"}};
  for (const auto& i : itens)
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                                   " CODIGO_MATERIAL, VALOR_TOTAL, QUANTIDADE, QUANTIDADE_UND) VALUES (%1, %2, %3, %4, %5, %6)")
                        .arg(i.item)
                        .arg(i.nota)
                        .arg(i.material)
                        .arg(QLatin1String(i.valor), QLatin1String(i.quantidade), QLatin1String(i.quantidadeUnd)));
  // Material 11 costs 100 / 10 = 10 in January, 150 / 13 = 11.5385 with item 2, and 151 / 14 =
  // 10.7857 once item 8 of the note without status comes in. Material 12 goes from 10 / 3 = 3.3333
  // to 30 / 3 = 10: item 6 adds its value of 20 but a quantity of 0, since a zero does not fall
  // back to the 5 beside it.
  const ExprCase cases[] = {
      {"ZORDA_MAT.CUSTO_MEDIO(11, DATE '2026-01-31', 1)", "10"},
      {"ZORDA_MAT.CUSTO_MEDIO(11, DATE '2026-03-05', 1)", "11.5385"},
      {"ZORDA_MAT.CUSTO_MEDIO(11, TO_DATE('2026-03-05 18:00', 'YYYY-MM-DD HH24:MI'), 1)", "11.5385"},
      {"ZORDA_MAT.CUSTO_MEDIO(11, DATE '2026-12-31', 1)", "10.7857"},
      {"ZORDA_MAT.CUSTO_MEDIO(11, DATE '2026-12-31', 2)", "10"},
      {"ZORDA_MAT.CUSTO_MEDIO(11, DATE '2026-01-09', 1)", ""},
      {"ZORDA_MAT.CUSTO_MEDIO(12, DATE '2026-03-31', 1)", "3.3333"},
      {"ZORDA_MAT.CUSTO_MEDIO(12, DATE '2026-12-31', 1)", "10"},
      {"ZORDA_MAT.CUSTO_MEDIO(13, DATE '2026-12-31', 1)", ""},
      {"ZORDA_MAT.CUSTO_MEDIO(14, DATE '2026-12-31', 1)", ""},
      {"ZORDA_MAT.CUSTO_MEDIO(12, DATE '2026-12-31', 2)", ""},
      {"ZORDA_MAT.CUSTO_MEDIO(NULL, DATE '2026-12-31', 1)", ""},
      {"ZORDA_MAT.CUSTO_MEDIO(11, NULL, 1)", ""},
      {"ZORDA_MAT.CUSTO_MEDIO(11, DATE '2026-12-31', NULL)", ""},
  };
  expectFromDual(cases);
  // Every item of an invoice in one statement, each row its material's cost.
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT LISTAGG(I.CODIGO_MATERIAL || ':' || ZORDA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL,"
                                           " DATE '2026-12-31', N.CODIGO_EMPRESA), ' ') WITHIN GROUP (ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)"
                                           " FROM ZORDA_MAT.ITEM_ENTRADA I JOIN ZORDA_MAT.NOTA_ENTRADA N"
                                           " ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (1, 2)")),
            u"11:10.7857 11:10.7857 12:10 13:");
}

}  // namespace

// The access key's check digit: modulus 11 with weights 2 to 9 from the right, 0 when the rest is
// 0 or 1; the manual's own example ends in 5.
TEST(DigitoChaveAcesso, ModulusElevenAsTheManualSays) {
  // The last four bases differ only in the final digit, which has weight 2. With 0 there the rest
  // is 9 and the digit 11 - 9 = 2. A 1 adds 2 and gives rest 0, a 6 adds 12 and gives rest 10, a 7
  // adds 14 and gives rest 1. For rests 0 and 1 the subtraction would give 11 and 10, which do not
  // fit in one digit, so 0 is used.
  const struct {
    const char* base;
    char digito;
  } casos[] = {
      {"5206043300991100250655012000000780026730161", '5'},  // the manual's example key
      {"3526121234567800019555001000001234100001001", '0'},  // rest 0
      {"3526121234567800019555001000001234100001007", '0'},  // rest 1
      {"3526121234567800019555001000001234100001006", '1'},  // rest 10
      {"3526121234567800019555001000001234100001000", '2'},  // rest 9
  };
  // The function takes the 43 digits before the check digit and returns the 44th as a character,
  // so it is compared with a QChar and not with a number.
  for (const auto& c : casos)
    EXPECT_EQ(zorda::rotinas::DigitoChaveAcesso(QString::fromLatin1(c.base)), QChar::fromLatin1(c.digito)) << c.base;
}
