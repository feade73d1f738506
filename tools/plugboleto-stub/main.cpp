// The demo's boleto registration service: a stub on 127.0.0.1 for the accounts of remittance "PM"
// and "PA".
//   zorda-plugboleto-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// Every title sent is registered under an id of its own ("demo-1", "demo-2", ...) and reads as saved;
// a rendering request gets the protocol "DEMO-1", whose download is a one-page PDF. The same port
// serves the registration and the download addresses.
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/stubprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

using zorda::net::testing::RecordedRequest;
using zorda::net::testing::StubAnswer;

// A one-page PDF with one line of text, its cross-reference table counted from the bytes written.
QByteArray pdfDe(const QByteArray& linha) {
  const QByteArray conteudo = "BT /F1 14 Tf 60 760 Td (" + linha + ") Tj ET";
  const QList<QByteArray> objetos = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> posicoes;
  for (int i = 0; i < objetos.size(); ++i) {
    posicoes << pdf.size();
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos.at(i) + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (qsizetype p : posicoes)
    pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) +
         "\n%%EOF\n";
  return pdf;
}

int serve(QCoreApplication& app, quint16 port) {
  zorda::net::testing::StubHttpServer stub(nullptr, port);
  int registrados = 0;
  stub.setHandler(QStringLiteral("/api/v1/boletos/lote"), [&registrados](const RecordedRequest&) {
    const QString id = QStringLiteral("demo-%1").arg(++registrados);
    QJsonObject sucesso{{QStringLiteral("idintegracao"), id}};
    QJsonObject dados{{QStringLiteral("_sucesso"), QJsonArray{sucesso}}, {QStringLiteral("_falha"), QJsonArray{}}};
    QJsonObject corpo{{QStringLiteral("_status"), QStringLiteral("sucesso")}, {QStringLiteral("_dados"), dados}};
    return StubAnswer::json(200, QJsonDocument(corpo).toJson(QJsonDocument::Compact));
  });
  stub.setHandler(QStringLiteral("/api/v1/boletos"), [](const RecordedRequest& r) {
    QJsonArray boletos;
    for (const QString& id : r.queryValue(QStringLiteral("IdIntegracao")).split(u',', Qt::SkipEmptyParts))
      boletos.append(QJsonObject{{QStringLiteral("idintegracao"), id.trimmed()},
                                 {QStringLiteral("situacao"), QStringLiteral("SALVO")},
                                 {QStringLiteral("motivo"), QString()}});
    return StubAnswer::json(200, QJsonDocument(QJsonObject{{QStringLiteral("_dados"), boletos}}).toJson(QJsonDocument::Compact));
  });
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote"),
                 StubAnswer::json(200, R"({"_dados":{"protocolo":"DEMO-1"}})"));
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote/DEMO-1"),
                 StubAnswer::text(200, pdfDe("Boleto registrado (demonstracao)"), "application/pdf"));
  zorda::net::testing::announcePort(stub.port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-plugboleto-stub", serve);
}
