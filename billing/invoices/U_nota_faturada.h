#pragma once
// "Notas Faturadas": the outgoing invoices of the load current on the billing screen, and where the
// office prints them through the configured client layouts. One instance, F_Nota_Faturada, is
// created with the billing screen and lives until the library is unloaded; its address is the one
// argument of the outgoing-invoice and trade-duplicate layouts, which read its public members.
//
// Here: the list, its colours and legend, its show and row-change rules, "&Nota Fiscal",
// "&Duplicata", "Selecionar &Todos", "Liberar Notas", "&Desfazer", "&Cancela" (with the cancellation
// dialog) and "Alterar Obs" (with the observation editor). "&Boleto" and printing under NF-e are
// refused with their texts until the boleto print form, the NF-e text file generator and the NF-e
// numbering of the first form number are installed. "&Alterar Volumes" opens the volume editor; the
// freight-bill button refuses naming the freight screens. With manual billing on, "&Adiciona",
// "&Modifica" and "&Exclui" open the invoice editor on the list's own query. For agricultural
// companies "&Receituário" issues and lists the invoices' prescriptions (U_nota_faturada_receituario).

#include "billing/zorda_billing_export.h"

#include <QDate>
#include "framework/C_EntryGrid2.h"
#include "framework/PrintDialog.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/printing/extenso.h"
#include "platform/printing/rdprint.h"
#include "platform/printing/report.h"
#include "platform/ui/dbgrid.h"

#include <QFile>
#include <QTextStream>
#include <functional>
#include <memory>

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada_Volumes;
class TF_Faturamento_Nota_Saida;
class TF_Receituarios;

class ZORDA_BILLING_EXPORT TF_Nota_Faturada : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Nota_Faturada(TComponent* owner);
  ~TF_Nota_Faturada() override;
  const char* className() const override { return "TF_Nota_Faturada"; }

  // ---- toolbar and panels
  TSpeedButton* b_desfazer;
  TSpeedButton* b_imprime_nota;
  TSpeedButton* b_imprime_boleto;
  TSpeedButton* b_imprime_duplicata;
  TSpeedButton* b_seleciona_todos;
  TSpeedButton* b_altera_volume;
  TSpeedButton* b_Exportacao_Frete;
  TSpeedButton* b_altera_obs;
  TSpeedButton* b_libera_notas;
  TSpeedButton* b_ordem_entrega;
  TPanel* Panel_Direita;
  TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes;  // the volume editor, owned by the list
  TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;  // the invoice editor, owned by the list
  TF_Receituarios* F_Receituarios;  // the prescription list, owned by the list
  TSpeedButton* b_cancela;
  TSpeedButton* b_adiciona;
  TSpeedButton* b_modifica;
  TSpeedButton* b_exclui;
  TSpeedButton* b_receituario;
  TPanel* Panel_Rodape;
  TLabel* lbl_quantidade;
  TLabel* lbl_peso;
  TLabel* lbl_valor;
  TPanel* Panel_Legenda;
  TDBGrid* DBGrid1;
  TMenuItem *Adiciona2, *Modifica2, *Exclui2, *Cancela2, *NotaFiscal2, *Boleto2, *SelecionarTodos2, *Duplicata2,
      *Legenda2;

  // ---- queries of the list
  zorda::data::Query Q_Nota_Fiscal;
  zorda::data::DataSource DS_Nota_Fiscal{&Q_Nota_Fiscal};
  zorda::data::UpdateSql Upd_Nota_Fiscal;
  zorda::data::Query Q_Total;
  zorda::data::Query Q_Peso_Romaneio;
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_VerificaZudozira;
  zorda::data::Query Q_VerificaDistribuicao;
  zorda::data::Query Q_ConferePedido;
  zorda::data::Query Q_ConfereTitulo;
  zorda::data::Query Q_Romaneio;  // the load's carrier is a transport company of the group
  zorda::data::Query Q_VerificaFreteCTRC;
  zorda::data::Query Q_Distribuido;  // the load's batches distributed to invoice items
  zorda::data::Query Q_ItemPedidoLote;  // the batch rows of the load's orders
  // The header of the invoices to print: the layouts set its statement from sql_impressao.
  zorda::data::Query Q_Imprime_Nota;
  // What the outgoing-invoice layouts read and run per invoice. Q_Item_Nota_Frig, Q_Item_Nota_MetodoC,
  // Q_Observacao_MetodoC and Q_ObservacaoZudozira are never opened: the layouts copy their statements.
  zorda::data::Query Q_Item_Nota, Q_Item_Nota_Frig, Q_Item_Nota_MetodoC;
  zorda::data::Query Q_Item_Nota_Rusdanne, Q_Item_Nota_Geral;  // never opened: the Rusdanne and Nuvalta forms copy them
  zorda::data::Query Q_Item_Nota_Halvisca;  // opened as designed (SEQ_NOTA) by the Halvisca forms
  zorda::data::Query Q_Observacao, Q_Observacao_MetodoC, Q_ObservacaoZudozira;
  zorda::data::Query Q_Fatura, Q_Frete, Q_PesoNota, Q_Resumo, Q_VerificaPauta;
  zorda::data::Query Q_VerificaReducao;  // ICMS rate and base reduction of an order item's product
  zorda::data::Query Q_PesquisaEmpresa;  // the company's state and the invoice's
  zorda::data::Query Q_Item_Pedido, Q_TituloNota;  // opened as designed by the Pandrosa form
  zorda::data::Query Q_Obs_Tavre;  // the Tavrelli form's observation rows (seq_nota)
  zorda::data::Query Q_Atualiza_Titulo, Q_Atualiza_NotaC, Q_Atualiza_Nota;
  // What the trade-duplicate layouts read: Q_Impressao_Duplicata, whose statement they set from
  // sql_impressao_duplicata (chosen when the list is shown among its own design statement and those
  // of Q_Impressao_Duplicata_MetodoC, Q_Duplicata_Zudozira and Q_DuplicataSemTitulo, which are never
  // opened), and Q_Titulo_Observacao, which has no statement of its own.
  zorda::data::Query Q_Impressao_Duplicata, Q_Impressao_Duplicata_MetodoC, Q_Duplicata_Zudozira, Q_DuplicataSemTitulo;
  zorda::data::Query Q_Titulo_Observacao;
  // The titles of the invoices under key 1 with their billing address and late charge, used as designed.
  zorda::data::Query Q_Impressao_Duplicata_Tavrelli;
  // The document report of the invoices without fiscal validity under key 0 (one group per invoice,
  // its items and titles); when printing completes they become printed.
  zorda::data::Query Q_Doc, Q_Item, Q_Tit;
  // The prescription emissions under key 0, one page each on RDReceituario.
  zorda::data::Query Q_Receituario;
  std::shared_ptr<zorda::printing::Report> ppReport_Doc;

  // ---- printers and helpers of the layouts (they keep what a layout set while the list lives)
  zorda::printing::TRDprint RDprint, RDprint1, RDprint2, RDprint3, RDprint4, RDPrintDup;
  zorda::printing::TRDprint RDReceituario;  // the prescriptions' matrix printer
  zorda::framework::TPrintDialog* PrintDialog1;
  zorda::printing::TExtenso Extenso1, Extenso2;

  // ---- public fields
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  int novo_registro = 0;
  QString sql_impressao;
  QString clausula_in;
  QString extenso;
  QString texto1, texto2, texto3;
  QString sql_impressao_duplicata;
  QFile F;  // the text file of the text-mode duplicate layouts
  double numero_nota_inicial = 0;
  double controla_formulario = 0;
  double v_numero_aux = 0;
  QString v_aux;
  QString forma_faturamento;
  QString CondEspeciais;
  double numero_nota = 0;
  bool VerificouCondEspeciais = false;
  // The manual outgoing invoice was opened from the billing screen since the library was loaded.
  bool gera_nota_aberta = false;

  // ---- handlers
  void FormShow(TComponent* Sender) override;
  virtual void Q_Nota_FiscalAfterScroll(zorda::data::DataSet& DataSet);
  virtual void Q_Nota_FiscalBeforePost(zorda::data::DataSet& DataSet);
  virtual void Q_Nota_FiscalAfterPost(zorda::data::DataSet& DataSet);
  virtual void Q_Nota_FiscalAfterInsert(zorda::data::DataSet& DataSet);
  virtual void Q_Nota_FiscalBeforeDelete(zorda::data::DataSet& DataSet);
  virtual void Q_Nota_FiscalAfterDelete(zorda::data::DataSet& DataSet);
  virtual void DBGrid1DrawColumnCell(TComponent* Sender, TGridCell& Cell);
  virtual void b_imprime_notaClick(TComponent* Sender);
  virtual void b_imprime_duplicataClick(TComponent* Sender);
  virtual void b_imprime_boletoClick(TComponent* Sender);
  virtual void b_seleciona_todosClick(TComponent* Sender);
  virtual void RDprintCancel();
  virtual void b_libera_notasClick(TComponent* Sender);
  virtual void b_desfazerClick(TComponent* Sender);
  virtual void b_cancelaClick(TComponent* Sender);
  virtual void b_altera_obsClick(TComponent* Sender);
  virtual void b_altera_volumeClick(TComponent* Sender);
  virtual void b_Exportacao_FreteClick(TComponent* Sender);
  virtual void b_adicionaClick(TComponent* Sender);
  virtual void b_modificaClick(TComponent* Sender);
  virtual void b_excluiClick(TComponent* Sender);
  virtual void b_ordem_entregaClick(TComponent* Sender);
  // "&Receituário": the prescriptions of the selected invoices issued, then the prescription list.
  virtual void b_receituarioClick(TComponent* Sender);

  // Prints the prescription emissions under hand-over key 0, one page each (the prescription list
  // calls it for the rows the user picked).
  void Imprime_Receituario();

  // ---- public routines
  // The list reopened on the load, back on the invoice it was on; the total refreshed.
  void Ativa_Query(double Sequencial_Romaneio);
  // The load's weight reopened for the billing screen's load.
  void CalculaPeso();
  // Rec preceded by blanks up to QUANT characters; a text of QUANT or more comes back unchanged.
  QString RetRec(const QString& Rec, int QUANT) const;

  // The load the list shows (the billing screen's current load).
  double romaneio() const;
  // The count of Q_Distribuido, opened for the load when it is not open (0 without a load).
  int distribuidos();
  // Q_Total reopened for the load and "Valor Total" refreshed.
  void atualizaTotal();

 private:
  void buildLayout();
  void buildQueries();
  QString ramoDaLinha() const;
  bool confereValorPedido();
  // The current row must be one of the selected rows; else the selection message and an abort.
  void exigeLinhaSelecionada();
  QString textoAuditoria(const QString& acao, bool comNota) const;
  double numeroProposto();
  void atualizaRodape();
  // The freight-bill button's caption: "Gerar CTRC" while an invoice of the load has no freight bill.
  void atualizaBotaoFrete();
  void buildDuplicateQueries();
  void buildDocumentReport();
  std::unique_ptr<zorda::data::DataSetRowSource> fonteDoc_, fonteItem_, fonteTit_;
  bool logoDoc_ = false;
  std::shared_ptr<class RP_Ordem_Carregamento> ordemEntrega_;  // the delivery-order report, built at its first use
  // sql_impressao_duplicata by the business line of the current row and the billing screen's load.
  void escolheSqlDuplicata(bool frigorifico);
  // "&Receituário" shown for "AGRI" on a printed invoice of a sale that is no return, placed below
  // "&Adiciona" when that shows; hidden otherwise.
  void regraReceituario();
  // "&Adiciona" after a manual action: disabled for meat packers once the load was distributed.
  void regraAdicionaDistribuido();
  bool manual_ = false;  // CONFIG_ZORDA.faturamento_manual = 1
  bool permite_cancelar_ = false;
  bool utiliza_selo_ = false;  // UTILIZA_SELO_FISCAL of the load's company
};

extern ZORDA_BILLING_EXPORT LibraryGlobal<TF_Nota_Faturada> F_Nota_Faturada;

// The list's single instance, created when missing (the billing screen's creation) and freed when
// the library is unloaded.
// "&Boleto": the boleto print form of the list's load, installed by the library at load (the form
// lives with the print layouts); while none is installed the button refuses naming the form.
// zudozira: the billing screen's current load has butcher sales agents or is to be distributed.
extern ZORDA_BILLING_EXPORT std::function<void(TF_Nota_Faturada& lista, bool zudozira)> formularioBoleto;

// "Adiciona&r Títulos" and "&Modificar Títu&los" of the invoice detail: the receivable title editor,
// installed by the library at load (receivables links billing, not the other way round); while none
// is installed both buttons refuse naming the title screen. The editor is shown modally and the
// title, once saved, is tied to the invoice of the list's current row.
struct TituloReceberNota {
  bool modifica = false;
  double chave = 0;  // the title to change
  double empresa = 0, cliente = 0, especieCobranca = 0, agente = 0, valorNota = 0, notaSaida = 0;
  QDate emissao;
  QString ramoAtividade;
  int sequenciaNumero = 1;  // the title number's sequence after the invoice number and "-"
};
extern ZORDA_BILLING_EXPORT std::function<void(const TituloReceberNota& titulo)> titulosReceberNota;

ZORDA_BILLING_EXPORT void criaNotaFaturada(TApplication* app);
ZORDA_BILLING_EXPORT void liberaNotaFaturada(TApplication* app);

// For the demo launcher: the list shown over the billing screen on the load, the connection working
// for the load's company, and abre run on it (the list's dialogs).
ZORDA_BILLING_EXPORT void sobreNotaFaturadaNoRomaneio(double romaneio, const std::function<void(TF_Nota_Faturada&)>& abre);

}  // namespace zorda::billing
