#pragma once
// The load request of the freight platform's "Envia": the builders of its parties and vehicles and
// the record of one invoice, each read from the screen's queries positioned on their rows. A builder
// that fails raises EMultiCTe with its wrapper text ("Erro na geração do Destinatário. (" ...).

#include "platform/data/dataset.h"
#include "platform/net/datacontract.h"
#include "transport/integrations/U_MultiCTe_API.h"

#include <memory>

namespace zorda::transport::integrations {

using zorda::net::dc::DataObject;

// A number of a query column as an exact decimal text ("980.5"; null as "0").
QString DecimalExato(const zorda::data::DataSet& ds, const QString& coluna);

// `Pessoa2` of the receiver, from the invoice row of `Q_NotasFiscais`.
std::unique_ptr<DataObject> GeraDestinatario(const zorda::data::DataSet& notas);
// `Pessoa2` of the sender, from `Q_Remetente`.
std::unique_ptr<DataObject> GeraRemetente(const zorda::data::DataSet& remetente);
// `Empresa3` of the issuing carrier, from `Q_Transportadora` (empty: "Transportadora não informada ou
// não localizada.").
std::unique_ptr<DataObject> GeraTransportadora(const zorda::data::DataSet& transportadora);
// `Veiculo4` of the current `Q_Veiculo` row; the vehicle's kind of property from `Q_Romaneio`.
std::unique_ptr<DataObject> GeraVeiculo(const zorda::data::DataSet& veiculo, int tipoTransporte);

// What the record of one invoice takes besides the invoice row.
struct DadosCarga {
  const zorda::data::DataSet* notas = nullptr;           // Q_NotasFiscais on the invoice
  const zorda::data::DataSet* romaneio = nullptr;        // Q_Romaneio
  zorda::data::DataSet* itens = nullptr;                  // Q_ItensNotaFiscal of the invoice
  zorda::data::DataSet* veiculos = nullptr;               // Q_Veiculo of the load
  const zorda::data::DataSet* remetente = nullptr;       // Q_Remetente
  const zorda::data::DataSet* transportadora = nullptr;  // Q_Transportadora
  double codigoFilial = 0;                               // Q_DadosAPI's CODIGO_FILIAL_INTEG_MULTI_CTE
  bool fechaCarga = false;                               // FecharCargaAutomaticamente
};

// `CargaIntegracao2` of one invoice: its 19 members.
std::unique_ptr<DataObject> MontaCargaIntegracao(const DadosCarga& dados);

}  // namespace zorda::transport::integrations
