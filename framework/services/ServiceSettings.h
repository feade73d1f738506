#pragma once
// Deployment settings of the client services, never constants of the code. Each value comes from an
// environment variable, else from a key of the library's settings file (LibrarySettings::settingsFile()),
// else from its default:
//   ZORDA_SERVICES_CONNECT_TIMEOUT_MS  services/connect_timeout_ms   10000  every peer: connecting
//   ZORDA_CONSCAD_READ_TIMEOUT_MS      services/conscad_read_timeout_ms 12000 registry middleware answer
//   ZORDA_WEBHOOK_READ_TIMEOUT_MS      services/webhook_read_timeout_ms 30000 webhooks answer
//   ZORDA_CEP_READ_TIMEOUT_MS          cep/read_timeout_ms          30000  postal-code service answer
//   ZORDA_CEP_SERVER                   cep/server                   ""     postal-code server ("https://host")
//   ZORDA_CEP_HASH_AUT                 cep/hash_aut                 ""     installation value pHashAut
//   ZORDA_CEP_INFO                     cep/info                     ""     installation value pInfo
//   ZORDA_SERVICES_CA_FILE             services/ca_file             ""     PEM file of private CAs trusted too

#include "framework/services/zorda_services_export.h"
#include "platform/net/httpclient.h"

#include <QString>

namespace zorda::framework::services {

struct ZORDA_SERVICES_EXPORT ServiceSettings {
  static int connectTimeoutMs();
  static int conscadReadTimeoutMs();
  static int webhookReadTimeoutMs();
  static int cepReadTimeoutMs();
  static QString cepServer();
  static QString cepHashAut();
  static QString cepInfo();
  // Connect time-out, the read time-out given and the extra CAs of the settings.
  static zorda::net::HttpSettings http(int readTimeoutMs);
};

}  // namespace zorda::framework::services
