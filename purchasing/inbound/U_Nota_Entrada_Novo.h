#pragma once
// TF_Nota_Entrada_Novo (F_Nota_Entrada_Novo), "Notas Entrada": the browse form of inbound invoices.
// Its query Q_Nota_Entrada is the record buffer of the invoice being edited: the header editor
// TF_Nota_Entrada_Detalhe_Novo binds to DS_Nota_Entrada, and the invoice record's defaults, save
// rules and follow-ups (U_Nota_Entrada_Novo_Registro.cpp) run in this query's events, whoever posts.
// No export of the library shows this form: the CT-e batch import creates it and runs FormShow, the
// XML import forms call FormShow and B_AlteraClick.

#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QColor>
#include <QProgressBar>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace zorda::printing {
class TRDprint;
}

namespace zorda::purchasing::xmlimport {
class ConexaoEDocImportacao;
}

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Notas_Destinadas_Mde;
using xmlimport::ConexaoEDocImportacao;

// The invoice a complement invoice refers to (BuscaNFOrigem), fields in the system's order.
struct TRetornoNFOrigem {
  double codigo_empresa = 0;
  double sequencial_nota_entrada = 0;
  double cod_cli_for = 0;  // the supplier's code, or the client's for a return
  int devolucao = 0;
  double Nota_Entrada = 0;
  QString Serie;
  double Nota_Complemento = 0;
  QString Serie_Complemento;
};

// The look of a row of the received-document queue: the colour of its legend label ("Pendente"...),
// or black, and struck out when the document is not authorised.
struct EstiloFilaXml {
  QColor cor = Qt::black;
  bool riscado = false;
  QString legenda;  // empty for black
};
EstiloFilaXml estiloFilaXml(const QString& situacao, const QString& mde, const QString& xml, const QString& cadastrado,
                            const QString& evento, const QString& ciencia);

class TF_Nota_Entrada_Novo : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Nota_Entrada_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Novo() override;
  const char* className() const override { return "TF_Nota_Entrada_Novo"; }

  // Criterion bar.
  TComboBox* Combo_Empresa;
  TComboBox* ComboCampo;
  TComboBox* ComboOperador;
  TEdit* Word_Search;
  TSpeedButton* btnPesquisaEmitente;
  TLabel* lblNomeEmitente;
  TSpeedButton* btnLocaliza;
  TSpeedButton* BtneDoc;
  TMenuItem* ImportaXML1;
  TMenuItem* eDoc1;
  // Pages.
  TPageControl* pgPrincipal;
  TTabSheet* tsNotasEntrada;
  TTabSheet* tsImportacaoXML;
  TTabSheet* tsMultiCTe;
  // List page.
  TLabel* lblPeriodoEntrada;
  TDateTimePicker* DataInicialEd;
  TDateTimePicker* DataFinalEd;
  TLabel* lblSituacao;
  TCheckBox* cbAbertas;
  TCheckBox* cbAdvertencias;
  TCheckBox* cbDivergentes;
  TCheckBox* cbCanceladas;
  TCheckBox* cbDenegadas;
  TCheckBox* cbFechadas;
  TCheckBox* cbAgAnalise;
  TCheckBox* cbAnalisado;
  TcxGridDBTableView* view_NotasEntrada;
  TSpeedButton* btn_ExportaExcelNotaEntrada;

  zorda::data::Query Q_Nota_Entrada;
  zorda::data::DataSource DS_Nota_Entrada{&Q_Nota_Entrada};
  zorda::data::UpdateSql Upd_Nota_Entrada;
  zorda::data::Query Q_Empresa;
  zorda::data::Query Q_ConfigZorda;
  zorda::data::Query Q_NotaEntradaParametro;
  zorda::data::Query qryFluxoEntrada;
  zorda::data::Query Q_BuscaNFOrigem;

  // Form state read by the header editor and the save rules.
  bool vAtivaCadNotaEntrada = false;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  QString vFluxoEntrada;
  QString vCalculoFaturamento;
  bool v_AprovacaoTituloPagar = false;
  QString v_numero_titulo;
  QString SQLOriginalNotaEntrada;
  double id_categoria_MultiCTe = 0;
  bool vLimpaMemo = false;
  QString Erro, MsgErro, CNPJDestinatario;

  // ---- "Importação XML" and "Multi CTe" pages (U_Nota_Entrada_Novo_Importacao.cpp)
  TLabel* lblPeriodoImportacao;
  TDateTimePicker *DataInicialImportacao, *DataFinalImportacao;
  TCheckBox* cbExibirIgnorados;
  TcxButton *btnGerarNotaEntrada, *btnManifestacao, *btnForcarDownload, *btnIgnorarImportacao, *btnDesfazerIgnorar,
      *btnCargaManual, *btnExportarXml, *btnForcarImportacao, *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao,
      *btnExportaExcelImportacao;
  TcxGridDBBandedTableView* view_ImportaXML;
  TLabel *lblPendente, *lblManifestado, *lblManifestadoConfirmado, *lblManifestadoDesconhecimento, *lblXmlBaixado;
  TRichEdit* MemoResultado;
  QProgressBar* ProgressBar1;  // the manifest run's progress, shown while it sends
  TPanel* pnlAguarde;
  TLabel* lblPeriodoMultiCTe;
  TDateTimePicker *DataInicialMultiCTe, *DataFinalMultiCTe;
  TcxButton *btnImportarMultiCTe, *btnPosicinarInconcistencia;
  TcxGridDBBandedTableView* view_MultiCTE;

  zorda::data::Query Q_ImportaXML;
  zorda::data::DataSource DS_ImportaXML{&Q_ImportaXML};
  zorda::data::Query Q_MultiCTE;
  zorda::data::DataSource DS_MultiCTE{&Q_MultiCTE};
  zorda::data::Query Q_ParametrosEDoc;
  zorda::data::Query Q_ParametroMultiCte;

  QString SQLOriginalImportaXML, SQLOriginalMultiCTE;
  QString ServerURL;
  QString e_delimitador;
  double codEmpresa = 0;

  // Reads the middleware settings of the chosen company (the connection's company for "<Todas>") and
  // prepares the page's HTTP client; a missing setting is logged and raised.
  void ConfiguraConexaoEDoc();
  // The same for a given company (the DANFE of an import prepares the client for the import's company).
  void ConfiguraConexaoEDoc(double empresa);
  // The DANFE of an NF-e being imported (the generation-3 form's button): asked of the middleware
  // through the page's connection, configured for the import's company when it has no address yet,
  // downloaded into the temporary folder as key + ".pdf" and opened.
  void imprimeDanfe(double empresa, const QString& chave);
  void AdicionaResultado(const QString& texto, const QColor& cor);
  void GeraEntradaChave(const QVariant& empresa, const QString& chave, const QString& especie, const QString& documento);
  QString RetornaVersaoXML(const QStringList& documento, const QString& especie);
  // The version gate of a CT-e, returning the import form's generation that reads it: "3.00" and
  // "4.00" pass to generation 3; for the multi-CT-e page also "1.04" and "2.0", to generation 1.
  // Refusals raise after their red line.
  int PreparaImportacaoCTe(const QStringList& documento, const QString& especie, bool multiCte = false);
  void ImportaMultiCTe(const QVariant& empresa, const QString& chave, const QString& documento);
  void GravaLogErroMultiCTE(int protocolo, const QString& mensagem);
  // Sends the event chosen in the open manifest dialog for every key it lists, one committed
  // database block per key, and logs the answer each left in its history (U_Nota_Entrada_Novo_Manifesto.cpp).
  void EnviaManifestacao(const QString& especie);
  // The manifest history of a key; "&Sincronizar" shown when opened from the invoice page.
  void abreHistoricoManifesto(const QString& chave, bool sincronizar);
  void NotificarErroMultiCTE(TComponent* Sender, const std::exception& E);

  virtual void btnGerarNotaEntradaClick(TComponent* Sender);
  virtual void cbExibirIgnoradosClick(TComponent* Sender);
  virtual void btnManifestacaoClick(TComponent* Sender);
  virtual void btnForcarDownloadClick(TComponent* Sender);
  virtual void btnIgnorarImportacaoClick(TComponent* Sender);
  virtual void btnDesfazerIgnorarClick(TComponent* Sender);
  virtual void btnCargaManualClick(TComponent* Sender);
  virtual void btnExportarXmlClick(TComponent* Sender);
  virtual void btnForcarImportacaoClick(TComponent* Sender);
  virtual void btnSelecionarTodosClick(TComponent* Sender);
  virtual void btnDesmarcarTodosClick(TComponent* Sender);
  virtual void btnInverterSelecaoClick(TComponent* Sender);
  virtual void btnExportaExcelImportacaoClick(TComponent* Sender);
  virtual void view_ImportaXMLCustomDrawCell(TComponent* Sender, TGridCell& Cell);
  virtual void view_ImportaXMLMdeDescricaoPropertiesButtonClick(TComponent* Sender);
  virtual void btnImportarMultiCTeClick(TComponent* Sender);
  virtual void btnPosicinarInconcistenciaClick(TComponent* Sender);
  // A mark changed by hand in the "check" column.
  void marcaAlterada();
  // The import and Multi CTe pages' Localiza (the company already checked).
  void localizaImportacao();
  void localizaMultiCTe();

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  virtual void btnLocalizaClick(TComponent* Sender);
  virtual void BtneDocClick(TComponent* Sender);
  virtual void btn_ExportaExcelNotaEntradaClick(TComponent* Sender);
  virtual void ComboCampoCloseUp(TComponent* Sender);
  virtual void ComboOperadorCloseUp(TComponent* Sender);
  virtual void Combo_EmpresaCloseUp(TComponent* Sender);
  virtual void Word_SearchChange(TComponent* Sender);
  virtual void Word_SearchExit(TComponent* Sender);
  virtual void btnPesquisaEmitenteClick(TComponent* Sender);
  virtual void pgPrincipalChange(TComponent* Sender);
  virtual void view_NotasEntradaCustomDrawCell(TComponent* Sender, TGridCell& Cell);
  // The ellipsis button of the MDe column: the manifest history of the current invoice.
  virtual void view_NotasEntradaULTIMO_EVENTOPropertiesButtonClick(TComponent* Sender);

  // Events of Q_Nota_Entrada (the record's own are in U_Nota_Entrada_Novo_Registro.cpp).
  void Q_Nota_EntradaBeforeOpen(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterOpen(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaBeforeDelete(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaBeforePost(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterPost(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterScroll(zorda::data::DataSet& DataSet);

  TRetornoNFOrigem BuscaNFOrigem(TRetornoNFOrigem NF);

  // The company box's code (0 for "<Todas>"), and choosing a company in it.
  double codigoEmpresaSelecionada() const;
  void selecionaEmpresa(double codigo);
  // Font colour of a situation box, as FormShow took it from the database.
  QColor corSituacao(const QString& situacao) const;

  // The supplier-XML import's hand-over while the list exists (U_Nota_Entrada_Novo_EntregaXml.cpp):
  // an imported invoice closed through the header editor's close-and-check, then shown in it; or,
  // left open by its posting, shown through the list's change action.
  void registraEntregaImportacao();
  void posicionaNotaImportada(double nota);
  void fechaNotaImportada(double nota, bool multiCte);
  void abreNotaImportada(double nota);
  void alteraNotaImportada(double nota);
  // The unit cost of each item of an imported invoice recomputed on the header editor's item query:
  // by the item editor (generation 2's save) or, with `semClasse`, in the imports' form (generation
  // 1's posting).
  void custoUnitarioNotaImportada(double nota, bool semClasse);
  // Generation 2's unit-cost pass, first: when the list is the inbound invoice screen, its companies
  // narrowed to the connection's current one, the list prepared again and reopened for it.
  void listaEmpresaAtualNotaImportada();
  // Set by the opener that shows the list as the inbound invoice screen (the unseen list of the
  // freight platform's import is not).
  bool telaChamadaNotaEntrada = false;

  // Printing the current invoice when the company issues it itself (U_Nota_Entrada_Novo_Impressao.cpp);
  // no control of the list runs these handlers.
  double id_propriedade = 0;
  QString situacao_impressao;
  std::shared_ptr<zorda::printing::TRDprint> RDprint;  // the by-name print's matrix printer
  virtual void b_imprime_notaClick(TComponent* Sender);
  virtual void BtnImprime1Click(TComponent* Sender);
  virtual void b_reciboClick(TComponent* Sender);

 private:
  void localizaNotas();
  void reabreNotas();
  // The Localiza criterion over the columns of a page (field box order) into its text (the value into
  // `valor`); false without one.
  bool aplicaCriterio(QString& texto, QVariant& valor, const QStringList& colunas);
  // The same criterion as the comparison that takes the place of "/*FILTRO*/" (without its "AND").
  bool criterio(QString& comparacao, QVariant& valor, const QStringList& colunas);
  // The list's text with the blocks switched as BeforeOpen asks: CHAVE for a key, else DATA, and
  // PERIODO while the period applies.
  QString textoComBlocos(const QString& texto, double chave, bool periodo);
  QHash<QString, QString> blocos_;
  // The list's text for a Localiza: the original with the criterion's comparison and the DATA block,
  // PERIODO while the period applies. The same few come back on every search: each built once (for
  // the original text they were built from).
  QString textoLocaliza(const QString& comparacao, bool periodo);
  QHash<QString, QString> textosLocaliza_;
  QString origemTextosLocaliza_;
  // The text the last Localiza set and whether its period applies: BeforeOpen finds its blocks
  // already switched while the query still holds it.
  QString textoLocalizado_;
  bool periodoLocalizado_ = false;
  // Midnight of the period's dates as the parameters take them, kept while the dates stay.
  QDateTime meiaNoite(const QDate& dia, int qual);
  QDate diasPeriodo_[2];
  QDateTime meiasNoites_[2];
  void habilitaSituacoes();
  // Rules 5 to 26 of the save, after the four that need no category.
  void regrasGravacao(zorda::data::DataSet& ds);
  // The stored row of the invoice before this edit (null values for a new row).
  bool novo(const zorda::data::DataSet& ds) const;
  QHash<QString, QColor> cores_;
  // Import pages.
  void criaPaginasImportacao();
  void abrePaginasImportacao();  // FormCreate: the page queries' texts and the hand-overs
  void mostraPaginasImportacao();  // FormShow: periods and the ignore buttons
  void fechaPaginasImportacao();  // FormDestroy
  void ajustaBotoesIgnorar();
  void defineMarcas(int modo);  // 1 all, 0 none, -1 invert
  bool pulaConferenciaMarca_ = false;
  QString chaveEmLeitura_;  // the key of the document RetornaVersaoXML reads (its queue row)
  // The refusal of a document whose access key an inbound invoice of the company already carries
  // (NF-e and CT-e alike); empty when none does.
  QString recusaChaveCadastrada(double empresa, const QString& chave);
  std::unique_ptr<ConexaoEDocImportacao> conexaoEDoc_;
  TF_Notas_Destinadas_Mde* dialogoMde_ = nullptr;  // while the manifest dialog is shown
};

extern LibraryGlobal<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

}  // namespace zorda::purchasing::inbound
