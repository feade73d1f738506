// Data-aware controls over a query on the embedded engine: typing writes the field on exit, a cancel
// restores the control, read-only fields refuse typing, masks, check boxes and combos write at each
// change, the lookup combo shows the list field and writes the key, controls follow the dataset state.

#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace zorda::ui;
using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

class DBControls : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral(
        "CREATE TABLE T_CLI (ID NUMBER(10) NOT NULL, NOME VARCHAR2(40), LIMITE NUMBER(15,2), CEP VARCHAR2(8), "
        "ATIVO VARCHAR2(1), CIDADE NUMBER(5), CONSTRAINT PK_CLI PRIMARY KEY (ID))"));
    conn->execute(QStringLiteral("CREATE TABLE T_CIDADE (CODIGO NUMBER(5), NOME VARCHAR2(30))"));
    conn->execute(QStringLiteral("INSERT INTO T_CLI VALUES (1, 'Frigorifico Sul', 1500, '88000100', '1', 20)"));
    conn->execute(QStringLiteral("INSERT INTO T_CLI VALUES (2, 'Casa de Carnes', 80.5, NULL, '0', 10)"));
    conn->execute(QStringLiteral("INSERT INTO T_CIDADE VALUES (10, 'Chapecó')"));
    conn->execute(QStringLiteral("INSERT INTO T_CIDADE VALUES (20, 'Concórdia')"));
    upd.modifySql().setText(QStringLiteral(
        "UPDATE T_CLI SET NOME = :NOME, LIMITE = :LIMITE, CEP = :CEP, ATIVO = :ATIVO, CIDADE = :CIDADE WHERE ID = :OLD_ID"));
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT ID, NOME, LIMITE, CEP, ATIVO, CIDADE FROM T_CLI ORDER BY ID"));
    q->setUpdateObject(&upd);
    q->open();
    q->fieldByName(QStringLiteral("LIMITE")).setDisplayFormat(QStringLiteral(",0.00"));
    ds.setDataSet(q.get());
    form = create<TForm>(&app);
  }
  void TearDown() override { form->Free(); }

  QVariant stored(const QString& column, int id = 1) {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT %1 FROM T_CLI WHERE ID = %2").arg(column).arg(id));
    r.open();
    return r.field(0).value();
  }
  static void leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
  }
  TDBEdit* edit(const QString& field, DataSource* source = nullptr) {
    auto* e = new TDBEdit(form, form, QStringLiteral("DBEdit_") + field);
    e->setDataSource(source ? source : &ds);
    e->setDataField(field);
    return e;
  }
  // A grid of these columns over source on the form, shown (null when the form could not be shown).
  template <class Grid = TDBGrid>
  Grid* shownGrid(std::vector<TColumn> columns, DataSource* source) {
    auto* grid = new Grid(form, form, QStringLiteral("DBGrid1"));
    grid->setColumns(std::move(columns));
    grid->setDataSource(source);
    form->resize(600, 400);
    grid->setGeometry(0, 100, 500, 200);
    form->show();
    return QTest::qWaitForWindowActive(form) ? grid : nullptr;
  }

  TempDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSql upd;
  std::unique_ptr<Query> q;
  DataSource ds;
  TApplication app{QStringLiteral("Lib")};
  TForm* form = nullptr;
  ScriptedMessages script;
};

}  // namespace

TEST_F(DBControls, TypingEditsTheDatasetAndWritesTheFieldOnExitThenPostReachesTheTable) {
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  EXPECT_STREQ(nome->className(), "TDBEdit");
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  nome->selectAll();
  QTest::keyClicks(nome, QStringLiteral("Acougue Leste"));
  EXPECT_EQ(q->state(), DataSetState::Edit);
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Frigorifico Sul"));  // not yet
  leave(nome);
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Acougue Leste"));
  q->post();
  EXPECT_EQ(stored(QStringLiteral("NOME")).toString(), QStringLiteral("Acougue Leste"));
  EXPECT_EQ(script.verify(), QString());
}

// A field set by a routine shows in the controls of its name, in whatever case they name it, and in
// no other.
TEST_F(DBControls, ARoutinesFieldChangeShowsInTheControlsOfItsNameInAnyCase) {
  TDBEdit* nome = edit(QStringLiteral("nome"));
  TDBEdit* cep = edit(QStringLiteral("CEP"));
  TDBEdit* limite = edit(QStringLiteral("Limite"));
  q->edit();
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Acougue Leste"));
  q->fieldByName(QStringLiteral("LIMITE")).setAsFloat(2500);
  EXPECT_EQ(nome->Text(), QStringLiteral("Acougue Leste"));
  EXPECT_EQ(limite->Text(), QStringLiteral("2.500,00"));
  EXPECT_EQ(cep->Text(), QStringLiteral("88000100"));
  q->cancel();
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
}

TEST_F(DBControls, CharCaseTurnsWhatIsTypedOrSetAndTheStoredValue) {
  struct Case {
    TEditCharCase charCase;
    const char* expected;
  };
  for (const Case& c : {Case{TEditCharCase::ecUpperCase, "ACOUGUE CA 12"}, Case{TEditCharCase::ecLowerCase, "acougue ca 12"},
                        Case{TEditCharCase::ecNormal, "Acougue cA 12"}}) {
    SCOPED_TRACE(c.expected);
    TDBEdit* nome = edit(QStringLiteral("NOME"));
    nome->CharCase = c.charCase;
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("Acougue cA 12"));
    EXPECT_EQ(nome->Text(), QString::fromUtf8(c.expected));  // shown as typed
    leave(nome);
    q->post();
    EXPECT_EQ(stored(QStringLiteral("NOME")).toString(), QString::fromUtf8(c.expected));
    nome->setText(QStringLiteral("De Codigo"));
    q->post();
    EXPECT_EQ(stored(QStringLiteral("NOME")).toString(),
              c.charCase == TEditCharCase::ecUpperCase   ? QStringLiteral("DE CODIGO")
              : c.charCase == TEditCharCase::ecLowerCase ? QStringLiteral("de codigo")
                                                         : QStringLiteral("De Codigo"));
    nome->Free();
  }
}

TEST_F(DBControls, PostWritesWhatIsStillTypedAndScrollShowsTheNextRecordFormatted) {
  TDBEdit* limite = edit(QStringLiteral("LIMITE"));
  EXPECT_EQ(limite->Text(), QStringLiteral("1.500,00"));  // display format while not focused
  limite->selectAll();
  QTest::keyClicks(limite, QStringLiteral("2500,5"));
  q->post();  // the dataset asks its controls for pending changes first
  EXPECT_DOUBLE_EQ(stored(QStringLiteral("LIMITE")).toDouble(), 2500.5);
  EXPECT_EQ(limite->Text(), QStringLiteral("2.500,50"));
  q->next();
  EXPECT_EQ(limite->Text(), QStringLiteral("80,50"));
}

TEST_F(DBControls, CancelOfTheDatasetRestoresTheControl) {
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  nome->selectAll();
  QTest::keyClicks(nome, QStringLiteral("Outro"));
  leave(nome);
  EXPECT_EQ(nome->Text(), QStringLiteral("Outro"));
  q->cancel();
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  EXPECT_EQ(stored(QStringLiteral("NOME")).toString(), QStringLiteral("Frigorifico Sul"));
}

TEST_F(DBControls, ReadOnlyFieldControlOrDatasetRefusesTyping) {
  struct Case {
    const char* what;
    std::function<void(TDBEdit*)> arrange;
  };
  const std::vector<Case> cases = {
      {"read-only field", [&](TDBEdit*) { q->fieldByName(QStringLiteral("NOME")).setReadOnly(true); }},
      {"read-only control", [&](TDBEdit* e) { e->setReadOnly(true); }},
      {"no automatic edit", [&](TDBEdit*) { ds.setAutoEdit(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDBEdit* nome = edit(QStringLiteral("NOME"));
    c.arrange(nome);
    QTest::keyClicks(nome, QStringLiteral("xyz"));
    leave(nome);
    EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
    EXPECT_EQ(q->state(), DataSetState::Browse);
    q->fieldByName(QStringLiteral("NOME")).setReadOnly(false);
    ds.setAutoEdit(true);
    nome->Free();
  }
}

TEST_F(DBControls, EditMaskShowsTheValueAndRefusesAnIncompleteText) {
  q->fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000-000;0;_"));
  TDBEdit* cep = edit(QStringLiteral("CEP"));
  EXPECT_EQ(cep->Text(), QStringLiteral("88000-100"));
  cep->setText(QStringLiteral("89800"));
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"), mrOk);
  leave(cep);
  EXPECT_EQ(q->fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("88000100"));
  cep->setText(QStringLiteral("89800123"));
  leave(cep);
  EXPECT_EQ(q->fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("89800123"));  // literals not saved
  EXPECT_EQ(script.verify(), QString());
}

// A field's mask changed while the screen runs is the one the edit shows at the next load, each edit
// through its own field's mask, however many masks the screens have used before.
TEST_F(DBControls, AMaskChangedAtRunTimeIsTheOneShownEachEditThroughItsOwnField) {
  Field& cep = q->fieldByName(QStringLiteral("CEP"));
  Field& ativo = q->fieldByName(QStringLiteral("ATIVO"));
  cep.setEditMask(QStringLiteral("00000-000;0;_"));
  ativo.setEditMask(QStringLiteral("(0);0;_"));
  TDBEdit* eCep = edit(QStringLiteral("CEP"));
  TDBEdit* eAtivo = edit(QStringLiteral("ATIVO"));
  EXPECT_EQ(eCep->Text(), QStringLiteral("88000-100"));
  EXPECT_EQ(eAtivo->Text(), QStringLiteral("(1)"));
  const auto reload = [&] {
    q->next();
    q->first();
  };
  cep.setEditMask(QStringLiteral("00.000.000;0;_"));
  reload();
  EXPECT_EQ(eCep->Text(), QStringLiteral("88.000.100"));
  EXPECT_EQ(eAtivo->Text(), QStringLiteral("(1)"));
  // Seventy masks one after the other, each told by its prefix of literal letters, then the first one again.
  for (int k = 0; k < 70; ++k) {
    QString prefixo;
    for (const QChar c : QString::number(k)) prefixo += QLatin1Char("efgijkmopq"[c.digitValue()]);
    cep.setEditMask(prefixo + QStringLiteral("/00000-000;0;_"));
    reload();
    ASSERT_EQ(eCep->Text(), prefixo + QStringLiteral("/88000-100")) << k;
    ASSERT_EQ(eAtivo->Text(), QStringLiteral("(1)")) << k;
  }
  cep.setEditMask(QStringLiteral("00000-000;0;_"));
  reload();
  EXPECT_EQ(eCep->Text(), QStringLiteral("88000-100"));
  cep.setEditMask(QString());
  reload();
  EXPECT_EQ(eCep->Text(), QStringLiteral("88000100"));
  EXPECT_EQ(script.verify(), QString());
}

// The original's letter and alphanumeric places show what is stored and take what is typed; the
// letters that are literals there stay literals.
TEST_F(DBControls, LetterMasksShowTheValueAndTakeTheTypedLetters) {
  struct Caso {
    const char* mascara;
    const char* digitado;
    const char* mostrado;
  };
  for (const Caso& c : {Caso{">ll", "sc", "SC"}, Caso{"lll 9a99", "abc1d23", "abc 1d23"}, Caso{"(L);0;_", "x", "(x)"},
                        Caso{"\\NL;0;_", "q", "Nq"}, Caso{"Dl;0;_", "q", "Dq"}}) {
    SCOPED_TRACE(c.mascara);
    q->fieldByName(QStringLiteral("NOME")).setEditMask(QLatin1String(c.mascara));
    TDBEdit* nome = edit(QStringLiteral("NOME"));
    nome->setFocus();
    nome->selectAll();
    nome->setCursorPosition(0);
    QTest::keyClicks(nome, QLatin1String(c.digitado));
    EXPECT_EQ(nome->displayText(), QLatin1String(c.mostrado));
    nome->Free();
    q->fieldByName(QStringLiteral("NOME")).setEditMask(QString());
  }
}

// Another window coming to the front, or a popup opening, leaves the edit active on its form: what is
// typed is neither written nor refused until the edit is left for another control.
TEST_F(DBControls, AnotherWindowNeitherWritesNorRefusesTheTypedText) {
  q->fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000-000;0;_"));
  TDBEdit* cep = edit(QStringLiteral("CEP"));
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  cep->setText(QStringLiteral("89800"));
  nome->setText(QStringLiteral("Acougue Leste"));
  auto* limite = new TDBMemo(form, form, QStringLiteral("DBMemo_Limite"));
  limite->setDataSource(&ds);
  limite->setDataField(QStringLiteral("LIMITE"));
  limite->setText(QStringLiteral("dois mil"));
  const QString digitado = cep->Text();
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason})
    for (QWidget* e : std::initializer_list<QWidget*>{cep, nome, limite}) {
      QFocusEvent out(QEvent::FocusOut, reason);
      QApplication::sendEvent(e, &out);
    }
  EXPECT_EQ(script.verify(), QString()) << "no message while another window is in front";
  EXPECT_EQ(q->fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("88000100"));
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Frigorifico Sul"));
  EXPECT_EQ(q->fieldByName(QStringLiteral("LIMITE")).asFloat(), 1500);
  EXPECT_EQ(cep->Text(), digitado);
  EXPECT_EQ(limite->Text(), QStringLiteral("dois mil"));
  // Left for another control: written, or refused.
  leave(nome);
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Acougue Leste"));
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"), mrOk);
  leave(cep);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(DBControls, ControlsAreDisabledWhileTheDatasetIsClosed) {
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  auto* marca = new TDBCheckBox(form, form, QStringLiteral("DBCheckBox1"));
  marca->setDataSource(&ds);
  marca->setDataField(QStringLiteral("ATIVO"));
  EXPECT_TRUE(nome->isEnabled());
  q->close();
  EXPECT_FALSE(nome->isEnabled());
  EXPECT_FALSE(marca->isEnabled());
  EXPECT_EQ(nome->Text(), QString());
  q->open();
  EXPECT_TRUE(nome->isEnabled());
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
}

// Showing the record again with the same text: an edit the user typed in is reset all the same (its
// undo history gone), one nobody touched keeps its text through a close and reopen.
TEST_F(DBControls, EditShowsTheSameTextAgainAsANewOne) {
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  nome->selectAll();
  QTest::keyClicks(nome, QStringLiteral("Frigorifico Sul"));  // the same text, typed
  EXPECT_TRUE(nome->isUndoAvailable());
  QTest::keyClick(nome, Qt::Key_Escape);
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  EXPECT_FALSE(nome->isUndoAvailable());
  EXPECT_FALSE(nome->isModified());
  q->cancel();
  q->close();
  EXPECT_EQ(nome->Text(), QString());
  q->open();
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  EXPECT_EQ(nome->cursorPosition(), nome->Text().size());
  q->next();
  EXPECT_EQ(nome->Text(), QStringLiteral("Casa de Carnes"));
}

TEST_F(DBControls, CheckBoxComboAndRadioGroupWriteAtEachChange) {
  auto* ativo = new TDBCheckBox(form, form, QStringLiteral("DBCheckBox1"), QStringLiteral("Ativo"));
  ativo->ValueChecked = QStringLiteral("1");
  ativo->ValueUnchecked = QStringLiteral("0");
  ativo->setDataSource(&ds);
  ativo->setDataField(QStringLiteral("ATIVO"));
  EXPECT_TRUE(ativo->Checked());
  ativo->click();
  EXPECT_EQ(q->state(), DataSetState::Edit);
  EXPECT_EQ(q->fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("0"));

  auto* situacao = new TDBRadioGroup(form, form, QStringLiteral("DBRadioGroup1"), QStringLiteral("Situação"));
  situacao->setItems({QStringLiteral("Inativo"), QStringLiteral("Ativo")});
  situacao->Values = {QStringLiteral("0"), QStringLiteral("1")};
  situacao->setDataSource(&ds);
  situacao->setDataField(QStringLiteral("ATIVO"));
  EXPECT_EQ(situacao->ItemIndex(), 0);  // follows the change the check box made
  situacao->chooseItem(1);
  EXPECT_EQ(q->fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("1"));
  EXPECT_TRUE(ativo->Checked());

  auto* nome = new TcxDBComboBox(form, form, QStringLiteral("cxDBComboBox1"));
  EXPECT_STREQ(nome->className(), "TcxDBComboBox");
  nome->setDataSource(&ds);
  nome->setDataField(QStringLiteral("NOME"));
  nome->setItems({QStringLiteral("Casa de Carnes"), QStringLiteral("Frigorifico Sul")});
  EXPECT_EQ(nome->ItemIndex(), 1);
  nome->setItemIndex(0);
  q->post();
  EXPECT_EQ(stored(QStringLiteral("NOME")).toString(), QStringLiteral("Casa de Carnes"));
  EXPECT_EQ(stored(QStringLiteral("ATIVO")).toString(), QStringLiteral("1"));

  q->fieldByName(QStringLiteral("ATIVO")).setReadOnly(true);
  ativo->click();  // refused: the box keeps the record's value
  EXPECT_TRUE(ativo->Checked());
  EXPECT_EQ(q->state(), DataSetState::Browse);
}

// On an empty dataset the first click starts the row; the new row's defaults are shown while it
// starts, and the clicked value still wins.
TEST_F(DBControls, FirstClickOnAnEmptyDataSetStartsTheRowAndKeepsTheClickedValue) {
  Query vazio(conn.get());
  vazio.sql().setText(QStringLiteral("SELECT ID, ATIVO, CEP FROM T_CLI WHERE ID = -1"));
  vazio.setCachedUpdates(true);
  vazio.afterInsert = [](DataSet& d) {
    d.fieldByName(QStringLiteral("ATIVO")).setValue(QStringLiteral("0"));
    d.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("C"));
  };
  vazio.open();
  DataSource fonte(&vazio);
  auto* forma = new TDBRadioGroup(form, form, QStringLiteral("DBRadioGroup1"), QStringLiteral("Forma"));
  forma->setItems({QStringLiteral("Banco"), QStringLiteral("Cheque"), QStringLiteral("Dinheiro")});
  forma->Values = {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
  forma->setDataSource(&fonte);
  forma->setDataField(QStringLiteral("CEP"));
  auto* ativo = new TDBCheckBox(form, form, QStringLiteral("DBCheckBox1"), QStringLiteral("Ativo"));
  ativo->ValueChecked = QStringLiteral("1");
  ativo->ValueUnchecked = QStringLiteral("0");
  ativo->setDataSource(&fonte);
  ativo->setDataField(QStringLiteral("ATIVO"));
  int cliques = 0;
  ativo->OnClick = [&](TComponent*) { ++cliques; };

  form->show();
  QTest::mouseClick(forma->findChildren<QRadioButton*>().at(0), Qt::LeftButton);
  EXPECT_EQ(vazio.state(), DataSetState::Insert);
  EXPECT_EQ(vazio.fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("B"));
  EXPECT_EQ(forma->ItemIndex(), 0);

  vazio.cancel();
  ASSERT_TRUE(vazio.isEmpty());
  EXPECT_FALSE(ativo->Checked());
  ativo->click();
  EXPECT_EQ(vazio.state(), DataSetState::Insert);
  EXPECT_EQ(vazio.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("1"));
  EXPECT_TRUE(ativo->Checked());
  EXPECT_EQ(vazio.fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("C")) << "the other defaults stay";
  EXPECT_EQ(cliques, 1);
  ativo->click();
  EXPECT_EQ(vazio.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("0"));
}

TEST_F(DBControls, LookupComboShowsTheListFieldAndWritesTheKey) {
  Query cidades(conn.get());
  cidades.sql().setText(QStringLiteral("SELECT CODIGO, NOME FROM T_CIDADE ORDER BY NOME"));
  cidades.open();
  DataSource dsCidades(&cidades);
  auto* cidade = new TDBLookupComboBox(form, form, QStringLiteral("DBLookupComboBox1"));
  cidade->KeyField = QStringLiteral("CODIGO");
  cidade->ListField = QStringLiteral("NOME");
  cidade->setListSource(&dsCidades);
  cidade->setDataSource(&ds);
  cidade->setDataField(QStringLiteral("CIDADE"));
  EXPECT_EQ(cidade->Items(), QStringList({QStringLiteral("Chapecó"), QStringLiteral("Concórdia")}));
  EXPECT_EQ(cidade->Text(), QStringLiteral("Concórdia"));  // key 20 of the first client
  EXPECT_EQ(cidade->KeyValue().toInt(), 20);
  cidade->setKeyValue(10);
  EXPECT_EQ(cidade->Text(), QStringLiteral("Chapecó"));
  EXPECT_EQ(q->fieldByName(QStringLiteral("CIDADE")).asInteger(), 10);
  q->post();
  EXPECT_EQ(stored(QStringLiteral("CIDADE")).toInt(), 10);
  q->next();
  EXPECT_EQ(cidade->Text(), QStringLiteral("Chapecó"));
}

// A screen sets its fields' display formats after the query opened (its after-open handler): the
// labels and the grid already showing them show the formatted value.
TEST_F(DBControls, ADisplayFormatSetAfterOpenIsShown) {
  conn->execute(QStringLiteral("CREATE TABLE T_CREDITO (ID NUMBER(5), SALDO NUMBER(15,2))"));
  conn->execute(QStringLiteral("INSERT INTO T_CREDITO VALUES (1, -545097.7)"));
  conn->execute(QStringLiteral("INSERT INTO T_CREDITO VALUES (2, 577557.7)"));
  Query credito(conn.get());
  credito.sql().setText(QStringLiteral("SELECT ID, SALDO FROM T_CREDITO ORDER BY ID"));
  DataSource dsCredito(&credito);
  auto* saldo = new TDBText(form, form, QStringLiteral("DBText_Saldo"));
  saldo->setDataSource(&dsCredito);
  saldo->setDataField(QStringLiteral("SALDO"));
  auto* edit = new TDBEdit(form, form, QStringLiteral("DBEdit_Saldo"));
  edit->setDataSource(&dsCredito);
  edit->setDataField(QStringLiteral("SALDO"));
  auto* grid = new TDBGrid(form, form, QStringLiteral("DBGrid1"));
  grid->setDataSource(&dsCredito);
  credito.open();
  EXPECT_EQ(saldo->Caption(), QStringLiteral("-545097,7"));
  credito.fieldByName(QStringLiteral("SALDO")).setDisplayFormat(QStringLiteral("#,##0.00"));
  EXPECT_EQ(saldo->Caption(), QStringLiteral("-545.097,70"));
  EXPECT_EQ(edit->Text(), QStringLiteral("-545.097,70"));
  const QAbstractItemModel* m = grid->model();
  ASSERT_EQ(m->rowCount(), 2);
  int coluna = -1;
  for (int c = 0; c < m->columnCount(); ++c)
    if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QLatin1String("SALDO"))
      coluna = c;
  ASSERT_GE(coluna, 0);
  EXPECT_EQ(m->index(1, coluna).data().toString(), QStringLiteral("577.557,70"));
  credito.next();
  EXPECT_EQ(saldo->Caption(), QStringLiteral("577.557,70"));
}

TEST_F(DBControls, TextMemoAndDateShowTheRecord) {
  MemTable mt;
  mt.addField(FieldType::String, QStringLiteral("OBS"), 200);
  mt.addField(FieldType::Date, QStringLiteral("DATA"));
  mt.createDataSet();
  mt.appendRecord({QStringLiteral("linha 1\nlinha 2"), QDateTime(QDate(2024, 1, 31), QTime(0, 0))});
  mt.appendRecord({QString(), QVariant()});
  mt.first();
  DataSource dsm(&mt);
  auto* obs = new TDBMemo(form, form, QStringLiteral("DBMemo1"));
  obs->setDataSource(&dsm);
  obs->setDataField(QStringLiteral("OBS"));
  auto* rotulo = new TDBText(form, form, QStringLiteral("DBText1"));
  rotulo->setDataSource(&dsm);
  rotulo->setDataField(QStringLiteral("DATA"));
  auto* data = new TcxDBDateEdit(form, form, QStringLiteral("cxDBDateEdit1"));
  data->setDataSource(&dsm);
  data->setDataField(QStringLiteral("DATA"));
  EXPECT_EQ(obs->Text(), QStringLiteral("linha 1\nlinha 2"));
  EXPECT_EQ(rotulo->Caption(), QStringLiteral("31/01/2024"));
  EXPECT_EQ(data->Date(), QDate(2024, 1, 31));
  obs->moveCursor(QTextCursor::End);
  QTest::keyClicks(obs, QStringLiteral("!"));
  leave(obs);
  EXPECT_EQ(mt.fieldByName(QStringLiteral("OBS")).asString(), QStringLiteral("linha 1\nlinha 2!"));
  data->setDate(QDate(2024, 2, 29));
  EXPECT_EQ(mt.fieldByName(QStringLiteral("DATA")).asDateTime().date(), QDate(2024, 2, 29));
  mt.post();
  mt.next();
  EXPECT_FALSE(data->Date().isValid());  // a null date shows blank
  EXPECT_EQ(rotulo->Caption(), QString());
  EXPECT_EQ(obs->Text(), QString());
}

// A hidden editor's controls through a close, a reopen and a scroll: what a caller reads of each
// (text, date, check, enabled, read-only) follows the record, and Qt's change signals come exactly
// when the shown value really changes.
TEST_F(DBControls, HiddenControlsFollowCloseReopenAndScroll) {
  conn->execute(QStringLiteral("CREATE TABLE T_TITULO (ID NUMBER(5), OBS VARCHAR2(20), VENC DATE, PAGO VARCHAR2(1))"));
  conn->execute(QStringLiteral("INSERT INTO T_TITULO VALUES (1, 'parcela', DATE '2024-03-10', 'S')"));
  conn->execute(QStringLiteral("INSERT INTO T_TITULO VALUES (2, 'parcela', DATE '2024-04-10', 'N')"));
  conn->execute(QStringLiteral("INSERT INTO T_TITULO VALUES (3, NULL, NULL, NULL)"));
  UpdateSql updTitulo;
  updTitulo.modifySql().setText(QStringLiteral("UPDATE T_TITULO SET OBS = :OBS WHERE ID = :OLD_ID"));
  Query titulos(conn.get());
  titulos.sql().setText(QStringLiteral("SELECT ID, OBS, VENC, PAGO FROM T_TITULO ORDER BY ID"));
  titulos.setUpdateObject(&updTitulo);
  titulos.open();
  DataSource dsTitulo(&titulos);
  QWidget oculto;  // never shown, as an editor kept hidden behind its list
  auto* obs = new TDBEdit(form, &oculto, QStringLiteral("DBEditObs"));
  obs->setDataSource(&dsTitulo);
  obs->setDataField(QStringLiteral("OBS"));
  auto* venc = new TDBDateEdit(form, &oculto, QStringLiteral("DBDateEditVenc"));
  venc->setDataSource(&dsTitulo);
  venc->setDataField(QStringLiteral("VENC"));
  auto* pago = new TDBCheckBox(form, &oculto, QStringLiteral("DBCheckBoxPago"));
  pago->ValueChecked = QStringLiteral("S;Sim");
  pago->setDataSource(&dsTitulo);
  pago->setDataField(QStringLiteral("PAGO"));
  int obsChanges = 0;
  obs->OnChange = [&](TComponent*) { ++obsChanges; };
  QSignalSpy textos(obs, &QLineEdit::textChanged);
  QSignalSpy datas(venc, &QDateTimeEdit::dateChanged);
  QSignalSpy marcas(pago, &QCheckBox::toggled);

  struct Step {
    const char* what;
    std::function<void()> act;
    QString text;
    QDate date;
    bool checked, enabled, readOnly;
    int textSignals, dateSignals, checkSignals;
  };
  const QDate marco(2024, 3, 10), abril(2024, 4, 10);
  const std::vector<Step> steps = {
      {"close", [&] { titulos.close(); }, QString(), QDate(), false, false, true, 1, 1, 1},
      {"reopen", [&] { titulos.open(); }, QStringLiteral("parcela"), marco, true, true, false, 1, 1, 1},
      {"scroll, same text", [&] { titulos.next(); }, QStringLiteral("parcela"), abril, false, true, false, 0, 1, 1},
      {"scroll to nulls", [&] { titulos.next(); }, QString(), QDate(), false, true, false, 1, 1, 0},
      {"close again", [&] { titulos.close(); }, QString(), QDate(), false, false, true, 0, 0, 0},
      {"reopen again", [&] { titulos.open(); }, QStringLiteral("parcela"), marco, true, true, false, 1, 1, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    textos.clear();
    datas.clear();
    marcas.clear();
    obsChanges = 0;
    s.act();
    EXPECT_EQ(obs->Text(), s.text);
    EXPECT_EQ(obs->text(), s.text);
    EXPECT_EQ(venc->Date(), s.date);
    EXPECT_EQ(pago->Checked(), s.checked);
    for (QWidget* w : std::initializer_list<QWidget*>{obs, venc, pago})
      EXPECT_EQ(w->isEnabled(), s.enabled) << w->objectName().toStdString();
    EXPECT_EQ(obs->isReadOnly(), s.readOnly);
    EXPECT_EQ(venc->isReadOnly(), s.readOnly);
    EXPECT_EQ(textos.size(), s.textSignals);
    EXPECT_EQ(obsChanges, s.textSignals);
    EXPECT_EQ(datas.size(), s.dateSignals);
    EXPECT_EQ(marcas.size(), s.checkSignals);
  }
  QTest::keyClicks(obs, QStringLiteral("s"));  // the reopened edit takes typing and writes the field
  leave(obs);
  EXPECT_EQ(titulos.fieldByName(QStringLiteral("OBS")).asString(), QStringLiteral("parcelas"));
}

// ValueChecked is a ';' list compared without regard to letter case.
TEST_F(DBControls, CheckBoxCheckedByAnyOfItsValues) {
  struct Case {
    const char* valor;
    bool checked;
  };
  const Case cases[] = {{"S", true}, {"s", true}, {"SIM", true}, {"sim", true}, {"N", false}, {"Si", false}, {nullptr, false}};
  auto* pago = new TDBCheckBox(form, form, QStringLiteral("DBCheckBox1"));
  pago->ValueChecked = QStringLiteral("S;Sim");
  pago->setDataSource(&ds);
  pago->setDataField(QStringLiteral("CEP"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.valor ? c.valor : "null");
    q->edit();
    if (c.valor)
      q->fieldByName(QStringLiteral("CEP")).setAsString(QString::fromUtf8(c.valor));
    else
      q->fieldByName(QStringLiteral("CEP")).clear();
    EXPECT_EQ(pago->Checked(), c.checked);
    q->cancel();
  }
}

// A handler run while the controls load a reopened data set may reopen another data set whose own
// controls then load: each control shows its own record's field.
TEST_F(DBControls, HandlerReopeningAnotherDataSetDuringALoad) {
  Query cidades(conn.get());
  cidades.sql().setText(QStringLiteral("SELECT CODIGO, NOME FROM T_CIDADE ORDER BY CODIGO"));
  cidades.open();
  DataSource dsCidades(&cidades);
  auto* cidade = new TDBEdit(form, form, QStringLiteral("DBEditCidade"));
  cidade->setDataSource(&dsCidades);
  cidade->setDataField(QStringLiteral("NOME"));
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  TDBEdit* limite = edit(QStringLiteral("LIMITE"));
  int reaberturas = 0;
  nome->OnChange = [&](TComponent*) {
    if (nome->Text().isEmpty())
      return;
    ++reaberturas;
    cidades.close();
    cidades.open();
    cidades.next();
  };
  q->close();
  EXPECT_EQ(nome->Text(), QString());
  q->open();
  EXPECT_EQ(reaberturas, 1);
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  EXPECT_EQ(limite->Text(), QStringLiteral("1.500,00"));
  EXPECT_EQ(cidade->Text(), QStringLiteral("Concórdia"));
  EXPECT_TRUE(cidade->isEnabled());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Closing a date edit's calendar drop-down reports it once, after the chosen date was taken; the
// drop-down closed without a choice reports it too.
TEST_F(DBControls, ClosingTheCalendarReportsCloseUpAfterTheChosenDate) {
  conn->execute(QStringLiteral("CREATE TABLE T_NOTA (ID NUMBER(10) NOT NULL, ENTRADA DATE, CONSTRAINT PK_NOTA PRIMARY KEY (ID))"));
  conn->execute(QStringLiteral("INSERT INTO T_NOTA VALUES (1, DATE '2024-03-10')"));
  UpdateSql updNota;
  updNota.modifySql().setText(QStringLiteral("UPDATE T_NOTA SET ENTRADA = :ENTRADA WHERE ID = :OLD_ID"));
  Query notas(conn.get());
  notas.sql().setText(QStringLiteral("SELECT ID, ENTRADA FROM T_NOTA"));
  notas.setUpdateObject(&updNota);
  notas.open();
  DataSource dsNota(&notas);
  form->resize(300, 100);
  auto* data = new TDBDateEdit(form, form, QStringLiteral("DBDateEditEntrada"));
  data->setDataSource(&dsNota);
  data->setDataField(QStringLiteral("ENTRADA"));
  data->resize(150, 24);
  QList<QDate> fechamentos;
  data->OnCloseUp = [&](TComponent*) { fechamentos << data->Date(); };
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  const auto abre = [&] {
    const QPoint seta(data->width() - 6, data->height() / 2);
    QTest::mouseClick(data, Qt::LeftButton, {}, seta);
    auto* calendario = data->findChild<QCalendarWidget*>();
    return calendario && calendario->window()->isVisible() ? calendario : nullptr;
  };
  QCalendarWidget* calendario = abre();
  ASSERT_NE(calendario, nullptr);
  EXPECT_TRUE(fechamentos.isEmpty());
  emit calendario->clicked(QDate(2024, 5, 2));
  EXPECT_FALSE(calendario->window()->isVisible());
  EXPECT_EQ(fechamentos, QList<QDate>{QDate(2024, 5, 2)});
  ASSERT_EQ(abre(), calendario);
  calendario->window()->hide();
  EXPECT_EQ(fechamentos.size(), 2);
  EXPECT_EQ(fechamentos.last(), QDate(2024, 5, 2));
  form->hide();
  data->setDataSource(nullptr);
}

// A calculated field and a lookup field show what a change of the fields they come from made of them.
TEST_F(DBControls, CalculatedAndLookupFieldsShowTheValueAChangeOfTheirFieldsMadeOfThem) {
  MemTable ufs;
  ufs.addField(FieldType::String, QStringLiteral("UF"), 2);
  ufs.addField(FieldType::String, QStringLiteral("NOME_UF"), 30);
  ufs.open();
  ufs.appendRecord({QStringLiteral("SC"), QStringLiteral("Santa Catarina")});
  ufs.appendRecord({QStringLiteral("RS"), QStringLiteral("Rio Grande do Sul")});
  MemTable t;
  t.addField(FieldType::Float, QStringLiteral("QTDE"));
  t.addField(FieldType::Float, QStringLiteral("PRECO"));
  t.addField(FieldType::String, QStringLiteral("UF"), 2);
  t.addField(FieldType::Float, QStringLiteral("TOTAL"), 0, FieldKind::Calculated);
  Field& nomeUf = t.addField(FieldType::String, QStringLiteral("NOME_UF"), 30, FieldKind::Lookup);
  nomeUf.lookupDataSet = &ufs;
  nomeUf.keyFields = QStringLiteral("UF");
  nomeUf.lookupKeyFields = QStringLiteral("UF");
  nomeUf.lookupResultField = QStringLiteral("NOME_UF");
  t.onCalcFields = [](DataSet& d) {
    d.fieldByName(QStringLiteral("TOTAL")).setValue(d.fieldByName(QStringLiteral("QTDE")).asFloat() *
                                                    d.fieldByName(QStringLiteral("PRECO")).asFloat());
  };
  t.open();
  t.appendRecord({2.0, 3.5, QStringLiteral("SC")});
  t.first();
  DataSource fonte(&t);
  auto ligado = [&](const char* campo) { return edit(QLatin1String(campo), &fonte); };
  TDBEdit* total = ligado("TOTAL");
  TDBEdit* estado = ligado("NOME_UF");
  EXPECT_EQ(total->Text(), QStringLiteral("7"));
  EXPECT_EQ(estado->Text(), QStringLiteral("Santa Catarina"));
  t.edit();
  t.fieldByName(QStringLiteral("QTDE")).setAsFloat(4);
  EXPECT_EQ(total->Text(), QStringLiteral("14"));
  t.fieldByName(QStringLiteral("UF")).setAsString(QStringLiteral("RS"));
  EXPECT_EQ(estado->Text(), QStringLiteral("Rio Grande do Sul"));
  EXPECT_EQ(total->Text(), QStringLiteral("14"));
  t.cancel();
  EXPECT_EQ(total->Text(), QStringLiteral("7"));
  EXPECT_EQ(estado->Text(), QStringLiteral("Santa Catarina"));
}

// A routine that sets fields with the controls disabled: enabling them shows each changed field once
// and leaves the other controls as they stand, the one the user is in with its cursor where it was;
// the grid stays on its row, its changed cell showing the new value.
TEST_F(DBControls, EnablingControlsAfterARoutineSetFieldsShowsOnlyWhatItChanged) {
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  TDBEdit* limite = edit(QStringLiteral("LIMITE"));
  TDBEdit* cep = edit(QStringLiteral("CEP"));
  TDBGrid* grid = shownGrid({TColumn{QStringLiteral("ID"), QStringLiteral("Código")}, TColumn{QStringLiteral("NOME"), QStringLiteral("Nome")},
                    TColumn{QStringLiteral("LIMITE"), QStringLiteral("Limite")}}, &ds);
  ASSERT_NE(grid, nullptr);
  const int linha = grid->currentIndex().row();
  int avisos = 0;
  ds.onDataChange = [&](DataSource&, Field* f) { avisos += f ? 0 : 1; };
  q->edit();
  cep->setFocus();
  ASSERT_TRUE(cep->hasFocus());
  cep->setCursorPosition(1);  // the user moved the cursor; nothing typed
  QSignalSpy pintura(grid->model(), &QAbstractItemModel::dataChanged);
  avisos = 0;
  q->disableControls();
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Acougue Leste"));
  q->fieldByName(QStringLiteral("LIMITE")).setAsFloat(2500);
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Acougue Oeste"));
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  q->enableControls();
  EXPECT_EQ(nome->Text(), QStringLiteral("Acougue Oeste"));
  EXPECT_EQ(limite->Text(), QStringLiteral("2.500,00"));
  EXPECT_EQ(cep->cursorPosition(), 1);
  EXPECT_TRUE(cep->hasFocus());
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(grid->currentIndex().row(), linha);
  EXPECT_EQ(grid->model()->data(grid->model()->index(linha, 1), Qt::DisplayRole).toString(), QStringLiteral("Acougue Oeste"));
  // Only the two changed cells of the row are drawn again.
  ASSERT_EQ(pintura.count(), 2);
  for (const QList<QVariant>& sinal : pintura) {
    const auto de = sinal.at(0).value<QModelIndex>();
    const auto ate = sinal.at(1).value<QModelIndex>();
    EXPECT_EQ(de.row(), linha);
    EXPECT_EQ(ate.row(), linha);
    EXPECT_EQ(de.column(), ate.column());
    EXPECT_NE(de.column(), 0);
  }
  // A routine that also scrolls, posts or cancels tells every control once, as before.
  q->disableControls();
  q->fieldByName(QStringLiteral("CEP")).setAsString(QStringLiteral("89700000"));
  q->cancel();
  q->enableControls();
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  EXPECT_EQ(cep->Text(), QStringLiteral("88000100"));
  EXPECT_EQ(grid->currentIndex().row(), linha);
  ds.onDataChange = nullptr;
}

namespace {

// Whether one of the grid's redraws since the spy began covers the cell (row, column).
bool redrawn(const QSignalSpy& pintura, int row, int column) {
  for (const QList<QVariant>& sinal : pintura) {
    const auto de = sinal.at(0).value<QModelIndex>();
    const auto ate = sinal.at(1).value<QModelIndex>();
    if (de.row() <= row && row <= ate.row() && de.column() <= column && column <= ate.column())
      return true;
  }
  return false;
}

QString cell(TCustomDBGrid* grid, int row, int column) {
  return grid->model()->data(grid->model()->index(row, column), Qt::DisplayRole).toString();
}

}  // namespace

// A field that another field's change or validation sets shows its new value in its control and its
// grid cell, the controls and columns naming their fields in another case, with the controls enabled
// and when they are enabled again after the routine.
TEST_F(DBControls, AFieldMovedByAnotherFieldsHandlersShowsInItsControlAndCellNamedInAnyCase) {
  TDBEdit* nome = edit(QStringLiteral("nome"));
  TDBEdit* cep = edit(QStringLiteral("Cep"));
  TDBEdit* cidade = edit(QStringLiteral("cidade"));
  TDBGrid* grid = shownGrid({TColumn{QStringLiteral("id"), QStringLiteral("Código")}, TColumn{QStringLiteral("cep"), QStringLiteral("CEP")},
                    TColumn{QStringLiteral("Cidade"), QStringLiteral("Cidade")}}, &ds);
  ASSERT_NE(grid, nullptr);
  const int linha = grid->currentIndex().row();
  Field& fNome = q->fieldByName(QStringLiteral("NOME"));
  Field& fCep = q->fieldByName(QStringLiteral("CEP"));
  fNome.onChange = [&](Field& f) {
    fCep.setAsString(f.asString().startsWith(QStringLiteral("Casa")) ? QStringLiteral("89800000") : QStringLiteral("89700000"));
  };
  fCep.onValidate = [&](Field& f) {
    q->fieldByName(QStringLiteral("CIDADE")).setValue(f.asString() == QStringLiteral("89800000") ? 20 : 10);
  };
  q->edit();
  QSignalSpy pintura(grid->model(), &QAbstractItemModel::dataChanged);
  fNome.setAsString(QStringLiteral("Acougue Leste"));
  EXPECT_EQ(nome->Text(), QStringLiteral("Acougue Leste"));
  EXPECT_EQ(cep->Text(), QStringLiteral("89700000"));
  EXPECT_EQ(cidade->Text(), QStringLiteral("10"));
  EXPECT_TRUE(redrawn(pintura, linha, 1));
  EXPECT_TRUE(redrawn(pintura, linha, 2));
  EXPECT_EQ(cell(grid, linha, 1), QStringLiteral("89700000"));
  EXPECT_EQ(cell(grid, linha, 2), QStringLiteral("10"));
  pintura.clear();
  q->disableControls();
  fNome.setAsString(QStringLiteral("Casa Norte"));
  EXPECT_EQ(cep->Text(), QStringLiteral("89700000"));
  q->enableControls();
  EXPECT_EQ(nome->Text(), QStringLiteral("Casa Norte"));
  EXPECT_EQ(cep->Text(), QStringLiteral("89800000"));
  EXPECT_EQ(cidade->Text(), QStringLiteral("20"));
  EXPECT_TRUE(redrawn(pintura, linha, 1));
  EXPECT_TRUE(redrawn(pintura, linha, 2));
  EXPECT_EQ(cell(grid, linha, 1), QStringLiteral("89800000"));
  fNome.onChange = nullptr;
  fCep.onValidate = nullptr;
  q->cancel();
  EXPECT_EQ(cep->Text(), QStringLiteral("88000100"));
  EXPECT_EQ(cidade->Text(), QStringLiteral("20"));
}

// Controls follow their data set when it is opened again with other fields, their source when it is
// given another data set, and their own new field or source; a grid of the data set's own fields
// shows the changed cell of the fields made at the new opening.
TEST_F(DBControls, ControlsFollowNewFieldsAnotherDataSetAnotherFieldAndAnotherSource) {
  MemTable a;
  a.addField(FieldType::Integer, QStringLiteral("CODIGO"));
  a.addField(FieldType::String, QStringLiteral("NOME"), 20);
  a.open();
  a.appendRecord({1, QStringLiteral("Boi")});
  a.first();
  MemTable b;
  b.addField(FieldType::String, QStringLiteral("NOME"), 20);
  b.addField(FieldType::Integer, QStringLiteral("CODIGO"));
  b.open();
  b.appendRecord({QStringLiteral("Vaca"), 2});
  b.first();
  DataSource fonte(&a);
  DataSource outra(&a);
  auto ligado = [&](const char* campo) { return edit(QLatin1String(campo), &fonte); };
  TDBEdit* nome = ligado("NOME");
  TDBEdit* codigo = ligado("codigo");
  auto* grid = new TDBGrid(form, form, QStringLiteral("DBGrid1"));
  grid->setDataSource(&fonte);
  a.edit();
  a.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Novilha"));
  EXPECT_EQ(nome->Text(), QStringLiteral("Novilha"));
  a.cancel();
  // Opened again with other fields: the name is now the second of three.
  a.close();
  a.clearFields();
  a.addField(FieldType::String, QStringLiteral("UF"), 2);
  a.addField(FieldType::String, QStringLiteral("NOME"), 20);
  a.addField(FieldType::Integer, QStringLiteral("CODIGO"));
  a.open();
  a.appendRecord({QStringLiteral("SC"), QStringLiteral("Touro"), 5});
  a.first();
  EXPECT_EQ(nome->Text(), QStringLiteral("Touro"));
  a.edit();
  QSignalSpy pintura(grid->model(), &QAbstractItemModel::dataChanged);
  a.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bezerro"));
  a.fieldByName(QStringLiteral("CODIGO")).setValue(6);
  EXPECT_EQ(nome->Text(), QStringLiteral("Bezerro"));
  EXPECT_EQ(codigo->Text(), QStringLiteral("6"));
  EXPECT_TRUE(redrawn(pintura, 0, 1));
  EXPECT_TRUE(redrawn(pintura, 0, 2));
  EXPECT_EQ(cell(grid, 0, 1), QStringLiteral("Bezerro"));
  a.cancel();
  // The source given another data set.
  fonte.setDataSet(&b);
  EXPECT_EQ(nome->Text(), QStringLiteral("Vaca"));
  b.edit();
  b.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Garrote"));
  b.fieldByName(QStringLiteral("CODIGO")).setValue(3);
  EXPECT_EQ(nome->Text(), QStringLiteral("Garrote"));
  EXPECT_EQ(codigo->Text(), QStringLiteral("3"));
  // A control given another field.
  nome->setDataField(QStringLiteral("CODIGO"));
  b.fieldByName(QStringLiteral("CODIGO")).setValue(4);
  EXPECT_EQ(nome->Text(), QStringLiteral("4"));
  b.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Boi"));
  EXPECT_EQ(nome->Text(), QStringLiteral("4"));
  b.cancel();
  // A control given another source, of the first data set.
  codigo->setDataSource(&outra);
  codigo->setDataField(QStringLiteral("uf"));
  EXPECT_EQ(codigo->Text(), QStringLiteral("SC"));
  a.edit();
  a.fieldByName(QStringLiteral("UF")).setAsString(QStringLiteral("RS"));
  EXPECT_EQ(codigo->Text(), QStringLiteral("RS"));
  a.cancel();
  grid->setDataSource(nullptr);
  nome->setDataSource(nullptr);
  codigo->setDataSource(nullptr);
}

// A routine that disables the controls twice and enables them once shows nothing yet; enabled at last,
// or in the handler of the routine's exception, each control shows what the routine set; a routine
// that posts shows the posted record, the grid on its row.
TEST_F(DBControls, ARoutineNestedOrFailingOrPostingShowsWhatItSetWhenTheControlsAreEnabledAtLast) {
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  TDBEdit* limite = edit(QStringLiteral("LIMITE"));
  TDBGrid* grid = shownGrid({TColumn{QStringLiteral("NOME"), QStringLiteral("Nome")}, TColumn{QStringLiteral("LIMITE"), QStringLiteral("Limite")}}, &ds);
  ASSERT_NE(grid, nullptr);
  const int linha = grid->currentIndex().row();
  q->edit();
  q->disableControls();
  q->disableControls();
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Acougue Leste"));
  q->enableControls();
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  q->fieldByName(QStringLiteral("LIMITE")).setAsFloat(2500);
  q->enableControls();
  EXPECT_EQ(nome->Text(), QStringLiteral("Acougue Leste"));
  EXPECT_EQ(limite->Text(), QStringLiteral("2.500,00"));
  EXPECT_EQ(cell(grid, linha, 1), QStringLiteral("2.500,00"));
  q->disableControls();
  try {
    q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Casa Oeste"));
    throw std::runtime_error("falhou");
  } catch (const std::runtime_error&) {
    q->enableControls();
  }
  EXPECT_EQ(nome->Text(), QStringLiteral("Casa Oeste"));
  q->disableControls();
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Casa Leste"));
  q->post();
  q->enableControls();
  EXPECT_EQ(q->state(), DataSetState::Browse);
  EXPECT_EQ(nome->Text(), QStringLiteral("Casa Leste"));
  EXPECT_EQ(limite->Text(), QStringLiteral("2.500,00"));
  EXPECT_EQ(grid->currentIndex().row(), linha);
  EXPECT_EQ(cell(grid, linha, 0), QStringLiteral("Casa Leste"));
  EXPECT_EQ(stored(QStringLiteral("NOME")).toString(), QStringLiteral("Casa Leste"));
}

// A control's change event that destroys another control, or the controls' source, while the fields a
// routine set are shown: what remains shows its field, nothing reaches what went.
TEST_F(DBControls, AControlOrSourceDestroyedWhileTheChangedFieldsAreShownHearsNothingMore) {
  auto fonte = std::make_unique<DataSource>(q.get());
  auto ligado = [&](const char* campo) { return edit(QLatin1String(campo), fonte.get()); };
  TDBEdit* nome = ligado("NOME");
  TDBEdit* limite = ligado("LIMITE");
  TDBEdit* cep = ligado("CEP");
  auto* grid = new TDBGrid(form, form, QStringLiteral("DBGrid1"));
  grid->setColumns({TColumn{QStringLiteral("NOME"), QStringLiteral("Nome")}, TColumn{QStringLiteral("CEP"), QStringLiteral("CEP")}});
  grid->setDataSource(fonte.get());
  nome->OnChange = [&](TComponent*) {
    delete limite;
    limite = nullptr;
  };
  q->edit();
  q->disableControls();
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Acougue Leste"));
  q->fieldByName(QStringLiteral("LIMITE")).setAsFloat(2500);
  q->fieldByName(QStringLiteral("CEP")).setAsString(QStringLiteral("89700000"));
  q->enableControls();
  EXPECT_EQ(limite, nullptr);
  EXPECT_EQ(nome->Text(), QStringLiteral("Acougue Leste"));
  EXPECT_EQ(cep->Text(), QStringLiteral("89700000"));
  EXPECT_EQ(cell(grid, grid->currentIndex().row(), 1), QStringLiteral("89700000"));
  // The source goes at the name's change: the postal code's control is no longer told.
  nome->OnChange = [&](TComponent*) { fonte.reset(); };
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Casa Norte"));
  EXPECT_EQ(fonte, nullptr);
  q->fieldByName(QStringLiteral("CEP")).setAsString(QStringLiteral("89800000"));
  EXPECT_EQ(cep->Text(), QString());
  nome->OnChange = nullptr;
  q->cancel();
}

// A grid's calculated column shows what a change of its fields made of it, in its cell and in the
// footer's sum under it; a grid whose cell-text event shows other fields draws the whole row again.
TEST_F(DBControls, AGridsCalculatedColumnAndFooterFollowTheFieldsTheyAreMadeOf) {
  MemTable t;
  t.addField(FieldType::Float, QStringLiteral("QTDE"));
  t.addField(FieldType::Float, QStringLiteral("PRECO"));
  t.addField(FieldType::Float, QStringLiteral("TOTAL"), 0, FieldKind::Calculated);
  t.onCalcFields = [](DataSet& d) {
    d.fieldByName(QStringLiteral("TOTAL")).setValue(d.fieldByName(QStringLiteral("QTDE")).asFloat() *
                                                    d.fieldByName(QStringLiteral("PRECO")).asFloat());
  };
  t.open();
  t.appendRecord({2.0, 3.5});
  t.appendRecord({1.0, 10.0});
  t.first();
  DataSource fonte(&t);
  auto* grid = shownGrid<TcxGridDBTableView>({TColumn{QStringLiteral("qtde"), QStringLiteral("Qtde")},
                                              TColumn{QStringLiteral("Preco"), QStringLiteral("Preço")},
                                              TColumn{QStringLiteral("TOTAL"), QStringLiteral("Total")}},
                                             &fonte);
  ASSERT_NE(grid, nullptr);
  std::vector<TFooterSummary> rodape(1);
  rodape[0] = {QStringLiteral("TOTAL"), TSummaryKind::skSum, QStringLiteral(",0.00")};
  grid->setFooterSummaries(rodape);
  const int linha = grid->currentIndex().row();
  EXPECT_EQ(grid->footerTextOf(QStringLiteral("TOTAL")), QStringLiteral("17,00"));
  QSignalSpy pintura(grid->model(), &QAbstractItemModel::dataChanged);
  t.edit();
  t.fieldByName(QStringLiteral("QTDE")).setAsFloat(4);
  EXPECT_TRUE(redrawn(pintura, linha, 0));
  EXPECT_TRUE(redrawn(pintura, linha, 2));
  EXPECT_FALSE(redrawn(pintura, linha, 1));
  EXPECT_EQ(cell(grid, linha, 2), QStringLiteral("14"));
  pintura.clear();
  t.disableControls();
  t.fieldByName(QStringLiteral("PRECO")).setAsFloat(5);
  t.enableControls();
  EXPECT_TRUE(redrawn(pintura, linha, 1));
  EXPECT_TRUE(redrawn(pintura, linha, 2));
  EXPECT_EQ(cell(grid, linha, 2), QStringLiteral("20"));
  t.post();
  EXPECT_EQ(grid->footerTextOf(QStringLiteral("TOTAL")), QStringLiteral("30,00"));
  // The price's cell shows the quantity too: the quantity's change draws it again.
  grid->OnGetCellText = [&](TComponent*, const TGridCell& c, QString& texto) {
    if (c.Column == 1)
      texto += QStringLiteral(" x ") + t.fieldByName(QStringLiteral("QTDE")).asString();
  };
  pintura.clear();
  t.edit();
  t.fieldByName(QStringLiteral("QTDE")).setAsFloat(3);
  EXPECT_TRUE(redrawn(pintura, linha, 1));
  t.cancel();
  grid->OnGetCellText = nullptr;
  grid->setDataSource(nullptr);
}

// The lookup combo shows the list field of the key a routine sets, with the controls enabled and when
// they are enabled again after it; its list follows the list's data set.
TEST_F(DBControls, TheLookupComboShowsTheListFieldOfTheKeyARoutineSets) {
  Query cidades(conn.get());
  cidades.sql().setText(QStringLiteral("SELECT CODIGO, NOME FROM T_CIDADE ORDER BY NOME"));
  cidades.open();
  DataSource dsCidades(&cidades);
  auto* cidade = new TDBLookupComboBox(form, form, QStringLiteral("DBLookupComboBox1"));
  cidade->KeyField = QStringLiteral("codigo");
  cidade->ListField = QStringLiteral("NOME");
  cidade->setListSource(&dsCidades);
  cidade->setDataSource(&ds);
  cidade->setDataField(QStringLiteral("Cidade"));
  EXPECT_EQ(cidade->Text(), QStringLiteral("Concórdia"));
  q->edit();
  q->fieldByName(QStringLiteral("CIDADE")).setValue(10);
  EXPECT_EQ(cidade->Text(), QStringLiteral("Chapecó"));
  q->disableControls();
  q->fieldByName(QStringLiteral("CIDADE")).setValue(20);
  q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Casa Leste"));
  EXPECT_EQ(cidade->Text(), QStringLiteral("Chapecó"));
  q->enableControls();
  EXPECT_EQ(cidade->Text(), QStringLiteral("Concórdia"));
  q->cancel();
  conn->execute(QStringLiteral("INSERT INTO T_CIDADE VALUES (30, 'Xanxerê')"));
  cidades.close();
  cidades.open();
  EXPECT_EQ(cidade->Items(), (QStringList{QStringLiteral("Chapecó"), QStringLiteral("Concórdia"), QStringLiteral("Xanxerê")}));
  cidade->setListSource(nullptr);
}

// A scroll onto the same record, a post or a refresh shows every control's field again. A control
// whose widget a screen's code changed behind it (the widget's own setter, which the kinds that write
// at exit do not take as typed) shows the field once more, of each kind; one nobody touched keeps what
// it showed.
TEST_F(DBControls, ARefreshShowsTheFieldAgainInAControlAScreenChangedBehindIt) {
  Query cidades(conn.get());
  cidades.sql().setText(QStringLiteral("SELECT CODIGO, NOME FROM T_CIDADE ORDER BY NOME"));
  cidades.open();
  DataSource dsCidades(&cidades);
  struct Caso {
    const char* kind;
    std::function<QWidget*()> make;
    std::function<void(QWidget*)> behind;
    std::function<QString(QWidget*)> shown;
    QString field;  // what the refresh shows again
    QString before = field;  // what the control shows before it is changed behind
  };
  const auto comboAtivo = [&]() -> QWidget* {
    auto* c = new TDBComboBox(form, form, QStringLiteral("DBComboBox_Ativo"));
    c->setItems({QStringLiteral("0"), QStringLiteral("1")});
    c->setDataSource(&ds);
    c->setDataField(QStringLiteral("ATIVO"));
    return c;
  };
  const std::vector<Caso> casos = {
      {"edit", [&]() -> QWidget* { return edit(QStringLiteral("NOME")); },
       [](QWidget* w) { static_cast<TDBEdit*>(w)->QLineEdit::setText(QStringLiteral("Outro")); },
       [](QWidget* w) { return static_cast<TDBEdit*>(w)->Text(); }, QStringLiteral("Frigorifico Sul")},
      {"edit cleared", [&]() -> QWidget* { return edit(QStringLiteral("LIMITE")); },
       [](QWidget* w) { static_cast<TDBEdit*>(w)->clear(); }, [](QWidget* w) { return static_cast<TDBEdit*>(w)->Text(); },
       QStringLiteral("1.500,00")},
      {"label",
       [&]() -> QWidget* {
         auto* t = new TDBText(form, form, QStringLiteral("DBText_Limite"));
         t->setDataSource(&ds);
         t->setDataField(QStringLiteral("LIMITE"));
         return t;
       },
       [](QWidget* w) { static_cast<TDBText*>(w)->QLabel::setText(QStringLiteral("0,00")); },
       [](QWidget* w) { return static_cast<TDBText*>(w)->Caption(); }, QStringLiteral("1.500,00")},
      {"check box",
       [&]() -> QWidget* {
         auto* c = new TDBCheckBox(form, form, QStringLiteral("DBCheckBox_Ativo"));
         c->ValueChecked = QStringLiteral("1");
         c->setDataSource(&ds);
         c->setDataField(QStringLiteral("ATIVO"));
         return c;
       },
       [](QWidget* w) { static_cast<TDBCheckBox*>(w)->setChecked(false); },
       [](QWidget* w) { return static_cast<TDBCheckBox*>(w)->Checked() ? QStringLiteral("sim") : QStringLiteral("não"); },
       QStringLiteral("sim")},
      {"combo box",
       comboAtivo,
       [](QWidget* w) { static_cast<TDBComboBox*>(w)->setCurrentIndex(0); },
       [](QWidget* w) { return static_cast<TDBComboBox*>(w)->Text(); }, QStringLiteral("1")},
      {"combo box with its items renamed",
       comboAtivo,
       [](QWidget* w) {
         auto* c = static_cast<TDBComboBox*>(w);
         c->setItemText(1, QStringLiteral("0"));
         c->setItemText(0, QStringLiteral("1"));
       },
       [](QWidget* w) {
         auto* c = static_cast<TDBComboBox*>(w);
         return QStringLiteral("%1 (%2)").arg(c->Text()).arg(c->ItemIndex());
       },
       QStringLiteral("1 (0)"), QStringLiteral("1 (1)")},
      {"combo box with its list grown",
       [&]() -> QWidget* {
         auto* c = new TDBComboBox(form, form, QStringLiteral("DBComboBox_Cep"));
         c->setItems({QStringLiteral("89800000")});
         c->setDataSource(&ds);
         c->setDataField(QStringLiteral("CEP"));
         return c;
       },
       [](QWidget* w) { static_cast<TDBComboBox*>(w)->addItem(QStringLiteral("88000100")); },
       [](QWidget* w) { return static_cast<TDBComboBox*>(w)->Text(); }, QStringLiteral("88000100"), QString()},
      {"lookup combo",
       [&]() -> QWidget* {
         auto* c = new TDBLookupComboBox(form, form, QStringLiteral("DBLookupComboBox_Cidade"));
         c->KeyField = QStringLiteral("CODIGO");
         c->ListField = QStringLiteral("NOME");
         c->setListSource(&dsCidades);
         c->setDataSource(&ds);
         c->setDataField(QStringLiteral("CIDADE"));
         return c;
       },
       [](QWidget* w) { static_cast<TDBLookupComboBox*>(w)->setCurrentIndex(0); },
       [](QWidget* w) { return static_cast<TDBLookupComboBox*>(w)->Text(); }, QStringLiteral("Concórdia")},
  };
  const std::vector<std::pair<const char*, std::function<void()>>> refreshes = {
      {"scroll onto the same record", [&] { q->first(); }},
      {"post", [&] {
         q->edit();
         q->post();
       }},
      {"refresh", [&] { q->refresh(); }},
  };
  for (const Caso& c : casos)
    for (const auto& [como, refresh] : refreshes) {
      SCOPED_TRACE(std::string(c.kind) + ", " + como);
      QWidget* w = c.make();
      ASSERT_EQ(c.shown(w), c.before);
      refresh();
      EXPECT_EQ(c.shown(w), c.before);
      c.behind(w);
      ASSERT_NE(c.shown(w), c.field);
      refresh();
      EXPECT_EQ(c.shown(w), c.field);
      delete w;
    }
  EXPECT_EQ(script.verify(), QString());
}

// How a field shows its value may change with no event of its data set: its mask, size or money flag,
// its data set's number settings, or a check box's checked values. The next scroll onto the same
// record shows the same value the new way.
TEST_F(DBControls, TheNextLoadShowsTheSameValueAsTheFieldNowShowsIt) {
  Field& limite = q->fieldByName(QStringLiteral("LIMITE"));
  Field& cep = q->fieldByName(QStringLiteral("CEP"));
  Field& nome = q->fieldByName(QStringLiteral("NOME"));
  TDBEdit* eLimite = edit(QStringLiteral("LIMITE"));
  TDBEdit* eCep = edit(QStringLiteral("CEP"));
  TDBEdit* eNome = edit(QStringLiteral("NOME"));
  auto* tLimite = new TDBText(form, form, QStringLiteral("DBText_Limite"));
  tLimite->setDataSource(&ds);
  tLimite->setDataField(QStringLiteral("LIMITE"));
  auto* ativo = new TDBCheckBox(form, form, QStringLiteral("DBCheckBox_Ativo"));
  ativo->ValueChecked = QStringLiteral("1");
  ativo->setDataSource(&ds);
  ativo->setDataField(QStringLiteral("ATIVO"));
  limite.setDisplayFormat(QString());
  EXPECT_EQ(eLimite->Text(), QStringLiteral("1500"));
  struct Passo {
    const char* what;
    std::function<void()> change;
    const char* limite;
    const char* cep;
    const char* nome;
    bool ativo;
  };
  const std::vector<Passo> passos = {
      {"money flag", [&] { static_cast<FloatField&>(limite).setCurrency(true); }, "R$ 1.500,00", "88000100", "Frigorifico Sul", true},
      {"mask", [&] { cep.setEditMask(QStringLiteral("00000-000;0;_")); }, "R$ 1.500,00", "88000-100", "Frigorifico Sul", true},
      {"number settings",
       [&] {
         FormatSettings s;
         s.decimalSeparator = QLatin1Char('.');
         s.thousandSeparator = QLatin1Char(',');
         s.currencyString = QStringLiteral("US$");
         q->setSettings(std::make_shared<const FormatSettings>(s));
       },
       "US$ 1,500.00", "88000-100", "Frigorifico Sul", true},
      {"size", [&] { nome.setSize(5); }, "US$ 1,500.00", "88000-100", "Frigo", true},
      {"checked values", [&] { ativo->ValueChecked = QStringLiteral("S;Sim"); }, "US$ 1,500.00", "88000-100", "Frigo", false},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.what);
    p.change();
    q->first();
    EXPECT_EQ(eLimite->Text(), QString::fromUtf8(p.limite));
    EXPECT_EQ(tLimite->Caption(), QString::fromUtf8(p.limite));
    EXPECT_EQ(eCep->Text(), QString::fromUtf8(p.cep));
    EXPECT_EQ(eNome->Text(), QString::fromUtf8(p.nome));
    EXPECT_EQ(ativo->Checked(), p.ativo);
  }
}

// A focused edit shows the editing text and the user's cursor; left, the display text, though the value
// stayed the same. Esc puts back the field's text over what was typed; a handler of the edit's change
// that sets the edit's text while a load shows the field leaves the field shown at the next load.
TEST_F(DBControls, AnEditShowsItsEditingTextOnlyWhileFocusedAndEscOrAHandlersTextGiveWayToTheField) {
  TDBEdit* limite = edit(QStringLiteral("LIMITE"));
  TDBEdit* nome = edit(QStringLiteral("NOME"));
  form->resize(400, 200);
  limite->setGeometry(0, 0, 150, 24);
  nome->setGeometry(0, 40, 150, 24);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  limite->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(limite->hasFocus());
  EXPECT_EQ(limite->Text(), QStringLiteral("1500"));
  limite->setCursorPosition(2);
  q->first();
  EXPECT_EQ(limite->Text(), QStringLiteral("1500"));
  nome->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(nome->hasFocus());
  EXPECT_EQ(limite->Text(), QStringLiteral("1.500,00"));
  q->first();
  EXPECT_EQ(limite->Text(), QStringLiteral("1.500,00"));
  nome->selectAll();
  QTest::keyClicks(nome, QStringLiteral("Acougue"));
  QTest::keyClick(nome, Qt::Key_Escape);
  EXPECT_EQ(nome->Text(), QStringLiteral("Frigorifico Sul"));
  limite->setFocus(Qt::TabFocusReason);  // nome left, nothing typed
  // A change handler that writes its own text over the one a load shows.
  int vezes = 0;
  nome->OnChange = [&](TComponent*) {
    if (vezes++ == 0)
      nome->QLineEdit::setText(QStringLiteral("pelo evento"));
  };
  q->next();
  EXPECT_EQ(nome->Text(), QStringLiteral("pelo evento"));
  q->edit();
  q->cancel();  // the same record shown again
  EXPECT_EQ(nome->Text(), QStringLiteral("Casa de Carnes"));
  nome->OnChange = nullptr;
  EXPECT_EQ(script.verify(), QString());
}

// The control the user was in when its window was closed shows the display text at the next refresh,
// as one left for another control does; a date being typed gives way to the record's date when the
// data set's change is cancelled.
TEST_F(DBControls, AnEditOfAClosedWindowAndADateBeingTypedShowTheFieldAtTheNextRefresh) {
  auto* dialogo = create<TForm>(&app);
  auto* limite = new TDBEdit(dialogo, dialogo, QStringLiteral("DBEdit_Limite"));
  limite->setDataSource(&ds);
  limite->setDataField(QStringLiteral("LIMITE"));
  dialogo->show();
  dialogo->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
  limite->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(limite->hasFocus());
  EXPECT_EQ(limite->Text(), QStringLiteral("1500"));
  dialogo->hide();
  MemTable t;
  t.addField(FieldType::Date, QStringLiteral("VENC"));
  t.createDataSet();
  t.appendRecord({QDateTime(QDate(2024, 1, 31), QTime(0, 0))});
  t.first();
  DataSource fonte(&t);
  auto* venc = new TDBDateEdit(form, form, QStringLiteral("DBDateEdit_Venc"));
  venc->setDataSource(&fonte);
  venc->setDataField(QStringLiteral("VENC"));
  form->resize(300, 100);
  venc->setGeometry(0, 0, 150, 24);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  q->first();
  EXPECT_EQ(limite->Text(), QStringLiteral("1.500,00"));
  venc->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(venc->hasFocus());
  t.edit();
  QTest::keyClicks(venc, QStringLiteral("19"));
  ASSERT_EQ(venc->text(), QStringLiteral("19/__/____"));
  t.cancel();
  EXPECT_EQ(venc->text(), QStringLiteral("31/01/2024"));
  EXPECT_EQ(venc->Date(), QDate(2024, 1, 31));
  dialogo->Free();
  EXPECT_EQ(script.verify(), QString());
}

// A date being typed that the record replaced (a cancel from code, a refresh, Esc) is gone: leaving the
// field for another control neither refuses nor writes it, and the field keeps the record's date.
TEST_F(DBControls, ADateBeingTypedThatTheRecordReplacedIsNeitherRefusedNorWrittenOnLeaving) {
  conn->execute(QStringLiteral("CREATE TABLE T_TITULO (ID NUMBER(10) NOT NULL, VENC DATE, CONSTRAINT PK_TITULO PRIMARY KEY (ID))"));
  conn->execute(QStringLiteral("INSERT INTO T_TITULO VALUES (1, TO_DATE('31/01/2024','DD/MM/YYYY'))"));
  UpdateSql atualiza;
  atualiza.modifySql().setText(QStringLiteral("UPDATE T_TITULO SET VENC = :VENC WHERE ID = :OLD_ID"));
  Query titulo(conn.get());
  titulo.sql().setText(QStringLiteral("SELECT ID, VENC FROM T_TITULO"));
  titulo.setUpdateObject(&atualiza);
  titulo.open();
  DataSource fonte(&titulo);
  auto* venc = new TDBDateEdit(form, form, QStringLiteral("DBDateEdit_Venc"));
  venc->setDataSource(&fonte);
  venc->setDataField(QStringLiteral("VENC"));
  auto* outro = new TEdit(form, form, QStringLiteral("Edit_Outro"));
  form->resize(300, 100);
  venc->setGeometry(0, 0, 150, 24);
  outro->setGeometry(0, 40, 150, 24);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));

  struct Case {
    const char* what;
    bool editing;  // the screen put the record in edit before the typing
    std::function<void()> replace;
  };
  const std::vector<Case> cases = {
      {"cancel from code", true, [&] { titulo.cancel(); }},
      {"refresh", false, [&] { titulo.refresh(); }},
      {"Esc", false, [&] { QTest::keyClick(venc, Qt::Key_Escape); }},
  };
  for (const Case& c : cases)
    for (const char* typed : {"19", "19122026"}) {
      SCOPED_TRACE(std::string(c.what) + " over " + typed);
      venc->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(venc->hasFocus());
      if (c.editing)
        titulo.edit();
      QTest::keyClicks(venc, QString::fromLatin1(typed));
      ASSERT_NE(venc->text(), QStringLiteral("31/01/2024"));
      c.replace();
      EXPECT_EQ(venc->text(), QStringLiteral("31/01/2024"));
      outro->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(outro->hasFocus()) << "the exit was refused";
      EXPECT_EQ(venc->text(), QStringLiteral("31/01/2024"));
      EXPECT_EQ(venc->Date(), QDate(2024, 1, 31));
      EXPECT_FALSE(venc->Modified());
      EXPECT_EQ(titulo.state(), DataSetState::Browse);
      EXPECT_EQ(titulo.fieldByName(QStringLiteral("VENC")).asDateTime().date(), QDate(2024, 1, 31));
      EXPECT_EQ(script.verify(), QString()) << "no message on leaving";
    }
}

// The other controls that keep an editing text (an edit with a mask, a number's edit, a memo) and a
// combo: what the user changed and the data set's cancel gave back is not written on leaving.
TEST_F(DBControls, WhatACancelGaveBackInTheEditsMemoAndComboIsNotWrittenOnLeaving) {
  q->fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000-000;0;_"));
  auto* outro = new TEdit(form, form, QStringLiteral("Edit_Outro"));
  form->resize(400, 200);
  outro->setGeometry(0, 160, 150, 24);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));

  struct Case {
    const char* field;
    std::function<QWidget*()> make;
    std::function<QString(QWidget*)> shown;
    QString typed, expected;
  };
  const auto edit_ = [&](const QString& f) {
    return [this, f]() -> QWidget* {
      TDBEdit* e = edit(f);
      e->setGeometry(0, 0, 150, 24);
      return e;
    };
  };
  const auto editText = [](QWidget* w) { return static_cast<TDBEdit*>(w)->Text(); };
  const std::vector<Case> cases = {
      {"CEP", edit_(QStringLiteral("CEP")), editText, QStringLiteral("898"), QStringLiteral("88000-100")},
      {"LIMITE", edit_(QStringLiteral("LIMITE")), editText, QStringLiteral("19"), QStringLiteral("1500")},
      {"NOME",
       [&]() -> QWidget* {
         auto* m = new TDBMemo(form, form, QStringLiteral("DBMemo_Nome"));
         m->setDataSource(&ds);
         m->setDataField(QStringLiteral("NOME"));
         m->setGeometry(0, 0, 150, 80);
         return m;
       },
       [](QWidget* w) { return static_cast<TDBMemo*>(w)->Text(); }, QStringLiteral("19"), QStringLiteral("Frigorifico Sul")},
      {"ATIVO",
       [&]() -> QWidget* {
         auto* c = new TDBComboBox(form, form, QStringLiteral("DBComboBox_Ativo"));
         c->setItems({QStringLiteral("0"), QStringLiteral("1")});
         c->setDataSource(&ds);
         c->setDataField(QStringLiteral("ATIVO"));
         c->setGeometry(0, 0, 150, 24);
         return c;
       },
       [](QWidget* w) { return static_cast<TDBComboBox*>(w)->Text(); }, QStringLiteral("0"), QStringLiteral("1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const QVariant before = q->fieldByName(QString::fromLatin1(c.field)).value();
    QWidget* w = c.make();
    w->show();
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w->hasFocus());
    QTest::keyClicks(w, c.typed);
    ASSERT_EQ(q->state(), DataSetState::Edit);
    q->cancel();
    EXPECT_EQ(c.shown(w), c.expected);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(outro->hasFocus()) << "the exit was refused";
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(q->fieldByName(QString::fromLatin1(c.field)).value(), before);
    EXPECT_EQ(script.verify(), QString()) << "no message on leaving";
    delete w;
  }
}

// A post from code (a toolbar button, a shortcut) while a date is being typed takes it, as leaving the
// field would: a whole date reaches the table, a partial one is refused with its message and the post
// does not happen, the text kept to be put right.
TEST_F(DBControls, APostWhileADateIsBeingTypedWritesItOrRefusesIt) {
  conn->execute(QStringLiteral(
      "CREATE TABLE T_TITULO (ID NUMBER(10) NOT NULL, VENC DATE, OBS VARCHAR2(20), CONSTRAINT PK_TITULO PRIMARY KEY (ID))"));
  conn->execute(QStringLiteral("INSERT INTO T_TITULO VALUES (1, TO_DATE('31/01/2024','DD/MM/YYYY'), 'a')"));
  UpdateSql atualiza;
  atualiza.modifySql().setText(QStringLiteral("UPDATE T_TITULO SET VENC = :VENC, OBS = :OBS WHERE ID = :OLD_ID"));
  Query titulo(conn.get());
  titulo.sql().setText(QStringLiteral("SELECT ID, VENC, OBS FROM T_TITULO"));
  titulo.setUpdateObject(&atualiza);
  titulo.open();
  DataSource fonte(&titulo);
  auto* venc = new TDBDateEdit(form, form, QStringLiteral("DBDateEdit_Venc"));
  venc->setDataSource(&fonte);
  venc->setDataField(QStringLiteral("VENC"));
  form->resize(300, 100);
  venc->setGeometry(0, 0, 150, 24);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  const auto gravado = [&] {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT VENC, OBS FROM T_TITULO"));
    r.open();
    return r.field(0).asDateTime().date().toString(Qt::ISODate) + u'|' + r.field(1).asString();
  };
  titulo.edit();
  titulo.fieldByName(QStringLiteral("OBS")).setAsString(QStringLiteral("p"));
  venc->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(venc->hasFocus());
  QTest::keyClicks(venc, QStringLiteral("19"));
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("'19/__/____' não é uma data válida"));
  EXPECT_THROW(titulo.post(), EAbort);  // silent: the message was the refusal
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(titulo.state(), DataSetState::Edit);
  EXPECT_EQ(venc->text(), QStringLiteral("19/__/____"));
  EXPECT_TRUE(venc->hasFocus());
  EXPECT_EQ(gravado(), QStringLiteral("2024-01-31|a"));
  QTest::keyClicks(venc, QStringLiteral("122026"));
  titulo.post();
  EXPECT_EQ(titulo.state(), DataSetState::Browse);
  EXPECT_EQ(gravado(), QStringLiteral("2026-12-19|p"));
  EXPECT_EQ(venc->text(), QStringLiteral("19/12/2026"));
  EXPECT_FALSE(venc->Typing.typing());
  EXPECT_EQ(script.verify(), QString());
}
