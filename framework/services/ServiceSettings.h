#pragma once
// Deployment settings of the client services, never constants of the code. Each value comes from an
// environment variable, else from a key of the library's settings file (LibrarySettings::settingsFile()),
// else from its default:
//   ZORDA_SERVICES_CONNECT_TIMEOUT_MS  services/connect_timeout_ms   10000  every peer: connecting
//   ZORDA_CONSCAD_READ_TIMEOUT_MS      services/conscad_read_timeout_ms 12000 registry middleware answer
//   ZORDA_WEBHOOK_READ_TIMEOUT_MS      services/webhook_read_timeout_ms 30000 webhooks answer
//   ZORDA_CEP_READ_TIMEOUT_MS          cep/read_timeout_ms          30000  postal-code service answer
//   ZORDA_CHECKOUT_READ_TIMEOUT_MS     services/checkout_read_timeout_ms 30000 card checkout API answer
//   ZORDA_SMGEO_READ_TIMEOUT_MS        services/smgeo_read_timeout_ms 30000 rural-monitoring service answer
//   ZORDA_SMGEO_TOTAL_TIMEOUT_MS       services/smgeo_total_timeout_ms 120000 rural-monitoring call, whole
//   ZORDA_CEP_SERVER                   cep/server                   ""     postal-code server ("https://host")
//   ZORDA_CEP_HASH_AUT                 cep/hash_aut                 ""     installation value pHashAut
//   ZORDA_CEP_INFO                     cep/info                     ""     installation value pInfo
//   ZORDA_SERVICES_CA_FILE             services/ca_file             ""     PEM file of private CAs trusted too
// The boleto registration service (no default for its addresses and identities):
//   ZORDA_PLUGBOLETO_URL_BASE          plugboleto/url_base          ""     API base ("https://host", no final "/")
//   ZORDA_PLUGBOLETO_URL_DOWNLOAD      plugboleto/url_download      ""     base of the rendered PDFs
//   ZORDA_PLUGBOLETO_CNPJ_SH           plugboleto/cnpj_software_house ""   header "cnpj-sh"
//   ZORDA_PLUGBOLETO_TOKEN_SH          plugboleto/token_software_house ""  header "token-sh" (a credential: the
//                                      settings file is read for it only when no one but its owner can read it)
//   ZORDA_PLUGBOLETO_CNPJ_CEDENTE      plugboleto/cnpj_cedente      ""     header "cnpj-cedente"
//   ZORDA_PLUGBOLETO_READ_TIMEOUT_MS   plugboleto/read_timeout_ms   30000  answer of the service
//   ZORDA_PLUGBOLETO_ESPERA_PDF_MS     plugboleto/espera_pdf_ms     5000   wait before a title's PDF is fetched
//   ZORDA_PLUGBOLETO_ESPERA_LOTE_MS    plugboleto/espera_lote_ms    6000   wait before the batch PDF is fetched
//   ZORDA_PLUGBOLETO_TENTATIVAS_PDF    plugboleto/tentativas_pdf    3      fetches of a PDF that is not ready yet
// The road-freight card provider (no default: its address and namespace come from its service description):
//   ZORDA_PAMCARD_URL_BASE             pamcard/url_base             ""     provider's host ("https://host", no final "/")
//   ZORDA_PAMCARD_NAMESPACE            pamcard/namespace            ""     target namespace of WSTransacional

#include "framework/services/zorda_services_export.h"
#include "platform/net/httpclient.h"

#include <QString>

namespace zorda::framework::services {

struct ZORDA_SERVICES_EXPORT ServiceSettings {
  static int connectTimeoutMs();
  static int conscadReadTimeoutMs();
  static int webhookReadTimeoutMs();
  static int cepReadTimeoutMs();
  static int checkoutReadTimeoutMs();
  static int smgeoReadTimeoutMs();
  static int smgeoTotalTimeoutMs();
  static QString cepServer();
  static QString cepHashAut();
  static QString cepInfo();
  static QString plugBoletoUrlBase();
  static QString plugBoletoUrlDownload();
  static QString plugBoletoCnpjSoftwareHouse();
  // Throws ui::Error when the settings file holding it can be read by others. Never logged.
  static QString plugBoletoTokenSoftwareHouse();
  static QString plugBoletoCnpjCedente();
  static int plugBoletoReadTimeoutMs();
  static int plugBoletoEsperaPdfMs();   // 0 allowed
  static int plugBoletoEsperaLoteMs();  // 0 allowed
  static int plugBoletoTentativasPdf();
  static QString pamCardUrlBase();
  static QString pamCardNamespace();
  // Connect time-out, the read time-out given and the extra CAs of the settings.
  static zorda::net::HttpSettings http(int readTimeoutMs);
};

}  // namespace zorda::framework::services
