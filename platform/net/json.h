#pragma once

#include "platform/net/zorda_net_export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <stdexcept>
#include <utility>
#include <vector>

namespace zorda::net {

class ZORDA_NET_EXPORT JsonError : public std::runtime_error {
 public:
  explicit JsonError(const QString& message);
  QString message() const { return m_message; }

 private:
  QString m_message;
};

// A JSON value that keeps object members in the order they were inserted or read: peers and
// logs see members in the order the system writes them, and look-ups that take "the first
// member of that name" depend on the order of the text.
//
// Numbers keep their text, so a decimal read or written goes out exactly as it came in.
class ZORDA_NET_EXPORT JsonValue {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<QString, JsonValue>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool value);
  JsonValue(int value);
  JsonValue(qint64 value);
  JsonValue(double value);  // NaN and infinities become null
  JsonValue(const QString& value);
  JsonValue(const char* utf8);

  static JsonValue object();
  static JsonValue array();
  // A number from its JSON text ("12.50"); throws JsonError when the text is no JSON number.
  static JsonValue numberFromText(const QString& text);

  Type type() const { return m_type; }
  bool isNull() const { return m_type == Type::Null; }
  bool isBool() const { return m_type == Type::Bool; }
  bool isNumber() const { return m_type == Type::Number; }
  bool isString() const { return m_type == Type::String; }
  bool isArray() const { return m_type == Type::Array; }
  bool isObject() const { return m_type == Type::Object; }

  // Scalars as text: a string's value, a number's text, "true"/"false"; empty for the rest.
  QString toString() const;
  bool toBool() const { return m_type == Type::Bool ? m_bool : false; }
  double toDouble(double fallback = 0) const;
  qint64 toInt64(qint64 fallback = 0) const;

  // Objects. insert() appends a new member, or replaces the value of an existing one in place.
  JsonValue& insert(const QString& key, const JsonValue& value);
  bool contains(const QString& key) const;
  JsonValue value(const QString& key) const;  // null when absent (or not an object)
  void remove(const QString& key);
  const std::vector<Member>& members() const { return m_members; }

  // Arrays.
  JsonValue& append(const JsonValue& value);
  int size() const { return int(m_type == Type::Array ? m_items.size() : m_members.size()); }
  JsonValue at(int index) const;  // null when out of range
  const std::vector<JsonValue>& items() const { return m_items; }

  bool operator==(const JsonValue& other) const;
  bool operator!=(const JsonValue& other) const { return !(*this == other); }

  // Compact text. Characters below 256 are written as they are (peers that read Latin-1 text
  // choke on \u escapes of accented letters); control characters and characters from 256 up
  // are escaped, so the text stays valid in UTF-8, Latin-1 and Windows-1252 alike.
  QString toText() const;
  QByteArray toUtf8() const { return toText().toUtf8(); }

  // Parses one JSON value (any type at the top). Throws JsonError with the position.
  static JsonValue parse(const QString& text);
  static JsonValue parse(const QByteArray& utf8);

 private:
  Type m_type = Type::Null;
  bool m_bool = false;
  QString m_text;  // string value or number text
  std::vector<Member> m_members;
  std::vector<JsonValue> m_items;
};

// A row of a dataset as a generic list of (column name, value) pairs; the data access layer
// turns its datasets into these.
using JsonRow = QList<QPair<QString, QVariant>>;

// The dataset-to-JSON rules: keys in lower case, texts as strings, numbers as numbers, booleans
// as booleans, dates and times as "yyyy-MM-dd hh:mm:ss" text, nulls (and invalid values) as null.
ZORDA_NET_EXPORT JsonValue variantToJson(const QVariant& value);
ZORDA_NET_EXPORT JsonValue rowToJson(const JsonRow& row);
ZORDA_NET_EXPORT JsonValue rowsToJson(const QList<JsonRow>& rows);

}  // namespace zorda::net
