#pragma once
// TF_GerarFrete (F_GerarFrete), "Gerar Frete": generates the own freight bills (CTRC) of one billed
// load for the invoices chosen in the billed-invoice list. Billing hands over, as values, the load,
// its freight mode and the chosen invoices with their orders and the current row's company
// (CargaFrete); the dialog writes them under the hand-over keys of ZORDA.CLAUSULA_IN (0: the orders,
// when the company composes the freight automatically; 1: the invoices, on "Gerar Frete"), calls
// ZORDA_PEC.PKG_FRETE_CTRC.GERAR_FRETE and then shows the freight bill list.

#include "framework/C_Form.h"
#include "framework/NumEdit.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QString>
#include <vector>

namespace zorda::transport::integrations {

using namespace zorda::ui;

struct ZORDA_TRANSPORT_INTEGRATIONS_EXPORT NotaFreteSelecionada {
  double sequencialNotaSaida = 0;
  double sequencialPedido = 0;
};

// What the billing screen knows of the load the freight bills are for.
struct ZORDA_TRANSPORT_INTEGRATIONS_EXPORT CargaFrete {
  double sequencialRomaneio = 0;
  QString frete;  // the load's freight mode: "E" paid by the sender
  double codigoEmpresa = 0;  // the company of the billed-invoice list's current row
  std::vector<NotaFreteSelecionada> notas;  // the selected invoices, in the list's order
};

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_GerarFrete : public zorda::framework::TF_Single_Form {
 public:
  TF_GerarFrete(TComponent* owner, CargaFrete carga);
  ~TF_GerarFrete() override;
  const char* className() const override { return "TF_GerarFrete"; }

  // "Remetente"
  zorda::framework::TNumEdit* NumEdit1;
  TSpeedButton* b_Entidade_Remetente;
  TLabel *lbNomeRemetente, *lbUFRemetente;
  // "Composição do Frete", manual
  TGroupBox* GroupManual;
  TRadioGroup* AdrockRadioGroup1;  // 0 "Pago", 1 "A Pagar"
  zorda::framework::TNumEdit* NumEdit2;
  TSpeedButton* B_Cidade_Destino;
  TLabel *lbDescricaoPreco, *lbTipoPreco;
  zorda::framework::TNumEdit* NumEdit6;  // "Valor / Tonelada"
  zorda::framework::TNumEdit* NumEdit3;
  TSpeedButton* B_NaturezaCarga;
  TLabel* lbNatureza;
  zorda::framework::TNumEdit *NumEdit4, *NumEdit5, *NumEdit7;
  TEdit* Edit1;  // "Transportadora"
  TSpeedButton* b_transportadora;
  TLabel* lbTransportadora;
  // "Composição do Frete", automatic
  TGroupBox* GroupAutomatico;
  TRadioGroup* cxRadioGroup1;  // "Carne" 1, "Farinha" 2, "Sebo" 3
  zorda::framework::TNumEdit* NumEdit9;
  TSpeedButton* SpeedButton4;
  TLabel* lbNaturezaAutomatica;
  // "Observações"
  TMemo* Memo1;
  TSpeedButton* B_InsereObservacao;
  TSpeedButton* SpeedButton2;  // transport observation
  TSpeedButton* SpeedButton1;  // "Gerar Frete"

  void FormShow(TComponent* Sender) override;
  void SpeedButton1Click(TComponent* Sender);
  void NumEdit1Exit(TComponent* Sender);
  void NumEdit2Exit(TComponent* Sender);
  void NumEdit3Exit(TComponent* Sender);
  void NumEdit9Exit(TComponent* Sender);
  void Edit1Exit(TComponent* Sender);
  void b_Entidade_RemetenteClick(TComponent* Sender);
  void B_Cidade_DestinoClick(TComponent* Sender);
  void B_NaturezaCargaClick(TComponent* Sender);
  void SpeedButton4Click(TComponent* Sender);
  void b_transportadoraClick(TComponent* Sender);
  void B_InsereObservacaoClick(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);

  bool automatico() const { return automatico_; }
  const CargaFrete& carga() const { return carga_; }

 private:
  CargaFrete carga_;
  bool automatico_ = false;
  double valorToneladaAutomatico_ = 0;  // the orders' freight over their tonnes (automatic composition)
  QString observacaoPadrao_;
  int aceitaObsSubcontrato_ = 0;
};

extern ZORDA_TRANSPORT_INTEGRATIONS_EXPORT LibraryGlobal<TF_GerarFrete> F_GerarFrete;

}  // namespace zorda::transport::integrations
