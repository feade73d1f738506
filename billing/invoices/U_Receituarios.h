#pragma once
// "Receituarios": the agronomic prescriptions issued for the billed-invoice list's invoices under
// hand-over key 1, one row per emission. The user picks some and "&Imprimir" hands their emissions
// over under key 0 to the list's `Imprime_Receituario`; the list stays open for further prints.
// Created and released with the billed-invoice list.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada;

class TF_Receituarios : public zorda::framework::TF_Single_Form {
 public:
  TF_Receituarios(TComponent* owner, TF_Nota_Faturada* lista);
  const char* className() const override { return "TF_Receituarios"; }

  TPanel* Panel_Direita;
  TSpeedButton* btSelecionaTodos;
  TSpeedButton* b_imprimir;
  TDBGrid* DBGrid1;
  TPopupMenu* PopupMenu1;
  TMenuItem *SelecionarTodos1, *Imprimir1;
  zorda::data::Query Q_ReceituarioB;
  zorda::data::DataSource DS_ReceituarioB{&Q_ReceituarioB};

  virtual void btSelecionaTodosClick(TComponent* Sender);
  virtual void b_imprimirClick(TComponent* Sender);

 private:
  TF_Nota_Faturada* lista_;
};

}  // namespace zorda::billing
