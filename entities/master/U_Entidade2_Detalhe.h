#pragma once
// TF_Entidade2_Detalhe (F_Entidade2_Detalhe), "Entidade Detalhe": the master record of one entity
// (ZORDA_VEN.ENTIDADE) with its phones and e-mail addresses, the roles it has and the user may
// maintain, its activation by a second user, and the one database transaction that stays open while
// it is edited: started when the entity is loaded, committed on closing, on "Novo" and after a role's
// action. The checks before the row is posted are TEntidadeChecagem's; every write of the row repeats
// the master data into the rows of the entity's roles (CopiaEntidadeParaPapeis).

#include "entities/master/U_Entidade2_Checagem.h"
#include "entities/master/U_Entidade2_Papeis.h"
#include "entities/master/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <array>
#include <memory>

namespace zorda::framework::services {
class TF_CEP;
class TF_SEFAZ;
}

namespace zorda::entities {

using namespace zorda::ui;

// The modes of the taxpayer-registry lookup ConsultarDadosSefaz.
enum class TTipoConsulta { Cadastro, Consulta, Pesquisa, ConsultaParcial };

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Detalhe(TComponent* owner);
  ~TF_Entidade2_Detalhe() override;
  const char* className() const override { return "TF_Entidade2_Detalhe"; }

  // ---- data
  zorda::data::Query qryEntidade;
  zorda::data::UpdateSql updEntidade;
  zorda::data::DataSource dsEntidade{&qryEntidade};
  zorda::data::Query Q_Telefones;
  zorda::data::UpdateSql updTelefones;
  zorda::data::DataSource dsTelefones{&Q_Telefones};
  zorda::data::Query Q_Email;
  zorda::data::UpdateSql updEmail;
  zorda::data::DataSource dsEmail{&Q_Email};
  zorda::data::Query Q_TipoEmail;
  zorda::data::Query Q_ConfigZorda;
  zorda::data::Query Q_Parametro_Setup;
  zorda::data::Query Q_Proprietario;
  // The role queries in the order of Papeis() (qryCliente, qryRepresentante, qryFornecedor,
  // qryTransportadora, qryPecuarista, qryAssessorPecuario, qryFuncionario, qry_Cooperado, qryTerceiro).
  std::array<std::unique_ptr<zorda::data::Query>, 9> qryPapeis;
  zorda::data::Query& qryPapel(PapelEntidade Papel) const { return *qryPapeis[size_t(IndicePapel(Papel))]; }

  // ---- public members the callers and role forms read
  QString situacao;  // "N" new entity, "A" an existing one
  bool ativandoDaTelaVeiculos = false;
  double codigoFuncionarioVeiculo = 0;
  bool alterandoCliente = false;
  bool cadastraEnderecoCliente = false;
  QString cidade;
  QString endereco;
  bool FlagAnaliseCreditoDetalhes = false;

  // ---- controls
  TPageControl* pgcEntidade;
  TTabSheet* tsDados;
  TTabSheet* tsEmail;
  TTabSheet* tsTelefones;
  TRadioGroup* rgTipoPessoa;  // 0 J, 1 F, 2 E
  TLabel* lblCadastro;
  TLabel* lblInativada;  // "ENTIDADE INATIVADA"
  TLabel* lblCodigo;
  TDBEdit* edtCodigoEntidade;
  TLabel* lblDocumento;
  TDBEdit* edtCpfCnpj;
  TSpeedButton* btnPesquisaDocumento;
  TSpeedButton* btnSefaz;
  TDBEdit* edtCnae;
  TLabel* lblIE;
  TDBEdit* edtIE;
  TLabel* lblInscricaoMunicipal;
  TDBEdit* edtInscricaoMunicipal;
  TPanel* pnlRG;
  TDBEdit* edtRG;
  TLabel* lblNome;
  TDBEdit* edtNome;
  TDBEdit* edtFantasia;
  TDBEdit* edtCep;
  TSpeedButton* btnPesquisaCep;
  TSpeedButton* btnCadastrarCep;
  TDBEdit* edtEndereco;
  TDBEdit* edtNumero;
  TLabel* lblComplemento;
  TDBEdit* edtComplemento;
  TDBEdit* edtBairro;
  TDBEdit* edtCidade;
  TDBEdit* edtUF;
  TDBEdit* edtCodigoPais;
  TSpeedButton* btnPais;
  TLabel* lblDescricaoPais;
  TDBEdit* edtCaixaPostal;
  TDBEdit* edtEmail;
  TLabel* lblFone;
  TDBEdit* edtFone;
  TLabel* lblFax;
  TDBEdit* edtFax;
  TLabel* lblCelular;
  TDBEdit* edtCelular;
  TDBEdit* edtContato;
  TDBEdit* edtCodigoAntigo;
  TDBMemo* edtObservacao;
  TPanel* pnlNascimento;
  TDBEdit* edtDataNascimento;
  TPanel* pnlSimples;
  TDBCheckBox* chkSimplesNacional;
  TDBCheckBox* chkDocTemporario;
  TDBCheckBox* chkNaoContribuinte;
  TDBCheckBox* chkParteRelacionada;
  TPanel* pnlRegimeEspecial;
  TDBCheckBox* chkRegimeEspecial;
  // Role indicators (disabled, checked when the entity has the role) and role radios, in the order of Papeis().
  std::array<TCheckBox*, 9> indicadores{};
  std::array<TRadioButton*, 9> radios{};
  TCheckBox* Indicador(PapelEntidade Papel) const { return indicadores[size_t(IndicePapel(Papel))]; }
  TRadioButton* Radio(PapelEntidade Papel) const { return radios[size_t(IndicePapel(Papel))]; }
  TSpeedButton* bbEditTipoEntidade;  // "&Detalhe"
  TSpeedButton* bbDelTipoEntidade;   // "&Excluir"
  TSpeedButton* B_Ativar;            // "&Inativar" / "&Ativar"
  TSpeedButton* B_Historico;
  TDBGrid* grdTelefones;
  TSpeedButton* btnAdicionaTelefone;
  TSpeedButton* btnExcluiTelefone;
  TPanel* pnlAguardeSefaz;  // "Realizando consulta na SEFAZ, por favor aguarde!"
  TDBGrid* grdEmail;
  TSpeedButton* btnAdicionaEmail;
  TSpeedButton* btnExcluiEmail;

  // ---- operations
  // Loads entity IDEnt (0 with Insere for a new one) with its roles; starts the transaction.
  void PreparaDetalhe(double IDEnt, bool Insere);
  void PegaDadosEntidade(TEntidade& Entidade) const;
  bool Verifica_Permissao_Manutencao_Agente();
  void InsereLimiteCredito(zorda::data::DataSet& AQuery);
  void DetalhesAnaliseCredito();
  // The postal-code check, then the write of the cached master changes (and the phone list).
  bool AplicaEntidade();
  // The entity has the role (its indicator).
  bool PossuiPapel(PapelEntidade Papel) const;
  // The key of the role's type from Q_Parametro_Setup (0 when unknown).
  double ChavePapel(PapelEntidade Papel) const;
  // The person-kind layout, as when a kind is chosen.
  void AplicaTipoPessoa();
  // The taxpayer-registry lookup of a CNPJ in one of its four modes (codigoEmpresa goes to the
  // registry form only; codigoCliente is the customer the Consulta rows are written for).
  void ConsultarDadosSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa, double codigoCliente,
                           TTipoConsulta tipo);
  // The registry form the lookups use (its last answer and remembered CNPJ).
  zorda::framework::services::TF_SEFAZ* Sefaz() const { return sefaz_; }
  zorda::framework::services::TF_CEP* Cep() const { return cep_; }

  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  virtual void bbEditTipoEntidadeClick(TComponent* Sender);
  virtual void bbDelTipoEntidadeClick(TComponent* Sender);
  virtual void RadioClick(TComponent* Sender);
  virtual void B_AtivarClick(TComponent* Sender);
  virtual void B_HistoricoClick(TComponent* Sender);
  virtual void rgTipoPessoaClick(TComponent* Sender);
  virtual void edtCpfCnpjExit(TComponent* Sender);
  virtual void edtIEExit(TComponent* Sender);
  virtual void edtFoneExit(TComponent* Sender);
  virtual void edtNomeExit(TComponent* Sender);
  virtual void btnAdicionaTelefoneClick(TComponent* Sender);
  virtual void btnExcluiTelefoneClick(TComponent* Sender);
  virtual void btnAdicionaEmailClick(TComponent* Sender);
  virtual void btnExcluiEmailClick(TComponent* Sender);
  virtual void edtCepExit(TComponent* Sender);
  virtual void edtCodigoPaisExit(TComponent* Sender);
  virtual void btnPesquisaCepClick(TComponent* Sender);
  virtual void btnCadastrarCepClick(TComponent* Sender);
  virtual void btnPesquisaDocumentoClick(TComponent* Sender);
  virtual void btnPaisClick(TComponent* Sender);
  virtual void btnSefazClick(TComponent* Sender);

 private:
  void criaControles();
  void configuraConsultas();
  void abrePapeis();
  void fechaPapeis();
  void atualizaIndicadores();
  void avaliaRadios();
  void avaliaBotoes();
  void aplicaAtivacao(bool ativa);
  void direitoDocumento();
  bool emailFaturamento();
  void postaEmail(bool exigeCampos);
  bool confirma();  // commit; false after the rollback and its message
  void mostraMensagem(const MensagemEntidade& m);
  void foca(const QString& coluna);
  bool editando() const;
  bool config(const char* coluna) const;
  int paisEmpresa() const;
  SituacaoEntidade situacaoChecagem() const;
  void qryEntidadeNovoRegistro(zorda::data::DataSet& DataSet);
  void qryEntidadeBeforePost(zorda::data::DataSet& DataSet);
  void qryEntidadeUpdateRecord(zorda::data::DataSet& DataSet, zorda::data::UpdateKind Kind,
                               zorda::data::UpdateAction& Action);
  void Q_TelefonesBeforePost(zorda::data::DataSet& DataSet);
  void Q_EmailBeforePost(zorda::data::DataSet& DataSet);

  std::unique_ptr<TEntidadeChecagem> checagem_;
  void preencheCadastro(bool todos);
  zorda::framework::services::TF_CEP* cep_ = nullptr;
  zorda::framework::services::TF_SEFAZ* sefaz_ = nullptr;
  QStringList direitos_;  // keys of the role types the user may maintain, as texts
  QVariant cpfCnpjCarregado_;
  QString cnpj;  // the last document accepted on leaving its edit
  QString MASK_CPF;
  QString MASK_CNPJ;
  bool aplicandoTipo_ = false;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Detalhe> F_Entidade2_Detalhe;

}  // namespace zorda::entities
