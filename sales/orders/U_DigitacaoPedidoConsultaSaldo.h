#pragma once
// TF_DigitacaoPedidoConsultaSaldo, "Consulta Saldo Estoque": for the order list's company and date,
// what each product has allocated to the user's sales region or team, what of it is sold and what is
// left to sell; printed as "Saldo Estoque".

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/printing/report.h"
#include "platform/ui/dbgrid.h"

#include <memory>

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoConsultaSaldo : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoConsultaSaldo(TComponent* owner);
  ~TF_DigitacaoPedidoConsultaSaldo() override;
  const char* className() const override { return "TF_DigitacaoPedidoConsultaSaldo"; }

  zorda::ui::TSpeedButton* B_Imprime;
  zorda::ui::TDBGrid* cxGrid1;
  zorda::data::Query Q_Regiao, Q_Equipe;
  zorda::data::DataSource DS_Saldo;
  QString filtro;  // the company's FILTRO_DIGITACAO_PEDIDO as read on show

  void FormShow(TComponent* Sender) override;
  void B_ImprimeClick(TComponent* Sender);
  // The report of the shown division (region or team), laid out over its query.
  std::unique_ptr<zorda::printing::Report> relatorio();

 private:
  bool logoCarregado_ = false;
  QImage logo_;
};

}  // namespace zorda::sales::orders
