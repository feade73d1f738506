#pragma once
// TF_Nota_Entrada_Detalhe_Titulos_Compensacao, "Adicionar Títulos a Receber": the partner's open
// receivables not yet offset against the invoice, ticked and stored at once as offset rows without a
// payable; the add of the invoice's payable fills them. Created for one add and released at its end.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent* owner);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Titulos_Compensacao"; }

  double vSequencialNotaEntrada = 0;
  bool InseriuCompensacao = false;
  zorda::data::Query Q_Titulo_Compensacao;
  zorda::data::DataSource DS_Titulo_Compensacao{&Q_Titulo_Compensacao};
  TcxGridDBTableView* grdTitulos;
  TSpeedButton* B_OK;
  TSpeedButton *btnDesmarcarTodos, *btnSelecionarTodos, *btnInverterSelecao;

  void abre();
  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender);
  void B_SairClick(TComponent* Sender) override;
  // Every row set to 1 or 0, or each turned over; the current row comes back.
  void marca(int modo);
};

}  // namespace zorda::purchasing::inbound
