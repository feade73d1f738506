// A row's values as the data set keeps them: every value read from the database or set by a screen
// reads back as it was (type, null-ness, text, date, decimal), through edits, posts, cancels, sorting,
// filters, cached updates and a reopen into the room the previous rows left.

#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/engine/value.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstring>
#include <ctime>
#include <limits>
#include <vector>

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

// Brazil's zone with its summer times, for the life of a test; the zone before it afterwards.
struct ZonaDeSaoPaulo {
  QByteArray antes = qgetenv("TZ");
  bool tinha = qEnvironmentVariableIsSet("TZ");
  ZonaDeSaoPaulo() {
    qputenv("TZ", ":America/Sao_Paulo");
    tzset();
  }
  ~ZonaDeSaoPaulo() {
    if (tinha)
      qputenv("TZ", antes);
    else
      qunsetenv("TZ");
    tzset();
  }
};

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
    if (l.nome) {
      EXPECT_EQ(f("NOME").value().typeId(), QMetaType::QString);
    }
    if (l.preco) {
      EXPECT_EQ(f("PRECO").value().typeId(), QMetaType::Double);
    }
    if (l.data) {
      EXPECT_EQ(f("DATA").value().typeId(), QMetaType::QDateTime);
    }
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

// A stored date read into a row reads back as the engine's local date and time (a date field's at
// midnight), the same date the engine makes of it, also in a zone with summer time: the hour its start
// skips, the hour its end repeats (its wall time either of the two instants, as the C library answers)
// and the times around them; and so again as an edit's old value and after a reopen into the room the
// rows before left.
TEST_F(RowValuesTest, AStoredDateReadsBackAsTheEnginesLocalDateInADateAndADateTimeField) {
  const ZonaDeSaoPaulo zona;
  struct Hora {
    const char* quando;
    bool repetida;  // in the hour that the end of summer time repeats
  };
  const Hora horas[] = {{"2018-11-03 23:30:00", false}, {"2018-11-04 00:30:00", false}, {"2018-11-04 01:30:00", false},
                        {"2019-02-16 22:59:59", false}, {"2019-02-16 23:30:00", true},  {"2019-02-17 00:00:00", false},
                        {"2024-02-29 12:00:01", false}, {"1970-01-01 00:00:00", false}};
  conn->execute(QStringLiteral("CREATE TABLE T_HORA (ID NUMBER(10), QUANDO DATE)"));
  std::vector<ora::DateTimeUs> instantes;
  for (int i = 0; i < int(std::size(horas)); ++i) {
    ora::DateTimeUs us = 0;
    ASSERT_TRUE(ora::parseIsoText(QLatin1String(horas[i].quando), us));
    instantes.push_back(us);
    conn->execute(QStringLiteral("INSERT INTO T_HORA (ID, QUANDO) VALUES (%1, TO_DATE('%2', 'YYYY-MM-DD HH24:MI:SS'))")
                      .arg(i)
                      .arg(QLatin1String(horas[i].quando)));
  }
  const auto confere = [](const QVariant& lida, const QDateTime& esperada, bool repetida) {
    ASSERT_EQ(lida.typeId(), QMetaType::QDateTime);
    const QDateTime d = lida.toDateTime();
    EXPECT_EQ(d.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(d.isValid(), esperada.isValid());
    EXPECT_EQ(d.date(), esperada.date());
    EXPECT_EQ(d.time(), esperada.time());
    EXPECT_EQ(d.toString(Qt::ISODate), esperada.toString(Qt::ISODate));
    if (!repetida) {
      EXPECT_EQ(d.offsetFromUtc(), esperada.offsetFromUtc());
      EXPECT_EQ(d, esperada);
    }
  };
  Query hora(conn.get());
  hora.sql().setText(QStringLiteral("SELECT ID, QUANDO FROM T_HORA ORDER BY ID"));
  hora.setCachedUpdates(true);
  Query dia(conn.get());
  dia.sql().setText(hora.sql().text());
  dia.addField(FieldType::Integer, QStringLiteral("ID"));
  dia.addField(FieldType::Date, QStringLiteral("QUANDO"));
  for (int vez = 0; vez < 2; ++vez) {
    hora.close();
    hora.open();
    dia.close();
    dia.open();
    ASSERT_EQ(hora.recordCount(), int(instantes.size()));
    ASSERT_EQ(dia.recordCount(), int(instantes.size()));
    for (size_t i = 0; i < instantes.size(); ++i, hora.next(), dia.next()) {
      SCOPED_TRACE(horas[i].quando);
      const QDateTime esperada = ora::toQDateTime(instantes[i]);
      QDateTime meiaNoite = esperada;
      meiaNoite.setTime(QTime(0, 0));
      confere(hora.fieldByName(QStringLiteral("QUANDO")).value(), esperada, horas[i].repetida);
      confere(dia.fieldByName(QStringLiteral("QUANDO")).value(), meiaNoite, false);
      // Changed in the cache, the date read stays the old value.
      hora.edit();
      hora.fieldByName(QStringLiteral("QUANDO")).setValue(QDateTime(QDate(2030, 1, 2), QTime(3, 4)));
      hora.post();
      confere(hora.fieldByName(QStringLiteral("QUANDO")).oldValue(), esperada, horas[i].repetida);
    }
    hora.cancelUpdates();
  }
}

// A time in the hour that the end of summer time repeats is one of two instants. Whichever the row's
// date becomes, it stays that one: read again after other rows' dates, it is the same date, a search
// for the date read from the row finds the row, and a cancelled edit leaves the date it showed.
TEST_F(RowValuesTest, ADateInTheRepeatedHourReadsBackAsTheSameInstantAndALocateFindsItsRow) {
  const ZonaDeSaoPaulo zona;
  conn->execute(QStringLiteral("CREATE TABLE T_HORA (ID NUMBER(10), QUANDO DATE)"));
  // The repeated hour, a day of summer time and a day after it.
  for (const auto& [id, quando] : {std::pair{1, "2019-02-16 23:30:00"}, {2, "2019-01-10 12:00:00"}, {3, "2019-03-10 12:00:00"}})
    conn->execute(QStringLiteral("INSERT INTO T_HORA (ID, QUANDO) VALUES (%1, TO_DATE('%2', 'YYYY-MM-DD HH24:MI:SS'))")
                      .arg(id)
                      .arg(QLatin1String(quando)));
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, QUANDO FROM T_HORA ORDER BY ID"));
  q.setCachedUpdates(true);
  q.open();
  Field& quando = q.fieldByName(QStringLiteral("QUANDO"));
  const QDateTime lida = quando.asDateTime();
  for (int volta = 0; volta < 4; ++volta) {
    SCOPED_TRACE(volta);
    // Other rows' dates read in between, of either offset.
    for (int passo = 0; passo <= volta % 2 + 1; ++passo)
      q.next(), (void)quando.asDateTime();
    q.first();
    EXPECT_EQ(quando.asDateTime(), lida);
    EXPECT_EQ(quando.asDateTime().offsetFromUtc(), lida.offsetFromUtc());
    q.last();
    (void)quando.asDateTime();
    ASSERT_TRUE(q.locate(QStringLiteral("QUANDO"), lida));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 1);
  }
  // An edit begun before the date was ever read, then cancelled: the row keeps the date the edit showed.
  for (const char* depois : {"2019-01-10 12:00:00", "2019-03-10 12:00:00"}) {
    SCOPED_TRACE(depois);
    q.close();
    q.open();
    q.edit();
    const QDateTime editada = quando.asDateTime();
    ora::DateTimeUs outra = 0;
    ASSERT_TRUE(ora::parseIsoText(QLatin1String(depois), outra));
    (void)ora::toQDateTime(outra);  // another screen's date made in between
    q.cancel();
    EXPECT_EQ(quando.asDateTime(), editada);
    EXPECT_EQ(quando.asDateTime().offsetFromUtc(), editada.offsetFromUtc());
  }
}

// The block of slots itself, for every kind of value a field or a handler may leave in a row.
struct Slots : MemTable {
  using DataSet::RowValues;
};

// The same value: type, null-ness, and the value bit for bit (a NaN, -0.0, a null text, a time zone).
void expectSame(const QVariant& got, const QVariant& want) {
  ASSERT_EQ(got.isValid(), want.isValid());
  ASSERT_EQ(got.metaType(), want.metaType());
  EXPECT_EQ(got.isNull(), want.isNull());
  switch (want.typeId()) {
    case QMetaType::QString:
      EXPECT_EQ(got.toString().isNull(), want.toString().isNull());
      EXPECT_EQ(got.toString(), want.toString());
      break;
    case QMetaType::Double: {
      const double g = got.toDouble(), w = want.toDouble();
      EXPECT_EQ(std::memcmp(&g, &w, sizeof g), 0) << g << " " << w;
      break;
    }
    case QMetaType::QDateTime: {
      const QDateTime g = got.toDateTime(), w = want.toDateTime();
      EXPECT_EQ(g, w);
      EXPECT_EQ(g.timeSpec(), w.timeSpec());
      EXPECT_EQ(g.offsetFromUtc(), w.offsetFromUtc());
      EXPECT_EQ(g.timeZone(), w.timeZone());
      break;
    }
    default: {
      if (want.metaType() == QMetaType::fromType<Currency>()) {
        EXPECT_EQ(got.value<Currency>().scaled(), want.value<Currency>().scaled());
      } else {
        EXPECT_EQ(got, want);
      }
    }
  }
}

// A text made now (of its own, not shared), so that a short one goes into its slot.
QString own(const char16_t* units, qsizetype n) { return QString(reinterpret_cast<const QChar*>(units), n); }

// The value with a text of its own, as a row read from the database hands it over.
QVariant fresh(const QVariant& v) {
  if (v.typeId() != QMetaType::QString || v.isNull() || v.toString().isEmpty())
    return v;
  const QString s = v.toString();
  return QVariant(QString(s.constData(), s.size()));
}

std::vector<QVariant> kindsOfValues() {
  const QString latin23 = QString(23, u'é'), latin24 = QString(24, u'ç');
  const char16_t nul[] = u"a\0b\0";
  const char16_t pairs[] = u"\U0001F404\U0001F404\U0001F404\U0001F404\U0001F404x";  // 11 units
  const char16_t pairs6[] = u"\U0001F404\U0001F404\U0001F404\U0001F404\U0001F404\U0001F404";  // 12 units
  return {
      QVariant(),
      QVariant(QMetaType::fromType<QString>()),
      QVariant(QMetaType::fromType<int>()),
      QVariant(QMetaType::fromType<QDateTime>()),
      QVariant(QString()),
      QVariant(QString(u""_qs)),
      QVariant(own(nul, 4)),
      QVariant(own(reinterpret_cast<const char16_t*>(latin23.constData()), 23)),
      QVariant(own(reinterpret_cast<const char16_t*>(latin24.constData()), 24)),
      QVariant(QString(11, u'Ł')),
      QVariant(QString(12, u'Ł')),
      QVariant(own(pairs, 11)),
      QVariant(own(pairs6, 12)),
      QVariant(own(u"\xFF\x01", 2)),
      QVariant(QByteArray("a\0b", 3)),
      QVariant(QByteArray()),
      QVariant(QDate(2024, 2, 29)),
      QVariant(QDate()),
      QVariant(QTime(23, 59, 59, 999)),
      QVariant(QTime()),
      QVariant(QDateTime(QDate(2024, 3, 10), QTime(2, 30))),
      QVariant(QDateTime(QDate(2024, 3, 10), QTime(2, 30), Qt::UTC)),
      QVariant(QDateTime(QDate(2024, 3, 10), QTime(2, 30), Qt::OffsetFromUTC, -3 * 3600)),
      QVariant(QDateTime(QDate(2024, 3, 10), QTime(2, 30), QTimeZone("America/Sao_Paulo"))),
      QVariant(QDateTime()),
      QVariant(std::numeric_limits<int>::min()),
      QVariant(std::numeric_limits<int>::max()),
      QVariant(std::numeric_limits<qlonglong>::min()),
      QVariant(std::numeric_limits<qlonglong>::max()),
      QVariant(std::numeric_limits<qulonglong>::max()),
      QVariant(4294967295u),
      QVariant(std::numeric_limits<double>::quiet_NaN()),
      QVariant(-0.0),
      QVariant(std::numeric_limits<double>::infinity()),
      QVariant(0.1),
      QVariant(true),
      QVariant(false),
      QVariant::fromValue(*Currency::parse(QStringLiteral("922337203685477.5807"))),
      QVariant::fromValue(*Currency::parse(QStringLiteral("-0.0001"))),
      QVariant(QVariantList{1, QStringLiteral("x")}),
  };
}

TEST(RowValuesSlots, EveryKindOfValueReadsBackAsStoredThroughCopiesMovesAndGrowth) {
  const std::vector<QVariant> values = kindsOfValues();
  const int n = int(values.size());
  Slots::RowValues row;
  row.resize(n);
  for (int i = 0; i < n; ++i) {
    if (i % 2 == 0) {
      row.set(i, fresh(values[size_t(i)]));
    } else {
      row.set(i, values[size_t(i)]);
    }
  }
  Slots::RowValues copy(row), assigned;
  assigned = copy;
  Slots::RowValues moved(std::move(assigned));
  // Growing moves every slot to a new block.
  moved.resize(n + 40);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    expectSame(row.at(i), values[size_t(i)]);
    expectSame(copy.at(i), values[size_t(i)]);
    expectSame(moved.at(i), values[size_t(i)]);
    EXPECT_EQ(row.isNull(i), !values[size_t(i)].isValid() || values[size_t(i)].isNull());
  }
  for (int i = n; i < n + 40; ++i)
    EXPECT_FALSE(moved.at(i).isValid());
  // The original let go of, the copies keep theirs.
  row = Slots::RowValues();
  for (int i = 0; i < n; ++i)
    expectSame(copy.at(i), values[size_t(i)]);
}

TEST(RowValuesSlots, ASlotChangesFromShortTextToLongAndBackAndToOtherKinds) {
  const std::vector<QVariant> values = kindsOfValues();
  Slots::RowValues row;
  row.resize(2);
  row.set(1, QVariant(QStringLiteral("fixo")));
  for (const QVariant& a : values)
    for (const QVariant& b : values) {
      row.set(0, fresh(a));
      Slots::RowValues before(row);
      row.set(0, fresh(b));
      expectSame(row.at(0), b);
      expectSame(before.at(0), a);
      row.set(0, before.at(0));
      expectSame(row.at(0), a);
    }
  expectSame(row.at(1), QVariant(QStringLiteral("fixo")));
}

TEST(RowValuesSlots, ATextSharedWithItsSourceOutlivesIt) {
  Slots::RowValues row;
  row.resize(1);
  {
    auto* recent = new QVariant(QString(5, u'x'));
    QVariant shared = *recent;  // the source keeps the same text: it stays shared, not copied
    row.set(0, std::move(shared));
    delete recent;
  }
  expectSame(row.at(0), QVariant(QString(5, u'x')));
}

}  // namespace
