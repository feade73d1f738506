// An inbound item's unit cost net of credits (plain, along a complement chain, with a full base
// reduction, in the imports' truncated form, on a chain that loops) and the header's totals: the
// invoice total, the weights, the rounding remainder of an apportionment, the expense check and the
// manual-taxes question.
#include "inboundtest.h"
#include "purchasing/inbound/CustoUnitarioItemEntrada.h"

#include <QApplication>
#include <vector>

namespace {

using zorda::data::DataSetState;

class TotaisTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    categoria(3, "Complemento de preço", {QStringLiteral("NOTA_COMPLEMENTO=1")});
  }
  // A stored item of an invoice; other columns as "COLUMN=value".
  void item(int seq, int nota, const QStringList& colunas = {}) {
    QString cols = QStringLiteral("SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_ALMOXARIFADO");
    QString vals = QStringLiteral("%1, %2, 1").arg(seq).arg(nota);
    bool material = false;
    for (const QString& par : colunas) {
      cols += QStringLiteral(", ") + par.section(u'=', 0, 0);
      vals += QStringLiteral(", ") + par.section(u'=', 1);
      material = material || par.startsWith(QLatin1String("CODIGO_MATERIAL="));
    }
    if (!material) {
      cols += QStringLiteral(", CODIGO_MATERIAL");
      vals += QStringLiteral(", 7");
    }
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (%1) VALUES (%2)").arg(cols, vals));
  }
  // The values of an item row being edited.
  static ValorDaLinha linha(const QHash<QString, double>& valores) {
    return [valores](const char* c) { return valores.value(QLatin1String(c)); };
  }
  static NotaDoItem notaDe(double seq, double totalProdutos = 0, double descontos = 0) {
    NotaDoItem n;
    n.sequencial = seq;
    n.empresa = 1;
    n.codigoFornecedor = 10;
    n.totalProdutos = totalProdutos;
    n.descontos = descontos;
    return n;
  }
  zorda::data::Field& f(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  void abreNota(int seq) {
    abreLista();
    posiciona(seq);
    preparaEditor();
    q().edit();
  }
};

}  // namespace

TEST_F(TotaisTest, CentavosEDuasCasasTruncadas) {
  const struct {
    double valor, centavos, truncado;
  } casos[] = {{0.125, 0.13, 0.12}, {1.005, 1.01, 1.0}, {-0.125, -0.13, -0.12}, {12.3456, 12.35, 12.34}, {0.299999, 0.3, 0.3}};
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(ParaCentavos(c.valor), c.centavos) << c.valor;
    EXPECT_DOUBLE_EQ(TruncaDuasCasas(c.valor), c.truncado) << c.valor;
  }
}

// Prices whose double lies just below their decimal keep their cents, and an eighth of the invoice's
// discount (a half cent) goes up, in both forms of the net cost.
TEST_F(TotaisTest, PrecosJustoAbaixoDoDecimalNoCustoLiquido) {
  using zorda::data::Currency;
  for (const char* texto : {"0.57", "1.13", "1.14", "2.01", "4.35", "1000.1"}) {
    SCOPED_TRACE(texto);
    const Currency preco = *Currency::parse(QString::fromLatin1(texto));
    EXPECT_EQ(ParaCentavos(preco.toDouble()), preco.toDouble());
    EXPECT_EQ(TruncaDuasCasas(preco.toDouble()), preco.toDouble());
    const auto l = linha({{QStringLiteral("VALOR_MERCADORIA"), preco.toDouble()},
                          {QStringLiteral("TOTAL_PRODUTOS_NOTA"), (preco * 8).toDouble()},
                          {QStringLiteral("DESCONTOS_NOTA"), 1},
                          {QStringLiteral("QUANTIDADE_UND"), 1}});
    const double esperado = (preco - *Currency::parse(QStringLiteral("0.13"))).toDouble();
    EXPECT_EQ(CustoLiquidoItem(l), esperado);
    EXPECT_EQ(CustoLiquidoItemEntrada(l), esperado);
  }
  // The truncated share of the class-less form: 1.13 of 3.39 is 33.33 %, of a discount of 3.00 0.9999.
  const auto l = linha({{QStringLiteral("VALOR_MERCADORIA"), 1.13}, {QStringLiteral("TOTAL_PRODUTOS_NOTA"), 3.39},
                        {QStringLiteral("DESCONTOS_NOTA"), 3}, {QStringLiteral("QUANTIDADE_UND"), 1}});
  EXPECT_EQ(CustoLiquidoItem(l), 0.13);        // 1.13 − 1.00
  EXPECT_EQ(CustoLiquidoItemEntrada(l), 0.13);  // 1.13 − to cents(0.9999)
}

// A column with more places than four goes to cents from its own decimal: a freight of 0.00495 is
// no cent (cut first to 0.0050 it would be one).
TEST_F(TotaisTest, CentavosDeColunaComMaisDeQuatroCasas) {
  const auto l = linha({{QStringLiteral("VALOR_MERCADORIA"), 10}, {QStringLiteral("TOTAL_PRODUTOS_NOTA"), 10},
                        {QStringLiteral("VALOR_FRETE"), 0.00495}, {QStringLiteral("QUANTIDADE_UND"), 1}});
  EXPECT_EQ(CustoLiquidoItem(l), 10.0);
  EXPECT_EQ(CustoLiquidoItemEntrada(l), 10.0);
}

// A plain purchase: the net cost over the stock quantity; a quantity of 0 divides by 1. Credits
// come off, freight, ST and the differential are added.
TEST_F(TotaisTest, CustoDeUmaCompraSimples) {
  nota(50);
  const QHash<QString, double> base{{QStringLiteral("VALOR_MERCADORIA"), 100}, {QStringLiteral("QUANTIDADE_UND"), 4},
                                    {QStringLiteral("VALOR_IPI"), 10},        {QStringLiteral("IPI"), 10},
                                    {QStringLiteral("CREDITA_IPI"), 1},       {QStringLiteral("ICMS"), 12},
                                    {QStringLiteral("CREDITA_ICMS"), 1},      {QStringLiteral("VALOR_PIS_NFE"), 1.65},
                                    {QStringLiteral("CREDITA_PIS"), 1},       {QStringLiteral("VALOR_COFINS_NFE"), 7.6},
                                    {QStringLiteral("CREDITA_COFINS"), 1},    {QStringLiteral("VALOR_FRETE"), 5},
                                    {QStringLiteral("VALOR_ICMS_ST"), 3},     {QStringLiteral("CREDITA_ICMS_ST"), 1},
                                    {QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA"), 2}};
  // 100 + 10 - 10 (IPI) - 12 (ICMS) - 1.65 - 7.60 + 5 + 3 + 2 = 88.75, over 4.
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 100), 7, linha(base)), 88.75 / 4);
  QHash<QString, double> semQuantidade = base;
  semQuantidade[QStringLiteral("QUANTIDADE_UND")] = 0;
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 100), 7, linha(semQuantidade)), 88.75);
  // A reduction of 100 leaves no base: the credit is taken on the full value.
  QHash<QString, double> reducao{{QStringLiteral("VALOR_MERCADORIA"), 100}, {QStringLiteral("QUANTIDADE_UND"), 1},
                                 {QStringLiteral("ICMS"), 12}, {QStringLiteral("CREDITA_ICMS"), 1},
                                 {QStringLiteral("REDUCAO_ICMS"), 100}};
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 100), 7, linha(reducao)), 88);
  reducao[QStringLiteral("REDUCAO_ICMS")] = 50;
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 100), 7, linha(reducao)), 94);
}

// The unit cost is the cost over the quantity cut once to the column's six places from the decimals:
// 0.57 over 0.256 is 2.2265625, kept 2.226563 (the binary quotient 2.22656249... gave 2.226562).
TEST_F(TotaisTest, OCustoUnitarioEhOQuocienteExatoNasSeisCasas) {
  nota(50);
  const struct {
    double valor, quantidade;
    const char* unitario;
  } casos[] = {
      {0.57, 0.256, "2.226563"}, {1.13, 1.28, "0.882813"}, {1.14, 0.512, "2.226563"},
      {2.01, 0.768, "2.617188"}, {4.35, 6.4, "0.679688"},  {1000.10, 0.256, "3906.640625"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unitario);
    const QHash<QString, double> l{{QStringLiteral("VALOR_MERCADORIA"), c.valor},
                                   {QStringLiteral("QUANTIDADE_UND"), c.quantidade}};
    EXPECT_EQ(QString::number(ValorUnitarioItem(notaDe(50, c.valor), 7, linha(l)), 'f', 6), QLatin1String(c.unitario));
  }
}

// Invoice A (10 units, 100.00) completed by B (0 units, 20.00): editing either gives (20 + 100) / 10.
TEST_F(TotaisTest, CustoDaCadeiaDeComplemento) {
  nota(50, {QStringLiteral("NOTA_ENTRADA=500")});
  nota(51, {QStringLiteral("NOTA_ENTRADA=501"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=3"), QStringLiteral("NOTA_COMPLEMENTO=500"),
            QStringLiteral("SERIE_COMPLEMENTO='1'"), QStringLiteral("TOTAL_PRODUTOS=20"), QStringLiteral("VALOR_TOTAL=20")});
  item(1, 50, {QStringLiteral("VALOR_MERCADORIA=100"), QStringLiteral("QUANTIDADE_UND=10")});
  item(2, 51, {QStringLiteral("VALOR_MERCADORIA=20"), QStringLiteral("QUANTIDADE_UND=0")});
  const auto a = linha({{QStringLiteral("VALOR_MERCADORIA"), 100}, {QStringLiteral("QUANTIDADE_UND"), 10}});
  const auto b = linha({{QStringLiteral("VALOR_MERCADORIA"), 20}, {QStringLiteral("QUANTIDADE_UND"), 0}});
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(51, 20), 7, b), 12);
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 100), 7, a), 12);
  // Another supplier's invoice pointing at A is no complement of it.
  nota(52, {QStringLiteral("NOTA_ENTRADA=502"), QStringLiteral("CODIGO_FORNECEDOR=11"), QStringLiteral("NOTA_COMPLEMENTO=500"),
            QStringLiteral("SERIE_COMPLEMENTO='1'")});
  item(3, 52, {QStringLiteral("VALOR_MERCADORIA=1000")});
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 100), 7, a), 12);
  // A chain that comes back to A stops there.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = 501, SERIE_COMPLEMENTO = '1' WHERE SEQUENCIAL_NOTA_ENTRADA = 50");
  EXPECT_GT(ValorUnitarioItem(notaDe(50, 100), 7, a), 0);
  EXPECT_GT(ValorUnitarioItem(notaDe(51, 20), 7, b), 0);
}

// A complement is found by the invoice it names, whichever company entered it; the walk then goes on
// in that company.
TEST_F(TotaisTest, CadeiaDeComplementoEntreEmpresas) {
  nota(50, {QStringLiteral("NOTA_ENTRADA=500")});
  nota(51, {QStringLiteral("CODIGO_EMPRESA=2"), QStringLiteral("NOTA_ENTRADA=501"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=3"),
            QStringLiteral("NOTA_COMPLEMENTO=500"), QStringLiteral("SERIE_COMPLEMENTO='1'"), QStringLiteral("TOTAL_PRODUTOS=20"),
            QStringLiteral("VALOR_TOTAL=20")});
  item(1, 50, {QStringLiteral("VALOR_MERCADORIA=100"), QStringLiteral("QUANTIDADE_UND=10")});
  item(2, 51, {QStringLiteral("VALOR_MERCADORIA=20"), QStringLiteral("QUANTIDADE_UND=0")});
  const auto a = linha({{QStringLiteral("VALOR_MERCADORIA"), 100}, {QStringLiteral("QUANTIDADE_UND"), 10}});
  const auto b = linha({{QStringLiteral("VALOR_MERCADORIA"), 20}, {QStringLiteral("QUANTIDADE_UND"), 0}});
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 100), 7, a), 12);
  NotaDoItem nb = notaDe(51, 20);
  nb.empresa = 2;
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(nb, 7, b), 12);
}

// The imports' form shares by a truncated percentage of the value before the item discount.
TEST_F(TotaisTest, FormaSemClasseTruncaAParticipacao) {
  nota(50);
  const auto l = linha({{QStringLiteral("VALOR_MERCADORIA"), 100}, {QStringLiteral("QUANTIDADE_UND"), 1}});
  // Share 33.3333...% of a 1000.00 discount: 333.33 in the editor, 333.30 truncated to 33.33 %.
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 300, 1000), 7, l), ParaCentavos(100 - 333.33));
  EXPECT_DOUBLE_EQ(ValorUnitarioItem(notaDe(50, 300, 1000), 7, l, true), ParaCentavos(100 - 333.30));
}

// 1000 - 50 + 30 + 20 + 10 + 5 + 0 = 1015; an import under CAT 108 keeps its stored total.
TEST_F(TotaisTest, ValorTotalDaNota) {
  nota(60, {QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("DESCONTOS=50"), QStringLiteral("FRETE=30"),
            QStringLiteral("DESPESAS_ACESSORIAS=20"), QStringLiteral("VALOR_IPI=10"), QStringLiteral("SUBSTITUICAO_ICMS=5"),
            QStringLiteral("VALOR_TOTAL=1")});
  abreNota(60);
  editor()->v_nf_importacao_cat108 = true;
  editor()->Valor_Total(nullptr);
  EXPECT_EQ(f("VALOR_TOTAL").asFloat(), 1);
  editor()->v_nf_importacao_cat108 = false;
  editor()->DBEdtValorTotal->OnEnter(editor()->DBEdtValorTotal);
  EXPECT_EQ(f("VALOR_TOTAL").asFloat(), 1015);
  q().cancel();
}

// Parts whose binary forms lie just off their decimals: the total is the exact sum of the cents,
// as the column stores it (4 × 1000.10 + 0.57 sums to 4000.9700000000003 in binary, which the
// field still shows as 4000,97: the table guards the sum, it cannot catch the binary one).
TEST_F(TotaisTest, ValorTotalNosDecimais) {
  struct Caso {
    const char* produtos;
    const char* descontos;
    const char* frete;
    const char* despesas;
    const char* ipi;
    const char* st;
    const char* esperado;
  };
  const Caso casos[] = {
      {"1000.10", "1000.10", "1000.10", "1000.10", "1000.10", "1000.10", "4000.4"},
      {"1000.10", "0", "1000.10", "1000.10", "1000.10", "0.57", "4000.97"},
      {"1.13", "0.57", "1.14", "2.01", "4.35", "0.1", "8.16"},
      {"0.1", "0", "0.2", "0", "0", "0", "0.3"},
  };
  int n = 70;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    nota(n, {QStringLiteral("TOTAL_PRODUTOS=%1").arg(QLatin1String(c.produtos)),
             QStringLiteral("DESCONTOS=%1").arg(QLatin1String(c.descontos)),
             QStringLiteral("FRETE=%1").arg(QLatin1String(c.frete)),
             QStringLiteral("DESPESAS_ACESSORIAS=%1").arg(QLatin1String(c.despesas)),
             QStringLiteral("VALOR_IPI=%1").arg(QLatin1String(c.ipi)),
             QStringLiteral("SUBSTITUICAO_ICMS=%1").arg(QLatin1String(c.st)), QStringLiteral("VALOR_TOTAL=0")});
    abreNota(n);
    editor()->Valor_Total(nullptr);
    EXPECT_EQ(f("VALOR_TOTAL").asCurrency(), zorda::data::Currency::parse(QString::fromLatin1(c.esperado)).value());
    EXPECT_EQ(f("VALOR_TOTAL").asString(), QString::fromLatin1(c.esperado).replace(QLatin1Char('.'), QLatin1Char(',')));
    q().cancel();
    ++n;
  }
}

// 10 units of a 2.5 kg product in boxes of 10 × 0.1 and a 0.5 packaging: net 25, gross 26.5; an
// item in kilograms weighs its quantity.
TEST_F(TotaisTest, PesosDaNota) {
  nota(61);
  exec("INSERT INTO ZORDA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) VALUES (1, 'Caixa', 0.5)");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, PESO_LIQUIDO, APURACAO_QUANTIDADE_EXPEDIDA,"
       " QUANTIDADE_EMBALAGEM, EMBALAGEM_INDIVIDUAL, ID_EMBALAGEM) VALUES (1, 7, 2.5, 0, 10, 0.1, 1)");
  item(1, 61, {QStringLiteral("QUANTIDADE=10"), QStringLiteral("CODIGO_UNIDADE_MEDIDA='UN'")});
  abreNota(61);
  editor()->PesoNota();
  EXPECT_DOUBLE_EQ(f("PESO_LIQUIDO").asFloat(), 25);
  EXPECT_DOUBLE_EQ(f("PESO_BRUTO").asFloat(), 26.5);
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
       " QUANTIDADE, CODIGO_UNIDADE_MEDIDA) VALUES (2, 61, 8, 1, 4.2, 'KG')");
  editor()->PesoNota();
  EXPECT_DOUBLE_EQ(f("PESO_LIQUIDO").asFloat(), 29.2);
  EXPECT_DOUBLE_EQ(f("PESO_BRUTO").asFloat(), 30.7);
  q().cancel();
}

// Items in kilograms of 1000.10, 0.57 and 1.13 weigh 1001.8 on the invoice, not the
// 1001.8000000000001 of a sum in binary; 1.14, 2.01 and 4.35 weigh 7.5.
TEST_F(TotaisTest, OsPesosDaNotaSomamOsDecimais) {
  const struct {
    int nota;
    std::vector<const char*> quantidades;
    const char* peso;
  } casos[] = {{63, {"1000.10", "0.57", "1.13"}, "1001.8"}, {64, {"1.14", "2.01", "4.35"}, "7.5"}, {65, {"0.1", "0.2"}, "0.3"}};
  int item = 630;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.peso);
    nota(c.nota);
    for (const char* quantidade : c.quantidades)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
                          " QUANTIDADE, CODIGO_UNIDADE_MEDIDA) VALUES (%1, %2, 8, 1, %3, 'KG')")
               .arg(++item)
               .arg(c.nota)
               .arg(QLatin1String(quantidade)));
    abreNota(c.nota);
    editor()->PesoNota();
    EXPECT_EQ(ora::Exact::fromNumber(f("PESO_LIQUIDO").asFloat()).toString(), QLatin1String(c.peso));
    EXPECT_EQ(ora::Exact::fromNumber(f("PESO_BRUTO").asFloat()).toString(), QLatin1String(c.peso));
    q().cancel();
  }
}

// Three items of 33.33, 33.33 and 33.34 with 3.33 each of a 10.00 discount: the cent goes to the
// largest item and to its cost line with the highest id; items that do not add up to the products
// take no adjustment.
TEST_F(TotaisTest, ArredondamentoDoRateio) {
  nota(62, {QStringLiteral("DESCONTOS=10"), QStringLiteral("VALOR_TOTAL=90")});
  item(1, 62, {QStringLiteral("VALOR_TOTAL=33.33"), QStringLiteral("DESCONTO_NOTA=3.33"), QStringLiteral("QUANTIDADE_UND=1")});
  item(2, 62, {QStringLiteral("VALOR_TOTAL=33.34"), QStringLiteral("DESCONTO_NOTA=3.33"), QStringLiteral("QUANTIDADE_UND=2"),
               QStringLiteral("CODIGO_MATERIAL=8")});
  item(3, 62, {QStringLiteral("VALOR_TOTAL=33.33"), QStringLiteral("DESCONTO_NOTA=3.33"), QStringLiteral("QUANTIDADE_UND=1"),
               QStringLiteral("CODIGO_MATERIAL=9")});
  for (const auto& [id, valor] : {std::pair{1, "20.00"}, std::pair{2, "10.01"}})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR) VALUES (%1, 62, 8, 1, %2)")
             .arg(id)
             .arg(QLatin1String(valor)));
  abreNota(62);
  editor()->AjustaArredondamentoRateio(10, 0, 62);
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESCONTO_NOTA FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 2")), QStringLiteral("3,34"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(DESCONTO_NOTA) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 62")), QStringLiteral("10"));
  // 33.34 - 3.34 = 30.00 distributed: the highest line gives back the cent.
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 2")), QStringLiteral("10"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 1")), QStringLiteral("20"));
  // With a discount, each item's unit cost after the discount: 33.34 - 3.33 over 2 units.
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_UNITARIO FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 2")), QStringLiteral("15,005"));
  q().cancel();

  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = 3.33 WHERE SEQUENCIAL_NOTA_ENTRADA = 62");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 101 WHERE SEQUENCIAL_NOTA_ENTRADA = 62");
  editor()->AjustaArredondamentoRateio(10, 0, 62);
  EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(DESCONTO_NOTA) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 62")), QStringLiteral("9,99"));
}

// Items of 0.10 and 0.20 add up to products of 0.30 to the cent: the remainder of a 0.10 discount
// shared 0.03 and 0.06 goes to the larger item.
TEST_F(TotaisTest, ArredondamentoComItensQueSomamAosCentavos) {
  nota(67, {QStringLiteral("TOTAL_PRODUTOS=0.3"), QStringLiteral("DESCONTOS=0.1"), QStringLiteral("VALOR_TOTAL=0.2")});
  item(1, 67, {QStringLiteral("VALOR_TOTAL=0.1"), QStringLiteral("DESCONTO_NOTA=0.03")});
  item(2, 67, {QStringLiteral("VALOR_TOTAL=0.2"), QStringLiteral("DESCONTO_NOTA=0.06"), QStringLiteral("CODIGO_MATERIAL=8")});
  abreNota(67);
  editor()->AjustaArredondamentoRateio(0.1, 0, 67);
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESCONTO_NOTA FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 2")), QStringLiteral("0,07"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESCONTO_NOTA FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 1")), QStringLiteral("0,03"));
  q().cancel();
}

// The unit costs after the discount follow the header as typed: a discount not saved yet counts.
TEST_F(TotaisTest, CustoAposODescontoDigitadoNoCabecalho) {
  nota(66, {QStringLiteral("DESCONTOS=0")});
  item(1, 66, {QStringLiteral("VALOR_TOTAL=60"), QStringLiteral("DESCONTO_NOTA=6"), QStringLiteral("QUANTIDADE_UND=3")});
  item(2, 66, {QStringLiteral("VALOR_TOTAL=40"), QStringLiteral("DESCONTO_NOTA=4"), QStringLiteral("QUANTIDADE_UND=4"),
               QStringLiteral("CODIGO_MATERIAL=8")});
  abreNota(66);
  f("DESCONTOS").setAsFloat(10);
  editor()->AjustaArredondamentoRateio(10, 0, 66);
  // 60 - 6 over 3 units; 40 - 4 over 4.
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_UNITARIO FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 1")), QStringLiteral("18"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_UNITARIO FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 2")), QStringLiteral("9"));
  q().cancel();
}

// Expenses need products or services; with items whose taxes were typed by hand the user is asked,
// and "No" puts the three values back as they were entered.
TEST_F(TotaisTest, RecalculoDosItensPelosValoresDoCabecalho) {
  nota(63, {QStringLiteral("TOTAL_PRODUTOS=0"), QStringLiteral("VALOR_TOTAL=0")});
  item(1, 63, {QStringLiteral("VALOR_TOTAL=100"), QStringLiteral("TRIBUTACAO_ALTERADA_MANUAL=1")});
  abreNota(63);
  auto* d = editor();
  d->DBEdtDespesas->OnEnter(d->DBEdtDespesas);
  f("DESPESAS_ACESSORIAS").setAsFloat(5);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"));
    EXPECT_THROW(d->DBEdtDespesas->OnExit(d->DBEdtDespesas), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  f("DESPESAS_ACESSORIAS").setAsFloat(0);
  d->DBEdtDespesas->OnExit(d->DBEdtDespesas);
  d->DBEdtTotalProdutos->OnEnter(d->DBEdtTotalProdutos);
  f("TOTAL_PRODUTOS").setAsFloat(100);
  f("DESCONTOS").setAsFloat(7);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações"
                                        " serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?"),
                         mrNo);
    d->DBEdtDescontos->OnExit(d->DBEdtDescontos);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(f("TOTAL_PRODUTOS").asFloat(), 0);
  EXPECT_EQ(f("DESCONTOS").asFloat(), 0);
  EXPECT_EQ(f("DESPESAS_ACESSORIAS").asFloat(), 0);
  EXPECT_EQ(d->new_descontos, d->old_descontos);
  q().cancel();
}

// An item of value 0 always counts as divergent against its cost lines; one whose lines add up does
// not.
TEST_F(TotaisTest, RateioDoItemDivergente) {
  nota(64, {QStringLiteral("DESCONTOS=0")});
  item(1, 64, {QStringLiteral("VALOR_TOTAL=0")});
  item(2, 64, {QStringLiteral("VALOR_TOTAL=50"), QStringLiteral("VALOR_FRETE=5"), QStringLiteral("CODIGO_MATERIAL=8")});
  exec("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
       " CODIGO_ALMOXARIFADO, VALOR) VALUES (1, 64, 8, 1, 55)");
  abreNota(64);
  auto& itens = editor()->Q_Item_Entrada;
  ASSERT_TRUE(itens.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 1));
  EXPECT_TRUE(editor()->ItemRateioDivergente());
  ASSERT_TRUE(itens.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 2));
  EXPECT_FALSE(editor()->ItemRateioDivergente());
  q().cancel();
}

// The credited ICMS of a transfer: ICMS lines not exempt with a credit above 0; none or a key of 0 is 0.
TEST_F(TotaisTest, IcmsCreditadoDaTransferencia) {
  nota(65);
  const char* linhas[] = {"(1, 65, 1, 1, 120.5)", "(2, 65, 1, 3, 10)", "(3, 65, 1, 2, 99)", "(4, 65, 2, 1, 7)", "(5, 65, 1, 1, -3)"};
  for (const char* l : linhas)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO) VALUES %1")
             .arg(QLatin1String(l)));
  abreLista();
  EXPECT_DOUBLE_EQ(editor()->ValorNotaTransferenciaICMS(65), 130.5);
  EXPECT_DOUBLE_EQ(editor()->ValorNotaTransferenciaICMS(66), 0);
  EXPECT_DOUBLE_EQ(editor()->ValorNotaTransferenciaICMS(0), 0);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
