#pragma once
// How the freight-platform screen reaches the platform: the company's configuration from the
// integration registry (`Q_DadosAPI`), its check, the address of each service, a fresh transport per
// binding that carries the access token in the SOAP header and keeps the last request and reply, and
// the call log in ZORDA_MAT.INTEGRACAO_LOG. The screen's operations stand on it.
//
// Settings (environment, else the library's settings file, else the default):
//   ZORDA_MULTICTE_CONNECT_TIMEOUT_MS  multicte/connect_timeout_ms  30000
//   ZORDA_MULTICTE_READ_TIMEOUT_MS     multicte/read_timeout_ms     120000
//   private CAs trusted: the services' CA file (ZORDA_SERVICES_CA_FILE); TLS is always verified.

#include "platform/data/connection.h"
#include "platform/net/datacontract.h"
#include "transport/integrations/U_MultiCTe_Erro.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace zorda::transport::integrations {

// The platform's services, by number: their file names follow the platform's URL.
enum class ServicoMultiCTe { Cargas = 0, NFe = 1, CTe = 2, MDFe = 3 };

// The company's row of ZORDA_VEN.PARAMETROS with its platform API.
struct DadosAPI {
  bool aberto = false;
  double codigoFilial = 0;  // CODIGO_FILIAL_INTEG_MULTI_CTE
  double idApi = 0;         // ID_INTEGRACAO_API_MULTI_CTE
  QString nome;
  QString url;
  QString token;
};

class TMultiCTeAPI {
 public:
  using Log = std::function<void(const QString& texto, const QColor& cor)>;
  TMultiCTeAPI(zorda::data::Connection* database, Log exibirLog);

  // Q_DadosAPI for the company (no row: everything 0 and empty).
  void AbreDadosAPI(double codigoEmpresa);
  const DadosAPI& dados() const { return m_dados; }

  // Writes its progress lines; throws EMultiCTe with the configuration messages.
  void ValidaConfiguracaoAPI(double codigoEmpresa);

  // The URL, "/" and the service's file name.
  QString EnderecoServico(ServicoMultiCTe servico) const;

  // A new transport for one binding: SOAP 1.1, the token in the header element
  // <Token xmlns="Token">, the time-outs of the settings; before and after each call it keeps the
  // request (the token's text masked) in FXMLRequest and the reply in FXMLResponse.
  std::unique_ptr<zorda::net::dc::DataContractTransport> CriaTransporte();

  // The call log: the operation (also the resource's name), key, identifier, result message,
  // situation (0 concluded, 1 pending) and the texts of request and reply. A pending row of the
  // same key and resource is updated, else a row is inserted. Its own failures are written to the
  // progress panel and never raised.
  void GravaLogIntegracaoMultiCTE(const QString& operacao, const QString& chave, const QString& identificador,
                                  const QString& mensagem, int situacao, const QByteArray& request,
                                  const QByteArray& response);

  // The last request as sent (the token masked) and the last reply.
  QByteArray FXMLRequest;
  QByteArray FXMLResponse;

 private:
  double BuscaIdRecurso(const QString& operacao);

  zorda::data::Connection* m_database;
  Log m_log;
  DadosAPI m_dados;
};

// The request with the text of its Token header element replaced by "********".
QByteArray mascaraToken(const QByteArray& request);

}  // namespace zorda::transport::integrations
