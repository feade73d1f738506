// Grids with a detail level and the new-item row: the rows of a second query nested under the master
// row with the same key, opened and closed by the expand button and the "+" / "-" keys, with their own
// titles and footer; and the line after the data rows that starts a new row when the user enters it.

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

class DetailGrids : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral("CREATE TABLE T_PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10), CLIENTE VARCHAR2(30), SELECIONA NUMBER(1))"));
    conn->execute(QStringLiteral(
        "CREATE TABLE T_ITEM (SEQUENCIAL_PEDIDO NUMBER(10), PRODUTO NUMBER(10), NOME VARCHAR2(30), QUANTIDADE NUMBER(15,3))"));
    for (const char* r : {"(30101, 'Beta', 0)", "(30102, 'Alfa', 0)", "(30103, 'Gama', 0)"})
      conn->execute(QStringLiteral("INSERT INTO T_PEDIDO VALUES ") + QLatin1String(r));
    // Order 30102 has no items; the items are one query for every order.
    for (const char* r : {"(30101, 101, 'Picanha', 2)", "(30103, 105, 'Costela', 7.5)", "(30101, 102, 'Alcatra', 1.25)"})
      conn->execute(QStringLiteral("INSERT INTO T_ITEM VALUES ") + QLatin1String(r));
    upd.modifySql().setText(QStringLiteral("UPDATE T_PEDIDO SET SELECIONA = :SELECIONA WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"));
    pedidos = std::make_unique<Query>(conn.get());
    pedidos->sql().setText(QStringLiteral("SELECT * FROM T_PEDIDO ORDER BY SEQUENCIAL_PEDIDO"));
    pedidos->setUpdateObject(&upd);
    pedidos->open();
    itens = std::make_unique<Query>(conn.get());
    itens->sql().setText(QStringLiteral("SELECT * FROM T_ITEM ORDER BY SEQUENCIAL_PEDIDO, PRODUTO"));
    itens->open();
    dsPedidos.setDataSet(pedidos.get());
    dsItens.setDataSet(itens.get());
    form = create<TForm>(&app);
    view = new TcxGridDBBandedTableView(form, form, QStringLiteral("view_Pedido"));
    TColumn marca{QStringLiteral("SELECIONA"), QStringLiteral("Imprime"), 50};
    marca.CheckBox = true;
    view->setColumns({{QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"), 90},
                      {QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), 120},
                      marca});
    view->setDataSource(&dsPedidos);
    TGridDetail d;
    d.DataSource = &dsItens;
    d.MasterKeyFields = {QStringLiteral("SEQUENCIAL_PEDIDO")};
    d.DetailKeyFields = {QStringLiteral("SEQUENCIAL_PEDIDO")};
    d.Columns = {readOnlyColumn("PRODUTO", "Produto", 60), readOnlyColumn("NOME", "Descrição", 100),
                 readOnlyColumn("QUANTIDADE", "Quantidade", 90)};
    d.Columns[2].DisplayFormat = QStringLiteral(",0.000");
    d.FooterSummaries = {{QStringLiteral("QUANTIDADE"), TSummaryKind::skSum, QStringLiteral(",0.000")}};
    view->setDetail(d);
    view->resize(600, 300);
    form->resize(620, 320);
    form->Show();
  }
  void TearDown() override { form->Free(); }

  // What the grid shows, line by line, as its cells read (a check box as its stored value).
  QStringList shown() {
    QStringList out;
    for (int l = 0; l < view->model()->rowCount(); ++l)
      out << view->lineTexts(l).join(QLatin1Char('|'));
    return out;
  }
  void clickButton(int row) {
    const QRect r = view->expandButtonRect(row);
    ASSERT_FALSE(r.isEmpty()) << row;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  }
  void clickLine(int line, int col = 1) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(line, col)).center());
  }

  TempDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSql upd;
  std::unique_ptr<Query> pedidos, itens;
  DataSource dsPedidos, dsItens;
  TApplication app{QStringLiteral("Lib")};
  TForm* form = nullptr;
  TcxGridDBBandedTableView* view = nullptr;
  ScriptedMessages script;
};

TEST_F(DetailGrids, TheExpandButtonShowsTheItemsOfItsOrderUnderItWithTheirTitlesAndFooter) {
  // Collapsed at first; an order without items has no button.
  EXPECT_EQ(shown(), (QStringList{QStringLiteral("30101|Beta|0"), QStringLiteral("30102|Alfa|0"), QStringLiteral("30103|Gama|0")}));
  EXPECT_TRUE(view->masterHasButton(0));
  EXPECT_FALSE(view->masterHasButton(1));
  EXPECT_TRUE(view->expandButtonRect(1).isEmpty());
  clickButton(0);
  EXPECT_EQ(shown(), (QStringList{QStringLiteral("30101|Beta|0"), QString::fromUtf8("Produto|Descrição|Quantidade"),
                                  QStringLiteral("101|Picanha|2,000"), QStringLiteral("102|Alcatra|1,250"), QStringLiteral("||3,250"),
                                  QStringLiteral("30102|Alfa|0"), QStringLiteral("30103|Gama|0")}));
  // The model gives the same texts cell by cell; the master rows are still the only data rows.
  EXPECT_EQ(view->model()->data(view->model()->index(3, 1)).toString(), QStringLiteral("Alcatra"));
  EXPECT_EQ(view->rowCount(), 3);
  EXPECT_EQ(view->rowOfLine(5), 1);
  EXPECT_EQ(view->masterRowOfLine(3), 0);
  EXPECT_FALSE(view->model()->flags(view->model()->index(2, 2)) & Qt::ItemIsEditable);
  // The button of a row further down is where that row now shows; a click on it makes its order the
  // current one, as a click on its cells does.
  QStringList fechados;
  view->OnDetailCollapsed = [&](TComponent*, int row) { fechados << view->rowValue(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toString(); };
  clickButton(2);
  EXPECT_EQ(shown().mid(6), (QStringList{QStringLiteral("30103|Gama|0"), QString::fromUtf8("Produto|Descrição|Quantidade"),
                                         QStringLiteral("105|Costela|7,500"), QStringLiteral("||7,500")}));
  EXPECT_EQ(pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 30103);
  clickButton(0);
  EXPECT_EQ(shown().size(), 6);
  EXPECT_FALSE(view->masterExpanded(0));
  EXPECT_TRUE(view->masterExpanded(2));
  EXPECT_EQ(pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 30101);
  EXPECT_EQ(fechados, QStringList{QStringLiteral("30101")});
  view->collapseDetails();
  EXPECT_EQ(shown().size(), 3);
  EXPECT_EQ(fechados, (QStringList{QStringLiteral("30101"), QStringLiteral("30103")}));
  script.verify();
}

TEST_F(DetailGrids, PlusAndMinusOnTheCurrentRowExpandAndCollapseIt) {
  clickLine(0);
  ASSERT_EQ(pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 30101);
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Plus);
  ASSERT_EQ(shown().size(), 7);
  EXPECT_EQ(shown()[2], QStringLiteral("101|Picanha|2,000"));
  // The current row stays the order's; "-" folds its items away.
  EXPECT_EQ(view->currentIndex().row(), 0);
  QTest::keyClick(view, Qt::Key_Minus);
  EXPECT_EQ(shown().size(), 3);
  // An order without items does not open.
  QTest::keyClick(view, Qt::Key_Down);
  ASSERT_EQ(pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 30102);
  QTest::keyClick(view, Qt::Key_Plus);
  EXPECT_EQ(shown().size(), 3);
  script.verify();
}

TEST_F(DetailGrids, DetailRowsFollowTheirQueryTheirMasterAndTheWholeGridCommands) {
  view->FullExpand();
  EXPECT_EQ(shown().size(), 3 + 4 + 3);
  // A click on an item's line makes it the items' current record, its order the current order; a
  // double click there is not the grid's.
  int duplos = 0;
  view->OnDblClick = [&](TComponent*) { ++duplos; };
  clickLine(view->lineOfRow(2) + 2);
  EXPECT_EQ(itens->fieldByName(QStringLiteral("PRODUTO")).asInteger(), 105);
  EXPECT_EQ(pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 30103);
  EXPECT_EQ(view->currentIndex().row(), view->lineOfRow(2) + 2);
  clickLine(3);
  EXPECT_EQ(itens->fieldByName(QStringLiteral("PRODUTO")).asInteger(), 102);
  EXPECT_EQ(pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 30101);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(3, 1)).center());
  EXPECT_EQ(duplos, 0);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 1)).center());
  EXPECT_EQ(duplos, 1);
  // Sorting the orders carries their items with them.
  view->sortBy(1, TSortOrder::soAscending);  // Alfa, Beta, Gama
  EXPECT_EQ(shown().mid(0, 3), (QStringList{QStringLiteral("30102|Alfa|0"), QStringLiteral("30101|Beta|0"),
                                            QString::fromUtf8("Produto|Descrição|Quantidade")}));
  // Items loaded again for the listed orders: the lines follow, expanded orders stay expanded.
  conn->execute(QStringLiteral("INSERT INTO T_ITEM VALUES (30102, 110, 'Fraldinha', 3)"));
  itens->close();
  itens->open();
  EXPECT_TRUE(view->masterHasButton(0));
  EXPECT_FALSE(view->masterExpanded(0));
  clickButton(0);
  EXPECT_EQ(shown().mid(0, 4), (QStringList{QStringLiteral("30102|Alfa|0"), QString::fromUtf8("Produto|Descrição|Quantidade"),
                                            QStringLiteral("110|Fraldinha|3,000"), QStringLiteral("||3,000")}));
  // The check box of a master row still posts at once under the detail lines.
  const int linha = view->lineOfRow(2);
  clickLine(linha, 2);
  EXPECT_EQ(pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 30103);
  EXPECT_EQ(pedidos->fieldByName(QStringLiteral("SELECIONA")).asInteger(), 1);
  QStringList visitados;
  view->forEachRow([&] { visitados << pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString(); });
  EXPECT_EQ(visitados, (QStringList{QStringLiteral("30102"), QStringLiteral("30101"), QStringLiteral("30103")}));
  view->FullCollapse();
  EXPECT_EQ(shown().size(), 3);
  // Closing the items leaves the orders without buttons.
  itens->close();
  EXPECT_FALSE(view->masterHasButton(0));
  script.verify();
}

// Master keys that are not small whole numbers (a fraction, a whole number past 15 digits, a negative)
// find their own details, and an expanded row stays expanded when a posted tick refreshes the lines.
TEST_F(DetailGrids, KeysOfAnyNumberFindTheirDetailsAndStayExpandedAcrossAPostedTick) {
  conn->execute(QStringLiteral("CREATE TABLE T_LOTE (CHAVE NUMBER(22,2), NOME VARCHAR2(20), SELECIONA NUMBER(1))"));
  conn->execute(QStringLiteral("CREATE TABLE T_LOTE_ITEM (CHAVE NUMBER(22,2), NOME VARCHAR2(20))"));
  for (const char* r : {"(12.5, 'Meio', 0)", "(4503599627370497, 'Grande', 0)", "(-7, 'Negativo', 0)", "(12, 'Doze', 0)"})
    conn->execute(QStringLiteral("INSERT INTO T_LOTE VALUES ") + QLatin1String(r));
  for (const char* r : {"(12.5, 'M1')", "(4503599627370497, 'G1')", "(-7, 'N1')", "(12, 'D1')", "(12.5, 'M2')"})
    conn->execute(QStringLiteral("INSERT INTO T_LOTE_ITEM VALUES ") + QLatin1String(r));
  UpdateSql u;
  u.modifySql().setText(QStringLiteral("UPDATE T_LOTE SET SELECIONA = :SELECIONA WHERE CHAVE = :OLD_CHAVE"));
  Query lotes(conn.get()), itensLote(conn.get());
  lotes.sql().setText(QStringLiteral("SELECT * FROM T_LOTE ORDER BY NOME"));
  lotes.setUpdateObject(&u);
  lotes.open();
  itensLote.sql().setText(QStringLiteral("SELECT * FROM T_LOTE_ITEM ORDER BY NOME"));
  itensLote.open();
  DataSource dsLotes, dsItensLote;
  dsLotes.setDataSet(&lotes);
  dsItensLote.setDataSet(&itensLote);
  auto* grade = new TcxGridDBBandedTableView(form, form, QStringLiteral("view_Lote"));
  TColumn marca{QStringLiteral("SELECIONA"), QStringLiteral("Marca"), 50};
  marca.CheckBox = true;
  grade->setColumns({{QStringLiteral("NOME"), QStringLiteral("Lote"), 120}, marca});
  grade->setDataSource(&dsLotes);
  TGridDetail d;
  d.DataSource = &dsItensLote;
  d.MasterKeyFields = {QStringLiteral("CHAVE")};
  d.DetailKeyFields = {QStringLiteral("CHAVE")};
  d.Columns = {readOnlyColumn("NOME", "Item", 80)};
  grade->setDetail(d);
  grade->resize(400, 400);
  grade->show();
  const auto linhas = [&] {
    QStringList out;
    for (int l = 0; l < grade->model()->rowCount(); ++l)
      out << grade->lineTexts(l).join(QLatin1Char('|'));
    return out;
  };
  // Doze, Grande, Meio, Negativo.
  ASSERT_EQ(linhas(), (QStringList{QStringLiteral("Doze|0"), QStringLiteral("Grande|0"), QStringLiteral("Meio|0"),
                                   QStringLiteral("Negativo|0")}));
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(grade->detailCount(r), r == 2 ? 2 : 1) << r;
  grade->setMasterExpanded(1, true);
  grade->setMasterExpanded(2, true);
  const QStringList abertas{QStringLiteral("Doze|0"),   QStringLiteral("Grande|0"), QStringLiteral("Item"),
                            QStringLiteral("G1"),       QStringLiteral("Meio|0"),   QStringLiteral("Item"),
                            QStringLiteral("M1"),       QStringLiteral("M2"),       QStringLiteral("Negativo|0")};
  EXPECT_EQ(linhas(), abertas);
  // A tick posted on the first row refreshes the lines in place.
  lotes.first();
  lotes.edit();
  lotes.fieldByName(QStringLiteral("SELECIONA")).setAsInteger(1);
  lotes.post();
  QStringList marcadas = abertas;
  marcadas[0] = QStringLiteral("Doze|1");
  EXPECT_EQ(linhas(), marcadas);
  EXPECT_TRUE(grade->masterExpanded(1));
  EXPECT_FALSE(grade->masterExpanded(3));
  grade->collapseDetails();
  EXPECT_EQ(linhas().size(), 4);
  script.verify();
}

TEST_F(DetailGrids, TheNewItemRowStartsARowWhenTheUserEntersIt) {
  conn->execute(QStringLiteral("CREATE TABLE T_LIB (CODIGO NUMBER(10), PRECO NUMBER(15,2))"));
  conn->execute(QStringLiteral("INSERT INTO T_LIB VALUES (1, 10)"));
  UpdateSql u;
  u.insertSql().setText(QStringLiteral("INSERT INTO T_LIB (CODIGO, PRECO) VALUES (:CODIGO, :PRECO)"));
  Query lib(conn.get());
  lib.sql().setText(QStringLiteral("SELECT * FROM T_LIB ORDER BY CODIGO"));
  lib.setUpdateObject(&u);
  lib.open();
  DataSource dsLib(&lib);
  auto* grade = new TcxGridDBTableView(form, form, QStringLiteral("DTVProduto"));
  TColumn codigo{QStringLiteral("CODIGO"), QString::fromUtf8("Código"), 80};
  codigo.Editable = true;
  TColumn preco{QStringLiteral("PRECO"), QString::fromUtf8("Preço"), 80};
  preco.Editable = true;
  grade->setColumns({codigo, preco});
  grade->NewItemRow = true;
  grade->setDataSource(&dsLib);
  grade->resize(300, 200);
  grade->show();
  int afterInsert = 0;
  lib.afterInsert = [&](DataSet& d) {
    ++afterInsert;
    d.fieldByName(QStringLiteral("PRECO")).setValue(0);
  };
  // Always there while no row is added, after the data rows.
  ASSERT_EQ(grade->model()->rowCount(), 2);
  EXPECT_EQ(grade->newItemLine(), 1);
  EXPECT_EQ(grade->lineTexts(1), QStringList{QStringLiteral("Clique aqui para incluir um novo registro")});
  EXPECT_EQ(grade->rowCount(), 1);
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(1, 0)).center());
  ASSERT_EQ(lib.state(), DataSetState::Insert);
  EXPECT_EQ(afterInsert, 1);
  EXPECT_EQ(grade->newItemLine(), -1);
  EXPECT_EQ(grade->pendingLine(), 1);
  EXPECT_EQ(grade->currentIndex().row(), 1);
  ASSERT_TRUE(grade->setCellText(grade->rowCount(), 0, QStringLiteral("2")));
  ASSERT_TRUE(grade->setCellText(grade->rowCount(), 1, QStringLiteral("12,5")));
  EXPECT_EQ(grade->lineTexts(1), (QStringList{QStringLiteral("2"), QStringLiteral("12,5")}));
  // Moving up posts it; the new-item row comes back under it, and the keyboard reaches it too.
  grade->setFocus();
  QTest::keyClick(grade, Qt::Key_Up);
  ASSERT_EQ(lib.state(), DataSetState::Browse);
  Query n(conn.get());
  n.sql().setText(QStringLiteral("SELECT COUNT(*) FROM T_LIB WHERE CODIGO = 2 AND PRECO = 12.5"));
  n.open();
  EXPECT_EQ(n.field(0).asInteger(), 1);
  EXPECT_EQ(grade->newItemLine(), 2);
  QTest::keyClick(grade, Qt::Key_Down);
  QTest::keyClick(grade, Qt::Key_Down);
  EXPECT_EQ(lib.state(), DataSetState::Insert);
  EXPECT_EQ(afterInsert, 2);
  // A row being changed whose save is refused: entering the new-item row starts nothing, the row
  // stays in edit with the value typed and the current line goes back to it.
  lib.cancel();
  lib.beforePost = [](DataSet& d) {
    if (d.fieldByName(QStringLiteral("PRECO")).asCurrency() == Currency::fromInteger(0))
      throw EAbort();
  };
  EXPECT_THROW(grade->setCellText(0, 1, QStringLiteral("0")), EAbort);
  ASSERT_EQ(lib.state(), DataSetState::Edit);
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(grade->newItemLine(), 0)).center());
  EXPECT_EQ(lib.state(), DataSetState::Edit);
  EXPECT_EQ(lib.recNo(), 1);
  EXPECT_EQ(grade->currentIndex().row(), 0);
  EXPECT_EQ(grade->newItemLine(), 2);
  lib.cancel();
  lib.beforePost = nullptr;
  // A read-only grid's new-item row starts nothing.
  grade->ReadOnly = true;
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(grade->newItemLine(), 0)).center());
  EXPECT_EQ(lib.state(), DataSetState::Browse);
  script.verify();
}

// Footer sums of money and fixed-decimal columns are the exact sums of the decimals the rows hold,
// under each expanded order and in the grid's own footer: 1 000 rows of 0,01 make 10,00, of 1,13
// make 1.130,00, and of 987.654.321,07 make 987.654.321.070,00 (the binary sum reads 069,98); an
// average is cut once to the places shown. A column with a value of more places keeps its plain sum.
TEST_F(DetailGrids, FooterSumsOfMoneyAreExactDecimals) {
  conn->execute(QStringLiteral("CREATE TABLE T_GRUPO (GRUPO NUMBER(10), NOME VARCHAR2(30), VALOR NUMBER(15,2))"));
  conn->execute(QStringLiteral("CREATE TABLE T_VALOR (GRUPO NUMBER(10), VALOR NUMBER(15,2), PESO NUMBER(15,6))"));
  struct Caso {
    int grupo;
    const char* valor;
    int linhas;
    const char* soma;
  };
  const Caso casos[] = {{1, "0.01", 1000, "10,00"},
                        {2, "1.13", 1000, "1.130,00"},
                        {3, "987654321.07", 1000, "987.654.321.070,00"},
                        {4, "0.1", 1, "0,30"}};
  for (const Caso& c : casos) {
    conn->execute(QStringLiteral("INSERT INTO T_GRUPO VALUES (%1, 'G%1', %2)").arg(c.grupo).arg(QLatin1String(c.valor)));
    for (int i = 0; i < c.linhas; ++i)
      conn->execute(QStringLiteral("INSERT INTO T_VALOR VALUES (%1, %2, 1)").arg(c.grupo).arg(QLatin1String(c.valor)));
  }
  conn->execute(QStringLiteral("INSERT INTO T_VALOR VALUES (4, 0.2, 0.123456)"));
  Query grupos(conn.get());
  grupos.sql().setText(QStringLiteral("SELECT * FROM T_GRUPO ORDER BY GRUPO"));
  grupos.open();
  Query valores(conn.get());
  valores.sql().setText(QStringLiteral("SELECT * FROM T_VALOR ORDER BY GRUPO"));
  valores.open();
  DataSource dsGrupos(&grupos), dsValores(&valores);
  auto* grade = new TcxGridDBTableView(form, form, QStringLiteral("view_Grupo"));
  grade->setColumns({readOnlyColumn("GRUPO", "Grupo", 60), readOnlyColumn("NOME", "Nome", 80), readOnlyColumn("VALOR", "Valor", 120)});
  grade->setDataSource(&dsGrupos);
  grade->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  TGridDetail d;
  d.DataSource = &dsValores;
  d.MasterKeyFields = {QStringLiteral("GRUPO")};
  d.DetailKeyFields = {QStringLiteral("GRUPO")};
  d.Columns = {readOnlyColumn("VALOR", "Total", 160), readOnlyColumn("PESO", "Peso", 100)};
  d.FooterSummaries = {{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                       {QStringLiteral("PESO"), TSummaryKind::skSum, QStringLiteral(",0.000000")}};
  grade->setDetail(d);
  grade->resize(500, 400);
  grade->show();
  QApplication::processEvents();
  for (int r = 0; r < grade->rowCount(); ++r) {
    SCOPED_TRACE(r);
    const Caso& c = casos[r];
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->expandButtonRect(r).center());
    ASSERT_TRUE(grade->masterExpanded(r));
    // The footer closes the order's detail lines: title, rows, footer.
    const int rodape = grade->lineOfRow(r) + grade->detailCount(r) + 2;
    ASSERT_TRUE(grade->isDetailLine(rodape));
    EXPECT_EQ(grade->lineTexts(rodape).value(0), QLatin1String(c.soma));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->expandButtonRect(r).center());
  }
  // The peso column holds 0,123456: its sum stays the plain one.
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->expandButtonRect(3).center());
  EXPECT_EQ(grade->lineTexts(grade->lineOfRow(3) + 4).value(1), QStringLiteral("1,123456"));
  EXPECT_EQ(grade->footerTextOf(QStringLiteral("VALOR")), QStringLiteral("987.654.322,31"));

  // The grid's own footer over all the rows, and an average of three cents cut once to two places.
  auto* todos = new TcxGridDBTableView(form, form, QStringLiteral("view_Valor"));
  todos->setColumns({readOnlyColumn("GRUPO", "Grupo", 60), readOnlyColumn("VALOR", "Valor", 160)});
  todos->setDataSource(&dsValores);
  todos->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                             {QStringLiteral("GRUPO"), TSummaryKind::skCount, QStringLiteral(",0")}});
  EXPECT_EQ(todos->footerText(0), QStringLiteral("987.654.322.210,30"));
  EXPECT_EQ(todos->footerText(1), QStringLiteral("3.002"));
  Query tres(conn.get());
  tres.sql().setText(QStringLiteral("SELECT 0.005 V FROM DUAL UNION ALL SELECT 0.005 FROM DUAL UNION ALL SELECT 0.005 FROM DUAL"));
  tres.open();
  DataSource dsTres(&tres);
  auto* media = new TcxGridDBTableView(form, form, QStringLiteral("view_Media"));
  media->setDataSource(&dsTres);
  media->setFooterSummaries({{QStringLiteral("V"), TSummaryKind::skAverage, QStringLiteral(",0.00")},
                             {QStringLiteral("V"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  EXPECT_EQ(media->footerText(0), QStringLiteral("0,01"));
  EXPECT_EQ(media->footerText(1), QStringLiteral("0,02"));
}

// With no order open, a refresh of the orders keeps their lines and the items' index by order while
// the items tell no change: an item moved to another order (being edited, then posted), one added
// while the items' controls are disabled and the items read again each show at the next refresh.
TEST_F(DetailGrids, TheItemsIndexFollowsEveryChangeOfTheItemsAcrossRefreshesOfTheOrders) {
  itens->setCachedUpdates(true);
  const auto marca = [&](int row) { clickLine(view->lineOfRow(row), 2); };
  marca(1);
  ASSERT_EQ(pedidos->fieldByName(QStringLiteral("SELECIONA")).asInteger(), 1);
  EXPECT_TRUE(view->masterHasButton(0));
  EXPECT_FALSE(view->masterHasButton(1));
  EXPECT_TRUE(view->masterHasButton(2));
  // Costela (order 30103) moves to order 30102, first only in the edited record.
  ASSERT_TRUE(itens->locate(QStringLiteral("PRODUTO"), 105));
  itens->edit();
  marca(0);  // the orders refreshed while the item is open, before its order changes
  EXPECT_FALSE(view->masterHasButton(1));
  EXPECT_TRUE(view->masterHasButton(2));
  itens->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(30102);
  marca(0);
  EXPECT_TRUE(view->masterHasButton(1));
  EXPECT_FALSE(view->masterHasButton(2));
  itens->post();
  marca(0);
  EXPECT_TRUE(view->masterHasButton(1));
  EXPECT_FALSE(view->masterHasButton(2));
  clickButton(1);
  EXPECT_EQ(shown().mid(1, 4), (QStringList{QStringLiteral("30102|Alfa|1"), QString::fromUtf8("Produto|Descrição|Quantidade"),
                                            QStringLiteral("105|Costela|7,500"), QStringLiteral("||7,500")}));
  clickButton(1);
  ASSERT_EQ(shown().size(), 3);
  // An item of order 30103 added while the items' controls are disabled.
  itens->disableControls();
  itens->append();
  itens->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(30103);
  itens->fieldByName(QStringLiteral("PRODUTO")).setValue(106);
  itens->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Acém"));
  itens->fieldByName(QStringLiteral("QUANTIDADE")).setValue(4);
  itens->post();
  marca(1);
  EXPECT_TRUE(view->masterHasButton(2));
  itens->enableControls();
  marca(1);
  EXPECT_TRUE(view->masterHasButton(2));
  clickButton(2);
  EXPECT_EQ(shown().mid(2), (QStringList{QStringLiteral("30103|Gama|0"), QString::fromUtf8("Produto|Descrição|Quantidade"),
                                         QString::fromUtf8("106|Acém|4,000"), QStringLiteral("||4,000")}));
  clickButton(2);
  // The items read again from the table (the cached changes dropped): Costela is back under 30103.
  itens->cancelUpdates();
  itens->close();
  itens->open();
  marca(1);
  EXPECT_FALSE(view->masterHasButton(1));
  EXPECT_TRUE(view->masterHasButton(2));
  script.verify();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
