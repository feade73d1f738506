#pragma once
// TF_Entidade2_Funcionario (F_Entidade2_Funcionario), "Funcionário": the role form of the employee.
// One ZORDA_RH.FUNCIONARIO row of TIPO 'PR' per entity, company and admission; the rights of every
// user of the system are columns of the row whose USERNAME is that user. Unlike the other role
// forms, each post of the row applies it and commits the open transaction (the master's included),
// and the employee code and registration number follow the configuration.

#include "entities/U_Entidade2_PapelForm.h"
#include "entities/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QDateTime>

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Funcionario : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Funcionario(TComponent* owner);
  ~TF_Entidade2_Funcionario() override;
  const char* className() const override { return "TF_Entidade2_Funcionario"; }

  TPageControl *PageControl1, *pcFolha;
  TTabSheet *tsGeral, *tsFolhaPagamento, *tsPermissoes;
  TTabSheet* tsIdentificacao;  // the payroll sub-tab of the registration number
  TDBEdit *dbeEmpresa, *dbeRazaoSocial, *dbeCodigoFuncionario, *dbeNome, *dbeCodigoRE, *dbeReferencia, *dbeObjetoCusto,
      *dbeDescricaoObjetoCusto, *dbeUsername, *dbeFuncao, *dbeCnh, *dbePis, *dbeConta, *dbeOcorrenciaSefip;
  TSpeedButton* sbEmpresa;
  TDBRadioGroup* rgSituacao;
  TDBCheckBox *cbDeficiente, *cbAprovacaoPagamento, *cbPermiteEstornarProducao, *cbEstornarLeitor, *cbEstornarManual,
      *cbPermiteExcluirDistribFin, *cbAlterarDistribuicao, *cbPesoManual, *cbObrigaNumeroCaixa, *cbPermiteAlterarLote,
      *cbSolicitaSenhaLote;
  TCheckBox* cbPagamentoOrcamento;  // "Pagamento Orçamento", not bound
  TButton *B_Retornar, *btnReadmitir, *btnExibirDetalhes;

  zorda::data::Query qryFuncionario;
  zorda::data::DataSource dsFuncionario{&qryFuncionario};
  zorda::data::UpdateSql usqlFuncionario;
  zorda::data::Query qryParametroFolha;

  // The admission date when the admission-date edit was entered.
  QDateTime oldDataAdmissao;

  // Opens the rows of the entity (0: any registration number, any company).
  void AbreQuery(double IdEntidade, double CodigoRE, double CodigoEmpresa);
  void AtualizaParametros();
  void AtualizaComponente(bool Ativa);
  bool GravaDados();
  void dbeEmpresaExit(TComponent* Sender);

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;

  TContratoPapel Contrato;

 private:
  void depoisDeInserir(zorda::data::DataSet& ds);
  void antesDeGravar(zorda::data::DataSet& ds);
  void depoisDeGravar(zorda::data::DataSet& ds);
  void aoMudarDados();
  [[noreturn]] void recusa(const QString& texto, TMsgDlgType tipo, TTabSheet* aba, QWidget* foco);
  bool editando() const;

  TEntidade entidade_;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Funcionario> F_Entidade2_Funcionario;

}  // namespace zorda::entities
