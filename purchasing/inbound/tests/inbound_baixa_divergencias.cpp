// The release of an invoice's advisory divergences: physical-reception divergences refused under the
// second stock-control version, the second login of a permitted user, the justification (an empty
// one refused), the invoice closed with the releasing user and date, the workflow request instead
// when the company releases by workflow; and the reimbursement a check computes.
#include "framework/services/U_Login_Confirmacao.h"
#include "inboundtest.h"
#include "platform/data/connectionregistry.h"
#include "purchasing/inbound/U_Consulta_Divergencia_Baixar.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class BaixaDivergenciasTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, PERMITE_BAIXAR_DIVERGENCIA_NE) VALUES (1, 0)");
    nota(1, {QStringLiteral("SITUACAO='V'")});
  }
  TF_Nota_Entrada_Detalhe_Novo* abre() {
    abreLista();
    posiciona(1);
    preparaEditor();
    return editor();
  }
  // The justification dialog: first OK with nothing typed, then the text.
  void justifica(ScriptedMessages& script, const QString& texto) {
    script.expectModal(QStringLiteral("TF_Consulta_Divergencia_Baixar"), [&script, texto](TForm& f) {
      auto& j = static_cast<TF_Consulta_Divergencia_Baixar&>(f);
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Justificativa inválida !"));
      j.B_OK->Click();
      EXPECT_EQ(f.ModalResult(), 0);
      j.Memo1->setText(texto);
      j.B_OK->Click();
    });
  }
};

TEST_F(BaixaDivergenciasTest, RecepcaoFisicaRecusadaNaVersaoDois) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET VERSAO_CONTROLE_ESTOQUE = 2");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO,"
       " TIPO_DIVERGENCIA) VALUES (1, 1, 'A', 'P', 'RF')");
  TF_Nota_Entrada_Detalhe_Novo* d = abre();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Não é possível baixar divergências do tipo Recepção Física."));
  d->b_baixarClick(d->b_baixar);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(coluna(1, "SITUACAO"), QStringLiteral("V"));
}

// A justified release closes the invoice with the user and date of the database; the editor locks.
TEST_F(BaixaDivergenciasTest, BaixaJustificadaFechaANota) {
  TF_Nota_Entrada_Detalhe_Novo* d = abre();
  ScriptedMessages script;
  justifica(script, QStringLiteral("Diferença de arredondamento aceita pelo comprador"));
  d->b_baixarClick(d->b_baixar);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar("SELECT SITUACAO || '/' || USUARIO_BAIXA_DIVERGENCIA || '/' || NVL2(DATA_BAIXA_DIVERGENCIA, 'data', '-') || '/' ||"
                   " JUSTIFICATIVA_BAIXA_DIVERGEN FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            scalar("SELECT 'F/' || USER || '/data/' FROM DUAL") + QString::fromUtf8("Diferença de arredondamento aceita pelo comprador"));
  EXPECT_EQ(d->Tipo_Operacao, QStringLiteral("I"));
}

// By workflow: the justification goes with an approval request; the invoice stays advisory.
TEST_F(BaixaDivergenciasTest, PeloWorkflowPedeAprovacao) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 100, VALOR_TOTAL = 100 WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL) VALUES (1, 1, 90)");
  TF_Nota_Entrada_Detalhe_Novo* d = abre();
  ScriptedMessages script;
  justifica(script, QStringLiteral("Itens conferidos"));
  d->b_baixarClick(d->b_baixar);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar("SELECT SITUACAO || '/' || NVL2(DATA, 'data', '-') FROM ZORDA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"),
            QStringLiteral("P/data"));
  EXPECT_EQ(coluna(1, "JUSTIFICATIVA_BAIXA_DIVERGEN"), QStringLiteral("Itens conferidos"));
  EXPECT_EQ(coluna(1, "SITUACAO"), QStringLiteral("V"));
}

// The company asks for a second login: a valid login of a user outside its list is refused, and the
// invoice is not released.
TEST_F(BaixaDivergenciasTest, SegundoLoginForaDaListaRecusado) {
  exec("UPDATE ZORDA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1");
  exec(QStringLiteral("CREATE USER COMPRADOR IDENTIFIED BY \"compra1\""));
  exec(QStringLiteral("GRANT CREATE SESSION TO COMPRADOR"));
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  TF_Nota_Entrada_Detalhe_Novo* d = abre();
  const auto login = [](ScriptedMessages& s) {
    s.expectModal(QStringLiteral("TF_Login_Confirmacao"), [](TForm& f) {
      auto& l = static_cast<zorda::framework::services::TF_Login_Confirmacao&>(f);
      l.Usuario->setText(QStringLiteral("comprador"));
      l.Senha->setText(QStringLiteral("compra1"));
      l.B_OK->Click();
    });
  };
  {
    ScriptedMessages script;
    login(script);
    script.expectMessage(TMsgDlgType::mtWarning,
                         QString::fromUtf8("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, "
                                           "aba Compras, sub-aba Usuários!"));
    d->b_baixarClick(d->b_baixar);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(coluna(1, "SITUACAO"), QStringLiteral("V"));
  // In the list: the release goes on.
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (CODIGO_EMPRESA, USUARIO) VALUES (1, 'COMPRADOR')");
  {
    ScriptedMessages script;
    login(script);
    justifica(script, QStringLiteral("Liberado pelo comprador"));
    d->b_baixarClick(d->b_baixar);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(coluna(1, "SITUACAO"), QStringLiteral("F"));
}

// The second user's connection serves the check only: the login is confirmed on it, then it is closed
// and its password gone from every connection before the release goes on.
TEST_F(BaixaDivergenciasTest, SegundoLoginFechaAConexao) {
  exec("UPDATE ZORDA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1");
  exec(QStringLiteral("CREATE USER COMPRADOR IDENTIFIED BY \"compra1\""));
  exec(QStringLiteral("GRANT CREATE SESSION TO COMPRADOR"));
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (CODIGO_EMPRESA, USUARIO) VALUES (1, 'COMPRADOR')");
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  TF_Nota_Entrada_Detalhe_Novo* d = abre();
  const auto conexoesDoComprador = [] {
    int n = 0;
    for (zorda::data::Connection* c : zorda::data::ConnectionRegistry::instance().connections())
      if ((c->isOpen() && c->param(QStringLiteral("USER NAME")).compare(QStringLiteral("comprador"), Qt::CaseInsensitive) == 0) ||
          c->param(QStringLiteral("PASSWORD")) == QStringLiteral("compra1"))
        ++n;
    return n;
  };
  bool abertaNoLogin = false;
  int depoisDoLogin = -1;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Login_Confirmacao"), [&](TForm& f) {
      auto& l = static_cast<zorda::framework::services::TF_Login_Confirmacao&>(f);
      l.Usuario->setText(QStringLiteral("comprador"));
      l.Senha->setText(QStringLiteral("compra1"));
      l.B_OK->Click();
      abertaNoLogin = l.conectou;
    });
    script.expectModal(QStringLiteral("TF_Consulta_Divergencia_Baixar"), [&](TForm& f) {
      depoisDoLogin = conexoesDoComprador();
      auto& j = static_cast<TF_Consulta_Divergencia_Baixar&>(f);
      j.Memo1->setText(QStringLiteral("Liberado pelo comprador"));
      j.B_OK->Click();
    });
    d->b_baixarClick(d->b_baixar);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(abertaNoLogin);
  EXPECT_EQ(depoisDoLogin, 0);
  EXPECT_EQ(conexoesDoComprador(), 0);
  EXPECT_EQ(coluna(1, "SITUACAO"), QStringLiteral("F"));
}

// Mode "P": the reimbursement of an advance surplus is asked while none is set; "N" sets none.
TEST_F(BaixaDivergenciasTest, RessarcimentoDoAdiantamento) {
  exec("UPDATE ZORDA_MAT.PARAMETRO_MATERIAIS SET RESSARCIMENTO_AUTOMATICO = 'P'");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 100, VALOR_TOTAL = 100"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR,"
       " DATA_VENCIMENTO, ORIGEM, DATA_BAIXA) VALUES (72, 1, 1, 10, 150, TRUNC(SYSDATE), 'A', TRUNC(SYSDATE))");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, VALOR_PAGO)"
       " VALUES (1, 72, 10, 100)");
  TF_Nota_Entrada_Detalhe_Novo* d = abre();
  EXPECT_EQ(d->V_Ressarcimento_Automatico, QStringLiteral("P"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("O(s) adiantamentos(s) selecionados(s) de (R$ 150,00) ultrapassam o Valor do Acerto (R$ 100,00), "
                                        "restando um Saldo a Compensar de (R$ 50,00).  Deseja gerar um ressarcimento neste valor?"),
                         mrYes);
    d->CalculaRessarcimento();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_DOUBLE_EQ(q().fieldByName(QStringLiteral("VALOR_RESSARCIMENTO")).asFloat(), 50);
  // Set already: computed again without asking.
  d->CalculaRessarcimento();
  EXPECT_DOUBLE_EQ(q().fieldByName(QStringLiteral("VALOR_RESSARCIMENTO")).asFloat(), 50);
  d->V_Ressarcimento_Automatico = QStringLiteral("N");
  d->CalculaRessarcimento();
  EXPECT_DOUBLE_EQ(q().fieldByName(QStringLiteral("VALOR_RESSARCIMENTO")).asFloat(), 0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
