#pragma once
// The screen's REST and SOAP components, shared by its units.
#include "platform/net/httpclient.h"
#include "platform/net/soapclient.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"

#include <functional>
#include <memory>

namespace zorda::transport::integrations {

// The REST client, request and response of the screen, and the risk-management SOAP proxy.
struct TF_IntegracaoMonitoramentoViagens::Componentes {
  static zorda::net::HttpSettings restSettings() {
    zorda::net::HttpSettings s;
    s.followRedirects = true;
    s.connectTimeoutMs = 10000;
    s.readTimeoutMs = 10000;
    return s;
  }
  // The clients come into being with the first call: a screen that only shows its load opens no
  // network machinery.
  zorda::net::HttpClient& restClient() {
    if (!rest) rest = std::make_unique<zorda::net::HttpClient>(restSettings());
    return *rest;
  }
  zorda::net::SoapClient& HTTPRIO() {
    if (!rio) {
      rioHttp = std::make_unique<zorda::net::HttpClient>();
      rio = std::make_unique<zorda::net::SoapClient>(*rioHttp, zorda::net::SoapBinding{});
      rio->setBeforeExecute(beforeExecute);
    }
    return *rio;
  }
  std::unique_ptr<zorda::net::HttpClient> rest;
  zorda::net::HttpRequest restRequest;
  zorda::net::HttpResponse restResponse;
  // Attached by the authentication step; kept while the action runs.
  QString bearer, basicUser, basicSenha;
  std::unique_ptr<zorda::net::HttpClient> rioHttp;
  std::unique_ptr<zorda::net::SoapClient> rio;
  std::function<void(const QByteArray&)> beforeExecute;
};

}  // namespace zorda::transport::integrations
