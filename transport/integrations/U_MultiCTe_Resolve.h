#pragma once
// "Resolve" of the freight platform, its first phase: every authorised NF-e of the load not yet bound
// is uploaded (its stored XML) and bound to its order at the platform, then the carrier's CT-e and
// the load's MDF-e are fetched; while a cancellation is under way only the cancellation is consulted.

#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "transport/contracts/DocumentosTipos.h"
#include "transport/integrations/U_MultiCTe_API.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace zorda::transport::integrations {

class TMultiCTeCarga;
class TMultiCTeDocumentos;

// `TextoParaStreamBody`: the text's UTF-16 code units, little-endian, without byte-order mark.
QByteArray TextoParaStreamBody(const QString& texto);

class TMultiCTeResolve {
 public:
  TMultiCTeResolve(TMultiCTeAPI& api, zorda::data::Connection* database, TMultiCTeAPI::Log exibirLog,
                   TMultiCTeCarga& carga, TMultiCTeDocumentos& documentos);

  // `EnviaXMLNFe`: the NF-e's stored XML (ARQUIVO_NFE) uploaded. 0 to 299 with a token: logged
  // concluded, the success line, TOKEN_NF of the order's row; 500 with a token: nothing written or
  // logged; anything else (also a success without token) logged pending and raised
  // ("Código Retorno: ... Mensagem: ..."). No stored file: "Não encontrado o Arquivo XML para a NFe: "
  // + its number, nothing sent. The token comes back as the binding's `TokenNF2` (type Faturamento).
  zorda::transport::contracts::nfe::TokenNF2 EnviaXMLNFe(double sequencialRomaneio, double idNotaFiscal, double sequencialPedido);
  // `IntegraNotaFiscal`: the token bound to the order's protocols (the NF-e service's `Protocolos4`
  // with the load's and the order's protocol alone). Logged concluded whatever the answer; outside
  // 200 to 299 (500 taken as success) raised; on success the order's row INTEGRADO 1.
  void IntegraNotaFiscal(double sequencialRomaneio, const zorda::transport::contracts::nfe::Protocolos4& protocolos,
                         const zorda::transport::contracts::nfe::TokenNF2& token, double sequencialPedido);

  // The first phase on the load's invoice rows (`notas`, reopened by `refresca`) and the load
  // (`romaneio`). `refresca` is the screen's refresh, run after each document search also when it
  // fails. A failure ends the phase with its red line.
  void FaseUm(zorda::data::DataSet& notas, const zorda::data::DataSet& romaneio, const std::function<void()>& refresca);

 private:
  TMultiCTeAPI& m_api;
  zorda::data::Connection* m_database;
  TMultiCTeAPI::Log m_log;
  TMultiCTeCarga& m_carga;
  TMultiCTeDocumentos& m_documentos;
};

}  // namespace zorda::transport::integrations
