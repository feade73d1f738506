// A data set closed or freed by its own filter or calculated-field handler while it builds its list
// of visible rows again: the rebuild stops at that row, a close is done once the rebuild is over, and
// a freed data set is not touched again.

#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"

#include <QStringList>
#include <utility>

using namespace zorda::data;

namespace {

// CODIGO (integer) and NOME (string), one row per name.
MemTable* filled(MemTable* t, const QStringList& nomes, bool calculated = false) {
  t->addField(FieldType::Integer, QStringLiteral("CODIGO"));
  t->addField(FieldType::String, QStringLiteral("NOME"), 40);
  if (calculated)
    t->addField(FieldType::String, QStringLiteral("ROTULO"), 60, FieldKind::Calculated);
  t->open();
  for (int i = 0; i < nomes.size(); ++i)
    t->appendRecord({i + 1, nomes.at(i)});
  t->first();
  return t;
}

const QStringList kNomes{QStringLiteral("Ana"), QStringLiteral("Bruno"), QStringLiteral("Carla"), QStringLiteral("Davi")};

enum class Handler { Filter, Calculated };

struct Case {
  Handler handler;
  const char* name;
};

const Case kCases[] = {{Handler::Filter, "filter"}, {Handler::Calculated, "calculated field"}};

// Runs `action` from the chosen handler on the row whose code is 2, and names each row it saw.
void onSecondRow(MemTable& t, Handler h, QStringList& seen, std::function<void(DataSet&)> action) {
  auto visit = [&seen, action](DataSet& d) {
    const int codigo = d.fieldByName(QStringLiteral("CODIGO")).asInteger();
    seen << QString::number(codigo);
    if (codigo == 2)
      action(d);
  };
  if (h == Handler::Filter)
    t.onFilterRecord = [visit](DataSet& d, bool& accept) {
      accept = true;
      visit(d);
    };
  else
    t.onCalcFields = [visit](DataSet& d) { visit(d); };
  // The rows are read for the filter: their calculated fields first.
  t.setFilter(QStringLiteral("CODIGO > 0"));
}

TEST(DataSetRebuild, AHandlerThatClosesItsDataSetStopsTheRebuildAndTheCloseIsDoneAfterIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemTable t;
    filled(&t, kNomes, c.handler == Handler::Calculated);
    QStringList seen, events;
    t.beforeClose = [&](DataSet& d) { events << QStringLiteral("beforeClose %1").arg(d.isActive()); };
    t.afterClose = [&](DataSet& d) { events << QStringLiteral("afterClose %1").arg(d.isActive()); };
    onSecondRow(t, c.handler, seen, [&](DataSet& d) {
      d.close();
      events << QStringLiteral("asked %1").arg(d.isActive());
    });
    t.setFiltered(true);
    EXPECT_EQ(seen, (QStringList{"1", "2"}));
    EXPECT_EQ(events, (QStringList{"asked 1", "beforeClose 1", "afterClose 0"}));
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.recordCount(), 0);
    // Opened again it is a whole data set: the close let go of every row.
    t.onFilterRecord = nullptr;
    t.onCalcFields = nullptr;
    t.open();
    EXPECT_EQ(t.recordCount(), 0);
    t.appendRecord({9, QStringLiteral("Eva")});
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Eva"));
  }
}

TEST(DataSetRebuild, AHandlerThatFreesItsDataSetStopsTheRebuildAndTouchesItNoMore) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto* t = filled(new MemTable, kNomes, c.handler == Handler::Calculated);
    QStringList seen;
    bool freed = false;
    // The handler is the data set's own: nothing of it may run after the delete.
    onSecondRow(*t, c.handler, seen, [&](DataSet& d) {
      freed = true;
      delete &d;
    });
    t->setFiltered(true);
    EXPECT_TRUE(freed);
    EXPECT_EQ(seen, (QStringList{"1", "2"}));
  }
}

TEST(DataSetRebuild, AHandlerThatClosesItsDataSetWhileARowIsPostedEndsThePostClosed) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemTable t;
    filled(&t, kNomes, c.handler == Handler::Calculated);
    t.setFiltered(true);
    QStringList seen;
    bool armed = false;
    onSecondRow(t, c.handler, seen, [&](DataSet& d) {
      if (armed)
        d.close();
    });
    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Alice"));
    armed = true;
    bool afterPost = false;
    t.afterPost = [&](DataSet&) { afterPost = true; };
    t.post();
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(afterPost);
  }
}

TEST(DataSetRebuild, AHandlerThatClosesAndOpensItsDataSetEndsItOpen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemTable t;
    filled(&t, kNomes, c.handler == Handler::Calculated);
    QStringList seen;
    bool once = true;
    int opened = 0;
    t.afterOpen = [&](DataSet&) { ++opened; };
    onSecondRow(t, c.handler, seen, [&](DataSet& d) {
      if (!std::exchange(once, false))
        return;
      d.close();
      d.open();
    });
    t.setFiltered(true);
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(t.state(), DataSetState::Browse);
    EXPECT_EQ(opened, 1);
    // A memory table opens again empty; rows added afterwards are kept as usual.
    t.appendRecord({9, QStringLiteral("Eva")});
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Eva"));
  }
}

TEST(DataSetRebuild, AFilterChangedByAHandlerDuringARebuildGivesTheRowsOfTheNewFilterOnce) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemTable t;
    filled(&t, kNomes, c.handler == Handler::Calculated);
    QStringList seen;
    bool once = true;
    onSecondRow(t, c.handler, seen, [&](DataSet& d) {
      if (std::exchange(once, false))
        d.setFilter(QStringLiteral("CODIGO > 1"));
    });
    t.setFiltered(true);
    QStringList codigos;
    for (t.first(); !t.eof(); t.next())
      codigos << t.fieldByName(QStringLiteral("CODIGO")).asString();
    EXPECT_EQ(codigos, (QStringList{"2", "3", "4"}));
    EXPECT_EQ(t.recordCount(), 3);
  }
}

// A master's handler that lets go of the link to its detail, or of the detail itself, while the
// master's rows are read: the master follows on without either, and a detail kept follows no more.
TEST(DataSetRebuild, AHandlerThatFreesTheLinkOrTheDetailLeavesTheMasterWhole) {
  for (const bool freesDetail : {false, true}) {
    SCOPED_TRACE(freesDetail ? "detail" : "link");
    zorda::data::testing::TempDatabase db;
    auto conn = db.connect();
    conn->execute(QStringLiteral("CREATE TABLE T_PED (ID_PEDIDO NUMBER(10), CLIENTE VARCHAR2(20))"));
    conn->execute(QStringLiteral("CREATE TABLE T_ITEM_PED (ID_PEDIDO NUMBER(10), PRODUTO VARCHAR2(20))"));
    for (const char* sql : {"INSERT INTO T_PED VALUES (1, 'A')", "INSERT INTO T_PED VALUES (2, 'B')",
                            "INSERT INTO T_PED VALUES (3, 'C')", "INSERT INTO T_ITEM_PED VALUES (1, 'Picanha')",
                            "INSERT INTO T_ITEM_PED VALUES (2, 'Alcatra')"})
      conn->execute(QString::fromLatin1(sql));
    Query master(conn.get());
    master.sql().setText(QStringLiteral("SELECT * FROM T_PED ORDER BY ID_PEDIDO"));
    auto source = std::make_unique<DataSource>(&master);
    auto detail = std::make_unique<Query>(conn.get());
    detail->sql().setText(QStringLiteral("SELECT PRODUTO FROM T_ITEM_PED WHERE ID_PEDIDO = :ID_PEDIDO"));
    detail->setDataSource(source.get());
    master.open();
    detail->open();
    ASSERT_EQ(detail->fieldByName(QStringLiteral("PRODUTO")).asString(), QStringLiteral("Picanha"));
    master.onFilterRecord = [&](DataSet& d, bool& accept) {
      accept = d.fieldByName(QStringLiteral("ID_PEDIDO")).asInteger() != 1;
      if (d.fieldByName(QStringLiteral("ID_PEDIDO")).asInteger() == 2) {
        if (freesDetail)
          detail.reset();
        else
          source.reset();
      }
    };
    master.setFiltered(true);
    EXPECT_EQ(master.recordCount(), 2);
    EXPECT_EQ(master.fieldByName(QStringLiteral("CLIENTE")).asString(), QStringLiteral("B"));
    master.next();
    EXPECT_EQ(master.fieldByName(QStringLiteral("CLIENTE")).asString(), QStringLiteral("C"));
    if (!freesDetail) {
      // The detail kept its rows as they were when the link went.
      ASSERT_TRUE(detail->isActive());
      EXPECT_EQ(detail->fieldByName(QStringLiteral("PRODUTO")).asString(), QStringLiteral("Picanha"));
    }
  }
}

// The calculated fields are computed outside a rebuild too: for a grid's cell of another row, on a
// scroll, after a field is set and while a key is searched. A handler that closes its data set there
// leaves it closed and the action returns; one that frees it leaves nothing touched afterwards.
enum class Action { GridCell, Scroll, SetField, Locate, Lookup };

struct ActionCase {
  Action action;
  const char* name;
};

const ActionCase kActions[] = {{Action::GridCell, "grid cell"},
                               {Action::Scroll, "scroll"},
                               {Action::SetField, "field set"},
                               {Action::Locate, "locate"},
                               {Action::Lookup, "lookup"}};

// ROTULO is NOME with a mark; `action` runs from the handler once armed, on the row whose code is 2
// (the one edited, when a field is set).
void arm(MemTable& t, bool& armed, std::function<void(DataSet&)> action) {
  t.onCalcFields = [&armed, action](DataSet& d) {
    d.fieldByName(QStringLiteral("ROTULO")).setValue(d.fieldByName(QStringLiteral("NOME")).asString() + u'!');
    if (armed && d.fieldByName(QStringLiteral("CODIGO")).asInteger() == 2) {
      armed = false;
      action(d);
    }
  };
}

// Runs the action; true when it found what it looked for (a scroll and a field set look for nothing).
bool run(MemTable& t, Action a) {
  switch (a) {
    case Action::GridCell: return t.valueAt(1, t.fieldByName(QStringLiteral("ROTULO")).index()).isValid();
    case Action::Scroll: t.next(); return false;
    case Action::SetField: t.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Beatriz")); return false;
    case Action::Locate: return t.locate(QStringLiteral("ROTULO"), QStringLiteral("Bruno!"));
    case Action::Lookup: return t.lookup(QStringLiteral("ROTULO"), QStringLiteral("Bruno!"), QStringLiteral("CODIGO")).isValid();
  }
  return false;
}

TEST(DataSetRebuild, ACalculatedFieldHandlerThatClosesItsDataSetOutsideARebuildLeavesItClosed) {
  for (const ActionCase& c : kActions) {
    SCOPED_TRACE(c.name);
    MemTable t;
    filled(&t, kNomes, true);
    bool armed = false;
    arm(t, armed, [](DataSet& d) { d.close(); });
    t.first();
    if (c.action == Action::SetField) {
      t.next();
      t.edit();
    }
    bool scrolled = false, closed = false;
    t.afterScroll = [&](DataSet&) { scrolled = true; };
    t.afterClose = [&](DataSet&) { closed = true; };
    armed = true;
    EXPECT_FALSE(run(t, c.action));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.state(), DataSetState::Inactive);
    EXPECT_FALSE(scrolled);
    EXPECT_EQ(t.recordCount(), 0);
    // Nothing is left half open: a post has nothing to post, and the data set opens again whole.
    EXPECT_THROW(t.post(), DataError);
    t.onCalcFields = nullptr;
    t.open();
    t.appendRecord({9, QStringLiteral("Eva")});
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Eva"));
  }
}

TEST(DataSetRebuild, ACalculatedFieldHandlerThatFreesItsDataSetOutsideARebuildTouchesItNoMore) {
  for (const ActionCase& c : kActions) {
    SCOPED_TRACE(c.name);
    auto* t = filled(new MemTable, kNomes, true);
    bool armed = false, freed = false;
    arm(*t, armed, [&](DataSet& d) {
      freed = true;
      delete &d;
    });
    if (c.action == Action::SetField) {
      t->next();
      t->edit();
    }
    armed = true;
    EXPECT_FALSE(run(*t, c.action));
    EXPECT_TRUE(freed);
  }
}

TEST(DataSetRebuild, ACalculatedFieldHandlerThatClosesAndOpensItsDataSetOnAScrollEndsItOpenAndTheScrollReturns) {
  MemTable t;
  filled(&t, kNomes, true);
  bool armed = false;
  arm(t, armed, [](DataSet& d) {
    d.close();
    d.open();
  });
  int opened = 0, scrolled = 0;
  t.afterOpen = [&](DataSet&) { ++opened; };
  t.afterScroll = [&](DataSet&) { ++scrolled; };
  armed = true;
  t.next();
  EXPECT_TRUE(t.isActive());
  EXPECT_EQ(t.state(), DataSetState::Browse);
  EXPECT_EQ(opened, 1);
  // The open told its own events; the scroll that led to it tells none after it.
  EXPECT_EQ(scrolled, 0);
}

}  // namespace
