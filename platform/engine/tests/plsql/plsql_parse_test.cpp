// Compiling blocks: what is accepted, the errors a malformed block gives, and the host binds found.

#include "platform/engine/oraerror.h"
#include "platform/engine/plsql.h"

#include <gtest/gtest.h>

using namespace ora;

namespace {

QString compileError(const QString& block) {
  try {
    PlsqlInterpreter::compile(block);
  } catch (const OraError& e) {
    return e.text();
  }
  return QString();
}

TEST(PlsqlParse, AcceptsTheBlocksTheSystemRuns) {
  const char* const blocks[] = {
      "BEGIN ZORDA.SET_NLS_PARAMETERS; END;",
      "BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(:empresa); END;",
      "begin\n begin\n  insert into ZORDA.LOG_ZORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
      "    values (USER, sysdate, :form, :action, :log ); \n  commit;\n EXCEPTION WHEN others THEN\n   null;\n"
      " end;\nend;",
      "BEGIN /*PRG# 4405*/ \n ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); \nEND;",
      "Begin \nlock table zorda_mat.nota_saida_sequencia in exclusive mode; \nEnd; ",
      "DECLARE\n  v_total NUMBER(15,2) := 0;\n  v_nome  VARCHAR2(40);\n  c_max CONSTANT PLS_INTEGER := 10;\n"
      "  CURSOR c(p_empresa NUMBER) IS SELECT codigo, nome FROM t WHERE empresa = p_empresa;\n"
      "  e_falha EXCEPTION;\n  PRAGMA EXCEPTION_INIT(e_falha, -20001);\n"
      "  FUNCTION dobro(x IN NUMBER) RETURN NUMBER IS BEGIN RETURN x * 2; END;\n"
      "  PROCEDURE zera(x OUT NUMBER) IS BEGIN x := 0; END zera;\n"
      "BEGIN\n  <<externo>>\n  FOR r IN c(1) LOOP\n    v_total := v_total + dobro(r.codigo);\n"
      "    EXIT externo WHEN c%ROWCOUNT >= c_max;\n  END LOOP externo;\n"
      "  FOR i IN REVERSE 1 .. 3 LOOP NULL; END LOOP;\n  WHILE v_total > 100 LOOP v_total := v_total / 2; END LOOP;\n"
      "  CASE WHEN v_total IS NULL THEN zera(v_total); ELSE NULL; END CASE;\n"
      "  IF SQL%ROWCOUNT = 0 THEN NULL; ELSIF v_total BETWEEN 1 AND 2 THEN NULL; ELSE v_nome := 'x'; END IF;\n"
      "  SELECT nome INTO v_nome FROM t WHERE ROWNUM = 1;\n"
      "  EXECUTE IMMEDIATE 'UPDATE t SET nome = :1' USING v_nome;\n"
      "  :saida := CASE v_total WHEN 0 THEN 'zero' ELSE 'mais' END;\n"
      "EXCEPTION\n  WHEN e_falha THEN RAISE;\n  WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN :saida := SQLERRM;\n"
      "  WHEN OTHERS THEN RAISE_APPLICATION_ERROR(-20002, 'erro: ' || SQLCODE);\nEND;\n/\n",
  };
  for (const char* b : blocks) {
    EXPECT_EQ(compileError(QString::fromUtf8(b)), QString()) << b;
  }
}

TEST(PlsqlParse, MalformedBlocksGiveTheirPosition) {
  struct Case {
    const char* block;
    const char* errorStart;
  };
  const Case cases[] = {
      {"BEGIN END;", "ORA-06550: line 1, column 7:\nPLS-00103: Encountered the symbol \"END\" when expecting one of the following:"},
      {"BEGIN NULL END;", "ORA-06550: line 1, column 12:\nPLS-00103: Encountered the symbol \"END\""},
      {"BEGIN NULL;", "ORA-06550: line 1, column 12:\nPLS-00103: Encountered the symbol \"end-of-file\""},
      {"BEGIN NULL; END", "ORA-06550: line 1, column 16:\nPLS-00103: Encountered the symbol \"end-of-file\""},
      {"BEGIN\n  :x := ;\nEND;", "ORA-06550: line 2, column 9:\nPLS-00103: Encountered the symbol \";\""},
      {"BEGIN IF 1 = 1 NULL; END IF; END;", "ORA-06550: line 1, column 20:\nPLS-00103: Encountered the symbol \";\""},
      {"BEGIN LOOP NULL; END; END;", "ORA-06550: line 1, column 21:\nPLS-00103: Encountered the symbol \";\""},
      {"DECLARE x NUMBER; BEGIN y := 1; END;", "ORA-06550: line 1, column 25:\nPLS-00201: identifier 'Y' must be declared"},
      {"DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;", "ORA-06550: line 1, column 39:\nPLS-00363: expression 'C' cannot be used as an assignment target"},
      {"BEGIN RAISE; END;", "ORA-06550: line 1, column 7:\nPLS-00367"},
      {"BEGIN RAISE e_nada; END;", "ORA-06550: line 1, column 13:\nPLS-00201: identifier 'E_NADA' must be declared"},
      {"BEGIN SELECT 1 FROM DUAL; END;", "ORA-06550: line 1, column 7:\nPLS-00428: an INTO clause is expected in this SELECT statement"},
      {"BEGIN EXIT; END;", "ORA-06550: line 1, column 7:\nPLS-00376"},
      {"BEGIN NULL; EXCEPTION WHEN nada THEN NULL; END;", "ORA-06550: line 1, column 28:\nPLS-00201: identifier 'NADA' must be declared"},
      {"DECLARE TYPE t IS TABLE OF NUMBER; BEGIN NULL; END;", "ORA-06550: line 1, column 9:\nPLS-00999: implementation restriction"},
      {"BEGIN :x := 'abc; END;", "ORA-01756: quoted string not properly terminated"},
      {"DECLARE x NUMBER; x VARCHAR2(1); BEGIN NULL; END;", "ORA-06550: line 1, column 19:\nPLS-00371"},
      {"BEGIN NULL; END; garbage", "ORA-06550: line 1, column 18:\nPLS-00103: Encountered the symbol \"GARBAGE\""},
  };
  for (const Case& c : cases) {
    const QString err = compileError(QString::fromUtf8(c.block));
    EXPECT_TRUE(err.startsWith(QString::fromUtf8(c.errorStart))) << c.block << "\n got: " << err.toStdString();
  }
}

TEST(PlsqlParse, DeepNestingIsAnErrorNotACrash) {
  QString deep;
  for (int i = 0; i < 5000; ++i) deep += QStringLiteral("BEGIN ");
  EXPECT_TRUE(compileError(deep).startsWith(QStringLiteral("ORA-06550"))) << compileError(deep).toStdString();
  QString parens = QStringLiteral("BEGIN :x := ");
  for (int i = 0; i < 5000; ++i) parens += QStringLiteral("(");
  EXPECT_TRUE(compileError(parens).startsWith(QStringLiteral("ORA-06550")));
}

TEST(PlsqlParse, HostBindsInOrderOfFirstAppearance) {
  auto block = PlsqlInterpreter::compile(
      QStringLiteral("BEGIN :b := :a + :B; UPDATE t SET x = :c WHERE y = :a; END;"));
  EXPECT_EQ(PlsqlInterpreter::parameterNames(*block),
            (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
}

TEST(PlsqlParse, SameTextCompiledOnce) {
  const QString text = QStringLiteral("BEGIN :x := 1; END;");
  EXPECT_EQ(PlsqlInterpreter::compile(text).get(), PlsqlInterpreter::compile(text).get());
}

}  // namespace
