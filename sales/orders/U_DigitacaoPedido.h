#pragma once
// TF_DigitacaoPedido / F_DigitacaoPedido, "Digitação Pedido Venda": the order list and owner of the
// master dataset of sales orders (MainTable over ZORDA_VEN.PEDIDO with UPD_MainTable). The order
// editor always edits this MainTable, so the defaults of a new order, the rules after a post, the
// clean-up before a delete and the observation texts live here. Billing uses the list unseen: it
// narrows MainTable to one order through the marker comments and shows the editor on it.

#include "framework/C_EntryGrid5.h"
#include "sales/orders/zorda_orders_export.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QColor>
#include <QDate>
#include <QDateTime>

namespace zorda::framework::services {
class TF_SEFAZ;
}

namespace zorda::sales::orders {

using zorda::framework::TF_EntryGrid5;
using zorda::ui::TComponent;

class TF_DigitacaoPedido;
extern ZORDA_ORDERS_EXPORT zorda::ui::LibraryGlobal<TF_DigitacaoPedido> F_DigitacaoPedido;

// The colour of an order's situation text (SITUACAO_PED) in the editor; invalid for any other text.
QColor corSituacaoPedido(const QString& situacao);

class ZORDA_ORDERS_EXPORT TF_DigitacaoPedido : public TF_EntryGrid5 {
 public:
  explicit TF_DigitacaoPedido(TComponent* owner);
  ~TF_DigitacaoPedido() override;
  const char* className() const override { return "TF_DigitacaoPedido"; }

  zorda::ui::TComboBox* cbEmpresa;
  zorda::ui::TDateTimePicker* Data;
  zorda::ui::TDateTimePicker* DataFinal;
  zorda::ui::TEdit* edtRegiaoVenda;       // region typed in the search (RegVenda)
  zorda::ui::TLabel* lblRegiaoVenda;      // its name
  zorda::ui::TEdit* edtEquipeVenda;       // sales team typed in the search (EqpVenda)
  zorda::ui::TLabel* lblEquipeVenda;      // its description
  zorda::ui::TCheckBox* ckbSomenteAguardandoLiberacao;
  zorda::ui::TPanel* pnlAguardandoLiberacao;
  zorda::ui::TSpeedButton* B_Cancela;
  zorda::ui::TSpeedButton* B_Carregamento;
  zorda::ui::TDBGrid* cxGridPedidos;

  zorda::data::Query Q_Observacoes;
  zorda::data::DataSource DS_Observacoes{&Q_Observacoes};
  zorda::data::UpdateSql UPD_Observacoes;
  zorda::data::Query Q_ItemPedido;
  zorda::data::DataSource DS_ItemPedido{&Q_ItemPedido};
  zorda::data::Query Q_Empresa;
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_VerificaPermissao;
  zorda::data::Query Q_Funcionario;

  // Public state shared with the editor and the dialogs.
  QString origem;  // "CA" entry and billing, "BO" re-invoicing, "CO" consultation
  double CODIGO_CLIENTE_REFATURAMENTO = 0;
  bool validarGravacaoPedido = false;
  bool vSelecao = false;
  bool novo = false;
  bool altera = false;
  bool ChamadaTelaDetalhe = false;
  QString vFiltro_digitacao_pedido;
  double v_controla_numeracao_pedido = 0;
  QString vCalculoFaturamento;
  int vGerarRomaneioPedido = 0;
  int ProcessoSimplificadoExpedicaoManual = 0;
  bool vExibirQtdeNegociadaMixProduto = false;
  bool vQtdeNegociadaPorItem = false;
  double codigo_agente = 0;
  QString MainTableOriginal;
  QString SqlItemPedido;
  QString Log;
  QString usuarioInclusaoRomaneio;
  QDateTime dataInclusaoRomaneio;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void MainTableAfterOpen(zorda::data::DataSet& DataSet) override;
  void MainTableAfterPost(zorda::data::DataSet& DataSet) override;

  void setFiltroDigitacaoPedido(const QString& tipo) { vFiltro_digitacao_pedido = tipo; }
  void visualizaPedido(bool somenteVisualizar);
  static bool somenteVisualizacao();
  void Registra_Log_Zorda(QString& texto, const QString& acao, const QString& form);
  void geraRegistroNumeroReservado();
  // The search fields of the list (region and sales team as typed).
  QString RegVenda() const;
  QString EqpVenda() const;
  // The company chosen in the combo box (the current Q_Empresa row).
  double empresaSelecionada() const;

  // The checks and corrections of an order header before it is written.
  void MainTableBeforePost(zorda::data::DataSet& DataSet);
  // The client's taxpayer-registry situation: "H" enabled, "B" blocked (block recorded), "N" not
  // consulted (any failure); a person is "H" without a consultation.
  QString consultaSituacaoSefazCliente(double cliente, double empresa);
  void registraOcorrenciaConsultaSefaz(const QString& cnpj, const QStringList& resposta, double cliente);
  void registraBloqueioClienteSefaz(double cliente);
  void ConsultaClienteNotaRemessaSituacaoSEFAZ();

  void MainTableAfterInsert(zorda::data::DataSet& DataSet);
  void MainTableBeforeDelete(zorda::data::DataSet& DataSet);
  void MainTableBeforeEdit(zorda::data::DataSet& DataSet);
  void MainTableNewRecord(zorda::data::DataSet& DataSet);
  void MainTableAfterCancel(zorda::data::DataSet& DataSet);
  void Q_ItemPedidoBeforeOpen(zorda::data::DataSet& DataSet);
  void Q_ObservacoesAfterPost(zorda::data::DataSet& DataSet);
  void Q_EmpresaAfterOpen(zorda::data::DataSet& DataSet);
  void Q_EmpresaAfterScroll(zorda::data::DataSet& DataSet);
  void verificaPedidoPedentes();
  void verificaPedidoEntregaFutura();
  void carregaItensPedidos();
  QDate calculaDataLimiteUteis(const QDate& emissao, int dias, double empresa);

  // Caption of the list grid's client-name column, by the company's TIPO_NOME_CLIENTE.
  QString Q_EmpresaTituloNome;

 private:
  zorda::framework::services::TF_SEFAZ* F_SEFAZ_ = nullptr;
  void defineOrigemPedido();
  void verificaDataEntrega();
  void focaRepresentante();
};

}  // namespace zorda::sales::orders
