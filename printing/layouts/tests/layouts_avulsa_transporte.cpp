// The carry regime of the standalone frame on a test description: the Folvasta form with room for
// three item-area lines a page.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Folvasta.h"

using namespace zorda::layouts;
using namespace zorda::layouts::avulsa;

namespace {

LayoutAvulsa comTransporte() {
  LayoutAvulsa l = layoutFolvasta();
  l.redirecoes.clear();
  l.transporte.capacidade = 3;
  l.transporte.colunaTexto = 20;
  l.transporte.mascaras = {celulas::fixo(60, 141, QStringLiteral("**************")),
                           celulas::fixo(67, 12, QStringLiteral("**********"))};
  l.transporte.numeroRodape = {celulas::campo(90, 106, "NUMERO_TEXTO")};
  return l;
}

void imprimeComTransporte(zorda::ui::TComponent* owner, zorda::printing::TRDprint* rd) {
  static const LayoutAvulsa l = comTransporte();
  executa(l, owner, rd);
}

class Transporte : public AvulsaTest {
 public:
  // The texts of a page on the item area and the carry places (lines 33 to 59 and the foot).
  QStringList area(int p) {
    QStringList r;
    for (const QString& t : pagina(0, p)) {
      const int linha = t.section(u',', 0, 0).toInt();
      if ((linha >= 33 && linha < 60 && t.contains(QStringLiteral(",20 "))) || t.contains(QStringLiteral("****")) ||
          linha == 90 || linha == 7)
        r << t;
    }
    return r;
  }
};

TEST_F(Transporte, CapacidadeCheiaNaoTransporta) {
  nota(7001, 1234);
  for (int i = 1; i <= 3; ++i)
    linha(7001, i, 1, 1, 100 * i);
  ASSERT_TRUE(imprime(imprimeComTransporte, {7001}));
  EXPECT_EQ(paginas(), 1);
  EXPECT_EQ(area(0), ordena({"7,106 [comp12] 001234", "34,20 [normal] PRODUTO 1", "35,20 [normal] PRODUTO 2",
                             "36,20 [normal] PRODUTO 3"}));
}

TEST_F(Transporte, UmaLinhaAMaisTransportaParaAProximaPagina) {
  nota(7001, 1234);
  for (int i = 1; i <= 4; ++i)
    linha(7001, i, 1, 1, 100 * i);
  ASSERT_TRUE(imprime(imprimeComTransporte, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(area(0), ordena({"7,106 [comp12] 001234", "34,20 [normal] PRODUTO 1", "35,20 [normal] PRODUTO 2",
                             "36,20 [normal] PRODUTO 3", "37,20 [normal] A TRANSPORTAR....    600,00",
                             "60,141 [normal] **************", "67,12 [normal] **********", "90,106 [normal] 001234"}));
  EXPECT_EQ(area(1), ordena({"7,106 [comp12] 001234", "34,20 [normal] DE TRANSPORTE .....600,00",
                             "35,20 [normal] PRODUTO 4"}));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("60,141 [normal] 4.500,00")));  // the last page's totals
}

TEST_F(Transporte, TotalZeroAdiaALinhaDeTransporte) {
  nota(7001, 1234);
  for (int i = 1; i <= 3; ++i)
    linha(7001, i, 1, 1, 0);
  linha(7001, 4, 1, 1, 50);
  ASSERT_TRUE(imprime(imprimeComTransporte, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(area(0).contains(QStringLiteral("37,20 [normal] A TRANSPORTAR....    0,00")));
  EXPECT_EQ(area(1), ordena({"7,106 [comp12] 001234", "34,20 [normal] PRODUTO 4", "35,20 [normal] DE TRANSPORTE .....50,00"}));
}

}  // namespace
