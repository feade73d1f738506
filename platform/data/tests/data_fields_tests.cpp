// Field texts on the Brazilian settings: asString, display formats, edit masks on string fields,
// conversions of assigned texts, and settings held per library.

#include "platform/data/datasetrowsource.h"
#include "platform/data/editmask.h"
#include "platform/data/memtable.h"
#include "platform/data/tests/testsupport.h"

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

// One-row memory table with one field of the type, holding value.
struct OneField {
  // The field comes from this table's addField, so f is good only while t lives. Tests keep the
  // struct whole and reach the table through t when they need another edit or other settings.
  MemTable t;
  Field* f;
  // Builds the row through the public path: the format is set before opening, the value goes
  // through setValue so that text is converted to the field's type, and post ends the append. A
  // test that wants to assign again must therefore call t.edit() first. A null QVariant gives a
  // null field.
  OneField(FieldType type, const QVariant& value, const QString& format = {}) {
    f = &t.addField(type, QStringLiteral("V"), 40);
    f->setDisplayFormat(format);
    t.open();
    t.append();
    f->setValue(value);
    t.post();
  }
};

}  // namespace

// In a format, the comma and the point only mark where grouping and decimals go; the characters
// written come from the settings. So ",0.00" turns 1234.5 into "1.234,50".
TEST(FieldFormats, DisplayFormatCases) {
  struct Case {
    FieldType type;
    QVariant value;
    const char* format;
    const char* text;
  };
  const QDateTime dt(QDate(2024, 1, 31), QTime(8, 5, 9));
  // A '#' digit is dropped when it isn't needed and a '0' is kept: ",0.00####" gives 3.14159 its
  // five decimals, between the two required and the six allowed. After a ';' comes the form for
  // negatives, which brings its own brackets in place of the minus sign. 1.005 must give "1,01"
  // although the nearest double lies just under it, so rounding the exact binary value would fail
  // here. With no format, a date and time at midnight shows the date alone.
  const std::vector<Case> cases = {
      {FieldType::Float, 1234.5, ",0.00", "1.234,50"},
      {FieldType::Float, 1234567.891, "###,###,##0.000", "1.234.567,891"},
      {FieldType::Float, 1234.0, "##,##0", "1.234"},
      {FieldType::Float, 2.5, "0.##", "2,5"},
      {FieldType::Float, -1234.5, ",0.00;(,0.00)", "(1.234,50)"},
      {FieldType::Float, -1234.5, " ,0.00;( ,0.00)", "( 1.234,50)"},
      {FieldType::Float, 3.14159, ",0.00####", "3,14159"},
      {FieldType::Float, 12345.0, "Total:,0", "Total:12.345"},
      {FieldType::Float, 1.005, "0.00", "1,01"},
      {FieldType::Float, 12.5, "", "12,5"},
      {FieldType::Integer, 1234567, ",0", "1.234.567"},
      {FieldType::Integer, 42, "", "42"},
      {FieldType::DateTime, dt, "", "31/01/2024 08:05:09"},
      {FieldType::DateTime, QDateTime(QDate(2024, 1, 31), QTime(0, 0)), "", "31/01/2024"},
      {FieldType::DateTime, dt, "dd/mm/yyyy hh:nn", "31/01/2024 08:05"},
      {FieldType::Date, dt, "", "31/01/2024"},
      {FieldType::String, QStringLiteral("texto"), "", "texto"},
  };
  for (const auto& c : cases) {
    // A new table for each case keeps a format or value from reaching the next one.
    OneField o(c.type, c.value, QString::fromLatin1(c.format));
    EXPECT_EQ(o.f->displayText(), QString::fromUtf8(c.text)) << c.format << " " << c.value.toString().toStdString();
  }
}

// Assigned texts are read by the Brazilian rules. asString keeps the decimal comma but leaves out
// the grouping, so "1.234,56" comes back as "1234,56".
TEST(FieldFormats, AsStringAndAssignedTexts) {
  OneField f(FieldType::Float, QStringLiteral("1.234,56"));
  EXPECT_EQ(f.f->asFloat(), 1234.56);
  EXPECT_EQ(f.f->asString(), QStringLiteral("1234,56"));
  OneField d(FieldType::DateTime, QStringLiteral("05/03/2024 14:30"));
  EXPECT_EQ(d.f->asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
  OneField i(FieldType::Integer, QStringLiteral("17"));
  EXPECT_EQ(i.f->asInteger(), 17);
  OneField cur(FieldType::Currency, 1234.5);
  EXPECT_EQ(cur.f->displayText(), QStringLiteral("R$ 1.234,50"));
  // A null number still reads as 0.0 while its text is empty, so only isNull tells it from a
  // stored zero.
  OneField nul(FieldType::Float, QVariant());
  EXPECT_TRUE(nul.f->isNull());
  EXPECT_EQ(nul.f->displayText(), QString());
  EXPECT_EQ(nul.f->asFloat(), 0.0);
  // The constructor has already posted the row, so it must be put back in edit before the bad text
  // is assigned; otherwise the error might not be the conversion's.
  nul.t.edit();
  EXPECT_EQ(errorText([&] { nul.f->setValue(QStringLiteral("abc")); }),
            QStringLiteral("'abc' não é um valor de ponto flutuante válido"));
  // A fraction is refused for an integer field, not rounded or cut to 1.
  EXPECT_EQ(errorText([&] { i.t.edit(); i.f->setValue(QStringLiteral("1,5")); }),
            QStringLiteral("'1,5' não é um valor inteiro válido"));
}

TEST(FieldFormats, SettingsBelongToEachLibrary) {
  auto other = std::make_shared<FormatSettings>();
  other->decimalSeparator = QLatin1Char('.');
  other->thousandSeparator = QLatin1Char(',');
  OneField a(FieldType::Float, 1234.5, QStringLiteral(",0.00"));
  OneField b(FieldType::Float, 1234.5, QStringLiteral(",0.00"));
  // Replaced after the value was posted: the text is made when displayText is called, so b shows
  // the new separators at once while a, with the same value and format, keeps its own.
  b.t.setSettings(other);
  EXPECT_EQ(a.f->displayText(), QStringLiteral("1.234,50"));
  EXPECT_EQ(b.f->displayText(), QStringLiteral("1,234.50"));
}

// The 0 in the mask's second part means literals are not stored. The field keeps eight digits and
// the hyphen appears in the display text alone.
TEST(FieldFormats, StringFieldShowsItsEditMask) {
  OneField cep(FieldType::String, QStringLiteral("12345678"));
  // The doubled backslash is C++ escaping; the mask receives one, which makes the hyphen a
  // literal.
  cep.f->setEditMask(QStringLiteral("00000\\-000;0;_"));
  EXPECT_EQ(cep.f->displayText(), QStringLiteral("12345-678"));
  EXPECT_EQ(cep.f->asString(), QStringLiteral("12345678"));
}

// Code that casts to a general field class must also accept the narrower types: a Smallint is an
// IntegerField, a Currency a FloatField, a Date a DateTimeField and a Memo a BlobField, while
// className still gives the narrower name.
TEST(FieldClasses, ClassesDeriveAsTheOriginalsDid) {
  MemTable t;
  t.addField(FieldType::Smallint, QStringLiteral("S"));
  t.addField(FieldType::Currency, QStringLiteral("C"));
  t.addField(FieldType::Date, QStringLiteral("D"));
  t.addField(FieldType::Memo, QStringLiteral("M"));
  EXPECT_TRUE(dynamic_cast<IntegerField*>(&t.fieldByName(QStringLiteral("S"))));
  EXPECT_TRUE(dynamic_cast<FloatField*>(&t.fieldByName(QStringLiteral("C"))));
  EXPECT_TRUE(dynamic_cast<DateTimeField*>(&t.fieldByName(QStringLiteral("D"))));
  EXPECT_TRUE(dynamic_cast<BlobField*>(&t.fieldByName(QStringLiteral("M"))));
  EXPECT_STREQ(t.fieldByName(QStringLiteral("M")).className(), "TMemoField");
  // fieldByName throws for an unknown name, whereas findField returns null.
  EXPECT_EQ(errorText([&] { t.fieldByName(QStringLiteral("X")); }), QStringLiteral("Campo 'X' não encontrado"));
}

TEST(EditMasks, TypingCheckingAndStoring) {
  struct Case {
    const char* mask;
    const char* typed;
    const char* editText;
    bool complete;
    const char* value;
  };
  // '0', 'L' and 'A' must be filled, while '9', 'l' and 'a' may stay blank, so "lll 9a99" is
  // complete with nothing typed. Typing a literal moves on to it: in "8:30" the 8 takes the first
  // place, the colon skips the second, and that required '0' stays blank, so the text is
  // incomplete. With nothing typed the value is empty, without the mask's slashes.
  const std::vector<Case> cases = {
      {"!99/99/0000;1;_", "31012024", "31/01/2024", true, "31/01/2024"},
      {"!99/99/0000;1;_", "31/01/2024", "31/01/2024", true, "31/01/2024"},
      {"!99/99/0000;1;_", "3101", "31/01/____", false, "31/01/    "},
      {"!99/99/0000;1;_", "", "__/__/____", false, ""},
      {"LLL 0A00", "ABC1D23", "ABC 1D23", true, "ABC 1D23"},
      {"LLL 0A00", "AB12", "AB_ ____", false, "AB"},
      {"lll 9a99", "", "___ ____", true, ""},
      {"lll 9a99", "xy", "xy_ ____", true, "xy"},
      {"00000\\-000;1;_", "12345678", "12345-678", true, "12345-678"},
      {"00000\\-000;0;_", "12345678", "12345-678", true, "12345678"},
      {">ll", "sp", "SP", true, "SP"},
      {"!90:00;1;_", "0830", "08:30", true, "08:30"},
      {"!90:00;1;_", "8:30", "8_:30", false, "8 :30"},
  };
  for (const auto& c : cases) {
    const EditMask m(QString::fromLatin1(c.mask));
    // The edit text made here, with literals and blanks in place, is what both isComplete and
    // valueFromText take; they don't work on the raw typing.
    const QString edit = m.applyTyped(QString::fromLatin1(c.typed));
    EXPECT_EQ(edit, QString::fromLatin1(c.editText)) << c.mask << " / " << c.typed;
    EXPECT_EQ(m.isComplete(edit), c.complete) << c.mask << " / " << c.typed;
    EXPECT_EQ(m.valueFromText(edit), QString::fromLatin1(c.value)) << c.mask << " / " << c.typed;
  }
  // '!': leading blanks are not stored and trailing ones are; without it, the other way round.
  EXPECT_EQ(EditMask(QStringLiteral("!90:00;1;_")).valueFromText(QStringLiteral("_8:30")), QStringLiteral("8:30"));
  // Only the blank before the first character goes. The one inside the month is stored as a space,
  // giving "1/ 2/2026".
  EXPECT_EQ(EditMask(QStringLiteral("!99/99/0000;1;_")).valueFromText(QStringLiteral("_1/_2/2026")), QStringLiteral("1/ 2/2026"));
  EXPECT_EQ(EditMask(QStringLiteral("!cc9;1;_")).valueFromText(QStringLiteral("a__")), QStringLiteral("a  "));
  // Without '!', the leading blank is kept as a space and the trailing one is dropped.
  EXPECT_EQ(EditMask(QStringLiteral("cc9;1;_")).valueFromText(QStringLiteral("_a_")), QStringLiteral(" a"));
  // A value so stored is shown again where it was typed.
  EXPECT_EQ(EditMask(QStringLiteral("!90:00;1;_")).formatText(QStringLiteral("8:30")), QStringLiteral(" 8:30"));
  // A value that fills the mask has nothing to shift; "8:30" above is one character short and is
  // set against the right end.
  EXPECT_EQ(EditMask(QStringLiteral("!90:00;1;_")).formatText(QStringLiteral("08:30")), QStringLiteral("08:30"));
  EXPECT_EQ(EditMask(QStringLiteral("!99/99/0000;1;_")).formatText(QStringLiteral("29/12/2026")), QStringLiteral("29/12/2026"));
  EXPECT_EQ(EditMask(QStringLiteral("!99/99/0000;1;_")).emptyText(), QStringLiteral("__/__/____"));
  // A value that already holds the hyphen is accepted too, even though this mask stores none, and
  // the hyphen isn't doubled.
  EXPECT_EQ(EditMask(QStringLiteral("00000\\-000;0;_")).formatText(QStringLiteral("12345-678")), QStringLiteral("12345-678"));
  EXPECT_EQ(EditMask(QStringLiteral("00000\\-000;1;*")).blank(), QLatin1Char('*'));
}

// Rows are numbered from 0 and can be visited in any order: the test goes to 1, back to 0, and is
// refused at 2, which equals the row count. fieldDisplayText applies the field's format, while
// fieldValue returns the number itself.
TEST(DataSetRowSourceTest, ReportWalksTheDatasetWithItsDisplayFormats) {
  MemTable t;
  t.addField(FieldType::Float, QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
  t.open();
  t.appendRecord({1234.5});
  t.appendRecord({2.0});
  DataSetRowSource rows(t);
  ASSERT_EQ(rows.rowCount(), 2);
  ASSERT_TRUE(rows.moveTo(1));
  EXPECT_EQ(rows.fieldDisplayText(QStringLiteral("VALOR")), QStringLiteral("2,00"));
  ASSERT_TRUE(rows.moveTo(0));
  EXPECT_EQ(rows.fieldValue(QStringLiteral("VALOR")).toDouble(), 1234.5);
  EXPECT_FALSE(rows.moveTo(2));
}

// Names are found without regard to letter case, and a new set of fields forgets the old ones.
TEST(FieldNames, FoundWithoutCaseUntilTheFieldsChange) {
  MemTable t;
  Field& valor = t.addField(FieldType::String, QStringLiteral("valor"), 10);
  // Mixed spellings, with the first one repeated at the end, must all lead to the same field
  // object.
  for (const char* nome : {"VALOR", "valor", "Valor", "VALOR"})
    EXPECT_EQ(t.findField(QString::fromLatin1(nome)), &valor) << nome;
  EXPECT_EQ(t.findField(QStringLiteral("OUTRO")), nullptr);
  // Names that differ only in case count as duplicates, since a lookup couldn't tell them apart.
  EXPECT_THROW(t.addField(FieldType::String, QStringLiteral("VALOR"), 10), DataError);
  t.clearFields();
  EXPECT_EQ(t.findField(QStringLiteral("VALOR")), nullptr);
  // The same name now belongs to another field of another type. A lookup that still gave the
  // earlier answer would return a field no longer in the table.
  Field& novo = t.addField(FieldType::Integer, QStringLiteral("Valor"), 0);
  EXPECT_EQ(t.findField(QStringLiteral("VALOR")), &novo);
  EXPECT_EQ(t.findField(QStringLiteral("valor")), &novo);
  // A name asked for before its field is added finds the field once it is there.
  EXPECT_EQ(t.findField(QStringLiteral("OUTRO")), nullptr);
  // A lookup that found nothing must not be remembered past this call, or the new field would stay
  // hidden. Adding it must also leave the lookup of the other field working.
  Field& outro = t.addField(FieldType::Integer, QStringLiteral("outro"), 0);
  EXPECT_EQ(t.findField(QStringLiteral("OUTRO")), &outro);
  EXPECT_EQ(t.findField(QStringLiteral("Valor")), &novo);
}
