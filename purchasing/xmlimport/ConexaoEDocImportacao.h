#pragma once
// A connection to the e-document middleware's received-document service (the inbound list's import
// page and the XML source dialog): the base address, the three custom headers ("encode", "cnpj",
// "grupo"), HTTP basic authentication sent with the first request, "Accept: text/html, */*" and the
// cookies the middleware sets, sent back.
// The user and the password travel only in the Authorization header. An "https://" address is
// verified like every other (platform/net).

#include "platform/net/httpclient.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QList>
#include <QPair>
#include <QString>

namespace zorda::purchasing::xmlimport {

class ZORDA_XMLIMPORT_EXPORT ConexaoEDocImportacao {
 public:
  ConexaoEDocImportacao();

  // "http://" + host + ":" + port, or host + ":" + port when the trimmed host already begins with "http".
  static QString enderecoServidor(const QString& host, const QString& porta);

  // Drops every header set before, then sets the connection's own.
  void configura(const QString& servidor, const QString& cnpj, const QString& grupo, const QString& usuario,
                 const QString& senha);
  QString servidor() const { return servidor_; }
  bool configurada() const { return !servidor_.isEmpty(); }

  // A request to the middleware with the connection's headers and credentials.
  zorda::net::HttpRequest pedido(const QByteArray& metodo, const QString& caminho) const;
  // Sends it; the cookies of the answer are kept for the next requests. Transport failures raise
  // zorda::net::NetError.
  zorda::net::HttpResponse envia(zorda::net::HttpRequest pedido);
  // A plain download of an address the middleware gave (no credentials go with it).
  zorda::net::HttpResponse baixa(const QUrl& endereco, const QString& arquivo);

 private:
  zorda::net::HttpClient http_;
  QString servidor_, cnpj_, grupo_, usuario_, senha_;
  QList<QPair<QByteArray, QByteArray>> cookies_;
};

}  // namespace zorda::purchasing::xmlimport
