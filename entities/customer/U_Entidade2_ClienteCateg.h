#pragma once
// TF_Entidade2_ClienteCateg, "Categorias do Cliente": one order category of the customer
// (ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE) and whether it is the customer's default, edited on the list
// query handed to NovoRegistro / AlteraRegistro. The lookup offers the active categories the
// customer does not have yet; the description shows active categories only, without a message.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_ClienteCateg : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Entidade2_ClienteCateg(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_ClienteCateg"; }
  // The list edited (its rows SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DEFAULT and DESCRICAO)
  // and the customer whose categories the lookup leaves out.
  void Prepara(zorda::data::Query* Lista, const QVariant& CodigoCliente);
  TDBEdit *edtCategoria, *txtCategoria;
  TSpeedButton* sbCategoria;
  TDBCheckBox* cbPadrao;  // "Categoria Padrão"
  zorda::data::DataSource dsLista;

 private:
  zorda::data::Query* lista_ = nullptr;
  QVariant cliente_;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

}  // namespace zorda::entities
