#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto (F_Titulo_Receber_Novo_Detalhe_Boleto), "Impressão Boleto":
// views, prints or e-mails the boleto of one receivable title from a base date, a justification of at
// least ten characters and the value the document carries. An account whose remittance type is "PM"
// or "PA" registers and renders the boleto through the registration service; every other account
// generates it with the boleto generation form. The title editor opens it for one title, or drives it
// for a batch of the title list without showing it again after the first title: the entries of the
// first are remembered on the list and replayed, and each title's failure becomes its inconsistency.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_Print_Form5.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

namespace zorda::receivables {
class TF_eDocImpressaoBoleto;
}

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Titulo_Receber_Novo_Detalhe_Boleto;
extern ZORDA_RECEIVABLES_EXPORT LibraryGlobal<TF_Titulo_Receber_Novo_Detalhe_Boleto> F_Titulo_Receber_Novo_Detalhe_Boleto;

class ZORDA_RECEIVABLES_EXPORT TF_Titulo_Receber_Novo_Detalhe_Boleto : public zorda::framework::TF_Print_Form5 {
 public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner);
  ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;
  const char* className() const override { return "TF_Titulo_Receber_Novo_Detalhe_Boleto"; }

  TcxDateEdit* edtDataBase;
  TMemo* mmJustificativa;
  TRadioGroup* rdgValorDocumento;  // "Valor Original", "Valor Em Aberto", "Valor Atualizado"
  TToolButton* ToolButton1;

  zorda::data::Query qryParametrosFinanceiro;
  zorda::data::Query Q_Obs_Banco;
  zorda::data::Query Q_SolicitaPlugBoleto;
  zorda::data::Query Q_ParametrosPlugBoleto;

  // Public fields.
  double SequencialTitulo = 0;
  bool NovoBoletoGerado = false;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  QString FSQLPlugBoleto;
  // The generation form the dialog owns (the global F_eDocImpressaoBoleto of its runs).
  zorda::receivables::TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;

  // The title, handed to the generator under ZORDA.CLAUSULA_IN key 10.
  void setSequencialTitulo(double vSequencialTitulo);
  bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
  void habilitaOpcaoValorDocumento(bool habilitar);
  void HabilitaDesabilitaComponentes(bool habilitar);

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void rdgValorDocumentoClick(TComponent* Sender);
  void B_VisualizaClick(TComponent* Sender) override;
  void B_ImprimeClick(TComponent* Sender) override;
  void B_EnviaClick(TComponent* Sender);

 private:
  void geraOuImprime(bool visualizar);
  void caminhoServico(bool visualizar);
  void fechaLote(bool visualizar);
  QDate hojeServidor() const;
};

}  // namespace zorda::finance::receivables
