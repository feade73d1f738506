#pragma once
// Data types of fields and parameters, and how a column's static Oracle type becomes a field type.

#include "platform/data/zorda_data_export.h"
#include "platform/engine/value.h"

#include <QString>
#include <QVariant>

namespace zorda::data {

struct FormatSettings;

enum class FieldType {
  Unknown,
  String,
  Smallint,
  Integer,
  Float,
  Currency,
  Bcd,
  Date,
  DateTime,
  Memo,
  Blob,
};

// How NUMBER columns become fields, chosen per connection:
//   AllNumbersFloat  PatchFaturamento and PatchTransporte (their driver had BCD and integers switched
//                    off): every NUMBER is a float field.
//   FireDacRules     PatchVendas' connection rules: NUMBER(p,s>0) float; NUMBER(p<=4,0) small integer;
//                    NUMBER(5..8,0) integer; other NUMBER(p,0) BCD; NUMBER without precision float.
//                    Fields of NOT NULL columns are required, and updates are generated from the
//                    fields' provider flags when a query has no update object.
enum class FieldMapping { AllNumbersFloat, FireDacRules };

struct ZORDA_DATA_EXPORT FieldDescription {
  FieldType type = FieldType::String;
  int size = 0;       // characters of a string field
  int precision = 0;  // BCD precision
  int scale = 0;      // BCD scale
  bool required = false;
};

ZORDA_DATA_EXPORT FieldDescription describeColumn(const ora::OraType& type, FieldMapping mapping);

// The value a field of this type stores: QString, int, double, QDateTime or QByteArray; null stays null.
// Text is read with the settings (decimal comma, short date). Throws DataError naming the text when it
// does not convert, and for a small integer beyond 16 bits.
ZORDA_DATA_EXPORT QVariant convertValue(const QVariant& v, FieldType type, const FormatSettings& settings);

// A whole number as an int when it fits, else as a 64-bit number: a sequence value or a key above 2^31
// is held as it is instead of cut to its low 32 bits.
ZORDA_DATA_EXPORT QVariant wholeNumber(qlonglong i);

ZORDA_DATA_EXPORT const char* fieldTypeName(FieldType t);

}  // namespace zorda::data

namespace zorda::data {
// Orders two stored values: null first, numbers by value, dates by time, texts by characters. Numbers
// compare exactly whatever they are held in (int, 64-bit, unsigned 64-bit, double): two keys above 2^53
// one apart differ, and 2.5 lies between 2 and 3. NaN stands before every other number.
ZORDA_DATA_EXPORT int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive = false);

// A locate's key or a filter's constant as it compares with a field of this type: a number stays the
// number it is (compared exactly, never rounded to the field's type), a text is read as the field reads
// it. A small-integer field is searched as an integer one: a search assigns nothing, so a key beyond
// 16 bits finds nothing instead of failing. Throws DataError as convertValue does.
ZORDA_DATA_EXPORT QVariant searchValue(const QVariant& key, FieldType type, const FormatSettings& settings);
}  // namespace zorda::data
