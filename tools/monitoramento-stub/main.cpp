// The demo's trip-monitoring service: the test stub on 127.0.0.1 as a program.
//   zorda-monitoramento-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// Every trip sent to "/sivirafull/Service.asmx" is registered (ImportarViagem answers trip id 5701,
// then 5702, ...) and every cancellation is accepted (CancelarViagem answers the trip id sent).
#include "platform/net/testing/stubhttpserver.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace {

using zorda::net::testing::RecordedRequest;
using zorda::net::testing::StubAnswer;

// The answer in the namespace the client named in its SOAPAction ("<namespace>/<operation>").
QByteArray resposta(const QByteArray& acao, const QString& operacao, qint64 id, const QString& mensagem) {
  QString ns = QString::fromUtf8(acao).remove(u'"');
  ns.chop(operacao.size() + 1);
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><%1Response xmlns=\"%4\">"
             "<%1Result><Id>%2</Id><Mensagem>%3</Mensagem></%1Result></%1Response></soap:Body></soap:Envelope>")
      .arg(operacao)
      .arg(id)
      .arg(mensagem, ns.toHtmlEscaped())
      .toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  quint16 port = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args[i] == QLatin1String("--port"))
      port = quint16(args[i + 1].toUInt());
  zorda::net::testing::StubHttpServer stub(nullptr, port);
  qint64 proximaViagem = 5701;
  stub.setHandler(QStringLiteral("/sivirafull/Service.asmx"), [&](const RecordedRequest& r) {
    const QByteArray acao = r.header("SOAPAction");
    if (acao.contains("/CancelarViagem")) {
      static const QRegularExpression idViagem(QStringLiteral("<(?:\\w+:)?IdViagem>(\\d+)<"));
      const auto m = idViagem.match(QString::fromUtf8(r.body));
      return StubAnswer::xml(200, resposta(acao, QStringLiteral("CancelarViagem"), m.hasMatch() ? m.captured(1).toLongLong() : 0,
                                           QStringLiteral("Viagem cancelada")));
    }
    if (acao.contains("/ImportarViagem"))
      return StubAnswer::xml(200, resposta(acao, QStringLiteral("ImportarViagem"), proximaViagem++, QStringLiteral("Viagem registrada")));
    return StubAnswer::text(400, "operacao desconhecida");
  });
  QTextStream(stdout) << "port " << stub.port() << Qt::endl;
  return app.exec();
}
