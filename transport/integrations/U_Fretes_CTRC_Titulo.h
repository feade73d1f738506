#pragma once
// TF_Fretes_CTRC_Titulo, "Informações para o Título": what the freight bill list's print and release
// actions need to generate the payable title (or the inbound invoice of a bill between companies of
// the group) and the receivable title of the focused bill. OK copies the fields into the list's
// public title fields; the cargo nature of the bill may fix accounts and cost objects.

#include "framework/C_Filter.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

namespace zorda::transport::integrations {

using namespace zorda::ui;

class TF_Fretes_CTRC;

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_Fretes_CTRC_Titulo : public zorda::framework::TFilter {
 public:
  TF_Fretes_CTRC_Titulo(TComponent* owner, TF_Fretes_CTRC& lista);
  const char* className() const override { return "TF_Fretes_CTRC_Titulo"; }

  TGroupBox *GroupPagar, *GroupReceber;
  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  TSpeedButton *SpeedButton17, *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
  TLabel *lbObjetoPagar, *lbObjetoReceber, *lbEspecie, *lbContaReceber, *lbContaPagar, *lbTituloContaReceber, *lbVencimentoPagar;
  TMemo *Memo1, *Memo2;
  TDateTimePicker *Vencimento_Pagar, *Vencimento_Receber;

  int plano_contas_unificado = 0;
  // Inclui_Titulo_Pagar of the bill's cargo nature.
  int incluiTituloPagar = 0;

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;
  void Edit1Exit(TComponent* Sender);
  void Edit2Exit(TComponent* Sender);
  void Edit3Exit(TComponent* Sender);
  void Edit4Exit(TComponent* Sender);
  void Edit5Exit(TComponent* Sender);
  // The account's cost-centre rules for one side ('P' payable, 'R' receivable).
  void verifica_conta_contabil(QChar lado, const QString& conta);

 private:
  TF_Fretes_CTRC& lista_;
  bool objetoPagarFixo_ = false, objetoReceberFixo_ = false;
  void contaSaida(TEdit* edit, TLabel* rotulo, QChar lado);
  void objetoSaida(TEdit* edit, TLabel* rotulo);
  void pesquisaObjeto(TEdit* edit, TEdit* conta, TLabel* rotulo);
  void pesquisaConta(TEdit* edit, TLabel* rotulo, QChar lado);
};

}  // namespace zorda::transport::integrations
