// The item editor under automatic tax rules: leaving the material code applies the ICMS, IPI and
// PIS/COFINS rules of the invoice and locks what they set; a missing rule is shown in "ATENÇÃO" and
// leaves the tax fields empty and locked; returns and entries before the start day keep hand typing.
// Also the ICMS-ST groups, the differential-rate group, the "DIFAL" tab and the code lookups.
#include "inboundtest.h"
#include "framework/C_PesquisaGlobal.h"
#include "purchasing/inbound/U_MsgRegraNaoLocalizada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include <QApplication>
#include <QTest>

namespace {

using zorda::data::Field;

// Drives the item editor of an inbound invoice against a real schema, with rows inserted per test.
// SetUp writes the reference rows, a test adds its rules and then abre, which inserts invoice 80
// with one item and prepares the editor. modifica opens the item dialog, runs the test's body
// inside it and discards the edits. Rules, categories and suppliers have to be in place before
// abre or the dialog opens, because the dialog already acts on them when it shows.
class RegrasItemEditorTest : public InboundTest {
 public:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) VALUES (5, '2309.90.10')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL,"
         " ID_CLASSIFICACAO_FISCAL) VALUES (7, 'Sal mineral', 'KG', 1, 'M', 5)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'Tributada', 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('010', 'Com ST', 1, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('060', 'ST retido', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('00', 'Entrada tributada', 'E', 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
         " INCIDE_CUSTO_MEDIO) VALUES ('50', 'Crédito', 'E', 1, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('01', 'Aquisição de bens')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('101', 'Alíquota básica')");
    // Each text is spliced whole into the VALUES list, so its first four characters must be the
    // CFOP; they are cut out again below to link the credit base '01' and credit type '101'.
    // regraPisCofins uses that same pair, so its rule fits an item with either CFOP.
    for (const char* cfop : {"1102, 'Compra', 'DE'", "2102, 'Compra de fora', 'FE'"}) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, OPERACAO) VALUES (%1, 'E')")
               .arg(QLatin1String(cfop)));
      const QString c = QString::fromLatin1(cfop).left(4);
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (%1, '01')").arg(c));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (%1, '101')").arg(c));
    }
    // Category 1 credits both taxes, so a credit that ends at 0 under a rule can only come from
    // the rule itself.
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_ICMS = 1, CREDITA_IPI = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  }
  // Rules in force from the start day given (days from today).
  void regrasDesde(int dias) {
    // A negative number puts the start in the past, 0 makes today the first day and 1 leaves the
    // rules not yet in force.
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) + %1").arg(dias));
  }
  // The CFOP and situation are pasted as SQL text, so a situation brings its own quotes and NULL
  // can be passed. extra and valores belong together: each starts with a comma, and they must name
  // as many columns as values. With ", FORMATO_ICMS_ST_RETIDO" and ", 'X'" the row ends in "18, 1,
  // 'X')". The fixed id 31 is what the tests look for in the item.
  void regraIcms(const char* cfop = "1102", const char* cst = "'000'", const char* extra = "", const char* valores = "") {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM,"
                        " UF_DESTINO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_ICMS%1)"
                        " VALUES (31, 1, 'GO', 'GO', %2, %3, 18, 1%4)")
             .arg(QLatin1String(extra), QLatin1String(cfop), QLatin1String(cst), QLatin1String(valores)));
  }
  // NULL leaves the rule open to any supplier; an entity id such as 910 binds it to that one.
  void regraIpi(const char* entidade = "NULL") {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, ID_ENTIDADE,"
                        " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_IPI) VALUES (32, 1, %1, '00', 10, 1)")
             .arg(QLatin1String(entidade)));
  }
  void regraPisCofins() {
    exec("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS, CREDITA_PIS, CREDITA_COFINS)"
         " VALUES (33, 1, '01', '101', '50', 1.65, 7.6, 1, 1)");
  }
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  // Looks the field up in the editor's own item query, which the dialog edits, so the tests see
  // values before anything is posted.
  Field& f(const char* nome) { return editor()->Q_Item_Entrada.fieldByName(QLatin1String(nome)); }
  double v(const char* nome) { return f(nome).asFloat(); }
  // item holds extra columns and their values, parted by '|', each half starting with a comma: ",
  // CODIGO_NATUREZA_OPERACAO|, 1102" adds one column and its value. A '|' inside a value would cut
  // it short. The base item is 2 units at 50, worth 100, so a rate in percent equals its amount,
  // and its PIS situation '70' differs from the '50' of the rule.
  void abre(const QStringList& nota = {}, const char* item = "") {
    // The qualified name is needed because the parameter nota hides the inherited method.
    InboundTest::nota(80, nota);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL,"
                        " SITUACAO_TRIBUTARIA_PIS%1) VALUES (801, 80, 7, 1, 'KG', 2, 50, 100, 100, '70'%2)")
             .arg(QString::fromUtf8(item).section(QLatin1Char('|'), 0, 0), QString::fromUtf8(item).section(QLatin1Char('|'), 1, 1)));
    abreLista();
    posiciona(80);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    // The page handler is called by hand so that the item page is prepared whether or not setting
    // the page has fired it.
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
  }
  // Plays a user's entry in order: focus, enter handler, value, exit handler. The value goes into
  // both the field and the visible text, so the exit handler finds the same one whichever it
  // reads. The edit must be bound to a field, while the handlers may be absent.
  void digita(TDBEdit* e, const QVariant& valor) {
    e->setFocus();
    if (e->OnEnter) e->OnEnter(e);
    e->Field()->setValue(valor);
    e->setText(valor.toString());
    if (e->OnExit) e->OnExit(e);
  }
  // Leaves the material code as it is, the way tabbing out of it does.
  void saiMaterial(TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // The handler is called directly, so an exception it raises reaches the test; the failing-rule
    // tests below depend on that to catch EAbort.
    e->DBEdit1->setFocus();
    e->DBEdit1->OnExit(e->DBEdit1);
  }
  // Leaving the material applies no rule and locks nothing: the item keeps its typed situation.
  void semRegras() {
    // Callers must have opened the item with situation '060'. A rule applied by mistake would
    // bring '000' and id 31, so both checks would catch it.
    modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
      saiMaterial(e);
      EXPECT_FALSE(e->btnVisualizaRegrasImpostos->isVisibleTo(e));
      EXPECT_TRUE(f("ID_PARAMETRO_IMP_ENT_ICMS").isNull());
      EXPECT_EQ(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), QStringLiteral("060"));
      EXPECT_TRUE(e->DBEdit20->isEnabled());
      EXPECT_TRUE(e->DBEdit18->isEnabled());
    });
  }
  // Valid only while modifica runs, as it points to a local of that method. Test bodies use it to
  // announce further dialogs and messages, before the action that raises them.
  ScriptedMessages* script = nullptr;
  // The dialog is modal, so the body has to run from the scripted callback while the click is
  // still in progress. An ASSERT in the body leaves only the body: the cancel and Close that
  // follow still run and the dialog does not hang.
  void modifica(const std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo*)>& corpo) {
    ScriptedMessages roteiro;
    script = &roteiro;
    bool visto = false;
    roteiro.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      visto = true;
      corpo(item());
      // Cancelling first drops the pending edits, so Close has no changed item to deal with.
      item()->MainTable->cancel();
      item()->Close();
    });
    editor()->b_ModificaItem->Click();
    // Without this flag a dialog that never opened would let the test pass with none of its checks
    // run.
    EXPECT_TRUE(visto);
    EXPECT_EQ(roteiro.verify(), QString());
    script = nullptr;
  }
};

}  // namespace

TEST_F(RegrasItemEditorTest, FoundRulesFillTheItemAndLockWhatTheySet) {
  regrasDesde(-10);
  regraIcms();
  regraIpi();
  regraPisCofins();
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // In force at show: the tax decisions are locked before any material is left.
    EXPECT_TRUE(e->btnVisualizaRegrasImpostos->isVisibleTo(e));
    EXPECT_FALSE(e->DBEdit18->isEnabled());
    saiMaterial(e);
    EXPECT_DOUBLE_EQ(v("ID_PARAMETRO_IMP_ENT_ICMS"), 31);
    EXPECT_DOUBLE_EQ(v("ID_PARAMETRO_IMP_ENT_IPI"), 32);
    EXPECT_DOUBLE_EQ(v("ID_PARAMETRO_IMP_ENT_PISCOFINS"), 33);
    EXPECT_DOUBLE_EQ(v("CODIGO_NATUREZA_OPERACAO"), 1102);
    EXPECT_EQ(f("DESCRICAO_NATUREZA_OPERACAO").asString(), QStringLiteral("Compra"));
    EXPECT_EQ(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(v("ICMS"), 18);
    // On the base of 100 the rate and the amount are the same number: 18 % gives 18, and below 10
    // % gives 10 of IPI and 7.6 % gives 7.6 of COFINS.
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 18);
    EXPECT_DOUBLE_EQ(v("CREDITA_ICMS"), 1);
    // The IPI rule's rate goes into the rate edit's own field.
    EXPECT_EQ(f("SITUACAO_TRIBUTARIA_IPI").asString(), QStringLiteral("00"));
    EXPECT_DOUBLE_EQ(v("IPI"), 10);
    EXPECT_DOUBLE_EQ(v("VALOR_IPI_NFE"), 10);
    EXPECT_DOUBLE_EQ(v("CREDITA_IPI"), 1);
    EXPECT_EQ(f("SITUACAO_TRIBUTARIA_PIS").asString(), QStringLiteral("50"));
    EXPECT_EQ(f("CODIGO_BASE_CREDITO").asString(), QStringLiteral("01"));
    EXPECT_EQ(f("DESCRICAO_BASE_CREDITO").asString(), QString::fromUtf8("Aquisição de bens"));
    EXPECT_DOUBLE_EQ(v("ALIQUOTA_PERCENTUAL_PIS"), 1.65);
    EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), 7.6);
    EXPECT_DOUBLE_EQ(v("CREDITA_PIS"), 1);
    // Both the edits and their lookup buttons are checked, since an open button would be a second
    // way to change a locked code. The object name tells which control failed.
    for (QWidget* w : std::initializer_list<QWidget*>{e->DBEdit18, e->b_cfop, e->DBEdit20, e->b_STributaria, e->DBEdit4, e->DBEdit38,
                                                      e->SpeedButton11, e->DBEdit5, e->DBEdit49, e->DBEdit50, e->DBEdit51,
                                                      e->DBEdit53, e->DBEdit54, e->chkCreditaICMS, e->chkCreditaIPI, e->chkCreditaPIS})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The viewer on the three rules, in the viewer's order.
    bool visto = false;
    // Must be announced before the click, which does not return until the viewer is closed. The
    // cast relies on the class name matched here.
    script->expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), [&](TForm& t) {
      auto& r = static_cast<zorda::purchasing::xmlimport::TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(t);
      EXPECT_DOUBLE_EQ(r.vID_ParametroICMS, 31);
      EXPECT_DOUBLE_EQ(r.vID_ParametroIPI, 32);
      EXPECT_DOUBLE_EQ(r.vID_ParametroPISCOFINS, 33);
      visto = true;
      t.Close();
    });
    e->btnVisualizaRegrasImpostos->Click();
    EXPECT_TRUE(visto);
  });
}

TEST_F(RegrasItemEditorTest, TheRulesCreditsStandAgainstTheCategoryAndTheSituations) {
  // The category credits ICMS and IPI and both situations are taxed, but the rules credit neither.
  regrasDesde(-10);
  regraIcms();
  regraIpi();
  regraPisCofins();
  // Runs after the inserts, because the helpers write the credit as 1. The item then meets a
  // category that says 1 and a rule that says 0.
  exec("UPDATE ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS SET CREDITA_ICMS = 0");
  exec("UPDATE ZORDA_FIS.PARAMETRO_IMP_ENT_IPI SET CREDITA_IPI = 0");
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    saiMaterial(e);
    EXPECT_EQ(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(v("CREDITA_ICMS"), 0);
    EXPECT_FALSE(e->chkCreditaICMS->isChecked());
    EXPECT_DOUBLE_EQ(v("CREDITA_IPI"), 0);
    EXPECT_FALSE(e->chkCreditaIPI->isChecked());
  });
}

TEST_F(RegrasItemEditorTest, ARuleWithoutCfopLeavesTheCfopEditable) {
  regrasDesde(0);
  // CFOP 0 and a NULL situation make a rule that decides only the rate and credit. What the rule
  // leaves open stays editable, while DBEdit4 is still locked. Start day 0 also shows that the
  // first day itself counts.
  regraIcms("0", "NULL");
  regraIpi();
  regraPisCofins();
  // The CFOP is given as if typed before. No missing-rule dialog is announced, so all three rules
  // have to be found with it.
  abre({}, ", CODIGO_NATUREZA_OPERACAO|, 1102");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    saiMaterial(e);
    EXPECT_TRUE(e->DBEdit18->isEnabled());
    EXPECT_TRUE(e->b_cfop->isEnabled());
    EXPECT_TRUE(e->DBEdit20->isEnabled());
    EXPECT_FALSE(e->DBEdit4->isEnabled());
  });
}

TEST_F(RegrasItemEditorTest, MissingRulesAreShownAndTheTaxFieldsClearedAndLocked) {
  // Nature 2 and the simplified regime give the dialog its texts "Fabricante" and "Simples
  // Nacional".
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET NATUREZA_ESTABELECIMENTO = 2 WHERE CODIGO_FORNECEDOR = 10");
  exec("UPDATE ZORDA_VEN.ENTIDADE SET SIMPLES_NACIONAL = 1 WHERE ID_ENTIDADE = 910");
  regrasDesde(-1);
  // Only the ICMS rule is inserted, so the IPI and PIS/COFINS lookups come up empty.
  regraIcms();
  // The item starts with an IPI situation and rate, so finding them null later proves they were
  // cleared and were not merely empty from the start.
  abre({}, ", SITUACAO_TRIBUTARIA_IPI, IPI|, '00', 5");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    bool visto = false;
    script->expectModal(QStringLiteral("TF_MsgRegraNaoLocalizada"), [&](TForm& t) {
      auto& d = static_cast<TF_MsgRegraNaoLocalizada&>(t);
      visto = true;
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8("ATENÇÃO"));
      // The ICMS rule was found: its group stays hidden; the ICMS values were applied first.
      EXPECT_FALSE(d.gbICMS->isVisibleTo(&d));
      EXPECT_TRUE(d.gbIPI->isVisibleTo(&d));
      EXPECT_TRUE(d.gbPISCOFINS->isVisibleTo(&d));
      EXPECT_DOUBLE_EQ(v("CODIGO_NATUREZA_OPERACAO"), 1102);
      EXPECT_EQ(d.DBEdit6->text(), QStringLiteral("Fabricante"));
      EXPECT_EQ(d.DBEdit7->text(), QStringLiteral("Simples Nacional"));
      EXPECT_EQ(d.DBEdit15->text(), QStringLiteral("Simples Nacional"));
      d.btnOK->Click();
    });
    saiMaterial(e);
    EXPECT_TRUE(visto);
    // One missing rule is enough to clear everything: the CFOP that was 1102 while the dialog was
    // open is gone again, along with the rest of the ICMS rule that was found.
    for (const char* c : {"CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "ICMS", "SITUACAO_TRIBUTARIA_IPI", "IPI",
                          "SITUACAO_TRIBUTARIA_PIS", "CODIGO_BASE_CREDITO"})
      EXPECT_TRUE(f(c).isNull()) << c;
    for (QWidget* w : std::initializer_list<QWidget*>{e->DBEdit18, e->DBEdit20, e->DBEdit4, e->DBEdit38, e->DBEdit5, e->DBEdit51})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  });
}

TEST_F(RegrasItemEditorTest, TheDialogsTextsForNatureAndRegimeClass) {
  // Codes 0 and 5 lie just outside the known natures and must give an empty text; the regime
  // classes stop at 2, so 3 and 4 are empty there as well.
  const struct {
    int codigo;
    const char *natureza, *enquadramento;
  } casos[] = {{0, "", ""}, {1, "Distribuidor", "Consumidor"}, {2, "Fabricante", "Simples Nacional"}, {3, "Operador Logístico", ""},
               {4, "Importador", ""}, {5, "", ""}};
  for (const auto& c : casos) {
    EXPECT_EQ(TF_MsgRegraNaoLocalizada::TextoNatureza(c.codigo), QString::fromUtf8(c.natureza)) << c.codigo;
    EXPECT_EQ(TF_MsgRegraNaoLocalizada::TextoEnquadramento(c.codigo), QString::fromUtf8(c.enquadramento)) << c.codigo;
  }
}

TEST_F(RegrasItemEditorTest, ASecondExitStillFindsARuleBoundToTheSupplier) {
  regrasDesde(-1);
  regraIcms();
  // Bound to entity 910, the rule is found only if the lookup still knows the supplier. The second
  // exit checks that the first one did not lose it.
  regraIpi("910");
  regraPisCofins();
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    saiMaterial(e);
    EXPECT_DOUBLE_EQ(v("ID_PARAMETRO_IMP_ENT_IPI"), 32);
    // Nothing changed since: no dialog, the rule still applies.
    saiMaterial(e);
    EXPECT_DOUBLE_EQ(v("ID_PARAMETRO_IMP_ENT_IPI"), 32);
    EXPECT_EQ(f("SITUACAO_TRIBUTARIA_IPI").asString(), QStringLiteral("00"));
  });
}

TEST_F(RegrasItemEditorTest, AReturnNeverFollowsTheRules) {
  regrasDesde(-1);
  // Written out here because regraIcms always uses category 1. This rule matches the return's
  // category 2, so the item stays untouched because it is a return and not for want of a rule.
  exec("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO,"
       " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (31, 2, 'GO', 'GO', 1102, '000', 18)");
  abre({QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2"), QStringLiteral("CODIGO_CLIENTE=20")}, ", CODIGO_SITUACAO_TRIBUTARIA|, '060'");
  semRegras();
}

TEST_F(RegrasItemEditorTest, AnEntryTheDayBeforeTheStartDayKeepsHandTyping) {
  regrasDesde(1);
  // The rule exists and fits the item; only the start day, tomorrow, holds it back.
  regraIcms();
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA|, '060'");
  semRegras();
}

TEST_F(RegrasItemEditorTest, TheStGroupsFollowTheSituationAndTheWithheldFormat) {
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST_RETIDO|, '060', 4, 7.5");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // Without substitution: the credit group closed and its rates zeroed, the format open.
    digita(e->DBEdit4, 0);
    EXPECT_FALSE(e->DbEdtAliquotaAproveitamentoICMSST->isEnabled());
    EXPECT_DOUBLE_EQ(v("ALIQUOTA_ICMS_ST"), 0);
    EXPECT_TRUE(e->DBLCBFormatoICMSST->isEnabled());
    EXPECT_FALSE(e->DbEdtValorSAproveitamentoICMSST->isEnabled());
    // Format 1 opens the withheld edits; leaving the value copies it into the item's ST.
    f("FORMATO_ICMS_ST_RETIDO").setAsString(QStringLiteral("1"));
    // Setting the field from code does not stand for a choice in the list, so the handler of the
    // closing list is called by hand.
    e->DBLCBFormatoICMSST->OnCloseUp(e->DBLCBFormatoICMSST);
    EXPECT_TRUE(e->DbEdtValorSAproveitamentoICMSST->isEnabled());
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_ST"), 7.5);
    // The goods' 100 plus the 7.5 of ST that was copied.
    EXPECT_DOUBLE_EQ(v("VALOR_TOTAL"), 107.5);
    // A substitution situation: the credit group opens, the withheld data goes.
    digita(e->DBEdit20, QStringLiteral("010"));
    EXPECT_TRUE(e->DbEdtAliquotaAproveitamentoICMSST->isEnabled());
    EXPECT_FALSE(e->DBLCBFormatoICMSST->isEnabled());
    EXPECT_TRUE(f("FORMATO_ICMS_ST_RETIDO").isNull());
  });
}

TEST_F(RegrasItemEditorTest, TheDifferentialFollowsTheRatesAndTheDifalTabTheCfop) {
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET UF = 'SP', FORMA_CALCULO_DIFAL = 'D' WHERE CODIGO_FORNECEDOR = 10");
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('SP', 'São Paulo', 35)");
  // This company setting is behind the automatic "DIF (+)" tick checked further down.
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, MARCAR_AUTO_NOTA_ENTRADA_DIFAL) VALUES (1, 1)");
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA, BASE_CALCULO_ICMS|, '000', 1000");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    EXPECT_FALSE(e->TS_DIFAL->TabVisible());
    digita(e->DBEdit18, 2102);
    EXPECT_TRUE(e->TS_DIFAL->TabVisible());
    // The next recomputation opens the group for an interstate CFOP.
    digita(e->DBEdit4, 12);
    EXPECT_TRUE(e->DBEdit37->isEnabled());
    EXPECT_FALSE(e->DBEdit45->isEnabled());
    digita(e->DBEdit37, 18);
    digita(e->Edt_AliquotaEstadoOrigem, 12);
    // 18 % at the destination less 12 % at the origin leaves 6.
    EXPECT_DOUBLE_EQ(v("DIFERENCIAL_ALIQUOTA"), 6);
    // The company ticks "DIF (+)" for an item owing a differential.
    EXPECT_TRUE(e->chkCreditaDIF->isChecked());
    EXPECT_DOUBLE_EQ(v("CREDITA_DIFERENCIAL_ALIQUOTA"), 1);
    // Comes from the supplier, who was given 'D' at the top of the test.
    EXPECT_EQ(f("FORMA_CALCULO_DIFAL").asString(), QStringLiteral("D"));
    // "Calcular" on the double base: 1000 at 12 % into a state of 18 % with 2 % poverty.
    f("BASE_CALCULO_ICMS").setAsFloat(1000);
    f("DIFAL_ALIQUOTA_ICMS_DESTINO").setAsFloat(18);
    f("DIFAL_ALIQUOTA_INTERESTADUAL").setAsFloat(12);
    f("DIFAL_PERCENTUAL_POBREZA").setAsFloat(2);
    e->PageControl4->setActivePage(e->TS_DIFAL);
    e->btnCalculoDifal->Click();
    EXPECT_DOUBLE_EQ(v("DIFAL_PERCENTUAL_PARTILHA"), 100);
    // 1000 less its 12 % is 880, and 880 divided by 0.80, which is 1 less the 18 % and 2 % of the
    // destination, gives 1100. The poverty part is 2 % of 1000, so 20. 1100 at 20 % is 220; less
    // the 120 of the origin and those 20, it leaves 80. With a share of 100 % nothing falls to the
    // state of origin.
    EXPECT_DOUBLE_EQ(v("DIFAL_BASE_ICMS_DESTINO"), 1100);
    EXPECT_DOUBLE_EQ(v("DIFAL_VALOR_COMBATE_POBREZA"), 20);
    EXPECT_DOUBLE_EQ(v("DIFAL_VALOR_ICMS_DESTINO"), 80);
    EXPECT_DOUBLE_EQ(v("DIFAL_VALOR_ICMS_INICIO"), 0);
    // A destination of 100 % is refused and changes nothing.
    f("DIFAL_ALIQUOTA_ICMS_DESTINO").setAsFloat(100);
    // At 100 % the divisor of the double base would be zero, so the calculation stops at the
    // message and the 1100 from before stays.
    script->expectMessage(QString::fromUtf8("A Alíquota UF Término deve ser menor que 100%."));
    e->btnCalculoDifal->Click();
    EXPECT_DOUBLE_EQ(v("DIFAL_BASE_ICMS_DESTINO"), 1100);
  });
}

TEST_F(RegrasItemEditorTest, ASpecialRegimeCategoryTakesTheReliefRate) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_REGIME_ESPECIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS|, '000', 18, 1000");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    EXPECT_TRUE(e->Edt_AliquotaDesoneracao->isEnabled());
    EXPECT_TRUE(e->chkLiberadaValorDesoneracao->isEnabled());
    // The relieved value is worked out from the rate, so its edit is closed unless the release box
    // is ticked.
    EXPECT_FALSE(e->Edt_ValorDesoneracao->isEnabled());
    // 1000 at 18 % with 10 % relieved: 162.00 of ICMS and 18.00 relieved.
    digita(e->Edt_AliquotaDesoneracao, 10);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 162);
    EXPECT_DOUBLE_EQ(v("VALOR_DESONERACAO"), 18);
  });
}

TEST_F(RegrasItemEditorTest, AReliefReleaseWithdrawnWithoutIcmsSituationClosesTheValue) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_REGIME_ESPECIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, LIBERA_VALOR_DESONERACAO|, '000', 18, 1000, 1");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // The test is about withdrawing a release, so it stops here if the item did not open with the
    // box ticked and the value edit open.
    ASSERT_TRUE(e->chkLiberadaValorDesoneracao->isChecked());
    ASSERT_TRUE(e->Edt_ValorDesoneracao->isEnabled());
    // The situation is gone when a new relief rate withdraws the release: the value edit is closed
    // with the box, not left open read-only.
    f("CODIGO_SITUACAO_TRIBUTARIA").clear();
    digita(e->Edt_AliquotaDesoneracao, 10);
    EXPECT_FALSE(e->chkLiberadaValorDesoneracao->isChecked());
    EXPECT_DOUBLE_EQ(v("LIBERA_VALOR_DESONERACAO1"), 0);
    // Closed means three things together: disabled, read-only and grey.
    EXPECT_FALSE(e->Edt_ValorDesoneracao->isEnabled());
    EXPECT_TRUE(e->Edt_ValorDesoneracao->isReadOnly());
    EXPECT_TRUE(e->Edt_ValorDesoneracao->styleSheet().contains(QStringLiteral("rgb(128, 128, 128)")));
  });
}

TEST_F(RegrasItemEditorTest, OutsideASpecialRegimeTheReliefLeavesTheIcmsAlone) {
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE|, '000', 18, 1000, 180");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // A relief rate the benefit rules set, not the category's regime.
    f("ALIQUOTA_DESONERACAO").setAsFloat(10);
    f("VALOR_DESONERACAO").setAsFloat(5);
    // Called directly, since no edit is left here that would start it. If the relief were applied,
    // the 180 would drop to 162 and the 5 would become 18.
    e->verifica_situacao(QStringLiteral("000"), QString(), QString(), false, false, false, false, false, false, false, false, false, false,
                         true);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 180);
    EXPECT_DOUBLE_EQ(v("VALOR_DESONERACAO"), 5);
  });
}

TEST_F(RegrasItemEditorTest, AnOrdinaryCategoryHasNoRelief) {
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_DESONERACAO, VALOR_DESONERACAO|, '000', 10, 18");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    EXPECT_FALSE(e->Edt_AliquotaDesoneracao->isEnabled());
    EXPECT_FALSE(e->chkLiberadaValorDesoneracao->isEnabled());
    // The item was stored with 10 and 18; opening the dialog under a category without the regime
    // is enough to zero both.
    EXPECT_DOUBLE_EQ(v("ALIQUOTA_DESONERACAO"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_DESONERACAO"), 0);
  });
}

TEST_F(RegrasItemEditorTest, TheIcmsSituationTakesDigitsOnly) {
  abre();
  modifica([](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    e->PageControl4->setActivePage(e->TS_ICMS);
    e->DBEdit20->setFocus();
    // With the old text selected, the first accepted key replaces it, so the result holds only
    // what was typed. The a, the hyphen and the x are dropped, leaving 060.
    e->DBEdit20->selectAll();
    QTest::keyClicks(e->DBEdit20, QStringLiteral("0a-6x0"));
    EXPECT_EQ(e->DBEdit20->text(), QStringLiteral("060"));
  });
}

// The code lookups store the chosen row's code, whichever column of the list it stands in.
TEST_F(RegrasItemEditorTest, TheCodeLookupsStoreTheChosenCode) {
  using zorda::framework::F_PesquisaGlobal2;
  // The buttons work through this global form, so it has to exist before the first click.
  F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    struct Caso {
      TSpeedButton* botao;
      const char* escolhido;  // the "Código" of the row chosen
      const char* campo;
    };
    const Caso casos[] = {
        {e->b_cfop, "1102", "CODIGO_NATUREZA_OPERACAO"},
        {e->b_STributaria, "000", "CODIGO_SITUACAO_TRIBUTARIA"},
        {e->SpeedButton11, "00", "SITUACAO_TRIBUTARIA_IPI"},
        {e->b_base_credito, "01", "CODIGO_BASE_CREDITO"},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.campo);
      ASSERT_TRUE(c.botao->isEnabled());
      const QString codigo = QString::fromLatin1(c.escolhido);
      // The code is captured by value, so the callback does not depend on the loop's variables
      // when it runs inside the click below.
      script->expectModal(QStringLiteral("TF_PesquisaGlobal2"), [codigo](TForm&) {
        auto& lista = F_PesquisaGlobal2->Query;
        // Finds the row by the column's title, not its position, as the lists place the code in
        // different columns.
        EXPECT_TRUE(lista.locate(QStringLiteral("Código"), codigo));
        F_PesquisaGlobal2->B_OK->Click();
      });
      c.botao->Click();
      EXPECT_EQ(f(c.campo).asString(), codigo);
    }
  });
  // The global is cleared before the form is freed, so nothing can reach a destroyed form through
  // it. This also runs when an ASSERT above has ended the body early.
  if (auto* p = F_PesquisaGlobal2.get()) {
    F_PesquisaGlobal2 = nullptr;
    p->Free();
  }
}

int main(int argc, char** argv) {
  // Widgets need the application object, so it is built before any test runs. The tests defined
  // below main are included too, as they register during static initialization.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// A rule that is found but cannot be applied: the step's own text with the error below it, the tax
// fields cleared and locked, and the material exit abandoned.
namespace {

// One step that finds its rule and then fails. A row sets either travado or erro: with a locked
// field the error text is built from the field's label at run time, otherwise it is given here.
// nome becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct RegraQueFalha {
  const char* nome;
  std::function<void(RegrasItemEditorTest&)> regras;
  const char* travado;  // the item field that the step writes first, locked to make it fail
  const char* texto;
  const char* erro;  // the error's text when no field is locked
};

const RegraQueFalha kRegrasQueFalham[] = {
    // A format that is no number.
    {"ICMS", [](RegrasItemEditorTest& t) { t.regraIcms("1102", "'000'", ", FORMATO_ICMS_ST_RETIDO", ", 'X'"); }, nullptr,
     "Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: ", "'X' não é um valor de ponto flutuante válido"},
    {"IPI", [](RegrasItemEditorTest& t) { t.regraIpi(); }, "ID_PARAMETRO_IMP_ENT_IPI",
     "Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: ", nullptr},
    {"PISCOFINS", [](RegrasItemEditorTest& t) { t.regraPisCofins(); }, "ID_PARAMETRO_IMP_ENT_PISCOFINS",
     "Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: ", nullptr},
};

// The parameter is an index into the table above. The fixture already derives from a gtest test
// class, so only the parameter interface is added.
class RegraQueFalhaTest : public RegrasItemEditorTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(RegraQueFalhaTest, ShowsItsStepsErrorAndClearsTheTaxFields) {
  const RegraQueFalha& c = kRegrasQueFalham[GetParam()];
  regrasDesde(-1);
  // Inserts only the rule of the step under test. The other rules are missing, yet no missing-rule
  // dialog is announced: the error has to end the exit before that dialog would open.
  c.regras(*this);
  abre({}, ", SITUACAO_TRIBUTARIA_IPI, CODIGO_NATUREZA_OPERACAO|, '00', 1102");
  modifica([&](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    QString erro = QString::fromUtf8(c.erro ? c.erro : "");
    if (c.travado) {
      // Locked only once the dialog is open, so the item loads as usual and the first write of the
      // step is what fails.
      f(c.travado).setReadOnly(true);
      erro = QStringLiteral("O campo '%1' não pode ser modificado").arg(f(c.travado).displayLabel());
    }
    // Text and error arrive as one message parted by a carriage return, so both are compared
    // exactly.
    script->expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.texto) + QLatin1Char('\r') + erro);
    EXPECT_THROW(saiMaterial(e), zorda::ui::EAbort);
    // Unlocked again so that the lock covers the exit alone and not the cancel that modifica does
    // afterwards.
    if (c.travado) f(c.travado).setReadOnly(false);
    // The item was opened with a CFOP, an IPI situation and PIS '70', so whichever step fails, the
    // fields of the other taxes are cleared as well.
    for (const char* campo : {"CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_PIS"})
      EXPECT_TRUE(f(campo).isNull()) << campo;
    for (QWidget* w : std::initializer_list<QWidget*>{e->DBEdit18, e->DBEdit20, e->DBEdit38, e->DBEdit51})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  });
}

// The range follows the size of the table, so a new row is run without a change here. The tests
// carry the row's name as a suffix, such as /IPI, in place of a number.
INSTANTIATE_TEST_SUITE_P(Passos, RegraQueFalhaTest, ::testing::Range(0, int(std::size(kRegrasQueFalham))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kRegrasQueFalham[i.param].nome); });
