#include "transport/integrations/testing/servicomonitoramento.h"

#include <QRegularExpression>

#include <memory>

namespace zorda::transport::integrations::testing {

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

void atendeServicos(zorda::net::testing::StubHttpServer& stub) {
  auto proximaViagem = std::make_shared<qint64>(5701);
  stub.setHandler(QString::fromLatin1(kCaminhoViagens), [proximaViagem](const RecordedRequest& r) {
    const QByteArray acao = r.header("SOAPAction");
    if (acao.contains("/CancelarViagem")) {
      static const QRegularExpression idViagem(QStringLiteral("<(?:\\w+:)?IdViagem>(\\d+)<"));
      const auto m = idViagem.match(QString::fromUtf8(r.body));
      return StubAnswer::xml(200, resposta(acao, QStringLiteral("CancelarViagem"), m.hasMatch() ? m.captured(1).toLongLong() : 0,
                                           QStringLiteral("Viagem cancelada")));
    }
    if (acao.contains("/ImportarViagem"))
      return StubAnswer::xml(200, resposta(acao, QStringLiteral("ImportarViagem"), (*proximaViagem)++, QStringLiteral("Viagem registrada")));
    return StubAnswer::text(400, "operacao desconhecida");
  });
  stub.setHandler(QString::fromLatin1(kCaminhoRastreabilidade), [](const RecordedRequest& r) {
    if (r.method != "POST" || r.body.trimmed().isEmpty())
      return StubAnswer::text(400, "FALHA: nenhum XML de rastreabilidade recebido", "text/plain; charset=windows-1252");
    return StubAnswer::text(200, kRecebidoRastreabilidade, "text/plain; charset=windows-1252");
  });
}

}  // namespace zorda::transport::integrations::testing
