#pragma once
// TF_Entidade2_Cliente_Informacao, "Cliente Informações": one piece of information a supplier keeps
// about the customer (ZORDA_FIN.CLIENTE_FORNECEDOR), edited on the list query handed to NovoRegistro
// / AlteraRegistro. Supplier and type are chosen only for a new row; an existing one changes only
// its value, which a type with a restricted list accepts only when listed.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Informacao : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cliente_Informacao(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Informacao"; }
  // The list edited: its rows CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_TIPO_INFORMACAO, DESCRICAO, VALOR
  // and DESCRICAO_VALOR.
  void Prepara(zorda::data::Query* Lista);
  void FormShow(TComponent* Sender) override;
  void edtValorExit(TComponent* Sender);
  TDBEdit *edtFornecedor, *txtFornecedor, *edtTipo, *txtTipo, *edtValor, *txtValor;
  TSpeedButton *sbFornecedor, *sbTipo, *sbValor;
  zorda::data::DataSource dsLista;

 private:
  zorda::data::Query* lista_ = nullptr;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

}  // namespace zorda::entities
