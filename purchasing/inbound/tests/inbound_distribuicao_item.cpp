// The item editor's financial distribution: the amount left to distribute with and without item
// discounts, the balance check in cents, the cost-object dialog's account and cost-object rules, the
// fuel data, a row made from a trip expense locked and its deletion freeing the expense; the
// trip-expense dialog: the search, selecting after a filter, the running total, a changed value, an
// account without commitment, and a failure midway leaving nothing behind.
#include "inboundtest.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/printing/displayformat.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include <QApplication>
#include <functional>

namespace {

using zorda::data::Field;

// Shared fixture for the financial distribution of one invoice item. SetUp seeds the reference
// data, noEditor opens the item editor inside a scripted modal and runs the test's body there, and
// script() gives that body the same message script, so that it can queue the dialogs and questions
// its own clicks will raise.
class DistribuicaoItemTest : public InboundTest {
 public:
  // Seeds one material, one commitment with its account, and two cost objects. The tests lean on
  // how these rows are tied together, so changing a key here moves the expected results of several
  // of them.
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    // Family 1 and group 1 matter beyond this row: the fuel parameters and the account rules of
    // the material group are matched to material 7 through them.
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, CODIGO_FAMILIA,"
         " CODIGO_GRUPO) VALUES (7, 'Filtro de óleo', 'UN', 1, 'M', 1, 1)");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, 7, 1)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (7, 'UN', 1, 1)");
    // This is an UPDATE, so category 1 must already be there when it runs. Tests that need
    // equipment or service orders switch on further flags of the category before opening the
    // editor.
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1, UTILIZA_DESPESA_VIAGEM = 1"
         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // The user's commitments: account 3101 charged to the workshop (50) of company 1.
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO, ID_CONTA_CONTABIL)"
         " VALUES (3101, 'Manutenção de veículos', 1, 1, 1, 700)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (50, 'Oficina', 1)");
    // Cost object 51 is active and, further down, allowed to the user, but no EMPENHO_CONTA row
    // ties it to 3101. That one gap is what lets a test tell "not the user's" apart from "not of
    // this commitment".
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (51, 'Expedição', 1)");
    exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 3101, 50)");
    // The employee takes the name of the connected database user as USERNAME, so the rules that
    // depend on the current user find employee 77 whatever schema the tests run under.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (77, 'Comprador', '%1')")
             .arg(scalar(QStringLiteral("SELECT USER FROM DUAL"))));
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (50, 77)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (51, 77)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (700, 'Manutenção', 3101, 1)");
    // Account 701 has the number 3102, for which no commitment exists in this fixture. Account 702
    // below repeats the number 3101 for company 2, so a lookup by number alone would find two
    // accounts.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (701, 'Pedágios', 3102, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (702, 'Outra empresa', 3101, 2)");
    using zorda::framework::F_PesquisaGlobal;
    // The search form is a global that outlives a single test, so it is created only when the
    // pointer is still empty.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  }
  // Reads the global at each call instead of keeping a pointer, so the result belongs to the form
  // that is open at that moment. detalhe() below does the same for the cost-object dialog.
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* detalhe() { return F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo; }
  // Invoice 80 with item 801 (material 7, warehouse 1, goods 100), the editor open on the item while
  // `dentro` runs.
  void noEditor(const QStringList& nota, const QStringList& colunasItem, const std::function<void()>& dentro) {
    // The qualified name is needed because the parameter `nota` hides the inherited function of
    // the same name.
    InboundTest::nota(80, nota);
    // Direct application is on unless the caller says otherwise. Its value sits first in both
    // lists so that it can be replaced in place.
    QStringList cols{QStringLiteral("APLICACAO_DIRETA")}, vals{QStringLiteral("1")};
    for (const QString& par : colunasItem) {
      // Splits at the first "=" and keeps everything after it, so a value that itself contains "="
      // survives whole.
      const QString nome = par.section(u'=', 0, 0), valor = par.section(u'=', 1);
      // A caller's APLICACAO_DIRETA replaces the default instead of being appended, since an
      // INSERT that names a column twice is rejected by the database.
      if (nome == cols.first()) vals.first() = valor;
      else { cols << nome; vals << valor; }
    }
    // The item is worth 100 for a quantity of 1, which is the figure behind the balances in the
    // tests. Extra columns such as the freight are added beside it and do not change the stored
    // VALOR_TOTAL.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
                        " CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA,"
                        " VALOR_TOTAL, %1) VALUES (801, 80, 7, 1, 'UN', 'UN', 1, 1, 100, 100, 100, %2)")
             .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    abreLista();
    posiciona(80);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    // The page-change handler is called directly with the page control as its sender, after the
    // page is set, so the items tab is loaded before the item is opened.
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
    ScriptedMessages script;
    bool visto = false;
    // The callback has to be queued before the click, because the modal runs inside it and the
    // click returns only when the form is closed.
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      visto = true;
      dentro();
      // An open edit or insert is cancelled first and the cached updates are then discarded, so a
      // body that leaves a row half typed does not hand it to the closing form.
      if (item()->MainTable->state() != zorda::data::DataSetState::Browse) item()->MainTable->cancel();
      item()->MainTable->cancelUpdates();
      item()->Close();
    });
    // Publishes the local script for the duration of the click, since the body reaches it through
    // script(). The pointer is cleared afterwards because the script dies with this call.
    guarda = &script;
    editor()->b_ModificaItem->Click();
    guarda = nullptr;
    // The expectations of the body sit inside a callback. Without this check, a modal that failed
    // to open would let the test pass without having tested anything.
    EXPECT_TRUE(visto);
    EXPECT_EQ(script.verify(), QString());
  }
  // Usable only inside the body given to noEditor; outside it `guarda` is null and this would
  // dereference it.
  ScriptedMessages& script() { return *guarda; }
  double numero(const QString& sql) { return scalar(sql).replace(u',', u'.').toDouble(); }
  // Borrowed pointer to the script on noEditor's stack, set only while the editor is open.
  ScriptedMessages* guarda = nullptr;
};

}  // namespace

// Invoice 100 of products with 10 of discount: without item discounts the item's share (10) is taken
// off what is left; with an item discount the whole item value is left.
TEST_F(DistribuicaoItemTest, TheAmountLeftTakesTheInvoiceDiscountShareOffWithoutItemDiscounts) {
  noEditor({QStringLiteral("DESCONTOS=10")}, {}, [&] {
    EXPECT_TRUE(item()->TabSheet2->TabVisible());
    // 100 of goods less the invoice's 10 of discount leaves 90; the item bears the whole discount.
    EXPECT_DOUBLE_EQ(item()->Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat(), 90);
    EXPECT_DOUBLE_EQ(item()->Q_Total_Custo.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat(), 0);
  });
}

// The freight counts as part of the item's value: 100 + 7 = 107. Once the item has a discount of
// its own, neither that 5 nor the invoice's 10 is taken off the amount left.
TEST_F(DistribuicaoItemTest, AnItemDiscountLeavesTheWholeItemValueToDistribute) {
  noEditor({QStringLiteral("DESCONTOS=10")}, {QStringLiteral("VALOR_DESCONTO_ITEM=5"), QStringLiteral("VALOR_FRETE=7")}, [&] {
    EXPECT_DOUBLE_EQ(item()->Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat(), 107);
  });
}

// Tries the same row twice, first with a value that rounds above the balance and then with one
// that rounds to it, and goes on to check that the used-up balance closes the item to further
// rows.
TEST_F(DistribuicaoItemTest, ARowIsCheckedInCentsAndTheFullyDistributedItemRefusesAnother) {
  noEditor({}, {}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    // 100.006 rounds to 100.01, over the 100.00 the item holds; 100.004 passes.
    for (double valor : {100.006, 100.004}) {
      script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&, valor](TForm&) {
        TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Detalhes da Distribuição Financeira"));
        // The new row proposes what is left.
        EXPECT_DOUBLE_EQ(e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("VALOR")).asFloat(), 100);
        // The dialog edits the current row of the editor's own query, so setting the fields there
        // stands for typing in the dialog.
        e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(3101);
        e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(50);
        e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("VALOR")).setAsFloat(valor);
        // 100.005 merely separates the two values of the loop: 100.006 takes the refused path and
        // 100.004 the accepted one.
        if (valor > 100.005) {
          // The expected text is queued before the click because the message appears while the
          // click is still running. Refused actions go through dispatchEvent, which must answer
          // false; accepted ones are called directly.
          script().expectMessage(QStringLiteral("Valor maior que saldo a ser Distribuído!!!"));
          EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
          // The refused row is still pending, so closing asks about it. Answering No drops it, and
          // the second pass again starts from a balance of 100.
          script().expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
          d->Close();
        } else {
          d->B_Grava->Click();
        }
      });
      e->b_add_obj_custo_empenho->Click();
    }
    // One row with a sum of exactly 100 shows two things: the abandoned first row was not stored,
    // and 100.004 was stored rounded to cents.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ':' || SUM(VALOR) || ':' || MAX(CODIGO_OBJETO_CUSTO) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = 80")),
              QStringLiteral("1:100:50"));
    // The code can no longer change once the item is distributed.
    EXPECT_FALSE(e->DBEdit1->isEnabled());
    // No modal is queued here, because with nothing left the refusal comes before the cost-object
    // dialog opens.
    script().expectMessage(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
    EXPECT_FALSE(zorda::ui::dispatchEvent(e, [e] { e->b_add_obj_custo_empenho->Click(); }));
  });
}

// Direct application is switched off, so the account is judged by the user's commitments. With it
// on, the account follows the material group, which the ContaAplicacaoDiretaTest cases cover.
TEST_F(DistribuicaoItemTest, TheDialogChecksTheAccountAndTheCostObjectOfTheUsersCommitments) {
  noEditor({}, {QStringLiteral("APLICACAO_DIRETA=0")}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
      Field& conta = e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
      // The asset line is hidden for a category that asks for no equipment.
      EXPECT_FALSE(d->DBEdit4->isVisibleTo(d));
      // 9999 is in no EMPENHO row. The single message covers the other causes of refusal as well,
      // so the text alone does not tell which one applied.
      conta.setAsFloat(9999);
      script().expectMessage(QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo "
                                            "ou não ser um empenho financeiro! Verifique no cadastro de empenho!"));
      // The exit handler is called with its control as the sender, in place of moving the focus
      // out of the field.
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->DBEdit2Exit(d->DBEdit2); }));
      conta.setAsFloat(3101);
      d->DBEdit2Exit(d->DBEdit2);
      // An accepted account is also seen in the row: leaving the field fills in the commitment's
      // description.
      EXPECT_EQ(e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("DESCRICAO_EMPENHO")).asString(), QStringLiteral("Manutenção de veículos"));
      // Cost object 51 is the user's but not tied to the commitment for the company.
      e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(51);
      script().expectMessage(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->DBEdit1Exit(d->DBEdit1); }));
      e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(50);
      d->DBEdit1Exit(d->DBEdit1);
      EXPECT_EQ(e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).asString(), QStringLiteral("Oficina"));
      // The row now holds valid data but was not saved, so closing asks, and No leaves the table
      // untouched.
      script().expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      d->Close();
    });
    e->b_add_obj_custo_empenho->Click();
  });
}

// Under the unified chart the cost object follows from the account. The first half checks the
// proposal and its lock, the second that the save applies the account's settings again over what
// the row holds.
TEST_F(DistribuicaoItemTest, UnderTheUnifiedChartAnAccountWithOneCostObjectFillsAndLocksIt) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET PLANO_CONTAS_UNIFICADO = 1");
  // This is the only cost object linked to account 700, whose number is 3101. Being the only one
  // is what lets the dialog fill it in without asking.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (700, 50)");
  // Account 700 is marked as having a cost centre; the same flag is turned off later in the test
  // to get the opposite outcome.
  exec("UPDATE ZORDA_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CODIGO_CONTA_CONTABIL = 700");
  noEditor({}, {QStringLiteral("APLICACAO_DIRETA=0")}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->Panel5->isVisibleTo(e->TabSheet2));
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
      e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(3101);
      d->DBEdit2Exit(d->DBEdit2);
      // The path is 3101, then account 700, then its single link, cost object 50.
      EXPECT_EQ(e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), QStringLiteral("50"));
      // Both ways of changing the cost object are closed, the lookup button and the typed field.
      EXPECT_FALSE(d->b_objeto_custo->isEnabled());
      EXPECT_TRUE(d->DBEdit1->isReadOnly());
      // Without a cost centre the object is cleared on the stored row even when one was typed.
      exec("UPDATE ZORDA_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 0 WHERE CODIGO_CONTA_CONTABIL = 700");
      exec("DELETE FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO");
      // The value is set on the field itself, which the read-only edit control does not prevent.
      // The settings were changed with the dialog already open, so the save has to look at them
      // afresh.
      e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(51);
      d->B_Grava->Click();
    });
    e->b_add_obj_custo_empenho->Click();
    // NVL makes the missing cost object visible as "vazio", while the account 3101 is still stored
    // beside it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(CODIGO_OBJETO_CUSTO), 'vazio') || ':' || CODIGO_EMPENHO FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
              QStringLiteral("vazio:3101"));
  });
}

// Walks one row through each refusal of the save in turn, mending one cause at a time, until the
// last save goes through.
TEST_F(DistribuicaoItemTest, AFuelItemNeedsQuantityAndOdometerAndAWrittenOffAssetIsRefused) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1");
  // Family 1 and group 1 are those of material 7, so this row is what turns the item into fuel for
  // company 1.
  exec("INSERT INTO ZORDA_FRO.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CODIGO_FAMILIA_COMBUSTIVEL, CODIGO_GRUPO_COMBUSTIVEL) VALUES (1, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) VALUES (900, '15', 'Caminhão 15', 1, 50)");
  // Asset 16 counts as written off from today. Its vehicle below is still marked active, so the
  // refusal must come from the asset's write-off date and not from the vehicle.
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, DATA_BAIXA) VALUES (901, '16', 'Caminhão vendido', 1,"
       " TRUNC(SYSDATE))");
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_BEM, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_EMPRESA) VALUES (1, 900, 'A', 'ABC1D23', 1)");
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_BEM, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_EMPRESA) VALUES (2, 901, 'A', 'ABC1D24', 1)");
  noEditor({}, {}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
      zorda::data::Query& q = e->Q_Objeto_Custo_Empenho;
      EXPECT_TRUE(d->DBEdit4->isVisibleTo(d));
      // The fuel fields appear because the material belongs to the fuel family and group.
      EXPECT_TRUE(d->gpbFrotas->isVisibleTo(d));
      q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(3101);
      // The asset brings its cost object.
      q.fieldByName(QStringLiteral("CODIGO_BEM")).setAsString(QStringLiteral("15"));
      d->DBEdit4Exit(d->DBEdit4);
      EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_BEM")).asString(), QStringLiteral("Caminhão 15"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), QStringLiteral("50"));
      // Neither quantity nor odometer has been given yet, so the first save stops here.
      script().expectMessage(QStringLiteral("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são "
                                            "obrigatórios!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
      // A refused save may leave the query in browse state, where fields cannot be assigned, so
      // editing is resumed if needed. The same step follows the other refused saves.
      if (q.state() == zorda::data::DataSetState::Browse) q.edit();
      q.fieldByName(QStringLiteral("QUANTIDADE_COMBUSTIVEL")).setAsFloat(80);
      // Zero counts as missing for the odometer: with a quantity of 80 and a reading of 0 the same
      // message comes back.
      q.fieldByName(QStringLiteral("KM_ATUAL")).setAsFloat(0);
      script().expectMessage(QStringLiteral("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são "
                                            "obrigatórios!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
      if (q.state() == zorda::data::DataSetState::Browse) q.edit();
      q.fieldByName(QStringLiteral("KM_ATUAL")).setAsFloat(120500);
      // The code is changed without running the field's exit handler, so the written-off asset is
      // caught by the save itself.
      q.fieldByName(QStringLiteral("CODIGO_BEM")).setAsString(QStringLiteral("16"));
      script().expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
      if (q.state() == zorda::data::DataSetState::Browse) q.edit();
      q.fieldByName(QStringLiteral("CODIGO_BEM")).setAsString(QStringLiteral("15"));
      d->B_Grava->Click();
    });
    e->b_add_obj_custo_empenho->Click();
    // The stored row names the asset by its key 900, not by the typed code 15, next to the
    // quantity and the odometer reading.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_BEM || ':' || QUANTIDADE_COMBUSTIVEL || ':' || KM_ATUAL FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
              QStringLiteral("900:80:120500"));
  });
}

// An asset without a cost object gives the row cost object 0, which the cost-object check refuses; a
// cost object whose first asset was written off is refused at the save; the balance check does not
// take off the invoice discount's share that the amount left does.
TEST_F(DistribuicaoItemTest, AnAssetGivesItsCostObjectAndTheSaveChecksTheCostObjectsAsset) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1");
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) VALUES (900, '15', 'Caminhão 15', 1, 50)");
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA) VALUES (920, '30', 'Empilhadeira', 1)");
  // Asset 921 is written off and tied to cost object 51. It is not typed in this test; it matters
  // only as the asset found from that cost object.
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, DATA_BAIXA) VALUES (921, '31', 'Vendido', 1, 51,"
       " TRUNC(SYSDATE))");
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_BEM, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_EMPRESA) VALUES (1, 900, 'A', 'ABC1D23', 1)");
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_BEM, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_EMPRESA) VALUES (3, 920, 'A', 'EMP0001', 1)");
  // Ties 51 to the commitment too, so that 51 passes the cost-object check and the refusal at the
  // save can only come from its written-off asset.
  exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 3101, 51)");
  noEditor({QStringLiteral("DESCONTOS=10")}, {QStringLiteral("APLICACAO_DIRETA=0")}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
      zorda::data::Query& q = e->Q_Objeto_Custo_Empenho;
      // The proposal already has the invoice discount off: 100 - 10 = 90.
      EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 90);
      q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(3101);
      q.fieldByName(QStringLiteral("CODIGO_BEM")).setAsString(QStringLiteral("30"));
      script().expectMessage(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"));
      // Leaving the asset field also runs the cost-object check on the value the asset brought, so
      // the message is raised from here. The 0 stays in the row after the refusal.
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->DBEdit4Exit(d->DBEdit4); }));
      EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), QStringLiteral("0"));
      q.fieldByName(QStringLiteral("CODIGO_BEM")).setAsString(QStringLiteral("15"));
      q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(51);
      // The row now pairs a valid asset with cost object 51 and asks for 100, more than the 90
      // proposed. Only the cost object is put right before the second save, so that save also
      // tests the value.
      q.fieldByName(QStringLiteral("VALOR")).setAsFloat(100);
      script().expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
                                            "verifique."));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
      if (q.state() == zorda::data::DataSetState::Browse) q.edit();
      q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(50);
      d->B_Grava->Click();
    });
    e->b_add_obj_custo_empenho->Click();
    // 100 is above the 90 left, by no more than the discount's share: accepted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_BEM || ':' || CODIGO_OBJETO_CUSTO || ':' || VALOR FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
              QStringLiteral("900:50:100"));
  });
}

// A category that demands an industrial-maintenance order: a new row takes the first order the
// purchase requests of the invoice's delivered orders were made for (through the order's purchase
// process) and the item's quantity; a typed order that does not exist is cleared without a word; the
// lookup lists the open orders, newest first; an order of another process is refused.
TEST_F(DistribuicaoItemTest, TheMaintenanceOrderComesFromThePurchaseProcessOfTheInvoicesOrders) {
  // Type 'M' brings up the industrial-maintenance fields and hides the fleet ones; the fleet test
  // below uses 'F' for the reverse.
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 1, TIPO_OS_APLICACAO_DIRETA = 'M'");
  // Three orders, one for each case: 501 belongs to the invoice's process, 502 is open but belongs
  // to another process, and 503 is closed and must stay out of the lookup.
  exec("INSERT INTO ZORDA_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO, DATA_ABERTURA) VALUES (501, 'Troca de rolamentos', DATE '2026-03-01')");
  exec("INSERT INTO ZORDA_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO, DATA_ABERTURA) VALUES (502, 'Pintura da câmara', DATE '2026-04-01')");
  exec("INSERT INTO ZORDA_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO, DATA_ABERTURA, DATA_ENCERRAMENTO) VALUES (503, 'Encerrada',"
       " DATE '2026-05-01', DATE '2026-05-02')");
  exec("INSERT INTO ZORDA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 3)");
  exec("INSERT INTO ZORDA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 4)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (15, 15, 2026, 2026, 3)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (16, 16, 2026, 2026, 4)");
  // Only purchase order 15 is delivered by invoice 80. The chain runs from invoice 80 to order 15
  // of 2026, to process 3 of 2026, to request 1, to service order 501. Order 16 leads through
  // process 4 to 502.
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " VALUES (1, 80, 2026, 15)");
  // The requests of the invoice's process, and of another process the invoice does not deliver.
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, SEQUENCIAL_ORDEM_SERVICO) VALUES (1, 2026, 3, 501)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, SEQUENCIAL_ORDEM_SERVICO) VALUES (2, 2026, 4, 502)");
  noEditor({}, {}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
      zorda::data::Query& q = e->Q_Objeto_Custo_Empenho;
      EXPECT_TRUE(d->grpManutencaoIndustrial->isVisibleTo(d));
      EXPECT_FALSE(d->gpOrdemServicoFrotas->isVisibleTo(d));
      // The new row arrives with 501 and with quantity 1, the item's own quantity, before anything
      // is typed.
      EXPECT_EQ(q.fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).asString(), QStringLiteral("501"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO")).asString(), QStringLiteral("1"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).asString(), QStringLiteral("Troca de rolamentos"));
      q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(3101);
      // An order that does not exist goes without a message.
      q.fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).setAsFloat(999);
      d->DBEditNROSExit(d->DBEditNROS);
      // Leaving the field empties both the number and the description, so the old text does not
      // remain beside an empty order.
      EXPECT_TRUE(q.fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).isNull());
      EXPECT_TRUE(q.fieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).asString().isEmpty());
      // The cleared order now counts as missing, so the silent correction on leaving the field
      // does not get past the save.
      script().expectMessage(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
      if (q.state() == zorda::data::DataSetState::Browse) q.edit();
      // The lookup: the open orders, the newest first; 502 belongs to the other process.
      QStringList listadas, colunas;
      // The callback notes the column names and then the rows before choosing one. The order
      // number is read by position, so it must remain the first column.
      script().expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        auto& lista = zorda::framework::F_PesquisaGlobal->Query;
        for (int i = 0; i < lista.fieldCount(); ++i) colunas << lista.field(i).fieldName();
        for (lista.first(); !lista.eof(); lista.next()) listadas << lista.field(0).asString();
        // Reading the list leaves it at its end, so the wanted row has to be located before OK
        // takes the current one. A failed ASSERT here returns from the callback only, not from the
        // test.
        ASSERT_TRUE(lista.locate(QStringLiteral("Ordem Serviço"), 502));
        zorda::framework::F_PesquisaGlobal->B_OK->Click();
      });
      // Whatever its name suggests, this button opens the lookup of the industrial-maintenance
      // orders; the fleet lookup has a button of its own.
      d->b_pesquisaOrdemServicoFrotas->Click();
      EXPECT_EQ(colunas, (QStringList{QStringLiteral("Ordem Serviço"), QStringLiteral("Descrição"), QStringLiteral("Data Abertura")}));
      // 502 was opened in April and 501 in March, hence the order; 503 is absent because it is
      // closed.
      EXPECT_EQ(listadas, (QStringList{QStringLiteral("502"), QStringLiteral("501")}));
      EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).asString(), QStringLiteral("Pintura da câmara"));
      // The lookup accepted 502 and showed its description. The tie to the invoice's purchase
      // orders is checked only at the save, with this longer message.
      script().expectMessage(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que "
                                            "esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
      if (q.state() == zorda::data::DataSetState::Browse) q.edit();
      q.fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).setAsFloat(501);
      // With the right order back in place, emptying the quantity isolates the last of the three
      // requirements.
      q.fieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO")).clear();
      script().expectMessage(QStringLiteral("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na "
                                            "distribuição financeira do item!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->B_Grava->Click(); }));
      if (q.state() == zorda::data::DataSetState::Browse) q.edit();
      q.fieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO")).setAsFloat(1);
      d->B_Grava->Click();
    });
    e->b_add_obj_custo_empenho->Click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_OS_MANUTENCAO_INDUSTRIAL || ':' || QUANTIDADE_OS_MANUTENCAO FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
              QStringLiteral("501:1"));
  });
}

// A category that demands a fleet order: the lookup needs an asset and lists the open orders of the
// asset's vehicle; a typed order that is closed or of another vehicle warns and is cleared; the
// chosen order shows its opening date.
TEST_F(DistribuicaoItemTest, TheFleetOrderIsAnOpenOrderOfTheAssetsVehicle) {
  // Besides the demand for an order, the equipment flag is set, because the fleet order is looked
  // up through the asset typed in the row.
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1, EXIGE_OS_MNT_APLICACAO_DIRETA = 1, TIPO_OS_APLICACAO_DIRETA = 'F'");
  // Asset code 15 is key 900 and vehicle 1; code 25 is key 910 and vehicle 2. The service orders
  // below name the vehicle, so the dialog has to go from the code through the asset to its
  // vehicle.
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) VALUES (900, '15', 'Caminhão 15', 1, 50)");
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) VALUES (910, '25', 'Carreta 25', 1, 50)");
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_BEM, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_EMPRESA) VALUES (1, 900, 'A', 'ABC1D23', 1)");
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_BEM, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_EMPRESA) VALUES (2, 910, 'A', 'ABC1D24', 1)");
  // Orders 71 and 74 are the open ones of vehicle 1. Order 72 is closed and 73 belongs to vehicle
  // 2, one reason for refusal each.
  exec("INSERT INTO ZORDA_FRO.ORDEM_SERVICO (NUMERO_ORDEM_SERVICO, CODIGO_EQUIPAMENTO, DATA_ABERTURA) VALUES (71, 1, DATE '2026-02-10')");
  exec("INSERT INTO ZORDA_FRO.ORDEM_SERVICO (NUMERO_ORDEM_SERVICO, CODIGO_EQUIPAMENTO, DATA_ABERTURA) VALUES (74, 1, DATE '2026-03-10')");
  exec("INSERT INTO ZORDA_FRO.ORDEM_SERVICO (NUMERO_ORDEM_SERVICO, CODIGO_EQUIPAMENTO, DATA_ABERTURA, DATA_ENCERRAMENTO) VALUES (72, 1,"
       " DATE '2026-01-10', DATE '2026-01-20')");
  exec("INSERT INTO ZORDA_FRO.ORDEM_SERVICO (NUMERO_ORDEM_SERVICO, CODIGO_EQUIPAMENTO, DATA_ABERTURA) VALUES (73, 2, DATE '2026-02-11')");
  noEditor({}, {}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
      zorda::data::Query& q = e->Q_Objeto_Custo_Empenho;
      EXPECT_TRUE(d->gpOrdemServicoFrotas->isVisibleTo(d));
      EXPECT_FALSE(d->grpManutencaoIndustrial->isVisibleTo(d));
      // No asset has been given yet, so the lookup stops with a message and no search modal is
      // queued.
      script().expectMessage(QStringLiteral("É Necessário Infromar o Bem!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->b_OrdemServicoFrotas->Click(); }));
      q.fieldByName(QStringLiteral("CODIGO_BEM")).setAsString(QStringLiteral("15"));
      QStringList listadas;
      script().expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        auto& lista = zorda::framework::F_PesquisaGlobal->Query;
        for (lista.first(); !lista.eof(); lista.next()) listadas << lista.field(0).asString();
        ASSERT_TRUE(lista.locate(QStringLiteral("Ordem Serviço"), 71));
        zorda::framework::F_PesquisaGlobal->B_OK->Click();
      });
      d->b_OrdemServicoFrotas->Click();
      // 74 was opened in March and 71 in February, so the newest comes first; 72 and 73 are left
      // out.
      EXPECT_EQ(listadas, (QStringList{QStringLiteral("74"), QStringLiteral("71")}));
      EXPECT_EQ(q.fieldByName(QStringLiteral("NUM_OS_FROTAS")).asString(), QStringLiteral("71"));
      // For a fleet order the description field holds the opening date, written day first:
      // 2026-02-10 reads 10/02/2026.
      EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).asString(), QStringLiteral("10/02/2026"));
      // 72 is closed and 73 is another vehicle's. Each attempt must end with the field empty.
      for (int recusada : {72, 73}) {
        q.fieldByName(QStringLiteral("NUM_OS_FROTAS")).setAsFloat(recusada);
        script().expectMessage(QStringLiteral("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."));
        EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->DBEdit6Exit(d->DBEdit6); }));
        EXPECT_TRUE(q.fieldByName(QStringLiteral("NUM_OS_FROTAS")).isNull());
      }
      script().expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      d->Close();
    });
    e->b_add_obj_custo_empenho->Click();
  });
}

namespace {

// The account of a direct-application item, checked as typed and offered by the lookup.
class ContaAplicacaoDiretaTest : public DistribuicaoItemTest {
 public:
  // Adds a second active account and a group whose own account is 3101, so there is something to
  // refuse. The base seeds come first because these rows refer to the commitment group and
  // accounts created there.
  void SetUp() override {
    DistribuicaoItemTest::SetUp();
    // 3102 is active and financial but has no EMPENHO_CONTA row for the user. It can still be
    // accepted below, so for a direct-application item that tie is not required.
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO, ID_CONTA_CONTABIL)"
         " VALUES (3102, 'Pedágios', 1, 1, 1, 701)");
    // This is the group of material 7. The tests that open it to every account empty
    // CODIGO_EMPENHO and set the flag together.
    exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, CODIGO_EMPENHO, PERMITE_TODAS_CONTAS_CONSUMO) VALUES (1, 1, 'Filtros', 3101, 0)");
  }
  // Checks the rule from both sides: the refused accounts as typed, and the accepted ones both in
  // the lookup and as typed. `aceitas` must be given in ascending text order, because it is
  // compared with a sorted list, and it has to name the lookup's whole content.
  void confere(const QStringList& aceitas, const QStringList& recusadas) {
    const QString recusa = QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste "
                                          "material! Verifique o cadastro de Conta Contábil!");
    noEditor({}, {}, [&] {
      TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
      script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
        TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = detalhe();
        Field& conta = e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
        for (const QString& c : recusadas) {
          conta.setAsString(c);
          script().expectMessage(recusa);
          // The account is added to the failure text, since the same line runs for each refused
          // one.
          EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->DBEdit2Exit(d->DBEdit2); })) << c.toStdString();
        }
        QStringList listadas, colunas;
        script().expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
          auto& lista = zorda::framework::F_PesquisaGlobal->Query;
          for (int i = 0; i < lista.fieldCount(); ++i) colunas << lista.field(i).fieldName();
          // In this lookup the account number is the second column, after the description, unlike
          // the service-order lookups that start with the number.
          for (lista.first(); !lista.eof(); lista.next()) listadas << lista.field(1).asString();
          // Cancelling keeps the lookup from writing to the row, so the typed checks that follow
          // start from the test's own values.
          zorda::framework::F_PesquisaGlobal->B_Cancela->Click();
        });
        d->b_empenho->Click();
        // The order in which the lookup shows the accounts is not part of this check.
        listadas.sort();
        EXPECT_EQ(colunas, (QStringList{QStringLiteral("Descrição"), QStringLiteral("Conta Contábil")}));
        EXPECT_EQ(listadas, aceitas);
        for (const QString& c : aceitas) {
          conta.setAsString(c);
          d->DBEdit2Exit(d->DBEdit2);
          // A filled description is the sign that the account was found and accepted.
          EXPECT_FALSE(e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("DESCRICAO_EMPENHO")).asString().isEmpty()) << c.toStdString();
        }
        script().expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        d->Close();
      });
      e->b_add_obj_custo_empenho->Click();
    });
  }
};

}  // namespace

// The material group's own account only; with every consumption account allowed, any active one.
TEST_F(ContaAplicacaoDiretaTest, TheAccountIsTheMaterialGroupsOwn) {
  // 3102 is a valid active account too, so its refusal shows that the group's own account is what
  // counts.
  confere({QStringLiteral("3101")}, {QStringLiteral("3102")});
}

// With no account of its own and the flag on, the group takes both seeded accounts. The list of
// refusals is empty, so here only the lookup and the accepted side are tested.
TEST_F(ContaAplicacaoDiretaTest, AGroupAllowingEveryAccountTakesAnyActiveAccount) {
  exec("UPDATE ZORDA_MAT.GRUPO SET CODIGO_EMPENHO = NULL, PERMITE_TODAS_CONTAS_CONSUMO = 1");
  confere({QStringLiteral("3101"), QStringLiteral("3102")}, {});
}

// Invoice 81, related to this one, has a cost line on account 3102: only that account is taken.
TEST_F(ContaAplicacaoDiretaTest, ARelatedInvoiceWithCostLinesNarrowsTheAccountsToThoseLines) {
  // The group is opened to every account first, so the refusal of 3101 can only come from the
  // related invoice.
  exec("UPDATE ZORDA_MAT.GRUPO SET CODIGO_EMPENHO = NULL, PERMITE_TODAS_CONTAS_CONSUMO = 1");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_ENTRADA_RELACIONADA)"
       " VALUES (1, 80, 'E', 81)");
  // The cost line stores the account's code 701, while the dialog works with its number, 3102.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CONTA_CONTABIL, VALOR) VALUES (1, 81, 701, 10)");
  confere({QStringLiteral("3102")}, {QStringLiteral("3101")});
}

// The sharing table: the lookup fills the table and its description; applying it asks first and
// then lets the table's items make the item's rows, which the tab shows.
TEST_F(DistribuicaoItemTest, TheSharingTableFillsTheItemsRowsAfterTheQuestion) {
  // The sharing panel is shown under the unified chart, which therefore has to be on before the
  // editor opens.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET PLANO_CONTAS_UNIFICADO = 1");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (4, 'Oficina e expedição')");
  // The table gives 60 per cent to cost object 50 and, with the next row, 40 per cent to 51, both
  // on account 3101.
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (1, 4, 3101, 50, 60)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (2, 4, 3101, 51, 40)");
  using zorda::framework::F_PesquisaGlobal2;
  // This test uses a second search form that the fixture does not create, so it makes one if
  // needed and frees it at the end.
  if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  noEditor({}, {QStringLiteral("APLICACAO_DIRETA=0")}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    ASSERT_TRUE(e->Panel5->isVisibleTo(e->TabSheet2));
    script().expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& lista = F_PesquisaGlobal2->Query;
      ASSERT_TRUE(lista.locate(QStringLiteral("Tabela"), 4));
      F_PesquisaGlobal2->B_OK->Click();
    });
    e->SpeedButton1->Click();
    EXPECT_EQ(e->Edit2->Text(), QStringLiteral("4"));
    EXPECT_EQ(e->Label29->Caption(), QStringLiteral("Oficina e expedição"));
    // No: nothing is written.
    script().expectMessage(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela Oficina e expedição?"), mrNo);
    e->SpeedButton2->Click();
    EXPECT_TRUE(e->Q_Objeto_Custo_Empenho.isEmpty());
    // The same question is asked again after the earlier No, and only this Yes writes the rows.
    script().expectMessage(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela Oficina e expedição?"), mrYes);
    e->SpeedButton2->Click();
    QStringList linhas;
    for (e->Q_Objeto_Custo_Empenho.first(); !e->Q_Objeto_Custo_Empenho.eof(); e->Q_Objeto_Custo_Empenho.next())
      linhas << e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString() + QLatin1Char(':') +
                    e->Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("VALOR")).asString();
    // The item's 100 is split by the percentages: 60 for cost object 50 and 40 for 51.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("50:60"), QStringLiteral("51:40")}));
    // Rows made from the table lock the item's code just as rows entered by hand do.
    EXPECT_FALSE(e->DBEdit1->isEnabled());
  });
  // The raw pointer is kept before the global is cleared, and the form is freed last, so the
  // global does not point at a freed form and a later use creates a new one.
  auto* p = F_PesquisaGlobal2.get();
  F_PesquisaGlobal2 = nullptr;
  p->Free();
}

namespace {

// Adds trip expenses to the item fixture, mixing ones the dialog must offer with ones it must
// leave out.
class DespesaViagemTest : public DistribuicaoItemTest {
 public:
  void SetUp() override {
    DistribuicaoItemTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA) VALUES (900, '15', 'Caminhão 15', 1)");
    exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA) VALUES (910, '25', 'Carreta 25', 1)");
    // Each entry follows the column list of the INSERT below: key, trip, supplier, asset, account
    // code, cost object, amount and quantity. Expenses 1 to 3 are the ones the dialog offers; 4
    // and 5 each break one condition.
    const char* despesas[] = {
        "(1, 300, 10, 900, 700, 50, 40.00, 35)",   // fuel of truck 15
        "(2, 300, 10, 900, 701, 50, 12.50, NULL)", // toll of truck 15: an account without commitment
        "(3, 301, 10, 910, 700, 51, 30.00, 20)",   // fuel of trailer 25
        "(4, 302, 10, 900, 702, 50, 99.00, NULL)", // an account of another company
        "(5, 303, 11, 900, 700, 50, 77.00, NULL)", // another supplier
    };
    for (const char* d : despesas)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, ID_BEM,"
                          " CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO, DESPESA_VALOR, QUANTIDADE) VALUES ") +
           QLatin1String(d));
  }
  TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* dialogo() { return F_Nota_Entrada_Detalhe_Item_Despesa_Novo; }
  // Reads the grid's rows rather than the query, so the result is what the user sees after a
  // search. The keys are sorted as text, which makes the comparison independent of the grid's
  // order.
  QStringList listadas() {
    QStringList out;
    TcxGridDBBandedTableView* g = dialogo()->cxGrid1DBBandedTableView1;
    for (int r = 0; r < g->rowCount(); ++r) out << g->rowValue(r, QStringLiteral("ID_CTE_VIAGEM_DESPESA")).toString();
    out.sort();
    return out;
  }
};

}  // namespace

// Follows two expenses through the whole cycle: search, selection, a changed amount, the save as
// cost lines, and the release of the expense when its line is deleted.
TEST_F(DespesaViagemTest, SelectedExpensesBecomeCostLinesOfTheItemAndAreLinked) {
  noEditor({}, {}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->btnDespesa->isEnabled());
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* d = dialogo();
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Distribuição Financiera de Despesa"));
      // The supplier's free expenses of the company's accounts.
      EXPECT_EQ(listadas(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
      EXPECT_EQ(d->ComboCampo->Text(), QStringLiteral("Cód. Veiculo"));
      // A quote in the text is searched for as typed.
      d->ComboCampo->setText(QStringLiteral("Descrição Veiculo"));
      d->edPesquisa->setText(QStringLiteral("O'BRIEN"));
      d->btnLocalizar->Click();
      EXPECT_TRUE(listadas().isEmpty());
      // "CAMINH" finds "Caminhão 15", so the text search matches part of the description and
      // ignores case. Expense 3, on the trailer, drops out.
      d->edPesquisa->setText(QStringLiteral("CAMINH"));
      d->btnLocalizar->Click();
      EXPECT_EQ(listadas(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
      d->ComboCampo->setText(QStringLiteral("Cód. Veiculo"));
      // Vehicle 900 only; "Selecionar Todos" ticks what the filter shows.
      d->ComboBox2->setItemIndex(3);
      // The search by vehicle code uses the asset's key 900, not the code 15 printed on the asset.
      d->edPesquisa->setText(QStringLiteral("900"));
      d->btnLocalizar->Click();
      EXPECT_EQ(listadas(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
      d->btnSelecionarTodos->Click();
      // 40.00 + 12.50 = 52.50. The expected caption goes through the same formatter as the
      // program's, so the test does not depend on the separators in use.
      EXPECT_EQ(d->lblTotal->Caption(), zorda::printing::formatNumber(52.5, QStringLiteral(",00000000.00")));
      // The running total counts every ticked row; the fuel's value is changed on the line only.
      ASSERT_TRUE(d->Q_ViagemDespesa.locate(QStringLiteral("ID_CTE_VIAGEM_DESPESA"), 1));
      d->Q_ViagemDespesa.edit();
      // The ticks stay as they were; posting the new amount is enough to move the total from 52.50
      // to 45 + 12.50 = 57.50.
      d->Q_ViagemDespesa.fieldByName(QStringLiteral("DESPESA_VALOR")).setAsFloat(45);
      d->Q_ViagemDespesa.post();
      EXPECT_EQ(d->lblTotal->Caption(), zorda::printing::formatNumber(57.5, QStringLiteral(",00000000.00")));
      d->btnGravar->Click();
      EXPECT_FALSE(d->isVisible());
    });
    e->btnDespesa->Click();
    // Packs each line as account, value, asset and fuel quantity, with "-" for a missing one, and
    // sorts by value so that the text is predictable. The toll has no commitment for its account
    // and is stored with the account empty instead of being refused.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NVL(TO_CHAR(CODIGO_EMPENHO), '-') || '/' || VALOR || '/' || ID_BEM || '/' || NVL(TO_CHAR(QUANTIDADE_COMBUSTIVEL), '-'), ';')"
                                    " WITHIN GROUP (ORDER BY VALOR DESC) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80"
                                    " AND CODIGO_MATERIAL = 7 AND CODIGO_ALMOXARIFADO = 1")),
              QStringLiteral("3101/45/900/35;-/12,5/900/-"));
    // The expense keeps its own amount and now names its line.
    EXPECT_EQ(scalar(QStringLiteral("SELECT D.DESPESA_VALOR || ':' || O.VALOR FROM ZORDA_FIS.CTE_VIAGEM_DESPESA D"
                                    " JOIN ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O ON O.ID_OBJETO_CUSTO_ITEM_ENTRADA = D.ID_OBJETO_CUSTO_ITEM_ENTRADA"
                                    " WHERE D.ID_CTE_VIAGEM_DESPESA = 1")),
              QStringLiteral("40:45"));
    // The row tied to an expense opens locked; deleting it frees the expense.
    ASSERT_TRUE(e->Q_Objeto_Custo_Empenho.locate(QStringLiteral("CODIGO_EMPENHO"), 3101));
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm&) {
      // The account lookup and DBEdit3 are disabled, and nothing was changed, so the close below
      // expects no question.
      EXPECT_FALSE(detalhe()->b_empenho->isEnabled());
      EXPECT_FALSE(detalhe()->DBEdit3->isEnabled());
      detalhe()->Close();
    });
    e->b_modify_obj_custo_empenho->Click();
    // The row is located again before deleting, so the deletion does not depend on where the
    // dialog left the query.
    ASSERT_TRUE(e->Q_Objeto_Custo_Empenho.locate(QStringLiteral("CODIGO_EMPENHO"), 3101));
    script().expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    e->b_exc_obj_custo_empenho->Click();
    // The expense row itself remains; only its link to the deleted line is emptied, shown here as
    // "livre".
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(ID_OBJETO_CUSTO_ITEM_ENTRADA), 'livre') FROM ZORDA_FIS.CTE_VIAGEM_DESPESA"
                                    " WHERE ID_CTE_VIAGEM_DESPESA = 1")),
              QStringLiteral("livre"));
  });
}

// Forces the save to fail after its first line has been written, to show that lines and links are
// kept or undone together.
TEST_F(DespesaViagemTest, AFailureMidwayLeavesNeitherLinesNorLinks) {
  // The key the second line will draw is already taken by another invoice's line.
  const double proxima = numero(QStringLiteral("SELECT ZORDA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA.NEXTVAL FROM DUAL"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR)"
                      " VALUES (%1, 99, 1)")
           .arg(qint64(proxima) + 2));
  noEditor({}, {}, [&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* d = dialogo();
      d->btnSelecionarTodos->Click();
      // Clicked directly, not through dispatchEvent, so the database error reaches the test. The
      // dialog has to be closed even though the save failed.
      EXPECT_ANY_THROW(d->btnGravar->Click());
      EXPECT_FALSE(d->isVisible());
    });
    e->btnDespesa->Click();
    // Restricted to invoice 80, because the planted row of invoice 99 is still in the table.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CTE_VIAGEM_DESPESA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA IS NOT NULL")),
              QStringLiteral("0"));
    // The dialog is gone and the item's rows were read again.
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_Despesa_Novo, nullptr);
    // An empty list also means that the first line, written before the failure, does not linger on
    // the screen.
    EXPECT_TRUE(e->Q_Objeto_Custo_Empenho.isEmpty());
  });
}

// Ticking everything and then inverting leaves no row ticked, which also brings the running total
// back to zero. The save then closes the dialog as usual, without a message.
TEST_F(DespesaViagemTest, NothingSelectedWritesNothingAndCloses) {
  noEditor({}, {}, [&] {
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* d = dialogo();
      d->btnSelecionarTodos->Click();
      d->btnInverterSelecao->Click();
      EXPECT_EQ(d->lblTotal->Caption(), zorda::printing::formatNumber(0, QStringLiteral(",00000000.00")));
      d->btnGravar->Click();
      EXPECT_FALSE(d->isVisible());
    });
    item()->btnDespesa->Click();
    // Counts the whole table, since this test plants no rows of its own there.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CTE_VIAGEM_DESPESA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA IS NOT NULL")),
              QStringLiteral("0"));
  });
}

// The decimal separator decides: "12.50" with a point is refused for an amount, while "12,50" with
// a comma is taken.
TEST_F(DespesaViagemTest, ANonNumericValueForANumericColumnIsRefused) {
  noEditor({}, {}, [&] {
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [&](TForm&) {
      TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* d = dialogo();
      d->ComboCampo->setText(QStringLiteral("Valor Despesa"));
      d->edPesquisa->setText(QStringLiteral("12.50"));
      script().expectMessage(QStringLiteral("Valor Inválido!"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(d, [d] { d->btnLocalizar->Click(); }));
      // The accepted text comes back rewritten as a number, so the trailing zero is gone: "12,50"
      // becomes "12,5".
      EXPECT_EQ(d->ValidaValorPesquisa(d->Q_ViagemDespesa.fieldByName(QStringLiteral("DESPESA_VALOR")), QStringLiteral("12,50")),
                QStringLiteral("12,5"));
      d->Close();
    });
    item()->btnDespesa->Click();
  });
}

// The program has its own main because the forms are Qt widgets, which need a QApplication before
// the first of them is created.
int main(int argc, char** argv) {
  // Declared in main so that it outlives the test run. It is built first and gets the arguments
  // before GoogleTest removes its own flags from them.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result of the run becomes the exit code, which is non-zero when a test failed.
  return RUN_ALL_TESTS();
}
