// libFuzzer target: any bytes of a file the user attaches to a customer's occurrence, turned into
// the text the occurrence keeps beside the bytes: UTF-8 when they are, else one character per byte,
// so that no byte is lost; never a crash. The file's name gives a plain name part.
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "framework/globallib/Sistema.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define check(ok)                                                              \
  do {                                                                         \
    if (!(ok)) {                                                               \
      fprintf(stderr, "fuzz_texto_arquivo.cpp:%d: check failed\n", __LINE__);  \
      abort();                                                                 \
    }                                                                          \
  } while (0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char nome[] = "fuzz_texto_arquivo";
  static char* argv[] = {nome, nullptr};
  static QCoreApplication app(argc, argv);
  if (size > 256 * 1024)
    return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  const QString texto = zorda::entities::TextoDoArquivo(bytes);
  // Either the bytes were UTF-8 (and come back whole) or each byte is one character.
  check(texto.toUtf8() == bytes || (texto.size() == bytes.size() && texto.toLatin1() == bytes));
  const QString nomeArquivo = zorda::framework::NomeArquivoGuardado(QString::fromUtf8(bytes.left(300)));
  check(!nomeArquivo.isEmpty() && !nomeArquivo.contains(u'/') && !nomeArquivo.startsWith(u'.'));
  return 0;
}
