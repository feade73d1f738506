// The inbound item editor: opened from "I&tens" on a new or an existing item, the value panel's
// computations as the user leaves each edit (goods value rounded halves away, the discount against
// the gross value, the unit price from the goods value, the stock quantity by the purchase unit's
// factor), a closed invoice read only, and the rounding helpers.
#include "inboundtest.h"
#include "platform/engine/exact.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QApplication>

namespace {

using zorda::data::Field;

class ItemEditorTest : public InboundTest {
 public:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('SC', 'Saco')");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('FD', 'Fardo')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL)"
         " VALUES (7, 'Sal mineral', 'KG', 1, 'M')");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (7, 'SC', 25, 1)");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, 7, 1)");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (1102, 'Compra', 'E')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, '0')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '0')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
  }
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  Field& f(const char* nome) { return editor()->Q_Item_Entrada.fieldByName(QLatin1String(nome)); }
  void abre(const QStringList& nota = {}) {
    InboundTest::nota(80, nota);
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
         " CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL) VALUES (801, 80, 7, 1, 'SC',"
         " 2, 50, 100, 100)");
    abreLista();
    posiciona(80);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
  }
  // Types a value into an edit the way a user does: enter, the field changed, leave.
  void digita(TDBEdit* e, double valor) {
    e->OnEnter(e);
    e->Field()->setAsFloat(valor);
    e->OnExit(e);
  }
};

}  // namespace

TEST_F(ItemEditorTest, RedondaValoresRoundsHalfToEven) {
  EXPECT_DOUBLE_EQ(RedondaValores(2, 0.125), 0.12);
  EXPECT_DOUBLE_EQ(RedondaValores(2, 0.135), 0.14);
  EXPECT_DOUBLE_EQ(RedondaValores(2, 10.004), 10.0);
}

// A percent off prices whose double lies beside their decimal: the goods value and the item total are
// the decimals (4.35 less 10 % is 3.915, where double gave 3.9149999999999996 and the column 3.91);
// a quantity of 1.5 takes the rounded decimal product.
TEST_F(ItemEditorTest, APercentOffLeavesTheExactGoodsValue) {
  abre();
  ScriptedMessages script;
  bool visto = false;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    visto = true;
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    const struct {
      double preco, mercadoria;
    } casos[] = {{0.57, 0.513}, {1.13, 1.017}, {1.14, 1.026}, {2.01, 1.809}, {4.35, 3.915}, {1000.10, 900.09}};
    digita(e->DBEdit13, 1);
    for (const auto& c : casos) {
      digita(e->DBEdit12, 0);
      digita(e->DBEdit3, c.preco);
      digita(e->DBEdit12, 10);
      EXPECT_EQ(f("VALOR_MERCADORIA").asFloat(), c.mercadoria) << c.preco;
      EXPECT_EQ(f("VALOR_TOTAL").asFloat(), c.mercadoria) << c.preco;
    }
    // The gross value is the decimal product rounded by the database: 1.5 × 1.13 is 1.695, so 1.70.
    digita(e->DBEdit12, 0);
    digita(e->DBEdit13, 1.5);
    const struct {
      double preco, bruto;
    } brutos[] = {{1.13, 1.70}, {2.01, 3.02}, {4.35, 6.53}};
    for (const auto& c : brutos) {
      digita(e->DBEdit3, c.preco);
      EXPECT_EQ(f("VALOR_MERCADORIA").asFloat(), c.bruto) << c.preco;
    }
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_ModificaItem->Click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, TheValuePanelFollowsTheTypedValues) {
  abre();
  ScriptedMessages script;
  bool visto = false;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    visto = true;
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Detalhes Item Entrada"));
    EXPECT_TRUE(e->B_Grava->isEnabled());
    // Quantity 1 at 0.125: the gross value rounds halves away (0.13); 10 % off leaves 0.117 unrounded.
    digita(e->DBEdit13, 1);
    digita(e->DBEdit3, 0.125);
    EXPECT_DOUBLE_EQ(f("VALOR_MERCADORIA").asFloat(), 0.13);
    digita(e->DBEdit12, 10);
    EXPECT_DOUBLE_EQ(f("VALOR_MERCADORIA").asFloat(), 0.117);
    EXPECT_DOUBLE_EQ(f("VALOR_TOTAL").asFloat(), 0.117);
    // The stock quantity by the purchase unit's factor: 3 sacks of 25 kg.
    digita(e->DBEdit13, 3);
    EXPECT_DOUBLE_EQ(f("QUANTIDADE_UND").asFloat(), 75);
    // A discount equal to the gross value passes; one cent more is refused and reset.
    digita(e->DBEdit12, 0);
    digita(e->DBEdit3, 10);
    digita(e->DBEdit17, 30);
    EXPECT_DOUBLE_EQ(f("VALOR_MERCADORIA").asFloat(), 0);
    EXPECT_DOUBLE_EQ(f("VALOR_DESCONTO_ITEM").asFloat(), 30);
    script.expectMessage(QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."));
    digita(e->DBEdit17, 30.01);
    EXPECT_DOUBLE_EQ(f("VALOR_DESCONTO_ITEM").asFloat(), 0);
    EXPECT_DOUBLE_EQ(f("VALOR_MERCADORIA").asFloat(), 30);
    // A goods value typed with no unit price gives the price; a typed price is kept.
    digita(e->DBEdit3, 0);
    digita(e->DBEdit14, 45);
    EXPECT_DOUBLE_EQ(f("VALOR_UNITARIO_ITEM").asFloat(), 15);
    digita(e->DBEdit14, 60);
    EXPECT_DOUBLE_EQ(f("VALOR_UNITARIO_ITEM").asFloat(), 15);
    // Boxes change nothing else.
    digita(e->DBEdit19, 9);
    EXPECT_DOUBLE_EQ(f("VALOR_MERCADORIA").asFloat(), 60);
    // The price found from a goods value over the quantity (and the percent off), to the six places
    // the item keeps, on the decimals.
    const struct {
      double quantidade, percentual, mercadoria;
      const char* unitario;
    } unitarios[] = {{3, 0, 1.13, "0.376667"},
                     {0.0016, 0, 0.57, "356.25"},
                     {3, 12.5, 1000.10, "380.990476"},
                     {8, 12.5, 4.35, "0.621429"},
                     {2, 50, 2.01, "2.01"}};
    for (const auto& c : unitarios) {
      digita(e->DBEdit3, 0);
      digita(e->DBEdit13, c.quantidade);
      digita(e->DBEdit12, c.percentual);
      digita(e->DBEdit14, c.mercadoria);
      EXPECT_EQ(ora::Exact::fromNumber(f("VALOR_UNITARIO_ITEM").asFloat()).toString(), QLatin1String(c.unitario))
          << c.mercadoria << " / " << c.quantidade << " less " << c.percentual;
    }
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_ModificaItem->Click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, AClosedInvoiceOpensReadOnlyAndLeavesWithoutAsking) {
  abre({QStringLiteral("SITUACAO='F'")});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    EXPECT_FALSE(item()->B_Novo->isEnabled());
    EXPECT_FALSE(item()->B_Grava->isEnabled());
    item()->B_Sair->Click();
  });
  editor()->b_ModificaItem->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_MERCADORIA FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 801")),
            QStringLiteral("100"));
}

TEST_F(ItemEditorTest, ANewItemIsAddedThroughTheEditor) {
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    f("CODIGO_MATERIAL").setAsFloat(7);
    f("CODIGO_ALMOXARIFADO").setAsFloat(1);
    f("CODIGO_UNIDADE_MEDIDA").setAsString(QStringLiteral("SC"));
    f("UNIDADE_ENTRADA").setAsString(QStringLiteral("KG"));
    f("CODIGO_NATUREZA_OPERACAO").setAsFloat(1102);
    f("CODIGO_SITUACAO_TRIBUTARIA").setAsString(QStringLiteral("090"));
    f("SITUACAO_TRIBUTARIA_IPI").setAsString(QStringLiteral("03"));
    // A new item takes PIS/COFINS situation 70.
    EXPECT_EQ(f("SITUACAO_TRIBUTARIA_PIS").asString(), QStringLiteral("70"));
    digita(e->DBEdit13, 4);
    digita(e->DBEdit3, 20);
    e->B_Grava->Click();
  });
  editor()->b_AdicionaItem->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || MAX(QUANTIDADE_UND) || '/' || MAX(VALOR_MERCADORIA) FROM ZORDA_MAT.ITEM_ENTRADA"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = 80 AND SEQUENCIAL_ITEM_ENTRADA <> 801")),
            QStringLiteral("1/100/80"));
}

TEST_F(ItemEditorTest, TheMaterialCodeFillsTheItem) {
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    // An unknown code is refused.
    f("CODIGO_MATERIAL").setAsFloat(99);
    script.expectMessage(QStringLiteral("Código Informado não é um material cadastrado!"));
    EXPECT_THROW(e->DBEdit1Exit(e->DBEdit1), zorda::ui::EAbort);
    // A known one: its name and stock unit, its default purchase unit, its warehouse in the company.
    f("CODIGO_MATERIAL").setAsFloat(7);
    e->DBEdit1->setText(QStringLiteral("7"));
    e->DBEdit1Exit(e->DBEdit1);
    EXPECT_EQ(f("NOME_MATERIAL").asString(), QStringLiteral("Sal mineral"));
    EXPECT_EQ(f("UNIDADE_ENTRADA").asString(), QStringLiteral("KG"));
    EXPECT_EQ(f("CODIGO_UNIDADE_MEDIDA").asString(), QStringLiteral("SC"));
    EXPECT_EQ(f("CODIGO_ALMOXARIFADO").asString(), QStringLiteral("1"));
    EXPECT_EQ(f("NOME_ALMOXARIFADO").asString(), QStringLiteral("Central"));
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_AdicionaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, TheUnitListHoldsTheMaterialsUnitsAndAChosenUnitConverts) {
  exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
       " VALUES (7, 'FD', 10, 0)");
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_EQ(e->DBLookupComboBox1->Items(), QStringList({QStringLiteral("Fardo"), QStringLiteral("Saco")}));
    EXPECT_EQ(e->DBLookupComboBox1->Text(), QStringLiteral("Saco"));
    // Two sacks of 25 kg; a bale of 10 kg each turns the same two into 20 kg.
    digita(e->DBEdit13, 2);
    EXPECT_DOUBLE_EQ(f("QUANTIDADE_UND").asFloat(), 50);
    e->DBLookupComboBox1->setKeyValue(QStringLiteral("FD"));
    EXPECT_EQ(f("CODIGO_UNIDADE_MEDIDA").asString(), QStringLiteral("FD"));
    EXPECT_DOUBLE_EQ(f("QUANTIDADE_UND").asFloat(), 20);
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_ModificaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, AChangedValueWithdrawsTheManualTaxValues) {
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    const auto libera = [&] {
      for (TDBCheckBox* b : {e->chkLiberadoIPI, e->chkLiberadoISS}) b->setChecked(true);
      f("LIBERADO_VALOR_IPI_NFE1").setAsFloat(1);
      f("LIBERADO_VALOR_ISS1").setAsFloat(1);
    };
    // Leaving the price unchanged keeps them; a new price withdraws both.
    libera();
    digita(e->DBEdit3, 50);
    EXPECT_TRUE(e->chkLiberadoIPI->isChecked());
    digita(e->DBEdit3, 60);
    EXPECT_FALSE(e->chkLiberadoIPI->isChecked());
    EXPECT_FALSE(e->chkLiberadoISS->isChecked());
    EXPECT_DOUBLE_EQ(f("LIBERADO_VALOR_IPI_NFE1").asFloat(), 0);
    // The IPI value withdraws the IPI but leaves the ISS.
    libera();
    digita(e->DBEdit15, 5);
    EXPECT_FALSE(e->chkLiberadoIPI->isChecked());
    EXPECT_TRUE(e->chkLiberadoISS->isChecked());
    // The boxes never do.
    libera();
    digita(e->DBEdit19, 3);
    EXPECT_TRUE(e->chkLiberadoIPI->isChecked());
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_ModificaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, TheCodeLineRules) {
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, CODIGO_GRUPO,"
       " CODIGO_FAMILIA) VALUES (8, 'Linguiça', 'KG', 1, 'P', 3, 4)");
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, APLICACAO_DIRETA)"
       " VALUES (9, 'Frete de ração', 'KG', 1, 'M', 1)");
  exec("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL,"
       " CODIGO_MATERIAL_FORNECEDOR) VALUES (1, 10, 9, 'FR-01')");
  exec("INSERT INTO ZORDA_FRO.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CODIGO_GRUPO_COMBUSTIVEL, CODIGO_FAMILIA_COMBUSTIVEL) VALUES (1, 3, 4)");
  abre();
  editor()->vRealizaApontamentoRetornoNotaRemessa = 1;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->pnlNotaSaida->isVisibleTo(e));
    // A plain material follows its flag: 7 has none, so the box stays free.
    EXPECT_TRUE(e->cbTipoAplicacao->isEnabled());
    EXPECT_FALSE(e->MaterialFamiliaCombustivel());
    // A remittance invoice must exist for the supplier and the material.
    f("NOTA_REMESSA").setAsString(QStringLiteral("555"));
    script.expectMessage(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."));
    EXPECT_THROW(e->edtNotaRemessaExit(e->edtNotaRemessa), zorda::ui::EAbort);
    EXPECT_TRUE(f("SEQUENCIAL_NOTA_SAIDA").isNull());
    f("NOTA_REMESSA").clear();
    e->edtNotaRemessaExit(e->edtNotaRemessa);
    // No reception of the invoice: nothing to compare.
    EXPECT_TRUE(e->ValidaNotaAlmoxarifado());
    // A product is never direct application.
    f("CODIGO_MATERIAL").setAsFloat(8);
    EXPECT_TRUE(e->MaterialFamiliaCombustivel());
    e->cbTipoAplicacao->setChecked(true);
    script.expectMessage(QStringLiteral("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
                                        "Direta somente é permitido para Material e Serviço. Por favor verifique."));
    EXPECT_THROW(e->VerificaAplicacaoDireta(), zorda::ui::EAbort);
    EXPECT_FALSE(e->cbTipoAplicacao->isChecked());
    // The supplier's own code: unknown, then the supplier's code of material 9, which is direct
    // application by its own flag.
    e->Edit1->setText(QStringLiteral("XX"));
    script.expectMessage(QStringLiteral("Código Material Fornecedor não Cadastrado !"));
    e->Edit1Exit(e->Edit1);
    e->Edit1->setText(QStringLiteral("FR-01"));
    e->Edit1Exit(e->Edit1);
    EXPECT_EQ(f("CODIGO_MATERIAL").asString(), QStringLiteral("9"));
    EXPECT_EQ(f("NOME_MATERIAL").asString(), QStringLiteral("Frete de ração"));
    e->VerificaAplicacaoDireta();
    EXPECT_DOUBLE_EQ(f("APLICACAO_DIRETA").asFloat(), 1);
    EXPECT_FALSE(e->cbTipoAplicacao->isEnabled());
    e->MainTable->cancel();
    e->Close();
  });
  // The supplier's code goes to a new item (an existing one keeps its material).
  editor()->b_AdicionaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, TheReceptionWarehouseMustBeTheItems) {
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (2, 'Câmara fria', 1)");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE) VALUES (1, 1, 80, '1')");
  exec("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)"
       " VALUES (1, 1, 7, 1)");
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->ValidaNotaAlmoxarifado());
    f("CODIGO_ALMOXARIFADO").setAsFloat(2);
    script.expectMessage(QStringLiteral("O Almoxarifado: 2 - Central está Divergente do Almoxarifado 1 - Central Informado nos Itens da Nota: 80 "
                                        "Série: 1 Emitida Dia: %1 Por Favor, Verifique o Almoxarifado!")
                             .arg(QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_THROW(e->ValidaNotaAlmoxarifado(), zorda::ui::EAbort);
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_ModificaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, AForeignPartnersItemHasNoTaxGroupAndAnIvaCompanyNoCreditBoxes) {
  // The invoice's country as the list reads it.
  exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (2, '600', 'Paraguai')");
  exec("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 2");
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    EXPECT_FALSE(item()->GroupBoxTributacao->isVisibleTo(item()));
    EXPECT_TRUE(item()->chkCreditaICMS->isVisibleTo(item()));
    item()->MainTable->cancel();
    item()->Close();
  });
  editor()->b_ModificaItem->Click();
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
  lista->Q_ConfigZorda.close();
  lista->Q_ConfigZorda.open();
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    EXPECT_TRUE(item()->GroupBoxTributacao->isVisibleTo(item()));
    EXPECT_FALSE(item()->chkCreditaICMS->isVisibleTo(item()));
    item()->MainTable->cancel();
    item()->Close();
  });
  editor()->b_ModificaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, AnotherLowerTabSavesANewItemFirst) {
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    f("CODIGO_MATERIAL").setAsFloat(7);
    f("CODIGO_ALMOXARIFADO").setAsFloat(1);
    f("CODIGO_UNIDADE_MEDIDA").setAsString(QStringLiteral("SC"));
    f("CODIGO_NATUREZA_OPERACAO").setAsFloat(1102);
    f("CODIGO_SITUACAO_TRIBUTARIA").setAsString(QStringLiteral("090"));
    f("SITUACAO_TRIBUTARIA_IPI").setAsString(QStringLiteral("03"));
    digita(e->DBEdit13, 1);
    digita(e->DBEdit3, 10);
    e->PageControl1Change(e->PageControl1);
    EXPECT_EQ(e->MainTable->state(), zorda::data::DataSetState::Edit);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80")), QStringLiteral("2"));
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_AdicionaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ItemEditorTest, AZeroStockQuantityIsRefusedWithThePurchaseQuantityFocused) {
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    f("CODIGO_MATERIAL").setAsFloat(7);
    f("CODIGO_ALMOXARIFADO").setAsFloat(1);
    f("CODIGO_UNIDADE_MEDIDA").setAsString(QStringLiteral("SC"));
    f("CODIGO_NATUREZA_OPERACAO").setAsFloat(1102);
    f("CODIGO_SITUACAO_TRIBUTARIA").setAsString(QStringLiteral("090"));
    f("SITUACAO_TRIBUTARIA_IPI").setAsString(QStringLiteral("03"));
    e->DBEdit3->setFocus();
    script.expectMessage(QStringLiteral("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
                                        "conversão(Cadastro do Material) da unidade de medida informada!"));
    EXPECT_THROW(e->B_Grava->Click(), zorda::ui::EAbort);
    EXPECT_EQ(e->ActiveControl(), e->DBEdit13);
    EXPECT_TRUE(e->isVisible());
    e->MainTable->cancel();
    e->Close();
  });
  editor()->b_AdicionaItem->Click();
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
