// The item editor's import tab: the intermediary cleared by "own account", the merchant-marine
// charge zeroed off sea routes, the exporter and the manufacturer stored as the supplier's entity
// id, the addition dialog's save and refusals, the state of clearance without "EX", and the header's
// import checks pointing the user to the missing field.
#include "inboundtest.h"
#include "framework/C_PesquisaGlobal.h"
#include "purchasing/inbound/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QApplication>
#include <functional>

namespace {

using zorda::data::DataSetState;

// Each test body runs inside the item editor's modal loop. SetUp stores the rows the item refers
// to, then noEditor adds the invoice and item, opens the editor and drops whatever the body left
// unsaved. Bodies reach the editor through item() and campo(), and queue the messages and dialogs
// they expect through script(), which points to something only while the editor is being shown.
class ImportacaoItemTest : public InboundTest {
 public:
  // The base fixture goes first because the rows below are written through its exec and the lookup
  // form is created under its app.
  void SetUp() override {
    InboundTest::SetUp();
    categoria(3, "Importação de insumos", {QStringLiteral("IMPORTACAO=1")});
    // Supplier 11 exists but is inactive, so the exporter and manufacturer tests can tell a
    // refusal by status from a code that is not there at all.
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 11");
    exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('SP', 'São Paulo', 35)");
    // "EX" has to be a real row: the tests that refuse it then prove it is excluded on purpose,
    // not merely absent. The lookup test expects exactly GO and SP, so another state added here
    // would change its result.
    exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('EX', 'Exterior', 99)");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, UTILIZA_LOTE_VALIDADE)"
         " VALUES (7, 'Tripa natural', 'KG', 1, 'M', 'N')");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, 7, 1)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (7, 'KG', 1, 1)");
    // What the item needs to pass the header's row checks when the tab saves it.
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (1102, 'Compra', 'E')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, '0')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '0')");
    // The codes '090', '03' and '70' are the ones item 801 carries in noEditor; change them in
    // both places together.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
    using zorda::framework::F_PesquisaGlobal2;
    // Created only when the global is empty. TearDown empties it again, so each test gets a fresh
    // lookup form.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  }
  // Undoes SetUp in reverse: the lookup form goes before the base fixture is taken down. The
  // global is cleared before Free, so nothing can reach the form through it while it is being
  // destroyed.
  void TearDown() override {
    if (auto* p = zorda::framework::F_PesquisaGlobal2.get()) {
      zorda::framework::F_PesquisaGlobal2 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  // Invoice 80 of the import category with item 801, its declaration complete unless `colunas`
  // change it ("COLUMN=value"); the editor open on the item while `dentro` runs, then closed without
  // saving.
  void noEditor(const std::function<void()>& dentro, const QStringList& colunas = {}) {
    // Category 3 is the one SetUp marks with IMPORTACAO=1, which makes this an import invoice.
    nota(80, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=3")});
    // Columns and values pair up by position, so a column added here needs its value at the same
    // place in the list below.
    QString cols = QStringLiteral(
        "SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA,"
        " QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO,"
        " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, TIPO_DI, NUMERO_DI,"
        " DATA_REGISTRO_DI, ID_ENTIDADE_EXPORTADOR, UF_DESEMBARACO, LOCAL_DESEMBARACO, DATA_DESEMBARACO, BASE_CALCULO_IMPORTACAO,"
        " DESPESAS_ADUANEIRAS, IOF, IMPORT_TIPO_INTERMEDIADOR, IMPORT_ID_ENTIDADE_INTER, TPVIA_TRANSPORTE_INTERMEDIARIO,"
        " IMPORT_VALOR_ADICIONAL_RENOV");
    // The amounts agree with each other: 100 units at 1 give 100 for goods and total. The dates
    // are relative to today, registration three days ago and clearance two days ago, so the order
    // holds whenever the test runs.
    QString vals = QStringLiteral(
        "801, 80, 7, 1, 'KG', 'KG', 100, 100, 1, 100, 100, 1102, '090', '03', '70', '70', 0, '2612345678', TRUNC(SYSDATE) - 3, 910,"
        " 'SP', 'Porto de Santos', TRUNC(SYSDATE) - 2, 100, 12.5, 0.38, 2, 920, 1, 55");
    // Overrides go by column name: "TPVIA_TRANSPORTE_INTERMEDIARIO=7" puts 7 where the list has
    // the 1 before the final 55.
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (%1) VALUES (%2)").arg(cols, vals));
    abreLista();
    posiciona(80);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    // The change handler is called by hand so that its work for the items sheet is done before the
    // modify button is clicked.
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
    ScriptedMessages script;
    bool visto = false;
    // Queued before the click, because Click does not return until the editor closes; the callback
    // is what runs in between.
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      visto = true;
      dentro();
      // A record still being edited is cancelled first, then the cached changes are dropped. Both
      // come before Close, so the form has no pending edits left when it shuts and the modal loop
      // ends.
      if (item()->MainTable->state() != DataSetState::Browse) item()->MainTable->cancel();
      item()->MainTable->cancelUpdates();
      item()->Close();
    });
    // The script is a local of this call, so the pointer is set just for the click and reset right
    // after. Calling script() outside `dentro` would dereference null.
    guarda = &script;
    editor()->b_ModificaItem->Click();
    guarda = nullptr;
    // Without this flag a click that opened nothing would skip every check in the body and the
    // test could still look green.
    EXPECT_TRUE(visto);
    // Bodies queue on this same script, so this also covers their messages and nested dialogs.
    EXPECT_EQ(script.verify(), QString());
  }
  ScriptedMessages& script() { return *guarda; }
  ScriptedMessages* guarda = nullptr;
  zorda::data::Field& campo(const char* nome) { return item()->MainTable->fieldByName(QLatin1String(nome)); }
};

}  // namespace

TEST_F(ImportacaoItemTest, OwnAccountClearsTheIntermediary) {
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->TS_Importacao->TabVisible());
    EXPECT_EQ(campo("NOME_INTERMEDIADOR").asString(), QStringLiteral("Mercado Central"));
    // isVisibleTo asks whether the control would show if its sheet were shown, so the check works
    // although the import tab is not the active one.
    EXPECT_TRUE(e->DBIntermediador->isVisibleTo(e->TS_Intermediador));
    // "por encomenda" keeps it; "por conta própria" clears and hides it.
    e->rgTipoIntermediador->chooseItem(2);
    EXPECT_DOUBLE_EQ(campo("IMPORT_ID_ENTIDADE_INTER").asFloat(), 920);
    e->rgTipoIntermediador->chooseItem(0);
    EXPECT_TRUE(campo("IMPORT_ID_ENTIDADE_INTER").isNull());
    EXPECT_TRUE(campo("NOME_INTERMEDIADOR").isNull());
    // The radio index is one below the stored code: item 0 stores 1, and the row's initial 2 is
    // item 1, "por conta e ordem".
    EXPECT_DOUBLE_EQ(campo("IMPORT_TIPO_INTERMEDIADOR").asFloat(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{e->lblIntermediador, e->DBIntermediador, e->b_Intermediador, e->DBTxtIntermediador})
      EXPECT_FALSE(w->isVisibleTo(e->TS_Intermediador));
    // Back to "por conta e ordem": an unknown entity id clears it, a known one names it.
    e->rgTipoIntermediador->chooseItem(1);
    EXPECT_TRUE(e->DBIntermediador->isVisibleTo(e->TS_Intermediador));
    campo("IMPORT_ID_ENTIDADE_INTER").setAsFloat(4242);
    // Setting the field from code moves no focus, so the exit handler that resolves the entity is
    // called directly.
    e->DBIntermediadorExit(e->DBIntermediador);
    EXPECT_TRUE(campo("IMPORT_ID_ENTIDADE_INTER").isNull());
    campo("IMPORT_ID_ENTIDADE_INTER").setAsFloat(910);
    e->DBIntermediadorExit(e->DBIntermediador);
    EXPECT_EQ(campo("NOME_INTERMEDIADOR").asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));
  });
}

TEST_F(ImportacaoItemTest, TheMerchantMarineChargeIsZeroedOffSeaRoutes) {
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->DBEValorAdicionalRenovacao->isVisibleTo(e->TS_Intermediador));
    // The row opens on route 1 with 55 stored, so the zero expected below can only come from
    // changing the route.
    EXPECT_DOUBLE_EQ(campo("IMPORT_VALOR_ADICIONAL_RENOV").asFloat(), 55);
    // Rodoviária.
    e->rgViaTransporteIntermediador->chooseItem(6);
    // Same offset as the intermediary type: item 6 is stored as 7.
    EXPECT_DOUBLE_EQ(campo("TPVIA_TRANSPORTE_INTERMEDIARIO").asFloat(), 7);
    EXPECT_DOUBLE_EQ(campo("IMPORT_VALOR_ADICIONAL_RENOV").asFloat(), 0);
    EXPECT_FALSE(e->DBEValorAdicionalRenovacao->isVisibleTo(e->TS_Intermediador));
    EXPECT_FALSE(e->lblValorAdicionalRenovacao->isVisibleTo(e->TS_Intermediador));
    e->rgViaTransporteIntermediador->chooseItem(0);
    EXPECT_TRUE(e->DBEValorAdicionalRenovacao->isVisibleTo(e->TS_Intermediador));
  });
}

TEST_F(ImportacaoItemTest, ARoadRouteOpensWithTheChargeHidden) {
  // No radio is touched here: the visibility must be worked out from the stored route 7 when the
  // editor opens, not just when the user changes it.
  noEditor([&] { EXPECT_FALSE(item()->DBEValorAdicionalRenovacao->isVisibleTo(item()->TS_Intermediador)); },
           {QStringLiteral("TPVIA_TRANSPORTE_INTERMEDIARIO=7"), QStringLiteral("IMPORT_VALOR_ADICIONAL_RENOV=0")});
}

TEST_F(ImportacaoItemTest, TheExporterIsAnActiveSuppliersEntityAndTheStateNeverEX) {
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    // The item row holds entity id 910 only; the editor has turned it back into supplier code 10
    // for display.
    EXPECT_EQ(campo("CODIGO_FORNECEDOR_EXPORTADOR").asString(), QStringLiteral("10"));
    EXPECT_EQ(campo("UF_DESEMBARACO_DESCRICAO").asString(), QStringLiteral("São Paulo"));
    struct Caso {
      const char* codigo;
      QVariant entidade;
      const char* razao;
    };
    // The inactive supplier 11 and an unknown code clear the exporter.
    const Caso casos[] = {{"11", QVariant(), nullptr}, {"999", QVariant(), nullptr}, {"10", 910, "Agropecuária Boa Vista Ltda"}};
    // The order matters: "11" starts from a filled exporter and must empty it, "999" must leave it
    // empty, and "10" must fill it again from nothing.
    for (const Caso& c : casos) {
      campo("CODIGO_FORNECEDOR_EXPORTADOR").setAsString(QLatin1String(c.codigo));
      e->DBEdtExportadorExit(e->DBEdtExportador);
      if (c.razao) {
        EXPECT_DOUBLE_EQ(campo("ID_ENTIDADE_EXPORTADOR").asFloat(), c.entidade.toDouble()) << c.codigo;
        EXPECT_EQ(campo("RAZAO_FORNECEDOR_EXPORTADOR").asString(), QString::fromUtf8(c.razao));
      } else {
        EXPECT_TRUE(campo("ID_ENTIDADE_EXPORTADOR").isNull()) << c.codigo;
        EXPECT_TRUE(campo("RAZAO_FORNECEDOR_EXPORTADOR").isNull()) << c.codigo;
      }
    }
    campo("UF_DESEMBARACO").setAsString(QStringLiteral("EX"));
    e->DBEdit66Exit(e->DBEdit66);
    EXPECT_TRUE(campo("UF_DESEMBARACO_DESCRICAO").asString().isEmpty());
    // An empty state is accepted on exit, with no message, and simply has no description.
    campo("UF_DESEMBARACO").clear();
    e->DBEdit66Exit(e->DBEdit66);
    EXPECT_EQ(campo("UF_DESEMBARACO_DESCRICAO").asString(), QString());
    // The lookup offers every state but "EX".
    QStringList ufs;
    // This lookup opens on top of the item editor, so it is queued on the same script, before the
    // button that shows it is clicked.
    script().expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& lista = zorda::framework::F_PesquisaGlobal2->Query;
      for (lista.first(); !lista.eof(); lista.next()) ufs << lista.fieldByName(QStringLiteral("UF")).asString();
      ASSERT_TRUE(lista.locate(QStringLiteral("UF"), QStringLiteral("GO")));
      zorda::framework::F_PesquisaGlobal2->B_OK->Click();
    });
    e->B_UF_Desembaracao->Click();
    // List equality also checks the order, so the lookup must return the states sorted as GO, SP.
    EXPECT_EQ(ufs, (QStringList{QStringLiteral("GO"), QStringLiteral("SP")}));
    EXPECT_EQ(campo("UF_DESEMBARACO_DESCRICAO").asString(), QStringLiteral("Goiás"));
  });
}

TEST_F(ImportacaoItemTest, TheAdditionDialogStoresTheManufacturersEntity) {
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    // Inside a lambda ASSERT leaves only the lambda, so on failure noEditor still cancels the
    // edits and closes the editor.
    ASSERT_TRUE(F_NotaEntradaDetalheItemAdicao_Novo);
    TF_NotaEntradaDetalheItemAdicao_Novo* d = F_NotaEntradaDetalheItemAdicao_Novo;
    e->PageControl1->setActivePage(e->TS_Importacao);
    e->PageControlImportacao->setActivePage(e->TS_Adicao);
    script().expectModal(QStringLiteral("TF_NotaEntradaDetalheItemAdicao_Novo"), [&](TForm&) {
      zorda::data::Query& q = e->Q_Adicao;
      EXPECT_EQ(d->DBEdit1->maxLength(), 3);
      // Neither a number nor a manufacturer, then an inactive supplier's code.
      const auto grava = [d] { return zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }); };
      script().expectMessage(TMsgDlgType::mtWarning, QStringLiteral("O campo número adição deve ser informado!"));
      // Both fields are empty but only the number's message is queued, so the number must be
      // checked first and stop the save. The dialog stays open after a refusal, which lets the
      // same callback try again.
      EXPECT_FALSE(grava());
      q.fieldByName(QStringLiteral("NUMERO_ADICAO")).setAsString(QStringLiteral("1"));
      q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsString(QStringLiteral("11"));
      // Leaving the field with an inactive supplier's code gives no warning by itself; the refusal
      // comes at the save.
      d->DBEdtCodFabricanteExit(d->DBEdtCodFabricante);
      script().expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Código do Fabricante inválido ou não informado!"));
      EXPECT_FALSE(grava());
      q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsString(QStringLiteral("10"));
      d->DBEdtCodFabricanteExit(d->DBEdtCodFabricante);
      EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));
      q.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(4.5);
      EXPECT_TRUE(grava());
    });
    e->SpeedButton12->Click();
    // The discount is multiplied by ten so that 4.5 reads as 45, free of a decimal separator that
    // depends on the Oracle session. The 910 shows that the entity id was stored, not the typed
    // code 10.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_ITEM_ENTRADA || ':' || NUMERO_ADICAO || ':' || CODIGO_FABRICANTE || ':' || DESCONTO * 10"
                                    " FROM ZORDA_MAT.ITEM_ENTRADA_ADICAO")),
              QStringLiteral("801:1:910:45"));
    // The grid's "Código Fabricante" is the entity id, the dialog's edit the supplier code.
    ASSERT_EQ(e->Q_Adicao.recordCount(), 1);
    EXPECT_EQ(e->Q_Adicao.fieldByName(QStringLiteral("CODIGO_FABRICANTE")).asString(), QStringLiteral("910"));
    EXPECT_EQ(e->Q_Adicao.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString(), QStringLiteral("10"));
    // Deleting asks first.
    script().expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    // The confirmation is answered with mrYes, and the row must be gone from the table while the
    // item editor is still open.
    e->SpeedButton14->Click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_ADICAO")), QStringLiteral("0"));
  });
}

TEST_F(ImportacaoItemTest, TheImportChecksNameWhatIsMissingAndOpenItsSheet) {
  struct Caso {
    const char* coluna;
    const char* valor;
    const char* mensagem;
    bool valores;  // on the "Valores" sheet
  };
  // Most cases blank the field, but the calculation base is set to 0, which counts as missing. A
  // zero is not missing everywhere: TIPO_DI is 0 in the complete row and passes.
  const Caso casos[] = {
      {"TIPO_DI", "NULL", "Para nota de importação é necessário informar o Tipo DI!", false},
      {"NUMERO_DI", "NULL", "Para nota de importação é necessário informar o Número DI!", false},
      {"DATA_REGISTRO_DI", "NULL", "Para nota de importação é necessário informar a Data Registro DI!", false},
      {"ID_ENTIDADE_EXPORTADOR", "NULL", "Código do exportador incorreto ou não informado!", false},
      {"UF_DESEMBARACO", "NULL", "Para nota de importação é necessário informar a UF Desembaraço!", false},
      {"LOCAL_DESEMBARACO", "NULL", "Para nota de importação é necessário informar o Local Desembaraço!", false},
      {"DATA_DESEMBARACO", "NULL", "Para nota de importação é necessário informar a Data Desembaraco!", false},
      {"BASE_CALCULO_IMPORTACAO", "0", "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", true},
      {"DESPESAS_ADUANEIRAS", "NULL", "Para nota de importação é necessário informar o valor de despesas aduaneiras!", true},
      {"IOF", "NULL", "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", true},
  };
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    // The untouched declaration must pass first; otherwise a refusal below could come from some
    // other field.
    EXPECT_TRUE(zorda::ui::dispatchEvent(e, [this] { editor()->validaDadosImportacao(); }));
    for (const Caso& c : casos) {
      // Moves away from the import tab before each case, so finding it active afterwards proves
      // that the check opened it.
      e->PageControl1->setActivePage(e->TabSheet2);
      const QVariant antes = campo(c.coluna).value();
      if (QLatin1String(c.valor) == QLatin1String("NULL"))
        campo(c.coluna).clear();
      else
        campo(c.coluna).setAsFloat(0);
      script().expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
      // The check belongs to the invoice header, yet it reads the open item and switches the
      // sheets of the item editor.
      EXPECT_FALSE(zorda::ui::dispatchEvent(e, [this] { editor()->validaDadosImportacao(); })) << c.coluna;
      EXPECT_EQ(e->PageControl1->ActivePage(), e->TS_Importacao) << c.coluna;
      EXPECT_EQ(e->PageControlImportacao->ActivePage(), c.valores ? e->TS_ValoresImportacao : e->TS_DeclaracaoImportacao) << c.coluna;
      // Restoring the value keeps one field missing at a time; otherwise the next case would meet
      // the previous case's message.
      campo(c.coluna).setValue(antes);
    }
  });
}

TEST_F(ImportacaoItemTest, SavingAClearanceInEXOpensTheClearanceState) {
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    e->PageControl1->setActivePage(e->TabSheet2);
    // Both page controls start on a sheet other than the expected one, so the refused save has to
    // switch the outer and the inner one.
    e->PageControlImportacao->setActivePage(e->TS_Adicao);
    campo("UF_DESEMBARACO").setAsString(QStringLiteral("EX"));
    script().expectMessage(TMsgDlgType::mtWarning, QStringLiteral("UF do desembaraço deve ser diferente de EX!"));
    EXPECT_FALSE(zorda::ui::dispatchEvent(e, [e] { e->B_Grava->Click(); }));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->PageControl1->ActivePage(), e->TS_Importacao);
    EXPECT_EQ(e->PageControlImportacao->ActivePage(), e->TS_DeclaracaoImportacao);
    // focusWidget gives the child that holds or would receive the window's focus, so this does not
    // depend on the window being active on the desktop.
    EXPECT_EQ(e->focusWidget(), e->DBEdit66);
  });
  // Read after the editor has closed: the "EX" typed in the body must not have reached the table.
  EXPECT_EQ(scalar(QStringLiteral("SELECT UF_DESEMBARACO FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 801")), QStringLiteral("SP"));
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is built, and the fixtures build forms, so
  // it is created before the tests run and outlives them.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
