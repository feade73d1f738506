#pragma once
// The screen's REST and SOAP components, shared by its units.
#include "platform/net/httpclient.h"
#include "platform/net/datacontract.h"
#include "transport/integrations/ApisulLog.h"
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
  // The risk-management proxy: the contract's transport whose before-execute event copies each
  // request into the screen.
  zorda::net::dc::DataContractTransport& HTTPRIO() {
    if (!rio) {
      rio = std::make_unique<zorda::net::dc::DataContractTransport>(ConfiguracaoHttpApisul());
      rio->beforeExecute = beforeExecute;
    }
    return *rio;
  }
  std::unique_ptr<zorda::net::HttpClient> rest;
  zorda::net::HttpRequest restRequest;
  zorda::net::HttpResponse restResponse;
  // Attached by the authentication step; kept while the action runs.
  QString bearer, basicUser, basicSenha;
  std::unique_ptr<zorda::net::dc::DataContractTransport> rio;
  std::function<void(const QByteArray&)> beforeExecute;
};

}  // namespace zorda::transport::integrations
