// The readers' framing: any bytes from the port, in pieces as a port delivers them, are cut into packets
// that never exceed the bound, with and without a start string.
#include "finance/leitor/LeitorSerial.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zorda::finance::leitor::QuadroLeitor;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  QuadroLeitor codBar(QByteArray(), QByteArrayLiteral("\r\n"), 64);
  QuadroLeitor cheque(QByteArray("\x02<", 2), QByteArray(":\x03", 2), 32);
  for (QuadroLeitor* q : {&codBar, &cheque}) {
    const int corte = size ? int(data[0] % (size + 1)) : 0;
    QStringList linhas = q->recebe(bytes.left(corte));
    linhas += q->recebe(bytes.mid(corte));
    for (const QString& l : linhas)
      if (l.size() > q->maximo() || (q == &codBar && l.contains(QLatin1String("\r\n"))))
        std::abort();
  }
  return 0;
}
