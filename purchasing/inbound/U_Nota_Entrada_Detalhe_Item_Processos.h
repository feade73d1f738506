#pragma once
// TF_Nota_Entrada_Detalhe_Item_Processos, "Valores não retidos por Processos Administrativos/Judiciais":
// for one inbound item and one kind of social-security retention ("P" principal, "A" additional), the
// suspensions of tax processes under which part of the retention is not withheld, with the amount
// of each. Every row is written as soon as it is posted or deleted, outside the item's save.

#include "framework/C_Form5.h"
#include "platform/data/currency.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Item_Processos : public zorda::framework::TF_Single_Form5 {
 public:
  TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* AOwner, double pSequencialItemEntrada, const QString& pTipo, double pCodigoEmpresa);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Item_Processos"; }

  TSpeedButton *b_add_obj_custo_empenho, *b_exc_obj_custo_empenho;
  TcxGridDBTableView* cxGridProcessos;
  // The item's rows of the kind whose process belongs to the company's head company.
  zorda::data::Query qryItemProcesso;
  zorda::data::UpdateSql updItemProcesso;
  zorda::data::DataSource dsItemProcesso{&qryItemProcesso};

  double FSequencialItemEntrada;
  QString FTipo;
  double FCodigoEmpresa;

  void FormShow(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void b_add_obj_custo_empenhoClick(TComponent* Sender);
  void b_exc_obj_custo_empenhoClick(TComponent* Sender);
  // The suspension lookup of the current row (every process of every company).
  void PesquisaProcesso();
  // The sum of VALOR over the dialog's rows.
  zorda::data::Currency valorTotalDosProcessos();
};

}  // namespace zorda::purchasing::inbound
