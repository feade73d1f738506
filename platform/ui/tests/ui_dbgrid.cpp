// Grids over a query on the embedded engine: check-box columns that post at once, typed columns and
// bands, read-only columns, footer summaries, sorting by a clicked title, multi-row selection read in
// displayed order, and the draw event that colours rows, cell buttons, and fitting columns to their
// texts.

#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zorda::ui;
using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

class DBGrids : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral(
        "CREATE TABLE T_ROMANEIO (SEQUENCIAL_ROMANEIO NUMBER(10), TIPO_ROMANEIO VARCHAR2(9), PESO NUMBER(15,3), "
        "SELECAO_EDOC NUMBER(1), POSSUI_TRANSBORDO VARCHAR2(1))"));
    const char* rows[] = {"(30, 'A', 1200.5, 0, '1')", "(10, 'F', 800, 1, '0')", "(20, 'P', 15000.25, 0, '0')"};
    for (const char* r : rows)
      conn->execute(QStringLiteral("INSERT INTO T_ROMANEIO VALUES ") + QLatin1String(r));
    upd.modifySql().setText(QStringLiteral(
        "UPDATE T_ROMANEIO SET SELECAO_EDOC = :SELECAO_EDOC WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT * FROM T_ROMANEIO ORDER BY TIPO_ROMANEIO"));  // A F P
    q->setUpdateObject(&upd);
    q->open();
    ds.setDataSet(q.get());
    form = create<TForm>(&app);
    view = new TcxGridDBTableView(form, form, QStringLiteral("cxGrid1DBTableView1"));
    view->setColumns({
        {QStringLiteral("SELECAO_EDOC"), QString(), 20, false, true, QString(), true},
        {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio")},
        {QStringLiteral("PESO"), QStringLiteral("Peso"), 0, true, true, QStringLiteral(",0.000")},
        {QStringLiteral("POSSUI_TRANSBORDO"), QStringLiteral("Transbordo"), 0, true, true, QString(), true},
    });
    view->setDataSource(&ds);
    view->resize(500, 200);
    view->show();
  }
  void TearDown() override { form->Free(); }

  // The loads can be deleted and added through the update object.
  void permiteApagarEIncluir() {
    upd.deleteSql().setText(
        QStringLiteral("DELETE FROM T_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
    upd.insertSql().setText(QStringLiteral(
        "INSERT INTO T_ROMANEIO (SEQUENCIAL_ROMANEIO, TIPO_ROMANEIO, PESO, SELECAO_EDOC, POSSUI_TRANSBORDO)"
        " VALUES (:SEQUENCIAL_ROMANEIO, :TIPO_ROMANEIO, 0, 0, '0')"));
  }
  // The loads a routine visits as selected, in that order.
  QString selecionados() {
    QStringList out;
    view->forEachSelected([&] { out << q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString(); });
    return out.join(u' ');
  }
  QStringList column(int c) {
    QStringList out;
    for (int r = 0; r < view->rowCount(); ++r)
      out << view->rowText(r, c);
    return out;
  }
  int storedSelecao(int romaneio) {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT SELECAO_EDOC FROM T_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(romaneio));
    r.open();
    return r.field(0).asInteger();
  }
  void click(int row, int col) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, col)).center());
  }

  TempDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSql upd;
  std::unique_ptr<Query> q;
  DataSource ds;
  TApplication app{QStringLiteral("Lib")};
  TForm* form = nullptr;
  TcxGridDBTableView* view = nullptr;
  ScriptedMessages script;
};

}  // namespace

TEST_F(DBGrids, ChoosingTheColumnKeepsTheRowBeingAdded) {
  // A screen that appends a row and puts the grid on its first column must not post the new row by
  // moving the dataset to another one.
  int posts = 0;
  q->beforePost = [&](DataSet&) { ++posts; };
  q->append();
  q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(40);
  view->setSelectedIndex(1);
  EXPECT_EQ(view->SelectedIndex(), 1);
  EXPECT_EQ(q->state(), DataSetState::Insert);
  EXPECT_EQ(posts, 0);
  q->cancel();
  q->beforePost = nullptr;
}

TEST_F(DBGrids, ThePlainGridShowsTheRowBeingAddedAndPostsItOnLeavingIt) {
  upd.insertSql().setText(QStringLiteral(
      "INSERT INTO T_ROMANEIO (SEQUENCIAL_ROMANEIO, PESO) VALUES (:SEQUENCIAL_ROMANEIO, :PESO)"));
  q->beforePost = [](DataSet& d) {
    if (d.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).isNull())
      Abort();
  };
  auto* grid = new TDBGrid(form, form, QStringLiteral("DBGrid1"));
  TColumn romaneio{QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio")};
  romaneio.Editable = true;
  TColumn peso{QStringLiteral("PESO"), QStringLiteral("Peso"), 0, false, true, QStringLiteral(",0.000")};
  peso.Editable = true;
  grid->setColumns({romaneio, peso});
  grid->setDataSource(&ds);
  grid->resize(400, 200);
  grid->show();
  auto* m = grid->model();
  auto stored = [&] {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ROMANEIO || '=' || PESO, '|') WITHIN GROUP (ORDER BY SEQUENCIAL_ROMANEIO) FROM T_ROMANEIO"));
    r.open();
    return r.field(0).asString();
  };
  const QString before = stored();
  EXPECT_EQ(m->rowCount(), 3);
  EXPECT_EQ(grid->pendingLine(), -1);

  // Appended: one more line, the current one, whose cells can be typed into.
  q->append();
  EXPECT_EQ(grid->rowCount(), 3);
  ASSERT_EQ(m->rowCount(), 4);
  EXPECT_EQ(grid->pendingLine(), 3);
  EXPECT_EQ(grid->currentIndex().row(), 3);
  EXPECT_TRUE(m->flags(m->index(3, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(grid->editTriggers() & QAbstractItemView::AnyKeyPressed);
  grid->setSelectedIndex(1);
  ASSERT_TRUE(m->setData(m->index(3, 1), QStringLiteral("12,5"), Qt::EditRole));
  EXPECT_EQ(q->state(), DataSetState::Insert);  // typing does not post the row being added
  EXPECT_EQ(grid->pendingText(1), QStringLiteral("12,500"));
  EXPECT_EQ(m->data(m->index(3, 1), Qt::DisplayRole).toString(), QStringLiteral("12,500"));
  EXPECT_EQ(stored(), before);

  // Leaving it with a check refusing the post: still pending, the current line back on it.
  grid->setCurrentIndex(m->index(0, 1));
  EXPECT_EQ(q->state(), DataSetState::Insert);
  EXPECT_EQ(grid->currentIndex().row(), 3);
  EXPECT_EQ(stored(), before);

  // Completed and left: posted and stored, shown as a data row.
  ASSERT_TRUE(m->setData(m->index(3, 0), QStringLiteral("40"), Qt::EditRole));
  EXPECT_EQ(q->state(), DataSetState::Insert);
  grid->setCurrentIndex(m->index(0, 1));
  EXPECT_EQ(q->state(), DataSetState::Browse);
  EXPECT_EQ(stored(), QStringLiteral("10=800|20=15000.25|30=1200.5|40=12.5"));
  EXPECT_EQ(grid->pendingLine(), -1);
  EXPECT_EQ(m->rowCount(), 4);
  EXPECT_EQ(grid->rowText(3, 0), QStringLiteral("40"));
  EXPECT_EQ(grid->currentIndex().row(), 0);
  EXPECT_EQ(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 30);

  // A cancelled insert takes its line away; the table view never shows one.
  q->append();
  EXPECT_EQ(view->model()->rowCount(), 4);
  EXPECT_EQ(m->rowCount(), 5);
  q->cancel();
  EXPECT_EQ(m->rowCount(), 4);
  q->beforePost = nullptr;
}

TEST_F(DBGrids, ColumnsShowTitlesAndDisplayFormats) {
  EXPECT_STREQ(view->className(), "TcxGridDBTableView");
  EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Romaneio"));
  EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("SELECAO_EDOC"));
  // Declared 20 wide, its title (the field's name) is wider: the column shows it whole.
  EXPECT_EQ(view->columnWidth(0), view->horizontalHeader()->sectionSizeHint(0));
  EXPECT_GT(view->columnWidth(0), 20);
  EXPECT_EQ(column(2), QStringList({QStringLiteral("1.200,500"), QStringLiteral("800,000"), QStringLiteral("15.000,250")}));
  EXPECT_EQ(column(0), QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
}

TEST_F(DBGrids, ClickOnACheckBoxColumnPostsAtOnceAndReadOnlyColumnsRefuse) {
  click(2, 0);  // romaneio 20
  EXPECT_EQ(q->state(), DataSetState::Browse);
  EXPECT_EQ(storedSelecao(20), 1);
  EXPECT_EQ(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 20);  // the cursor went there
  click(1, 0);  // romaneio 10: ticked, now unticked
  EXPECT_EQ(storedSelecao(10), 0);
  EXPECT_EQ(column(0), QStringList({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));
  click(0, 3);  // read-only column
  EXPECT_EQ(view->rowText(0, 3), QStringLiteral("1"));
  EXPECT_EQ(q->state(), DataSetState::Browse);
  EXPECT_EQ(script.verify(), QString());
}

// A declared width that would cut the title or a value in its mask is widened; a wider one stays.
TEST_F(DBGrids, NoColumnIsNarrowerThanItsTitleAndItsMasksTexts) {
  view->setColumns({
      {QStringLiteral("PESO"), QStringLiteral("Valor Cancelado"), 30, true, true, QStringLiteral(",0.00")},
      {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Rom"), 300},
      {QStringLiteral("PESO"), QStringLiteral("Kg"), 10, true, true, QStringLiteral("#,##0.000")},
  });
  EXPECT_EQ(view->rowText(2, 0), QStringLiteral("15.000,25"));
  const QFontMetrics fm(view->font());
  EXPECT_GE(view->columnWidth(0), view->horizontalHeader()->sectionSizeHint(0));
  EXPECT_GT(view->columnWidth(0), fm.horizontalAdvance(QStringLiteral("Valor Cancelado")));
  EXPECT_GT(view->columnWidth(2), fm.horizontalAdvance(QStringLiteral("15.000,250")));
  EXPECT_EQ(view->columnWidth(1), 300);
}

// The rows' header measures one blank section for all: it is as wide as Qt's own header over the same
// rows, also once the list is read again with more rows and in another font.
TEST_F(DBGrids, TheRowHeaderIsAsWideAsQtsOwnOverTheSameRows) {
  const auto qtsOwn = [&] {
    QHeaderView own(Qt::Vertical);
    own.setModel(view->model());
    own.setFont(view->verticalHeader()->font());
    return own.sizeHint();
  };
  EXPECT_EQ(view->verticalHeader()->sizeHint(), qtsOwn());
  for (int i = 0; i < 150; ++i)
    conn->execute(QStringLiteral("INSERT INTO T_ROMANEIO VALUES (%1, 'Z', 1, 0, '0')").arg(100 + i));
  q->close();
  q->open();
  ASSERT_EQ(view->rowCount(), 153);
  EXPECT_EQ(view->verticalHeader()->sizeHint(), qtsOwn());
  QFont grande = view->verticalHeader()->font();
  grande.setPointSize(grande.pointSize() + 8);
  view->verticalHeader()->setFont(grande);
  EXPECT_EQ(view->verticalHeader()->sizeHint(), qtsOwn());
  EXPECT_GT(view->verticalHeader()->sizeHint().width(), 0);
}

// A style sheet given to the grid's form, and then another one, widens the rows' header and heightens
// the titles exactly as it does Qt's own headers beside them on the same form.
TEST_F(DBGrids, TheHeadersFollowEachStyleSheetOfTheirForm) {
  QTableView own(form);
  own.setModel(view->model());
  const auto mesmaLargura = [&](const char* quando) {
    QApplication::processEvents();
    EXPECT_EQ(view->verticalHeader()->sizeHint(), own.verticalHeader()->sizeHint()) << quando;
    EXPECT_EQ(view->verticalHeader()->width(), own.verticalHeader()->width()) << quando;
    EXPECT_EQ(view->horizontalHeader()->sizeHint().height(), own.horizontalHeader()->sizeHint().height()) << quando;
  };
  form->show();
  mesmaLargura("sem folha de estilo");
  form->setStyleSheet(QStringLiteral("QHeaderView::section { padding-left: 4px; padding-right: 4px; }"));
  mesmaLargura("primeira folha");
  form->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 12px 30px; }"));
  mesmaLargura("segunda folha");
  EXPECT_GE(view->verticalHeader()->width(), 60);
  form->setStyleSheet(QString());
  mesmaLargura("folha retirada");
}

// Moved to a screen of twice the density (Qt's scaling off), the rows' header measures itself again
// as Qt's own does. The test runs itself again over two offscreen screens of 96 and 192 dpi.
TEST_F(DBGrids, TheRowHeaderFollowsItsWindowToAScreenOfAnotherDensity) {
  if (qEnvironmentVariableIsEmpty("ZORDA_DBGRID_DUAS_TELAS")) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile cfg(dir.filePath(QStringLiteral("telas.json")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write(R"({"screens": [{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96},
                             {"name": "b", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 192}]})");
    cfg.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + cfg.fileName());
    env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    env.insert(QStringLiteral("ZORDA_DBGRID_DUAS_TELAS"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=DBGrids.TheRowHeaderFollowsItsWindowToAScreenOfAnotherDensity")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString saida = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << saida.toStdString();
    return;
  }
  const QList<QScreen*> telas = QGuiApplication::screens();
  ASSERT_EQ(telas.size(), 2) << "the offscreen platform did not take the two screens";
  ASSERT_EQ(telas[1]->logicalDotsPerInchY(), 192);
  QTableView own(form);
  own.setModel(view->model());
  form->show();
  QApplication::processEvents();
  const QSize antes = view->verticalHeader()->sizeHint();
  EXPECT_EQ(antes, own.verticalHeader()->sizeHint());
  form->windowHandle()->setScreen(telas[1]);
  form->move(telas[1]->geometry().topLeft() + QPoint(10, 10));
  QApplication::processEvents();
  EXPECT_GT(own.verticalHeader()->sizeHint().height(), antes.height()) << "Qt's own measures in the new density";
  EXPECT_EQ(view->verticalHeader()->sizeHint(), own.verticalHeader()->sizeHint());
  EXPECT_EQ(view->verticalHeader()->width(), own.verticalHeader()->width());
}

// The screens' draw events give the current row white text and leave its background to the grid:
// after a click on its tick, the row's other cells still show their texts (they drew blank, white on
// the window's colour).
TEST_F(DBGrids, TheRowOfAClickedTickShowsItsCells) {
  view->OnCustomDrawCell = [](TComponent*, TGridCell& c) {
    if (c.Selected)
      c.TextColor = Qt::white;
  };
  QApplication::processEvents();
  click(1, 0);  // romaneio 10
  QApplication::processEvents();
  ASSERT_EQ(view->rowText(1, 1), QStringLiteral("10"));
  const QImage picture = view->viewport()->grab().toImage();
  for (int col : {1, 2}) {
    SCOPED_TRACE(col);
    const QRect r = view->visualRect(view->model()->index(1, col)).adjusted(1, 1, -1, -1);
    const QRgb fundo = picture.pixel(r.topLeft());
    int tinta = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        tinta += picture.pixel(x, y) != fundo;
    EXPECT_GT(tinta, 10) << "the cell draws blank";
    EXPECT_NE(QColor(fundo), QColor(Qt::white));
  }
}

TEST_F(DBGrids, TheDrawEventSetsTheCellsFont) {
  view->OnCustomDrawCell = [](TComponent*, TGridCell& c) {
    c.Bold = c.Row == 0;
    c.StrikeOut = c.Row == 1;
  };
  auto* m = view->model();
  const QFont negrito = m->data(m->index(0, 1), Qt::FontRole).value<QFont>();
  EXPECT_TRUE(negrito.bold());
  EXPECT_FALSE(negrito.strikeOut());
  const QFont riscado = m->data(m->index(1, 1), Qt::FontRole).value<QFont>();
  EXPECT_FALSE(riscado.bold());
  EXPECT_TRUE(riscado.strikeOut());
  EXPECT_FALSE(m->data(m->index(2, 1), Qt::FontRole).isValid());
}

TEST_F(DBGrids, TypedColumnsPostAtOnceAndARefusedPostKeepsTheRowInEdit) {
  upd.modifySql().setText(QStringLiteral("UPDATE T_ROMANEIO SET PESO = :PESO, SELECAO_EDOC = :SELECAO_EDOC"
                                         " WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
  std::vector<TColumn> cols = view->Columns;
  cols[2].ReadOnly = false;
  cols[2].Editable = true;
  cols[2].Band = QStringLiteral("Expedido");
  view->setColumns(cols);
  auto* m = view->model();
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Expedido / Peso"));
  EXPECT_EQ(view->bands(), QStringList({QString(), QString(), QStringLiteral("Expedido"), QString()}));
  EXPECT_TRUE(m->flags(m->index(1, 2)) & Qt::ItemIsEditable);
  EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);  // not a typed column
  EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);  // a check box is clicked, not typed

  ASSERT_TRUE(m->setData(m->index(1, 2), QStringLiteral("950,5"), Qt::EditRole));  // romaneio 10
  EXPECT_EQ(q->state(), DataSetState::Browse);
  EXPECT_EQ(view->rowText(1, 2), QStringLiteral("950,500"));
  Query r(conn.get());
  r.sql().setText(QStringLiteral("SELECT LISTAGG(PESO, '|') WITHIN GROUP (ORDER BY SEQUENCIAL_ROMANEIO) FROM T_ROMANEIO"));
  r.open();
  EXPECT_EQ(r.field(0).asString(), QStringLiteral("950.5|15000.25|1200.5"));

  // A check of the dataset refuses the post: the row stays in edit with the typed value, nothing stored.
  q->beforePost = [](DataSet& d) {
    if (d.fieldByName(QStringLiteral("PESO")).asFloat() < 0)
      Abort();
  };
  EXPECT_FALSE(m->setData(m->index(0, 2), QStringLiteral("-1"), Qt::EditRole));
  EXPECT_EQ(q->state(), DataSetState::Edit);
  EXPECT_EQ(q->fieldByName(QStringLiteral("PESO")).asFloat(), -1);
  q->cancel();
  r.close();
  r.open();
  EXPECT_EQ(r.field(0).asString(), QStringLiteral("950.5|15000.25|1200.5"));
  EXPECT_FALSE(view->setCellText(0, 1, QStringLiteral("99")));
  view->ReadOnly = true;
  EXPECT_FALSE(view->setCellText(0, 2, QStringLiteral("1")));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(DBGrids, ATypedCellGoesThroughItsFieldsEditMask) {
  upd.modifySql().setText(QStringLiteral("UPDATE T_ROMANEIO SET TIPO_ROMANEIO = :TIPO_ROMANEIO"
                                         " WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
  std::vector<TColumn> cols = view->Columns;
  TColumn tipo;
  tipo.FieldName = QStringLiteral("TIPO_ROMANEIO");
  tipo.Editable = true;
  cols.push_back(tipo);
  view->setColumns(cols);
  const int c = int(cols.size()) - 1;
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).setEditMask(QStringLiteral("0000000 0"));
  // The digits fill the mask, its blank stays a literal.
  ASSERT_TRUE(view->setCellText(0, c, QStringLiteral("12345678")));
  EXPECT_EQ(q->state(), DataSetState::Browse);
  Query r(conn.get());
  r.sql().setText(QStringLiteral("SELECT TIPO_ROMANEIO FROM T_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 30"));
  r.open();
  EXPECT_EQ(r.field(0).asString(), QStringLiteral("1234567 8"));
  // Too few digits, or a letter, is refused with the edit's text and nothing is written.
  for (const char* typed : {"123", "1234567A"}) {
    SCOPED_TRACE(typed);
    try {
      view->setCellText(0, c, QLatin1String(typed));
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
    }
    EXPECT_EQ(q->state(), DataSetState::Browse);
  }
  r.close();
  r.open();
  EXPECT_EQ(r.field(0).asString(), QStringLiteral("1234567 8"));
}

TEST_F(DBGrids, ComboColumnsTakeOnlyTheirTextsAndColumnsSwitchReadOnlyAtRunTime) {
  upd.modifySql().setText(QStringLiteral("UPDATE T_ROMANEIO SET TIPO_ROMANEIO = :TIPO_ROMANEIO"
                                         " WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
  std::vector<TColumn> cols = view->Columns;
  TColumn tipo;
  tipo.FieldName = QStringLiteral("TIPO_ROMANEIO");
  tipo.Editable = true;
  tipo.Items = {QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("P")};
  cols.push_back(tipo);
  view->setColumns(cols);
  const int c = int(cols.size()) - 1;
  const auto stored = [&] {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT TIPO_ROMANEIO FROM T_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 30"));
    r.open();
    return r.field(0).asString();
  };
  struct Case {
    const char* typed;
    bool taken;
    const char* kept;
  } cases[] = {{"X", false, "A"}, {"P", true, "P"}, {"p", false, "P"}, {"F", true, "F"}};
  // The field's events can tell the typed text from a value written by code.
  QList<bool> typing;
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).onChange = [&](Field&) { typing << view->typingCell(); };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    EXPECT_EQ(view->setCellText(0, c, QLatin1String(k.typed)), k.taken);
    EXPECT_EQ(stored(), QLatin1String(k.kept));
  }
  EXPECT_EQ(typing, (QList<bool>{true, true}));
  q->edit();
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).setAsString(QStringLiteral("F"));
  q->cancel();
  EXPECT_EQ(typing, (QList<bool>{true, true, false}));
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).onChange = nullptr;
  // The in-place editor of a combo column is a drop-down list of the texts; of a memo column, a
  // multi-line editor.
  QStyleOptionViewItem option;
  QWidget* editor = view->itemDelegate()->createEditor(view->viewport(), option, view->model()->index(0, c));
  auto* combo = qobject_cast<QComboBox*>(editor);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  delete editor;
  view->Columns[c].Items.clear();
  view->Columns[c].Memo = true;
  editor = view->itemDelegate()->createEditor(view->viewport(), option, view->model()->index(0, c));
  EXPECT_NE(qobject_cast<QPlainTextEdit*>(editor), nullptr);
  delete editor;

  view->setColumnReadOnly(QStringLiteral("TIPO_ROMANEIO"), true);
  EXPECT_TRUE(view->columnReadOnly(QStringLiteral("TIPO_ROMANEIO")));
  EXPECT_FALSE(view->model()->flags(view->model()->index(0, c)) & Qt::ItemIsEditable);
  EXPECT_FALSE(view->setCellText(0, c, QStringLiteral("A")));
  view->setColumnReadOnly(QStringLiteral("TIPO_ROMANEIO"), false);
  EXPECT_TRUE(view->setCellText(0, c, QStringLiteral("A")));
  EXPECT_EQ(stored(), QStringLiteral("A"));
}

TEST_F(DBGrids, AKeyOnACellReachesTheEventWithItsRowCurrent) {
  struct Seen {
    int column;
    int key;
    int romaneio;
  };
  std::vector<Seen> seen;
  view->OnCellKeyDown = [&](TComponent*, int column, int& key) {
    seen.push_back({column, key, q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger()});
    if (key == VK_F3)
      key = 0;  // swallowed
  };
  EXPECT_EQ(view->pressCellKey(2, 1, VK_F3), 0);
  EXPECT_EQ(view->pressCellKey(1, 2, VK_F4), int(VK_F4));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].column, 1);
  EXPECT_EQ(seen[0].romaneio, 20);  // displayed A F P: the third row
  EXPECT_EQ(seen[1].romaneio, 10);
  EXPECT_EQ(view->SelectedIndex(), 2);
  // A key typed on the grid goes the same way.
  seen.clear();
  view->setFocus();
  view->setCurrentIndex(view->model()->index(0, 1));
  QTest::keyClick(view, Qt::Key_F3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].key, int(VK_F3));
  EXPECT_EQ(seen[0].romaneio, 30);
}

TEST_F(DBGrids, FooterSummariesFollowTheRowsWithTheirFormats) {
  std::vector<TFooterSummary> footer(2);
  footer[0] = {QStringLiteral("PESO"), TSummaryKind::skSum, QStringLiteral(",0.00")};
  footer[0].OnGetText = [](QString& t) {
    if (!t.isEmpty())
      t += QStringLiteral(" KG");
  };
  footer[1] = {QStringLiteral("SEQUENCIAL_ROMANEIO"), TSummaryKind::skCount, QStringLiteral("Total:,0")};
  view->setFooterSummaries(footer);
  EXPECT_EQ(view->footerTextOf(QStringLiteral("PESO")), QStringLiteral("17.000,75 KG"));
  EXPECT_EQ(view->footerTextOf(QStringLiteral("SEQUENCIAL_ROMANEIO")), QStringLiteral("Total:3"));
  q->setFilter(QStringLiteral("TIPO_ROMANEIO <> 'A'"));
  q->setFiltered(true);
  EXPECT_EQ(view->footerTextOf(QStringLiteral("PESO")), QStringLiteral("15.800,25 KG"));
  EXPECT_EQ(view->footerTextOf(QStringLiteral("SEQUENCIAL_ROMANEIO")), QStringLiteral("Total:2"));
}

TEST_F(DBGrids, RowsBetweenTheTitlesAndTheFooter) {
  const auto top = [this] { return view->viewport()->geometry().top(); };
  const int titles = view->horizontalHeader()->height();
  ASSERT_GT(titles, 0);
  EXPECT_EQ(top(), view->horizontalHeader()->geometry().bottom() + 1);
  std::vector<TFooterSummary> footer(1);
  footer[0] = {QStringLiteral("PESO"), TSummaryKind::skSum, QStringLiteral(",0.00")};
  view->setFooterSummaries(footer);
  view->resize(520, 220);
  QApplication::processEvents();
  EXPECT_EQ(top(), view->horizontalHeader()->geometry().bottom() + 1);
  EXPECT_LE(view->viewport()->geometry().bottom() + view->verticalHeader()->defaultSectionSize() + 2,
            view->contentsRect().bottom());
}

TEST_F(DBGrids, TitleClickSortsTheTableViewAndThePlainGridLeavesItToItsHandler) {
  view->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(column(1), QStringList({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
  EXPECT_EQ(view->sortOrder(1), TSortOrder::soAscending);
  view->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(column(1), QStringList({QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("10")}));
  view->setCurrentIndex(view->model()->index(2, 1));  // the displayed third row is romaneio 10
  EXPECT_EQ(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 10);

  auto* grid = new TDBGrid(form, form, QStringLiteral("DBGrid1"));
  grid->setDataSource(&ds);
  int clicked = -1;
  grid->OnTitleClick = [&](TComponent*, int c) { clicked = c; };
  grid->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(clicked, 0);
  EXPECT_EQ(grid->rowValue(0, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt(), 30);  // dataset order kept
}

// Keys above 2^53 one apart, in a whole-number column, sort by their value: a title click orders them.
TEST_F(DBGrids, TitleClickSortsKeysAbove2p53ByTheirValue) {
  MemTable chaves;
  chaves.addField(FieldType::Integer, QStringLiteral("CHAVE"));
  chaves.open();
  const qlonglong base = qlonglong(1) << 53;
  for (qlonglong k : {base + 1, base, base + 2})
    chaves.appendRecord({k});
  DataSource fonte;
  fonte.setDataSet(&chaves);
  auto* grade = new TcxGridDBTableView(form, form, QStringLiteral("cxGrid2DBTableView1"));
  grade->setColumns({{QStringLiteral("CHAVE"), QStringLiteral("Chave")}});
  grade->setDataSource(&fonte);
  grade->horizontalHeader()->sectionClicked(0);
  QStringList mostradas;
  for (int r = 0; r < grade->rowCount(); ++r)
    mostradas << grade->rowText(r, 0);
  EXPECT_EQ(mostradas, QStringList({QStringLiteral("9007199254740992"), QStringLiteral("9007199254740993"),
                                    QStringLiteral("9007199254740994")}));
  grade->setDataSource(nullptr);
}

// Values changed while the controls are detached show once they are attached again: in their sorted
// places, the grid on the dataset's row and in the column it stood on.
TEST_F(DBGrids, ChangesMadeWithTheControlsDetachedShowInTheirOrderOnTheSameColumn) {
  view->horizontalHeader()->sectionClicked(1);  // by romaneio: 10 20 30
  view->setSelectedIndex(2);
  q->disableControls();
  ASSERT_TRUE(q->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 10));
  q->edit();
  q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(40);
  q->fieldByName(QStringLiteral("PESO")).setAsFloat(5);
  q->post();
  q->enableControls();
  EXPECT_EQ(column(1), QStringList({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40")}));
  EXPECT_EQ(view->model()->data(view->model()->index(2, 1)).toString(), QStringLiteral("40"));
  EXPECT_EQ(view->model()->data(view->model()->index(2, 2)).toString(), QStringLiteral("5,000"));
  EXPECT_EQ(view->currentIndex().row(), 2);
  EXPECT_EQ(view->SelectedIndex(), 2);
}

TEST_F(DBGrids, MultiSelectionIsReadInDisplayedOrder) {
  view->setMultiSelect(true);
  view->sortBy(1, TSortOrder::soAscending);  // displayed: 10 20 30
  view->selectRow(2);
  view->selectRow(0);
  std::vector<int> visited;
  view->forEachSelected([&] { visited.push_back(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger()); });
  EXPECT_EQ(visited, std::vector<int>({10, 30}));
  EXPECT_EQ(view->SelectedRowCount(), 2);
  const auto marks = view->SelectedRows();
  ASSERT_EQ(marks.size(), 2u);
  q->gotoBookmark(marks[1]);
  EXPECT_EQ(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 30);
  view->sortBy(1, TSortOrder::soDescending);
  visited.clear();
  view->forEachSelected([&] { visited.push_back(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger()); });
  EXPECT_EQ(visited, std::vector<int>({30, 10}));
  // A click with Ctrl adds a row, as the user selects.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    view->visualRect(view->model()->index(1, 1)).center());
  EXPECT_EQ(view->SelectedRowCount(), 3);
  view->ClearSelection();
  EXPECT_EQ(view->SelectedRowCount(), 0);
}

// A routine deletes a selected load and appends another while the controls are detached: the loads a
// caller reads as selected are the ones the user picked, less the deleted one, not the rows that took
// their places; a refresh of the query, which names its key, keeps them.
TEST_F(DBGrids, TheSelectionStaysWithItsRecordsWhenRowsComeAndGo) {
  permiteApagarEIncluir();
  const auto mostrados = [&] {
    QStringList out;
    for (const QModelIndex& i : view->selectionModel()->selectedRows())
      out << view->rowText(i.row(), 1);
    out.sort();
    return out.join(u' ');
  };
  view->setMultiSelect(true);
  view->selectRow(0);  // 30
  view->selectRow(1);  // 10
  ASSERT_EQ(selecionados(), QStringLiteral("30 10"));

  q->disableControls();
  ASSERT_TRUE(q->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 30));
  q->deleteRecord();
  q->append();
  q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(50);
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).setAsString(QStringLiteral("Z"));
  q->post();
  q->enableControls();
  EXPECT_EQ(column(1), QStringList({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50")}));
  EXPECT_EQ(selecionados(), QStringLiteral("10"));
  EXPECT_EQ(view->SelectedRowCount(), 1);
  EXPECT_EQ(mostrados(), QStringLiteral("10"));

  view->selectRow(2);  // 50
  q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setProviderFlags(ProviderFlag::InKey | ProviderFlag::InWhere |
                                                                          ProviderFlag::InUpdate);
  conn->execute(QStringLiteral("INSERT INTO T_ROMANEIO VALUES (5, 'B', 10, 0, '0')"));  // another workstation's
  q->refresh();
  EXPECT_EQ(column(1),
            QStringList({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50")}));
  EXPECT_EQ(selecionados(), QStringLiteral("10 50"));
  EXPECT_EQ(mostrados(), QStringLiteral("10 50"));
}

// A routine that reads the selection while its controls are still detached, after it added a row
// before the picked ones and deleted one of them, reads the picked records that remain, all of them;
// one that deletes each selected load as it visits it deletes those loads and no other.
TEST_F(DBGrids, ARoutineReadsAndDeletesTheSelectedRecordsWhileRowsMove) {
  permiteApagarEIncluir();
  view->setMultiSelect(true);
  view->selectRow(0);  // 30
  view->selectRow(2);  // 20
  q->disableControls();
  q->first();
  q->insert();  // before 30
  q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(40);
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).setAsString(QStringLiteral("0"));
  q->post();
  EXPECT_EQ(selecionados(), QStringLiteral("30 20"));
  ASSERT_TRUE(q->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 30));
  q->deleteRecord();
  EXPECT_EQ(selecionados(), QStringLiteral("20"));
  q->enableControls();
  EXPECT_EQ(view->SelectedRowCount(), 1);
  EXPECT_EQ(column(1), QStringList({QStringLiteral("40"), QStringLiteral("10"), QStringLiteral("20")}));

  view->selectRow(0);         // 40
  view->selectRow(1);         // 10
  view->selectRow(2, false);  // 20 no longer
  QStringList apagados;
  view->forEachSelected([&] {
    apagados << q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
    q->deleteRecord();
  });
  EXPECT_EQ(apagados, QStringList({QStringLiteral("40"), QStringLiteral("10")}));
  EXPECT_EQ(column(1), QStringList({QStringLiteral("20")}));
  EXPECT_EQ(view->SelectedRowCount(), 0);
  EXPECT_EQ(selecionados(), QString());
}

TEST_F(DBGrids, DrawEventColoursRowsByTheirValues) {
  const QColor navy(0, 0, 128), selected(10, 36, 106);
  view->OddRowColor = QColor(244, 244, 244);
  view->OnCustomDrawCell = [&](TComponent*, TGridCell& cell) {
    if (cell.Selected) {
      cell.TextColor = Qt::white;
      cell.Background = selected;
    } else if (cell.Value(QStringLiteral("TIPO_ROMANEIO")).toString() == QLatin1String("F")) {
      cell.TextColor = navy;
    }
  };
  view->setCurrentIndex(view->model()->index(0, 1));
  auto color = [&](int row, int col, int role) { return view->model()->data(view->model()->index(row, col), role).value<QColor>(); };
  EXPECT_EQ(color(1, 2, Qt::ForegroundRole), navy);                  // romaneio 10, 'F'
  EXPECT_EQ(color(1, 2, Qt::BackgroundRole), QColor(244, 244, 244));  // odd row
  EXPECT_EQ(color(0, 1, Qt::BackgroundRole), selected);              // the current row
  EXPECT_FALSE(color(2, 1, Qt::ForegroundRole).isValid());
}

TEST_F(DBGrids, CellButtonsShowWhereTheDrawEventLeavesThemAndClickOnTheirRow) {
  std::vector<TColumn> cols = view->Columns;
  cols[1].CellButton = true;
  cols[1].ButtonHint = QStringLiteral("Histórico");
  view->setColumns(cols);
  view->OnCustomDrawCell = [](TComponent*, TGridCell& cell) {
    if (cell.Value(QStringLiteral("TIPO_ROMANEIO")).toString() == QLatin1String("P"))
      cell.ShowButton = false;
  };
  QList<int> clicked;
  view->OnCellButtonClick = [&](TComponent*, int column) {
    EXPECT_EQ(column, 1);
    clicked << q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger();
  };
  // Rows A (30), F (10), P (20): the last has no button, and no other column has one.
  EXPECT_TRUE(view->cellHasButton(0, 1));
  EXPECT_TRUE(view->cellHasButton(1, 1));
  EXPECT_FALSE(view->cellHasButton(2, 1));
  EXPECT_FALSE(view->cellHasButton(1, 2));
  auto hint = [&](int row, int col) { return view->model()->data(view->model()->index(row, col), Qt::ToolTipRole).toString(); };
  EXPECT_EQ(hint(1, 1), QStringLiteral("Histórico"));
  EXPECT_EQ(hint(2, 1), QString());
  // A mouse click on the button acts on its row; elsewhere in the cell, or on a row without one, nothing.
  const QRect b = view->cellButtonRect(1, 1);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, b.center());
  const QRect cell = view->visualRect(view->model()->index(0, 1));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 2, cell.center().y()));
  view->clickCellButton(2, 1);
  view->clickCellButton(0, 1);
  EXPECT_EQ(clicked, (QList<int>{10, 30}));
}

TEST_F(DBGrids, FittingMeasuresTheTextsWithoutDrawing) {
  int drawn = 0;  // text columns drawn while fitting (check boxes are fitted by their look)
  view->OnCustomDrawCell = [&](TComponent*, TGridCell& cell) {
    if (cell.Column == 1 || cell.Column == 2)
      ++drawn;
  };
  view->setColumnWidth(1, 5);
  view->setColumnWidth(2, 5);
  view->resizeColumnsToContents();
  EXPECT_EQ(drawn, 0);
  const QFontMetrics fm(view->font());
  for (int col : {1, 2}) {
    int widest = 0;
    for (const QString& t : column(col)) widest = std::max(widest, fm.horizontalAdvance(t));
    EXPECT_GT(view->columnWidth(col), widest) << col;
  }
}

TEST_F(DBGrids, AReopenWithOtherFieldsShowsTheNewFieldsTitlesAndMasks) {
  view->setColumns({{QStringLiteral("TIPO_ROMANEIO")}, {QStringLiteral("POSSUI_TRANSBORDO")}});
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).setDisplayLabel(QStringLiteral("Tipo do romaneio de carga expedida"));
  view->resizeColumnsToContents();
  const int wideTitle = view->columnWidth(0);
  EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tipo do romaneio de carga expedida"));
  EXPECT_EQ(column(0), QStringList({QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("P")}));

  // Other columns in another order: the dataset's fields are made anew, without the label.
  q->close();
  q->sql().setText(QStringLiteral("SELECT POSSUI_TRANSBORDO, TIPO_ROMANEIO, PESO FROM T_ROMANEIO ORDER BY TIPO_ROMANEIO"));
  q->open();
  EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("TIPO_ROMANEIO"));
  EXPECT_EQ(column(0), QStringList({QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("P")}));
  EXPECT_EQ(column(1), QStringList({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
  view->resizeColumnsToContents();
  EXPECT_LT(view->columnWidth(0), wideTitle);

  // Each column's cells through its own field's mask, read one after the other.
  q->fieldByName(QStringLiteral("TIPO_ROMANEIO")).setEditMask(QStringLiteral("(L);0;_"));
  q->fieldByName(QStringLiteral("POSSUI_TRANSBORDO")).setEditMask(QStringLiteral("[9];0;_"));
  QStringList shown;
  for (int r = 0; r < view->rowCount(); ++r)
    shown << view->rowText(r, 0) + view->rowText(r, 1);
  EXPECT_EQ(shown, QStringList({QStringLiteral("(A)[1]"), QStringLiteral("(F)[0]"), QStringLiteral("(P)[0]")}));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
