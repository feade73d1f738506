// Leaving a column and leaving the grid (dbgridexits.h): the column left, a refusal keeping the
// column (and the typed text out of the next one), the exit when the focus goes to another control
// and not when another window comes to the front, keys on the row being added.

#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbgridexits.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zorda::ui;
using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

class GridExits : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral("CREATE TABLE T_CONTA (EMPRESA NUMBER(5), CONTA NUMBER(10), DESCRICAO VARCHAR2(20))"));
    conn->execute(QStringLiteral("INSERT INTO T_CONTA VALUES (1, 2111, 'Fornecedores')"));
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT * FROM T_CONTA"));
    upd.insertSql().setText(QStringLiteral("INSERT INTO T_CONTA (EMPRESA, CONTA) VALUES (:EMPRESA, :CONTA)"));
    q->setUpdateObject(&upd);
    q->open();
    ds.setDataSet(q.get());
    form = create<TForm>(&app);
    grid = new TDBGrid(form, form, QStringLiteral("DBGrid3"));
    TColumn empresa{QStringLiteral("EMPRESA"), QStringLiteral("Empresa")};
    empresa.Editable = true;
    TColumn conta{QStringLiteral("CONTA"), QStringLiteral("Conta")};
    conta.Editable = true;
    grid->setColumns({empresa, conta, readOnlyColumn("DESCRICAO", "Descrição", 100)});
    grid->setDataSource(&ds);
    outro = new TEdit(form, form, QStringLiteral("Edit1"));
    outro->move(0, 220);
    grid->resize(400, 200);
    form->resize(420, 260);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  void TearDown() override { form->Free(); }

  TempDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSql upd;
  std::unique_ptr<Query> q;
  DataSource ds;
  TApplication app{QStringLiteral("Lib")};
  TForm* form = nullptr;
  TDBGrid* grid = nullptr;
  TEdit* outro = nullptr;
};

}  // namespace

TEST_F(GridExits, LeavingAColumnRunsTheEventAndARefusalKeepsTheColumn) {
  QList<int> saidas;
  bool recusa = true;
  setGridExitEvents(grid, {[&](TComponent*, int coluna) {
                             saidas << coluna;
                             if (recusa)
                               grid->setSelectedIndex(coluna);
                           },
                           {}, {}});
  q->append();
  ASSERT_TRUE(grid->setCellText(grid->rowCount(), 0, QStringLiteral("9")));
  // The exit of column 0 refuses: the column stays and the account cell takes nothing.
  EXPECT_FALSE(grid->setCellText(grid->rowCount(), 1, QStringLiteral("2111")));
  EXPECT_EQ(grid->SelectedIndex(), 0);
  EXPECT_TRUE(q->fieldByName(QStringLiteral("CONTA")).isNull());
  EXPECT_EQ(saidas, QList<int>{0}) << "the refusal's own move back runs no exit";
  recusa = false;
  EXPECT_TRUE(grid->setCellText(grid->rowCount(), 1, QStringLiteral("2111")));
  EXPECT_EQ(q->fieldByName(QStringLiteral("CONTA")).asInteger(), 2111);
  EXPECT_EQ(q->state(), DataSetState::Insert);
  grid->setSelectedIndex(2);
  EXPECT_EQ(saidas, (QList<int>{0, 0, 1}));
  q->cancel();
}

TEST_F(GridExits, LeavingTheGridForAnotherControlRunsTheExitOnce) {
  int saidas = 0;
  setGridExitEvents(grid, {{}, [&](TComponent*) { ++saidas; }, {}});
  grid->setFocus();
  ASSERT_TRUE(grid->hasFocus());
  outro->setFocus();
  EXPECT_EQ(saidas, 1);
  // Back to the grid, then the active control set to none.
  grid->setFocus();
  grid->clearFocus();
  EXPECT_EQ(saidas, 2);
  // A grid without the events is left silently, as before.
  auto* outra = new TDBGrid(form, form, QStringLiteral("DBGrid4"));
  outra->setDataSource(&ds);
  outra->show();
  outra->setFocus();
  outro->setFocus();
  EXPECT_EQ(saidas, 2);
}

TEST_F(GridExits, KeysOnTheRowBeingAddedReachTheirEvent) {
  QList<int> colunas;
  setGridExitEvents(grid, {{}, {}, [&](TComponent*, int coluna, int& key) {
                             if (key == VK_F3) {
                               colunas << coluna;
                               key = 0;
                             }
                           }});
  // A data row: not the pending row's event.
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F3);
  EXPECT_TRUE(colunas.isEmpty());
  q->append();
  grid->setSelectedIndex(1);
  QTest::keyClick(grid, Qt::Key_F3);
  EXPECT_EQ(colunas, QList<int>{1});
  q->cancel();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
