#pragma once
// TF_Recebimento_Titulo (F_Recebimento_Titulo), "Liquidação de Títulos": the settlement of receivable
// titles. It lists the open titles of a company found by one of six criteria, priced at a base date;
// the user marks titles and settles them with one settlement type: directly one title at a time (cash,
// payroll discount, cancellation), or several through the bank, cheque and conversion dialogs. A
// settlement in progress lives in the work table WORK_RECEBIMENTO of the connected user: a global
// temporary table, so each session sees only its own rows, and the screen never drops it or runs other
// DDL once it exists. In returns mode (opened by the goods-return wizard) the screen commits nothing.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <QDate>
#include <functional>

namespace zorda::sales::returns {
struct DevolucaoEmAndamento;
}

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Recebimento_Titulo;
extern ZORDA_RECEIVABLES_EXPORT LibraryGlobal<TF_Recebimento_Titulo> F_Recebimento_Titulo;

// Makes sure the connected user has the work table as a global temporary table (rows kept to the end of
// the session) and empties this session's rows. DDL runs only when the table is missing, or is an
// ordinary table an earlier version left (replaced once); never while a transaction is in progress,
// which would commit it: then the work table cannot be prepared and an error says so.
ZORDA_RECEIVABLES_EXPORT void PreparaTabelaTrabalho();

// Returns mode: the goods return in progress, as the return screen prepares it. Its
// sql_titulos_liquidacao is the return screen's open-titles query (in the form of Q_Titulo_Aberto, taking
// the client and month lines and :codigo, :empresa, :local, :mes, :data_base). Unset or empty, the
// screen's own text.
extern ZORDA_RECEIVABLES_EXPORT zorda::sales::returns::DevolucaoEmAndamento* F_Devolucao_Mercadoria_Corrente;

// The amounts of a work row for an open title at the base date, with the company's receipt switches.
struct ParametrosRecebimento {
  QVariant contaCa1, contaCa2, contaCd1, contaCd2;  // account numbers (CONTA)
  int acrescimo1Multa = 0, acrescimo1Mora = 0, acrescimo2Multa = 0, acrescimo2Mora = 0;
  int desconto1DescontoAte = 0, desconto1Abatimento = 0, desconto2DescontoAte = 0, desconto2Abatimento = 0;
};
struct TituloAberto {
  double valorAberto = 0, valorAtualizado = 0, valorMulta = 0, valorMora = 0;
  int diasAtraso = 0;
  QDate dataDesconto;  // invalid: none
  double desconto = 0;  // a percentage
  double abatimento = 0;
};
struct ValoresTrabalho {
  double bruto = 0, liquido = 0, acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
};
ZORDA_RECEIVABLES_EXPORT ValoresTrabalho valoresTrabalho(const TituloAberto& t, const ParametrosRecebimento& p, const QDate& dataBase);

class ZORDA_RECEIVABLES_EXPORT TF_Recebimento_Titulo : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Recebimento_Titulo(TComponent* owner);
  ~TF_Recebimento_Titulo() override;
  const char* className() const override { return "TF_Recebimento_Titulo"; }

  TSpeedButton* B_Detalhes;
  TComboBox* DBLookupComboBox_Local;
  TComboBox* DBLookupComboBox_Empresa;
  TcxDateEdit* DateEdit_Base;
  TComboBox* ComboBox_Criterio;
  TEdit* Edit1;  // key
  TEdit* Edit4;  // number or bank number
  TEdit* Edit2;  // client or agent code
  TSpeedButton* b_cliente;
  TLabel* Label2;
  TEdit* Edit_Mes;
  TLabel* lblMes;
  TcxDateEdit* DateEdit_Inicial;
  TcxDateEdit* DateEdit_Final;
  TSpeedButton* b_executa;
  TPopupMenu* PopupCabecalho;  // "Executa Consulta" (F9)
  TPopupMenu* PopupTitulo;     // "Insere Títulos" (Insert) of the key and number fields
  TMenuItem* InsereTitulos1;
  TPageControl* PageControl1;
  TTabSheet* TabPendentes;
  TTabSheet* TabLiquidados;
  TEdit* Edit3;  // settlement type
  TSpeedButton* b_tipo_baixa;
  TLabel* Label4;
  TSpeedButton* B_Baixar;
  TDBGrid* DBGrid3;

  zorda::data::Query Q_Titulo_Aberto;
  zorda::data::DataSource DS_Titulo_Aberto{&Q_Titulo_Aberto};
  zorda::data::Query Q_Recebimento_Titulo;
  zorda::data::DataSource DS_Recebimento_Titulo{&Q_Recebimento_Titulo};
  zorda::data::UpdateSql Upd_Recebimento_Titulo;
  // The account changes of a past settlement: the four account keys of its row.
  zorda::data::UpdateSql Upd_Recebimento_Titulo2;  // ZORDA_FIN.RECEBIMENTO_TITULO
  zorda::data::UpdateSql Upd_Recebimento_Titulo3;  // ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE
  zorda::data::UpdateSql Upd_Recebimento_Titulo4;  // ZORDA_FIN.RECEBIMENTO_FATURA
  zorda::data::Query Q_Local;
  zorda::data::Query Q_Empresa;

  // "Títulos Liquidados": the settlements of a period, the titles behind each, their cancellation.
  TcxDateEdit* AdrockDateTimeEdit1;
  TcxDateEdit* AdrockDateTimeEdit2;
  TComboBox* DBLookupComboBox_TipoBaixa;
  TSpeedButton* SpeedButton1;  // search
  TDBGrid* DBGrid_Baixa;       // "Movimento"
  TLabel* lblValorTotal;
  TLabel* lblQuantidade;
  TDBGrid* DBGrid_Detalhe;     // "Detalhes do Movimento"
  TSpeedButton* B_CancelarMovimento;  // "C&ancelar" of the Movimento group
  TSpeedButton* B_CancelarDetalhe;    // "Ca&ncelar" of the Detalhes do Movimento group
  TSpeedButton* B_ModificaLiquidado;  // "&Modifica"
  TSpeedButton* B_ImprimeLiquidado;   // "Im&prime"
  zorda::data::Query Q_Tipo_Baixa;
  zorda::data::Query Q_Baixa;
  zorda::data::DataSource DS_Baixa{&Q_Baixa};
  zorda::data::Query Q_Recebimento_Fatura;
  zorda::data::Query Q_Recebimento;
  zorda::data::Query Q_Recebimento_Titulo_Cheque;
  zorda::data::Query Q_Recebimento_Conversao;
  zorda::data::Query Q_Soma_Liquido;
  zorda::data::DataSource DS_Detalhe;
  void PageControl1Change(TComponent* Sender);
  void SpeedButton1Click(TComponent* Sender);
  void mostraTitulosDaBaixa();
  void B_CancelarMovimentoClick(TComponent* Sender);
  void B_CancelarDetalheClick(TComponent* Sender);
  void B_ModificaLiquidadoClick(TComponent* Sender);
  void B_ImprimeLiquidadoClick(TComponent* Sender);
  // The cheques of the settlement in progress (cached; written to ZORDA_FIN.CHEQUE_PRE).
  zorda::data::Query Q_Cheque_Pre;
  zorda::data::DataSource DS_Cheque_Pre{&Q_Cheque_Pre};
  zorda::data::UpdateSql Upd_Cheque_Pre;

  // Public fields.
  bool devolucao = false;
  bool devolucao_integral = false;
  QString v_tipo_baixa;
  double v_total_cheques_inserido = 0;
  int permite_cancelar = 0;

  void FormShow(TComponent* Sender) override;
  void ComboBox_CriterioChange(TComponent* Sender);
  void insereTitulo();  // the key, number or bank number typed
  void b_executaClick(TComponent* Sender);
  void Reativa_Sql();
  void DateEdit_BaseEnter();
  void DateEdit_BaseExit();
  void Edit2Exit();
  void Edit3Exit();
  void B_BaixarClick(TComponent* Sender);
  void B_DetalhesClick(TComponent* Sender);

  // The local company: in returns mode that of the current open title, else the "Local" selector's.
  QVariant empresaLocal() const;
  QVariant empresaSelecionada() const;
  const QString& titulosDigitados() const { return clausula_in_titulo; }

 private:
  bool tipoEscolhido();  // the type field's exit; false stops the action
  void abreTitulos(const QString& texto);
  void insereLinhaTrabalho(const ParametrosRecebimento& p);
  void baixaDireta(const ParametrosRecebimento& p);
  void baixaVarios(const ParametrosRecebimento& p);
  void preencheSeletores();
  void Q_Recebimento_TituloBeforePost(zorda::data::DataSet& ds);
  void Q_Cheque_PreBeforeInsert();
  void Q_Cheque_PreAfterInsert();
  void Q_Cheque_PreBeforePost();
  void baixaCheque();
  void criaLiquidados();
  QVariant tipoBaixaLiquidados() const;
  QString sql_anterior;
  QString sql_anterior_cheque;
  QString sql_anterior_titulo;
  QString clausula_in_titulo;
  QDate v_data_base;
};

}  // namespace zorda::finance::receivables
