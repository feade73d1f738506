// Confirming the entry category on the generation-2 import form fills the item grid: from the learned
// mappings of the category or, while they are in force for the entry date, from the automatic tax
// rules; a missing rule shows its warning and error, leaves no row and stops the caller.
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>

namespace {

using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;
using Form = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

const QString kNFe = QStringLiteral("nfe310_insumos.xml");
const QString kCTe = QStringLiteral("cte200_frete.xml");

class ResolucaoGeracao2 : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    for (const char* m : {"(501, 'Sal grosso', 1601)", "(590, 'Frete sobre compras', 4900)"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_CLASSIFICACAO_FISCAL) VALUES %1")
               .arg(QLatin1String(m)));
    exec("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
         " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (1, 10, 'SAL-25', 501)");
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (1, 1, '5102', '1102')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (2, 1, '5353', '1353')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (1, 1, '000', '090')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (2, 1, '00', '041')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (1, 1, '050', '049')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (2, 1, '000', '099')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (3, 1, '053', '003')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (1, 1, '02', '50')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (2, 1, '01', '98')");
    // Taxed ICMS: a CT-e row keeps the rate written after its situation.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('041', 1)");
    form = new Form(&app);
  }
  void TearDown() override {
    form->Free();
    XmlImportTest::TearDown();
  }

  void automatico() {
    exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = DATE '2016-11-01'");
    regraIcms(1, 1, {"CODIGO_NATUREZA_OPERACAO=1102", "CODIGO_SITUACAO_TRIBUTARIA='000'", "ALIQUOTA=17"});
    regraIcms(2, 1, {"ID_CLASSIFICACAO_FISCAL=1601", "CODIGO_NATUREZA_OPERACAO=1101", "CODIGO_SITUACAO_TRIBUTARIA='020'",
                     "ALIQUOTA=12", "ALIQUOTA_REDUCAO=10"});
    regraIpi(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='049'", "ALIQUOTA=0"});
    regraPisCofins(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='50'", "ALIQUOTA_PIS=1.65", "ALIQUOTA_COFINS=7.6"});
  }

  // The invisible drivers' sequence: the document, ExecutaWS, FormShow, then the dates and the category.
  void resolve(const QString& arquivo, const QString& especie, const QString& categoria,
               QDate entrada = QDate(2016, 11, 10), const QByteArray& xml = {}) {
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->nEspecie = especie;
    form->XMLDocument1 = {xml.isEmpty() ? fixture(arquivo) : xml, arquivo};
    form->ExecutaWS(especie);
    form->FormShow(form);
    if (entrada.isValid()) {
      form->edt_Data->setDate(entrada);
      form->edt_Data->OnChange(form->edt_Data);
    }
    form->edt_CategoriaEntrada->setText(categoria);
    form->edt_CategoriaEntradaExit();
  }

  // A grid row's columns as "name=value" joined by "|" (values as the fields give them).
  QString linha(int item, const QStringList& colunas) { return linhaGrade(form->RxMemoryData, item, colunas); }

  Form* form = nullptr;
};

TEST_F(ResolucaoGeracao2, MappingModeFillsTheNFeRows) {
  resolve(kNFe, QStringLiteral("NFE"), QStringLiteral("1"));
  EXPECT_FALSE(form->vImpostoEntradaAutomatico);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 2);
  const QStringList codigos{"ProdutoDe", "ProdutoPara", "CfopDe", "CfopPara", "IcmsDe", "IcmsPara",
                            "IpiDe",     "IpiPara",     "CofinsDe", "CofinsPara"};
  // IPI "50" is looked up as "050"; the COFINS situation is shown and looked up.
  EXPECT_EQ(linha(1, codigos), "ProdutoDe=SAL-25|ProdutoPara=501|CfopDe=5102|CfopPara=1102|IcmsDe=000|IcmsPara=090|"
                               "IpiDe=50|IpiPara=049|CofinsDe=02|CofinsPara=50");
  // No IPI group: looked up as "000"; no mapping for the other codes.
  EXPECT_EQ(linha(2, codigos), "ProdutoDe=LUVA-M|ProdutoPara=null|CfopDe=6102|CfopPara=|IcmsDe=120|IcmsPara=|"
                               "IpiDe=|IpiPara=099|CofinsDe=06|CofinsPara=");
  // 100.00 less 10.00 discount plus 2.50 other expenses; the freight stays apart. Values as XML decimals.
  EXPECT_EQ(linha(1, {"ProdutoQtde", "ProdutoUnitario", "ProdutoValor", "DescontoItem", "DespesasAcessorias", "ValorFrete",
                      "ProdutoValorLiquido", "BaseCalculoIcms", "ValorIPI", "AliquotaIPI", "BaseCalculoPIS", "AliquotaPis",
                      "ValorCofins"}),
            "ProdutoQtde=10|ProdutoUnitario=10|ProdutoValor=100|DescontoItem=10|DespesasAcessorias=2,5|ValorFrete=7|"
            "ProdutoValorLiquido=92,5|BaseCalculoIcms=100,02|ValorIPI=20|AliquotaIPI=20|BaseCalculoPIS=92,5|AliquotaPis=1,65|"
            "ValorCofins=7,03");
  // New rows start their rates at 0.
  EXPECT_EQ(linha(2, {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "ReducaoIcms"}),
            "AliquotaIPI=0|AliquotaPis=0|AliquotaCofins=0|AliquotaIcms=12|ReducaoIcms=null");
  ASSERT_EQ(form->RxMemoryOrdemCompra.recordCount(), 1);
  form->RxMemoryOrdemCompra.first();
  EXPECT_EQ(form->RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString(), QStringLiteral("2016/881"));
  EXPECT_FALSE(form->btnVisualizaRegrasImpostos->isVisibleTo(form));
  EXPECT_FALSE(form->lbPreenchimento->isVisibleTo(form));
  // A second category leaves the rows as they are.
  form->edt_CategoriaEntrada->setText(QStringLiteral("1"));
  form->edt_CategoriaEntradaExit();
  EXPECT_EQ(form->RxMemoryData.recordCount(), 2);
}

// On the shown form typing the category redraws the fill-in hint and leaving the edit applies it.
TEST_F(ResolucaoGeracao2, LeavingTheCategoryEditAppliesIt) {
  resolve(kNFe, QStringLiteral("NFE"), QString());
  ASSERT_TRUE(form->lbPreenchimento->isVisibleTo(form));
  form->edt_CategoriaEntrada->setText(QStringLiteral("1"));
  EXPECT_FALSE(form->lbPreenchimento->isVisibleTo(form));
  EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
  ASSERT_TRUE(form->edt_CategoriaEntrada->OnExit);
  form->edt_CategoriaEntrada->OnExit(form->edt_CategoriaEntrada);
  EXPECT_EQ(form->RxMemoryData.recordCount(), 2);
  EXPECT_EQ(form->old_Categoria, 1);
}

// The hint stays while the category text is not a whole number other than 0.
TEST_F(ResolucaoGeracao2, TheHintNeedsAWholeCategoryNumber) {
  resolve(kNFe, QStringLiteral("NFE"), QString());
  const struct {
    const char* texto;
    bool dica;
  } casos[] = {{"1.234", true}, {"1,5", true}, {"0", true}, {"", true}, {"abc", true}, {"12", false}, {" 7 ", false}};
  for (const auto& c : casos) {
    form->edt_CategoriaEntrada->setText(QString::fromLatin1(c.texto));
    EXPECT_EQ(form->lbPreenchimento->isVisibleTo(form), c.dica) << c.texto;
  }
}

TEST_F(ResolucaoGeracao2, NoRowWithoutAPositiveCategory) {
  for (const char* categoria : {"", "0"}) {
    SCOPED_TRACE(categoria);
    resolve(kNFe, QStringLiteral("NFE"), QString::fromLatin1(categoria));
    EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
    EXPECT_EQ(form->old_Categoria, 0);
    EXPECT_TRUE(form->lbPreenchimento->isVisibleTo(form));
  }
}

// The tax mode by the entry date: before the start day mapping, from it on automatic; an empty date at
// FormShow does not fix the mode, the date the driver sets afterwards decides it.
TEST_F(ResolucaoGeracao2, TheEntryDateDecidesTheMode) {
  automatico();
  const struct {
    QDate entrada;
    bool automatico;
    const char* icmsPara;
  } casos[] = {{QDate(2016, 10, 31), false, "090"}, {QDate(2016, 11, 1), true, "020"}, {QDate(2016, 11, 10), true, "020"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada.toString(Qt::ISODate).toStdString());
    form->Free();
    form = new Form(&app);
    resolve(kNFe, QStringLiteral("NFE"), QStringLiteral("1"), c.entrada);
    EXPECT_EQ(form->vImpostoEntradaAutomatico, c.automatico);
    EXPECT_EQ(form->btnVisualizaRegrasImpostos->isVisibleTo(form), c.automatico);
    EXPECT_EQ(linha(1, {"IcmsPara"}), QStringLiteral("IcmsPara=") + QLatin1String(c.icmsPara));
  }
}

TEST_F(ResolucaoGeracao2, AutomaticModeFillsTheCompanySideFromTheRules) {
  automatico();
  resolve(kNFe, QStringLiteral("NFE"), QStringLiteral("1"));
  ASSERT_EQ(form->RxMemoryData.recordCount(), 2);
  const QStringList c{"CfopPara", "IcmsPara", "AliquotaIcms", "ReducaoIcms", "IpiPara", "AliquotaIPI", "CofinsPara",
                      "AliquotaPis", "AliquotaCofins", "id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                      "id_parametro_imp_ent_PISCOFINS"};
  // The salt's classification has its own ICMS rule.
  EXPECT_EQ(linha(1, c), "CfopPara=1101|IcmsPara=020|AliquotaIcms=12|ReducaoIcms=10|IpiPara=049|AliquotaIPI=0|CofinsPara=50|"
                         "AliquotaPis=1,65|AliquotaCofins=7,6|id_parametro_imp_ent_ICMS=2|id_parametro_imp_ent_IPI=1|"
                         "id_parametro_imp_ent_PISCOFINS=1");
  EXPECT_EQ(linha(2, {"CfopPara", "IcmsPara", "id_parametro_imp_ent_ICMS"}), "CfopPara=1102|IcmsPara=000|id_parametro_imp_ent_ICMS=1");
  // The document's bases and values are not copied in automatic mode.
  EXPECT_EQ(linha(1, {"BaseCalculoIcms", "ValorIPI", "BaseCalculoPIS"}), "BaseCalculoIcms=null|ValorIPI=null|BaseCalculoPIS=null");
}

// A missing rule: its warning, the step's error, no row left, and the caller stops.
TEST_F(ResolucaoGeracao2, AMissingRuleShowsItsTextsAndLeavesNoRow) {
  const struct {
    const char* apaga;
    const char* imposto;
    const char* aviso;
  } casos[] = {
      {"DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS WHERE ID_PARAMETRO_IMP_ENT_ICMS = 2 OR ID_PARAMETRO_IMP_ENT_ICMS = 1", "ICMS",
       "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: 501 - Sal grosso 25 kg\r"
       " Categoria: 1 - Compra de insumos\r UF Origem: GO\r UF Destino: GO\r Natureza: 2\r Enquadramento: Nulo\r"
       " Data Entrada: 10/11/2016"},
      {"DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_IPI", "IPI",
       "Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r Produto: 501 - Sal grosso 25 kg\r"
       " Categoria: 1 - Compra de insumos\r Fornecedor: 910 - Distribuidora Campo Limpo Ltda\r Data Entrada: 10/11/2016\r"
       "Classificação Fiscal: 1601"},
      {"DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_PISCOFINS", "PISCOFINS",
       "Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: \r Produto: 501 - Sal grosso 25 kg\r"
       " Categoria: 1 - Compra de insumos\r UF Origem: GO\r UF Destino: GO\r Natureza: 2\r Enquadramento: Nulo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.imposto);
    automatico();
    exec(QString::fromLatin1(c.apaga));
    form->Free();
    form = new Form(&app);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.aviso));
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: \rOperation aborted").arg(QLatin1String(c.imposto)));
    EXPECT_THROW(resolve(kNFe, QStringLiteral("NFE"), QStringLiteral("1")), zorda::ui::EAbort);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
    EXPECT_EQ(form->RxMemoryOrdemCompra.recordCount(), 0);
    for (const char* t : {"ICMS", "IPI", "PISCOFINS"})
      exec(QStringLiteral("DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_%1").arg(QLatin1String(t)));
  }
}

// CT-e rows: one per vPrest component; a parameter found in any letter case gives the material and the
// codes; rows without one pass the "053" of mapping mode on to the next row's IPI.
TEST_F(ResolucaoGeracao2, CTeComponentsWithAndWithoutTheirParameter) {
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS,"
       " ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (1, 1, 'FRETE PESO', 590, 'UN', '090', 12, '049', 0, '50', 1.65, 7.6)");
  resolve(kCTe, QStringLiteral("CTE"), QStringLiteral("1"));
  ASSERT_EQ(form->RxMemoryData.recordCount(), 2);
  const QStringList c{"ProdutoDescricao", "ProdutoQtde", "ProdutoValor", "ProdutoValorLiquido", "ProdutoPara",
                      "DescricaoProdutoPara", "UnidadeMedida", "CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe",
                      "IpiPara", "CofinsPara", "AliquotaPis", "AliquotaIcms"};
  EXPECT_EQ(linha(0, c), "ProdutoDescricao=Frete Peso|ProdutoQtde=1|ProdutoValor=80,01|ProdutoValorLiquido=80,01|ProdutoPara=590|"
                         "DescricaoProdutoPara=FRETE PESO|UnidadeMedida=UN|CfopDe=5353|CfopPara=1353|IcmsDe=00|IcmsPara=041|"
                         "IpiDe=null|IpiPara=049|CofinsPara=50|AliquotaPis=1,65|AliquotaIcms=12");
  EXPECT_EQ(linha(1, c), "ProdutoDescricao=PEDAGIO|ProdutoQtde=null|ProdutoValor=20|ProdutoValorLiquido=20|ProdutoPara=null|"
                         "DescricaoProdutoPara=null|UnidadeMedida=null|CfopDe=5353|CfopPara=1353|IcmsDe=00|IcmsPara=041|"
                         "IpiDe=|IpiPara=099|CofinsPara=|AliquotaPis=0|AliquotaIcms=12");
  EXPECT_EQ(form->CstIPI, QStringLiteral("053"));
}

TEST_F(ResolucaoGeracao2, CTeRowsWithoutParameterPassTheIpiSituationOn) {
  resolve(kCTe, QStringLiteral("CTE"), QStringLiteral("1"));
  ASSERT_EQ(form->RxMemoryData.recordCount(), 2);
  EXPECT_EQ(linha(0, {"IpiDe", "IpiPara"}), "IpiDe=|IpiPara=099");
  EXPECT_EQ(linha(1, {"IpiDe", "IpiPara", "BaseCalculoIcms", "ValorIcms", "ValorIPI"}),
            "IpiDe=053|IpiPara=003|BaseCalculoIcms=100,01|ValorIcms=12|ValorIPI=0");
}

// The invisible CT-e sequence in automatic mode: every row from the rules, without the ICMS reduction;
// a row without parameter has no PIS/COFINS base or value.
TEST_F(ResolucaoGeracao2, CTeRowsFromTheRulesInAutomaticMode) {
  automatico();
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, CST_ICMS, ALIQUOTA_ICMS) VALUES (1, 1, 'frete peso', 590, '041', 3)");
  regraIcms(3, 1, {"ID_CLASSIFICACAO_FISCAL=4900", "CODIGO_NATUREZA_OPERACAO=1353", "CODIGO_SITUACAO_TRIBUTARIA='090'",
                   "ALIQUOTA=12", "ALIQUOTA_REDUCAO=20"});
  resolve(kCTe, QStringLiteral("CTE"), QStringLiteral("1"));
  EXPECT_TRUE(form->vImpostoEntradaAutomatico);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 2);
  const QStringList c{"ProdutoPara", "CfopPara", "IcmsPara", "AliquotaIcms", "ReducaoIcms", "IpiPara", "CofinsPara",
                      "AliquotaCofins", "BaseCalculoPIS", "ValorCofins", "id_parametro_imp_ent_ICMS"};
  EXPECT_EQ(linha(0, c), "ProdutoPara=590|CfopPara=1353|IcmsPara=090|AliquotaIcms=12|ReducaoIcms=null|IpiPara=049|"
                         "CofinsPara=50|AliquotaCofins=7,6|BaseCalculoPIS=null|ValorCofins=null|id_parametro_imp_ent_ICMS=3");
  EXPECT_EQ(linha(1, c), "ProdutoPara=null|CfopPara=1102|IcmsPara=000|AliquotaIcms=17|ReducaoIcms=null|IpiPara=049|"
                         "CofinsPara=50|AliquotaCofins=7,6|BaseCalculoPIS=0|ValorCofins=0|id_parametro_imp_ent_ICMS=1");
  EXPECT_TRUE(form->btnVisualizaRegrasImpostos->isVisibleTo(form));
}

TEST_F(ResolucaoGeracao2, ACTeWithoutComponentsIsOneFreightRow) {
  QByteArray xml = fixture(kCTe);
  xml.remove(xml.indexOf("<Comp>"), xml.lastIndexOf("</Comp>") + 7 - xml.indexOf("<Comp>"));
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL) VALUES (1, 1, 'Frete', 590)");
  resolve(kCTe, QStringLiteral("CTE"), QStringLiteral("1"), QDate(2016, 11, 10), xml);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 1);
  EXPECT_EQ(linha(0, {"ProdutoDescricao", "ProdutoQtde", "ProdutoUnitario", "ProdutoValor", "ProdutoPara"}),
            "ProdutoDescricao=FRETE|ProdutoQtde=1|ProdutoUnitario=100,01|ProdutoValor=100,01|ProdutoPara=590");
}

// Applying a category rebuilds a CT-e's titles: the carrier's plan for a freight category (the last
// instalment takes the rest), else the billing; counted from 0 and named after the carrier.
TEST_F(ResolucaoGeracao2, ApplyingTheCategoryRebuildsTheCTeTitles) {
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE,"
       " ID_TRANSP_PARAMETROS_REGRAS) VALUES (7, 'Serra Azul Transportes', '33669912000100', 'GO', 930, 1)");
  for (const char* p : {"(7, 1, 30, 30)", "(7, 2, 30, 60)", "(7, 3, 40, 90)"})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES %1").arg(QLatin1String(p)));
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
  // Category 3 is a freight category (FRETE); category 4 only sets EH_FRETE, which the plan does not read.
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, FRETE, EH_FRETE)"
       " VALUES (3, 'Frete sobre compras', 1, 1, 0)");
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, FRETE, EH_FRETE)"
       " VALUES (4, 'Fretes diversos', 1, 0, 1)");
  const auto titulos = [this] {
    QStringList linhas;
    auto& t = form->RxMTitulos;
    for (int i = 1; i <= t.recordCount(); ++i) {
      t.setRecNo(i);
      const auto& valor = t.fieldByName(QStringLiteral("Valor"));
      linhas << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(t.fieldByName(QStringLiteral("Sequencial")).asInteger())
                    .arg(valor.isNull() ? QStringLiteral("-") : QString::number(valor.asFloat(), 'f', 2),
                         t.fieldByName(QStringLiteral("DataVencimento")).asDateTime().date().toString(Qt::ISODate),
                         t.fieldByName(QStringLiteral("RazaoSocial")).asString())
                    .arg(t.fieldByName(QStringLiteral("Aprovado")).asInteger());
    }
    return linhas;
  };
  resolve(kCTe, QStringLiteral("CTE"), QStringLiteral("3"));
  // 30 % of 100.01 is 30.003: 30.00 twice, the last takes 40.01.
  EXPECT_EQ(titulos(), QStringList({"0 30.00 2016-12-09 Serra Azul Transportes 1", "1 30.00 2017-01-08 Serra Azul Transportes 0",
                                    "2 40.01 2017-02-07 Serra Azul Transportes 0"}));
  EXPECT_FALSE(form->sbInserirTitulo->isEnabled());
  // Another category later: the titles follow it, the billing's fat alone (its dups have no vOrig).
  form->edt_CategoriaEntrada->setText(QStringLiteral("1"));
  form->edt_CategoriaEntradaExit();
  EXPECT_EQ(form->old_Categoria, 3);
  EXPECT_EQ(titulos(), QStringList({"0 100.01 2016-11-09 Serra Azul Transportes 0"}));
  EXPECT_TRUE(form->sbInserirTitulo->isEnabled());
  // Category 4 is no freight category either: the billing's titles stay.
  form->edt_CategoriaEntrada->setText(QStringLiteral("4"));
  form->edt_CategoriaEntradaExit();
  EXPECT_EQ(titulos(), QStringList({"0 100.01 2016-11-09 Serra Azul Transportes 0"}));
  EXPECT_TRUE(form->sbInserirTitulo->isEnabled());
}

TEST_F(ResolucaoGeracao2, AnUnknownCategoryIsRefusedWithItsMessage) {
  ScriptedMessages script;
  script.expectMessage(QStringLiteral(" - Categoria de entrada não cadastrada"));
  EXPECT_THROW(resolve(kNFe, QStringLiteral("NFE"), QStringLiteral("77")), zorda::ui::EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(script.messages.first().caption, QStringLiteral(".:: Informação ::."));
  EXPECT_EQ(form->old_Categoria, 0);
  EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
