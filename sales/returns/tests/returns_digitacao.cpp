// The re-billing order editor over the wizard's order record: the returned items taken over, the
// link to the return, the item post priced against the order's table, the item limit, the
// commission rule, the composition, and the close (empty order, zero prices, the new load).
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/data/memtable.h"
#include "platform/ui/scripted.h"
#include "platform/ui/keys.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>
#include <functional>

#include "sales/returns/U_DevolucaoDigitacaoPedido.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/tests/pedidodevolucao.h"

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class Digitacao : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    cadastroPedidoDevolucao(host);
    for (const char* s : {
             "UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 1",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO, PERMITE_CARREGAR_PRODUCAO_DIA)"
             " VALUES (11, 110, 'Costela', 10.5, 10, 1)",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO, PERMITE_CARREGAR_PRODUCAO_DIA)"
             " VALUES (12, 120, 'Alcatra', 1, 1, 0)",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (13, 130, 'Picanha')",
             "INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (10, 11, 20)",
             "INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (10, 12, 30)",
             "INSERT INTO ZORDA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, TIPO_DEVOLUCAO) VALUES (77, 500, 'R')",
         })
      host.execute(u(s));
    using zorda::data::FieldType;
    for (const char* c : {"SEQUENCIAL_PRODUTO", "QUANTIDADE", "QUANTIDADE_CAIXAS", "VALOR_UNITARIO", "QUANTIDADE_FATURAMENTO",
                          "VALOR_UNITARIO_FATURAMENTO", "VALOR_UNITARIO_TABELA"})
      itens.addField(FieldType::Float, QLatin1String(c));
    itens.addField(FieldType::String, QStringLiteral("TIPO_UNIDADE_MEDIDA"), 1);
    itens.addField(FieldType::String, QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), 6);
    itens.createDataSet();
    devolucao.empresa_devolucao = 1;
    devolucao.modalidade_devolucao = 1;
    devolucao.id_devolucao_pedido = 77;
    devolucao.pedido_devolvido = 500;
    devolucao.itens_devolvidos = &itens;
    devolucao.placa_devolucao = QStringLiteral("QRS4D21");
    devolucao.lacre_devolucao = QStringLiteral("L-889");
    devolucao.transportadora_devolucao = QStringLiteral("4");
    w = zorda::ui::create<TF_DevolucaoMercadoriaAssistente>(&app, &devolucao);
  }
  void TearDown() override {
    if (tela)
      tela->Free();
    w->Free();
    LibraryTest::TearDown();
  }
  // Opens the editor on a new order as "&Gerar Pedido" does and types the header.
  void abre() {
    w->abrePedido(500);
    zorda::framework::LimpaClausulaIn(0);
    tela = zorda::ui::create<TF_DevolucaoDigitacaoPedido>(&app, w);
    w->Q_Pedido.insert();
    tela->FormShow(tela);
    auto c = [this](const char* n, const QVariant& v) { w->Q_Pedido.fieldByName(QLatin1String(n)).setValue(v); };
    c("CODIGO_CLIENTE", 900);
    c("CODIGO_ENTIDADE_CLIENTE", 5001);
    c("CODIGO_REPRESENTANTE", 90);
    c("CODIGO_ENTIDADE_REPRESENTANTE", 5002);
    c("SEQUENCIAL_CATEGORIA_PEDIDO", 1);
    c("NUMERO_TABELA", 100);
    c("CODIGO_CONDICAO_PAGAMENTO", 200);
    c("ID_ESPECIE_COBRANCA", 30);
  }
  QString itensDoPedido() {
    return scalar(QStringLiteral(
        "SELECT COUNT(*) || ':' || LISTAGG(SEQUENCIAL_PRODUTO || '/' || QUANTIDADE || '/' || VALOR_UNITARIO || '/' || NVL(TO_CHAR(VALOR_UNITARIO_TABELA), '-')"
        " || '/' || TIPO_UNIDADE_MEDIDA || '/' || MODO_EMBARQUE || '/' || EXPEDIDO || '/' || NVL(TO_CHAR(PERMITE_CARREGAR_PRODUCAO_DIA), '-'), ' ')"
        " WITHIN GROUP (ORDER BY SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                      .arg(w->pedido, 0, 'f', 0));
  }
  // Edits the current item's price as the user does in the grid and posts it; the post's success.
  bool precifica(double unitario) {
    zorda::data::Query& q = tela->Q_Item_Pedido;
    if (q.state() != zorda::data::DataSetState::Edit)
      q.edit();
    q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(unitario);
    try {
      q.post();
      return true;
    } catch (const std::exception&) {
      q.cancel();
      return false;
    }
  }
  zorda::data::MemTable itens;
  DevolucaoEmAndamento devolucao;
  TF_DevolucaoMercadoriaAssistente* w = nullptr;
  TF_DevolucaoDigitacaoPedido* tela = nullptr;
};

}  // namespace

// "&Adiciona Itens" stores the header, links it to the return and takes the returned products over:
// boxes for a unit product, price 0 without a billing unit, the table value of a re-billing; a
// product already on the order is skipped.
TEST_F(Digitacao, AdicionaItensDaDevolucao) {
  itens.appendRecord({11, 52.5, 5, 21, 52.5, 21, 19.5, QStringLiteral("U"), QStringLiteral("KG")});
  itens.appendRecord({12, 30, 3, 31, QVariant(), QVariant(), 29, QStringLiteral("P"), QVariant()});
  abre();
  EXPECT_TRUE(tela->b_adiciona->isEnabled());
  EXPECT_FALSE(tela->b_Composicao->isEnabled());  // nothing to compose before items were added
  ScriptedMessages msgs;
  tela->b_adiciona->Click();
  EXPECT_EQ(msgs.verify(), QString());
  const QString pedido = QString::number(w->pedido, 'f', 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), pedido);
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_DEVOLUCAO_PEDIDO || '|' || SEQUENCIAL_PEDIDO FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO")),
            QStringLiteral("77|") + pedido);
  EXPECT_EQ(itensDoPedido(), QStringLiteral("2:11/5/21/19,5/U/B/1/1 12/30/0/29/P/B/1/0"));
  EXPECT_FALSE(tela->b_adiciona->isEnabled());
  EXPECT_TRUE(tela->b_Composicao->isEnabled());
  EXPECT_EQ(w->Q_Pedido.state(), zorda::data::DataSetState::Edit);
  EXPECT_EQ(tela->Q_Item_Pedido.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString(), QStringLiteral("UN"));
  // Another return (not a re-billing) writes no table value; products already there are skipped.
  devolucao.modalidade_devolucao = 0;
  itens.appendRecord({13, 4, 0, 8, QVariant(), QVariant(), 99, QStringLiteral("P"), QStringLiteral("KG")});
  tela->b_adiciona->setEnabled(true);
  tela->b_adiciona->Click();
  EXPECT_EQ(itensDoPedido(), QStringLiteral("3:11/5/21/19,5/U/B/1/1 12/30/0/29/P/B/1/0 13/4/8/-/P/B/1/0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO")), QStringLiteral("2"));
  w->Q_Pedido.cancel();
}

// The item post over the price function: a product outside the table, a base table without the
// product, a base price above the unit price with and without a promotion price, and a price that passes.
TEST_F(Digitacao, PrecoContraATabela) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO) VALUES (15, 200, 'Base')"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (15, 12, 25)"));
  itens.appendRecord({11, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  itens.appendRecord({12, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  itens.appendRecord({13, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  abre();
  tela->b_adiciona->Click();
  zorda::data::Query& q = tela->Q_Item_Pedido;
  auto vai = [&q](int produto) {
    if (q.state() == zorda::data::DataSetState::Edit)
      q.cancel();
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto));
  };
  const QString minimo = u("Valor unitário não pode ser menor que %1 !");
  {
    vai(13);
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Este produto não pertence à esta tabela! "));
    EXPECT_FALSE(precifica(40));
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Without a base table and without quantity bands the minimum is 0: any price passes.
  {
    vai(11);
    ScriptedMessages msgs;
    EXPECT_TRUE(precifica(1));
    EXPECT_EQ(msgs.verify(), QString());
  }
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = 15 WHERE SEQUENCIAL_TABELA_PRECO = 10"));
  {
    vai(11);
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, u("O Produto 110 não está informado na Tabela Base 200 .Verifique!"));
    EXPECT_FALSE(precifica(50));
    EXPECT_EQ(msgs.verify(), QString());
  }
  // The limit is written as order entry writes it, with the decimal comma.
  const struct {
    double promocao;  // < 0: none
    double liberado;  // < 0: no release
    double unitario;
    const char* limite;  // nullptr: passes
  } casos[] = {{-1, -1, 24.99, "25,00"}, {-1, -1, 25, nullptr}, {24, -1, 23.5, "24,00"}, {24, -1, 24.5, nullptr},
               // A released price replaces the promotion: below it fails with it, at it passes under the base price.
               {24, 22, 21.5, "22,00"}, {24, 22, 22, nullptr}, {-1, 22.5, 22.49, "22,50"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unitario);
    host.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO_PROMOCAO = %1 WHERE SEQUENCIAL_TABELA_PRECO = 10 AND SEQUENCIAL_PRODUTO = 12")
                     .arg(c.promocao < 0 ? QStringLiteral("NULL") : QString::number(c.promocao)));
    host.execute(QStringLiteral("DELETE FROM ZORDA_VEN.LIBERACAO_PRECO"));
    if (c.liberado >= 0)
      host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                                  " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, PRECO_LIBERADO)"
                                  " VALUES (1, 1, 900, 90, 10, 12, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 1, %1)")
                       .arg(c.liberado));
    vai(12);
    ScriptedMessages msgs;
    if (c.limite)
      msgs.expectMessage(TMsgDlgType::mtWarning, minimo.arg(QLatin1String(c.limite)));
    EXPECT_EQ(precifica(c.unitario), c.limite == nullptr);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // A re-billing keeps the table value the item came with.
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_UNITARIO || '|' || VALOR_UNITARIO_TABELA FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 12")),
            QStringLiteral("22|0"));
  if (q.state() == zorda::data::DataSetState::Edit)
    q.cancel();
  w->Q_Pedido.cancel();
}

// With a limit of 5 an order of 5 items still takes edits; one above it is refused; no limit, none.
TEST_F(Digitacao, LimiteDeItens) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET LIMITE_ITENS_PEDIDO = 5, UTILIZA_TABELA_PRECO = 0"));
  for (int p = 21; p <= 26; ++p) {
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (%1, %1, 'P%1')").arg(p));
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (10, %1, 5)").arg(p));
    if (p <= 25)
      itens.appendRecord({p, 1, 0, 5, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  }
  abre();
  tela->b_adiciona->Click();
  EXPECT_EQ(tela->LimiteItensPedido, 5);
  {
    ScriptedMessages msgs;
    EXPECT_TRUE(precifica(6));
    EXPECT_EQ(msgs.verify(), QString());
  }
  itens.appendRecord({26, 1, 0, 5, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  tela->b_adiciona->setEnabled(true);
  tela->b_adiciona->Click();
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Quantidade de itens maior que a quantidade permitida."));
    EXPECT_FALSE(precifica(7));
    EXPECT_EQ(msgs.verify(), QString());
  }
  tela->LimiteItensPedido = 0;
  {
    ScriptedMessages msgs;
    EXPECT_TRUE(precifica(7));
    EXPECT_EQ(msgs.verify(), QString());
  }
  w->Q_Pedido.cancel();
}

// Another kind of return follows the commission rule: type "O" with "T" takes the table's value, with
// anything else the minimum of the price check (0 when the check is off); other types keep it.
TEST_F(Digitacao, RegraDeComissao) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (3, 'O')"));
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 3"));
  devolucao.modalidade_devolucao = 0;
  itens.appendRecord({11, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  abre();
  tela->b_adiciona->Click();
  const struct {
    const char* config;
    const char* composicao;
    const char* tabela;
  } casos[] = {{"M", "O", "0"}, {"T", "O", "20"}, {"T", "R", "20"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.config) + c.composicao);
    // Under another commission type a new table price changes nothing.
    if (QByteArray(c.composicao) == "R")
      host.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO = 25 WHERE SEQUENCIAL_PRODUTO = 11"));
    host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET VALOR_UNITARIO_TABELA_PRECO = '%1'").arg(QLatin1String(c.config)));
    host.execute(QStringLiteral("UPDATE ZORDA_FIN.TIPO_COMISSAO SET COMPOSICAO = '%1'").arg(QLatin1String(c.composicao)));
    ScriptedMessages msgs;
    EXPECT_TRUE(precifica(22));
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_UNITARIO_TABELA FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 11")), QLatin1String(c.tabela));
  }
  w->Q_Pedido.cancel();
}

// "&Composição" replaces the item by one item per component, with no quantity or price.
TEST_F(Digitacao, Composicao) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (1, 11, 12, 2)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (2, 11, 13, 1)"));
  itens.appendRecord({11, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  itens.appendRecord({12, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  abre();
  tela->b_adiciona->Click();
  zorda::data::Query& q = tela->Q_Item_Pedido;
  q.cancel();
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 12));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Este produto não possui composição!"));
    EXPECT_ANY_THROW(tela->b_ComposicaoClick(tela->b_Composicao));
    EXPECT_EQ(msgs.verify(), QString());
  }
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 11));
  ScriptedMessages msgs;
  tela->b_Composicao->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(itensDoPedido(), QStringLiteral("3:12/10/21/0/P/B/1/0 12/0/0/-/P/B//0 13/0/0/-/P/B//0"));
  w->Q_Pedido.cancel();
}

// Closing an order without items removes it with its link; a zero price asks, No keeps the screen,
// Yes removes the order; a confirmed order goes on a new load with the delivery's plate, seal and carrier.
TEST_F(Digitacao, FechamentoSemItensEPrecoZerado) {
  abre();
  tela->b_adiciona->Click();
  const QString pedido = QString::number(w->pedido, 'f', 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO")), QStringLiteral("1"));
  TCloseAction acao = TCloseAction::caHide;
  ScriptedMessages msgs;
  tela->FormClose(tela, acao);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO")), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("0"));
}

TEST_F(Digitacao, FechamentoComPrecoZerado) {
  itens.appendRecord({12, 30, 3, 31, QVariant(), QVariant(), 29, QStringLiteral("P"), QVariant()});
  abre();
  tela->b_adiciona->Click();
  tela->Q_Item_Pedido.cancel();
  const QString pergunta = u("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");
  const QString pedido = QString::number(w->pedido, 'f', 0);
  {
    TCloseAction acao = TCloseAction::caHide;
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
    tela->FormClose(tela, acao);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(acao, TCloseAction::caNone);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("1"));
  }
  TCloseAction acao = TCloseAction::caHide;
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  tela->FormClose(tela, acao);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("0"));
}

TEST_F(Digitacao, GravaCriaORomaneio) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  itens.appendRecord({11, 52.5, 5, 21, 52.5, 21, 19.5, QStringLiteral("U"), QStringLiteral("KG")});
  abre();
  tela->b_adiciona->Click();
  tela->Q_Item_Pedido.cancel();
  tela->mmObsRomaneio->setPlainText(QStringLiteral("Reentrega da devolução"));
  const QString pedido = QString::number(w->pedido, 'f', 0);
  ScriptedMessages msgs;
  tela->B_Grava->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(tela->efetivado);
  EXPECT_EQ(scalar(QStringLiteral("SELECT R.PLACA_VEICULO || '|' || R.NUMERO_LACRE || '|' || R.SEQUENCIAL_TRANSPORTADORA || '|' || R.LIBERADO || '|' ||"
                                  " R.OBSERVACOES || '|' || R.CODIGO_EMPRESA || '|' || R.SEQUENCIAL_REGIAO_VENDA || '|' || P.ORDEM_CARREGAMENTO"
                                  " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                                  " WHERE P.SEQUENCIAL_PEDIDO = ") +
                   pedido),
            u("QRS4D21|L-889|4|1|Reentrega da devolução|1|7|0"));
}

// A confirmed order whose zero price the user lets go: the order is deleted on closing and no load
// is made for it.
TEST_F(Digitacao, GravaComPrecoZeradoNaoFazRomaneio) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  itens.appendRecord({12, 30, 3, 31, QVariant(), QVariant(), 29, QStringLiteral("P"), QVariant()});
  abre();
  tela->b_adiciona->Click();
  tela->Q_Item_Pedido.cancel();
  const QString pedido = QString::number(w->pedido, 'f', 0);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtConfirmation,
                     u("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"), mrYes);
  tela->B_Grava->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(tela->efetivado);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("0"));
}

// After an item is posted the list is back on that item, in edit, on the Quantidade column.
TEST_F(Digitacao, ItemGravadoVoltaAEdicaoNaQuantidade) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  itens.appendRecord({11, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  itens.appendRecord({12, 10, 0, 21, QVariant(), QVariant(), 0, QStringLiteral("P"), QStringLiteral("KG")});
  abre();
  tela->b_adiciona->Click();
  zorda::data::Query& q = tela->Q_Item_Pedido;
  q.cancel();
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 12));
  tela->DBGrid1->setSelectedIndex(4);
  ScriptedMessages msgs;
  EXPECT_TRUE(precifica(23));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(q.state(), zorda::data::DataSetState::Edit);
  EXPECT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asInteger(), 12);
  EXPECT_EQ(tela->DBGrid1->SelectedIndex(), 2);
  q.cancel();
  w->Q_Pedido.cancel();
}

// A price typed but not yet posted is posted when the screen closes, through the item's checks: it
// then counts as a price (no zero-price question, nothing deleted); a refused check keeps the screen open.
TEST_F(Digitacao, FechamentoGravaOPrecoDigitado) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  itens.appendRecord({12, 30, 3, 31, QVariant(), QVariant(), 29, QStringLiteral("P"), QVariant()});
  itens.appendRecord({13, 4, 0, 8, QVariant(), QVariant(), 0, QStringLiteral("P"), QVariant()});
  abre();
  tela->b_adiciona->Click();
  const QString pedido = QString::number(w->pedido, 'f', 0);
  zorda::data::Query& q = tela->Q_Item_Pedido;
  q.cancel();
  // Product 13 is outside the order's table: its typed price is refused and the screen stays.
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 13));
  q.edit();
  q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(9.0);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Este produto não pertence à esta tabela! "));
    tela->Close();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("2"));
  }
  q.cancel();
  tela->B_ExcluiItemClick(tela->B_ExcluiItem);
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 12));
  q.edit();
  q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(22.0);
  ScriptedMessages msgs;
  tela->Close();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PRODUTO || '/' || VALOR_UNITARIO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PRODUTO)"
                                  " FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido),
            QStringLiteral("12/22"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("1"));
}

// Cancel on "Dados alterados..." keeps the screen and the order: nothing is deleted and no load is made.
TEST_F(Digitacao, FechamentoCanceladoMantemOPedido) {
  abre();
  tela->MainTable = &w->Q_Pedido;  // as NovoRegistro leaves it
  tela->b_adiciona->Click();  // stores the order and its link; the order has no items
  const QString pedido = QString::number(w->pedido, 'f', 0);
  w->Q_Pedido.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("Entregar pela manhã"));
  tela->efetivado = true;
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrCancel);
  tela->Close();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = ") + pedido),
            QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("0"));
  EXPECT_EQ(w->Q_Pedido.state(), zorda::data::DataSetState::Edit);
  w->Q_Pedido.cancel();
}

// A customer with commercial sections disables the price-table button when it is typed; the header's
// post then no longer asks whether the table is the agent's.
TEST_F(Digitacao, TabelaDoAgenteSoComOBotaoHabilitado) {
  host.execute(QStringLiteral("DELETE FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE) VALUES (1, 900)"));
  abre();
  EXPECT_TRUE(tela->B_TabelaPreco->isEnabled());
  {
    ScriptedMessages msgs;
    tela->DBEdit4Exit(tela->DBEdit4);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_FALSE(tela->B_TabelaPreco->isEnabled());
  EXPECT_FALSE(tela->pnlSecao->isHidden());  // the customer's sections
  ScriptedMessages msgs;
  tela->b_adiciona->Click();
  EXPECT_EQ(msgs.verify(), QString());
  const QString pedido = QString::number(w->pedido, 'f', 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido), QStringLiteral("1"));
  w->Q_Pedido.cancel();
}

// "&Gerar Pedido" clears key 0, opens the editor modally on a new order row and, once it is
// released, lets the wizard go on from page 4.
TEST_F(Digitacao, GerarPedidoDoAssistente) {
  host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 123)"));
  w->FormShow(w);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DevolucaoDigitacaoPedido"), [&](TForm& f) {
    EXPECT_EQ(F_DevolucaoDigitacaoPedido.get(), &f);
    EXPECT_EQ(f.Caption(), u("Digitação Pedido"));
    EXPECT_EQ(w->Q_Pedido.state(), zorda::data::DataSetState::Insert);
    EXPECT_EQ(w->pedido, 300001);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0")), QStringLiteral("0"));
    static_cast<TF_DevolucaoDigitacaoPedido&>(f).B_Sair->Click();
  });
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  w->b_Pedido->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(F_DevolucaoDigitacaoPedido.get(), nullptr);
  EXPECT_TRUE(w->Paginas[4].avancar->isEnabled());
  EXPECT_FALSE(w->Paginas[4].voltar->isEnabled());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO")), QStringLiteral("0"));
}

// The agent's exit: under the sales-team filter an agent outside the user's teams is refused with the
// two-line warning, a member resolves; under the region filter any agent entity resolves.
TEST_F(Digitacao, SaidaDoAgente) {
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'"));
  abre();
  EXPECT_EQ(tela->vFiltro_digitacao_pedido, QStringLiteral("E"));
  auto& rep = w->Q_Pedido.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"));
  rep.setValue(QVariant());
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
    EXPECT_ANY_THROW(tela->DBEdit1Exit(tela->DBEdit1));
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(rep.isNull());
  }
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (41, USER)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (41, 90)"));
  {
    ScriptedMessages msgs;
    tela->DBEdit1Exit(tela->DBEdit1);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(rep.asInteger(), 90);
    EXPECT_EQ(w->Q_Pedido.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).asString(), QStringLiteral("Dois"));
    EXPECT_EQ(w->Q_Pedido.fieldByName(QStringLiteral("FORMA_PEDIDO")).asString(), QStringLiteral("T"));
  }
  tela->vFiltro_digitacao_pedido = QStringLiteral("R");
  host.execute(QStringLiteral("DELETE FROM ZORDA_VEN.EQUIPE_VENDA_MEMBRO"));
  rep.setValue(QVariant());
  ScriptedMessages msgs;
  tela->DBEdit1Exit(tela->DBEdit1);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(rep.asInteger(), 90);
  w->Q_Pedido.cancel();
}

// The customer's exit checks the customer the typed entity is against the order's agent, then fills
// the customer, its own price table and its only payment condition.
TEST_F(Digitacao, SaidaDoCliente) {
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_TABELA_PRECO = 10"));
  abre();
  auto f = [this](const char* c) -> zorda::data::Field& { return w->Q_Pedido.fieldByName(QLatin1String(c)); };
  for (const char* c : {"CODIGO_CLIENTE", "NUMERO_TABELA", "CODIGO_CONDICAO_PAGAMENTO"})
    f(c).setValue(QVariant());
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (1, SYSDATE, 'B', 900)"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Não é possível realizar esta operação com um Cliente Bloqueado!"));
    EXPECT_ANY_THROW(tela->DBEdit4Exit(tela->DBEdit4));
    EXPECT_EQ(msgs.verify(), QString());
  }
  host.execute(QStringLiteral("DELETE FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE"));
  f("CODIGO_REPRESENTANTE").setValue(91);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Esse Cliente não é desse Representante!"));
    EXPECT_ANY_THROW(tela->DBEdit4Exit(tela->DBEdit4));
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(f("CODIGO_CLIENTE").isNull());
  }
  f("CODIGO_REPRESENTANTE").setValue(90);
  ScriptedMessages msgs;
  tela->DBEdit4Exit(tela->DBEdit4);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(f("CODIGO_CLIENTE").asInteger(), 900);
  EXPECT_EQ(f("NOME_FANTASIA_CLIENTE").asString(), QStringLiteral("Mercado Um"));
  EXPECT_EQ(f("NUMERO_TABELA").asInteger(), 100);
  EXPECT_TRUE(tela->DBEdit5->ReadOnly());
  EXPECT_FALSE(tela->B_TabelaPreco->isEnabled());
  EXPECT_EQ(f("CODIGO_CONDICAO_PAGAMENTO").asInteger(), 200);
  w->Q_Pedido.cancel();
}

// Leaving each header edit: the company's name; the region's name (one of the user's only, unless he
// sees every order); the user's team; the section's table; a category, table, condition or species
// that is not the order's refused with its message.
TEST_F(Digitacao, SaidasDoCabecalho) {
  for (const char* s : {"INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (8, 'Sul')",
                        "INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) SELECT 41, USER FROM DUAL",
                        "INSERT INTO ZORDA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (3, 'Varejo')",
                        "INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA) VALUES (11, 101, 'Varejo 101', 1)",
                        "INSERT INTO ZORDA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (3, 900, 11)",
                        "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, PERMISSAO_EMPRESA) VALUES (2, 'Outra', 0)",
                        "INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (21, 210, 'A vista')",
                        "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (31, 'Carteira')"})
    host.execute(u(s));
  abre();
  zorda::data::Query& p = w->Q_Pedido;
  auto f = [&p](const char* c) -> zorda::data::Field& { return p.fieldByName(QLatin1String(c)); };
  ScriptedMessages msgs;
  tela->DBEdit2Exit(tela->DBEdit2);
  EXPECT_EQ(f("RAZAO_SOCIAL").asString(), QStringLiteral("Frigorifico Um"));
  // The region: not one of the user's is emptied silently; with VISUALIZAR_PEDIDOS any region.
  f("SEQUENCIAL_REGIAO_VENDA").setValue(8);
  tela->visualizar_pedidos = 0;
  tela->DBEdit7Exit(tela->DBEdit7);
  EXPECT_TRUE(f("REGIAO_VENDA").isNull());
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) SELECT 8, USER FROM DUAL"));
  tela->DBEdit7Exit(tela->DBEdit7);
  EXPECT_EQ(f("REGIAO_VENDA").asString(), QStringLiteral("Sul"));
  f("SEQUENCIAL_REGIAO_VENDA").setValue(7);
  tela->visualizar_pedidos = 1;
  tela->DBEdit7Exit(tela->DBEdit7);
  EXPECT_EQ(f("REGIAO_VENDA").asString(), QStringLiteral("Norte"));
  // The team: the user's team 4 fills; team 5 is not his and clears.
  f("CODIGO_EQUIPE_VENDA").setValue(QStringLiteral("4"));
  tela->dbEquipeVendaExit(tela->dbEquipeVenda);
  EXPECT_EQ(f("DESCRICAO_EQUIPE_VENDA").asString() + u'|' + f("ID_EQUIPE_VENDA").asString(), QStringLiteral("Equipe Quatro|41"));
  f("CODIGO_EQUIPE_VENDA").setValue(QStringLiteral("5"));
  tela->dbEquipeVendaExit(tela->dbEquipeVenda);
  EXPECT_TRUE(f("DESCRICAO_EQUIPE_VENDA").isNull() && f("ID_EQUIPE_VENDA").isNull());
  // The section brings its table.
  f("ID_SECAO_COMERCIAL").setValue(3);
  tela->DBEdit9Exit(tela->DBEdit9);
  EXPECT_EQ(f("DESCRICAO_SECAO_COMERCIAL").asString() + u'|' + f("NUMERO_TABELA").asString() + u'|' + f("DESCRICAO_TABELA_PRECO").asString(),
            QStringLiteral("Varejo|101|Varejo 101"));
  EXPECT_EQ(msgs.verify(), QString());
  struct Caso {
    std::function<void()> saida;
    const char* campo;
    QVariant ruim, bom;
    TMsgDlgType tipo;
    const char* mensagem;
    const char* descricao;
    const char* esperado;
  };
  const Caso casos[] = {
      {[&] { tela->DBEdit3Exit(tela->DBEdit3); }, "SEQUENCIAL_CATEGORIA_PEDIDO", 2, 1, TMsgDlgType::mtWarning,
       "Essa Categoria não pertence a este Cliente ou Representante!", "DESCRICAO_CATEGORIA", "Venda"},
      {[&] { tela->DBEdit5Exit(tela->DBEdit5); }, "NUMERO_TABELA", 101, 100, TMsgDlgType::mtError,
       "Essa Tabela de Preço não pertence a este Representante!", "DESCRICAO_TABELA_PRECO", "Tabela 100"},
      {[&] { tela->DBEdit6Exit(tela->DBEdit6); }, "CODIGO_CONDICAO_PAGAMENTO", 210, 200, TMsgDlgType::mtError,
       "Esta Condição de Pagamento não é autorizada para este Cliente!", "DESCRICAO_CONDICAO_PAGAMENTO", "28 dias"},
      {[&] { tela->DBEdit11Exit(tela->DBEdit11); }, "ID_ESPECIE_COBRANCA", 31, 30, TMsgDlgType::mtError,
       "Essa Espécie de Pagamento não é desse Representante!", "DESCRICAO_ESPECIE_COBRANCA", "Boleto"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    f(c.campo).setValue(c.ruim);
    {
      ScriptedMessages m;
      m.expectMessage(c.tipo, u(c.mensagem));
      EXPECT_ANY_THROW(c.saida());
      EXPECT_EQ(m.verify(), QString());
    }
    f(c.campo).setValue(c.bom);
    ScriptedMessages m;
    c.saida();
    EXPECT_EQ(m.verify(), QString());
    EXPECT_EQ(f(c.descricao).asString(), u(c.esperado));
  }
  // Species of the customer's own.
  tela->especie_pagamento_cliente = 1;
  f("ID_ESPECIE_COBRANCA").setValue(31);
  {
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtError, u("Essa Espécie de Pagamento não é autorizada para este Cliente!"));
    EXPECT_ANY_THROW(tela->DBEdit11Exit(tela->DBEdit11));
    EXPECT_EQ(m.verify(), QString());
  }
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (900, 31)"));
  tela->DBEdit11Exit(tela->DBEdit11);
  EXPECT_EQ(f("DESCRICAO_ESPECIE_COBRANCA").asString(), QStringLiteral("Carteira"));
  p.cancel();
}

// F3 in the condition edit opens the lookup of the customer's conditions; the chosen one is typed in
// and its exit fills the description. A section's F3 does nothing while its button is disabled.
TEST_F(Digitacao, PesquisaComF3) {
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  abre();
  zorda::data::Query& p = w->Q_Pedido;
  p.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setValue(QVariant());
  int linhas = -1;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
    zorda::data::Query& q = zorda::framework::F_PesquisaGlobal2->Query;
    linhas = q.recordCount();
    q.first();
    zorda::framework::F_PesquisaGlobal2->B_OK->Click();
  });
  int tecla = VK_F3;
  tela->DBEdit6->OnKeyDown(tela->DBEdit6, tecla, Qt::NoModifier);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(p.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).asInteger(), 200);
  EXPECT_EQ(p.fieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).asString(), QStringLiteral("28 dias"));
  tela->b_Secao->setEnabled(false);
  tecla = VK_F3;
  tela->DBEdit9->OnKeyDown(tela->DBEdit9, tecla, Qt::NoModifier);
  EXPECT_EQ(msgs.verify(), QString());
  // Every header lookup opens on rows of this registry (categories in each filter mode, both species
  // owners, both agent filters); cancelled, it changes nothing.
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) SELECT 41, USER FROM DUAL"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (41, 90)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) SELECT 7, USER FROM DUAL"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (7, 90)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (900, 30)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (1, 900)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (3, 'Varejo')"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE) VALUES (3, 900)"));
  p.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setValue(7);
  struct Caso {
    TDBEdit* edit;
    TButton* botao;
    int categoria, especie;
    const char* filtro;
    int visualizar;
  };
  const Caso casos[] = {{tela->DBEdit2, tela->b_Empresa, 0, 0, "", 0},     {tela->DBEdit7, tela->b_Regiao, 0, 0, "", 0},
                        {tela->DBEdit7, tela->b_Regiao, 0, 0, "", 1},      {tela->dbEquipeVenda, tela->b_Equipe, 0, 0, "", 0},
                        {tela->DBEdit1, tela->b_Agente, 0, 0, "E", 0},     {tela->DBEdit1, tela->b_Agente, 0, 0, "R", 0},
                        {tela->DBEdit4, tela->b_Cliente, 0, 0, "E", 0},    {tela->DBEdit4, tela->b_Cliente, 0, 0, "R", 0},
                        {tela->DBEdit9, tela->b_Secao, 0, 0, "", 0},       {tela->DBEdit3, tela->b_Categoria, 0, 0, "", 0},
                        {tela->DBEdit3, tela->b_Categoria, 1, 0, "", 0},   {tela->DBEdit3, tela->b_Categoria, 2, 0, "", 0},
                        {tela->DBEdit3, tela->b_Categoria, 3, 0, "", 0},   {tela->DBEdit5, tela->B_TabelaPreco, 0, 0, "", 0},
                        {tela->DBEdit6, tela->b_Condicao, 0, 0, "", 0},    {tela->DBEdit11, tela->b_Especie, 0, 0, "", 0},
                        {tela->DBEdit11, tela->b_Especie, 0, 1, "", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edit->objectName().toStdString() + " " + c.filtro + std::to_string(c.categoria) + std::to_string(c.especie) +
                 std::to_string(c.visualizar));
    tela->vFiltroCategoriaVenda = c.categoria;
    tela->especie_pagamento_cliente = c.especie;
    tela->vFiltro_digitacao_pedido = QLatin1String(c.filtro);
    tela->visualizar_pedidos = c.visualizar;
    c.botao->setEnabled(true);
    const QVariant antes = p.fieldByName(c.edit->DataField()).value();
    int n = -1;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      n = zorda::framework::F_PesquisaGlobal2->Query.recordCount();
      zorda::framework::F_PesquisaGlobal2->B_Cancela->Click();
    });
    c.botao->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_GE(n, 1);
    EXPECT_EQ(p.fieldByName(c.edit->DataField()).value(), antes);
  }
  // The two-sided category lookups: the agent's first in mode 2, the customer's first in mode 3.
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, PERMISSAO_EMPRESA) VALUES (2, 'Outra', 0)"));
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE SET SEQUENCIAL_CATEGORIA_PEDIDO = 2"));
  for (const auto& [modo, ordem] : {std::pair{2, "1R 2C"}, std::pair{3, "2C 1R"}}) {
    SCOPED_TRACE(modo);
    tela->vFiltroCategoriaVenda = modo;
    QString vistas;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      zorda::data::Query& q = zorda::framework::F_PesquisaGlobal2->Query;
      QStringList l;
      for (q.first(); !q.eof(); q.next())
        l << q.field(0).asString() + q.fieldByName(QStringLiteral("Tipo")).asString();
      vistas = l.join(u' ');
      zorda::framework::F_PesquisaGlobal2->B_Cancela->Click();
    });
    tela->b_Categoria->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(vistas, QLatin1String(ordem));
  }
  p.cancel();
  zorda::framework::F_PesquisaGlobal2->Free();
  zorda::framework::F_PesquisaGlobal2 = nullptr;
}

// The sales-team lookup lists the user's teams by description, the customer lookup by fantasy name.
TEST_F(Digitacao, PesquisasEmOrdem) {
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  abre();
  for (const char* s : {"INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) SELECT 41, USER FROM DUAL",
                        "INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) SELECT 51, USER FROM DUAL",
                        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES (1003, 5003, 'Zeta Alimentos Ltda', 'Aurora')",
                        "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE) VALUES (901, 'Zeta Alimentos Ltda', 1003)",
                        "INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (901, 90)"})
    host.execute(u(s));
  tela->vFiltro_digitacao_pedido = QStringLiteral("E");
  ScriptedMessages msgs;
  for (const auto& [botao, coluna, ordem] : {std::tuple{tela->b_Equipe, u("Descrição"), u("Equipe Cinco|Equipe Quatro")},
                                             std::tuple{tela->b_Cliente, u("Fantasia"), u("Aurora|Mercado Um")}}) {
    SCOPED_TRACE(botao->objectName().toStdString());
    botao->setEnabled(true);
    QString vistas;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&, coluna = coluna](TForm&) {
      zorda::data::Query& q = zorda::framework::F_PesquisaGlobal2->Query;
      QStringList l;
      for (q.first(); !q.eof(); q.next())
        l << q.fieldByName(coluna).asString();
      vistas = l.join(u'|');
      zorda::framework::F_PesquisaGlobal2->B_Cancela->Click();
    });
    botao->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(vistas, ordem);
  }
  w->Q_Pedido.cancel();
  zorda::framework::F_PesquisaGlobal2->Free();
  zorda::framework::F_PesquisaGlobal2 = nullptr;
}

// The customer situation: credit, what the open titles and the unsettled post-dated cheques owe,
// the order limit, the situation and what is left after the pending orders.
TEST_F(Digitacao, SituacaoDoCliente) {
  for (const char* s : {"UPDATE ZORDA_FIN.CLIENTE SET LIMITE_CREDITO = 5000, LIMITE_PEDIDO = 1500",
                        "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR) VALUES (1, 1, 900, 1200.5)",
                        "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, DATA_BAIXA)"
                        " VALUES (2, 1, 900, 800, DATE '2026-01-05')",
                        "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, CODIGO_CLIENTE, VALOR) VALUES (1, 900, 300)",
                        "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, CODIGO_CLIENTE, VALOR, DATA_BAIXA) VALUES (2, 900, 999, DATE '2026-01-05')"})
    host.execute(u(s));
  abre();
  tela->reabreCredito();
  EXPECT_EQ(tela->gbSituacao->title(), u("Situação do Cliente "));
  EXPECT_EQ(tela->lblLimiteCredito->text(), QStringLiteral("5.000,00"));
  EXPECT_EQ(tela->lblLimiteDebito->text(), QStringLiteral("1.500,50"));
  EXPECT_EQ(tela->lblLimitePedido->text(), QStringLiteral("1.500,00"));
  EXPECT_EQ(tela->lblSituacao->text(), QStringLiteral("Normal"));
  EXPECT_EQ(tela->lblSaldo->text(), QStringLiteral("3.499,50"));
  w->Q_Pedido.cancel();
}

// In the Und column of a row being edited G, K and P set "KG", N and U set "UN"; other keys pass.
// Leaving the Quantidade or Unitário cell recomputes the total, a unit item by its gross weight.
TEST_F(Digitacao, UnidadeETotalNaGrade) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  itens.appendRecord({11, 52.5, 5, 21, 52.5, 21, 19.5, QStringLiteral("U"), QStringLiteral("KG")});
  abre();
  tela->b_adiciona->Click();
  zorda::data::Query& q = tela->Q_Item_Pedido;
  ASSERT_EQ(q.state(), zorda::data::DataSetState::Edit);
  const int und = tela->DBGrid1->columnOfField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
  ASSERT_GE(und, 0);
  const struct {
    int tecla;
    const char* unidade;
    int volta;
  } teclas[] = {{'G', "KG", 0}, {'N', "UN", 0}, {'K', "KG", 0}, {'U', "UN", 0}, {'P', "KG", 0}, {'X', "KG", 'X'}};
  for (const auto& t : teclas) {
    SCOPED_TRACE(t.tecla);
    EXPECT_EQ(tela->DBGrid1->pressCellKey(0, und, t.tecla), t.volta);
    EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString(), QLatin1String(t.unidade));
  }
  q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("UN"));
  q.fieldByName(QStringLiteral("QUANTIDADE")).setValue(6);
  tela->DBGrid1->setSelectedIndex(tela->DBGrid1->columnOfField(QStringLiteral("QUANTIDADE")));
  tela->DBGrid1->setSelectedIndex(und);
  // 6 boxes × 10,5 kg gross × 21 (the net 10 kg, which the list reads, would give 1260).
  EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 1323);
  q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("KG"));
  q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(20.555);
  tela->DBGrid1ColExit(tela->DBGrid1->columnOfField(QStringLiteral("VALOR_UNITARIO")));
  EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 123.33);
  q.cancel();
  w->Q_Pedido.cancel();
}

// The order's weight and an item's total come from the decimals: 1,5 boxes of 0,667 kg weigh 1,0005 kg,
// shown to the gram as 1,001 (the binary 1,0005 rounded to 1,000); 6.313.370,467 kg at 15,8394 is
// 100.000.000,1749998, whose total is ,17 (a binary product read at fifteen digits gave ,18).
TEST_F(Digitacao, PesoETotalNosDecimais) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO,"
                              " PERMITE_CARREGAR_PRODUCAO_DIA) VALUES (14, 140, 'Fraldinha', 0.7, 0.667, 1)"));
  itens.appendRecord({14, 1.5, 1.5, 10, 1.5, 10, 10, QStringLiteral("U"), QStringLiteral("UN")});
  abre();
  tela->b_adiciona->Click();
  EXPECT_EQ(tela->lblPesoTotal->text(), QStringLiteral("Peso Total Pedido: 1,001"));
  zorda::data::Query& q = tela->Q_Item_Pedido;
  ASSERT_EQ(q.state(), zorda::data::DataSetState::Edit);
  q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("KG"));
  q.fieldByName(QStringLiteral("QUANTIDADE")).setValue(6313370.467);
  q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(15.8394);
  tela->DBGrid1ColExit(tela->DBGrid1->columnOfField(QStringLiteral("VALOR_UNITARIO")));
  EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency().toString(), QStringLiteral("100000000.17"));
  q.cancel();
  w->Q_Pedido.cancel();
}

// Enter in the species edit adds the returned items; a click on a cell of the list puts its row into
// edit; Esc in the customer edit goes back to the agent.
TEST_F(Digitacao, TeclasDoCabecalhoECliqueNaGrade) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 0"));
  itens.appendRecord({12, 30, 3, 31, QVariant(), QVariant(), 29, QStringLiteral("P"), QStringLiteral("KG")});
  abre();
  ScriptedMessages msgs;
  int tecla = VK_RETURN;
  tela->DBEdit11->OnKeyDown(tela->DBEdit11, tecla, Qt::NoModifier);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(itensDoPedido().left(2), QStringLiteral("1:"));
  zorda::data::Query& q = tela->Q_Item_Pedido;
  q.cancel();
  tela->DBGrid1->OnCellClick(tela->DBGrid1);
  EXPECT_EQ(q.state(), zorda::data::DataSetState::Edit);
  tecla = VK_ESCAPE;
  tela->DBEdit4->OnKeyDown(tela->DBEdit4, tecla, Qt::NoModifier);
  EXPECT_EQ(tecla, 0);
  q.cancel();
  w->Q_Pedido.cancel();
}

// The "Descontos" tab: hidden on a new order and for an agent and customer without any discount;
// otherwise each field by its own flag, the others set to 0. "Data Entrega" unticked greys the date.
TEST_F(Digitacao, DescontosEDataEntrega) {
  abre();
  EXPECT_FALSE(tela->tsDescontos->TabVisible());
  EXPECT_EQ(tela->PageControl1->ActivePage(), tela->tsProdutos);
  EXPECT_FALSE(tela->CheckBox1->Checked());
  EXPECT_FALSE(tela->DBDateEntrega->isEnabled());
  zorda::data::Query& p = w->Q_Pedido;
  p.fieldByName(QStringLiteral("DESCONTO_DUPLICATA")).setValue(2.5);
  p.fieldByName(QStringLiteral("DESCONTO_PROMOCIONAL")).setValue(1.5);
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.REPRESENTANTE SET DESCONTO_PROMOCIONAL = 1, DESCONTO_ESPECIAL = 1"));
  tela->Visualiza_Descontos();
  EXPECT_TRUE(tela->tsDescontos->TabVisible());
  EXPECT_FALSE(tela->edDescontoPromocional->isHidden());
  EXPECT_TRUE(tela->edDescontoFinanceiro->isHidden());
  EXPECT_TRUE(tela->edDescontoEspecial->isHidden());  // the customer does not permit it
  EXPECT_EQ(p.fieldByName(QStringLiteral("DESCONTO_DUPLICATA")).asFloat(), 0);
  EXPECT_EQ(p.fieldByName(QStringLiteral("DESCONTO_PROMOCIONAL")).asFloat(), 1.5);
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET PERMITIR_DESCONTO_ESPECIAL = 1"));
  tela->Visualiza_Descontos();
  EXPECT_FALSE(tela->edDescontoEspecial->isHidden());
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.REPRESENTANTE SET DESCONTO_PROMOCIONAL = 0, DESCONTO_ESPECIAL = 0"));
  tela->Visualiza_Descontos();
  EXPECT_FALSE(tela->tsDescontos->TabVisible());
  tela->CheckBox1->setChecked(true);
  tela->CheckBox1Click(tela->CheckBox1);
  EXPECT_TRUE(tela->DBDateEntrega->isEnabled());
  p.fieldByName(QStringLiteral("DATA_ENTREGA")).setValue(QDateTime(QDate(2027, 1, 10), QTime(0, 0)));
  tela->CheckBox1->setChecked(false);
  tela->CheckBox1Click(tela->CheckBox1);
  EXPECT_FALSE(tela->DBDateEntrega->isEnabled());
  EXPECT_TRUE(p.fieldByName(QStringLiteral("DATA_ENTREGA")).isNull());
  EXPECT_EQ(tela->DBMemoFaturamento->DataField(), QStringLiteral("OBSERVACAO_NOTA"));
  EXPECT_EQ(tela->DBMemoExpedicao->DataField(), QStringLiteral("OBSERVACAO"));
  p.cancel();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
