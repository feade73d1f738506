// Distribution of a network order over its stores: the store chooser (ticks, refusals, positions
// written at once), the grid's columns, the quantity checks and the child orders of the close.
#include "sales/orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "sales/orders/tests/orderstest.h"

#include <QApplication>
#include <functional>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* kTotalAcima =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.";

}  // namespace

class OrdersDistribuicao : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    // Client 900 is a branch of the network '11'; its stores are 901.. (names "Loja 01"..).
    exec("UPDATE ZORDA_FIN.CLIENTE SET CGC = '22', CGC_MATRIZ = '11' WHERE CODIGO_CLIENTE = 900");
    exec("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Cliente Um' WHERE CODIGO_CLIENTE = 900");
  }
  void lojas(int n) {
    for (int i = 1; i <= n; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, NOME_FANTAZIA, ID_ENTIDADE, UF, CGC, CGC_MATRIZ,"
                          " SEQUENCIAL_SITUACAO_CLIENTE) VALUES (%1, 'Loja', 'Loja %2', 'Fantasia Loja %2', 2, 'MT', '%1', '11', 1)")
               .arg(900 + i)
               .arg(i, 2, 10, QChar(u'0')));
  }
  void abre(int itens = 1, const QStringList& colunas = {"DISTRIBUICAO_REDE=1"}) {
    pedido(1, colunas);
    for (int i = 1; i <= itens; ++i)
      item(10 + i, 1);
    criaLista();
    abreLista(1);
    abreEditor();
  }
  // "Destinos" with the chooser acted on by `act`; the messages expected while it is shown.
  void destinos(const std::function<void(TF_DigitacaoPedidoDetalhesRedeLojas&)>& act, const QStringList& erros = {}) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalhesRedeLojas"),
                     [&](TForm& f) { act(dynamic_cast<TF_DigitacaoPedidoDetalhesRedeLojas&>(f)); });
    for (const QString& e : erros)
      msgs.expectMessage(TMsgDlgType::mtError, e);
    detalhe->btnDestinos->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  // The positions used, "n:code" in position order, over the rows of item `item`.
  QString posicoes(int item = 11) {
    QStringList out;
    for (int n = 1; n <= 50; ++n) {
      const QString v = committed(QStringLiteral("SELECT NVL(TO_CHAR(CODIGO_CLIENTE_%1), '-') || '/' || NVL(TO_CHAR(QUANTIDADE_%1), '-')"
                                                 " FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = %2")
                                      .arg(n)
                                      .arg(item));
      if (v != QStringLiteral("-/-"))
        out << QStringLiteral("%1:%2").arg(n).arg(v);
    }
    return out.join(u',');
  }
  int linha(TF_DigitacaoPedidoDetalhesRedeLojas& f, int codigo) {
    for (int r = 0; r < f.cxGridRedesLojasDBTV->rowCount(); ++r)
      if (f.cxGridRedesLojasDBTV->rowValue(r, QStringLiteral("CODIGO_CLIENTE")).toInt() == codigo)
        return r;
    ADD_FAILURE() << "loja " << codigo;
    return -1;
  }
  void marca(TF_DigitacaoPedidoDetalhesRedeLojas& f, int codigo) { f.cxGridRedesLojasDBTV->toggleCheck(linha(f, codigo), 0); }
};

// Several stores chosen in one confirmation each take their own position, in grid order.
TEST_F(OrdersDistribuicao, TresLojasNumaConfirmacaoTomamAsPosicoes1a3) {
  lojas(3);
  abre(2);
  destinos([&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Redes Lojas"));
    QStringList barra;
    for (QWidget* w : f.ToolBar1->controls())
      barra << w->objectName();
    EXPECT_EQ(barra, (QStringList{QStringLiteral("Panel_Separator_1"), QStringLiteral("B_Adicionar"), QStringLiteral("B_Sair")}));
    EXPECT_EQ(f.qtdeAdicionada, 0);
    for (int c : {903, 901, 902})
      marca(f, c);
    EXPECT_EQ(f.qtdeAdicionada, 3);
    f.B_Adicionar->Click();
  });
  EXPECT_EQ(posicoes(11), QStringLiteral("1:901/-,2:902/-,3:903/-"));
  EXPECT_EQ(posicoes(12), QStringLiteral("1:901/-,2:902/-,3:903/-"));
  // The grid shows one column per store, captioned code CR first 11 characters of the trade name.
  EXPECT_TRUE(detalhe->bandaDistribuicaoVisivel);
  EXPECT_EQ(detalhe->larguraBandaDistribuicao, 240);
  EXPECT_EQ(detalhe->larguraBandaFixa, 531);
  QStringList titulos;
  for (const TColumn& c : detalhe->cxGridDistribuicaoRede->Columns)
    if (c.Visible && !c.Band.isEmpty())
      titulos << c.Title;
  EXPECT_EQ(titulos, (QStringList{u("901\rFantasia Lo"), u("902\rFantasia Lo"), u("903\rFantasia Lo")}));
  // Opened again, the chosen come first, in position order, ticked; the count starts at 3.
  destinos([&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
    EXPECT_EQ(f.qtdeAdicionada, 3);
    EXPECT_EQ(f.cxGridRedesLojasDBTV->rowValue(0, QStringLiteral("SELECIONADO")).toInt(), 1);
    EXPECT_EQ(f.cxGridRedesLojasDBTV->rowValue(2, QStringLiteral("COLUNA")).toInt(), 3);
    f.B_Sair->Click();
  });
}

TEST_F(OrdersDistribuicao, QuinquagesimaPrimeiraLojaRecusadaETrocaAceita) {
  lojas(51);
  abre();
  destinos(
      [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
        for (int c = 901; c <= 950; ++c)
          marca(f, c);
        EXPECT_EQ(f.qtdeAdicionada, 50);
        try {
          marca(f, 951);
        } catch (...) {
          EXPECT_TRUE(isSilentAbort(std::current_exception()));
        }
        EXPECT_EQ(f.cxGridRedesLojasDBTV->rowValue(linha(f, 951), QStringLiteral("SELECIONADO")).toInt(), 0);
        EXPECT_EQ(f.qtdeAdicionada, 50);
        marca(f, 910);  // unticked
        marca(f, 951);
        EXPECT_EQ(f.qtdeAdicionada, 50);
        f.B_Adicionar->Click();
      },
      {u("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.")});
  const QString p = posicoes();
  EXPECT_TRUE(p.contains(QStringLiteral("50:951/-"))) << p.toStdString();
  EXPECT_FALSE(p.contains(QStringLiteral(":910/"))) << p.toStdString();
}

TEST_F(OrdersDistribuicao, LojaBloqueadaRecusada) {
  lojas(2);
  exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (1, DATE '2024-01-01', 'D', 902)");
  exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (2, DATE '2024-02-01', 'B', 902)");
  abre();
  destinos(
      [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
        const int r = linha(f, 902);
        EXPECT_EQ(f.cxGridRedesLojasDBTV->rowValue(r, QStringLiteral("DESCRICAO_SIT_CLIENTE")).toString(), QStringLiteral("Bloqueado"));
        EXPECT_EQ(f.cxGridRedesLojasDBTV->cellStyle(r, 1).TextColor, QColor(Qt::red));
        EXPECT_EQ(f.cxGridRedesLojasDBTV->rowValue(linha(f, 901), QStringLiteral("DESCRICAO_SIT_CLIENTE")).toString(), QStringLiteral("Desbloqueado"));
        try {
          marca(f, 902);
        } catch (...) {
          EXPECT_TRUE(isSilentAbort(std::current_exception()));
        }
        EXPECT_EQ(f.qtdeAdicionada, 0);
        marca(f, 901);
        f.B_Adicionar->Click();
      },
      {u("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.")});
  EXPECT_EQ(posicoes(), QStringLiteral("1:901/-"));
}

// A removed store frees its position with its quantities; the next store chosen takes the lowest
// free position; confirming none deletes the rows.
TEST_F(OrdersDistribuicao, RemoverLiberaPosicaoENenhumaApagaAsLinhas) {
  lojas(3);
  abre();
  destinos([&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
    marca(f, 901);
    marca(f, 902);
    f.B_Adicionar->Click();
  });
  exec("UPDATE ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE SET QUANTIDADE_1 = 4, QUANTIDADE_2 = 3");
  destinos([&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
    marca(f, 901);  // removed
    f.B_Adicionar->Click();
  });
  EXPECT_EQ(posicoes(), QStringLiteral("2:902/3"));
  destinos([&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
    marca(f, 903);
    f.B_Adicionar->Click();
  });
  EXPECT_EQ(posicoes(), QStringLiteral("1:903/-,2:902/3"));
  destinos([&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
    marca(f, 903);
    marca(f, 902);
    EXPECT_EQ(f.qtdeAdicionada, 0);
    f.B_Adicionar->Click();
  });
  // The rows went, stores and quantities with them; the grid's rebuild gives the item a bare row.
  EXPECT_EQ(committed("SELECT COUNT(*) || '|' || MIN(ID_PEDIDO_DISTRIBUICAO_REDE) FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE"),
            QStringLiteral("1|2"));
  EXPECT_EQ(posicoes(), QString());
  EXPECT_FALSE(detalhe->bandaDistribuicaoVisivel);
}

// A store alone in position 7 is the only column; 4 + 6 of 10 pass, 6.001 is refused in the cell and
// at the row's post; an empty cell counts as 0.
TEST_F(OrdersDistribuicao, ColunasEQuantidades) {
  lojas(2);
  pedido(1, {"DISTRIBUICAO_REDE=1"});
  item(11, 1);
  exec("INSERT INTO ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_7,"
       " CODIGO_CLIENTE_9) VALUES (1000, 11, 901, 902)");
  criaLista();
  abreLista(1);
  abreEditor();
  EXPECT_TRUE(detalhe->tabDistribuicaoRede->TabVisible());
  detalhe->PageControl1->setActivePage(detalhe->tabDistribuicaoRede);
  detalhe->PageControl1Change(detalhe->PageControl1);
  EXPECT_EQ(detalhe->larguraBandaDistribuicao, 160);
  auto* g = detalhe->cxGridDistribuicaoRede;
  QStringList campos;
  for (const TColumn& c : g->Columns)
    if (c.Visible && !c.Band.isEmpty())
      campos << c.FieldName;
  EXPECT_EQ(campos, (QStringList{QStringLiteral("QUANTIDADE_7"), QStringLiteral("QUANTIDADE_9")}));
  auto col = [&](const char* f) {
    int i = 0;
    for (const TColumn& c : g->Columns) {
      if (!c.Visible)
        continue;
      if (c.FieldName == QLatin1String(f))
        return i;
      ++i;
    }
    return -1;
  };
  EXPECT_TRUE(g->setCellText(0, col("QUANTIDADE_7"), QStringLiteral("4")));
  EXPECT_TRUE(g->setCellText(0, col("QUANTIDADE_9"), QStringLiteral("6")));
  EXPECT_EQ(posicoes(), QStringLiteral("7:901/4,9:902/6"));
  EXPECT_EQ(detalhe->Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).asFloat(), 10.0);
  try {
    g->setCellText(0, col("QUANTIDADE_9"), QStringLiteral("6,001"));
    ADD_FAILURE() << "aceitou 6,001";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), u(kTotalAcima));
  }
  EXPECT_EQ(posicoes(), QStringLiteral("7:901/4,9:902/6"));
  EXPECT_EQ(detalhe->calculaTotalDistribuido(QString(), 7), 6.0);
  EXPECT_EQ(detalhe->calculaTotalDistribuido(QStringLiteral("5"), 7), 11.0);
  // At post: a total above the quantity is refused with the message and nothing is written.
  auto& q = detalhe->Q_ItemDistribuicaoRede;
  if (q.state() != zorda::data::DataSetState::Browse)
    q.cancel();
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 9 WHERE SEQUENCIAL_ITEM_PEDIDO = 11");
  q.close();
  q.open();
  q.edit();
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u(kTotalAcima));
    q.fieldByName(QStringLiteral("QUANTIDADE_7")).onValidate = nullptr;
    q.fieldByName(QStringLiteral("QUANTIDADE_7")).setAsFloat(4);
    try {
      detalhe->cxGridDistribuicaoRedeExit(g);
      ADD_FAILURE() << "gravou";
    } catch (...) {
      EXPECT_TRUE(isSilentAbort(std::current_exception()));
    }
    EXPECT_EQ(msgs.verify(), QString());
  }
  q.cancel();
  EXPECT_EQ(posicoes(), QStringLiteral("7:901/4,9:902/6"));
}

// An item without a row gets one with the order's stores; a cancelled order's rows are inserted
// without the stores.
TEST_F(OrdersDistribuicao, CompletaAlinhaMenosNoPedidoCancelado) {
  lojas(1);
  struct Caso {
    const char* situacao;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"'A'", "3:901/-"}, Caso{"'C'", ""}}) {
    SCOPED_TRACE(c.situacao);
    exec("DELETE FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE");
    exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");
    exec("DELETE FROM ZORDA_VEN.PEDIDO");
    pedido(1, {"DISTRIBUICAO_REDE=1", QStringLiteral("SITUACAO=") + QLatin1String(c.situacao)});
    item(11, 1);
    item(12, 1);
    exec("INSERT INTO ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_3)"
         " VALUES (1000, 11, 901)");
    criaLista();
    abreLista(1);
    abreEditor();
    detalhe->MontaDistribuicaoRede();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = 12"), QStringLiteral("1"));
    EXPECT_EQ(posicoes(12), QLatin1String(c.esperado));
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// A database error while the grid is completed after the chooser reaches the user.
TEST_F(OrdersDistribuicao, ErroAoCompletarChegaAoUsuario) {
  lojas(1);
  abre(1);
  QString erro;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalhesRedeLojas"), [&](TForm&) {
    // An item without a row of its own, and no sequence left to key it.
    exec("DROP SEQUENCE ZORDA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE");
    item(12, 1);
  });
  try {
    detalhe->btnDestinos->Click();
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  }
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(erro, QStringLiteral("ORA-02289: sequence does not exist"));
  EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = 12"), QStringLiteral("0"));
}

// The box follows the flag; unticked, the tab goes and the flag is 0 on the order row.
TEST_F(OrdersDistribuicao, CaixaMostraEEscondeAAba) {
  lojas(1);
  abre(1, {"DISTRIBUICAO_REDE=0"});
  EXPECT_FALSE(detalhe->tabDistribuicaoRede->TabVisible());
  EXPECT_TRUE(detalhe->ckbDistribuicaoRede->isEnabled());
  detalhe->ckbDistribuicaoRede->setChecked(true);
  EXPECT_TRUE(detalhe->tabDistribuicaoRede->TabVisible());
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("DISTRIBUICAO_REDE")).asInteger(), 1);
  EXPECT_TRUE(detalhe->Q_ItemDistribuicaoRede.isActive());
  detalhe->ckbDistribuicaoRede->setChecked(false);
  EXPECT_FALSE(detalhe->tabDistribuicaoRede->TabVisible());
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("DISTRIBUICAO_REDE")).asInteger(), 0);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
