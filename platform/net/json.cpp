#include "platform/net/json.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace zorda::net {

JsonError::JsonError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {

bool isJsonNumber(const QString& t) {
  int i = 0;
  const int n = int(t.size());
  auto digit = [&](int k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
  if (i < n && t[i] == QLatin1Char('-')) ++i;
  if (!digit(i)) return false;
  if (t[i] == QLatin1Char('0'))
    ++i;
  else
    while (digit(i)) ++i;
  if (i < n && t[i] == QLatin1Char('.')) {
    ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ++i;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  return i == n;
}

void writeString(QString& out, const QString& s) {
  out += QLatin1Char('"');
  for (QChar qc : s) {
    const char16_t c = qc.unicode();
    switch (c) {
      case '"': out += QLatin1String("\\\""); break;
      case '\\': out += QLatin1String("\\\\"); break;
      case '\b': out += QLatin1String("\\b"); break;
      case '\f': out += QLatin1String("\\f"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      case '\t': out += QLatin1String("\\t"); break;
      default:
        if (c < 0x20 || c >= 0x100)
          out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
          out += qc;
    }
  }
  out += QLatin1Char('"');
}

void write(QString& out, const JsonValue& v) {
  switch (v.type()) {
    case JsonValue::Type::Null: out += QLatin1String("null"); break;
    case JsonValue::Type::Bool: out += v.toBool() ? QLatin1String("true") : QLatin1String("false"); break;
    case JsonValue::Type::Number: out += v.toString(); break;
    case JsonValue::Type::String: writeString(out, v.toString()); break;
    case JsonValue::Type::Array: {
      out += QLatin1Char('[');
      bool first = true;
      for (const JsonValue& item : v.items()) {
        if (!first) out += QLatin1Char(',');
        first = false;
        write(out, item);
      }
      out += QLatin1Char(']');
      break;
    }
    case JsonValue::Type::Object: {
      out += QLatin1Char('{');
      bool first = true;
      for (const auto& m : v.members()) {
        if (!first) out += QLatin1Char(',');
        first = false;
        writeString(out, m.first);
        out += QLatin1Char(':');
        write(out, m.second);
      }
      out += QLatin1Char('}');
      break;
    }
  }
}

class Parser {
 public:
  explicit Parser(const QString& text) : t(text) {}

  JsonValue document() {
    JsonValue v = value(0);
    skipSpace();
    if (pos != t.size()) fail(QStringLiteral("texto após o fim do valor"));
    return v;
  }

 private:
  const QString& t;
  qsizetype pos = 0;

  [[noreturn]] void fail(const QString& what) const {
    throw JsonError(QStringLiteral("JSON inválido na posição %1: %2").arg(pos).arg(what));
  }
  void skipSpace() {
    while (pos < t.size() && (t[pos] == QLatin1Char(' ') || t[pos] == QLatin1Char('\t') ||
                              t[pos] == QLatin1Char('\n') || t[pos] == QLatin1Char('\r')))
      ++pos;
  }
  bool take(char c) {
    skipSpace();
    if (pos < t.size() && t[pos] == QLatin1Char(c)) {
      ++pos;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(QStringLiteral("esperado '%1'").arg(QLatin1Char(c)));
  }
  bool word(QLatin1String w) {
    if (t.mid(pos, w.size()) == w) {
      pos += w.size();
      return true;
    }
    return false;
  }

  JsonValue value(int depth) {
    if (depth > 512) fail(QStringLiteral("aninhamento profundo demais"));
    skipSpace();
    if (pos >= t.size()) fail(QStringLiteral("fim inesperado"));
    const QChar c = t[pos];
    if (c == QLatin1Char('{')) {
      ++pos;
      JsonValue obj = JsonValue::object();
      if (take('}')) return obj;
      do {
        skipSpace();
        if (pos >= t.size() || t[pos] != QLatin1Char('"')) fail(QStringLiteral("esperado nome de membro"));
        const QString key = string();
        expect(':');
        obj.insert(key, value(depth + 1));
      } while (take(','));
      expect('}');
      return obj;
    }
    if (c == QLatin1Char('[')) {
      ++pos;
      JsonValue arr = JsonValue::array();
      if (take(']')) return arr;
      do {
        arr.append(value(depth + 1));
      } while (take(','));
      expect(']');
      return arr;
    }
    if (c == QLatin1Char('"')) return JsonValue(string());
    if (word(QLatin1String("true"))) return JsonValue(true);
    if (word(QLatin1String("false"))) return JsonValue(false);
    if (word(QLatin1String("null"))) return JsonValue();
    const qsizetype start = pos;
    while (pos < t.size() && (t[pos].isDigit() || t[pos] == QLatin1Char('-') || t[pos] == QLatin1Char('+') ||
                              t[pos] == QLatin1Char('.') || t[pos] == QLatin1Char('e') || t[pos] == QLatin1Char('E')))
      ++pos;
    const QString number = t.mid(start, pos - start);
    if (number.isEmpty() || !isJsonNumber(number)) {
      pos = start;
      fail(QStringLiteral("valor inválido"));
    }
    return JsonValue::numberFromText(number);
  }

  // Exactly four hex digits: a number reader would also take a sign, blanks or "0x".
  int hex4() {
    if (pos + 4 > t.size()) fail(QStringLiteral("escape \\u incompleto"));
    int v = 0;
    for (qsizetype i = pos; i < pos + 4; ++i) {
      const char16_t c = t[i].unicode();
      int digit = 0;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        fail(QStringLiteral("escape \\u inválido"));
      v = v * 16 + digit;
    }
    pos += 4;
    return v;
  }

  QString string() {
    ++pos;  // opening quote
    QString out;
    for (;;) {
      if (pos >= t.size()) fail(QStringLiteral("texto sem aspas de fechamento"));
      const QChar c = t[pos++];
      if (c == QLatin1Char('"')) return out;
      if (c.unicode() < 0x20) fail(QStringLiteral("caractere de controle em texto"));
      if (c != QLatin1Char('\\')) {
        out += c;
        continue;
      }
      if (pos >= t.size()) fail(QStringLiteral("escape incompleto"));
      const QChar e = t[pos++];
      switch (e.unicode()) {
        case '"': out += QLatin1Char('"'); break;
        case '\\': out += QLatin1Char('\\'); break;
        case '/': out += QLatin1Char('/'); break;
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'u': out += QChar(char16_t(hex4())); break;
        default: --pos; fail(QStringLiteral("escape inválido"));
      }
    }
  }
};

}  // namespace

JsonValue::JsonValue(bool value) : m_type(Type::Bool), m_bool(value) {}
JsonValue::JsonValue(int value) : m_type(Type::Number), m_text(QString::number(value)) {}
JsonValue::JsonValue(qint64 value) : m_type(Type::Number), m_text(QString::number(value)) {}

JsonValue::JsonValue(double value) {
  if (std::isfinite(value)) {
    m_type = Type::Number;
    m_text = QString::number(value, 'g', QLocale::FloatingPointShortest);
  }
}

JsonValue::JsonValue(const QString& value) : m_type(Type::String), m_text(value) {}
JsonValue::JsonValue(const char* utf8) : m_type(Type::String), m_text(QString::fromUtf8(utf8)) {}

JsonValue JsonValue::object() {
  JsonValue v;
  v.m_type = Type::Object;
  return v;
}

JsonValue JsonValue::array() {
  JsonValue v;
  v.m_type = Type::Array;
  return v;
}

JsonValue JsonValue::numberFromText(const QString& text) {
  if (!isJsonNumber(text)) throw JsonError(QStringLiteral("Número JSON inválido: %1").arg(text));
  JsonValue v;
  v.m_type = Type::Number;
  v.m_text = text;
  return v;
}

QString JsonValue::toString() const {
  switch (m_type) {
    case Type::String:
    case Type::Number: return m_text;
    case Type::Bool: return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    default: return {};
  }
}

double JsonValue::toDouble(double fallback) const {
  bool ok = false;
  const double v = m_text.toDouble(&ok);
  return m_type == Type::Number && ok ? v : fallback;
}

qint64 JsonValue::toInt64(qint64 fallback) const {
  if (m_type != Type::Number) return fallback;
  bool ok = false;
  const qint64 v = m_text.toLongLong(&ok);
  if (ok) return v;
  const double d = m_text.toDouble(&ok);
  return ok && d >= -9.2e18 && d <= 9.2e18 ? qint64(d) : fallback;
}

JsonValue& JsonValue::insert(const QString& key, const JsonValue& value) {
  m_type = Type::Object;
  for (auto& m : m_members) {
    if (m.first == key) {
      m.second = value;
      return m.second;
    }
  }
  m_members.emplace_back(key, value);
  return m_members.back().second;
}

bool JsonValue::contains(const QString& key) const {
  for (const auto& m : m_members)
    if (m.first == key) return true;
  return false;
}

JsonValue JsonValue::value(const QString& key) const {
  for (const auto& m : m_members)
    if (m.first == key) return m.second;
  return {};
}

void JsonValue::remove(const QString& key) {
  std::erase_if(m_members, [&](const Member& m) { return m.first == key; });
}

JsonValue& JsonValue::append(const JsonValue& value) {
  m_type = Type::Array;
  m_items.push_back(value);
  return m_items.back();
}

JsonValue JsonValue::at(int index) const {
  return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)] : JsonValue();
}

bool JsonValue::operator==(const JsonValue& other) const {
  if (m_type != other.m_type) return false;
  switch (m_type) {
    case Type::Null: return true;
    case Type::Bool: return m_bool == other.m_bool;
    case Type::Number:
    case Type::String: return m_text == other.m_text;
    case Type::Array: return m_items == other.m_items;
    case Type::Object: return m_members == other.m_members;
  }
  return false;
}

QString JsonValue::toText() const {
  QString out;
  write(out, *this);
  return out;
}

JsonValue JsonValue::parse(const QString& text) {
  return Parser(text).document();
}

JsonValue JsonValue::parse(const QByteArray& utf8) {
  QByteArray bytes = utf8;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return parse(QString::fromUtf8(bytes));
}

JsonValue variantToJson(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::Bool: return JsonValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return JsonValue(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: return JsonValue::numberFromText(QString::number(value.toULongLong()));
    case QMetaType::Float:
    case QMetaType::Double: return JsonValue(value.toDouble());
    case QMetaType::QDate:
      return JsonValue(value.toDate().startOfDay().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    case QMetaType::QDateTime: return JsonValue(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    case QMetaType::QTime: return JsonValue(value.toTime().toString(QStringLiteral("hh:mm:ss")));
    case QMetaType::QByteArray: return JsonValue(QString::fromLatin1(value.toByteArray().toBase64()));
    default: return JsonValue(value.toString());
  }
}

JsonValue rowToJson(const JsonRow& row) {
  JsonValue obj = JsonValue::object();
  for (const auto& column : row) obj.insert(column.first.toLower(), variantToJson(column.second));
  return obj;
}

JsonValue rowsToJson(const QList<JsonRow>& rows) {
  JsonValue arr = JsonValue::array();
  for (const JsonRow& row : rows) arr.append(rowToJson(row));
  return arr;
}

}  // namespace zorda::net
