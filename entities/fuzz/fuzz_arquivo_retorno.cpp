// libFuzzer target: the result-file link of a rancher's document as the rural-monitoring service
// leaves it in the database (its address, a line feed, the file name). An address is taken only as
// an absolute http or https address with a host and no credentials; the file it is saved to is a
// plain name inside the private temporary folder (no folder part, no "..", never empty), whatever
// the bytes.
#include "entities/rancher/ArquivoPecuarista.h"
#include "framework/globallib/Sistema.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                \
  do {                                                                           \
    if (!(ok)) {                                                                 \
      fprintf(stderr, "fuzz_arquivo_retorno.cpp:%d: check failed\n", __LINE__);  \
      abort();                                                                   \
    }                                                                            \
  } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char nome[] = "fuzz_arquivo_retorno";
  static char* argv[] = {nome, nullptr};
  static QCoreApplication app(argc, argv);
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype quebra = texto.indexOf(u'\n');
  const QString endereco = quebra < 0 ? texto : texto.left(quebra);
  const QString arquivo = quebra < 0 ? QString() : texto.mid(quebra + 1);

  const QUrl url = zorda::entities::EnderecoArquivoRetorno(endereco);
  if (!url.isEmpty()) {
    const QString esquema = url.scheme();
    check(esquema == QLatin1String("http") || esquema == QLatin1String("https"));
    check(!url.host().isEmpty());
    check(url.userInfo().isEmpty());
    check(!url.isRelative());
  }
  const QString limpo = zorda::framework::NomeArquivoGuardado(arquivo);
  check(!limpo.isEmpty());
  check(!limpo.contains(u'/') && !limpo.contains(u'\\'));
  check(limpo != QLatin1String("..") && !limpo.startsWith(u'.'));
  check(QFileInfo(QStringLiteral("/pasta/") + limpo).absolutePath() == QLatin1String("/pasta"));
  return 0;
}
