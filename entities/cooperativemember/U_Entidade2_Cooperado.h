#pragma once
// TF_Entidade2_Cooperado (F_Entidade2_Cooperado), "Detalhes Cooperado": the role form of the
// cooperative member: admission and leaving, how the member is paid (the bank data only for a deposit
// or NPR), the ledger account (a leaf account, found by its number on save), the capital quota and
// the registration book.

#include "entities/master/U_Entidade2_PapelForm.h"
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

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cooperado : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cooperado(TComponent* owner);
  ~TF_Entidade2_Cooperado() override;
  const char* className() const override { return "TF_Entidade2_Cooperado"; }

  // Header: the entity's code and name, its CPF and state registration.
  TDBEdit *txtCodigo, *txtNome;
  TEdit *txtCpf, *txtInscricao;

  TDBDateEdit *edtDataAdmissao, *edtDataDesligamento;
  TDBEdit* edtCodigoAntigo;
  TDBCheckBox* cbFornecedorNaoCooperado;
  TDBRadioGroup* rgFormaPagamento;  // "Forma Pagamento"
  TLabel *lblBanco, *lblAgencia, *lblCodigoAgencia, *lblContaCorrente;
  TDBEdit *edtBanco, *txtNomeBanco, *edtAgencia, *edtCodigoAgencia, *edtContaCorrente;
  TSpeedButton* b_banco;
  TDBEdit *edtConta, *txtConta;
  TSpeedButton* b_conta;
  TDBEdit *edtFavorecido, *edtMatricula, *edtLivro, *edtFolha, *edtCotaCapital;
  TDBMemo* mmObservacao;
  TDBRadioGroup* rgTipoPessoa;  // "Tipo Pessoa"

  zorda::data::Query QryCooperado;
  zorda::data::DataSource DsCooperado{&QryCooperado};
  zorda::data::UpdateSql UpdCooperado;

  bool GravaDados();
  // Shows the bank data for a deposit or NPR; hides it otherwise and, while editing, clears it.
  void FormaPagamento();
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;

  zorda::framework::TCampoCodigo* CampoCodigo(const QString& coluna);
  TContratoPapel Contrato;

 private:
  std::list<zorda::framework::TCampoCodigo> campos_;
  void verificaConta(zorda::data::DataSet& ds);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Cooperado> F_Entidade2_Cooperado;

}  // namespace zorda::entities
