#pragma once
// TF_Entidade2_Fornecedor_Conta_Categoria (F_Entidade2_Fornecedor_Conta_Categoria), "Conta Categoria":
// adds or changes the account an inbound invoice of the supplier is posted to for one entry category
// (and optionally one company), ZORDA_MAT.CONTA_CATEGORIA, with its own query and save; the account is
// a last-level active supplier account of the company or of one of its branches.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Fornecedor_Conta_Categoria : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Fornecedor_Conta_Categoria(TComponent* owner);
  ~TF_Entidade2_Fornecedor_Conta_Categoria() override;
  const char* className() const override { return "TF_Entidade2_Fornecedor_Conta_Categoria"; }

  TDBEdit *DBEdit4, *txtEmpresa, *dbeCategEntrada, *dbeCtaContabil, *DBEdit3, *txtHistorico;
  TLabel *lbCtaEntrada, *lbCtaContabil;
  TSpeedButton *b_pesquisaEmpresa, *sbPesquisaCategoriaEntrada, *sbPesquisaContaContabil, *b_historico;
  zorda::data::Query qryContaCategoria;
  zorda::data::DataSource dsContaCategoria{&qryContaCategoria};
  zorda::data::UpdateSql updContaCategoria;

  void PreparaDetalhe(int CFornec, int CSequencial, bool Insere);
  bool Salva();
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void dbeCategEntradaExit(TComponent* Sender);
  void dbeCtaContabilExit(TComponent* Sender);
  void DBEdit3Exit(TComponent* Sender);
  void DBEdit4Exit(TComponent* Sender);
  void sbPesquisaCategoriaEntradaClick(TComponent* Sender);
  void sbPesquisaContaContabilClick(TComponent* Sender);
  void b_historicoClick(TComponent* Sender);
  void b_pesquisaEmpresaClick(TComponent* Sender);

 private:
  int fornecedor_ = 0;
  bool editando() const;
  // The company whose accounts (and its branches') count: the row's, else the current one.
  QVariant empresa() const;
  void antesDeGravar(zorda::data::DataSet& ds);
  void rotulos();
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Fornecedor_Conta_Categoria> F_Entidade2_Fornecedor_Conta_Categoria;

}  // namespace zorda::entities
