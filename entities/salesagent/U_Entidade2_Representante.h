#pragma once
// TF_Entidade2_Representante (F_Entidade2_Representante), "Agente": the sales-agent role of the
// entity loaded in the master editor. Its row (ZORDA_FIN.REPRESENTANTE, one per entity) holds the
// agent kind, the commission settings, the service modes and limits the order entry reads, the
// account, the handheld password and the manager; the code every agent list is keyed by is the
// entity's code. The row is inserted by its first edit; the save checks the team commission, the
// manager and the account before anything is written. Closing asks for the company's payment
// split of 100 % and, while "Grava" is on, for the region and the grouping the company requires.

#include "entities/master/U_Entidade2_PapelForm.h"
#include "entities/master/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "framework/DetailGridBase.h"
#include "platform/ui/menus.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <deque>
#include <list>

namespace zorda::entities {

using namespace zorda::ui;

// One of the agent's link lists: its query over the agent's code, its grid and its buttons. Rows
// added through a lookup, deleted or added all at once are written at once, inside the
// connection's open transaction; nothing here commits. A list edited through an editor keeps its
// changes cached until the editor saves them (its own save, or the framework's, which commits).
struct ZORDA_ENTITIES_EXPORT TListaAgente {
  // How rows come in and go: through a lookup, through one of the five editors (the order
  // categories' and the substitutes' saved and deleted by the framework editor), or in place.
  enum class TEdicao { Pesquisa, Editor, EditorFramework, NoLugar };
  QString Nome;                  // the tab's caption
  QString Tabela, Chave;         // the link table and its key column
  QString Sequencia;             // where a new row's key comes from
  QString ConfirmaTodas;         // "Adicionar Todas"'s question (empty: the list has no such button)
  QString InsereTodas;           // its block: every master row not linked yet (:C the agent's code)
  QString Pesquisa;              // the lookup's statement (empty: added through an editor)
  QString InsereUm;              // the insert of one chosen row (:ID key, :C agent, :V the lookup's answer)
  QString PerguntaExclui;        // the delete's question
  TEdicao Edicao = TEdicao::Pesquisa;
  int ResultadoPesquisa = 1;
  zorda::data::Query Q;
  zorda::data::DataSource DS{&Q};
  zorda::data::UpdateSql Upd;
  zorda::framework::TDetailGridBase* Editor = nullptr;
  TTabSheet* Aba = nullptr;
  TDBGrid* Grade = nullptr;
  TSpeedButton *sbAdiciona = nullptr, *sbModifica = nullptr, *sbExclui = nullptr, *sbAdicionaTodas = nullptr;
  TPopupMenu* Menu = nullptr;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Representante : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Representante(TComponent* owner);
  ~TF_Entidade2_Representante() override;
  const char* className() const override { return "TF_Entidade2_Representante"; }

  TPageControl* PageControl1;
  TTabSheet *tsComissoes, *tsPreferencias, *tsEquipeVendas;
  TDBRadioGroup* rgTipoAgente;  // "Tipo do Agente"
  TDBEdit *edtTipoComissao, *txtTipoComissao;
  TSpeedButton* sbTipoComissao;
  TDBEdit *edtTipoFechamento, *txtTipoFechamento;
  TSpeedButton* sbTipoFechamento;
  TGroupBox* gbComissaoEquipe;
  TDBCheckBox* cbRecebeComissaoEquipe;
  TDBEdit *edtTipoComissaoEquipe, *txtTipoComissaoEquipe;
  TSpeedButton* sbTipoComissaoEquipe;
  TDBRadioGroup* rgBaseCalculo;  // "Base para o Cálculo"
  TPanel* pnlCobreBase;          // empty cover over the base row
  // The commission type's "Composição" and "Forma de Pagamento", and its variable ranges.
  TGroupBox *gbComposicao, *gbFormaPagamento, *gbComissaoVariavel;
  TLabel *lblFixa, *lblVariavel, *lblFaturamento, *lblLiquidacao;
  zorda::data::Query Q_ComissaoVariavel;
  zorda::data::DataSource DS_ComissaoVariavel{&Q_ComissaoVariavel};
  TDBGrid* dbgComissaoVariavel;
  TDBEdit *edtDataAlteracao, *edtUsuarioAlteracao;
  TDBCheckBox *cbBloqueioAutomatico, *cbVerificaLimite, *cbBalcao, *cbTelefone, *cbVisita, *cbPromocional,
      *cbAbatimento, *cbParticipaCampanha;
  TDBRadioGroup *rgVendaPadrao, *rgCobranca;
  TGroupBox* gbAcrescimoMaximo;  // "Acréscimo Máx. Pedido"
  TDBEdit* edtPercentualLimite;
  TDBEdit *edtContaContabil, *txtContaContabil;
  TSpeedButton* sbContaContabil;
  TDBEdit *edtObjetoCusto, *txtObjetoCusto;
  TSpeedButton* sbObjetoCusto;
  TDBEdit* edtSenhaPocket;  // masked
  TDBEdit* edtGerente;
  TSpeedButton* sbGerente;
  TLabel* lblNomeGerente;
  TRadioGroup* rgAgrupamento;  // "Tipo de Agente": Atacado/Varejo

  zorda::data::Query Q_Representante;
  zorda::data::DataSource DS_Representante{&Q_Representante};
  zorda::data::UpdateSql UPD_Representante;

  double tipoComissaoAnterior = 0;
  bool Excluiu_Regiao_Representante = false;
  QVariant Result;

  bool GravaDados();
  void AtualizaComissaoEquipe(int Recebe);
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;

  zorda::framework::TCampoCodigo* CampoCodigo(const QString& coluna);
  // The link lists by their tab's caption ("Categoria Pedido", "Linhas", "Tabelas de Preço",
  // "Condições de Pagamento", "Regiões de Venda", "Espécie Pagamento", "Cotas", "Equipe Vendas",
  // "Suplente", "Numeração dos Pedidos"). The regions list holds the regions of the sector
  // chosen in Q_Setores.
  std::deque<TListaAgente> Listas;
  zorda::data::Query Q_Setores;
  zorda::data::DataSource DS_Setores{&Q_Setores};
  TDBGrid* dbgSetores = nullptr;
  // The order-number block, edited in place.
  TDBEdit *edtLote = nullptr, *edtLimite = nullptr, *edtUltimoPedido = nullptr;
  // Reopens one list for the agent (the regions: the sectors, then the regions of the current one).
  void AbreLista(TListaAgente& l);
  void AbreRegioes();
  // The list buttons' actions, as a click on them runs them.
  void Adiciona(TListaAgente& l);
  void Modifica(TListaAgente& l);
  void Exclui(TListaAgente& l);
  // The commission payment split: one share per row, PERCENTUAL_TOTAL the company's total.
  zorda::data::Query Q_Criterio;
  zorda::data::DataSource DS_Criterio{&Q_Criterio};
  zorda::data::UpdateSql UPD_Criterio;
  TTabSheet* tsCriterio = nullptr;
  TDBGrid* dbgCriterio = nullptr;
  TSpeedButton *sbAdicionaCriterio = nullptr, *sbModificaCriterio = nullptr, *sbExcluiCriterio = nullptr;
  // "Adiciona", "Modifica", "Exclui" and the double-click: the editor on the split, then the list
  // reopened so that each company's total is summed again.
  void AcaoCriterio(TComponent* Sender);
  void AbreCriterio();
  TDBText* txtPercentualTotal = nullptr;
  // The customer portfolio ("Clientes"): the agent's links in the view chosen ("Ativo", "Excluído"),
  // each with its tick SELECAO kept in memory only; and the agent's block history.
  zorda::data::Query Q_Clientes, Q_HistBloqueio;
  zorda::data::DataSource DS_Clientes{&Q_Clientes}, DS_HistBloqueio{&Q_HistBloqueio};
  TTabSheet *tsClientes = nullptr, *tsHistBloqueio = nullptr;
  TDBGrid *dbgClientes = nullptr, *dbgHistBloqueio = nullptr;
  TRadioGroup* rgSituacaoCliente = nullptr;  // "Ativo", "Excluído"
  TSpeedButton *sbAdicionaCliente = nullptr, *sbExcluiCliente = nullptr, *sbAtivaCliente = nullptr;
  TSpeedButton *sbSelecionaTodos = nullptr, *sbDesmarcaTodos = nullptr, *sbInverteSelecao = nullptr;
  TPopupMenu* pmClientes = nullptr;  // "Adiciona", "Exclui"
  void AbreClientes();
  QString TituloDocumento() const;
  TListaAgente* Lista(const QString& Nome);
  void AbreListas();
  TContratoPapel Contrato;

 private:
  void antesDeGravar(zorda::data::DataSet& ds);
  void mudaTipoAgente();
  void escolheAgrupamento();
  void mostraTipoComissao();
  void aplicaEstado(bool trocaAba);
  bool verificacoesDeFechamento();
  bool preparaAcao(TSpeedButton* botao);
  bool salvaParaEditor(TListaAgente& l, bool novo);
  void adicionaPelaPesquisa(TListaAgente& l);
  void editaNaLista(TListaAgente& l, bool novo);
  void excluiDaLista(TListaAgente& l);
  void adicionaTodas(TListaAgente& l);
  void criaListas();
  void criaClientes();
  void botoesClientes(bool pelaAba);
  void botaoNumeracao();
  void adicionaClientes();
  void mudaClientes(bool ativa);
  [[noreturn]] void recusa(const QString& texto, TMsgDlgType tipo, QWidget* foco = nullptr);
  QString tipoAceito_;  // the kind the radio returns to
  bool mostrando_ = false;
  TEntidade entidade_;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Representante> F_Entidade2_Representante;

}  // namespace zorda::entities
