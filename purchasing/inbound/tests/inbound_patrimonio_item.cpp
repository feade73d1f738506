// The item editor's fixed assets and CIAP: the tab's layout by the category's operation, the next
// asset code and a code another item holds, the assets made by GerarBem, the CIAP instalments of an
// acquisition (48 of credit / 48) and of a transfer (12, edited one by one, their sum checked to 4
// decimals), the unit credit against the unit price, unticking "Gerar CIAP", the assets handed to the
// locations' cost objects at close, the model lookup without a brand, and the assets a new item typed
// on the tab gets from the database once it is saved with them.
#include "inboundtest.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/engine/exact.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QApplication>
#include <vector>
#include <functional>

namespace {

using zorda::data::DataSetState;
using zorda::framework::F_PesquisaGlobal2;

class PatrimonioItemTest : public InboundTest {
 public:
  void SetUp() override {
    InboundTest::SetUp();
    F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, UTILIZA_LOTE_VALIDADE)"
         " VALUES (8, 'Balança rodoviária', 'UN', 1, 'M', 'N')");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, 8, 1)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (8, 'UN', 1, 1)");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (1551, 'Compra de ativo', 'E')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1551, '0')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1551, '0')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO) VALUES (5, 'Máquinas', 1, 10)");
    exec("INSERT INTO ZORDA_FIS.MARCA_BEM (ID_MARCA_BEM, CODIGO_MARCA_BEM, DESCRICAO) VALUES (61, 'TOL', 'Toledo')");
    exec("INSERT INTO ZORDA_FIS.MARCA_BEM (ID_MARCA_BEM, CODIGO_MARCA_BEM, DESCRICAO) VALUES (62, 'FIL', 'Filizola')");
    exec("INSERT INTO ZORDA_FIS.MODELO_BEM (ID_MODELO_BEM, ID_MARCA_BEM, CODIGO_MODELO_BEM, DESCRICAO) VALUES (71, 61, 'T80', 'Toledo 80 t')");
    exec("INSERT INTO ZORDA_FIS.MODELO_BEM (ID_MODELO_BEM, ID_MARCA_BEM, CODIGO_MODELO_BEM, DESCRICAO) VALUES (72, 62, 'F60', 'Filizola 60 t')");
    for (int oc : {5001, 5002, 5003})
      exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (%1, 'Setor %1', 1)").arg(oc));
    categoria(31, "Compra de ativo", {QStringLiteral("CONTROLE_PATRIMONIAL=1"), QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL='A'")});
    categoria(32, "Transferência de ativo", {QStringLiteral("CONTROLE_PATRIMONIAL=1"), QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL='T'")});
    categoria(33, "Reforma de ativo", {QStringLiteral("CONTROLE_PATRIMONIAL=1"), QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL='R'")});
  }
  void TearDown() override {
    if (auto* p = F_PesquisaGlobal2.get()) {
      F_PesquisaGlobal2 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  // Invoice `seq` of category `categoria` with item seq*10+1 of `quantidade` units at 1000 each;
  // other item columns as "COLUMN=value".
  void notaComItem(int seq, int categoriaNota, int quantidade, const QStringList& colunas = {}) {
    nota(seq, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=%1").arg(categoriaNota), QStringLiteral("TOTAL_PRODUTOS=%1").arg(quantidade * 1000),
               QStringLiteral("VALOR_TOTAL=%1").arg(quantidade * 1000)});
    QString cols = QStringLiteral(
        "SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA,"
        " QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO,"
        " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS");
    QString vals = QStringLiteral("%1, %2, 8, 1, 'UN', 'UN', %3, %3, 1000, %4, %4, 1000, 1551, '090', '03', '70', '70'")
                       .arg(seq * 10 + 1).arg(seq).arg(quantidade).arg(quantidade * 1000);
    for (const QString& par : colunas) {
      const int eq = int(par.indexOf(u'='));
      cols += QStringLiteral(", ") + par.left(eq);
      vals += QStringLiteral(", ") + par.mid(eq + 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (%1) VALUES (%2)").arg(cols, vals));
  }
  // The editor open on the invoice's item while `dentro` runs, then closed as the user closes it
  // without saving (unless `fecha` is false).
  void noEditor(int seq, const std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&)>& dentro, bool fecha = true) {
    if (!lista) abreLista();
    posiciona(seq);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
    ScriptedMessages script;
    bool visto = false;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      visto = true;
      dentro(*item());
      if (fecha) {
        TF_Nota_Entrada_Detalhe_Item_Novo& e = *item();
        if (e.MainTable->state() != DataSetState::Browse) e.MainTable->cancel();
        e.MainTable->cancelUpdates();
        // Quantities not all handed to cost objects: the user goes on.
        if (e.TabSheet1->TabVisible() && e.tsObjetoCusto->TabVisible() &&
            e.qtde_objeto.toDouble() != e.MainTable->fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).asFloat())
          script.expectMessage(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                                              "quantidade Compra do Item da Nota! Deseja continuar?"),
                               mrYes);
        e.Close();
      }
    });
    guarda = &script;
    editor()->b_ModificaItem->Click();
    guarda = nullptr;
    EXPECT_TRUE(visto);
    EXPECT_EQ(script.verify(), QString());
  }
  ScriptedMessages& script() { return *guarda; }
  ScriptedMessages* guarda = nullptr;
  // The user on the asset tab's sheet.
  void naAba(TF_Nota_Entrada_Detalhe_Item_Novo& e, TTabSheet* folha) {
    e.PageControl1->setActivePage(e.TabSheet1);
    e.PageControl1Change(e.PageControl1);
    e.pcPatrimonio->setActivePage(folha);
    e.pcPatrimonioChange(e.pcPatrimonio);
  }
  QString bensDoItem(int item) {
    return scalar(QStringLiteral("SELECT LISTAGG(CODIGO_BEM || '@' || NVL(TO_CHAR(CODIGO_OBJETO_CUSTO), '-'), ',') WITHIN GROUP (ORDER BY ID_BEM)"
                                 " FROM ZORDA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = %1")
                      .arg(item));
  }
  QString parcelas(int item) {
    // The sum in ten-thousandths, free of the session's decimal character.
    return scalar(QStringLiteral("SELECT COUNT(*) || ':' || SUM(VALOR) * 10000 FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = %1")
                      .arg(item));
  }
};

}  // namespace

TEST_F(PatrimonioItemTest, EachOperationLaysTheTabOut) {
  struct Caso {
    int nota, categoria;
    const char* operacao;
    bool inicial, existente, descricaoLivre, categoriaMarcaModelo, depreciacao, acumulada, agregado, objetoCusto, serieCiap;
    const char* folha;
  };
  const Caso casos[] = {
      {910, 31, "A", true, false, true, true, true, false, true, true, true, "tsSeriePlaca"},
      {920, 32, "T", true, false, true, true, true, true, false, true, true, "tsSeriePlaca"},
      {930, 33, "R", false, true, false, false, false, true, false, false, false, "tsComplemento"},
  };
  for (const Caso& c : casos) notaComItem(c.nota, c.categoria, 1, {QStringLiteral("ID_CATEGORIA_BEM=5")});
  for (const Caso& c : casos) {
    noEditor(c.nota, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
      SCOPED_TRACE(c.operacao);
      EXPECT_TRUE(e.TabSheet1->TabVisible());
      EXPECT_EQ(e.vOperacaoControlePatrimonial, QLatin1String(c.operacao));
      EXPECT_EQ(!e.pnlBemInicial->isHidden(), c.inicial);
      EXPECT_EQ(!e.pnlBemExistente->isHidden(), c.existente);
      EXPECT_EQ(!e.DBEdit21->isReadOnly(), c.descricaoLivre);
      EXPECT_EQ(!e.pnlCategoriaMarcaModelo->isHidden(), c.categoriaMarcaModelo);
      EXPECT_EQ(e.tsDepreciacao->TabVisible(), c.depreciacao);
      EXPECT_EQ(!e.DBEdit32->isHidden(), c.acumulada);
      EXPECT_EQ(e.tsAgregado->TabVisible(), c.agregado);
      EXPECT_EQ(e.tsObjetoCusto->TabVisible(), c.objetoCusto);
      EXPECT_EQ(e.pcLocalizacao->ActivePage(), c.objetoCusto ? e.tsObjetoCusto : e.tsLocalGeral);
      EXPECT_EQ(e.tsSeriePlaca->TabVisible(), c.serieCiap);
      EXPECT_EQ(e.tsCiap->TabVisible(), c.serieCiap);
      EXPECT_EQ(!e.DBEdit23->isHidden(), !c.objetoCusto);
      EXPECT_EQ(e.pcPatrimonio->ActivePage()->objectName(), QLatin1String(c.folha));
      // The category's fixed rate locks the useful life and the rate.
      if (c.depreciacao) {
        EXPECT_FALSE(e.DBEdit27->isEnabled());
        EXPECT_FALSE(e.DBEdit31->isEnabled());
      }
    });
  }
  // No asset control: no tab.
  notaComItem(940, 1, 1);
  noEditor(940, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    EXPECT_FALSE(e.TabSheet1->TabVisible());
    EXPECT_TRUE(e.vOperacaoControlePatrimonial.isEmpty());
    EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
  });
}

TEST_F(PatrimonioItemTest, ACategoryBringsItsRateAndAClearedOneTakesTheDepreciationAway) {
  exec("INSERT INTO ZORDA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO) VALUES (6, 'Ferramentas', 1, 20)");
  notaComItem(910, 31, 1, {QStringLiteral("ID_CATEGORIA_BEM=5")});
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    zorda::data::Field& categoria = e.MainTable->fieldByName(QStringLiteral("ID_CATEGORIA_BEM"));
    categoria.setAsFloat(6);
    e.DBEdit22Exit(e.DBEdit22);
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DESC_CATEGORIA")).asString(), QStringLiteral("Ferramentas"));
    EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("TAXA_DEPRECIACAO_BEM")).asFloat(), 20);
    EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VIDA_UTIL_BEM")).asFloat(), 5);
    EXPECT_TRUE(e.tsDepreciacao->TabVisible());
    categoria.clear();
    e.DBEdit22Exit(e.DBEdit22);
    EXPECT_TRUE(e.MainTable->fieldByName(QStringLiteral("DESC_CATEGORIA")).asString().isEmpty());
    EXPECT_FALSE(e.tsDepreciacao->TabVisible());
  });
}

TEST_F(PatrimonioItemTest, TheNextCodeIsProposedAndACodeOfAnotherItemIsRefused) {
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (900, '41', 'Trator', 1, 990)");
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA) VALUES (901, 'FR-37', 'Caminhão da frota', 1)");
  notaComItem(910, 31, 2);
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    naAba(e, e.tsSeriePlaca);
    e.DBEdit34Enter(e.DBEdit34);
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).asString(), QStringLiteral("42"));
    e.MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).setAsString(QStringLiteral("41"));
    script().expectMessage(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"));
    EXPECT_FALSE(zorda::ui::dispatchEvent(&e, [&e] { e.DBEdit34Exit(e.DBEdit34); }));
    // A row just added carries no company of its own yet: the invoice's holds the code too.
    zorda::data::Field& empresa = e.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    const QVariant daNota = empresa.value();
    empresa.clear();
    script().expectMessage(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"));
    EXPECT_FALSE(zorda::ui::dispatchEvent(&e, [&e] { e.DBEdit34Exit(e.DBEdit34); }));
    empresa.setValue(daNota);
    // A free code of a stored item is saved at once.
    e.MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).setAsString(QStringLiteral("50"));
    e.DBEdit34Exit(e.DBEdit34);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_BEM_INICIAL FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 9101")),
              QStringLiteral("50"));
    EXPECT_EQ(e.MainTable->state(), DataSetState::Edit);
  });
}

TEST_F(PatrimonioItemTest, AssetsAreMadeFromAFreeCodeAndFromTheNextCodeWhenHeld) {
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (900, '70', 'Trator', 1, 990)");
  notaComItem(910, 31, 2, {QStringLiteral("DESCRICAO_BEM='Balança'"), QStringLiteral("ID_CATEGORIA_BEM=5"), QStringLiteral("CODIGO_BEM_INICIAL='60'")});
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    EXPECT_EQ(e.codBemNew, QStringLiteral("60"));
    // Free: made from the typed code, one per unit, every time the item is saved new.
    EXPECT_TRUE(e.GerarBem());
    EXPECT_EQ(bensDoItem(9101), QStringLiteral("60@-,61@-"));
    EXPECT_TRUE(e.GerarBem());
    EXPECT_EQ(bensDoItem(9101), QStringLiteral("60@-,61@-"));
    EXPECT_EQ(e.Q_SeriePlaca.recordCount(), 2);
    EXPECT_EQ(e.Q_SeriePlaca.fieldByName(QStringLiteral("CODIGO_BEM")).asString(), QStringLiteral("60"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9101 AND ID_BEM IS NOT NULL")),
              QStringLiteral("2"));
    // Held by another item's asset: the next code after the highest.
    e.codBemNew = QStringLiteral("70");
    EXPECT_TRUE(e.GerarBem());
    EXPECT_EQ(bensDoItem(9101), QStringLiteral("71@-,72@-"));
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).asString(), QStringLiteral("71"));
    // The asset update of a changed item reaches the asset with the initial code.
    e.MainTable->fieldByName(QStringLiteral("DESCRICAO_BEM")).setAsString(QStringLiteral("Balança 80 t"));
    e.atualizaDadosBemPatrimonio();
    EXPECT_EQ(scalar(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIS.BEM WHERE CODIGO_BEM = '71'")), QStringLiteral("Balança 80 t"));
  });
  // No asset data and no CIAP: nothing is made.
  notaComItem(920, 31, 1);
  noEditor(920, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    EXPECT_TRUE(e.GerarBem());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9201")), QStringLiteral("0"));
  });
}

// The depreciation base is the unit cost less the unit credit on their decimals, not rounded: costs
// whose binary difference lies below the decimal one.
TEST_F(PatrimonioItemTest, TheDepreciationBaseIsTheExactDifferenceOfCostAndCredit) {
  struct Caso {
    double custo, credito;
    const char* base;
  };
  const Caso casos[] = {{4.35, 1.13, "3.22"}, {2.00005, 1, "1.00005"}, {0.57, 0.2, "0.37"}, {1000.1, 0.875, "999.225"}};
  notaComItem(920, 31, 1);
  noEditor(920, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    naAba(e, e.tsCiap);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.base);
      e.MainTable->fieldByName(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM")).clear();
      e.MainTable->fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsFloat(c.custo);
      e.DBValorCreditoEnter(e.DBValorCredito);
      e.MainTable->fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).setAsFloat(c.credito);
      e.DBValorCreditoExit(e.DBValorCredito);
      EXPECT_EQ(ora::Exact::fromNumber(e.MainTable->fieldByName(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM")).asFloat()).toString(),
                QLatin1String(c.base));
    }
  });
}

TEST_F(PatrimonioItemTest, AnAcquisitionTakesItsCreditIn48Instalments) {
  notaComItem(910, 31, 1, {QStringLiteral("GERAR_CIAP_BEM=1")});
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    naAba(e, e.tsCiap);
    EXPECT_TRUE(e.cbGerarCIAP->isChecked());
    EXPECT_TRUE(e.cbNumeroParcela->isHidden());
    // The captions go with their controls.
    const auto rotulo = [&e](const char* nome) { return e.pnlCiap->findChild<QWidget*>(QLatin1String(nome)); };
    EXPECT_TRUE(rotulo("lblcbNumeroParcela")->isHidden());
    EXPECT_TRUE(rotulo("lbledtValorParcela")->isHidden());
    EXPECT_TRUE(rotulo("lbldbeValorOriginalCiap")->isHidden());
    EXPECT_FALSE(rotulo("lblDBValorCredito")->isHidden());
    // Nothing generated yet: the check refuses.
    script().expectMessage(QStringLiteral("As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba Patrimônio!"));
    EXPECT_FALSE(e.validaSomaParcelaCIAPBem());
    e.DBValorCreditoEnter(e.DBValorCredito);
    e.MainTable->fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).setAsFloat(100);
    e.DBValorCreditoExit(e.DBValorCredito);
    // The count is 48 without the user's choice, the original credit the credit.
    EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM")).asFloat(), 48);
    EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_ORIGINAL_CIAP_BEM")).asFloat(), 100);
    // The depreciation base is the unit cost less the unit credit.
    EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM")).asFloat(), 900);
    e.bGerarParcelas->Click();
    EXPECT_EQ(parcelas(9101), QStringLiteral("48:1000000"));
    ASSERT_EQ(e.Q_CiapBem.recordCount(), 48);
    e.Q_CiapBem.first();
    EXPECT_DOUBLE_EQ(e.Q_CiapBem.fieldByName(QStringLiteral("VALOR")).asFloat(), 2.0833);
    const QDate entrada = QDate::currentDate();
    EXPECT_EQ(e.Q_CiapBem.fieldByName(QStringLiteral("ANO")).asString() + e.Q_CiapBem.fieldByName(QStringLiteral("MES")).asString(),
              entrada.toString(QStringLiteral("yyyyMM")));
    e.Q_CiapBem.last();
    EXPECT_EQ(e.Q_CiapBem.fieldByName(QStringLiteral("ANO")).asString() + e.Q_CiapBem.fieldByName(QStringLiteral("MES")).asString(),
              entrada.addMonths(47).toString(QStringLiteral("yyyyMM")));
    EXPECT_TRUE(e.DBGridCiap->columnReadOnly(QStringLiteral("VALOR")));
    EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
  });
}

TEST_F(PatrimonioItemTest, ATransferTakes12EditedInstalmentsCheckedToFourDecimals) {
  notaComItem(920, 32, 1, {QStringLiteral("GERAR_CIAP_BEM=1"), QStringLiteral("VALOR_BASE_CIAP_BEM=120")});
  noEditor(920, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    naAba(e, e.tsCiap);
    EXPECT_FALSE(e.cbNumeroParcela->isHidden());
    EXPECT_FALSE(e.DBGridCiap->columnReadOnly(QStringLiteral("VALOR")));
    script().expectMessage(QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!"));
    EXPECT_FALSE(zorda::ui::dispatchEvent(&e, [&e] { e.bGerarParcelas->Click(); }));
    e.cbNumeroParcela->setItemIndex(12);
    EXPECT_EQ(e.edtValorParcela->text(), QStringLiteral("10.000"));
    e.cbNumeroParcelaExit(e.cbNumeroParcela);
    EXPECT_TRUE(e.dbeValorOriginalCiap->isEnabled());
    e.bGerarParcelas->Click();
    EXPECT_EQ(parcelas(9201), QStringLiteral("12:1200000"));
    EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
    // One instalment edited: written at once, and the sum no longer the credit.
    e.Q_CiapBem.first();
    e.Q_CiapBem.edit();
    e.Q_CiapBem.fieldByName(QStringLiteral("VALOR")).setAsFloat(10.0001);
    e.Q_CiapBem.post();
    EXPECT_EQ(parcelas(9201), QStringLiteral("12:1200001"));
    script().expectMessage(QStringLiteral("A Soma das parcelas do CIAP (R$ 120,00) não confere com o valor do Crédito (R$ 120,00). \rPor favor, "
                                          "verifique os valores na aba CIAP dentro da aba Patrimônio!"));
    EXPECT_FALSE(e.validaSomaParcelaCIAPBem());
    // Two edits that even out pass.
    e.Q_CiapBem.first();
    e.Q_CiapBem.next();
    e.Q_CiapBem.edit();
    e.Q_CiapBem.fieldByName(QStringLiteral("VALOR")).setAsFloat(9.9999);
    e.Q_CiapBem.post();
    EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
    // A count that no longer matches the rows.
    e.MainTable->fieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM")).setAsFloat(11);
    script().expectMessage(QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \rPor favor, verifique "
                                          "na aba CIAP dentro da aba Patrimônio!"));
    EXPECT_FALSE(e.validaSomaParcelaCIAPBem());
  });
}

// The instalment value shown for a count is the credit over it cut to the edit's three places from
// the decimals (4.35 in 12 is 0.3625: 0.363; its binary quotient lies below the half and showed
// 0.362), and the instalments made from it carry that value, the last one what is left.
TEST_F(PatrimonioItemTest, TheInstalmentValueIsTheDecimalQuotientOfTheCredit) {
  const struct {
    const char* credito;
    int parcelas;
    const char* mostrado;
    const char* gravado;  // count: first, last instalment in ten-thousandths
  } casos[] = {
      {"0.57", 12, "0.048", "12:480:420"},   {"1.13", 4, "0.283", "4:2830:2810"},
      {"1.14", 8, "0.143", "8:1430:1390"},   {"2.01", 20, "0.101", "20:1010:910"},
      {"4.35", 12, "0.363", "12:3630:3570"}, {"100.10", 40, "2.503", "40:25030:24830"},
  };
  int seq = 930;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.credito);
    ++seq;
    notaComItem(
        seq, 32, 1,
        {QStringLiteral("GERAR_CIAP_BEM=1"), QStringLiteral("VALOR_BASE_CIAP_BEM=") + QLatin1String(c.credito)});
    noEditor(seq, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
      naAba(e, e.tsCiap);
      e.cbNumeroParcela->setItemIndex(c.parcelas);
      EXPECT_EQ(e.edtValorParcela->text(), QLatin1String(c.mostrado));
      e.cbNumeroParcelaExit(e.cbNumeroParcela);
      e.bGerarParcelas->Click();
      EXPECT_EQ(
          scalar(QStringLiteral(
                     "SELECT COUNT(*) || ':' || MIN(CASE WHEN NUMERO_PARCELA = 1 THEN VALOR END) * 10000 || ':' ||"
                     " MIN(CASE WHEN NUMERO_PARCELA = %2 THEN VALOR END) * 10000"
                     " FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = %1")
                     .arg(seq * 10 + 1)
                     .arg(c.parcelas)),
          QLatin1String(c.gravado));
    });
  }
}

TEST_F(PatrimonioItemTest, TheUnitCreditMustStayBelowTheUnitPrice) {
  struct Caso {
    double unitario, credito;
    const char* mensagem;  // null: saved
  };
  const Caso casos[] = {
      {1000, 1000, "ATENÇÃO! O valor ICMS unitário do CIAP 1.000,00 (Aba Patrimônio) deve ser menor que o valor unitário do item 1.000,00"},
      {1000, 1200, "ATENÇÃO! O valor ICMS unitário do CIAP 1.200,00 (Aba Patrimônio) deve ser menor que o valor unitário do item 1.000,00"},
      {0, 0, "ATENÇÃO! O valor ICMS unitário do CIAP 0,00 (Aba Patrimônio) deve ser menor que o valor unitário do item 0,00"},
      {1000, 999.99, nullptr},
  };
  notaComItem(910, 31, 1, {QStringLiteral("GERAR_CIAP_BEM=1")});
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    for (const Caso& c : casos) {
      e.MainTable->fieldByName(QStringLiteral("VALOR_UNITARIO_ITEM")).setAsFloat(c.unitario);
      e.MainTable->fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).setAsFloat(c.credito);
      if (c.mensagem) {
        script().expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(zorda::ui::dispatchEvent(&e, [&e] { e.GravaItemPatrimonio(); })) << c.credito;
        EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(VALOR_BASE_CIAP_BEM, 0) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 9101")),
                  QStringLiteral("0"));
      } else {
        e.GravaItemPatrimonio();
        EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_BASE_CIAP_BEM * 100 FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 9101")),
                  QStringLiteral("99999"));
      }
      EXPECT_EQ(e.MainTable->state(), DataSetState::Edit);
    }
    // Without instalments the editor would not close: the credit is given up.
    e.MainTable->fieldByName(QStringLiteral("GERAR_CIAP_BEM")).setAsFloat(0);
    e.GravaItemPatrimonio();
  });
}

TEST_F(PatrimonioItemTest, UntickingByTheUserWipesTheCreditTheSetUpKeepsIt) {
  notaComItem(910, 31, 1, {QStringLiteral("GERAR_CIAP_BEM=0"), QStringLiteral("VALOR_BASE_CIAP_BEM=48"), QStringLiteral("NUMERO_PARCELA_CIAP_BEM=48")});
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) VALUES (1, 9101, 1, 24)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) VALUES (2, 9101, 2, 24)");
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    // The show laid the unticked box out and kept everything.
    EXPECT_EQ(parcelas(9101), QStringLiteral("2:480000"));
    EXPECT_TRUE(e.DBValorCredito->isHidden());
    QWidget* rotuloCredito = e.pnlCiap->findChild<QWidget*>(QStringLiteral("lblDBValorCredito"));
    EXPECT_TRUE(rotuloCredito->isHidden());
    naAba(e, e.tsCiap);
    e.cbGerarCIAP->click();
    EXPECT_FALSE(e.DBValorCredito->isHidden());
    EXPECT_FALSE(rotuloCredito->isHidden());
    e.cbGerarCIAP->click();
    EXPECT_TRUE(rotuloCredito->isHidden());
    EXPECT_EQ(parcelas(9101), QStringLiteral("0:"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT GERAR_CIAP_BEM || ':' || VALOR_BASE_CIAP_BEM || ':' || NUMERO_PARCELA_CIAP_BEM FROM ZORDA_MAT.ITEM_ENTRADA"
                                    " WHERE SEQUENCIAL_ITEM_ENTRADA = 9101")),
              QStringLiteral("0:0:0"));
    EXPECT_TRUE(e.DBValorCredito->isHidden());
  });
}

TEST_F(PatrimonioItemTest, TheAssetsGoToTheLocationsCostObjectsAtClose) {
  notaComItem(910, 31, 3);
  for (int id : {911, 912, 913})
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (%1, '%1', 'Balança', 1, 9101)")
             .arg(id));
  // A location of 0 gets none: the next location starts with the asset that would have been its first.
  exec("INSERT INTO ZORDA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE) VALUES (901, 9101, 5001, 1)");
  exec("INSERT INTO ZORDA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE) VALUES (902, 9101, 5002, 0)");
  exec("INSERT INTO ZORDA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE) VALUES (903, 9101, 5003, 2)");
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    naAba(e, e.tsLocalizacao);
    e.pcLocalizacao->setActivePage(e.tsObjetoCusto);
    EXPECT_DOUBLE_EQ(e.qtde_objeto.toDouble(), 3);
    // "Adiciona": a row keyed by the sequence, its cost object's description, written as it is
    // posted; over the purchase quantity it is only warned of.
    e.b_AdicionaHistorico->Click();
    e.Q_Localizacao_Bem.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(5002);
    EXPECT_EQ(e.Q_Localizacao_Bem.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Setor 5002"));
    e.Q_Localizacao_Bem.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(1);
    script().expectMessage(QStringLiteral("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "));
    e.Q_Localizacao_Bem.post();
    EXPECT_DOUBLE_EQ(e.qtde_objeto.toDouble(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.LOCALIZACAO_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9101 AND ID_LOCALIZACAO_BEM < 900")),
              QStringLiteral("1"));
    // "Exclui" asks first.
    script().expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    e.b_ExcluiHistorico->Click();
    EXPECT_DOUBLE_EQ(e.qtde_objeto.toDouble(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.LOCALIZACAO_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9101")), QStringLiteral("3"));
  });
  EXPECT_EQ(bensDoItem(9101), QStringLiteral("911@5001,912@5003,913@5003"));
}

// The locations' quantities are summed on their decimals: 1000.10 + 0.57 + 1.13 is the purchase's
// 1001.8 (in binary 1001.8000000000001, which was warned of as over it).
TEST_F(PatrimonioItemTest, TheLocationsQuantitiesAreSummedOnTheirDecimals) {
  const struct {
    int nota;
    std::vector<const char*> quantidades;
    const char* compra;
  } casos[] = {{920, {"1000.10", "0.57", "1.13"}, "1001.8"}, {930, {"0.1", "0.2"}, "0.3"}, {940, {"1.14", "2.01", "4.35"}, "7.5"}};
  int id = 900;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.compra);
    notaComItem(c.nota, 31, 1);
    const int item = c.nota * 10 + 1;
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_ENTRADA SET QUANTIDADE_CONVERSAO = %1 WHERE SEQUENCIAL_ITEM_ENTRADA = %2")
             .arg(QLatin1String(c.compra))
             .arg(item));
    for (const char* q : c.quantidades)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE)"
                          " VALUES (%1, %2, 5001, %3)")
               .arg(++id)
               .arg(item)
               .arg(QLatin1String(q)));
    noEditor(c.nota, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
      naAba(e, e.tsLocalizacao);
      e.pcLocalizacao->setActivePage(e.tsObjetoCusto);
      EXPECT_EQ(ora::Exact::fromNumber(e.qtde_objeto.toDouble()).toString(), QLatin1String(c.compra));
      // Equal to the purchase: closing asks nothing.
      EXPECT_TRUE(e.DistribuiBensObjetoCusto());
    });
  }
}

TEST_F(PatrimonioItemTest, TheModelLookupNeedsABrand) {
  notaComItem(910, 31, 1);
  noEditor(910, [&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
    naAba(e, e.tsSeriePlaca);
    script().expectMessage(QStringLiteral("Informe a Marca antes de pesquisar o Modelo."));
    e.SpeedButton4->Click();
    // With a brand: only its models, the chosen one filled in.
    e.MainTable->fieldByName(QStringLiteral("CODIGO_MARCA_BEM")).setAsString(QStringLiteral("TOL"));
    e.DBEdit25Exit(e.DBEdit25);
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DESC_MARCA_BEM")).asString(), QStringLiteral("Toledo"));
    QStringList modelos;
    script().expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = F_PesquisaGlobal2->Query;
      for (p.first(); !p.eof(); p.next()) modelos << p.fieldByName(QStringLiteral("Código")).asString();
      EXPECT_TRUE(p.locate(QStringLiteral("Código"), QStringLiteral("T80")));
      F_PesquisaGlobal2->B_OK->Click();
    });
    e.SpeedButton4->Click();
    EXPECT_EQ(modelos, QStringList{QStringLiteral("T80")});
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DESC_MODELO_BEM")).asString(), QStringLiteral("Toledo 80 t"));
    EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("ID_MODELO_BEM")).asFloat(), 71);
  });
}

namespace {

// A new item typed by the user: the asset tab writes it still empty, so every later save is a change;
// the assets come once, from the database, when the item is saved with its code and asset data, and
// stay one set however often it is saved again. With CIAP they come when "Gerar Parcelas" saves it.
class PatrimonioNovoItemTest : public PatrimonioItemTest {
 public:
  struct Caso {
    int nota;
    bool ciap;
    const char* codigos;
    const char* bens;
  };
  void digitaNovoItem(const Caso& c) {
    exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (900, '70', 'Trator', 1, 990)");
    nota(c.nota, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=31"), QStringLiteral("TOTAL_PRODUTOS=2000"), QStringLiteral("VALOR_TOTAL=2000")});
    // Typed the way a user does: enter, the field changed, leave.
    const auto digita = [](TDBEdit* edit, const QVariant& valor) {
      if (edit->OnEnter) edit->OnEnter(edit);
      edit->Field()->setValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    };
    // Closing with the units not handed to cost objects: the user goes on.
    const auto fecha = [](TF_Nota_Entrada_Detalhe_Item_Novo& e, ScriptedMessages& s) {
      if (e.TabSheet1->TabVisible() && e.tsObjetoCusto->TabVisible() &&
          e.qtde_objeto.toDouble() != e.MainTable->fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).asFloat())
        s.expectMessage(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                                       "quantidade Compra do Item da Nota! Deseja continuar?"),
                        mrYes);
      e.B_Grava->Click();
    };
    abreLista();
    SCOPED_TRACE(c.nota);
    posiciona(c.nota);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
    // The invoice's only item, whatever key it is given.
    const QString doItem = QStringLiteral(" WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM ZORDA_MAT.ITEM_ENTRADA"
                                          " WHERE SEQUENCIAL_NOTA_ENTRADA = %1)")
                               .arg(c.nota);
    const QString bens = QStringLiteral(
                             "SELECT LISTAGG(CODIGO_BEM || '|' || DESCRICAO || '|' || ID_CATEGORIA || '|' || ID_MARCA_BEM || '|' || ID_MODELO_BEM"
                             " || '|' || VALOR_AQUISICAO || '|' || TAXA_DEPRECIACAO || '|' || VIDA_UTIL || '|'"
                             " || NVL2(NULLIF(VALOR_BASE_CIAP, 0), VALOR_BASE_CIAP || '/' || NUMERO_PARCELA_CIAP, '-') || '|' || CODIGO_EMPRESA, ',')"
                             " WITHIN GROUP (ORDER BY ID_BEM) FROM ZORDA_FIS.BEM") +
                         doItem;
    // The units in key order, each with the code of its asset.
    const QString unidades = QStringLiteral("SELECT LISTAGG(NVL(B.CODIGO_BEM, '-'), ',') WITHIN GROUP (ORDER BY ID_ITEM_ENTRADA_BEM)"
                                            " FROM (SELECT ID_ITEM_ENTRADA_BEM, ID_BEM FROM ZORDA_MAT.ITEM_ENTRADA_BEM") +
                             doItem + QStringLiteral(") U LEFT JOIN ZORDA_FIS.BEM B ON B.ID_BEM = U.ID_BEM");
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Novo& e = *item();
      const auto f = [&e](const char* nome) -> zorda::data::Field& { return e.MainTable->fieldByName(QLatin1String(nome)); };
      f("CODIGO_MATERIAL").setAsFloat(8);
      f("CODIGO_ALMOXARIFADO").setAsFloat(1);
      f("CODIGO_UNIDADE_MEDIDA").setAsString(QStringLiteral("UN"));
      f("UNIDADE_ENTRADA").setAsString(QStringLiteral("UN"));
      f("CODIGO_NATUREZA_OPERACAO").setAsFloat(1551);
      f("CODIGO_SITUACAO_TRIBUTARIA").setAsString(QStringLiteral("090"));
      f("SITUACAO_TRIBUTARIA_IPI").setAsString(QStringLiteral("03"));
      digita(e.DBEdit13, 2);
      digita(e.DBEdit3, 1000);
      // The asset tab writes the new item first, with no asset data.
      ASSERT_TRUE(e.TabSheet1->TabVisible());
      e.PageControl1->setActivePage(e.TabSheet1);
      e.PageControl1Change(e.PageControl1);
      EXPECT_EQ(e.MainTable->state(), DataSetState::Edit);
      EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA") + doItem), QStringLiteral("1"));
      // The proposed code, saved as the user leaves it: the units are there, no asset yet.
      e.DBEdit34Enter(e.DBEdit34);
      EXPECT_EQ(f("CODIGO_BEM_INICIAL").asString(), QString::fromLatin1(c.codigos).left(2));
      e.DBEdit34Exit(e.DBEdit34);
      EXPECT_EQ(e.Q_SeriePlaca.recordCount(), 2);
      EXPECT_EQ(scalar(unidades), QStringLiteral("-,-"));
      EXPECT_EQ(scalar(bens), QString());
      digita(e.DBEdit21, QStringLiteral("Balança rodoviária"));
      digita(e.DBEdit22, 5);
      digita(e.DBEdit25, QStringLiteral("TOL"));
      digita(e.DBEdit24, QStringLiteral("T80"));
      if (c.ciap) {
        naAba(e, e.tsCiap);
        e.cbGerarCIAP->click();
        digita(e.DBValorCredito, 100);
        e.bGerarParcelas->Click();
        EXPECT_EQ(parcelas(int(f("SEQUENCIAL_ITEM_ENTRADA").asFloat())), QStringLiteral("48:1000000"));
        // Written by "Gerar Parcelas" with its asset data: the assets are there already.
        EXPECT_EQ(scalar(unidades), QLatin1String(c.codigos));
      }
      fecha(e, script);
    });
    editor()->b_AdicionaItem->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(scalar(bens), QString::fromUtf8(c.bens));
    EXPECT_EQ(scalar(unidades), QLatin1String(c.codigos));
    const QString ids = scalar(QStringLiteral("SELECT LISTAGG(ID_BEM, ',') WITHIN GROUP (ORDER BY ID_BEM) FROM ZORDA_FIS.BEM") + doItem);

    // Saved again: the same assets, the first one brought up to date.
    ScriptedMessages denovo;
    denovo.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Novo& e = *item();
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).asString(), QString::fromLatin1(c.codigos).left(2));
      e.PageControl1->setActivePage(e.TabSheet1);
      e.PageControl1Change(e.PageControl1);
      digita(e.DBEdit21, QStringLiteral("Balança 80 t"));
      fecha(e, denovo);
    });
    editor()->b_ModificaItem->Click();
    EXPECT_EQ(denovo.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(ID_BEM, ',') WITHIN GROUP (ORDER BY ID_BEM) FROM ZORDA_FIS.BEM") + doItem), ids);
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(DESCRICAO, ',') WITHIN GROUP (ORDER BY ID_BEM) FROM ZORDA_FIS.BEM") + doItem),
              QStringLiteral("Balança 80 t,Balança rodoviária"));
    EXPECT_EQ(scalar(unidades), QLatin1String(c.codigos));
  }
};

}  // namespace

TEST_F(PatrimonioNovoItemTest, ANewItemTypedOnTheTabGetsItsAssetsOnce) {
  digitaNovoItem({950, false, "71,72", "71|Balança rodoviária|5|61|71|1000|10|10|-|1,72|Balança rodoviária|5|61|71|1000|10|10|-|1"});
}

TEST_F(PatrimonioNovoItemTest, ANewItemWithCiapGetsItsAssetsWhenTheInstalmentsAreMade) {
  digitaNovoItem({960, true, "71,72", "71|Balança rodoviária|5|61|71|1000|10|10|100/48|1,72|Balança rodoviária|5|61|71|1000|10|10|100/48|1"});
}

// The database's rule on its own: only a changed item of an acquisition or transfer, with a numeric
// initial code and asset data, gets assets; an item written new, a repair and an invoice without
// asset control get nothing.
TEST_F(PatrimonioItemTest, TheDatabaseMakesAssetsOnlyForAChangedAcquisitionOrTransferItem) {
  struct Caso {
    int nota, categoria;
    const char* codigo;
    const char* descricao;
    const char* unidades;
    const char* bens;
  };
  const Caso casos[] = {
      {910, 31, "'60'", "'Balança'", "2", "60,61"},
      {920, 32, "'80'", "NULL", "2", ""},  // no asset data: only the units
      {930, 33, "'90'", "'Empilhadeira'", "0", ""},
      {940, 1, "'95'", "'Balança'", "0", ""},
      {950, 31, "'FR-1'", "'Balança'", "2", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    notaComItem(c.nota, c.categoria, 2,
                {QStringLiteral("CODIGO_BEM_INICIAL=%1").arg(QLatin1String(c.codigo)),
                 QStringLiteral("DESCRICAO_BEM=%1").arg(QString::fromUtf8(c.descricao))});
    const int item = c.nota * 10 + 1;
    const QString contagem = QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = %1) || ':' ||"
                                            " (SELECT COUNT(*) FROM ZORDA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = %1) FROM DUAL")
                                 .arg(item);
    EXPECT_EQ(scalar(contagem), QStringLiteral("0:0"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1000 WHERE SEQUENCIAL_ITEM_ENTRADA = %1").arg(item));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 999 WHERE SEQUENCIAL_ITEM_ENTRADA = %1").arg(item));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = %1").arg(item)),
              QLatin1String(c.unidades));
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_BEM, ',') WITHIN GROUP (ORDER BY ID_BEM) FROM ZORDA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = %1")
                         .arg(item)),
              QLatin1String(c.bens));
  }
  // The units the item had keep their serial numbers, which the assets take.
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA_BEM SET NUMERO_SERIE = 'S-' || ID_ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9201");
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET ID_CATEGORIA_BEM = 5 WHERE SEQUENCIAL_ITEM_ENTRADA = 9201");
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(B.CODIGO_BEM || '=' || CASE WHEN B.NUMERO_SERIE = U.NUMERO_SERIE THEN 'ok' END, ',')"
                                  " WITHIN GROUP (ORDER BY B.ID_BEM) FROM ZORDA_FIS.BEM B JOIN ZORDA_MAT.ITEM_ENTRADA_BEM U ON U.ID_BEM = B.ID_BEM"
                                  " WHERE B.SEQUENCIAL_ITEM_ENTRADA = 9201")),
            QStringLiteral("80=ok,81=ok"));
}

// Another initial code given to an item that has its assets makes them again from that code, with the
// item's data and the units' serial numbers, so the editor's asset update finds them by the code the
// item shows; deleting the item takes its assets with it.
TEST_F(PatrimonioItemTest, TheDatabaseFollowsTheItemsCodeAndDeletion) {
  notaComItem(970, 31, 2, {QStringLiteral("CODIGO_BEM_INICIAL='60'"), QStringLiteral("DESCRICAO_BEM='Balança'")});
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1000 WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA_BEM SET NUMERO_SERIE = 'S-' || ID_ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  const QString unidades = QStringLiteral(
      "SELECT LISTAGG(B.CODIGO_BEM || '|' || B.DESCRICAO || '|' || CASE WHEN B.NUMERO_SERIE = U.NUMERO_SERIE THEN 'serie' END, ',')"
      " WITHIN GROUP (ORDER BY U.ID_ITEM_ENTRADA_BEM) FROM ZORDA_MAT.ITEM_ENTRADA_BEM U LEFT JOIN ZORDA_FIS.BEM B ON B.ID_BEM = U.ID_BEM"
      " WHERE U.SEQUENCIAL_ITEM_ENTRADA = 9701");
  const QString bens = QStringLiteral("SELECT LISTAGG(CODIGO_BEM, ',') WITHIN GROUP (ORDER BY CODIGO_BEM) FROM ZORDA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  // The units had no serial numbers when the assets were made.
  EXPECT_EQ(scalar(bens), QStringLiteral("60,61"));
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET CODIGO_BEM_INICIAL = '75', DESCRICAO_BEM = 'Balança 80 t' WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  EXPECT_EQ(scalar(bens), QStringLiteral("75,76"));
  EXPECT_EQ(scalar(unidades), QStringLiteral("75|Balança 80 t|serie,76|Balança 80 t|serie"));
  // The same code again, or a code that is no number: the assets stay as they are.
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET DESCRICAO_BEM = 'Outra' WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET CODIGO_BEM_INICIAL = 'FR-1' WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  EXPECT_EQ(scalar(unidades), QStringLiteral("75|Balança 80 t|serie,76|Balança 80 t|serie"));
  // A repair's item tied to an asset of another item leaves that asset alone when it goes.
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (900, '70', 'Trator', 1, 990)");
  notaComItem(980, 33, 1, {QStringLiteral("ID_BEM=900")});
  exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 9801");
  exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 9701");
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_BEM, ',') WITHIN GROUP (ORDER BY CODIGO_BEM) FROM ZORDA_FIS.BEM")), QStringLiteral("70"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
