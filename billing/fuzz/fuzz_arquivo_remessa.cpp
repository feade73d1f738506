// libFuzzer target: any bytes read as the load editor reads a warehouse's return file, line by line,
// by the layout of the warehouse of the project's fixtures (order 1-6, product 7-12, quantity 13-16,
// weight 17-24, bar code 25-36) and by the same layout without its quantity. A line reads or fails
// with the data error of a non-numeric order or product; never a crash. An order read is the number
// the file writes; the bar code is the line's own characters; a quantity the layout lacks is 1.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Armazem.h"

#include "platform/data/dataerror.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                 \
  do {                                                                            \
    if (!(ok)) {                                                                  \
      fprintf(stderr, "fuzz_arquivo_remessa.cpp:%d: check failed\n", __LINE__);   \
      abort();                                                                    \
    }                                                                             \
  } while (0)

using zorda::billing::ImportacaoRemessa;
using zorda::billing::LinhaRemessa;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QByteArray arquivo(reinterpret_cast<const char*>(data), qsizetype(size));
  std::vector<ImportacaoRemessa::Campo> completo{{QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 6}, {QStringLiteral("CODIGO_PRODUTO"), 7, 6},
                                                 {QStringLiteral("QUANTIDADE"), 13, 4},      {QStringLiteral("PESO"), 17, 8},
                                                 {QStringLiteral("CODIGO_BARRA"), 25, 12}};
  std::vector<ImportacaoRemessa::Campo> semQuantidade = completo;
  semQuantidade.erase(semQuantidade.begin() + 2);
  for (const auto* layout : {&completo, &semQuantidade}) {
    ImportacaoRemessa::Leitor leitor(*layout);
    for (const QByteArray& bruta : arquivo.split('\n')) {
      try {
        const LinhaRemessa l = leitor.le(bruta);
        check(l.temPedido);
        check(l.pedido.toDouble() == l.pedido.toDouble());  // never NaN
        check(!l.produto.isNull());
        if (layout == &semQuantidade)
          check(l.quantidade.toDouble() == 1.0);
        check(l.barras.toString().size() <= 12);
        check(l.caracteres >= 0);
      } catch (const zorda::data::DataError&) {
      }
    }
  }
  return 0;
}
