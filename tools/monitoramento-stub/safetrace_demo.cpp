// The traceability provider's library as the demo loads it (DLLSafeTraceDemo.so beside the host,
// named by ZORDA_SAFETRACE_LIBRARY in scripts/demo-session.sh): envioXML posts the message, as the
// Windows-1252 bytes it is given, to the address with the user and password as HTTP basic
// credentials, and answers the service's text. Only a service on this machine (127.0.0.1) is
// reached: the demo's data never leaves it. Every failure is answered as a text holding "FALHA",
// which the caller takes as a refused send.
#include "platform/net/charset.h"
#include "platform/net/httpclient.h"
#include "platform/net/neterror.h"

#include <QByteArray>
#include <QHostAddress>
#include <QUrl>

namespace {

QByteArray resposta;

const char* responde(const QString& texto) {
  resposta = zorda::net::encodeText(texto, zorda::net::Charset::Windows1252);
  return resposta.constData();
}

QString texto(const char* s) {
  return zorda::net::decodeText(QByteArray(s ? s : ""), zorda::net::Charset::Windows1252);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* user, const char* password) {
  const QUrl endereco(texto(url), QUrl::StrictMode);
  if (!endereco.isValid() || endereco.scheme() != QLatin1String("http") ||
      QHostAddress(endereco.host()) != QHostAddress(QHostAddress::LocalHost))
    return responde(QStringLiteral("FALHA: endereço fora do demo: ") + endereco.toDisplayString());
  try {
    zorda::net::HttpSettings ajustes;
    ajustes.connectTimeoutMs = 10000;
    ajustes.readTimeoutMs = 30000;
    ajustes.totalTimeoutMs = 60000;
    ajustes.maxResponseBytes = 1024 * 1024;
    ajustes.followRedirects = false;
    zorda::net::HttpClient cliente(ajustes);
    zorda::net::HttpRequest pedido("POST", endereco);
    pedido.setBody(QByteArray(xml ? xml : ""), "text/xml; charset=windows-1252");
    pedido.setBasicAuth(texto(user), texto(password));
    const zorda::net::HttpResponse r = cliente.send(pedido);
    const QString corpo = r.text(zorda::net::Charset::Windows1252);
    if (!r.isSuccess())
      return responde(QStringLiteral("FALHA: HTTP %1 %2").arg(r.status).arg(corpo.isEmpty() ? QString::fromLatin1(r.reasonPhrase) : corpo));
    return responde(corpo);
  } catch (const zorda::net::NetError& e) {
    return responde(QStringLiteral("FALHA na comunicação: ") + e.message());
  } catch (const std::exception& e) {
    return responde(QStringLiteral("FALHA: ") + QString::fromUtf8(e.what()));
  }
}
