// PatchVendas' base forms: the list's buttons, the editor's read-only mode, close question, save and
// delete transactions, the title sort and the provider-flag helpers; the print form base's window,
// hidden buttons, action guard and Enter rule.

#include "platform/data/memtable.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "salesparams/C_FormsXE.h"
#include "salesparams/C_Print_FormXE.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::ProviderFlag;
using zorda::data::ProviderFlags;

namespace {

// An editor as the parameter editor is built: data-aware edit, a plain grid, a DevExpress grid and a
// speed button of its own over the list's query.
class TF_EditorTeste : public TCF_DetailGridXE {
 public:
  explicit TF_EditorTeste(TComponent* owner, zorda::data::DataSource* ds) : TCF_DetailGridXE(owner, QStringLiteral("F_EditorTeste")) {
    E_Razao = new TDBEdit(this, ClientArea, QStringLiteral("E_Razao"));
    E_Razao->setDataSource(ds);
    E_Razao->setDataField(QStringLiteral("SERIE"));
    Grade = new TDBGrid(this, ClientArea, QStringLiteral("Grade"));
    Grade->setDataSource(ds);
    Visao = new TcxGridDBTableView(this, ClientArea, QStringLiteral("Visao"));
    Extra = new TSpeedButton(this, ClientArea, QStringLiteral("Extra"), QStringLiteral("Extra"));
  }
  const char* className() const override { return "TF_EditorTeste"; }
  TDBEdit* E_Razao;
  TDBGrid* Grade;
  TcxGridDBTableView* Visao;
  TSpeedButton* Extra;
};

class Bases : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    lista = zorda::ui::create<TCF_EntryGridXE>(&app);
    lista->MainTable->sql().setText(QStringLiteral("SELECT CODIGO_EMPRESA, SERIE, ESPECIE FROM ZORDA_VEN.PARAMETROS ORDER BY CODIGO_EMPRESA"));
    lista->MainTable->setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS"));
  }
  void TearDown() override {
    lista->Free();
    SalesParamsTest::TearDown();
  }
  void abre() {
    lista->MainTable->open();
    TCF_Global_FormXE::SetFlagKey(*lista->MainTable, {QStringLiteral("CODIGO_EMPRESA")});
  }
  TF_EditorTeste* editor() { return zorda::ui::create<TF_EditorTeste>(lista, &lista->dsMainTable); }
  TCF_EntryGridXE* lista = nullptr;
};

}  // namespace

TEST_F(Bases, ListButtonsFollowTheRowsAndAHiddenButtonKeepsItsState) {
  lista->btnImprime->setVisible(false);
  lista->btnImprime->setEnabled(true);
  abre();  // no rows
  EXPECT_TRUE(lista->btnNovo->isEnabled());
  EXPECT_FALSE(lista->btnAltera->isEnabled());
  EXPECT_FALSE(lista->btnExclui->isEnabled());
  EXPECT_TRUE(lista->btnImprime->isEnabled());  // hidden: untouched
  EXPECT_TRUE(lista->Novo1->Enabled);
  EXPECT_FALSE(lista->Altera1->Enabled);
  EXPECT_FALSE(lista->Exclui1->Enabled);
  empresa(1);
  lista->MainTable->close();
  lista->MainTable->open();
  EXPECT_TRUE(lista->btnAltera->isEnabled());
  EXPECT_TRUE(lista->btnExclui->isEnabled());
  EXPECT_TRUE(lista->Exclui1->Enabled);
  EXPECT_FALSE(lista->Localizar->Visible);  // hidden at creation
}

TEST_F(Bases, ReadOnlyModeWithoutUpdateRight) {
  empresa(1, {QStringLiteral("SERIE='1'")});
  exec(QStringLiteral("INSERT INTO ZORDA.PERMISSAO_USUARIO (USUARIO, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('ZORDA', NULL, 0, 1, 0)"));
  abre();
  TF_EditorTeste* e = editor();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_EditorTeste"), [&](TForm&) {
    EXPECT_TRUE(e->NO_Update);
    // Exactly the speed buttons but Sair, the menu items but Sair1, the plain grids.
    EXPECT_FALSE(e->B_Novo->isEnabled());
    EXPECT_FALSE(e->B_Grava->isEnabled());
    EXPECT_FALSE(e->Extra->isEnabled());
    EXPECT_TRUE(e->B_Sair->isEnabled());
    EXPECT_FALSE(e->Novo1->Enabled);
    EXPECT_FALSE(e->Grava1->Enabled);
    EXPECT_FALSE(e->Adiciona1->Enabled);
    EXPECT_TRUE(e->Sair1->Enabled);
    EXPECT_TRUE(e->Grade->ReadOnly);
    EXPECT_FALSE(e->Visao->ReadOnly);
    EXPECT_TRUE(e->E_Razao->isEnabled());
    EXPECT_EQ(lista->MainTable->state(), zorda::data::DataSetState::Edit);
    lista->MainTable->fieldByName(QStringLiteral("SERIE")).setAsString(QStringLiteral("9"));
    e->B_Sair->Click();  // no question: the editor is read-only
  });
  e->AlteraRegistro(lista->MainTable);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(lista->MainTable->state(), zorda::data::DataSetState::Browse);  // the pending edit cancelled
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SERIE")).asString(), QStringLiteral("1"));
  // A new row gives every control back.
  exec(QStringLiteral("DELETE ZORDA.PERMISSAO_USUARIO"));
  script.expectModal(QStringLiteral("TF_EditorTeste"), [&](TForm&) {
    EXPECT_TRUE(e->B_Grava->isEnabled());
    EXPECT_TRUE(e->Extra->isEnabled());
    EXPECT_TRUE(e->Grava1->Enabled);
    EXPECT_FALSE(e->Grade->ReadOnly);
    e->B_Sair->Click();
  });
  e->NovoRegistro(lista->MainTable);
  EXPECT_EQ(script.verify(), QString());
  e->Free();
}

TEST_F(Bases, CloseQuestionCancelKeepsTheTypedValueAndYesSavesInOneTransaction) {
  empresa(1, {QStringLiteral("SERIE='1'")});
  abre();
  TF_EditorTeste* e = editor();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_EditorTeste"), [&](TForm& form) {
    QApplication::setActiveWindow(&form);
    e->E_Razao->setFocus();
    e->E_Razao->setText(QStringLiteral("7"));  // typed, the field not left
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrCancel);
    e->B_Sair->Click();
    EXPECT_TRUE(form.isModalRunning());
    EXPECT_EQ(e->E_Razao->Text(), QStringLiteral("7"));
    EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SERIE")).asString(), QStringLiteral("7"));
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
    e->B_Sair->Click();
  });
  e->AlteraRegistro(lista->MainTable);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(db().inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SERIE FROM ZORDA_VEN.PARAMETROS")), QStringLiteral("7"));
  EXPECT_FALSE(lista->MainTable->updatesPending());
  e->Free();
}

TEST_F(Bases, DeleteAsksOrTakesTheCallersAnswer) {
  empresa(1);
  empresa(2);
  abre();
  TF_EditorTeste* e = editor();
  ScriptedMessages script;
  struct Case {
    bool pergunta;
    int resposta;   // the caller's answer, or the user's when asked
    int restantes;  // rows left in the database
  };
  const Case cases[] = {{false, mrNo, 2}, {false, mrCancel, 2}, {true, mrNo, 2}, {true, mrYes, 1}, {false, mrYes, 0}};
  for (const Case& c : cases) {
    if (c.pergunta)
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), c.resposta);
    e->ExcluiRegistro(lista->MainTable, c.pergunta, c.pergunta ? 0 : c.resposta);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS")), QString::number(c.restantes));
    EXPECT_FALSE(db().inTransaction());
  }
  EXPECT_EQ(script.verify(), QString());
  e->Free();
}

TEST_F(Bases, TitleSortKeepsOneMarkerAndOneOrderLine) {
  const QString base = QStringLiteral("SELECT CODIGO_EMPRESA, SERIE FROM ZORDA_VEN.PARAMETROS");
  struct Case {
    QStringList antes;
    const char* campo;
    QStringList depois;
  };
  const Case cases[] = {
      {{base}, "SERIE",
       {base, QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"SERIE\"")}},
      {{base, QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"SERIE\"")},
       "SERIE",
       {base, QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"SERIE\"")}},
      {{base, QStringLiteral("/* Clausula ORDER BY */ ORDER BY 1"), QStringLiteral("DESC")}, "A\"B",
       {base, QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"A\"\"B\"")}},
  };
  for (const Case& c : cases) {
    zorda::data::SqlLines sql;
    sql.setLines(c.antes);
    OrdenaPorCampo(sql, QLatin1String(c.campo));
    EXPECT_EQ(sql.lines(), c.depois) << c.campo;
  }
  // On a grid: two clicks reopen the query sorted, ascending both times.
  empresa(1, {QStringLiteral("SERIE='B'")});
  empresa(2, {QStringLiteral("SERIE='A'")});
  TF_EditorTeste* e = editor();
  lista->MainTable->sql().setText(base);
  abre();
  e->Grade->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Empresa", 50), readOnlyColumn("SERIE", "Série", 50)});
  e->CliqueTitulo(e->Grade, 1);
  e->CliqueTitulo(e->Grade, 1);
  EXPECT_EQ(lista->MainTable->sql().lines().filter(QStringLiteral("ORDER BY")).size(), 2);  // marker and order
  EXPECT_TRUE(lista->MainTable->isActive());
  lista->MainTable->first();
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SERIE")).asString(), QStringLiteral("A"));
  e->Free();
}

TEST_F(Bases, SetFlagKeyAndSetFlagField) {
  empresa(1);
  lista->MainTable->open();
  zorda::data::DataSet& ds = *lista->MainTable;
  for (zorda::data::Field* f : ds.fields())
    f->setProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere);
  TCF_Global_FormXE::SetFlagKey(ds, {QStringLiteral("CODIGO_EMPRESA")});
  EXPECT_EQ(ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).providerFlags(),
            ProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey));
  EXPECT_EQ(ds.fieldByName(QStringLiteral("SERIE")).providerFlags(), ProviderFlags(ProviderFlag::InUpdate));
  EXPECT_EQ(ds.fieldByName(QStringLiteral("ESPECIE")).providerFlags(), ProviderFlags(ProviderFlag::InUpdate));
  ds.fieldByName(QStringLiteral("SERIE")).setRequired(true);
  TCF_Global_FormXE::SetFlagField(ds, {QStringLiteral("SERIE")}, ProviderFlags());
  EXPECT_EQ(ds.fieldByName(QStringLiteral("SERIE")).providerFlags(), ProviderFlags());
  EXPECT_FALSE(ds.fieldByName(QStringLiteral("SERIE")).required());
}

namespace {

// A form of one of the bases with a memo, an edit, a plain grid and a DevExpress grid over three
// columns, in that tab order.
template <class Form>
struct TelaEnter {
  TApplication app{QStringLiteral("Enter")};
  Form* form = create<Form>(&app);
  TMemo* memo = new TMemo(form, form->ClientArea, QStringLiteral("Memo1"));
  TEdit* edit = new TEdit(form, form->ClientArea, QStringLiteral("Edit1"));
  TDBGrid* grade = new TDBGrid(form, form->ClientArea, QStringLiteral("DBGrid1"));
  TcxGridDBTableView* visao = new TcxGridDBTableView(form, form->ClientArea, QStringLiteral("Visao"));
  zorda::data::MemTable tabela;
  zorda::data::DataSource fonte{&tabela};

  TelaEnter() {
    tabela.addField(zorda::data::FieldType::Integer, QStringLiteral("A"));
    tabela.addField(zorda::data::FieldType::String, QStringLiteral("B"), 10);
    tabela.addField(zorda::data::FieldType::String, QStringLiteral("C"), 10);
    tabela.createDataSet();
    tabela.appendRecord({1, QStringLiteral("x"), QStringLiteral("y")});
    grade->setDataSource(&fonte);
    visao->setDataSource(&fonte);
    form->Show();
    QApplication::setActiveWindow(form);
  }
  ~TelaEnter() { form->Free(); }
  // Enter in the control as the form sees it first: whether the control still gets it, where the
  // focus is afterwards and the grid's column.
  struct Depois {
    bool controleRecebe;
    QWidget* foco;
    int coluna;
  };
  Depois enter(QWidget* w, TCustomDBGrid* g) {
    if (g)
      g->setSelectedIndex(2);
    w->setFocus();
    const bool consumido = form->processKey(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    return {!consumido, form->ActiveControl(), g ? g->SelectedIndex() : -1};
  }
};

}  // namespace

TEST(EnterRules, RootMovesOnFromAMemoEditorLeavesItToTheMemoAndTheDevExpressGrid) {
  {
    TelaEnter<TCF_Single_FormXE> raiz;
    const auto memo = raiz.enter(raiz.memo, nullptr);
    EXPECT_FALSE(memo.controleRecebe);
    EXPECT_EQ(memo.foco, raiz.edit);
    const auto grade = raiz.enter(raiz.grade, raiz.grade);  // last column: back to the first
    EXPECT_TRUE(grade.controleRecebe);
    EXPECT_EQ(grade.coluna, 0);
  }
  TelaEnter<TCF_DetailGridXE> editor;
  struct Case {
    const char* controle;
    QWidget* w;
    TCustomDBGrid* g;
    bool recebe;
    QWidget* foco;
    int coluna;
  };
  const Case cases[] = {
      {"memo", editor.memo, nullptr, true, editor.memo, -1},
      {"edit", editor.edit, nullptr, false, editor.grade, -1},
      {"TDBGrid", editor.grade, editor.grade, true, editor.grade, 0},
      {"DevExpress", editor.visao, editor.visao, true, editor.visao, 2},
  };
  for (const Case& c : cases) {
    const auto d = editor.enter(c.w, c.g);
    EXPECT_EQ(d.controleRecebe, c.recebe) << c.controle;
    EXPECT_EQ(d.foco, c.foco) << c.controle;
    EXPECT_EQ(d.coluna, c.coluna) << c.controle;
  }
}

namespace {

// A report dialog as a descendant writes one: its own handlers on the two action buttons.
class TF_RelatorioTeste : public TF_Print_FormXE {
 public:
  explicit TF_RelatorioTeste(TComponent* owner) : TF_Print_FormXE(owner, QStringLiteral("F_RelatorioTeste")) {
    B_Visualiza->OnClick = [this](TComponent* s) {
      ++visualiza;
      remetentes << s;
      B_Visualiza->Click();  // a second click while the first action runs
      B_Imprime->Click();
    };
    B_Imprime->OnClick = [this](TComponent*) {
      ++imprime;
      if (falha)
        throw Error(QStringLiteral("Falha no relatório"));
    };
  }
  int visualiza = 0, imprime = 0;
  bool falha = false;
  QList<TComponent*> remetentes;
};

}  // namespace

TEST(PrintFormXE, WindowButtonsAndTheGuardOfTheActions) {
  TApplication app{QStringLiteral("PatchVendas")};
  auto* f = create<TF_RelatorioTeste>(&app);
  EXPECT_EQ(f->Caption(), QStringLiteral("Relatorio"));
  EXPECT_EQ(f->width(), 481);
  EXPECT_EQ(f->height(), 199);
  EXPECT_TRUE(f->KeyPreview);
  f->Show();
  EXPECT_FALSE(f->B_Exportar->isVisible());
  EXPECT_FALSE(f->B_Envia->isVisible());
  EXPECT_TRUE(f->B_Sair->isVisible());
  EXPECT_EQ(f->B_Visualiza->Caption(), QStringLiteral("&Visualiza"));
  EXPECT_EQ(f->B_Imprime->Hint(), QStringLiteral("Imprimir o relatório"));
  // A click while an action runs does nothing.
  f->B_Visualiza->Click();
  EXPECT_EQ(f->visualiza, 1);
  EXPECT_EQ(f->imprime, 0);
  EXPECT_EQ(f->remetentes, QList<TComponent*>{f->B_Visualiza});
  EXPECT_FALSE(f->BotaoClicado);
  // A failing action releases the guard.
  f->falha = true;
  EXPECT_THROW(f->B_Imprime->Click(), Error);
  EXPECT_FALSE(f->BotaoClicado);
  f->falha = false;
  f->B_Imprime->Click();
  EXPECT_EQ(f->imprime, 2);
  f->B_Sair->Click();
  EXPECT_FALSE(f->isVisible());
  f->Free();
}

TEST(PrintFormXE, WithoutHandlersTheActionsDoNothingAndEnterFollowsTheMemoRule) {
  TelaEnter<TF_Print_FormXE> tela;
  tela.form->B_Visualiza->Click();
  tela.form->B_Imprime->Click();
  EXPECT_FALSE(tela.form->BotaoClicado);
  const auto memo = tela.enter(tela.memo, nullptr);
  EXPECT_TRUE(memo.controleRecebe);
  const auto edit = tela.enter(tela.edit, nullptr);
  EXPECT_FALSE(edit.controleRecebe);
  EXPECT_EQ(edit.foco, tela.grade);
  const auto grade = tela.enter(tela.grade, tela.grade);
  EXPECT_EQ(grade.coluna, 0);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
