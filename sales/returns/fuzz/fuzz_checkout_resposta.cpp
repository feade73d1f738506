// libFuzzer target: any answer of the card checkout service read as the checkout reads it: the
// members it looks up by name anywhere in the answer, and the answer as it is logged, with what
// describes a card masked. Nothing crashes; a logged answer that reads as JSON keeps no card value
// but "***"; an answer without the word "card" is logged as it came.
#include "sales/returns/Cielo_API_Checkout.h"
#include "sales/returns/NorvalisCheckout_API_Conn.h"

#include "platform/net/json.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                  \
  do {                                                                             \
    if (!(ok)) {                                                                   \
      fprintf(stderr, "fuzz_checkout_resposta.cpp:%d: check failed\n", __LINE__);  \
      abort();                                                                     \
    }                                                                              \
  } while (0)

using zorda::net::JsonValue;

// Every scalar below a member named like "card" is the mask.
bool semCartao(const JsonValue& v, bool dentroDeCartao) {
  if (v.isObject()) {
    for (const auto& m : v.members())
      if (!semCartao(m.second, dentroDeCartao || m.first.contains(QLatin1String("card"), Qt::CaseInsensitive)))
        return false;
    return true;
  }
  if (v.isArray()) {
    for (const JsonValue& i : v.items())
      if (!semCartao(i, dentroDeCartao))
        return false;
    return true;
  }
  return !dentroDeCartao || v.toString() == QLatin1String("***");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zorda::sales::returns::TCieloCheckout;
  using zorda::sales::returns::TNorvalisCheckoutConn;
  if (size > 64 * 1024)
    return 0;
  const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const char* nome : {"id", "shortUrl", "orderNumber", "status", "checkoutCieloOrderNumber", "access_token", "price"})
    (void)TCieloCheckout::getCamposJsonString(resposta, QString::fromLatin1(nome));
  const QString registrada = TNorvalisCheckoutConn::semDadosCartao(resposta);
  if (!resposta.contains(QLatin1String("card"), Qt::CaseInsensitive))
    check(registrada == resposta);
  if (registrada != resposta) {
    const JsonValue v = JsonValue::parse(registrada);
    check(semCartao(v, false));
  }
  return 0;
}
