#pragma once
// TF_Entidade2_Cliente_EnderecoR, "Entidade - Clientes com mesmo endereço": before an entity becomes
// a customer, the other customers registered at its address. "&Confirmar" sets the master editor's
// cadastraEnderecoCliente to True, "&Cancelar" to False; closing the window leaves it as it was.

#include "entities/zorda_entities_export.h"
#include "framework/C_Global_Form.h"
#include "platform/data/datasource.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_EnderecoR : public zorda::framework::TF_Global_Form {
 public:
  // fonte: the master editor's same-address query.
  TF_Entidade2_Cliente_EnderecoR(TComponent* owner, zorda::data::DataSource* fonte);
  const char* className() const override { return "TF_Entidade2_Cliente_EnderecoR"; }

  TLabel* lblAtencao;
  TDBGrid* grdClientes;
  TSpeedButton* btnConfirmar;
  TSpeedButton* btnCancelar;

  virtual void btnConfirmarClick(TComponent* Sender);
  virtual void btnCancelarClick(TComponent* Sender);
};

}  // namespace zorda::entities
