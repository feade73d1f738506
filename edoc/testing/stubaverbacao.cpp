#include "edoc/testing/stubaverbacao.h"

#include <QRegularExpression>

namespace zorda::edoc::testing {

using zorda::net::testing::RecordedRequest;
using zorda::net::testing::StubAnswer;

StubAverbacaoATM::StubAverbacaoATM(quint16 port)
    : proprio_(std::make_unique<zorda::net::testing::StubHttpServer>(nullptr, port)), server_(proprio_.get()) {
  server_->setHandler(QStringLiteral("/index.soap"), [this](const RecordedRequest& r) { return responder(r); });
}

StubAverbacaoATM::StubAverbacaoATM(zorda::net::testing::StubHttpServer& server) : server_(&server) {
  server_->setHandler(QStringLiteral("/index.soap"), [this](const RecordedRequest& r) { return responder(r); });
}

QString StubAverbacaoATM::endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_->port()); }

QList<RecordedRequest> StubAverbacaoATM::requisicoes() const {
  QList<RecordedRequest> l;
  for (const RecordedRequest& r : server_->requests())
    if (r.path == QLatin1String("/index.soap"))
      l << r;
  return l;
}

QString StubAverbacaoATM::resposta(int numero, const QString& chave) const {
  const Desfecho d = desfechoPorNumero.value(numero, Desfecho::Averbado);
  const QString documento = QStringLiteral("<NUMDOC>%1</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>1</FILIALDOC><CNPJEMISSOR>%2</CNPJEMISSOR>")
                                .arg(numero)
                                .arg(chave.mid(6, 14));
  const QString protocolo = QStringLiteral("<PROTOCOLO><DATA>%1</DATA><HORA>%2</HORA><PROTOCOLONUMERO>AV%3</PROTOCOLONUMERO></PROTOCOLO>")
                                .arg(data, hora)
                                .arg(numero, 8, 10, QLatin1Char('0'));
  switch (d) {
    case Desfecho::Averbado:
      return QStringLiteral("<Response><AVERBADO>") + documento + protocolo + QStringLiteral("</AVERBADO></Response>");
    case Desfecho::Teste:
      return QStringLiteral("<Response><TESTE>") + documento + protocolo + QStringLiteral("</TESTE></Response>");
    case Desfecho::ErroJaAverbado:
      return QStringLiteral("<Response><ERRO>") + documento +
             QStringLiteral("<ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento ja averbado</DESCCOMPLETA>") + protocolo +
             QStringLiteral("</ERRODETALHE></ERRO></Response>");
    case Desfecho::Erro:
      break;
  }
  return QStringLiteral("<Response><ERRO>") + documento +
         QStringLiteral("<ERRODETALHE><CODIGO>104</CODIGO><VALORENVIADO>0</VALORENVIADO><VALORESPERADO>1</VALORESPERADO>"
                        "<DESCCOMPLETA>Usuario sem permissao para averbar</DESCCOMPLETA></ERRODETALHE></ERRO></Response>");
}

StubAnswer StubAverbacaoATM::responder(const RecordedRequest& r) {
  const QString corpo = QString::fromLatin1(r.body);  // the service reads ISO-8859-1
  static const QRegularExpression chave(QStringLiteral("CTe(\\d{44})|&lt;chCTe&gt;(\\d{44})"));
  const QRegularExpressionMatch m = chave.match(corpo);
  const QString k = m.hasMatch() ? (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)) : QString();
  const int numero = k.isEmpty() ? 0 : k.mid(25, 9).toInt();
  QString texto = resposta(numero, k);
  texto.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
  const QString envelope =
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
                     " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                     "<SOAP-ENV:Body><ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\">") +
      texto + QStringLiteral("</return></ns1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>");
  return StubAnswer::text(200, envelope.toUtf8(), "text/xml; charset=utf-8");
}

}  // namespace zorda::edoc::testing
