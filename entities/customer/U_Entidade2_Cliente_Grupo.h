#pragma once
// TF_Entidade2_Cliente_Grupo (F_Entidade2_Cliente_Grupo), "Família/Grupo": adds or changes one family
// and group of the customer (ZORDA_FIN.GRUPO_CLIENTE) with its own query; after each save the
// customer form's list is reopened on the saved pair. A pair the customer has already is refused.

#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"
#include "platform/data/updatesql.h"

namespace zorda::entities {

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Grupo : public TEditorListaCliente {
 public:
  explicit TF_Entidade2_Cliente_Grupo(TComponent* owner);
  ~TF_Entidade2_Cliente_Grupo() override;
  const char* className() const override { return "TF_Entidade2_Cliente_Grupo"; }

  TDBEdit *dbeFamilia, *dbeGrupo, *txtFamilia, *txtGrupo;
  TSpeedButton *sbPesquisaFamilia, *sbPesquisaGrupo;
  zorda::data::Query qryGrupoCliente;
  zorda::data::DataSource dsGrupoCliente{&qryGrupoCliente};
  zorda::data::UpdateSql updGrupoCliente;

  void PreparaDetalhe(int CCliente, int CFamilia, int CGrupo, bool Insere);
  bool Salva() override;
  void NovaLinha() override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void sbPesquisaFamiliaClick(TComponent* Sender);
  void sbPesquisaGrupoClick(TComponent* Sender);

 private:
  int cliente_ = 0, familia_ = 0, grupo_ = 0;
  bool recusado_ = false;
  QString familiaTexto_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Cliente_Grupo> F_Entidade2_Cliente_Grupo;

}  // namespace zorda::entities
