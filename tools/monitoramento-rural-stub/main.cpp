// The demo's rural-monitoring service: the result files of the documents it checked, on 127.0.0.1.
//   zorda-monitoramento-rural-stub --port N     listens on N (0: a free port), prints "port N" and
//                                               serves until killed.
// GET /retorno/certidao-8640.pdf and /retorno/car-8640.pdf answer a small PDF naming the file; any
// other path is not found.
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/stubprogram.h"

namespace {

using zorda::net::testing::StubAnswer;

QByteArray pdf(const QString& nome) {
  const QByteArray texto = "Resultado do monitoramento socioambiental: " + nome.toUtf8();
  const QByteArray conteudo = "BT /F1 12 Tf 40 780 Td (" + texto + ") Tj ET";
  QByteArray d = "%PDF-1.4\n";
  QList<int> pos;
  const auto obj = [&](const QByteArray& o) {
    pos << int(d.size());
    d += QByteArray::number(pos.size()) + " 0 obj\n" + o + "\nendobj\n";
  };
  obj("<< /Type /Catalog /Pages 2 0 R >>");
  obj("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  obj("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>");
  obj("<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream");
  obj("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  const int xref = int(d.size());
  d += "xref\n0 " + QByteArray::number(pos.size() + 1) + "\n0000000000 65535 f \n";
  for (int p : pos)
    d += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  d += "trailer\n<< /Size " + QByteArray::number(pos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) +
       "\n%%EOF\n";
  return d;
}

int serve(QCoreApplication& app, quint16 port) {
  zorda::net::testing::StubHttpServer stub(nullptr, port);
  stub.setDefaultAnswer(StubAnswer::text(404, "nao encontrado"));
  // The demo documents' result files.
  for (const char* nome : {"certidao-8640.pdf", "car-8640.pdf"})
    stub.setAnswer(QStringLiteral("/retorno/") + QLatin1String(nome),
                   StubAnswer::text(200, pdf(QLatin1String(nome)), "application/pdf"));
  zorda::net::testing::announcePort(stub.port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-monitoramento-rural-stub", serve);
}
