// Master-detail through a data source, and the data source's own events.

#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

class MasterDetail : public ::testing::Test {
 protected:
  // Order 1 has two items, order 2 has one and order 3 has none, so the product list alone tells
  // which order the detail is on. The detail's parameter has the same name as the master's key
  // field, and that is how it gets its value; the master is opened first so that a current row
  // exists when the detail opens.
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral("CREATE TABLE T_PED (ID_PEDIDO NUMBER(10), CLIENTE VARCHAR2(20))"));
    conn->execute(QStringLiteral("CREATE TABLE T_ITEM_PED (ID_PEDIDO NUMBER(10), PRODUTO VARCHAR2(20))"));
    conn->execute(QStringLiteral("INSERT INTO T_PED VALUES (1, 'A')"));
    conn->execute(QStringLiteral("INSERT INTO T_PED VALUES (2, 'B')"));
    conn->execute(QStringLiteral("INSERT INTO T_PED VALUES (3, 'C')"));
    conn->execute(QStringLiteral("INSERT INTO T_ITEM_PED VALUES (1, 'Picanha')"));
    conn->execute(QStringLiteral("INSERT INTO T_ITEM_PED VALUES (1, 'Costela')"));
    conn->execute(QStringLiteral("INSERT INTO T_ITEM_PED VALUES (2, 'Alcatra')"));
    master = std::make_unique<Query>(conn.get());
    master->sql().setText(QStringLiteral("SELECT * FROM T_PED ORDER BY ID_PEDIDO"));
    master->setCachedUpdates(true);
    source = std::make_unique<DataSource>(master.get());
    detail = std::make_unique<Query>(conn.get());
    detail->sql().setText(QStringLiteral("SELECT PRODUTO FROM T_ITEM_PED WHERE ID_PEDIDO = :ID_PEDIDO ORDER BY PRODUTO"));
    detail->setDataSource(source.get());
    master->open();
    detail->open();
  }
  // Reads the rows by number, so the check doesn't have to scroll the detail.
  QStringList products() {
    QStringList out;
    for (int i = 0; i < detail->recordCount(); ++i)
      out << detail->valueAt(i, 0).toString();
    return out;
  }
  // Members are destroyed in reverse order: detail, source, master, connection, then the database.
  // Each one uses something declared above it, so keep this order.
  TempDatabase db;
  std::unique_ptr<Connection> conn;
  std::unique_ptr<Query> master;
  std::unique_ptr<DataSource> source;
  std::unique_ptr<Query> detail;
};

}  // namespace

TEST_F(MasterDetail, DetailFollowsTheMastersScrolls) {
  struct Step {
    std::function<void(Query&)> move;
    QStringList expected;
  };
  // The steps build on one another: orders 1, 2, 3, back to 1 by locate, then last on 3. The
  // appended row has no key yet, so its detail is empty.
  const std::vector<Step> steps = {
      {[](Query&) {}, {"Costela", "Picanha"}},
      {[](Query& m) { m.next(); }, {"Alcatra"}},
      {[](Query& m) { m.next(); }, {}},
      {[](Query& m) { m.locate(QStringLiteral("CLIENTE"), QStringLiteral("A")); }, {"Costela", "Picanha"}},
      {[](Query& m) { m.last(); }, {}},
      {[](Query& m) { m.append(); }, {}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].move(*master);
    EXPECT_EQ(products(), steps[i].expected) << "step " << i;
  }
}

TEST_F(MasterDetail, ExplicitParameterIsNotOverwrittenAndDisabledControlsDelayTheReopen) {
  // The master ends on order 3, which has no items, so seeing Alcatra proves the assigned 2
  // stayed.
  detail->paramByName(QStringLiteral("ID_PEDIDO")).setValue(2);
  master->next();
  master->next();
  EXPECT_EQ(products(), QStringList{"Alcatra"});
  detail->close();
  // A second query with no assigned value, so it follows the master again. It starts on order 1
  // with two rows and must still show two after the scroll, until enabling the controls brings
  // order 2's single row.
  Query other(conn.get());
  other.sql().setText(detail->sql().text());
  other.setDataSource(source.get());
  master->first();
  other.open();
  master->disableControls();
  master->next();
  EXPECT_EQ(other.recordCount(), 2) << "no reopen while the master's controls are disabled";
  master->enableControls();
  EXPECT_EQ(other.recordCount(), 1);
}

TEST(DataSourceEvents, DataChangeStateChangeAndUpdateData) {
  MemTable t;
  t.addField(FieldType::String, QStringLiteral("NOME"), 10);
  t.open();
  t.appendRecord({QStringLiteral("a")});
  DataSource ds(&t);
  QStringList log;
  // A null field means the change concerns the record as a whole, not one field.
  ds.onDataChange = [&](DataSource&, Field* f) { log << (f ? QStringLiteral("data:") + f->fieldName() : QStringLiteral("data")); };
  ds.onStateChange = [&](DataSource& s) { log << QStringLiteral("state:%1").arg(int(s.state())); };
  ds.onUpdateData = [&](DataSource&) { log << QStringLiteral("update"); };
  ds.edit();  // autoEdit
  t.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("b"));
  t.post();
  // The post asks for pending data first, while the table is still in edit, then reports the new
  // state and last the record change. Controls that write their text in onUpdateData depend on
  // that order.
  EXPECT_EQ(log, (QStringList{"state:2", "data:NOME", "update", "state:1", "data"}));
  // With autoEdit off, the data source's edit leaves the table browsing.
  ds.setAutoEdit(false);
  ds.edit();
  EXPECT_EQ(t.state(), DataSetState::Browse);
}

// The master's key set by a routine with the controls disabled: enabling them opens the detail again
// with the new key; set with the controls enabled, the detail follows it at the post.
TEST_F(MasterDetail, TheMastersKeySetByARoutineReopensTheDetail) {
  master->edit();
  master->disableControls();
  // The row is the same but its key goes from 1 to 2. The detail must keep order 1's products
  // until the controls are enabled, even though the master hasn't been posted.
  master->fieldByName(QStringLiteral("ID_PEDIDO")).setValue(2);
  EXPECT_EQ(products(), (QStringList{"Costela", "Picanha"}));
  master->enableControls();
  EXPECT_EQ(products(), QStringList{"Alcatra"});
  // Still in the same edit, now with the controls enabled; the detail is checked after the post.
  master->fieldByName(QStringLiteral("ID_PEDIDO")).setValue(1);
  master->post();
  EXPECT_EQ(products(), (QStringList{"Costela", "Picanha"}));
}
