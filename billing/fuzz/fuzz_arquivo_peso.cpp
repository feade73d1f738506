// libFuzzer target: any bytes read as the load editor reads a weight file, one box a line. A line of
// any length and characters gives a box, never a crash: its fields are the line's own characters at
// their positions, the box number is the line's when it has one and otherwise made of the product and
// the weight, and the batch identifier starts with the box number. Blank lines are skipped, as the
// import skips them.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Pesos.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                             \
  do {                                                                        \
    if (!(ok)) {                                                              \
      fprintf(stderr, "fuzz_arquivo_peso.cpp:%d: check failed\n", __LINE__);  \
      abort();                                                                \
    }                                                                         \
  } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const QString& linha : texto.split(QLatin1Char('\n'))) {
    if (linha.trimmed().isEmpty())
      continue;
    const zorda::billing::CaixaPeso c = zorda::billing::LeLinhaArquivoPeso(linha);
    check(c.pedido == linha.left(6).trimmed());
    check(c.produto == linha.mid(28, 4).trimmed());
    check(c.pesoTexto == linha.mid(38, 8).trimmed());
    const QString caixa1 = linha.mid(7, 8).trimmed();
    if (caixa1 != QLatin1String("00000000"))
      check(c.caixa == caixa1 + linha.mid(16, 3).trimmed());
    else
      check(c.caixa.startsWith(QLatin1Char('9')));
    check(c.lote.startsWith(c.caixa));
  }
  return 0;
}
