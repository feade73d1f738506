// The items of an order: the item post's gate (limits, lines, price policy floors and ceiling, the
// FIFO campaign, billed orders, customer references) with the order total moving only after the last
// check, the price the dialog takes from the policy, the item total's rounding, Truncar, and the item
// commands as the user presses them.

#include "orderstest.h"
#include "framework/U_ZORDA.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"

#include <QApplication>
#include <QColor>
#include <QToolTip>
#include <cmath>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ItensPedido : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    // Product 101 (line 1, kilograms, 2 kg net) is on table 1 at 10 and its line is the agent's.
    exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 1");
    exec("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (1, 1, 'Bovinos')");
    exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_LINHA_PRODUTO = 1, CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1");
    exec("INSERT INTO ZORDA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 1, 10)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_PRECO) VALUES (9, 19, 'Base', 'UN')");
    pedido(8001);
  }
  void abre() {
    criaLista();
    abreLista(8001);
    abreEditor();
  }
  zorda::data::Query& itens() { return detalhe->Q_Item_Pedido; }
  // The editor and the list freed (with the item dialog when one is open), for the next case.
  void fechaEditor() {
    if (F_DigitacaoPedidoDetalheProduto.get())
      F_DigitacaoPedidoDetalheProduto->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
  void campoItem(const char* nome, const QVariant& v) { itens().fieldByName(QString::fromLatin1(nome)).setValue(v); }
  QString campoItem(const char* nome) { return itens().fieldByName(QString::fromLatin1(nome)).asString(); }
  double totalPedido() { return lista->MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(); }
  // A new item of product 101 posted straight into the item query (no dialog): the message it
  // raised, or "" when it was stored.
  QString posta(double quantidade, double unitario, const QStringList& extras = {}) {
    itens().append();
    campoItem("CODIGO_PRODUTO", 101);
    campoItem("SEQUENCIAL_PRODUTO", 1);
    campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("UN"));
    campoItem("MODO_EMBARQUE", QStringLiteral("B"));
    campoItem("QUANTIDADE", quantidade);
    campoItem("VALOR_UNITARIO", unitario);
    campoItem("VALOR_TOTAL", std::nearbyint(quantidade * unitario * 100) / 100);
    for (const QString& e : extras) {
      const int eq = int(e.indexOf(u'='));
      itens().fieldByName(e.left(eq)).setValue(e.mid(eq + 1));
    }
    return postaAtual();
  }
  QString postaAtual() {
    ScriptedMessages msgs;
    QString mensagem;
    try {
      itens().post();
      itens().applyUpdates();
      itens().commitUpdates();
    } catch (...) {
      if (!zorda::ui::isSilentAbort(std::current_exception()))
        throw;
    }
    for (const auto& m : msgs.messages)
      mensagem += m.text;
    return mensagem;
  }
  QString armazenado(const char* sql) {
    QString out;
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql));
    q->open();
    for (q->first(); !q->eof(); q->next()) {
      QStringList cols;
      for (int i = 0; i < q->fieldCount(); ++i)
        cols << q->field(i).asString();
      out += cols.join(u'|') + u';';
    }
    return out;
  }
};

TEST_F(ItensPedido, TruncarArredondaPelaTerceiraCasa) {
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::Truncar(2.345), 2.35);
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::Truncar(2.3449), 2.34);
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::Truncar(7.0), 7.0);
  // f × 100 + 0.0001: a third digit 4 followed by 999 counts as 5; a negative value with two places
  // moves a hundredth toward zero.
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Truncar(1.234999), 1.24);
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Truncar(-1.23), -1.22);
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Truncar(4.355), 4.36);
}

// Each case: the policy rows, the item (quantity, price), the message and whether the order total moved.
TEST_F(ItensPedido, PisosTetoECampanhaDoPostDoItem) {
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    double quantidade, unitario;
    const char* mensagem;
    bool grava;
  } casos[] = {
      {"tabela sem piso", {}, 5, 7, "", true},
      {"piso da faixa de unidades",
       {"UPDATE ZORDA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1",
        "INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, FAIXA1, VLR_DESCONTO_FAIXA) VALUES (1, 1, 0.001, 1)"},
       5, 8.5, "Valor unitário não pode ser menor que 9,0000 !", false},
      {"tabela base sem o produto", {"UPDATE ZORDA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = 9 WHERE SEQUENCIAL_TABELA_PRECO = 1"}, 5, 11,
       "O Produto 101 não está informado na Tabela Base 19 .Verifique!", false},
      {"tabela base acima: piso da tabela",
       {"UPDATE ZORDA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = 9 WHERE SEQUENCIAL_TABELA_PRECO = 1",
        "INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (9, 1, 12)"},
       5, 9.5, "Valor unitário não pode ser menor que 10,0000 !", false},
      {"tabela base acima, preço na tabela",
       {"UPDATE ZORDA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = 9 WHERE SEQUENCIAL_TABELA_PRECO = 1",
        "INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (9, 1, 12)"},
       5, 11, "", true},
      {"teto", {"UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_MAXIMO = 12"}, 5, 13, "O valor máximo permitido é de R$ 12,0000", false},
      {"teto com aprovação",
       {"UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_MAXIMO = 12", "UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 1",
        "UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_O'"},
       5, 13, "O valor máximo permitido é de R$ 12,0000. O Pedido será enviado para Aprovação!", true},
      {"teto zero", {"UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_MAXIMO = 0"}, 5, 7, "O valor máximo permitido é de R$ 0,0000", false},
      {"teto zero com liberação até o preço",
       {"UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_MAXIMO = 0",
        "INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_PRODUTO, PRECO_LIBERADO, DATA_VENCIMENTO, PESO_MINIMO_LIBERACAO) VALUES (1, 1, 900, 1, 1, 1, 8, DATE '2024-03-08', 0)"},
       5, 7.5, "", true},
      {"venda bloqueada na tabela", {"INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, VENDA_LIBERADA) VALUES (1, 1, 0)"},
       5, 10, "Este produto não está liberado na tabela de preço ! ", false},
      {"linha fora do agente", {"DELETE FROM ZORDA_VEN.LINHA_REPRESENTANTE"}, 5, 10,
       "Este produto pertence a uma linha que não está liberada para o agente.\nVerifique as preferências do cadastro do agente.", false},
      {"quantidade zero", {}, 0, 10, "Valor inválido para o campo quantidade.\nValor informado: 0", false},
      {"pedido faturado", {"UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F'"}, 5, 10, "Alteração não permitida! O Pedido já foi faturado!", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");
    exec("DELETE FROM ZORDA_VEN.ITEM_PRECO_VARIACAO");
    exec("DELETE FROM ZORDA_VEN.LIBERACAO_PRECO");
    exec("DELETE FROM ZORDA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = 9");
    exec("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_MAXIMO = NULL");
    exec("UPDATE ZORDA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 0, SEQUENCIAL_TABELA_PRECO_BASE = NULL");
    exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = NULL");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = NULL");
    exec("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'A'");
    exec("DELETE FROM ZORDA_VEN.LINHA_REPRESENTANTE");
    exec("INSERT INTO ZORDA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) VALUES (1, 1)");
    for (const char* s : c.preparo)
      exec(u(s));
    abre();
    const QString m = posta(c.quantidade, c.unitario);
    EXPECT_EQ(m, u(c.mensagem));
    EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO"), c.grava ? QStringLiteral("1;") : QStringLiteral("0;"));
    EXPECT_DOUBLE_EQ(totalPedido(), c.grava ? std::nearbyint(c.quantidade * c.unitario * 100) / 100 : 0.0);
    if (!c.grava)
      itens().cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// Prices whose double lies just below their decimal, each on a floor equal to it: accepted and stored
// as typed, a ten-thousandth less refused, on the base table's floor and on a released price with
// the condition's discount added.
TEST_F(ItensPedido, PrecoIgualAoPisoAceitoPelaFracaoExata) {
  const char* precos[] = {"0.57", "1.13", "1.14", "2.01", "4.35", "1000.1"};
  for (const char* texto : precos) {
    const zorda::data::Currency piso = *zorda::data::Currency::parse(QString::fromLatin1(texto));
    for (bool liberado : {false, true}) {
      SCOPED_TRACE(std::string(texto) + (liberado ? " liberado" : " tabela base"));
      exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");
      exec("DELETE FROM ZORDA_VEN.LIBERACAO_PRECO");
      exec("DELETE FROM ZORDA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = 9");
      if (liberado) {
        exec("UPDATE ZORDA_VEN.PEDIDO SET CONDICAO_DESCONTO_ACRESCER = 1");
        exec("UPDATE ZORDA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = NULL");
        exec(QStringLiteral("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                            " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, DATA_VENCIMENTO, PESO_MINIMO_LIBERACAO)"
                            " VALUES (1, 1, 900, 1, 1, 1, %1, DATE '2024-03-08', 0)")
                 .arg(QString::fromLatin1(texto)));
      } else {
        exec("UPDATE ZORDA_VEN.PEDIDO SET CONDICAO_DESCONTO_ACRESCER = NULL");
        exec("UPDATE ZORDA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = 9 WHERE SEQUENCIAL_TABELA_PRECO = 1");
        exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO = %1 WHERE SEQUENCIAL_TABELA_PRECO = 1").arg(QString::fromLatin1(texto)));
        exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (9, 1, %1 + 1)")
                 .arg(QString::fromLatin1(texto)));
      }
      const double preco = piso.toDouble();
      abre();
      EXPECT_EQ(posta(1, preco), QString());
      EXPECT_EQ(armazenado("SELECT VALOR_UNITARIO FROM ZORDA_VEN.ITEM_PEDIDO"), piso.format(QStringLiteral("0.####")) + u';');
      fechaEditor();
      abre();
      const double abaixo = (piso - zorda::data::Currency::fromScaled(1)).toDouble();
      EXPECT_EQ(posta(1, abaixo), u("Valor unitário não pode ser menor que %1 !").arg(piso.format(QStringLiteral("0.0000"))));
      itens().cancel();
      fechaEditor();
    }
  }
  exec("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO = 10 WHERE SEQUENCIAL_TABELA_PRECO = 1");
}

// Each post reads the order's agent again.
TEST_F(ItensPedido, PostReabreOPercentualDoAgente) {
  exec("UPDATE ZORDA_FIN.REPRESENTANTE SET PERCENTUAL_LIMITE_PEDIDO = 15 WHERE CODIGO_REPRESENTANTE = 1");
  abre();
  EXPECT_EQ(posta(1, 10), QString());
  ASSERT_TRUE(detalhe->Q_PercentualAgente.isActive());
  EXPECT_EQ(detalhe->Q_PercentualAgente.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).asString(), QStringLiteral("1"));
  EXPECT_EQ(detalhe->Q_PercentualAgente.fieldByName(QStringLiteral("PERCENTUAL_LIMITE_PEDIDO")).asString(), QStringLiteral("15"));
  exec("UPDATE ZORDA_FIN.REPRESENTANTE SET PERCENTUAL_LIMITE_PEDIDO = 12.5 WHERE CODIGO_REPRESENTANTE = 1");
  EXPECT_EQ(posta(2, 10), QString());
  EXPECT_EQ(detalhe->Q_PercentualAgente.fieldByName(QStringLiteral("PERCENTUAL_LIMITE_PEDIDO")).asString(), QStringLiteral("12,5"));
}

// A failure of the client's credit figures when a new item starts reaches the user as the database
// gave it, as any other statement's does.
TEST_F(ItensPedido, FalhaDoCreditoAoIncluirItemAparece) {
  abre();
  exec("DROP TABLE ZORDA_FIN.SITUACAO_CLIENTE");
  QString erro;
  try {
    itens().append();
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  }
  EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-00942"))) << erro.toStdString();
  if (itens().state() != zorda::data::DataSetState::Browse)
    itens().cancel();
}

TEST_F(ItensPedido, CampanhaFifoArredondaAQuartaCasa) {
  exec("INSERT INTO ZORDA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL)"
       " VALUES (5, 1, 'Giro', DATE '2024-03-01', DATE '2024-03-31')");
  exec("INSERT INTO ZORDA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO, PRECO) VALUES (5, 1, 1.2345)");
  abre();
  EXPECT_EQ(posta(10, 1.23444, {QStringLiteral("ID_CAMPANHA_FIFO=5")}), u("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 1,2345 ) !"));
  // Quantity and price are cleared for the user to type again.
  EXPECT_TRUE(itens().fieldByName(QStringLiteral("QUANTIDADE")).isNull());
  EXPECT_TRUE(itens().fieldByName(QStringLiteral("VALOR_UNITARIO")).isNull());
  itens().cancel();
  EXPECT_EQ(posta(10, 1.23449, {QStringLiteral("ID_CAMPANHA_FIFO=5")}), QString());
  EXPECT_EQ(armazenado("SELECT VALOR_UNITARIO, ID_CAMPANHA_FIFO FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("1,2345|5;"));
}

TEST_F(ItensPedido, LimitesDeItensPorPedidoEPorNota) {
  for (int i = 1; i <= 30; ++i)
    item(80010 + i, 8001);
  exec("UPDATE ZORDA.CONFIG_ZORDA SET LIMITE_ITENS_PEDIDO = 30");
  abre();
  detalhe->limite_itens_pedido = 30;
  EXPECT_EQ(posta(5, 10), u("Quantidade de itens maior que a quantidade permitida."));
  itens().cancel();
  // Changing one of the thirty passes.
  itens().first();
  itens().edit();
  campoItem("VALOR_UNITARIO", 11);
  campoItem("CODIGO_PRODUTO", 101);
  EXPECT_EQ(postaAtual(), QString());
  // Paraguay: 40 items per invoice, counting the stored items other than the one posted.
  detalhe->limite_itens_pedido = 0;
  for (int i = 31; i <= 40; ++i)
    item(80010 + i, 8001);
  detalhe->v_codigo_pais_empresa = 5860;
  detalhe->v_total_itens_nota = 40;
  EXPECT_EQ(posta(5, 10), u("Este pedido excedeu o total de 40 itens! Por favor, gere um novo pedido! "));
  itens().cancel();
}

TEST_F(ItensPedido, TabelaIgualAoPedidoFicaNulaERecusaRepetidaSomaUmaVez) {
  exec("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_MAXIMO = 12");
  abre();
  EXPECT_EQ(posta(5, 13, {QStringLiteral("SEQUENCIAL_TABELA_PRECO=1")}), u("O valor máximo permitido é de R$ 12,0000"));
  EXPECT_EQ(postaAtual(), u("O valor máximo permitido é de R$ 12,0000"));
  EXPECT_DOUBLE_EQ(totalPedido(), 0.0);
  campoItem("VALOR_UNITARIO", 12);
  campoItem("VALOR_TOTAL", 60);
  EXPECT_EQ(postaAtual(), QString());
  EXPECT_DOUBLE_EQ(totalPedido(), 60.0);
  EXPECT_EQ(armazenado("SELECT NVL(SEQUENCIAL_TABELA_PRECO, -1), TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO_TABELA FROM ZORDA_VEN.ITEM_PEDIDO"),
            QStringLiteral("-1|U|10;"));
}

// The value change goes to cents from the item total's whole decimal: a total with five places
// above a tie rounds up.
TEST_F(ItensPedido, MudancaDoValorDoDecimalInteiroDoTotal) {
  abre();
  itens().append();
  campoItem("CODIGO_PRODUTO", 101);
  campoItem("SEQUENCIAL_PRODUTO", 1);
  campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("UN"));
  campoItem("MODO_EMBARQUE", QStringLiteral("B"));
  campoItem("QUANTIDADE", 1);
  campoItem("VALOR_UNITARIO", 12);
  campoItem("VALOR_TOTAL", 12.00505);
  EXPECT_EQ(postaAtual(), QString());
  EXPECT_DOUBLE_EQ(totalPedido(), 12.01);
}

// A changed item of a grouped order: one the grouping program made, or a platform order already
// grouped into an order whose invoice stands, refuses the change.
TEST_F(ItensPedido, PedidoAgrupadoRecusaAlteracaoDoItem) {
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    const char* mensagem;
  } casos[] = {
      {"gerado pelo agrupamento", {"INSERT INTO ZORDA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 8001)"},
       "Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o Agrupamento para efetuar a "
       "alteração!"},
      {"da plataforma, agrupado com nota",
       {"UPDATE ZORDA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1",
        "INSERT INTO ZORDA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 8002)",
        "INSERT INTO ZORDA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO,"
        " ID_DISTRIBUICAO_PEDIDO) VALUES (1, 8001, 80011, 1)",
        "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (77, 8002, 'G')"},
       "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"},
      {"da plataforma, nota cancelada",
       {"UPDATE ZORDA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1",
        "INSERT INTO ZORDA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 8002)",
        "INSERT INTO ZORDA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO,"
        " ID_DISTRIBUICAO_PEDIDO) VALUES (1, 8001, 80011, 1)",
        "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (77, 8002, 'C')"},
       ""},
  };
  item(80011, 8001);
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_PEDIDO_PLATAFORMA = 1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("UPDATE ZORDA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 0");
    exec("DELETE FROM ZORDA_VEN.DISTRIBUICAO_PEDIDO");
    exec("DELETE FROM ZORDA_VEN.ITEM_DISTRIBUICAO_PEDIDO");
    exec("DELETE FROM ZORDA_MAT.NOTA_SAIDA");
    exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 10");
    for (const char* s : c.preparo)
      exec(u(s));
    abre();
    itens().first();
    itens().edit();
    campoItem("CODIGO_PRODUTO", 101);
    campoItem("QUANTIDADE", 12);
    EXPECT_EQ(postaAtual(), u(c.mensagem));
    EXPECT_EQ(armazenado("SELECT QUANTIDADE FROM ZORDA_VEN.ITEM_PEDIDO"), *c.mensagem ? QStringLiteral("10;") : QStringLiteral("12;"));
    if (itens().state() != zorda::data::DataSetState::Browse)
      itens().cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// The commission tab shows the agent's entries of the order with two decimals.
TEST_F(ItensPedido, AbaComissaoEmDuasCasas) {
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME) VALUES (1, 'Venda')");
  exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_ESPECIE_COMISSAO, OPERACAO,"
       " VALOR_BASE, PERCENTUAL, VALOR) VALUES (1, 8001, 1, 'C', 12345.6, 2.5, 308.64)");
  abre();
  detalhe->PageControl1->setActivePage(detalhe->tabComissao);
  detalhe->PageControl1Change(detalhe->PageControl1);
  zorda::data::Query& q = detalhe->Q_ItemComissao;
  ASSERT_FALSE(q.isEmpty());
  EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_BASE")).displayText(), QStringLiteral("12.345,60"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("ALIQUOTA_COMISSAO")).displayText(), QStringLiteral("2,50"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_COMISSAO")).displayText(), QStringLiteral("308,64"));
}

TEST_F(ItensPedido, ReferenciasDoClienteObrigatorias) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET EXIGE_INF_PEDIDO_COMPRA_XML = 1");
  abre();
  EXPECT_EQ(posta(5, 10), u("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"));
  campoItem("CODIGO_ITEM_PEDIDO_CLIENTE", 3);
  EXPECT_EQ(postaAtual(), u("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"));
  campoItem("CODIGO_PRODUTO_CLIENTE", QStringLiteral("X-9"));
  EXPECT_EQ(postaAtual(), QString());
}

// The dialog's price: released beats the agreement and the promotion, the agreement beats the
// promotion and the table, the minimum is the reference; four decimals half to even.
TEST_F(ItensPedido, PrecoDaPoliticaNoDialogo) {
  abre();
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
  dlg->MainTable = &itens();
  itens().append();
  campoItem("SEQUENCIAL_PRODUTO", 1);
  campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
  campoItem("QUANTIDADE", 5);
  dlg->sequencial_produto = 1;
  dlg->vSequencialTabelaPreco = 1;
  auto preco = [&] {
    const double p = dlg->RetornaPrecoProduto();
    return QString::number(p, 'f', 4) + u(" ") + dlg->lb_descricao_preco->Caption();
  };
  EXPECT_EQ(preco(), u("10.0000 "));
  exec("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_PROMOCAO = 9");
  EXPECT_EQ(preco(), u("9.0000 (*Preço Promocional*) - Valor Tabela: 10,0000"));
  exec("INSERT INTO ZORDA_VEN.ACORDO_COMERCIAL_PRECO (ID_ACORDO_COMERCIAL_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO,"
       " PRECO, DATA_INICIAL, DATA_FINAL) VALUES (1, 900, 1, 1, 9.5, DATE '2024-03-01', DATE '2024-03-31')");
  EXPECT_EQ(preco(), u("9.5000 (*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 10,0000"));
  exec("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
       " SEQUENCIAL_PRODUTO, PRECO_LIBERADO, DATA_VENCIMENTO, PESO_MINIMO_LIBERACAO) VALUES (1, 1, 900, 1, 1, 1, 8.75, DATE '2024-03-08', 0)");
  EXPECT_EQ(preco(), u("8.7500 (*Preço Liberado*) - Valor Tabela: 10,0000"));
  exec("DELETE FROM ZORDA_VEN.LIBERACAO_PRECO");
  exec("DELETE FROM ZORDA_VEN.ACORDO_COMERCIAL_PRECO");
  exec("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_PROMOCAO = NULL");
  // The unit bands' minimum is the reference and the price.
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, FAIXA1, VLR_DESCONTO_FAIXA) VALUES (1, 1, 1, 0.5)");
  EXPECT_EQ(preco(), u("9.5000 "));
  EXPECT_DOUBLE_EQ(dlg->v_preco_tabela, 9.5);
  exec("DELETE FROM ZORDA_VEN.ITEM_PRECO_VARIACAO");
  // Agreed prices carry six decimals; the dialog takes four, ties to even.
  exec("INSERT INTO ZORDA_VEN.ACORDO_COMERCIAL_PRECO (ID_ACORDO_COMERCIAL_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO,"
       " PRECO, DATA_INICIAL, DATA_FINAL) VALUES (2, 900, 1, 1, 1, DATE '2024-03-01', DATE '2024-03-31')");
  for (const auto& [tabela, esperado] : std::vector<std::pair<const char*, const char*>>{{"0.03125", "0.0312"}, {"0.09375", "0.0938"}}) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.ACORDO_COMERCIAL_PRECO SET PRECO = %1").arg(u(tabela)));
    EXPECT_EQ(QString::number(dlg->RetornaPrecoProduto(), 'f', 5), QString::number(QString::fromLatin1(esperado).toDouble(), 'f', 5)) << tabela;
  }
  itens().cancel();
  dlg->Free();
}

TEST_F(ItensPedido, TotalDoItemArredondaAoParNosCentavos) {
  abre();
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
  dlg->MainTable = &itens();
  itens().append();
  campoItem("SEQUENCIAL_PRODUTO", 1);
  campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
  campoItem("DESCONTO", 0);
  for (const auto& [unitario, esperado] : std::vector<std::pair<double, double>>{{0.125, 0.12}, {0.375, 0.38}}) {
    campoItem("QUANTIDADE", 1);
    campoItem("VALOR_UNITARIO", unitario);
    dlg->Valor_Total();
    EXPECT_DOUBLE_EQ(itens().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), esperado) << unitario;
  }
  // Ten units of a product priced per kilogram, 2.5 kg each, 10 % off.
  exec("UPDATE ZORDA_VEN.PRODUTO SET PESO_LIQUIDO = 2.5");
  campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("U"));
  campoItem("CODIGO_UNIDADE_MEDIDA", QStringLiteral("KG"));
  campoItem("QUANTIDADE", 10);
  campoItem("VALOR_UNITARIO", 20);
  campoItem("DESCONTO", 10);
  dlg->Valor_Total();
  EXPECT_DOUBLE_EQ(itens().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 450.0);
  itens().cancel();
  dlg->Free();
}

// In reais the item total is the exact product rounded to the cent with halves to even: 1.5 × 2.01 is
// 3.015, so 3.02 (its double 3.0149999999999997 would give 3.01); 2.5 × 0.57 is 1.425, so 1.42.
TEST_F(ItensPedido, TotalEmReaisPeloProdutoExato) {
  abre();
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
  dlg->MainTable = &itens();
  itens().append();
  campoItem("SEQUENCIAL_PRODUTO", 1);
  campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
  campoItem("DESCONTO", 0);
  const struct {
    double unitario, quantidade, esperado;
  } casos[] = {{1.13, 3, 3.39}, {0.57, 3, 1.71}, {4.35, 3, 13.05}, {1000.10, 3, 3000.30}, {2.01, 1.5, 3.02}, {0.57, 2.5, 1.42}, {1.14, 1.25, 1.42}};
  for (const auto& c : casos) {
    campoItem("VALOR_UNITARIO", c.unitario);
    campoItem("QUANTIDADE", c.quantidade);
    dlg->Valor_Total();
    EXPECT_EQ(itens().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), c.esperado) << c.unitario << " x " << c.quantidade;
  }
  itens().cancel();
  dlg->Free();
}

// A Paraguay company whose order table is in the foreign currency keeps the item total unrounded, but
// as the decimal it is: 3 × 1.13 is 3.39 (double made it 3.3899999999999997), and 0.125 stays 0.125.
TEST_F(ItensPedido, TotalEmMoedaEstrangeiraExatoSemArredondar) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860, MOEDA_ESTRANGEIRA1 = 0");
  abre();
  detalhe->CodigoIndiceTabela = 0;
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
  dlg->MainTable = &itens();
  itens().append();
  campoItem("SEQUENCIAL_PRODUTO", 1);
  campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
  const struct {
    double unitario, quantidade, desconto, esperado;
  } casos[] = {{1.13, 3, 0, 3.39},      {0.57, 3, 0, 1.71},   {4.35, 3, 0, 13.05}, {1000.10, 3, 0, 3000.3},
               {2.01, 3, 0, 6.03},      {1.14, 1.5, 10, 1.539}, {0.125, 1, 0, 0.125}};
  for (const auto& c : casos) {
    campoItem("VALOR_UNITARIO", c.unitario);
    campoItem("QUANTIDADE", c.quantidade);
    campoItem("DESCONTO", c.desconto);
    dlg->Valor_Total();
    // The very NUMBER of the decimal, not a neighbour of it.
    EXPECT_EQ(itens().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), c.esperado) << c.unitario << " x " << c.quantidade;
  }
  itens().cancel();
  dlg->Free();
}

// The user presses "Adiciona", types the product and the quantity and saves: the price comes from the
// table, the row is stored and the order's total moves; "Exclui" takes it off again.
TEST_F(ItensPedido, AdicionaEExcluiPeloDialogo) {
  exec("INSERT INTO ZORDA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) VALUES (1, 'Fixa', 0)");
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET ID_TIPO_TABELA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  exec("UPDATE ZORDA_VEN.PRODUTO SET TIPO_UNIDADE_EXPEDICAO = 'P' WHERE SEQUENCIAL_PRODUTO = 1");
  abre();
  ASSERT_TRUE(detalhe->B_Adiciona->isEnabled());
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
    auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
    EXPECT_EQ(dlg.Caption(), QStringLiteral("Detalhe Itens"));
    dlg.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(101);
    dlg.Codigo_ProdutoExit(dlg.Codigo_Produto);
    EXPECT_EQ(dlg.MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Alcatra"));
    dlg.DBEdit2Enter(dlg.DBEdit2);
    dlg.MainTable->fieldByName(QStringLiteral("QUANTIDADE")).setValue(3);
    dlg.DBEdit2Exit(dlg.DBEdit2);
    EXPECT_EQ(dlg.MainTable->fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat(), 10.0);
    dlg.B_Grava->Click();
  });
  detalhe->B_Adiciona->Click();
  EXPECT_EQ(armazenado("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE FROM ZORDA_VEN.ITEM_PEDIDO"),
            QStringLiteral("1|3|10|P|B;"));
  EXPECT_DOUBLE_EQ(totalPedido(), 30.0);
  EXPECT_EQ(F_DigitacaoPedidoDetalheProduto.get(), nullptr);
  // With an item the agent and client are fixed.
  EXPECT_FALSE(detalhe->DBEdit1->isEnabled());
  EXPECT_EQ(itens().recordCount(), 1);

  inesperadas->expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  detalhe->B_Exclui->Click();
  EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("0;"));
  EXPECT_DOUBLE_EQ(totalPedido(), 0.0);
}

TEST_F(ItensPedido, AlteraSemItemSoMarcaAConsulta) {
  abre();
  detalhe->B_Altera->Click();
  EXPECT_EQ(detalhe->realiza_consulta, 1);
  detalhe->B_Exclui->Click();
  EXPECT_EQ(detalhe->realiza_consulta, 1);
}

TEST_F(ItensPedido, LiberarPrecoRecusaComRestanteDoMix) {
  item(80011, 8001);
  abre();
  lista->MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).setValue(1);
  EXPECT_EQ(detalhe->btnLiberarPrecoVenda->Caption(), u("Liberar Preço de Venda"));
  inesperadas->expectMessage(TMsgDlgType::mtError, u("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"));
  detalhe->btnLiberarPrecoVenda->Click();
}

// Mix: 100 planned against 40 + 35 leaves 25; "&Calcular" asks, sets the planned quantity to 75 and
// prices both items at the minimum for 75; the order's total moves by what the items' total moved.
TEST_F(ItensPedido, CalcularReprecificaOMix) {
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (2, 1, 10)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, FAIXA1, VLR_DESCONTO_FAIXA, FAIXA2,"
       " VLR_DESCONTO_FAIXA2) VALUES (2, 1, 50, 1, 70, 2)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = 2, QUANTIDADE_PREVISTA = 100 WHERE SEQUENCIAL_PEDIDO = 8001");
  item(80011, 8001, {QStringLiteral("QUANTIDADE=40"), QStringLiteral("TIPO_UNIDADE_MEDIDA='U'")});
  item(80012, 8001, {QStringLiteral("QUANTIDADE=35"), QStringLiteral("TIPO_UNIDADE_MEDIDA='U'")});
  abre();
  ASSERT_TRUE(lista->vExibirQtdeNegociadaMixProduto);
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).asString(), QStringLiteral("25"));
  const double antes = totalPedido();
  const double itensAntes = itens().fieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).asFloat();
  ASSERT_TRUE(detalhe->btnCalcular->isEnabled());
  inesperadas->expectMessage(TMsgDlgType::mtConfirmation,
                             u("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e prosseguir?\n"
                               "(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."),
                             mrYes);
  detalhe->btnCalcular->Click();
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).asString(), QStringLiteral("75"));
  EXPECT_EQ(armazenado("SELECT VALOR_UNITARIO, VALOR_UNITARIO_MINIMO FROM ZORDA_VEN.ITEM_PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO"),
            QStringLiteral("8|8;8|8;"));
  const double itensDepois = itens().fieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).asFloat();
  EXPECT_DOUBLE_EQ(itensAntes, 375.0);
  EXPECT_DOUBLE_EQ(itensDepois, 600.0);
  EXPECT_NEAR(totalPedido() - antes, itensDepois - itensAntes, 0.005);
}

// Cancelled items draw red, items cut to nothing green.
TEST_F(ItensPedido, CoresDaGradeDeItens) {
  item(80011, 8001, {QStringLiteral("ROTULO='CANCELADO'")});
  item(80012, 8001, {QStringLiteral("QUANTIDADE=0"), QStringLiteral("QUANTIDADE_CORTE=5")});
  item(80013, 8001);
  abre();
  itens().last();
  EXPECT_EQ(detalhe->cxGridItens->cellStyle(0, 0).TextColor, QColor(Qt::red));
  EXPECT_EQ(detalhe->cxGridItens->cellStyle(1, 0).TextColor, QColor(Qt::darkGreen));
  // The order's totals leave the cancelled item out: 10 kg at 2 kg a unit are 5 units.
  EXPECT_EQ(itens().fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asFloat(), 5.0);
}

// On a table that varies by units sold the grid shows each row's minimum as the items are read, and a
// price below it in red with the notice, for a user who may release prices.
TEST_F(ItensPedido, PrecoMinimoNaGradeAoAbrir) {
  funcionario({QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA=1")});
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, FAIXA1, VLR_DESCONTO_FAIXA) VALUES (1, 1, 0.001, 1)");
  item(80011, 8001, {QStringLiteral("VALOR_UNITARIO=9")});
  item(80012, 8001, {QStringLiteral("VALOR_UNITARIO=8.5")});
  abre();
  TDBGrid* g = detalhe->cxGridItens;
  int coluna = -1;
  for (int i = 0; i < g->columnCount(); ++i)
    if (g->column(i)->FieldName == QStringLiteral("PRECO_MINIMO"))
      coluna = i;
  ASSERT_GE(coluna, 0);
  EXPECT_EQ(g->rowText(0, coluna) + u("|") + g->rowText(1, coluna), QStringLiteral("9,0000|9,0000"));
  itens().first();
  EXPECT_EQ(g->cellStyle(1, 0).TextColor, QColor(Qt::red));
  itens().last();
  EXPECT_EQ(g->cellStyle(0, 0).TextColor, QColor(Qt::black));
  EXPECT_TRUE(detalhe->pnlMensagemGrid->isVisibleTo(detalhe));
}

// The items show their figures in the formats of the grid: prices with four decimals, money with two
// (three, unrounded, for a Paraguay company whose table is in the foreign currency), weights with three.
TEST_F(ItensPedido, FormatosDosItensAoAbrir) {
  item(80011, 8001, {QStringLiteral("VALOR_UNITARIO=12.5"), QStringLiteral("QUANTIDADE=1234.5"), QStringLiteral("DESCONTO=1.5")});
  abre();
  auto texto = [this](const char* n) { return itens().fieldByName(QString::fromLatin1(n)).displayText(); };
  EXPECT_EQ(texto("VALOR_UNITARIO"), QStringLiteral("12,5000"));
  EXPECT_EQ(texto("DESCONTO"), QStringLiteral("1,50"));
  EXPECT_EQ(texto("PESO_ITEM"), QStringLiteral("1.234,500"));
  EXPECT_EQ(texto("VALOR_TOTAL"), QStringLiteral("15.431,25"));
  EXPECT_EQ(texto("VALOR_TOTAL_GERAL_PEDIDO"), QStringLiteral("15.431,25"));
  detalhe->Free();
  detalhe = nullptr;
  lista->Free();
  lista = nullptr;
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860, MOEDA_ESTRANGEIRA1 = 0");
  abre();
  EXPECT_EQ(texto("VALOR_TOTAL"), QStringLiteral("15.431,250"));
  EXPECT_EQ(texto("VALOR_TOTAL_GERAL_PEDIDO"), QStringLiteral("15.431,250"));
}

// The item grid's columns as the user reads them, and its footer of weights, quantities and totals.
TEST_F(ItensPedido, ColunasERodapeDaGrade) {
  item(80011, 8001, {QStringLiteral("VALOR_UNITARIO=12.5"), QStringLiteral("QUANTIDADE=1000"), QStringLiteral("QUANTIDADE_ORIGINAL=1000")});
  item(80012, 8001, {QStringLiteral("VALOR_UNITARIO=2"), QStringLiteral("QUANTIDADE=234.5"), QStringLiteral("QUANTIDADE_ORIGINAL=300")});
  abre();
  TDBGrid* g = detalhe->cxGridItens;
  QStringList titulos;
  for (int i = 0; i < g->columnCount(); ++i)
    titulos << g->column(i)->Title;
  EXPECT_EQ(titulos.join(u'|'), u("Produto|Descrição|Validade|Quantidade|Peso|Und|Unitário|Total|Qtde Original"));
  EXPECT_EQ(g->rowText(0, 0) + u("|") + g->rowText(0, 1), u("101|") + armazenado("SELECT DESCRICAO FROM ZORDA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1").chopped(1));
  EXPECT_TRUE(g->ShowFooter);
  EXPECT_EQ(g->footerTextOf(QStringLiteral("PESO_ITEM")), QStringLiteral("1.234,500"));
  EXPECT_EQ(g->footerTextOf(QStringLiteral("QUANTIDADE_ORIGINAL")), QStringLiteral("1.300,000"));
  EXPECT_EQ(g->footerTextOf(QStringLiteral("VALOR_TOTAL")), QStringLiteral("12.969,00"));
}

// Composition replaces the item by its product's components, each of quantity 0 and price 0; a
// product without one keeps its item.
TEST_F(ItensPedido, ComposicaoDoProduto) {
  for (int p = 2; p <= 4; ++p)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (%1, %2, 'Corte %1', 1)")
             .arg(p)
             .arg(100 + p));
  item(80011, 8001);
  item(80012, 8001, {QStringLiteral("SEQUENCIAL_PRODUTO=2")});
  abre();
  detalhe->b_Composicao->setEnabled(true);
  itens().locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 80012);
  inesperadas->expectMessage(TMsgDlgType::mtInformation, u("Este produto não possui composição!"));
  try {
    detalhe->b_Composicao->Click();
  } catch (...) {
    EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
  }
  for (int p = 2; p <= 4; ++p)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (%1, 1, %1, 2)").arg(p));
  itens().locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 80011);
  detalhe->b_Composicao->Click();
  EXPECT_EQ(armazenado("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE FROM ZORDA_VEN.ITEM_PEDIDO ORDER BY SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO"),
            QStringLiteral("2|10|5|;2|0|0|B;3|0|0|B;4|0|0|B;"));
}

// The item dialog on an existing item of the order.
class DialogoItem : public ItensPedido {
 protected:
  TF_DigitacaoPedidoDetalheProduto* dialogo() {
    auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
    F_DigitacaoPedidoDetalheProduto = dlg;
    dlg->MainTable = &itens();
    return dlg;
  }
  void TearDown() override {
    if (F_DigitacaoPedidoDetalheProduto.get())
      F_DigitacaoPedidoDetalheProduto->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    ItensPedido::TearDown();
  }
};

TEST_F(DialogoItem, QuantidadeExpedidaPassaUmaAMenosRecusa) {
  item(80011, 8001, {QStringLiteral("QUANTIDADE_PESO=8")});
  abre();
  auto* dlg = dialogo();
  itens().edit();
  campoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
  campoItem("QUANTIDADE", 8);
  EXPECT_NO_THROW(dlg->VerificaExpedicao());
  campoItem("QUANTIDADE", 7);
  try {
    dlg->VerificaExpedicao();
    ADD_FAILURE() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), u("Este Item está Expedido. Somente quantidades maiores do que a expedida (8,000) serão aceitas."));
  }
  itens().cancel();
}

TEST_F(DialogoItem, UnidadesEstimadasDoItemPorPeso) {
  exec("UPDATE ZORDA_VEN.PRODUTO SET PESO_LIQUIDO = 1");
  item(80011, 8001, {QStringLiteral("QUANTIDADE=0.4")});
  abre();
  auto* dlg = dialogo();
  itens().edit();
  dlg->CalculaMedia();
  EXPECT_EQ(dlg->lbDescMedia->Caption() + dlg->lbMedia->Caption(), u("Unidade Média :1"));
  EXPECT_EQ(dlg->MediaQuantidade, 1);
  itens().cancel();
}

// A closed order's item: product, unit type, quantity and price are read-only.
TEST_F(DialogoItem, DireitosPelaSituacaoDoPedido) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET FECHADO = 1");
  item(80011, 8001);
  abre();
  auto* dlg = dialogo();
  itens().edit();
  dlg->FormShow(dlg);
  for (QWidget* w : std::initializer_list<QWidget*>{dlg->Codigo_Produto, dlg->dbRgTipoUnidadeMedida, dlg->DBEdit2, dlg->DBEdit3})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  itens().cancel();
}

TEST_F(DialogoItem, EnterNoCodigoVazioSaiDoDialogo) {
  abre();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
    auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
    int key = Qt::Key_Return;
    // The base's question on leaving a record it holds: the user drops it.
    inesperadas->expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    dlg.Codigo_Produto->OnKeyDown(dlg.Codigo_Produto, key, Qt::NoModifier);
    EXPECT_FALSE(dlg.isVisible());
  });
  detalhe->B_Adiciona->Click();
  EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("0;"));
}

// Save-and-new refused by the item post: only the post's message, the dialog stays on the item.
TEST_F(DialogoItem, GravarENovoRecusadoNaoMostraOutraCaixa) {
  exec("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_MAXIMO = 12");
  abre();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
    auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
    dlg.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(101);
    dlg.Codigo_ProdutoExit(dlg.Codigo_Produto);
    dlg.MainTable->fieldByName(QStringLiteral("QUANTIDADE")).setValue(2);
    dlg.MainTable->fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(13);
    dlg.B_Novo->Click();
    EXPECT_FALSE(dlg.Gravou);
    EXPECT_EQ(dlg.MainTable->state(), zorda::data::DataSetState::Insert);
    EXPECT_EQ(dlg.MainTable->fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat(), 13.0);
    inesperadas->expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    dlg.B_Sair->Click();
  });
  inesperadas->expectMessage(TMsgDlgType::mtWarning, u("O valor máximo permitido é de R$ 12,0000"));
  detalhe->B_Adiciona->Click();
  EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("0;"));
}

// Enter walks from the product code to the quantity and never stops on a radio group (the focus of a
// radio group is one of its buttons).
TEST_F(DialogoItem, EnterNaoParaEmGrupoDeOpcoes) {
  abre();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
    auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
    dlg.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(101);
    dlg.Codigo_ProdutoExit(dlg.Codigo_Produto);
    dlg.Codigo_Produto->setFocus();
    QStringList paradas;
    for (int i = 0; i < 8 && dlg.ActiveControl() != dlg.DBEdit2; ++i) {
      QChar enter(13);
      dlg.FormKeyPress(&dlg, enter);
      for (QWidget* w = dlg.ActiveControl(); w && w != &dlg; w = w->parentWidget())
        if (dynamic_cast<zorda::ui::TRadioGroup*>(w))
          paradas << w->objectName();
    }
    EXPECT_EQ(paradas, QStringList());
    EXPECT_EQ(dlg.ActiveControl(), dlg.DBEdit2);
    inesperadas->expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    dlg.B_Sair->setFocus();
    dlg.B_Sair->Click();
  });
  detalhe->B_Adiciona->Click();
}

// The commission: the product's default (the agent's line, 3 %) is what the user's mode compares with,
// on a new item after the product and on an edited one from the opening on.
TEST_F(DialogoItem, ComissaoPorModoDoUsuario) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1");
  exec("INSERT INTO ZORDA_VEN.COMISSAO_LINHA_REPRESENTANTE (CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA_PRODUTO, PERCENTUAL) VALUES (1, 1, 3)");
  item(80011, 8001, {QStringLiteral("COMISSAO=5")});
  for (int modo : {0, 1}) {
    SCOPED_TRACE(modo);
    funcionario({QStringLiteral("PERMITE_VISUALIZAR_COMISSAO=1"), QStringLiteral("MODO_ALTERACAO_COMISSAO=%1").arg(modo)});
    abre();
    auto* dlg = dialogo();
    // An existing item shows its stored commission; the product's default is not read, so the
    // permission compares with 0 through this opening.
    itens().edit();
    dlg->FormShow(dlg);
    EXPECT_TRUE(dlg->DBEdit1->isVisibleTo(dlg));
    EXPECT_EQ(campoItem("COMISSAO"), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(dlg->OldComissao, 0.0);
    const char* recusa = modo == 0 ? "Usuário não possui permissão para reduzir o percentual de comissão!"
                                   : "Usuário não possui permissão para aumentar o percentual de comissão!";
    inesperadas->expectMessage(TMsgDlgType::mtInformation, u(recusa));
    EXPECT_FALSE(dlg->ValidaPermissaoUsuario(modo == 0 ? -1 : 4));
    EXPECT_TRUE(dlg->ValidaPermissaoUsuario(modo == 0 ? 4 : 0));
    itens().cancel();
    // A new item takes the default with its product, and the permission compares with it.
    itens().append();
    campoItem("CODIGO_PRODUTO", 101);
    dlg->Codigo_ProdutoExit(dlg->Codigo_Produto);
    EXPECT_EQ(campoItem("COMISSAO"), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(dlg->OldComissao, 3.0);
    inesperadas->expectMessage(TMsgDlgType::mtInformation, u(recusa));
    EXPECT_FALSE(dlg->ValidaPermissaoUsuario(modo == 0 ? 2 : 4));
    EXPECT_TRUE(dlg->ValidaPermissaoUsuario(modo == 0 ? 4 : 2));
    itens().cancel();
    dlg->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// The agent's commission type composes the commission but has no line for the product any more:
// existing items still open, with the commission they have (also none), and no message; the
// product's exit on a new item is refused.
TEST_F(DialogoItem, ItemExistenteAbreComAComissaoGravada) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_COMISSAO_PEDIDO = 0");
  exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (7, 'Por linha', 'L')");
  exec("UPDATE ZORDA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 7 WHERE CODIGO_REPRESENTANTE = 1");
  item(80011, 8001, {QStringLiteral("COMISSAO=5")});
  item(80012, 8001);
  funcionario({QStringLiteral("PERMITE_VISUALIZAR_COMISSAO=1"), QStringLiteral("MODO_ALTERACAO_COMISSAO=0")});
  abre();
  auto* dlg = dialogo();
  for (const auto& [chave, comissao] : {std::pair{80011, "5"}, std::pair{80012, ""}}) {
    SCOPED_TRACE(chave);
    ASSERT_TRUE(itens().locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave));
    itens().edit();
    dlg->FormShow(dlg);
    EXPECT_TRUE(dlg->DBEdit1->isVisibleTo(dlg));
    EXPECT_EQ(campoItem("COMISSAO"), QString::fromLatin1(comissao));
    itens().cancel();
  }
  itens().append();
  campoItem("CODIGO_PRODUTO", 101);
  inesperadas->expectMessage(TMsgDlgType::mtWarning, u("Verifique a configuração do Tipo de Comissão do Agente: !"));
  EXPECT_ANY_THROW(dlg->Codigo_ProdutoExit(dlg->Codigo_Produto));
  itens().cancel();
}

// A campaign of the agent, table and day shows its panel with the product; leaving the campaign
// names it and prices the item again; one out of its validity is refused.
TEST_F(DialogoItem, CampanhaFifoNoDialogo) {
  exec("INSERT INTO ZORDA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL)"
       " VALUES (5, 1, 'Giro', DATE '2024-03-01', DATE '2024-03-31')");
  exec("INSERT INTO ZORDA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL)"
       " VALUES (6, 1, 'Antiga', DATE '2024-01-01', DATE '2024-01-31')");
  exec("INSERT INTO ZORDA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO, PRECO) SELECT ID_CAMPANHA_FIFO, 1, 9.25 FROM ZORDA_VEN.CAMPANHA_FIFO");
  exec("INSERT INTO ZORDA_VEN.CAMPANHA_FIFO_REPRESENTANTE (ID_CAMPANHA_FIFO, CODIGO_REPRESENTANTE) VALUES (5, 1)");
  exec("INSERT INTO ZORDA_VEN.CAMPANHA_FIFO_TABELA_PRECO (ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO) VALUES (5, 1)");
  abre();
  auto* dlg = dialogo();
  itens().append();
  dlg->FormShow(dlg);
  campoItem("CODIGO_PRODUTO", 101);
  dlg->Codigo_ProdutoExit(dlg->Codigo_Produto);
  EXPECT_TRUE(dlg->PnlItemPedidoCampanhaFIFO->isVisibleTo(dlg));
  campoItem("QUANTIDADE", 2);
  campoItem("ID_CAMPANHA_FIFO", 5);
  dlg->edtI_CamanhaFIFOExit(dlg->edtI_CamanhaFIFO);
  EXPECT_EQ(campoItem("DESCRICAO_CAMPANHA") + u("|") + campoItem("VALOR_UNITARIO"), u("Giro|10"));
  campoItem("ID_CAMPANHA_FIFO", 6);
  inesperadas->expectMessage(TMsgDlgType::mtWarning, u("Data de vigência da campanha 6 está fora da data de emissão deste pedido!"));
  try {
    dlg->edtI_CamanhaFIFOExit(dlg->edtI_CamanhaFIFO);
    ADD_FAILURE() << "aceitou";
  } catch (...) {
    EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
  }
  itens().cancel();
}

// A client that requires its own product codes gets, with the product, the code of its latest order
// of the company for that product.
TEST_F(DialogoItem, CodigoProdutoDoClienteDoPedidoAnterior) {
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Frigorifico Dois')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (901, 'Cliente Dois', 3, 'MT', 1)");
  pedido(8002);
  pedido(8003);
  pedido(8004, {QStringLiteral("CODIGO_CLIENTE=901")});
  pedido(8005, {QStringLiteral("CODIGO_EMPRESA=2")});
  item(80021, 8002, {QStringLiteral("CODIGO_PRODUTO_CLIENTE='A-1'")});
  item(80031, 8003, {QStringLiteral("CODIGO_PRODUTO_CLIENTE='B-2'")});
  item(80032, 8003);
  item(80041, 8004, {QStringLiteral("CODIGO_PRODUTO_CLIENTE='Z-9'")});
  item(80051, 8005, {QStringLiteral("CODIGO_PRODUTO_CLIENTE='E-2'")});
  exec("UPDATE ZORDA_FIN.CLIENTE SET EXIGE_INF_PEDIDO_COMPRA_XML = 1");
  abre();
  auto* dlg = dialogo();
  itens().append();
  dlg->FormShow(dlg);
  campoItem("CODIGO_PRODUTO", 101);
  dlg->Codigo_ProdutoExit(dlg->Codigo_Produto);
  EXPECT_EQ(campoItem("CODIGO_PRODUTO_CLIENTE"), QStringLiteral("B-2"));
  // A code already typed stays.
  campoItem("CODIGO_PRODUTO_CLIENTE", QStringLiteral("X-7"));
  dlg->Codigo_ProdutoExit(dlg->Codigo_Produto);
  EXPECT_EQ(campoItem("CODIGO_PRODUTO_CLIENTE"), QStringLiteral("X-7"));
  itens().cancel();
}

// An average that is not a number stops the post with the number parser's conversion error.
TEST_F(DialogoItem, MediaQueNaoENumeroParaOPost) {
  abre();
  auto* dlg = dialogo();
  dlg->lbMedia->setCaption(QStringLiteral("abc"));
  try {
    posta(5, 10);
    ADD_FAILURE() << "gravou";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), u("'abc' não é um valor de ponto flutuante válido"));
  }
  itens().cancel();
  EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("0;"));
}

// The item's expedition criteria page shows only to a user with the switch.
TEST_F(DialogoItem, PaginaCriterioExpedicaoPeloUsuario) {
  for (int ve : {0, 1}) {
    SCOPED_TRACE(ve);
    funcionario({QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO=%1").arg(ve)});
    abre();
    auto* dlg = dialogo();
    itens().append();
    dlg->FormShow(dlg);
    EXPECT_EQ(dlg->PageControl1->isTabVisible(dlg->PageControl1->indexOf(dlg->TabSheet2)), ve == 1);
    EXPECT_TRUE(dlg->PageControl1->isTabVisible(dlg->PageControl1->indexOf(dlg->TabSheet1)));
    itens().cancel();
    dlg->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// The client's limit per order, or per day with the day's other orders counted.
TEST_F(ItensPedido, LimitesDoClientePorPedidoEPorDia) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_PEDIDO = 100");
  abre();
  EXPECT_EQ(posta(15, 10), u("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
  itens().cancel();
  EXPECT_EQ(posta(9, 10), QString());
  detalhe->Free();
  detalhe = nullptr;
  lista->Free();
  lista = nullptr;
  exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");
  exec("UPDATE ZORDA_FIN.CLIENTE SET TIPO_LIMITE_PEDIDO = 'D'");
  pedido(8002);
  item(80021, 8002, {QStringLiteral("QUANTIDADE=8"), QStringLiteral("VALOR_UNITARIO=10")});
  abre();
  EXPECT_EQ(posta(3, 10), u("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
  itens().cancel();
  EXPECT_EQ(posta(2, 10), QString());
}

// Items worth more than the planned quantity leave no negative remainder.
TEST_F(ItensPedido, RestanteDoMixNuncaNegativo) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = 2, QUANTIDADE_PREVISTA = 12 WHERE SEQUENCIAL_PEDIDO = 8001");
  item(80011, 8001, {QStringLiteral("QUANTIDADE=14.6"), QStringLiteral("TIPO_UNIDADE_MEDIDA='U'")});
  abre();
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).asString(), QStringLiteral("0"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The commands of the current item, every button preset so what the event leaves alone shows.
TEST_F(ItensPedido, ComandosDoItemAtual) {
  struct Caso {
    const char* nome;
    const char* forma;
    const char* calculo;
    const char* origem;
    QStringList pedido;
    bool comLotes;
    bool preset;
    const char* esperado;  // Adiciona, Altera, Exclui, the two cut buttons
  };
  const Caso casos[] = {
      {"fechado", "P", "METODO_A", "CA", {"FECHADO=1"}, false, true, "01000"},
      {"derivado", "P", "METODO_A", "CA", {"SEQUENCIAL_PEDIDO_ORIGEM=1"}, false, true, "01000"},
      {"metodo C", "P", "METODO_C", "CA", {}, true, false, "00000"},
      {"refaturado", "P", "METODO_A", "CA", {}, false, true, "01000"},
      {"sem lotes", "P", "METODO_A", "CA", {}, false, false, "11111"},
      {"com lotes", "P", "METODO_A", "CA", {}, true, true, "11000"},
      {"reentrada", "P", "METODO_A", "BO", {}, false, true, "01100"},
      {"R sem lacre com lotes", "R", "METODO_A", "CA", {}, true, true, "11000"},
      {"R sem lacre sem lotes", "R", "METODO_A", "CA", {}, false, false, "11111"},
      {"R reentrada", "R", "METODO_A", "BO", {}, false, true, "01100"},
      {"R lacrado", "R", "METODO_A", "CA", {"SEQUENCIAL_ROMANEIO=5"}, false, false, "01011"},
      {"consulta", "P", "METODO_A", "CO", {}, false, false, "00000"},
  };
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NUMERO_LACRE) VALUES (5, 1, 'L-1')");
  int seq = 8100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++seq;
    pedido(seq, c.pedido);
    item(seq * 10, seq);
    if (QLatin1String(c.nome) == QLatin1String("refaturado"))
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, SEQUENCIAL_PEDIDO, ID_BOLETIM_OCORRENCIA_DEV)"
                          " VALUES (%1, %1, 1)").arg(seq));
    if (c.comLotes)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (%1, %2)").arg(seq).arg(seq * 10));
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET FORMA_FATURAMENTO = '%1', CALCULO_FATURAMENTO = '%2'")
             .arg(QLatin1String(c.forma), QLatin1String(c.calculo)));
    criaLista();
    abreLista(seq);
    abreEditor(QString::fromLatin1(c.origem));
    TcxButton* botoes[] = {detalhe->B_Adiciona, detalhe->B_Altera, detalhe->B_Exclui, detalhe->btnListaCortesProdutos,
                           detalhe->btnCortarProdutoPedido};
    for (TcxButton* b : botoes)
      b->setEnabled(c.preset);
    detalhe->Q_Item_PedidoAfterScroll(itens());
    QString estado;
    for (TcxButton* b : botoes)
      estado += b->isEnabled() ? u'1' : u'0';
    EXPECT_EQ(estado, QString::fromLatin1(c.esperado));
    fechaEditor();
  }
}

TEST_F(DialogoItem, FormaDeExpedicaoPelaEmpresaEPeloUsuario) {
  item(80011, 8001);
  struct Caso {
    const char* nome;
    int bloqueiaEmpresa;
    bool usuarioListado;
    bool esperado;
  };
  const Caso casos[] = {{"livre", 0, false, true}, {"bloqueada sem o usuario", 1, false, false}, {"bloqueada com o usuario", 1, true, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET BLOQUEIA_FORMA_EXPEDICAO = %1").arg(c.bloqueiaEmpresa));
    exec("DELETE FROM ZORDA_VEN.USUARIO_FORMA_EXPEDICAO");
    if (c.usuarioListado)
      exec("INSERT INTO ZORDA_VEN.USUARIO_FORMA_EXPEDICAO (ID_USUARIO_FORMA_EXPEDICAO, CODIGO_EMPRESA, USUARIO) VALUES (1, 1, LOWER(USER))");
    abre();
    auto* dlg = dialogo();
    dlg->rgFormaExpedicao->setEnabled(!c.esperado);
    dlg->HabilitaFormaExpedicao();
    EXPECT_EQ(dlg->rgFormaExpedicao->isEnabled(), c.esperado);
    fechaEditor();
  }
}

// Stock for sale of an existing item shipped by the reader: the commercial stock of the company's
// default warehouse less the open orders, by the configured version; the quota instead when the
// editor validates it.
TEST_F(DialogoItem, EstoqueParaVendaNasDuasCaixas) {
  exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_MATERIAL = 77");
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Camara', 1)");
  exec("UPDATE ZORDA_VEN.PARAMETROS SET ALMOXARIFADO_PADRAO = 3");
  exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE) VALUES (3, 77, 100)");
  item(80011, 8001, {QStringLiteral("MODO_EMBARQUE='L'"), QStringLiteral("QUANTIDADE=30")});
  for (int versao : {1, 2}) {
    SCOPED_TRACE(versao);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET VERSAO_ESTOQUE_COMERCIAL = %1").arg(versao));
    abre();
    auto* dlg = dialogo();
    itens().edit();
    dlg->FormShow(dlg);
    EXPECT_EQ(dlg->Codigo_Almoxarifado, 3);
    EXPECT_TRUE(dlg->gbEstoqueVirtual->isVisibleTo(dlg));
    EXPECT_FALSE(dlg->gbEstoqueDisponibilidade->isVisibleTo(dlg));
    EXPECT_EQ(dlg->txtEstoqueCaixa->Caption() + u'/' + dlg->txtEstoquePeso->Caption(), QStringLiteral("70,000/140,000"));
    itens().cancel();
    fechaEditor();
  }
  abre();
  detalhe->vValidarCotaEstoqueComercial = true;
  auto* dlg = dialogo();
  itens().edit();
  dlg->FormShow(dlg);
  EXPECT_FALSE(dlg->gbEstoqueVirtual->isVisibleTo(dlg));
  EXPECT_TRUE(dlg->gbEstoqueDisponibilidade->isVisibleTo(dlg));
  EXPECT_EQ(dlg->txtCotaCaixa->Caption() + u'/' + dlg->txtCotaPeso->Caption(), QStringLiteral("70,000/140,000"));
  itens().cancel();
}

// A manual item that is not new shows no stock box.
TEST_F(DialogoItem, ItemManualSemCaixaDeEstoque) {
  item(80011, 8001, {QStringLiteral("MODO_EMBARQUE='B'")});
  abre();
  auto* dlg = dialogo();
  itens().edit();
  dlg->FormShow(dlg);
  EXPECT_FALSE(dlg->gbEstoqueVirtual->isVisibleTo(dlg));
  EXPECT_FALSE(dlg->gbEstoqueDisponibilidade->isVisibleTo(dlg));
  itens().cancel();
}

// With reserved stock the average weight comes from the stock's average, else the net weight.
TEST_F(DialogoItem, PesoMedioDoEstoqueReservado) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ESTOQUE_RESERVADO = 1");
  exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG'");
  item(80011, 8001, {QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("QUANTIDADE=10")});
  abre();
  auto* dlg = dialogo();
  itens().edit();
  dlg->CalculaMedia();
  EXPECT_EQ(dlg->xPeso, 2);  // no stock average: the net weight
  EXPECT_EQ(dlg->MediaPeso, 20);
  itens().cancel();
  pedido(8002);
  item(80021, 8002, {QStringLiteral("PESO_MEDIO_ESTOQUE=2.5")});
  itens().edit();
  dlg->CalculaMedia();
  EXPECT_EQ(dlg->xPeso, 2.5);
  EXPECT_EQ(dlg->MediaPeso, 25);
  EXPECT_EQ(dlg->lbDescMedia->Caption() + dlg->lbMedia->Caption(), u("Peso Médio :2,500"));
  itens().cancel();
}

// The criteria stay open on an item marked expedited while none of its lots has been read (a manual
// item is marked at once) and close once a lot of it is read.
TEST_F(DialogoItem, CriteriosSeguemOsLotesDoItem) {
  item(80011, 8001, {QStringLiteral("EXPEDIDO=1")});
  for (bool comLote : {false, true}) {
    SCOPED_TRACE(comLote);
    if (comLote)
      exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 80011)");
    abre();
    auto* dlg = dialogo();
    itens().edit();
    dlg->FormShow(dlg);
    // (the page's check box and buttons are unlocked again by the order's editing rights)
    for (QWidget* w : std::initializer_list<QWidget*>{dlg->DBEdit9, dlg->DBText9, dlg->dbedtDestinoAbate})
      EXPECT_EQ(w->isEnabled(), !comLote) << w->objectName().toStdString();
    // Switching the sales-order check off acts only on an item without lots.
    dlg->DBEdit9->setEnabled(true);
    campoItem("ID_ORDEM_VENDA", 4);
    campoItem("DESATIVAR_CONTRATO", 1);
    dlg->DBCheckBox2Click(nullptr);
    EXPECT_EQ(dlg->DBEdit9->isEnabled(), comLote);
    EXPECT_EQ(campoItem("ID_ORDEM_VENDA"), comLote ? QStringLiteral("4") : QString());
    itens().cancel();
    fechaEditor();
  }
}

TEST_F(DialogoItem, CriteriosDeExpedicaoEFaturamento) {
  exec("INSERT INTO ZORDA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO) VALUES (1, 'Europa', 'UE', 1)");
  exec("INSERT INTO ZORDA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO) VALUES (2, 'China', 'CN', 0)");
  exec("INSERT INTO ZORDA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO) VALUES (4, 'Ordem Quatro')");
  item(80011, 8001);
  abre();
  auto* dlg = dialogo();
  itens().edit();
  // The slaughter destination: an active one is described, an inactive one refused and cleared.
  campoItem("ID_DESTINO_ABATE", 1);
  dlg->dbedtDestinoAbateExit(nullptr);
  EXPECT_EQ(campoItem("DESCRICAO_DESTINO_ABATE"), QStringLiteral("Europa"));
  campoItem("ID_DESTINO_ABATE", 2);
  {
    ScriptedMessages msgs;
    EXPECT_THROW(dlg->dbedtDestinoAbateExit(nullptr), std::exception);
    ASSERT_EQ(msgs.messages.size(), 1u);
    EXPECT_EQ(msgs.messages[0].text, u("Destino Abate não cadastrado ou inativo!"));
  }
  EXPECT_EQ(campoItem("ID_DESTINO_ABATE"), QString());
  // The sales order: its description, or nothing for an unknown one.
  campoItem("ID_ORDEM_VENDA", 4);
  dlg->DBEdit9Exit(nullptr);
  EXPECT_EQ(campoItem("DESC_ORDEM_VENDA"), QStringLiteral("Ordem Quatro"));
  campoItem("ID_ORDEM_VENDA", 5);
  dlg->DBEdit9Exit(nullptr);
  EXPECT_EQ(campoItem("DESC_ORDEM_VENDA"), QString());
  // Switching the sales-order check off clears it.
  campoItem("ID_ORDEM_VENDA", 4);
  campoItem("DESATIVAR_CONTRATO", 1);
  dlg->DBCheckBox2Click(nullptr);
  EXPECT_EQ(campoItem("ID_ORDEM_VENDA"), QString());
  EXPECT_FALSE(dlg->DBEdit9->isEnabled());
  // A billing unit without a conversion for the product.
  campoItem("UNIDADE_MEDIDA_FATURAMENTO", QStringLiteral("CX"));
  {
    ScriptedMessages msgs;
    EXPECT_THROW(dlg->DBEdit6Exit(nullptr), std::exception);
    ASSERT_EQ(msgs.messages.size(), 1u);
    EXPECT_EQ(msgs.messages[0].text, u("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
                                       "cadastro de produto."));
  }
  campoItem("UNIDADE_MEDIDA_FATURAMENTO", QString());
  dlg->DBEdit6Exit(nullptr);
  EXPECT_EQ(campoItem("DESC_UNIDADE_MEDIDA_FAT"), QString());
  // The billing product's name and the billing total, unrounded.
  campoItem("CODIGO_PRODUTO_FATURAMENTO", 101);
  dlg->DBEdit4Exit(nullptr);
  EXPECT_EQ(campoItem("NOME_PRODUTO_FATURAMENTO"), QStringLiteral("Alcatra"));
  campoItem("QUANTIDADE_FATURAMENTO", 3);
  campoItem("VALOR_UNITARIO_FATURAMENTO", 1.2345);
  dlg->CalculaValorFaturamento();
  EXPECT_DOUBLE_EQ(itens().fieldByName(QStringLiteral("VALOR_TOTAL_FATURAMENTO")).asFloat(), 3.7035);
  itens().cancel();
}

// The discount tab: a SUFRAMA registration valid on the emission date gives the state's rate as a
// fixed promotional discount; expired the day before it does not; a billed order keeps its values.
TEST_F(ItensPedido, DescontosSuframaECondicoes) {
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MT', 'Mato Grosso', 5)");
  exec("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, DESCONTO_SUFRAMA)"
       " VALUES (1, 1, 1, 5, 7)");
  struct Caso {
    const char* nome;
    const char* validade;
    const char* situacao;
    bool aba;
    double promocional;
  };
  const Caso casos[] = {{"valida", "TRUNC(SYSDATE)", "A", true, 7}, {"vencida", "TRUNC(SYSDATE) - 1", "A", false, 3}, {"faturado", "TRUNC(SYSDATE)", "F", true, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '123', DATA_VALIDADE_SUFRAMA = %1").arg(QLatin1String(c.validade)));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 3, SITUACAO = '%1'").arg(QLatin1String(c.situacao)));
    abre();
    detalhe->Visualiza_Descontos();
    EXPECT_EQ(detalhe->PageControl1->isTabVisible(detalhe->PageControl1->indexOf(detalhe->TabSheet1)), c.aba);
    EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("DESCONTO_PROMOCIONAL")).asFloat(), c.promocional);
    if (c.aba) {
      EXPECT_FALSE(detalhe->DBEdit2->isEnabled());
      EXPECT_TRUE(detalhe->lblSuframa->isVisibleTo(detalhe->TabSheet1));
    }
    fechaEditor();
  }
}

// Opening the editor on an order being changed shows its discount tab as its rights and the client
// give it (a valid SUFRAMA registration: the state's rate as the fixed promotional discount) and the
// credit panel's client column; a new order opens without the discount and remittance tabs.
TEST_F(ItensPedido, AberturaMostraDescontosEPainelDeCredito) {
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MT', 'Mato Grosso', 5)");
  exec("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, DESCONTO_SUFRAMA)"
       " VALUES (1, 1, 1, 5, 7)");
  exec("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '123', DATA_VALIDADE_SUFRAMA = TRUNC(SYSDATE)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 3, SITUACAO = 'A'");
  abre();
  const auto abaVisivel = [this](zorda::ui::TTabSheet* aba) { return detalhe->PageControl1->isTabVisible(detalhe->PageControl1->indexOf(aba)); };
  EXPECT_TRUE(abaVisivel(detalhe->TabSheet1));
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("DESCONTO_PROMOCIONAL")).asFloat(), 7);
  EXPECT_FALSE(detalhe->DBEdit2->isEnabled());
  EXPECT_TRUE(detalhe->lblSuframa->isVisibleTo(detalhe->TabSheet1));
  // A client without a head office: the client's column of the panel, its limit by order.
  EXPECT_EQ(detalhe->Label20->Caption(), QStringLiteral("Limite p/ Pedido"));
  EXPECT_FALSE(detalhe->dbLimitePedidoC->isHidden());
  EXPECT_TRUE(detalhe->dbLimitePedidoR->isHidden());
  EXPECT_TRUE(detalhe->lblColunaRede->isHidden());
  fechaEditor();

  criaLista();
  abreLista(8001);
  detalhe = zorda::ui::create<TF_DigitacaoPedidoDetalhe>(&app);
  F_DigitacaoPedidoDetalhe = detalhe;
  detalhe->MainTable = lista->MainTable;
  lista->MainTable->append();
  detalhe->FEdicaoDoRomaneio = true;
  detalhe->FormShow(detalhe);
  EXPECT_FALSE(abaVisivel(detalhe->TabSheet1));
  EXPECT_FALSE(abaVisivel(detalhe->tabRemessaContaOrdem));
  fechaEditor();
}

// Discount conditions of the order's keys: fixed discounts shown disabled, their limits kept.
TEST_F(ItensPedido, DescontosDaCondicao) {
  exec("INSERT INTO ZORDA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE, DESCONTO_FINANCEIRO, DESCONTO_ESPECIAL_ATE,"
       " DESCONTO_PROMOCIONAL_ATE) VALUES (1, 900, 2.5, 4, 6)");
  exec("INSERT INTO ZORDA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE, DESCONTO_FINANCEIRO) VALUES (2, 901, 9)");
  abre();
  detalhe->Visualiza_Descontos();
  EXPECT_TRUE(detalhe->PageControl1->isTabVisible(detalhe->PageControl1->indexOf(detalhe->TabSheet1)));
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("DESCONTO_DUPLICATA")).asFloat(), 2.5);
  EXPECT_FALSE(detalhe->DBEdit8->isEnabled());
  EXPECT_FALSE(detalhe->DBEdit2->isVisibleTo(detalhe->TabSheet1));
  EXPECT_EQ(detalhe->promocional_ate, 6);
  EXPECT_EQ(detalhe->especial_ate, 4);
  EXPECT_EQ(detalhe->Q_CondicaoDesconto.recordCount(), 1);
}

// A store-network order: a new item takes the stores of the order's distribution, once.
TEST_F(ItensPedido, ItemDePedidoDeRedeTomaAsLojas) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1 WHERE SEQUENCIAL_PEDIDO = 8001");
  item(80011, 8001);
  exec("INSERT INTO ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, CODIGO_CLIENTE_3,"
       " QUANTIDADE_1) VALUES (100, 80011, 901, 902, 4)");
  abre();
  EXPECT_EQ(posta(3, 10), QString());
  const QString novo = armazenado("SELECT MAX(SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO").chopped(1);
  const QString linha = QStringLiteral("SELECT NVL(TO_CHAR(CODIGO_CLIENTE_1), '-') || NVL(TO_CHAR(CODIGO_CLIENTE_2), '-') ||"
                                       " NVL(TO_CHAR(CODIGO_CLIENTE_3), '-') || NVL(TO_CHAR(QUANTIDADE_1), '-')"
                                       " FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = ") + novo;
  EXPECT_EQ(armazenado(linha.toUtf8().constData()), QStringLiteral("901-902-;"));
  // Posting the item again keeps its one row.
  itens().locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), novo.toDouble());
  itens().edit();
  campoItem("QUANTIDADE", 4);
  EXPECT_EQ(postaAtual(), QString());
  EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE"), QStringLiteral("2;"));
}

// Re-invoicing a weight item: the expedited weight is the quantity, the units its share of the
// product's weight rounded to even (9 kg of 2 kg units: 4).
TEST_F(ItensPedido, RefaturamentoRecalculaOExpedido) {
  item(80011, 8001, {QStringLiteral("QUANTIDADE_EXPEDIDO=5"), QStringLiteral("QUANTIDADE_PESO=10")});
  criaLista();
  abreLista(8001);
  abreEditor(QStringLiteral("BO"));
  itens().edit();
  campoItem("QUANTIDADE", 9);
  EXPECT_EQ(postaAtual(), QString());
  EXPECT_EQ(armazenado("SELECT QUANTIDADE, QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("9|9|4;"));
}

// With the automatic cut, an item beyond the stock for sale gets the notice (the cut itself is the
// database's); within it, none.
TEST_F(DialogoItem, AvisoDeCorteAlemDoEstoque) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1, ALMOXARIFADO_PADRAO = 3");
  exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_MATERIAL = 77");
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Camara', 1)");
  exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE) VALUES (3, 77, 20)");
  abre();
  auto* dlg = dialogo();
  dlg->Codigo_Almoxarifado = 3;
  dlg->Estoque_Vendas(101);
  EXPECT_EQ(posta(30, 10, {QStringLiteral("MODO_EMBARQUE=L"), QStringLiteral("TIPO_UNIDADE_MEDIDA=U")}),
            u("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"));
  EXPECT_EQ(posta(15, 10, {QStringLiteral("MODO_EMBARQUE=L"), QStringLiteral("TIPO_UNIDADE_MEDIDA=U")}), QString());
}

// One table per item: a new item starts on the order's table of the list, another table of the list
// replaces the product and is checked (blocked, not the client's nor the representative's).
TEST_F(DialogoItem, TabelaPropriaDoItem) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MULTI_TABELA_APP_PEDIDO = 1");
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 0, CANCELADO = 0 WHERE SEQUENCIAL_TABELA_PRECO IN (1, 9)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (9, 1)");
  abre();
  auto* dlg = dialogo();
  itens().append();
  dlg->FormShow(dlg);
  EXPECT_TRUE(dlg->pnlTabelaPreco->isVisibleTo(dlg));
  EXPECT_TRUE(dlg->cmbTabelaPreco->isEnabled());
  EXPECT_EQ(dlg->cmbTabelaPreco->Items(), (QStringList{QStringLiteral("Tabela"), QStringLiteral("Base")}));
  EXPECT_EQ(dlg->vSequencialTabelaPreco, 1);
  EXPECT_EQ(campoItem("SEQUENCIAL_TABELA_PRECO"), QStringLiteral("1"));
  campoItem("CODIGO_PRODUTO", 101);
  dlg->cmbTabelaPreco->setKeyValue(9);
  dlg->cmbTabelaPrecoMudou(false);
  EXPECT_EQ(dlg->vSequencialTabelaPreco, 9);
  EXPECT_EQ(campoItem("CODIGO_PRODUTO"), QString());
  EXPECT_TRUE(dlg->validaTabelaPrecoItem());
  auto recusada = [&](const QString& esperada) {
    ScriptedMessages msgs;
    EXPECT_THROW(dlg->validaTabelaPrecoItem(), std::exception);
    ASSERT_EQ(msgs.messages.size(), 1u);
    EXPECT_EQ(msgs.messages[0].text, esperada);
  };
  exec("DELETE FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE WHERE SEQUENCIAL_TABELA_PRECO = 9");
  recusada(u("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"));
  exec("INSERT INTO ZORDA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO)"
       " VALUES (1, 9, SYSDATE, 'B')");
  recusada(u("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA' WHERE SEQUENCIAL_TABELA_PRECO = 9");
  recusada(u("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"));
  itens().cancel();
}

// An existing item keeps its table: the combo is disabled on it.
TEST_F(DialogoItem, TabelaDoItemExistenteTravada) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MULTI_TABELA_APP_PEDIDO = 1");
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 0, CANCELADO = 0 WHERE SEQUENCIAL_TABELA_PRECO IN (1, 9)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (9, 1)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (9, 1, 12)");
  item(80011, 8001, {QStringLiteral("SEQUENCIAL_TABELA_PRECO=9")});
  abre();
  auto* dlg = dialogo();
  itens().edit();
  dlg->FormShow(dlg);
  EXPECT_FALSE(dlg->cmbTabelaPreco->isEnabled());
  EXPECT_EQ(dlg->vSequencialTabelaPreco, 9);
  itens().cancel();
}

// The hint of "Nº Itens" shows once per row over that column and goes elsewhere.
TEST_F(ItensPedido, DicaDoNumeroDeItens) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = 2 WHERE SEQUENCIAL_PEDIDO = 8001");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (2, 1, 10)");
  item(80011, 8001);
  item(80012, 8001);
  abre();
  TDBGrid* g = detalhe->cxGridItens;
  g->resize(900, 300);
  const int coluna = g->columnOfField(QStringLiteral("QUANTIDADE_ITEM_FATOR"));
  ASSERT_GE(coluna, 0);
  const QPoint sobre = g->visualRect(g->model()->index(0, coluna)).center();
  detalhe->cxGridItensDBTVMouseMove(sobre);
  EXPECT_EQ(detalhe->linhaHintItens, 0);
  EXPECT_EQ(QToolTip::text(), u("Base de calculo para variação de preços por unidade vendida"));
  detalhe->cxGridItensDBTVMouseMove(sobre + QPoint(1, 0));  // the same row: the row stays remembered
  EXPECT_EQ(detalhe->linhaHintItens, 0);
  detalhe->cxGridItensDBTVMouseMove(g->visualRect(g->model()->index(0, 0)).center());  // another column
  EXPECT_EQ(detalhe->linhaHintItens, -1);
  detalhe->cxGridItensDBTVMouseMove(g->visualRect(g->model()->index(1, coluna)).center());
  EXPECT_EQ(detalhe->linhaHintItens, 1);
  detalhe->cxGridItensDBTVMouseLeave();
  EXPECT_EQ(detalhe->linhaHintItens, -1);
}

// Re-invoicing a weight item shows its expedited units; a locked quantity stays locked in both edits.
TEST_F(DialogoItem, RefaturamentoPorPesoMostraUnidades) {
  item(80011, 8001, {QStringLiteral("TRAVA_QTDE_ITEM_REFATURADO=1")});
  criaLista();
  abreLista(8001);
  abreEditor(QStringLiteral("BO"));
  auto* dlg = dialogo();
  itens().edit();
  dlg->FormShow(dlg);
  EXPECT_TRUE(dlg->pnlRefaturamento->isVisibleTo(dlg));
  EXPECT_FALSE(dlg->DBEdit2->isEnabled());
  EXPECT_FALSE(dlg->edtQtdeExpedido->isEnabled());
  itens().cancel();
}

// Ins and Ctrl+S in the item dialog: each acts only while its button ("Novo", "Grava") is enabled.
TEST_F(DialogoItem, AtalhosSoComOBotaoHabilitado) {
  auto contaItens = [&] { return armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO"); };
  auto preencheItem = [&](TF_DigitacaoPedidoDetalheProduto& dlg) {
    dlg.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(101);
    dlg.Codigo_ProdutoExit(dlg.Codigo_Produto);
    dlg.DBEdit2Enter(dlg.DBEdit2);
    dlg.MainTable->fieldByName(QStringLiteral("QUANTIDADE")).setValue(3);
    dlg.DBEdit2Exit(dlg.DBEdit2);
  };
  auto tecla = [](TF_DigitacaoPedidoDetalheProduto& dlg, int key, Qt::KeyboardModifiers mods, const QString& texto) {
    dlg.processKey(dlg.DBEdit2, key, mods, texto);
  };
  exec("INSERT INTO ZORDA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) VALUES (1, 'Fixa', 0)");
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET ID_TIPO_TABELA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  exec("UPDATE ZORDA_VEN.PRODUTO SET TIPO_UNIDADE_EXPEDICAO = 'P' WHERE SEQUENCIAL_PRODUTO = 1");

  // Both enabled: Ins saves and starts the next item, Ctrl+S saves and closes.
  abre();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
    auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
    ASSERT_TRUE(dlg.B_Novo->isEnabled());
    preencheItem(dlg);
    tecla(dlg, Qt::Key_Insert, Qt::NoModifier, QString());
    EXPECT_EQ(contaItens(), QStringLiteral("1;"));
    EXPECT_EQ(dlg.MainTable->state(), zorda::data::DataSetState::Insert);
    EXPECT_TRUE(dlg.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull());
    preencheItem(dlg);
    tecla(dlg, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    EXPECT_FALSE(dlg.isVisible());
  });
  detalhe->B_Adiciona->Click();
  EXPECT_EQ(contaItens(), QStringLiteral("2;"));
  fechaEditor();
  exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");

  // A back-office order's item opened for a change: "Novo" is disabled, so Ins does nothing; Ctrl+S
  // still saves.
  item(80011, 8001);
  criaLista();
  abreLista(8001);
  abreEditor(QStringLiteral("BO"));
  ASSERT_TRUE(detalhe->B_Altera->isEnabled());
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
    auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
    ASSERT_FALSE(dlg.B_Novo->isEnabled());
    ASSERT_TRUE(dlg.B_Grava->isEnabled());
    dlg.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("pelo atalho"));
    tecla(dlg, Qt::Key_Insert, Qt::NoModifier, QString());
    EXPECT_EQ(dlg.MainTable->state(), zorda::data::DataSetState::Edit);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE OBSERVACAO IS NULL"), QStringLiteral("1;"));
    tecla(dlg, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    EXPECT_FALSE(dlg.isVisible());
  });
  detalhe->B_Altera->Click();
  EXPECT_EQ(armazenado("SELECT COUNT(*) || ':' || MAX(OBSERVACAO) FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("1:pelo atalho;"));
  fechaEditor();
}

// A closed order's item: the toolbar follows the order's rights, "Novo" and "Grava" are disabled and
// neither Ins nor Ctrl+S stores anything; "Sair" stays.
TEST_F(DialogoItem, PedidoFechadoAtalhosNaoGravam) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET FECHADO = 1");
  item(80011, 8001);
  abre();
  auto* dlg = dialogo();
  itens().edit();
  dlg->FormShow(dlg);
  EXPECT_FALSE(dlg->B_Novo->isEnabled());
  EXPECT_FALSE(dlg->B_Grava->isEnabled());
  EXPECT_TRUE(dlg->B_Sair->isEnabled());
  campoItem("OBSERVACAO", QStringLiteral("alterado"));
  dlg->processKey(dlg, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
  dlg->processKey(dlg, Qt::Key_Insert, Qt::NoModifier, QString());
  EXPECT_EQ(itens().state(), zorda::data::DataSetState::Edit);
  EXPECT_EQ(armazenado("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE OBSERVACAO IS NULL"), QStringLiteral("1;"));
  itens().cancel();
}
