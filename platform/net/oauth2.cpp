#include "platform/net/oauth2.h"

#include "platform/net/json.h"

namespace zorda::net {

OAuth2Result requestPasswordGrant(HttpClient& client, const OAuth2PasswordGrant& grant) {
  HttpRequest request("POST", grant.tokenUrl);
  FormFields fields = {
      {QStringLiteral("password"), grant.password},
      {QStringLiteral("username"), grant.username},
      {QStringLiteral("grant_type"), QStringLiteral("password")},
  };
  if (!grant.scope.isEmpty()) fields.append({QStringLiteral("scope"), grant.scope});
  request.setFormBody(fields);
  request.setHeader("Accept", "application/json");
  if (!grant.clientId.isEmpty()) request.setBasicAuth(grant.clientId, grant.clientSecret);

  OAuth2Result result;
  result.response = client.send(request);
  result.token = parseOAuth2Token(result.response.body);
  return result;
}

OAuth2Token parseOAuth2Token(const QByteArray& body) {
  OAuth2Token token;
  JsonValue json;
  try {
    json = JsonValue::parse(body);
  } catch (const JsonError&) {
    return token;
  }
  if (!json.isObject()) return token;
  token.accessToken = json.value(QStringLiteral("access_token")).toString();
  token.tokenType = json.value(QStringLiteral("token_type")).toString();
  token.refreshToken = json.value(QStringLiteral("refresh_token")).toString();
  const JsonValue expires = json.value(QStringLiteral("expires_in"));
  token.expiresIn = expires.isNumber() ? expires.toInt64() : expires.toString().toLongLong();
  return token;
}

}  // namespace zorda::net
