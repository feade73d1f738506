// libFuzzer target: any bytes read as the NF-e 2.00 / CT-e 1.04 import reads them. The reader gives a
// document or an ErroDocumentoFornecedor; on a document, every element the older layouts' form reads
// (issue dates of the layout, the volumes, the duplicates and the billing, the CT-e's components and
// its paper and electronic documents) is walked and its numbers read as XML decimals, never crashing.
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/LeituraImpostos.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Calls abort instead of throwing, so the catch in le cannot swallow a failed check and libFuzzer
// records the input as a crash. Unlike assert, it stays active when NDEBUG is defined.
#define check(ok)                                                                   \
  do {                                                                              \
    if (!(ok)) {                                                                    \
      fprintf(stderr, "fuzz_documento_geracao1.cpp:%d: check failed\n", __LINE__); \
      abort();                                                                      \
    }                                                                               \
  } while (0)

using namespace zorda::purchasing::xmlimport;
using zorda::net::XmlNode;

// The value is dropped because only the conversion is under test; the text may be empty or no
// number at all.
void numero(const QString& texto) {
  (void)ValorXml(texto);
}

// In a date such as 2013-05-21, mid(8, 2) takes the day, "21"; on a shorter text QString::mid
// gives an empty or partial result instead of reading past the end.
void nfe(const XmlNode& inf) {
  (void)inf.text(QStringLiteral("ide/dEmi")).mid(8, 2);
  // Nothing tests this node for null, so the reads below also run for a document without the
  // totals group.
  const XmlNode tot = inf.child(QStringLiteral("total/ICMSTot"));
  for (const char* n : {"vOutro", "vNF", "vDesc", "vProd", "vIPI", "vFrete", "vST"}) numero(tot.text(QString::fromLatin1(n)));
  for (const XmlNode& vol : inf.children(QStringLiteral("transp/vol"))) {
    numero(vol.text(QStringLiteral("pesoB")));
    numero(vol.text(QStringLiteral("pesoL")));
  }
  for (const XmlNode& dup : inf.children(QStringLiteral("cobr/dup"))) {
    numero(dup.text(QStringLiteral("vDup")));
    (void)dup.text(QStringLiteral("dVenc")).mid(8, 2);
  }
  for (const XmlNode& det : inf.children(QStringLiteral("det"))) {
    const XmlNode prod = det.child(QStringLiteral("prod"));
    for (const char* n : {"qCom", "vUnCom", "vProd", "vFrete", "vDesc", "vOutro"}) numero(prod.text(QString::fromLatin1(n)));
    const ImpostoIcms icms = LeIcmsItemNFe(det);
    numero(icms.BaseICMS);
    // The returned temporary lives until the end of the full expression, so the reference numero
    // receives stays valid during the call.
    numero(LeIpiItemNFe(det).ValorIPI);
    numero(LePisItemNFe(det).Valor);
    numero(LeCofinsItemNFe(det).Valor);
  }
}

void cte(const XmlNode& inf) {
  numero(inf.text(QStringLiteral("vPrest/vTPrest")));
  for (const XmlNode& comp : inf.children(QStringLiteral("vPrest/Comp"))) numero(comp.text(QStringLiteral("vComp")));
  (void)LeIcmsCTe(inf);
  const XmlNode rem = inf.child(QStringLiteral("rem"));
  // Both fields are asked of each element whatever its name, so reading a field the element lacks
  // is exercised too.
  for (const XmlNode& e : rem.children(QStringLiteral("*"))) {
    (void)e.name();
    (void)e.text(QStringLiteral("dEmi"));
    (void)e.text(QStringLiteral("chave"));
  }
  for (const XmlNode& e : inf.children(QStringLiteral("infCTeNorm/*"))) (void)e.name();
  for (const XmlNode& fat : inf.children(QStringLiteral("infCTeNorm/cobr/fat"))) numero(fat.text(QStringLiteral("vOrig")));
}

// Only ErroDocumentoFornecedor counts as a refusal, whether it comes from the reader or from the
// walk; another exception type escapes and ends the run as a finding.
void le(const QByteArray& bytes, TipoDocumento tipo) {
  LimitesDocumentoFornecedor limites;
  limites.tamanhoMaximo = 64 * 1024;
  try {
    const DocumentoFornecedor doc = lerDocumentoFornecedor(bytes, tipo, QStringLiteral("fuzz.xml"), limites);
    check(doc.chave.size() == 44);
    const XmlNode inf = doc.informacoes();
    check(!inf.isNull());
    if (tipo == TipoDocumento::NFe)
      nfe(inf);
    else
      cte(inf);
  } catch (const ErroDocumentoFornecedor& e) {
    // The prefix carries the file name passed to the reader above, so the two literals must change
    // together.
    check(e.text().startsWith(QLatin1String("Arquivo XML fuzz.xml: ")));
  }
}

}  // namespace

// The bytes are copied into a QByteArray with their length, so they need no terminator, and an
// empty input becomes an empty array. Each input is tried as both document types, letting one
// corpus serve both walks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  le(bytes, TipoDocumento::NFe);
  le(bytes, TipoDocumento::CTe);
  return 0;
}
