// libFuzzer target: any bytes given to the JSON reader give a value or a JsonError, never a crash,
// a hang or another exception; a value read writes out as text that reads back as the same value
// and writes out the same again, and its numbers convert without undefined behaviour. Text the
// reader accepts is JSON: Qt's strict reader accepts it too (unless it holds a number beyond a
// double's range, which this reader keeps as text on purpose).
#include "platform/net/json.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

#define check(ok)                                                    \
  do {                                                               \
    if (!(ok)) {                                                     \
      fprintf(stderr, "fuzz_json.cpp:%d: check failed\n", __LINE__); \
      abort();                                                       \
    }                                                                \
  } while (0)

template <typename Text>
std::optional<zorda::net::JsonValue> parse(const Text& text) {
  try {
    return zorda::net::JsonValue::parse(text);
  } catch (const zorda::net::JsonError&) {
    return std::nullopt;
  }
}

void visit(const zorda::net::JsonValue& v) {
  using Type = zorda::net::JsonValue::Type;
  switch (v.type()) {
    case Type::Number:
      (void)v.toDouble();
      (void)v.toInt64();
      check(!v.toString().isEmpty());
      break;
    case Type::Array:
      for (const zorda::net::JsonValue& item : v.items()) visit(item);
      check(v.size() == int(v.items().size()));
      break;
    case Type::Object:
      for (const auto& member : v.members()) {
        // Members read from text are unique: a repeated name replaced the earlier value.
        check(v.value(member.first) == member.second);
        visit(member.second);
      }
      break;
    default: break;
  }
}

// Whether every number written in the text (outside strings; repeated members included, which
// the value no longer holds) is within a double's range.
bool numbersInRange(const QString& text) {
  bool inString = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (inString) {
      if (c == QLatin1Char('\\'))
        ++i;
      else if (c == QLatin1Char('"'))
        inString = false;
      continue;
    }
    if (c == QLatin1Char('"')) {
      inString = true;
      continue;
    }
    if (c != QLatin1Char('-') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) continue;
    qsizetype end = i;
    while (end < text.size() && QStringLiteral("+-.eE0123456789").contains(text[end])) ++end;
    bool ok = false;
    const double d = text.mid(i, end - i).toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    i = end - 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<zorda::net::JsonValue> value = parse(bytes);
  if (!value) return 0;
  visit(*value);
  // The text as the reader saw it (BOM dropped, bytes decoded), inside an array so that any
  // value may stand at the top.
  const QString read = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
  if (numbersInRange(read)) {
    QJsonParseError error;
    (void)QJsonDocument::fromJson("[" + read.toUtf8() + "]", &error);
    check(error.error == QJsonParseError::NoError);
  }

  const QString text = value->toText();
  const std::optional<zorda::net::JsonValue> again = parse(text);
  check(again.has_value());
  check(*again == *value);
  check(again->toText() == text);
  return 0;
}
