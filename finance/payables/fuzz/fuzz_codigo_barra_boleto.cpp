// The codes of the modality pages from a reader or the keyboard: any text is checked as a boleto bar
// code and typeable line, cut by a layout type made of the same bytes, and split as a collection code;
// nothing throws or reads past the text, and a collection code that passes gives four blocks that
// pass their own check and join back into the code.
#include "finance/payables/CodigoBarraBoleto.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorda::finance::payables;
  const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  VerificaCodigoBoleto(texto, false);
  VerificaCodigoBoleto(texto, true);
  if (LinhaDigitavelParaCodigoBarra(texto).size() > texto.size())
    std::abort();
  // A layout type from the first bytes: (position, length) pairs over three columns.
  std::vector<CampoLeiauteBoleto> campos;
  static const char* const nomes[] = {"VALOR_DOCUMENTO", "NOSSO_NUMERO", "NUMERO"};
  for (size_t i = 0; i + 1 < size && i < 12; i += 2)
    campos.push_back({int(i), QString(), QLatin1String(nomes[(i / 2) % 3]), int(int8_t(data[i])), int(int8_t(data[i + 1]))});
  const CorteCodigoBoleto corte = CortaCodigoBoleto(texto, campos, [](const QString& n) {
    return n == u"NUMERO" ? TipoColunaBoleto::Inteiro : n == u"VALOR_DOCUMENTO" ? TipoColunaBoleto::Flutuante : TipoColunaBoleto::Texto;
  });
  // A column joins at most one piece per field; a number past any amount is written by at most 17
  // significant digits (then zeros) that read back as it, never by the double's binary expansion.
  for (const auto& [coluna, valor] : corte.valores) {
    if (valor.typeId() == QMetaType::QString && valor.toString().size() > texto.size() * qsizetype(campos.size()))
      std::abort();
    if (valor.typeId() == QMetaType::Double && std::fabs(valor.toDouble()) >= 1e26) {
      QString escrito = FormataZeroDuasCasas(valor.toDouble());
      if (escrito.toDouble() != valor.toDouble())
        std::abort();
      if (escrito.startsWith(u'-'))
        escrito.remove(0, 1);
      while (escrito.endsWith(u'0'))
        escrito.chop(1);
      if (escrito.size() > 17)
        std::abort();
    }
  }
  TCodBarFEBRABAN r;
  if (DecompoeCodigoBarraArrecadacao(texto, QDate(2020, 1, 1), r).isEmpty()) {
    for (const QString* b : {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3, &r.linhaDigitavelBloco4})
      if (b->size() != 12 || !VerificaBlocoArrecadacao(*b, r.linhaDigitavelBloco1).isEmpty())
        std::abort();
    if (CodigoDosBlocosArrecadacao(r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3, r.linhaDigitavelBloco4) != texto)
      std::abort();
  }
  VerificaBlocoArrecadacao(texto, texto.left(12));
  CodigoBarraTemVencimento(texto, {});
  return 0;
}
