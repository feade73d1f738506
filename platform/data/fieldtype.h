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
// does not convert.
ZORDA_DATA_EXPORT QVariant convertValue(const QVariant& v, FieldType type, const FormatSettings& settings);

ZORDA_DATA_EXPORT const char* fieldTypeName(FieldType t);

}  // namespace zorda::data

namespace zorda::data {
// Orders two stored values: null first, numbers by value, dates by time, texts by characters.
ZORDA_DATA_EXPORT int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive = false);
}  // namespace zorda::data
