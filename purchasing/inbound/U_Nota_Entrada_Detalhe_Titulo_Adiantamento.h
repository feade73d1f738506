#pragma once
// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento, "Titulo Adiantamento": the advance and contract titles
// of the invoice supplier's group and the company's group with something left open; the chosen ones,
// each settled, are tied to the invoice ("Adiciona no Vencimento"). Created for one add of a payable.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Titulo_Adiantamento"; }

  double vSequencialNotaEntrada = 0;
  zorda::data::Query Q_Titulo_Adiantamento;
  zorda::data::DataSource DS_Titulo_Adiantamento{&Q_Titulo_Adiantamento};
  TcxGridDBTableView* grdAdiantamentos;
  TSpeedButton* btnAdicionaVencimento;  // "Adiciona no Vencimento"

  // The list for the invoice's supplier CNPJ and company.
  void abre(const QVariant& cgcFornecedor, const QVariant& codigoEmpresa);
  void btnAdicionaVencimentoClick(TComponent* Sender);
  // "Ordem Compra" shows only when some advance was raised from an order.
  void FormShow(TComponent* Sender) override;
  // Called after each tie, to reopen the header's payables.
  std::function<void()> depoisDeVincular;
};

}  // namespace zorda::purchasing::inbound
