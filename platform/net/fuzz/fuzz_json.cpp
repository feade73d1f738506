// libFuzzer target: any bytes given to the JSON reader give a value or a JsonError, never a crash,
// a hang or another exception; a value read writes out as text that reads back as the same value
// and writes out the same again, and its numbers convert without undefined behaviour.
#include "platform/net/json.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

#define check(ok)                                                          \
    do {                                                                   \
        if (!(ok)) {                                                       \
            fprintf(stderr, "fuzz_json.cpp:%d: check failed\n", __LINE__); \
            abort();                                                       \
        }                                                                  \
    } while (0)

template<typename Text>
std::optional<zorda::net::JsonValue> parse(const Text &text)
{
    try {
        return zorda::net::JsonValue::parse(text);
    } catch (const zorda::net::JsonError &) {
        return std::nullopt;
    }
}

void visit(const zorda::net::JsonValue &v)
{
    using Type = zorda::net::JsonValue::Type;
    switch (v.type()) {
    case Type::Number:
        (void)v.toDouble();
        (void)v.toInt64();
        check(!v.toString().isEmpty());
        break;
    case Type::Array:
        for (const zorda::net::JsonValue &item : v.items())
            visit(item);
        check(v.size() == int(v.items().size()));
        break;
    case Type::Object:
        for (const auto &member : v.members()) {
            // Members read from text are unique: a repeated name replaced the earlier value.
            check(v.value(member.first) == member.second);
            visit(member.second);
        }
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<zorda::net::JsonValue> value = parse(bytes);
    if (!value)
        return 0;
    visit(*value);

    const QString text = value->toText();
    const std::optional<zorda::net::JsonValue> again = parse(text);
    check(again.has_value());
    check(*again == *value);
    check(again->toText() == text);
    return 0;
}
