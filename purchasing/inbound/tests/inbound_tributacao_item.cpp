// The class-less tax computations of an inbound item: IPI and ISS, PIS/COFINS bases with the court
// order's deductions and the creditable rate, the ICMS relief, the rate differential and the shared
// DIFAL of the "DIFAL" tab, on a fresh schema.
#include "framework/U_ZORDA.h"
#include "inboundtest.h"
#include "purchasing/inbound/TributacaoItemEntrada.h"

#include "platform/engine/exact.h"
#include "platform/ui/component.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture for one inbound item: goods of 1000 on note 1, in a row that each test edits and hands
// to the computation it checks. The accessors v, t and poe work on the query that item() opened
// last, so item() has to run before any of them. Tests on plain numbers never call it.
class TributacaoItemTest : public InboundTest {
 protected:
  // The base set-up comes first because the inserts need its schema, and the note comes before the
  // item that refers to it. The item names material 500 without creating it; tests that need its
  // classification insert the material themselves.
  void SetUp() override {
    InboundTest::SetUp();
    nota(1);
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_MERCADORIA)"
         " VALUES (1, 1, 500, 1000)");
  }
  void TearDown() override {
    // The query is released before the base tears down, so that it does not outlive what the base
    // set up for it.
    item_.reset();
    InboundTest::TearDown();
  }
  // The item row in edit, as the editor holds it.
  zorda::data::Query& item() {
    // Assigning destroys the previous query, so a reference returned by an earlier call is dead
    // after this one. The loops therefore take a new reference on each pass, and the row is read
    // from the table again.
    item_ = zorda::framework::novaQuery(QStringLiteral("SELECT * FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 1"));
    // Edits stay in the query's cache and no test here applies them. In a loop each case thus
    // starts from the stored row: a code written by one case is not there for the next, which may
    // expect an empty one.
    item_->setCachedUpdates(true);
    item_->open();
    item_->edit();
    return *item_;
  }
  // These shorthands read a field as a number or as text and write it. They dereference item_
  // directly, with no check for a query that was not opened.
  double v(const char* c) { return item_->fieldByName(QLatin1String(c)).asFloat(); }
  QString t(const char* c) { return item_->fieldByName(QLatin1String(c)).asString(); }
  void poe(const char* c, const QVariant& valor) { item_->fieldByName(QLatin1String(c)).setValue(valor); }
  std::unique_ptr<zorda::data::Query> item_;
};

TEST_F(TributacaoItemTest, BasesDeIpiEIssPorTipoEDesconto) {
  // Each row gives the IPI type, whether the discount is left out, and the three expected results.
  // The ISS base takes no freight and no IPI: 1000 + 30 - 50 = 980, or 1030 when the discount is
  // not deducted.
  struct Caso {
    int tipoIpi;
    bool semDesconto;
    double baseIpi, valorIpi, baseIss;
  };
  // Goods 1000, expenses 30, discount 50, freight 20, item IPI 80; IPI rate 10, ISS rate 5.
  const Caso casos[] = {
      {1, false, 1000, 100, 980},
      {1, true, 1050, 105, 1030},
      {2, false, 1080, 0, 980},  // an untaxed IPI keeps the item's IPI in its base
      {3, true, 1130, 0, 1030},
  };
  for (const Caso& c : casos) {
    // The values are positional: goods, expenses, discount, freight, item IPI and the discount
    // switch. Type 1 gives 1000 + 30 - 50 + 20 = 1000, and types 2 and 3 add the IPI of 80, so
    // type 3 without the discount reaches 1130.
    const ComposicaoBase b{1000, 30, 50, 20, 80, c.semDesconto};
    const double base = BaseCalculoIpi(b, c.tipoIpi);
    EXPECT_DOUBLE_EQ(base, c.baseIpi) << c.tipoIpi << c.semDesconto;
    // Only type 1 yields a tax, 10 % of 1000 = 100 or of 1050 = 105. Types 2 and 3 give zero
    // although their base is not zero, so a filled base does not mean that IPI is due.
    EXPECT_DOUBLE_EQ(ValorIpi(c.tipoIpi, 10, base), c.valorIpi) << c.tipoIpi;
    EXPECT_DOUBLE_EQ(BaseCalculoIss(b), c.baseIss) << c.semDesconto;
    EXPECT_DOUBLE_EQ(ValorIss(5, BaseCalculoIss(b)), c.baseIss * 5 / 100);
  }
}

TEST_F(TributacaoItemTest, BasesDePisCofinsComLiminarDoFornecedor) {
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1 WHERE CODIGO_FORNECEDOR = 10");
  // The company's switches say which deductions apply, and the supplier's court order says whether
  // they apply at all. With these same switches on, supplier 11 still gets the full base of 1000.
  exec("UPDATE ZORDA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 1, DEDUZ_FECP_BASE_PIS = 0, DEDUZ_FECP_BASE_COFINS = 0"
       " WHERE CODIGO_EMPRESA = 1");
  struct Caso {
    const char* nome;
    double fornecedor;  // 10 holds the order, 11 does not
    bool fecp;
    double destacado;
    double basePis, baseCofins;
  };
  // Highlighted ICMS of 120 leaves 1000 - 120 = 880, and the poverty-fund value of 20 takes it to
  // 860. In the third case the deductions come to 1520, more than the goods, and the base stops at
  // zero instead of going negative.
  const Caso casos[] = {
      {"ICMS deduzido", 10, false, 120, 880, 880},
      {"ICMS e FECP deduzidos", 10, true, 120, 860, 860},
      {"deduções acima da base", 10, true, 1500, 0, 0},
      {"sem liminar", 11, true, 120, 1000, 1000},
  };
  for (const Caso& c : casos) {
    // One arg call fills both %1 markers, so the PIS and COFINS switches for the poverty fund
    // change together. The calculation gets only the company's code in its step, so the switches
    // must be in the table before it runs.
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET DEDUZ_FECP_BASE_PIS = %1, DEDUZ_FECP_BASE_COFINS = %1").arg(c.fecp ? 1 : 0));
    zorda::data::Query& i = item();
    poe("VALOR_ICMS_DESTACADO_NFE", c.destacado);
    poe("DIFAL_VALOR_COMBATE_POBREZA", 20);
    poe("ALIQUOTA_PERCENTUAL_PIS", 1.65);
    poe("ALIQUOTA_PERCENTUAL_COFINS", 7.6);
    PassoPisCofins p;
    p.atualizaBase = p.atualizaValorPis = p.atualizaValorCofins = true;
    p.tipoTributacao = 1;
    p.fornecedor = c.fornecedor;
    p.empresa = 1;
    RecalculaPisCofins(i, p);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), c.basePis) << c.nome;
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_COFINS"), c.baseCofins) << c.nome;
    // The tax is compared with a tolerance because the rate product is not exact in a double. In
    // the first case it is 880 × 1.65 / 100 = 14.52.
    EXPECT_NEAR(v("VALOR_PIS_NFE"), c.basePis * 1.65 / 100, 1e-9) << c.nome;
    EXPECT_NEAR(v("VALOR_COFINS_NFE"), c.baseCofins * 7.6 / 100, 1e-9) << c.nome;
  }
}

TEST_F(TributacaoItemTest, ExcecaoDaSituacaoDecideAsDeducoes) {
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1 WHERE CODIGO_FORNECEDOR = 10");
  exec("UPDATE ZORDA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 1 WHERE CODIGO_EMPRESA = 1");
  zorda::data::Query& i = item();
  // With the exception flag on, the item's own two switches replace the company's. The company
  // deducts ICMS from both bases, yet PIS keeps 1000 because its switch is 0, while COFINS falls
  // to 1000 - 120 = 880. The two bases may therefore differ on one item.
  poe("POSSUI_EXCECAO_BASE_PIS_COFINS", 1);
  poe("DEDUZ_ICMS_BASE_PIS", 0);
  poe("DEDUZ_ICMS_BASE_COFINS", 1);
  poe("VALOR_ICMS_DESTACADO_NFE", 120);
  PassoPisCofins p;
  p.tipoTributacao = 1;
  p.fornecedor = 10;
  p.empresa = 1;
  RecalculaPisCofins(i, p);
  EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), 1000);
  EXPECT_DOUBLE_EQ(v("BASE_CALCULO_COFINS"), 880);
}

TEST_F(TributacaoItemTest, SemIcmsDestacadoACofinsSegueABaseDoPisEUmTipoNaoTributadoZera) {
  zorda::data::Query& i = item();
  // The two bases start out different, so the result shows which one wins: COFINS drops its 650
  // and takes the 700 of PIS, and its value becomes 700 × 7.6 / 100 = 53.2. No highlighted ICMS is
  // set on this item.
  poe("BASE_CALCULO_PIS", 700);
  poe("BASE_CALCULO_COFINS", 650);
  poe("ALIQUOTA_PERCENTUAL_COFINS", 7.6);
  PassoPisCofins p;
  p.atualizaValorCofins = true;
  p.tipoTributacao = 3;
  RecalculaPisCofins(i, p);
  EXPECT_DOUBLE_EQ(v("BASE_CALCULO_COFINS"), 700);
  EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), 53.2);
  // The second call runs on the same row, where the COFINS rate and value are now filled, and type
  // 4 has to clear them. Rates are zeroed along with values; the bases are not checked here.
  p.tipoTributacao = 4;
  RecalculaPisCofins(i, p);
  for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
    EXPECT_DOUBLE_EQ(v(c), 0) << c;
}

TEST_F(TributacaoItemTest, AliquotaCreditavelDePisCofins) {
  // The classification carries a presumed credit of 60 %, which scales the rate of materials
  // linked to it. Material 501 below has no classification and keeps the full rate.
  exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, CREDITO_PRESUMIDO_PIS_COFINS)"
       " VALUES (7, '02013000', 60)");
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_CLASSIFICACAO_FISCAL) VALUES (500, 'Boi em pé', 7)");
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (501, 'Sal mineral')");
  // This row names no company and still serves the item, whereas the COFINS row below is bound to
  // company 2 and is passed over. Tax type 3 stands for PIS and 4 for COFINS.
  exec("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, ALIQUOTA)"
       " VALUES (1, 1101, 3, 1.65)");
  exec("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_EMPRESA, ALIQUOTA) VALUES (2, 1101, 4, 2, 7.6)");
  zorda::data::Query& i = item();
  poe("CODIGO_NATUREZA_OPERACAO", 1101);
  // The function returns a fraction, not a percentage, hence the factor of 100: 1.65 × 60 / 100 =
  // 0.99 %.
  EXPECT_NEAR(BuscaAliquotaPisCofins(i, 3) * 100, 0.99, 1e-12);  // 60 % of 1.65 %
  EXPECT_DOUBLE_EQ(BuscaAliquotaPisCofins(i, 4), 0);  // the only COFINS row is another company's
  poe("CODIGO_MATERIAL", 501);
  EXPECT_NEAR(BuscaAliquotaPisCofins(i, 3) * 100, 1.65, 1e-12);
  // No tax row exists for this operation, and the answer is a rate of zero rather than an error.
  poe("CODIGO_NATUREZA_OPERACAO", 1102);
  EXPECT_DOUBLE_EQ(BuscaAliquotaPisCofins(i, 3), 0);
}

TEST_F(TributacaoItemTest, IcmsLiquidoDaDesoneracao) {
  double icms = 0, desonerado = 0;
  // The net ICMS and the relieved part come back through the first two arguments; base, ICMS rate
  // and relief rate follow. ICMS of 180 splits into 18 relieved and 162 net.
  CalculaDesoneracao(icms, desonerado, 1000, 18, 10);
  EXPECT_DOUBLE_EQ(icms, 162.00);
  EXPECT_DOUBLE_EQ(desonerado, 18.00);
  // Here the ICMS is 39.9996 before rounding and the relief about 13.332. Both results are in
  // cents, and 26.67 + 13.33 still add up to 40.00.
  CalculaDesoneracao(icms, desonerado, 333.33, 12, 33.33);
  EXPECT_DOUBLE_EQ(icms, 26.67);
  EXPECT_DOUBLE_EQ(desonerado, 13.33);
}

TEST_F(TributacaoItemTest, DesoneracaoDoRegimeEspecial) {
  zorda::data::Query& i = item();
  poe("BASE_CALCULO_ICMS", 1000);
  poe("ICMS", 18);
  poe("ALIQUOTA_DESONERACAO", 10);
  poe("VALOR_ICMS_NFE", 180);
  RecalculaDesoneracaoRegimeEspecial(i);
  EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 162);
  EXPECT_DOUBLE_EQ(v("VALOR_DESONERACAO"), 18);
  // A relief rate taken away leaves the ICMS and clears the relieved value.
  poe("ALIQUOTA_DESONERACAO", 0);
  // The row still holds the 162 of the first call, and it stays. Clearing the relief rate does not
  // bring back the 180 that 18 % of the base of 1000 would give.
  RecalculaDesoneracaoRegimeEspecial(i);
  EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 162);
  EXPECT_DOUBLE_EQ(v("VALOR_DESONERACAO"), 0);
}

// The relief by method, CST type, registered benefit, resolution and SUFRAMA, on goods 880, base
// 1000, relief rate 12.
TEST_F(TributacaoItemTest, DecisaoDaDesoneracao) {
  // The adjustment code is looked up by state, purpose and entry category, the values the context
  // passes as GO and 1. Among the cases below only those with a resolution that end in reason 9
  // receive it.
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_AJUSTES_EFD (ID_CATEGORIA_AJUSTES_EFD, UF, FINALIDADE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " CODIGO_AJUSTE) VALUES (1, 'GO', 'ID', 1, 'GO10000001')");
  // Company 1 has a benefit for CST 040 and one for 020. The case with CST 060 finds none and has
  // its relief cleared.
  exec("INSERT INTO ZORDA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) VALUES (1, '040', 'B1')");
  exec("INSERT INTO ZORDA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) VALUES (1, '020', 'B2')");
  struct Caso {
    const char* nome;
    const char* metodo;
    int tipo;
    int exige;  // EMPRESA.EXIGE_BENEFICIO_FISCAL_ICMS
    const char* situacao;
    int resolucao;
    const char* suframa;
    int validade;  // days after the entry date; -1 expired
    int orgao;
    double diferimento, tipoReducao, reducao;
    // The starting 50 tells two outcomes apart: 0 means the relief was cleared, 50 means the
    // method left the item alone.
    double valor;  // VALOR_DESONERACAO expected (starting from 50)
    int motivo;  // 0 = null
    const char* ajuste;
  };
  // Goods of 880 grossed up at 12 % give 880 / 0.88 - 880 = 120, and 12 % of the base of 1000 is
  // also 120, so the adjustment code is what separates the two routes. The reduction case gives
  // 1000 × (1 - 0.108) - 880 = 12. In METODO_M, SUFRAMA (reason 7) and the public body (reason 8)
  // give relief even when the company requires no benefit.
  const Caso casos[] = {
      {"M suframa válido", "METODO_M", 2, 0, "040", 0, "123", 10, 0, 0, 0, 0, 120, 7, ""},
      {"M suframa vencido e órgão público", "METODO_M", 2, 0, "040", 0, "123", -1, 1, 0, 0, 0, 120, 7, ""},
      {"M órgão público sem suframa", "METODO_M", 1, 0, "040", 0, "", 0, 1, 0, 0, 0, 120, 8, ""},
      {"M sem benefício exigido: zera", "METODO_M", 2, 0, "040", 0, "", 0, 0, 0, 0, 0, 0, 0, ""},
      {"M benefício, resolução: por dentro", "METODO_M", 2, 1, "040", 1, "", 0, 0, 0, 0, 0, 120, 9, "GO10000001"},
      {"M benefício, sem resolução: sobre a base", "METODO_M", 2, 1, "040", 0, "", 0, 0, 0, 0, 0, 120, 9, ""},
      {"M tipo 1 sem resolução: sobre a base", "METODO_M", 1, 1, "040", 0, "", 0, 0, 0, 0, 0, 120, 9, ""},
      {"M tipo 1 com redução", "METODO_M", 1, 1, "020", 1, "", 0, 0, 0, 1, 10, 880 / 0.88 * (1 - 0.12 * 0.9) - 880, 9, "GO10000001"},
      {"M tipo 1 diferido", "METODO_M", 1, 1, "040", 1, "", 0, 0, 1, 0, 0, 120, 9, "GO10000001"},
      {"M tipo 1 sem diferimento nem redução: zera", "METODO_M", 1, 1, "040", 1, "", 0, 0, 2, 0, 0, 0, 0, ""},
      {"M CST sem benefício: zera", "METODO_M", 2, 1, "060", 1, "", 0, 0, 0, 0, 0, 0, 0, ""},
      {"H resolução 0: nada", "METODO_H", 2, 1, "040", 0, "", 0, 0, 0, 0, 0, 50, 0, ""},
      {"H resolução 1: por dentro", "METODO_H", 3, 1, "040", 1, "", 0, 0, 0, 0, 0, 120, 9, "GO10000001"},
      {"E ignora o suframa", "METODO_E", 2, 1, "040", 1, "123", 10, 0, 0, 0, 0, 120, 9, "GO10000001"},
      {"O com suframa: nada", "METODO_O", 2, 1, "040", 1, "123", -1, 0, 0, 0, 0, 50, 0, ""},
      {"P sem suframa: por dentro", "METODO_P", 2, 1, "040", 1, "", 0, 0, 0, 0, 0, 120, 9, "GO10000001"},
      {"outro método: nada", "METODO_A", 2, 1, "040", 1, "", 0, 0, 0, 0, 0, 50, 0, ""},
  };
  for (const Caso& c : casos) {
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = %1").arg(c.exige));
    zorda::data::Query& i = item();
    poe("VALOR_MERCADORIA", 880);
    poe("BASE_CALCULO_ICMS", 1000);
    poe("ALIQUOTA_DESONERACAO", 12);
    poe("REDUCAO_ICMS", c.reducao);
    poe("POSSUI_RESOLUCAO_ICMS_SEFAZ", c.resolucao);
    poe("VALOR_DESONERACAO", 50);
    ContextoDesoneracao ctx;
    ctx.metodo = QString::fromLatin1(c.metodo);
    ctx.tipoTributacao = c.tipo;
    ctx.diferimento = c.diferimento;
    ctx.tipoReducao = c.tipoReducao;
    ctx.situacao = QString::fromLatin1(c.situacao);
    ctx.empresa = 1;
    ctx.categoria = 1;
    ctx.ufEmpresa = QStringLiteral("GO");
    ctx.suframa = QString::fromLatin1(c.suframa);
    ctx.dataEntrada = QDate(2026, 12, 1);
    // The validity is counted from the entry date: 10 gives 11 December, still valid, and -1 gives
    // 30 November, already expired.
    ctx.validadeSuframa = QVariant(ctx.dataEntrada.addDays(c.validade));
    ctx.orgaoPublico = c.orgao;
    CalculaValorDesoneracao(i, ctx);
    EXPECT_NEAR(v("VALOR_DESONERACAO"), c.valor, 1e-9) << c.nome;
    // A null reason is demanded where the relief was cleared. Cases left at 50 check the value and
    // the adjustment code only.
    if (c.motivo == 0 && c.valor == 0) {
      EXPECT_TRUE(item_->fieldByName(QStringLiteral("MOTIVO_DESONERACAO_ICMS")).isNull()) << c.nome;
    } else if (c.motivo != 0) {
      EXPECT_EQ(v("MOTIVO_DESONERACAO_ICMS"), c.motivo) << c.nome;
    }
    EXPECT_EQ(t("COD_AJUSTE_ICMS_DESONERADO"), QString::fromLatin1(c.ajuste)) << c.nome;
  }
}

TEST_F(TributacaoItemTest, DiferencialDeAliquota) {
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(18, 12), 6);
  // The differential is a distance without sign: 7 against 12 gives 5, not -5. Null rates count as
  // zero.
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(7, 12), 5);
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(QVariant(), QVariant()), 0);
  double valor = -1, base = -1;
  // Both outputs start at -1, so one left unwritten would show. The single form "U" applies the
  // differential straight to the base: 6 % of 1000 = 60.
  CalculaDifAliquota(QStringLiteral("U"), valor, base, 1000, 6, 12, 18, 0, 0);
  EXPECT_DOUBLE_EQ(base, 1000);
  EXPECT_DOUBLE_EQ(valor, 60);
  // The double form "D" takes the interstate 120 out of the base, grosses 880 up by the
  // destination rate, and subtracts the 120 again from 18 % of the new base.
  CalculaDifAliquota(QStringLiteral("D"), valor, base, 1000, 6, 12, 18, 0, 0);
  EXPECT_DOUBLE_EQ(base, 1073.17);  // 880 / 0.82
  EXPECT_DOUBLE_EQ(valor, 73.17);  // 193.17 - 120
  // With the switch at 1 the last argument replaces the base: 6 % of 750 = 45.
  CalculaDifAliquota(QStringLiteral("U"), valor, base, 1000, 6, 12, 18, 1, 750);
  EXPECT_DOUBLE_EQ(base, 750);
  EXPECT_DOUBLE_EQ(valor, 45);
}

// The relief grossed up by the rate on goods whose double lies beside the decimal: the value
// VALOR_DESONERACAO keeps at its four places, by resolution (goods × rate / (100 − rate)) and with
// the reduction of a CST 020.
TEST_F(TributacaoItemTest, DesoneracaoPorDentroSobreOsDecimais) {
  exec(
      "INSERT INTO ZORDA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) "
      "VALUES (1, '040', 'B1')");
  exec(
      "INSERT INTO ZORDA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) "
      "VALUES (1, '020', 'B2')");
  // Without this requirement METODO_M would clear the relief of an item that has neither SUFRAMA
  // nor a public body, and no grossed-up value would be left to compare.
  exec("UPDATE ZORDA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 1");
  // Several rows fall on an exact half at the fifth place, and the half goes up. For 0.57 at 20 %
  // with a reduction of 10, 0.57 / 0.8 × 0.82 - 0.57 = 0.01425, expected as 0.0143. A double a
  // hair below would give 0.0142.
  const struct {
    double mercadoria, aliquota, reducao;
    const char* valor;
  } casos[] = {{1000.10, 12, 0, "136.3773"}, {1.14, 12.5, 0, "0.1629"}, {4.35, 17, 0, "0.891"},
               {0.57, 18, 0, "0.1251"},      {0.57, 20, 10, "0.0143"},  {4.35, 20, 50, "0.5438"},
               {1.13, 20, 10, "0.0283"},     {2.01, 20, 10, "0.0503"},  {3.3, 4, 10, "0.0138"},
               {1000.10, 12, 10, "13.6377"}};
  for (const auto& c : casos) {
    zorda::data::Query& i = item();
    poe("VALOR_MERCADORIA", c.mercadoria);
    // The base equals the goods here, so a relief taken on the base would be visibly smaller: 12 %
    // of 1000.10 is 120.012, against the grossed-up 136.3773.
    poe("BASE_CALCULO_ICMS", c.mercadoria);
    poe("ALIQUOTA_DESONERACAO", c.aliquota);
    poe("REDUCAO_ICMS", c.reducao);
    poe("POSSUI_RESOLUCAO_ICMS_SEFAZ", 1);
    ContextoDesoneracao ctx;
    ctx.metodo = QStringLiteral("METODO_M");
    // A positive reduction selects type 1 with CST 020, the route that applies the reduction. Zero
    // selects type 2 with CST 040, the plain gross-up by resolution.
    ctx.tipoTributacao = c.reducao > 0 ? 1 : 2;
    ctx.tipoReducao = c.reducao > 0 ? 1 : 0;
    ctx.situacao = c.reducao > 0 ? QStringLiteral("020") : QStringLiteral("040");
    ctx.empresa = 1;
    ctx.categoria = 1;
    ctx.ufEmpresa = QStringLiteral("GO");
    ctx.dataEntrada = QDate(2026, 12, 1);
    CalculaValorDesoneracao(i, ctx);
    // The value is compared as decimal text after rounding to four places, which leaves no room
    // for a tolerance. Trailing zeros are dropped, so 0.8910 reads "0.891".
    EXPECT_EQ(ora::Exact::fromNumber(v("VALOR_DESONERACAO")).round(4).toString(), QLatin1String(c.valor))
        << c.mercadoria << " x " << c.aliquota << " - " << c.reducao;
  }
}

// A relief rate of the whole 100 % has no grossed-up value: the user reads why, and the item keeps
// the relieved value, reason and code it had, by resolution and with the reduction of a CST 020.
TEST_F(TributacaoItemTest, DesoneracaoPorDentroDeCemPorCentoRecusada) {
  exec(
      "INSERT INTO ZORDA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) "
      "VALUES (1, '040', 'B1')");
  exec(
      "INSERT INTO ZORDA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) "
      "VALUES (1, '020', 'B2')");
  exec("UPDATE ZORDA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 1");
  for (const double reducao : {0.0, 10.0}) {
    zorda::data::Query& i = item();
    poe("VALOR_MERCADORIA", 880);
    poe("BASE_CALCULO_ICMS", 1000);
    // Grossing up divides by 1 - rate, which is zero at 100 %.
    poe("ALIQUOTA_DESONERACAO", 100);
    poe("REDUCAO_ICMS", reducao);
    poe("POSSUI_RESOLUCAO_ICMS_SEFAZ", 1);
    // Value, reason and code are filled beforehand so that the checks after the catch can prove
    // that the refusal comes before any of the three is written.
    poe("VALOR_DESONERACAO", 50);
    poe("MOTIVO_DESONERACAO_ICMS", 9);
    i.fieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO")).setAsString(QStringLiteral("GO10000001"));
    ContextoDesoneracao ctx;
    ctx.metodo = QStringLiteral("METODO_M");
    ctx.tipoTributacao = reducao > 0 ? 1 : 2;
    ctx.tipoReducao = reducao > 0 ? 1 : 0;
    ctx.situacao = reducao > 0 ? QStringLiteral("020") : QStringLiteral("040");
    ctx.empresa = 1;
    ctx.categoria = 1;
    ctx.ufEmpresa = QStringLiteral("GO");
    ctx.dataEntrada = QDate(2026, 12, 1);
    try {
      CalculaValorDesoneracao(i, ctx);
      // This records the missing refusal without ending the test, so the three fields are still
      // checked for this reduction.
      ADD_FAILURE() << "a relief rate of 100 % was grossed up, reduction " << reducao;
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(e.text(), QStringLiteral("A Alíquota de Desoneração deve ser menor que 100%.")) << reducao;
    }
    EXPECT_DOUBLE_EQ(v("VALOR_DESONERACAO"), 50) << reducao;
    EXPECT_EQ(v("MOTIVO_DESONERACAO_ICMS"), 9) << reducao;
    EXPECT_EQ(t("COD_AJUSTE_ICMS_DESONERADO"), QStringLiteral("GO10000001")) << reducao;
  }
}

// The DIFAL of bases whose double lies beside the decimal (12 % interstate, 18 % destination, 2 %
// poverty), each step to the cent with halves to even.
TEST_F(TributacaoItemTest, DifalSobreOsDecimais) {
  // The divisor 0.8 is 1 less the 18 % destination and 2 % poverty rates together, and the poverty
  // value then comes off the difference: 0.11 - 0.02 = 0.09. When the share is split, the origin
  // state gets the remainder, 36.01 - 18 = 18.01, so the two parts always add up to the whole.
  const struct {
    double base, reducao, partilha;
    double baseDestino, inicio, destino, valorPobreza;
  } casos[] = {
      // orig 0.1356 -> 0.14; g 0.99; 0.99 / 0.8 = 1.2375 -> 1.24; d 0.248 -> 0.25 - 0.14 = 0.11; p 0.0226 -> 0.02.
      {1.13, 0, 100, 1.24, 0, 0.09, 0.02},
      // orig 0.522 -> 0.52; g 3.83; 3.83 / 0.8 = 4.7875 -> 4.79; d 0.958 -> 0.96 - 0.52 = 0.44; p 0.087 -> 0.09.
      {4.35, 0, 100, 4.79, 0, 0.35, 0.09},
      // orig 120.012 -> 120.01; g 880.09, less 20 % 704.072 -> 704.07; 704.07 / 0.8 = 880.0875 -> 880.09;
      // d 176.018 -> 176.02 - 120.01 = 56.01; p 20.002 -> 20; half of 36.01 is 18.005 -> 18; start 18.01.
      {1000.10, 20, 50, 880.09, 18.01, 18, 20},
  };
  for (const auto& c : casos) {
    PartilhaDifal p;
    p.baseIcms = p.valorMercadoria = c.base;
    p.aliquotaInterestadual = 12;
    p.aliquotaDestino = 18;
    p.percentualPartilha = c.partilha;
    p.reducaoDestino = c.reducao;
    p.percentualPobreza = 2;
    EXPECT_EQ(CalculaDifalPartilha(QStringLiteral("D"), p), ResultadoPartilha::Calculado) << c.base;
    EXPECT_DOUBLE_EQ(p.baseDestino, c.baseDestino) << c.base;
    EXPECT_DOUBLE_EQ(p.valorInicio, c.inicio) << c.base;
    EXPECT_DOUBLE_EQ(p.valorDestino, c.destino) << c.base;
    EXPECT_DOUBLE_EQ(p.valorPobreza, c.valorPobreza) << c.base;
  }
}

TEST_F(TributacaoItemTest, DifalDaAbaPorForma) {
  struct Caso {
    const char* nome;
    const char* forma;
    double reducao, pobreza, partilha, destino;
    ResultadoPartilha resultado;
    double base, inicio, valorDestino, valorPobreza;
  };
  // In form "U" a reduction of 10 % cuts only the destination tax: 900 × 18 % - 120 = 42, with the
  // base still reported as 1000. Poverty is added beside the 60, which a 40 % share splits into 24
  // and 36. In form "D" it is taken out: 880 / 0.8 = 1100, 20 % of that is 220, less 120 and less
  // 20 leaves 80.
  const Caso casos[] = {
      {"única sem redução", "U", 0, 0, 100, 18, ResultadoPartilha::Calculado, 1000, 0, 60, 0},
      {"única com redução 10%", "U", 10, 0, 100, 18, ResultadoPartilha::Calculado, 1000, 0, 42, 0},
      {"única partilha vazia vira 100", "U", 0, 0, 0, 18, ResultadoPartilha::Calculado, 1000, 0, 60, 0},
      {"única partilha 40%", "U", 0, 2, 40, 18, ResultadoPartilha::Calculado, 1000, 36, 24, 20},
      {"dupla com pobreza 2%", "D", 0, 2, 100, 18, ResultadoPartilha::Calculado, 1100, 0, 80, 20},
      {"dupla sem redução nem pobreza", "D", 0, 0, 100, 18, ResultadoPartilha::Calculado, 1073.17, 0, 73.17, 0},
      {"forma vazia segue a dupla", "", 0, 2, 100, 18, ResultadoPartilha::Calculado, 1100, 0, 80, 20},
      {"dupla destino 100% recusada", "D", 0, 2, 100, 100, ResultadoPartilha::DestinoInvalido, 7, 7, 7, 7},
      {"sem alíquota destino", "U", 0, 0, 100, 0, ResultadoPartilha::SemAliquotaDestino, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    PartilhaDifal p;
    p.baseIcms = 1000;
    p.valorMercadoria = 1000;
    p.aliquotaInterestadual = 12;
    p.aliquotaDestino = c.destino;
    p.percentualPartilha = c.partilha;
    p.reducaoDestino = c.reducao;
    p.percentualPobreza = c.pobreza;
    // The sevens show what each outcome does with the outputs. A destination rate of 100 % leaves
    // all four as they were, while a missing destination rate sets them to zero.
    p.baseDestino = p.valorInicio = p.valorDestino = p.valorPobreza = 7;
    EXPECT_EQ(CalculaDifalPartilha(QString::fromLatin1(c.forma), p), c.resultado) << c.nome;
    EXPECT_DOUBLE_EQ(p.baseDestino, c.base) << c.nome;
    EXPECT_DOUBLE_EQ(p.valorInicio, c.inicio) << c.nome;
    EXPECT_DOUBLE_EQ(p.valorDestino, c.valorDestino) << c.nome;
    EXPECT_DOUBLE_EQ(p.valorPobreza, c.valorPobreza) << c.nome;
  }
  EXPECT_EQ(MensagemPartilhaDifal(ResultadoPartilha::SemAliquotaDestino),
            QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!"));
  EXPECT_EQ(MensagemPartilhaDifal(ResultadoPartilha::DestinoInvalido), QStringLiteral("A Alíquota UF Término deve ser menor que 100%."));
  EXPECT_EQ(MensagemPartilhaDifal(ResultadoPartilha::Zerado), QString());
  // Without goods the calculation stops before touching the outputs, so the 5 survives. This
  // outcome differs from the missing destination rate, which clears them.
  PartilhaDifal semMercadoria;
  semMercadoria.baseIcms = 1000;
  semMercadoria.aliquotaInterestadual = 12;
  semMercadoria.aliquotaDestino = 18;
  semMercadoria.valorDestino = 5;
  EXPECT_EQ(CalculaDifalPartilha(QStringLiteral("U"), semMercadoria), ResultadoPartilha::SemMercadoria);
  EXPECT_DOUBLE_EQ(semMercadoria.valorDestino, 5);
  PartilhaDifal semInterestadual;
  semInterestadual.valorMercadoria = 1000;
  semInterestadual.aliquotaDestino = 18;
  EXPECT_EQ(CalculaDifalPartilha(QStringLiteral("U"), semInterestadual), ResultadoPartilha::Zerado);
}

// The form by level: rules of the ICMS table (0 to 7 by what they fill), the classification's
// exception (9), the supplier (10), "U" when nothing.
TEST_F(TributacaoItemTest, FormaDeCalculoDoDifalPorNivel) {
  // The automatic rules count from this date on, and the entry date of 1 December 2026 used below
  // lies after it.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('01/01/2026', 'DD/MM/YYYY')");
  exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, POSSUI_EXCECAO_REGRA_DIFAL, FORMA_CALCULO_DIFAL)"
       " VALUES (7, '02013000', 1, 'D')");
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_CLASSIFICACAO_FISCAL) VALUES (500, 'Boi em pé', 7)");
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'U' WHERE CODIGO_FORNECEDOR = 10");
  struct Regra {
    int id;
    int natureza, enquadramento, classificacao;
    const char* forma;
  };
  // Inserted from the least specific level up; each case adds one rule and expects it to win.
  const Regra regras[] = {
      {17, 0, 0, 0, "7"}, {16, 0, 2, 0, "6"}, {15, 0, 0, 7, "5"}, {14, 1, 0, 0, "4"},
      {13, 0, 2, 7, "3"}, {12, 1, 0, 7, "2"}, {11, 1, 2, 0, "1"}, {10, 1, 2, 7, "0"},
  };
  const auto forma = [&](double material, double fornecedor) {
    // The question mark would remain visible if the lookup returned without writing the form. Only
    // material and supplier vary; the other arguments match the rules inserted below.
    QString f = QStringLiteral("?");
    BuscaFormaCalculoDifal(QStringLiteral("000"), QStringLiteral("SP"), QStringLiteral("GO"), fornecedor, material, 1, 1, 2, 7, 2102,
                           QDate(2026, 12, 1), f);
    return f;
  };
  EXPECT_EQ(forma(500, 10), QStringLiteral("D"));  // level 9
  EXPECT_EQ(forma(501, 10), QStringLiteral("U"));  // level 10
  EXPECT_EQ(forma(501, 99), QStringLiteral("U"));  // no row at all
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = NULL WHERE CODIGO_FORNECEDOR = 10");
  // The default "U" covers a missing supplier row, not a supplier whose form is null, which yields
  // an empty form. CalculaDifalPartilha then treats an empty form like "D".
  EXPECT_EQ(forma(501, 10), QString());  // the deciding value is null
  for (const Regra& r : regras) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM,"
                        " UF_DESTINO, NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL,"
                        " DIFAL_FORMA_CALCULO) VALUES (%1, 1, 'SP', 'GO', %2, %3, %4, '%5')")
             .arg(r.id).arg(r.natureza).arg(r.enquadramento).arg(r.classificacao).arg(QLatin1String(r.forma)));
    // Even the rule that fills nothing beats the classification's "D", and each narrower rule
    // beats the ones already in the table.
    EXPECT_EQ(forma(500, 10), QLatin1String(r.forma)) << r.id;
  }
  // Of two rules of one level the lower key decides.
  exec("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO,"
       " NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, DIFAL_FORMA_CALCULO)"
       " VALUES (9, 1, 'SP', 'GO', 1, 2, 7, 'X')");
  // Key 9 fills the same three columns as key 10 and is inserted later, so the lower key decides
  // and not the order of insertion.
  EXPECT_EQ(forma(500, 10), QStringLiteral("X"));
  // Without the automatic rules only the classification and the supplier count.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  // The nine rules are still in the table, but a null start date disables them all and the
  // classification's exception decides again.
  EXPECT_EQ(forma(500, 10), QStringLiteral("D"));
}

TEST_F(TributacaoItemTest, CteQueDeveDifalEMarcacaoAutomatica) {
  // The item is changed in the table and not through item(), because the check receives only a
  // document model and a key and has to read the rest itself.
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET UF = 'SP' WHERE CODIGO_FORNECEDOR = 10");
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 2353 WHERE SEQUENCIAL_ITEM_ENTRADA = 1");
  // Model and operation must both fit: 57 with operation 2353 owes the differential, model 55 with
  // the same item does not, and neither does 57 once the operation is 1353.
  EXPECT_TRUE(VerificaCalculoDifalCte(QStringLiteral("57"), 1));
  EXPECT_FALSE(VerificaCalculoDifalCte(QStringLiteral("55"), 1));
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 1353 WHERE SEQUENCIAL_ITEM_ENTRADA = 1");
  EXPECT_FALSE(VerificaCalculoDifalCte(QStringLiteral("57"), 1));
  // A company with no parameter row counts as not marking automatically; the row inserted next
  // turns it on.
  EXPECT_FALSE(MarcaAutoNotaEntradaDifal(1));
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, MARCAR_AUTO_NOTA_ENTRADA_DIFAL) VALUES (1, 1)");
  EXPECT_TRUE(MarcaAutoNotaEntradaDifal(1));
}

}  // namespace
