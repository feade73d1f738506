// The item's expedition criteria and stock reserves: the quantity bound of unit items, the refusals of
// a FIFO campaign and of automatic criteria, the kind fixed by the first criterion, the reserve
// totals, pallets reserved up to what is missing and the box search bound as text.

#include "orderstest.h"
#include "framework/U_ZORDA.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "sales/orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "sales/orders/U_DigitacaoPedidoDetalheReservaPallet.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QString limite(int total, int pedido) {
  return u("Quantidade do critério(%1) deve ser menor ou igual a quantidade do Pedido(%2)!!\r\rObs: Aqui é considerado a quantidade da composição do produto.")
      .arg(total)
      .arg(pedido);
}

class ReservaCriterio : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    pedido(8001);
    item(80011, 8001, {QStringLiteral("TIPO_UNIDADE_MEDIDA='U'")});
    // Stock of product 1: chamber 1 (for sale), address 1, pallets 501..503 closed.
    exec("INSERT INTO ZORDA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, NAO_DISPONIVEL_VENDA) VALUES (1, 1, 'Camara 1', 0)");
    exec("INSERT INTO ZORDA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, ID_CAMARA, CODIGO_EMPRESA) VALUES (1, 'A-01', 1, 1)");
    exec("UPDATE ZORDA_VEN.PRODUTO SET PRINCIPAL = 1, FORMA_MOVIMENTACAO = 'L' WHERE SEQUENCIAL_PRODUTO = 1");
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    OrdersTest::TearDown();
  }
  void abre() {
    criaLista();
    abreLista(8001);
    abreEditor();
    dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
    F_DigitacaoPedidoDetalheProduto = dlg;
    dlg->MainTable = &detalhe->Q_Item_Pedido;
    ASSERT_TRUE(detalhe->Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 80011));
    dlg->FormShow(dlg);
  }
  // A pallet with `caixas` boxes of `quantidade` each, produced `dias` days ago.
  void pallet(int id, int caixas, double quantidade = 1, int dias = 2) {
    exec(QStringLiteral("INSERT INTO ZORDA_PCP.PALLET (ID_PALLET, SITUACAO, ID_ENDERECO_ALMOXARIFADO) VALUES (%1, 'C', 1)").arg(id));
    for (int c = 1; c <= caixas; ++c)
      exec(QStringLiteral("INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, DATA_PRODUCAO, ID_PALLET,"
                          " EXPEDIDO, CANCELADO) VALUES (%1, 1, '%1', %2, SYSDATE - %3, %4, 0, 0)")
               .arg(id * 100 + c)
               .arg(quantidade)
               .arg(dias)
               .arg(id));
  }
  // The criterion dialog through `botao` with `quantidade` typed; the expected messages on "&Grava".
  void criterio(zorda::ui::TSpeedButton* botao, double quantidade, const QString& recusa = QString()) {
    inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao"), [&](TForm& f) {
      auto& c = static_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
      dlg->Q_CriterioExpedicao.fieldByName(QStringLiteral("QUANTIDADE")).setValue(quantidade);
      if (!recusa.isEmpty())
        inesperadas->expectMessage(TMsgDlgType::mtWarning, recusa);
      try {
        c.B_Grava->Click();
      } catch (...) {
        EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
      }
      if (c.isVisible()) {
        dlg->Q_CriterioExpedicao.cancel();
        dlg->Q_CriterioExpedicao.cancelUpdates();
        c.Close();
      }
    });
    botao->Click();
    EXPECT_EQ(inesperadas->verify(), QString());
  }
  QString armazenado(const QString& sql) {
    QString out;
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    for (q->first(); !q->eof(); q->next()) {
      QStringList cols;
      for (int i = 0; i < q->fieldCount(); ++i)
        cols << q->field(i).asString();
      out += cols.join(u'|') + u';';
    }
    return out;
  }
  TF_DigitacaoPedidoDetalheProduto* dlg = nullptr;
};

// An item of 10 units takes criteria of 4 and 6; a third of 1 and the 6 altered to 7 are refused,
// altered to 6 it passes. The first criterion fixes the kind: both buttons disabled, production dates.
TEST_F(ReservaCriterio, CriteriosAteAQuantidadeDoItem) {
  abre();
  EXPECT_TRUE(dlg->RBDataProducao->isEnabled());
  criterio(dlg->B_Adiciona, 4);
  EXPECT_FALSE(dlg->RBDataProducao->isEnabled());
  EXPECT_FALSE(dlg->RbDataValidade->isEnabled());
  EXPECT_TRUE(dlg->RBDataProducao->Checked());
  criterio(dlg->B_Adiciona, 6);
  criterio(dlg->B_Adiciona, 1, limite(11, 10));
  ASSERT_TRUE(dlg->Q_CriterioExpedicao.locate(QStringLiteral("QUANTIDADE"), 6));
  criterio(dlg->B_Altera, 7, limite(11, 10));
  ASSERT_TRUE(dlg->Q_CriterioExpedicao.locate(QStringLiteral("QUANTIDADE"), 6));
  criterio(dlg->B_Altera, 6);
  EXPECT_EQ(armazenado(QStringLiteral("SELECT QUANTIDADE, CRITERIO, NVL(NUMERO_LOTE, '-'), CASE WHEN USUARIO_CRIACAO = USER THEN 'U' END"
                                      " FROM ZORDA_VEN.CRITERIO_EXPEDICAO WHERE SEQUENCIAL_ITEM_PEDIDO = 80011 ORDER BY ID_CRITERIO_EXPEDICAO")),
            QStringLiteral("4|P|-|U;6|P|-|U;"));
}

// The dates of a date criterion: a final date before the initial one is refused, equal dates pass;
// deleting the only criterion frees the kind again.
TEST_F(ReservaCriterio, DatasDoCriterioEExclusao) {
  abre();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao"), [&](TForm& f) {
    auto& c = static_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
    EXPECT_FALSE(c.pnlData->isHidden());
    auto& q = dlg->Q_CriterioExpedicao;
    q.fieldByName(QStringLiteral("QUANTIDADE")).setValue(2);
    q.fieldByName(QStringLiteral("DATA_INICIAL")).setValue(QDate(2024, 3, 8));
    q.fieldByName(QStringLiteral("DATA_FINAL")).setValue(QDate(2024, 3, 7));
    inesperadas->expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Data Inicial Deve Ser Menor Que a Data Final"));
    try {
      c.B_Grava->Click();
    } catch (...) {
      EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
    }
    EXPECT_TRUE(c.isVisible());
    q.fieldByName(QStringLiteral("DATA_FINAL")).setValue(QDate(2024, 3, 8));
    c.B_Grava->Click();
    EXPECT_FALSE(c.isVisible());
  });
  dlg->B_Adiciona->Click();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT TO_CHAR(DATA_INICIAL, 'DD/MM/YYYY'), TO_CHAR(DATA_FINAL, 'DD/MM/YYYY'), QUANTIDADE FROM ZORDA_VEN.CRITERIO_EXPEDICAO")),
            QStringLiteral("08/03/2024|08/03/2024|2;"));
  EXPECT_FALSE(dlg->RBDataProducao->isEnabled());
  inesperadas->expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  dlg->B_Exclui->Click();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CRITERIO_EXPEDICAO")), QStringLiteral("0;"));
  EXPECT_TRUE(dlg->RBDataProducao->isEnabled());
  EXPECT_TRUE(dlg->RbDataValidade->isEnabled());
}

// A FIFO campaign's item takes no criterion; an automatic criterion is neither altered nor deleted.
TEST_F(ReservaCriterio, CampanhaEAutomaticoRecusados) {
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET ID_CAMPANHA_FIFO = 5 WHERE SEQUENCIAL_ITEM_PEDIDO = 80011");
  exec("INSERT INTO ZORDA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL, QUANTIDADE,"
       " AUTOMATICO, CRITERIO) VALUES (1, 80011, SYSDATE, SYSDATE, 3, 1, 'V')");
  abre();
  // The stored "V" fixes the kind.
  EXPECT_TRUE(dlg->RbDataValidade->Checked());
  EXPECT_FALSE(dlg->RbDataValidade->isEnabled());
  struct Caso {
    zorda::ui::TSpeedButton* botao;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{dlg->B_Adiciona, "Para a campanha FIFO o critério de Expedição será incluido automaticamente!"},
                        Caso{dlg->B_Altera, "Critério de Expedição incluido automaticamente, não será possível Alterar !"},
                        Caso{dlg->B_Exclui, "Critério de Expedição incluido automaticamente, não será possível Excluir !"}}) {
    SCOPED_TRACE(c.mensagem);
    inesperadas->expectMessage(TMsgDlgType::mtWarning, u(c.mensagem));
    try {
      c.botao->Click();
    } catch (...) {
      EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
    }
    EXPECT_EQ(inesperadas->verify(), QString());
  }
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CRITERIO_EXPEDICAO")), QStringLiteral("1;"));
}

// "Faltam:" of an item of 10: "06" with 4 boxes reserved, "0" once a pallet reserve of 8 is added.
TEST_F(ReservaCriterio, FaltamPelasReservas) {
  for (int c = 1; c <= 4; ++c)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_RESERVA_CAIXA (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (80011, %1)").arg(c));
  abre();
  EXPECT_EQ(dlg->lblTotalItem->Caption(), QStringLiteral("10"));
  EXPECT_EQ(dlg->lblFaltam->Caption(), QStringLiteral("06"));
  exec("INSERT INTO ZORDA_VEN.ITEM_RESERVA_PALLET (SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, QUANTIDADE_RESERVADA) VALUES (80011, 1, 8)");
  dlg->AtualizaDadosReserva();
  EXPECT_EQ(dlg->lblFaltam->Caption(), QStringLiteral("0"));
  // The keys come from the database.
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(DISTINCT ID_ITEM_RESERVA_CAIXA) FROM ZORDA_VEN.ITEM_RESERVA_CAIXA")), QStringLiteral("4;"));
}

// Three pallets of 5 chosen for 8 missing: 5 and 3 reserved, nothing for the third; the totals follow.
TEST_F(ReservaCriterio, PalletsAteOQueFalta) {
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 8 WHERE SEQUENCIAL_ITEM_PEDIDO = 80011");
  pallet(501, 5, 1, 3);
  pallet(502, 5, 1, 2);
  pallet(503, 1, 5, 1);  // one box of 5 units
  abre();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheReservaPallet"), [&](TForm& f) {
    auto& p = static_cast<TF_DigitacaoPedidoDetalheReservaPallet&>(f);
    ASSERT_EQ(p.cxGridSelecao->rowCount(), 3);
    EXPECT_EQ(p.cxGridSelecao->rowValue(0, QStringLiteral("ID_PALLET")).toInt(), 501);
    EXPECT_EQ(p.cxGridSelecao->rowValue(2, QStringLiteral("QUANTIDADE")).toDouble(), 5.0);
    p.btnSelecionarTodos->Click();
    inesperadas->expectMessage(TMsgDlgType::mtConfirmation, u("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
    p.btnReservar->Click();
    EXPECT_FALSE(p.isVisible());
  });
  dlg->btnReservaPallet->Click();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT ID_PALLET, QUANTIDADE_RESERVADA, CASE WHEN USUARIO_RESERVA = USER AND DATA_RESERVA IS NOT NULL THEN 'U' END"
                                      " FROM ZORDA_VEN.ITEM_RESERVA_PALLET ORDER BY ID_ITEM_RESERVA_PALLET")),
            QStringLiteral("501|5|U;502|3|U;"));
  EXPECT_EQ(dlg->lblFaltam->Caption(), QStringLiteral("0"));
  EXPECT_EQ(dlg->dbgReservaPallet->rowCount(), 2);
}

// The box search binds its text: "12" finds the boxes whose number holds it, a quote changes nothing
// in the statement; boxes are reserved without bound and the reserved one leaves the selection.
TEST_F(ReservaCriterio, PesquisaDeCaixaComoTexto) {
  pallet(1, 2);   // boxes 101, 102
  pallet(12, 1);  // box 1201
  abre();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheReservaCaixa"), [&](TForm& f) {
    auto& c = static_cast<TF_DigitacaoPedidoDetalheReservaCaixa&>(f);
    EXPECT_EQ(c.cxGridSelecao->rowCount(), 3);
    struct Caso {
      const char* texto;
      int linhas;
    };
    for (const Caso& k : {Caso{"12", 1}, Caso{"12' OR '1'='1", 0}, Caso{"", 3}}) {
      SCOPED_TRACE(k.texto);
      c.edtPesquisa->setText(u(k.texto));
      c.btnPesquisar->Click();
      EXPECT_EQ(c.cxGridSelecao->rowCount(), k.linhas);
    }
    c.btnSelecionarTodos->Click();
    inesperadas->expectMessage(TMsgDlgType::mtConfirmation, u("Deseja incluir as Caixas selecionados na reserva?"), mrYes);
    c.btnReservar->Click();
  });
  dlg->btnReservaCaixa->Click();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(dlg->lblFaltam->Caption(), QStringLiteral("07"));
  // Removing one gives its unit back.
  inesperadas->expectMessage(TMsgDlgType::mtConfirmation, u("Deseja excluir a Caixa da reserva?"), mrYes);
  dlg->btnExcluiReservaCaixa->Click();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(dlg->lblFaltam->Caption(), QStringLiteral("08"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_RESERVA_CAIXA")), QStringLiteral("2;"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
