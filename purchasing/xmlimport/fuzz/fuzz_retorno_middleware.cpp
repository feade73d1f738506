// libFuzzer target: any text the middleware answers for an NF-e key, with either delimiter, goes
// through the error check, the version search and the character cleaning without a crash or a hang;
// an answer without "EXCEPTION" is never an error, and the version found is one of the known ones.
#include "purchasing/xmlimport/RetornoDocumentoXml.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                     \
  do {                                                                                \
    if (!(ok)) {                                                                      \
      fprintf(stderr, "fuzz_retorno_middleware.cpp:%d: check failed\n", __LINE__);    \
      abort();                                                                        \
    }                                                                                 \
  } while (0)

using namespace zorda::purchasing::xmlimport;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString semBarras = QString(texto).remove(QLatin1Char('|'));
  for (const QString& delimitador : {QStringLiteral(";"), QStringLiteral("|"), QString()}) {
    bool naoEncontrada = false;
    const auto erro = ErroRetornoMiddleware(semBarras, delimitador, &naoEncontrada);
    check(erro.has_value() == semBarras.toUpper().contains(QLatin1String("EXCEPTION")));
    check(!naoEncontrada || *erro == TextoNotaNaoEncontrada());
    if (erro && !naoEncontrada) check(erro->size() <= semBarras.size());
  }
  const QString versao = VersaoTextoNFe(semBarras);
  check(versao.isEmpty() || versao == QLatin1String("2.00") || versao == QLatin1String("3.10") || versao == QLatin1String("4.00"));
  check(GeracaoImportacao(QStringLiteral("NFE"), versao) == (versao.isEmpty() ? 0 : versao == QLatin1String("2.00") ? 1
                                                                                   : versao == QLatin1String("3.10") ? 2 : 3));
  const QString limpo = RetiraCaracteresXml(texto);
  check(limpo == limpo.trimmed());
  return 0;
}
