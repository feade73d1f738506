#pragma once
// TF_Entidade2_Funcionario (F_Entidade2_Funcionario), "Funcionário": the role form of the employee.
// One ZORDA_RH.FUNCIONARIO row of TIPO 'PR' per entity, company and admission; the rights of every
// user of the system are columns of the row whose USERNAME is that user. Unlike the other role
// forms, each post of the row applies it and commits the open transaction (the master's included),
// and the employee code and registration number follow the configuration.

#include "entities/employee/FotoFuncionario.h"
#include "entities/master/U_Entidade2_PapelForm.h"
#include "entities/master/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/ui/dbgrid.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QDateTime>

#include <list>
#include <map>
#include <vector>

class QGridLayout;

namespace zorda::entities {

using namespace zorda::ui;

// One right of the "Permissões" tab: its sub-tab, its column (1 ticked, 0 not) and its caption.
struct PermissaoFuncionario {
  const char* Aba;
  const char* Coluna;
  const char* Titulo;
};
ZORDA_ENTITIES_EXPORT const std::vector<PermissaoFuncionario>& PermissoesFuncionario();

// A right that another depends on: with Mestre cleared, Dependente is disabled and cleared;
// LimpaAoMarcar clears it also when Mestre is ticked.
struct DependenciaPermissao {
  const char* Mestre;
  const char* Dependente;
  bool LimpaAoMarcar;
};
ZORDA_ENTITIES_EXPORT const std::vector<DependenciaPermissao>& DependenciasPermissao();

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
  // "Geral", "Documentos" and "Manutenção Industrial".
  TTabSheet *tsDocumentos, *tsManutencao;
  TDBEdit* dbeCodigoFuncao;  // "Código Função" of "Geral": the same column as the payroll's "Função"
  TSpeedButton *sbObjetoCusto, *sbUsername, *sbConta, *btnProximaReferencia;
  TImagemFoto* imgFoto;
  TImagemAssinatura* imgAssinatura;
  void CarregaFoto();
  // The photo from a file (the name without folder at most 30 characters); the signature from a bitmap.
  void GravaFoto(const QString& Arquivo);
  void GravaAssinatura(const QString& Arquivo);
  void btnProximaReferenciaClick(TComponent* Sender);
  void dbePisExit(TComponent* Sender);
  void dbeObjetoCustoExit(TComponent* Sender);
  void dbeUsernameExit(TComponent* Sender);
  // The payroll code fields of "Identificação" and the others with a lookup: the edit of a column.
  TDBEdit* EditCodigo(const QString& coluna) const;
  // The copy panel: the payroll data of another employee into this row.
  TEdit* edtCopiaFuncionario;
  TSpeedButton* sbCopiaFuncionario;
  TLabel* lblNomeCopia;
  TButton* btnCopiar;
  void edtCopiaFuncionarioExit(TComponent* Sender);
  void btnCopiarClick(TComponent* Sender);
  TDBRadioGroup* rgSituacao;
  TDBCheckBox *cbDeficiente, *cbAprovacaoPagamento = nullptr, *cbPermiteExcluirDistribFin = nullptr,
      *cbAlterarDistribuicao = nullptr, *cbPesoManual = nullptr, *cbObrigaNumeroCaixa = nullptr,
      *cbPermiteAlterarLote = nullptr, *cbSolicitaSenhaLote = nullptr, *cbRomaneioIntegrado = nullptr;
  TCheckBox* cbPagamentoOrcamento = nullptr;  // "Pagamento Orçamento", not bound
  TButton *B_Retornar, *btnReadmitir, *btnExibirDetalhes;
  // "Permissões": the sub-tabs, the mode groups and their labels.
  TPageControl* pcPermissoes = nullptr;
  TTabSheet *tsVendas = nullptr, *TabSheet9 = nullptr;  // TabSheet9: the payroll rights, always hidden
  TGroupBox* gbFormaEntrada = nullptr;
  TGroupBox* gbPerfilCliente = nullptr;
  TDBRadioGroup *rgModoComissao = nullptr, *RB_Aprova_Pedido = nullptr, *RB_Aprova_Pedido_AGR = nullptr,
                *rgAprovacaoModo = nullptr, *rgLiberacaoModo = nullptr, *rgAprovacaoOrcamento = nullptr;
  TLabel *lblAlterarComissao = nullptr, *lblAprovacaoModo = nullptr, *lblLiberacaoModo = nullptr,
         *lblAprovacaoOrcamento = nullptr;
  // The check box of a right's column (the first one when a column has two).
  TDBCheckBox* Permissao(const QString& coluna) const;

  // "Folha Pagamento": admission and probation.
  TTabSheet *tsAdmissao, *tsCalculo, *tsDemissao;
  TDBEdit *dbeDataAdmissao, *dbeDiasProrrogacao, *dbeSalarioContratual;
  TcxDBComboBox* dbeDiasPrimeiroPeriodo = nullptr;
  // The admission's CAGED movement: chosen by its code, kept by its id.
  TDBEdit* dbeCagedAdmissao;
  TSpeedButton* btnCagedAdmissao;
  TDBRadioGroup* rgPeriodicidadeExame;  // the medical exam every 6 or 12 months
  TDBCheckBox* cbInsalubridade;
  TDBEdit* dbePercentualInsalubridade;
  TLabel* lblPercentual;

  // Allowed cost objects: a tick per active cost object, written at once.
  TTabSheet* tsObjetosCusto;
  zorda::data::Query qryFuncObjCusto;
  zorda::data::DataSource dsFuncObjCusto{&qryFuncObjCusto};
  TDBGrid* grdObjetoCusto;
  zorda::data::Query qryIncluiObjeto, qryExcluiObjeto;  // the two blocks, prepared once
  TButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao;
  void IncluiObjetoCustoFuncionario(double CodigoFuncionario, double CodigoObjetoCusto);
  void ExcluiObjetoCustoFuncionario(double CodigoFuncionario, double CodigoObjetoCusto);
  void btnSelecionarTodosClick(TComponent* Sender);
  void btnDesmarcarTodosClick(TComponent* Sender);
  void btnInverterSelecaoClick(TComponent* Sender);

  // Dependants (a payroll sub-tab).
  TTabSheet* tsDependentes;
  zorda::data::Query qryFuncDependente;
  zorda::data::DataSource dsFuncDependente{&qryFuncDependente};
  TDBGrid* grdDependentes;
  TButton *btnAdicionaDependente, *btnModificaDependente, *btnExcluiDependente;
  void AtualizaGridDependente(double CSeq);
  // Mode: 0 add, 1 change, 2 delete.
  void acaoDependente(int Modo);

  // Subordinates.
  TTabSheet* tsSubordinados;
  zorda::data::Query qryFuncSubordinado;
  zorda::data::DataSource dsFuncSubordinado{&qryFuncSubordinado};
  TDBGrid* grdSubordinados;
  TButton *btnAdicionaSubordinado, *btnExcluiSubordinado;
  void AtualizaGridSubordinados(double CSeq);
  void btnAdicionaSubordinadoClick(TComponent* Sender);
  void btnExcluiSubordinadoClick(TComponent* Sender);

  // The entity's digital files (a payroll sub-tab), kept by the master's CODIGO_ENTIDADE.
  TTabSheet* tsArquivos;
  zorda::data::Query qryArquivo;
  zorda::data::DataSource dsArquivo{&qryArquivo};
  TDBGrid* grdArquivos;
  TButton *btnAdicionaArquivo, *btnExcluiArquivo;
  void AbreArquivos();
  void btnAdicionaArquivoClick(TComponent* Sender);
  void btnExcluiArquivoClick(TComponent* Sender);
  void grdArquivosCellClick(TComponent* Sender);

  // Allowed companies.
  TTabSheet* tsEmpresas;
  zorda::data::Query qryFuncEmpresa;
  zorda::data::DataSource dsFuncEmpresa{&qryFuncEmpresa};
  TDBGrid* grdEmpresas;
  TButton *btnAdicionaEmpresa, *btnExcluiEmpresa;
  void AtualizaGridEmpresa(double CSeq);
  void btnAdicionaEmpresaClick(TComponent* Sender);
  void btnExcluiEmpresaClick(TComponent* Sender);

  // The dismissal history of the entity.
  zorda::data::Query Q_RegistroDemissoes;
  zorda::data::DataSource dsRegistroDemissoes{&Q_RegistroDemissoes};
  TDBGrid* grdRegistroDemissoes;
  void btnExibirDetalhesClick(TComponent* Sender);
  void B_RetornarClick(TComponent* Sender);
  void btnReadmitirClick(TComponent* Sender);

  zorda::data::Query qryFuncionario;
  zorda::data::DataSource dsFuncionario{&qryFuncionario};
  zorda::data::UpdateSql usqlFuncionario;
  zorda::data::Query qryParametroFolha;

  // The admission date when the admission-date edit was entered.
  QDateTime oldDataAdmissao;

  // Opens the rows of the entity (0: any registration number, any company).
  void AbreQuery(double IdEntidade, double CodigoRE, double CodigoEmpresa);
  // Opens on no row (a new employment of the entity).
  void AbreVazio(double IdEntidade);
  void AtualizaParametros();
  void AtualizaComponente(bool Ativa);
  // The caption of "Permite alterar Romaneio já Integrado" by the company's route-planner layout.
  void AtualizaRotuloRomaneioIntegrado();
  void EntraPermissoes();
  void PageControl1Change(TComponent* Sender);
  void CalculaProrrogacaoExperiencia();
  // The probation dates from the admission date and the first period.
  void CalculaExperiencia();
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
  void criaPermissoes(QGridLayout* g);
  void aplicaDependencia(const DependenciaPermissao& d, bool limpa);
  void regraComissao();
  void regraDesossa();
  void regraAtividade();
  void abreListas();
  void garanteLinha();
  void marcaObjetos(int modo);
  bool emLote_ = false;
  std::map<QString, TDBCheckBox*> permissoes_;
  std::map<QString, TDBEdit*> codigos_;
  void fpasPersonalizavel();
  void saidaCodigo(const QString& Tabela, const QString& Chave, const QString& Codigo,
                   const std::vector<std::pair<QString, QString>>& Descricoes, bool TambemNulo);

  TEntidade entidade_;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Funcionario> F_Entidade2_Funcionario;

}  // namespace zorda::entities
