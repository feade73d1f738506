// Grids grouped by columns: group rows with the column's title and value above their rows, nested
// levels, expanding and collapsing, and data rows that are still typed into, ticked and visited in
// displayed order under their group rows.

#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zorda::ui;
using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

class GroupedGrids : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral(
        "CREATE TABLE T_ITEM (ID NUMBER(10), PEDIDO VARCHAR2(30), NOTA VARCHAR2(30), PRODUTO NUMBER(10), "
        "QUANTIDADE NUMBER(15,2), FALTA NUMBER(1))"));
    // Stored out of group order: the grid sorts by the group columns first.
    const char* rows[] = {"(1, '20 - Beta', 'NF 2', 7, 5, 0)", "(2, '10 - Alfa', 'NF 1', 3, 1, 0)",
                          "(3, '10 - Alfa', 'NF 1', 4, 2, 0)", "(4, '10 - Alfa', 'NF 3', 5, 3, 0)"};
    for (const char* r : rows)
      conn->execute(QStringLiteral("INSERT INTO T_ITEM VALUES ") + QLatin1String(r));
    upd.modifySql().setText(
        QStringLiteral("UPDATE T_ITEM SET QUANTIDADE = :QUANTIDADE, FALTA = :FALTA WHERE ID = :OLD_ID"));
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT * FROM T_ITEM ORDER BY ID"));
    q->setUpdateObject(&upd);
    q->open();
    ds.setDataSet(q.get());
    form = create<TForm>(&app);
    view = new TcxGridDBTableView(form, form, QStringLiteral("grdItens"));
    TColumn pedido{QStringLiteral("PEDIDO"), QStringLiteral("Pedido:")};
    pedido.Visible = false;
    pedido.GroupIndex = 0;
    TColumn nota{QStringLiteral("NOTA"), QStringLiteral("NFe")};
    nota.Visible = false;
    nota.GroupIndex = 1;
    TColumn falta{QStringLiteral("FALTA"), QStringLiteral("Em Falta")};
    falta.CheckBox = true;
    TColumn quantidade{QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade")};
    quantidade.Editable = true;
    view->setColumns({nota, pedido, {QStringLiteral("PRODUTO"), QStringLiteral("Produto")}, falta, quantidade});
    view->setDataSource(&ds);
    view->resize(500, 300);
    view->show();
  }
  void TearDown() override { form->Free(); }

  // What the view shows, line by line: a group row's text, or the data row's product.
  QStringList shown() {
    QStringList out;
    for (int l = 0; l < view->model()->rowCount(); ++l)
      out << view->model()->data(view->model()->index(l, 0)).toString() + QStringLiteral("|") +
                 view->model()->data(view->model()->index(l, 1)).toString();
    return out;
  }
  QVariant stored(const char* column, int id) {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT %1 FROM T_ITEM WHERE ID = %2").arg(QLatin1String(column)).arg(id));
    r.open();
    return r.field(0).value();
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

TEST_F(GroupedGrids, GroupRowsReadTitleAndValueAboveTheirRowsExpanded) {
  EXPECT_EQ(view->groupTexts(), (QStringList{QStringLiteral("Pedido: 10 - Alfa"), QStringLiteral("  NFe: NF 1"),
                                             QStringLiteral("  NFe: NF 3"), QStringLiteral("Pedido: 20 - Beta"),
                                             QStringLiteral("  NFe: NF 2")}));
  EXPECT_EQ(shown(), (QStringList{QStringLiteral("- Pedido: 10 - Alfa|"), QStringLiteral("  - NFe: NF 1|"),
                                  QStringLiteral("3|"), QStringLiteral("4|"), QStringLiteral("  - NFe: NF 3|"),
                                  QStringLiteral("5|"), QStringLiteral("- Pedido: 20 - Beta|"),
                                  QStringLiteral("  - NFe: NF 2|"), QStringLiteral("7|")}));
  // The grouped columns are not data columns; the data rows keep their displayed order.
  EXPECT_EQ(view->columnCount(), 3);
  ASSERT_EQ(view->rowCount(), 4);
  QStringList produtos;
  view->forEachRow([&] { produtos << q->fieldByName(QStringLiteral("PRODUTO")).asString(); });
  EXPECT_EQ(produtos, (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("7")}));
  EXPECT_EQ(view->rowText(3, 0), QStringLiteral("7"));
  EXPECT_TRUE(view->isGroupLine(0));
  EXPECT_EQ(view->rowOfLine(2), 0);
  EXPECT_EQ(view->lineOfRow(3), 8);
}

TEST_F(GroupedGrids, CollapsingHidesTheRowsAndFullExpandShowsThemAgain) {
  view->FullCollapse();
  EXPECT_EQ(shown(), (QStringList{QStringLiteral("+ Pedido: 10 - Alfa|"), QStringLiteral("+ Pedido: 20 - Beta|")}));
  EXPECT_EQ(view->rowCount(), 4);  // callers still see every row
  EXPECT_EQ(view->lineOfRow(0), -1);
  EXPECT_EQ(view->rowText(0, 0), QStringLiteral("3"));

  view->setExpanded(1, true);
  EXPECT_EQ(shown(), (QStringList{QStringLiteral("+ Pedido: 10 - Alfa|"), QStringLiteral("- Pedido: 20 - Beta|"),
                                  QStringLiteral("  + NFe: NF 2|")}));
  // A double click on a group row toggles it.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
  EXPECT_TRUE(view->lineExpanded(0));
  EXPECT_EQ(view->model()->rowCount(), 5);

  view->FullExpand();
  EXPECT_EQ(view->model()->rowCount(), 9);
  script.verify();
}

TEST_F(GroupedGrids, DataRowsUnderGroupRowsAreStillTypedTickedAndFollowTheCursor) {
  // Line 5 is product 5 (record ID 4), below two group rows of the first order.
  const QModelIndex quantidade = view->model()->index(5, 2);
  EXPECT_TRUE(view->model()->flags(quantidade) & Qt::ItemIsEditable);
  EXPECT_FALSE(view->model()->flags(view->model()->index(4, 2)) & Qt::ItemIsEditable);  // a group row
  ASSERT_TRUE(view->model()->setData(quantidade, QStringLiteral("8,5"), Qt::EditRole));
  EXPECT_EQ(q->fieldByName(QStringLiteral("ID")).asInteger(), 4);
  EXPECT_DOUBLE_EQ(stored("QUANTIDADE", 4).toDouble(), 8.5);

  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(8, 1)).center());
  EXPECT_EQ(q->fieldByName(QStringLiteral("ID")).asInteger(), 1);
  EXPECT_EQ(stored("FALTA", 1).toInt(), 1);

  // The cursor moved in the dataset shows on the row's line; a group row leaves the dataset alone.
  q->locate(QStringLiteral("ID"), 3);
  EXPECT_EQ(view->currentIndex().row(), 3);
  view->setCurrentIndex(view->model()->index(0, 0));
  EXPECT_EQ(q->fieldByName(QStringLiteral("ID")).asInteger(), 3);
  script.verify();
}

TEST_F(GroupedGrids, GroupFootersSumEachExpandedGroupUnderItsRows) {
  view->setGroupSummaries({{QStringLiteral("QUANTIDADE"), TSummaryKind::skSum, QStringLiteral("0.00")},
                           {QStringLiteral("PRODUTO"), TSummaryKind::skCount, QStringLiteral("0")}});
  // Each group closes with its footer, the inner one first: product count | quantity sum.
  auto lines = [&] {
    QStringList out;
    for (int l = 0; l < view->model()->rowCount(); ++l)
      out << (view->isGroupFooterLine(l) ? QStringLiteral("= ") : QString()) +
                 view->model()->data(view->model()->index(l, 0)).toString() + QStringLiteral("|") +
                 view->model()->data(view->model()->index(l, 2)).toString();
    return out;
  };
  EXPECT_EQ(lines(), (QStringList{QStringLiteral("- Pedido: 10 - Alfa|"), QStringLiteral("  - NFe: NF 1|"),
                                  QStringLiteral("3|1"), QStringLiteral("4|2"), QStringLiteral("= 2|3,00"),
                                  QStringLiteral("  - NFe: NF 3|"), QStringLiteral("5|3"), QStringLiteral("= 1|3,00"),
                                  QStringLiteral("= 3|6,00"), QStringLiteral("- Pedido: 20 - Beta|"),
                                  QStringLiteral("  - NFe: NF 2|"), QStringLiteral("7|5"), QStringLiteral("= 1|5,00"),
                                  QStringLiteral("= 1|5,00")}));
  // Footer lines are neither group rows nor data rows: the group texts and the rows are as before.
  EXPECT_EQ(view->groupTexts().size(), 5);
  EXPECT_FALSE(view->isGroupLine(4));
  EXPECT_EQ(view->rowOfLine(4), -1);
  EXPECT_EQ(view->lineOfRow(2), 6);
  EXPECT_FALSE(view->model()->flags(view->model()->index(4, 2)) & Qt::ItemIsEditable);
  // A collapsed group hides its footer (and its inner groups' footers); its parent's stays.
  view->setExpanded(1, false);
  EXPECT_EQ(lines().mid(0, 6), (QStringList{QStringLiteral("- Pedido: 10 - Alfa|"), QStringLiteral("  + NFe: NF 1|"),
                                            QStringLiteral("  - NFe: NF 3|"), QStringLiteral("5|3"),
                                            QStringLiteral("= 1|3,00"), QStringLiteral("= 3|6,00")}));
  view->FullCollapse();
  EXPECT_EQ(lines(), (QStringList{QStringLiteral("+ Pedido: 10 - Alfa|"), QStringLiteral("+ Pedido: 20 - Beta|")}));
  // A typed value shows in its group's footer.
  view->FullExpand();
  ASSERT_TRUE(view->model()->setData(view->model()->index(11, 2), QStringLiteral("9"), Qt::EditRole));
  EXPECT_EQ(view->groupFooterTextOf(12, QStringLiteral("QUANTIDADE")), QStringLiteral("9,00"));
  EXPECT_EQ(view->groupFooterTextOf(13, QStringLiteral("quantidade")), QStringLiteral("9,00"));
  EXPECT_EQ(view->groupFooterTextOf(11, QStringLiteral("QUANTIDADE")), QString());  // a data row
  script.verify();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
