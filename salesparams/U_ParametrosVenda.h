#pragma once
// "Parâmetros Módulo de Vendas": the list of the sales parameter rows of ZORDA_VEN.PARAMETROS, one per
// company the user may see, and the owner of the query MainTable that the parameter editor edits.
// Every rule that runs when a row is saved is a handler of MainTable; this unit has the list, the
// delete, the after-open and after-post steps and the small checks the save steps call.

#include "salesparams/zorda_salesparams_export.h"
#include "salesparams/C_FormsXE.h"

#include <QDateTime>
#include <QVariant>
#include <functional>

namespace zorda::salesparams {

class ZORDA_SALESPARAMS_EXPORT TF_ParametrosVenda : public TCF_EntryGridXE {
 public:
  explicit TF_ParametrosVenda(TComponent* owner, const QString& name = QStringLiteral("F_ParametrosVenda"));
  ~TF_ParametrosVenda() override;
  const char* className() const override { return "TF_ParametrosVenda"; }

  TcxGridDBTableView* cxGridParametrosDBTV;
  zorda::data::Query Q_ObservacaoBloqueioDevolucao;
  zorda::data::DataSource DS_ObservacaoBloqueioDevolucao;
  // Other companies' job hours (:CODIGO_EMPRESA, :TIPO) and the blocks that copy a shared job's hour
  // and number to them.
  zorda::data::Query Q_ValidaJob;
  zorda::data::Query Q_AtualizaParametrosNotificacao;
  zorda::data::Query Q_AtualizaParametrosCancelamento;
  zorda::data::Query Q_AtualizaParametroPontualidade;
  zorda::data::Query Q_AtualizaParametroInatividade;
  zorda::data::Query Q_AtualizaParametroMaiorAcumulo;
  zorda::data::Query Q_AtualizaParametroInadimplencia;

  // The whole text of the DANFE additional data being saved: the parameter editor's memo once the
  // DANFE tab brings it; without it, the row's own text.
  std::function<QString()> TextoDadosDanfe;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  virtual void btnLocalizaClick(TComponent* Sender);
  virtual void btnNovoClick(TComponent* Sender);
  virtual void btnAlteraClick(TComponent* Sender);
  virtual void btnExcluiClick(TComponent* Sender);
  virtual void cxGridParametrosDBTVDblClick(TComponent* Sender);
  // The defaults of a new row (285 columns, no database access).
  void MainTableAfterInsert(zorda::data::DataSet& DataSet);
  // The save steps, in their fixed order; a rejection shows its message and aborts the post silently.
  void MainTableBeforePost(zorda::data::DataSet& DataSet);
  void MainTableAfterOpen(zorda::data::DataSet& DataSet) override;
  void MainTableAfterPost(zorda::data::DataSet& DataSet) override;
  void Q_ObservacaoBloqueioDevolucaoBeforeOpen(zorda::data::DataSet& DataSet);

  // True when the configuration bills by method M.
  bool Fn_CalculoFaturamentoMetodoM();
  // The value as text through TextoParaValor (default 0); any failure gives 0.
  double Fn_ValorNumerico(const QVariant& Valor);
  // The final-consumer markers of the DANFE text in order; a start marker without an end marker
  // after it warns and answers false.
  bool Fn_ValidaTrechoConsumidorFinal(const QString& TextoDanfe);
  // Drops and creates again the company's largest-exposure job, keeping its number.
  void CriaJobMaiorExposicao();

 private:
  // Save steps 1 to 23 (the later ones take their places in the order table as they come).
  void passo01DiasDataRomaneio();
  void passo02HorasNulas();
  void passo03RotinaBloqueioInadimplencia();
  void passo04SerieEntradaProdutorRural();
  void passo05SerieSaidaProdutorRural();
  void passo06BloqueioInatividade();
  void passo07TipoBaixaCancelamento();
  void passo08InstrucaoCancelamento();
  void passo09LinhaProducaoPedidoWeb();
  void passo10TrechoConsumidorFinal();
  void passo11LoteValidadeRecepcao();
  void passo12CategoriaFreteSaida();
  void passo13CategoriaTransferencia();
  void passo14RazaoSocial();
  void passo15SituacoesCliente();
  void passo16VisualizarTipoAgente();
  void passo17EspeciesEConta();
  void passo18TipoBaixaDevolucao();
  void passo19GrupoIcmsStAntecipado();
  void passo20ObjetoCustoSemPlanoUnificado();
  void passo21ObjetoCustoPlanoUnificado();
  void passo22CategoriaViagem();
  void passo23CategoriaSaidaTransferencia();
  // Accounts, price tables, warehouses, layouts, expense types and entities.
  void passo24PlanoContasUnificado();
  void passo25NumeroTabelaPreco();
  void passo26RemessaArmazenagem();
  void passo27EstoqueImportacaoNota();
  void passo28LimiteQuebraPeso();
  void passo29EspecieComissaoCancelamento();
  void passo30OcorrenciaPagarCancelamento();
  void passo31EmitenteConhecimento();
  void passo32LayoutsEtiqueta();
  void passo33PesagemPallet();
  void passo34TipoMovEstornoEstoque();
  void passo35CanhotoPendente();
  void passo36DespesaDescarga();
  void passo37DespesaTaxaEntrega();
  void passo38FreteRealizado();
  void passo39AlmoxarifadoRecepcao();
  void passo40DescontoPorCliente();
  void passo41EntidadesAtivas();
  // Integrations, billing and receiving rules.
  void passo44SafeTrace();
  void passo50EspecieCobrancaPadrao();
  void passo51DespesaPedagio();
  void passo52CotaFaturamento();
  void passo53HoraSaidaFaturamento();
  void passo54PreCadastro();
  void passo55Fundeinfra();
  void passo56TipoCadastro();
  void passo57HorarioPedidos();
  void passo58NotificacaoLiberacaoPreco();
  void passo59RetornoAutomaticoEstoque();
  void passo60ControleDataFaturamento();
  void passo61AutoTextoFreteVenda();
  void passo62BloqueioDevolucao();
  void passo63ContaCorrenteFlex();
  void passo64MultiCte();
  // The daily jobs: 42 due-title notification, 43 and 45 to 48 the shared jobs, 49 largest exposure.
  struct JobCompartilhado;
  void passo42JobNotificacao();
  void passo43JobCancelamentoPedido();
  void passo45JobPontualidade();
  void passo46JobInatividade();
  void passo47JobInadimplencia();
  void passo48JobMaiorAcumulo();
  void passo49JobMaiorExposicao();
  void executaJobCompartilhado(const JobCompartilhado& job);
  double horaDaTela(const char* coluna);
  QDateTime proximaExecucao(double hora);
  QString intervalo(const char* coluna);
  qint64 novoNumeroJob();
  void removeJob(const QString& chamada, const QVariant& numero);
  void criaJob(const QStringList& bloco, const QVariant& numero, double hora, const char* coluna, const QString& oQue);
  QString codigoEmpresa();
};

// The routine of the default-blocking job: one to three identifiers joined by ".", each a letter
// followed by letters, digits, "_", "$" or "#".
ZORDA_SALESPARAMS_EXPORT bool RotinaBloqueioValida(const QString& Rotina);
extern ZORDA_SALESPARAMS_EXPORT const QString kMensagemRotinaBloqueioInvalida;

extern ZORDA_SALESPARAMS_EXPORT ui::LibraryGlobal<TF_ParametrosVenda> F_ParametrosVenda;

}  // namespace zorda::salesparams
