#pragma once
// TF_FaturamentoRemessaFormacaoLote, "Remessa Formação Lote": ties the items of one export order of a
// load to an earlier batch-formation shipment NF-e, with the quantity each exports and its export
// registration (RE), written to ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO all at once on "&Ok".

#include "framework/C_Form5.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_FaturamentoRemessaFormacaoLote : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_FaturamentoRemessaFormacaoLote(TComponent* owner);
  const char* className() const override { return "TF_FaturamentoRemessaFormacaoLote"; }

  double FSequencialRomaneio = 0;
  double FSequencialPedido = 0, FSequencialPedidoOLD = 0;
  double FIDNotaFiscal = 0, FIDNotaFiscalOld = 0;
  double FNumeroNFe = 0, FNumeroNFeOld = 0;

  TLabel *txtRomaneio, *txtPedido, *txtNFeLote;
  zorda::framework::TNumEdit *edtPedido, *edtNFeLote;
  TSpeedButton *btnPedido, *btnNFeLote, *B_Confirmar, *B_Cancelar;
  TEdit* edtNumeroRE;
  TPanel* pnlAguarde;
  zorda::data::Query Q_Itens;
  zorda::data::DataSource DS_Itens;
  TcxGridDBTableView* grdItens;

  void FormShow(TComponent* Sender) override;
  virtual void edtPedidoExit(TComponent* Sender);
  virtual void edtNFeLoteEnter(TComponent* Sender);
  virtual void edtNFeLoteExit(TComponent* Sender);
  virtual void edtNumeroREExit(TComponent* Sender);
  virtual void btnPedidoClick(TComponent* Sender);
  virtual void btnNFeLoteClick(TComponent* Sender);
  virtual void B_ConfirmarClick(TComponent* Sender);
  void Q_ItensBeforePost(zorda::data::DataSet& DataSet);
};

}  // namespace zorda::billing
