// libFuzzer target: any bytes given to the reader of supplier documents, as an NF-e and as a CT-e,
// give a document or an ErroDocumentoFornecedor, never a crash, a hang or another exception. A document
// read has the expected root, a 44-digit key and its information group, and the tax readers walk
// every item of it without failing.
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/LeituraImpostos.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                    \
  do {                                                                               \
    if (!(ok)) {                                                                     \
      fprintf(stderr, "fuzz_documento_fornecedor.cpp:%d: check failed\n", __LINE__); \
      abort();                                                                       \
    }                                                                                \
  } while (0)

using namespace zorda::purchasing::xmlimport;

void le(const QByteArray& bytes, TipoDocumento tipo) {
  LimitesDocumentoFornecedor limites;
  limites.tamanhoMaximo = 64 * 1024;
  try {
    const DocumentoFornecedor doc = lerDocumentoFornecedor(bytes, tipo, QStringLiteral("fuzz.xml"), limites);
    check(doc.chave.size() == 44);
    check(doc.xml.root().name() == (tipo == TipoDocumento::NFe ? QLatin1String("nfeProc") : QLatin1String("cteProc")));
    const zorda::net::XmlNode inf = doc.informacoes();
    check(!inf.isNull());
    if (tipo == TipoDocumento::CTe) {
      (void)LeIcmsCTe(inf);
      return;
    }
    for (const zorda::net::XmlNode& det : inf.children(QStringLiteral("det"))) {
      const ImpostoIcms icms = LeIcmsItemNFe(det);
      (void)ValorXml(icms.BaseICMS);
      (void)LeIpiItemNFe(det);
      (void)LePisItemNFe(det);
      (void)LeCofinsItemNFe(det);
    }
  } catch (const ErroDocumentoFornecedor& e) {
    check(e.text().startsWith(QLatin1String("Arquivo XML fuzz.xml: ")));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  le(bytes, TipoDocumento::NFe);
  le(bytes, TipoDocumento::CTe);
  return 0;
}
