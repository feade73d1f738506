// An inbound item's share of the invoice discount and expenses, and its ICMS base and value.
#include "framework/globallib/RateioItemEntrada.h"
#include "testbase.h"

using namespace zorda::framework;

namespace {

struct Item {
  double aliquota = 18, reducao = 0, base = 0;
  double descontosNota = 0, valorItem = 0, totalNota = 0, despesasNota = 0, frete = 0, ipiBase = 0;
  int tipo = 1, aplicaDiferenca = 0;
  double desconto = -1, despesa = -1, valor = -1;
  int recalcula = 0, calculaValor = 1;
  double idNota = 1, idItem = 1;
  int ignoraDesconto = 0, transferencia = 0;
  double diferimento = 0;
  QVariant descontoItem;
  int modalidade = 0;
  double pauta = 0;

  void calcula() {
    RateiaDescontoDespesaItem(aliquota, reducao, base, descontosNota, valorItem, totalNota, despesasNota, frete,
                              ipiBase, tipo, aplicaDiferenca, desconto, despesa, valor, recalcula, calculaValor,
                              idNota, idItem, ignoraDesconto, transferencia, diferimento, descontoItem, modalidade,
                              pauta);
  }
};

class Rateio : public zorda::globallib::testing::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    sql(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (55, 1)"));
    sql(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, TOTAL_PRODUTOS, CODIGO_INDICE) VALUES (1, 3, 1)"));
    sql(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, TOTAL_PRODUTOS, CODIGO_INDICE) VALUES (2, 3, 2)"));
  }
};

}  // namespace

TEST_F(Rateio, SharesBaseAndValueOfATaxedItem) {
  Item i;
  i.valorItem = 100; i.totalNota = 400; i.descontosNota = 10; i.despesasNota = 20; i.frete = 5; i.ipiBase = 3;
  i.reducao = 10;
  i.calcula();
  EXPECT_DOUBLE_EQ(i.desconto, 2.5);
  EXPECT_DOUBLE_EQ(i.despesa, 5);
  // (100 + 3 + 5 + 5 - 2.5) = 110.5; reduction 11.05 -> base 99.45; 18 % -> 17.901 -> 17.90
  EXPECT_DOUBLE_EQ(i.base, 99.45);
  EXPECT_DOUBLE_EQ(i.valor, 17.9);

  Item semDesconto = Item{};
  semDesconto.valorItem = 100; semDesconto.totalNota = 400; semDesconto.descontosNota = 10;
  semDesconto.ignoraDesconto = 1;
  semDesconto.calcula();
  EXPECT_DOUBLE_EQ(semDesconto.base, 100);

  Item dadoBase;  // a given base is kept unless recalculation is asked
  dadoBase.valorItem = 100; dadoBase.totalNota = 100; dadoBase.base = 50;
  dadoBase.calcula();
  EXPECT_DOUBLE_EQ(dadoBase.base, 50);
  EXPECT_DOUBLE_EQ(dadoBase.valor, 9);
  dadoBase.recalcula = 1;
  dadoBase.calcula();
  EXPECT_DOUBLE_EQ(dadoBase.base, 100);
}

TEST_F(Rateio, ItemDiscountPriceListAndDeferral) {
  Item i;
  i.valorItem = 90; i.descontoItem = 10; i.totalNota = 200; i.descontosNota = 20;
  i.calcula();
  EXPECT_DOUBLE_EQ(i.desconto, 10);  // gross 100 of 200
  EXPECT_DOUBLE_EQ(i.base, 90);

  Item pauta;
  pauta.valorItem = 100; pauta.totalNota = 100; pauta.modalidade = 1; pauta.pauta = 150;
  pauta.calcula();
  EXPECT_DOUBLE_EQ(pauta.base, 150);

  Item diferido;
  diferido.valorItem = 100; diferido.totalNota = 100; diferido.diferimento = 100;
  diferido.calcula();
  EXPECT_DOUBLE_EQ(diferido.base, 100);
  EXPECT_DOUBLE_EQ(diferido.valor, 0);
  diferido.diferimento = 50; diferido.recalcula = 1;
  diferido.calcula();
  EXPECT_DOUBLE_EQ(diferido.valor, 9);
}

TEST_F(Rateio, UntaxedAndTransferItems) {
  Item isento;
  isento.tipo = 2; isento.reducao = 20; isento.valorItem = 100; isento.totalNota = 100;
  isento.calcula();
  EXPECT_DOUBLE_EQ(isento.aliquota, 0);
  EXPECT_DOUBLE_EQ(isento.reducao, 0);
  EXPECT_DOUBLE_EQ(isento.base, 100);
  EXPECT_DOUBLE_EQ(isento.valor, 0);

  Item transferencia;  // the given base, not recomputed
  transferencia.tipo = 2; transferencia.transferencia = 1; transferencia.base = 200; transferencia.valorItem = 100;
  transferencia.totalNota = 100; transferencia.aliquota = 12; transferencia.diferimento = 25;
  transferencia.calcula();
  EXPECT_DOUBLE_EQ(transferencia.base, 200);
  EXPECT_DOUBLE_EQ(transferencia.valor, 18);
}

TEST_F(Rateio, InvoiceWithoutTotalSharesNothing) {
  Item i;
  i.valorItem = 100; i.totalNota = 0; i.descontosNota = 10; i.despesasNota = 10;
  i.calcula();
  EXPECT_EQ(i.desconto, 0);
  EXPECT_EQ(i.despesa, 0);
  EXPECT_DOUBLE_EQ(i.base, 100);
}

TEST_F(Rateio, RemainderGoesToTheLargestItemComputedLast) {
  // Three items of 1.00 and an invoice discount of 1.00: 0.33 each, the remainder 0.01 to the first
  // of the largest once the other two were saved.
  for (int id : {1, 2, 3})
    sql(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL) VALUES (%1, 1, 1)").arg(id));
  for (int id : {2, 3, 1}) {
    Item i;
    i.idItem = id; i.valorItem = 1; i.totalNota = 3; i.descontosNota = 1; i.aplicaDiferenca = 1;
    i.calcula();
    const double esperado = id == 1 ? 0.34 : 0.33;
    EXPECT_NEAR(i.desconto, esperado, 1e-9) << id;
    sql(QStringLiteral("UPDATE ZORDA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = %1 WHERE SEQUENCIAL_ITEM_ENTRADA = %2")
            .arg(QString::number(i.desconto, 'f', 2)).arg(id));
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT SUM(DESCONTO_NOTA) FROM ZORDA_MAT.ITEM_ENTRADA")), QStringLiteral("1"));

  // Another item than the largest keeps its plain share.
  Item outro;
  outro.idItem = 2; outro.valorItem = 1; outro.totalNota = 3; outro.descontosNota = 1; outro.aplicaDiferenca = 1;
  sql(QStringLiteral("UPDATE ZORDA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = 0.33 WHERE SEQUENCIAL_ITEM_ENTRADA = 1"));
  outro.calcula();
  EXPECT_DOUBLE_EQ(outro.desconto, 0.33);
}

TEST_F(Rateio, SingleItemInvoiceHasNoRemainderStep) {
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL) VALUES (9, 2, 3)"));
  Item i;
  i.idNota = 2; i.idItem = 9; i.valorItem = 3; i.totalNota = 3.01; i.descontosNota = 1; i.aplicaDiferenca = 1;
  i.calcula();
  EXPECT_DOUBLE_EQ(i.desconto, 1.0);  // 3 / 3.01 of 1.00 = 0.9967 -> 1.00, nothing added
}

TEST_F(Rateio, Country5860TakesTheTaxOutOfTheBase) {
  sql(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860"));
  Item nacional;  // national currency: whole units
  nacional.idNota = 1; nacional.valorItem = 1234.56; nacional.totalNota = 1234.56; nacional.aliquota = 10;
  nacional.calcula();
  // base 1235 (whole units), value round(1235 * 10 / 110) = 112, base 1123
  EXPECT_DOUBLE_EQ(nacional.valor, 112);
  EXPECT_DOUBLE_EQ(nacional.base, 1123);

  Item estrangeira;  // foreign currency: cents
  estrangeira.idNota = 2; estrangeira.valorItem = 1234.56; estrangeira.totalNota = 1234.56; estrangeira.aliquota = 10;
  estrangeira.diferimento = 50;
  estrangeira.calcula();
  // value round(1234.56 * 10 / 110, 2) = 112.23, base 1122.33, then half deferred
  EXPECT_DOUBLE_EQ(estrangeira.base, 1234.56 - 112.23);
  EXPECT_DOUBLE_EQ(estrangeira.valor, 112.23 * 0.5);

  Item semAliquota;
  semAliquota.idNota = 2; semAliquota.valorItem = 100; semAliquota.totalNota = 100; semAliquota.aliquota = 0;
  semAliquota.calcula();
  EXPECT_DOUBLE_EQ(semAliquota.valor, 0);
  EXPECT_DOUBLE_EQ(semAliquota.base, 100);
}

// Amounts whose double lies beside their decimal: each share, reduction and tax value is the decimal
// rounded to the cent with halves to even (0.57 of 1.14 of a discount of 4.35 is 2.175, so 2.18; 25 %
// of 1 000.10 is 250.025, so 250.02; 10 % of 4.35 is 0.435, so 0.44), where double rounded the binary
// neighbours the other way.
TEST_F(Rateio, SharesAndTaxesOnTheExactDecimal) {
  struct Caso {
    const char* nome;
    double valorItem, totalNota, descontosNota, despesasNota, reducao, aliquota;
    double desconto, despesa, base, valor;
  } casos[] = {
      {"desconto de 4,35 pela metade", 0.57, 1.14, 4.35, 0, 0, 18, 2.18, 0, 0, 0},
      {"despesa de 10,05 pela metade", 0.57, 1.14, 0, 10.05, 0, 18, 0, 5.02, 0, 0},
      {"25 % de 1.000,10", 1000.10, 1000.10, 0, 0, 0, 25, 0, 0, 1000.10, 250.02},
      {"reducao de 10 % de 4,35", 4.35, 4.35, 0, 0, 10, 18, 0, 0, 3.91, 0.70},
      {"reducao de 5 % de 1.000,10", 1000.10, 1000.10, 0, 0, 5, 18, 0, 0, 950.10, 171.02},
      {"reducao de 10 % de 8,15", 8.15, 8.15, 0, 0, 10, 12, 0, 0, 7.33, 0.88},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Item i;
    i.valorItem = c.valorItem; i.totalNota = c.totalNota; i.descontosNota = c.descontosNota; i.despesasNota = c.despesasNota;
    i.reducao = c.reducao; i.aliquota = c.aliquota;
    i.calcula();
    // The very NUMBERs of the cents, not neighbours of them.
    EXPECT_EQ(i.desconto, c.desconto);
    EXPECT_EQ(i.despesa, c.despesa);
    if (c.base != 0) {
      EXPECT_EQ(i.base, c.base);
      EXPECT_EQ(i.valor, c.valor);
    }
  }
}
