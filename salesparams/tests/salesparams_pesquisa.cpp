// The lookup dialog of PatchVendas over DBXConnection: one hit accepted at once, searches replacing
// each other under a kept title sort, cancel, ROWID kept out, a quote in the text, the search text and
// case kept for the next lookup, every operator and case mode (accented words in the other case).

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;

namespace {

// The quoted aliases become the field names, so the dialog's column list and the tests'
// fieldByName calls depend on this exact spelling, accents included. ROWID is selected so that one
// test can check that it stays hidden.
const QString kEmpresas = QStringLiteral("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Descrição\", ROWID FROM ZORDA_FIS.EMPRESA");

class Pesquisa : public SalesParamsTest {
 protected:
  // The base fixture comes first because exec and app are used right after it. Codes follow the
  // order of the list: Ávila is 1, Boa Vista 2, Carnes d'Oeste 3 and ÉDEN 4. The tests expect
  // these numbers as lookup results, so a new name belongs at the end and also changes the row
  // counts of the operator table.
  void SetUp() override {
    SalesParamsTest::SetUp();
    int codigo = 1;
    for (const char* nome : {"Frigorífico Ávila", "Frigorífico Boa Vista", "Carnes d'Oeste", "ÉDEN Carnes"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:c, :n)"),
           {{QStringLiteral("c"), codigo++}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
    // The global and dlg must name the same object: CodeFieldLookup hands no dialog to
    // TCampoCodigoXE, yet its script drives the lookup through dlg.
    F_PesquisaGlobalXE = dlg = zorda::ui::create<TF_PesquisaGlobalXE>(&app);
  }
  // The dialog goes before the base fixture is torn down, since it was created on that fixture's
  // app.
  void TearDown() override {
    dlg->Free();
    SalesParamsTest::TearDown();
  }
  // Sets the search controls as the user does and runs the search.
  void procura(const QString& operador, QRadioButton* caixa, const QString& texto) {
    // An operator text missing from the list gives index -1 here instead of stopping the test, so
    // the spelling must match the dialog's items.
    dlg->ComboBox2->setItemIndex(int(dlg->ComboBox2->Items().indexOf(operador)));
    caixa->setChecked(true);
    dlg->Word_Search->setText(texto);
    dlg->B_Localiza->Click();
  }
  // Walks the dialog's own query and leaves it at the end. A test that then accepts a row has to
  // move back to one first.
  QStringList nomes() {
    QStringList out;
    for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
      out << dlg->Query.fieldByName(QStringLiteral("Descrição")).asString();
    return out;
  }
  // Counts the lines of the current SQL that begin with WHERE. A search added to the previous one
  // instead of replacing it would leave two.
  int linhasComWhere() const {
    int n = 0;
    for (const QString& l : dlg->Query.sql().lines())
      n += l.startsWith(QLatin1String("WHERE ")) ? 1 : 0;
    return n;
  }
  TF_PesquisaGlobalXE* dlg = nullptr;
};

}  // namespace

TEST_F(Pesquisa, OneHitIsTheAnswerAndRowidIsNeitherShownNorOffered) {
  ScriptedMessages script;
  // The script is registered before Open because Open does not return until the lookup ends; the
  // handler runs while the dialog is showing.
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Pesquisa "));
    EXPECT_EQ(dlg->ComboBox1->Items(), (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(dlg->ComboBox1->Text(), QStringLiteral("Descrição"));
    EXPECT_EQ(dlg->ComboBox2->Text(), QStringLiteral("Contendo"));
    EXPECT_FALSE(dlg->Query.fieldByName(QStringLiteral("ROWID")).visible());
    EXPECT_FALSE(dlg->B_Localiza->isEnabled());
    // Only "Frigorífico Boa Vista" contains this text, so the search alone ends the lookup and
    // B_OK is never clicked.
    procura(QStringLiteral("Contendo"), dlg->RadioMaiuscula, QStringLiteral("boa"));
  });
  // The numbers count from 1. The first picks the column returned (1 is the code), the second the
  // column searched at first (2 is Descrição), the third the operator preselected (3 is Contendo,
  // 1 is Iniciado).
  EXPECT_EQ(dlg->Open(kEmpresas, 1, 2, 3, pgWordSearch), QVariant(2));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, ASecondSearchReplacesTheFirstAndKeepsTheTitleSort) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    dlg->DBGrid1->OnTitleClick(dlg->DBGrid1, 1);
    procura(QStringLiteral("Iniciado"), dlg->RadioMaiuscula, QStringLiteral("frig"));
    // Insertion order would put Ávila first. Sorted by title, Boa Vista leads because B comes
    // before Á by character code.
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("Frigorífico Boa Vista"), QStringLiteral("Frigorífico Ávila")}));
    procura(QStringLiteral("Contendo"), dlg->RadioMaiuscula, QStringLiteral("carnes"));
    EXPECT_EQ(linhasComWhere(), 1);
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("Carnes d'Oeste"), QStringLiteral("ÉDEN Carnes")}));
    // nomes() has run to the end of the query, so the cursor returns to the first row, Carnes
    // d'Oeste, before OK takes the current one.
    dlg->Query.first();
    dlg->B_OK->Click();
  });
  // With 2 as the result column the answer is the description text, not the code 3.
  EXPECT_EQ(dlg->Open(kEmpresas, 2, 2, 1, pgWordSearch), QVariant(QStringLiteral("Carnes d'Oeste")));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, CancelEscapeOrClosingGiveNull) {
  ScriptedMessages script;
  const std::function<void()> saidas[] = {[&] { dlg->B_Cancela->Click(); }, [&] { dlg->Cancela1->OnClick(dlg->Cancela1); },
                                          [&] { dlg->Close(); }};
  for (const auto& sai : saidas) {
    // One expectation is queued for each Open. Capturing sai by reference is sound because Open
    // runs the handler within the same pass of the loop.
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) { sai(); });
    EXPECT_TRUE(dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch).isNull());
    EXPECT_FALSE(dlg->Query.isActive());
  }
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, AQuoteIsSearchedAsTextAndTheNextLookupKeepsTheSearch) {
  ScriptedMessages script;
  // A quote pasted unescaped into the statement would end the SQL literal early. The capitals also
  // have to match the stored "d'Oeste" through the lower-case mode, which leaves one hit, code 3.
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"),
                     [&](TForm&) { procura(QStringLiteral("Contendo"), dlg->RadioMinuscula, QStringLiteral("D'OESTE")); });
  EXPECT_EQ(dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch), QVariant(3));
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    EXPECT_EQ(dlg->Word_Search->Text(), QStringLiteral("D'OESTE"));
    // The kept text comes up fully selected, so typing replaces it.
    EXPECT_EQ(dlg->Word_Search->selectedText(), QStringLiteral("D'OESTE"));
    EXPECT_TRUE(dlg->RadioMinuscula->Checked());
    // Every opening preselects the caller's default operator.
    EXPECT_EQ(dlg->ComboBox2->Text(), QStringLiteral("Iniciado"));
    dlg->B_Cancela->Click();
  });
  dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, EveryOperatorAndCaseMode) {
  struct Caso {
    const char* operador;
    int caixa;  // 0 Maiúsculas, 1 Minúsculas, 2 Idêntico
    const char* texto;
    int linhas;
  };
  // Comparisons go by character code, so É sorts after the plain letters: above "F" lie both
  // Frigorífico names and ÉDEN, three rows, while below "D" lies only Carnes d'Oeste. In the
  // identical mode "carnes" finds nothing, because the stored names write it with a capital C.
  const Caso casos[] = {
      {"Iniciado", 0, "frigorífico á", 1},  {"Finalizado", 0, "vista", 1},     {"Contendo", 1, "CARNES", 2},
      {"Contendo", 2, "carnes", 0},          {"Iniciado", 1, "ÉDEN", 1},         {"Iniciado", 0, "éden", 1},
      {"=", 2, "Carnes d'Oeste", 1},         {"<", 2, "D", 1},                   {"<=", 2, "Carnes d'Oeste", 1},
      {">", 2, "F", 3},                      {">=", 2, "Frigorífico Boa Vista", 3}, {"<>", 2, "Carnes d'Oeste", 3},
      {"Contendo", 0, "  ávila  ", 1},  // trimmed
  };
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    // The order must match the numbers used in Caso::caixa.
    QRadioButton* caixas[] = {dlg->RadioMaiuscula, dlg->RadioMinuscula, dlg->RadioIdentico};
    // All cases share one opening of the dialog. Some find a single row, but the handler simply
    // carries on with the next search, and the cancel after the loop settles the lookup.
    for (const Caso& c : casos) {
      procura(QLatin1String(c.operador), caixas[c.caixa], QString::fromUtf8(c.texto));
      EXPECT_EQ(dlg->Query.recordCount(), c.linhas) << c.operador << " " << c.caixa << " " << c.texto;
    }
    dlg->B_Cancela->Click();
  });
  dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, CodeFieldLookup) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (12, 'Transferência', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)"));
  zorda::data::Query q(&db());
  // DESC_CATEGORIA has no column behind it in PARAMETROS; the cast gives the query a text field of
  // 100 characters to hold the looked-up description.
  q.sql().setText(QStringLiteral("SELECT P.CODIGO_EMPRESA, P.CATEGORIA_TRANSFERENCIA, CAST(NULL AS VARCHAR2(100)) DESC_CATEGORIA"
                                 "  FROM ZORDA_VEN.PARAMETROS P"));
  q.setCachedUpdates(true);
  q.open();
  zorda::data::DataSource ds(&q);
  auto* tela = zorda::ui::create<TForm>(&app);
  auto* edit = new TDBEdit(tela, tela, QStringLiteral("DBEdit57"));
  edit->setDataSource(&ds);
  edit->setDataField(QStringLiteral("CATEGORIA_TRANSFERENCIA"));
  auto* botao = new TSpeedButton(tela, tela, QStringLiteral("SpeedButton1"));
  TCampoCodigoXE campo;
  campo.DataSet = &q;
  campo.CampoCodigo = QStringLiteral("CATEGORIA_TRANSFERENCIA");
  campo.CampoDescricao = QStringLiteral("DESC_CATEGORIA");
  campo.Edit = edit;
  campo.Botao = botao;
  campo.Sql = QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.CATEGORIA_PEDIDO");
  campo.Tabela = QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO");
  campo.ColunaDescricao = QStringLiteral("DESCRICAO");
  campo.ColunaChave = QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO");
  // Called once the controls, fields and SQL are set. Mensagem is the exception: the loop below
  // changes it after this call, and each exit must follow the new value.
  campo.Liga();
  q.edit();
  // Joins code and description with a bar; a null field reads as empty text, so "|" means both are
  // empty.
  auto estado = [&] { return q.fieldByName(QStringLiteral("CATEGORIA_TRANSFERENCIA")).asString() + u'|' +
                             q.fieldByName(QStringLiteral("DESC_CATEGORIA")).asString(); };
  struct Caso {
    QVariant codigo;
    QString mensagem;
    const char* esperado;
  };
  const QString recusa = QStringLiteral("Categoria não encontrada!");
  // An unknown code without a message keeps the code and empties the description (99 gives "99|").
  // With a message it warns and empties both. A null code empties the description without a
  // warning.
  const Caso casos[] = {
      {12, QString(), "12|Transferência"}, {99, QString(), "99|"}, {99, recusa, "|"}, {QVariant(), QString(), "|"},
  };
  ScriptedMessages script;
  for (const Caso& c : casos) {
    campo.Mensagem = c.mensagem;
    // The stale description shows that leaving the field really rewrites it, even when no row is
    // found.
    q.fieldByName(QStringLiteral("DESC_CATEGORIA")).setAsString(QStringLiteral("antiga"));
    q.fieldByName(QStringLiteral("CATEGORIA_TRANSFERENCIA")).setValue(c.codigo);
    if (!c.mensagem.isEmpty())
      script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
    dispatchEvent(edit, [&] { campo.EditExit(); });
    EXPECT_EQ(estado(), QString::fromUtf8(c.esperado)) << c.codigo.toString().toStdString();
  }
  // F3 in the edit clicks the button; a chosen row fills the code and, leaving, the description.
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"),
                     [&](TForm&) { procura(QStringLiteral("Contendo"), dlg->RadioMaiuscula, QStringLiteral("transf")); });
  int f3 = VK_F3;
  edit->OnKeyDown(edit, f3, Qt::NoModifier);
  // The last case left both fields empty, so code and description can only come from this lookup.
  EXPECT_EQ(estado(), QStringLiteral("12|Transferência"));
  EXPECT_EQ(script.verify(), QString());
  q.cancel();
  // The form goes while ds and q still exist, because edit is bound to them and they are destroyed
  // only when the test returns.
  tela->Free();
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, so it is built ahead of the
  // tests and outlives them.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
