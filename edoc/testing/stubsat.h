#pragma once
// A stand-in of the middleware's SAT side on 127.0.0.1 (its own port, as a point of sale's SAT_IP and
// SAT_PORTA name it): "nfce/envia" with the raw percent-encoded TX2 as body, "nfce/consultaoffline"
// with its fixed fields, "nfce/cancela" and "nfce/imprime"; fields separated by `delimitador`.

#include "platform/net/testing/stubhttpserver.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace zorda::edoc::testing {

class StubSAT {
 public:
  explicit StubSAT(quint16 port = 0);
  quint16 port() const { return server_.port(); }
  zorda::net::testing::StubHttpServer& server() { return server_; }

  QString delimitador = QStringLiteral("|");
  // The status a send answers ("06000" issued) and a cancellation ("07000" cancelled).
  QString statusEnvio = QStringLiteral("06000");
  QString statusCancelamento = QStringLiteral("07000");
  // Answers written without any separator (a SAT configured with another one).
  bool semDelimitador = false;
  // The emission date and time the consultation reports ("yyyy-mm-dd", "hh:mm:ss").
  QString dataEmissao = QStringLiteral("2026-12-18"), horaEmissao = QStringLiteral("10:15:00");

  struct Cupom {
    QString chave, status, numero;
  };
  // The coupons the SAT holds, by integration id (the coupon id).
  QHash<QString, Cupom> cupons;
  // The TX2 texts received, decoded.
  QStringList recebidos;
  QList<zorda::net::testing::RecordedRequest> requisicoes() const { return server_.requests(); }

 private:
  QString junta(const QStringList& campos) const;
  zorda::net::testing::StubHttpServer server_;
};

}  // namespace zorda::edoc::testing
