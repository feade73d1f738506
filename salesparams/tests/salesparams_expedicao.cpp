// The parameter editor's Expedição, Recepção de Produtos, Devolução Nota de Saída and Certificado
// Inspeção Sanitária tabs as a user meets them: the dispatch grid's sub-levels and dependent rows,
// the exceptions and workstation dialogs, the label-layout refusal of save and close, the return
// codes, the certificate observations and the reception codes, blocking and permission list.

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheCertificadoSanitario.h"
#include "salesparams/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "salesparams/U_ParametrosVendaDetalheExcecoes.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

// Fixture shared by the tests below. SetUp builds the search dialog, the test inserts its rows,
// and abre() opens the main form on them. The checks then run inside a scripted modal handler,
// because the detail screen exists only during the click that opens it. dlg and form are raw
// pointers that TearDown frees.
class Expedicao : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    // The global and dlg point to the same object, so a search that the screens run through the
    // global can be read and answered by pesquisa() through dlg.
    F_PesquisaGlobalXE = dlg = zorda::ui::create<TF_PesquisaGlobalXE>(&app);
    // Settlement type 7 is the code the tests below rely on, for instance
    // CODIGO_BAIXA_DEVOLUCAO=7, so it has to exist before a form opens.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  }
  void TearDown() override {
    // form is still null if a test stops before abre(). Both forms go before the base TearDown
    // runs, so they don't outlive what the base fixture set up.
    if (form)
      form->Free();
    dlg->Free();
    SalesParamsTest::TearDown();
  }
  // Call this after the inserts: each test seeds its tables first and opens the form last. The
  // global is set before Show(), so code run while showing already finds the form there.
  void abre() {
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
  }
  // The main form's row set, which is the same one the detail screen edits. A test can therefore
  // read a change here before it is saved. It dereferences form, so it works only after abre().
  zorda::data::Query& q() { return *form->MainTable; }
  // Gives a borrowed pointer, as the global holder keeps ownership. Use it inside the modal
  // handler, while the detail screen is open.
  TF_ParametrosVendaDetalhe* editor() { return F_ParametrosVendaDetalhe.get(); }
  // Null becomes the visible text "<null>", which keeps it apart from an empty string. Two values
  // can then be joined and compared at once: two cleared columns read "<null>|<null>".
  QString valor(const char* nome) {
    zorda::data::Field& f = q().fieldByName(QLatin1String(nome));
    return f.isNull() ? QStringLiteral("<null>") : f.asString();
  }
  static void clica(QWidget* b) {
    // The click goes through dispatchEvent with the button as its component instead of being
    // called bare. TSpeedButton is tried first because it has its own Click(); other buttons use
    // Qt's click(). A widget that is neither is left alone without an error.
    dispatchEvent(dynamic_cast<TComponent*>(b), [b] {
      if (auto* s = dynamic_cast<TSpeedButton*>(b))
        s->Click();
      else if (auto* k = dynamic_cast<QAbstractButton*>(b))
        k->click();
    });
  }
  // Calls the exit handler directly with the edit as sender, so the check of a code doesn't depend
  // on the focus really moving to another widget.
  static void sai(TDBEdit* e) { dispatchEvent(e, [e] { e->OnExit(e); }); }
  // Types a code into an edit and leaves it.
  static void digita(TDBEdit* e, const QString& texto) {
    // The order matters: the text has to be in place before the exit handler runs, since that
    // handler is what looks the code up and accepts or refuses it.
    e->setFocus();
    e->setText(texto);
    sai(e);
  }
  // Opens the detail screen on the given company and runs act inside it. The modal has to be
  // scripted before the click, because Click() returns only once the screen has closed. The
  // handler holds act by reference, which is valid because it runs before this method returns. If
  // the company isn't found, the assertion leaves this method only and the calling test goes on.
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) { act(*editor()); });
    form->btnAltera->Click();
  }
  // Scripts the answer to the next search dialog, so call it before the click that opens the
  // dialog. The handler runs after this method has returned: it keeps its own copy of escolha, but
  // linhas must stay alive until then. An empty escolha means cancel, and a null linhas means the
  // offered rows don't matter.
  void pesquisa(ScriptedMessages& script, QStringList* linhas, const QString& escolha) {
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [this, linhas, escolha](TForm&) {
      QStringList vistas;
      // Collects the first column of each offered row in the query's order. The loop leaves the
      // cursor past the last row, so a choice has to be located again before OK.
      for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
        vistas << dlg->Query.field(0).asString();
      if (linhas)
        *linhas = vistas;
      if (escolha.isEmpty()) {
        dlg->B_Cancela->Click();
        return;
      }
      // Looks for the choice in that same first column, so "14" picks the row whose first field is
      // 14. If it wasn't offered, the assertion leaves the handler with neither button pressed.
      ASSERT_TRUE(dlg->Query.locate(dlg->Query.field(0).fieldName(), escolha)) << escolha.toStdString();
      dlg->B_OK->Click();
    });
  }
  // Turns a column name into the name of its grid row through the screen's own function, so the
  // tests don't repeat the naming rule.
  static QString linha(const char* coluna) { return TF_ParametrosVendaDetalhe::LinhaExpedicao(QLatin1String(coluna)); }

  TF_PesquisaGlobalXE* dlg = nullptr;
  TF_ParametrosVenda* form = nullptr;
};

}  // namespace

// The category tree as the screen is built, before the page is shown: captions in order, how deep
// each one nests, and which start closed.
TEST_F(Expedicao, CategoryTreeAsDesigned) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    QStringList arvore;
    // Builds one line per category: two spaces per level, then "-" for open or "+" for closed. A
    // closed category at level 2 gives four spaces and "+ Divergência de Tara". Ordinary rows are
    // skipped, and the list keeps the grid's order, so a category that moved fails as well as one
    // that changed state.
    for (const TVerticalGridRow& r : e.cxDBVerticalGrid1->Rows())
      if (r.IsCategory)
        arvore << QString(r.Level * 2, u' ') + (r.Expanded ? QStringLiteral("- ") : QStringLiteral("+ ")) + r.Caption;
    const QStringList esperada = {
        QStringLiteral("- Tipo Expedição"),
        QStringLiteral("- Tipo Balança"),
        QStringLiteral("- Execução Fechamento"),
        QStringLiteral("+ Outros"),
        QStringLiteral("- Peso"),
        QStringLiteral("- Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida"),
        QStringLiteral("- Controle Logística"),
        QStringLiteral("  + E-mail"),
        QStringLiteral("    + Divergência de Tara"),
        QStringLiteral("    + Capacidade Excedida"),
        QStringLiteral("- Controle FIFO/ FEFO"),
        QStringLiteral("- Controle de Entrega de Pallet's"),
        QStringLiteral("+ Armazenagem Terceiros"),
        QStringLiteral("- Controle Balanção"),
        QStringLiteral("  - Balanção X Carregamento"),
        QStringLiteral("  - Diversos"),
        QStringLiteral("- Expedição Pallet de Caixaria"),
        QStringLiteral("+ Expedição Tendal"),
        QStringLiteral("+ Separação"),
        QStringLiteral("  - Ordem Separação"),
        QStringLiteral("- Embarque"),
        QStringLiteral("+ Permissão por Estação de Trabalho"),
    };
    EXPECT_EQ(arvore, esperada);
    q().cancel();
    clica(e.B_Sair);
  });
  // Checked after altera() has returned, when the handlers have finished. Comparing with an empty
  // string makes a failure print whatever the script reports.
  EXPECT_EQ(script.verify(), QString());
}

// Goes through four states in order: all closed with one outer category opened, all open after the
// page is shown, closed again by "Retrair", and open again by "Expandir". Each step starts from
// the state the one before it left, so they can't be reordered freely.
TEST_F(Expedicao, NestedCategoriesShowAndOpenLevelByLevel) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.cxDBVerticalGrid1;
    // Reads the headers afresh on every call, because opening or closing a category changes which
    // rows the grid counts.
    auto cabecalhos = [&] {
      QStringList v;
      for (int i = 0; i < g->rowCount(); ++i)
        v << g->rowHeader(i);
      return v;
    };
    // Returns n headers starting at the first exact match of de. The sign and the indentation
    // belong to the match, so finding "− Controle Logística" already proves that it is open. The
    // grid writes the sign "−", not a hyphen. A missing header gives a single "<sem ...>" entry,
    // so the comparison fails with a readable text.
    auto trecho = [&](const QString& de, int n) {
      const QStringList c = cabecalhos();
      const int i = c.indexOf(de);
      return i < 0 ? QStringList{QStringLiteral("<sem ") + de + u'>'} : c.mid(i, n);
    };
    // Collapsed as the screen opens (before the page is shown): E-mail closed inside Controle
    // Logística, Separação closed; Controle Balanção open with its two sub-categories.
    e.b_RetrairClick(e.b_Retrair);
    e.cxDBVerticalGrid1->setExpanded(QStringLiteral("cxDBVerticalGrid1CategoryRowControleLogistica"), true);
    // Three headers are enough here: with E-mail closed, its sub-categories and their rows are
    // absent and the next top-level category follows at once.
    EXPECT_EQ(trecho(QStringLiteral("− Controle Logística"), 3),
              (QStringList{QStringLiteral("− Controle Logística"), QStringLiteral("    + E-mail"), QStringLiteral("+ Controle FIFO/ FEFO")}));
    // Showing the page expands every level.
    e.PageControl1->setActivePage(e.TabSheetExp);
    // The handler is called explicitly after the page is selected, since the expansion is its work
    // and the test shouldn't depend on the selection raising the event.
    e.PageControl1Change(e.PageControl1);
    // Nine headers cover the whole branch: the category, E-mail, two sub-categories with two rows
    // each, and the next top-level category. The grid indents by four spaces a level, so level 2
    // starts after eight, and the rows below it line up with their category.
    EXPECT_EQ(trecho(QStringLiteral("− Controle Logística"), 9),
              (QStringList{QStringLiteral("− Controle Logística"), QStringLiteral("    − E-mail"), QStringLiteral("        − Divergência de Tara"),
                           QStringLiteral("        Auto Texto"), QStringLiteral("        Destinatário"), QStringLiteral("        − Capacidade Excedida"),
                           QStringLiteral("        Auto Texto"), QStringLiteral("        Destinatário"), QStringLiteral("− Controle FIFO/ FEFO")}));
    EXPECT_EQ(trecho(QStringLiteral("− Controle Balanção"), 2),
              (QStringList{QStringLiteral("− Controle Balanção"), QStringLiteral("    − Balanção X Carregamento")}));
    EXPECT_EQ(trecho(QStringLiteral("    − Diversos"), 2), (QStringList{QStringLiteral("    − Diversos"), QStringLiteral("    Tolerância Tara (%)")}));
    EXPECT_EQ(trecho(QStringLiteral("− Separação"), 3),
              (QStringList{QStringLiteral("− Separação"), QStringLiteral("    − Ordem Separação"), QStringLiteral("    Utiliza Área de Separação")}));
    // No flattened captions are left.
    for (const QString& c : cabecalhos())
      EXPECT_FALSE(c.contains(QStringLiteral(" / "))) << c.toStdString();
    // "Retrair" closes every level; the inner ones stay closed when the outer one opens again.
    clica(e.b_Retrair);
    EXPECT_FALSE(g->isExpanded(QStringLiteral("cxDBVerticalGrid1CategoryRow7")));
    // Only the outer category is opened. Ordem Separação must still show "+", and its own row must
    // be missing, so Embarque comes straight after it.
    g->setExpanded(QStringLiteral("cxDBVerticalGrid1CategoryRowSeparacao"), true);
    EXPECT_EQ(trecho(QStringLiteral("− Separação"), 3),
              (QStringList{QStringLiteral("− Separação"), QStringLiteral("    + Ordem Separação"), QStringLiteral("+ Embarque")}));
    clica(e.b_Expandir);
    EXPECT_TRUE(g->isExpanded(QStringLiteral("cxDBVerticalGrid1CategoryRow7")));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Runs one table of parent switches through the same steps: the dependent rows start editable, are
// locked when the parent goes off, and open again when it comes back on. Whether a value survives
// the lock differs from column to column, so the table states it for each case.
TEST_F(Expedicao, EachSubLevelFollowsItsParentAndIsClearedWhereItShouldBe) {
  // Chamber 4 and layout 8 are the rows that ID_CAMARA_SEPARACAO, ID_LAYOUT_ETQ_CAMINHAO and
  // ID_ETIQUETA_PESAGEM_PALLET refer to below.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.CAMARA (ID_CAMARA, DESCRICAO, ATIVO) VALUES (4, 'Câmara 4', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, NOVO_LAYOUT) VALUES (8, 'Novo', 1, 1)"));
  // Every parent starts switched on and every dependent column starts with a value. Without a
  // starting value, "cleared" and "kept" could not be told apart afterwards.
  empresaValida(1, {QStringLiteral("TRAVA_DATA_VALIDADE_EXPEDICAO=1"), QStringLiteral("LIMITE_DIAS_ENTREGA=5"),
                    QStringLiteral("UTILIZA_REMESSA_ARMAZENAGEM=1"), QStringLiteral("DIRETORIO_ARQUIVO_ARMAZENAGEM='C:\\troca'"),
                    QStringLiteral("TIPO_MOV_DEV_ARMAZEM=3"), QStringLiteral("UTILIZA_AREA_SEPARACAO=1"), QStringLiteral("ID_CAMARA_SEPARACAO=4"),
                    QStringLiteral("UTILIZA_ETIQUETA_VEICULO=1"), QStringLiteral("ID_LAYOUT_ETQ_CAMINHAO=8"), QStringLiteral("TIPO_TAMANHO_CARRINHO=1"),
                    QStringLiteral("QUANTIDADE_ITENS_CARRINHO=6"), QStringLiteral("TIPO_TAMANHO_ETIQUETA_LOTE=1"),
                    QStringLiteral("QUANTIDADE_ITENS_ETQ_LOTE=9"), QStringLiteral("ATIVAR_PESO_PALLET_EXPEDICAO=1"),
                    QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET=8")});
  abre();
  // One parent switch and what depends on it. filhos lists all dependent columns. limpos and
  // mantidos split that list into those emptied and those kept when pai is set to desliga, so a
  // new dependent column belongs in filhos and in one of the other two.
  struct Caso {
    const char* pai;
    QVariant desliga;
    QStringList filhos;
    QStringList limpos;
    QStringList mantidos;
  };
  // UTILIZA_REMESSA_ARMAZENAGEM shows why both lists are needed: switching it off empties the
  // directory but leaves the movement type at 3. LIMITE_DIAS_ENTREGA likewise keeps its 5,
  // although its row is locked.
  const Caso casos[] = {
      {"TRAVA_DATA_VALIDADE_EXPEDICAO", QStringLiteral("0"), {"LIMITE_DIAS_ENTREGA"}, {}, {"LIMITE_DIAS_ENTREGA"}},
      {"UTILIZA_REMESSA_ARMAZENAGEM", QStringLiteral("0"), {"DIRETORIO_ARQUIVO_ARMAZENAGEM", "TIPO_MOV_DEV_ARMAZEM"},
       {"DIRETORIO_ARQUIVO_ARMAZENAGEM"}, {"TIPO_MOV_DEV_ARMAZEM"}},
      {"UTILIZA_AREA_SEPARACAO", QStringLiteral("0"), {"ID_CAMARA_SEPARACAO"}, {"ID_CAMARA_SEPARACAO"}, {}},
      {"UTILIZA_ETIQUETA_VEICULO", QStringLiteral("0"), {"ID_LAYOUT_ETQ_CAMINHAO"}, {"ID_LAYOUT_ETQ_CAMINHAO"}, {}},
      {"TIPO_TAMANHO_CARRINHO", QStringLiteral("0"), {"QUANTIDADE_ITENS_CARRINHO"}, {"QUANTIDADE_ITENS_CARRINHO"}, {}},
      {"TIPO_TAMANHO_ETIQUETA_LOTE", QStringLiteral("0"), {"QUANTIDADE_ITENS_ETQ_LOTE"}, {"QUANTIDADE_ITENS_ETQ_LOTE"}, {}},
      {"ATIVAR_PESO_PALLET_EXPEDICAO", QStringLiteral("0"), {"ID_ETIQUETA_PESAGEM_PALLET"}, {"ID_ETIQUETA_PESAGEM_PALLET"}, {}},
  };
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.cxDBVerticalGrid1;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.pai);
      // Checked before the switch goes off, because a row that was locked from the start would
      // pass the later check without proving anything.
      for (const QString& f : c.filhos)
        EXPECT_TRUE(g->isRowEditable(linha(f.toLatin1().constData()))) << f.toStdString();
      ASSERT_TRUE(g->setEditValue(linha(c.pai), c.desliga));
      for (const QString& f : c.filhos) {
        EXPECT_FALSE(g->isRowEditable(linha(f.toLatin1().constData()))) << f.toStdString();
        // The lock has two signs, editability and content style, and both have to follow the
        // parent: a locked row carries cxStyle3.
        EXPECT_EQ(g->row(linha(f.toLatin1().constData()))->ContentStyle, QStringLiteral("cxStyle3"));
      }
      for (const QString& f : c.limpos)
        EXPECT_EQ(valor(f.toLatin1().constData()), QStringLiteral("<null>")) << f.toStdString();
      for (const QString& f : c.mantidos)
        EXPECT_NE(valor(f.toLatin1().constData()), QStringLiteral("<null>")) << f.toStdString();
      // Switched on again: editable, nothing restored.
      ASSERT_TRUE(g->setEditValue(linha(c.pai), QStringLiteral("1")));
      for (const QString& f : c.filhos)
        EXPECT_TRUE(g->isRowEditable(linha(f.toLatin1().constData()))) << f.toStdString();
    }
    // The row's edit is abandoned before the screen is left, so none of the values changed by the
    // loop is still pending when B_Sair is clicked.
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Follows two separate chains. The dispatch type governs the traceability label, which in turn
// governs the sex check. The scale type governs automatic labels. Here a dependent value goes to
// "0" when its row is hidden, not to null as in the sub-level cases.
TEST_F(Expedicao, ReaderHidesTheTraceabilityLabelAndTheScaleDecidesAutomaticLabels) {
  empresaValida(1, {QStringLiteral("TIPO_EXPEDICAO='B'"), QStringLiteral("UTILIZA_ETIQUETA_RAST=1"), QStringLiteral("VALIDAR_SEXO_PRODUTO_EXPEDICAO=1"),
                    QStringLiteral("TIPO_BALANCA_EXPEDICAO='T'"), QStringLiteral("IMPRESSAO_ETIQUETA_AUTOMATICO=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.cxDBVerticalGrid1;
    EXPECT_TRUE(g->isRowVisible(linha("UTILIZA_ETIQUETA_RAST")));
    EXPECT_TRUE(g->isRowVisible(linha("VALIDAR_SEXO_PRODUTO_EXPEDICAO")));
    // The traceability label off hides and clears the sex check.
    ASSERT_TRUE(g->setEditValue(linha("UTILIZA_ETIQUETA_RAST"), QStringLiteral("0")));
    EXPECT_FALSE(g->isRowVisible(linha("VALIDAR_SEXO_PRODUTO_EXPEDICAO")));
    EXPECT_EQ(valor("VALIDAR_SEXO_PRODUTO_EXPEDICAO"), QStringLiteral("0"));
    // Back to 1 on purpose: the next step expects "0", and that proves something only if the
    // dispatch type "L" is what wrote it.
    ASSERT_TRUE(g->setEditValue(linha("UTILIZA_ETIQUETA_RAST"), QStringLiteral("1")));
    // "Leitor" hides and clears the traceability label.
    ASSERT_TRUE(g->setEditValue(linha("TIPO_EXPEDICAO"), QStringLiteral("L")));
    EXPECT_FALSE(g->isRowVisible(linha("UTILIZA_ETIQUETA_RAST")));
    EXPECT_EQ(valor("UTILIZA_ETIQUETA_RAST"), QStringLiteral("0"));
    ASSERT_TRUE(g->setEditValue(linha("TIPO_EXPEDICAO"), QStringLiteral("B")));
    EXPECT_TRUE(g->isRowVisible(linha("UTILIZA_ETIQUETA_RAST")));
    // "Líder" turns automatic labels off, "Toledo" on; the closing re-applies the scale's rule.
    ASSERT_TRUE(g->setEditValue(linha("TIPO_BALANCA_EXPEDICAO"), QStringLiteral("L")));
    EXPECT_EQ(valor("IMPRESSAO_ETIQUETA_AUTOMATICO"), QStringLiteral("0"));
    // Traced through: scale "L" writes 0, this line sets 1 by hand, and changing the closing to
    // "F" brings it back to 0 because the scale is still "L". Choosing "T" then writes 1.
    ASSERT_TRUE(g->setEditValue(linha("IMPRESSAO_ETIQUETA_AUTOMATICO"), QStringLiteral("1")));
    ASSERT_TRUE(g->setEditValue(linha("FECHAMENTO_EXPEDICAO"), QStringLiteral("F")));
    EXPECT_EQ(valor("IMPRESSAO_ETIQUETA_AUTOMATICO"), QStringLiteral("0"));
    ASSERT_TRUE(g->setEditValue(linha("TIPO_BALANCA_EXPEDICAO"), QStringLiteral("T")));
    EXPECT_EQ(valor("IMPRESSAO_ETIQUETA_AUTOMATICO"), QStringLiteral("1"));
    // The Expedição page expands every category; "Retrair" collapses them.
    e.PageControl1->setActivePage(e.TabSheetExp);
    dispatchEvent(e.PageControl1, [&] { e.PageControl1Change(e.PageControl1); });
    EXPECT_TRUE(g->isExpanded(linha("CategoryRow4")));
    clica(e.b_Retrair);
    EXPECT_FALSE(g->isExpanded(linha("CategoryRow1")));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Expedicao, WeightAndDaysRowsWriteTheRowAsSoonAsTheyChange) {
  // The delivery-days row is editable only while TRAVA_DATA_VALIDADE_EXPEDICAO is on, so the
  // switch has to be set for the last case of the table.
  empresaValida(1, {QStringLiteral("TRAVA_DATA_VALIDADE_EXPEDICAO=1"), QStringLiteral("LIMITE_DIAS_ENTREGA=5")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.cxDBVerticalGrid1;
    // 2.5, 7.25, 9 and 12 have exact binary forms, so the test can compare doubles with plain
    // equality. A value such as 0.1 might need a tolerance.
    const std::pair<const char*, const char*> casos[] = {{"PESO_MINIMO_EXPEDICAO", "2.5"}, {"PESO_MAXIMO_EXPEDICAO", "7.25"},
                                                          {"PESO_LIMITE_EXPEDICAO", "9"}, {"LIMITE_DIAS_ENTREGA", "12"}};
    for (const auto& [coluna, novo] : casos) {
      SCOPED_TRACE(coluna);
      ASSERT_TRUE(g->setEditValue(linha(coluna), QLatin1String(novo)));
      // Written to the row while the editor still stands on it.
      EXPECT_EQ(q().fieldByName(QLatin1String(coluna)).asFloat(), QString::fromLatin1(novo).toDouble());
    }
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Covers the exemption list from both ends: the text shown in the grid, and the dialog that edits
// it. The dialog's changes go to their own table, so they must outlast the cancel of the parameter
// row.
TEST_F(Expedicao, ExemptProductsShowAsOneTextAndTheDialogWritesAtOnce) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Outra')"));
  for (auto [seq, cod, desc] : {std::tuple{101, 11, "Costela"}, std::tuple{102, 12, "Cupim"}, std::tuple{103, 13, "Paleta"}, std::tuple{104, 14, "Peito"}})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO) VALUES (%1, %2, '%3', 'CCO')")
             .arg(seq)
             .arg(cod)
             .arg(QString::fromUtf8(desc)));
  // Product 15 differs from the others by its classification CXA. It must never turn up among the
  // offered products, so it guards the filter on type.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO) VALUES (105, 15, 'Caixa', 'CXA')"));
  // Products 11 to 13 are exempt for company 1. Product 14 is exempt for company 2 only, so it
  // must be missing from company 1's text and still be offered in its dialog.
  for (auto [id, emp, seq] : {std::tuple{901, 1, 101}, std::tuple{902, 1, 102}, std::tuple{903, 1, 103}, std::tuple{904, 2, 104}})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL VALUES (%1, %2, %3)").arg(id).arg(emp).arg(seq));
  empresaValida(1, {QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL=0")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.cxDBVerticalGrid1;
    EXPECT_EQ(TF_ParametrosVendaDetalhe::TextoExcecoesExpedicao(), QStringLiteral("11-Costela;12-Cupim;13-Paleta"));
    // Without the tendal confirmation the button does nothing.
    EXPECT_FALSE(g->isRowButtonEnabled(QStringLiteral("VG_EXCECOES")));
    // No modal has been scripted at this point, so this click must not open the dialog.
    g->clickButton(QStringLiteral("VG_EXCECOES"));
    ASSERT_TRUE(g->setEditValue(linha("CONFIRMA_PESO_EXPEDICAO_TENDAL"), QStringLiteral("1")));
    ASSERT_TRUE(g->isRowButtonEnabled(QStringLiteral("VG_EXCECOES")));
    // The handler is queued here but runs at the clickButton call further down. It queues its own
    // search answers while the dialog is open, each one just before the click that needs it.
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheExcecoes"), [&](TForm& f) {
      auto& d = static_cast<TF_ParametrosVendaDetalheExcecoes&>(f);
      EXPECT_EQ(d.Q_ParametrosProdutoExpedicao.recordCount(), 3);
      // Only the bone-in products not yet exempt are offered; a cancel adds nothing.
      QStringList oferecidos;
      pesquisa(script, &oferecidos, QString());
      clica(d.btnAdicionarProduto);
      EXPECT_EQ(oferecidos, QStringList{QStringLiteral("14")});
      EXPECT_EQ(d.Q_ParametrosProdutoExpedicao.recordCount(), 3);
      pesquisa(script, nullptr, QStringLiteral("14"));
      clica(d.btnAdicionarProduto);
      EXPECT_EQ(d.Q_ParametrosProdutoExpedicao.recordCount(), 4);
      // The cursor is placed on product 11 first, because the delete button takes no argument and
      // works on the current row.
      ASSERT_TRUE(d.Q_ParametrosProdutoExpedicao.locate(QStringLiteral("CODIGO_PRODUTO"), 11));
      clica(d.btnExcluirProduto);
      d.Close();
    });
    g->clickButton(QStringLiteral("VG_EXCECOES"));
    // The three starting products plus 14, minus 11, leave 12, 13 and 14. The text is read again
    // after the dialog has closed, so it reflects the table and not the earlier reading.
    EXPECT_EQ(TF_ParametrosVendaDetalhe::TextoExcecoesExpedicao(), QStringLiteral("12-Cupim;13-Paleta;14-Peito"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  // Written at once, whatever became of the row.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PRODUTO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PRODUTO) FROM ZORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL "
                                  "WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("102,103,104"));
}

// Boxes and bone-in meat have separate station lists in one table. The test shows that a station
// is held back only in the list it already belongs to, and that opening the dialog first saves the
// parameter row.
TEST_F(Expedicao, WorkstationDialogSavesTheRowFirstAndOffersOnlyStationsNotYetAllowed) {
  for (auto [id, est, alias] : {std::tuple{1, "PC-01", "Doca 1"}, std::tuple{2, "PC-02", "Doca 2"}, std::tuple{3, "PC-03", "Doca 3"}})
    exec(QStringLiteral("INSERT INTO ZORDA_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, ID_PARAMETRO_BALANCA, NOME_ALIAS) VALUES ('%1', 1, %2, '%3')")
             .arg(QLatin1String(est))
             .arg(id)
             .arg(QLatin1String(alias)));
  // This row puts station 1 in the boxes list only: the first list reads "Doca 1" and the bone-in
  // list starts empty. The lists show the alias, while the search dialog offers the station name.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_ESTACAO_EXPEDICAO VALUES (90, 1, 1, 1, 0)"));
  empresaValida(1, {QStringLiteral("PERMISSAO_ESTACAO_EXPEDICAO=1"), QStringLiteral("PESO_MINIMO_EXPEDICAO=2")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.cxDBVerticalGrid1;
    EXPECT_EQ(e.ListaEstacoesCaixaria(1), QStringLiteral("Doca 1"));
    EXPECT_EQ(e.ListaEstacoesCarneOsso(1), QString());
    ASSERT_TRUE(g->isRowButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CARNE_OSSO")));
    ASSERT_TRUE(g->setEditValue(linha("PESO_MINIMO_EXPEDICAO"), QStringLiteral("3,5")));
    // Moves the typed 3,5 from the grid editor to the row. It isn't in the table yet; the button
    // click below has to save it, and the dialog handler checks that with a query.
    ASSERT_TRUE(g->PostEditValue());
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao"), [&](TForm& f) {
      auto& d = static_cast<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao&>(f);
      EXPECT_EQ(d.Caption(), QStringLiteral("Estações de Trabalho Permitidas - Carne com Osso"));
      // The row was saved before the dialog opened.
      EXPECT_EQ(scalar(QStringLiteral("SELECT PESO_MINIMO_EXPEDICAO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")), QStringLiteral("3,5"));
      QStringList oferecidas;
      pesquisa(script, &oferecidas, QStringLiteral("PC-01"));
      clica(d.btnAdicionarProduto);
      // A station allowed for boxes may get a second row for bone-in meat.
      EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("PC-01"), QStringLiteral("PC-02"), QStringLiteral("PC-03")}));
      EXPECT_EQ(d.Q_ParametrosEstacao.recordCount(), 1);
      d.Close();
    });
    g->clickButton(QStringLiteral("VG_ESTACOES_TRABALHO_CARNE_OSSO"));
    EXPECT_EQ(e.ListaEstacoesCarneOsso(1), QStringLiteral("Doca 1"));
    // The same dialog class, opened for boxes. PC-01 was seeded in this list, so only PC-02 and
    // PC-03 are left to choose. The search is cancelled, so nothing is added.
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao"), [&](TForm& f) {
      auto& d = static_cast<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao&>(f);
      QStringList oferecidas;
      pesquisa(script, &oferecidas, QString());
      clica(d.btnAdicionarProduto);
      EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("PC-02"), QStringLiteral("PC-03")}));
      d.Close();
    });
    g->clickButton(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA"));
    // The permission off disables both buttons.
    ASSERT_TRUE(g->setEditValue(linha("PERMISSAO_ESTACAO_EXPEDICAO"), QStringLiteral("0")));
    EXPECT_FALSE(g->isRowButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA")));
    EXPECT_FALSE(g->isRowButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CARNE_OSSO")));
    // Undoes only the change of the permission switch. The weight saved when the dialog opened and
    // the station added in it are already in the tables.
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  // Two rows for station 1: the seeded one for boxes and the one added for bone-in meat. The count
  // is read after the cancel, so it also shows that the new row doesn't depend on it.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_ESTACAO_EXPEDICAO WHERE ID_PARAMETRO_BALANCA = 1")), QStringLiteral("2"));
}

TEST_F(Expedicao, MissingClientLabelLayoutRefusesSaveAndCloseOnTheGridRow) {
  // 'P' asks for a label per product while no layout is given, which is the combination refused
  // below. The weight of 2 is there to show later whether anything was saved.
  empresaValida(1, {QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO='P'"), QStringLiteral("PESO_MINIMO_EXPEDICAO=2")});
  abre();
  // The two halves are joined by a lone carriage return after a space, not by a newline. The
  // expected text has to contain it exactly like that.
  const QString mensagem =
      QStringLiteral("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida\" ") + u'\r' +
      QStringLiteral("foi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da etiqueta. Por favor verifique!");
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    ASSERT_TRUE(e.cxDBVerticalGrid1->setEditValue(linha("PESO_MINIMO_EXPEDICAO"), QStringLiteral("4")));
    e.cxDBVerticalGrid1->PostEditValue();
    // Moves to another page first, so that landing on TabSheetExp afterwards can only come from
    // the refusal. The same is done again before the close attempt.
    e.PageControl1->setActivePage(e.TabSheet2);
    script.expectMessage(TMsgDlgType::mtWarning, mensagem);
    clica(e.B_Grava);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheetExp);
    EXPECT_EQ(e.cxDBVerticalGrid1->FocusedRow(), linha("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    EXPECT_TRUE(e.Visible());
    e.PageControl1->setActivePage(e.TabSheet2);
    script.expectMessage(TMsgDlgType::mtWarning, mensagem);
    clica(e.B_Sair);
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheetExp);
    EXPECT_EQ(e.cxDBVerticalGrid1->FocusedRow(), linha("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    q().cancel();
    q().edit();
    q().fieldByName(QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO")).setAsString(QStringLiteral("N"));
    q().cancel();
    e.Close();
  });
  // The weight was changed to 4 in the row, but the save was refused and the edit cancelled, so
  // the table still holds 2.
  EXPECT_EQ(scalar(QStringLiteral("SELECT PESO_MINIMO_EXPEDICAO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")), QStringLiteral("2"));
}

// Works through the codes of the returns page. Each refusal is scripted before the code is typed,
// since the message appears while the edit's exit handler runs. A refused code must leave its
// stored value and its description empty.
TEST_F(Expedicao, ReturnCodesRefuseAndClearAsEachSays) {
  // Instructions 21 and 22 differ in GERA_ESTORNO_COMISSAO: 0 is accepted and 1 is refused.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO, CAMPO_MODIFICACAO, "
                      "TIPO_MODIFICACAO) VALUES (21, 'Abatimento', 0, 'A', 'S')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO, CAMPO_MODIFICACAO, "
                      "TIPO_MODIFICACAO) VALUES (22, 'Abatimento com estorno', 1, 'A', 'S')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES (61, '1234', 'Conta "
                      "Um', 1, 'S')"));
  // Account 9999 exists and is active but belongs to company 2. The "not found" message for it
  // therefore comes from the company and not from a missing row.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES (62, '9999', 'Conta "
                      "Dois', 2, 'S')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, PAGAR) VALUES (41, 'Só paga', 'CD', 0, 1)"));
  empresaValida(1, {QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO=1"), QStringLiteral("CODIGO_BAIXA_DEVOLUCAO=7")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // The page has to be current before the checks: isVisibleTo() also takes into account hidden
    // parents between the edit and the screen, so an edit on a page in the background would count
    // as hidden.
    e.PageControl1->setActivePage(e.TabSheet24);
    // The deduction switch hides the settlement type and keeps it.
    EXPECT_TRUE(e.DBEdit23->isVisibleTo(&e));
    // The switch starts at 1, so this click turns it off. Code 7 stays in the row even though its
    // edit and button disappear.
    clica(e.DBCheckBox16);
    EXPECT_FALSE(e.DBEdit23->isVisibleTo(&e));
    EXPECT_FALSE(e.b_BaixaDev->isVisibleTo(&e));
    EXPECT_EQ(valor("CODIGO_BAIXA_DEVOLUCAO"), QStringLiteral("7"));
    // An instruction that reverses the commission: refused, code and description emptied.
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!"));
    digita(e.DBEdit95, QStringLiteral("22"));
    EXPECT_EQ(valor("INSTRUCAO_COB_CANCELAMENTO") + u'|' + valor("DESC_CANC_COBRANCA_TITULO"), QStringLiteral("<null>|<null>"));
    digita(e.DBEdit95, QStringLiteral("21"));
    EXPECT_EQ(valor("DESC_CANC_COBRANCA_TITULO"), QStringLiteral("Abatimento"));
    // An account of another company is refused; a valid one then an emptied one.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Conta Corrente não localizada ou não cadastrada!"));
    digita(e.DBEDT_Conta, QStringLiteral("9999"));
    EXPECT_EQ(valor("CONTA_BANCARIA") + u'|' + valor("CONTA_COMPENSACAO_DEV"), QStringLiteral("<null>|<null>"));
    // The user types the account number, but the row stores the account's sequence: 1234 is saved
    // as 61, and the name is filled in beside it.
    digita(e.DBEDT_Conta, QStringLiteral("1234"));
    EXPECT_EQ(valor("CONTA_COMPENSACAO_DEV") + u'|' + valor("DESCRICAO_CONTA"), QStringLiteral("61|Conta Um"));
    // A single space counts as emptied. It clears the sequence, the number and the name together,
    // and no message is scripted for it.
    digita(e.DBEDT_Conta, QStringLiteral(" "));
    EXPECT_EQ(valor("CONTA_COMPENSACAO_DEV") + u'|' + valor("CONTA_BANCARIA") + u'|' + valor("DESCRICAO_CONTA"),
              QStringLiteral("<null>|<null>|<null>"));
    // A pay-only settlement type passes only as "Tipo Baixa Pagar".
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Tipo de Baixa Receber não localizado ou não permitido para a Operação!"));
    // Type 41 has RECEBER 0 and PAGAR 1, so the same code is refused in this edit and accepted in
    // the next one.
    digita(e.DBEDT_BaixaReceber, QStringLiteral("41"));
    EXPECT_EQ(valor("TIPO_BAIXA_COMPEN_DEV_RECEBER"), QStringLiteral("<null>"));
    digita(e.DBEDT_BaixaPagar, QStringLiteral("41"));
    EXPECT_EQ(valor("TIPO_BAIXA_COMPEN_DEV_PAGAR") + u'|' + valor("DESCRICAO_PAGAR"), QStringLiteral("41|Só paga"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Expedicao, CancellationCodesOnceFilledAreLockedAtShow) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO, CAMPO_MODIFICACAO, "
                      "TIPO_MODIFICACAO) VALUES (21, 'Abatimento', 0, 'A', 'S')"));
  empresaValida(1, {QStringLiteral("INSTRUCAO_COB_CANCELAMENTO=21")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // The lock goes by code: instruction 21 disables its edit and its search button, while
    // DBEdit96 and b_EspeciedebitoComissao stay enabled. Only the state at show is checked and
    // nothing is edited, so there is no edit to cancel before leaving.
    EXPECT_FALSE(e.DBEdit95->isEnabled());
    EXPECT_FALSE(e.SpeedButton44->isEnabled());
    EXPECT_TRUE(e.DBEdit96->isEnabled());
    EXPECT_TRUE(e.b_EspeciedebitoComissao->isEnabled());
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

// The grid shows at most 250 characters of the body, while the table and the dialog hold all 300.
// The test saves a change to another field and then checks that the shortened text didn't replace
// the full one.
TEST_F(Expedicao, CertificateObservationsOfTheCompanyKeepTheirWholeBody) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Outra')"));
  const QString longo = QString(300, u'x');
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_OBS_CERTIFICADO VALUES (1, 1, 'Geral', :c)"), {{QStringLiteral("c"), longo}});
  // An observation of another company. The grid must show one row, so this one has to be filtered
  // out.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_OBS_CERTIFICADO VALUES (2, 2, 'De outra', 'y')"));
  empresaValida(1);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.DBGrid3->rowCount(), 1);
    EXPECT_EQ(e.DBGrid3->rowValue(0, QStringLiteral("OBSERVACAO_CORPO")).toString().size(), 250);
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheCertificadoInspecao"), [&](TForm& f) {
      auto& d = static_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(f);
      EXPECT_EQ(d.DBMemo2->Text().size(), 300);
      // Only the general observation is changed. The body isn't touched in the dialog, so its
      // length of 300 after the save shows that the whole text was kept.
      d.DBMemo1->setFocus();
      d.DBMemo1->setText(QStringLiteral("Geral alterada"));
      clica(d.B_Grava);
    });
    clica(e.b_ModificaObs);
    EXPECT_EQ(e.DBGrid3->rowValue(0, QStringLiteral("OBSERVACAO_CORPO")).toString().size(), 250);
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO_GERAL || '|' || LENGTH(OBSERVACAO_CORPO) FROM ZORDA_VEN.PARAMETROS_OBS_CERTIFICADO WHERE "
                                  "ID_PARAMETROS_OBS_CERTIFICADO = 1")),
            QStringLiteral("Geral alterada|300"));
}

// Company 1 exists here but has no parameter row yet, so the screen is opened through btnNovo;
// altera() needs a row it can locate.
TEST_F(Expedicao, AddingAnObservationToANewCompanySavesItsRowFirst) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Primeira')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (2, 'Instr')"));
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) {
    TF_ParametrosVendaDetalhe& e = *editor();
    // Settlement type 7 and instruction 2 both exist in their tables, so the new row carries valid
    // cancellation codes when the observation button saves it.
    for (auto [c, v] : {std::pair{"CODIGO_BAIXA_CANCELAMENTO_NOTA", 7}, std::pair{"CODIGO_INSTRUCAO_CANCELAMENTO", 2}})
      q().fieldByName(QLatin1String(c)).setAsInteger(v);
    // 'N' means no client label is printed, so the row doesn't run into the refusal for a missing
    // label layout when it is saved.
    q().fieldByName(QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO")).setAsString(QStringLiteral("N"));
    q().fieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")).clear();
    q().fieldByName(QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL")).clear();
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheCertificadoInspecao"), [&](TForm& f) {
      auto& d = static_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(f);
      // Queried inside the dialog, so a count of 1 proves that the parameter row was saved before
      // the dialog opened and not when it closed.
      EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")), QStringLiteral("1"));
      d.DBMemo1->setFocus();
      d.DBMemo1->setText(QStringLiteral("Primeira observação"));
      clica(d.B_Grava);
    });
    clica(e.b_AdicionaObs);
    EXPECT_EQ(e.DBGrid3->rowCount(), 1);
    q().cancel();
    e.Close();
  });
  // The modal was scripted above, because this click opens the screen and returns only after it
  // has closed.
  form->btnNovo->Click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || OBSERVACAO_GERAL FROM ZORDA_VEN.PARAMETROS_OBS_CERTIFICADO")),
            QStringLiteral("1|Primeira observação"));
}

// Takes the reception page from top to bottom: two switches with different effects on their
// dependent codes, the layout checks, the automatic blocking and the permission list. Several
// cases rest on what was seeded, for example layout 30 being inactive and layout 31 not existing.
TEST_F(Expedicao, ReceptionSwitchesCodesBlockingAndPermissions) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (30, 'Antigo', 0)"));
  // The reason is active and its code exists, but its type is 'Q'. When Q1 is refused later, the
  // type is therefore the only thing left to blame.
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) VALUES (5, 'Q1', "
                      "'Qualidade', 'Q', 1)"));
  empresaValida(1, {QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO=1"), QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO=3"),
                    QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO=1"), QStringLiteral("ID_PALLET_RECEPCAO_PRODUTO=77"),
                    QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO=0")});
  // Gives ANA code 1 and BRUNO code 2, using the same text as name and username. Only ANA is on
  // the permission list at the start.
  for (const char* u : {"ANA", "BRUNO"})
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES (:c, :n, :n, 1)"),
         {{QStringLiteral("c"), u[0] == 'A' ? 1 : 2}, {QStringLiteral("n"), QString::fromLatin1(u)}});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP VALUES (70, 1, 'ANA')"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet15);
    EXPECT_TRUE(e.edtAlmoxarifadoPadrao->isEnabled());
    EXPECT_TRUE(e.dbPalletRecepcaoPrd->isEnabled());
    // Unticking the default warehouse clears it; unticking palletisation keeps the pallet.
    clica(e.ckbUtilizaAlmoxarifadoPadrao);
    EXPECT_FALSE(e.edtAlmoxarifadoPadrao->isEnabled());
    // The two switches treat their codes differently: the warehouse goes from 3 to null, while the
    // pallet checked below keeps its 77 and only its edit and button are disabled.
    EXPECT_EQ(valor("UTILIZA_ALMOX_PADRAO_RECEPCAO") + u'|' + valor("ALMOXARIFADO_PADRAO_RECEPCAO"), QStringLiteral("0|<null>"));
    clica(e.DbCbPalletizaAutomatico);
    EXPECT_FALSE(e.dbPalletRecepcaoPrd->isEnabled());
    EXPECT_FALSE(e.btnPsqPallet->isEnabled());
    EXPECT_EQ(valor("PALLETIZA_AUTOMATICO_RECEPCAO") + u'|' + valor("ID_PALLET_RECEPCAO_PRODUTO"), QStringLiteral("0|77"));
    // An inactive layout.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("O Layout (30) encontra-se inativo! Por favor, verifique! "));
    digita(e.dbLayoutTesteira, QStringLiteral("30"));
    EXPECT_EQ(valor("DESCRICAO_LAYOUT_TST_RECEPCAO"), QStringLiteral("<null>"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Layout (31) inexistente! Por favor, verifique!"));
    digita(e.dbLayoutTendal, QStringLiteral("31"));
    // The automatic blocking: its edits open, the default observation only when it is empty.
    EXPECT_FALSE(e.Edit_CodigoSetor->isEnabled());
    EXPECT_TRUE(e.Memo_ObservacaoBloqueioEtiquetas->isReadOnly());
    // The switch starts at 0, so this click turns it on. No observation was given for the row, so
    // the default text is filled in.
    clica(e.CkB_AtivaBloqueioAutomaticoEtiquetas);
    EXPECT_TRUE(e.Edit_CodigoSetor->isEnabled());
    EXPECT_FALSE(e.Memo_ObservacaoBloqueioEtiquetas->isReadOnly());
    EXPECT_EQ(e.Memo_ObservacaoBloqueioEtiquetas->Text(), QStringLiteral("Bloqueado automaticamente na Devolução para análise da Qualidade"));
    // A reason not of type "B".
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Motivo Bloqueio Qualidade não é do tipo de Bloqueio."));
    digita(e.Edt_CodigoMotivoBloqueio, QStringLiteral("Q1"));
    EXPECT_EQ(valor("ID_MOTIVO_BLOQUEIO") + u'|' + valor("DESCRICAO_MOTIVO"), QStringLiteral("<null>|<null>"));
    // The permission list: listed users are not offered; add and remove are written at once.
    QStringList oferecidos;
    pesquisa(script, &oferecidos, QStringLiteral("BRUNO"));
    clica(e.btnUsuarioPermissaoPedido);
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("BRUNO")});
    EXPECT_EQ(e.Q_PermissoesControleVida.recordCount(), 2);
    // The cursor goes to ANA before the delete click, which works on the current row. The question
    // is scripted with mrYes as its answer, so the deletion goes ahead.
    ASSERT_TRUE(e.Q_PermissoesControleVida.locate(QStringLiteral("USUARIO"), QStringLiteral("ANA")));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Deseja excluir registro?"), mrYes);
    clica(e.btnExcluiUsuarioRecep);
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  // BRUNO was added and ANA removed while the parameter row itself was cancelled, so this result
  // shows that the list is saved independently of that row.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(USUARIO, ',') WITHIN GROUP (ORDER BY USUARIO) FROM ZORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP")),
            QStringLiteral("BRUNO"));
}

// Both switches are on and what they require is missing, so the save stops twice. The deduction is
// reported first; only once its code is filled does the second attempt reach the blocking sector.
TEST_F(Expedicao, SaveStepsReachTheReturnAndReceptionControls) {
  empresaValida(1, {QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO=1"), QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // Deduction without a settlement type: its edit on the Devolução page.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"));
    clica(e.B_Grava);
    EXPECT_EQ(e.ActiveControl(), e.DBEdit23);
    // Type 7 exists from SetUp. With it filled in, the first condition is met and the next save
    // gets as far as the sector.
    q().fieldByName(QStringLiteral("CODIGO_BAIXA_DEVOLUCAO")).setAsInteger(7);
    // The automatic blocking without a sector: the Recepção page, its return sub-page, the sector edit.
    e.PageControl1->setActivePage(e.TabSheet2);
    // Page and focus are moved elsewhere first, so the page, the sub-page and the active edit
    // found after the save must have been set by the refusal.
    e.DBEdit4->setFocus();
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução Entrada Física."));
    clica(e.B_Grava);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet15);
    EXPECT_EQ(e.PageControl7->ActivePage(), e.tabRecProdutoDevEntradaFisica);
    EXPECT_EQ(e.ActiveControl(), e.Edit_CodigoSetor);
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Expedicao, AutomaticBlockingKeepsAnObservationAlreadyWritten) {
  // The counterpart of the default-text check: blocking starts off and an observation is already
  // there, so switching it on must leave "Já escrita" as it is.
  empresaValida(1, {QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO=0"), QStringLiteral("OBSERVACAO='Já escrita'")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    clica(e.CkB_AtivaBloqueioAutomaticoEtiquetas);
    EXPECT_EQ(e.Memo_ObservacaoBloqueioEtiquetas->Text(), QStringLiteral("Já escrita"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, so it comes before the tests
  // run. It also takes its own options out of argc and argv, and GoogleTest then reads what is
  // left. The result of the tests becomes the exit code.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
