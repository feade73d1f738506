// libFuzzer target: any bytes as the card provider's answer to "execute". The reader hands back the
// pairs it found, in order, or refuses the text with an error; never a crash.
#include "entities/carrier/WS_PamCard.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char nome[] = "fuzz_resposta_pamcard";
  static char* argv[] = {nome, nullptr};
  static QCoreApplication app(argc, argv);
  if (size > 256 * 1024)
    return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  try {
    const zorda::entities::responseTO pares = zorda::entities::leEnvelopeExecute(bytes);
    for (const auto& p : pares) (void)p.key().size();
  } catch (const std::exception&) {
  }
  return 0;
}
