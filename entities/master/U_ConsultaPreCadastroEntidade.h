#pragma once
// TF_ConsultaPreCadastroEntidade, "Consulta Pré Cadastro de Clientes": the pending customer
// pre-registrations (ZORDA_VEN.ENTIDADE_PRE_CADASTRO, SITUACAO 'P') the user may see, searched by one
// grid column; "&Efetivar" turns the selected one into an entity through the database package and
// opens it in the master editor, "&Cancelar" cancels it with a reason typed in
// TF_PreCadastroEntidadeMotivoCancelamento.

#include "entities/zorda_entities_export.h"
#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_PreCadastroEntidadeMotivoCancelamento : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_PreCadastroEntidadeMotivoCancelamento(TComponent* owner);
  const char* className() const override { return "TF_PreCadastroEntidadeMotivoCancelamento"; }

  TMemo* memMotivo;  // "Motivo Cancelamento": typed letters a to z become upper case
  TSpeedButton* btnConfirmar;
  TPopupMenu* PopupMenu1;
  TMenuItem* Confirmar1;

  void FormShow(TComponent* Sender) override;
  virtual void btnConfirmarClick(TComponent* Sender);
};

class ZORDA_ENTITIES_EXPORT TF_ConsultaPreCadastroEntidade : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_ConsultaPreCadastroEntidade(TComponent* owner);
  ~TF_ConsultaPreCadastroEntidade() override;
  const char* className() const override { return "TF_ConsultaPreCadastroEntidade"; }

  zorda::data::Query qryPreCadastro;
  zorda::data::UpdateSql updPreCadastro;
  zorda::data::DataSource dsPreCadastro{&qryPreCadastro};
  TComboBox* cbCampo;     // "&Campo": the grid's column captions
  TComboBox* cbOperador;  // "&Operador"
  TEdit* edtConteudo;     // "Co&nteúdo", typed in upper case
  TSpeedButton* btnLocaliza;
  TSpeedButton* btnEfetivar;
  TSpeedButton* btnCancelar;
  TDBGrid* grdPreCadastro;

  void FormShow(TComponent* Sender) override;
  virtual void btnLocalizaClick(TComponent* Sender);
  virtual void btnEfetivarClick(TComponent* Sender);
  virtual void btnCancelarClick(TComponent* Sender);

 private:
  QString sqlInicial_;
};

}  // namespace zorda::entities
