// A data source passing the dataset's events on to its links while links come and go during them.

#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/tests/testsupport.h"

#include <QStringList>
#include <functional>

using namespace zorda::data;

namespace {

// A link that writes what it hears into a shared log and may act when it hears a record change.
struct Ouvinte : DataLink {
  QString nome;
  QStringList* log = nullptr;
  std::function<void()> aoMudar;
  void recordChanged(Field*) override {
    *log << nome;
    if (aoMudar)
      aoMudar();
  }
};

std::unique_ptr<MemTable> tabela() {
  auto t = std::make_unique<MemTable>();
  t->addField(FieldType::Integer, QStringLiteral("CODIGO"));
  t->open();
  t->appendRecord({1});
  t->first();
  return t;
}

TEST(DataSourceLinks, ALinkDetachedDuringAnEventHearsNoMoreOfItAndTheOthersHearEveryEvent) {
  auto t = tabela();
  DataSource fonte(t.get());
  QStringList log;
  Ouvinte a, b, c, d;
  for (auto [o, n] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}, {&d, "d"}}) {
    o->nome = QString::fromLatin1(n);
    o->log = &log;
    o->setDataSource(&fonte);
  }
  Ouvinte novo;
  novo.nome = QStringLiteral("novo");
  novo.log = &log;
  // a detaches c and itself and attaches a new link; the new one hears from the next event on.
  a.aoMudar = [&] {
    c.setDataSource(nullptr);
    a.setDataSource(nullptr);
    novo.setDataSource(&fonte);
  };
  t->edit();
  t->fieldByName(QStringLiteral("CODIGO")).setValue(2);
  EXPECT_EQ(log, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")}));
  log.clear();
  t->fieldByName(QStringLiteral("CODIGO")).setValue(3);
  EXPECT_EQ(log, (QStringList{QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("novo")}));
  // A link destroyed by another's handler is not called.
  log.clear();
  auto e = std::make_unique<Ouvinte>();
  e->nome = QStringLiteral("e");
  e->log = &log;
  e->setDataSource(&fonte);
  b.aoMudar = [&] { e.reset(); };
  t->fieldByName(QStringLiteral("CODIGO")).setValue(4);
  EXPECT_EQ(log, (QStringList{QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("novo")}));
  b.aoMudar = nullptr;
  log.clear();
  t->fieldByName(QStringLiteral("CODIGO")).setValue(5);
  EXPECT_EQ(log, (QStringList{QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("novo")}));
}

// A source destroyed by a handler while it passes an event on: the links after it hear nothing more,
// every link is left detached, and the dataset goes on without it.
TEST(DataSourceLinks, ASourceDestroyedDuringItsEventStopsPassingItOn) {
  auto t = tabela();
  QStringList log;
  Ouvinte a, b, c;
  for (auto [o, n] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
    o->nome = QString::fromLatin1(n);
    o->log = &log;
  }
  {
    auto fonte = std::make_unique<DataSource>(t.get());
    a.setDataSource(fonte.get());
    b.setDataSource(fonte.get());
    c.setDataSource(fonte.get());
    b.aoMudar = [&] { c.setDataSource(nullptr); };  // a hole in the walk, then the source goes
    a.aoMudar = [&] { fonte.reset(); };
    t->edit();
    t->fieldByName(QStringLiteral("CODIGO")).setValue(2);
    EXPECT_EQ(fonte, nullptr);
  }
  EXPECT_EQ(log, QStringList{QStringLiteral("a")});
  EXPECT_EQ(a.dataSource(), nullptr);
  EXPECT_EQ(b.dataSource(), nullptr);
  EXPECT_EQ(c.dataSource(), nullptr);
  // Its own handler destroys it: no link hears the event.
  log.clear();
  {
    auto fonte = std::make_unique<DataSource>(t.get());
    a.aoMudar = nullptr;
    a.setDataSource(fonte.get());
    b.setDataSource(fonte.get());
    a.aoMudar = [&] { b.setDataSource(nullptr); };
    fonte->onDataChange = [&](DataSource&, Field*) { fonte.reset(); };
    t->fieldByName(QStringLiteral("CODIGO")).setValue(3);
    EXPECT_EQ(fonte, nullptr);
  }
  EXPECT_EQ(log, QStringList{});
  EXPECT_EQ(a.dataSource(), nullptr);
  // Another source made afterwards, perhaps at the same address, passes its events on as any.
  DataSource outra(t.get());
  a.aoMudar = nullptr;
  a.setDataSource(&outra);
  t->fieldByName(QStringLiteral("CODIGO")).setValue(4);
  EXPECT_EQ(log, QStringList{QStringLiteral("a")});
  t->cancel();
}

}  // namespace
