// A data set closed or freed by its own filter or calculated-field handler while it builds its list
// of visible rows again: the rebuild stops at that row, a close is done once the rebuild is over, and
// a freed data set is not touched again.

#include "platform/data/memtable.h"
#include "platform/data/tests/testsupport.h"

#include <QStringList>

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

}  // namespace
