// The material data of the product grid: a row whose material is set takes the material's name, units,
// warehouse for the company, direct flag and conversion factor, and with them its converted quantity;
// the entry CFOP is checked against the document's; the unattended CT-e import posts its freight line.
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>

namespace {

// Tests of this fixture call resolve() themselves, so a test can change the registered data before
// the document is read (a material blocked beforehand) or after its rows are filled (one blocked
// since).
class DadosMaterial : public XmlImportTest {
 protected:
  // The base fixture comes first, then the registrations, and the form last, so the form is
  // created over a database that already holds the materials and mappings.
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    // KG and UN are stock units here. SC is no material's own unit and reaches a row only through
    // the conversion registered for 501 below.
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('SC', 'Saco')");
    // Warehouses 3 and 4 of company 1, 9 of company 2.
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (4, 'Manutenção', 1)");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (9, 'Filial', 2)");
    // 501 kept in its own warehouse 4 and arriving in sacks of 2.5 kg; 502 registered in another
    // company's warehouse, stocked in 4 and 3 here, for direct application.
    material(501, "Sal grosso", "KG", "4", 0);
    // Warehouse 9 belongs to company 2, while the tests run as company 1. This is what forces the
    // choice of another warehouse; a material with a usable warehouse, like 501, would not reach
    // that path.
    material(502, "Embalagem vácuo", "UN", "9", 1);
    // Used by the unattended CT-e test, whose freight parameter names 590. Warehouse 3 is both its
    // own and the company's, so no substitute has to be searched for.
    material(590, "Frete sobre compras", "UN", "3", 1);
    // The single conversion registered: one SC of 501 is 2.5 KG, so 10 SC become 25. Material 502
    // has none, and its rows therefore fall back to its own unit with factor 1.
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES (501, 'SC', 2.5)");
    // For 502 the pair with warehouse 4 goes in before the pair with 3, so an expected 3 shows a
    // choice by lowest code and not by order of insertion.
    for (const char* e : {"(4, 501)", "(4, 502)", "(3, 502)", "(3, 590)"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES %1").arg(QLatin1String(e)));
    // The supplier's codes as the NF-e fixture's first two items carry them. Item 3 has no mapping
    // and serves as the row without a material.
    mapeia(1, "SAL-25", 501);
    mapeia(2, "EMB-VAC", 502);
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  }
  // The delivery callback is registered through a free function and outlives the test body, while
  // the lambda of the CT-e test refers to a local of that body. It is withdrawn before anything
  // else is taken down, so no later test can call into a dead variable.
  void TearDown() override {
    RegistraEntregaNotaImportada(std::nullopt);
    // Frees whatever form the pointer holds now, which in the CFOP test is the second one. It goes
    // before the base fixture's own teardown, the reverse of the order in SetUp.
    form->Free();
    XmlImportTest::TearDown();
  }

  // The warehouse is text but goes into the statement without quotes, so it must be a number or
  // NULL. The name is quoted but not escaped, so an apostrophe in it would break the statement.
  // SITUACAO is not given: a material starts with the column's default, and tests block it by
  // setting 'B'.
  void material(int codigo, const char* nome, const char* unidade, const char* almoxarifado, int direta) {
    // After the code takes %1, the three texts fill %2 to %4 in one pass, and the direct flag
    // takes the remaining %5. A new column must keep this numbering in step with the calls.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO,"
                        " APLICACAO_DIRETA) VALUES (%1, '%2', '%3', %4, %5)")
             .arg(codigo)
             .arg(QString::fromUtf8(nome), QLatin1String(unidade), QLatin1String(almoxarifado))
             .arg(direta));
  }
  // Links a supplier's product code to a material, for supplier 10 only. The caller chooses the
  // sequence number; SetUp uses 1 and 2.
  void mapeia(int seq, const char* codigo, int material) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                        " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (%1, 10, '%2', %3)")
             .arg(seq)
             .arg(QLatin1String(codigo))
             .arg(material));
  }

  // Takes the form through the steps of a user's entry in order: company and state, document,
  // reading, date, and lastly the category. The item rows are ready for checking once it returns.
  // An exception from a step passes to the caller, which the test of the blocked mapped material
  // relies on.
  void resolve(const QString& arquivo, const QString& especie) {
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->XMLDocument1 = {fixture(arquivo), arquivo};
    form->ExecutaWS(especie);
    form->nEspecie = especie;
    form->CarregaDadosNotaFiscal();
    form->edt_Data->setDate(QDate(2026, 12, 15));
    // The change handler is called by hand after the date is set, so the steps that depend on the
    // date run whether or not setDate raises the event.
    form->edt_Data->OnChange(form->edt_Data);
    form->edt_CategoriaEntrada->setValue(1);
    // Leaving the category field is likewise simulated by calling its exit handler; setting the
    // value is only half of what a user does.
    form->edt_CategoriaEntradaExit();
  }

  // One item's chosen columns as a single text, "name=value" joined by "|", with "null" for an
  // empty field and a decimal comma: FatorConversao 2.5 reads "FatorConversao=2,5". The item is
  // found by its number, not by its place in the grid.
  QString linha(int item, const QStringList& colunas) { return linhaGrade(form->RxMemoryData, item, colunas); }

  // Writes a pair of CFOPs on the dataset's first row and runs the check: an empty text means
  // accepted, otherwise the refusal's text comes back. The pair stays on the row, so each call
  // replaces the one before it.
  QString cfop(const QString& de, const QString& para) {
    auto& t = form->RxMemoryData;
    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("CfopDe")).setAsString(de);
    t.fieldByName(QStringLiteral("CfopPara")).setAsString(para);
    // Posted before the check, so that the check meets a stored row and not one still being
    // edited.
    t.post();
    try {
      form->VerificaExcecaoCFOP();
    } catch (const std::exception& e) {
      return zorda::ui::exceptionText(e);
    }
    return QString();
  }

  // Made in SetUp and released in TearDown. A test that needs a fresh form must free this one and
  // put the new one here, as the CFOP test does.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form = nullptr;
};

// What a row takes from its material, plus QuantidadeCompra, which comes from the document and is
// shown beside the converted quantity so that the multiplication can be read off the expected
// text.
const QStringList kMaterial{"ProdutoPara", "DescricaoProdutoPara", "UnidadeEstoque", "UnidadeMaterial", "FatorConversao",
                            "QuantidadeCompra", "QuantidadeConvertida", "CodigoAlmoxarifado", "AplicacaoDireta"};

TEST_F(DadosMaterial, ResolvedNfeRowsTakeTheMaterialsUnitsWarehouseAndConvertedQuantity) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  // Fatal on purpose: the row checks below mean nothing if the document's six items did not all
  // arrive.
  ASSERT_EQ(form->RxMemoryData.recordCount(), 6);
  // 10 sacks at 2.5: 25 kg; the material's own warehouse belongs to the company.
  EXPECT_EQ(linha(1, kMaterial),
            "ProdutoPara=501|DescricaoProdutoPara=Sal grosso|UnidadeEstoque=KG|UnidadeMaterial=SC|FatorConversao=2,5|"
            "QuantidadeCompra=10|QuantidadeConvertida=25|CodigoAlmoxarifado=4|AplicacaoDireta=0");
  // Boxes not registered for 502: its own unit by 1; its warehouse is another company's, so the lowest
  // of this company holding it.
  EXPECT_EQ(linha(2, kMaterial),
            "ProdutoPara=502|DescricaoProdutoPara=Embalagem vácuo|UnidadeEstoque=UN|UnidadeMaterial=UN|FatorConversao=1|"
            "QuantidadeCompra=4|QuantidadeConvertida=4|CodigoAlmoxarifado=3|AplicacaoDireta=1");
  // No mapping: nothing of a material.
  EXPECT_EQ(linha(3, {"ProdutoPara", "UnidadeMaterial", "FatorConversao", "QuantidadeConvertida"}),
            "ProdutoPara=null|UnidadeMaterial=null|FatorConversao=null|QuantidadeConvertida=null");
}

TEST_F(DadosMaterial, TheProductGridShowsItsBandsAndTakesTheGroupingTick) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  auto* grade = form->cxGrid1DBBandedTableView1;
  QStringList bandas = grade->bands();
  // The list may name a band more than once; dropping repeats keeps the first occurrence, so the
  // comparison still checks the order from left to right.
  bandas.removeDuplicates();
  EXPECT_EQ(bandas, (QStringList{"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI", "PIS/COFINS"}));
  EXPECT_EQ(grade->footerTextOf(QStringLiteral("ProdutoValorLiquido")), QStringLiteral("1.725,00"));  // the items' net values (the ICMS-ST stays out)
  // The grouping tick of the first row (column "Agrupar Qtde*"); the supplier's side is not typed.
  const int agrupar = grade->columnOfField(QStringLiteral("AgruparMaterial"));
  grade->toggleCheck(0, agrupar);
  // The tick is made through the grid and read back from the dataset, which proves that it reached
  // the row's field and not just the cell.
  form->RxMemoryData.first();
  EXPECT_EQ(form->RxMemoryData.fieldByName(QStringLiteral("AgruparMaterial")).asString(), QStringLiteral("True"));
  // False means that the cell did not accept typing at all, unlike a value that is typed and then
  // refused by an exception.
  EXPECT_FALSE(grade->setCellText(0, 0, QStringLiteral("X-1")));
  EXPECT_FALSE(grade->setCellText(0, grade->columnOfField(QStringLiteral("CfopDe")), QStringLiteral("5101")));
}

// Works on item 1, 10 SC of material 501, and calls the field handlers directly after setting the
// fields through the dataset.
TEST_F(DadosMaterial, ChangingTheFactorOrTheMaterialRecomputesTheRow) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  auto& t = form->RxMemoryData;
  ASSERT_TRUE(t.locate(QStringLiteral("id_item"), 1));
  // A factor typed: quantity x factor to three decimals, halves to even.
  t.edit();
  // 10 x 0.0125 = 0.125, which needs all three decimals; a result cut to two would show up as 0,12
  // or 0,13.
  t.fieldByName(QStringLiteral("FatorConversao")).setAsFloat(0.0125);
  form->RxMemoryDataFatorConversaoChange();
  EXPECT_EQ(linha(1, {"QuantidadeCompra", "QuantidadeConvertida"}), "QuantidadeCompra=10|QuantidadeConvertida=0,125");
  // The factor emptied changes nothing.
  t.edit();
  t.fieldByName(QStringLiteral("FatorConversao")).clear();
  form->RxMemoryDataFatorConversaoChange();
  // The handler may leave the row in edit when the factor is empty, so the edit is closed before
  // the row is read. Posting in browse state is avoided by the test.
  if (t.state() != zorda::data::DataSetState::Browse) t.post();
  EXPECT_EQ(linha(1, {"QuantidadeConvertida"}), "QuantidadeConvertida=0,125");
  // Another material for the sacks: no sack conversion, so its own unit by 1.
  t.edit();
  t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("502"));
  form->RxMemoryDataProdutoParaChange();
  // The unit falls from SC to 502's own UN, so the factor is 1 and 10 x 1 = 10. The typed factor
  // does not survive the change of material.
  EXPECT_EQ(linha(1, kMaterial),
            "ProdutoPara=502|DescricaoProdutoPara=Embalagem vácuo|UnidadeEstoque=UN|UnidadeMaterial=UN|FatorConversao=1|"
            "QuantidadeCompra=10|QuantidadeConvertida=10|CodigoAlmoxarifado=3|AplicacaoDireta=1");
}

TEST_F(DadosMaterial, AMaterialNotAvailableIsRefusedAndCleared) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  // Blocked only after the rows were filled, so row 2 already holds 502 and the block is met when
  // a material is set or loaded again.
  exec("UPDATE ZORDA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 502");
  auto& t = form->RxMemoryData;
  // Typed on one row: the exception, the row without material.
  ASSERT_TRUE(t.locate(QStringLiteral("id_item"), 1));
  t.edit();
  t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("502"));
  QString erro;
  try {
    form->RxMemoryDataProdutoParaChange();
  } catch (const std::exception& e) {
    erro = zorda::ui::exceptionText(e);
  }
  EXPECT_EQ(erro, QStringLiteral("Material não existe ou está bloqueado!"));
  // The handler empties the code and the description before its exception reaches the caller, so a
  // caller that catches it finds no half-set material on the row.
  EXPECT_EQ(linha(1, {"ProdutoPara", "DescricaoProdutoPara"}), "ProdutoPara=null|DescricaoProdutoPara=null");
  // Every row again, from a row with a material (from one without, nothing happens): said once for
  // row 2, which loses its material; the walk goes on.
  form->CarregaDadosMaterial();
  // The cursor was on row 1, just emptied, so the call returned without looking at the other rows,
  // and row 2 keeps the blocked 502.
  EXPECT_EQ(linha(2, {"ProdutoPara"}), "ProdutoPara=502");
  // Moves to a row that has a material; without this the call below would do nothing and the
  // expected message would never be shown.
  t.locate(QStringLiteral("id_item"), 2);
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(QStringLiteral("Material não existe ou está bloqueado!"));
  form->CarregaDadosMaterial();
  // An empty text means that the script was played exactly: the expected message was shown, and no
  // other.
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linha(2, {"ProdutoPara"}), "ProdutoPara=null");
  // Unattended, the same raises.
  t.locate(QStringLiteral("id_item"), 2);
  // Puts the blocked 502 back by writing the field and posting, without calling the change
  // handler, so that the next walk meets the same state again.
  t.edit();
  t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("502"));
  t.post();
  // With nobody there to read a box, the same case must reach the caller as an exception. This
  // flag is what tells the two apart.
  form->ImportacaoMultiCTe = true;
  EXPECT_THROW(form->CarregaDadosMaterial(), zorda::ui::Error);
}

TEST_F(DadosMaterial, AMappedMaterialBlockedSinceStopsTheResolutionWithAnEmptyGrid) {
  exec("UPDATE ZORDA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 502");
  EXPECT_THROW(resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE")), zorda::ui::Error);
  // The document has six items and only the second is blocked, yet none stays: a failed resolution
  // leaves no partly filled grid.
  EXPECT_TRUE(form->RxMemoryData.isEmpty());
  // The category typed was 1, but it is not recorded as the current one when its resolution fails.
  EXPECT_EQ(form->old_Categoria, 0);
}

// For an NF-e the first digit of the document's CFOP decides: 5 asks for an entry CFOP beginning
// with 1, 6 for 2, and 7 for 3. The CT-e half reuses the helper with a form of its own.
TEST_F(DadosMaterial, EntryCfopMustMatchTheOriginOfTheOperation) {
  resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  const QString dentro = QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização "
                                        "Dentro do Estado! Por favor, verifique!");
  const QString fora = QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização "
                                      "Fora do Estado! Por favor, verifique!");
  const QString exportacao = QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                                            "utilização em Exportação! Por favor, verifique!");
  // An empty erro means that the pair is accepted. For example, 5102 with 2102 is an operation
  // inside the state with an entry code for outside it, so the in-state text is expected. The last
  // pair starts from 1202, outside the 5, 6 and 7 groups, and passes.
  const struct {
    const char *de, *para;
    QString erro;
  } nfe[] = {{"5102", "1102", {}},
             {"5102", "2102", " - O CFOP informado 2102" + dentro},
             {"6102", "2102", {}},
             {"6102", "1102", " - O CFOP informado 1102" + fora},
             {"7101", "3101", {}},
             {"7101", "1101", " - O CFOP informado 1101" + exportacao},
             {"1202", "5202", {}}};
  for (const auto& c : nfe) EXPECT_EQ(cfop(QLatin1String(c.de), QLatin1String(c.para)), c.erro) << c.de << " " << c.para;

  // A CT-e: by the carrier's state against the company's, unless the category takes any state's CFOP.
  form->Free();
  // A new form, so that nothing the NF-e left on the first one takes part in the CT-e checks.
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  resolve(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"));
  EXPECT_EQ(cfop(QStringLiteral("5353"), QStringLiteral("1353")), QString());
  EXPECT_EQ(cfop(QStringLiteral("5353"), QStringLiteral("2353")), " - O CFOP informado 2353" + dentro);
  // Set by hand in place of a second fixture document: the company stays in GO, so the carrier's
  // SP makes the transport interstate.
  form->UF = QStringLiteral("SP");
  EXPECT_EQ(cfop(QStringLiteral("6353"), QStringLiteral("1353")), " - O CFOP informado 1353" + fora);
  // The exception row names the company's state, GO. On its own it changes nothing, as the next
  // check shows; the pair passes once the category's interstate flag is set as well.
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_EXCECAO_UF_CFOP (SEQUENCIAL_CATEGORIA_ENTRADA, UF) VALUES (1, 'GO')");
  EXPECT_EQ(cfop(QStringLiteral("6353"), QStringLiteral("1353")), " - O CFOP informado 1353" + fora);  // category not interstate
  form->vPermiteTrasporteInterestadual = 1;
  EXPECT_EQ(cfop(QStringLiteral("6353"), QStringLiteral("1353")), QString());
}

TEST_F(DadosMaterial, AnUnattendedCteImportPostsTheFreightLineWithItsQuantity) {
  // Both invoices the CT-e carries are posted and closed; the category's freight parameter and CFOP.
  int seq = 9000;
  // The two access keys are those of the invoices named in the CT-e. The counter is raised before
  // use, giving 9001 and 9002, and since %1 stands twice in the statement, the sequence and the
  // invoice number are equal.
  for (const char* chave : {"52261258147036000182550010000123451482135774", "52261258147036000182550010000123461482135780"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                        " CHAVE_ACESSO_NFE) VALUES (%1, 1, %1, 'F', '%2')")
             .arg(++seq)
             .arg(QLatin1String(chave)));
  // The source of the freight line's material, unit and tax situations. Material 590 and unit UN
  // come back in the posted item below, and the codes '090' and '049' are registered by the
  // inserts that follow.
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS) VALUES"
       " (1, 1, 'FRETE', 590, 'UN', '090', 0, '049', '50')");
  // Turns the carrier's 5353 into the entry CFOP 1353 for the posted line, so nobody has to type
  // it.
  exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (1, 1, '5353', '1353')");
  exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
       " VALUES ('090', 3, 0)");
  exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO) VALUES ('049', 3)");
  QList<std::pair<double, bool>> fechadas;
  // Records each delivered note with its multi flag. The lambda holds a reference to the local
  // list, so the registration must not be used after this test; TearDown withdraws it.
  RegistraEntregaNotaImportada(EntregaNotaImportada{[&](double nota, bool multi) { fechadas << std::pair{nota, multi}; }, {}});

  zorda::ui::ScriptedMessages msgs;  // nothing shown
  DocumentoParaImportar doc{fixture(QStringLiteral("cte400_frete.xml")), QStringLiteral("cte400_frete.xml"), QString(), 1,
                            QStringLiteral("GO"), QDate()};
  // This runs apart from the fixture's form, which takes no part here. The account 4100 and cost
  // object 77 given here are what the distribution row must carry.
  const double nota = ImportaMultiCTe(&app, doc, 1, ContaMultiCte{4100, 77, QStringLiteral("Fretes"), QStringLiteral("Compras")});
  EXPECT_EQ(msgs.verify(), QString());
  // A positive number is the posted note's sequence. It is fatal otherwise, because the queries
  // below select by it.
  ASSERT_GT(nota, 0);
  // Exactly one delivery, carrying the same number that the call returned and marked as part of a
  // multiple import.
  EXPECT_EQ((QList<std::pair<double, bool>>{{nota, true}}), fechadas);
  // The columns are joined so that one query checks the whole line. Expected: material 590,
  // quantity 1, converted quantity 1 (factor 1), unit UN, warehouse 3, direct application, CFOP
  // 1353, and the freight value 250.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_MATERIAL || ';' || QUANTIDADE || ';' || QUANTIDADE_CONVERSAO || ';' ||"
                                  " CODIGO_UNIDADE_MEDIDA || ';' || CODIGO_ALMOXARIFADO || ';' || APLICACAO_DIRETA || ';' ||"
                                  " CODIGO_NATUREZA_OPERACAO || ';' || VALOR_MERCADORIA FROM ZORDA_MAT.ITEM_ENTRADA"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(nota)),
            QStringLiteral("590;1;1;UN;3;1;1353;250"));
  // The single account and cost object carry the whole 250 of the line; nothing is split.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPENHO || ';' || CODIGO_OBJETO_CUSTO || ';' || VALOR FROM"
                                  " ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(nota)),
            QStringLiteral("4100;77;250"));
  // Count and sum together: one payable for the full value. A duplicate would give 2 and 500.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ';' || SUM(VALOR) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(nota)),
            QStringLiteral("1;250"));
  // The import leaves no form behind in this variable. The fixture's own form was made with new
  // and is not the one it looks up.
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.getIn(&app), nullptr);
}

// ---- typing in the product grid

class DigitacaoGrade : public DadosMaterial {
 protected:
  // Adds the registrations that typed values are checked against, then resolves the NF-e and stops
  // on item 1. The tests start with 501 on the current row: 10 SC, factor 2.5.
  void SetUp() override {
    DadosMaterial::SetUp();
    // Two entry codes begin with 1, one with 2, and 5102 is an outgoing one, so the lookup's
    // filters on operation and first digit each have something to leave out.
    for (const char* n : {"(1102, 'Compra p/ industrialização', 'E', 'DE')", "(2102, 'Compra p/ industrialização', 'E', 'FE')",
                          "(1403, 'Compra com ST', 'E', 'DE')", "(5102, 'Venda', 'S', 'DE')"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) VALUES %1")
               .arg(QString::fromUtf8(n)));
    // 020 accepts a reduction percentage and 000 refuses it, although both have tax type 1, so the
    // type alone does not decide it.
    for (const char* n : {"('000', 'Tributada integralmente', 1)", "('020', 'Com redução de base', 1)", "('040', 'Isenta', 2)"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO)"
                          " VALUES %1")
               .arg(QString::fromUtf8(n)));
    // '50' is registered for outgoing operations ('S'), so typing it on an entry must be refused
    // as if it did not exist.
    for (const char* n : {"('00', 'Entrada com crédito', 1, 'E')", "('49', 'Outras entradas', 2, 'E')", "('50', 'Saída tributada', 1, 'S')"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, OPERACAO)"
                          " VALUES %1")
               .arg(QString::fromUtf8(n)));
    // The one situation here that carries rates: choosing '50' brings 1.65 and 7.6 to the row.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, ALIQ_PIS_NAO_CUMULATIVO,"
         " ALIQ_COFINS_NAO_CUMULATIVO, CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('50', 'Crédito', 1.65, 7.6, 1, 'E')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, OPERACAO)"
         " VALUES ('70', 'Sem crédito', 2, 'E')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, OPERACAO)"
         " VALUES ('01', 'Saída tributada', 1, 'S')");
    // A storage shipment of 501 to the supplier's entity: outgoing invoice 3301.
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, REMESSA_ARMAZENAGEM) VALUES (7, 'Armazenagem', 1)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (610, 910)");
    // The invoice number 3301 and the sequence 88001 differ on purpose: the user types the number,
    // and the row must store the sequence along with it.
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, CODIGO_CLIENTE,"
         " SEQUENCIAL_CATEGORIA_PEDIDO, DATA_SAIDA) VALUES (88001, 3301, 1, 'I', 610, 7, DATE '2026-11-30')");
    // The shipped product has the same code as the material on row 1, which ties the shipment to
    // that row.
    exec("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO) VALUES (1, 88001, 501)");
    // The category records returns against shipment notes: the grid shows "Nota Remessa".
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    resolve(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    // digita() types into the dataset's current row, so the cursor must stand on item 1 before a
    // test begins.
    ASSERT_TRUE(form->RxMemoryData.locate(QStringLiteral("id_item"), 1));
  }

  // Types into the first row's column of the field: "" when taken, else the refusal's text ("abort"
  // for a silent one).
  QString digita(const char* campo, const QString& texto) {
    auto* grade = form->cxGrid1DBBandedTableView1;
    const int coluna = grade->columnOfField(QString::fromLatin1(campo));
    // A non-fatal check, because the fatal form returns without a value and cannot be used in a
    // function that returns a text.
    EXPECT_GE(coluna, 0) << campo;
    // The grid does not keep the dataset's order, so the current record is translated to its row
    // on screen before typing.
    const int linhaGrade = grade->rowOfRecNo(form->RxMemoryData.recNo());
    try {
      if (!grade->setCellText(linhaGrade, coluna, texto)) return QStringLiteral("not editable");
    } catch (const zorda::ui::EAbort&) {
      // Kept apart from the general case, because a silent abort has no text of its own to
      // compare; its reason, if any, was already shown in a message box.
      return QStringLiteral("abort");
    } catch (const std::exception& e) {
      return zorda::ui::exceptionText(e);
    }
    return QString();
  }
  // Presses a distribution lookup's button and returns the codes its search lists; `escolhe` picks
  // that code (none: the search is cancelled).
  QStringList listaPesquisa(void (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::*botao)(zorda::ui::TComponent*), const QString& escolhe) {
    QStringList codigos;
    zorda::ui::ScriptedMessages msgs;
    // The answer is prepared before the button is pressed: the modal search blocks the press until
    // this function has clicked one of its buttons.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&codigos, escolhe](zorda::ui::TForm& f) {
      auto& p = dynamic_cast<zorda::framework::TF_PesquisaGlobal5&>(f);
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) codigos << p.Query.field(0).asString();
      // Finding the code also puts the search's cursor on it, so OK returns that row. A code that
      // is not listed ends in a cancel, and the returned list shows that it was missing.
      if (escolhe.isEmpty() || !p.Query.locate(p.Query.field(0).fieldName(), escolhe.toDouble()))
        p.B_Cancela->Click();
      else
        p.B_OK->Click();
    });
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = form;
    (tela->*botao)(tela);
    // Also fails when the button did not open the search, in which case the list would be empty
    // for another reason.
    EXPECT_EQ(msgs.verify(), QString());
    return codigos;
  }
  // Drops an edit left open by a refused value. In browse state there is nothing to cancel, and
  // the call is skipped.
  void desfaz() {
    if (form->RxMemoryData.state() != zorda::data::DataSetState::Browse) form->RxMemoryData.cancel();
  }
};

TEST_F(DigitacaoGrade, TypedValuesAreStoredOrRefusedWithTheirMessages) {
  // The cases run in order on the same row, and later ones build on earlier ones: the reduction is
  // taken while ICMS is 020 and refused after 000. Factor 4 gives 10 x 4 = 40, then retyping SC
  // reloads 2.5 and gives 25. The unknown material comes last because it leaves the row without
  // one.
  struct Caso {
    const char* campo;
    const char* digitado;
    const char* mensagem;  // shown in a box ("" none)
    const char* resultado;  // "" taken, else the refusal
    QStringList campos;
    // Empty means that the row must read as it did before the typing, which saves spelling out
    // values the case does not change.
    const char* linha;
  } casos[] = {
      {"CfopPara", "1102", "", "", {"CfopPara"}, "CfopPara=1102"},
      // Beginning with 2 against a 5102: the origin's message comes first.
      {"CfopPara", "2102", "", " - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada "
                               "para utilização Dentro do Estado! Por favor, verifique!", {"CfopPara"}, "CfopPara=1102"},
      {"CfopPara", "1999", "CFOP Inválido, ou não cadastrado!", "abort", {"CfopPara"}, "CfopPara=1102"},
      {"IcmsPara", "999", "ICMS inválido.", "abort", {"IcmsPara"}, ""},
      {"IcmsPara", "020", "", "", {"IcmsPara"}, "IcmsPara=020"},
      {"ReducaoIcms", "10", "", "", {"ReducaoIcms"}, "ReducaoIcms=10"},
      {"IcmsPara", "000", "", "", {"IcmsPara"}, "IcmsPara=000"},
      {"ReducaoIcms", "5", "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!", "", {"ReducaoIcms"},
       "ReducaoIcms=null"},
      {"IpiPara", "50", "IPI inválido.", "abort", {"IpiPara"}, ""},
      {"IpiPara", "49", "", "", {"IpiPara"}, "IpiPara=49"},
      {"CofinsPara", "01", "PIS/Cofins inválido.", "abort", {"CofinsPara"}, ""},
      {"CofinsPara", "50", "", "", {"CofinsPara", "AliquotaPis", "AliquotaCofins"}, "CofinsPara=50|AliquotaPis=1,65|AliquotaCofins=7,6"},
      {"UnidadeMaterial", "UN", "Unidade de Medida não cadastrada para este material!", "abort", {"UnidadeMaterial"},
       "UnidadeMaterial=SC"},
      {"FatorConversao", "4", "", "", {"FatorConversao", "QuantidadeCompra", "QuantidadeConvertida"},
       "FatorConversao=4|QuantidadeCompra=10|QuantidadeConvertida=40"},
      {"UnidadeMaterial", "SC", "", "", {"UnidadeMaterial", "FatorConversao", "QuantidadeConvertida"},
       "UnidadeMaterial=SC|FatorConversao=2,5|QuantidadeConvertida=25"},
      {"NotaRemessa", "77", "Nota Remessa inválido ou não localizada.", "abort", {"NotaRemessa", "SequencialNotaSaida"},
       "NotaRemessa=null|SequencialNotaSaida=null"},
      {"NotaRemessa", "3301", "", "", {"NotaRemessa", "SequencialNotaSaida"}, "NotaRemessa=3301|SequencialNotaSaida=88001"},
      {"ProdutoPara", "502", "", "", {"ProdutoPara", "DescricaoProdutoPara", "UnidadeMaterial", "CodigoAlmoxarifado"},
       "ProdutoPara=502|DescricaoProdutoPara=Embalagem vácuo|UnidadeMaterial=UN|CodigoAlmoxarifado=3"},
      {"ProdutoPara", "999", "", "Material não existe ou está bloqueado!", {"ProdutoPara", "DescricaoProdutoPara"},
       "ProdutoPara=null|DescricaoProdutoPara=null"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
    zorda::ui::ScriptedMessages msgs;
    if (*c.mensagem) msgs.expectMessage(QString::fromUtf8(c.mensagem));
    // Read before typing, as the yardstick for the cases without an expected row.
    const QString antes = linha(1, c.campos);
    EXPECT_EQ(digita(c.campo, QString::fromUtf8(c.digitado)), QString::fromUtf8(c.resultado));
    // Any open edit is cancelled before the row is read, so a value counts as taken only if it was
    // really posted.
    desfaz();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(linha(1, c.campos), *c.linha ? QString::fromUtf8(c.linha) : antes);
  }
}

TEST_F(DigitacaoGrade, TheTaxSituationSwitchesItsRateColumns) {
  auto* grade = form->cxGrid1DBBandedTableView1;
  zorda::ui::ScriptedMessages msgs;
  // An NF-e keeps its rates as the document gives them.
  EXPECT_EQ(digita("IcmsPara", QStringLiteral("000")), QString());
  EXPECT_TRUE(grade->columnReadOnly(QStringLiteral("AliquotaIcms")));
  EXPECT_EQ(digita("AliquotaIcms", QStringLiteral("12")), QStringLiteral("not editable"));
  // PIS/COFINS rates are freed by the category's permission.
  form->permiteAlterarAliqPISCOFINS = true;
  EXPECT_EQ(digita("CofinsPara", QStringLiteral("70")), QString());
  EXPECT_FALSE(grade->columnReadOnly(QStringLiteral("AliquotaPis")));
  EXPECT_EQ(digita("AliquotaPis", QStringLiteral("0,65")), QString());
  EXPECT_EQ(linha(1, {"AliquotaPis"}), "AliquotaPis=0,65");
  // The cell pads the number to two whole digits and four decimals, while the dataset still holds
  // 0,65.
  EXPECT_EQ(grade->rowText(grade->rowOfRecNo(form->RxMemoryData.recNo()), grade->columnOfField(QStringLiteral("AliquotaPis"))),
            QStringLiteral("00,6500"));
  form->permiteAlterarAliqPISCOFINS = false;
  EXPECT_EQ(digita("CofinsPara", QStringLiteral("50")), QString());
  EXPECT_TRUE(grade->columnReadOnly(QStringLiteral("AliquotaCofins")));
  // A reduction without an ICMS situation.
  EXPECT_EQ(digita("IcmsPara", QString()), QString());
  msgs.expectMessage(QStringLiteral("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"));
  // Attended, the refusal is a message box and no exception, so the typing itself reports nothing;
  // the focus moves to the ICMS column to be filled first.
  EXPECT_EQ(digita("ReducaoIcms", QStringLiteral("3")), QString());
  EXPECT_EQ(grade->SelectedIndex(), grade->columnOfField(QStringLiteral("IcmsPara")));
  EXPECT_EQ(msgs.verify(), QString());
  // Unattended, the refusal stops the import with its text.
  form->ImportacaoMultiCTe = true;
  EXPECT_EQ(digita("ReducaoIcms", QStringLiteral("3")),
            QStringLiteral("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"));
}

TEST_F(DigitacaoGrade, ButtonsAndF3WriteTheLookupsAnswer) {
  auto* grade = form->cxGrid1DBBandedTableView1;
  using zorda::framework::TF_PesquisaGlobal5;
  zorda::ui::ScriptedMessages msgs;
  QString lista;
  // The material button: the word typed finds one material, which the row takes with its data.
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](zorda::ui::TForm& f) {
    auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
    EXPECT_EQ(p.ComboBox2->Text(), QStringLiteral("Contendo"));
    // The search opens in "contains" mode, so one word from the middle of the name is enough. OK
    // is never pressed: with a single match, locating it already answers the search.
    p.Word_Search->setText(QStringLiteral("vácuo"));
    p.B_Localiza->Click();
  });
  // Taken before the click, because changing the material can move the item to another row of the
  // grid.
  const int linhaItem = grade->rowOfRecNo(form->RxMemoryData.recNo());  // the rows show by material
  grade->clickCellButton(linhaItem, grade->columnOfField(QStringLiteral("ProdutoPara")));
  EXPECT_EQ(linha(1, {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado"}),
            "ProdutoPara=502|DescricaoProdutoPara=Embalagem vácuo|CodigoAlmoxarifado=3");
  // F3 on the CFOP column of a 5102 item: the list holds only entry CFOPs beginning with 1.
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](zorda::ui::TForm& f) {
    auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
    // Copied out while the search is open; the text is checked after the form has closed.
    lista = p.Query.sql().text();
    EXPECT_EQ(p.Query.recordCount(), 2);  // 1102 and 1403
    p.B_Cancela->Click();
  });
  ASSERT_TRUE(form->RxMemoryData.locate(QStringLiteral("id_item"), 1));
  // 0 means that the key was used up by opening the search; a key that nobody handles comes back
  // unchanged, as in the checks below.
  EXPECT_EQ(grade->pressCellKey(grade->rowOfRecNo(form->RxMemoryData.recNo()), grade->columnOfField(QStringLiteral("CfopPara")),
                                zorda::ui::VK_F3),
            0);
  EXPECT_TRUE(lista.contains(QStringLiteral("BETWEEN 1000 AND 1999"))) << lista.toStdString();
  // F3 on a column without a button does nothing.
  EXPECT_EQ(grade->pressCellKey(0, grade->columnOfField(QStringLiteral("ProdutoQtde")), zorda::ui::VK_F3), int(zorda::ui::VK_F3));
  EXPECT_EQ(msgs.verify(), QString());
  // Under the automatic rules the tax buttons abort silently and F3 is left alone.
  form->vImpostoEntradaAutomatico = true;
  // No search is scripted here, so one opening would be reported by the last verify.
  EXPECT_THROW(form->cxGrid1DBBandedTableView1CellButtonClick(grade->columnOfField(QStringLiteral("IcmsPara"))),
               zorda::ui::EAbort);
  EXPECT_EQ(grade->pressCellKey(0, grade->columnOfField(QStringLiteral("IcmsPara")), zorda::ui::VK_F3), int(zorda::ui::VK_F3));
  EXPECT_EQ(msgs.verify(), QString());
}

// The distribution grid's account and cost-object buttons: the accounts the material's group allows
// and the user's active cost objects, narrowed to the account's own when it has several.
TEST_F(DigitacaoGrade, DistributionLookupsOfAccountsAndCostObjects) {
  using zorda::framework::TF_PesquisaGlobal5;
  // Puts 502 in group 3 of family 7, from which the allowed accounts are taken.
  exec("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_FAMILIA = 7, CODIGO_GRUPO = 3 WHERE CODIGO_MATERIAL = 502");
  exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (7, 3, 'Embalagens')");
  exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
  exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'Receitas', 'R')");
  // Each account but 320 misses one condition: 321 is not linked to the group, 322 belongs to a
  // revenue group, and 323 is inactive.
  for (const char* e : {"(320, 'Embalagens de produção', 1, 1)", "(321, 'Material de limpeza', 1, 1)", "(322, 'Venda de sucata', 2, 1)",
                        "(323, 'Embalagens antigas', 1, 0)"})
    exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO) VALUES %1").arg(QString::fromUtf8(e)));
  for (int conta : {320, 322, 323})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO) VALUES (7, 3, %1)").arg(conta));
  // Cost objects are tied to the accounting code 5, not directly to account 320, so this row is
  // the bridge that the narrowing below goes through.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, DESCRICAO) VALUES (5, 320, 1, 'Embalagens de produção')");
  for (const char* o : {"(80, 'Abate', 1)", "(81, 'Desossa', 1)", "(82, 'Expedição', 1)", "(83, 'Câmara antiga', 0)"})
    exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES %1").arg(QString::fromUtf8(o)));
  // USER is the session's own database user, so the employee matches whichever user the tests
  // connect as.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', USER)");
  // Object 82 is active but not the user's, and 83 is the user's but inactive; only 80 and 81 pass
  // both conditions.
  for (int o : {80, 81, 83})
    exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (%1, 1)").arg(o));

  ASSERT_TRUE(form->RxMemoryData.locate(QStringLiteral("ProdutoPara"), 502));
  // Adds the distribution row that the lookups write their answer into, under the product row just
  // located.
  form->BIncluirDistribuicao->Click();
  using F = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
  // No account of its own: the group's linked accounts of expense groups that are active.
  EXPECT_EQ(listaPesquisa(&F::cxGrid5DBCodigoContaContabilPropertiesButtonClick, QString()), QStringList{QStringLiteral("320")});
  // The group's own account replaces the linked ones: 321 is listed although no link was
  // registered for it, and 320 drops out.
  exec("UPDATE ZORDA_MAT.GRUPO SET CODIGO_EMPENHO = 321");
  EXPECT_EQ(listaPesquisa(&F::cxGrid5DBCodigoContaContabilPropertiesButtonClick, QString()), QStringList{QStringLiteral("321")});
  // With every consumption account allowed, links no longer matter, yet the revenue account 322
  // and the inactive 323 still stay out.
  exec("UPDATE ZORDA_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1");
  EXPECT_EQ(listaPesquisa(&F::cxGrid5DBCodigoContaContabilPropertiesButtonClick, QStringLiteral("320")),
            (QStringList{QStringLiteral("320"), QStringLiteral("321")}));
  const auto& d = form->RxMDistribuicaoCusto;
  EXPECT_EQ(d.fieldByName(QStringLiteral("CodigoContaContabil")).asString(), QStringLiteral("320"));
  EXPECT_EQ(d.fieldByName(QStringLiteral("ContaContabil")).asString(), QStringLiteral("Embalagens de produção"));
  // The user's active cost objects; an account with a single object of its own narrows nothing.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (5, 81)");
  EXPECT_EQ(listaPesquisa(&F::cxGrid5DBCodObjetoCustoPropertiesButtonClick, QString()), (QStringList{QStringLiteral("80"), QStringLiteral("81")}));
  // With a second object the account's own list, 81 and 82, takes effect. Crossed with the user's
  // 80 and 81, it leaves 81 alone.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (5, 82)");
  EXPECT_EQ(listaPesquisa(&F::cxGrid5DBCodObjetoCustoPropertiesButtonClick, QStringLiteral("81")), QStringList{QStringLiteral("81")});
  EXPECT_EQ(d.fieldByName(QStringLiteral("CodigoObjetoCusto")).asString(), QStringLiteral("81"));
  EXPECT_EQ(d.fieldByName(QStringLiteral("ObjetoCusto")).asString(), QStringLiteral("Desossa"));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs its application object before any widget exists, and the fixtures build forms, so it
  // is made before the tests run and lives until they end.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
