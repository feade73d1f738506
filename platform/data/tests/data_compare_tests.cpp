// How the data layer compares and takes numbers: the order of two stored values, and what a locate, a
// filter and a memory table's index make of 64-bit keys, unsigned values and fractions; a small
// integer field refuses a value beyond 16 bits.

#include "platform/data/fieldtype.h"
#include "platform/data/formatsettings.h"
#include "platform/data/memtable.h"
#include "platform/data/param.h"
#include "platform/data/tests/testsupport.h"

#include <QStringList>
#include <limits>

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

// From 2^53 = 9007199254740992 on, a double no longer holds each whole number: 2^53 + 1 has no
// double of its own and rounds back to 2^53. Keys this size show whether a comparison passes
// through double.
constexpr qlonglong k2p53 = qlonglong(1) << 53;

// A memory table with CHAVE (integer, whole numbers of 64 bits) and NOME, filled in this order.
std::unique_ptr<MemTable> keys(const QList<QVariantList>& rows) {
  auto t = std::make_unique<MemTable>();
  t->addField(FieldType::Integer, QStringLiteral("CHAVE"));
  t->addField(FieldType::String, QStringLiteral("NOME"), 20);
  t->open();
  for (const auto& r : rows)
    t->appendRecord(r);
  // Puts the cursor on the first row, which the fraction test relies on when it expects recNo 1
  // after a failed locate.
  t->first();
  return t;
}

QStringList names(DataSet& t) {
  QStringList out;
  // Walks the set with first and next, so the list follows the filter and index in force at the
  // call. It moves the cursor and leaves it past the last row.
  for (t.first(); !t.eof(); t.next())
    out << t.fieldByName(QStringLiteral("NOME")).asString();
  return out;
}

}  // namespace

TEST(CompareValues, NumbersCompareExactlyWhateverHoldsThem) {
  struct Case {
    QVariant a, b;
    // Sign expected of compareValues(a, b): -1, 0 or 1.
    int order;
  };
  // NaN and null need a fixed place, since a plain comparison with NaN is false either way and
  // would give a sort no consistent order. Here NaN equals itself and comes before the numbers it
  // meets, and null comes before 0.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Read as a signed 64-bit number this would be -1 and fall below 9; read as a double it would
  // round up to 2^64 and tie with 18446744073709551616.0 instead of lying below it.
  const qulonglong maxU = std::numeric_limits<qulonglong>::max();
  const qlonglong maxS = std::numeric_limits<qlonglong>::max();
  const std::vector<Case> cases = {
      {k2p53, k2p53 + 1, -1},
      {k2p53 + 1, k2p53, 1},
      {k2p53 + 1, double(k2p53), 1},  // the double is 2^53 exactly
      {double(k2p53), k2p53 + 1, -1},
      {QVariant(maxU), QVariant(qulonglong(9)), 1},
      {QVariant(qulonglong(10)), QVariant(qulonglong(9)), 1},
      {QVariant(maxU), 9, 1},
      {QVariant(maxU), maxS, 1},
      {QVariant(maxU), 18446744073709551616.0, -1},  // 2^64
      {qlonglong(-1), QVariant(qulonglong(0)), -1},
      {maxS, 9223372036854775808.0, -1},  // 2^63
      {std::numeric_limits<qlonglong>::min(), -9223372036854775808.0, 0},
      {2, 2.5, -1},
      {3, 2.5, 1},
      {-2, -2.5, 1},
      {-3, -2.5, -1},
      {5, 5.0, 0},
      {QVariant(qulonglong(5)), 5.0, 0},
      {QVariant(qulonglong(0)), -0.5, 1},
      {1.5, 2.5, -1},
      {nan, 0, -1},
      {nan, -1e308, -1},
      {nan, nan, 0},
      {QVariant(), 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compareValues(c.a, c.b), c.order) << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
    // The swapped pair must give the opposite sign, so each mix of types is tried with either one
    // on the left.
    EXPECT_EQ(compareValues(c.b, c.a), -c.order) << c.b.toString().toStdString() << " vs " << c.a.toString().toStdString();
  }
}

TEST(CompareValues, LocateFilterAndIndexKeepKeysAbove2p53Apart) {
  // The rows go in out of key order, so index order differs from insertion order. Through doubles,
  // 2^53 + 1 would equal 2^53 and the first locate would stop at "segundo", the first row.
  auto t = keys({{k2p53 + 1, QStringLiteral("segundo")}, {k2p53, QStringLiteral("primeiro")}, {k2p53 + 2, QStringLiteral("terceiro")}});
  ASSERT_TRUE(t->locate(QStringLiteral("CHAVE"), k2p53));
  EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("primeiro"));
  // The key comes as text and must become a 64-bit whole number directly; by way of a double it
  // would turn into 9007199254740992 and find "primeiro".
  ASSERT_TRUE(t->locate(QStringLiteral("CHAVE"), QStringLiteral("9007199254740993")));
  EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("segundo"));
  EXPECT_EQ(t->lookup(QStringLiteral("CHAVE"), k2p53 + 2, QStringLiteral("NOME")), QVariant(QStringLiteral("terceiro")));

  t->setFilter(QStringLiteral("CHAVE = 9007199254740993"));
  t->setFiltered(true);
  EXPECT_EQ(names(*t), QStringList{QStringLiteral("segundo")});
  // The filter text changes while filtering is on, and the new condition must apply without
  // switching it off and on. No index is set yet, so the rows come in insertion order.
  t->setFilter(QStringLiteral("CHAVE > 9007199254740992"));
  EXPECT_EQ(names(*t), (QStringList{QStringLiteral("segundo"), QStringLiteral("terceiro")}));
  t->setFiltered(false);

  t->setIndexFieldNames(QStringLiteral("CHAVE"));
  EXPECT_EQ(names(*t), (QStringList{QStringLiteral("primeiro"), QStringLiteral("segundo"), QStringLiteral("terceiro")}));
  // The suffix ":D" turns the order of that field to descending.
  t->setIndexFieldNames(QStringLiteral("CHAVE:D"));
  EXPECT_EQ(names(*t), (QStringList{QStringLiteral("terceiro"), QStringLiteral("segundo"), QStringLiteral("primeiro")}));
}

TEST(CompareValues, AFractionIsNotRoundedToTheFieldsWholeNumbers) {
  auto t = keys({{2, QStringLiteral("dois")}, {3, QStringLiteral("três")}});
  // Both neighbours of 2.5 are in the table, so rounding the key either way would wrongly find a
  // row. The failed locate must also leave the cursor where it was.
  EXPECT_FALSE(t->locate(QStringLiteral("CHAVE"), 2.5));
  EXPECT_EQ(t->recNo(), 1);
  EXPECT_TRUE(t->locate(QStringLiteral("CHAVE"), 3.0));
  t->setFilter(QStringLiteral("CHAVE > 2.5"));
  t->setFiltered(true);
  EXPECT_EQ(names(*t), QStringList{QString::fromUtf8("três")});
  t->setFilter(QStringLiteral("CHAVE = 2.5"));
  EXPECT_TRUE(names(*t).isEmpty());
}

TEST(SmallintField, AValueBeyond16BitsIsRefusedAndTheOldOneStays) {
  MemTable t;
  t.addField(FieldType::Smallint, QStringLiteral("QTDE"));
  t.open();
  t.append();
  Field& f = t.fieldByName(QStringLiteral("QTDE"));
  struct Case {
    QVariant value;
    const char* error;  // "" when taken
  };
  // 2^32 has only zeros in its low 32 bits, so a range check made after narrowing would see 0 and
  // accept it. The limits 32767 and -32768 themselves are taken.
  const std::vector<Case> cases = {
      {40000, "'40000' não é um valor inteiro válido"},
      {QStringLiteral("40000"), "'40000' não é um valor inteiro válido"},
      {40000.0, "'40000' não é um valor inteiro válido"},
      {-32769, "'-32769' não é um valor inteiro válido"},
      {qlonglong(1) << 32, "'4294967296' não é um valor inteiro válido"},
      {32767, ""},
      {-32768, ""},
      {QStringLiteral("1234"), ""},
  };
  for (const auto& c : cases) {
    // Starting each case from 7 lets a refusal be told from a partial write: after the error the
    // field must still read 7.
    f.setValue(7);
    EXPECT_EQ(errorText([&] { f.setValue(c.value); }), QString::fromUtf8(c.error)) << c.value.toString().toStdString();
    if (*c.error)
      EXPECT_EQ(f.asInteger(), 7) << c.value.toString().toStdString();
    else
      EXPECT_EQ(f.value(), convertValue(c.value, FieldType::Integer, FormatSettings())) << c.value.toString().toStdString();
  }
  // The last case was taken, so the posted row holds 1234, the value the filter at the end
  // compares.
  t.post();

  // A parameter of the type takes the same values.
  Param p(QStringLiteral("QTDE"), FieldType::Smallint, ParamDirection::Input, nullptr);
  EXPECT_EQ(errorText([&] { p.setValue(40000); }), QString::fromUtf8("'40000' não é um valor inteiro válido"));

  // Searching assigns nothing: a key beyond 16 bits finds nothing, and a filter compares with it.
  EXPECT_FALSE(t.locate(QStringLiteral("QTDE"), 40000));
  // Were 40000 wrapped to 16 bits it would become -25536, and the row with 1234 would fail the
  // condition.
  t.setFilter(QStringLiteral("QTDE < 40000"));
  t.setFiltered(true);
  EXPECT_EQ(t.recordCount(), 1);
}
