// Confirming the entry category fills the product grid item by item: from the learned mappings of
// the sender's suppliers and the category's translations, or from the automatic tax rules while they
// are in force for the entry date; a missing rule stops with its message and leaves no half grid.
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

namespace {

class Resolucao : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, DEVOLUCAO)"
         " VALUES (2, 'Devolução de venda', 1, 1)");
    material(501, "Sal grosso", 1601);
    material(502, "Embalagem vácuo", 0);
    material(504, "Óleo lubrificante", 0);
    material(590, "Frete sobre compras", 0);
    mapeia(10, "SAL-25", 501);
    mapeia(10, "EMB-VAC", 502);
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (1, 1, '5102', '1102')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (2, 1, '5405', '1403')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (1, 1, '000', '090')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (1, 1, '050', '049')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (1, 1, '01', '50')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (2, 1, '06', '70')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, ALIQ_PIS_NAO_CUMULATIVO,"
         " ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) VALUES ('50', 'Crédito', 1.65, 7.6, 0.65, 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, ALIQ_PIS_NAO_CUMULATIVO,"
         " ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) VALUES ('70', 'Sem crédito', 1.65, 7.6, 0.65, 3)");
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  }
  void TearDown() override {
    form->Free();
    XmlImportTest::TearDown();
  }

  void material(int codigo, const char* descricao, int classificacao) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_CLASSIFICACAO_FISCAL) VALUES (%1, '%2', %3)")
             .arg(codigo)
             .arg(QString::fromUtf8(descricao))
             .arg(classificacao));
  }
  void mapeia(int fornecedor, const char* codigo, int material) {
    static int seq = 0;
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                        " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (%1, %2, '%3', %4)")
             .arg(++seq + 100)
             .arg(fornecedor)
             .arg(QLatin1String(codigo))
             .arg(material));
  }

  // The supplies NF-e loaded with its entry date, category 2 counting boxes and recording returns
  // against shipment notes; no category confirmed yet.
  void carregaComCategoriaDeCaixas() {
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_QUANTIDADE_CAIXA = 1, REALIZAR_APONTAMENTO_RET_REM = 1"
         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2");
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  }

  // Loads the document as the interactive driver does and types the entry date.
  void carrega(const QString& arquivo, const QString& especie, QDate entrada = QDate(2026, 12, 15)) {
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->XMLDocument1 = {fixture(arquivo), arquivo};
    form->ExecutaWS(especie);
    form->nEspecie = especie;
    form->CarregaDadosNotaFiscal();
    form->edt_Data->setDate(entrada);
    form->edt_Data->OnChange(form->edt_Data);
  }

  // The document loaded, then its category confirmed.
  void resolve(const QString& arquivo, const QString& especie, int categoria, QDate entrada = QDate(2026, 12, 15)) {
    carrega(arquivo, especie, entrada);
    form->edt_CategoriaEntrada->setValue(categoria);
    form->edt_CategoriaEntradaExit();
  }

  // The grid row of an item, its columns as "name=value" (values as the fields give them, decimal comma)
  // joined by "|".
  QString linha(int item, const QStringList& colunas) { return linhaGrade(form->RxMemoryData, item, colunas); }

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form = nullptr;
};

TEST_F(Resolucao, LearnedMappingsFillTheGridOfAnNFe) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 6);
  EXPECT_EQ(form->old_Categoria, 1);
  const QStringList ids{"ProdutoPara", "CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara", "CofinsDe", "CofinsPara"};
  EXPECT_EQ(linha(1, ids), "ProdutoPara=501|CfopDe=5102|CfopPara=1102|IcmsDe=000|IcmsPara=090|IpiDe=50|IpiPara=049|CofinsDe=01|CofinsPara=50");
  EXPECT_EQ(linha(2, ids), "ProdutoPara=502|CfopDe=5401|CfopPara=|IcmsDe=010|IcmsPara=|IpiDe=53|IpiPara=|CofinsDe=06|CofinsPara=70");
  EXPECT_EQ(linha(4, ids), "ProdutoPara=null|CfopDe=5405|CfopPara=1403|IcmsDe=060|IcmsPara=|IpiDe=|IpiPara=|CofinsDe=04|CofinsPara=");
  EXPECT_EQ(linha(5, {"IcmsDe"}), "IcmsDe=000");
  EXPECT_EQ(linha(6, {"IcmsDe"}), "IcmsDe=060");
  // Values: the IPI joins the net value and a non-zero PIS base; the PIS value is not recomputed after it.
  EXPECT_EQ(linha(1, {"ProdutoValor", "ValorIPI", "ProdutoValorLiquido", "AliquotaPis", "BaseCalculoPIS", "ValorPIS",
                      "AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaIcms", "BaseCalculoIcms", "ValorIcms"}),
            "ProdutoValor=500|ValorIPI=25|ProdutoValorLiquido=525|AliquotaPis=1,65|BaseCalculoPIS=525|ValorPIS=8,25|"
            "AliquotaCofins=7,6|BaseCalculoCofins=500|ValorCofins=38|AliquotaIcms=17|BaseCalculoIcms=500|ValorIcms=85");
  // No PIS base in the document (PISNT): the default rate of the translated situation on the net value.
  EXPECT_EQ(linha(2, {"AliquotaPis", "BaseCalculoPIS", "ValorPIS", "AliquotaCofins", "ValorCofins"}),
            "AliquotaPis=1,65|BaseCalculoPIS=400|ValorPIS=6,6|AliquotaCofins=7,6|ValorCofins=30,4");
  EXPECT_TRUE(form->permiteAlterarAliqPISCOFINS);
  // ICMS-ST of the document: its withheld-ST columns and form 1.
  EXPECT_EQ(linha(2, {"BaseCalculoIcmsST", "ValorIcmsST", "AliquotaIcmsST", "VALOR_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO"}),
            "BaseCalculoIcmsST=560|ValorIcmsST=27,2|AliquotaIcmsST=17|VALOR_ICMS_ST_RETIDO=27,2|FORMATO_ICMS_ST_RETIDO=1");
  EXPECT_EQ(linha(3, {"ReducaoIcms", "FORMATO_ICMS_ST_RETIDO"}), "ReducaoIcms=41,18|FORMATO_ICMS_ST_RETIDO=null");
  EXPECT_FALSE(form->btnVisualizaRegrasImpostos->isVisibleTo(form));
}

// The category typed and left as a user does, by moving on to the next field: the grid fills.
TEST_F(Resolucao, LeavingTheCategoryEditFillsTheGrid) {
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->Show();
  form->activateWindow();
  form->edt_CategoriaEntrada->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(form->edt_CategoriaEntrada->hasFocus());
  EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
  QTest::keyClicks(form->edt_CategoriaEntrada, QStringLiteral("1"));
  form->edt_Data->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(form->RxMemoryData.recordCount(), 6);
  EXPECT_EQ(linha(1, {"ProdutoPara"}), "ProdutoPara=501");
  EXPECT_EQ(form->old_Categoria, 1);
}

// The category lays out the product grid as the user leaves its edit: "Qtde Cx/Pç" only for a category
// counting boxes, "Nota Remessa" only for one recording returns against shipment notes, the two
// quantities typed only on a return or a complement, "% Redução" by the current row's ICMS situation.
TEST_F(Resolucao, TheCategoryLaysOutTheProductGridsColumns) {
  carregaComCategoriaDeCaixas();
  form->Show();
  form->activateWindow();
  const auto digitaCategoria = [this](const char* categoria) {
    form->edt_CategoriaEntrada->setFocus();
    QApplication::processEvents();
    form->edt_CategoriaEntrada->selectAll();
    QTest::keyClicks(form->edt_CategoriaEntrada, QString::fromLatin1(categoria));
    form->edt_Data->setFocus();
    QApplication::processEvents();
  };
  auto* grade = form->cxGrid1DBBandedTableView1;
  const auto colunas = [grade] {
    QStringList r;
    for (const char* c : {"QtdeCxPc", "NotaRemessa", "ReducaoIcms"})
      if (grade->columnOfField(QString::fromLatin1(c)) >= 0) r << QString::fromLatin1(c);
    for (const char* c : {"QuantidadeConvertida", "QuantidadeCompra"})
      if (grade->cellEditable(grade->columnOfField(QString::fromLatin1(c)))) r << QStringLiteral("digita ") + QString::fromLatin1(c);
    return r.join(QLatin1Char(','));
  };
  // A plain purchase; the current row's situation is not registered: "% Redução" stays.
  digitaCategoria("1");
  ASSERT_EQ(form->RxMemoryData.recordCount(), 6);
  EXPECT_EQ(colunas(), QStringLiteral("ReducaoIcms"));
  // The current row's situation taxed without a reduced base: "% Redução" goes.
  const QString icms = form->RxMemoryData.fieldByName(QStringLiteral("IcmsDe")).asString();
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, TIPO_TRIBUTACAO_ICMS, TIPO_REDUCAO_ICMS)"
                      " VALUES ('%1', 1, 0)").arg(icms));
  digitaCategoria("1");
  EXPECT_EQ(colunas(), QString());
  // A return counting boxes and recording shipment notes, the situation with a reduced base.
  exec("UPDATE ZORDA_FIS.SITUACAO_TRIBUTARIA SET TIPO_REDUCAO_ICMS = 1");
  digitaCategoria("2");
  EXPECT_EQ(colunas(), QStringLiteral("QtdeCxPc,NotaRemessa,ReducaoIcms,digita QuantidadeConvertida,digita QuantidadeCompra"));
  // A code with no category is refused, and no box quantity is asked for it.
  form->edt_CategoriaEntrada->setValue(9);
  EXPECT_THROW(form->edt_CategoriaEntradaExit(), zorda::ui::Error);
  EXPECT_FALSE(colunas().contains(QStringLiteral("QtdeCxPc"))) << colunas().toStdString();
  // Back to the purchase: the return's columns go again.
  digitaCategoria("1");
  EXPECT_EQ(colunas(), QStringLiteral("ReducaoIcms"));
}

// The unattended run's form lets its grids go of their lists for the run: the category's columns
// are kept all the same, and a grid given its list again shows them, titles and all; the reset
// between documents brings back the columns as the form built them.
TEST_F(Resolucao, AGridWithoutItsListShowsTheCategorysColumnsWhenGivenItAgain) {
  carregaComCategoriaDeCaixas();
  auto* grade = form->cxGrid1DBBandedTableView1;
  zorda::data::DataSource* lista = grade->DataSource();
  ASSERT_NE(lista, nullptr);
  const auto mostradas = [grade] {
    int n = 0;
    for (const zorda::ui::TColumn& c : grade->Columns) n += c.Visible ? 1 : 0;
    return n;
  };
  // The fields of the columns the view shows, in its order.
  const auto titulos = [grade] {
    QStringList r;
    for (int i = 0; i < grade->model()->columnCount(); ++i)
      r << (grade->columnField(i) ? grade->columnField(i)->fieldName() : QStringLiteral("?"));
    return r;
  };
  const QStringList comoConstruida = titulos();
  const auto categoria = [&](int codigo) {
    grade->setDataSource(nullptr);
    form->edt_CategoriaEntrada->setValue(codigo);
    form->edt_CategoriaEntradaExit();
    grade->setDataSource(lista);
    EXPECT_EQ(grade->horizontalHeader()->count(), mostradas());
    EXPECT_EQ(grade->model()->columnCount(), mostradas());
  };
  // A plain purchase: no boxes, no shipment notes.
  categoria(1);
  EXPECT_EQ(grade->columnOfField(QStringLiteral("QtdeCxPc")), -1);
  EXPECT_EQ(grade->columnOfField(QStringLiteral("NotaRemessa")), -1);
  const int compra = mostradas();
  // A return counting boxes and recording shipment notes: both columns come back.
  categoria(2);
  EXPECT_EQ(mostradas(), compra + 2);
  ASSERT_GE(grade->columnOfField(QStringLiteral("NotaRemessa")), 0);
  const int caixas = grade->columnOfField(QStringLiteral("QtdeCxPc"));
  ASSERT_GE(caixas, 0);
  EXPECT_TRUE(grade->model()->headerData(caixas, Qt::Horizontal, Qt::DisplayRole).toString().contains(QStringLiteral("Qtde Cx/Pç")))
      << grade->model()->headerData(caixas, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
  EXPECT_EQ(grade->model()->rowCount(), form->RxMemoryData.recordCount());
  // The run's next document starts from the columns as the form built them, whatever the last
  // document's category hid.
  categoria(1);
  ASSERT_NE(titulos(), comoConstruida);
  grade->setDataSource(nullptr);
  form->reiniciaDocumento();
  grade->setDataSource(lista);
  EXPECT_EQ(grade->horizontalHeader()->count(), comoConstruida.size());
  EXPECT_EQ(titulos(), comoConstruida);
}

// A Simples Nacional supplier's item is keyed by its CSOSN alone, an ICMS60 one by origin and CST.
TEST_F(Resolucao, ASimplesNacionalItemIsKeyedByItsCsosn) {
  parte(40, 940, "Casa do Acougueiro Ltda ME", "27364815000106", "NATUREZA_ESTABELECIMENTO", "1");
  resolve(QStringLiteral("nfe400_simples.xml"), QStringLiteral("NFE"), 1);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 2);
  EXPECT_EQ(linha(1, {"ProdutoDe", "IcmsDe"}), "ProdutoDe=LUVA-M|IcmsDe=102");
  EXPECT_EQ(linha(2, {"ProdutoDe", "IcmsDe"}), "ProdutoDe=FACA-8|IcmsDe=500");
}

TEST_F(Resolucao, SuppliersSharingTheCnpjAndOtherSuppliersCodes) {
  // Supplier 11 shares the sender's CNPJ and maps the salt to another material, after 10's row: 10's
  // wins. Supplier 12 (another CNPJ) maps the oil: not the sender's, so not used.
  parte(11, 911, "Distribuidora Campo Limpo Filial", "58147036000182", "NATUREZA_ESTABELECIMENTO", "2");
  parte(12, 912, "Outro Fornecedor Ltda", "33669912000100", "NATUREZA_ESTABELECIMENTO", "1");
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '58147036000182X' WHERE ID_ENTIDADE = 911");
  mapeia(11, "SAL-25", 504);
  mapeia(12, "OLEO-20", 504);
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1);
  EXPECT_EQ(linha(1, {"ProdutoPara"}), "ProdutoPara=501");
  EXPECT_EQ(linha(4, {"ProdutoPara"}), "ProdutoPara=null");
}

TEST_F(Resolucao, AnItemWithoutIpiTakesTheLatestEarlierEntrysSituation) {
  mapeia(10, "OLEO-20", 504);
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, CODIGO_FORNECEDOR,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_ENTRADA, SITUACAO) VALUES (701, 1, 700, 10, 1, DATE '2026-11-01', 'F')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, CODIGO_FORNECEDOR,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_ENTRADA, SITUACAO) VALUES (702, 1, 701, 10, 1, DATE '2026-12-01', 'F')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, CODIGO_FORNECEDOR,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_ENTRADA, SITUACAO) VALUES (703, 1, 702, 10, 1, DATE '2026-11-20', 'F')");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
       " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI) VALUES (1, 701, 504, 1403, '002')");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
       " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI) VALUES (2, 702, 504, 1403, '049')");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
       " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI) VALUES (3, 703, 504, 1403, '003')");
  // Another nature of operation does not count.
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
       " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI) VALUES (4, 702, 504, 1102, '099')");
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1);
  EXPECT_EQ(linha(4, {"ProdutoPara", "IpiDe", "IpiPara"}), "ProdutoPara=504|IpiDe=|IpiPara=049");
}

class ResolucaoAutomatica : public Resolucao {
 protected:
  void SetUp() override {
    Resolucao::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = DATE '2026-12-01'");
    regraIcms(1, 1, {"CODIGO_NATUREZA_OPERACAO=1102", "CODIGO_SITUACAO_TRIBUTARIA='000'", "ALIQUOTA=17", "FORMATO_ICMS_ST_RETIDO='2'"});
    regraIcms(2, 1, {"ID_CLASSIFICACAO_FISCAL=1601", "CODIGO_NATUREZA_OPERACAO=1101", "CODIGO_SITUACAO_TRIBUTARIA='020'",
                     "ALIQUOTA=12", "ALIQUOTA_REDUCAO=41.18"});
    regraIpi(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='049'", "ALIQUOTA=0"});
    regraPisCofins(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='50'", "ALIQUOTA_PIS=1.65", "ALIQUOTA_COFINS=7.6"});
  }
};

TEST_F(ResolucaoAutomatica, RulesInForceFillTheCompanySide) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 6);
  const QStringList c{"CfopPara", "IcmsPara", "AliquotaIcms", "ReducaoIcms", "IpiPara", "CofinsPara", "AliquotaPis",
                      "id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"};
  // The salt's classification has its own ICMS rule.
  EXPECT_EQ(linha(1, c), "CfopPara=1101|IcmsPara=020|AliquotaIcms=12|ReducaoIcms=41,18|IpiPara=049|CofinsPara=50|AliquotaPis=1,65|"
                         "id_parametro_imp_ent_ICMS=2|id_parametro_imp_ent_IPI=1|id_parametro_imp_ent_PISCOFINS=1");
  EXPECT_EQ(linha(2, c), "CfopPara=1102|IcmsPara=000|AliquotaIcms=17|ReducaoIcms=null|IpiPara=049|CofinsPara=50|AliquotaPis=1,65|"
                         "id_parametro_imp_ent_ICMS=1|id_parametro_imp_ent_IPI=1|id_parametro_imp_ent_PISCOFINS=1");
  EXPECT_EQ(linha(2, {"FORMATO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO"}),
            "FORMATO_ICMS_ST_RETIDO=2|VALOR_ICMS_ST_RETIDO=27,2|BASE_CALCULO_ICMS_ST_RETIDO=560");
  EXPECT_TRUE(form->btnVisualizaRegrasImpostos->isVisibleTo(form));
}

TEST_F(ResolucaoAutomatica, BeforeTheStartDayTheMappingsAreUsed) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1, QDate(2026, 11, 30));
  EXPECT_FALSE(form->vImpostoEntradaAutomatico);
  EXPECT_EQ(linha(1, {"IcmsPara", "id_parametro_imp_ent_ICMS"}), "IcmsPara=090|id_parametro_imp_ent_ICMS=null");
  EXPECT_FALSE(form->btnVisualizaRegrasImpostos->isVisibleTo(form));
}

// A missing rule stops the resolution with its message; the grid is left empty, and once the rule
// exists confirming the category again fills it.
TEST_F(ResolucaoAutomatica, AMissingRuleLeavesNoHalfGrid) {
  exec("DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS WHERE ID_PARAMETRO_IMP_ENT_ICMS = 1");
  try {
    resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1);
    ADD_FAILURE() << "resolved";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"
                                       "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r"
                                       " Produto: 502 - Embalagem a vacuo\r Categoria: 1 - Compra de insumos\r UF Origem: GO\r"
                                       " UF Destino: GO\r Natureza: 2\r Enquadramento: Nulo\r Data Entrada: 15/12/2026"));
  }
  EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
  EXPECT_EQ(form->old_Categoria, 0);
  regraIcms(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='000'"});
  form->edt_CategoriaEntradaExit();
  EXPECT_EQ(form->RxMemoryData.recordCount(), 6);
}

TEST_F(ResolucaoAutomatica, MissingIpiAndPisCofinsRulesNameTheirDetails) {
  exec("DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_IPI");
  try {
    resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1);
    ADD_FAILURE() << "resolved";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de IPI: \r"
                                       "Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r"
                                       " Produto: 501 - Sal grosso 25 kg\r Categoria: 1 - Compra de insumos\r"
                                       " Fornecedor: 910 - Distribuidora Campo Limpo Ltda\r Data Entrada: 15/12/2026\r"
                                       "Classificação Fiscal: 1601"));
  }
  regraIpi(1, 1);
  exec("DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_PISCOFINS");
  try {
    form->edt_CategoriaEntradaExit();
    ADD_FAILURE() << "resolved";
  } catch (const zorda::ui::Error& e) {
    EXPECT_TRUE(e.text().startsWith(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: \r"
                                                   "Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: \r"
                                                   " Produto: 501 - Sal grosso 25 kg\r")));
    EXPECT_TRUE(e.text().endsWith(QStringLiteral(" Enquadramento: Nulo"))) << e.text().toStdString();
  }
}

TEST_F(Resolucao, ASecondCategoryLeavesTheGridAsItIs) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 1);
  form->edt_CategoriaEntrada->setValue(2);
  form->edt_CategoriaEntradaExit();
  EXPECT_EQ(form->SeqCategoriaEntrada.toInt(), 2);
  EXPECT_EQ(form->RxMemoryData.recordCount(), 6);
  EXPECT_EQ(linha(1, {"CfopPara"}), "CfopPara=1102");
  EXPECT_EQ(form->lblCategoria->Caption(), QStringLiteral("Devolução de venda"));
}

TEST_F(Resolucao, AnUnknownCategoryIsRefused) {
  try {
    resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), 9);
    ADD_FAILURE() << "accepted";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Categoria de entrada não cadastrada"));
  }
  EXPECT_EQ(form->RxMemoryData.recordCount(), 0);
  EXPECT_EQ(form->old_Categoria, 0);
}

// A category that asks for references is resolved like any other; its group is then the one offered.
TEST_F(Resolucao, ACategoryRequiringReferencesIsResolvedAndOffersItsGroup) {
  const struct {
    const char* coluna;
    const char* grupo;
  } casos[] = {{"OBRIGATORIO_ORDEM_COMPRA", "gbOrdemCompra"},
               {"CONTRATO_DESPESA", "gbContratoDespesas"},
               {"EXIGE_ORDEM_COMPRA_ANIMAIS", "gbOrdemCompraAnimais"},
               {"SOLICITAR_BOLETIM_OCORRENCIA", "gbBoletimOcorrencia"}};
  int categoria = 20;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.coluna);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, %1)"
                        " VALUES (%2, 'Com referências', 1, 1)")
             .arg(QLatin1String(c.coluna))
             .arg(++categoria));
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"), categoria);
    EXPECT_EQ(form->RxMemoryData.recordCount(), 6);
    EXPECT_EQ(form->SeqCategoriaEntrada.toInt(), categoria);
    QStringList mostrados;
    for (QWidget* g : std::initializer_list<QWidget*>{form->gbOrdemCompra, form->gbBoletimOcorrencia, form->gbOrdemCompraAnimais,
                                                      form->gbContratoDespesas, form->GRB_RegraFinanceira})
      if (!g->isHidden()) mostrados << g->objectName();
    EXPECT_EQ(mostrados, QStringList{QLatin1String(c.grupo)});
  }
}

TEST_F(Resolucao, TheFreightLineOfACTe) {
  // Without a parameter row: one posted row, quantity 1, no unit or material, the service's value.
  resolve(QStringLiteral("cte300_frete.xml"), QStringLiteral("CTE"), 1);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 1);
  const QStringList c{"id_item", "ProdutoDescricao", "ProdutoQtde", "ProdutoValor", "ProdutoValorLiquido", "UnidadeMedida",
                      "ProdutoPara", "CfopDe", "IcmsDe", "IpiDe", "CofinsDe", "BaseCalculoIcms", "ValorIcms", "ValorIPI",
                      "ValorPIS"};
  EXPECT_EQ(linha(0, c), "id_item=0|ProdutoDescricao=FRETE|ProdutoQtde=1|ProdutoValor=350|ProdutoValorLiquido=350|"
                         "UnidadeMedida=null|ProdutoPara=null|CfopDe=5353|IcmsDe=00|IpiDe=|CofinsDe=|BaseCalculoIcms=350|"
                         "ValorIcms=42|ValorIPI=0|ValorPIS=0");
}

TEST_F(Resolucao, TheFreightParameterOfTheCategory) {
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS,"
       " ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (1, 1, 'FRETE', 590, 'SV', '090', 12, '049', 0, '50', 1.65, 7.6)");
  resolve(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"), 1);
  ASSERT_EQ(form->RxMemoryData.recordCount(), 1);
  EXPECT_EQ(linha(0, {"ProdutoPara", "DescricaoProdutoPara", "UnidadeMedida", "IcmsDe", "IcmsPara", "IpiPara", "CofinsPara",
                      "AliquotaIcms", "AliquotaPis", "ProdutoValor"}),
            "ProdutoPara=590|DescricaoProdutoPara=FRETE|UnidadeMedida=SV|IcmsDe=90|IcmsPara=090|IpiPara=049|CofinsPara=50|"
            "AliquotaIcms=12|AliquotaPis=1,65|ProdutoValor=250");
}

// The titles of a CT-e rebuilt at category confirmation.
class TitulosCTe : public Resolucao {
 protected:
  void SetUp() override {
    Resolucao::SetUp();
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE,"
         " ID_TRANSP_PARAMETROS_REGRAS) VALUES (7, 'Transportes Serra Azul Ltda', '33669912000100', 'GO', 930, 1)");
    for (const char* p : {"(7, 1, 30, 30)", "(7, 2, 30, 60)", "(7, 3, 40, 90)"})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS (SEQUENCIAL_TRANSPORTADORA, NUMERO, PERCENTUAL,"
                          " DIAS_VENCIMENTO) VALUES %1").arg(QLatin1String(p)));
    exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
    // Category 3 is a freight category (FRETE); category 4 only sets EH_FRETE, which the plan does not read.
    exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, FRETE, EH_FRETE)"
         " VALUES (3, 'Frete sobre compras', 1, 1, 0)");
    exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, FRETE, EH_FRETE)"
         " VALUES (4, 'Fretes diversos', 1, 0, 1)");
  }
  // The CT-e of the fixture with another service total.
  void resolveCTe(const char* total, int categoria) {
    QByteArray xml = fixture(QStringLiteral("cte400_frete.xml"));
    xml.replace("250.00", total);
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->XMLDocument1 = {xml, QStringLiteral("cte400_frete.xml")};
    form->ExecutaWS(QStringLiteral("CTE"));
    form->nEspecie = QStringLiteral("CTE");
    form->CarregaDadosNotaFiscal();
    form->edt_Data->setDate(QDate(2026, 12, 15));
    form->edt_Data->OnChange(form->edt_Data);
    form->edt_CategoriaEntrada->setValue(categoria);
    form->edt_CategoriaEntradaExit();
  }
  QStringList titulos() {
    QStringList linhas;
    auto& t = form->RxMTitulos;
    for (int i = 1; i <= t.recordCount(); ++i) {
      t.setRecNo(i);
      linhas << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(t.fieldByName(QStringLiteral("Sequencial")).asInteger())
                    .arg(QString::number(t.fieldByName(QStringLiteral("Valor")).asFloat(), 'f', 2),
                         t.fieldByName(QStringLiteral("DataVencimento")).asDateTime().date().toString(Qt::ISODate),
                         t.fieldByName(QStringLiteral("RazaoSocial")).asString())
                    .arg(t.fieldByName(QStringLiteral("Aprovado")).asInteger());
    }
    return linhas;
  }
};

TEST_F(TitulosCTe, TheCarriersPlanSplitsTheFreightAndTheLastTakesTheRest) {
  resolveCTe("100.01", 3);
  EXPECT_EQ(titulos(), QStringList({"0 30.00 2027-01-14 Transportes Serra Azul Ltda 1", "1 30.00 2027-02-13 Transportes Serra Azul Ltda 0",
                                    "2 40.01 2027-03-15 Transportes Serra Azul Ltda 0"}));
}

// Totals whose double lies just below their decimal: each instalment is its share to the cent, halves
// away from zero, and the last the exact rest.
TEST_F(TitulosCTe, ThePlansSharesOfTotalsJustBelowTheirDecimal) {
  const struct {
    const char* total;
    const char* parcelas;
  } casos[] = {{"0.57", "0.17 0.17 0.23"},       {"1.13", "0.34 0.34 0.45"},      {"1.14", "0.34 0.34 0.46"},
               {"2.01", "0.60 0.60 0.81"},       {"4.35", "1.31 1.31 1.73"},      {"1000.10", "300.03 300.03 400.04"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    resolveCTe(c.total, 3);
    QStringList valores;
    for (const QString& t : titulos())
      valores << t.section(u' ', 1, 1);
    EXPECT_EQ(valores.join(u' '), QLatin1String(c.parcelas));
  }
}

TEST_F(TitulosCTe, WithoutAPlanTheBillingGivesTheTitlesAndADupWithoutValueNone) {
  // Category 1 is not a freight category: the fat's vOrig only; its two dups carry no vOrig.
  resolveCTe("250.00", 1);
  EXPECT_EQ(titulos(), QStringList({"0 250.00 2026-12-15 Transportes Serra Azul Ltda 0"}));
  // Nor is category 4, whose EH_FRETE alone does not make one.
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  resolveCTe("250.00", 4);
  EXPECT_EQ(titulos(), QStringList({"0 250.00 2026-12-15 Transportes Serra Azul Ltda 0"}));
  // The company does not close freight financially: no plan either.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_FECHAMENTO_FIN_FRETE = 0");
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  resolveCTe("250.00", 3);
  EXPECT_EQ(titulos(), QStringList({"0 250.00 2026-12-15 Transportes Serra Azul Ltda 0"}));
}

// The plan follows the carrier's instalment rule: plan rows without the rule leave the billing's
// titles; the rule without plan rows gives one title of the whole freight, due on the issue date.
TEST_F(TitulosCTe, ThePlanFollowsTheCarriersInstalmentRule) {
  exec("UPDATE ZORDA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = NULL");
  resolveCTe("250.00", 3);
  EXPECT_EQ(titulos(), QStringList({"0 250.00 2026-12-15 Transportes Serra Azul Ltda 0"}));
  EXPECT_TRUE(form->sbInserirTitulo->isEnabled());
  exec("UPDATE ZORDA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = 1");
  exec("DELETE FROM ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS");
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  resolveCTe("250.00", 3);
  EXPECT_EQ(titulos(), QStringList({"0 250.00 2026-12-15 Transportes Serra Azul Ltda 0"}));
  EXPECT_FALSE(form->sbInserirTitulo->isEnabled());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
