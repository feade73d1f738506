// The cheque reader's text: any bytes from the port are framed into lines and each line split into the
// cheque's fields without reading past it; a line never exceeds the frame bound.
#include "finance/receivables/LeitorCheque.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorda::finance::receivables;
  QuadroLeitorCheque quadro;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  // Fed in two pieces, as a port delivers them.
  const int meio = int(size / 2);
  QStringList linhas = quadro.recebe(bytes.left(meio));
  linhas += quadro.recebe(bytes.mid(meio));
  for (const QString& l : linhas) {
    if (l.size() > QuadroLeitorCheque::kMaximo)
      std::abort();
    const LeituraCmc7 r = separaCmc7(l);
    if (r.banco.size() > 3 || r.agencia.size() > 4 || r.cheque.size() > 6 || r.conta.size() > 6 || r.codigoBarra.size() > l.size())
      std::abort();
  }
  separaCmc7(QString::fromLatin1(bytes));
  return 0;
}
