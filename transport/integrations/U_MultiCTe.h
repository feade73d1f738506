#pragma once
// "Multi CTe": the one screen through which the system works with the partner freight platform, for
// one billed load. It shows the load with its carrier, plate, platform situation and MDF-e, the load's
// outgoing invoices with their platform rows, and a progress panel; "Envia" ("Reenvia" once the
// platform knows the load) sends the load's authorised invoices. Billing opens it for exactly one
// load: created with billing as owner, `FSequencialRomaneio` set, shown modally and released.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QColor>
#include <functional>
#include <memory>

namespace zorda::transport::integrations {

class TMultiCTeAPI;
class TMultiCTeEnvio;
class TMultiCTeCarga;
class TMultiCTeDocumentos;
class TMultiCTeResolve;

using namespace zorda::ui;

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_MultiCTe : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_MultiCTe(TComponent* owner);
  ~TF_MultiCTe() override;
  const char* className() const override { return "TF_MultiCTe"; }

  // What the creator sets before showing: the load every SEQUENCIAL_ROMANEIO parameter takes.
  void setSequencialRomaneio(double sequencialRomaneio) { FSequencialRomaneio = sequencialRomaneio; }
  double sequencialRomaneio() const { return FSequencialRomaneio; }

  TSpeedButton* B_Localiza;

  // The load panel (Q_Romaneio) with its MDF-e group.
  TPanel* pnlRomaneio;
  TDBText* DBTextRomaneio;
  TDBText* DBTextTransportador;
  TDBText* DBTextPlaca;
  TDBText* DBTextSituacaoCarga;
  TGroupBox* gbMDFe;
  TDBText* DBTextMDFeNumero;
  TDBText* DBTextMDFeSituacao;

  // The invoices (Q_NotasFiscais): "Notas Fiscais Emitidas" and "MultiCTe" column groups.
  TLabel* lblBandaNotas;
  TLabel* lblBandaMultiCTe;
  TcxGridDBBandedTableView* cxGridNotasFiscais;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;

  TGroupBox* gbOperacoes;
  TButton* btnEnviarNFe;
  TButton* btnResolveNFe;
  TButton* btnCancelaNFe;
  TGroupBox* gbCTe;
  TButton* btnVisualizaCTe;
  TButton* btnImprimeCTe;
  TGroupBox* gbMDFeBotoes;
  TButton* btnVisualizaMDFe;
  TButton* btnImprimeMDFe;

  TGroupBox* gbProgresso;
  TRichEdit* RichProgresso;

  zorda::data::Query Q_Romaneio;
  zorda::data::Query Q_NotasFiscais;
  zorda::data::DataSource DS_Romaneio;
  zorda::data::DataSource DS_NotasFiscais;


  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void B_LocalizaClick(TComponent* Sender);
  virtual void b_SelecionarTodosClick(TComponent* Sender);
  virtual void b_DesmarcarTodosClick(TComponent* Sender);
  virtual void b_InverterSelecaoClick(TComponent* Sender);
  virtual void btnEnviarNFeClick(TComponent* Sender);
  virtual void btnResolveNFeClick(TComponent* Sender);
  virtual void btnCancelaNFeClick(TComponent* Sender);
  virtual void btnVisualizaCTeClick(TComponent* Sender);
  virtual void btnImprimeCTeClick(TComponent* Sender);
  virtual void btnVisualizaMDFeClick(TComponent* Sender);
  virtual void btnImprimeMDFeClick(TComponent* Sender);

  // One progress line: in its colour, bold unless black, shown at once.
  void exibirLog(const QString& texto, const QColor& cor);
  // The invoice rows whose box shows ticked.
  int QuantidadeSelecionados() const;

  // `ExibeDocumentos`: acao 0 prints, 1 opens; tipo 0 the ticked rows' CT-e, 1 the load's MDF-e.
  // Their stored PDF files merged into "Merge.pdf" of the private temporary folder. Raises
  // EMultiCTe with the user's message when nothing is ticked or no file was written.
  void ExibeDocumentos(int acao, int tipo);

  // The last SOAP request as sent (the token masked) and the last reply.
  QByteArray FXMLRequest() const;
  QByteArray FXMLResponse() const;

 private:
  void MarcaNotas(int valor);
  void InverteSelecao();
  // The platform's protocol of the load, as the last refresh read it (0 without a record).
  qint64 ProtocoloCarga() const;
  // At the end of every operation: the load's situation polled (not when a completed cancellation
  // left the load without a live record, which the poll would make anew), then the refresh.
  void AtualizaEFinaliza();
  // The refresh itself (B_LocalizaClick does nothing while an operation runs).
  void Atualiza();
  // A button's operation, only while the button is enabled and no other operation runs.
  void executa(TButton* botao, const std::function<void()>& operacao);
  // One of the four document buttons: its action, or its red line.
  void botaoDocumentos(TButton* botao, int acao, int tipo, const QString& erro);

  double FSequencialRomaneio = 0;
  // An operation is running: its progress lines let the user press buttons, and those do nothing
  // until it ends.
  bool m_emExecucao = false;
  std::unique_ptr<TMultiCTeAPI> m_api;
  std::unique_ptr<TMultiCTeEnvio> m_envio;
  std::unique_ptr<TMultiCTeCarga> m_carga;
  std::unique_ptr<TMultiCTeDocumentos> m_documentos;
  std::unique_ptr<TMultiCTeResolve> m_resolve;
};

}  // namespace zorda::transport::integrations
