// The own freight bills' package: the CT-e numbers of a company, the bill's invoice and titles with
// their undoing, and the refusals that leave nothing written.
#include "database/tests/testdb.h"
#include "platform/engine/oraerror.h"

using zorda::database::testing::SchemaTest;

namespace {

class FreteCtrcStandinTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    for (const char* sql : {
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa')",
             "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (1, 'Remetente')",
             "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (2, 'Destinatario')",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE) VALUES (20, 'Destinatario', 2)",
             "INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, ESPECIE_NOTA_FRETE, SERIE_NOTA_FRETE, FORNECEDOR_TITULO_FRETE)"
             " VALUES (1, 'CTR', 'U', 900)",
             "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (31, 'Fretes a pagar')",
             "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (32, 'Fretes a receber')",
             "INSERT INTO ZORDA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, QUEMPAGA, ID_ENTIDADE_REMETENTE,"
             " ID_ENTIDADE_DESTINATARIO, VALOR_TOTAL, SITUACAO) VALUES (5, 1, 41, 1, 1, 2, 250, 'P')",
         })
      owner_->execute(QString::fromUtf8(sql));
  }
  QString q(const char* sql) { return scalar(*owner_, QString::fromUtf8(sql)); }
  void geraNota(const char* pagar, const char* especie, const char* receber) {
    owner_->execute(QStringLiteral("BEGIN ZORDA_PEC.PKG_FRETE_CTRC.GERA_NOTA(5, 0, 'obs', SYSDATE + 10, 0, '%2', SYSDATE + 20,"
                                   " 'obs r', %3, %1); END;")
                        .arg(QLatin1String(pagar), QLatin1String(especie), QLatin1String(receber)));
  }
};

TEST_F(FreteCtrcStandinTest, CteNumbersFollowTheCompanysBillsAndAreNeverGivenTwice) {
  EXPECT_EQ(q("SELECT ZORDA_MAT.GERAR_NUMERO_CTE(1) FROM DUAL"), u"42");
  EXPECT_EQ(q("SELECT ZORDA_MAT.GERAR_NUMERO_CTE(1) FROM DUAL"), u"43");
  EXPECT_EQ(q("SELECT ZORDA_MAT.GERAR_NUMERO_CTE(2) FROM DUAL"), u"1");
  owner_->execute(QStringLiteral("UPDATE ZORDA_PEC.FRETE_CTRC SET NUMERO_CTRC = 90"));
  EXPECT_EQ(q("SELECT ZORDA_MAT.GERAR_NUMERO_CTE(1) FROM DUAL"), u"91");
}

TEST_F(FreteCtrcStandinTest, TheInvoiceAndTitlesFollowTheArgumentsAndAreUndone) {
  // Both sides zero: the invoice alone.
  geraNota("0", "0", "0");
  EXPECT_EQ(q("SELECT N.NOTA_SAIDA || ':' || N.ESPECIE || ':' || N.SERIE || ':' || N.VALOR_TOTAL || ':' || N.CODIGO_CLIENTE"
              " FROM ZORDA_MAT.NOTA_SAIDA N, ZORDA_PEC.FRETE_CTRC F WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_FRETE"),
            u"41:CTR:U:250:20");
  EXPECT_EQ(q("SELECT (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR) || '/' || (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER)"
              " FROM DUAL"),
            u"0/0");
  // A second generation of the same bill is refused.
  EXPECT_THROW(geraNota("0", "0", "0"), ora::OraError);
  owner_->execute(QStringLiteral("BEGIN ZORDA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(5); END;"));
  EXPECT_EQ(q("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA"), u"0");
  // Both titles; an unknown account writes nothing.
  EXPECT_THROW(geraNota("77", "1", "32"), ora::OraError);
  EXPECT_EQ(q("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA"), u"0");
  geraNota("31", "1", "32");
  EXPECT_EQ(q("SELECT CODIGO_FORNECEDOR || ':' || VALOR || ':' || CODIGO_EMPENHO || ':' || DOCUMENTO || ':' ||"
              " (TRUNC(DATA_VENCIMENTO) - TRUNC(SYSDATE)) FROM ZORDA_FIN.TITULO_PAGAR"),
            u"900:250:31:CTRC 41:10");
  EXPECT_EQ(q("SELECT CODIGO_CLIENTE || ':' || VALOR || ':' || CODIGO_EMPENHO || ':' || ID_ESPECIE_COBRANCA || ':' || OBSERVACAO"
              " || ':' || (TRUNC(DATA_VENCIMENTO) - TRUNC(SYSDATE)) FROM ZORDA_FIN.TITULO_RECEBER"),
            u"20:250:32:1:obs r:20");
  owner_->execute(QStringLiteral("BEGIN ZORDA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(5); END;"));
  EXPECT_EQ(q("SELECT (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR) || '/' || (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER) || '/'"
              " || (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA) || '/' || NVL(TO_CHAR(SEQUENCIAL_NOTA_FRETE), '-')"
              " FROM ZORDA_PEC.FRETE_CTRC"),
            u"0/0/0/-");
  owner_->execute(QStringLiteral("BEGIN ZORDA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE(5); END;"));
  EXPECT_EQ(q("SELECT SITUACAO FROM ZORDA_PEC.FRETE_CTRC"), u"C");
  EXPECT_THROW(owner_->execute(QStringLiteral("BEGIN ZORDA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE(6); END;")), ora::OraError);
  EXPECT_EQ(q("SELECT LISTAGG(ROTINA, ',') WITHIN GROUP (ORDER BY ID_FRETE_CTRC_CHAMADA) FROM ZORDA_PEC.FRETE_CTRC_CHAMADA"),
            u"GERA_NOTA,DESFAZER_NOTA,GERA_NOTA,DESFAZER_NOTA,CANCELA_FRETE");
}

}  // namespace
