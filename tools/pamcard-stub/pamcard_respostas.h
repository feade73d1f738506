#pragma once
// The answers of the demo's road-freight card provider, one per operation named in "context":
//   FindCard           the card "9999000011112222" is unknown: a short error answer of two pairs;
//                      any other card: seven pairs, the seventh its status description "ATIVO".
//   InsertCardFreight  three pairs, result 0 and the holder's document echoed.
//   any other          a short error answer.
// The test of the card operations and the demo stub program answer alike.
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/xmldocument.h"

#include <QList>
#include <QPair>
#include <QString>

namespace zorda::testing::pamcard {

inline const QString kNamespaceDemo = QStringLiteral("http://webservice.demo.pamcard.invalid/");
inline const QString kCartaoDesconhecido = QStringLiteral("9999000011112222");

using Pares = QList<QPair<QString, QString>>;

inline QByteArray envelope(const Pares& pares, const QString& ns = kNamespaceDemo) {
  QString corpo;
  for (const auto& [k, v] : pares)
    corpo += QStringLiteral("<fields><key>%1</key><value>%2</value></fields>").arg(k.toHtmlEscaped(), v.toHtmlEscaped());
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                        "envelope/\"><soap:Body><ns2:executeResponse xmlns:ns2=\"%1\"><return>%2</return></ns2:executeResponse>"
                        "</soap:Body></soap:Envelope>")
      .arg(ns.toHtmlEscaped(), corpo)
      .toUtf8();
}

// The pairs a request carried, in order.
inline Pares paresDoPedido(const QByteArray& corpo, QString* contexto) {
  Pares out;
  const auto doc = zorda::net::XmlDocument::parse(corpo);
  const zorda::net::XmlNode arg0 = doc.root().descendant(QStringLiteral("arg0"));
  if (contexto)
    *contexto = arg0.text(QStringLiteral("context"));
  for (const auto& f : arg0.children(QStringLiteral("fields"))) out << qMakePair(f.text(QStringLiteral("key")), f.text(QStringLiteral("value")));
  return out;
}

inline QString valorDe(const Pares& pares, const QString& chave) {
  for (const auto& [k, v] : pares)
    if (k == chave)
      return v;
  return QString();
}

inline zorda::net::testing::StubAnswer responde(const zorda::net::testing::RecordedRequest& pedido) {
  using zorda::net::testing::StubAnswer;
  QString contexto;
  Pares recebidos;
  try {
    recebidos = paresDoPedido(pedido.body, &contexto);
  } catch (const std::exception&) {
    return StubAnswer::xml(400, "<erro>pedido ilegivel</erro>");
  }
  if (contexto == QLatin1String("FindCard")) {
    const QString cartao = valorDe(recebidos, QStringLiteral("viagem.cartao.numero"));
    if (cartao == kCartaoDesconhecido)
      return StubAnswer::xml(200, envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("12")},
                                            {QStringLiteral("mensagem.descricao"), QString::fromUtf8("Cartão não encontrado.")}}));
    return StubAnswer::xml(200, envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("0")},
                                          {QStringLiteral("mensagem.descricao"), QString::fromUtf8("Consulta realizada com sucesso.")},
                                          {QStringLiteral("viagem.cartao.numero"), cartao},
                                          {QStringLiteral("viagem.cartao.tipo"), QStringLiteral("1")},
                                          {QStringLiteral("viagem.cartao.portador.nome"), QStringLiteral("PORTADOR DEMO")},
                                          {QStringLiteral("viagem.cartao.status.id"), QStringLiteral("1")},
                                          {QStringLiteral("viagem.cartao.status.descricao"), QStringLiteral("ATIVO")}}));
  }
  if (contexto == QLatin1String("InsertCardFreight"))
    return StubAnswer::xml(200, envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("0")},
                                          {QStringLiteral("mensagem.descricao"), QString::fromUtf8("Portador incluído com sucesso.")},
                                          {QStringLiteral("viagem.cartao.portador.documento.numero"),
                                           valorDe(recebidos, QStringLiteral("viagem.cartao.portador.documento.numero"))}}));
  return StubAnswer::xml(200, envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("99")},
                                        {QStringLiteral("mensagem.descricao"),
                                         QString::fromUtf8("Operação não disponível no ambiente de demonstração.")}}));
}

}  // namespace zorda::testing::pamcard
