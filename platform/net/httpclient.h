#pragma once

#include "platform/net/httpmessage.h"
#include "platform/net/zorda_net_export.h"

#include <QList>
#include <QSslCertificate>

#include <memory>

namespace zorda::net {

struct ZORDA_NET_EXPORT HttpSettings {
  int connectTimeoutMs = 30000;  // connecting, TLS handshake included
  int readTimeoutMs = 60000;     // longest silence of the peer once connected
  // The whole call, redirects and a download to a file included: a peer that trickles bytes
  // keeps the read time-out from firing, never this one.
  int totalTimeoutMs = 300000;
  // The largest answer body a call accepts (a download's file included); a larger one fails
  // the call whole.
  qint64 maxResponseBytes = 64 * 1024 * 1024;
  bool followRedirects = true;
  int maxRedirects = 10;
  // Trusted in addition to the system's authorities (a private CA of a peer, a test CA).
  // Certificates are always checked; there is no switch to turn the check off.
  QList<QSslCertificate> extraCaCertificates;
  QByteArray userAgent;  // empty: the platform's default
};

// A synchronous HTTP(S) client for the user-interface thread: send() returns when the answer is
// complete. While it waits it runs a local event loop that leaves user input queued, so timers,
// repaints and same-thread peers (the test stubs) keep going but no button can be pressed twice.
//
// Every request is written once, on a connection of its own that closes with the answer. A peer
// that closes or resets the connection before its answer is complete fails the call
// (ConnectionClosed): nothing is sent again, since the peer may already have acted on it.
//
// HTTP error statuses are answers, not failures: send() returns them like any other. Transport
// failures throw NetError, whose kind tells a refused connection, a time-out, a TLS failure and
// an unknown host apart. An answer past the settings' total time-out or size limit throws
// NetError (TotalTimeout, ResponseTooLarge) and hands nothing of its body to the caller.
//
// Redirects are followed by the client itself, and only within the same scheme, host and port (Qt's
// same-origin policy), with the request's headers and credentials. A redirect to any other address
// is not followed: send() returns that 3xx answer as the peer gave it (its Location included), and
// no request reaches the other address.
class ZORDA_NET_EXPORT HttpClient {
 public:
  explicit HttpClient(const HttpSettings& settings = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpSettings settings() const;
  void setSettings(const HttpSettings& settings);

  HttpResponse send(const HttpRequest& request);
  HttpResponse get(const QUrl& url);

  // Like send(), but a 2xx body is written to filePath instead of the response (which then
  // has an empty body). The file is replaced only when the whole body arrived; on an error
  // status its body stays in the response and the file is left as it was.
  HttpResponse download(const HttpRequest& request, const QString& filePath);

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace zorda::net
