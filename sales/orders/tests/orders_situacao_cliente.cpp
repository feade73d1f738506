// The client's situation panel: the limit per day with the day's other orders, the network column of
// a branch, the snapshot without a row in red, the request button's two flags and the refusals of
// the screens not installed; the order package's load positions, move, cancellation and commission.
#include "sales/returns/U_HistoricoTransacaoPagamento.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "sales/orders/tests/orderstest.h"

#include "platform/engine/oraerror.h"

#include <QApplication>

using zorda::data::DataSetState;

namespace {

class SituacaoCliente : public OrdersTest {
 protected:
  // Order 1 of the client, emitted today, with a total of 300; other orders of the day worth `outros`.
  void diaDoCliente(double limite, double outros, const char* tipoLimite = "D") {
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_PEDIDO = %1, TIPO_LIMITE_PEDIDO = '%2' WHERE CODIGO_CLIENTE = 900")
             .arg(limite)
             .arg(QLatin1String(tipoLimite)));
    pedido(1);
    item(1, 1, {"QUANTIDADE=60", "VALOR_UNITARIO=5"});
    if (outros > 0) {
      pedido(2);
      item(2, 2, {"QUANTIDADE=1", QStringLiteral("VALOR_UNITARIO=%1").arg(outros)});
    }
    pedido(3, {"SITUACAO='C'"});  // cancelled: not counted
    item(3, 3, {"QUANTIDADE=1", "VALOR_UNITARIO=5000"});
    pedido(4, {"DATA_EMISSAO=TRUNC(SYSDATE) - 1"});  // another day
    item(4, 4, {"QUANTIDADE=1", "VALOR_UNITARIO=5000"});
    criaLista();
    abreLista(1);
    abreEditor();
  }
};

}  // namespace

TEST_F(SituacaoCliente, LimitePorDia) {
  struct Caso {
    const char* nome;
    double limite, outros, pendente;
    bool ultrapassa;
  };
  const Caso casos[] = {
      {"OutrosPedidosMaisOPedidoMaisPendente", 1000, 600, 150, true},  // 300 + 150 > 400
      {"CabeNoQueResta", 1000, 600, 100, false},                       // 400 = 400: not exceeded
      {"DiaJaEsgotado", 1000, 1000, 0, true},                          // nothing left: no order grows
      {"SemLimite", 0, 600, 150, false},
      {"LimiteNegativoSemLimite", -1, 600, 150, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    diaDoCliente(c.limite, c.outros);
    EXPECT_EQ(detalhe->Label20->Caption(), QStringLiteral("Limite p/ Dia"));
    EXPECT_DOUBLE_EQ(lista->MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 300.0);
    EXPECT_EQ(detalhe->UltrapassouLimiteDia(zorda::data::Currency::fromNumber(c.pendente)), c.ultrapassa);
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
    exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");
    exec("DELETE FROM ZORDA_VEN.PEDIDO");
  }
}

// Only orders in a situation other than "C" count for the day: one without a situation does not.
TEST_F(SituacaoCliente, LimitePorDiaSemSituacaoNaoConta) {
  diaDoCliente(1000, 0);
  pedido(5, {"SITUACAO=NULL"});
  item(5, 5, {"QUANTIDADE=1", "VALOR_UNITARIO=600"});
  EXPECT_FALSE(detalhe->UltrapassouLimiteDia(zorda::data::Currency::fromInteger(150)));  // 300 + 150 within 1000
  EXPECT_TRUE(detalhe->UltrapassouLimiteDia(zorda::data::Currency::fromInteger(701)));   // 300 + 701 above 1000
}

// A branch with a head office shows the network column (the head office's limit) and its day total
// sums the network's orders; IGNORAR_LIMITE_CREDITO_MATRIZ keeps the client column.
TEST_F(SituacaoCliente, ColunaDaRede) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET CGC = '11.111.111/0002-72', CGC_MATRIZ = '11.111.111/0001-91', LIMITE_PEDIDO = 0,"
       " TIPO_LIMITE_PEDIDO = 'D' WHERE CODIGO_CLIENTE = 900");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC, LIMITE_PEDIDO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES"
       " (901, 'Matriz', '11.111.111/0001-91', 700, 1)");
  pedido(1);
  item(1, 1, {"QUANTIDADE=60", "VALOR_UNITARIO=5"});
  pedido(2, {"CODIGO_CLIENTE=901"});  // the head office's own order of the day
  item(2, 2, {"QUANTIDADE=1", "VALOR_UNITARIO=300"});
  criaLista();
  abreLista(1);
  abreEditor();
  EXPECT_FALSE(detalhe->dbLimitePedidoR->isHidden());
  EXPECT_TRUE(detalhe->dbLimitePedidoC->isHidden());
  EXPECT_FALSE(detalhe->dbDebitoC->isHidden());  // the client's debit stays
  EXPECT_EQ(detalhe->dbLimitePedidoR->Caption(), QStringLiteral("700,00"));
  EXPECT_TRUE(detalhe->ckbDistribuicaoRede->isEnabled());
  // 700 - 300 = 400 left: 300 + 100 fits, 300 + 101 does not.
  EXPECT_FALSE(detalhe->UltrapassouLimiteDia(zorda::data::Currency::fromInteger(100)));
  EXPECT_TRUE(detalhe->UltrapassouLimiteDia(zorda::data::Currency::fromInteger(101)));
  lista->MainTable->cancel();
  detalhe->Free();
  detalhe = nullptr;
  lista->Free();
  lista = nullptr;
  exec("UPDATE ZORDA_FIN.CLIENTE SET IGNORAR_LIMITE_CREDITO_MATRIZ = 1 WHERE CODIGO_CLIENTE = 900");
  criaLista();
  abreLista(1);
  abreEditor();
  EXPECT_TRUE(detalhe->dbLimitePedidoR->isHidden());
  EXPECT_FALSE(detalhe->dbLimitePedidoC->isHidden());
  EXPECT_FALSE(detalhe->ckbDistribuicaoRede->isChecked());
}

TEST_F(SituacaoCliente, InstantaneoSemLinhaEmVermelho) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1");
  exec("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_CREDITO = 5000 WHERE CODIGO_CLIENTE = 900");
  pedido(1);
  criaLista();
  abreLista(1);
  abreEditor();
  detalhe->pausa = [](int) {};
  // The snapshot procedure writes one: take it away to see the panel without one.
  exec("DELETE FROM ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL");
  detalhe->AtualizaSituacaoCliente();
  EXPECT_EQ(detalhe->dbObsAtualizacaoLimiteCredito->Text(), QStringLiteral("LIMITE DESATUALIZADO!!!"));
  EXPECT_EQ(detalhe->dbObsAtualizacaoLimiteCredito->palette().color(QPalette::Text), QColor(Qt::red));
  EXPECT_FALSE(detalhe->dbObsAtualizacaoLimiteCredito->isHidden());
  EXPECT_FALSE(detalhe->btnAtualizaLimiteCredito->isHidden());
  EXPECT_EQ(detalhe->dbLimiteCreditoC->Caption(), QStringLiteral("0,00"));
  EXPECT_EQ(detalhe->dbSaldoC->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// "Atualizar Situação do Cliente": asked first; a second refresh of the same client asks again and
// runs the snapshot procedure only on Yes.
TEST_F(SituacaoCliente, AtualizarSituacaoPerguntaAntes) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1");
  pedido(1);
  criaLista();
  abreLista(1);
  abreEditor();
  detalhe->pausa = [](int) {};
  const QString sincroniza = QString::fromUtf8("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?");
  const QString denovo =
      QString::fromUtf8("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?");
  const QString snapshots = QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL");
  const QString antes = scalar(snapshots);
  ScriptedMessages msgs;
  msgs.expectMessage(sincroniza, mrNo);
  detalhe->btnAtualizaLimiteCredito->Click();
  msgs.expectMessage(sincroniza, mrYes).expectMessage(denovo, mrNo);
  detalhe->btnAtualizaLimiteCredito->Click();
  EXPECT_EQ(scalar(snapshots), antes);  // the snapshot reread, the procedure not run
  msgs.expectMessage(sincroniza, mrYes).expectMessage(denovo, mrYes);
  detalhe->btnAtualizaLimiteCredito->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(snapshots).toInt(), antes.toInt() + 1);
}

TEST_F(SituacaoCliente, BotaoSolicitarCreditoEHistorico) {
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    bool visivel, habilitado;
    const char* dica;
  };
  const Caso casos[] = {
      {"SemControle", {}, false, false, "Você não possui permissão para Solicitar Crédito!"},
      {"ControleSemPermissao",
       {"UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1",
        "INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) VALUES (1, USER, 0)"},
       true, false, "Você não possui permissão para Solicitar Crédito!"},
      {"ControleComPermissao", {"UPDATE ZORDA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 1"}, true, true, nullptr},
  };
  pedido(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* p : c.preparo)
      exec(p);
    criaLista();
    abreLista(1);
    abreEditor();
    EXPECT_EQ(!detalhe->B_SolicitaCredito->isHidden(), c.visivel);
    EXPECT_EQ(detalhe->B_SolicitaCredito->isEnabled(), c.habilitado);
    if (c.dica)
      EXPECT_EQ(detalhe->B_SolicitaCredito->Hint(), QString::fromUtf8(c.dica));
    if (c.habilitado) {
      ScriptedMessages msgs;
      // The request opens for the order's customer, from the order ("PD"), the customer fixed.
      msgs.expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm& form) {
        auto& ed = dynamic_cast<zorda::sales::returns::TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(form);
        EXPECT_FALSE(ed.edtCodigoCliente->isEnabled());
        EXPECT_FALSE(ed.B_Novo->isEnabled());
        ed.MainTable->fieldByName(QStringLiteral("VALOR_SOLICITADO")).setAsFloat(1000);
      });
      msgs.expectMessage(QString::fromUtf8("Dados alterados. Deseja gravar o registro?"), mrYes);
      detalhe->B_SolicitaCredito->Click();
      EXPECT_EQ(committed("SELECT ORIGEM || '/' || SITUACAO || '/' || VALOR_SOLICITADO || '/' || CODIGO_CLIENTE"
                          " FROM ZORDA_FIN.LIMITE_SOLICITACAO"),
                QStringLiteral("PD/P/1000/") + lista->MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString());
      exec("DELETE FROM ZORDA_FIN.LIMITE_SOLICITACAO");
      int linhas = -1;
      msgs.expectModal(QStringLiteral("TF_HistoricoTransacaoPagamento"), [&](TForm& form) {
        linhas = dynamic_cast<zorda::sales::returns::TF_HistoricoTransacaoPagamento&>(form).Q_Historico.recordCount();
      });
      detalhe->btnSituacaoPagamento->Click();
      EXPECT_EQ(linhas, 0);
      EXPECT_EQ(msgs.verify(), QString());
    }
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// The order package through the engine: one place within the load, the move to another company, the
// cancellation and the commission rule.
TEST_F(SituacaoCliente, PacoteDoPedido) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (9, 1)");
  for (int p : {11, 12, 13})
    pedido(p, {"SEQUENCIAL_ROMANEIO=9", QStringLiteral("ORDEM_CARREGAMENTO=%1").arg(p == 11 ? 5 : p == 12 ? 7 : 9)});
  auto ordem = [this] {
    return scalar("SELECT LISTAGG(SEQUENCIAL_PEDIDO || '=' || ORDEM_CARREGAMENTO, ',') WITHIN GROUP (ORDER BY ORDEM_CARREGAMENTO)"
                  " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 9");
  };
  exec("BEGIN ZORDA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(9, 13); END;");
  EXPECT_EQ(ordem(), QStringLiteral("11=1,13=2,12=3"));
  exec("BEGIN ZORDA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(9, 11); END;");  // the first stays first
  EXPECT_EQ(ordem(), QStringLiteral("11=1,13=2,12=3"));
  exec("BEGIN ZORDA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(9, 11); END;");
  EXPECT_EQ(ordem(), QStringLiteral("13=1,11=2,12=3"));
  auto erro = [this](const char* bloco) {
    try {
      exec(bloco);
    } catch (const std::exception& e) {
      return QString::fromUtf8(e.what());
    }
    return QString();
  };
  EXPECT_TRUE(erro("BEGIN ZORDA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(9, 1); END;").contains(QString::fromUtf8("Pedido 1 não está no romaneio 9.")));
  // Moving: only a closed order on no load and not cancelled.
  pedido(20, {"FECHADO=1"});
  item(20, 20);
  pedido(21, {"FECHADO=0"});
  pedido(22, {"FECHADO=1", "SITUACAO='C'"});
  EXPECT_TRUE(erro("BEGIN ZORDA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(11, 2); END;").contains(QStringLiteral("ORA-20001")));
  EXPECT_TRUE(erro("BEGIN ZORDA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(21, 2); END;").contains(QString::fromUtf8("Pedido 21 está aberto.")));
  EXPECT_TRUE(erro("BEGIN ZORDA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(22, 2); END;").contains(QString::fromUtf8("Pedido 22 está cancelado.")));
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Frigorifico Dois')");
  exec("BEGIN ZORDA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(20, 2); END;");
  EXPECT_EQ(scalar("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 20"), QStringLiteral("C"));
  EXPECT_EQ(scalar("SELECT P.SEQUENCIAL_PEDIDO || '/' || P.NUMERO_PEDIDO || '/' || P.CODIGO_EMPRESA || '/' || P.FECHADO || '/' ||"
                   " COUNT(I.SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO ="
                   " P.SEQUENCIAL_PEDIDO WHERE P.CODIGO_EMPRESA = 2 GROUP BY P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.FECHADO"),
            QStringLiteral("300001/300001/2/0/1"));
  // Cancelling: an unknown order and one with an invoice not cancelled are refused.
  EXPECT_TRUE(erro("BEGIN ZORDA_VEN.PKG_PEDIDO.CANCELAR(999, SYSDATE, 1); END;").contains(QString::fromUtf8("Pedido 999 não encontrado.")));
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 21, 'I')");
  EXPECT_TRUE(erro("BEGIN ZORDA_VEN.PKG_PEDIDO.CANCELAR(21, SYSDATE, 1); END;").contains(QStringLiteral("ORA-20001")));
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");
  exec("BEGIN ZORDA_VEN.PKG_PEDIDO.CANCELAR(21, TO_DATE('07/03/2024 09:30', 'DD/MM/YYYY HH24:MI'), 4); END;");
  EXPECT_EQ(scalar("SELECT SITUACAO || '/' || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI') || '/' || SEQUENCIAL_MOTIVO_CANCELAMENTO"
                   " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 21"),
            QStringLiteral("C/07/03/2024 09:30/4"));
  // Commission: the table's own row, else the line's row without table, else nothing.
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_LINHA_PRODUTO = 3");
  auto comissao = [this](int tabela) {
    return scalar(QStringLiteral("SELECT NVL(TO_CHAR(ZORDA_VEN.PKG_PEDIDO.COMISSAO(11, 1, %1)), 'nulo') FROM DUAL").arg(tabela));
  };
  EXPECT_EQ(comissao(1), QStringLiteral("nulo"));
  exec("INSERT INTO ZORDA_VEN.COMISSAO_LINHA_REPRESENTANTE (CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA_PRODUTO, PERCENTUAL) VALUES (1, 3, 2.5)");
  exec("INSERT INTO ZORDA_VEN.COMISSAO_LINHA_REPRESENTANTE (CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA_PRODUTO, SEQUENCIAL_TABELA_PRECO,"
       " PERCENTUAL) VALUES (1, 3, 2, 4)");
  EXPECT_EQ(comissao(1), QStringLiteral("2,5"));
  EXPECT_EQ(comissao(2), QStringLiteral("4"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
