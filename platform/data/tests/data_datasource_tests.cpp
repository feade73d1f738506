// A data source passing the dataset's events on to its links while links come and go during them.

#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/tests/testsupport.h"

#include <QStringList>
#include <functional>
#include <tuple>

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

namespace {

// A link that shows one field (empty: every field) and writes what it hears.
struct Campo : DataLink {
  QString nome;
  QString campo;
  bool soCampos = true;
  QStringList* log = nullptr;
  std::function<void()> aoMudar;
  QString linkedField() const override { return campo; }
  void mudaCampo(const QString& c) {
    campo = c;
    linkedFieldChanged();
  }
  bool showsFieldsOnly() const override { return soCampos; }
  void recordChanged(Field* f) override {
    *log << nome + QLatin1Char(':') + (f ? f->fieldName() : QStringLiteral("-"));
    if (aoMudar)
      aoMudar();
  }
  void dataSetChanged() override { *log << nome + QStringLiteral(":tudo"); }
};

std::unique_ptr<MemTable> tabelaDeTres() {
  auto t = std::make_unique<MemTable>();
  t->addField(FieldType::Integer, QStringLiteral("CODIGO"));
  t->addField(FieldType::String, QStringLiteral("NOME"), 20);
  t->addField(FieldType::Float, QStringLiteral("PESO"));
  t->open();
  t->appendRecord({1, QStringLiteral("Boi"), 450.0});
  t->first();
  return t;
}

}  // namespace

// A field's change reaches the links of that field, in any case of its name, and the links of every
// field, in the order they were attached, also when a link changes its field or comes and goes.
TEST(DataSourceLinks, AFieldsChangeReachesOnlyItsLinksAndThoseOfEveryField) {
  auto t = tabelaDeTres();
  DataSource fonte(t.get());
  QStringList log;
  Campo nome, grade, peso, codigo;
  for (auto [o, n, c] : {std::tuple{&nome, "nome", "nome"}, {&grade, "grade", ""}, {&peso, "peso", "PESO"}, {&codigo, "codigo", "CODIGO"}}) {
    o->nome = QString::fromLatin1(n);
    o->campo = QString::fromLatin1(c);
    o->log = &log;
    o->setDataSource(&fonte);
  }
  t->edit();
  t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Vaca"));
  t->fieldByName(QStringLiteral("PESO")).setAsFloat(380);
  EXPECT_EQ(log, (QStringList{QStringLiteral("nome:NOME"), QStringLiteral("grade:NOME"), QStringLiteral("grade:PESO"),
                              QStringLiteral("peso:PESO")}));
  // The weight's link now shows the name; the name's link, detached and attached again, comes last.
  log.clear();
  peso.mudaCampo(QStringLiteral("NOME"));
  nome.setDataSource(nullptr);
  nome.setDataSource(&fonte);
  t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Novilha"));
  t->fieldByName(QStringLiteral("PESO")).setAsFloat(300);
  EXPECT_EQ(log, (QStringList{QStringLiteral("grade:NOME"), QStringLiteral("peso:NOME"), QStringLiteral("nome:NOME"),
                              QStringLiteral("grade:PESO")}));
  // A link that detaches another of the same field during the change: the other hears nothing of it.
  log.clear();
  grade.aoMudar = [&] { codigo.setDataSource(nullptr); };
  t->fieldByName(QStringLiteral("CODIGO")).setValue(2);
  EXPECT_EQ(log, QStringList{QStringLiteral("grade:CODIGO")});
  grade.aoMudar = nullptr;
  t->cancel();
}

// Enabled again after a routine set only fields of the record: the source's handler hears one change
// of the data set, each field link its own fields' changes once, a link of every field that shows
// fields only each changed field, the others the data set's change; after anything else, all hear it.
TEST(DataSourceLinks, EnablingAfterOnlyFieldChangesTellsEachLinkWhatChangedOnce) {
  auto t = tabelaDeTres();
  DataSource fonte(t.get());
  QStringList log;
  Campo nome, grade, detalhe, peso;
  detalhe.soCampos = false;
  for (auto [o, n, c] : {std::tuple{&nome, "nome", "NOME"}, {&grade, "grade", ""}, {&detalhe, "detalhe", ""}, {&peso, "peso", "PESO"}}) {
    o->nome = QString::fromLatin1(n);
    o->campo = QString::fromLatin1(c);
    o->log = &log;
    o->setDataSource(&fonte);
  }
  int avisos = 0;
  fonte.onDataChange = [&](DataSource&, Field* f) {
    log << (f ? QStringLiteral("fonte:") + f->fieldName() : QStringLiteral("fonte:tudo"));
    ++avisos;
  };
  t->edit();
  log.clear();
  t->disableControls();
  t->disableControls();
  t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Vaca"));
  t->fieldByName(QStringLiteral("CODIGO")).setValue(7);
  t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Novilha"));
  t->enableControls();
  EXPECT_EQ(log, QStringList{});
  t->enableControls();
  EXPECT_EQ(log, (QStringList{QStringLiteral("fonte:tudo"), QStringLiteral("nome:NOME"), QStringLiteral("grade:NOME"),
                              QStringLiteral("grade:CODIGO"), QStringLiteral("detalhe:tudo")}));
  EXPECT_EQ(avisos, 1);
  log.clear();
  t->disableControls();
  t->fieldByName(QStringLiteral("PESO")).setAsFloat(1);
  t->post();
  t->enableControls();
  EXPECT_EQ(log, (QStringList{QStringLiteral("fonte:tudo"), QStringLiteral("nome:tudo"), QStringLiteral("grade:tudo"),
                              QStringLiteral("detalhe:tudo"), QStringLiteral("peso:tudo")}));
  fonte.onDataChange = nullptr;
}

// One source's handler destroys another source of the same data set, and a link destroys a link that
// would hear the change after it: the rest of the event passes on to what is still there, in a field's
// change and when the controls are enabled again after a routine set fields.
TEST(DataSourceLinks, ASourceOrLinkDestroyedByAnotherDuringAFieldsChangeHearsNothingMore) {
  auto t = tabelaDeTres();
  QStringList log;
  auto primeira = std::make_unique<DataSource>(t.get());
  auto segunda = std::make_unique<DataSource>(t.get());
  auto nome = std::make_unique<Campo>();
  auto grade = std::make_unique<Campo>();
  auto peso = std::make_unique<Campo>();
  for (auto [o, n, c] : {std::tuple{nome.get(), "nome", "NOME"}, {grade.get(), "grade", ""}, {peso.get(), "peso", "NOME"}}) {
    o->nome = QString::fromLatin1(n);
    o->campo = QString::fromLatin1(c);
    o->log = &log;
    o->setDataSource(segunda.get());
  }
  nome->aoMudar = [&] { peso.reset(); };
  bool destroi = false;
  primeira->onDataChange = [&](DataSource&, Field*) {
    if (destroi)
      segunda.reset();
  };
  t->edit();
  t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Vaca"));
  EXPECT_EQ(log, (QStringList{QStringLiteral("nome:NOME"), QStringLiteral("grade:NOME")}));
  EXPECT_NE(segunda, nullptr);
  // The second change: the first source's handler destroys the second before it hears anything.
  log.clear();
  destroi = true;
  t->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Novilha"));
  EXPECT_EQ(segunda, nullptr);
  EXPECT_EQ(log, QStringList{});
  EXPECT_EQ(nome->dataSource(), nullptr);
  EXPECT_EQ(grade->dataSource(), nullptr);
  // The same when enabling the controls tells the sources what changed.
  segunda = std::make_unique<DataSource>(t.get());
  auto terceira = std::make_unique<DataSource>(t.get());
  nome->aoMudar = nullptr;
  nome->setDataSource(terceira.get());
  grade->setDataSource(terceira.get());
  primeira->onDataChange = [&](DataSource&, Field*) { terceira.reset(); };
  segunda->onDataChange = [&](DataSource&, Field*) { log << QStringLiteral("segunda"); };
  log.clear();
  t->disableControls();
  t->fieldByName(QStringLiteral("PESO")).setAsFloat(300);
  t->enableControls();
  EXPECT_EQ(terceira, nullptr);
  EXPECT_EQ(log, QStringList{QStringLiteral("segunda")});
  primeira->onDataChange = nullptr;
  segunda->onDataChange = nullptr;
  t->cancel();
}
