#pragma once

#include "platform/net/httpclient.h"
#include "platform/net/zorda_net_export.h"

namespace zorda::net {

// The OAuth2 resource-owner password grant ("grant_type=password").
struct ZORDA_NET_EXPORT OAuth2PasswordGrant {
  QUrl tokenUrl;
  QString username;
  QString password;
  QString clientId;  // optional; sent with clientSecret as HTTP Basic authentication
  QString clientSecret;
  QString scope;  // optional
};

struct ZORDA_NET_EXPORT OAuth2Token {
  QString accessToken;
  QString tokenType;
  qint64 expiresIn = 0;  // seconds; 0 when the answer gave none
  QString refreshToken;
};

struct ZORDA_NET_EXPORT OAuth2Result {
  HttpResponse response;  // as received, for the caller's log and messages
  OAuth2Token token;      // empty when the answer holds no "access_token"
  bool ok() const { return response.isSuccess() && !token.accessToken.isEmpty(); }
};

// Posts the form fields "password", "username" and "grant_type" (in that order, then "scope")
// and reads the token members of a JSON answer. An error status or an answer without a token is
// not thrown: ok() is false and the response tells why. Transport failures throw NetError.
ZORDA_NET_EXPORT OAuth2Result requestPasswordGrant(HttpClient& client, const OAuth2PasswordGrant& grant);

// Reads the token members out of a JSON token answer; empty token when it is no JSON object.
ZORDA_NET_EXPORT OAuth2Token parseOAuth2Token(const QByteArray& body);

}  // namespace zorda::net
