// The property grid over a query on the embedded engine: each editor kind writes its field, toggles and
// radios post at once, read-only and non-editing rows refuse, the value-changed handler sees the value
// already posted, a refused validation keeps the field and the focus, F3 clicks a button row,
// categories hide their rows when collapsed, and a dataset post takes a pending text.

#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbverticalgrid.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"

#include <QKeyEvent>
#include <QApplication>
#include <gtest/gtest.h>

using namespace zorda::ui;
using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

using Ed = TVerticalGridEditor;

// Builds, for each test, one editable T_PAR record with the grid on top of it. A value passes
// through three places: the text held in the grid's editor, the field of q, and the table row. The
// tests tell them apart with textOf, fieldText and stored, so a check has to use the helper for
// the stage it is about. GoogleTest makes a new fixture object per test, so edits in one test do
// not reach the next.
class VerticalGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral(
        "CREATE TABLE T_PAR (ID NUMBER(10) NOT NULL, MODO VARCHAR2(1), ATIVO VARCHAR2(1), DIAS NUMBER(5), "
        "INICIO DATE, HORA DATE, VALOR NUMBER(15,2), CASAS VARCHAR2(1), TIPO NUMBER(5), ESPECIE VARCHAR2(10), "
        "NOME VARCHAR2(30), CONSTRAINT PK_PAR PRIMARY KEY (ID))"));
    conn->execute(QStringLiteral("CREATE TABLE T_TIPO (CODIGO NUMBER(5), DESCRICAO VARCHAR2(30))"));
    conn->execute(QStringLiteral("INSERT INTO T_TIPO VALUES (1, 'Granel sólido')"));
    conn->execute(QStringLiteral("INSERT INTO T_TIPO VALUES (5, 'Frigorificada')"));
    // INICIO and HORA start as NULL so that an empty date can be shown. The other values are
    // starting points that the tests compare against, for example DIAS 7, ESPECIE 'DM' and NOME
    // 'Matriz'.
    conn->execute(QStringLiteral(
        "INSERT INTO T_PAR VALUES (1, 'A', '0', 7, NULL, NULL, 2.5, '2', 1, 'DM', 'Matriz')"));
    // A post of q reaches the table through this statement. It writes every column except ID,
    // which has no row in the grid and only locates the record.
    upd.modifySql().setText(QStringLiteral(
        "UPDATE T_PAR SET MODO = :MODO, ATIVO = :ATIVO, DIAS = :DIAS, INICIO = :INICIO, HORA = :HORA, VALOR = :VALOR, "
        "CASAS = :CASAS, TIPO = :TIPO, ESPECIE = :ESPECIE, NOME = :NOME WHERE ID = :OLD_ID"));
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT * FROM T_PAR"));
    q->setUpdateObject(&upd);
    q->open();
    ds.setDataSet(q.get());
    tipos = std::make_unique<Query>(conn.get());
    tipos->sql().setText(QStringLiteral("SELECT CODIGO, DESCRICAO FROM T_TIPO ORDER BY CODIGO"));
    tipos->open();
    // The lookup row reads its captions from this second dataset, which stays open for the whole
    // test.
    tiposDs.setDataSet(tipos.get());
    form = create<TForm>(&app);
    grid = new TcxDBVerticalGrid(form, form, QStringLiteral("vg"));
    std::vector<TVerticalGridRow> rows;
    // Appends a row and returns a reference into the vector, so the caller can set the options of
    // that editor kind. The next push_back may reallocate the vector and invalidate the reference,
    // so each one must be finished with before another row is added.
    auto add = [&](QString field, QString caption, Ed ed) -> TVerticalGridRow& {
      TVerticalGridRow r;
      r.FieldName = field;
      r.Caption = caption;
      r.Editor = ed;
      rows.push_back(r);
      // The explicit reference in the lambda's return type matters: a plain deduced return would
      // hand back a copy, and options set on it would never reach the rows.
      return rows.back();
    };
    // Rows belong to the category added before them, so the order of these calls sets the
    // grouping: the seven rows that follow fall under catGeral.
    TVerticalGridRow cat;
    cat.IsCategory = true;
    cat.Name = QStringLiteral("catGeral");
    cat.Caption = QStringLiteral("Geral");
    rows.push_back(cat);
    TVerticalGridRow& modo = add(QStringLiteral("MODO"), QStringLiteral("Modo"), Ed::Radio);
    modo.Items = {QStringLiteral("Antes"), QStringLiteral("Depois"), QStringLiteral("Ambas")};
    // Values pair with Items by position: the stored 'A' is shown as "Antes". The field receives
    // the value, not the caption.
    modo.Values = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("D")};
    add(QStringLiteral("ATIVO"), QStringLiteral("Ativo"), Ed::Toggle);
    TVerticalGridRow& dias = add(QStringLiteral("DIAS"), QStringLiteral("Dias"), Ed::Spin);
    // Input below the minimum is raised to it instead of being refused: -3 typed into DIAS is
    // stored as 0.
    dias.MinValue = 0;
    dias.Level = 1;
    add(QStringLiteral("INICIO"), QStringLiteral("Início"), Ed::Date);
    add(QStringLiteral("HORA"), QStringLiteral("Hora"), Ed::Time);
    TVerticalGridRow& valor = add(QStringLiteral("VALOR"), QStringLiteral("Valor"), Ed::Currency);
    valor.MinValue = 0;
    valor.DisplayFormat = QStringLiteral("0.00; ,0.00");
    // With no Values given, the items themselves are what is stored, so "3" is accepted and "9" is
    // refused.
    add(QStringLiteral("CASAS"), QStringLiteral("Casas"), Ed::DropDown).Items = {"0", "1", "2", "3"};
    TVerticalGridRow cat2;
    cat2.IsCategory = true;
    cat2.Name = QStringLiteral("catOutros");
    cat2.Caption = QStringLiteral("Outros");
    rows.push_back(cat2);
    TVerticalGridRow& tipo = add(QStringLiteral("TIPO"), QStringLiteral("Tipo"), Ed::Lookup);
    tipo.ListSource = &tiposDs;
    tipo.KeyField = QStringLiteral("CODIGO");
    // The first list field supplies the text shown: key 5 is displayed as "Frigorificada" while
    // the field holds 5.
    tipo.ListFields = {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO")};
    add(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), Ed::ButtonEdit);
    add(QStringLiteral("NOME"), QStringLiteral("Nome"), Ed::Text);
    // The vector is given away here, so from now on a row is reached through the grid by its field
    // name, as the tests do with row().
    grid->setRows(std::move(rows));
    grid->setDataSource(&ds);
    // Needed by every test that writes: with this off, the grid refuses edits in all its rows,
    // whatever the row's own settings.
    grid->OptionsDataEditing = true;
  }
  // Runs before the fixture's members are destroyed, so the form and the grids created on it are
  // released while the data sources and queries still exist.
  void TearDown() override { form->Free(); }

  // Reads the column with a separate query, so it gives what a post has written to the table and
  // not an edit still held by q. The column name is put straight into the SQL text.
  QVariant stored(const QString& column) {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT %1 FROM T_PAR WHERE ID = 1").arg(column));
    r.open();
    return r.field(0).value();
  }
  // Reads the current record of q, including a value written to the field but not yet posted to
  // the table.
  QString fieldText(const char* name) { return q->fieldByName(QString::fromLatin1(name)).asString(); }

  // Members are destroyed in reverse order, so the declaration order is a rule: the queries must
  // go before the connection they were built on, and the connection before its database.
  TempDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSql upd;
  std::unique_ptr<Query> q, tipos;
  DataSource ds, tiposDs;
  TApplication app{QStringLiteral("Lib")};
  TForm* form = nullptr;
  TcxDBVerticalGrid* grid = nullptr;
  ScriptedMessages script;
};

}  // namespace

TEST_F(VerticalGrid, ShowsEachKindByItsCaptionOrFormat) {
  EXPECT_EQ(grid->textOf(QStringLiteral("MODO")), QStringLiteral("Antes"));
  // The toggle stores '0' and '1' and shows them as "Não" and "Sim".
  EXPECT_EQ(grid->textOf(QStringLiteral("ATIVO")), QStringLiteral("Não"));
  EXPECT_EQ(grid->textOf(QStringLiteral("DIAS")), QStringLiteral("7"));
  // The format is written with a point, but the text comes out with a decimal comma: 2.5 reads
  // "2,50".
  EXPECT_EQ(grid->textOf(QStringLiteral("VALOR")), QStringLiteral("2,50"));
  EXPECT_EQ(grid->textOf(QStringLiteral("CASAS")), QStringLiteral("2"));
  EXPECT_EQ(grid->textOf(QStringLiteral("TIPO")), QString::fromUtf8("Granel sólido"));
  EXPECT_EQ(grid->textOf(QStringLiteral("INICIO")), QString());
  // Row indexes count category headers too, so row 0 is the category and MODO is row 1.
  EXPECT_EQ(grid->rowCaption(0), QStringLiteral("Geral"));
}

TEST_F(VerticalGrid, EachEditorWritesItsFieldAndThePostReachesTheTable) {
  struct Case {
    const char* field;
    QVariant typed;
    QVariant expected;  // the field's value after the post
  };
  // The cases run in order on the same record, and each one is posted before the next. Fields
  // listed twice end on their last value, which the display checks after the loop rely on: VALOR
  // goes to 0, then to 3.75, and finally reads "3,75".
  const std::vector<Case> cases = {
      {"MODO", QStringLiteral("D"), QStringLiteral("D")},
      {"ATIVO", QStringLiteral("1"), QStringLiteral("1")},
      {"DIAS", QStringLiteral("-3"), 0},  // raised to the minimum
      {"DIAS", QStringLiteral("12"), 12},
      {"INICIO", QStringLiteral("05/03/2026"), QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
      {"VALOR", QStringLiteral("-1"), 0.0},
      {"VALOR", QStringLiteral("3,75"), 3.75},
      {"CASAS", QStringLiteral("3"), QStringLiteral("3")},
      {"TIPO", 5, 5},
      {"ESPECIE", QStringLiteral("BOL"), QStringLiteral("BOL")},
      {"NOME", QStringLiteral("Filial"), QStringLiteral("Filial")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    ASSERT_TRUE(grid->setEditValue(QString::fromLatin1(c.field), c.typed));
    // The dataset enters the edit state as soon as a value is typed, even for text kinds whose
    // field is written later.
    EXPECT_EQ(q->state(), DataSetState::Edit);
    grid->focusRow(QStringLiteral("MODO"));  // leaving the row posts text kinds
    q->post();
    const QVariant got = stored(QString::fromLatin1(c.field));
    // The type of the expected value picks the comparison: doubles by value, dates by their day
    // only, and the rest as text, so an integer 12 matches whatever numeric type the table
    // returns.
    if (c.expected.typeId() == QMetaType::Double)
      EXPECT_DOUBLE_EQ(got.toDouble(), c.expected.toDouble());
    else if (c.expected.typeId() == QMetaType::QDateTime)
      EXPECT_EQ(got.toDateTime().date(), c.expected.toDateTime().date());
    else
      EXPECT_EQ(got.toString(), c.expected.toString());
  }
  EXPECT_EQ(grid->textOf(QStringLiteral("TIPO")), QStringLiteral("Frigorificada"));
  EXPECT_EQ(grid->textOf(QStringLiteral("ATIVO")), QStringLiteral("Sim"));
  EXPECT_EQ(grid->textOf(QStringLiteral("VALOR")), QStringLiteral("3,75"));
}

TEST_F(VerticalGrid, ChoicesOutsideTheItemsAndNonNumbersAreRefused) {
  EXPECT_FALSE(grid->setEditValue(QStringLiteral("MODO"), QStringLiteral("X")));
  EXPECT_FALSE(grid->setEditValue(QStringLiteral("ATIVO"), QStringLiteral("S")));
  EXPECT_FALSE(grid->setEditValue(QStringLiteral("DIAS"), QStringLiteral("dez")));
  EXPECT_FALSE(grid->setEditValue(QStringLiteral("CASAS"), QStringLiteral("9")));
  // A refused value leaves the field as it was; nothing is cut down or replaced by a default.
  EXPECT_EQ(fieldText("MODO"), QStringLiteral("A"));
  EXPECT_EQ(fieldText("DIAS"), QStringLiteral("7"));
}

// Posting at once here means from the editor to the field. The table row changes only when the
// dataset itself is posted, which is why stored is checked after q->post().
TEST_F(VerticalGrid, TogglesAndRadiosPostAtOnceTextWaitsForTheRowToBeLeft) {
  grid->setEditValue(QStringLiteral("ATIVO"), QStringLiteral("1"));
  EXPECT_EQ(fieldText("ATIVO"), QStringLiteral("1"));
  grid->setEditValue(QStringLiteral("NOME"), QStringLiteral("Outra"));
  EXPECT_EQ(fieldText("NOME"), QStringLiteral("Matriz"));
  EXPECT_EQ(grid->textOf(QStringLiteral("NOME")), QStringLiteral("Outra"));  // the in-place text
  q->post();  // the dataset takes the pending text
  EXPECT_EQ(stored(QStringLiteral("NOME")).toString(), QStringLiteral("Outra"));
  EXPECT_EQ(stored(QStringLiteral("ATIVO")).toString(), QStringLiteral("1"));
}

TEST_F(VerticalGrid, ReadOnlyAndNonEditingRowsRefuseAndKeepTheField) {
  // Two separate switches block a row: DIAS loses its editing, NOME becomes read-only. Either one
  // makes setEditValue return false.
  grid->setRowEditing(QStringLiteral("DIAS"), false);
  grid->setRowReadOnly(QStringLiteral("NOME"), true);
  grid->setRowStyles(QStringLiteral("DIAS"), QStringLiteral("cxStyle3"), QStringLiteral("cxStyle3"));
  EXPECT_FALSE(grid->isRowEditable(QStringLiteral("DIAS")));
  EXPECT_FALSE(grid->setEditValue(QStringLiteral("DIAS"), 9));
  EXPECT_FALSE(grid->setEditValue(QStringLiteral("NOME"), QStringLiteral("X")));
  // A refusal comes before the dataset is put into edit, so it leaves no open edit behind.
  EXPECT_EQ(q->state(), DataSetState::Browse);
  EXPECT_EQ(fieldText("DIAS"), QStringLiteral("7"));
  EXPECT_EQ(grid->row(QStringLiteral("DIAS"))->ContentStyle, QStringLiteral("cxStyle3"));
  grid->setRowEditing(QStringLiteral("DIAS"), true);
  EXPECT_TRUE(grid->setEditValue(QStringLiteral("DIAS"), 9));
}

TEST_F(VerticalGrid, AGridThatOnlyShowsARecordRefusesEveryRow) {
  grid->OptionsDataEditing = false;
  EXPECT_FALSE(grid->isRowEditable(QStringLiteral("NOME")));
  EXPECT_FALSE(grid->setEditValue(QStringLiteral("ATIVO"), QStringLiteral("1")));
  EXPECT_EQ(q->state(), DataSetState::Browse);
}

TEST_F(VerticalGrid, ValueChangedSeesTheValuePostedByTheHandlersPost) {
  QStringList seen;
  grid->row(QStringLiteral("ATIVO"))->OnEditValueChanged = [&](TcxDBVerticalGrid*) { seen << fieldText("ATIVO"); };
  // This handler calls PostEditValue itself before reading, so the field holds 30 without the row
  // being left. That post does not run the handler again: seen gets exactly one entry per change.
  grid->row(QStringLiteral("DIAS"))->OnEditValueChanged = [&](TcxDBVerticalGrid* g) {
    g->PostEditValue();
    seen << fieldText("DIAS");
  };
  grid->setEditValue(QStringLiteral("ATIVO"), QStringLiteral("1"));
  grid->setEditValue(QStringLiteral("DIAS"), 30);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("1"), QStringLiteral("30")}));
}

TEST_F(VerticalGrid, ARefusedValidationKeepsTheFieldAndTheFocusAndAnAcceptedOneMayRewriteTheValue) {
  // The value arrives by reference, so what the handler assigns is what gets written: "bol"
  // becomes "BOL". Abort leaves by an exception before the assignment, and the field keeps "DM".
  grid->row(QStringLiteral("ESPECIE"))->OnValidate = [](TcxDBVerticalGrid*, QVariant& v) {
    if (v.toString() == QLatin1String("XX")) Abort();
    v = v.toString().toUpper();
  };
  grid->setEditValue(QStringLiteral("ESPECIE"), QStringLiteral("XX"));
  // Validation happens when the row is left, not when the value is set. setEditValue had already
  // focused ESPECIE, and the refused move returns false and stays there.
  EXPECT_FALSE(grid->focusRow(QStringLiteral("NOME")));
  EXPECT_EQ(grid->FocusedRow(), QStringLiteral("ESPECIE"));
  EXPECT_EQ(fieldText("ESPECIE"), QStringLiteral("DM"));
  grid->setEditValue(QStringLiteral("ESPECIE"), QStringLiteral("bol"));
  EXPECT_TRUE(grid->focusRow(QStringLiteral("NOME")));
  EXPECT_EQ(fieldText("ESPECIE"), QStringLiteral("BOL"));
}

TEST_F(VerticalGrid, F3ClicksTheButtonOfAButtonRowOnly) {
  int clicks = 0;
  grid->row(QStringLiteral("ESPECIE"))->OnButtonClick = [&](TcxDBVerticalGrid*) { ++clicks; };
  grid->focusRow(QStringLiteral("NOME"));
  grid->pressKey(VK_F3);
  EXPECT_EQ(clicks, 0);
  grid->focusRow(QStringLiteral("ESPECIE"));
  grid->pressKey(VK_F2);
  EXPECT_EQ(clicks, 0);
  // A real Qt key event checks that the grid turns Qt::Key_F3 into the same click as VK_F3.
  // sendEvent delivers before returning, so the event can live on the stack.
  QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(grid, &f3);
  EXPECT_EQ(clicks, 1);
  grid->clickButton(QStringLiteral("ESPECIE"));
  EXPECT_EQ(clicks, 2);
  // Read-only also disables the button's key: the count stays at 2.
  grid->setRowReadOnly(QStringLiteral("ESPECIE"), true);
  grid->pressKey(VK_F3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(VerticalGrid, ACollapsedCategoryHidesItsRowsUntilExpanded) {
  const int all = grid->rowCount();
  grid->setExpanded(QStringLiteral("catGeral"), false);
  // The header stays visible and only the seven rows under it go: 12 rows become 5.
  EXPECT_EQ(grid->rowCount(), all - 7);
  // A row hidden by its category gives an empty text, even though its field still has a value.
  EXPECT_EQ(grid->textOf(QStringLiteral("MODO")), QString());
  EXPECT_EQ(grid->textOf(QStringLiteral("TIPO")), QString::fromUtf8("Granel sólido"));
  grid->FullExpand();
  EXPECT_EQ(grid->rowCount(), all);
  EXPECT_TRUE(grid->isExpanded(QStringLiteral("catGeral")));
}

// Nested categories: each opens and closes on its own; the headers show the nesting.
TEST_F(VerticalGrid, NestedCategoriesShowTheirLevelsAndOpenOneByOne) {
  // The second grid shares the fixture's form and data source, and is released with the form in
  // TearDown.
  auto* nested = new TcxDBVerticalGrid(form, form, QStringLiteral("vgNested"));
  std::vector<TVerticalGridRow> rows;
  // The level places a category inside the nearest earlier one of a lower level. The expanded flag
  // is its own state, kept even while an outer category hides it.
  auto categoria = [&](const char* nome, const char* titulo, int nivel, bool aberta) {
    TVerticalGridRow r;
    r.IsCategory = true;
    r.Name = QLatin1String(nome);
    r.Caption = QString::fromUtf8(titulo);
    r.Level = nivel;
    r.Expanded = aberta;
    rows.push_back(r);
  };
  // Data rows set no level here; their depth comes from the category they follow.
  auto linha = [&](const char* campo, const char* titulo) {
    TVerticalGridRow r;
    r.FieldName = QLatin1String(campo);
    r.Caption = QString::fromUtf8(titulo);
    rows.push_back(r);
  };
  categoria("catLogistica", "Controle Logística", 0, true);
  categoria("catEmail", "E-mail", 1, false);
  categoria("catTara", "Divergência de Tara", 2, false);
  linha("NOME", "Destinatário");
  categoria("catCapacidade", "Capacidade Excedida", 2, true);
  linha("ESPECIE", "Auto Texto");
  linha("ATIVO", "Ativo");  // still inside "Capacidade Excedida": a row ends no category
  categoria("catFifo", "Controle FIFO/ FEFO", 0, true);
  linha("DIAS", "Dias");
  nested->setRows(std::move(rows));
  nested->setDataSource(&ds);
  // Collects the headers of the visible rows only. The sign of an open category is the character
  // "−", not the ASCII hyphen, so expected texts must use the same one.
  auto cabecalhos = [&] {
    QStringList v;
    for (int i = 0; i < nested->rowCount(); ++i)
      v << nested->model()->headerData(i, Qt::Vertical, Qt::DisplayRole).toString();
    return v;
  };
  // E-mail closed: its categories and rows are hidden, the next top category is not inside it.
  EXPECT_EQ(cabecalhos(), (QStringList{QStringLiteral("− Controle Logística"), QStringLiteral("    + E-mail"),
                                       QStringLiteral("− Controle FIFO/ FEFO"), QStringLiteral("Dias")}));
  nested->setExpanded(QStringLiteral("catEmail"), true);
  // "Divergência de Tara" stays closed; "Capacidade Excedida" was open.
  EXPECT_EQ(cabecalhos(),
            (QStringList{QStringLiteral("− Controle Logística"), QStringLiteral("    − E-mail"), QStringLiteral("        + Divergência de Tara"),
                         QStringLiteral("        − Capacidade Excedida"), QStringLiteral("        Auto Texto"), QStringLiteral("        Ativo"),
                         QStringLiteral("− Controle FIFO/ FEFO"), QStringLiteral("Dias")}));
  // Index 4 counts visible rows: it is "Auto Texto", one deeper than its category at level 2. Its
  // header is still indented by eight spaces, like that category's.
  EXPECT_EQ(nested->rowDepth(4), 3);
  // Closing the outer category hides everything inside it, whatever the inner ones' state.
  nested->setExpanded(QStringLiteral("catLogistica"), false);
  EXPECT_EQ(cabecalhos(), (QStringList{QStringLiteral("+ Controle Logística"), QStringLiteral("− Controle FIFO/ FEFO"), QStringLiteral("Dias")}));
  nested->setExpanded(QStringLiteral("catLogistica"), true);
  // Reopening brings back the earlier inner states: E-mail is open and "Divergência de Tara" still
  // closed, so 8 of the 9 rows show.
  EXPECT_EQ(nested->rowCount(), 8);
  // Expanding all opens every level; collapsing all leaves only the top categories.
  nested->FullExpand();
  EXPECT_EQ(nested->rowCount(), 9);
  EXPECT_TRUE(nested->isExpanded(QStringLiteral("catTara")));
  EXPECT_EQ(nested->rowHeader(3), QStringLiteral("        Destinatário"));
  nested->FullCollapse();
  EXPECT_EQ(cabecalhos(), (QStringList{QStringLiteral("+ Controle Logística"), QStringLiteral("+ Controle FIFO/ FEFO")}));
}

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is created, and the fixtures create forms,
  // so this test has its own main and keeps the object alive until all tests have run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
