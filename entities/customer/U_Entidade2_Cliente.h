#pragma once
// TF_Entidade2_Cliente (F_Entidade2_Cliente), "Entidade Cliente": the customer role of the entity
// open in the master editor, its row of ZORDA_FIN.CLIENTE. The row is put in edit at show (a new one
// starts there with its defaults), the before-post checks run in their order when it is applied, and
// the save adds the entity's customer link; the master commits after the form closed. The tabs carry
// the customer's lists, each with its editor.

#include "entities/master/ContaAnaliticaAutomatica.h"
#include "entities/master/U_Entidade2_PapelForm.h"
#include "entities/master/U_Entidade2_Registro.h"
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

#include <functional>
#include <set>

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
  // Every sheet but the first builds its controls when it is first shown or one of them is first
  // reached (OnTab); the lists seen only on a sheet are read when it is built (abreNaAba).
  TTabSheet *tsDadosPessoais = nullptr, *tsEnderecoCobranca = nullptr, *TbSCredito = nullptr, *tsPreferencias = nullptr, *TsEspecieCobranca = nullptr, *TsInstrucaoCobranca = nullptr, *Linhas = nullptr, *tbDiasFixos = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr, *tabCND = nullptr, *tabSuframa = nullptr, *TabInfoComerciais = nullptr, *TbsContabilidade = nullptr, *tsRede = nullptr, *tsFamiliaGrupo = nullptr, *TbsCliente_Repres = nullptr, *TsHitorico_Bloqueio = nullptr, *TabSheet1 = nullptr, *TsDependentes = nullptr, *TsInformacoes = nullptr, *TabPropriedade = nullptr, *TabContatoCliente = nullptr, *TabSecoes = nullptr, *tabECF = nullptr, *tabObservacoes = nullptr;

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
  OnTab<TDBEdit> edtCepCobranca{tsEnderecoCobranca}, edtEnderecoCobranca{tsEnderecoCobranca}, edtNumeroCobranca{tsEnderecoCobranca}, edtBairroCobranca{tsEnderecoCobranca}, edtCidadeCobranca{tsEnderecoCobranca}, edtUfCobranca{tsEnderecoCobranca};
  OnTab<TSpeedButton> btnPesquisaCEPCobranca{tsEnderecoCobranca}, sbPesquisaCEP{tsEnderecoCobranca};
  // ---- "Preferências" and its sub-tabs, "Contabilidade", "Observações"
  TPageControl* PgCtrl_Preferencias;
  OnTab<TDBComboBox> cxDBCB_HorarioRecebimento{tsPreferencias};
  OnTab<TDBCheckBox> cbTelemarketing{tsPreferencias}, cbConsumidorFinal{tsPreferencias}, cbCalculaICMSSTAntecipado{tsPreferencias};
  OnTab<TDBRadioGroup> RdG_MotivoAntecipacaoICMSST{tsPreferencias};
  OnTab<TDBEdit> edtFormaAnaliseCredito{tsPreferencias}, txtFormaAnaliseCredito{tsPreferencias};
  OnTab<TSpeedButton> sbFormaAnaliseCredito{tsPreferencias};
  // "Tabela Preço": editable only where the client type does not impose its tables.
  OnTab<TDBGrid> dbgTabelaPreco{TabSheet4};
  zorda::data::Query Q_TabelaPreco, Q_ModalidadeFrete, Q_ParametrosVenda;
  zorda::data::DataSource DS_TabelaPreco{&Q_TabelaPreco};
  zorda::data::UpdateSql updTabelaPreco;
  OnTab<TSpeedButton> btnAdicionaTabelaPreco{TabSheet4}, btnExcluiTabelaPreco{TabSheet4};
  OnTab<TButton> b_cad_tipo_tabela{TabSheet4};
  void btnAdicionaTabelaPrecoClick();
  void btnExcluiTabelaPrecoClick();
  // "Agentes de Vendas" and the hidden "Família/Grupo"
  OnTab<TDBGrid> DBGrid1{TbsCliente_Repres};
  OnTab<TDBGrid> dbgGrupoCliente{tsFamiliaGrupo};
  zorda::data::Query Q_ClienteRepresentante, qryGrupoCliente;
  zorda::data::DataSource DS_ClienteRepresentante{&Q_ClienteRepresentante}, dsGrupoCliente{&qryGrupoCliente};
  OnTab<TDBCheckBox> cbEnviarArquivoExpedicao{tsPreferencias};
  OnTab<TDBCheckBox> cbCobrarFrete{TabSheet5};
  OnTab<TDBCheckBox> cbDiasFixos{tbDiasFixos};
  OnTab<TDBEdit> edtLayoutExpedicao{tsPreferencias};
  OnTab<TDBEdit> edtModalidadeFrete{TabSheet5};
  OnTab<TDBEdit> edtDiasVencimento{tbDiasFixos}, edtDiasSemana{tbDiasFixos};
  OnTab<TDBEdit> edtConta{TbsContabilidade}, txtConta{TbsContabilidade};
  OnTab<TDBMemo> mmObservacao{tabObservacoes};
  // "ECF"
  OnTab<TDBCheckBox> cbExportarParaModuloPDV{tabECF};
  OnTab<TDBEdit> edtDescontoVendaECF{tabECF};
  OnTab<TSpeedButton> b_conta_contabil{TbsContabilidade};
  // "Criar Conta Analítica Automaticamente"
  OnTab<TGroupBox> Pnl_ContaAnaliticaAutomatica{TbsContabilidade};
  OnTab<TEdit> Edt_ContaSintetica{TbsContabilidade};
  OnTab<TSpeedButton> SpB_ConfirmaContaAnalitica{TbsContabilidade}, SpB_ContaSintetica{TbsContabilidade};
  OnTab<TLabel> Lbl_ContaAnalitica{TbsContabilidade};

  // ---- "Bloqueios": the customer's blocks and releases, read only
  OnTab<TDBGrid> dbgBloqueio{TsHitorico_Bloqueio};
  zorda::data::Query Q_Bloqueio;
  zorda::data::DataSource DS_Bloqueio{&Q_Bloqueio};
  zorda::data::Query Q_HorarioRecebimento;
  // ---- "Rede": the head office and the branches sharing the customer's head-office CNPJ
  OnTab<TDBGrid> dbgRede{tsRede}, dbgFilial{tsRede};
  zorda::data::Query qryMatriz, qryFilial;
  zorda::data::DataSource dsMatriz{&qryMatriz}, dsFilial{&qryFilial};

  // ---- the satellite lists, their buttons and the map buttons (U_Entidade2_Cliente_Listas.cpp)
  double old_percentual = 0;
  double vIdEspecieCobranca = 0;
  TDBGrid *DBGrid10;
  OnTab<TDBGrid> DBGrid6{TsInstrucaoCobranca};
  OnTab<TDBGrid> DBGrid7{TsEspecieCobranca};
  OnTab<TDBGrid> DBGrid8{TabSheet1};
  OnTab<TDBGrid> DBGrid9{TsDependentes};
  OnTab<TDBGrid> DBGrid16{TabContatoCliente};
  OnTab<TDBGrid> DBGrid17{TabSecoes};
  OnTab<TcxGridDBBandedTableView> view_LocalEntrega{tsEnderecoCobranca};
  TSpeedButton *B_ADICIONA2, *B_MODIFICA2, *B_EXCLUI2;
  OnTab<TSpeedButton> SpeedButton2{tsEnderecoCobranca}, SpeedButton4{tsEnderecoCobranca}, SpeedButton5{tsEnderecoCobranca};
  OnTab<TSpeedButton> sbInsFamiliaGrupo{tsFamiliaGrupo}, sbEditFamiliaGrupo{tsFamiliaGrupo}, sbDelFamiliaGrupo{tsFamiliaGrupo};
  OnTab<TSpeedButton> SpeedButton1{TbsCliente_Repres}, SpeedButton8{TbsCliente_Repres}, SpeedButton3{TbsCliente_Repres}, SpeedButton17{TbsCliente_Repres};
  OnTab<TSpeedButton> SpeedButton7{TsInstrucaoCobranca}, SpeedButton9{TsInstrucaoCobranca}, SpeedButton10{TsInstrucaoCobranca};
  OnTab<TSpeedButton> SpeedButton11{TsEspecieCobranca}, SpeedButton12{TsEspecieCobranca}, SpeedButton13{TsEspecieCobranca};
  OnTab<TSpeedButton> SpeedButton14{TabSheet1}, SpeedButton15{TabSheet1}, SpeedButton16{TabSheet1}, btnArquivo{TabSheet1};
  OnTab<TSpeedButton> b_adiciona_dependente{TsDependentes}, b_modifica_dependente{TsDependentes}, b_exclui_dependente{TsDependentes};
  OnTab<TSpeedButton> SpeedButton27{TabContatoCliente}, SpeedButton28{TabContatoCliente}, SpeedButton29{TabContatoCliente};
  OnTab<TSpeedButton> b_add_secao{TabSecoes}, b_del_secao{TabSecoes};
  OnTab<TSpeedButton> btnMapsPrincipal{tsEnderecoCobranca}, btnMapsCobranca{tsEnderecoCobranca};
  OnTab<TDBEdit> dbeLatitude{tsEnderecoCobranca}, dbeLongitude{tsEnderecoCobranca}, dbeLatitudeCobranca{tsEnderecoCobranca}, dbeLongitudeCobranca{tsEnderecoCobranca};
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
  OnTab<TDBGrid> DBGrid11{TsInformacoes}, DBGrid12{TsInformacoes};
  OnTab<TDBGrid> DBGrid13{TabPropriedade};
  OnTab<TSpeedButton> B_Adiciona_Info_Especificas{TsInformacoes}, B_modifica_Info_Especificas{TsInformacoes}, B_Exclui_Info_Especificas{TsInformacoes};
  OnTab<TSpeedButton> b_add_propriedade{TabPropriedade}, b_mod_propriedade{TabPropriedade}, b_exclui_propriedade{TabPropriedade};
  // The rural-property form, made on its first use (propriedadeRural()).
  class TF_PropriedadeRuralDetalhe* F_PropriedadeRural = nullptr;
  class TF_PropriedadeRuralDetalhe* propriedadeRural();
  void criaInformacoesPropriedades();
  void abreInformacoesPropriedades();
  // ---- the settings outside the lists (U_Entidade2_Cliente_Configuracoes.cpp)
  TSpeedButton *b_Setor, *b_tipo_cadastro, *b_JanelaEntrega;
  OnTab<TSpeedButton> b_tipo_tabela{tsPreferencias}, b_TipoFaturamento{tsPreferencias}, btnArquivoExportarFaturamento{tsPreferencias};
  // "&Anexar Arquivo": the customer's attachment list.
  TSpeedButton* SpeedButton20;
  TDBEdit *txtSetorEntrega;
  OnTab<TDBEdit> DBETIPOTAB{tsPreferencias}, txtTipoTabela{tsPreferencias}, dbeTipoFaturamento{tsPreferencias}, txtTipoFaturamento{tsPreferencias}, edtArquivoExportarFaturamento{tsPreferencias}, txtArquivoExportarFaturamento{tsPreferencias};
  OnTab<TDBEdit> edtAliquotaPis{tabSuframa}, edtAliquotaCofins{tabSuframa};
  OnTab<TDBCheckBox> DBCheckBox7{tabSuframa}, DBCheckBox8{tabSuframa};
  zorda::framework::TCampoCodigo cSetor, cTipoCadastro, cTipoTabela, cTipoFaturamento, cArquivoFaturamento, cJanelaEntrega;
  // The allowed month days take digits and commas only (backspace and Enter pass); the rest becomes null.
  static void FiltraDiasPermitidos(QChar& Key);
  // The advance's reason follows the box; a reason of an unchecked box goes back to 0.
  void DBCkB_Calcula_Icmsst_AntecipadoClick();
  // On "Suframa": no benefit box checked clears both rates and locks their edits.
  void BeneficioPisCofinsClick();
  // The fixed due days' controls follow their box, then the day mode.
  void chkDiasFixosClick();

  // A lookup set up with the form takes its edit and button when their tab builds them.
  static void ligaControles(zorda::framework::TCampoCodigo& Campo, TDBEdit* Edit, TSpeedButton* Botao);

  // ---- "Informações Comerciais" and the route (U_Entidade2_Cliente_Comercial.cpp)
  QString vCodigoTipoClienteOldTexto;
  TDBEdit *edtRota, *txtRota, *txtJanelaEntrega;
  OnTab<TDBEdit> edtTipoCliente{TabInfoComerciais}, txtTipoCliente{TabInfoComerciais}, txtDetalheTipoCliente{TabInfoComerciais}, edtTamanho{TabInfoComerciais}, txtTamanho{TabInfoComerciais}, edtTipoAtendimento{TabInfoComerciais}, txtTipoAtendimento{TabInfoComerciais}, edtMetragem{TabInfoComerciais}, txtMetragem{TabInfoComerciais}, edtFuncionarios{TabInfoComerciais}, txtFuncionarios{TabInfoComerciais}, edtNivel{TabInfoComerciais}, txtNivel{TabInfoComerciais}, edtPublico{TabInfoComerciais}, txtPublico{TabInfoComerciais}, edtCanal{TabInfoComerciais}, txtCanal{TabInfoComerciais};
  TSpeedButton *btnRota;
  OnTab<TSpeedButton> btnTipoCliente{TabInfoComerciais}, btnTamanho{TabInfoComerciais}, btnTipoAtendimento{TabInfoComerciais}, btnMetragem{TabInfoComerciais}, btnFuncionarios{TabInfoComerciais}, btnNivel{TabInfoComerciais}, btnPublico{TabInfoComerciais};
  OnTab<TDBRadioGroup> rdgBandejados{TabInfoComerciais};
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
  OnTab<TDBEdit> DBE_LimiteVigente{TbSCredito};
  OnTab<TDBGrid> dbgLimite{TbSCredito}, dbgDocumentacao{TbSCredito};
  OnTab<TSpeedButton> b_adiciona_solicitacao{TbSCredito}, b_modifica_solicitacao{TbSCredito}, b_exclui_solicitacao{TbSCredito}, b_Adiciona_Documento{TbSCredito}, b_Exclui_Documento{TbSCredito}, b_Registrar{TbSCredito};
  zorda::data::Query Q_Limite, Q_Documentacao;
  zorda::data::DataSource DS_Limite{&Q_Limite}, DS_Documentacao{&Q_Documentacao};
  zorda::data::UpdateSql upd_Limite, upd_Documentacao;
  // Both lists read again for the customer, with the buttons their rows allow.
  void reabreCredito();
  // The credit tab's buttons as the rows already read allow.
  void botoesCredito();
  // The request and document editors, made on their first use (solicitacaoCredito(), documentoCredito()).
  TF_Entidade2_Cliente_Solicitacao_Credito* F_Solicitacao_Credito = nullptr;
  TF_Entidade2_Cliente_Documento_Credito* F_Documento_Credito = nullptr;
  TF_Entidade2_Cliente_Solicitacao_Credito* solicitacaoCredito();
  TF_Entidade2_Cliente_Documento_Credito* documentoCredito();
  // "CND": the customer's clearance certificates.
  OnTab<TDBGrid> grdCND{tabCND};
  OnTab<TSpeedButton> btnIncluirCND{tabCND}, btnAlterarCND{tabCND}, btnExcluiCND{tabCND};
  zorda::data::Query qryCND;
  zorda::data::DataSource dsCND{&qryCND};
  zorda::data::UpdateSql updCND;
  // Its editor, made on its first use (editorCND()).
  TF_Entidade2_Cliente_CND* F_CND = nullptr;
  TF_Entidade2_Cliente_CND* editorCND();
  // A pending request of the limit the save changed (origin "EN"), written at once.
  void InsereLimiteCredito(zorda::data::DataSet& AQuery);

  // ---- label models, order categories, CNAE, the layout and credit-method fields, the due-day mode
  // (U_Entidade2_Cliente_Preferencias.cpp)
  OnTab<TDBGrid> DBGrid_Etiqueta{TabSheet2};
  OnTab<TDBGrid> DBGrid14{TabSheet3};
  OnTab<TDBGrid> CXG_CNAE{TabSheet6};
  OnTab<TSpeedButton> B_AdicionaEtiqueta{TabSheet2}, B_ExcluiEtiqueta{TabSheet2};
  OnTab<TSpeedButton> B_AdicionaCategoria{TabSheet3}, B_ModificaCategoria{TabSheet3}, B_ExcluiCategoria{TabSheet3};
  OnTab<TSpeedButton> B_AddCNAE{TabSheet6}, B_ExcluiCNAE{TabSheet6};
  OnTab<TSpeedButton> Btn_LayoutEtiqueta{tsPreferencias}, btn_LayoutExpedicao{tsPreferencias};
  OnTab<TDBEdit> DBE_LayoutEtiqueta{tsPreferencias}, txtLayoutEtiqueta{tsPreferencias}, txtLayoutExpedicao{tsPreferencias};
  OnTab<TDBRadioGroup> rdgTipoMes{tbDiasFixos};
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
  OnTab<TDBGrid> DBGrid15{TbsContabilidade}, DBGrid18{TbsContabilidade};
  OnTab<TSpeedButton> SpeedButton21{TbsContabilidade}, SpeedButton22{TbsContabilidade}, SpeedButton23{TbsContabilidade}, SpeedButton19{TbsContabilidade}, Sb_ExcluiContaCategoria{TbsContabilidade};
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
  OnTab<TDBGrid> DBGrid_Linha{Linhas};
  OnTab<TSpeedButton> B_Adiciona_linha{Linhas}, b_modifica_linha{Linhas}, B_Exclui_Linha{Linhas};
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
  // A list seen only on its sheet is read when the sheet is built (first shown, or one of its controls
  // first reached), at once on a sheet already built. `abre` reads the customer row as it is when it
  // runs; asked again before the build, the list is still read once.
  void abreNaAba(TTabSheet* aba, const void* lista, std::function<void()> abre);
  std::set<const void*> listasNaAba_;
  void abreBloqueios();
  void abreTabelaPreco();
  // The accounts' buttons as their lists' rows allow.
  void botoesContas();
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
