#pragma once
// The load request of the freight platform's "Envia": the builders of its parties and vehicles and
// the record of one invoice, each read from the screen's queries positioned on their rows. A builder
// that fails raises EMultiCTe with its wrapper text ("Erro na geração do Destinatário. (" ...).

#include "platform/data/dataset.h"
#include "platform/net/datacontract.h"
#include "transport/integrations/U_MultiCTe_API.h"
#include "transport/integrations/U_MultiCTe_Respostas.h"

#include <QDateTime>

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

namespace zorda::transport::integrations {

// What the send loop knows of an invoice row before sending.
struct NotaEnvio {
  QString situacao;   // the NF-e's situation letter ('A', 'T', 'C'...)
  int integrado = 0;  // ITEM_MULTICTE.INTEGRADO, null as 0
};

// Whether the run sends the row: 'A' or 'T', and not integrated unless it is a re-send.
bool SeraEnviada(const NotaEnvio& nota, bool reenvio);

// The row whose request closes the load at the platform (`FecharCargaAutomaticamente`) and whose
// reply gives ROMANEIO_MULTICTE its protocol: the last row this run sends, when some authorised row
// is not integrated yet; -1 when none (a re-send of an all-integrated load closes nothing).
int NotaQueFechaCarga(const QList<NotaEnvio>& notas, bool reenvio);

// The load's rows at the platform: ITEM_MULTICTE per order and ROMANEIO_MULTICTE, the rows of a
// cancelled platform record ('C') left aside.
class TMultiCTeCarga {
 public:
  TMultiCTeCarga(TMultiCTeAPI& api, zorda::data::Connection* database, TMultiCTeAPI::Log exibirLog);

  // One invoice of "Envia": `AdicionarCarga` with the request on a fresh binding, the reply judged
  // (200 to 299 or 500, with `Objeto` and both protocols), logged, the protocols stored; the load's
  // protocol too when the invoice closes the load. A refusal is logged pending and raised as
  // EMultiCTe ("Código Retorno: ... Mensagem: ..."); transport failures and faults are raised as they
  // came, not logged.
  void EnviaNota(const DataObject& requisicao, double sequencialRomaneio, double sequencialPedido,
                 double idNotaFiscal, const QString& numeroDocumento, bool fechaCarga);

  // `AtualizaSituacaoCarga`: asks the platform for the load's situation and stores its value name;
  // stores nothing when the code is outside 0 to 299, the list is empty or its first entry carries no
  // `SituacaoCarga`; never fails and writes nothing to the progress panel or the log.
  void AtualizaSituacaoCarga(double sequencialRomaneio, qint64 protocolo);

  // `SolicitaCancelamentoCarga`: asks the platform to cancel the load with the user's reason; a
  // reply outside 200 to 299 is logged concluded and raised ("Código Retorno: ... Mensagem: ...");
  // an accepted one is logged, sets SITUACAO_CANCELAMENTO 'E' and consults the details.
  void SolicitaCancelamentoCarga(double sequencialRomaneio, qint64 protocolo, const QString& motivo,
                                 const QString& usuario);
  // `ConsultaCancelamentoCarga`: the cancellation details stored in the load's record (date, user,
  // reason, state by the platform's answer, the rejection reason of a refusal). A reply outside 200
  // to 299 is logged pending and raised; a date the platform writes in neither of its forms fails
  // after the log row and the success line, the record unchanged. An answer without its state keeps
  // the state stored (the load stays in cancellation and is consulted again).
  void ConsultaCancelamentoCarga(double sequencialRomaneio, qint64 protocolo);

  // Sets columns of the order's row of the load (Q_ItemMultiCTe), inserting the row when there is
  // none; with `soExistente` a missing row is left missing.
  void GravaItem(double sequencialRomaneio, double sequencialPedido, const QList<QPair<QString, QVariant>>& colunas,
                 bool soExistente = false);

 private:
  TMultiCTeAPI& m_api;
  zorda::data::Connection* m_database;
  TMultiCTeAPI::Log m_log;
};

}  // namespace zorda::transport::integrations

namespace zorda::transport::integrations {

// "Envia" (or "Reenvia") of one load: the checks, one `AdicionarCarga` per authorised invoice, the
// protocols stored, and at the end, in every case, the situation poll. Its failures end the run as a
// red line; the invoices already sent keep what was stored.
class TMultiCTeEnvio {
 public:
  TMultiCTeEnvio(TMultiCTeAPI& api, zorda::data::Connection* database, TMultiCTeAPI::Log exibirLog);

  // `notas`: the load's invoice rows (Q_NotasFiscais); `romaneio`: the load (Q_Romaneio). A press
  // while a run is going on does nothing.
  void Envia(zorda::data::DataSet& notas, const zorda::data::DataSet& romaneio, bool reenvio);

  // `ValidaSituacaoNotas`: refuses the first invoice in 'P', 'V', 'I' or 'D'.
  void ValidaSituacaoNotas(zorda::data::DataSet& notas);

 private:
  TMultiCTeAPI& m_api;
  zorda::data::Connection* m_database;
  TMultiCTeAPI::Log m_log;
  TMultiCTeCarga m_carga;
  bool m_emExecucao = false;
};

}  // namespace zorda::transport::integrations
