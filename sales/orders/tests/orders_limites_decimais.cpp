// The client's credit and per-order limits weighed on decimals: an order of 1 000,10 whose pending
// value brings it exactly to a limit is let through, one cent more is refused with its message.
#include "platform/data/currency.h"
#include "sales/orders/tests/orderstest.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class LimitesDecimais : public OrdersTest {
 protected:
  // The refusal LimitesClientePermitem shows for a pending value, or "" when it lets it through.
  QString recusa(const char* pendente) {
    ScriptedMessages msgs;
    const std::optional<zorda::data::Currency> valor = zorda::data::Currency::parse(QString::fromLatin1(pendente));
    EXPECT_TRUE(valor.has_value());
    const bool permite = detalhe->LimitesClientePermitem(*valor);
    QString mensagem;
    for (const auto& m : msgs.messages)
      mensagem += m.text;
    EXPECT_EQ(permite, mensagem.isEmpty());
    return mensagem;
  }
};

TEST_F(LimitesDecimais, OPendenteQueChegaAoLimiteNosCentavosPassa) {
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC) VALUES (800, 'Matriz', '11.111.111/0001-91')");
  exec("UPDATE ZORDA_FIN.CLIENTE SET CGC_MATRIZ = '11.111.111/0001-91' WHERE CODIGO_CLIENTE = 900");
  exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = 'BO'");
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
  pedido(1);
  // Its own item counts as pending against the credit: 1 000,10.
  item(1, 1, {"QUANTIDADE=1", "VALOR_UNITARIO=1000.10"});
  criaLista();
  abreLista(1);
  abreEditor();
  lista->MainTable->fieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).setValue(QStringLiteral("BO"));
  lista->MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(1000.10);
  const char* const credito = "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
  const char* const porPedido = "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !";
  const struct {
    const char* nome;
    const char* credito;
    const char* limitePedido;
    const char* pendente;
    const char* mensagem;
  } casos[] = {
      // 1 004,45 of credit less the 1 000,10 pending leaves 4,35.
      {"credito ate o centavo", "1004.45", "-1", "4.35", ""},
      {"credito um centavo acima", "1004.45", "-1", "4.36", credito},
      {"credito de 1,14 e 2,01", "1003.25", "-1", "3.15", ""},
      {"credito de 0,57 e 1,13", "1001.80", "-1", "1.71", credito},
      // 1 000,10 on the order plus the pending value against the limit per order.
      {"por pedido ate o centavo", "9999999", "1001.80", "1.70", ""},
      {"por pedido um centavo acima", "9999999", "1001.80", "1.71", porPedido},
      {"por pedido de 0,57", "9999999", "1000.67", "0.57", ""},
      {"por pedido de 1,14", "9999999", "1001.24", "1.14", ""},
      {"por pedido de 2,01", "9999999", "1002.11", "2.01", ""},
      {"por pedido de 4,35 acima", "9999999", "1004.44", "4.35", porPedido},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1, LIMITE_CREDITO = %1, LIMITE_PEDIDO = %2 WHERE CODIGO_CLIENTE = 900")
             .arg(QLatin1String(c.credito), QLatin1String(c.limitePedido)));
    EXPECT_EQ(recusa(c.pendente), u(c.mensagem));
  }
  lista->MainTable->cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
