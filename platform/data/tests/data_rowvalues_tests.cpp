// A row's values as the data set keeps them: every value read from the database or set by a screen
// reads back as it was (type, null-ness, text, date, decimal), through edits, posts, cancels, sorting,
// filters, cached updates and a reopen into the room the previous rows left.

#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"

#include <QDateTime>

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

struct Linha {
  int id;
  const char* nome;  // UTF-8; nullptr is NULL
  const char* preco;  // decimal text; nullptr is NULL
  const char* data;  // "dd/MM/yyyy HH:mm"; nullptr is NULL
};

// Short texts of one's own (Latin-1 and not), the longest that fit a slot and one more, a long one.
const Linha kLinhas[] = {
    {1, "Ana", "0.57", "31/01/2024 00:00"},
    {2, "Łódź", "1234567890.12", "01/02/2024 08:30"},
    {3, "ABCDEFGHIJKLMNOPQRSTUVW", "-0.01", nullptr},
    {4, "ABCDEFGHIJKLMNOPQRSTUVWX", nullptr, "29/02/2024 23:59"},
    {5, "ŁŁŁŁŁŁŁŁŁŁŁ", "2.5", "01/03/2024 12:00"},
    {6, "ŁŁŁŁŁŁŁŁŁŁŁŁ", "100", "01/03/2024 12:00"},
    {7, nullptr, "0.1", "15/03/2024 06:07"},
    {8, "Fraldinha com osso do dianteiro, peça inteira resfriada", "59.9", "31/12/2024 18:45"},
};

QString nomeDe(const Linha& l) { return l.nome ? QString::fromUtf8(l.nome) : QString(); }
QDateTime dataDe(const Linha& l) {
  return l.data ? QDateTime::fromString(QString::fromLatin1(l.data), QStringLiteral("dd/MM/yyyy HH:mm")) : QDateTime();
}

class RowValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral("CREATE TABLE T_ROW (ID NUMBER(10) NOT NULL, NOME VARCHAR2(80), PRECO NUMBER(15,2), "
                                 "DATA DATE, CONSTRAINT PK_ROW PRIMARY KEY (ID))"));
    Query ins(conn.get());
    ins.sql().setText(QStringLiteral("INSERT INTO T_ROW (ID, NOME, PRECO, DATA) VALUES (:ID, :NOME, :PRECO, :DATA)"));
    for (const Linha& l : kLinhas) {
      ins.paramByName(QStringLiteral("ID")).setValue(l.id);
      ins.paramByName(QStringLiteral("NOME")).setValue(l.nome ? QVariant(nomeDe(l)) : QVariant());
      ins.paramByName(QStringLiteral("PRECO"))
          .setValue(l.preco ? Currency::parse(QString::fromLatin1(l.preco))->toVariant() : QVariant());
      ins.paramByName(QStringLiteral("DATA")).setValue(l.data ? QVariant(dataDe(l)) : QVariant());
      ins.execSql();
    }
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT ID, NOME, PRECO, DATA FROM T_ROW ORDER BY ID"));
    q->setCachedUpdates(true);
    q->open();
  }

  Field& f(const char* name) { return q->fieldByName(QString::fromLatin1(name)); }

  // The current row against a line of the table.
  void expectRow(const Linha& l) {
    SCOPED_TRACE(l.id);
    EXPECT_EQ(f("ID").asInteger(), l.id);
    EXPECT_EQ(f("NOME").isNull(), l.nome == nullptr);
    EXPECT_EQ(f("NOME").asString(), nomeDe(l));
    EXPECT_EQ(f("PRECO").isNull(), l.preco == nullptr);
    EXPECT_EQ(f("PRECO").asCurrency().toString(), QString::fromLatin1(l.preco ? l.preco : "0"));
    EXPECT_EQ(f("DATA").isNull(), l.data == nullptr);
    EXPECT_EQ(f("DATA").asDateTime(), dataDe(l));
  }

  void expectAll() {
    ASSERT_EQ(q->recordCount(), int(std::size(kLinhas)));
    q->first();
    for (const Linha& l : kLinhas) {
      expectRow(l);
      q->next();
    }
  }

  TempDatabase db;
  std::unique_ptr<Connection> conn;
  std::unique_ptr<Query> q;
};

TEST_F(RowValuesTest, EveryValueReadsBackAsStoredAndAgainAfterAReopen) {
  expectAll();
  // Of the type read, and a NULL no value at all.
  for (const Linha& l : kLinhas) {
    SCOPED_TRACE(l.id);
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), l.id));
    EXPECT_EQ(f("NOME").value().isValid(), l.nome != nullptr);
    EXPECT_EQ(f("PRECO").value().isValid(), l.preco != nullptr);
    EXPECT_EQ(f("DATA").value().isValid(), l.data != nullptr);
    if (l.nome)
      EXPECT_EQ(f("NOME").value().typeId(), QMetaType::QString);
    if (l.preco)
      EXPECT_EQ(f("PRECO").value().typeId(), QMetaType::Double);
    if (l.data)
      EXPECT_EQ(f("DATA").value().typeId(), QMetaType::QDateTime);
  }
  q->close();
  q->open();
  expectAll();
  q->refresh();
  expectAll();
}

TEST_F(RowValuesTest, EditPostAndCancelKeepEachValueAndTheOldOne) {
  ASSERT_TRUE(q->locate(QStringLiteral("ID"), 2));
  q->edit();
  f("NOME").setValue(QStringLiteral("Ação"));
  f("PRECO").setAsCurrency(*Currency::parse(u"0.3"));
  f("DATA").clear();
  EXPECT_EQ(f("NOME").asString(), QStringLiteral("Ação"));
  EXPECT_EQ(f("NOME").oldValue().toString(), QStringLiteral("Łódź"));
  q->cancel();
  expectRow(kLinhas[1]);

  q->edit();
  f("NOME").setValue(QStringLiteral("Ação"));
  f("PRECO").setAsCurrency(*Currency::parse(u"0.3"));
  f("DATA").clear();
  q->post();
  EXPECT_EQ(f("NOME").asString(), QStringLiteral("Ação"));
  EXPECT_EQ(f("PRECO").asCurrency().toString(), QStringLiteral("0.3"));
  EXPECT_TRUE(f("DATA").isNull());
  EXPECT_EQ(f("NOME").oldValue().toString(), QStringLiteral("Łódź"));
  EXPECT_EQ(f("DATA").oldValue().toDateTime(), dataDe(kLinhas[1]));
  EXPECT_EQ(q->updateStatus(), UpdateStatus::Modified);

  q->cancelUpdates();
  expectAll();
}

TEST_F(RowValuesTest, SortedAndFilteredRowsKeepTheirValues) {
  MemTable t;
  t.addField(FieldType::Integer, QStringLiteral("ID"));
  t.addField(FieldType::String, QStringLiteral("NOME"), 80);
  t.open();
  for (const Linha& l : kLinhas)
    t.appendRecord({l.id, l.nome ? QVariant(nomeDe(l)) : QVariant()});
  t.setIndexFieldNames(QStringLiteral("NOME:D"));
  QStringList ordem;
  for (t.first(); !t.eof(); t.next())
    ordem << t.fieldByName(QStringLiteral("ID")).asString();
  // Descending by name, the NULL last.
  EXPECT_EQ(ordem, (QStringList{"6", "5", "2", "8", "1", "4", "3", "7"}));

  q->setFilter(QStringLiteral("NOME = 'ABCDEFGHIJKLMNOPQRSTUVW*'"));
  q->setFiltered(true);
  ASSERT_EQ(q->recordCount(), 2);
  q->first();
  expectRow(kLinhas[2]);
  q->next();
  expectRow(kLinhas[3]);
  q->setFiltered(false);
  expectAll();
}

}  // namespace
