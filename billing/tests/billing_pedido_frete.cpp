// The ICMS retained on an order's freight share: rounded half to even, written on the order at once.
#include "billingtest.h"

#include <QApplication>
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_PedidoFrete.h"

namespace {

class PedidoFreteTest : public BillingTest {};

TEST_F(PedidoFreteTest, RetentionRoundsHalfToEvenAndWritesTheOrder) {
  romaneio(1, 1, hoje);
  pedido(11, 1, QStringLiteral("A"));
  TPedidoFrete calc;
  // FAliquota is a percentage: 1000.05 x 12 / 100 = 120.006 gives 120.01. The 0.125 of 0.25 x 50
  // lies on a half and falls to the even 0.12, while the 0.375 of 0.75 x 50 rises to the even
  // 0.38. Likewise 4.35 x 50 must count as exactly 2.175 to reach 2.18.
  const struct {
    double base, aliquota, esperado;
  } cases[] = {{1000.05, 12, 120.01},
               {1000, 0, 0},
               {0.25, 50, 0.12},
               {0.75, 50, 0.38},
               {250, 7, 17.5},
               // Bases whose double lies beside the decimal: the half of the decimal product decides.
               {4.35, 50, 2.18},
               {4.35, 10, 0.44},
               {1.15, 50, 0.58},
               {1000.10, 25, 250.02},
               {1000.10, 5, 50},
               {0.57, 50, 0.28},
               {1.13, 50, 0.56},
               {1.14, 12.5, 0.14},
               {2.01, 50, 1}};
  for (const auto& c : cases) {
    calc.FBase = c.base;
    calc.FAliquota = c.aliquota;
    EXPECT_DOUBLE_EQ(calc.CalcularManualRetencaoICMSFrete(false), c.esperado) << c.base << " x " << c.aliquota;
  }
  // COUNT of a column skips NULL, so 0 shows that the calls with false returned their value
  // without writing it to an order.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(FRETE_VALOR_ICMS_RETENCAO) FROM ZORDA_VEN.PEDIDO")), QStringLiteral("0"));

  calc.FSeqPedido = 11;
  calc.FBase = 1000.05;
  calc.FAliquota = 12;
  calc.FCFOP = 6352;
  calc.CalcularManualRetencaoICMSFrete(true);
  // The base is also written as the service value, hence 1000,05 at both ends of the text.
  EXPECT_EQ(scalar(QStringLiteral("SELECT FRETE_BASE_ICMS_RETENCAO || '/' || FRETE_ALIQUOTA_ICMS_RETENCAO || '/' ||"
                                  " FRETE_VALOR_ICMS_RETENCAO || '/' || FRETE_CFOP_RETENCAO || '/' || FRETE_VALOR_SERVICO_RETENCAO"
                                  " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 11")),
            QStringLiteral("1000,05/12/120,01/6352/1000,05"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
