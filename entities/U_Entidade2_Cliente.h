#pragma once
// TF_Entidade2_Cliente (F_Entidade2_Cliente), "Entidade Cliente": the customer role of the entity
// open in the master editor, its row of ZORDA_FIN.CLIENTE. The row is put in edit at show (a new one
// starts there with its defaults), the before-post checks run in their order when it is applied, and
// the save adds the entity's customer link; the master commits after the form closed. The tabs carry
// the customer's lists, each with its editor.

#include "entities/ContaAnaliticaAutomatica.h"
#include "entities/U_Entidade2_PapelForm.h"
#include "entities/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "framework/services/U_CEP.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2_ClienteCateg;
class TF_Entidade2ClienteContaCategoria;
class TF_Entidade2_Cliente_Solicitacao_Credito;
class TF_Entidade2_Cliente_Documento_Credito;
class TF_Entidade2_Cliente_CND;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cliente(TComponent* owner);
  ~TF_Entidade2_Cliente() override;
  const char* className() const override { return "TF_Entidade2_Cliente"; }

  // ---- state
  bool inserindoNovo = false;
  bool FSolicitouAlteracaoCredito = false;
  QString FGuardaValorCredito;
  QString MASK_CPF, MASK_CNPJ;
  QString cidade, situacao;
  double vIdTipoAtendimentoOld = 0, vCodigoTipoClienteOld = 0, V_SequencialTipoCliente_OLD = 0;
  bool V_UtilizaTabelaPrecoPadrao = false;

  // ---- tabs, in their order
  TPageControl* PageControl1;
  TTabSheet *tsDadosPessoais, *tsEnderecoCobranca, *TbSCredito, *tsPreferencias, *TsEspecieCobranca,
      *TsInstrucaoCobranca, *Linhas, *tbDiasFixos, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6,
      *tabCND, *tabSuframa, *TabInfoComerciais, *TbsContabilidade, *tsRede, *tsFamiliaGrupo, *TbsCliente_Repres,
      *TsHitorico_Bloqueio, *TabSheet1, *TsDependentes, *TsInformacoes, *TabPropriedade, *TabContatoCliente,
      *TabSecoes, *tabECF, *tabObservacoes;

  // ---- "Dados pessoais"
  TLabel* Label5;  // the document label
  TDBEdit *edtCgc, *edtCgcMatriz, *edtRegiao, *txtRegiao, *edtSituacao, *txtSituacao, *edtTipoCadastro, *txtTipoCadastro,
      *edtJanelaEntrega, *edtSetorEntrega, *edtContato, *edtInscricaoMunicipal, *edtSuframa;
  TLabel* lblInscricaoMunicipal;
  // The credit panel: the limit as adjusted by its request, the request's situation.
  TPanel *panLimiteCredito, *PNL_LimiteCredHidden;
  TDBEdit* DBE_LimiteCliente;
  TDBText* DBT_Situacao;
  TButton* B_SolicitarCredito;
  zorda::data::Query Q_ValidaPanel;
  TLabel* lblSituacao;
  TSpeedButton *sbPesquisaRegiao, *sbPesquisaSituacao;
  // ---- "Endereços"
  TDBEdit *edtCepCobranca, *edtEnderecoCobranca, *edtNumeroCobranca, *edtBairroCobranca, *edtCidadeCobranca,
      *edtUfCobranca;
  TSpeedButton *btnPesquisaCEPCobranca, *sbPesquisaCEP;
  // ---- "Preferências" and its sub-tabs, "Contabilidade", "Observações"
  TPageControl* PgCtrl_Preferencias;
  TDBComboBox* cxDBCB_HorarioRecebimento;
  TDBCheckBox *cbTelemarketing, *cbConsumidorFinal, *cbCalculaICMSSTAntecipado;
  TDBRadioGroup* RdG_MotivoAntecipacaoICMSST;
  TDBEdit *edtFormaAnaliseCredito, *txtFormaAnaliseCredito;
  TSpeedButton* sbFormaAnaliseCredito;
  // "Tabela Preço": editable only where the client type does not impose its tables.
  TDBGrid* dbgTabelaPreco;
  zorda::data::Query Q_TabelaPreco, Q_ModalidadeFrete, Q_ParametrosVenda;
  zorda::data::DataSource DS_TabelaPreco{&Q_TabelaPreco};
  zorda::data::UpdateSql updTabelaPreco;
  TSpeedButton *btnAdicionaTabelaPreco, *btnExcluiTabelaPreco;
  TButton* b_cad_tipo_tabela;
  void btnAdicionaTabelaPrecoClick();
  void btnExcluiTabelaPrecoClick();
  // "Agentes de Vendas" and the hidden "Família/Grupo"
  TDBGrid *DBGrid1, *dbgGrupoCliente;
  zorda::data::Query Q_ClienteRepresentante, qryGrupoCliente;
  zorda::data::DataSource DS_ClienteRepresentante{&Q_ClienteRepresentante}, dsGrupoCliente{&qryGrupoCliente};
  TDBCheckBox *cbEnviarArquivoExpedicao, *cbCobrarFrete, *cbDiasFixos;
  TDBEdit *edtLayoutExpedicao, *edtModalidadeFrete, *edtDiasVencimento, *edtDiasSemana, *edtConta, *txtConta;
  TDBMemo* mmObservacao;
  // "ECF"
  TDBCheckBox* cbExportarParaModuloPDV;
  TDBEdit* edtDescontoVendaECF;
  TSpeedButton* b_conta_contabil;
  // "Criar Conta Analítica Automaticamente"
  TGroupBox* Pnl_ContaAnaliticaAutomatica;
  TEdit* Edt_ContaSintetica;
  TSpeedButton *SpB_ContaSintetica, *SpB_ConfirmaContaAnalitica;
  TLabel* Lbl_ContaAnalitica;

  // ---- "Bloqueios": the customer's blocks and releases, read only
  TDBGrid* dbgBloqueio;
  zorda::data::Query Q_Bloqueio;
  zorda::data::DataSource DS_Bloqueio{&Q_Bloqueio};
  zorda::data::Query Q_HorarioRecebimento;
  // ---- "Rede": the head office and the branches sharing the customer's head-office CNPJ
  TDBGrid *dbgRede, *dbgFilial;
  zorda::data::Query qryMatriz, qryFilial;
  zorda::data::DataSource dsMatriz{&qryMatriz}, dsFilial{&qryFilial};

  // ---- the satellite lists, their buttons and the map buttons (U_Entidade2_Cliente_Listas.cpp)
  double old_percentual = 0;
  double vIdEspecieCobranca = 0;
  TDBGrid *DBGrid10, *DBGrid6, *DBGrid7, *DBGrid8, *DBGrid9, *DBGrid16, *DBGrid17;
  TcxGridDBBandedTableView* view_LocalEntrega;
  TSpeedButton *B_ADICIONA2, *B_MODIFICA2, *B_EXCLUI2;
  TSpeedButton *SpeedButton2, *SpeedButton4, *SpeedButton5;
  TSpeedButton *sbInsFamiliaGrupo, *sbEditFamiliaGrupo, *sbDelFamiliaGrupo;
  TSpeedButton *SpeedButton1, *SpeedButton8, *SpeedButton3, *SpeedButton17;
  TSpeedButton *SpeedButton7, *SpeedButton9, *SpeedButton10;
  TSpeedButton *SpeedButton11, *SpeedButton12, *SpeedButton13;
  TSpeedButton *SpeedButton14, *SpeedButton15, *SpeedButton16, *btnArquivo;
  TSpeedButton *b_adiciona_dependente, *b_modifica_dependente, *b_exclui_dependente;
  TSpeedButton *SpeedButton27, *SpeedButton28, *SpeedButton29, *b_add_secao, *b_del_secao;
  TSpeedButton *btnMapsPrincipal, *btnMapsCobranca;
  TDBEdit *dbeLatitude, *dbeLongitude, *dbeLatitudeCobranca, *dbeLongitudeCobranca;
  zorda::data::Query Q_Entidade2_Proprietario, qryLocalEntrega, Q_Instrucao_Cliente, Q_Especie_Cobranca, Q_Ocorrencia,
      Q_Dependentes, qryContatoCliente, Q_Secao, qryDelLocalEntrega, qryDelGrupoCliente;
  zorda::data::DataSource DS_Proprietario{&Q_Entidade2_Proprietario}, dsLocalEntrega{&qryLocalEntrega},
      DS_Instrucao_Cliente{&Q_Instrucao_Cliente}, DS_Cobranca_Cliente{&Q_Especie_Cobranca}, DS_Ocorrencia{&Q_Ocorrencia},
      DS_Dependentes{&Q_Dependentes}, dsContatoCliente{&qryContatoCliente}, DS_Secao{&Q_Secao};
  zorda::data::UpdateSql upd_Proprietario, updLocalEntrega, updClienteRepresentante, upd_Instrucao_Cliente,
      upd_Especie_Cobranca, upd_Ocorrencia, upd_Dependentes, updContatoCliente, upd_Secao;

  // Reactivates the customer's earlier, logically deleted link to the agent instead of adding a
  // second one (the list must be inserting); true when it did.
  bool AtualizaDataExclusaoAgente(double CodigoCliente, double CodigoRepresentante);
  void SpeedButton17Click(TComponent* Sender);
  void btnArquivoClick(TComponent* Sender);
  void btnAnexosClick(TComponent* Sender);
  // The map service's search page at the coordinates (the texts as typed, encoded into the query).
  static QString EnderecoMapa(const QString& Latitude, const QString& Longitude);
  void AbreMapa(const QString& Latitude, const QString& Longitude);
  // The coordinate edits' key filter: the typed character, given the edit's whole text; a refused
  // character becomes null.
  static void FiltraCoordenada(QChar& Key, const QString& Texto);
  // The owner editor's typed document and percentage, which the owners' check reads.
  QString cpfProprietarioDigitado;

  // ---- "Informações" and "Propriedades Rurais" (U_Entidade2_Cliente_Propriedades.cpp)
  zorda::data::Query Q_Entidade2_Fornecedor, Q_Entidade2_Informacao, Q_Propriedade;
  zorda::data::DataSource DS_Entidade2_Fornecedor{&Q_Entidade2_Fornecedor}, DS_Entidade2_Informacao{&Q_Entidade2_Informacao},
      DS_Propriedade{&Q_Propriedade};
  zorda::data::UpdateSql upd_Entidade2_Informacao, upd_Propriedade;
  TDBGrid *DBGrid11, *DBGrid12, *DBGrid13;
  TSpeedButton *B_Adiciona_Info_Especificas, *B_modifica_Info_Especificas, *B_Exclui_Info_Especificas;
  TSpeedButton *b_add_propriedade, *b_mod_propriedade, *b_exclui_propriedade;
  // The rural-property form, made with this form.
  class TF_PropriedadeRuralDetalhe* F_PropriedadeRural = nullptr;
  void criaInformacoesPropriedades();
  void abreInformacoesPropriedades();
  // ---- the settings outside the lists (U_Entidade2_Cliente_Configuracoes.cpp)
  TSpeedButton *b_Setor, *b_tipo_cadastro, *b_JanelaEntrega, *b_tipo_tabela, *b_TipoFaturamento, *btnArquivoExportarFaturamento;
  // "&Anexar Arquivo": the customer's attachment list.
  TSpeedButton* SpeedButton20;
  TDBEdit *txtSetorEntrega, *DBETIPOTAB, *txtTipoTabela, *dbeTipoFaturamento, *txtTipoFaturamento, *edtArquivoExportarFaturamento,
      *txtArquivoExportarFaturamento, *edtAliquotaPis, *edtAliquotaCofins;
  TDBCheckBox *DBCheckBox7, *DBCheckBox8;
  zorda::framework::TCampoCodigo cSetor, cTipoCadastro, cTipoTabela, cTipoFaturamento, cArquivoFaturamento, cJanelaEntrega;
  // The allowed month days take digits and commas only (backspace and Enter pass); the rest becomes null.
  static void FiltraDiasPermitidos(QChar& Key);
  // The advance's reason follows the box; a reason of an unchecked box goes back to 0.
  void DBCkB_Calcula_Icmsst_AntecipadoClick();
  // On "Suframa": no benefit box checked clears both rates and locks their edits.
  void BeneficioPisCofinsClick();
  // The fixed due days' controls follow their box, then the day mode.
  void chkDiasFixosClick();

  // ---- "Informações Comerciais" and the route (U_Entidade2_Cliente_Comercial.cpp)
  QString vCodigoTipoClienteOldTexto;
  TDBEdit *edtTipoCliente, *txtTipoCliente, *txtDetalheTipoCliente, *edtTamanho, *txtTamanho, *edtTipoAtendimento,
      *txtTipoAtendimento, *edtMetragem, *txtMetragem, *edtFuncionarios, *txtFuncionarios, *edtNivel, *txtNivel, *edtPublico,
      *txtPublico, *edtCanal, *txtCanal, *edtRota, *txtRota, *txtJanelaEntrega;
  TSpeedButton *btnTipoCliente, *btnTamanho, *btnTipoAtendimento, *btnMetragem, *btnFuncionarios, *btnNivel, *btnPublico, *btnRota;
  TDBRadioGroup* rdgBandejados;
  zorda::data::Query Q_BuscaCanalVendas;
  zorda::framework::TCampoCodigo cTipoCliente, cTamanho, cTipoAtendimento, cMetragem, cFuncionarios, cNivel, cPublico, cRota;
  void edtTipoClienteExit();
  void edtTipoAtendimentoExit();
  void edtTamanhoExit();
  void edtMetragemExit();
  void edtFuncionariosExit();
  void edtNivelExit();
  void edtPublicoExit();
  void edtRotaExit();
  void dbeJanelaEntregaExit();
  // The sales channel of the client type for the service type (the type's override first).
  void BuscaCanalVendas();

  // ---- "Crédito": the requests and the credit documents (U_Entidade2_Cliente_Credito.cpp)
  TDBEdit* DBE_LimiteVigente;
  TDBGrid *dbgLimite, *dbgDocumentacao;
  TSpeedButton *b_adiciona_solicitacao, *b_modifica_solicitacao, *b_exclui_solicitacao, *b_Adiciona_Documento,
      *b_Exclui_Documento, *b_Registrar;
  zorda::data::Query Q_Limite, Q_Documentacao;
  zorda::data::DataSource DS_Limite{&Q_Limite}, DS_Documentacao{&Q_Documentacao};
  zorda::data::UpdateSql upd_Limite, upd_Documentacao;
  // Both lists read again for the customer, with the buttons their rows allow.
  void reabreCredito();
  // The credit tab's buttons as the rows already read allow.
  void botoesCredito();
  TF_Entidade2_Cliente_Solicitacao_Credito* F_Solicitacao_Credito = nullptr;
  TF_Entidade2_Cliente_Documento_Credito* F_Documento_Credito = nullptr;
  // "CND": the customer's clearance certificates.
  TDBGrid* grdCND;
  TSpeedButton *btnIncluirCND, *btnAlterarCND, *btnExcluiCND;
  zorda::data::Query qryCND;
  zorda::data::DataSource dsCND{&qryCND};
  zorda::data::UpdateSql updCND;
  TF_Entidade2_Cliente_CND* F_CND = nullptr;
  // A pending request of the limit the save changed (origin "EN"), written at once.
  void InsereLimiteCredito(zorda::data::DataSet& AQuery);

  // ---- label models, order categories, CNAE, the layout and credit-method fields, the due-day mode
  // (U_Entidade2_Cliente_Preferencias.cpp)
  TDBGrid *DBGrid_Etiqueta, *DBGrid14, *CXG_CNAE;
  TSpeedButton *B_AdicionaEtiqueta, *B_ExcluiEtiqueta, *B_AdicionaCategoria, *B_ModificaCategoria, *B_ExcluiCategoria, *B_AddCNAE,
      *B_ExcluiCNAE, *Btn_LayoutEtiqueta, *btn_LayoutExpedicao;
  TDBEdit *DBE_LayoutEtiqueta, *txtLayoutEtiqueta, *txtLayoutExpedicao;
  TDBRadioGroup* rdgTipoMes;
  zorda::data::Query Q_Modelo_Etiqueta, Q_Categoria_Pedido_Cliente, Q_CNAECliente;
  zorda::data::DataSource DS_Modelo_Etiqueta{&Q_Modelo_Etiqueta}, DS_Categoria_Pedido_Cliente{&Q_Categoria_Pedido_Cliente},
      DS_CNAECliente{&Q_CNAECliente};
  zorda::data::UpdateSql upd_Modelo_Etiqueta, upd_Categoria_Pedido_Cliente, upd_CNAECliente;
  zorda::framework::TCampoCodigo cLayoutEtiqueta, cFormaAnalise, cLayoutExpedicao;
  // The CNAE list decides the final-consumer flag where the configuration says so (committing).
  void AtualizaConsumidorFinal();
  void B_AddCNAEClick();
  void B_ExcluiCNAEClick();
  void DBE_LayoutEtiquetaExit();
  void DBEditFormaAnaliseCreditoExit();
  void DBEdit_LayoutExpedicaoExit();
  void rdgTipoMesClick();

  // ---- the accounts per company and per order category (U_Entidade2_Cliente_Contas.cpp)
  TDBGrid *DBGrid15, *DBGrid18;
  TSpeedButton *SpeedButton21, *SpeedButton22, *SpeedButton23, *SpeedButton19, *Sb_ExcluiContaCategoria;
  zorda::data::Query Q_ParametroConta, Q_CategoriaSaida;
  zorda::data::DataSource DS_ParametroConta{&Q_ParametroConta}, DS_CategoriaSaida{&Q_CategoriaSaida};
  zorda::data::UpdateSql updParametroConta, updCategoriaSaida;
  // 1 while an addition started by "Adiciona" is pending.
  int PermissaoContaEmpresa = 0;
  void AbreContasCliente();
  void SpeedButton21Click();
  void DBGrid15KeyDown(int Coluna, int& Key);
  void DBGrid15ColExit(int Coluna);

  // ---- the preferences per product line (U_Entidade2_Cliente_Linhas.cpp)
  TDBGrid* DBGrid_Linha;
  TSpeedButton *B_Adiciona_linha, *b_modifica_linha, *B_Exclui_Linha;
  zorda::data::Query Q_Cliente_Linha;
  zorda::data::DataSource DS_Cliente_Linha{&Q_Cliente_Linha};
  zorda::data::UpdateSql Upd_Cliente_Linha;

  // ---- data
  zorda::data::Query qryCliente;
  zorda::data::DataSource dsCliente{&qryCliente};
  zorda::data::UpdateSql upd_Cliente;

  bool GravaDados();
  bool ValidaCEPCobranca(const QString& CEP);
  bool ValidaCNPJMatriz();
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;

  // The billing postal code.
  void dbeCEPExit(TComponent* Sender);
  void btnPesquisaCEPCobrancaClick(TComponent* Sender);
  void sbPesquisaCEPClick(TComponent* Sender);
  // The situation may be changed only on a customer not yet established (no customer link).
  void HabilitaSituacaoCliente(double IdEntidade);
  void PageControl1Change(TComponent* Sender);
  void PgCtrl_PreferenciasChange(TComponent* Sender);
  // Reopens the family/group list on the row just saved by its editor (else on the last row).
  void AtualizaGridFamiliaGrupo(int CCliente, int CFamilia, int CGrupo);
  // The client type imposes its price tables: the database replaces the customer's and commits.
  void AtualizaTabelaPrecoCliente(double CodigoCliente, double SequencialTipoCliente);
  void B_SolicitarCreditoClick(TComponent* Sender);
  // Refills the receiving-hours choices with the hours all customers use.
  void P_HorarioRecebimento();
  // The point-of-sale discount editable or not (not: zeroed on an edited row).
  void habilitaDesabilitaECF(bool habilitar);
  // Whether the point-of-sale export may be switched off: not once the customer was integrated;
  // otherwise its pending exports are cancelled at once.
  bool permiteDesabilitarECF();
  // The sales region may be changed by a user with the right to it, or on a new customer row.
  bool PermiteAlterarRegiaoVenda();
  // The expedition file's layout is asked only when the file is sent.
  void HabilitaLayoutExpedicao(bool Habilita);
  // The accounting account.
  void b_conta_contabilClick(TComponent* Sender);
  void DBEdit2Exit(TComponent* Sender);
  void VerificaContasAnaliticasCliente(double CodigoEmpresa);
  bool UtilizaContaAnaliticaAutomatica(double CodigoEmpresa);
  bool ExisteContaContabilCliente(double CodigoEmpresa, double CodigoCliente);
  bool ExisteContaVinculada(double CodigoEmpresa, double CodigoCliente);
  bool ValidaTipoContaSintetica(const QString& TipoClassificacao, double CodigoEmpresa);
  void PreparaContaAnaliticaAutomatica();
  void InsereContaAnaliticaCliente(double ContaSintetica, double CodigoEmpresa, double CodigoCliente);
  void AtualizaContaContabilCliente(double CodigoCliente);
  void SpB_ContaSinteticaClick(TComponent* Sender);
  void Edt_ContaSinteticaExit(TComponent* Sender);
  void SpB_ConfirmaContaAnaliticaClick(TComponent* Sender);

  TContratoPapel Contrato;
  zorda::framework::TCampoCodigo cRegiao, cSituacao;
  TContaAnaliticaAutomatica ContaAnalitica{{QStringLiteral("ZORDA_FIS.PKG_PARAMETRO_CLIENTE"), QStringLiteral("CLIENTE"),
                                            QStringLiteral("codigo_cliente"), QStringLiteral("CRIAR_CONTA_ANALIT_CLIENTE"),
                                            QStringLiteral("TIPO_CLASSIFICACAO_CLIENTE"), QStringLiteral("Cliente"),
                                            QStringLiteral("ZORDA_FIS.CONTA_CONTABIL_CLIENTE")}};

 private:
  void criaListas();
  void criaInfoComerciais();
  void criaConfiguracoes();
  // The popups of the preference, product-line, category-account and CND lists.
  void menusDasListas();
  void criaTabelaPreco();
  void criaCredito();
  void criaCND();
  void criaPreferencias();
  void criaContas();
  void criaLinhas();
  void categoriaSaidaAntesDeGravar(zorda::data::DataSet& ds);
  TF_Entidade2ClienteContaCategoria* editorConta_ = nullptr;
  void abrePreferencias();
  void trazConsumidorFinal();
  // A customer row being inserted is saved (and edited again) first; false when the save failed.
  bool salvaClienteNovo();
  TF_Entidade2_ClienteCateg* editorCategoria_ = nullptr;
  void excluiDaLista(zorda::data::Query& lista);
  void botoesDocumentacao();
  bool tabelaPrecoDescentralizada();
  // The type's standard tables are kept on the type: refused naming it.
  void recusaTabelaPadrao();
  void exitCodigoComercial(TDBEdit* edit, const char* coluna, const char* descricao, const char* tabela, const char* mensagem,
                           bool exigeAtendimento, bool mantemCodigoZero);
  void abreListas();
  void proprietarioAntesDeGravar(zorda::data::DataSet& ds);
  void especieDepoisDeGravar();
  void ocorrenciaAntesDeGravar(zorda::data::DataSet& ds);
  void salvaParaLista(bool comChecagens);
  template <class Editor> void editor(zorda::data::Query& lista, int acao);
  TEntidade entidade_;
  void depoisDeAbrir();
  // The document's caption and the network grid's first column.
  void rotulaDocumento(const QString& Nome);
  // At show: the document's name by person kind and the company's country.
  void nomeiaDocumentoNaAbertura();
  void releRede();
  void painelCredito();
  void abreLista(zorda::data::Query& q, const char* parametro, const QVariant& valor);
  void depoisDeInserir(zorda::data::DataSet& ds);
  void antesDeGravar(zorda::data::DataSet& ds);
  void erroDeGravacao(const zorda::data::DataError& e, zorda::data::UpdateAction& acao);
  bool obrigacoesDeFechamento();
  void HabilitaEnderecoCobranca(bool Habilita);
  void enderecoDoServico(const zorda::framework::services::TDadosCEP& d);
  bool editando() const;
  // Stops the post: the message (of that kind), the tab and the control to focus (either may be null).
  [[noreturn]] void recusa(const QString& texto, TMsgDlgType tipo, TTabSheet* aba = nullptr, QWidget* foco = nullptr);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Cliente> F_Entidade2_Cliente;

}  // namespace zorda::entities
