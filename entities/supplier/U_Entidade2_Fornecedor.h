#pragma once
// TF_Entidade2_Fornecedor (F_Entidade2_Fornecedor), "Fornecedor": the supplier role of the entity
// open in the master editor, its row of ZORDA_MAT.FORNECEDOR (purchasing, payment, receiving, fiscal
// and performance data) and the lists that hang on the supplier code. The row is inserted by its
// first edit (or by a list's button) with its defaults; the checks before it is posted run in their
// order, each naming its tab and control; the save copies the master data and adds the role link.
// Blocking purchases appends to the supplier's block history. The bank accounts are edited in
// TF_Entidade2_Fornecedor_ContasBancarias.

#include "entities/master/ContaAnaliticaAutomatica.h"
#include "entities/master/U_Entidade2_PapelForm.h"
#include "entities/master/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Fornecedor : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Fornecedor(TComponent* owner);
  ~TF_Entidade2_Fornecedor() override;
  const char* className() const override { return "TF_Entidade2_Fornecedor"; }

  // ---- state
  QString MASK_CNPJ;
  bool modifica = false;
  int plano_contas_unificado = 0;
  // The PIX key's maximum length for the chosen key type (0: none).
  int TamanhoChavePix = 0;
  // 1 only between "Adiciona" of the accounts per company and the row it appends.
  int PermissaoContaEmpresa = 0;

  // ---- tabs, in their order
  TPageControl* PageControl1;
  TTabSheet *tsInformacoes, *tbsRecebimento, *TabFiscal, *tsDesenpenho, *tsFornecimento, *tsContabilidade, *tsHistBloqueio,
      *tsOcorrencia, *tsArmazem, *TabSheet1;
  TSpeedButton* b_bloquear;

  // ---- "Informações"
  TDBEdit *dbeVendedor, *dbeCNPJMatriz, *dbeBanco, *txtBanco, *dbeAgencia, *dbeDigitoAgencia, *dbeContaCorrente,
      *dbeDigitoConta, *DBEdit26, *txtLayout, *DBEdit31, *txtTipo, *DBEditOrgaoEmissor, *DBEditInscricaoINSS, *DBEditCBO;
  TSpeedButton *sbPesquisaBanco, *b_layout, *b_Tipo;
  TDBRadioGroup *rdgTipoConta, *rdgFormaLancamento, *rdgTipoChavePix, *rdgFormaEnvio, *rdgSituacao, *cxDBRadioGroup7;
  TDBMemo* memChavePix;
  TDBCheckBox* chkPrazoFixo;
  TGroupBox *Panel8, *GroupBox_SEFIP;
  // ---- "Recebimento"
  TDBLookupComboBox *DBLkCB_Orgao_Sanitario, *DBLkpCb_FormaRecepProdMat;
  TDBEdit *DBEditCodigoInspecao, *DBE_RecModeloArquivoFornecedor, *txtModeloArquivo, *DBE_RecModeloEtiquetaFornecedor,
      *txtModeloEtiqueta;
  TSpeedButton *Btn_RecModeloArquivo, *Btn_RecModeloEtiqueta;
  // ---- "Fiscal"
  TDBRadioGroup *rdgFormaCalculoDifal, *rdgNaturezaEstabelecimento;
  TDBCheckBox *DBCB_Sujeito_Retencao, *DBCHK_LiminarExcluirICMS, *chkPrevidencia;
  // ---- "Índices de desempenho"
  TDBEdit *dbePrecoJusto, *dbeQualidade, *dbePontualidade, *dbeAtendimento, *dbeTotal;
  TDBCheckBox *chkChequeDevolvido, *chkChequeRoubado, *chkProtesto, *chkAcaoJudicial, *chkPontualidadePagamento;
  TDBRadioGroup *rdgBalancoAtual, *rdgBalancoUltimo, *rdgBalancoPenultimo;
  // ---- "Contabilidade": the row's own account and history
  TDBEdit *dbeContaContabil, *txtContaContabil, *DBEdit3, *txtHistorico;
  TSpeedButton *sbPesquisaContaContabil, *PesquisaHistorico;
  // ---- "Contabilidade": the accounts per company
  TDBGrid* DBGrid3;
  TSpeedButton *SpeedButton2, *SpeedButton3;
  // "Criar Conta Analítica Automaticamente"
  TGroupBox* Pnl_ContaAnaliticaAutomatica;
  TEdit* Edt_ContaSintetica;
  TLabel* Lbl_ContaAnalitica;
  TSpeedButton *SpB_ContaSintetica, *SpB_ConfirmaContaAnalitica;
  TContaAnaliticaAutomatica ContaAnalitica{{QStringLiteral("ZORDA_FIS.PKG_PARAMETRO_FORNECEDOR"), QStringLiteral("FORNEC"),
                                            QStringLiteral("codigo_fornecedor"), QStringLiteral("CRIAR_CONTA_ANALIT_FORNECEDOR"),
                                            QStringLiteral("TIPO_CLASSIFICACAO_FORNEC"), QStringLiteral("Fornecedor"),
                                            QStringLiteral("ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR"), u'\r',
                                            // The companies the branch table lists with the current one as
                                            // branch or as head.
                                            QStringLiteral("P.CODIGO_EMPRESA IN (SELECT DISTINCT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
                                                           " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA OR F.CODIGO_EMPRESA = :EMPRESA)")}};
  // ---- "Contabilidade": the accounts per entry category
  TDBGrid* dbeContabilidade;
  TSpeedButton *sbInsCtaCateg, *SpeedButton8, *sbDelCtaCateg;
  // ---- "Fornecimento": the supplied families and groups, and the materials of the current group
  TDBGrid *dbgGrupoFornecedor, *DBGrid5;
  TComboBox *cbPesqFornecimento, *cbPesqMatFornecimento;
  TEdit *edtPesqFornecimento, *edtPesqMatFornecimento;
  TSpeedButton *sbInsGrupoFornecedor, *sbEditGrupoFornecedor, *sbDelGrupoFornecedor, *sbAdicionaTodosGrupoFornecedor,
      *sbInsMaterialFornecedor, *sbEditMaterialFornecedor, *sbDelMaterialFornecedor;
  // ---- "Histórico de bloqueio"
  TDBGrid* dbgBloqueio;
  // ---- "Ocorrência", "Armazém", "Contas Bancárias"
  TDBGrid *DBGrid1, *DBGrid2, *DBGrid4;
  TSpeedButton *SpeedButton4, *SpeedButton6, *SpeedButton7;
  TSpeedButton *SpeedButton1, *b_modifica_ocorrencia, *SpeedButton5, *btnAddArmazem, *btnModificaArmazem, *btnExcluiArmazem;

  // ---- data
  zorda::data::Query qryFornecedor;
  zorda::data::DataSource dsFornecedor{&qryFornecedor};
  zorda::data::UpdateSql updFornecedor;
  zorda::data::Query Qry_FormaRecepcao, qryOrgaoSanitario;
  zorda::data::DataSource dsFormaRecepcao{&Qry_FormaRecepcao}, dsOrgaoSanitario{&qryOrgaoSanitario};
  zorda::data::Query qryBloqueio, Q_Verifica;
  zorda::data::DataSource dsBloqueio{&qryBloqueio};
  zorda::data::Query qryGrupoFornecedor, qryFornecimento, Q_Ocorrencia, qryArmazem;
  zorda::data::DataSource dsGrupoFornecedor{&qryGrupoFornecedor}, dsFornecimento{&qryFornecimento},
      dsOcorrencia{&Q_Ocorrencia}, dsArmazem{&qryArmazem};
  zorda::data::UpdateSql updOcorrencia, updArmazem;
  zorda::data::Query Q_ParametroConta;
  zorda::data::DataSource DS_ParametroConta{&Q_ParametroConta};
  zorda::data::UpdateSql updParametroConta;
  zorda::data::Query qryContaCategoria;
  zorda::data::DataSource dsContaCategoria{&qryContaCategoria};
  zorda::data::Query Q_ContaCorrenteEntidade;
  zorda::data::DataSource DsContaCorrenteEntidade{&Q_ContaCorrenteEntidade};
  zorda::data::UpdateSql updContaCorrenteEntidade;

  bool GravaDados();
  // The common guard of the lists' buttons: False stops the button's action.
  bool GuardaBotaoAba(TSpeedButton* Botao);
  // The supplier code every list uses (null before the row exists).
  QVariant CodigoFornecedor() const;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;

  void b_bloquearClick(TComponent* Sender);
  // The caption of b_bloquear from the latest block-history row.
  void AtualizaBloqueio();
  void PageControl1Change(TComponent* Sender);
  // Clears the file and label models the receiving mode does not use.
  void ResetaModelos();
  // SIF and the sanitary body only for a raw-material supplier.
  void HabilitaSIF();
  // The PIX key type's length; the key cleared.
  void rdgTipoChavePixClick(TComponent* Sender);
  void memChavePixKeyPress(TComponent* Sender, QChar& Key);
  // Leaving the key box: the e-mail and CPF/CNPJ shapes (False when refused).
  bool VerificaChavePix();
  void DBE_RecModeloArquivoFornecedorExit(TComponent* Sender);
  void DBE_RecModeloEtiquetaFornecedorExit(TComponent* Sender);
  void dbeContaContabilExit(TComponent* Sender);
  void DBEdit3Exit(TComponent* Sender);
  // The bank accounts: the base editor's calls on Q_ContaCorrenteEntidade.
  void SpeedButton4Click(TComponent* Sender);
  void SpeedButton6Click(TComponent* Sender);
  void SpeedButton7Click(TComponent* Sender);
  void AbreContasBancarias();
  // The accounts per company and the automatic analytic account.
  void SpeedButton2Click(TComponent* Sender);
  void SpeedButton3Click(TComponent* Sender);
  // The per-company grid: F3 lookups, the column checks and leaving the grid post the row.
  void DBGrid3KeyDown(TComponent* Sender, int Coluna, int& Key);
  void DBGrid3ColExit(TComponent* Sender, int Coluna);
  void DBGrid3Exit(TComponent* Sender);
  bool editandoContaEmpresa() const;
  void MontaMenus();
  void SpB_ConfirmaContaAnaliticaClick(TComponent* Sender);
  void AbreContasEmpresa();
  // The accounts per entry category.
  void AtualizaGridContabilidade(int CFornec);
  void sbInsCtaCategClick(TComponent* Sender);
  void SpeedButton8Click(TComponent* Sender);
  void sbDelCtaCategClick(TComponent* Sender);
  // The supplied families and groups, and the materials of the current group.
  void AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo);
  void AtualizaGridMaterial(int CFornec, double CMaterial);
  void HabilitaBotoesFornecimento();
  void sbInsGrupoFornecedorClick(TComponent* Sender);
  void sbEditGrupoFornecedorClick(TComponent* Sender);
  void sbDelGrupoFornecedorClick(TComponent* Sender);
  void sbAdicionaTodosGrupoFornecedorClick(TComponent* Sender);
  void sbInsMaterialFornecedorClick(TComponent* Sender);
  void sbEditMaterialFornecedorClick(TComponent* Sender);
  void sbDelMaterialFornecedorClick(TComponent* Sender);
  void edtPesqFornecimentoChange(TComponent* Sender);
  void edtPesqMatFornecimentoChange(TComponent* Sender);
  // The occurrences' and the warehouses' buttons: their editors through the base calls.
  enum class TChamada { Novo, Altera, Exclui };
  void Ocorrencia(TSpeedButton* Botao, TChamada Chamada);
  void Armazem(TSpeedButton* Botao, TChamada Chamada);

  // Run once, right after the next supplier form is shown (the demo launcher opens the bank-account
  // editor through it, as the tab's "Modifica" does).
  static std::function<void(TF_Entidade2_Fornecedor&)> AoMostrar;

  zorda::framework::TCampoCodigo* CampoCodigo(const QString& coluna);
  // At every change of the row: Grava while it edits, the agency only with a known bank.
  void aoMudarLinha();
  TContratoPapel Contrato;

 private:
  std::list<zorda::framework::TCampoCodigo> campos_;
  TEntidade entidade_;
  bool editando() const;
  void novoRegistro(zorda::data::DataSet& ds);
  void depoisDeInserir(zorda::data::DataSet& ds);
  void antesDeGravar(zorda::data::DataSet& ds);
  void abreListas();
  void abreMateriais();
  // Stops the post: the error box, the tab and the control to focus (either may be null).
  [[noreturn]] void recusa(const QString& texto, TTabSheet* aba, QWidget* foco);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Fornecedor> F_Entidade2_Fornecedor;

}  // namespace zorda::entities
