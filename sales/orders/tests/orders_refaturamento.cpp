// Re-invoicing of returned goods: the report's load found or created with its plates, the links, the
// items added from the report (skipping products already on the order and goods already re-invoiced),
// the reader lock under traceability, the registry refusal before anything is made, the credit refusal
// stopping the additions, the undo of a failed load and the report's pending marker.

#include "orderstest.h"
#include "framework/U_ZORDA.h"
#include "sales/orders/U_DigitacaoPedidoRefaturamento.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class Refaturamento : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    exec("UPDATE ZORDA_VEN.PARAMETROS SET RASTREABILIDADE_REFATURAMENTO = 0 WHERE CODIGO_EMPRESA = 1");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PERMITE_CARREGAR_PRODUCAO_DIA)"
         " VALUES (2, 102, 'Picanha', 1, 1)");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (3, 103, 'Cupim', 1)");
    // The order the goods came on: Alcatra by weight at 5, shipped by reader; Picanha by units at 30.
    pedido(9100, {QStringLiteral("SITUACAO='F'")});
    item(91001, 9100, {QStringLiteral("MODO_EMBARQUE='L'"), QStringLiteral("VALOR_UNITARIO_TABELA=5")});
    item(91002, 9100, {QStringLiteral("SEQUENCIAL_PRODUTO=2"), QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("VALOR_UNITARIO=30"),
                       QStringLiteral("MODO_EMBARQUE='B'")});
    exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, REFATURAMENTO,"
         " PENDENTE_REFATURAMENTO) VALUES (50, 9100, 1, 1, 1)");
    boItem(1, 1, 91001, 4, 40);  // Alcatra: 4 boxes, 40 kg
    boItem(2, 2, 91002, 3, 6);   // Picanha: 3 units, 6 kg
    boItem(3, 3, 0, 2, 0);       // Cupim without weight: nothing to re-invoice
    // The re-invoicing order of client 900, opened for re-invoicing.
    pedido(9101);
    ctx.ID_BOLETIM_OCORRENCIA_DEV = 50;
    ctx.Veiculo.PLACA_VEICULO = QStringLiteral("ABC1234");
    ctx.Veiculo.PLACA_CARRETA = QStringLiteral("DEF 5678");
    ctx.Veiculo.PLACA_CARRETA2 = QStringLiteral("");
    ctx.Veiculo.UF_PLACA = QStringLiteral("MT");
  }
  void boItem(int id, int produto, int itemOrigem, double quantidade, double peso) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV,"
                        " SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, PESO, VALOR_UNITARIO) VALUES (%1, 50, %2, %3, %4, %5, 5)")
             .arg(id)
             .arg(produto)
             .arg(itemOrigem == 0 ? QStringLiteral("NULL") : QString::number(itemOrigem))
             .arg(quantidade)
             .arg(peso));
  }
  void abre() {
    criaLista();
    abreLista(9101);
    abreEditor(QStringLiteral("BO"));
    detalhe->ContextoRefaturamento = &ctx;
    detalhe->B_AdicionaItens->setEnabled(true);
  }
  void inclui() {
    try {
      detalhe->B_AdicionaItens->Click();
    } catch (const std::exception& e) {
      EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception())) << e.what();
    }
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
  QString itens() {
    return armazenado(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,"
                                     " TRAVA_QTDE_ITEM_REFATURADO, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, EXPEDIDO, NVL(PERMITE_CARREGAR_PRODUCAO_DIA, 0)"
                                     " FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101 ORDER BY SEQUENCIAL_PRODUTO"));
  }
  TContextoRefaturamento ctx;
};

TEST(RefaturamentoRotinas, ArredondaValorEPlacas) {
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::ArredondaValor(2, 10.125), 10.12);
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::ArredondaValor(2, 10.375), 10.38);
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::ArredondaValor(4, 2.5), 2.5);
  struct Caso {
    QVariant placa;
    QVariant esperada;
  };
  for (const Caso& c : {Caso{QStringLiteral("ABC1234"), QStringLiteral("ABC 1234")}, Caso{QStringLiteral(" ABC1234 "), QStringLiteral("ABC 1234")},
                        Caso{QStringLiteral("ABC 1234"), QStringLiteral("ABC 1234")}, Caso{QStringLiteral("ABC12345"), QStringLiteral("ABC12345")},
                        Caso{QStringLiteral(""), QVariant()}, Caso{QVariant(), QVariant()}}) {
    SCOPED_TRACE(c.placa.toString().toStdString());
    EXPECT_EQ(FormataPlacaRefaturamento(c.placa), c.esperada);
  }
}

// A report without an open load: the load is created with the context's vehicle and the plates
// written with their blank, the order is linked, closed on it and expedited; Alcatra comes by weight
// (40 kg) and Picanha by units (3) at their source prices, manual and fully shipped; Cupim has no
// weight left and is skipped. A second run adds nothing and reuses the load.
TEST_F(Refaturamento, CriaRomaneioEIncluiItens) {
  abre();
  inclui();
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*), MAX(PLACA_VEICULO), MAX(PLACA_CARRETA), NVL(MAX(PLACA_CARRETA2), '-'), MAX(UF_PLACA),"
                                      " MAX(LIBERADO), MAX(EXPEDIDO), MAX(CODIGO_EMPRESA), CASE WHEN MAX(USUARIO_VISTO) = USER THEN 'U' END"
                                      " FROM ZORDA_VEN.ROMANEIO")),
            QStringLiteral("1|ABC 1234|DEF 5678|-|MT|1|1|1|U;"));
  const QString romaneio = armazenado(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO")),
            QStringLiteral("50|") + romaneio.chopped(1) + QStringLiteral("|9101;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT FECHADO, ORDEM_CARREGAMENTO, SEQUENCIAL_ROMANEIO, EXPEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101")),
            QStringLiteral("1|0|") + romaneio.chopped(1) + QStringLiteral("|1;"));
  EXPECT_EQ(itens(), QStringLiteral("1|40|5|P|B|0|4|40|1|0;2|3|30|U|B|0|3|6|1|1;"));
  // The editor shows them and the order row agrees with what was stored.
  EXPECT_EQ(detalhe->Q_Item_Pedido.recordCount(), 2);
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("FECHADO")).asInteger(), 1);

  inclui();
  EXPECT_EQ(itens(), QStringLiteral("1|40|5|P|B|0|4|40|1|0;2|3|30|U|B|0|3|6|1|1;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("1;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("1;"));
}

// An open load of the report is reused; what another re-invoicing order of the report already
// carries is not added again (Alcatra: 30 of the 40 kg and 3 of the 4 boxes left ... 10 kg, 1 box).
TEST_F(Refaturamento, ReusaRomaneioEDescontaJaRefaturado) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (777, 1)");
  pedido(9102, {QStringLiteral("SEQUENCIAL_ROMANEIO=777")});
  item(91021, 9102, {QStringLiteral("QUANTIDADE=30"), QStringLiteral("QUANTIDADE_EXPEDIDO=3")});
  exec("INSERT INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO,"
       " SEQUENCIAL_PEDIDO) VALUES (1001, 50, 777, 9102)");
  abre();
  inclui();
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("1;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101")), QStringLiteral("777;"));
  EXPECT_EQ(itens(), QStringLiteral("1|10|5|P|B|0|1|10|1|0;2|3|30|U|B|0|3|6|1|1;"));
}

// With traceability the item shipped by reader comes locked with nothing shipped, the manual one
// fully shipped, and the order is not marked expedited.
TEST_F(Refaturamento, RastreabilidadeTravaItemDoLeitor) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET RASTREABILIDADE_REFATURAMENTO = 1");
  abre();
  inclui();
  EXPECT_EQ(itens(), QStringLiteral("1|40|5|P|L|1|0|0|1|0;2|3|30|U|B|0|3|6|1|1;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT NVL(EXPEDIDO, 0) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101")), QStringLiteral("0;"));
}

// A client blocked at the registry stops the command before any load, link or item is made.
TEST_F(Refaturamento, ClienteBloqueadoNaoFazNada) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'B' WHERE SEQUENCIAL_PEDIDO = 9101");
  abre();
  inesperadas->expectMessage(TMsgDlgType::mtError, u("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."));
  inclui();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("0;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("0;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT NVL(FECHADO, 0) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101")), QStringLiteral("0;"));
  EXPECT_EQ(itens(), QString());
}

// A client the registry could not be asked about: the question comes without caption, with its
// question icon and Yes/No; No stops before any load, link or item, Yes goes on with the situation
// taken as fine.
TEST_F(Refaturamento, ClienteNaoConsultadoPergunta) {
  const QString pergunta = u("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\r"
                             "Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.");
  exec("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'N' WHERE SEQUENCIAL_PEDIDO = 9101");
  abre();
  inesperadas->expectMessage(pergunta, IDNO);
  inclui();
  EXPECT_EQ(inesperadas->verify(), QString());
  ASSERT_FALSE(inesperadas->messages.isEmpty());
  EXPECT_EQ(inesperadas->messages.last().kind, zorda::ui::MessageRequest::Kind::MessageBox);
  EXPECT_EQ(inesperadas->messages.last().caption, QString());
  EXPECT_EQ(inesperadas->messages.last().boxFlags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("0;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("0;"));
  EXPECT_EQ(itens(), QString());

  inesperadas->expectMessage(pergunta, IDYES);
  inclui();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SITUACAO_SINTEGRA")).asString(), QStringLiteral("F"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("1;"));
  EXPECT_EQ(itens(), QStringLiteral("1|40|5|P|B|0|4|40|1|0;2|3|30|U|B|0|3|6|1|1;"));
}

// A report with nothing left to re-invoice adds no item, yet the order is closed onto the load.
TEST_F(Refaturamento, NadaARefaturarAindaFechaNoRomaneio) {
  exec("UPDATE ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET PESO = 0");
  abre();
  inclui();
  EXPECT_EQ(itens(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT FECHADO, ORDEM_CARREGAMENTO, CASE WHEN SEQUENCIAL_ROMANEIO > 0 THEN 'R' END FROM ZORDA_VEN.PEDIDO"
                                      " WHERE SEQUENCIAL_PEDIDO = 9101")),
            QStringLiteral("1|0|R;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("1;"));
}

// A database error while an item is added (the second item's key already taken) stops the additions:
// the item added before stays, the editor shows the items as stored, and the error reaches the user.
TEST_F(Refaturamento, ErroAoIncluirItemAparece) {
  exec("DROP SEQUENCE ZORDA_VEN.SQ_ITEM_PEDIDO");
  exec("CREATE SEQUENCE ZORDA_VEN.SQ_ITEM_PEDIDO START WITH 91000 INCREMENT BY 1 NOCACHE");
  abre();
  bool mostrado = false;
  try {
    detalhe->B_AdicionaItens->Click();
  } catch (const std::exception&) {
    mostrado = !zorda::ui::isSilentAbort(std::current_exception());
  }
  EXPECT_TRUE(mostrado);
  EXPECT_EQ(itens(), QStringLiteral("1|40|5|P|B|0|4|40|1|0;"));
  EXPECT_EQ(detalhe->Q_Item_Pedido.recordCount(), 1);
}

// The credit limit refuses the first item (200,00 over a limit of 150): nothing is added, the refusal
// shown once, the order stays on its load.
TEST_F(Refaturamento, LimiteDeCreditoParaAsInclusoes) {
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
  exec("UPDATE ZORDA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1, LIMITE_CREDITO = 150 WHERE CODIGO_CLIENTE = 900");
  abre();
  inesperadas->expectMessage(u("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
  inclui();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(itens(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT FECHADO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101")), QStringLiteral("1;"));
}

// A limit refusing the second item (Alcatra's 200,00 fits a limit of 250, Picanha's 90,00 more does
// not) stops the additions there: the item added before stays.
TEST_F(Refaturamento, LimiteParaNoSegundoItem) {
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
  exec("UPDATE ZORDA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1, LIMITE_CREDITO = 250 WHERE CODIGO_CLIENTE = 900");
  abre();
  inesperadas->expectMessage(u("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
  inclui();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(itens(), QStringLiteral("1|40|5|P|B|0|4|40|1|0;"));
  EXPECT_EQ(detalhe->Q_Item_Pedido.recordCount(), 1);
}

// A load that cannot be made undoes the order with its links and shows why; the report goes back to
// not pending unless the designated control shows, and its row takes the refreshed marker.
TEST_F(Refaturamento, FalhaNoRomaneioDesfazOPedido) {
  exec("DROP SEQUENCE ZORDA_VEN.SQ_ROMANEIO");
  auto boletim = zorda::framework::novaQuery(QStringLiteral(
      "SELECT ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, CAST(NULL AS VARCHAR2(3)) DESC_RAFATURAMENTO FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV"));
  boletim->setCachedUpdates(true);
  boletim->open();
  boletim->edit();
  ctx.Boletim = boletim.get();
  abre();
  inesperadas->expectMessage(TMsgDlgType::mtError,
                             u("Não foi possível incluir o pedido. \rProblemas ao Gerar o Romaneio! \rSequence Zorda_Ven.SQ_Romaneio não existe!"));
  inclui();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101")), QStringLiteral("0;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT PENDENTE_REFATURAMENTO FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV")), QStringLiteral("0;"));
  EXPECT_EQ(boletim->fieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).asString(), QStringLiteral("0"));
  EXPECT_EQ(boletim->fieldByName(QStringLiteral("DESC_RAFATURAMENTO")).asString(), QStringLiteral("SIM"));
}

// The undo with the designated control showing keeps the report pending.
TEST_F(Refaturamento, DesfazComControleVisivelMantemPendencia) {
  QWidget controle;
  controle.show();
  ctx.ControleDesignado = &controle;
  item(91011, 9101);
  exec("INSERT INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO)"
       " VALUES (1001, 50, 9101)");
  DesfazPedidoRefaturamento(ctx, 9101);
  EXPECT_EQ(armazenado(QStringLiteral("SELECT PENDENTE_REFATURAMENTO FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV")), QStringLiteral("1;"));
  EXPECT_EQ(armazenado(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101),"
                                      " (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101),"
                                      " (SELECT COUNT(*) FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO) FROM DUAL")),
            QStringLiteral("0|0|0;"));
}

// After the report's goods were added, a composition takes the unit type of the report's first row
// (Alcatra, by weight) for its components, not that of the item it replaces (Picanha, by units).
TEST_F(Refaturamento, ComposicaoComTipoDoBoletim) {
  exec("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (1, 2, 3, 1)");
  abre();
  inclui();
  ASSERT_TRUE(detalhe->Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2));
  detalhe->b_Composicao->setEnabled(true);
  detalhe->b_Composicao->Click();
  EXPECT_EQ(armazenado(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 9101"
                                      " ORDER BY SEQUENCIAL_PRODUTO")),
            QStringLiteral("1|P;3|P;"));
}

// Without the report's context the command refuses, naming what is missing.
TEST_F(Refaturamento, SemContextoRecusa) {
  abre();
  detalhe->ContextoRefaturamento = nullptr;
  EXPECT_THROW(detalhe->B_AdicionaItens->Click(), zorda::ui::Error);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
