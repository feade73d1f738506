// libFuzzer target: any bytes given as the NF-e service's reply to one of its 34 operations (the
// first byte picks which), read as fuzz_resposta.h tells.
#include "fuzz_resposta.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<zorda_fuzz::Catalog> catalogo = zorda_fuzz::documentCatalog(ZORDA_NFE_CONTRACT, "nfe");
  return zorda_fuzz::readReply(*catalogo, data, size);
}
